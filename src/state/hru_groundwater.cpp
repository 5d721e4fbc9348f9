/*
 * Gives the HRU tile-drain, groundwater, irrigation and water-use tables their names at start-up
 * and their extents later, in one allocation function. No process is computed here; the tables are
 * global state shared by code that indexes them by HRU number. HRU_MAX is read when the allocation
 * runs, so it must hold its final value by then. Tables that belong to the HRU day block must be
 * allocated after defer_hru_day_storage() and before place_hru_day_arrays().
 */
#include "state/hru_groundwater.hpp"

#include "state/capacities.hpp"

namespace okav {

Array1<float> DDRAIN{"DDRAIN"};
Array1<float> TDRAIN{"TDRAIN"};
Array1<float> GDRAIN{"GDRAIN"};
Array1<int> LDRAIN{"LDRAIN"};
Array1<float> TILE_TTIME{"TILE_TTIME"};
Array1<float> SDRAIN{"SDRAIN"};
Array1<float> DRAIN_CO{"DRAIN_CO"};
Array1<float> PC{"PC"};
Array1<float> LATKSATF{"LATKSATF"};
Array1<float> SHALLST{"SHALLST"};
Array1<float> DEEPST{"DEEPST"};
Array1<float> GWHT{"GWHT"};
Array1<float> GW_SPYLD{"GW_SPYLD"};
Array1<float> GWQMN{"GWQMN"};
Array1<float> GW_REVAP{"GW_REVAP"};
Array1<float> REVAPMN{"REVAPMN"};
Array1<float> RCHRG_DP{"RCHRG_DP"};
Array1<float> DELAY{"DELAY"};
// With DELAY 10 this is exp(-0.1), about 0.905; the small term added to DELAY keeps a delay of 0
// from dividing by zero.
Array1<float> GW_DELAYE{"GW_DELAYE"};
Array1<float> ALPHA_BF{"ALPHA_BF"};
Array1<float> ALPHA_BFE{"ALPHA_BFE"};
Array1<float> ALPHA_BF_D{"ALPHA_BF_D"};
Array1<float> ALPHA_BFE_D{"ALPHA_BFE_D"};
Array1<float> RCHRG{"RCHRG"};
Array1<float> RCHRG_SRC{"RCHRG_SRC"};
Array1<float> GW_Q{"GW_Q"};
Array1<float> GW_QDEEP{"GW_QDEEP"};
Array1<int> IRRSC{"IRRSC"};
Array1<int> IRRNO{"IRRNO"};
Array1<float> DIVMAX{"DIVMAX"};
Array1<float> FLOWMIN{"FLOWMIN"};
Array1<float> FLOWFR{"FLOWFR"};
Array1<int> IRR_SC{"IRR_SC"};
Array1<int> IRR_NO{"IRR_NO"};
Array1<float> IRRAMT{"IRRAMT"};
Array1<float> IRREFM{"IRREFM"};
Array1<float> IRRSQ{"IRRSQ"};
Array1<int> IRR_FLAG{"IRR_FLAG"};
// When this and IRRSC are both below 1, IRRSC must get its default of 5 first, so that 5 is what
// this takes over.
Array1<int> IRR_SCA{"IRR_SCA"};
Array1<int> IRR_NOA{"IRR_NOA"};
Array1<float> IRR_MX{"IRR_MX"};
Array1<float> IRR_EFF{"IRR_EFF"};
Array1<float> IRR_ASQ{"IRR_ASQ"};
Array1<int> IRRA_FLAG{"IRRA_FLAG"};
Array1<float> AIRD{"AIRD"};
Array1<float> SHALLIRR{"SHALLIRR"};
Array1<float> DEEPIRR{"DEEPIRR"};
Array1<float> AAIRR{"AAIRR"};
Array1<int> IRN{"IRN"};
Array2<float> WUPND{"WUPND"};
Array2<float> WUSHAL{"WUSHAL"};
Array2<float> WUDEEP{"WUDEEP"};
// A strip of width 10 gives 1 - 57 / 100 = 0.43. Since 0 means that no load passes, an HRU without
// a strip needs its 1 written after allocation.
Array1<float> FSRED{"FSRED"};

void allocate_hru_groundwater() {
  DDRAIN.allocate(HRU_MAX);
  TDRAIN.allocate(HRU_MAX);
  GDRAIN.allocate(HRU_MAX);
  LDRAIN.allocate(HRU_MAX);
  TILE_TTIME.allocate(HRU_MAX);
  SDRAIN.allocate(HRU_MAX);
  DRAIN_CO.allocate(HRU_MAX);
  PC.allocate(HRU_MAX);
  LATKSATF.allocate(HRU_MAX);
  SHALLST.allocate(HRU_MAX);
  DEEPST.allocate(HRU_MAX);
  GWHT.allocate(HRU_MAX);
  GW_SPYLD.allocate(HRU_MAX);
  GWQMN.allocate(HRU_MAX);
  GW_REVAP.allocate(HRU_MAX);
  REVAPMN.allocate(HRU_MAX);
  RCHRG_DP.allocate(HRU_MAX);
  DELAY.allocate(HRU_MAX);
  GW_DELAYE.allocate(HRU_MAX);
  ALPHA_BF.allocate(HRU_MAX);
  ALPHA_BFE.allocate(HRU_MAX);
  ALPHA_BF_D.allocate(HRU_MAX);
  ALPHA_BFE_D.allocate(HRU_MAX);
  RCHRG.allocate(HRU_MAX);
  RCHRG_SRC.allocate(HRU_MAX);
  GW_Q.allocate(HRU_MAX);
  GW_QDEEP.allocate(HRU_MAX);
  IRRSC.allocate(HRU_MAX);
  IRRNO.allocate(HRU_MAX);
  DIVMAX.allocate(HRU_MAX);
  FLOWMIN.allocate(HRU_MAX);
  FLOWFR.allocate(HRU_MAX);
  IRR_SC.allocate(HRU_MAX);
  IRR_NO.allocate(HRU_MAX);
  IRRAMT.allocate(HRU_MAX);
  IRREFM.allocate(HRU_MAX);
  IRRSQ.allocate(HRU_MAX);
  IRR_FLAG.allocate(HRU_MAX);
  IRR_SCA.allocate(HRU_MAX);
  IRR_NOA.allocate(HRU_MAX);
  IRR_MX.allocate(HRU_MAX);
  IRR_EFF.allocate(HRU_MAX);
  IRR_ASQ.allocate(HRU_MAX);
  IRRA_FLAG.allocate(HRU_MAX);
  AIRD.allocate(HRU_MAX);
  SHALLIRR.allocate(HRU_MAX);
  DEEPIRR.allocate(HRU_MAX);
  AAIRR.allocate(HRU_MAX);
  IRN.allocate(HRU_MAX);
  // Month first, HRU last: one HRU's twelve months lie together, and HRU is the slowest dimension,
  // as the day block requires.
  WUPND.allocate(12, HRU_MAX);
  WUSHAL.allocate(12, HRU_MAX);
  WUDEEP.allocate(12, HRU_MAX);
  FSRED.allocate(HRU_MAX);
}

}  // namespace okav
