// Sub-daily work arrays of HRUs, subbasins and reaches.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array2<float, ObjectFirst> RAINSUB;        // Precipitation on the HRU in each step (mm): the measured sub-daily record
extern Array2<float, ObjectFirst> FRAD;           // Fraction of the day's solar radiation falling in each step (the fractions of a day sum to 1)
extern Array1<float> RSTPBSB;        // Scratch copy of the step precipitation of the HRU whose weather is being copied to the other HRUs ... (mm)
extern Array1<float> PRECIPDT;       // Step precipitation of the current HRU (mm), shifted by one
extern Array2<float, ObjectFirst> OVRLND_DT;      // Overland step inflow to the HRU (mm), added to PRECIPDT
extern Array1<float> HHQDAY;         // Surface runoff of the current HRU in each step (mm)
extern HruArray3<float, ObjectMiddle> HHSURF_BS;      // Surface-runoff lag store of the HRU at the end of each step: index 1 water (mm), 2 sediment (t)
extern HruArray2<float, ObjectFirst> HHSEDY;         // Sediment yield of the HRU in each step (t), then lagged through HHSURF_BS and reduced by the HRU's pond
extern Array1<float> UBNRUNOFF;      // Runoff from the connected impervious area of the current urban HRU in each step (mm), never negative
extern Array1<float> UBNTSS;         // Suspended solids washed off the current urban HRU in each step (t)
extern Array2<float, ObjectFirst> SUB_SUBP_DT;    // Area-weighted precipitation on the subbasin in each step (mm)
extern Array2<float, ObjectFirst> SUB_ATMP;       // Area-weighted air temperature of the subbasin in each step (deg C)
extern Array2<float, ObjectFirst> SUB_HHWTMP;     // Water temperature of the subbasin's outflow in each step (deg C) = 0.75 x SUB_ATMP + 5
extern Array2<float, ObjectFirst> SUB_HHQD;       // Surface runoff of the subbasin in each step (mm over the subbasin)
extern Array2<float, ObjectFirst> SUB_HHSEDY;     // Sediment of the subbasin in each step (t): the same treatment with HHSEDY + UBNTSS and the carry-over HSDSAVE
extern Array2<float, ObjectFirst> SUB_UBNRUNOFF;  // Area-weighted HHQDAY + UBNRUNOFF of the HRUs that drain to the subbasin's urban structural BMPs (mm)
extern Array2<float, ObjectFirst> SUB_UBNTSS;     // Area-weighted HHSEDY + UBNTSS of those HRUs (t)
// The unit hydrographs and their carry-overs keep each ordinate's subbasins
// together (the first index fastest): a hydrograph is a few steps long where
// the subbasins are small, and the ordinates no subbasin reaches take no memory.
extern Array2<float> UH;                          // Ordinates of the subbasin's sub-daily unit hydrograph
extern Array2<float> HQDSAVE;                     // Part of the subbasin's routed surface runoff that falls beyond the end of the day (mm)
extern Array2<float> HSDSAVE;                     // The same carry-over for sediment (t)
extern Array1<float> HRCHWTR;        // Water in the reach at the start of each step (m3): the reach's stored water for step 1
extern Array1<float> HRTWTR;         // Water leaving the reach in each step (m3); reduced by irrigation diversions and consumptive use
extern Array1<float> HHSTOR;         // Water stored in the reach at the end of each step (m3)
extern Array1<float> HDEPTH;         // Flow depth in each step (m)
extern Array1<float> HHAREA;         // Cross-sectional flow area in each step (m2)
extern Array1<float> HSDTI;          // Flow rate in each step (m3/s)
extern Array1<float> HHTIME;         // Travel time through the reach in each step (hours)
extern Array1<float> HSEDYLD;        // Sediment leaving the reach in each step (t)
extern Array1<float> HSEDST;         // Sediment stored in the reach at the end of each step (t)
extern Array1<float> HORGN;          // Organic nitrogen concentration in each step (mg/L)
extern Array1<float> HORGP;          // Organic phosphorus concentration (mg/L)
extern Array1<float> HNO3;           // Nitrate nitrogen concentration (mg/L)
extern Array1<float> HNH4;           // Ammonium nitrogen concentration (mg/L)
extern Array1<float> HNO2;           // Nitrite nitrogen concentration (mg/L)
extern Array1<float> HSOLP;          // Soluble phosphorus concentration (mg/L)
extern Array1<float> HALGAE;         // Algal biomass concentration (mg/L)
extern Array1<float> HCHLA;          // Chlorophyll-a concentration (mg/L)
extern Array1<float> HBOD;           // Carbonaceous oxygen demand concentration (mg/L)
extern Array1<float> HDISOX;         // Dissolved oxygen concentration (mg/L)
extern Array1<float> HSOLPST;        // Dissolved pesticide concentration (mg/m3)
extern Array1<float> HSORPST;        // Sorbed pesticide concentration (mg/m3)
extern Array1<float> RHY;            // Hydraulic radius in each step (m)
extern Array1<float> HRTEVP;         // Evaporation from the reach in each step (m3)
extern Array1<float> HRTTLC;         // Transmission loss from the reach in each step (m3)
extern Array1<float> HBACTP;         // Persistent bacteria in each step, in the units of the hydrograph record
extern Array1<float> HBACTLP;        // Less persistent bacteria in each step, in the units of the hydrograph record

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_subdaily();

}  // namespace okav
