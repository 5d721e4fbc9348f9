// Irrigation of the HRUs that draw on the reach being routed: each HRU due
// today, in number order, takes what the reach can spare above its minimum
// flow, from the water stored in the reach first and then from the day's
// outflow; the reach's sediment and step outflows follow the outflow lost.
#include <algorithm>
#include <cmath>

#include "land/management/irrigation.hpp"
#include "routing/irrigation_sources.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"

namespace okav {

int irrigation_mode(int k) {
  int mode = IRR_FLAG(k);
  if (AUTO_WSTR(k) > 0.0f) {
    if ((WSTRS_ID(k) == 1 && STRSW(k) < AUTO_WSTR(k)) ||
        (WSTRS_ID(k) == 2 && SOL_SUMFC(k) - SOL_SW(k) > AUTO_WSTR(k)))
      mode = 2;
  }
  if (mode == 1) {
    IRR_SQ_FRAC = IRRSQ(k);
    IRRSC(k) = IRR_SC(k);
    IRRNO(k) = IRR_NO(k);
  } else {
    IRR_SQ_FRAC = IRR_ASQ(k);
    IRRSC(k) = IRR_SCA(k);
    IRRNO(k) = IRR_NOA(k);
  }
  return mode;
}

void IRR_RCH() {
  const int r = CMD_NUM1;
  const float out_at_entry = RCH_FLOW_OUT;
  for (int k = 1; k <= HRU_COUNT; ++k) {
    const int mode = irrigation_mode(k);
    if (IRRSC(k) != 1 || IRRNO(k) != r) continue;
    if (mode == 0 || !(RCH_FLOW_OUT > FLOWMIN(k) * 86400.0f)) continue;
    // An HRU without area takes no water.
    const float c = 10.0f * HRU_HA(k);
    if (!(c > 0.0f)) continue;
    const float limit = DIVMAX(k) >= 0.0f ? DIVMAX(k) : std::fabs(DIVMAX(k)) * 10000.0f / c;
    // The HRU's share of the water above the minimum flow, never more than
    // the reach holds.
    const float held = RCH_FLOW_OUT + RCHSTOR(r);
    const float divertible = std::min((held - FLOWMIN(k) * 86400.0f) * FLOWFR(k), held);
    float depth = std::min(divertible / c, limit);
    if (mode == 1) {
      const float amount = IRRAMT(k) < 1e-6f ? SOL_SUMFC(k) : IRRAMT(k);
      depth = std::min(depth, amount);
    } else {
      depth = std::min(depth, IRR_MX(k));
    }
    if (!(depth > 0.0f)) continue;
    const float volume = depth * c;
    if (POT_FR(k) > 1e-6f)
      POT_VOL(k) += depth;
    else
      IRRIGATE(k, depth);
    const float withdrawal = std::min(divertible, volume / delivery_efficiency(IRR_EFF(k)));
    if (withdrawal > RCHSTOR(r)) {
      RCH_FLOW_OUT = std::max(0.0f, RCH_FLOW_OUT - (withdrawal - RCHSTOR(r)));
      RCHSTOR(r) = 0.0f;
    } else {
      RCHSTOR(r) = RCHSTOR(r) - withdrawal;
    }
  }

  if (RCH_FLOW_OUT != out_at_entry && out_at_entry > 0.01f) {
    const float kept = RCH_FLOW_OUT / out_at_entry;
    for (float* sed : {&RCH_SED_OUT, &RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT,
                       &RCH_LAG_OUT, &RCH_GRA_OUT})
      *sed = *sed * RCH_FLOW_OUT / out_at_entry;
    if (RCH_SED_OUT < 1e-6f)
      for (float* sed : {&RCH_SED_OUT, &RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT,
                         &RCH_LAG_OUT, &RCH_GRA_OUT})
        *sed = 0.0f;
    // The steps lose what the day lost, in proportion, so they keep summing
    // to the day's outflow.
    if (TIME_STEP_OPTION > 2) {
      const int steps = reach_step_count();
      for (int i = 1; i <= steps; ++i) {
        HRTWTR(i) = HRTWTR(i) * kept;
        HSEDYLD(i) = HSEDYLD(i) * RCH_FLOW_OUT / out_at_entry;
      }
    }
  }
}

}  // namespace okav
