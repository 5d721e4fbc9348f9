// The clearing passes that follow the allocation of the model state: every
// item holds 0 or blanks afterwards except the start values listed here, the
// passes clear again whatever an item held before, and they leave alone the
// items that other routines give their first values.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace {

using namespace okav;

// One watershed size for the parameterised tests. The sets below are filled by position, so a new
// member must be added at the same place in both; a missing trailing number would silently become
// 0.
struct Capacities {
  const char* label;
  int hru, subbasin, reach, reservoir, routing_unit, hyd_store, layer, year, steps, crop_seq,
      mgt_ops, pest_use, gage, plant_db, urban_db, fert_db, pest_db, till_db, septic_db, rechour,
      recday, recmon, recyear, reccnst, ulvo;
};

// Every capacity differs from its neighbours so that a swapped extent shows;
// the second set is the smallest watershed the sizing pre-pass can count (no
// management operation, no septic database, no sub-daily step).
const Capacities kSmall = {"small", 3, 2, 4, 2, 3, 7, 6, 5, 25, 3, 4, 2, 2,
                           5, 2, 3, 4, 2, 2, 1, 2, 3, 1, 2, 2};
// Here mgt_ops and septic_db are 0, so arrays sized by them may have no elements at all. Checks
// that loop over elements pass trivially for such arrays, which is why the tests also look at
// extents.
const Capacities kMinimal = {"minimal", 1, 1, 1, 1, 1, 1, 4, 3, 2, 2, 0, 1, 1,
                             1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1};

// Ties a state variable to the member of Capacities that supplies its value. The same table drives
// both the setting of the variables and the expected values, so a capacity needs only one row here
// to be covered by both.
struct CapacityRef {
  const char* name;
  int* var;
  // A pointer to member, not a value: it is applied to whichever Capacities set is under test, as
  // in c.*r.value.
  int Capacities::*value;
};

const CapacityRef kCapacityRefs[] = {
    {"HRU_MAX", &HRU_MAX, &Capacities::hru},
    {"SUBBASIN_MAX", &SUBBASIN_MAX, &Capacities::subbasin},
    {"REACH_MAX", &REACH_MAX, &Capacities::reach},
    {"RESERVOIR_MAX", &RESERVOIR_MAX, &Capacities::reservoir},
    {"ROUTING_UNIT_MAX", &ROUTING_UNIT_MAX, &Capacities::routing_unit},
    {"HYD_STORE_MAX", &HYD_STORE_MAX, &Capacities::hyd_store},
    {"LAYER_MAX", &LAYER_MAX, &Capacities::layer},
    {"YEAR_MAX", &YEAR_MAX, &Capacities::year},
    {"STEPS_PER_DAY", &STEPS_PER_DAY, &Capacities::steps},
    {"CROP_SEQ_MAX", &CROP_SEQ_MAX, &Capacities::crop_seq},
    {"MGT_OPS_MAX", &MGT_OPS_MAX, &Capacities::mgt_ops},
    {"PEST_USE_MAX", &PEST_USE_MAX, &Capacities::pest_use},
    {"GAGE_MAX", &GAGE_MAX, &Capacities::gage},
    {"PLANT_DB_MAX", &PLANT_DB_MAX, &Capacities::plant_db},
    {"URBAN_DB_MAX", &URBAN_DB_MAX, &Capacities::urban_db},
    {"FERT_DB_MAX", &FERT_DB_MAX, &Capacities::fert_db},
    {"PEST_DB_MAX", &PEST_DB_MAX, &Capacities::pest_db},
    {"TILL_DB_MAX", &TILL_DB_MAX, &Capacities::till_db},
    {"SEPTIC_DB_MAX", &SEPTIC_DB_MAX, &Capacities::septic_db},
    {"RECHOUR_MAX", &RECHOUR_MAX, &Capacities::rechour},
    {"RECDAY_MAX", &RECDAY_MAX, &Capacities::recday},
    {"RECMON_MAX", &RECMON_MAX, &Capacities::recmon},
    {"RECYEAR_MAX", &RECYEAR_MAX, &Capacities::recyear},
    {"RECCNST_MAX", &RECCNST_MAX, &Capacities::reccnst},
    {"ULVO_REC_MAX", &ULVO_REC_MAX, &Capacities::ulvo},
};

