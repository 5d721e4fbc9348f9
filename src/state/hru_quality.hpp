// HRU sediment, nutrients, bacteria, pesticides and urban wash-off.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruArray1<float> SEDYLD;       // Sediment leaving the HRU today (t): erosion yield of the day
extern HruArray1<float> SANYLD;       // Sand part of SEDYLD today (t)
extern HruArray1<float> SILYLD;       // Silt part of SEDYLD today (t)
extern HruArray1<float> CLAYLD;       // Clay part of SEDYLD today (t)
extern HruArray1<float> SAGYLD;       // Small-aggregate part of SEDYLD today (t)
extern HruArray1<float> LAGYLD;       // Large-aggregate part of SEDYLD today (t)
extern HruArray1<float> LAT_SED;      // Sediment concentration of lateral and groundwater flow
extern HruArray1<float> DET_SAN;      // Fraction of detached sediment in the sand class, from the texture of the first soil layer
extern HruArray1<float> DET_SIL;      // Fraction of detached sediment in the silt class
extern HruArray1<float> DET_CLA;      // Fraction of detached sediment in the clay class
extern HruArray1<float> DET_SAG;      // Fraction of detached sediment in the small-aggregate class
extern HruArray1<float> DET_LAG;      // Fraction of detached sediment in the large-aggregate class: 1 minus the other four
extern HruArray1<float> USLE_K;       // Soil erodibility factor K of the HRU's soil
extern Array1<float> USLE_P;       // Support-practice factor P, held within 0..1 (a value at or below 0 becomes 0, at or above 1 becomes 1)
extern Array1<float> USLE_LS;      // Topographic factor LS from slope and slope length
extern HruArray1<float> USLE_MULT;    // Erosion multiplier: coarse-fragment factor x USLE_K x USLE_P x USLE_LS x 11.8
extern HruArray1<float> USLE_CFAC;    // Cover-management factor C of the HRU today
extern HruArray1<float> USLE_EIFAC;   // Rainfall erosion index of the HRU (0 when below 1e-4)
extern HruArray1<float> CKLSP;        // Factor product of the sediment-yield equation: USLE_CFAC x USLE_MULT for an HRU
extern Array1<float> TC_GWAT;      // Time of concentration of the HRU when a grassed waterway is in place (h)
extern Array1<float> SUMIX;        // Sum of the mixing efficiencies of tillage and biological mixing after the warm-up years; average annual value at pass end
extern Array1<float> STMAXD;       // Maximum depressional storage of the soil surface today (mm), from the random roughness
extern Array1<float> CUMEIRA;      // Cumulative rainfall erosivity since the HRU's last tillage, today included
extern Array1<float> CUMEI;        // CUMEIRA without today's erosivity; stays 0 like CUMEIRA
extern Array1<float> CUMRAI;       // Cumulative rainfall since the last tillage, today included (mm)
extern Array1<float> CUMRT;        // CUMRAI without today's rainfall (mm); stays 0 like CUMEIRA
extern Array1<float> SSTMAXD;      // Static maximum depressional storage used by the drainage equation (mm)
extern Array1<float> RE;           // Effective radius of the tile drains used by the drainage equation
extern Array1<float> SCI;          // Retention parameter of the curve number carried from day to day when CN_METHOD_OPTION is 1 or 2 (mm)
extern HruArray1<float> SOL_CNSW;     // Soil water of the profile used for today's curve number: a copy of SOL_SW (mm)
extern HruArray1<float> WFSH;         // Wetting-front suction head for infiltration by Green and Ampt (mm)
extern Array1<Text<1>> KIRR;       // One-character code of the HRU printed in the input summary
extern HruArray1<float> SEDORGN;      // Organic N carried with sediment today, plus the organic N of lateral and groundwater flow (kg N/ha)
extern HruArray1<float> SEDORGP;      // Organic P carried with sediment today, plus the organic P of lateral and groundwater flow (kg P/ha)
extern HruArray1<float> SEDMINPA;     // Active mineral P attached to sediment today (kg P/ha)
extern HruArray1<float> SEDMINPS;     // Stable mineral P attached to sediment today (kg P/ha)
extern HruArray1<float> SURQNO3;      // Nitrate N in surface runoff today (kg N/ha)
extern HruArray1<float> SURQSOLP;     // Soluble P in surface runoff today (kg P/ha)
extern HruArray1<float> LATNO3;       // Nitrate N in lateral flow leaving the HRU today (kg N/ha)
extern HruArray1<float> TILENO3;      // Nitrate N in tile flow leaving the HRU today (kg N/ha)
extern HruArray1<float> PERCN;        // Nitrate N leached below the soil profile today (kg N/ha)
extern HruArray1<float> NO3GW;        // Nitrate N in groundwater flow today (kg N/ha): shallow-aquifer nitrate concentration x groundwater flow
extern HruArray1<float> MINPGW;       // Soluble P in groundwater flow today (kg P/ha): GWMINP x groundwater flow / 100
extern HruArray1<float> RCHRG_N;      // Nitrate N reaching the shallow aquifer today (kg N/ha)
extern HruArray1<float> SHALLST_N;    // Nitrate N held in the shallow aquifer (kg N/ha): given as a concentration
extern HruArray1<float> GW_NLOSS;     // Daily retention factor of shallow-aquifer nitrate: exp(-0.693 / half-life in days)
extern HruArray1<float> GWMINP;       // Soluble P concentration of groundwater flow (mg/L)
extern Array1<float> GWNO3;        // Groundwater nitrate value printed in the input summary
extern HruArray1<float> LAT_ORGN;     // Organic N concentration of lateral and groundwater flow, from the groundwater file
extern HruArray1<float> LAT_ORGP;     // Organic P concentration of lateral and groundwater flow, used like LAT_ORGN for SEDORGP
extern HruArray1<float> ERORGN;       // Enrichment ratio for organic N carried with sediment
extern HruArray1<float> ERORGP;       // Enrichment ratio for organic and sediment-attached P, used like ERORGN
extern HruArray1<float> ANION_EXCL;   // Fraction of the porosity from which anions are excluded, used in nitrate leaching
extern HruArray1<float> DIS_STREAM;   // Distance from the HRU to the stream (m)
extern HruArray1<float> SOL_SUMNO3;   // Nitrate plus ammonium N of the whole soil profile (kg N/ha)
extern HruArray1<float> SOL_SUMSOLP;  // Soluble P of the whole soil profile (kg P/ha), summed like SOL_SUMNO3
extern Array1<float> ANANO3;       // N applied to the HRU by automatic fertilisation in the current year (kg N/ha)
extern HruArray1<float> CHL_A;        // Chlorophyll-a concentration of the runoff today (ug/L): SUB_CHLA_COEF x 100 x (SEDORGN + SURQNO3) / water yield (mm)
extern HruArray1<float> CBODU;        // Carbonaceous oxygen demand of the runoff today (mg/L)
extern HruArray1<float> DOXQ;         // Dissolved oxygen of the runoff today (mg/L)
extern HruArray1<float> SED_CON;      // Cap on the sediment concentration (mg/L), applied to SEDYLD
extern HruArray1<float> SOLN_CON;     // Cap on the soluble N concentration (mg/L), applied to SURQNO3, LATNO3 and NO3GW
extern HruArray1<float> SOLP_CON;     // Cap on the soluble P concentration (mg/L), applied to SURQSOLP and MINPGW
extern HruArray1<float> ORGN_CON;     // Cap on the organic N concentration (mg/L), applied to SEDORGN
extern HruArray1<float> ORGP_CON;     // Cap on the concentration of organic plus sediment-attached mineral P (mg/L), applied to SEDORGP
extern HruArray1<float> BACTP_PLT;    // Persistent bacteria on plant foliage (count/m2)
extern HruArray1<float> BACTLP_PLT;   // Less persistent bacteria on plant foliage (count/m2)
extern HruArray1<float> BACTPQ;       // Persistent bacteria in the soil solution of the surface layer (count/m2)
extern HruArray1<float> BACTPS;       // Persistent bacteria sorbed to the soil particles of the surface layer (count/m2)
extern HruArray1<float> BACTLPQ;      // Less persistent bacteria in the soil solution (count/m2)
extern HruArray1<float> BACTLPS;      // Less persistent bacteria sorbed to soil particles (count/m2)
extern HruArray1<int> HRUPEST;        // 1 when the HRU carries pesticide
extern HruArray2<float> PLT_PST;      // Pesticide on plant foliage (kg/ha)
extern HruArray2<float> PST_ENR;      // Enrichment ratio of the pesticide carried with sediment
extern HruArray2<float> ZDB;          // Partition term of the first soil layer for the pesticide (mm)
extern HruArray2<float> PST_SED;      // Pesticide sorbed to the sediment leaving the HRU today (kg/ha)
extern HruArray2<float> PST_SURQ;     // Pesticide dissolved in surface runoff leaving the HRU today (kg/ha)
extern HruArray3<float> PST_LAG;      // Lag stores of pesticide (kg/ha)
extern HruArray1<int> URBLU;          // Urban land type of the HRU: number of its entry in the urban database
extern HruArray1<int> IURBAN;         // Urban load method: 0 none, 1 regression loads, 2 build-up and wash-off of curb solids
extern HruArray1<float> TWASH;        // Build-up time of the curb solids of the HRU (days): solids present = DIRTMX x TWASH / (THALF + TWASH)
extern Array1<int> ISWEEP;         // Street-sweeping switch tested by the sub-daily urban process
extern HruArray1<int> RI_LUFLG;       // 1 when the pervious part of the HRU is irrigated with water pumped from its subbasin's retention-irrigation ponds

// --- Further values ---
extern Array1<float> GRAYLD;       // gravel in the sediment yield today (t)
extern Array1<float> DRIFT;        // pesticide lost by drift at application

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_quality();

}  // namespace okav
