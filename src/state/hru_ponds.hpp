// HRU ponds, wetlands and potholes.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::PND_FR> PND_FR;      // Fraction of the HRU's area that drains into the pond
extern Array1<float> PND_PSA;     // Surface area at the principal spillway (ha)
extern Array1<float> PND_PVOL;    // Volume at the principal spillway (m3; the file gives 10^4 m3)
extern Array1<float> PND_ESA;     // Surface area at the emergency spillway (ha)
extern Array1<float> PND_EVOL;    // Volume at the emergency spillway (m3; the file gives 10^4 m3)
extern HruValue<&HruValueRecord::PND_VOL> PND_VOL;     // Water held in the pond (m3)
extern Array1<float> BP1;         // Coefficient of the pond's surface-area curve: area (ha) = BP1 x PND_VOL^BP2
extern Array1<float> BP2;         // Exponent of that curve, fitted through the principal and emergency points
extern Array1<float> PND_K;       // Hydraulic conductivity of the pond bottom (mm/h)
extern Array1<float> EVPND;       // Evaporation coefficient of the pond
extern Array1<int> IFLOD1;        // First month (1-12) bounding the season in which the HRU's pond follows its seasonal target storage
extern Array1<int> IFLOD2;        // Second month bounding that season
extern Array1<int> NDTARG;        // Days over which the HRU's pond releases the water above its target storage
extern Array1<float> PND_SED;     // Sediment concentration of the pond water (t/m3; the file gives mg/L)
extern Array1<float> PND_NSED;    // Equilibrium sediment concentration (t/m3; the file gives mg/L)
extern Array1<float> PND_SAN;     // Sand concentration of the pond water (t/m3)
extern Array1<float> PND_SIL;     // Silt concentration (t/m3); the initial sediment concentration is placed wholly in this class
extern Array1<float> PND_CLA;     // Clay concentration (t/m3)
extern Array1<float> PND_SAG;     // Small-aggregate concentration (t/m3)
extern Array1<float> PND_LAG;     // Large-aggregate concentration (t/m3)
extern Array1<float> VELSETLP;    // Settling velocity of the pond's sediment particles (m/day): 9864 x (d / 1000)^2 for the particle diameter d
extern Array1<float> SED_STL;     // Settling factor of suspended sediment above the equilibrium concentration
extern Array1<float> PND_NO3;     // Nitrate N in the pond brought by surface runoff (kg)
extern Array1<float> PND_NO3S;    // Nitrate N in the pond brought by lateral flow (kg)
extern Array1<float> PND_NO3G;    // Nitrate N in the pond brought by groundwater flow (kg)
extern Array1<float> PND_SOLP;    // Soluble and active mineral P in the pond (kg)
extern Array1<float> PND_SOLPG;   // Soluble P in the pond brought by groundwater flow (kg)
extern Array1<float> PND_PSED;    // Stable mineral P in the pond (kg)
extern Array1<float> PND_ORGP;    // Organic P in the pond (kg)
extern Array1<float> PND_ORGN;    // Organic N in the pond (kg)
extern Array2<float> NSETLP;      // Nitrogen settling rate of the pond (m/day; the file gives m/year, divided by 365 at start-up)
extern Array2<float> PSETLP;      // Phosphorus settling rate of the pond (m/day), used like NSETLP
extern Array1<int> IPND1;         // First month (1..12) of the settling season
extern Array1<int> IPND2;         // Last month (1..12) of the settling season
extern Array1<float> CHLAP;       // Chlorophyll-a production coefficient of the pond
extern Array1<float> SECCIP;      // Water-clarity coefficient of the pond; 1 when the file gives 0 or less
extern Array1<float> PND_CHLA;    // Chlorophyll-a in the pond today (kg): concentration from the total P concentration and CHLAP
extern Array1<float> PND_SECI;    // Secchi depth of the pond today (m): SECCIP x 6.35 x chlorophyll-a concentration^-0.473
extern HruValue<&HruValueRecord::WET_FR> WET_FR;      // Fraction of the HRU's area that drains into the wetland
extern Array1<float> WET_NSA;     // Surface area at the normal water level (ha)
extern Array1<float> WET_NVOL;    // Volume at the normal water level (m3; the file gives 10^4 m3)
extern Array1<float> WET_MXSA;    // Surface area at the maximum water level (ha)
extern Array1<float> WET_MXVOL;   // Volume at the maximum water level (m3; the file gives 10^4 m3)
extern Array1<float> WET_VOL;     // Water held in the wetland (m3)
extern Array1<float> BW1;         // Coefficient of the wetland's surface-area curve: area (ha) = BW1 x WET_VOL^BW2
extern Array1<float> BW2;         // Exponent of that curve, fitted through the normal and maximum points
extern Array1<float> WET_K;       // Hydraulic conductivity of the wetland bottom (mm/h)
extern Array1<float> EVWET;       // Evaporation coefficient of the wetland, used like EVPND
extern Array1<float> WET_SED;     // Sediment concentration of the wetland water (t/m3; the file gives mg/L)
extern Array1<float> WET_NSED;    // Equilibrium sediment concentration (t/m3; the file gives mg/L)
extern Array1<float> WET_SAN;     // Sand concentration (t/m3)
extern Array1<float> WET_SIL;     // Silt concentration (t/m3); the initial sediment concentration is placed wholly in this class
extern Array1<float> WET_CLA;     // Clay concentration (t/m3)
extern Array1<float> WET_SAG;     // Small-aggregate concentration (t/m3)
extern Array1<float> WET_LAG;     // Large-aggregate concentration (t/m3)
extern Array1<float> WET_NO3;     // Nitrate N in the wetland brought by surface runoff (kg)
extern Array1<float> WET_NO3S;    // Nitrate N brought by lateral flow (kg)
extern Array1<float> WET_NO3G;    // Nitrate N brought by groundwater flow (kg)
extern Array1<float> WET_SOLP;    // Soluble and active mineral P (kg)
extern Array1<float> WET_SOLPG;   // Soluble P brought by groundwater flow (kg)
extern Array1<float> WET_PSED;    // Stable mineral P (kg)
extern Array1<float> WET_ORGP;    // Organic P (kg)
extern Array1<float> WET_ORGN;    // Organic N (kg)
extern Array2<float> NSETLW;      // Nitrogen settling rate of the wetland (m/day; the file gives m/year, divided by 365)
extern Array2<float> PSETLW;      // Phosphorus settling rate of the wetland (m/day), as NSETLW
extern Array1<float> CHLAW;       // Chlorophyll-a production coefficient of the wetland
extern Array1<float> SECCIW;      // Water-clarity coefficient of the wetland; 1 when the file gives 0 or less
extern Array1<float> WET_CHLA;    // Chlorophyll-a in the wetland today (kg)
extern Array1<float> WET_SECI;    // Secchi depth of the wetland today (m)
extern HruValue<&HruValueRecord::SEEP_CARRY> SEEP_CARRY;  // Seepage into the HRU's shallow aquifer since its last recharge (mm over the HRU): its pond's and wetland's of its last day, its subbasin's reservoir's; the HRU's next recharge takes it
extern HruValue<&HruValueRecord::POT_FR> POT_FR;      // Fraction of the HRU's area that drains into the pothole
extern Array1<float> POT_VOLMM;   // Initial water in the pothole (mm over the HRU)
extern Array1<float> POT_VOLXMM;  // Maximum water the pothole holds (mm over the HRU)
extern Array1<float> POT_TILEMM;  // Maximum daily outflow of the pothole through tile drains (mm)
extern Array1<float> POT_NSED;    // Initial sediment concentration of the pothole water (mg/L)
extern Array1<float> POT_NO3L;    // Fraction of the pothole's nitrate lost per day
extern Array1<float> POT_SOLPL;   // Fraction of the pothole's soluble P lost per day
extern Array1<float> POT_K;       // Hydraulic conductivity of the pothole bottom (mm/h)
extern Array1<float> POT_VOL;     // Water held in the pothole (mm over the HRU); volume in m3 = POT_VOL x 10 x HRU_HA
extern Array1<float> POTSA;       // Surface area of the pothole today (ha), from its volume taken as a cone whose side slope is the HRU slope
extern Array1<float> POT_SED;     // Sediment held in the pothole (t); starts at POT_NSED x (10 x POT_VOLMM x HRU_HA) x 1e-6
extern Array1<float> POT_SAN;     // Sand part of POT_SED (t); starts at 0
extern Array1<float> POT_SIL;     // Silt part of POT_SED (t); starts at 0; a pass restore places the whole stored POT_SED here
extern Array1<float> POT_CLA;     // Clay part of POT_SED (t); at start-up the whole initial POT_SED is placed here
extern Array1<float> POT_SAG;     // Small-aggregate part of POT_SED (t); starts at 0
extern Array1<float> POT_LAG;     // Large-aggregate part of POT_SED (t); starts at 0
extern Array1<float> POT_NO3;     // Nitrate N held in the pothole (kg)
extern Array1<float> POT_SOLP;    // Soluble P held in the pothole (kg)
extern Array1<float> POT_ORGN;    // Organic N held in the pothole (kg)
extern Array1<float> POT_ORGP;    // Organic P held in the pothole (kg)
extern Array1<float> POT_MPS;     // Stable mineral P held in the pothole (kg)
extern Array1<float> POT_MPA;     // Active mineral P held in the pothole (kg)
// Pesticide and bacteria held in the water of an HRU's pond (store 0), wetland
// (1) and pothole (2), as their water took them in with the runoff and
// lateral flow it captured, in the units of the HRU's own loads (per ha or
// per m2 of the HRU): HELD_PST(pesticide, 2 store + 1, j) dissolved and
// (pesticide, 2 store + 2, j) sorbed (kg/ha); HELD_BACT(4 store + 1..4, j)
// persistent bacteria in the water and on sediment, less persistent in the
// water and on sediment. HELD_PST(pesticide, 7 and 8, j) note the day's
// dissolved and sorbed runoff loads a store takes its parts of step by step.
constexpr int NOTED_DISSOLVED = 7, NOTED_SORBED = 8;
extern HruArray3<float> HELD_PST;
extern HruArray2<float> HELD_BACT;
extern HruValue<&HruValueRecord::POT_SEEP> POT_SEEP;    // Seepage from the pothole into the soil (mm over the HRU), added to the next day's water entering the profile
extern HruValue<&HruValueRecord::POTFLWI> POTFLWI;     // Water routed into the pothole today (mm over the HRU)
extern HruValue<&HruValueRecord::POTSEDI> POTSEDI;     // Sediment in the pothole after today's inflow (t)
extern HruValue<&HruValueRecord::POTSANI> POTSANI;     // Sand part of POTSEDI (t)
extern HruValue<&HruValueRecord::POTSILI> POTSILI;     // Silt part of POTSEDI (t)
extern HruValue<&HruValueRecord::POTCLAI> POTCLAI;     // Clay part of POTSEDI (t)
extern HruValue<&HruValueRecord::POTSAGI> POTSAGI;     // Small-aggregate part of POTSEDI (t)
extern HruValue<&HruValueRecord::POTLAGI> POTLAGI;     // Large-aggregate part of POTSEDI (t)

