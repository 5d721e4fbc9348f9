// Generated maximum and minimum air temperature of the day.
#include <cmath>

#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

void TGEN(int j) {
  const int s = HRU_SUB(j);
  const int m = CUR_MONTH;

  // Dry days are warmer and wet days cooler than the month's mean maximum,
  // by shares of the half range that average out over the month's wet fraction.
  const float half_range = (TMPMX(m, s) - TMPMN(m, s)) * 0.5f;
  float mean_max = TMPMX(m, s) + half_range * PR_W(3, m, s);
  if (SUBP(j) > 0.0f) mean_max = mean_max - half_range;

  const float tmx = mean_max + TMPSTDMX(m, s) * WGNCUR(1, j);
  float tmn = TMPMN(m, s) + TMPSTDMN(m, s) * WGNCUR(2, j);
  if (tmn > tmx) tmn = tmx - 0.2f * std::fabs(tmx);
  TMX(j) = tmx;
  TMN(j) = tmn;
}

}  // namespace okav
