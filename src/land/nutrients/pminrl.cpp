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
#include "state/modparm.hpp"

namespace okav {

void PMINRL() {
  const int j = CUR_HRU;
  const int nly = SOL_NLY(j);
  const bool printed = YEAR_INDEX > SKIP_YEARS;
  // The basin reader keeps the index below 1.
  const float rto = P_AVAIL_INDEX / (1.0f - P_AVAIL_INDEX);

  for (int l = 1; l <= nly; ++l) {
    const float s = SOL_SOLP(l, j);
    const float a = SOL_ACTP(l, j);
    const float t = SOL_STAP(l, j);

    // Soluble to active: 10 % of a surplus, 60 % of a deficit back.
    float f1 = s - a * rto;
    if (f1 > 0.0f) f1 = f1 * 0.1f;
    if (f1 < 0.0f) f1 = f1 * 0.6f;
    f1 = std::min(f1, s);

    // Active to stable: 0.06 % of (4 x active - stable), a tenth of that back.
    float f2 = 0.0006f * (4.0f * a - t);
    if (f2 < 0.0f) f2 = f2 * 0.1f;
    f2 = std::min(f2, a);

    SOL_STAP(l, j) = t + f2;
    if (SOL_STAP(l, j) < 0.0f) SOL_STAP(l, j) = 0.0f;
    SOL_ACTP(l, j) = (a - f2) + f1;
    if (SOL_ACTP(l, j) < 0.0f) SOL_ACTP(l, j) = 0.0f;
    SOL_SOLP(l, j) = s - f1;
    if (SOL_SOLP(l, j) < 0.0f) SOL_SOLP(l, j) = 0.0f;

    if (printed) {
      WSHD_ACT_STA_P_FLOW += f2 * HRU_DAFR(j);
      WSHD_ACT_SOL_P_FLOW += f1 * HRU_DAFR(j);
      ACT_TO_STA_P_DAY += f2;
      LAB_TO_ACT_P_DAY += f1;
    }
  }
}

}  // namespace okav
