#include <cmath>

#include "base/random.hpp"
#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// Peak runoff rate by the rational formula: the share of the day's rain
// falling within the time of concentration, times the runoff, over the time
// of concentration, over the HRU's area.
void PKQ() {
  const int j = CUR_HRU;
  if (TCONC(j) <= 0.0f) return;  // no flow time: no peak is defined, the rate stays 0
  const float within = 1.0f - EXPO(2.0f * TCONC(j) * std::log(1.0f - HALFHR_RAIN_FRAC_DAY));
  PEAK_FLOW_RATE = within * SURQ_DAY / TCONC(j);
  PEAK_FLOW_RATE = PEAK_FLOW_RATE * HRU_KM(j) / 3.6f;
}

}  // namespace okav
