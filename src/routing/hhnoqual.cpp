// In-stream water quality of reach CMD_NUM1 step by step, without
// transformations: each step's inflow mixed by volume with the water the
// reach holds at the start of the step and the step's share of the bank
// return flow (clean, with oxygen at saturation), holding at most the oxygen
// saturation of the reach's water. Every step that holds water carries the
// concentrations of that water, however little of it flows, so a trickle
// and the water a reach keeps without inflow hand on what they hold; only a
// dry step holds nothing. The day's last step hands its concentrations to
// the reach.
#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void HHNOQUAL() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float kept = 1.0f - CMD_REAL1;
  const int n = quality_step_count();
  // A day without steps keeps the reach's concentrations.
  if (n < 1) return;
  const float bank = bank_return_step_share();
  const float saturation = reach_oxygen_saturation(r);
  QualityState previous = reach_quality(r);
  for (int i = 1; i <= n; ++i) {
    const float vin = HHVAROUTE(HYD_FLOW, s, i) * kept;
    const float vmix = vin + HRCHWTR(i) + bank;
    if (vmix > 0.0f) {
      // The loads of an inflow of 0.01 m3 or less count as none; its water
      // still dilutes.
      QualityState in{};
      if (vin > 0.01f) in = step_inflow_concentrations(s, i, kept, vin);
      for (float& c : in.c)
        if (c < 1.0e-6f) c = 0.0f;
      QualityState mixed{};
#pragma GCC unroll 9
      for (int k = 0; k < QUALITY_COUNT; ++k)
        mixed.c[k] =
            (in.c[k] * vin + previous.c[k] * HRCHWTR(i) + bank_return_load(k, saturation, bank)) /
            vmix;
      hold_oxygen_at_saturation(mixed, saturation);
      set_step_quality(i, mixed);
    } else {
      clear_step_quality(i);
    }
    previous = step_quality(i);
  }
  hand_last_step_to_reach(r, n);
}

}  // namespace okav
