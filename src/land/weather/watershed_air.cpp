// The day's mean air temperature over the whole watershed: each HRU's mean
// air temperature weighted by its share of the watershed's area.
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

float watershed_air_temperature() {
  const int hrus = HRU_COUNT;
  float weighted = 0.0f, share = 0.0f;
  for (int j = 1; j <= hrus; ++j) {
    weighted += HRU_DAFR(j) * TMPAV(j);
    share += HRU_DAFR(j);
  }
  return share > 0.0f ? weighted / share : 0.0f;
}

}  // namespace okav
