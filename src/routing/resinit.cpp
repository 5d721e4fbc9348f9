// The reservoir's day set-up: transferred water joins the inflow, the output
// record is cleared and every reservoir day value takes its start value.
#include "routing/reservoir.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

void RESINIT() {
  const int r = CMD_NUM1, in = CMD_NUM2, out = CMD_HYD_OUT;

  // Water and constituents that transfer commands sent to the reservoir.
  take_transferred_water(r, in);
  for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) VAROUTE(k, out) = 0.0f;

  RES_AREA = 0.0f;
  RES_PRECIP = 0.0f;
  RES_EVAP = 0.0f;
  RES_SEEP = 0.0f;
  RES_FLOW_OUT = 0.0f;
  RES_SED_OUT = 0.0f;
  RES_SED_SETTLED = 0.0f;
  RES_SAN_OUT = 0.0f;
  RES_SIL_OUT = 0.0f;
  RES_CLA_OUT = 0.0f;
  RES_SAG_OUT = 0.0f;
  RES_LAG_OUT = 0.0f;
  RES_GRA_OUT = 0.0f;
  RES_ORGN_OUT = 0.0f;
  RES_ORGP_OUT = 0.0f;
  RES_NO3_OUT = 0.0f;
  RES_NO2_OUT = 0.0f;
  RES_NH3_OUT = 0.0f;
  RES_SOLP_OUT = 0.0f;
  RES_CHLA_OUT = 0.0f;
  RES_WITHDRAWAL = 0.0f;
  RES_WITHDRAWAL_RTN = 0.0f;
  RES_USE_WATER = 0.0f;
  RES_USE_SED = 0.0f;
  RES_USE_SAN = 0.0f;
  RES_USE_SIL = 0.0f;
  RES_USE_CLA = 0.0f;
  RES_USE_SAG = 0.0f;
  RES_USE_LAG = 0.0f;
  RES_USE_GRA = 0.0f;
  RES_USE_ORGN = 0.0f;
  RES_USE_ORGP = 0.0f;
  RES_USE_NO3 = 0.0f;
  RES_USE_NH3 = 0.0f;
  RES_USE_NO2 = 0.0f;
  RES_USE_SOLP = 0.0f;
  RES_USE_CBOD = 0.0f;
  RES_USE_PST = 0.0f;
  RES_USE_BACTP = 0.0f;
  RES_USE_BACTLP = 0.0f;
  RES_USE_METAL1 = 0.0f;
  RES_USE_METAL2 = 0.0f;
  RES_USE_METAL3 = 0.0f;
  RES_IRR_WATER = 0.0f;
  RES_IRR_SED = 0.0f;
  RES_IRR_ORGN = 0.0f;
  RES_IRR_ORGP = 0.0f;
  RES_IRR_NO3 = 0.0f;
  RES_IRR_NH3 = 0.0f;
  RES_IRR_NO2 = 0.0f;
  RES_IRR_SOLP = 0.0f;
  RES_IRR_CBOD = 0.0f;
  RES_IRR_PST = 0.0f;
  RES_IRR_BACTP = 0.0f;
  RES_IRR_BACTLP = 0.0f;
  RES_IRR_METAL1 = 0.0f;
  RES_IRR_METAL2 = 0.0f;
  RES_IRR_METAL3 = 0.0f;
  PST_REACT = 0.0f;
  PST_VOLAT = 0.0f;
  PST_SETTLE = 0.0f;
  PST_RESUSP = 0.0f;
  PST_DIFFUSE = 0.0f;
  PST_REACT_BED = 0.0f;
  PST_BURY = 0.0f;
  PST_SOL_OUT = 0.0f;
  PST_SORB_OUT = 0.0f;
  RES_PST_IN = 0.0f;

  PET_DAY = SUB_PET(RES_SUB(r));

  const bool by_steps = TIME_STEP_OPTION > 2 && HHVAROUTE.extent(3) >= 1;
  RES_FLOW_IN = by_steps ? HHVAROUTE(HYD_FLOW, in, 1) : VAROUTE(HYD_FLOW, in);
  // A trace of sediment in the day's inflow counts as none. Where the lake
  // takes its inflow in steps it takes the steps' sediment, trace or not:
  // the inflow's day then keeps its sediment, so that it still sums its
  // steps (a lake not yet built hands both on).
  if (!by_steps && VAROUTE(HYD_SED, in) < 1.0e-6f) VAROUTE(HYD_SED, in) = 0.0f;
  RES_SAN_IN = VAROUTE(HYD_SAN, in);
  RES_SIL_IN = VAROUTE(HYD_SIL, in);
  RES_CLA_IN = VAROUTE(HYD_CLA, in);
  RES_SAG_IN = VAROUTE(HYD_SAG, in);
  RES_LAG_IN = VAROUTE(HYD_LAG, in);
  RES_GRA_IN = VAROUTE(HYD_GRA, in);
  RES_SED_IN = by_steps ? HHVAROUTE(HYD_SED, in, 1) : VAROUTE(HYD_SED, in);
  RES_SOLPST_IN = VAROUTE(HYD_SOLPST, in);
  RES_SORPST_IN = VAROUTE(HYD_SORPST, in);
}

}  // namespace okav
