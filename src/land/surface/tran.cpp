#include <algorithm>
#include <cmath>

#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// Transmission losses into the bed of the tributary channels: a regression
// on the bed's conductivity, the runoff's duration and the channel's size
// reduces the runoff and its peak rate; runoff too small to fill the bed's
// losses is lost whole.
void TRAN() {
  const int j = CUR_HRU;
  const int s = HRU_SUB(j);
  const float k_bed = CH_K(1, s);
  if (k_bed <= 0.0f) return;

  const float q0 = SURQ_DAY;
  const float p0 = PEAK_FLOW_RATE;
  const float vol = SURQ_DAY * HRU_KM(j) * 1000.0f;
  float dur = vol / (PEAK_FLOW_RATE * 3600.0f);
  if (dur > 24.0f) dur = 24.0f;
  SURQ_DAY = 0.0f;
  PEAK_FLOW_RATE = 0.0f;

  const float k = 2.6466f * k_bed * dur / vol;
  if (k < 1.0f) {
    const float bx = -2.22f * std::log(1.0f - k);
    const float a = std::exp(-0.4905f * bx);
    const float x = -bx * CH_W(1, s) * CH_L1(j);
    if (x >= -30.0f) {
      const float b = std::exp(x);
      const float ax = -0.2258f * k_bed * dur;
      const float axw = (1.0f - a > 0.01f) ? ax / (1.0f - a) * (1.0f - b) : 0.0f;
      const float threshold = -axw / b;
      if (threshold < vol) {
        SURQ_DAY = (axw + b * vol) / (1000.0f * HRU_KM(j));
        if (SURQ_DAY < 0.0f) SURQ_DAY = 0.0f;
        if (SURQ_DAY > 0.0f) {
          PEAK_FLOW_RATE = (1.0f / (dur * 3600.0f)) * (axw - (1.0f - b) * vol) + b * p0;
          if (PEAK_FLOW_RATE < 0.0f) PEAK_FLOW_RATE = 0.0f;
        }
      }
    }
  }

  TLOSS_DAY = q0 - SURQ_DAY;
  if (TLOSS_DAY < 0.0f) {
    SURQ_DAY = q0;
    TLOSS_DAY = 0.0f;
  }
  // The share of the runoff the bed takes: what that runoff carried (its
  // sediment and the loads on it) settles in the tributary channels with it
  // when the runoff lag releases it (SURFSTOR). The caller's gate keeps q0
  // above 0.0001 mm.
  TLOSS_FRAC_DAY = std::clamp(TLOSS_DAY / q0, 0.0f, 1.0f);
}

}  // namespace okav
