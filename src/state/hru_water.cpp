/*
 * Defines the storage for the weather, snow, runoff and soil-water state that other routines share
 * through the header. The objects are constructed with a label alone; allocate_hru_water then
 * gives them their extents, so it has to run before any element is read or written. HRU_MAX is
 * read during that call, so it must hold its final value by then; a later change would not resize
 * anything.
 */
#include "state/hru_water.hpp"

#include "state/capacities.hpp"

namespace okav {

Array1<float> SUBP{"SUBP"};
Array1<float> TMX{"TMX"};
Array1<float> TMN{"TMN"};
Array1<float> HRU_RA{"HRU_RA"};
Array1<float> HRU_RMX{"HRU_RMX"};
Array1<float> DAYL{"DAYL"};
Array1<float> RHD{"RHD"};
Array1<float> U10{"U10"};
Array1<int> NPCP{"NPCP"};
Array1<float> TMP_HI{"TMP_HI"};
Array1<float> TMP_LO{"TMP_LO"};
Array2<float> PCPBAND{"PCPBAND"};
Array2<float> TAVBAND{"TAVBAND"};
Array2<float> TMXBAND{"TMXBAND"};
Array2<float> TMNBAND{"TMNBAND"};
Array2<int> RNDSEED{"RNDSEED"};
Array1<float> RND2{"RND2"};
Array1<float> RND3{"RND3"};
Array1<float> RND8{"RND8"};
Array1<float> RND9{"RND9"};
Array2<float> WGNCUR{"WGNCUR"};
Array2<float> WGNOLD{"WGNOLD"};
Array1<float> CANMX{"CANMX"};
Array1<float> CANSTOR{"CANSTOR"};
Array1<float> SNO_HRU{"SNO_HRU"};
Array2<float> SNOEB{"SNOEB"};
Array1<float> SNOTMP{"SNOTMP"};
Array2<float> SNOTMPEB{"SNOTMPEB"};
Array1<float> SURFQ{"SURFQ"};
Array1<float> QIRD{"QIRD"};
Array1<float> OVRLND{"OVRLND"};
Array1<int> SWTRG{"SWTRG"};
Array1<float> NEWRTI{"NEWRTI"};
Array2<float> SURF_BS{"SURF_BS"};
Array1<float> BRT{"BRT"};
Array1<float> LATQ{"LATQ"};
Array1<float> LAT_TTIME{"LAT_TTIME"};
Array2<float> BSS{"BSS"};
Array1<float> TILEQ{"TILEQ"};
Array1<float> SEPBTM{"SEPBTM"};
Array1<float> QDR{"QDR"};
Array1<float> QDAYOUT{"QDAYOUT"};
Array1<float> SOL_SW{"SOL_SW"};
Array1<float> FFC{"FFC"};
Array1<float> ESCO{"ESCO"};
Array1<float> EPCO{"EPCO"};
Array1<float> DEP_IMP{"DEP_IMP"};
Array1<float> WAT_TBL{"WAT_TBL"};
Array1<float> SOL_SWPWT{"SOL_SWPWT"};
Array1<float> WTAB{"WTAB"};
Array1<float> WTAB_MN{"WTAB_MN"};
Array1<float> WTAB_MX{"WTAB_MX"};
Array2<float> EO_30D{"EO_30D"};
Array2<float> RFQEO_30D{"RFQEO_30D"};

void allocate_hru_water() {
  SUBP.allocate(HRU_MAX);
  TMX.allocate(HRU_MAX);
  TMN.allocate(HRU_MAX);
  HRU_RA.allocate(HRU_MAX);
  HRU_RMX.allocate(HRU_MAX);
  DAYL.allocate(HRU_MAX);
  RHD.allocate(HRU_MAX);
  U10.allocate(HRU_MAX);
  // Allocation leaves 0 here, which is neither of the generator's states 1 and 2, so a state must
  // be set before it serves as an index into PR_W.
  NPCP.allocate(HRU_MAX);
  TMP_HI.allocate(HRU_MAX);
  TMP_LO.allocate(HRU_MAX);
  // The band comes first and the HRU second, with ten bands for each HRU; swapping the subscripts
  // would run past the first extent once the HRU number exceeds 10.
  PCPBAND.allocate(10, HRU_MAX);
  TAVBAND.allocate(10, HRU_MAX);
  TMXBAND.allocate(10, HRU_MAX);
  TMNBAND.allocate(10, HRU_MAX);
  RNDSEED.allocate(10, HRU_MAX);
  RND2.allocate(HRU_MAX);
  RND3.allocate(HRU_MAX);
  RND8.allocate(HRU_MAX);
  RND9.allocate(HRU_MAX);
  // Both residual arrays need the same three rows, because today's values are computed from the
  // same rows of the day before.
  WGNCUR.allocate(3, HRU_MAX);
  WGNOLD.allocate(3, HRU_MAX);
  CANMX.allocate(HRU_MAX);
  CANSTOR.allocate(HRU_MAX);
  SNO_HRU.allocate(HRU_MAX);
  SNOEB.allocate(10, HRU_MAX);
  SNOTMP.allocate(HRU_MAX);
  SNOTMPEB.allocate(10, HRU_MAX);
  SURFQ.allocate(HRU_MAX);
  QIRD.allocate(HRU_MAX);
  OVRLND.allocate(HRU_MAX);
  SWTRG.allocate(HRU_MAX);
  NEWRTI.allocate(HRU_MAX);
  SURF_BS.allocate(17, HRU_MAX);
  BRT.allocate(HRU_MAX);
  LATQ.allocate(HRU_MAX);
  LAT_TTIME.allocate(HRU_MAX);
  BSS.allocate(4, HRU_MAX);
  TILEQ.allocate(HRU_MAX);
  SEPBTM.allocate(HRU_MAX);
  QDR.allocate(HRU_MAX);
  QDAYOUT.allocate(HRU_MAX);
  SOL_SW.allocate(HRU_MAX);
  FFC.allocate(HRU_MAX);
  ESCO.allocate(HRU_MAX);
  EPCO.allocate(HRU_MAX);
  DEP_IMP.allocate(HRU_MAX);
  WAT_TBL.allocate(HRU_MAX);
  SOL_SWPWT.allocate(HRU_MAX);
  // Allocation gives 0, so the starting depth of 0.8 m has to be assigned after this call.
  WTAB.allocate(HRU_MAX);
  WTAB_MN.allocate(HRU_MAX);
  WTAB_MX.allocate(HRU_MAX);
  // Thirty slots make a 30-day ring: the 31st day's value takes the slot of the 1st. The surplus
  // ring below has the same length, so one slot number fits both.
  EO_30D.allocate(30, HRU_MAX);
  RFQEO_30D.allocate(30, HRU_MAX);
}

}  // namespace okav
