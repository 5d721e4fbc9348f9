// Mineral phosphorus of HRU CUR_HRU with the basin's fixed availability
// index: each layer moves part of the imbalance between soluble and active
// phosphorus, and between active and stable phosphorus, towards equilibrium
// (soluble = P_AVAIL_INDEX of soluble plus active; stable = 4 x active).
//
// The flows only move phosphorus between the three pools.  The floors at 0
// after each pool update are the one source: a pool that would go negative
// is set to 0 while the other pool keeps the whole flow.
#include <algorithm>

#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

void PMINRL() {
  const int j = CUR_HRU;
  const int nly = SOL_NLY(j);
  const bool printed = YEAR_INDEX > SKIP_YEARS;
  // The basin reader keeps the index below 1.
  const float rto = P_AVAIL_INDEX / (1.0f - P_AVAIL_INDEX);
  const auto solp_col = soil_column(SOL_SOLP, nly, j);
  const auto actp_col = soil_column(SOL_ACTP, nly, j);
  const auto stap_col = soil_column(SOL_STAP, nly, j);
  const float w = HRU_DAFR(j);
  // The watershed and day sums run in registers over the layers, each with
  // the same additions in the same order as into the totals themselves.
  float wshd_act_sta = WSHD_ACT_STA_P_FLOW;
  float wshd_act_sol = WSHD_ACT_SOL_P_FLOW;
  float day_act_sta = ACT_TO_STA_P_DAY;
  float day_lab_act = LAB_TO_ACT_P_DAY;

  for (int l = 1; l <= nly; ++l) {
    float& solp = solp_col[l - 1];
    float& actp = actp_col[l - 1];
    float& stap = stap_col[l - 1];
    const float s = solp;
    const float a = actp;
    const float t = stap;

    // Soluble to active: 10 % of a surplus, 60 % of a deficit back.
    float f1 = s - a * rto;
    if (f1 > 0.0f) f1 = f1 * 0.1f;
    if (f1 < 0.0f) f1 = f1 * 0.6f;
    f1 = std::min(f1, s);

    // Active to stable: 0.06 % of (4 x active - stable), a tenth of that back.
    float f2 = 0.0006f * (4.0f * a - t);
    if (f2 < 0.0f) f2 = f2 * 0.1f;
    f2 = std::min(f2, a);

    stap = t + f2;
    if (stap < 0.0f) stap = 0.0f;
    actp = (a - f2) + f1;
    if (actp < 0.0f) actp = 0.0f;
    solp = s - f1;
    if (solp < 0.0f) solp = 0.0f;

    if (printed) {
      wshd_act_sta += f2 * w;
      wshd_act_sol += f1 * w;
      day_act_sta += f2;
      day_lab_act += f1;
    }
  }
  if (printed) {
    WSHD_ACT_STA_P_FLOW = wshd_act_sta;
    WSHD_ACT_SOL_P_FLOW = wshd_act_sol;
    ACT_TO_STA_P_DAY = day_act_sta;
    LAB_TO_ACT_P_DAY = day_lab_act;
  }
}

}  // namespace okav
