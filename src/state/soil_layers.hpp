// Soil layers: per layer and HRU (first index the layer).  Those the HRU day
// reaches every day are HruLayers (state/array.hpp): an HRU's layers of them
// lie in layer records, not next to each other.
#pragma once

#include "state/array.hpp"
#include "state/hru_identity.hpp"

namespace okav {

extern HruLayers<float> SOL_Z;       // depth from the surface to the bottom of the layer (mm)
extern HruLayers<float> SOL_BD;      // moist bulk density of the layer (Mg/m3); 1.3 where the file gives 0, at most 2
extern Array2<float> SOL_AWC;     // available water capacity of the layer (mm water per mm soil)
extern HruArray2<float> SOL_K;       // saturated hydraulic conductivity of the layer (mm/h)
extern HruLayers<float> SOL_CBN;     // organic carbon content of the layer (percent of soil mass)
extern HruArray2<float> SOL_CLAY;    // clay content of the layer (percent)
extern Array2<float> SOL_SILT;    // silt content of the layer (percent)
extern Array2<float> SOL_SAND;    // sand content of the layer (percent)
extern HruArray2<float> SOL_ROCK;    // rock fragment content of the layer (percent); at most 98
extern HruArray2<float> SOL_CAL;     // calcium carbonate content of the layer (percent)
extern Array2<float> SOL_WP;      // water content at wilting point (mm water per mm soil), from clay and bulk density
extern Array2<float> SOL_UP;      // water content at field capacity (mm water per mm soil): SOL_WP + SOL_AWC, kept below SOL_POR
extern HruLayers<float> SOL_POR;     // total porosity of the layer (fraction of volume), from the bulk density and a particle density of 2.65 Mg/m3
extern HruLayers<float> SOL_FC;      // water held at field capacity above wilting point (mm)
extern HruLayers<float> SOL_UL;      // water held at saturation above wilting point (mm)
extern HruArray2<float> SOL_WPMM;    // water held at wilting point (mm)
extern HruArray2<float> SOL_HK;      // travel time of percolating water through the layer (h): (SOL_UL - SOL_FC) / SOL_K, at least 1
extern Array2<float> VWT;         // rise of the water table per mm of soil-water deficit (mm per mm)
extern Array2<float> CRDEP;       // largest crack volume of the layer (mm), from the soil's potential crack volume SOL_CRK
extern HruLayers<float> CONV_WT;     // conversion between an amount in the layer (kg/ha) and a concentration in its soil (mg/kg)
extern HruLayers<float> SOL_ST;      // water stored in the layer above wilting point (mm)
extern HruLayers<float> SOL_TMP;     // temperature of the layer (degrees C); 0 or below means frozen
extern Array2<float> VOLCR;       // crack volume of the layer today (mm)
extern HruArray2<float> SOL_PRK;     // water percolating out of the bottom of the layer today (mm)
extern HruArray2<float> FLAT;        // lateral flow plus tile flow leaving the layer today (mm)
extern Array2<float> CONK;        // lateral hydraulic conductivity of the layer (mm/h): SOL_K x the HRU's factor LATKSATF
extern Array1<float> WNAN;        // saturated thickness of the layer below the water table (mm) in the HRU being drained
extern HruArray2<float> SOL_NO3;     // nitrate nitrogen (kg N/ha); a default concentration decreasing with depth where the chemical file gives 0
extern HruArray2<float> SOL_NH3;     // ammonium nitrogen (kg N/ha)
extern HruLayers<float> SOL_ORGN;    // stable humic organic nitrogen (kg N/ha); default from the organic carbon where the chemical file gives none
extern HruLayers<float> SOL_AORGN;   // active humic organic nitrogen (kg N/ha)
extern HruLayers<float> SOL_FON;     // fresh organic nitrogen in residue (kg N/ha); layer 1 starts as a fixed fraction of SOL_RSD(1)
extern HruLayers<float> SOL_ORGP;    // humic organic phosphorus (kg P/ha); default from SOL_ORGN where the chemical file gives none
extern HruLayers<float> SOL_FOP;     // fresh organic phosphorus in residue (kg P/ha)
extern HruArray2<float> SOL_SOLP;    // soluble (labile) mineral phosphorus (kg P/ha)
extern HruLayers<float> SOL_ACTP;    // active mineral phosphorus (kg P/ha)
extern HruLayers<float> SOL_STAP;    // stable mineral phosphorus (kg P/ha)
extern HruLayers<float> SOL_RSD;     // residue (organic matter) in the layer (kg/ha)
extern HruLayers<float> PPERCO_SUB;  // phosphorus percolation coefficient of the layer, in the unit of P_PERC_COEF
extern HruArray2<float> PSP_STORE;   // Running value of the layer's phosphorus sorption coefficient: each day (29 x previous + today's) / 30 (fraction)
extern HruArray2<float> SSP_STORE;   // Running value of the layer's stable-to-active phosphorus ratio: each day (99 x previous + today's) / 100
extern HruArray2<int> A_DAYS;        // consecutive days on which phosphorus moved from solution to the active pool (days)
extern Array2<int> B_DAYS;        // consecutive days on which phosphorus moved from the active pool to solution (days)
extern HruArray2<float> SOL_N;       // organic nitrogen content of the layer (percent of soil mass)
extern HruArray2<float> SOL_MC;      // carbon of the manure pool, fed by organic fertiliser and grazing (kg C/ha)
extern HruArray2<float> SOL_MN;      // nitrogen of the manure pool (kg N/ha)
extern HruLayers<float> SOL_MP;      // phosphorus of the manure pool (kg P/ha)
extern HruArray2<float> TILLAGEF;    // tillage factor of the layer (dimensionless, 0 = no effect)
extern HruArray2<float> SOL_LM;      // metabolic litter mass (kg/ha); starts as half of SOL_RSD
extern HruArray2<float> SOL_LMC;     // metabolic litter carbon (kg C/ha)
extern HruArray2<float> SOL_LMN;     // metabolic litter nitrogen (kg N/ha)
extern HruArray2<float> SOL_LS;      // structural litter mass (kg/ha); starts equal to SOL_LM
extern HruArray2<float> SOL_LSC;     // structural litter carbon (kg C/ha)
extern HruArray2<float> SOL_LSN;     // structural litter nitrogen (kg N/ha)
extern HruArray2<float> SOL_LSL;     // lignin in the structural litter (kg/ha)
extern HruArray2<float> SOL_LSLC;    // lignin carbon of the structural litter (kg C/ha)
extern HruArray2<float> SOL_LSLNC;   // non-lignin carbon of the structural litter (kg C/ha)
extern HruArray2<float> SOL_BMC;     // microbial biomass carbon (kg C/ha)
extern HruArray2<float> SOL_BMN;     // microbial biomass nitrogen (kg N/ha)
extern HruArray2<float> SOL_HSC;     // slow humus carbon (kg C/ha)
extern HruArray2<float> SOL_HSN;     // slow humus nitrogen (kg N/ha); with carbon model 2, start-up also stores it in SOL_AORGN
extern HruArray2<float> SOL_HPC;     // passive humus carbon (kg C/ha)
extern HruArray2<float> SOL_HPN;     // passive humus nitrogen (kg N/ha); with carbon model 2, start-up also stores it in SOL_ORGN
extern HruArray2<float> SOL_WOC;     // total organic carbon of the layer (kg C/ha): soil mass x SOL_CBN / 100 plus the litter carbon
extern Array2<float> SOL_WON;     // total organic nitrogen of the layer at start-up (kg N/ha)
extern Array2<float> SOL_BM;      // microbial biomass at start-up (kg C/ha); copied into SOL_BMC
extern Array2<float> SOL_HP;      // passive humus at start-up (kg C/ha); copied into SOL_HPC
extern Array2<float> SOL_HS;      // slow humus at start-up (kg C/ha): the organic carbon left after biomass and passive humus
extern HruArray2<float> SOL_RNMN;    // net nitrogen mineralisation of the layer today (kg N/ha; negative = immobilisation)
extern HruArray2<float> SOL_RSPC;    // carbon respired as CO2 from the layer today (kg C/ha)
extern HruArray2<float> SOL_PERCC;   // organic carbon leaving the layer with percolation today (kg C/ha)
extern HruArray2<float> SOL_LATC;    // organic carbon leaving the layer with lateral flow today (kg C/ha)
extern HruArray3<float, ObjectMiddle> SOL_PST;     // pesticide in the layer (kg/ha)
extern HruArray3<float, ObjectMiddle> SOL_KP;      // soil-water partition coefficient of the pesticide in the layer, in the unit of SKOC
extern Array1<float> RTFR;        // fraction of the plant's root mass in each layer of the HRU being processed
extern int SPLIT_LAYER;           // Layer whose bottom lies at the latest boundary placed by the soil reader; after the biozone bottom it goes into I_SEP

// --- Further values ---
extern Array2<float> SOL_EC;      // electrical conductivity of the layer
extern Array2<float> SOL_PH;      // soil pH of the layer
extern Array2<float> SOL_HUM;     // humus of the layer (kg/ha)
extern Array2<float> SOL_WATP;    // water-soluble phosphorus of the layer (kg P/ha)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_soil_layers();

// Water in HRU j's soil profile above wilting point (mm): the water of its
// layers 1 .. SOL_NLY(j), summed from the top down (the value SOL_SW holds).
inline float profile_water(int j) {
  float sw = 0.0f;
  for (int l = 1; l <= SOL_NLY(j); ++l) sw += SOL_ST(l, j);
  return sw;
}

}  // namespace okav
