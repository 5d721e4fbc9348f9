// A point source recorded year by year: every day of a simulated year
// carries that year's daily loads.
#include "routing/recorded_loads.hpp"
#include "routing/routing.hpp"

namespace okav {

void RECYEAR() {
  const int s = CMD_HYD_OUT;
  const int n = CMD_NUM1;
  const int y = YEAR_INDEX;
  clear_store(s, true);
  put_recorded_day(s, {FLOYR(n, y), SEDYR(n, y), ORGNYR(n, y), ORGPYR(n, y), NO3YR(n, y),
                       NH3YR(n, y), NO2YR(n, y), MINPYR(n, y), CBODYR(n, y), DISOXYR(n, y),
                       CHLAYR(n, y), SOLPSTYR(n, y), SRBPSTYR(n, y), BACTPYR(n, y),
                       BACTLPYR(n, y), CMTL1YR(n, y), CMTL2YR(n, y), CMTL3YR(n, y)},
                   recorded_water_temperature());
}

}  // namespace okav
