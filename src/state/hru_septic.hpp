// HRU septic systems and their biozone.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> ISEP_HRU;          // 1 when the subbasin file names a septic file for the HRU
extern HruArray1<int> ISEP_TYP;          // Septic system type: entry of the septic database
extern HruArray1<int> ISEP_IYR;          // Calendar year in which the system begins to operate
extern HruArray1<int> ISEP_OPT;          // Status of the system: its starting status from the file, then changed by the biozone routine
extern Array1<float> SEP_CAP;         // Number of permanent residents served by the system
extern Array1<float> BZ_AREA;         // Area of the drain field (m2)
extern Array1<int> ISEP_TFAIL;        // Days a failing system takes to be repaired
extern HruArray1<float> BZ_Z;            // Depth from the surface to the top of the biozone (mm)
extern HruArray1<float> BZ_THK;          // Thickness of the biozone (mm); 1e-6 or less becomes 20
extern HruArray1<float> BIO_BD;          // Density of the biomass in the biozone (kg/m3)
extern HruArray1<float> QSTEMM;          // Daily effluent of the system as a depth over the drain field (mm/day)
extern HruArray1<float> COEFF_BOD_DC;    // Decay rate of biochemical oxygen demand in the biozone
extern HruArray1<float> COEFF_BOD_CONV;  // Conversion factor from oxygen demand removed to biomass grown
extern HruArray1<float> COEFF_FC1;       // First calibration coefficient of the biozone's field capacity change with biomass
extern HruArray1<float> COEFF_FC2;       // Second calibration coefficient (exponent) of that change
extern Array1<float> COEFF_FECAL;     // Die-off rate of fecal coliform in the biozone
extern HruArray1<float> COEFF_PLQ;       // Conversion factor from effluent solids to plaque
extern HruArray1<float> COEFF_MRT;       // Mortality rate of the biomass; default 0.025
extern HruArray1<float> COEFF_RSP;       // Respiration rate of the biomass; default 0.0156
extern HruArray1<float> COEFF_SLG1;      // First slough-off coefficient of the biomass; default 4e-8
extern HruArray1<float> COEFF_SLG2;      // Second slough-off coefficient (exponent applied to the biozone's percolation)
extern HruArray1<float> COEFF_NITR;      // Nitrification rate in the biozone; default 0.086
extern HruArray1<float> COEFF_DENITR;    // Denitrification rate in the biozone; default 0.00432
extern HruArray1<float> COEFF_PDISTRB;   // Linear phosphorus sorption distribution coefficient of the biozone
extern HruArray1<float> COEFF_PSORPMAX;  // Largest phosphorus sorption capacity of the biozone
extern HruArray1<float> COEFF_SOLPSLP;   // Slope of the linear equation for soluble phosphorus in the effluent leaving the biozone
extern HruArray1<float> COEFF_SOLPINTC;  // Intercept of that equation
extern HruArray1<int> I_SEP;             // Number of the soil layer that is the septic biozone (the layer ending at BZ_Z + BZ_THK)
extern HruArray1<float> BZ_PERC;         // Percolation out of the biozone layer today (mm)
extern HruArray1<float> BIOM;            // Live biomass in the biozone (kg/ha)
extern HruArray1<float> RBIOM;           // Today's change of the biozone biomass (kg/ha)
extern HruArray1<float> BIO_BOD;         // Biochemical oxygen demand held in the biozone (kg/ha)
extern Array1<float> FCOLI;           // Fecal coliform in the biozone
extern HruArray1<float> PLQM;            // Plaque accumulated in the biozone (kg/ha); reduces the biozone's pore space by PLQM / (BIO_BD x 10) mm
extern Array1<int> SEP_TSINCEFAIL;    // Days since the failing system's effluent first reached the surface
extern Array1<float> FAILYR;          // Time of the system's first failure, in years since the start of the run
extern HruArray1<float> PERCP;           // Soluble phosphorus moved by percolation today (kg/ha)

// --- Further values ---
extern Array1<int> SEP_STRM_DIST;     // distance from the septic system to the stream, kept from the septic file
extern Array1<int> SEP_DEN;           // septic system density, kept from the septic file

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_septic();

}  // namespace okav
