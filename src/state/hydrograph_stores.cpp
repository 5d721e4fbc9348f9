/*
 * Defines the shared storage for the routing command list, the hydrograph records that commands
 * exchange, and the tables of transfers and routing units. A command names its stores by number,
 * and that number is the last subscript of VAROUTE and the middle one of HHVAROUTE.
 * allocate_hydrograph_stores sizes everything from the capacities and the transfer count, so those
 * must be set before it runs.
 */
#include "state/hydrograph_stores.hpp"

#include <algorithm>

#include "state/capacities.hpp"

namespace okav {

Array1<int> ICODES{"ICODES"};
Array1<int> IHOUTS{"IHOUTS"};
Array1<int> INUM1S{"INUM1S"};
Array1<int> INUM2S{"INUM2S"};
Array1<int> INUM3S{"INUM3S"};
Array1<int> INUM4S{"INUM4S"};
Array1<int> INUM5S{"INUM5S"};
Array1<int> INUM6S{"INUM6S"};
Array1<int> INUM7S{"INUM7S"};
Array1<int> INUM8S{"INUM8S"};
Array1<float> RNUM1S{"RNUM1S"};
Array2<float> VAROUTE{"VAROUTE"};
Array3<float, KindSlowest> HHVAROUTE{"HHVAROUTE"};
Array2<float> HYD_BACT_SED_FR{"HYD_BACT_SED_FR"};
Array2<float> VARTRAN{"VARTRAN"};
Array2<float> SHYD{"SHYD"};
Array1<int> SUBED{"SUBED"};
Array1<int> SUB_HYD_STORE{"SUB_HYD_STORE"};
Array1<Text<10>> RECMONPS{"RECMONPS"};
Array1<Text<10>> RECCNSTPS{"RECCNSTPS"};
Array1<float> SUBDR_KM{"SUBDR_KM"};
Array1<float> SUBDR_ICKM{"SUBDR_ICKM"};
Array1<float> HYD_DAKM{"HYD_DAKM"};
Array1<int> MO_TRANSB{"MO_TRANSB"};
Array1<int> MO_TRANSE{"MO_TRANSE"};
Array1<int> IH_TRAN{"IH_TRAN"};
Array1<int> ILS2{"ILS2"};
Array1<int> ILS2FLAG{"ILS2FLAG"};
Array2<float> HRU_RUFR{"HRU_RUFR"};
Array2<float> DARU_KM{"DARU_KM"};
Array2<float> RU_KTC{"RU_KTC"};
Array2<float> RU_OVSL{"RU_OVSL"};
Array2<float> RU_OVS{"RU_OVS"};
Array2<float> RU_A{"RU_A"};
Array2<float> RU_K{"RU_K"};
Array2<float> RU_C{"RU_C"};
Array2<float> RU_EIQ{"RU_EIQ"};
HruValue<&HruValueRecord::GWQ_RU> GWQ_RU{"GWQ_RU"};

void allocate_hydrograph_stores() {
  // The command arrays are parallel, one subscript selecting the same command in each, so they
  // share one extent, and the command list can hold no more than HYD_STORE_MAX entries.
  ICODES.allocate(HYD_STORE_MAX);
  IHOUTS.allocate(HYD_STORE_MAX);
  INUM1S.allocate(HYD_STORE_MAX);
  INUM2S.allocate(HYD_STORE_MAX);
  INUM3S.allocate(HYD_STORE_MAX);
  INUM4S.allocate(HYD_STORE_MAX);
  INUM5S.allocate(HYD_STORE_MAX);
  INUM6S.allocate(HYD_STORE_MAX);
  INUM7S.allocate(HYD_STORE_MAX);
  INUM8S.allocate(HYD_STORE_MAX);
  RNUM1S.allocate(HYD_STORE_MAX);
  // HYD_VAR_MAX must be at least 33, the highest element number the header defines for a record.
  VAROUTE.allocate(HYD_VAR_MAX, HYD_STORE_MAX);
  HHVAROUTE.allocate(HYD_VAR_MAX, HYD_STORE_MAX, STEPS_PER_DAY);
  HYD_BACT_SED_FR.allocate(3, HYD_STORE_MAX);
  VARTRAN.allocate(HYD_VAR_MAX, HYD_STORE_MAX);
  SHYD.allocate(8, HYD_STORE_MAX);
  SUBED.allocate(HYD_STORE_MAX);
  // Sized by subbasin, unlike its neighbours: the subscript is a subbasin and the value a store
  // number, with 0 meaning none written yet.
  SUB_HYD_STORE.allocate(SUBBASIN_MAX);
  RECMONPS.allocate(HYD_STORE_MAX);
  RECCNSTPS.allocate(HYD_STORE_MAX);
  SUBDR_KM.allocate(HYD_STORE_MAX);
  SUBDR_ICKM.allocate(HYD_STORE_MAX);
  HYD_DAKM.allocate(HYD_STORE_MAX);
  // At least 100 transfer slots are kept: a count of 40 gives 100, a count of 130 gives 130. The
  // three tables share the transfer number as subscript, so their extents must agree.
  MO_TRANSB.allocate(std::max(100, TRANSFER_CMD_COUNT));
  MO_TRANSE.allocate(std::max(100, TRANSFER_CMD_COUNT));
  IH_TRAN.allocate(std::max(100, TRANSFER_CMD_COUNT));
  ILS2.allocate(HRU_MAX);
  ILS2FLAG.allocate(SUBBASIN_MAX);
  // Here the routing unit is the first subscript; in the tables below it is the second, after the
  // subbasin.
  HRU_RUFR.allocate(ROUTING_UNIT_MAX, HRU_MAX);
  DARU_KM.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  RU_KTC.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  RU_OVSL.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  RU_OVS.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  RU_A.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  RU_K.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  RU_C.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  RU_EIQ.allocate(SUBBASIN_MAX, ROUTING_UNIT_MAX);
  // Indexed by HRU, not by routing unit.
  GWQ_RU.allocate(HRU_MAX);
}

}  // namespace okav
