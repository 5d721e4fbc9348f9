// HRU weather, snow, surface runoff and soil water.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::SUBP> SUBP;         // Precipitation on the HRU today (mm), measured or generated, after the subbasin's climate-change shift
extern HruValue<&HruValueRecord::TMX> TMX;          // Maximum air temperature today (deg C)
extern HruValue<&HruValueRecord::TMN> TMN;          // Minimum air temperature today (deg C)
extern HruValue<&HruValueRecord::HRU_RA> HRU_RA;       // Solar radiation reaching the HRU today (MJ/m2)
extern HruValue<&HruValueRecord::HRU_RMX> HRU_RMX;      // Largest possible solar radiation at the HRU today (MJ/m2)
extern HruValue<&HruValueRecord::DAYL> DAYL;         // Length of today (hours)
extern HruValue<&HruValueRecord::RHD> RHD;          // Relative humidity today (fraction, within [0.01, 0.99])
extern HruValue<&HruValueRecord::U10> U10;          // Wind speed today (m/s)
extern HruValue<&HruValueRecord::NPCP> NPCP;           // Wet-day chain state of the generator: 1 after a dry day, 2 after a wet day (index into PR_W)
extern HruValue<&HruValueRecord::TMP_HI> TMP_HI;       // Maximum temperature in force for the hourly temperature curve (deg C)
extern HruValue<&HruValueRecord::TMP_LO> TMP_LO;       // Minimum temperature in force for the hourly temperature curve (deg C)
extern HruArray2<float> PCPBAND;      // Precipitation in each elevation band today (mm), the HRU's precipitation corrected by the lapse rate; 0 on dry days
extern HruArray2<float> TAVBAND;      // Mean air temperature in each band today (deg C), corrected by the temperature lapse rate
extern HruArray2<float> TMXBAND;      // Maximum air temperature in each band today (deg C)
extern HruArray2<float> TMNBAND;      // Minimum air temperature in each band today (deg C)
extern HruArray2<int> RNDSEED;        // Seeds of the HRU's ten random-number streams; row 10 is a copy of row IDG(6) for the sub-daily rainfall generator
extern HruValue<&HruValueRecord::RND2> RND2;         // The uniform number last drawn from the radiation stream
extern HruValue<&HruValueRecord::RND3> RND3;         // The uniform number last drawn from the precipitation stream
extern HruValue<&HruValueRecord::RND8> RND8;         // The uniform number last drawn from the maximum-temperature stream
extern HruValue<&HruValueRecord::RND9> RND9;         // The uniform number last drawn from the minimum-temperature stream
extern HruArray2<float> WGNCUR;       // Today's three cross-correlated normal residuals of the weather generator: 1 maximum, 2 minimum temperature, 3 radiation
extern HruArray2<float> WGNOLD;       // The same three residuals of the previous day (same index meaning), from which today's are computed
extern HruValue<&HruValueRecord::CANMX> CANMX;        // Largest amount of water the canopy can hold when fully developed (mm)
extern HruValue<&HruValueRecord::CANSTOR> CANSTOR;      // Water held on the canopy (mm); filled by interception, emptied by canopy evaporation
extern HruValue<&HruValueRecord::SNO_HRU> SNO_HRU;      // Water equivalent of the snow pack on the HRU (mm)
extern HruArray2<float> SNOEB;        // Water equivalent of the snow pack in each elevation band (mm)
extern HruValue<&HruValueRecord::SNOTMP> SNOTMP;       // Temperature of the snow pack (deg C)
extern HruArray2<float> SNOTMPEB;     // Temperature of the snow pack in each elevation band (deg C)
extern HruValue<&HruValueRecord::SURFQ> SURFQ;        // Surface runoff generated on the HRU today, before the runoff lag (mm)
extern HruValue<&HruValueRecord::QIRD> QIRD;         // Part of an irrigation that runs off (mm)
extern HruValue<&HruValueRecord::OVRLND> OVRLND;       // Overland inflow to the HRU (mm), added to the day's precipitation
extern HruValue<&HruValueRecord::RUNON> RUNON;        // Water landscape routing ran onto the HRU since its last day and the HRU kept (soil, pothole, groundwater waiting for its aquifer; mm over the HRU), booked as the HRU's inflow by its next day's sums
extern HruValue<&HruValueRecord::SWTRG> SWTRG;          // Green and Ampt rainfall-event switch: set to 1 when a day's rainfall (the sum of its steps) exceeds 12 mm
extern HruValue<&HruValueRecord::NEWRTI> NEWRTI;       // Green and Ampt infiltration rate of the last sub-daily step (mm/h)
extern HruArray2<float> SURF_BS;      // Surface-runoff lag store of the HRU (mm)
extern HruValue<&HruValueRecord::BRT> BRT;          // Fraction of the surface-runoff lag store released to the channel each day
extern HruValue<&HruValueRecord::LATQ> LATQ;         // Lateral subsurface flow from the profile today (mm): first as generated, then after the lag the part reaching the channel
extern HruValue<&HruValueRecord::LAT_TTIME> LAT_TTIME;    // Lateral flow travel time: read from the HRU general file (days)
extern HruArray2<float> BSS;          // Lag stores of subsurface flow: 1 lateral flow (mm), 2 nitrate in lateral flow (kg/ha), 3 tile flow (mm), 4 tile nitrate (kg/ha)
extern Array1<float> TILEQ;        // Tile flow out of the HRU's pothole on the HRU's current day (mm), the tile part handed to landscape routing
extern HruValue<&HruValueRecord::SEPBTM> SEPBTM;       // Percolation out of the bottom of the soil profile today (mm)
extern HruValue<&HruValueRecord::QDR> QDR;          // Water yield of the HRU today (mm): lagged surface runoff + lateral flow + return flows + tile flow, after its water bodies
extern HruValue<&HruValueRecord::QDAYOUT> QDAYOUT;      // Surface runoff of the HRU today after its water bodies (mm)
extern HruValue<&HruValueRecord::SOL_SW> SOL_SW;       // Water in the soil profile above wilting point (mm), the sum of the layers' water
extern Array1<float> FFC;          // Initial soil water as a fraction of field capacity, from the weather-statistics file of the HRU's subbasin
extern HruValue<&HruValueRecord::ESCO> ESCO;         // Soil evaporation compensation factor: the basin value for every HRU
extern HruValue<&HruValueRecord::EPCO> EPCO;         // Plant uptake compensation factor: set like ESCO
extern HruValue<&HruValueRecord::DEP_IMP> DEP_IMP;      // Depth to the impervious layer (mm); 0 or less becomes the basin default DEP_IMP_DEFAULT
extern Array1<float> WAT_TBL;      // Depth of the perched water table below the surface (mm) used by the water-table method, at most DEP_IMP
extern Array1<float> SOL_SWPWT;    // Profile soil water at the previous water-table update (mm)
extern HruValue<&HruValueRecord::WTAB> WTAB;         // Depth of the shallow water table (m); starts at 0.8
extern HruValue<&HruValueRecord::WTAB_MN> WTAB_MN;      // Shallowest water-table depth (m): set to 0 at every update
extern HruValue<&HruValueRecord::WTAB_MX> WTAB_MX;      // Deepest water-table depth (m): set to 2.5 at every update
extern HruArray2<float> EO_30D;       // Ring of the last 30 days' potential evapotranspiration (mm)
extern HruArray2<float> RFQEO_30D;    // Ring of the last 30 days' water surplus (mm) = precipitation - surface runoff - potential evapotranspiration

// --- Further values ---
extern Array1<float> INIT_ABSTRC;  // initial abstraction of urban runoff left today (mm)
extern Array1<float> TMPAVP;       // average air temperature of the previous day (deg C)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_water();

}  // namespace okav
