// HRU tile drains, groundwater, irrigation and water use.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::DDRAIN> DDRAIN;       // Depth of the tile drains below the surface (mm)
extern Array1<float> TDRAIN;       // Time to drain the soil to field capacity (hours)
extern Array1<float> GDRAIN;       // Lag time of tile flow reaching the channel (hours)
extern HruValue<&HruValueRecord::LDRAIN> LDRAIN;         // Soil layer that holds the drains: the first layer whose bottom lies deeper than DDRAIN
extern HruValue<&HruValueRecord::TILE_TTIME> TILE_TTIME;   // Fraction of the tile-flow lag store released each day: 1 - exp(-24 / GDRAIN) with tile drains and GDRAIN > 0.01, else 0
extern Array1<float> SDRAIN;       // Distance between the tile drains (mm), for the drainage-equation method
extern Array1<float> DRAIN_CO;     // Drainage coefficient, the most the drains remove in a day (mm/day)
extern Array1<float> PC;           // Pump capacity of the drainage system (mm/hour)
extern Array1<float> LATKSATF;     // Multiplier of the saturated conductivity for lateral flow to the drains
extern HruValue<&HruValueRecord::SHALLST> SHALLST;      // Water in the shallow aquifer (mm)
extern HruValue<&HruValueRecord::DEEPST> DEEPST;       // Water in the deep aquifer (mm); an initial value of 0 or less becomes 1000
extern Array1<float> GWHT;         // Height of the groundwater table (m)
extern Array1<float> GW_SPYLD;     // Specific yield of the shallow aquifer (m3/m3)
extern HruValue<&HruValueRecord::GWQMN> GWQMN;        // Shallow-aquifer water needed before return flow to the channel occurs (mm)
extern HruValue<&HruValueRecord::GW_REVAP> GW_REVAP;     // Revap coefficient: share of potential evapotranspiration that can move from the shallow aquifer back into the soil
extern HruValue<&HruValueRecord::REVAPMN> REVAPMN;      // Shallow-aquifer water needed before revap occurs (mm)
extern HruValue<&HruValueRecord::RCHRG_DP> RCHRG_DP;     // Fraction of the day's recharge that goes to the deep aquifer
extern Array1<float> DELAY;        // Delay of recharge through the vadose zone (days)
extern HruValue<&HruValueRecord::GW_DELAYE> GW_DELAYE;    // Recharge lag factor = exp(-1 / (DELAY + 1e-6))
extern Array1<float> ALPHA_BF;     // Baseflow recession constant of the shallow aquifer (1/days)
extern HruValue<&HruValueRecord::ALPHA_BFE> ALPHA_BFE;    // exp(-ALPHA_BF), the daily recession factor of the shallow-aquifer return flow
extern Array1<float> ALPHA_BF_D;   // Baseflow recession constant of the deep aquifer (1/days), an optional last value of the groundwater file
extern HruValue<&HruValueRecord::ALPHA_BFE_D> ALPHA_BFE_D;  // exp(-ALPHA_BF_D), the daily recession factor of the deep-aquifer return flow
extern HruValue<&HruValueRecord::RCHRG> RCHRG;        // Recharge entering the aquifers today (mm)
extern HruValue<&HruValueRecord::RCHRG_SRC> RCHRG_SRC;    // Water that water use returned to the shallow aquifer (mm), waiting for the HRU's next recharge, which takes it
extern HruValue<&HruValueRecord::GW_Q> GW_Q;         // Return flow from the shallow aquifer to the channel today (mm)
extern HruValue<&HruValueRecord::GW_QDEEP> GW_QDEEP;     // Return flow from the deep aquifer to the channel today (mm)
extern Array1<int> IRRSC;          // Default irrigation source code of the HRU; below 1 it becomes 5
extern Array1<int> IRRNO;          // Default irrigation source location; below 1 it becomes the HRU's own number
extern Array1<float> DIVMAX;       // Largest daily diversion from a reach for the HRU: a positive value in mm
extern Array1<float> FLOWMIN;      // Smallest reach flow that must stay in the reach before water is diverted (m3/s)
extern Array1<float> FLOWFR;       // Fraction of the reach flow above FLOWMIN that may be diverted
extern Array1<int> IRR_SC;         // Source code of the scheduled irrigation operation last executed
extern Array1<int> IRR_NO;         // Source location of that operation; below 1 it takes the HRU's subbasin number HRU_SUB
extern Array1<float> IRRAMT;       // Depth of water of the scheduled irrigation (mm)
extern Array1<float> IRREFM;       // Efficiency of the scheduled irrigation (fraction)
extern Array1<float> IRRSQ;        // Surface runoff ratio of the scheduled irrigation (fraction of the applied water that runs off)
extern HruValue<&HruValueRecord::IRR_FLAG> IRR_FLAG;       // 1 when a scheduled irrigation operation of the HRU was executed today
extern Array1<int> IRR_SCA;        // Source code of automatic irrigation; below 1 it takes IRRSC
extern Array1<int> IRR_NOA;        // Source location of automatic irrigation; below 1 it takes the HRU's subbasin number HRU_SUB
extern Array1<float> IRR_MX;       // Largest depth applied by one automatic irrigation (mm)
extern Array1<float> IRR_EFF;      // Efficiency of automatic irrigation (fraction)
extern Array1<float> IRR_ASQ;      // Surface runoff ratio of automatic irrigation
extern Array1<int> IRRA_FLAG;      // 1 once automatic irrigation has been switched on for the HRU (read by reservoir-sourced irrigation)
extern HruValue<&HruValueRecord::AIRD> AIRD;         // Irrigation water applied to the HRU that infiltrates (mm) = applied depth
extern HruValue<&HruValueRecord::SHALLIRR> SHALLIRR;     // Water taken today from this HRU's shallow aquifer for irrigation (mm)
extern HruValue<&HruValueRecord::DEEPIRR> DEEPIRR;      // Water taken today from this HRU's deep aquifer for irrigation, in the same way (mm)
extern Array1<float> AAIRR;        // Irrigation water applied (infiltrating and running off) in the printed years (mm), summed outside the warm-up years
extern Array1<int> IRN;            // Number of irrigations of the printed years
extern HruArray2<float> WUPND;        // Daily withdrawal from the HRU's pond in the month (10^4 m3/day)
extern HruArray2<float> WUSHAL;       // Daily withdrawal from the shallow aquifer in the month (10^4 m3/day), scaled the same way (see RCHRG_SRC)
extern HruArray2<float> WUDEEP;       // Daily withdrawal from the deep aquifer in the month (10^4 m3/day), scaled the same way
extern Array1<float> FSRED;        // Fraction of the runoff load that passes the HRU's edge-of-field filter strip: 1 - (4.5 x width + 12) / 100, else 1

// --- Further values ---
extern Array1<float> IRRSALT;      // salt concentration of the irrigation water
extern Array1<float> TILE_OUT;     // tile outflow of the pothole today (mm)
extern Array1<float> TILE_SEDO;    // sediment in the pothole tile outflow (t)
extern Array1<float> TILE_NO3O;    // nitrate in the pothole tile outflow (kg N/ha)
extern Array1<float> TILE_SOLPO;   // soluble P in the pothole tile outflow (kg P/ha)
extern Array1<float> TILE_ORGNO;   // organic N in the pothole tile outflow (kg N/ha)
extern Array1<float> TILE_ORGPO;   // organic P in the pothole tile outflow (kg P/ha)
extern Array1<float> TILE_MINPAO;  // active mineral P in the pothole tile outflow (kg P/ha)
extern Array1<float> TILE_MINPSO;  // stable mineral P in the pothole tile outflow (kg P/ha)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_groundwater();

}  // namespace okav
