// A point source recorded month by month: every day of a month carries the
// month's daily loads of the simulated year.
#include "routing/recorded_loads.hpp"
#include "routing/routing.hpp"

namespace okav {

void RECMON() {
  const int s = CMD_HYD_OUT;
  const int n = CMD_NUM1;
  const int y = YEAR_INDEX;
  const int m = CUR_MONTH;
  clear_store(s, true);
  put_recorded_day(s, {FLOMON(n, y, m), SEDMON(n, y, m), ORGNMON(n, y, m), ORGPMON(n, y, m),
                       NO3MON(n, y, m), NH3MON(n, y, m), NO2MON(n, y, m), MINPMON(n, y, m),
                       CBODMON(n, y, m), DISOXMON(n, y, m), CHLAMON(n, y, m),
                       SOLPSTMON(n, y, m), SRBPSTMON(n, y, m), BACTPMON(n, y, m),
                       BACTLPMON(n, y, m), CMTL1MON(n, y, m), CMTL2MON(n, y, m),
                       CMTL3MON(n, y, m)},
                   recorded_water_temperature());
}

}  // namespace okav
