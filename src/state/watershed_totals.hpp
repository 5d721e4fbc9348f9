// Watershed run totals, weighted by the watershed fraction of each HRU.
#pragma once

#include "state/array.hpp"

namespace okav {

extern float WSHD_FERT_N;             // Total nitrogen applied in fertiliser and manure (kg/ha)
extern float WSHD_FERT_P;             // Total phosphorus applied in fertiliser and manure (kg/ha)
extern float WSHD_FERT_NO3;           // Nitrate nitrogen applied in fertiliser and manure (kg/ha)
extern float WSHD_FERT_NH3;           // Ammonium nitrogen applied in fertiliser and manure (kg/ha)
extern float WSHD_FERT_ORGN;          // Organic nitrogen applied in fertiliser and manure (kg/ha)
extern float WSHD_FERT_MINP;          // Mineral phosphorus applied in fertiliser and manure (kg/ha)
extern float WSHD_FERT_ORGP;          // Organic phosphorus applied in fertiliser and manure (kg/ha)
extern float WSHD_N_REMOVED;          // Nitrogen removed in harvested yield (kg/ha)
extern float WSHD_P_REMOVED;          // Phosphorus removed in harvested yield (kg/ha)
extern float WSHD_N_FIXATION;         // Nitrogen fixed by legumes (kg/ha)
extern float WSHD_P_UPTAKE;           // Phosphorus taken up by plants (kg/ha)
extern float WSHD_WSTRESS_DAYS;       // Water-stress days (days)
extern float WSHD_TSTRESS_DAYS;       // Temperature-stress days (days)
extern float WSHD_NSTRESS_DAYS;       // Nitrogen-stress days (days)
extern float WSHD_PSTRESS_DAYS;       // Phosphorus-stress days (days)
extern float WSHD_ASTRESS_DAYS;       // Aeration-stress days (days)
extern float WSHD_NO3_RAIN;           // Nitrate added by rain (kg/ha)
extern float WSHD_HUMUS_MIN_N;        // Mineralisation of active humus organic nitrogen (kg/ha)
extern float WSHD_ACT_TO_STA_N;       // Transfer from active to stable organic nitrogen (kg/ha)
extern float WSHD_HUMUS_MIN_P;        // Mineralisation of active humus organic phosphorus (kg/ha)
extern float WSHD_FRESH_MIN_N;        // Mineralisation of fresh (residue) organic nitrogen (kg/ha)
extern float WSHD_FRESH_MIN_P;        // Mineralisation of fresh (residue) organic phosphorus (kg/ha)
extern float WSHD_DENITRIF;           // Denitrification (kg N/ha), including the septic biozones'
extern float WSHD_NH3_VOLAT;          // Ammonia volatilisation (kg/ha)
extern float WSHD_NH3_NITRIF;         // Ammonium nitrification (kg/ha), including the septic biozones'
extern float WSHD_ACT_SOL_P_FLOW;     // Net transfer between labile (solution) and active mineral phosphorus (kg/ha)
extern float WSHD_ACT_STA_P_FLOW;     // Net transfer between active and stable mineral phosphorus (kg/ha)
extern float WSHD_P_LEACHED;          // Soluble phosphorus leached out of the soil (kg/ha), including the septic biozones'
extern float WSHD_NO3_EVAP_UP;        // Nitrate moved from soil layer 2 up to layer 1 with soil evaporation (kg/ha)
extern float WSHD_NO3_INIT;           // Nitrate in the soil profiles of the whole watershed at the start of the run (kg/ha)
extern float WSHD_ORGN_INIT;          // Organic nitrogen (active and stable humus and fresh) in the soil at the start of the run (kg/ha)
extern float WSHD_MINP_INIT;          // Mineral phosphorus (solution, active and stable) in the soil at the start of the run (kg/ha)
extern float WSHD_ORGP_INIT;          // Organic phosphorus (humus and fresh) in the soil at the start of the run (kg/ha)
extern float WSHD_NO3_FINAL;          // Nitrate in the soil profiles of the whole watershed at the end of the pass (kg/ha)
extern float WSHD_ORGN_FINAL;         // Organic nitrogen in the soil at the end of the pass (kg/ha)
extern float WSHD_MINP_FINAL;         // Mineral phosphorus in the soil at the end of the pass (kg/ha)
extern float WSHD_ORGP_FINAL;         // Organic phosphorus in the soil at the end of the pass (kg/ha)
extern float WSHD_BACTP_SURQ;         // Persistent bacteria leaving the HRUs in surface runoff (count/m2)
extern float WSHD_BACTLP_SURQ;        // Less persistent bacteria leaving the HRUs in surface runoff (count/m2)
extern float WSHD_BACTP_SED;          // Persistent bacteria leaving the HRUs with sediment (count/m2)
extern float WSHD_BACTLP_SED;         // Less persistent bacteria leaving the HRUs with sediment (count/m2)
extern float WSHD_BACTP_INCORP;       // Persistent bacteria moved into the soil with percolation (count/m2)
extern float WSHD_BACTLP_INCORP;      // Less persistent bacteria moved into the soil with percolation (count/m2)
extern float WSHD_BACTP_DIEGRO_Q;     // Net die-off and growth of persistent bacteria in the soil solution (count/m2)
extern float WSHD_BACTLP_DIEGRO_Q;    // Net die-off and growth of less persistent bacteria in the soil solution (count/m2)
extern float WSHD_BACTP_DIEGRO_SED;   // Net die-off and growth of persistent bacteria sorbed to soil particles (count/m2)
extern float WSHD_BACTLP_DIEGRO_SED;  // Net die-off and growth of less persistent bacteria sorbed to soil particles (count/m2)
extern float WSHD_POT_TILE;           // Tile flow out of potholes (mm)
extern float WSHD_POT_EVAP;           // Evaporation from potholes (mm)
extern float WSHD_POT_SEEP;           // Seepage from potholes into the soil (mm)
extern float WSHD_POT_SPILL;          // Overflow (spill) from potholes (mm)
extern float WSHD_SEPTIC_INFLOW;      // Septic effluent applied to the soil (mm); printed with the water balance lines of the summary
extern float WSHD_SEPTIC_NO3;         // Nitrate and nitrite nitrogen in septic effluent (kg/ha)
extern float WSHD_SEPTIC_NH4;         // Ammonium nitrogen in septic effluent (kg/ha)
extern float WSHD_SEPTIC_ORGN;        // Organic nitrogen in septic effluent going to the humus pool, half of the effluent's organic nitrogen (kg/ha)
extern float WSHD_SEPTIC_FRESH_ORGN;  // Organic nitrogen in septic effluent going to the fresh pool, the other half (kg/ha)
extern float WSHD_SEPTIC_ORGP;        // Organic phosphorus in septic effluent going to the humus pool (kg/ha)
extern float WSHD_SEPTIC_FRESH_ORGP;  // Organic phosphorus in septic effluent going to the fresh pool, the other half (kg/ha)
extern float WSHD_SEPTIC_SOLP;        // Soluble mineral phosphorus in septic effluent (kg/ha)
extern float WSHD_SEPTIC_BOD;         // Biochemical oxygen demand in septic effluent (kg/ha)

// --- Further values ---
extern float WSHD_POND_FRAC;          // fraction of the watershed draining into ponds
extern float WSHD_WETL_FRAC;          // fraction of the watershed draining into wetlands
extern float WSHD_POND_HA;            // watershed area draining into ponds (ha)
extern float WSHD_POND_VOL0;          // sum of the initial pond volumes (m3)
extern float WSHD_POND_SED0;          // sum of the initial pond sediment (t)
extern float WSHD_RES_BAL_HA;         // number of reservoirs times the watershed area (ha)
extern float WSHD_RES_VOL_INIT;       // initial water in all reservoirs (m3)
extern float WSHD_RES_SED_INIT;       // initial sediment in all reservoirs (t)
extern float WSHD_SOIL_WATER_INIT;    // initial soil water of the watershed (mm)
extern float WSHD_SNOW_INIT;          // initial snow water of the watershed (mm)
extern float WSHD_POT_PCP;            // precipitation on HRUs with potholes, over the run (mm)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_watershed_totals();

}  // namespace okav
