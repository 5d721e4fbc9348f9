// Second clearing pass: soil carbon and nutrient pools, septic systems, ponds,
// potholes and wetlands, conservation practices and grassed waterways,
// weather-generator statistics, reach rate constants, sediment stores and
// deposition, soil layer properties and pesticides, the yearly and average-annual
// sums, and the pesticide, tillage, land-use update and weather file names.
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

void ZERO1() {
  // Values of the current pesticide and sweeping operation, sediment leaving the reach,
  // watershed septic totals.
  clear_items(
      OP_PEST_DEPTH, OP_PEST_KG, OP_SWEEP_FRAC, OP_SWEEP_EFF, RCH_CLA_OUT, RCH_GRA_OUT, RCH_LAG_OUT, RCH_SAG_OUT,
      RCH_SAN_OUT, RCH_SIL_OUT, WSHD_SEPTIC_BOD, WSHD_SEPTIC_FRESH_ORGN, WSHD_SEPTIC_FRESH_ORGP,
      WSHD_SEPTIC_INFLOW, WSHD_SEPTIC_NH4, WSHD_SEPTIC_NO3, WSHD_SEPTIC_ORGN, WSHD_SEPTIC_ORGP,
      WSHD_SEPTIC_SOLP, POTHOLE_HRU_COUNT);
  // Per HRU.
  clear_items(
      BIOM, BIO_BD, BIO_BOD, BZ_AREA, BZ_PERC, BZ_THK, BZ_Z, COEFF_BOD_CONV, COEFF_BOD_DC,
      COEFF_DENITR, COEFF_FC1, COEFF_FC2, COEFF_FECAL, COEFF_MRT, COEFF_NITR, COEFF_PDISTRB,
      COEFF_PLQ, COEFF_PSORPMAX, COEFF_RSP, COEFF_SLG1, COEFF_SLG2, COEFF_SOLPINTC, COEFF_SOLPSLP,
      DR_SUB, FAILYR, FCOLI, FLD_FR, GRWAT_D, GRWAT_I, GRWAT_L, GRWAT_N, GRWAT_W, HRU_SLP, ISEP_IYR,
      ISEP_OPT, ISEP_TFAIL, ISEP_TYP, I_SEP, MANURE_KG, NGRWAT, PERCP, PHUACC, PHU_PLT, PLQM,
      PND_CLA, PND_ESA, PND_EVOL, PND_FR, PND_K, PND_LAG, PND_NSED, PND_PSA, PND_PVOL, PND_SAG,
      PND_SAN, PND_SED, PND_SIL, PND_VOL, POT_CLA, POT_FR, POT_LAG, POT_NO3, POT_NO3L, POT_NSED,
      POT_SAG, POT_SAN, POT_SED, POT_SIL, POT_SOLPL, POT_TILE, POT_VOL, POTHOLE_HRUS, QSTEMM, RBIOM, RCHRG,
      RCHRG_DP, REVAPMN, RIP_FR, RSDIN, SEP_CAP, SEP_DEN, SEP_STRM_DIST, SEP_TSINCEFAIL, SHALLST,
      SHALLST_N, SLSOIL, SLSUBBSN, SNOEB, SNO_HRU, SOL_ALB, SOL_COV, SOL_CRK, SOL_NLY, SOL_SUMWP,
      SOL_ZMX, SUMIX, SWTRG, TCONC, TDRAIN, TNYLD, TNYLDA, TRAPEFF, T_OV, USLE_CFAC, USLE_EIFAC,
      USLE_K, USLE_LS, USLE_P, VFSI, WET_CLA, WET_FR, WET_K, WET_LAG, WET_MXSA, WET_MXVOL, WET_NSA,
      WET_NSED, WET_NVOL, WET_SAG, WET_SAN, WET_SED, WET_SIL, WET_VOL, WFSH, WUDEEP, WUSHAL);
  // Per soil layer and HRU.
  clear_items(
      PPERCO_SUB, SOL_ACTP, SOL_AORGN, SOL_BD, SOL_BM, SOL_BMC, SOL_BMN, SOL_CBN, SOL_FON, SOL_FOP,
      SOL_HP, SOL_HPC, SOL_HPN, SOL_HS, SOL_HSC, SOL_HSN, SOL_HUM, SOL_K, SOL_LM, SOL_LMC, SOL_LMN,
      SOL_LS, SOL_LSC, SOL_LSL, SOL_LSLC, SOL_LSLNC, SOL_LSN, SOL_MC, SOL_MN, SOL_MP, SOL_N,
      SOL_NH3, SOL_NO3, SOL_ORGN, SOL_ORGP, SOL_POR, SOL_RNMN, SOL_ROCK, SOL_RSD, SOL_RSPC,
      SOL_SOLP, SOL_STAP, SOL_UP, SOL_WOC, SOL_WON, SOL_WP, SOL_Z);
  // Per pesticide in use, soil layer and HRU.
  clear_items(
      SOL_KP, SOL_PST);
  // Per subbasin.
  clear_items(
      HARG_PETCO, PHUTOT, PLAPS, SUB_DCLA, SUB_DLAG, SUB_DSAG, SUB_DSAN, SUB_DSIL, SUB_FR, SUB_KM,
      TLAPS, TMP_AN);
  // Per month and subbasin.
  clear_items(
      PCP_STAT, PR_W, RADINC, RFINC, SOLARAV, TMPINC, TMPMN, TMPMX, TMPSTDMN, TMPSTDMX, WNDAV);
  // Per elevation band and subbasin.
  clear_items(
      SUB_SFTMP, SUB_SMFMN, SUB_SMFMX, SUB_SMTMP, SUB_TIMP);
  // Per reach (channel).
  clear_items(
      CLAST, DEPCH, DEPCLACH, DEPCLAFP, DEPFP, DEPGRACH, DEPLAGCH, DEPPRCH, DEPPRFP, DEPSAGCH,
      DEPSANCH, DEPSILCH, DEPSILFP, DEP_CHAN, GRAST, LAGST, RCH_DAKM, RK1, RK2, RK3, RK4, RK5, RK6,
      RS1, RS2, RS3, RS4, RS5, RS6, RS7, SAGST, SANST, SEDPST_ACT, SEDPST_BRY, SEDPST_CONC,
      SEDPST_REA, SEDST, SILST, VEL_CHAN, WURCH);
  // Per hydrograph store and routing command.
  clear_items(
      RNUM1S);
  // Plant, tillage, pesticide, fertiliser, urban and septic database entries.
  clear_items(
      PST_WOF, PST_WSOL, RDMX, SKOC, SPTBODCONCS, SPTFCOLIS, SPTMINPS, SPTNH4CONCS, SPTNO2CONCS,
      SPTNO3CONCS, SPTORGNCONCS, SPTORGPS, SPTQS, SPTTNCONCS, SPTTPCONCS, SPTTSSCONCS, THALF,
      TNCONC, TNO3CONC, TPCONC, T_BASE, T_OPT, URBCN2, URBCOEF, VPD2, WAC21, WAC22, WAVP, WSYF);
  // Management schedules and scheduled practices (every operation slot allocated).
  clear_items(
      CONT_CN, CONT_P, DRAIN_D, DRAIN_G, DRAIN_T, GWATD, GWATI, GWATL, GWATN, GWATW, PHU_OP,
      STRIP_C, STRIP_CN, STRIP_N, STRIP_P, TERR_CN, TERR_P, TERR_SL);
  // Crop rotations (every crop slot allocated).
  clear_items(
      YLDKG);
  // Per pesticide in use.
  clear_items(
      PLT_PST, PST_ENR, PST_LAG, WSHD_PSTAP);
  // Recorded inputs: constant, monthly and yearly series.
  clear_items(
      SOLPSTCNST, SOLPSTMON, SOLPSTYR, SRBPSTCNST, SRBPSTMON, SRBPSTYR);
  // Output accumulators.
  clear_items(
      HRUAAO, HRUYRO, RCHAAO, RCHMONO, RCHYRO, RESOUTA, RESOUTY, SUBAAO, SUBYRO);
  // Copies kept for repeated passes.
  clear_items(
      OPCP_STAT, OPR_W, ORIG_PHU, ORIG_PHUACC, ORIG_PLTPST, ORIG_PNDSED, ORIG_PNDVOL, ORIG_POTNO3,
      ORIG_POTSED, ORIG_POTVOL, ORIG_SEDPSTCONC, ORIG_SHALLST, ORIG_SNOEB, ORIG_SNOHRU,
      ORIG_SOLACTP, ORIG_SOLAORGN, ORIG_SOLCOV, ORIG_SOLFON, ORIG_SOLFOP, ORIG_SOLNO3,
      ORIG_SOLORGN, ORIG_SOLORGP, ORIG_SOLPST, ORIG_SOLRSD, ORIG_SOLSOLP, ORIG_SOLSTAP, ORIG_SUMIX,
      ORIG_WETSED, ORIG_WETVOL, OTMPMN, OTMPMX, OTMPSTDMN, OTMPSTDMX, RVAR_ORIG);
  // Days of the land-use updates and the lines of lup.dat that give them.
  clear_items(
      IDA_LUP, LUP_LINE);
  // Texts, filled with blanks.
  clear_items(
      FNAME, PNAME, RFILE, RUN_TITLE, SNAM, TFILE, TILLNM);

  // Start values.
  NOP = 1;       // every HRU starts at the first operation of its schedule
  POT_K = -1.0f; // pothole seepage conductivity not given: the first soil layer's is used
}

}  // namespace okav
