// Copies of the initial state kept for repeated simulation passes.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> IVAR_ORIG;          // Integer scalars at the end of start-up: slot 1 CUR_YEAR
extern Array2<float> ORIG_SNOEB;       // Copy of SNOEB, snow water of each elevation band (mm)
extern Array1<float> ORIG_SNOHRU;      // Copy of SNO_HRU, snow water of the HRU (mm)
extern Array1<int> ORIG_IGRO;          // Copy of IGRO, the growing flag
extern Array1<float> ORIG_ALAI;        // Copy of LAIDAY, leaf area index
extern Array1<float> ORIG_BIOMS;       // Copy of BIO_MS, plant biomass (kg/ha)
extern Array1<float> ORIG_PHU;         // Copy of PHU_PLT, heat units to maturity
extern Array1<float> ORIG_PHUACC;      // Copy of PHUACC, fraction of heat units accumulated
extern Array1<float> ORIG_SUMIX;       // Copy of SUMIX, sum of mixing efficiencies
extern Array2<float> ORIG_PLTPST;      // Copy of PLT_PST, pesticide on foliage (kg/ha)
extern Array1<float> ORIG_SOLCOV;      // Copy of SOL_COV, residue cover (kg/ha)
extern Array1<float> ORIG_SOLSW;       // Copy of SOL_SW, soil water of the profile (mm)
extern Array1<float> ORIG_SHALLST;     // Copy of SHALLST, shallow-aquifer water (mm)
extern Array1<float> ORIG_DEEPST;      // Copy of DEEPST, deep-aquifer water (mm)
extern Array1<float> ORIG_POTVOL;      // Copy of POT_VOL, pothole water
extern Array1<float> ORIG_POTSED;      // Copy of POT_SED, pothole sediment (t)
extern Array1<float> ORIG_POTNO3;      // Copy of POT_NO3, pothole nitrate (kg)
extern Array1<float> ORIG_PNDVOL;      // Copy of PND_VOL, pond water (m3)
extern Array1<float> ORIG_PNDSED;      // Copy of PND_SED, pond sediment concentration (t/m3)
extern Array1<float> ORIG_PNDNO3;      // Copy of PND_NO3 (kg)
extern Array1<float> ORIG_PNDSOLP;     // Copy of PND_SOLP (kg)
extern Array1<float> ORIG_PNDORGN;     // Copy of PND_ORGN (kg)
extern Array1<float> ORIG_PNDORGP;     // Copy of PND_ORGP (kg)
extern Array1<float> ORIG_WETVOL;      // Copy of WET_VOL, wetland water (m3)
extern Array1<float> ORIG_WETSED;      // Copy of WET_SED, wetland sediment concentration (t/m3)
extern Array1<float> ORIG_WETNO3;      // Copy of WET_NO3 (kg)
extern Array1<float> ORIG_WETSOLP;     // Copy of WET_SOLP (kg)
extern Array1<float> ORIG_WETORGN;     // Copy of WET_ORGN (kg)
extern Array1<float> ORIG_WETORGP;     // Copy of WET_ORGP (kg)
extern Array2<float> ORIG_SOLNO3;      // Copy of SOL_NO3, nitrate of the layer (kg N/ha)
extern Array2<float> ORIG_SOLORGN;     // Copy of SOL_ORGN
extern Array2<float> ORIG_SOLORGP;     // Copy of SOL_ORGP
extern Array2<float> ORIG_SOLSOLP;     // Copy of SOL_SOLP
extern Array2<float> ORIG_SOLTMP;      // Copy of SOL_TMP, layer temperature (degrees C)
extern Array2<float> ORIG_SOLRSD;      // Copy of SOL_RSD, residue of the layer
extern Array2<float> ORIG_SOLFOP;      // Copy of SOL_FOP
extern Array2<float> ORIG_SOLFON;      // Copy of SOL_FON
extern Array2<float> ORIG_SOLAORGN;    // Copy of SOL_AORGN
extern Array2<float> ORIG_SOLACTP;     // Copy of SOL_ACTP
extern Array2<float> ORIG_SOLSTAP;     // Copy of SOL_STAP
extern Array2<float> ORIG_SOLST;       // Copy of SOL_ST, water of the layer (mm)
extern Array2<float> ORIG_VOLCR;       // Copy of VOLCR, crack volume of the layer
extern Array3<float, ObjectMiddle> ORIG_SOLPST;      // Copy of SOL_PST, pesticide of the layer (kg/ha)
extern Array1<float> ORIG_SEDPSTCONC;  // Copy of SEDPST_CONC, pesticide in the reach bed sediment
extern Array1<float> ORIG_RESVOL;      // Copy of RES_VOL, reservoir water (m3)
extern Array1<float> ORIG_RESSED;      // Copy of RES_SED, reservoir sediment concentration
extern Array1<float> ORIG_RESNO3;      // Copy of RES_NO3
extern Array1<float> ORIG_RESNO2;      // Copy of RES_NO2
extern Array1<float> ORIG_RESNH3;      // Copy of RES_NH3
extern Array1<float> ORIG_RESORGN;     // Copy of RES_ORGN
extern Array1<float> ORIG_RESORGP;     // Copy of RES_ORGP
extern Array1<float> ORIG_RESSOLP;     // Copy of RES_SOLP
extern Array1<float> ORIG_LKPSTCONC;   // Copy of LKPST_CONC, lake pesticide state
extern Array1<float> ORIG_LKSPSTCONC;  // Copy of LKSPST_CONC, lake sediment pesticide state
extern Array2<float> OTMPMX;           // Copy of TMPMX, monthly mean maximum temperature (degrees C)
extern Array2<float> OTMPMN;           // Copy of TMPMN, monthly mean minimum temperature (degrees C)
extern Array2<float> OTMPSTDMX;        // Copy of TMPSTDMX
extern Array2<float> OTMPSTDMN;        // Copy of TMPSTDMN
extern Array3<float> OPCP_STAT;        // Copy of PCP_STAT, monthly precipitation mean, standard deviation and skew
extern Array3<float> OPR_W;            // Copy of PR_W, monthly wet-day probabilities

// --- Further values ---
extern Array1<float> RVAR_ORIG;        // saved real run totals for repeated passes

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_initial_copies();

}  // namespace okav
