#include "state/hru_carbon.hpp"

#include "state/capacities.hpp"

namespace okav {

Array1<float> CMUP_KGH{"CMUP_KGH"};
Array1<float> CMTOT_KGH{"CMTOT_KGH"};
Array1<float> CF{"CF"};
Array1<float> CFH{"CFH"};
Array1<float> CFDEC{"CFDEC"};
Array1<float> SEDC_D{"SEDC_D"};
Array1<float> SURFQC_D{"SURFQC_D"};
Array1<float> LATC_D{"LATC_D"};
Array1<float> PERCC_D{"PERCC_D"};
Array1<float> FOC_D{"FOC_D"};
Array1<float> NPPC_D{"NPPC_D"};
Array1<float> RSDC_D{"RSDC_D"};
Array1<float> GRAINC_D{"GRAINC_D"};
Array1<float> STOVERC_D{"STOVERC_D"};
Array1<float> EMITC_D{"EMITC_D"};
Array1<float> RSPC_D{"RSPC_D"};
Array1<int> TILLAGE_SWITCH{"TILLAGE_SWITCH"};
Array1<int> TILLAGE_DAYS{"TILLAGE_DAYS"};
Array1<float> TILLAGE_DEPTH{"TILLAGE_DEPTH"};
Array1<float> TILLAGE_FACTOR{"TILLAGE_FACTOR"};

void allocate_hru_carbon() {
  CMUP_KGH.allocate(HRU_MAX);
  CMTOT_KGH.allocate(HRU_MAX);
  CF.allocate(HRU_MAX);
  CFH.allocate(HRU_MAX);
  CFDEC.allocate(HRU_MAX);
  SEDC_D.allocate(HRU_MAX);
  SURFQC_D.allocate(HRU_MAX);
  LATC_D.allocate(HRU_MAX);
  PERCC_D.allocate(HRU_MAX);
  FOC_D.allocate(HRU_MAX);
  NPPC_D.allocate(HRU_MAX);
  RSDC_D.allocate(HRU_MAX);
  GRAINC_D.allocate(HRU_MAX);
  STOVERC_D.allocate(HRU_MAX);
  EMITC_D.allocate(HRU_MAX);
  RSPC_D.allocate(HRU_MAX);
  TILLAGE_SWITCH.allocate(HRU_MAX);
  TILLAGE_DAYS.allocate(HRU_MAX);
  TILLAGE_DEPTH.allocate(HRU_MAX);
  TILLAGE_FACTOR.allocate(HRU_MAX);
}

}  // namespace okav