// Start values that the clearing passes give; every element of the item holds it.
struct StartValue {
  // Must match the name in the state registry exactly. The tests look items up by name while
  // walking the registry, so a misspelt row is never reached, and the real item is then expected
  // to be clear.
  const char* name;
  double value;
};
// Both tests consult this table before anything else, so an entry here takes precedence over
// kLeftAlone and over the check for 0 or blanks. Values are written as doubles and converted to
// the item's own type when compared.
const StartValue kStartValues[] = {
    // first pass
    {"AUTO_NSTRS", -1.0}, {"CN_RET_ADJ", 1.0}, {"CROP_SEQ_MAX", 1}, {"MGT_OPS_MAX", 1},
    {"DEPOSITION_FIRST_YEAR_FLAG", 1}, {"DORMANCY_HOURS", -1.0}, {"IDPLROT", 1},
    {"IFIRSTPCP", 1}, {"IFIRSTT", 1}, {"IFIRSTHR", 1}, {"IFIRSTR", 1}, {"IFIRSTA", 1},
    {"INUM8S", 1}, {"IOPER", 1}, {"IREG", 1}, {"IRELH", 1}, {"IRREFM", 1.0},
    {"LU_UPDATE_NEXT", 1}, {"NPCP", 1}, {"RANRNS_HRU", 20.0}, {"STRSW", 1.0}, {"WTAB", 0.8},
    // second pass
    {"NOP", 1}, {"POT_K", -1.0},
    // third pass
    {"IMP_TRIG", 1}, {"PCF", 1.0},
    // run-control scalars and calendar (NDAYS checked on its own)
    {"SOLAR_SEEK_FLAG", 1}, {"HUMID_SEEK_FLAG", 1}, {"WND_SEEK_FLAG", 1}, {"PET_SEEK_FLAG", 1},
    {"PEST_USED_COUNT", 1},
    // urban BMPs and sub-daily state
    {"UH_METHOD_OPTION", 1}, {"UH_GAMMA_SHAPE", 1.0}, {"DTP_CDIS", 1.0}, {"FT_POR", 0.4},
    {"HRNOPCP", 100.0},
};

