// HRU sediment, nutrients, bacteria, pesticides and urban wash-off.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::SEDYLD> SEDYLD;       // Sediment leaving the HRU today (t): erosion yield of the day
extern HruValue<&HruValueRecord::SANYLD> SANYLD;       // Sand part of SEDYLD today (t)
extern HruValue<&HruValueRecord::SILYLD> SILYLD;       // Silt part of SEDYLD today (t)
extern HruValue<&HruValueRecord::CLAYLD> CLAYLD;       // Clay part of SEDYLD today (t)
extern HruValue<&HruValueRecord::SAGYLD> SAGYLD;       // Small-aggregate part of SEDYLD today (t)
extern HruValue<&HruValueRecord::LAGYLD> LAGYLD;       // Large-aggregate part of SEDYLD today (t)
extern HruValue<&HruValueRecord::LAT_SED> LAT_SED;      // Sediment concentration of lateral and groundwater flow
extern HruValue<&HruValueRecord::DET_SAN> DET_SAN;      // Fraction of detached sediment in the sand class, from the texture of the first soil layer
extern HruValue<&HruValueRecord::DET_SIL> DET_SIL;      // Fraction of detached sediment in the silt class
extern HruValue<&HruValueRecord::DET_CLA> DET_CLA;      // Fraction of detached sediment in the clay class
extern HruValue<&HruValueRecord::DET_SAG> DET_SAG;      // Fraction of detached sediment in the small-aggregate class
extern HruValue<&HruValueRecord::DET_LAG> DET_LAG;      // Fraction of detached sediment in the large-aggregate class: 1 minus the other four
extern HruValue<&HruValueRecord::USLE_K> USLE_K;       // Soil erodibility factor K of the HRU's soil
extern Array1<float> USLE_P;       // Support-practice factor P, held within 0..1 (a value at or below 0 becomes 0, at or above 1 becomes 1)
extern Array1<float> USLE_LS;      // Topographic factor LS from slope and slope length
extern HruValue<&HruValueRecord::USLE_MULT> USLE_MULT;    // Erosion multiplier: coarse-fragment factor x USLE_K x USLE_P x USLE_LS x 11.8
extern HruValue<&HruValueRecord::USLE_CFAC> USLE_CFAC;    // Cover-management factor C of the HRU today
extern HruValue<&HruValueRecord::USLE_EIFAC> USLE_EIFAC;   // Rainfall erosion index of the HRU (0 when below 1e-4)
extern HruValue<&HruValueRecord::CKLSP> CKLSP;        // Factor product of the sediment-yield equation: USLE_CFAC x USLE_MULT for an HRU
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
extern HruValue<&HruValueRecord::SOL_CNSW> SOL_CNSW;     // Soil water of the profile used for today's curve number: a copy of SOL_SW (mm)
extern HruValue<&HruValueRecord::WFSH> WFSH;         // Wetting-front suction head for infiltration by Green and Ampt (mm)
extern Array1<Text<1>> KIRR;       // One-character code of the HRU printed in the input summary
extern HruValue<&HruValueRecord::SEDORGN> SEDORGN;      // Organic N carried with sediment today, plus the organic N of lateral and groundwater flow (kg N/ha)
extern HruValue<&HruValueRecord::SEDORGP> SEDORGP;      // Organic P carried with sediment today, plus the organic P of lateral and groundwater flow (kg P/ha)
extern HruValue<&HruValueRecord::SEDMINPA> SEDMINPA;     // Active mineral P attached to sediment today (kg P/ha)
extern HruValue<&HruValueRecord::SEDMINPS> SEDMINPS;     // Stable mineral P attached to sediment today (kg P/ha)
extern HruValue<&HruValueRecord::SURQNO3> SURQNO3;      // Nitrate N in surface runoff today (kg N/ha)
extern HruValue<&HruValueRecord::SURQSOLP> SURQSOLP;     // Soluble P in surface runoff today (kg P/ha)
extern HruValue<&HruValueRecord::LATNO3> LATNO3;       // Nitrate N in lateral flow leaving the HRU today (kg N/ha)
extern HruValue<&HruValueRecord::TILENO3> TILENO3;      // Nitrate N in tile flow leaving the HRU today (kg N/ha)
extern HruValue<&HruValueRecord::PERCN> PERCN;        // Nitrate N leached below the soil profile today (kg N/ha)
extern HruValue<&HruValueRecord::NO3GW> NO3GW;        // Nitrate N in groundwater flow today (kg N/ha): shallow-aquifer nitrate concentration x groundwater flow
extern HruValue<&HruValueRecord::MINPGW> MINPGW;       // Soluble P in groundwater flow today (kg P/ha): GWMINP x groundwater flow / 100
extern HruValue<&HruValueRecord::RCHRG_N> RCHRG_N;      // Nitrate N reaching the shallow aquifer today (kg N/ha)
extern HruValue<&HruValueRecord::SHALLST_N> SHALLST_N;    // Nitrate N held in the shallow aquifer (kg N/ha): given as a concentration
extern HruValue<&HruValueRecord::GW_NLOSS> GW_NLOSS;     // Daily retention factor of shallow-aquifer nitrate: exp(-0.693 / half-life in days)
extern HruValue<&HruValueRecord::GWMINP> GWMINP;       // Soluble P concentration of groundwater flow (mg/L)
extern Array1<float> GWNO3;        // Groundwater nitrate value printed in the input summary
extern HruValue<&HruValueRecord::LAT_ORGN> LAT_ORGN;     // Organic N concentration of lateral and groundwater flow, from the groundwater file
extern HruValue<&HruValueRecord::LAT_ORGP> LAT_ORGP;     // Organic P concentration of lateral and groundwater flow, used like LAT_ORGN for SEDORGP
extern HruValue<&HruValueRecord::ERORGN> ERORGN;       // Enrichment ratio for organic N carried with sediment
extern HruValue<&HruValueRecord::ERORGP> ERORGP;       // Enrichment ratio for organic and sediment-attached P, used like ERORGN
extern HruValue<&HruValueRecord::ANION_EXCL> ANION_EXCL;   // Fraction of the porosity from which anions are excluded, used in nitrate leaching
extern HruValue<&HruValueRecord::DIS_STREAM> DIS_STREAM;   // Distance from the HRU to the stream (m)
extern HruValue<&HruValueRecord::SOL_SUMNO3> SOL_SUMNO3;   // Nitrate plus ammonium N of the whole soil profile (kg N/ha)
extern HruValue<&HruValueRecord::SOL_SUMSOLP> SOL_SUMSOLP;  // Soluble P of the whole soil profile (kg P/ha), summed like SOL_SUMNO3
extern Array1<float> ANANO3;       // N applied to the HRU by automatic fertilisation in the current year (kg N/ha)
extern HruValue<&HruValueRecord::CHL_A> CHL_A;        // Chlorophyll-a concentration of the runoff today (ug/L): SUB_CHLA_COEF x 100 x (SEDORGN + SURQNO3) / water yield (mm)
extern HruValue<&HruValueRecord::CBODU> CBODU;        // Carbonaceous oxygen demand of the runoff today (mg/L)
extern HruValue<&HruValueRecord::DOXQ> DOXQ;         // Dissolved oxygen of the runoff today (mg/L)
extern HruValue<&HruValueRecord::SED_CON> SED_CON;      // Cap on the sediment concentration (mg/L), applied to SEDYLD
extern HruValue<&HruValueRecord::SOLN_CON> SOLN_CON;     // Cap on the soluble N concentration (mg/L), applied to SURQNO3, LATNO3 and NO3GW
extern HruValue<&HruValueRecord::SOLP_CON> SOLP_CON;     // Cap on the soluble P concentration (mg/L), applied to SURQSOLP and MINPGW
extern HruValue<&HruValueRecord::ORGN_CON> ORGN_CON;     // Cap on the organic N concentration (mg/L), applied to SEDORGN
extern HruValue<&HruValueRecord::ORGP_CON> ORGP_CON;     // Cap on the concentration of organic plus sediment-attached mineral P (mg/L), applied to SEDORGP
extern HruValue<&HruValueRecord::BACTP_PLT> BACTP_PLT;    // Persistent bacteria on plant foliage (count/m2)
extern HruValue<&HruValueRecord::BACTLP_PLT> BACTLP_PLT;   // Less persistent bacteria on plant foliage (count/m2)
extern HruValue<&HruValueRecord::BACTPQ> BACTPQ;       // Persistent bacteria in the soil solution of the surface layer (count/m2)
extern HruValue<&HruValueRecord::BACTPS> BACTPS;       // Persistent bacteria sorbed to the soil particles of the surface layer (count/m2)
extern HruValue<&HruValueRecord::BACTLPQ> BACTLPQ;      // Less persistent bacteria in the soil solution (count/m2)
extern HruValue<&HruValueRecord::BACTLPS> BACTLPS;      // Less persistent bacteria sorbed to soil particles (count/m2)
extern HruValue<&HruValueRecord::HRUPEST> HRUPEST;        // 1 when the HRU carries pesticide
extern HruArray2<float> PLT_PST;      // Pesticide on plant foliage (kg/ha)
extern HruArray2<float> PST_ENR;      // Enrichment ratio of the pesticide carried with sediment
extern HruArray2<float> ZDB;          // Partition term of the first soil layer for the pesticide (mm)
extern HruArray2<float> PST_SED;      // Pesticide sorbed to the sediment leaving the HRU today (kg/ha)
extern HruArray2<float> PST_SURQ;     // Pesticide dissolved in surface runoff leaving the HRU today (kg/ha)
extern HruArray3<float> PST_LAG;      // Lag stores of pesticide (kg/ha)
extern HruValue<&HruValueRecord::URBLU> URBLU;          // Urban land type of the HRU: number of its entry in the urban database
extern HruValue<&HruValueRecord::IURBAN> IURBAN;         // Urban load method: 0 none, 1 regression loads, 2 build-up and wash-off of curb solids
extern HruValue<&HruValueRecord::TWASH> TWASH;        // Build-up time of the curb solids of the HRU (days): solids present = DIRTMX x TWASH / (THALF + TWASH)
extern Array1<int> ISWEEP;         // Street-sweeping switch tested by the sub-daily urban process
extern HruValue<&HruValueRecord::RI_LUFLG> RI_LUFLG;       // 1 when the pervious part of the HRU is irrigated with water pumped from its subbasin's retention-irrigation ponds

// --- Further values ---
extern Array1<float> GRAYLD;       // gravel in the sediment yield today (t)
extern Array1<float> DRIFT;        // pesticide lost by drift at application

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_quality();

}  // namespace okav
