// Third clearing pass: output accumulators, recorded-input series, the ties of
// HRUs to subbasins, daily and sub-daily hydrograph stores, pond, wetland,
// pothole, reach and reservoir state, soil physical arrays, the weather
// generator's seeds and precipitation correction, and the HRUs' fixed BMPs.
#include "state/hru_runon.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

void ZERO2() {
  // Module scalars.
  clear_items(
      OP_BIO_INIT, OP_HARV_EFF, OP_LAI_INIT, PMIN_MODEL_FLAG);
  // Per HRU.
  clear_items(
      ANION_EXCL, BACTLPQ, BACTLPS, BACTPQ, BACTPS, BIOMIX, BMP_BAC, BMP_PN, BMP_PP, BMP_SED,
      BMP_SN, BMP_SP, BP1, BP2, BW1, BW2, CHLAP, CHLAW, CHT, CH_L1, CKLSP, CLAYLD, ERORGN, ERORGP,
      FLOWFR, FSRED, GWMINP, GWNO3, HELD_BACT, HELD_PST, HRU_SEQ, HRU_SUB, HVSTIADJ, IPND1, IPND2, LAGYLD, LAIMXFR,
      LDRAIN, NDEAT, NSETLP, NSETLW, OLAI, OVRLND, RUNON, RUNON_NO3, RUNON_SOLP, RUNON_BACTP, RUNON_BACTLP,
      YLD_BACTP_SURQ, YLD_BACTP_SED, YLD_BACTLP_SURQ, YLD_BACTLP_SED, PLANTN, PLANTP, PLTFR_N, PLTFR_P, PLT_ET,
      PLT_PET, PND_CHLA, PND_NO3, PND_NO3G, PND_NO3S, PND_ORGN, PND_ORGP, PND_PSED, PND_SECI,
      PND_SOLP, PND_SOLPG, POTCLAI, POTFLWI, POTLAGI, POTSAGI, POTSANI, POTSEDI, POTSILI, POT_EVAP,
      POT_MPA, POT_MPS, POT_NO3, POT_ORGN, POT_ORGP, POT_SOLP, POT_VOLX, POT_VOLXMM, PSETLP,
      PSETLW, RND2, RND3, RND8, RND9, RNDSEED, RWT, SAGYLD, SANYLD, SCI, SECCIP, SECCIW, SEDYLD,
      SED_STL, SHALLIRR, SILYLD, SMX, SNOTMP, SNOTMPEB, SOL_AVBD, SOL_AVPOR, SOL_SUMFC, SOL_SUMUL,
      SOL_SW, SURF_BS, TILE_MINPAO, TILE_MINPSO, TILE_NO3O, TILE_ORGNO, TILE_ORGPO, TILE_OUT,
      TILE_SEDO, TILE_SOLPO, TMPAVP, TMP_HI, TMP_LO, TWASH, URBLU, USLE_MULT, WET_CHLA, WET_NO3,
      WET_NO3G, WET_NO3S, WET_ORGN, WET_ORGP, WET_PSED, WET_SECI, SEEP_CARRY, WET_SOLP, WET_SOLPG, WGNOLD, WRT,
      WUPND);
  // Per soil layer and HRU.
  clear_items(
      A_DAYS, B_DAYS, CRDEP, PSP_STORE, SOL_AWC, SOL_CAL, SOL_FC, SOL_HK, SOL_PH, SOL_ST, SOL_TMP,
      SOL_UL, SOL_WPMM, SSP_STORE, VOLCR);
  // Per subbasin.
  clear_items(
      HRU1, HRUTOT, IHGAGE, ISGAGE, IWGAGE, SUB_TC, SUB_WUDEEP, SUB_WUPND, SUB_WUSHAL, WELEV, WLAT);
  // Per reach (channel).
  clear_items(
      ALGAE, ALPHA_BNK, ALPHA_BNKE, BANKST, CH_L2, CH_REVAP, FLWIN, FLWOUT, ICANAL, PHI, RCHSTOR,
      RCH_BACTLP, RCH_BACTP, RCH_METALS);
  // Per reservoir.
  clear_items(
      BR1, BR2, CHLAR, IFLOD1R, IFLOD2R, IRES1, IRES2, IRESCO, IYRES, LKPST_CONC, LKPST_KOC,
      LKPST_MIX, LKPST_REA, LKPST_RSP, LKPST_STL, LKPST_VOL, LKSPST_ACT, LKSPST_BRY, LKSPST_CONC,
      LKSPST_REA, MORES, NDTARGR, NSETLR, OFLOWMN, OFLOWMN_FPS, OFLOWMX, PSETLR, RES_BACTLP,
      RES_BACTP, RES_CBOD, RES_CHLA, RES_ESA, RES_EVOL, RES_K, RES_METALS, RES_NH3, RES_NO2, RES_NO3,
      RES_NSED, RES_ORGN, RES_ORGP, RES_OUT, RES_PSA, RES_PVOL, RES_RR, RES_SECI, RES_SED, RES_SOLP, RES_SUB,
      RES_VOL, SECCIR, SED_STLR, STARG, STARG_FPS, WURESN, WURTNF);
  // Per hydrograph store and routing command.
  clear_items(
      HHVAROUTE, HYD_BACT_SED_FR, SHYD, VAROUTE, VARTRAN);
  // Plant, tillage, pesticide, fertiliser, urban and septic database entries.
  clear_items(
      FCIMP, RSDCO_PL);
  // Management schedules and scheduled practices (every operation slot allocated).
  clear_items(
      RO_BMP_BAC, RO_BMP_FLAG, RO_BMP_PN, RO_BMP_PP, RO_BMP_SED, RO_BMP_SN, RO_BMP_SP);
  // Crop rotations (every crop slot allocated).
  clear_items(
      YLDN);
  // Per pesticide in use.
  clear_items(
      ZDB);
  // Recorded inputs: constant, monthly and yearly series.
  clear_items(
      BACTLPCNST, BACTLPMON, BACTLPYR, BACTPCNST, BACTPMON, BACTPYR, CMTL1CNST, CMTL1MON, CMTL1YR,
      CMTL2CNST, CMTL2MON, CMTL2YR, CMTL3CNST, CMTL3MON, CMTL3YR, FLOCNST, FLOYR, MINPCNST,
      MINPMON, MINPYR, NH3CNST, NH3MON, NH3YR, NO2CNST, NO2MON, NO2YR, NO3CNST, NO3MON, NO3YR,
      ORGNCNST, ORGNMON, ORGNYR, ORGPCNST, ORGPMON, ORGPYR, SEDCNST, SEDMON, SEDYR);
  // Output accumulators.
  clear_items(
      AAIRR, BIO_AAHV, BIO_AAMS, HRUMONO, LAI_AAMX, RCHMONO, RESDATA, RESOUTM, SUBMONO, WPSTAAO,
      WPSTMONO, WPSTYRO, WSHDAAO, WSHDMONO, WSHDYRO, WSHD_PSTDG, WTRAA, WTRMON, WTRYR, YLDAA);
  // Copies kept for repeated passes.
  clear_items(
      ORIG_LKPSTCONC, ORIG_LKSPSTCONC, ORIG_PNDNO3, ORIG_PNDORGN, ORIG_PNDORGP, ORIG_PNDSOLP,
      ORIG_RESNH3, ORIG_RESNO2, ORIG_RESNO3, ORIG_RESORGN, ORIG_RESORGP, ORIG_RESSED, ORIG_RESSOLP,
      ORIG_RESVOL, ORIG_SOLST, ORIG_SOLSW, ORIG_SOLTMP, ORIG_VOLCR, ORIG_WETNO3, ORIG_WETORGN,
      ORIG_WETORGP, ORIG_WETSOLP);
  // Gage elevations and the date and clock fields of the page headings.
  clear_items(
      ELEVP, ELEVT, VALUES);
  // Texts, filled with blanks.
  clear_items(
      CHM_FILE_NAME, HRU_FILE_NAME, HYDGRP, SOL_FILE_NAME, URBNAME);

  // Start values.
  IMP_TRIG = 1;  // potholes take no inflow until the management file releases them
  PCF = 1.0f;    // generated precipitation amounts uncorrected
}

}  // namespace okav
