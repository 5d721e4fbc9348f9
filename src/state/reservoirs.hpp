// Reservoirs.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> RES_SUB;        // number of the subbasin in which the reservoir lies
extern Array1<int> MORES;          // month in which the reservoir begins to operate
extern Array1<int> IYRES;          // calendar year in which the reservoir begins to operate
extern Array1<float> RES_ESA;      // surface area at the emergency spillway (ha)
extern Array1<float> RES_EVOL;     // volume at the emergency spillway (m3)
extern Array1<float> RES_PSA;      // surface area at the principal spillway (ha)
extern Array1<float> RES_PVOL;     // volume at the principal spillway (m3)
extern Array1<float> BR1;          // coefficient of the surface-area relation: area (ha) = BR1 x volume (m3) ^ BR2
extern Array1<float> BR2;          // exponent of the surface-area relation, at most 0.9
extern Array1<float> RES_NSED;     // equilibrium (normal) sediment concentration of the reservoir water (t/m3)
extern Array1<float> VELSETLR;     // settling velocity of the median sediment particle (m/day)
extern Array1<float> SED_STLR;     // fraction of the sediment concentration above RES_NSED that remains after one day
extern Array1<float> RES_K;        // hydraulic conductivity of the reservoir bottom (mm/h)
extern Array1<float> EVRSV;        // Evaporation coefficient: evaporation = coefficient x the subbasin's potential evapotranspiration x surface area; 0.6 by default
extern Array1<int> IRESCO;         // release method
extern Array1<float> RES_RR;       // average release rate of the principal spillway for method 0 (m3/day)
extern Array2<float> OFLOWMX;      // largest daily outflow in each month (m3/day)
extern Array2<float> OFLOWMN;      // smallest daily outflow in each month (m3/day)
extern Array1<int> IFLOD1R;        // first month of the flood season (method 2)
extern Array1<int> IFLOD2R;        // last month of the flood season (method 2)
extern Array1<int> NDTARGR;        // number of days over which the storage is brought to its target (methods 1, 2 and 4)
extern Array2<float> STARG;        // target storage in each month (m3); 0 = derive the target from the flood season
extern Array2<float> WURESN;       // average daily withdrawal of water from the reservoir in each month (m3/day)
extern Array1<float> WURTNF;       // fraction of the withdrawal that returns to the reservoir's outflow
extern Array1<float> OFLOWMN_FPS;  // smallest daily outflow for method 4 (m3/day); the file gives it as a fraction of RES_PVOL
extern Array1<float> STARG_FPS;    // target storage for method 4 as a fraction of RES_PVOL
extern Array3<float> RES_OUT;      // measured average daily outflow of each month of each simulated year, for method 1 (m3/day)
extern Array1<float> RES_VOL;      // water stored in the reservoir (m3)
extern Array1<float> RES_SED;      // sediment concentration of the reservoir water (t/m3)
extern Array1<float> RES_SAN;      // Concentration of sand in the reservoir water (t/m3)
extern Array1<float> RES_SIL;      // Concentration of silt in the reservoir water (t/m3)
extern Array1<float> RES_CLA;      // Concentration of clay in the reservoir water (t/m3)
extern Array1<float> RES_SAG;      // Concentration of small aggregates in the reservoir water (t/m3)
extern Array1<float> RES_LAG;      // Concentration of large aggregates in the reservoir water (t/m3)
extern Array1<float> RES_GRA;      // Concentration of gravel in the reservoir water (t/m3)
extern Array1<float> RES_ORGN;     // organic nitrogen in the reservoir (kg)
extern Array1<float> RES_ORGP;     // organic phosphorus in the reservoir (kg)
extern Array1<float> RES_NO3;      // nitrate nitrogen in the reservoir (kg)
extern Array1<float> RES_NO2;      // nitrite nitrogen in the reservoir (kg)
extern Array1<float> RES_NH3;      // ammonium nitrogen in the reservoir (kg)
extern Array1<float> RES_SOLP;     // soluble phosphorus in the reservoir (kg)
extern Array1<float> RES_CHLA;     // chlorophyll-a in the reservoir water (kg)
extern Array1<float> RES_CBOD;     // carbonaceous oxygen demand in the reservoir water (kg), one completely mixed pool
extern Array1<float> RES_BACTP;    // persistent bacteria in the reservoir water (count), one completely mixed pool
extern Array1<float> RES_BACTLP;   // less persistent bacteria in the reservoir water (count), one completely mixed pool
extern Array2<float> RES_METALS;   // metals held in the reservoir water (kg), by metal 1-3 of the hydrograph record (HYD_CMTL1-HYD_CMTL3), one completely mixed pool
extern Array1<float> RES_SECI;     // Secchi depth of the reservoir (m)
extern Array1<int> IRES1;          // first month of the mid-year settling period
extern Array1<int> IRES2;          // last month of the mid-year settling period
extern Array2<float> PSETLR;       // settling velocity of phosphorus (m/day); 1 = in the months IRES1 to IRES2, 2 = in the other months
extern Array2<float> NSETLR;       // settling velocity of nitrogen (m/day); positions as PSETLR
extern Array1<float> CHLAR;        // chlorophyll-a production coefficient of the reservoir
extern Array1<float> SECCIR;       // water clarity coefficient of the reservoir (multiplies the Secchi depth)
extern Array1<float> LKPST_CONC;   // pesticide concentration in the reservoir water (mg/m3)
extern Array1<float> LKPST_MASS;   // pesticide in the reservoir water (mg): LKPST_CONC x RES_VOL at start-up
extern Array1<float> LKPST_REA;    // reaction (decay) rate of the pesticide in the water (1/day)
extern Array1<float> LKPST_VOL;    // volatilisation velocity of the pesticide (m/day)
extern Array1<float> LKPST_KOC;    // partition coefficient of the pesticide between suspended sediment and water (m3/g)
extern Array1<float> LKPST_STL;    // settling velocity of the sorbed pesticide (m/day)
extern Array1<float> LKPST_RSP;    // resuspension velocity of pesticide from the bed (m/day)
extern Array1<float> LKPST_MIX;    // mixing velocity between the water and the bed sediment (m/day)
extern Array1<float> LKSPST_CONC;  // pesticide concentration in the active bed sediment (mg/m3)
extern Array1<float> LKSPST_MASS;  // pesticide in the active bed sediment (mg): concentration x LKSPST_ACT x surface area at start-up
extern Array1<float> LKSPST_REA;   // reaction rate of the pesticide in the bed sediment (1/day)
extern Array1<float> LKSPST_BRY;   // burial velocity of the bed sediment pesticide (m/day)
extern Array1<float> LKSPST_ACT;   // depth of the active bed sediment layer (m); 0.03 where none is given
extern float RES_FLOW_IN;          // water entering the reservoir today (m3): HYD_FLOW of the inflow record
extern float RES_FLOW_OUT;         // water leaving the reservoir today (m3)
extern float RES_PRECIP;           // precipitation on the reservoir surface today (m3)
extern float RES_EVAP;             // evaporation from the reservoir today (m3)
extern float RES_SEEP;             // seepage through the reservoir bottom today (m3)
extern float RES_AREA;             // surface area of the reservoir today (ha), from BR1 and BR2
extern float RES_SED_IN;           // sediment entering today (t): HYD_SED of the inflow record
extern float RES_SED_OUT;          // sediment leaving today (t)
extern float RES_SED_SETTLED;      // sediment settled in the reservoir today (t)
extern float RES_SAN_IN;           // Sand entering the reservoir today (t): HYD_SAN of the inflow record
extern float RES_SIL_IN;           // Silt entering the reservoir today (t): HYD_SIL of the inflow record
extern float RES_CLA_IN;           // Clay entering the reservoir today (t): HYD_CLA of the inflow record
extern float RES_SAG_IN;           // Small aggregates entering the reservoir today (t): HYD_SAG of the inflow record
extern float RES_LAG_IN;           // Large aggregates entering the reservoir today (t): HYD_LAG of the inflow record
extern float RES_GRA_IN;           // Gravel entering the reservoir today (t): HYD_GRA of the inflow record
extern float RES_SAN_OUT;          // Sand leaving the reservoir today (t)
extern float RES_SIL_OUT;          // Silt leaving the reservoir today (t)
extern float RES_CLA_OUT;          // Clay leaving the reservoir today (t)
extern float RES_SAG_OUT;          // Small aggregates leaving the reservoir today (t)
extern float RES_LAG_OUT;          // Large aggregates leaving the reservoir today (t)
extern float RES_GRA_OUT;          // Gravel leaving the reservoir today (t)
extern float RES_ORGN_OUT;         // Organic nitrogen leaving the reservoir today (kg): amount x outflow / (volume + outflow)
extern float RES_ORGP_OUT;         // Organic phosphorus leaving the reservoir today (kg): amount x outflow / (volume + outflow)
extern float RES_NO3_OUT;          // Nitrate leaving the reservoir today (kg): amount x outflow / (volume + outflow)
extern float RES_NO2_OUT;          // Nitrite leaving the reservoir today (kg): amount x outflow / (volume + outflow)
extern float RES_NH3_OUT;          // Ammonium leaving the reservoir today (kg): amount x outflow / (volume + outflow)
extern float RES_SOLP_OUT;         // Soluble phosphorus leaving the reservoir today (kg): amount x outflow / (volume + outflow)
extern float RES_CHLA_OUT;         // Chlorophyll-a leaving the reservoir today (kg): amount x outflow / (volume + outflow)
extern float RES_SOLPST_IN;        // dissolved pesticide entering today (mg): HYD_SOLPST of the inflow record
extern float RES_SORPST_IN;        // sorbed pesticide entering today (mg): HYD_SORPST of the inflow record
extern float RES_PST_IN;           // total pesticide entering today (mg): RES_SOLPST_IN + RES_SORPST_IN

