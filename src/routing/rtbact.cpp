// Bacteria of reach CMD_NUM1, persistent and less persistent: the inflow's
// concentration mixed by volume with the water stored in the reach and the
// clean water the bank storage returns, then a first-order die-off at a
// rate adjusted to the water temperature. The day takes the share of a
// day's die-off that its travel time spends in the reach. With sub-daily
// channel routing the steps carry the bacteria: each step gets its own
// concentration, the water the reach keeps at the end of the day holds that
// of the last step (the next day's first step starts from it), and the
// day's record takes what the steps release (RTOUT).
#include <algorithm>
#include <cmath>

#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

struct Population {
  int element;
  Array1<float>* reach;
  Array1<float>* step;
  float rate;
};

}  // namespace

void RTBACT() {
  const int r = CMD_NUM1;
  const int s = CMD_NUM2;
  const float kept = 1.0f - CMD_REAL1;
  const float tw = reach_water_temperature(r);
  // The die-off rates at 20 deg C taken to the water temperature (THETA).
  const float factor = temperature_factor(BACT_TEMP_ADJ, tw);
  const Population pops[2] = {{HYD_BACTP, &RCH_BACTP, &HBACTP, RCH_BACTP_DIEOFF},
                              {HYD_BACTLP, &RCH_BACTLP, &HBACTLP, RCH_BACTLP_DIEOFF}};

  if (TIME_STEP_OPTION > 2) {
    // Each step takes the die-off of its own length, so the steps of a day
    // take one day's die-off whatever the step length.
    const float step_hours = static_cast<float>(TIME_STEP_MINUTES) / 60.0f;
    const int n = std::min({reach_step_count(), HBACTP.extent(1), HHVAROUTE.extent(3)});
    const float bank = bank_return_step_share();
    for (const Population& p : pops) {
      const float k = p.rate * factor;
      const float survive = std::exp(-k * step_hours / 24.0f);
      float start = (*p.reach)(r);
      for (int i = 1; i <= n; ++i) {
        float total =
            HHVAROUTE(p.element, s, i) * HHVAROUTE(HYD_FLOW, s, i) * kept + start * HRCHWTR(i);
        total = total * survive;
        // Under a millionth of a bacterium in the step's water is none, as
        // over the day.
        if (total < 1.0e-6f) total = 0.0f;
        const float mix = HHVAROUTE(HYD_FLOW, s, i) * kept + HRCHWTR(i) + bank;
        (*p.step)(i) = mix >= 1.0f ? total / mix : 0.0f;
        start = (*p.step)(i);
      }
      // The water left in the reach after the last step is that step's.
      if (n >= 1) (*p.reach)(r) = start;
    }
    if (n >= 1) return;
  }

  // The day's path: daily routing, or sub-daily routing on a day without
  // steps.
  float day_frac = RCH_TRAVEL_TIME / 24.0f;
  if (day_frac > 1.0f) day_frac = 1.0f;
  const float water_in = VAROUTE(HYD_FLOW, s) * kept;
  const float counts_in[2] = {VAROUTE(HYD_BACTP, s) * VAROUTE(HYD_FLOW, s) * kept,
                              VAROUTE(HYD_BACTLP, s) * VAROUTE(HYD_FLOW, s) * kept};
  const float mix = day_mixing_volume(water_in);
  for (int q = 0; q < 2; ++q) {
    const Population& p = pops[q];
    const float k = p.rate * factor;
    float total = counts_in[q] + (*p.reach)(r)*RCH_STOR_START;
    total = total * std::exp(-k * day_frac);
    if (total < 0.0f) total = 0.0f;
    if (total < 1.0e-6f) total = 0.0f;
    (*p.reach)(r) = mix >= 1.0f ? total / mix : 0.0f;
  }
}

}  // namespace okav
