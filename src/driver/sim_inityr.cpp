// Start of a simulated year: the per-HRU values of one year are cleared;
// once per pass, at the first printed year, the monthly output sums and the
// HRU run sums of yield, biomass and leaf area start empty.
#include "driver/driver.hpp"
#include "output/period_sums.hpp"
#include "state/modparm.hpp"

namespace okav {

void SIM_INITYR() {
  YLDANU.fill(0.0f);
  BIO_YRMS.fill(0.0f);
  LAI_YRMX.fill(0.0f);
  ANANO3.fill(0.0f);

  if (AA_CLEARED_FLAG == 0 && YEAR_INDEX > SKIP_YEARS) {
    HRUMONO.fill(0.0f);
    WTRMON.fill(0.0f);
    SUBMONO.fill(0.0f);
    zero_whole(RCHMONO);
    RESOUTM.fill(0.0f);
    YLDAA.fill(0.0f);
    BIO_AAMS.fill(0.0f);
    LAI_AAMX.fill(0.0f);
    AA_CLEARED_FLAG = 1;
  }
}

}  // namespace okav
