// Nitrogen from the atmosphere on HRU CUR_HRU: nitrate and ammonium in the
// day's water reaching the soil and the day's dry deposition, all added to
// the surface layer, at the rates of the HRU's subbasin (one set of rates, or
// the month's rates of the monthly series).  NRAIN_DAY is the nitrate in rain.
#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void NRAIN() {
  const int j = CUR_HRU;
  const int s = HRU_SUB(j);

  float c_nh4, c_no3, dry_nh4, dry_no3;
  if (ATMO_DEP_OPTION == 1) {
    // Monthly dry deposition is given per day.
    const int m = DEPOSITION_MONTH_INDEX;
    c_nh4 = RAMMO_MO(m, s);
    c_no3 = RCN_MO(m, s);
    dry_nh4 = DRYDEP_NH4_MO(m, s);
    dry_no3 = DRYDEP_NO3_MO(m, s);
  } else {
    // Yearly dry deposition spread over 365 days in every year.
    c_nh4 = RAMMO_SUB(s);
    c_no3 = RCN_SUB(s);
    dry_nh4 = DRYDEP_NH4(s) / 365.0f;
    dry_no3 = DRYDEP_NO3(s) / 365.0f;
  }

  // mg/L x mm x 0.01 = kg/ha.
  const float rain_nh4 = 0.01f * c_nh4 * PRECIP_DAY;
  NRAIN_DAY = 0.01f * c_no3 * PRECIP_DAY;
  SOL_NH3(1, j) = (SOL_NH3(1, j) + rain_nh4) + dry_nh4;
  SOL_NO3(1, j) = (SOL_NO3(1, j) + NRAIN_DAY) + dry_no3;

  if (YEAR_INDEX > SKIP_YEARS) WSHD_NO3_RAIN += NRAIN_DAY * HRU_DAFR(j);
}

}  // namespace okav
