// In-stream water quality of reach CMD_NUM1 without transformations: the
// day's inflow loads mixed by volume with the water stored in the reach at
// the start of the day and the water the bank storage returns (clean, with
// oxygen at saturation), holding at most the oxygen saturation of the
// reach's water. However little flows, the water carries its
// concentrations on; only a dry reach holds none.
#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void NOQUAL() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float kept = 1.0f - CMD_REAL1;
  const float vin = VAROUTE(HYD_FLOW, s) * kept;
  QualityState q = reach_quality(r);
  // However little flows, the day's water carries what it holds; only a
  // dry reach holds nothing.
  const float vmix = day_mixing_volume(vin);
  if (!(vmix > 0.0f)) {
    clear_reach_quality(r);
    return;
  }
  // Tiny or negative algae, oxygen-demand and oxygen loads count as none;
  // so do the loads of an inflow of 0.01 m3 or less (its water dilutes).
  for (int k : {HYD_CHLA, HYD_CBOD, HYD_DOX})
    if (VAROUTE(k, s) < 1.0e-6f) VAROUTE(k, s) = 0.0f;
  QualityState in{};
  if (vin > 0.01f) in = inflow_concentrations(s, kept, vin);
  for (float& c : q.c)
    if (c < 1.0e-6f) c = 0.0f;
  set_reach_quality(r, mix_without_reactions(in, vin, q, vmix, reach_oxygen_saturation(r)));
}

}  // namespace okav
