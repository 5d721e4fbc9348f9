/*
 * Defines the single-valued scratch variables through which the process steps of one simulated day
 * hand results to each other, and lists them by name in a table. Since each is a plain global
 * rather than an array over HRUs or reaches, it describes only the object being worked on, and the
 * steps depend on running in order: a value has to be read before the next object's turn
 * overwrites it. Storage is static with constant initial values, so the variables exist from
 * program start and need no allocation. The allocation function is therefore empty.
 */
#include "state/daily_values.hpp"

#include "state/capacities.hpp"

namespace okav {

// From here to the pothole group the values belong to the current HRU. The zero is only the
// program-start value; nothing in these definitions renews it for a new day or a new HRU, so a
// step that may be skipped can leave the previous HRU's figure behind unless the variable is set
// elsewhere first.
float PRECIP_DAY = 0.0f;
float SNOFALL_DAY = 0.0f;
float SNOMELT_DAY = 0.0f;
float SUBLIM_DAY = 0.0f;
float HALFHR_RAIN_FRAC_DAY = 0.0f;
float SURQ_DAY = 0.0f;
float SURQ_FRAC_DAY = 0.0f;
float INFIL_DAY = 0.0f;
float TLOSS_DAY = 0.0f;
// This and the sediment value below look back one day, unlike their neighbours: they keep the
// storage at the end of yesterday's last step, so they must be taken before today's steps change
// that storage.
float HHSURQ_STOR_PREV = 0.0f;
float HHSED_STOR_PREV = 0.0f;
float USLE_EI_DAY = 0.0f;
float USLE_LOSS_DAY = 0.0f;
float ENRICH_RATIO_DAY = 0.0f;
float ALBEDO_DAY = 0.0f;
float PET_INPUT_DAY = 0.0f;
float PET_DAY = 0.0f;
float TRANSP_MAX_DAY = 0.0f;
float VPD_DAY = 0.0f;
float CANOPY_EVAP_DAY = 0.0f;
float SOIL_ET_DAY = 0.0f;
float PLANT_ET_DAY = 0.0f;
// A sum of three other values here, so it is valid only after all of them are final: 2.0 mm
// transpiration, 1.5 mm soil evaporation and 0.5 mm canopy evaporation give 4.0 mm.
float AET_DAY = 0.0f;
float CRACK_VOL_DAY = 0.0f;
// Limited by both crack volume and infiltration: with 30 mm of cracks and 12 mm infiltrating, 12
// mm enters the cracks.
float CRACK_FLOW_DAY = 0.0f;
float LAYER_CRACK_CAP = 0.0f;
// Its meaning changes during the day: before the lag step it is what the drains took, afterwards
// what the lag released. Moving a reader across that step changes its result.
float QTILE_DAY = 0.0f;
float DA_RCHG_DAY = 0.0f;
float SA_REVAP_DAY = 0.0f;
float ROOT_DEPTH_DAY = 0.0f;
float BIO_INC_DAY = 0.0f;
float N_DEMAND_DAY = 0.0f;
float NFIX_DAY = 0.0f;
float YIELD_DAY = 0.0f;
float N_APP_DAY = 0.0f;
float P_APP_DAY = 0.0f;
float NAUTO_DAY = 0.0f;
float PAUTO_DAY = 0.0f;
float NCFRT_DAY = 0.0f;
float PCFRT_DAY = 0.0f;
float NGRZ_DAY = 0.0f;
float PGRZ_DAY = 0.0f;
float NRAIN_DAY = 0.0f;
float LATNO3_REMOVED_DAY = 0.0f;
float HUMUS_MIN_N_DAY = 0.0f;
float ACT_TO_STA_N_DAY = 0.0f;
float HUMUS_MIN_P_DAY = 0.0f;
float FRESH_MIN_N_DAY = 0.0f;
float FRESH_MIN_P_DAY = 0.0f;
float DENITRIF_DAY = 0.0f;
float LAB_TO_ACT_P_DAY = 0.0f;
float ACT_TO_STA_P_DAY = 0.0f;
float BACTP_SURQ_DAY = 0.0f;
float BACTLP_SURQ_DAY = 0.0f;
float BACTP_SED_DAY = 0.0f;
float BACTLP_SED_DAY = 0.0f;
float BACTP_INCORP_DAY = 0.0f;
float BACTLP_INCORP_DAY = 0.0f;
// Pond water is kept as volume (m3), while the capture values further down are depths over the HRU
// (mm), so the two cannot be added without converting by area.
float PND_PCP_DAY = 0.0f;
float PND_IN_DAY = 0.0f;
float PND_OUT_DAY = 0.0f;
float PND_EVAP_DAY = 0.0f;
float PND_SEEP_DAY = 0.0f;
// One mm over one hectare is 10 m3, hence the divisor: 500 m3 of seepage from a 2 ha HRU is 500 /
// (10 x 2) = 25 mm.
float PND_SEEP_MM_DAY = 0.0f;
float PND_LATQ_CAPT_DAY = 0.0f;
float PND_SURQ_CAPT_DAY = 0.0f;
float PND_SEDIN_DAY = 0.0f;
float PND_SEDOUT_DAY = 0.0f;
// Closes the pond's sediment balance: 10 t at the start, 5 t in, 3 t out and 8 t at the end leave
// 4 t settled.
float PND_SEDSETL_DAY = 0.0f;
float PND_SAN_IN_DAY = 0.0f;
float PND_SIL_IN_DAY = 0.0f;
float PND_CLA_IN_DAY = 0.0f;
float PND_SAG_IN_DAY = 0.0f;
float PND_LAG_IN_DAY = 0.0f;
float PND_SAN_OUT_DAY = 0.0f;
float PND_SIL_OUT_DAY = 0.0f;
float PND_CLA_OUT_DAY = 0.0f;
float PND_SAG_OUT_DAY = 0.0f;
float PND_LAG_OUT_DAY = 0.0f;
float WET_PCP_DAY = 0.0f;
float WET_IN_DAY = 0.0f;
float WET_OUT_DAY = 0.0f;
float WET_EVAP_DAY = 0.0f;
float WET_SEEP_DAY = 0.0f;
float WET_SEEP_MM_DAY = 0.0f;
float WET_LATQ_CAPT_DAY = 0.0f;
float WET_SURQ_CAPT_DAY = 0.0f;
float WET_SEDIN_DAY = 0.0f;
float WET_SEDOUT_DAY = 0.0f;
float WET_SEDSETL_DAY = 0.0f;
// Pothole water is in mm, not in m3 as for ponds and wetlands, so formulas cannot be copied
// between the groups unchanged.
float POT_PCP_DAY = 0.0f;
float POT_EVAP_DAY = 0.0f;
float POT_SEEP_DAY = 0.0f;
float POT_OUT_DAY = 0.0f;
float POT_SATEX_DAY = 0.0f;
float POT_SEEP_SOIL_DAY = 0.0f;
float SEPTIC_SOIL_DAY = 0.0f;
float IRR_RUNOFF_DAY = 0.0f;
float RI_SOIL_DAY = 0.0f;
float POT_SEDOUT_DAY = 0.0f;
float POT_SAN_OUT_DAY = 0.0f;
float POT_SIL_OUT_DAY = 0.0f;
float POT_CLA_OUT_DAY = 0.0f;
float POT_SAG_OUT_DAY = 0.0f;
float POT_LAG_OUT_DAY = 0.0f;
float WSHD_TMPAV_DAY = 0.0f;
// From here the values belong to the current reach instead of an HRU.
float RCH_STOR_START = 0.0f;
float RCH_FLOW_RATE = 0.0f;
float RCH_DEPTH = 0.0f;
float RCH_TRAVEL_TIME = 0.0f;
float RCH_FLOW_OUT = 0.0f;
float RCH_EVAP = 0.0f;
float RCH_TRANS_LOSS = 0.0f;
float RCH_SED_OUT = 0.0f;
float RCH_SAN_OUT = 0.0f;
float RCH_SIL_OUT = 0.0f;
float RCH_CLA_OUT = 0.0f;
float RCH_SAG_OUT = 0.0f;
float RCH_LAG_OUT = 0.0f;
float RCH_GRA_OUT = 0.0f;
float PST_REACT = 0.0f;
float PST_VOLAT = 0.0f;
float PST_SETTLE = 0.0f;
float PST_RESUSP = 0.0f;
float PST_DIFFUSE = 0.0f;
float PST_REACT_BED = 0.0f;
float PST_BURY = 0.0f;
int BEGIN_DAY = 0;
int END_DAY = 0;
// Follows from BEGIN_DAY: a start of 120 gives 120 in the first year and 1 in later years, while a
// start of 0 gives 1 throughout.
int FIRST_DAY = 0;
int CALENDAR_DAY = 0;
int RECORD_MONTH = 0;
int FORECAST_DAY = 0;
int OPS_INDEX = 0;
// Starts at 0, the cautious state: a 1 would claim that the per-step work values are already zero
// before any reach has cleared them.
int REACH_STEPS_CLEAR = 0;

namespace {
// Pairs each variable defined above with its own name as text, in the same order. Entries hold
// addresses, so they refer to the live variable rather than a copy, and both float and int
// addresses are accepted. Nothing ties the table to the definitions: a new scalar without an entry
// still compiles but is absent here, and a renamed one needs its text changed by hand.
ScalarReg daily_values_scalars[] = {
    {"PRECIP_DAY", &PRECIP_DAY},
    {"SNOFALL_DAY", &SNOFALL_DAY},
    {"SNOMELT_DAY", &SNOMELT_DAY},
    {"SUBLIM_DAY", &SUBLIM_DAY},
    {"HALFHR_RAIN_FRAC_DAY", &HALFHR_RAIN_FRAC_DAY},
    {"SURQ_DAY", &SURQ_DAY},
    {"SURQ_FRAC_DAY", &SURQ_FRAC_DAY},
    {"INFIL_DAY", &INFIL_DAY},
    {"TLOSS_DAY", &TLOSS_DAY},
    {"HHSURQ_STOR_PREV", &HHSURQ_STOR_PREV},
    {"HHSED_STOR_PREV", &HHSED_STOR_PREV},
    {"USLE_EI_DAY", &USLE_EI_DAY},
    {"USLE_LOSS_DAY", &USLE_LOSS_DAY},
    {"ENRICH_RATIO_DAY", &ENRICH_RATIO_DAY},
    {"ALBEDO_DAY", &ALBEDO_DAY},
    {"PET_INPUT_DAY", &PET_INPUT_DAY},
    {"PET_DAY", &PET_DAY},
    {"TRANSP_MAX_DAY", &TRANSP_MAX_DAY},
    {"VPD_DAY", &VPD_DAY},
    {"CANOPY_EVAP_DAY", &CANOPY_EVAP_DAY},
    {"SOIL_ET_DAY", &SOIL_ET_DAY},
    {"PLANT_ET_DAY", &PLANT_ET_DAY},
    {"AET_DAY", &AET_DAY},
    {"CRACK_VOL_DAY", &CRACK_VOL_DAY},
    {"CRACK_FLOW_DAY", &CRACK_FLOW_DAY},
    {"LAYER_CRACK_CAP", &LAYER_CRACK_CAP},
    {"QTILE_DAY", &QTILE_DAY},
    {"DA_RCHG_DAY", &DA_RCHG_DAY},
    {"SA_REVAP_DAY", &SA_REVAP_DAY},
    {"ROOT_DEPTH_DAY", &ROOT_DEPTH_DAY},
    {"BIO_INC_DAY", &BIO_INC_DAY},
    {"N_DEMAND_DAY", &N_DEMAND_DAY},
    {"NFIX_DAY", &NFIX_DAY},
    {"YIELD_DAY", &YIELD_DAY},
    {"N_APP_DAY", &N_APP_DAY},
    {"P_APP_DAY", &P_APP_DAY},
    {"NAUTO_DAY", &NAUTO_DAY},
    {"PAUTO_DAY", &PAUTO_DAY},
    {"NCFRT_DAY", &NCFRT_DAY},
    {"PCFRT_DAY", &PCFRT_DAY},
    {"NGRZ_DAY", &NGRZ_DAY},
    {"PGRZ_DAY", &PGRZ_DAY},
    {"NRAIN_DAY", &NRAIN_DAY},
    {"LATNO3_REMOVED_DAY", &LATNO3_REMOVED_DAY},
    {"HUMUS_MIN_N_DAY", &HUMUS_MIN_N_DAY},
    {"ACT_TO_STA_N_DAY", &ACT_TO_STA_N_DAY},
    {"HUMUS_MIN_P_DAY", &HUMUS_MIN_P_DAY},
    {"FRESH_MIN_N_DAY", &FRESH_MIN_N_DAY},
    {"FRESH_MIN_P_DAY", &FRESH_MIN_P_DAY},
    {"DENITRIF_DAY", &DENITRIF_DAY},
    {"LAB_TO_ACT_P_DAY", &LAB_TO_ACT_P_DAY},
    {"ACT_TO_STA_P_DAY", &ACT_TO_STA_P_DAY},
    {"BACTP_SURQ_DAY", &BACTP_SURQ_DAY},
    {"BACTLP_SURQ_DAY", &BACTLP_SURQ_DAY},
    {"BACTP_SED_DAY", &BACTP_SED_DAY},
    {"BACTLP_SED_DAY", &BACTLP_SED_DAY},
    {"BACTP_INCORP_DAY", &BACTP_INCORP_DAY},
    {"BACTLP_INCORP_DAY", &BACTLP_INCORP_DAY},
    {"PND_PCP_DAY", &PND_PCP_DAY},
    {"PND_IN_DAY", &PND_IN_DAY},
    {"PND_OUT_DAY", &PND_OUT_DAY},
    {"PND_EVAP_DAY", &PND_EVAP_DAY},
    {"PND_SEEP_DAY", &PND_SEEP_DAY},
    {"PND_SEEP_MM_DAY", &PND_SEEP_MM_DAY},
    {"PND_LATQ_CAPT_DAY", &PND_LATQ_CAPT_DAY},
    {"PND_SURQ_CAPT_DAY", &PND_SURQ_CAPT_DAY},
    {"PND_SEDIN_DAY", &PND_SEDIN_DAY},
    {"PND_SEDOUT_DAY", &PND_SEDOUT_DAY},
    {"PND_SEDSETL_DAY", &PND_SEDSETL_DAY},
    {"PND_SAN_IN_DAY", &PND_SAN_IN_DAY},
    {"PND_SIL_IN_DAY", &PND_SIL_IN_DAY},
    {"PND_CLA_IN_DAY", &PND_CLA_IN_DAY},
    {"PND_SAG_IN_DAY", &PND_SAG_IN_DAY},
    {"PND_LAG_IN_DAY", &PND_LAG_IN_DAY},
    {"PND_SAN_OUT_DAY", &PND_SAN_OUT_DAY},
    {"PND_SIL_OUT_DAY", &PND_SIL_OUT_DAY},
    {"PND_CLA_OUT_DAY", &PND_CLA_OUT_DAY},
    {"PND_SAG_OUT_DAY", &PND_SAG_OUT_DAY},
    {"PND_LAG_OUT_DAY", &PND_LAG_OUT_DAY},
    {"WET_PCP_DAY", &WET_PCP_DAY},
    {"WET_IN_DAY", &WET_IN_DAY},
    {"WET_OUT_DAY", &WET_OUT_DAY},
    {"WET_EVAP_DAY", &WET_EVAP_DAY},
    {"WET_SEEP_DAY", &WET_SEEP_DAY},
    {"WET_SEEP_MM_DAY", &WET_SEEP_MM_DAY},
    {"WET_LATQ_CAPT_DAY", &WET_LATQ_CAPT_DAY},
    {"WET_SURQ_CAPT_DAY", &WET_SURQ_CAPT_DAY},
    {"WET_SEDIN_DAY", &WET_SEDIN_DAY},
    {"WET_SEDOUT_DAY", &WET_SEDOUT_DAY},
    {"WET_SEDSETL_DAY", &WET_SEDSETL_DAY},
    {"POT_PCP_DAY", &POT_PCP_DAY},
    {"POT_EVAP_DAY", &POT_EVAP_DAY},
    {"POT_SEEP_DAY", &POT_SEEP_DAY},
    {"POT_OUT_DAY", &POT_OUT_DAY},
    {"POT_SATEX_DAY", &POT_SATEX_DAY},
    {"POT_SEEP_SOIL_DAY", &POT_SEEP_SOIL_DAY},
    {"SEPTIC_SOIL_DAY", &SEPTIC_SOIL_DAY},
    {"IRR_RUNOFF_DAY", &IRR_RUNOFF_DAY},
    {"RI_SOIL_DAY", &RI_SOIL_DAY},
    {"POT_SEDOUT_DAY", &POT_SEDOUT_DAY},
    {"POT_SAN_OUT_DAY", &POT_SAN_OUT_DAY},
    {"POT_SIL_OUT_DAY", &POT_SIL_OUT_DAY},
    {"POT_CLA_OUT_DAY", &POT_CLA_OUT_DAY},
    {"POT_SAG_OUT_DAY", &POT_SAG_OUT_DAY},
    {"POT_LAG_OUT_DAY", &POT_LAG_OUT_DAY},
    {"WSHD_TMPAV_DAY", &WSHD_TMPAV_DAY},
    {"RCH_STOR_START", &RCH_STOR_START},
    {"RCH_FLOW_RATE", &RCH_FLOW_RATE},
    {"RCH_DEPTH", &RCH_DEPTH},
    {"RCH_TRAVEL_TIME", &RCH_TRAVEL_TIME},
    {"RCH_FLOW_OUT", &RCH_FLOW_OUT},
    {"RCH_EVAP", &RCH_EVAP},
    {"RCH_TRANS_LOSS", &RCH_TRANS_LOSS},
    {"RCH_SED_OUT", &RCH_SED_OUT},
    {"RCH_SAN_OUT", &RCH_SAN_OUT},
    {"RCH_SIL_OUT", &RCH_SIL_OUT},
    {"RCH_CLA_OUT", &RCH_CLA_OUT},
    {"RCH_SAG_OUT", &RCH_SAG_OUT},
    {"RCH_LAG_OUT", &RCH_LAG_OUT},
    {"RCH_GRA_OUT", &RCH_GRA_OUT},
    {"PST_REACT", &PST_REACT},
    {"PST_VOLAT", &PST_VOLAT},
    {"PST_SETTLE", &PST_SETTLE},
    {"PST_RESUSP", &PST_RESUSP},
    {"PST_DIFFUSE", &PST_DIFFUSE},
    {"PST_REACT_BED", &PST_REACT_BED},
    {"PST_BURY", &PST_BURY},
    {"BEGIN_DAY", &BEGIN_DAY},
    {"END_DAY", &END_DAY},
    {"FIRST_DAY", &FIRST_DAY},
    {"CALENDAR_DAY", &CALENDAR_DAY},
    {"RECORD_MONTH", &RECORD_MONTH},
    {"FORECAST_DAY", &FORECAST_DAY},
    {"OPS_INDEX", &OPS_INDEX},
    {"REACH_STEPS_CLEAR", &REACH_STEPS_CLEAR},
};
}  // namespace

// Calling this has no effect, however often or whatever the capacities; in particular it does not
// set the scalars back to zero.
void allocate_daily_values() {
  // scalars only
}

}  // namespace okav
