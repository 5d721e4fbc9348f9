// First clearing pass over the freshly allocated model state: HRU parameters
// and state, soil texture, subbasin and weather-generator values, forecast
// statistics, atmospheric deposition, channel geometry, sediment and in-stream
// quality, the reference databases, crop rotations, management schedules, the
// routing-command list, the output selection, the first-call flags of the dated
// input files and the sibling model's daily series.
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

void ZERO0() {
  // Optional basin-file parameters, output switches, run counters and the values given with
  // the current management operation.
  clear_items(
      ANION_EXCL_DEFAULT, ATMO_DEP_OPTION, BC1_DEFAULT, BC2_DEFAULT, BC3_DEFAULT, BC4_DEFAULT,
      CH_ONCO_DEFAULT, CH_OPCO_DEFAULT, CRACK_FLOW_LEFT, CUR_COMMAND, DAILY_PRINT_FORCE_FLAG,
      DDRAIN_DEFAULT, DEPOSITION_MONTH_INDEX, DEP_IMP_DEFAULT, DRAIN_CO_DEFAULT, FCST_DAY_COUNT,
      FORCE_HU_OPS_FLAG, FORECAST_ACTIVE_FLAG, GW_NO3_HALFLIFE_DEFAULT, IRR_SQ_FRAC,
      LATKSATF_DEFAULT, MGT_OUTPUT_FLAG, OP_BIO_INIT, OP_CN2, OP_FERT_ID, OP_FERT_KG,
      OP_HI_OVERRIDE, OP_HK_HI_OVERRIDE, OP_LAI_INIT, OP_PEST_ID, OP_TILL_ID, PC_DEFAULT,
      POTHOLE_PRINT_FLAG, RAIN_NO3_CONC, RESIDUE_DECAY_MIN, SDRAIN_DEFAULT, SNOWBAND_PRINT_FLAG,
      SSTMAXD_DEFAULT, UH_TIMEBASE_ADJ, VELOCITY_PRINT_FLAG, WTAB_HEIGHT, YEAR_INDEX);
  // Per HRU.
  clear_items(
      AFRT_SURFACE, AIRD, ALPHA_BF, ALPHA_BFE, ALPHA_BF_D, AUTO_EFF, AUTO_NAPP, AUTO_NYR,
      AUTO_WSTR, BACTLP_PLT, BACTP_PLT, BIO_EAT, BIO_MIN, BIO_MS, BIO_TARG, BIO_TRMP, BRT, BSS,
      CANMX, CANSTOR, CF, CFDEC, CFH, CFRT_ID, CFRT_KG, CN1, CN2, CN3, CPST_ID, CUMEI, CUMEIRA,
      CUMRAI, CUMRT, CURYR_MAT, DDRAIN, DEEPIRR, DEEPST, DELAY, DEP_IMP, DET_CLA, DET_LAG, DET_SAG,
      DET_SAN, DET_SIL, DIS_STREAM, DIVMAX, DORMHR, EO_30D, EPCO, ESCO, EVPND, EVPOT, EVWET,
      FERT_DAYS, FFC, FILTERW, FLOWMIN, GDRAIN, GRZ_DAYS, GWHT, GWQMN, GWQ_RU, GW_DELAYE, GW_Q,
      GW_QDEEP, GW_REVAP, GW_SPYLD, HI_TARG, HRUGIS, HRUPEST, HRU_DAFR, HRU_FR, HRU_HA, HRU_KM,
      IAFRTTYP, ICFRT, ICPST, ICR, ICRMX, IDAY_FERT, IDORM, IDPLT, IFLOD1, IFLOD2, IFRT_FREQ, IGRO,
      IGROTREE, IGRZ, ILS2, IRN, IRRAMT, IRRNO, IRRSALT, IRRSC, IRRSQ, IRR_ASQ, IRR_MX, IRR_NO,
      IRR_NOA, IRR_SC, IRR_SCA, IURBAN, LAIDAY, LATKSATF, LATNO3, LAT_ORGN, LAT_ORGP, LAT_SED,
      LAT_TTIME, MANURE_ID, MCRHRU, NDCFRT, NDTARG, NEWRTI, NMGT, NOPMX, ORGN_CON, ORGP_CON, OV_N,
      PC, PHUBASE, POT_SEEP, QIRD, RCHRG_N, RCHRG_SRC, SDRAIN, SED_CON, SOLN_CON, SOLP_CON, SOL_SUMSOLP,
      SSTMAXD, STMAXD, STRSA_SUM, STRSN_SUM, STRSP_SUM, STRSTMP_SUM, STRSW_SUM, STSOL_RD, TDRAIN,
      TILEQ, TILE_TTIME, VFSCH, VFSCON, VFSI, VFSRATIO, WSTRS_ID, YR_SKIP);
  // Per soil layer and HRU.
  clear_items(
      CONK, CONV_WT, SOL_CLAY, SOL_EC, SOL_SAND, SOL_SILT);
  // Per subbasin.
  clear_items(
      CNCOEF_SUB, CO2, DAYLMN, DRYDEP_NH4, DRYDEP_NO3, FCST_REG, ILS2FLAG, IRGAGE, ITB, ITGAGE,
      LATCOS, LATSIN, RAMMO_SUB, RCN_SUB, SUBFR_NOWTR, SUBGIS, SUB_ELEV, SUB_GWQ_D, SUB_HYD_STORE,
      SUB_LAT, SUB_LATNO3, SUB_LATQ, SUB_TILENO3, SUB_TILEQ);
  // Per month and subbasin.
  clear_items(
      AMP_R, DEWPT, DRYDEP_NH4_MO, DRYDEP_NO3_MO, FPCP_STAT, FPR_W, FTMPMN, FTMPMX, FTMPSTDMN,
      FTMPSTDMX, HUMINC, RAMMO_MO, RCN_MO);
  // Per elevation band and subbasin.
  clear_items(
      ELEVB, ELEVB_FR, SUB_SMTMP);
  // Per reach (channel).
  clear_items(
      AMMONIAN, BC1, BC2, BC3, BC4, CHLORA, CHPST_CONC, CHPST_KOC, CHPST_MIX, CHPST_REA, CHPST_RSP,
      CHPST_STL, CHPST_VOL, CHSIDE, CH_BED_BD, CH_BED_CLA, CH_BED_D50, CH_BED_GRA, CH_BED_KD,
      CH_BED_SAN, CH_BED_SIL, CH_BNK_BD, CH_BNK_CLA, CH_BNK_D50, CH_BNK_GRA, CH_BNK_KD, CH_BNK_SAN,
      CH_BNK_SIL, CH_COV1, CH_COV2, CH_D, CH_DI, CH_EQN, CH_ERODMO, CH_K, CH_LI, CH_N, CH_ONCO,
      CH_OPCO, CH_ORGN, CH_ORGP, CH_S, CH_SI, CH_W, CH_WDR, CH_WI, DISOLVP, NITRATEN, NITRITEN,
      ORGANICN, ORGANICP, RCH_CBOD, RCH_DOX, TC_BED, TC_BNK);
  // Per reservoir.
  clear_items(
      EVRSV);
  // Per hydrograph store and routing command.
  clear_items(
      HYD_DAKM, ICODES, IHOUTS, INUM1S, INUM2S, INUM3S, INUM4S, INUM5S, INUM6S, INUM7S, SUBED);
  // Sub-daily arrays (every step slot allocated).
  clear_items(
      HQDSAVE, UH);
  // Plant, tillage, pesticide, fertiliser, urban and septic database entries.
  clear_items(
      ALAI_MIN, AP_EF, BACTKDDB, BACTLPDB, BACTPDB, BIO_E, BIO_LEAF, BIO_N1, BIO_N2, BIO_P1,
      BIO_P2, BLAI, CHTMX, CNYLD, CPYLD, CURBDEN, CVM, DECAY_F, DECAY_S, DEPTIL, DIRTMX, DLAI,
      EFFMIX, FIMP, FMINN, FMINP, FNH3N, FORGN, FORGP, GSI, HLIFE_F, HLIFE_S, HVSTI, IDC, LEAF1,
      LEAF2, NOPE, PLTNFR, PLTPFR, RANRNS, RSR1, RSR2);
  // Management schedules and scheduled practices (every operation slot allocated).
  clear_items(
      IDOP, IOPDAY, IOPYR, MGT10IOP, MGT1IOP, MGT2IOP, MGT3IOP, MGT4OP, MGT5OP, MGT6OP, MGT7OP,
      MGT8OP, MGT9OP, MGTOP);
  // Crop rotations (every crop slot allocated).
  clear_items(
      BIO_HV, NCROPS);
  // Per pesticide in use.
  clear_items(
      NPNO);
  // Recorded inputs: constant, monthly and yearly series.
  clear_items(
      CBODCNST, CBODMON, CBODYR, CHLACNST, CHLAMON, CHLAYR, DISOXCNST, DISOXMON, DISOXYR, FLOMON);
  // Output accumulators.
  clear_items(
      FCSTAAO, HRUPSTA, HRUPSTM, HRUPSTY, WSHD_AAMON);
  // Copies kept for repeated passes.
  clear_items(
      IVAR_ORIG, ORIG_ALAI, ORIG_BIOMS, ORIG_DEEPST, ORIG_IGRO);
  // Routing units, the sibling model's daily series, the output selection, transfer months and
  // days per month.
  clear_items(
      DARU_KM, HRU_RUFR, FLODAYA, IDAPA, IYPA, MINPDAYA, NO3DAYA, ORGNDAYA, ORGPDAYA, SEDDAYA,
      HRU_PRINTED, IPDHRU, IPDVAB, IPDVAR, IPDVAS, MO_TRANSB, MO_TRANSE, NDMO);
  // Texts, filled with blanks.
  clear_items(
      CPNM, FERTNM, KIRR, RECCNSTPS, RECMONPS);

  // Start values.
  AUTO_NSTRS = -1.0f;              // no automatic fertilisation until a schedule asks for it
  CN_RET_ADJ = 1.0f;               // retention parameter of the daily curve number as computed
  DEPOSITION_FIRST_YEAR_FLAG = 1;  // the monthly deposition series is still to be positioned
  DORMANCY_HOURS = -1.0f;          // dormancy day-length margin not given: derived from latitude
  IDPLROT = 1;                     // plant of each crop-rotation position until read
  IFIRSTPCP = 1;                   // every dated input file is read up to the first simulated day
  IFIRSTT = 1;
  IFIRSTHR = 1;
  IFIRSTR = 1;
  IFIRSTA = 1;
  INUM8S = 1;                      // eighth integer of each routing command
  IOPER = 1;                       // the first scheduled practice is the first one due
  IREG = 1;                        // precipitation region 1 unless the weather statistics say so
  IRELH = 1;                       // humidity statistics given as relative humidity
  IRREFM = 1.0f;                   // irrigation volumes applied as scheduled
  LU_UPDATE_NEXT = 1;              // the first row of the land-use update table is due first
  NPCP = 1;                        // the day before the first simulated day was dry
  RANRNS_HRU = 20.0f;              // random roughness of the soil surface (mm)
  STRSW = 1.0f;                    // no water stress before the first water uptake
  WTAB = 0.8f;                     // water-table depth (m)

  // The crop-rotation and schedule arrays keep the extents counted by the
  // sizing pre-pass; the capacity scalars themselves go back to 1.
  CROP_SEQ_MAX = 1;
  MGT_OPS_MAX = 1;
}

}  // namespace okav
