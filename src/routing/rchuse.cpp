// Consumptive withdrawal from reach CMD_NUM1: the month's daily rate of the
// water-use file (10^4 m3 a day) leaves the system from what flows out of the
// reach today; the sediment carried out shrinks with the water, and goes
// with it where the withdrawal takes all the day's outflow.
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void clear_sediment_outflow(bool steps, int n) {
  for (float* v : {&RCH_SED_OUT, &RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT, &RCH_LAG_OUT,
                   &RCH_GRA_OUT})
    *v = 0.0f;
  if (steps)
    for (int s = 1; s <= n; ++s) HSEDYLD(s) = 0.0f;
}

void RCHUSE() {
  const int r = CMD_NUM1;
  const float q0 = RCH_FLOW_OUT;
  const float use = WURCH(CUR_MONTH, r) * 10000.0f;
  RCH_FLOW_OUT = q0 - use;
  if (RCH_FLOW_OUT < 0.0f) RCH_FLOW_OUT = 0.0f;

  const bool steps = TIME_STEP_OPTION > 2;
  const int n = reach_step_count();
  if (steps && q0 > 0.0f) {
    // Each step gives up the withdrawal in proportion to its outflow, so the
    // steps keep summing to the day's outflow.
    const float kept = RCH_FLOW_OUT / q0;
    for (int s = 1; s <= n; ++s) HRTWTR(s) = HRTWTR(s) * kept;
  }

  if (RCH_FLOW_OUT == q0) return;
  if (!(q0 > 0.01f)) {
    // A trace of outflow keeps its routed sediment, unless the withdrawal
    // took all of it: then its sediment leaves with it, so that no sediment
    // flows on in no water.
    if (RCH_FLOW_OUT == 0.0f) clear_sediment_outflow(steps, n);
    return;
  }
  RCH_SED_OUT = RCH_SED_OUT * RCH_FLOW_OUT / q0;
  for (float* v : {&RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT})
    *v = *v * RCH_FLOW_OUT / q0;
  if (RCH_SED_OUT < 1.0e-6f) {
    RCH_SED_OUT = 0.0f;
    for (float* v : {&RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT})
      *v = 0.0f;
  }
  // The steps' sediment shrinks with the day's, and is none where the day's
  // is none.
  if (steps) {
    for (int s = 1; s <= n; ++s) {
      HSEDYLD(s) = HSEDYLD(s) * RCH_FLOW_OUT / q0;
      if (HRTWTR(s) == 0.0f || RCH_SED_OUT == 0.0f) HSEDYLD(s) = 0.0f;
    }
  }
}

}  // namespace okav
