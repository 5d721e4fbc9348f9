// Process constants and the working values of operations.
#pragma once

#include "state/array.hpp"

namespace okav {

extern float BACTP_SOL_DECAY;         // Net decay rate of persistent bacteria in the soil solution = BACTP_SOL_DIE - BACTP_SOL_GROW (1/day at 20 deg C)
extern float BACTLP_SOL_DECAY;        // Net decay rate of less persistent bacteria in the soil solution = BACTLP_SOL_DIE - BACTLP_SOL_GROW (1/day).
extern float BACTP_SORB_DECAY;        // Net decay rate of persistent bacteria sorbed to soil = BACTP_SORB_DIE - BACTP_SORB_GROW (1/day).
extern float BACTLP_SORB_DECAY;       // Net decay rate of less persistent bacteria sorbed to soil = BACTLP_SORB_DIE - BACTLP_SORB_GROW (1/day).
extern float BACTP_PLT_DECAY;         // Net decay rate of persistent bacteria on foliage = BACTP_PLT_DIE - BACTP_PLT_GROW (1/day).
extern float BACTLP_PLT_DECAY;        // Net decay rate of less persistent bacteria on foliage = BACTLP_PLT_DIE - BACTLP_PLT_GROW (1/day).
extern float WATER_UPTAKE_DIST;       // Depth-distribution parameter of plant water uptake
extern float WATER_UPTAKE_NORM;       // Normaliser 1 - exp(-WATER_UPTAKE_DIST) of the depth distribution of plant water uptake.
extern float N_UPTAKE_NORM;           // Normaliser 1 - exp(-N_UPTAKE_DIST) of the depth distribution of plant nitrogen uptake.
extern float P_UPTAKE_NORM;           // Normaliser 1 - exp(-P_UPTAKE_DIST) of the depth distribution of plant phosphorus uptake.
extern float SNOW_COVER_C1;           // First coefficient of the areal snow-cover curve: covered fraction = s / (s + exp(C1 - C2 s))
extern float SNOW_COVER_C2;           // Second coefficient of that curve.
extern float ACTIVE_N_FRAC;           // Fraction of the humus organic nitrogen that is in the active pool
extern float URBAN_ABSTR;             // Depression storage still available on impervious urban area (mm)
extern float CHLA_ALGAE_RATIO;        // Chlorophyll-a per unit of algal biomass; converts between algae and chlorophyll-a.
extern float ALGAE_N_FRAC;            // Fraction of algal biomass that is nitrogen.
extern float ALGAE_P_FRAC;            // Fraction of algal biomass that is phosphorus.
extern float ALGAE_O2_PROD;           // Oxygen produced per unit mass of algal growth.
extern float ALGAE_O2_RESP;           // Oxygen taken up per unit mass of algal respiration.
extern float NH3_OX_O2;               // Oxygen taken up per unit mass of ammonium nitrogen oxidised to nitrite.
extern float NO2_OX_O2;               // Oxygen taken up per unit mass of nitrite nitrogen oxidised to nitrate.
extern float ALGAE_RESP_RATE;         // Local algal respiration rate (1/day at 20 deg C; 1/h with TIME_STEP_OPTION 3); QUAL2E routing later sets it to 1
extern float PAR_FRAC;                // Fraction of solar radiation that is photosynthetically active.
extern float ALGAE_LIGHT_SAT;         // Half-saturation coefficient of light in the algal light factor
extern float ALGAE_N_HALFSAT;         // Half-saturation concentration of nitrogen for algal growth (mg N/L): nitrogen factor = N / (N + this value)
extern float ALGAE_P_HALFSAT;         // Half-saturation concentration of phosphorus for algal growth (mg P/L).
extern float LIGHT_EXT_BASE;          // Non-algal part of the light extinction coefficient (1/m)
extern float LIGHT_EXT_LINEAR;        // Linear algal self-shading coefficient of the light extinction.
extern float LIGHT_EXT_NONLINEAR;     // Non-linear (power 2/3) algal self-shading coefficient of the light extinction.
extern float ALGAE_NH3_PREF;          // Preference factor of algae for ammonium over nitrate (fraction).
extern float SUB_CHLA_COEF;           // Coefficient turning the algal term of the subbasin runoff into the chlorophyll-a concentration of its outflow
extern float ROUTED_PEST_SOLUBILITY;  // Water solubility of the pesticide routed through reaches (ROUTED_PEST)
extern int OP_PEST_ID;                // Pesticide-database number of the current pesticide application
extern float OP_PEST_KG;              // Amount of active ingredient applied by the current pesticide operation (kg/ha)
extern float OP_PEST_DEPTH;           // Incorporation depth of the current pesticide application (mm).
extern int OP_FERT_ID;                // Fertiliser-database number of the current fertiliser application
extern float OP_FERT_KG;              // Amount of fertiliser applied by the current operation (kg/ha).
extern float OP_FERT_SURFACE;         // Fraction of the current fertiliser application placed in the top soil layer
extern int OP_TILL_ID;                // Tillage-database number of the implement of the current tillage operation
extern float OP_SWEEP_EFF;            // Removal efficiency of the current street-sweeping operation (fraction of the accumulated solids removed).
extern float OP_SWEEP_FRAC;        // Curb fraction of the current street-sweeping operation (share of the curb length the sweeping reaches)
extern float OP_BURN_FRAC;            // Fraction of plant biomass, plant nitrogen and phosphorus
extern float OP_BIO_INIT;             // Initial plant biomass given with the current planting operation (kg/ha).
extern float OP_LAI_INIT;             // Initial leaf area index given with the current planting operation (m2/m2; used when above 0).
extern float OP_CN2;                  // Curve number for average moisture given with the current planting, harvest-and-kill or tillage operation
extern float OP_HI_OVERRIDE;          // Harvest index given with the current harvest operation, replacing the plant's own when above 0.
extern float OP_HK_HI_OVERRIDE;       // Harvest index given with the current harvest-and-kill operation
extern float OP_HARV_EFF;             // Harvest efficiency of the current harvest-only operation: fraction of the harvested yield that is removed
extern float FERT_NO3_APP;            // Nitrate nitrogen of the current fertiliser application = amount x mineral-N fraction x (1 - ammonium fraction) (kg N/ha)
extern float FERT_NH3_APP;            // Ammonium nitrogen of the current application = amount times mineral-N fraction times ammonium ... (kg N/ha)
extern float FERT_ORGN_APP;           // Organic nitrogen of the current application = amount times organic-N fraction (kg N/ha).
extern float FERT_MINP_APP;           // Mineral phosphorus of the current application = amount times mineral-P fraction (kg P/ha).
extern float FERT_ORGP_APP;           // Organic phosphorus of the current application = amount times organic-P fraction (kg P/ha).
extern float IRR_SQ_FRAC;             // Fraction of the irrigation depth about to be applied that becomes irrigation runoff
extern float PEAK_FLOW_RATE;          // Peak flow rate (m3/s) of the unit being processed: in the land phase the HRU's peak runoff rate of the day
extern float LAYER_PERC;              // Water percolating out of the soil layer being routed (mm)
extern float LAYER_LATQ;              // Lateral flow out of the soil layer being routed (mm), at most LAYER_FC_EXCESS
extern float LAYER_QTILE;             // Tile flow out of the soil layer being routed (mm)
extern float LAYER_FC_EXCESS;         // Water above field capacity in the soil layer being routed (mm).
extern float CRACK_FLOW_LEFT;         // Crack flow still to be placed in soil layers (mm)
extern float CRACK_VOL_OFFSET;        // Amount added to the crack volume of each layer and taken off again when crack flow is placed. Nothing sets it
extern float WTAB_HEIGHT;             // Height of the water table above the impervious layer used for tile flow (mm)
extern float WTAB_SOL;                // Column  WTAB SOLm of the HRU output records (daily, monthly, yearly, average annual). Nothing sets it
extern float DOX_SATURATION;          // Saturation concentration of dissolved oxygen at the water temperature of the object being processed ... (mg O2/L)
extern float RCH_FLOW_AREA;           // Cross-sectional area of flow in the reach being routed (m2)
extern float PST_SOL_OUT;             // Dissolved pesticide leaving with the outflow of the object being routed
extern float PST_SORB_OUT;            // Sorbed pesticide leaving with the outflow, in the same two forms as PST_SOL_OUT.
extern float WATERSHED_KM2;           // Area of the watershed (km2): the sum of SUB_KM of every subbasin read
extern float SMX_PREV;                // Maximum retention (mm) of the HRU whose curve numbers last changed, as it was before the change
extern float WATERSHED_HA;            // Area of the watershed (ha) = WATERSHED_KM2 times 100
extern int DAY30_RING_INDEX;          // Slot 1..30 of the 30-day running arrays, advanced each day and wrapping from 30 to 1.
extern int DEPOSITION_MONTH_INDEX;    // Slot of the current month in the monthly atmospheric-deposition series
extern int DEP_FIRST_MONTH;           // Month of the first record of the monthly atmospheric-deposition series.
extern int DEP_FIRST_YEAR;            // Calendar year of the first record of the monthly atmospheric-deposition series.
extern int LU_UPDATE_NEXT;            // Number of the next land-use update of the land-use update table
extern int READ_MONTH;                // Month counter of two start-up readers
extern int RNG_CYCLE_CODE_SAVED;      // Copy of the random-number cycle code kept with the stored initial state and restored before each later pass.
extern float RAIN_AMOUNT_SCALE;       // Scale factor of the rainfall amounts drawn from the mixed-exponential distribution (-ln u)
extern int LANDSCAPE_ROUTING_FLAG;    // 1 when any HRU line of a subbasin file carries a positive landscape-routing flag
extern Text<80> VERSION_BANNER;       // Version banner OKAV Nov 14 2012    VER 2012/Rev 582 padded with blanks to 80 characters
extern Text<13> DTP_FILE_NAME;        // Detention-pond file of the subbasin.
extern Text<13> WTP_FILE_NAME;        // Wet-pond file of the subbasin.
extern Text<13> RI_FILE_NAME;         // Retention-irrigation basin file of the subbasin.
extern Text<13> SF_FILE_NAME;         // Sedimentation-filtration basin file of the subbasin

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_process_constants();

}  // namespace okav
