// HRU plant growth and crop rotation.
#pragma once

#include "state/array.hpp"
#include "state/ragged.hpp"

namespace okav {

extern HruArray1<int> IDPLT;          // Plant database id of the HRU's land cover; 0 = none (IDPLT)
extern HruArray1<int> IGRO;           // 1 while a plant grows in the HRU, 0 otherwise
extern HruArray1<int> IDORM;          // 1 while the HRU's plant is dormant
extern HruArray1<float> PHU_PLT;      // Heat units needed to bring the plant to maturity (degree-days)
extern HruArray1<float> PHUACC;       // Fraction of PHU_PLT accumulated since planting (0 at planting; grows past 1 after maturity)
extern HruArray1<float> PHUBASE;      // Fraction of the subbasin's yearly heat units (base 0 deg C) accumulated since the schedule year began or the plant was killed
extern HruArray1<float> LAIDAY;       // Leaf area index of the plant today (m2/m2); never below ALAI_MIN of the plant while it grows
extern HruArray1<float> BIO_MS;       // Plant biomass, above and below ground (kg/ha)
extern HruArray1<float> OLAI;         // Leaf area index the plant had when leaf decline began (m2/m2)
extern HruArray1<float> LAIMXFR;      // Fraction of the plant's largest leaf area index reached at the current PHUACC
extern HruArray1<float> CHT;          // Canopy height (m): CHTMX of the plant times the square root of LAIMXFR
extern HruArray1<float> RWT;          // Fraction of BIO_MS in roots: 0.4 - 0.2 x PHUACC
extern HruArray1<float> HVSTIADJ;     // Harvest index adjusted to the growth stage (fraction): HVSTI x 100 PHUACC / (100 PHUACC + exp(11.1 - 10 PHUACC))
extern HruArray1<float> PLANTN;       // Nitrogen in the plant biomass (kg N/ha)
extern HruArray1<float> PLANTP;       // Phosphorus in the plant biomass (kg P/ha)
extern HruArray1<float> PLTFR_N;      // Optimal fraction of nitrogen in the plant biomass at the current growth stage (kg N/kg)
extern HruArray1<float> PLTFR_P;      // Optimal fraction of phosphorus in the plant biomass at the current growth stage (kg P/kg)
extern HruArray1<float> NPLNT;        // Nitrogen taken up by the plant today, fixation included (kg N/ha)
extern HruArray1<float> PPLNT;        // Phosphorus taken up by the plant today (kg P/ha)
extern HruArray1<float> PLT_ET;       // Actual evapotranspiration (plant transpiration plus soil evaporation) summed over the ... (mm)
extern HruArray1<float> PLT_PET;      // Potential evapotranspiration summed over the same days (mm)
extern HruArray1<float> STSOL_RD;     // Root depth of the plant on its last day of water uptake (mm)
extern HruArray1<int> CURYR_MAT;      // Age of the HRU's trees (years)
extern HruArray1<int> IGROTREE;       // 1 once the HRU has been planted with trees of age 0
extern Array1<float> HI_TARG;      // Target harvest index given with the planting (fraction)
extern HruArray1<float> BIO_TARG;     // Target biomass given with the planting (kg/ha; the operation gives t/ha, stored times 1000)
extern HruArray1<float> DORMHR;       // Day-length margin (h) above the subbasin's shortest day within which the plant is dormant
extern HruArray1<float> SOL_COV;      // Cover of the soil surface (kg/ha): 0.8 x BIO_MS plus the residue of the surface layer, never negative
extern Array1<float> RSDIN;        // Residue on the soil surface at the start of the run (kg/ha)
extern HruArray1<float> STRSW;        // Water stress factor of the plant
extern HruArray1<float> STRSTMP;      // Temperature stress factor
extern HruArray1<float> STRSN;        // Nitrogen stress factor
extern HruArray1<float> STRSP;        // Phosphorus stress factor
extern HruArray1<float> STRSA;        // Aeration stress factor
extern HruArray1<float> STRSW_SUM;    // Water stress days since the HRU's last planting
extern HruArray1<float> STRSTMP_SUM;  // Temperature stress days
extern HruArray1<float> STRSN_SUM;    // Nitrogen stress days
extern HruArray1<float> STRSP_SUM;    // Phosphorus stress days
extern HruArray1<float> STRSA_SUM;    // Aeration stress days
extern HruArray1<int> ICR;            // Rotation position of the HRU's current crop. It is 1 before the first planting
extern Array1<int> ICRMX;          // Number of rotation positions of the HRU: plantings in its schedule, plus 1 when a plant grows at the start
extern Array1<int> MCRHRU;         // The same count, used to list the HRU's crops in the average-annual output
extern RaggedArray<int> IDPLROT;        // Plant id at each rotation position: the plant of the crop last grown there
extern RaggedArray<int> NCROPS;         // Number of crops at the position harvested after the warm-up years
extern RaggedArray<float> YLDKG;        // Yield of the position summed after the warm-up years (kg/ha)
extern RaggedArray<float> BIO_HV;       // Biomass harvested or killed at the position, summed after the warm-up years (kg/ha)
extern RaggedArray<float> YLDN;         // Average yield per harvest of the position (kg/ha): YLDKG / NCROPS, 0 where NCROPS is below 1
extern RaggedArray<float> BIO_AAHV;     // Average harvested biomass per harvest of the position (kg/ha): BIO_HV / NCROPS, 0 where NCROPS is below 1
extern HruArray1<float> TNYLD;        // Nitrogen in the yield of the HRU's last harvest (kg N/ha): (1 - RWT) x BIO_MS x PLTFR_N x AUTO_EFF
extern HruArray1<float> TNYLDA;       // Nitrogen expected to leave with the yield (kg N/ha); the running mean of the yearly TNYLD from the first estimate on
extern Array1<float> YLDANU;       // Yield of the HRU in the current year after the warm-up years (t/ha)
extern HruArray1<float> BIO_YRMS;     // Biomass harvested or killed in the current year (t/ha)
extern HruArray1<float> LAI_YRMX;     // Largest leaf area index of the current year (m2/m2)
extern Array1<float> YLDAA;        // Sum of YLDANU over the printed years (t/ha)
extern Array1<float> BIO_AAMS;     // The same for BIO_YRMS (t/ha)
extern Array1<float> LAI_AAMX;     // The same for LAI_YRMX (m2/m2)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_plants();

}  // namespace okav
