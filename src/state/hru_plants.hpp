// HRU plant growth and crop rotation.
#pragma once

#include "state/array.hpp"
#include "state/ragged.hpp"

namespace okav {

extern HruValue<&HruValueRecord::IDPLT> IDPLT;          // Plant database id of the HRU's land cover; 0 = none (IDPLT)
extern HruValue<&HruValueRecord::IGRO> IGRO;           // 1 while a plant grows in the HRU, 0 otherwise
extern HruValue<&HruValueRecord::IDORM> IDORM;          // 1 while the HRU's plant is dormant
extern HruValue<&HruValueRecord::PHU_PLT> PHU_PLT;      // Heat units needed to bring the plant to maturity (degree-days)
extern HruValue<&HruValueRecord::PHUACC> PHUACC;       // Fraction of PHU_PLT accumulated since planting (0 at planting; grows past 1 after maturity)
extern HruValue<&HruValueRecord::PHUBASE> PHUBASE;      // Fraction of the subbasin's yearly heat units (base 0 deg C) accumulated since the schedule year began or the plant was killed
extern HruValue<&HruValueRecord::LAIDAY> LAIDAY;       // Leaf area index of the plant today (m2/m2); never below ALAI_MIN of the plant while it grows
extern HruValue<&HruValueRecord::BIO_MS> BIO_MS;       // Plant biomass, above and below ground (kg/ha)
extern HruValue<&HruValueRecord::OLAI> OLAI;         // Leaf area index the plant had when leaf decline began (m2/m2)
extern HruValue<&HruValueRecord::LAIMXFR> LAIMXFR;      // Fraction of the plant's largest leaf area index reached at the current PHUACC
extern HruValue<&HruValueRecord::CHT> CHT;          // Canopy height (m): CHTMX of the plant times the square root of LAIMXFR
extern HruValue<&HruValueRecord::RWT> RWT;          // Fraction of BIO_MS in roots: 0.4 - 0.2 x PHUACC
extern HruValue<&HruValueRecord::HVSTIADJ> HVSTIADJ;     // Harvest index adjusted to the growth stage (fraction): HVSTI x 100 PHUACC / (100 PHUACC + exp(11.1 - 10 PHUACC))
extern HruValue<&HruValueRecord::PLANTN> PLANTN;       // Nitrogen in the plant biomass (kg N/ha)
extern HruValue<&HruValueRecord::PLANTP> PLANTP;       // Phosphorus in the plant biomass (kg P/ha)
extern HruValue<&HruValueRecord::PLTFR_N> PLTFR_N;      // Optimal fraction of nitrogen in the plant biomass at the current growth stage (kg N/kg)
extern HruValue<&HruValueRecord::PLTFR_P> PLTFR_P;      // Optimal fraction of phosphorus in the plant biomass at the current growth stage (kg P/kg)
extern HruValue<&HruValueRecord::NPLNT> NPLNT;        // Nitrogen taken up by the plant today, fixation included (kg N/ha)
extern HruValue<&HruValueRecord::PPLNT> PPLNT;        // Phosphorus taken up by the plant today (kg P/ha)
extern HruValue<&HruValueRecord::PLT_ET> PLT_ET;       // Actual evapotranspiration (plant transpiration plus soil evaporation) summed over the ... (mm)
extern HruValue<&HruValueRecord::PLT_PET> PLT_PET;      // Potential evapotranspiration summed over the same days (mm)
extern HruValue<&HruValueRecord::STSOL_RD> STSOL_RD;     // Root depth of the plant on its last day of water uptake (mm)
extern HruValue<&HruValueRecord::CURYR_MAT> CURYR_MAT;      // Age of the HRU's trees (years)
extern HruValue<&HruValueRecord::IGROTREE> IGROTREE;       // 1 once the HRU has been planted with trees of age 0
extern Array1<float> HI_TARG;      // Target harvest index given with the planting (fraction)
extern HruValue<&HruValueRecord::BIO_TARG> BIO_TARG;     // Target biomass given with the planting (kg/ha; the operation gives t/ha, stored times 1000)
extern HruValue<&HruValueRecord::DORMHR> DORMHR;       // Day-length margin (h) above the subbasin's shortest day within which the plant is dormant
extern HruValue<&HruValueRecord::SOL_COV> SOL_COV;      // Cover of the soil surface (kg/ha): 0.8 x BIO_MS plus the residue of the surface layer, never negative
extern Array1<float> RSDIN;        // Residue on the soil surface at the start of the run (kg/ha)
extern HruValue<&HruValueRecord::STRSW> STRSW;        // Water stress factor of the plant
extern HruValue<&HruValueRecord::STRSTMP> STRSTMP;      // Temperature stress factor
extern HruValue<&HruValueRecord::STRSN> STRSN;        // Nitrogen stress factor
extern HruValue<&HruValueRecord::STRSP> STRSP;        // Phosphorus stress factor
extern HruValue<&HruValueRecord::STRSA> STRSA;        // Aeration stress factor
extern HruValue<&HruValueRecord::STRSW_SUM> STRSW_SUM;    // Water stress days since the HRU's last planting
extern HruValue<&HruValueRecord::STRSTMP_SUM> STRSTMP_SUM;  // Temperature stress days
extern HruValue<&HruValueRecord::STRSN_SUM> STRSN_SUM;    // Nitrogen stress days
extern HruValue<&HruValueRecord::STRSP_SUM> STRSP_SUM;    // Phosphorus stress days
extern HruValue<&HruValueRecord::STRSA_SUM> STRSA_SUM;    // Aeration stress days
extern HruValue<&HruValueRecord::ICR> ICR;            // Rotation position of the HRU's current crop. It is 1 before the first planting
extern Array1<int> ICRMX;          // Number of rotation positions of the HRU: plantings in its schedule, plus 1 when a plant grows at the start
extern Array1<int> MCRHRU;         // The same count, used to list the HRU's crops in the average-annual output
extern RaggedArray<int> IDPLROT;        // Plant id at each rotation position: the plant of the crop last grown there
extern RaggedArray<int> NCROPS;         // Number of crops at the position harvested after the warm-up years
extern RaggedArray<float> YLDKG;        // Yield of the position summed after the warm-up years (kg/ha)
extern RaggedArray<float> BIO_HV;       // Biomass harvested or killed at the position, summed after the warm-up years (kg/ha)
extern RaggedArray<float> YLDN;         // Average yield per harvest of the position (kg/ha): YLDKG / NCROPS, 0 where NCROPS is below 1
extern RaggedArray<float> BIO_AAHV;     // Average harvested biomass per harvest of the position (kg/ha): BIO_HV / NCROPS, 0 where NCROPS is below 1
extern HruValue<&HruValueRecord::TNYLD> TNYLD;        // Nitrogen in the yield of the HRU's last harvest (kg N/ha): (1 - RWT) x BIO_MS x PLTFR_N x AUTO_EFF
extern HruValue<&HruValueRecord::TNYLDA> TNYLDA;       // Nitrogen expected to leave with the yield (kg N/ha); the running mean of the yearly TNYLD from the first estimate on
extern Array1<float> YLDANU;       // Yield of the HRU in the current year after the warm-up years (t/ha)
extern HruValue<&HruValueRecord::BIO_YRMS> BIO_YRMS;     // Biomass harvested or killed in the current year (t/ha)
extern HruValue<&HruValueRecord::LAI_YRMX> LAI_YRMX;     // Largest leaf area index of the current year (m2/m2)
extern Array1<float> YLDAA;        // Sum of YLDANU over the printed years (t/ha)
extern Array1<float> BIO_AAMS;     // The same for BIO_YRMS (t/ha)
extern Array1<float> LAI_AAMX;     // The same for LAI_YRMX (m2/m2)

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_plants();

}  // namespace okav