// --- Further values ---
extern Array1<float> EVPOT;       // evaporation coefficient of the pothole
extern Array1<float> POT_TILE;    // tile outflow capacity of the pothole (m3/day)
extern Array1<float> POT_VOLX;    // largest volume the pothole holds before it spills (m3)
extern Array1<float> POT_EVAP;    // evaporation from the pothole today (m3)
extern Array1<float> POT_SEDIN;   // sediment entering the pothole today (t)
extern Array1<float> POT_NO3I;    // nitrate entering the pothole today (kg N)
extern Array1<float> POT_SOLPI;   // soluble P entering the pothole today (kg P)
extern Array1<float> POT_ORGNI;   // organic N entering the pothole today (kg N)
extern Array1<float> POT_ORGPI;   // organic P entering the pothole today (kg P)
extern Array1<float> POT_MPAI;    // active mineral P entering the pothole today (kg P)
extern Array1<float> POT_MPSI;    // stable mineral P entering the pothole today (kg P)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_ponds();

// The HRUs that have a pothole, in HRU order: POTHOLE_HRUS(1..POTHOLE_HRU_COUNT).
// The close of the water bodies' day visits these alone, so that a watershed
// without potholes reaches no HRU's state there. POT_FR is read from the HRU
// files at start-up and no later step changes it (a land-use update changes
// the HRUs' shares of their subbasins, not their potholes), so the list made
// once holds for every pass of the run.
extern Array1<int> POTHOLE_HRUS;
extern int POTHOLE_HRU_COUNT;

// Lists in POTHOLE_HRUS the HRUs 1..HRU_COUNT whose POT_FR is above 0.
void list_pothole_hrus();

}  // namespace okav
