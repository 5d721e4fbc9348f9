#include <algorithm>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Nitrate of HRU CUR_HRU's shallow aquifer today: the nitrate leached out of
// the profile arrives through the recharge delay, leaves with the return
// flow, the revap and the deep percolation at the concentration of the
// aquifer's water, and what remains decays.
void GW_NO3() {
  const int j = CUR_HRU;

  const float d = GW_DELAYE(j);
  const float before = RCHRG_N(j) < 1e-6f ? 0.0f : RCHRG_N(j);
  RCHRG_N(j) = (1.0f - d) * PERCN(j) + d * before;
  SHALLST_N(j) += RCHRG_N(j);
  if (SHALLST_N(j) < 1e-6f) SHALLST_N(j) = 0.0f;

  // Traces of water are no water; the rest of the day sees these values.
  if (SHALLST(j) < 1e-6f) SHALLST(j) = 0.0f;
  if (GW_Q(j) < 1e-6f) GW_Q(j) = 0.0f;
  if (SA_REVAP_DAY < 1e-6f) SA_REVAP_DAY = 0.0f;
  if (DA_RCHG_DAY < 1e-6f) DA_RCHG_DAY = 0.0f;

  // Concentration (kg N/ha per mm) of the water the aquifer held before the
  // day's outflows, the deep share of the recharge included.
  const float water = SHALLST(j) + GW_Q(j) + SA_REVAP_DAY + DA_RCHG_DAY;
  float conc = water > 1.0f ? SHALLST_N(j) / water : 0.0f;
  if (conc < 1e-6f) conc = 0.0f;

  NO3GW(j) = conc * GW_Q(j);
  const float revap_n = std::max(1e-6f, conc * SA_REVAP_DAY);
  const float deep_n = std::max(1e-6f, conc * DA_RCHG_DAY);
  SHALLST_N(j) = std::max(0.0f, SHALLST_N(j) - NO3GW(j) - revap_n - deep_n);
  SHALLST_N(j) = std::max(0.0f, SHALLST_N(j) * GW_NLOSS(j));
}

}  // namespace okav
