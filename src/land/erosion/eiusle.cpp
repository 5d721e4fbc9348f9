#include <cmath>

#include "base/float_math.hpp"
#include "base/random.hpp"
#include "land/erosion/erosion.hpp"
#include "state/modparm.hpp"

namespace okav {

// Rain of an exponentially decaying storm whose peak intensity is p mm/h has
// a rain-weighted mean base-10 logarithm of intensity of log10(p) - 0.4343;
// the energy per mm of rain is the soil-loss relation 12.1 + 8.9 log10(i)
// at that mean.
float storm_energy(float peak_intensity) {
  return 12.1f + 8.9f * (log10_f(peak_intensity) - 0.4343f);
}

float rainfall_erosion_index(float rain, float half_hour_share) {
  const float i30 = (rain + rain) * half_hour_share;
  const float peak = -(std::log(1.0f - half_hour_share) + std::log(1.0f - half_hour_share)) * rain;
  const float ei = rain * storm_energy(peak) * i30 / 1000.0f;
  // Small storms give a negative energy term: no erosive rain.
  return ei < 1e-4f ? 0.0f : ei;
}

// Rainfall erosion index of HRU CUR_HRU today. The share of the day's rain
// that falls in the wettest half hour is drawn from the HRU's own half-hour
// stream, once on each day with rain.
void EIUSLE() {
  const int j = CUR_HRU;
  const float rain = PRECIP_DAY - SNOMELT_DAY - OVRLND(j);  // without melt and inflow
  if (rain <= 1e-4f) return;
  const float upper = 1.0f - EXPO(-125.0f / rain);
  const float share = ATRI(0.02083f, AMP_R(CUR_MONTH, HRU_SUB(j)), upper, RNDSEED(IDG(4), j));
  USLE_EI_DAY = rainfall_erosion_index(rain, share);
  USLE_EIFAC(j) = USLE_EI_DAY;
}

}  // namespace okav
