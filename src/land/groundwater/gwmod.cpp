#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Shallow aquifer of HRU CUR_HRU today: the water leaving the soil profile
// reaches the aquifers through the recharge delay; a fixed share goes on to
// the deep aquifer, the rest feeds the shallow one, which returns water to
// the channel above its threshold storage and loses water upwards by revap
// above its revap threshold.
void GWMOD() {
  const int j = CUR_HRU;

  // Recharge through the delay. The day's input is the percolation out of
  // the profile, the groundwater routed onto the HRU, the transmission
  // losses of its tributary channels, the seepage that reached the aquifer
  // since the HRU's last recharge (its pond and wetland work out their
  // balances after this step, the reservoir of its subbasin after the
  // subbasin's land day) and the water that yesterday's water use returned
  // to the aquifer. The seepage and the return join the input (not the
  // delayed store), so they pass the delay, the deep split and the return
  // flow as percolation does, and are then taken.
  const float d = GW_DELAYE(j);
  const float input = SEPBTM(j) + GWQ_RU(j) + TLOSS_DAY + SEEP_CARRY(j) + RCHRG_SRC(j);
  RCHRG(j) = (1.0f - d) * input + d * RCHRG(j);
  if (RCHRG(j) < 1e-6f) RCHRG(j) = 0.0f;
  GWQ_RU(j) = 0.0f;
  SEEP_CARRY(j) = 0.0f;
  RCHRG_SRC(j) = 0.0f;

  // Deep share and shallow share.
  DA_RCHG_DAY = RCHRG(j) * RCHRG_DP(j);
  DEEPST(j) += DA_RCHG_DAY;
  SHALLST(j) += RCHRG(j) - DA_RCHG_DAY;

  // Return flow: a recession fed by the shallow recharge while the storage
  // is above its threshold; it starts again from 0 once the storage falls
  // to the threshold.
  const float a = ALPHA_BFE(j);
  if (SHALLST(j) > GWQMN(j))
    GW_Q(j) = GW_Q(j) * a + (RCHRG(j) - DA_RCHG_DAY) * (1.0f - a);
  else
    GW_Q(j) = 0.0f;

  // Revap, from the potential evapotranspiration, only of the storage above
  // its threshold; it takes precedence over the return flow.
  SA_REVAP_DAY = GW_REVAP(j) * PET_DAY;
  if (SHALLST(j) < REVAPMN(j)) {
    SA_REVAP_DAY = 0.0f;
  } else {
    SHALLST(j) -= SA_REVAP_DAY;
    if (SHALLST(j) < REVAPMN(j)) {
      SA_REVAP_DAY = SHALLST(j) + SA_REVAP_DAY - REVAPMN(j);
      SHALLST(j) = REVAPMN(j);
    }
  }

  // Return flow, only of the storage above its threshold.
  if (SHALLST(j) >= GWQMN(j)) {
    SHALLST(j) -= GW_Q(j);
    if (SHALLST(j) < GWQMN(j)) {
      GW_Q(j) = SHALLST(j) + GW_Q(j) - GWQMN(j);
      SHALLST(j) = GWQMN(j);
    }
  } else {
    GW_Q(j) = 0.0f;
  }
}

}  // namespace okav
