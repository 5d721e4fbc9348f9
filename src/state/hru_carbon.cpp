/*
 * Defines the per-HRU carbon state and sizes it in one pass. The HruValue items are single members
 * of the HRU's record, so they end up inside the HRU day block, while the plain Array1 items are
 * not listed for that block. Allocation has to come after HRU_MAX is set and before the block is
 * laid out, because the layout passes over items that are not yet allocated.
 */
#include "state/hru_carbon.hpp"

#include "state/capacities.hpp"

namespace okav {

// The template argument picks the record member that holds the value, and the string is the name
// the registry reports; two objects bound to one member would share its storage.
HruValue<&HruValueRecord::CMUP_KGH> CMUP_KGH{"CMUP_KGH"};
HruValue<&HruValueRecord::CMTOT_KGH> CMTOT_KGH{"CMTOT_KGH"};
HruValue<&HruValueRecord::CF> CF{"CF"};
HruValue<&HruValueRecord::CFH> CFH{"CFH"};
HruValue<&HruValueRecord::CFDEC> CFDEC{"CFDEC"};
// These four, with RSPC_D below, are listed among the morning values, so they lie in the stretch
// cleared at the start of each day.
HruValue<&HruValueRecord::SEDC_D> SEDC_D{"SEDC_D"};
HruValue<&HruValueRecord::SURFQC_D> SURFQC_D{"SURFQC_D"};
HruValue<&HruValueRecord::LATC_D> LATC_D{"LATC_D"};
HruValue<&HruValueRecord::PERCC_D> PERCC_D{"PERCC_D"};
Array1<float> FOC_D{"FOC_D"};
Array1<float> NPPC_D{"NPPC_D"};
Array1<float> RSDC_D{"RSDC_D"};
Array1<float> GRAINC_D{"GRAINC_D"};
Array1<float> STOVERC_D{"STOVERC_D"};
Array1<float> EMITC_D{"EMITC_D"};
HruValue<&HruValueRecord::RSPC_D> RSPC_D{"RSPC_D"};
// The tillage state carries over from day to day and is listed with the rarely used arrays, not
// the morning ones.
HruValue<&HruValueRecord::TILLAGE_SWITCH> TILLAGE_SWITCH{"TILLAGE_SWITCH"};
HruValue<&HruValueRecord::TILLAGE_DAYS> TILLAGE_DAYS{"TILLAGE_DAYS"};
HruValue<&HruValueRecord::TILLAGE_DEPTH> TILLAGE_DEPTH{"TILLAGE_DEPTH"};
HruValue<&HruValueRecord::TILLAGE_FACTOR> TILLAGE_FACTOR{"TILLAGE_FACTOR"};
Array1<float> SOC_D{"SOC_D"};
Array1<float> SOC_M{"SOC_M"};
Array1<float> SOC_A{"SOC_A"};
Array1<float> EMITC_M{"EMITC_M"};
Array1<float> EMITC_A{"EMITC_A"};
Array1<float> FOC_M{"FOC_M"};
Array1<float> FOC_A{"FOC_A"};
Array1<float> GRAINC_M{"GRAINC_M"};
Array1<float> GRAINC_A{"GRAINC_A"};
Array1<float> LATC_M{"LATC_M"};
Array1<float> LATC_A{"LATC_A"};
Array1<float> NPPC_M{"NPPC_M"};
Array1<float> NPPC_A{"NPPC_A"};
Array1<float> PERCC_M{"PERCC_M"};
Array1<float> PERCC_A{"PERCC_A"};
Array1<float> RSDC_M{"RSDC_M"};
Array1<float> RSDC_A{"RSDC_A"};
Array1<float> RSPC_M{"RSPC_M"};
Array1<float> RSPC_A{"RSPC_A"};
Array1<float> SEDC_M{"SEDC_M"};
Array1<float> SEDC_A{"SEDC_A"};
Array1<float> STOVERC_M{"STOVERC_M"};
Array1<float> STOVERC_A{"STOVERC_A"};
Array1<float> SURFQC_M{"SURFQC_M"};
Array1<float> SURFQC_A{"SURFQC_A"};

// Each array gets one element per HRU, whichever carbon model is in use.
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
  SOC_D.allocate(HRU_MAX);
  SOC_M.allocate(HRU_MAX);
  SOC_A.allocate(HRU_MAX);
  EMITC_M.allocate(HRU_MAX);
  EMITC_A.allocate(HRU_MAX);
  FOC_M.allocate(HRU_MAX);
  FOC_A.allocate(HRU_MAX);
  GRAINC_M.allocate(HRU_MAX);
  GRAINC_A.allocate(HRU_MAX);
  LATC_M.allocate(HRU_MAX);
  LATC_A.allocate(HRU_MAX);
  NPPC_M.allocate(HRU_MAX);
  NPPC_A.allocate(HRU_MAX);
  PERCC_M.allocate(HRU_MAX);
  PERCC_A.allocate(HRU_MAX);
  RSDC_M.allocate(HRU_MAX);
  RSDC_A.allocate(HRU_MAX);
  RSPC_M.allocate(HRU_MAX);
  RSPC_A.allocate(HRU_MAX);
  SEDC_M.allocate(HRU_MAX);
  SEDC_A.allocate(HRU_MAX);
  STOVERC_M.allocate(HRU_MAX);
  STOVERC_A.allocate(HRU_MAX);
  SURFQC_M.allocate(HRU_MAX);
  SURFQC_A.allocate(HRU_MAX);
}

}  // namespace okav
