// Urban structural BMPs (sedimentation-filtration units, retention-irrigation
// ponds, detention and wet ponds), the sub-daily work arrays of urban runoff,
// sediment, reach routing and rainfall timing, and the basin parameters of the
// sub-daily methods.  Every array is set over its whole allocated extent, step
// slot 0 of HRNOPCP included, whatever STEPS_PER_DAY holds by now.
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

void ZERO_URBN() {
  // Basin parameters of the sub-daily methods.
  clear_items(
      BFLO_DIST, OVR_DETACH_ADJ, OVR_DETACH_COEF, OVR_DETACH_EXP, SED_MEDIAN_DIAM, SED_SIZE_GSD,
      URBAN_ABSTR, URBAN_ABSTR_MAX);
  // Per HRU.
  clear_items(
      BMPDRAIN, INIT_ABSTRC, RI_LUFLG, SCI);
  // Per subbasin.
  clear_items(
      DRATIO, DTP_COEF1, DTP_COEF2, DTP_COEF3, DTP_EVRSV, DTP_EXPONT, DTP_INTCEPT, DTP_ISED,
      DTP_IVOL, DTP_PARM, DTP_TOTWRWID, NUM_NOIRR, NUM_RI, NUM_SF, RI_SUBKM, SUB_CN2, SUB_HA_IMP,
      SUB_HA_URB, URBAN_UNIT_SUBBASINS);
  // Per subbasin and BMP unit or detention-pond stage (10 slots).
  clear_items(
      DTP_ADDON, DTP_DEPWEIR, DTP_DIAWEIR, DTP_FLOWRATE, DTP_PCPRET, DTP_RETPERD, DTP_WDRATIO,
      DTP_WEIRDIM, DTP_WEIRTYPE, DTP_WRWID, FT_ALP, FT_BPW, FT_DC, FT_DEP, FT_DP, FT_FC, FT_FSA,
      FT_H, FT_K, FT_PD, FT_QEVAP_DAY, FT_QFG, FT_QIN, FT_QOUT, FT_QPND, FT_QSW, FT_SA, FT_SEDPND, FT_SED_CUMUL,
      RI_DD, RI_DEP, RI_DIM, RI_EVRSV, RI_FR, RI_IM, RI_IY, RI_K, RI_NDT, RI_PUMPV, RI_QI,
      RI_QLOSS_DAY, RI_SA,
      RI_SED, RI_SEDI, RI_SED_CUMUL, RI_VOL, SF_DIM, SF_FR, SF_IM, SF_IY, SF_PTP, SF_TYP, SP_BPW,
      SP_DP, SP_K, SP_PD, SP_PVOL, SP_QFG, SP_QI, SP_QLOSS_DAY, SP_SA, SP_SEDE, SP_SEDI, SP_SED_CUMUL, TSS_DEN);
  // Per hydrograph store and routing command.
  clear_items(
      DTP_IMO, DTP_IYR, DTP_NUMSTAGE, DTP_NUMWEIR, DTP_ONOFF, DTP_RELTYPE, SUBDR_ICKM, WTP_DIM,
      WTP_DP, WTP_EVRSV, WTP_EXTDEPTH, WTP_HYDEFF, WTP_IMO, WTP_IYR, WTP_LENWDTH, WTP_ONOFF,
      WTP_PDEPTH, WTP_PDIA, WTP_PLEN, WTP_PLOSS, WTP_PMANN, WTP_PVOL, WTP_QI, WTP_SDC1, WTP_SDC2,
      WTP_SDC3, WTP_SDEXP, WTP_SDINTC, WTP_SDSLOPE, WTP_SDTYPE, WTP_SEDE, WTP_SEDI, WTP_STAGDIS);
  // The loads the reach-outlet ponds hold, by hydrograph element and pond,
  // and those the urban units hold, by load, subbasin and unit.
  clear_items(
      DTP_LOADS, WTP_LOADS, FT_LOADS, RI_LOADS, SP_LOADS);
  // The day's loads of the HRUs that drain to the urban units, the
  // retention-irrigation water each HRU's soil took in and each subbasin's
  // outflow record before and after the units.
  clear_items(SUB_UBNLOADS, RI_SOIL_M3, SUB_UNITS_DAY);
  // Sub-daily arrays (every step slot allocated).
  clear_items(
      HHSEDY, HHSURF_BS, IRMMDT, OVRLND_DT, RCHHR, RHY, RI_QLOSS, UBNRUNOFF, UBNTSS);
  // Texts, filled with blanks.
  clear_items(
      LU_NODRAIN, RI_NIRR);

  // Start values.
  UH_METHOD_OPTION = 1;  // triangular sub-daily unit hydrograph
  UH_GAMMA_SHAPE = 1.0f;
  DTP_CDIS = 1.0f;       // detention-pond stages discharge by the plain weir and orifice formulas
  FT_POR = 0.4f;         // sand-filter media porosity
  HRNOPCP = 100.0f;      // the run starts as after 100 dry hours
}

}  // namespace okav
