// Basin-wide parameters of the basin and water-quality files.
#pragma once

#include "state/array.hpp"

namespace okav {

extern int TIME_STEP_OPTION;             // Rainfall, runoff and routing time step. 0: daily rainfall, runoff by the curve-number method, daily routing
extern int PET_METHOD_OPTION;            // Potential evapotranspiration method: 0 Priestley-Taylor, 1 Penman-Monteith, 2 Hargreaves
extern Text<13> PET_FILE_NAME;           // Name of the measured potential-evapotranspiration file
extern int CN_METHOD_OPTION;             // Daily curve-number retention: 0 from the day's soil water, 1 SCI carried by a daily balance, 2 as 1 capped
extern int CRACK_FLOW_FLAG;              // 1: crack (bypass) flow is modelled (crack volume, crack flow routed through the layers); other values: none
extern int CH_ROUTING_OPTION;            // Channel flow routing: 0 variable storage (Variable Storage routing method), 1 Muskingum
extern int CH_DEGRADE_FLAG;              // 1: channel dimensions change by deposition and degradation in the channel sediment routing
extern int SUBDAILY_CH_EROSION_OPTION;   // Transport-capacity equation of the sub-daily channel sediment routing
extern int CARBON_OPTION;                // Soil carbon and organic-nutrient model: 0 default mineralisation, 1 soil carbon model 1, 2 soil carbon model 2
extern int PMIN_MODEL_FLAG;              // Mineral phosphorus model: 1 the model with the fixed availability index P_AVAIL_INDEX
extern int CFACTOR_METHOD_FLAG;          // Cover-factor method of the erosion equation: 0 the plant minimum cover factor with residue
extern int UH_METHOD_OPTION;             // Shape of the sub-daily unit hydrograph: 1 triangular, 2 gamma-shaped with UH_GAMMA_SHAPE
extern int TILE_EQ_FLAG;                 // 1: tile flow by the drainage-equation method of DRAINS with the HRU drain parameters
extern int WTAB_METHOD_FLAG;             // Water-table method of percolation
extern int DEP_STORAGE_CALC_FLAG;        // 1: the depressional storage of a drained HRU is computed each day
extern int ATMO_DEP_OPTION;              // Form of the atmospheric deposition file: 0 one set of values per subbasin
extern int ROUTED_PEST;                  // Pesticide routed through the reaches: at input the pesticide-database number of that pesticide, 0 for none
extern float SNOWFALL_TEMP;              // Air temperature below which precipitation falls as snow (degrees C)
extern float SNOWMELT_TEMP;              // Base temperature of snow melt (degrees C); copied into SUB_SMTMP likewise.
extern float MELT_FACTOR_MIN;            // Minimum snow-melt factor of the year (mm/degrees C/day)
extern float SNOWPACK_TEMP_LAG;          // Snow-pack temperature lag factor (fraction); copied into SUB_TIMP likewise.
extern float SNOW_COVER_FULL_MM;         // Snow water content at and above which the HRU is fully covered by snow (mm).
extern float SNOW_COVER_HALF_FRAC;       // Snow water content, as a fraction of SNOW_COVER_FULL_MM, at which half of the HRU is covered
extern float INIT_SW_FRAC;               // Initial soil water as a fraction of field capacity
extern float SURQ_LAG_COEF;              // Surface-runoff lag coefficient
extern float HALFHR_RAIN_ADJ;            // Factor on the maximum half-hour rainfall fraction that derives from the weather-generator statistics.
extern float FROZEN_CN_COEF;             // Frozen-soil coefficient of the daily curve number
extern float CN_RET_ADJ;                 // Factor on the maximum retention SMX in the soil-moisture retention of the daily curve number
extern float CN_RET_CAP_FACTOR;          // Factor of the maximum retention that caps the daily retention SCI under CN_METHOD_OPTION 2.
extern float UH_TIMEBASE_ADJ;            // Hours added to the time base of the sub-daily unit hydrograph (h)
extern float UH_GAMMA_SHAPE;             // Shape exponent of the gamma-shaped sub-daily unit hydrograph (UH_METHOD_OPTION 2).
extern float BFLO_DIST;                  // Share (0 to 1) of the day's baseflow spread over the sub-daily steps in proportion to their rainfall; the rest is spread evenly
extern float DORMANCY_HOURS;             // Day-length margin of the dormancy period (h)
extern float RAIN_NO3_CONC;              // Nitrate concentration of rain (mg N/L); used for every subbasin when no atmospheric deposition file is named.
extern float HUMUS_MIN_RATE;             // Rate coefficient of the mineralisation of the active humus organic nutrients (1/day).
extern float N_UPTAKE_DIST;              // Depth-distribution parameter of plant nitrogen uptake.
extern float P_UPTAKE_DIST;              // Depth-distribution parameter of plant phosphorus uptake.
extern float NO3_PERC_COEF;              // Nitrate percolation coefficient
extern float P_PERC_COEF;                // Phosphorus percolation coefficient
extern float P_PART_COEF;                // Phosphorus soil partitioning coefficient (m3/Mg)
extern float P_AVAIL_INDEX;              // Phosphorus availability index (fraction); under the dynamic phosphorus model a per-layer working value kept within 0.05..0.9
extern float RESIDUE_DECAY_COEF;         // Residue decomposition coefficient (fraction per day)
extern float RESIDUE_DECAY_MIN;          // Minimum daily residue decay used by the default mineralisation routine.
extern float DENIT_RATE_COEF;            // Exponential rate coefficient of denitrification.
extern float DENIT_SW_THRESHOLD;         // Soil-water factor at and above which denitrification occurs.
extern float NFIX_COEF;                  // Weight c of the nitrogen-fixation estimate against the plant's remaining nitrogen demand (1 - c)
extern float PEST_PERC_COEF;             // Pesticide percolation coefficient
extern float BACTP_SOL_DIE;              // Die-off factor of persistent bacteria in the soil solution (1/day).
extern float BACTP_SOL_GROW;             // Growth factor of persistent bacteria in the soil solution (1/day).
extern float BACTLP_SOL_DIE;             // Die-off factor of less persistent bacteria in the soil solution (1/day).
extern float BACTLP_SOL_GROW;            // Growth factor of less persistent bacteria in the soil solution (1/day).
extern float BACTP_SORB_DIE;             // Die-off factor of persistent bacteria sorbed to soil particles (1/day).
extern float BACTP_SORB_GROW;            // Growth factor of persistent bacteria sorbed to soil particles (1/day).
extern float BACTLP_SORB_DIE;            // Die-off factor of less persistent bacteria sorbed to soil particles (1/day).
extern float BACTLP_SORB_GROW;           // Growth factor of less persistent bacteria sorbed to soil particles (1/day).
extern float BACTP_PLT_DIE;              // Die-off factor of persistent bacteria on foliage (1/day).
extern float BACTP_PLT_GROW;             // Growth factor of persistent bacteria on foliage (1/day).
extern float BACTLP_PLT_DIE;             // Die-off factor of less persistent bacteria on foliage (1/day).
extern float BACTLP_PLT_GROW;            // Growth factor of less persistent bacteria on foliage (1/day).
extern float BACT_TEMP_ADJ;              // Temperature adjustment factor of every bacteria rate
extern float BACT_PART_COEF;             // Bacteria soil partitioning coefficient
extern float BACT_PERC_COEF;             // Bacteria percolation coefficient
extern float BACTP_MIN_LOSS;             // Minimum daily loss of persistent bacteria: subtracted after the daily decay of each pool
extern float BACTLP_MIN_LOSS;            // Minimum daily loss of less persistent bacteria, used likewise.
extern float BACTP_WASHOFF_FRAC;         // Fraction of the persistent bacteria on foliage washed off to the soil on a day with at least 2.54 mm of precipitation
extern float BACTLP_WASHOFF_FRAC;        // Fraction of the less persistent bacteria on foliage that is washed off likewise.
extern float MANURE_BACT_FRAC;           // Fraction of the bacteria applied with manure
extern float RCH_BACTP_DIEOFF;           // Die-off rate of persistent bacteria in streams (1/day at 20 degrees C)
extern float RCH_BACTLP_DIEOFF;          // Die-off rate of less persistent bacteria in streams (1/day at 20 degrees C), applied likewise.
extern float CFACTOR_RESIDUE_COEF;       // Coefficient c of the residue term exp(-c x surface residue cover) of the residue-and-canopy cover factor
extern float OVR_SPLASH_ATTEN;           // Coefficient c of the reduction of raindrop detachment by the step's runoff depth q (mm)
extern float OVR_DETACH_COEF;            // Coefficient of overland-flow detachment in sub-daily overland erosion
extern float OVR_DETACH_EXP;             // Exponent of the flow shear stress in overland-flow detachment.
extern float OVR_DETACH_ADJ;             // Further factor of overland-flow detachment.
extern float SED_STL_COEF;               // Coefficient c of the sediment settling factor exp(-c times d50) of HRU impoundments
extern float CH_PEAK_RATE_ADJ;           // Peak-rate factor of channel sediment routing: the peak flow is this factor times the mean flow of the reach.
extern float BAGNOLD_COEF;               // Coefficient of the maximum sediment concentration
extern float BAGNOLD_EXP;                // Velocity exponent of that maximum sediment concentration.
extern float CH_SED_VEL_THRESHOLD;       // Peak channel velocity (m/s) below which the simplified stream-power routing neither deposits nor degrades
extern float SED_MEDIAN_DIAM;            // Median particle diameter of the bed sediment used by the sub-daily channel sediment routing (mm)
extern float SED_SIZE_GSD;               // Geometric standard deviation of the particle-size distribution of the bed sediment
extern float MUSKINGUM_X;                // Weighting factor X of Muskingum channel routing.
extern float MUSKINGUM_WEIGHT_BANKFULL;  // Muskingum weight of the storage time constant at bankfull flow (the two weights are rescaled to sum 1)
extern float MUSKINGUM_WEIGHT_LOWFLOW;   // Muskingum weight of the storage time constant at one tenth of bankfull flow
extern float RCH_EVAP_COEF;              // Reach evaporation coefficient: the day's reach evaporation is this coefficient times the potential ... (mm converted to m)
extern float TLOSS_DEEP_FRAC;            // Fraction of the reach transmission losses that goes to the deep aquifer
extern float CNCOEF_DEFAULT;             // Default of the curve-number coefficient CNCOEF_SUB of a subbasin.
extern float DEP_IMP_DEFAULT;            // Default depth to the impervious layer DEP_IMP of an HRU.
extern float DDRAIN_DEFAULT;             // Default depth of the subsurface drains DDRAIN of an HRU.
extern float GW_NO3_HALFLIFE_DEFAULT;    // Default half-life of nitrate in the shallow aquifer of an HRU.
extern float CH_ONCO_DEFAULT;            // Default organic nitrogen concentration CH_ONCO of a reach channel.
extern float CH_OPCO_DEFAULT;            // Default organic phosphorus concentration CH_OPCO of a reach channel.
extern float BC1_DEFAULT;                // Default rate of ammonium oxidation to nitrite BC1 of a reach.
extern float BC2_DEFAULT;                // Default rate of nitrite oxidation to nitrate BC2 of a reach (1/day at 20 degrees C).
extern float BC3_DEFAULT;                // Default rate of hydrolysis of organic nitrogen to ammonium BC3 of a reach (1/day at 20 degrees C).
extern float BC4_DEFAULT;                // Default rate of mineralisation of organic phosphorus BC4 of a reach (1/day at 20 degrees C).
extern float ANION_EXCL_DEFAULT;         // Default anion-exclusion fraction ANION_EXCL of a soil.
extern float RE_DEFAULT;                 // Default of the drain parameter RE of an HRU.
extern float SDRAIN_DEFAULT;             // Default of the drain parameter SDRAIN of an HRU (unit of SDRAIN).
extern float DRAIN_CO_DEFAULT;           // Default of the drainage coefficient DRAIN_CO of an HRU (unit of DRAIN_CO)
extern float PC_DEFAULT;                 // Default of the drain parameter PC of an HRU (unit of PC).
extern float LATKSATF_DEFAULT;           // Default of the lateral conductivity factor LATKSATF of an HRU.
extern float SSTMAXD_DEFAULT;            // Default of the static maximum depressional storage SSTMAXD of an HRU (unit of SSTMAXD).

// --- Further values ---
extern int LIGHT_AVG_OPTION;             // averaging of light over the day for in-stream algal growth
extern float RES_BACTP_DIEOFF;           // die-off rate of persistent bacteria in reservoirs (1/day)
extern float RES_BACTLP_DIEOFF;          // die-off rate of less persistent bacteria in reservoirs (1/day)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_basin_parameters();

}  // namespace okav
