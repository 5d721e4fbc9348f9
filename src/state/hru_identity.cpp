/*
 * Sets up the tables that describe each HRU: its place in a subbasin, areas, slopes, soil profile
 * totals and curve numbers. They start with a name alone and get their extents from one function,
 * which must run before input is stored in them. Many values derive from others in the family, so
 * whoever fills them has to keep that order.
 */
#include "state/hru_identity.hpp"

#include "state/capacities.hpp"

namespace okav {

// The record member in the angle brackets is part of the type, so it must be the same here as in
// the header's extern line or the file does not compile.
HruValue<&HruValueRecord::HRU_SUB> HRU_SUB{"HRU_SUB"};
Array1<int> HRU_SEQ{"HRU_SEQ"};
Array1<int> HRUGIS{"HRUGIS"};
Array1<Text<5>> SUBNUM{"SUBNUM"};
Array1<Text<4>> HRUNO{"HRUNO"};
Array1<Text<16>> SNAM{"SNAM"};
Array1<Text<1>> HYDGRP{"HYDGRP"};
Array1<Text<13>> HRU_FILE_NAME{"HRU_FILE_NAME"};
Array1<Text<13>> SOL_FILE_NAME{"SOL_FILE_NAME"};
Array1<Text<13>> CHM_FILE_NAME{"CHM_FILE_NAME"};
// An HRU with fraction 0.25 of a 40 km2 subbasin has 10 km2, or 1000 ha; in a 200 km2 watershed
// its HRU_DAFR is 0.05.
HruValue<&HruValueRecord::HRU_FR> HRU_FR{"HRU_FR"};
HruValue<&HruValueRecord::HRU_KM> HRU_KM{"HRU_KM"};
HruValue<&HruValueRecord::HRU_HA> HRU_HA{"HRU_HA"};
HruValue<&HruValueRecord::HRU_DAFR> HRU_DAFR{"HRU_DAFR"};
HruValue<&HruValueRecord::HRU_SLP> HRU_SLP{"HRU_SLP"};
Array1<float> SLSUBBSN{"SLSUBBSN"};
HruValue<&HruValueRecord::SLSOIL> SLSOIL{"SLSOIL"};
Array1<float> OV_N{"OV_N"};
Array1<float> CH_L1{"CH_L1"};
Array1<float> T_OV{"T_OV"};
HruValue<&HruValueRecord::TCONC> TCONC{"TCONC"};
Array1<float> DR_SUB{"DR_SUB"};
Array2<float> WAT_PHI{"WAT_PHI"};
HruValue<&HruValueRecord::SOL_NLY> SOL_NLY{"SOL_NLY"};
HruValue<&HruValueRecord::SOL_ZMX> SOL_ZMX{"SOL_ZMX"};
HruValue<&HruValueRecord::SOL_ALB> SOL_ALB{"SOL_ALB"};
Array1<float> SOL_CRK{"SOL_CRK"};
HruValue<&HruValueRecord::SOL_SUMFC> SOL_SUMFC{"SOL_SUMFC"};
HruValue<&HruValueRecord::SOL_SUMUL> SOL_SUMUL{"SOL_SUMUL"};
Array1<float> SOL_SUMWP{"SOL_SUMWP"};
Array1<float> SOL_AVPOR{"SOL_AVPOR"};
HruValue<&HruValueRecord::SOL_AVBD> SOL_AVBD{"SOL_AVBD"};
Array1<float> CN2{"CN2"};
Array1<float> CN1{"CN1"};
Array1<float> CN3{"CN3"};
// Needs CN1 first, as a CN1 still at 0 would divide by zero. CN1 = 60 gives 254 x (100 / 60 - 1),
// about 169 mm.
HruValue<&HruValueRecord::SMX> SMX{"SMX"};
HruArray2<float> WRT{"WRT"};
HruValue<&HruValueRecord::CNDAY> CNDAY{"CNDAY"};

void allocate_hru_identity() {
  HRU_SUB.allocate(HRU_MAX);
  HRU_SEQ.allocate(HRU_MAX);
  HRUGIS.allocate(HRU_MAX);
  SUBNUM.allocate(HRU_MAX);
  HRUNO.allocate(HRU_MAX);
  SNAM.allocate(HRU_MAX);
  HYDGRP.allocate(HRU_MAX);
  HRU_FILE_NAME.allocate(HRU_MAX);
  SOL_FILE_NAME.allocate(HRU_MAX);
  CHM_FILE_NAME.allocate(HRU_MAX);
  HRU_FR.allocate(HRU_MAX);
  HRU_KM.allocate(HRU_MAX);
  HRU_HA.allocate(HRU_MAX);
  HRU_DAFR.allocate(HRU_MAX);
  HRU_SLP.allocate(HRU_MAX);
  SLSUBBSN.allocate(HRU_MAX);
  SLSOIL.allocate(HRU_MAX);
  OV_N.allocate(HRU_MAX);
  CH_L1.allocate(HRU_MAX);
  T_OV.allocate(HRU_MAX);
  TCONC.allocate(HRU_MAX);
  DR_SUB.allocate(HRU_MAX);
  // Thirteen values are reserved for each HRU, whether or not it has a grassed waterway.
  WAT_PHI.allocate(13, HRU_MAX);
  SOL_NLY.allocate(HRU_MAX);
  SOL_ZMX.allocate(HRU_MAX);
  SOL_ALB.allocate(HRU_MAX);
  SOL_CRK.allocate(HRU_MAX);
  SOL_SUMFC.allocate(HRU_MAX);
  SOL_SUMUL.allocate(HRU_MAX);
  SOL_SUMWP.allocate(HRU_MAX);
  SOL_AVPOR.allocate(HRU_MAX);
  SOL_AVBD.allocate(HRU_MAX);
  CN2.allocate(HRU_MAX);
  CN1.allocate(HRU_MAX);
  CN3.allocate(HRU_MAX);
  SMX.allocate(HRU_MAX);
  WRT.allocate(2, HRU_MAX);
  CNDAY.allocate(HRU_MAX);
}

}  // namespace okav
