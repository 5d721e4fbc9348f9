// HRU septic systems and their biozone.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> ISEP_HRU;          // 1 when the subbasin file names a septic file for the HRU
extern HruValue<&HruValueRecord::ISEP_TYP> ISEP_TYP;          // Septic system type: entry of the septic database
extern HruValue<&HruValueRecord::ISEP_IYR> ISEP_IYR;          // Calendar year in which the system begins to operate
extern HruValue<&HruValueRecord::ISEP_OPT> ISEP_OPT;          // Status of the system: its starting status from the file, then changed by the biozone routine
extern Array1<float> SEP_CAP;         // Number of permanent residents served by the system
extern Array1<float> BZ_AREA;         // Area of the drain field (m2)
extern Array1<int> ISEP_TFAIL;        // Days a failing system takes to be repaired
extern HruValue<&HruValueRecord::BZ_Z> BZ_Z;            // Depth from the surface to the top of the biozone (mm)
extern HruValue<&HruValueRecord::BZ_THK> BZ_THK;          // Thickness of the biozone (mm); 1e-6 or less becomes 20
extern HruValue<&HruValueRecord::BIO_BD> BIO_BD;          // Density of the biomass in the biozone (kg/m3)
extern HruValue<&HruValueRecord::QSTEMM> QSTEMM;          // Daily effluent of the system as a depth over the drain field (mm/day)
extern HruValue<&HruValueRecord::COEFF_BOD_DC> COEFF_BOD_DC;    // Decay rate of biochemical oxygen demand in the biozone
extern HruValue<&HruValueRecord::COEFF_BOD_CONV> COEFF_BOD_CONV;  // Conversion factor from oxygen demand removed to biomass grown
extern HruValue<&HruValueRecord::COEFF_FC1> COEFF_FC1;       // First calibration coefficient of the biozone's field capacity change with biomass
extern HruValue<&HruValueRecord::COEFF_FC2> COEFF_FC2;       // Second calibration coefficient (exponent) of that change
extern Array1<float> COEFF_FECAL;     // Die-off rate of fecal coliform in the biozone
extern HruValue<&HruValueRecord::COEFF_PLQ> COEFF_PLQ;       // Conversion factor from effluent solids to plaque
extern HruValue<&HruValueRecord::COEFF_MRT> COEFF_MRT;       // Mortality rate of the biomass; default 0.025
extern HruValue<&HruValueRecord::COEFF_RSP> COEFF_RSP;       // Respiration rate of the biomass; default 0.0156
extern HruValue<&HruValueRecord::COEFF_SLG1> COEFF_SLG1;      // First slough-off coefficient of the biomass; default 4e-8
extern HruValue<&HruValueRecord::COEFF_SLG2> COEFF_SLG2;      // Second slough-off coefficient (exponent applied to the biozone's percolation)
extern HruValue<&HruValueRecord::COEFF_NITR> COEFF_NITR;      // Nitrification rate in the biozone; default 0.086
extern HruValue<&HruValueRecord::COEFF_DENITR> COEFF_DENITR;    // Denitrification rate in the biozone; default 0.00432
extern HruValue<&HruValueRecord::COEFF_PDISTRB> COEFF_PDISTRB;   // Linear phosphorus sorption distribution coefficient of the biozone
extern HruValue<&HruValueRecord::COEFF_PSORPMAX> COEFF_PSORPMAX;  // Largest phosphorus sorption capacity of the biozone
extern HruValue<&HruValueRecord::COEFF_SOLPSLP> COEFF_SOLPSLP;   // Slope of the linear equation for soluble phosphorus in the effluent leaving the biozone
extern HruValue<&HruValueRecord::COEFF_SOLPINTC> COEFF_SOLPINTC;  // Intercept of that equation
extern HruValue<&HruValueRecord::I_SEP> I_SEP;             // Number of the soil layer that is the septic biozone (the layer ending at BZ_Z + BZ_THK)
extern HruValue<&HruValueRecord::BZ_PERC> BZ_PERC;         // Percolation out of the biozone layer today (mm)
extern HruValue<&HruValueRecord::BIOM> BIOM;            // Live biomass in the biozone (kg/ha)
extern HruValue<&HruValueRecord::RBIOM> RBIOM;           // Today's change of the biozone biomass (kg/ha)
extern HruValue<&HruValueRecord::BIO_BOD> BIO_BOD;         // Biochemical oxygen demand held in the biozone (kg/ha)
extern Array1<float> FCOLI;           // Fecal coliform in the biozone
extern HruValue<&HruValueRecord::PLQM> PLQM;            // Plaque accumulated in the biozone (kg/ha); reduces the biozone's pore space by PLQM / (BIO_BD x 10) mm
extern Array1<int> SEP_TSINCEFAIL;    // Days since the failing system's effluent first reached the surface
extern Array1<float> FAILYR;          // Time of the system's first failure, in years since the start of the run
extern HruValue<&HruValueRecord::PERCP> PERCP;           // Soluble phosphorus moved by percolation today (kg/ha)

// --- Further values ---
extern Array1<int> SEP_STRM_DIST;     // distance from the septic system to the stream, kept from the septic file
extern Array1<int> SEP_DEN;           // septic system density, kept from the septic file

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_septic();

}  // namespace okav
