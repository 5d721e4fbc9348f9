// Daily values passed from one process step to the next within the day of an HRU, reach or
// reservoir.
#pragma once

#include "state/array.hpp"

namespace okav {

extern float PRECIP_DAY;            // Water reaching the current HRU's surface today (mm): the HRU's precipitation of the day
extern float SNOFALL_DAY;           // Precipitation falling as snow on the current HRU today (mm)
extern float SNOMELT_DAY;           // Snow melt on the current HRU today (mm); read by 12 (half-hour rainfall fraction), 23 (erosivity), 24, 25, 33
extern float SUBLIM_DAY;            // Snow sublimation of the current HRU today (mm), taken from the soil-evaporation demand
extern float HALFHR_RAIN_FRAC_DAY;  // Fraction of today's rain on the current HRU falling in the wettest half hour
extern float SURQ_DAY;              // Surface runoff of the current HRU reaching the channel today (mm), after the runoff lag
extern float SURQ_FRAC_DAY;         // Share of surface runoff in the current HRU's water yield today
extern float INFIL_DAY;             // Water infiltrating into the soil of the current HRU today (mm)
extern float TLOSS_DAY;             // Transmission loss of surface runoff in the current HRU's tributary channels today (mm)
extern float TLOSS_FRAC_DAY;        // Share of the current HRU's surface runoff reaching its tributary channels today that their transmission losses take (0 to 1)
extern float HHSURQ_STOR_PREV;      // Sub-daily runs: surface runoff held in the current HRU's lag storage at the last step of the previous day (mm)
extern float SURQ_LAG_DAY;          // Sub-daily runs: surface runoff of the current HRU that leaves with the loads of its runoff lag today: what the lag released over today's steps, the unlagged runoff of its connected impervious area and the water that joins the day's runoff after the lag (a full profile's excess, surfacing septic effluent) (mm); read in sub-daily runs only
extern float HHSED_STOR_PREV;       // Sub-daily runs: sediment held in the current HRU's runoff lag storage at the last step of the previous day (t)
extern float USLE_EI_DAY;           // USLE rainfall erosion index of the current HRU today (depressional storage)
extern float USLE_LOSS_DAY;         // Soil loss of the current HRU today by the USLE (t/ha)
extern float ENRICH_RATIO_DAY;      // Nutrient enrichment ratio of today's sediment from the current HRU (0 when there is no sediment)
extern float ERODED_SED_DAY;        // Sub-daily channel routing: sediment of the steps' erosion of the current HRU (the sediment its loads on sediment come from) that the daily runoff lag releases today (t)
extern float STEP_SED_DAY;          // Sub-daily channel routing: sediment the current HRU's step runoff lag releases today, before the conservation practices (t)
extern float URBAN_SEDORGN_DAY;     // Sub-daily urban loads: organic N of the solids the current HRU's impervious area washed off today, a part of its SEDORGN (kg N/ha)
extern float URBAN_SEDORGP_DAY;     // Sub-daily urban loads: organic P of the solids the current HRU's impervious area washed off today, a part of its SEDORGP (kg P/ha)
extern float ALBEDO_DAY;            // Albedo of the current HRU today (fraction); read by 14 (soil temperature, potential evapotranspiration)
extern float PET_INPUT_DAY;         // Potential evapotranspiration of the day read from the potential-evapotranspiration file (mm)
extern float PET_DAY;               // Potential evapotranspiration of the current HRU today (mm)
extern float TRANSP_MAX_DAY;        // Maximum plant transpiration of the current HRU today (mm), at most PET_DAY
extern float VPD_DAY;               // Vapour pressure deficit of the current HRU today (kPa)
extern float CANOPY_EVAP_DAY;       // Evaporation of water intercepted by the current HRU's canopy today (mm)
extern float SOIL_ET_DAY;           // Soil evaporation of the current HRU today (mm)
extern float PLANT_ET_DAY;          // Plant transpiration (water uptake) of the current HRU today (mm)
extern float AET_DAY;               // Actual evapotranspiration of the current HRU today (mm) = PLANT_ET_DAY + SOIL_ET_DAY + CANOPY_EVAP_DAY
extern float CRACK_VOL_DAY;         // Total crack volume of the current HRU's soil profile today (mm)
extern float CRACK_FLOW_DAY;        // Water of the current HRU entering soil cracks today (mm) = min(CRACK_VOL_DAY, INFIL_DAY)
extern float LAYER_CRACK_CAP;       // Crack flow the soil layer being filled can take (mm)
extern float QTILE_DAY;             // Tile drainage of the current HRU today (mm), replaced by the lagged amount in the lag step
extern float DA_RCHG_DAY;           // Recharge of the current HRU's deep aquifer today (mm), never negative
extern float SA_REVAP_DAY;          // Revap from the current HRU's shallow aquifer today (mm), never negative (m3)
extern float ROOT_DEPTH_DAY;        // Root depth of the current HRU's plant today (mm)
extern float BIO_INC_DAY;           // Biomass increase of the current HRU's plant today after stresses (kg/ha)
extern float N_DEMAND_DAY;          // Plant nitrogen demand of the current HRU today (kg/ha)
extern float NFIX_DAY;              // Nitrogen fixed by the current HRU's legume today (kg/ha)
extern float YIELD_DAY;             // Yield removed from the current HRU by today's harvest operation (kg/ha), never negative
extern float N_APP_DAY;             // Nitrogen applied to the current HRU today by scheduled fertilisation (kg/ha)
extern float P_APP_DAY;             // Phosphorus applied to the current HRU today by scheduled fertilisation (kg/ha)
extern float NAUTO_DAY;             // Nitrogen applied to the current HRU today by automatic fertilisation (kg/ha)
extern float PAUTO_DAY;             // Phosphorus applied to the current HRU today by automatic fertilisation (kg/ha)
extern float NCFRT_DAY;             // Nitrogen applied to the current HRU today by continuous fertilisation (kg/ha)
extern float PCFRT_DAY;             // Phosphorus applied to the current HRU today by continuous fertilisation (kg/ha)
extern float NGRZ_DAY;              // Nitrogen in manure deposited on the current HRU today by grazing (kg/ha)
extern float PGRZ_DAY;              // Phosphorus in manure deposited on the current HRU today by grazing (kg/ha)
extern float NRAIN_DAY;             // Nitrate added to the current HRU by rain today (kg/ha)
extern float LATNO3_REMOVED_DAY;    // Nitrate taken from the current HRU's lateral flow today on its way to the stream (kg N/ha); it leaves the land phase
extern float HUMUS_MIN_N_DAY;       // Mineralisation of active humus organic nitrogen in the current HRU today (kg/ha)
extern float ACT_TO_STA_N_DAY;      // Transfer from active to stable organic nitrogen in the current HRU today (kg/ha)
extern float HUMUS_MIN_P_DAY;       // Mineralisation of active humus organic phosphorus to labile phosphorus in the current HRU today (kg/ha)
extern float FRESH_MIN_N_DAY;       // Mineralisation of fresh (residue) organic nitrogen in the current HRU today (kg/ha)
extern float FRESH_MIN_P_DAY;       // Mineralisation of fresh (residue) organic phosphorus in the current HRU today (kg/ha)
extern float DENITRIF_DAY;          // Denitrification in the current HRU today (kg N/ha), including the septic biozone's
extern float LAB_TO_ACT_P_DAY;      // Transfer from labile to active mineral phosphorus in the current HRU today (kg/ha)
extern float ACT_TO_STA_P_DAY;      // Transfer from active to stable mineral phosphorus in the current HRU today (kg/ha)
extern float BACTP_SURQ_DAY;        // Persistent bacteria leaving the current HRU in surface runoff today (count/m2)
extern float BACTLP_SURQ_DAY;       // Less persistent bacteria leaving the current HRU in surface runoff today (count/m2)
extern float BACTP_SED_DAY;         // Persistent bacteria leaving the current HRU with sediment today (count/m2)
extern float BACTLP_SED_DAY;        // Less persistent bacteria leaving the current HRU with sediment today (count/m2)
extern float BACTP_INCORP_DAY;      // Persistent bacteria moved into the soil with percolation today (count/m2)
extern float BACTLP_INCORP_DAY;     // Less persistent bacteria moved into the soil with percolation today (count/m2)
extern float PND_PCP_DAY;           // Precipitation falling on the current HRU's pond today (m3)
extern float PND_IN_DAY;            // Water entering the current HRU's pond today (m3)
extern float PND_OUT_DAY;           // Water leaving the current HRU's pond today (m3)
extern float PND_EVAP_DAY;          // Evaporation from the current HRU's pond today (m3)
extern float PND_SEEP_DAY;          // Seepage out of the current HRU's pond today (m3)
extern float PND_SEEP_MM_DAY;       // Pond seepage of the current HRU today as a depth over the HRU (mm) = PND_SEEP_DAY / (10 x HRU_HA)
extern float PND_LATQ_CAPT_DAY;     // Lateral flow of the current HRU captured by its pond today (mm)
extern float PND_SURQ_CAPT_DAY;     // Surface runoff of the current HRU captured by its pond today (mm)
extern float PND_SEDIN_DAY;         // Sediment entering the current HRU's pond today (t)
extern float PND_SEDOUT_DAY;        // Sediment leaving the current HRU's pond today (t)
extern float PND_SEDSETL_DAY;       // Sediment settled in the current HRU's pond today (t) = start mass + inflow - outflow - end mass
extern float PND_SAN_IN_DAY;        // Sand entering the current HRU's pond today (t)
extern float PND_SIL_IN_DAY;        // Silt entering the current HRU's pond today (t)
extern float PND_CLA_IN_DAY;        // Clay entering the current HRU's pond today (t)
extern float PND_SAG_IN_DAY;        // Small aggregates entering the current HRU's pond today (t)
extern float PND_LAG_IN_DAY;        // Large aggregates entering the current HRU's pond today (t)
extern float PND_SAN_OUT_DAY;       // Sand leaving the current HRU's pond today (t)
extern float PND_SIL_OUT_DAY;       // Silt leaving the current HRU's pond today (t)
extern float PND_CLA_OUT_DAY;       // Clay leaving the current HRU's pond today (t)
extern float PND_SAG_OUT_DAY;       // Small aggregates leaving the current HRU's pond today (t)
extern float PND_LAG_OUT_DAY;       // Large aggregates leaving the current HRU's pond today (t)
extern float WET_PCP_DAY;           // Precipitation on the current HRU's wetland today (m3)
extern float WET_IN_DAY;            // Water entering the current HRU's wetland today (m3)
extern float WET_OUT_DAY;           // Water leaving the current HRU's wetland today (m3)
extern float WET_EVAP_DAY;          // Evaporation from the current HRU's wetland today (m3)
extern float WET_SEEP_DAY;          // Seepage out of the current HRU's wetland today (m3)
extern float WET_SEEP_MM_DAY;       // Wetland seepage of the current HRU today as a depth over the HRU (mm) = WET_SEEP_DAY / (10 x HRU_HA)
extern float WET_LATQ_CAPT_DAY;     // Lateral flow of the current HRU captured by its wetland today (mm)
extern float WET_SURQ_CAPT_DAY;     // Surface runoff of the current HRU captured by its wetland today (mm)
extern float WET_SEDIN_DAY;         // Sediment entering the current HRU's wetland today (t)
extern float WET_SEDOUT_DAY;        // Sediment leaving the current HRU's wetland today (t)
extern float WET_SEDSETL_DAY;       // Sediment settled in the current HRU's wetland today (t) = start mass + inflow - outflow - end mass
extern float POT_PCP_DAY;           // Precipitation on the current HRU's pothole today (mm)
extern float POT_EVAP_DAY;          // Evaporation from the current HRU's pothole today (mm)
extern float POT_SEEP_DAY;          // Seepage from the current HRU's pothole into the soil today (mm)
extern float POT_OUT_DAY;           // Water leaving the current HRU's pothole today (mm)
extern float POT_SATEX_DAY;         // Saturation excess of the current HRU's top soil layer that went into its pothole today (mm)
extern float POT_SEEP_SOIL_DAY;     // Pothole seepage of the current HRU's last worked day that entered its soil profile today (mm)
extern float SEPTIC_SOIL_DAY;       // Septic effluent that entered the current HRU's soil profile today (mm)
extern float IRR_RUNOFF_DAY;        // Runoff of the current HRU's last irrigation that joined its surface runoff today (mm)
extern float LATQ_GEN_DAY;          // Lateral flow the current HRU's soil profile gave today, before its lag (mm)
extern float QTILE_GEN_DAY;         // Tile flow the current HRU's drains took from its soil profile today, before its lag (mm)
extern float RI_SOIL_DAY;           // Retention-irrigation water pumped from the subbasin's ponds that entered the current HRU's soil profile today (mm)
extern float POT_SEDOUT_DAY;        // Sediment leaving the current HRU's pothole today (t)
extern float POT_SAN_OUT_DAY;       // Sand leaving the current HRU's pothole today (t)
extern float POT_SIL_OUT_DAY;       // Silt leaving the current HRU's pothole today (t)
extern float POT_CLA_OUT_DAY;       // Clay leaving the current HRU's pothole today (t)
extern float POT_SAG_OUT_DAY;       // Small aggregates leaving the current HRU's pothole today (t)
extern float POT_LAG_OUT_DAY;       // Large aggregates leaving the current HRU's pothole today (t)
extern float WSHD_TMPAV_DAY;        // Mean air temperature of the day over the watershed, weighted by the HRUs' areas (deg C)
extern float RCH_STOR_START;        // Water stored in the current reach at the start of the day (m3)
extern float RCH_FLOW_RATE;         // Average flow rate in the current reach today or in the current step (m3/s)
extern float RCH_DEPTH;             // Flow depth in the current reach today or in the current step (m)
extern float RCH_TRAVEL_TIME;       // Travel time of water through the current reach today (h)
extern float RCH_FLOW_OUT;          // Water leaving the current reach today (m3), reduced by irrigation and consumptive withdrawals
extern float RCH_EVAP;              // Evaporation from the current reach today (m3)
extern float RCH_TRANS_LOSS;        // Transmission loss from the current reach today (m3)
extern float RCH_SED_OUT;           // Sediment leaving the current reach today (t)
extern float RCH_SAN_OUT;           // Sand leaving the current reach today (t)
extern float RCH_SIL_OUT;           // Silt leaving the current reach today (t)
extern float RCH_CLA_OUT;           // Clay leaving the current reach today (t)
extern float RCH_SAG_OUT;           // Small aggregates leaving the current reach today (t)
extern float RCH_LAG_OUT;           // Large aggregates leaving the current reach today (t)
extern float RCH_GRA_OUT;           // Gravel leaving the current reach today (t)
extern float PST_REACT;             // Pesticide lost by degradation in the water column today (mg)
extern float PST_VOLAT;             // Pesticide volatilised from the water today (mg)
extern float PST_SETTLE;            // Pesticide settling from the water into the bed sediment today (mg)
extern float PST_RESUSP;            // Pesticide resuspended from the bed sediment into the water today (mg)
extern float PST_DIFFUSE;           // Pesticide moved by diffusion between bed sediment and water today (mg)
extern float PST_REACT_BED;         // Pesticide lost by degradation in the bed sediment today (mg)
extern float PST_BURY;              // Pesticide buried out of the active bed-sediment layer today (mg)
extern int BEGIN_DAY;               // Day of year on which the first simulated year starts (file.cio; below 1 means day 1)
extern int END_DAY;                 // Day of year on which the last simulated year ends
extern int FIRST_DAY;               // First day of year simulated in the current year: BEGIN_DAY in the first year when BEGIN_DAY >= 1, else 1
extern int CALENDAR_DAY;            // Day of year of the day being simulated
extern int RECORD_MONTH;            // Month of the day being simulated, copied from CUR_MONTH at the start of each day
extern int FORECAST_DAY;            // Day of year on which the forecast period starts, together with FORECAST_YEAR (file.cio)
extern int OPS_INDEX;               // Position in the current HRU's scheduled-practice list: the practice-file reader counts the entries with it
extern int REACH_STEPS_CLEAR;       // 1 while the reaches' per-step work values (HRTWTR, HDEPTH, ...) hold only zeros: no sub-daily route command has written them since a reach's start of day cleared them; 0 (program start, reset) when they may hold values

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_daily_values();

}  // namespace okav
