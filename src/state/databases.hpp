// Reference databases: plants, tillage, pesticides, fertilisers, urban land types and septic
// systems.
#pragma once

#include "state/array.hpp"

namespace okav {

extern Array1<int> IDC;             // Land-cover class of the plant type (1 to 7; 7 trees)
extern Array1<float> BIO_E;         // Radiation-use efficiency: biomass produced per unit of intercepted radiation ((kg/ha)/(MJ/m2)).
extern Array1<float> HVSTI;         // Harvest index for optimal growing conditions (fraction of above-ground biomass removed as yield).
extern Array1<float> BLAI;          // Maximum leaf area index (m2/m2), kept between 0 and 10 at read time.
extern Array1<float> LEAF1;         // First coefficient of the leaf-area development curve
extern Array1<float> LEAF2;         // Second coefficient of that curve.
extern Array1<float> DLAI;          // Fraction of the growing season (heat units) at which leaf area starts to decline.
extern Array1<float> CHTMX;         // Maximum canopy height (m).
extern Array1<float> RDMX;          // Maximum rooting depth (m; the users multiply it by 1000 to compare with soil depths in mm).
extern Array1<float> T_OPT;         // Optimal temperature for growth (degrees C).
extern Array1<float> T_BASE;        // Base temperature for growth (degrees C).
extern Array1<float> CNYLD;         // Nitrogen fraction of the yield (kg N/kg yield).
extern Array1<float> CPYLD;         // Phosphorus fraction of the yield (kg P/kg yield).
extern Array2<float> PLTNFR;        // Nitrogen fraction of plant biomass at emergence (1), at half of maturity (2) and at maturity (3)
extern Array2<float> PLTPFR;        // Phosphorus fraction of plant biomass at the same three stages, with the same corrections.
extern Array1<float> BIO_N1;        // First coefficient of the plant nitrogen-fraction curve, fitted by ASCRV
extern Array1<float> BIO_N2;        // Second coefficient of that curve.
extern Array1<float> BIO_P1;        // First coefficient of the plant phosphorus-fraction curve, fitted in the same way from PLTPFR.
extern Array1<float> BIO_P2;        // Second coefficient of that curve.
extern Array1<float> WSYF;          // Lower limit of the harvest index under water stress (fraction).
extern Array1<float> CVM;           // Natural logarithm of the plant's minimum cover factor of the erosion equation (record 4, value 2)
extern Array1<float> GSI;           // Maximum stomatal conductance, used by the Penman-Monteith potential evapotranspiration.
extern Array1<float> VPD2;          // Rate of decline of stomatal conductance per unit of vapour pressure deficit (per kPa)
extern Array1<float> WAVP;          // Rate of decline of radiation-use efficiency per unit increase of vapour pressure deficit.
extern Array1<float> WAC21;         // First coefficient of the response of radiation-use efficiency to atmospheric CO2
extern Array1<float> WAC22;         // Second coefficient of that response.
extern Array1<float> RSDCO_PL;      // Plant residue decomposition coefficient (fraction per day)
extern Array1<float> ALAI_MIN;      // Minimum leaf area index kept during dormancy (m2/m2).
extern Array1<float> BIO_LEAF;      // Fraction of tree biomass that falls as leaves at dormancy.
extern Array1<int> MAT_YRS;         // Years a tree takes to reach full development.
extern Array1<float> BMX_TREES;     // Maximum biomass of a fully developed forest (kg/ha; the record gives t/ha)
extern Array1<float> EXT_COEF;      // Light extinction coefficient of the canopy; 0.65 where the record gives less than 1e-6.
extern Array1<float> BM_DIEOFF;     // Fraction of above-ground biomass that dies at dormancy
extern Array1<float> EFFMIX;        // Mixing efficiency of the implement: fraction of each soil pool above the mixing depth that is mixed.
extern Array1<float> DEPTIL;        // Mixing depth of the implement (mm).
extern Array1<float> SKOC;          // Soil adsorption coefficient normalised for organic carbon ((mg/kg)/(mg/L))
extern Array1<float> PST_WOF;       // Wash-off fraction: fraction of the pesticide on foliage that rainfall washes off.
extern Array1<float> HLIFE_F;       // Half-life on foliage (days).
extern Array1<float> HLIFE_S;       // Half-life in soil (days).
extern Array1<float> AP_EF;         // Application efficiency: fraction of the applied amount that reaches foliage and soil.
extern Array1<float> PST_WSOL;      // Solubility in water (mg/L); caps the pesticide concentration of percolating water.
extern Array1<float> DECAY_F;       // Fraction of the pesticide on foliage left after one day = exp(-0.693 / HLIFE_F)
extern Array1<float> DECAY_S;       // Fraction of the pesticide in soil left after one day = exp(-0.693 / HLIFE_S)
extern Array1<int> NOPE;            // Sequence number of the pesticide among the pesticides in use
extern Array1<float> FMINN;         // Mineral nitrogen fraction (kg N/kg).
extern Array1<float> FMINP;         // Mineral phosphorus fraction (kg P/kg).
extern Array1<float> FORGN;         // Organic nitrogen fraction (kg N/kg).
extern Array1<float> FORGP;         // Organic phosphorus fraction (kg P/kg).
extern Array1<float> FNH3N;         // Fraction of the mineral nitrogen that is ammonium.
extern Array1<float> BACTPDB;       // Concentration of persistent bacteria in the fertiliser or manure (per unit mass applied).
extern Array1<float> BACTLPDB;      // Concentration of less persistent bacteria (per unit mass applied).
extern Array1<float> BACTKDDB;      // Bacteria partition coefficient of the fertiliser or manure
extern Array1<float> FIMP;          // Fraction of the urban area that is impervious
extern Array1<float> FCIMP;         // Fraction of the urban area that is directly connected impervious
extern Array1<float> CURBDEN;       // Curb length per unit area of the urban land type
extern Array1<float> URBCOEF;       // Wash-off coefficient of the build-up and wash-off model
extern Array1<float> DIRTMX;        // Maximum amount of solids that can build up on impervious surfaces (kg per unit curb length)
extern Array1<float> THALF;         // Days for the solids to build up from 0 to half of DIRTMX
extern Array1<float> TNCONC;        // Total nitrogen concentration in the solids (mg/kg)
extern Array1<float> TPCONC;        // Total phosphorus concentration in the solids (mg/kg).
extern Array1<float> TNO3CONC;      // Nitrate concentration in the solids (mg/kg).
extern Array1<float> URBCN2;        // Curve number for average moisture of the impervious part
extern Array1<float> SPTQS;         // Effluent flow of the system type per person per day (m3)
extern Array1<float> SPTBODCONCS;   // Biochemical oxygen demand of the effluent.
extern Array1<float> SPTTSSCONCS;   // Total suspended solids of the effluent.
extern Array1<float> SPTNH4CONCS;   // Ammonium nitrogen concentration of the effluent
extern Array1<float> SPTNO3CONCS;   // Nitrate nitrogen concentration of the effluent
extern Array1<float> SPTNO2CONCS;   // Nitrite nitrogen concentration of the effluent.
extern Array1<float> SPTORGNCONCS;  // Organic nitrogen concentration of the effluent.
extern Array1<float> SPTMINPS;      // Mineral phosphorus concentration of the effluent
extern Array1<float> SPTORGPS;      // Organic phosphorus concentration of the effluent
extern Array1<float> SPTFCOLIS;     // Fecal coliform concentration of the effluent.

// --- Further values ---
extern Array1<float> RSR1;          // first root-to-shoot ratio of the plant, kept from the plant database
extern Array1<float> RSR2;          // second root-to-shoot ratio of the plant, kept from the plant database
extern Array1<float> SPTTNCONCS;    // total nitrogen of the septic effluent (mg/L)
extern Array1<float> SPTTPCONCS;    // total phosphorus of the septic effluent (mg/L)
extern Array1<float> RANRNS;        // random roughness left by the tillage implement (mm), kept from the tillage database

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_databases();

}  // namespace okav
