// Generated solar radiation of the day.
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

void SLRGEN(int j) {
  const int s = HRU_SUB(j);
  const int m = CUR_MONTH;

  // Dry-day mean; wet days get half of it, so that the two weighted by the
  // month's wet fraction average to the monthly mean.
  float mean = SOLARAV(m, s) / (1.0f - 0.5f * PR_W(3, m, s));
  if (SUBP(j) > 0.0f) mean = 0.5f * mean;
  const float spread = HRU_RMX(j) - mean;
  HRU_RA(j) = mean + WGNCUR(3, j) * spread * 0.25f;
  if (HRU_RA(j) <= 0.0f) HRU_RA(j) = 0.05f * HRU_RMX(j);
}

}  // namespace okav