// Days before each month in a leap year: entry 2 (March) is 31 + 29 = 60, and the last entry is
// the whole year, 366. The array counts from 0, while NDAYS counts from 1.
const int kNdays[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

// Items that no clearing pass sets: their first values come from the sizing
// pre-pass, the allocation, the readers or the daily and yearly routines.
const std::set<std::string> kLeftAlone = {
    "ACTIVE_N_FRAC", "ACT_TO_STA_N_DAY", "ACT_TO_STA_P_DAY", "AET_DAY", "ALBEDO_DAY",
    "ALPHA_BFE_D", "ANANO3", "BACTLP_INCORP_DAY", "BACTP_INCORP_DAY", "BACTP_SED_DAY",
    "BACTP_SORB_DIE", "BACTP_SURQ_DAY", "BASIN_OUT_VAR_MAX", "BINARY_OUTPUT_FLAG", "BIO_INC_DAY",
    "BIO_YRMS", "BMP_FLAG", "BMX_TREES", "BM_DIEOFF", "CALENDAR_DAY", "CANOPY_EVAP_DAY", "CBODU",
    "CHANNEL_MAX", "CHL_A", "CH_SED_VEL_THRESHOLD", "CMD_CODE", "CMD_HYD_OUT", "CMD_NUM1",
    "CMD_NUM2", "CMD_NUM3", "CMD_NUM4", "CMD_NUM5", "CMD_NUM6", "CMD_NUM7", "CMD_NUM8",
    "CMD_REAL1", "CMTOT_KGH", "CMUP_KGH", "CNDAY", "CN_METHOD_OPTION", "COMMAND_COUNT", "CPST_KG",
    "CRACK_FLOW_DAY", "CRACK_VOL_DAY", "CROPNO_UPD", "CUR_HRU", "CUR_MONTH", "CUR_REACH",
    "CUR_ROUTING_UNIT", "CUR_SUBBASIN", "CUR_SUB_HRU", "DAYL", "DAY_OF_YEAR", "DA_RCHG_DAY",
    "DENITRIF_DAY", "DENIT_RATE_COEF", "DENIT_SW_THRESHOLD", "DEP_FIRST_MONTH", "DEP_FIRST_YEAR",
    "DEP_MONTH_MAX", "DEP_STORAGE_CALC_FLAG", "DOXQ", "DOX_SATURATION", "DRAIN_CO", "DRAIN_IDEP",
    "DRIFT", "DTP_STAGDIS", "EMITC_A", "EMITC_D", "EMITC_M", "ENRICH_RATIO_DAY", "ERODED_SED_DAY", "EXT_COEF",
    "FERT_DB_MAX", "FERT_MINP_APP", "FERT_NH3_APP", "FERT_NO3_APP", "FERT_ORGN_APP",
    "FERT_ORGP_APP", "FILTER_CH", "FILTER_CON", "FILTER_I", "FILTER_RATIO", "FIRE_CN", "FIRST_DAY",
    "FLAT", "FOC_A", "FOC_D", "FOC_M", "FRAD", "FRESH_MIN_N_DAY", "FRESH_MIN_P_DAY", "GAGE_MAX",
    "GRAINC_A", "GRAINC_D", "GRAINC_M", "GRAYLD", "GRWAT_S", "GRWAT_SPCON", "GWATS", "GWATSPCON",
    "GW_NLOSS", "HALFHR_RAIN_FRAC_DAY", "HALGAE", "HBACTLP", "HBACTP", "HBOD", "HCHLA", "HDEPTH",
    "HDISOX", "HEADWATER_SED_FLAG", "HEDB", "HEDR", "HEDRSV", "HEDS", "HEDWTR", "HHAREA", "HHQDAY",
    "HHSED_STOR_PREV", "HHSTOR", "HHSURQ_STOR_PREV", "HHTIME", "HI_UPD", "HNH4", "HNO2", "HNO3",
    "HORGN", "HORGP", "HOURLY_PRINT_FLAG", "HRCHWTR", "HRTEVP", "HRTTLC", "HRTWTR", "HRUNO",
    "HRUPSTD", "HRU_MAX", "HRU_OUT_VAR_MAX", "HRU_RA", "HRU_REACH_MAX", "HRU_RMX", "HSDSAVE",
    "HSDTI", "HSEDST", "HSEDYLD", "HSOLP", "HSOLPST", "HSORPST", "HUMID_GAGE_COUNT",
    "HUMUS_MIN_N_DAY", "HUMUS_MIN_P_DAY", "HYD_STORE_MAX", "HYD_VAR_MAX", "ICOLB", "ICOLR",
    "ICOLRSV", "ICOLS", "IDAY_PEST", "IDG", "IH_TRAN", "INFIL_DAY", "IPDHRU_MAX", "IPST_FREQ",
    "IRRA_FLAG", "IRR_EFF", "IRR_FLAG", "IRR_RUNOFF_DAY", "ISWEEP", "ITILL", "IYR_LUP", "LAB_TO_ACT_P_DAY",
    "LAIMX_UPD", "LAI_YRMX", "LANDSCAPE_ROUTING_FLAG", "LATC_A", "LATC_D", "LATC_M",
    "LATNO3_REMOVED_DAY", "LATQ", "LATQ_GEN_DAY", "LAT_PST", "LAYER_CRACK_CAP", "LAYER_FC_EXCESS", "LAYER_LATQ",
    "LAYER_MAX", "LAYER_PERC", "LAYER_QTILE", "LKPST_MASS", "LKSPST_MASS", "MAT_YRS", "MGT_OPS", "MINPGW", "MIN_RES",
    "NAFERT", "NAUTO_DAY", "NCF", "NCFRT_DAY", "NCPEST", "NDCPST", "NFERT", "NFIX_DAY", "NGR",
    "NGRZ_DAY", "NIRR", "NO3GW", "NOT_LEAP_YEAR_FLAG", "NPLNT", "NPPC_A", "NPPC_D", "NPPC_M",
    "NRAIN_DAY", "NRELEASE", "NSTRESS", "NSWEEP", "N_APP_DAY", "N_DEMAND_DAY", "N_UPTAKE_NORM",
    "OPS_INDEX", "OP_BURN_FRAC", "OP_FERT_SURFACE", "OVR_SPLASH_ATTEN",
    "PASS_COUNT", "PASS_INDEX", "PAUTO_DAY", "PCFRT_DAY", "PCPBAND", "PCPDAYS", "PEAK_FLOW_RATE",
    "PERCC_A", "PERCC_D", "PERCC_M", "PERCN", "PERIOD_DAY_COUNT", "PEST_DAYS", "PEST_DB_MAX",
    "PEST_USE_MAX", "PET_DAY", "PET_INPUT_DAY", "PGRZ_DAY", "PHUSW", "PHUSW_NOCROP",
    "PLANT_DB_MAX", "PLANT_ET_DAY", "PND_CLA_IN_DAY", "PND_CLA_OUT_DAY", "PND_EVAP_DAY",
    "PND_IN_DAY", "PND_LAG_IN_DAY", "PND_LAG_OUT_DAY", "PND_LATQ_CAPT_DAY", "PND_OUT_DAY",
    "PND_SURQ_CAPT_DAY",
    "PND_PCP_DAY", "PND_SAG_IN_DAY", "PND_SAG_OUT_DAY", "PND_SAN_IN_DAY", "PND_SAN_OUT_DAY",
    "PND_SEDIN_DAY", "PND_SEDOUT_DAY", "PND_SEDSETL_DAY", "PND_SEEP_DAY", "PND_SEEP_MM_DAY",
    "PND_SIL_IN_DAY", "PND_SIL_OUT_DAY", "POTSA", "POT_CLA_OUT_DAY", "POT_EVAP_DAY",
    "POT_LAG_OUT_DAY", "POT_MPAI", "POT_MPSI", "POT_NO3I", "POT_ORGNI", "POT_ORGPI", "POT_OUT_DAY",
    "POT_PCP_DAY", "POT_SAG_OUT_DAY", "POT_SAN_OUT_DAY", "POT_SATEX_DAY", "POT_SEDIN", "POT_SEDOUT_DAY",
    "POT_SEEP_DAY", "POT_SEEP_SOIL_DAY", "POT_SIL_OUT_DAY", "POT_SOLPI", "POT_TILEMM", "POT_VOLMM", "PPLNT", "PRECIPDT",
    "PRECIP_DAY", "PRECIP_FILE_COUNT", "PRECIP_GAGES_PER_FILE", "PRECIP_GAGE_COUNT", "PRINTED_YEARS", "PSTFLG",
    "PSTSOL", "PST_BURY", "PST_DIFFUSE", "PST_REACT", "PST_REACT_BED", "PST_RESUSP", "PST_SED",
    "PST_SETTLE", "PST_SOL_OUT", "PST_SORB_OUT", "PST_SURQ", "PST_VOLAT", "P_APP_DAY",
    "P_UPTAKE_NORM", "QDAYOUT", "QDR", "QTILE_DAY", "QTILE_GEN_DAY", "RAINSUB", "RCHDY",
    "RCH_BANK_RETURN", "RCH_DEPTH", "RCH_EVAP", "RCH_FLOW_AREA", "RCH_FLOW_OUT", "RCH_FLOW_RATE",
    "RCH_SED_OUT", "RCH_STOR_START", "REACH_STEPS_CLEAR", "RCH_TRANS_LOSS", "RCH_TRAVEL_TIME", "RE", "REACH_MAX",
    "REACH_OUT_VAR_MAX", "READ_MONTH", "RECCNST_MAX", "RECDAY_MAX", "RECHOUR_MAX", "RECMON_MAX",
    "RECORD_MONTH", "RECYEAR_MAX", "RESERVOIR_MAX", "RES_AREA", "RES_CHLA_OUT", "RES_CLA",
    "RES_CLA_IN", "RES_CLA_OUT", "RES_EVAP", "RES_FLOW_IN", "RES_FLOW_OUT", "RES_GRA",
    "RES_GRA_IN", "RES_GRA_OUT", "RES_LAG", "RES_LAG_IN", "RES_LAG_OUT", "RES_NH3_OUT",
    "RES_NO2_OUT", "RES_NO3_OUT", "RES_ORGN_OUT", "RES_ORGP_OUT", "RES_PRECIP", "RES_PST_IN",
    "RES_SAG", "RES_SAG_IN", "RES_SAG_OUT", "RES_SAN", "RES_SAN_IN", "RES_SAN_OUT", "RES_SED_IN",
    "RES_SED_OUT", "RES_SED_SETTLED", "RES_SED_START", "RES_VOL_START", "RES_SAN_START",
    "RES_SIL_START", "RES_CLA_START", "RES_SAG_START", "RES_LAG_START", "RES_GRA_START",
    "RES_WITHDRAWAL", "RES_WITHDRAWAL_RTN", "RES_USE_WATER", "RES_USE_SED", "RES_USE_SAN", "RES_USE_SIL", "RES_USE_CLA", "RES_USE_SAG", "RES_USE_LAG", "RES_USE_GRA", "RES_USE_ORGN", "RES_USE_ORGP", "RES_USE_NO3", "RES_USE_NH3", "RES_USE_NO2", "RES_USE_SOLP", "RES_USE_CBOD", "RES_USE_PST", "RES_USE_BACTP", "RES_USE_BACTLP", "RES_USE_METAL1", "RES_USE_METAL2", "RES_USE_METAL3", "RES_IRR_WATER", "RES_IRR_SED", "RES_IRR_ORGN", "RES_IRR_ORGP", "RES_IRR_NO3", "RES_IRR_NH3", "RES_IRR_NO2", "RES_IRR_SOLP", "RES_IRR_CBOD", "RES_IRR_PST", "RES_IRR_BACTP", "RES_IRR_BACTLP", "RES_IRR_METAL1", "RES_IRR_METAL2", "RES_IRR_METAL3", "RES_SEEP", "RES_SIL", "RES_SIL_IN", "RES_SIL_OUT",
    "RES_SOLPST_IN", "RES_SOLP_OUT", "RES_SORPST_IN", "RE_DEFAULT", "RHD", "RI_PMPVOL",
    "RI_SOIL_DAY", "RI_TOTPVOL", "ROOT_DEPTH_DAY", "ROUTING_UNIT_MAX", "RSDC_A", "RSDC_D", "RSDC_M", "RSPC_A",
    "RSPC_D", "RSPC_M", "RSTPBSB", "RTFR", "RU_A", "RU_C", "RU_EIQ", "RU_K", "RU_KTC", "RU_OVS",
    "RU_OVSL", "SAVE_CMD_COUNT", "SA_REVAP_DAY", "SEDC_A", "SEDC_D", "SEDC_M", "SEDMINPA",
    "SEDMINPS", "SEDORGN", "SEDORGP", "SEPBTM", "SEPTIC_DB_MAX", "SEPTIC_SOIL_DAY", "SIZING_FIRST_HRU", "PHUG_EXTENT1", "PHUG_EXTENT2", "SNOFALL_DAY",
    "SNOMELT_DAY", "SOC_A", "SOC_D", "SOC_M", "SOIL_ET_DAY", "SOIL_NUTRIENT_PRINT_FLAG",
    "SOIL_WATER_PRINT_FLAG", "SOLAR_GAGE_COUNT", "SOL_CNSW", "SOL_LATC", "SOL_PERCC", "SOL_PRK",
    "SOL_SUMNO3", "SOL_SWPWT", "SOL_WATP", "SO_RES", "SO_RES_FLAG", "SPLIT_LAYER", "STEP_SED_DAY", "SURQ_LAG_DAY", "STOVERC_A",
    "STOVERC_D", "STOVERC_M", "STRSA", "STRSN", "STRSP", "STRSTMP", "SUBBASIN_MAX",
    "SUBDAILY_CH_EROSION_OPTION", "SUBDR_KM", "SUBLIM_DAY", "SUBNUM", "SUBP", "SUB_ATMP",
    "SUB_BACTLP", "SUB_BACTP", "SUB_BD", "SUB_CBOD", "SUB_CHL", "SUB_DOX", "SUB_ETDAY",
    "SUB_FOC_D", "SUB_GRAINC_D", "SUB_GWNO3", "SUB_GWQ", "SUB_GWSOLP", "SUB_HHQD", "SUB_HHSEDY",
    "SUB_HHWTMP", "SUB_LATC_D", "SUB_MINP", "SUB_MINPA", "SUB_MINPS", "SUB_NO3", "SUB_ORGN",
    "SUB_ORGP", "SUB_OUT_VAR_MAX", "SUB_PERCC_D", "SUB_PET", "SUB_PRECIP", "SUB_PST", "SUB_QD",
    "SUB_RSDC_D", "SUB_RSPC_D", "SUB_SEDC_D", "SUB_SEDPA", "SUB_SEDPS", "SUB_SEDY", "SUB_SEP",
    "SUB_SNOM", "SUB_SOC_D", "SUB_SOLP", "SUB_SOLPST", "SUB_SORPST", "SUB_STREAM_TMP", "SUB_SUBP",
    "SUB_SUBP_DT",
    "SUB_SUMFC", "SUB_SURFQ", "SUB_SURFQC_D", "SUB_SW", "SUB_TRAN", "SUB_UBNRUNOFF", "SUB_UBNTSS",
    "SUB_WTMP", "SUB_WYLD", "SUB_YORGN", "SUB_YORGP", "SURFQ", "SURFQC_A", "SURFQC_D", "SURFQC_M",
    "SURQNO3", "SURQSOLP", "SURQ_DAY", "SURQ_FRAC_DAY", "TAUTON", "TAUTOP", "TAVBAND", "TCFRTN",
    "TCFRTP", "TC_GWAT", "TEMP_FILE_COUNT", "TEMP_GAGES_PER_FILE", "TEMP_GAGE_COUNT", "TFERTN",
    "TFERTP", "TGRAZN", "TGRAZP", "TILENO3", "TILE_EQ_FLAG", "TILLAGEF", "TILLAGE_DAYS",
    "TILLAGE_DEPTH", "TILLAGE_FACTOR", "TILLAGE_SWITCH", "TILL_DB_MAX", "TLOSS_DAY", "TLOSS_FRAC_DAY", "TMN",
    "TMNBAND", "TMPAV", "TMX", "TMXBAND", "TRANSFER_CMD_COUNT", "TRANSP_MAX_DAY", "U10",
    "ULVO_REC_MAX", "URBAN_DB_MAX", "URBAN_SEDORGN_DAY", "URBAN_SEDORGP_DAY", "USLE_EI_DAY", "USLE_LOSS_DAY", "VERSION_BANNER", "VPD_DAY",
    "VWT", "WATER_UPTAKE_DIST", "WATER_UPTAKE_NORM", "WATTEMP", "WAT_PHI", "WAT_TBL", "WCKLSP",
    "WET_EVAP_DAY", "WET_IN_DAY", "WET_LATQ_CAPT_DAY", "WET_OUT_DAY", "WET_PCP_DAY",
    "WET_SEDIN_DAY", "WET_SEDOUT_DAY", "WET_SEDSETL_DAY", "WET_SEEP_DAY", "WET_SEEP_MM_DAY",
    "WET_SURQ_CAPT_DAY",
    "WGNCUR", "WIND_GAGE_COUNT", "WNAN", "WPSTDAYO", "WQ_PRINT_FLAG", "WSHDDAYO",
    "WSHD_TMPAV_DAY", "WTAB_METHOD_FLAG", "WTAB_MN", "WTAB_MX", "WTAB_SOL", "WTP_K", "YEAR_MAX",
    "YIELD_DAY", "YLDANU",};

// Must run before leave_prepass_values, which sizes an array by one of these variables, and before
// ALLOCATE_PARMS.
void set_capacities(const Capacities& c) {
  for (const CapacityRef& r : kCapacityRefs) *r.var = c.*r.value;
}

// What the sizing pre-pass leaves in the state besides the capacities.
void leave_prepass_values(const Capacities& c) {
  SAVE_CMD_COUNT = 1;
  TRANSFER_CMD_COUNT = 1;
  // One past the last counted HRU, for example 4 for the small set. The clearing has to keep this
  // number, and expected_values repeats it.
  SIZING_FIRST_HRU = c.hru + 1;
  // Set to something other than 0, as the file name below is set to something other than blanks,
  // so that the first test can see the clearing replace them.
  TIME_STEP_OPTION = 1;
  SEPTIC_DB_NAME = "septic.dat";
  // This array exists before ALLOCATE_PARMS runs. The allocation must keep both it and the flag
  // stored in its last element, which the first test reads back.
  PSTFLG.allocate(PEST_DB_MAX);
  PSTFLG(PEST_DB_MAX) = 1;
}

// Values that the allocation itself gives or that the pre-pass left and the
// clearing keeps, after ALLOCATE_PARMS with capacities c.
std::map<std::string, double> expected_values(const Capacities& c) {
  // The order of the assignments matters: capacities go in first, then the start values overwrite
  // CROP_SEQ_MAX and MGT_OPS_MAX, and finally STEPS_PER_DAY is put to 0. With the small set these
  // three go from 3, 4 and 25 to 1, 1 and 0.
  std::map<std::string, double> v;
  for (const CapacityRef& r : kCapacityRefs) v[r.name] = c.*r.value;
  for (const StartValue& s : kStartValues) v[s.name] = s.value;  // CROP_SEQ_MAX, MGT_OPS_MAX 1
  v["STEPS_PER_DAY"] = 0;
  v["HYD_VAR_MAX"] = 33;
  v["HRU_OUT_VAR_MAX"] = 78;
  v["REACH_OUT_VAR_MAX"] = 62;
  v["SUB_OUT_VAR_MAX"] = 22;
  v["BASIN_OUT_VAR_MAX"] = 113;
  v["DEP_MONTH_MAX"] = 600;
  // For the small set this is 1 + max(2, 4) = 5, and for the minimal one 1 + max(1, 1) = 2.
  v["CHANNEL_MAX"] = 1 + std::max(c.subbasin, c.reach);
  // The larger of the HRU count and the channel count above: max(3, 5) = 5 for the small set.
  v["HRU_REACH_MAX"] = std::max(c.hru, 1 + std::max(c.subbasin, c.reach));
  // Both sets have fewer than 20 HRUs, so the lower limit of 20 is what they get.
  v["IPDHRU_MAX"] = std::max(c.hru, 20);
  v["SAVE_CMD_COUNT"] = 1;
  v["TRANSFER_CMD_COUNT"] = 1;
  v["SIZING_FIRST_HRU"] = c.hru + 1;
  return v;
}

// Reads element k, counted from 0, of an item whose type is known only at run time, and widens it
// to double. Every int and float fits a double exactly, so nothing is lost. Text must not be
// passed in: it would fall through to the last branch and be read as a double. all_equal turns
// text away beforehand.
double element(const ItemInfo& it, std::size_t k) {
  const unsigned char* p = static_cast<const unsigned char*>(item_element(it, k));
  if (it.type == ElemType::Int) {
    int x;
    // Copying the bytes avoids reading the storage through a pointer of another type and makes no
    // demand on its alignment.
    std::memcpy(&x, p, sizeof x);
    return x;
  }
  if (it.type == ElemType::Real) {
    float x;
    std::memcpy(&x, p, sizeof x);
    return static_cast<double>(x);
  }
  double x;
  std::memcpy(&x, p, sizeof x);
  return x;
}

// True when every element of a numeric item equals v (in the item's own type).
bool all_equal(const ItemInfo& it, double v) {
  // A text item listed among the numeric start values therefore shows up as a wrong value.
  if (it.type == ElemType::Text) return false;
  // An item with no elements passes, since there is nothing that could differ.
  for (std::size_t k = 0; k < it.count; ++k) {
    const double x = element(it, k);
    // The expected value is first rounded to the type of the item. Without that, 0.8 for WTAB
    // would never match: as a float it widens to about 0.80000001, which is not the double 0.8.
    const bool same = it.type == ElemType::Int    ? x == static_cast<double>(static_cast<int>(v))
                      : it.type == ElemType::Real ? x == static_cast<double>(static_cast<float>(v))
                                                  : x == v;
    if (!same) return false;
  }
  return true;
}

// Filler for the second test. None of these values is 0, a blank or a start value from the table,
// so an item that a pass skipped cannot be mistaken for one it has set. The numbers are exact in
// binary, and all_junk can compare them byte for byte.
constexpr int kJunkInt = 7;
constexpr float kJunkReal = 2.5f;
constexpr double kJunkDouble = -3.25;
constexpr char kJunkChar = 'x';

// Overwrites all elements of an item, scalars and arrays alike. Capacities such as HRU_MAX are
// registered items as well, so they also lose their values and read 7 afterwards.
void fill_junk(ItemInfo& it) {
  for (std::size_t k = 0; k < it.count; ++k) {
    unsigned char* p = static_cast<unsigned char*>(item_element(it, k));
    switch (it.type) {
      case ElemType::Int: std::memcpy(p, &kJunkInt, sizeof kJunkInt); break;
      case ElemType::Real: std::memcpy(p, &kJunkReal, sizeof kJunkReal); break;
      case ElemType::Double: std::memcpy(p, &kJunkDouble, sizeof kJunkDouble); break;
      case ElemType::Text: std::memset(p, kJunkChar, it.elem_size); break;
    }
  }
}

// The counterpart of fill_junk: true only if no element has changed by a single byte. Comparing
// bytes instead of numbers means that even a rewrite to a nearly equal value is noticed. An item
// without elements counts as untouched.
bool all_junk(const ItemInfo& it) {
  for (std::size_t k = 0; k < it.count; ++k) {
    const unsigned char* p = static_cast<const unsigned char*>(item_element(it, k));
    switch (it.type) {
      case ElemType::Int:
        if (std::memcmp(p, &kJunkInt, sizeof kJunkInt) != 0) return false;
        break;
      case ElemType::Real:
        if (std::memcmp(p, &kJunkReal, sizeof kJunkReal) != 0) return false;
        break;
      case ElemType::Double:
        if (std::memcmp(p, &kJunkDouble, sizeof kJunkDouble) != 0) return false;
        break;
      case ElemType::Text:
        // Text has to be checked over its full width, because a pass could have blanked just part
        // of the string.
        for (std::size_t m = 0; m < it.elem_size; ++m)
          if (p[m] != kJunkChar) return false;
        break;
    }
  }
  return true;
}

// NDAYS holds a different number in each element, so it does not fit the one-value-per-item table
// and both tests skip it in their loops and call this instead.
bool ndays_ok() {
  // The bounds are checked first so that the loop below does not index outside the array if its
  // shape is wrong.
  if (NDAYS.lbound(1) != 1 || NDAYS.ubound(1) != 13) return false;
  for (int m = 1; m <= 13; ++m)
    if (NDAYS(m) != kNdays[m - 1]) return false;
  return true;
}

// Turns the collected names into one line for a failure message, so a single run reports all the
// offending items and not just the first.
std::string join(const std::vector<std::string>& names) {
  std::string s;
  for (const std::string& n : names) s += (s.empty() ? "" : " ") + n;
  return s;
}

// GoogleTest finds this overload by the namespace of its argument, so it has to stay in the same
// namespace as Capacities. Failure messages then show the label instead of a dump of the bytes.
void PrintTo(const Capacities& c, std::ostream* os) { *os << c.label; }

// The model state is global, so each test begins and ends with a reset. Between them the fixture
// builds the situation ALLOCATE_PARMS expects: capacities counted, a few other values left behind,
// and no array allocated except PSTFLG.
class ZeroTest : public ::testing::TestWithParam<Capacities> {
 protected:
  void SetUp() override {
    // Has to come first, since a reset after the next two calls would discard what they set.
    reset_state();
    set_capacities(GetParam());
    leave_prepass_values(GetParam());
  }
  // Keeps the allocated arrays and changed capacities from reaching whichever test runs next in
  // this process.
  void TearDown() override { reset_state(); }
};

// After allocation and clearing, every registered item holds its start value
// or is entirely 0 or blank; the counted extents survive the capacity resets.
TEST_P(ZeroTest, AllocationLeavesOnlyTheStartValues) {
  // Extents are compared with this set and not with the global capacities, because three of those
  // no longer hold the counted number once the allocation has finished.
  const Capacities& c = GetParam();
  ALLOCATE_PARMS();
  const std::map<std::string, double> expected = expected_values(c);

  std::vector<std::string> unallocated, wrong_value, not_clear;
  // Walking the registry instead of a fixed list means that a newly registered item is checked at
  // once. Unless it has an expected value, it must come out as 0 or blanks.
  for (const ItemInfo* it : state_registry().items()) {
    const std::string name = it->name;
    // Scalars have no allocation step, so only arrays can end up in this list.
    if (it->kind == ItemKind::Array && !it->allocated) unallocated.push_back(name);
    if (name == "NDAYS") continue;
    if (name == "PSTFLG") continue;  // the pre-pass flags, checked below
    auto e = expected.find(name);
    // Each remaining item takes exactly one of two paths: a listed item must hold its expected
    // value in all elements, and an unlisted one must be clear.
    if (e != expected.end()) {
      if (!all_equal(*it, e->second)) wrong_value.push_back(name);
    } else if (!item_is_clear(*it)) {
      not_clear.push_back(name);
    }
  }
  EXPECT_TRUE(unallocated.empty()) << join(unallocated);
  EXPECT_TRUE(wrong_value.empty()) << join(wrong_value);
  EXPECT_TRUE(not_clear.empty()) << join(not_clear);
  EXPECT_TRUE(ndays_ok());

  // The pre-pass flags and the sub-daily step count.
  EXPECT_EQ(PSTFLG(PEST_DB_MAX), 1);
  // The count is 0 even though the arrays checked below were sized with the original number of
  // steps, so their extents cannot be worked out from this variable afterwards.
  EXPECT_EQ(STEPS_PER_DAY, 0);
  EXPECT_EQ(TIME_STEP_OPTION, 0);
  // The 10 characters of the name left by the pre-pass are gone, and the item is blank over its
  // full width of 13.
  EXPECT_EQ(SEPTIC_DB_NAME.view(), std::string(13, ' '));

  // Arrays sized by the capacities that the clearing resets keep the counted extents.
  EXPECT_EQ(CROP_SEQ_MAX, 1);
  // The variable reads 1 for both sets, while MGTOP has 4 rows in the small set and none in the
  // minimal one. Code that runs after the clearing cannot take this variable as the size of the
  // array.
  EXPECT_EQ(MGT_OPS_MAX, 1);
  EXPECT_EQ(IDPLROT.extent(1), c.crop_seq);
  EXPECT_EQ(IDPLROT.extent(2), c.hru);
  EXPECT_EQ(YLDKG.extent(1), c.crop_seq);
  EXPECT_EQ(MGTOP.extent(1), c.mgt_ops);
  EXPECT_EQ(PHU_OP.extent(1), c.mgt_ops);
  // This dimension starts at 0, so it has one element more than there are steps: 26 for the small
  // set.
  EXPECT_EQ(HRNOPCP.lbound(2), 0);
  EXPECT_EQ(HRNOPCP.ubound(2), c.steps);
  // Three days of steps plus one: 3 * 25 + 1 = 76 for the small set and 3 * 2 + 1 = 7 for the
  // minimal one.
  EXPECT_EQ(UH.extent(2), 3 * c.steps + 1);
  EXPECT_EQ(HHVAROUTE.extent(3), c.steps);
  // Reading both ends of the step dimension shows that the start value also reaches element 0 and
  // the last step, which a loop from 1 or one step short would miss.
  for (int s = 1; s <= c.subbasin; ++s) {
    EXPECT_EQ(HRNOPCP(s, 0), 100.0f) << "subbasin " << s;
    EXPECT_EQ(HRNOPCP(s, c.steps), 100.0f) << "subbasin " << s;
    EXPECT_EQ(DTP_CDIS(s, 10), 1.0f);
    EXPECT_EQ(FT_POR(s, 10), 0.4f);
  }
  // High indices are read here, so clearing that stops early in the first dimension is noticed.
  for (int j = 1; j <= c.hru; ++j) {
    EXPECT_EQ(EO_30D(30, j), 0.0f);
    EXPECT_EQ(IDPLROT(c.crop_seq, j), 1);
  }
  // Names come back padded with blanks to their fixed width, 4 characters here and 8 for the
  // fertilizer names, so they are compared with blanks and not with an empty string.
  EXPECT_EQ(CPNM(5000).view(), "    ");
  EXPECT_EQ(FERTNM(200).view(), "        ");
  EXPECT_EQ(RUN_TITLE.view(), std::string(240, ' '));
}

// Whatever the state held, the passes set their share again, give their start
// values and leave every other item as it was.
TEST_P(ZeroTest, PassesClearWhatTheyCoverAndNothingElse) {
  // Gives the arrays their storage; what the clearing wrote during this call is wiped out by the
  // filler on the next line.
  ALLOCATE_PARMS();
  for (ItemInfo* it : state_registry().items()) fill_junk(*it);

  // The passes run while HRU_MAX and the other capacities hold the filler 7, not the numbers the
  // arrays were allocated with. A pass that looped up to a capacity instead of the extent of the
  // array would run past the 3 HRUs of the small set.
  ZERO0();
  ZERO1();
  ZERO2();
  ZEROINI();
  ZERO_URBN();

  // Only what the passes themselves assign belongs here. Sizes such as HYD_VAR_MAX, which
  // expected_values includes, were overwritten by the filler and are not restored by any pass, so
  // they are judged through kLeftAlone.
  std::map<std::string, double> start;
  for (const StartValue& s : kStartValues) start[s.name] = s.value;
  start["STEPS_PER_DAY"] = 0;

  std::vector<std::string> wrong_value, not_clear, touched;
  for (const ItemInfo* it : state_registry().items()) {
    const std::string name = it->name;
    if (name == "NDAYS") continue;
    auto e = start.find(name);
    if (e != start.end()) {
      if (!all_equal(*it, e->second)) wrong_value.push_back(name);
    } else if (kLeftAlone.count(name) != 0) {
      if (!all_junk(*it)) touched.push_back(name);
    } else if (!item_is_clear(*it)) {
      // Reached by items that are in neither list. TIME_STEP_OPTION and SEPTIC_DB_NAME are
      // examples: the pre-pass sets them, yet the passes are expected to clear them.
      not_clear.push_back(name);
    }
  }
  EXPECT_TRUE(wrong_value.empty()) << join(wrong_value);
  EXPECT_TRUE(not_clear.empty()) << "not cleared by any pass (add to kLeftAlone if intended): "
                                 << join(not_clear);
  EXPECT_TRUE(touched.empty()) << "changed although no pass covers it: " << join(touched);
  EXPECT_TRUE(ndays_ok());
}

// Runs each of the two tests once per set, four runs in all.
INSTANTIATE_TEST_SUITE_P(Capacities, ZeroTest, ::testing::Values(kSmall, kMinimal),
                         [](const ::testing::TestParamInfo<Capacities>& p) {
                           // The label becomes the last part of the test name, so labels must be
                           // unique and contain only letters, digits or underscores.
                           return std::string(p.param.label);
                         });

}  // namespace