extern float RES_VOL_START;        // water in the reservoir as today's balance began (m3)
extern float RES_SED_START;        // sediment concentration as today's balance began (t/m3)
extern float RES_SAN_START;        // sand concentration as today's balance began (t/m3)
extern float RES_SIL_START;        // silt concentration as today's balance began (t/m3)
extern float RES_CLA_START;        // clay concentration as today's balance began (t/m3)
extern float RES_SAG_START;        // small-aggregate concentration as today's balance began (t/m3)
extern float RES_LAG_START;        // large-aggregate concentration as today's balance began (t/m3)
extern float RES_GRA_START;        // gravel concentration as today's balance began (t/m3)
extern float RES_WITHDRAWAL;       // water withdrawn from the reservoir today, as much as it held (m3)
extern float RES_WITHDRAWAL_RTN;   // part of today's withdrawal returned to the outflow (m3)
// What irrigation took from the reservoir today: its water and, at the
// lake's concentration, the loads that water held (they leave the records).
extern float RES_IRR_WATER;        // water (m3)
extern float RES_IRR_SED;          // suspended sediment (t)
extern float RES_IRR_ORGN;         // organic nitrogen (kg)
extern float RES_IRR_ORGP;         // organic phosphorus (kg)
extern float RES_IRR_NO3;          // nitrate nitrogen (kg)
extern float RES_IRR_NH3;          // ammonium nitrogen (kg)
extern float RES_IRR_NO2;          // nitrite nitrogen (kg)
extern float RES_IRR_SOLP;         // soluble phosphorus (kg)
extern float RES_IRR_CBOD;         // carbonaceous oxygen demand (kg)
extern float RES_IRR_PST;          // pesticide of the water layer, dissolved and sorbed (mg)
extern float RES_IRR_BACTP;        // persistent bacteria (count)
extern float RES_IRR_BACTLP;       // less persistent bacteria (count)
extern float RES_IRR_METAL1;       // metal 1 (kg)
extern float RES_IRR_METAL2;       // metal 2 (kg)
extern float RES_IRR_METAL3;       // metal 3 (kg)

// What the day's consumptive use took from the reservoir and did not
// return to its outflow: its water and, at the lake's concentration, the
// loads that water held (they leave the records with it).
extern float RES_USE_WATER;        // water (m3)
extern float RES_USE_SED;          // suspended sediment (t)
extern float RES_USE_SAN;          // sand of that sediment (t)
extern float RES_USE_SIL;          // silt of that sediment (t)
extern float RES_USE_CLA;          // clay of that sediment (t)
extern float RES_USE_SAG;          // small aggregates of that sediment (t)
extern float RES_USE_LAG;          // large aggregates of that sediment (t)
extern float RES_USE_GRA;          // gravel of that sediment (t)
extern float RES_USE_ORGN;         // organic nitrogen (kg)
extern float RES_USE_ORGP;         // organic phosphorus (kg)
extern float RES_USE_NO3;          // nitrate nitrogen (kg)
extern float RES_USE_NH3;          // ammonium nitrogen (kg)
extern float RES_USE_NO2;          // nitrite nitrogen (kg)
extern float RES_USE_SOLP;         // soluble phosphorus (kg)
extern float RES_USE_CBOD;         // carbonaceous oxygen demand (kg)
extern float RES_USE_PST;          // pesticide of the water layer, dissolved and sorbed (mg)
extern float RES_USE_BACTP;        // persistent bacteria (count)
extern float RES_USE_BACTLP;       // less persistent bacteria (count)
extern float RES_USE_METAL1;       // metal 1 (kg)
extern float RES_USE_METAL2;       // metal 2 (kg)
extern float RES_USE_METAL3;       // metal 3 (kg)

// --- Further values ---
extern float RES_READ_COUNT;       // number of reservoir files read, as a real number

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_reservoirs();

}  // namespace okav
