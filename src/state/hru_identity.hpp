// HRU identity, areas and topography.
#pragma once

#include "state/array.hpp"

namespace okav {

extern HruValue<&HruValueRecord::HRU_SUB> HRU_SUB;      // Number of the subbasin whose subbasin file lists the HRU (the subbasin command's number, 1..SUBBASIN_COUNT)
extern Array1<int> HRU_SEQ;      // Position of the HRU in its subbasin file's HRU list, 1..HRUTOT(HRU_SUB)
extern Array1<int> HRUGIS;       // GIS code printed in the HRU's daily records: a copy of the subbasin's SUBGIS
extern Array1<Text<5>> SUBNUM;   // HRU_SUB written as five digits with leading zeros (format (I5.5): subbasin 7 gives the text 00007)
extern Array1<Text<4>> HRUNO;    // HRU_SEQ written as four digits with leading zeros (format (I4.4): position 3 gives the text 0003)
extern Array1<Text<16>> SNAM;    // Name of the HRU's soil, from its soil file; printed in the input summary and the end-of-run HRU table
extern Array1<Text<1>> HYDGRP;   // Hydrologic soil group letter of the soil (A, B, C or D)
extern Array1<Text<13>> HRU_FILE_NAME;  // Name of the HRU's general file, as its subbasin file's HRU line gives it (for messages)
extern Array1<Text<13>> SOL_FILE_NAME;  // Name of the HRU's soil file, as its HRU line gives it (for messages)
extern Array1<Text<13>> CHM_FILE_NAME;  // Name of the HRU's soil chemical file, as its HRU line gives it; blank when it has none (for messages)
extern HruValue<&HruValueRecord::HRU_FR> HRU_FR;     // Fraction of its subbasin's area taken by the HRU
extern HruValue<&HruValueRecord::HRU_KM> HRU_KM;     // Area of the HRU (km2) = SUB_KM(HRU_SUB) x HRU_FR
extern HruValue<&HruValueRecord::HRU_HA> HRU_HA;     // Area of the HRU (ha) = 100 x HRU_KM
extern HruValue<&HruValueRecord::HRU_DAFR> HRU_DAFR;   // Fraction of the whole watershed's area taken by the HRU = HRU_KM / WATERSHED_KM2
extern HruValue<&HruValueRecord::HRU_SLP> HRU_SLP;    // Average slope steepness of the HRU (m/m)
extern Array1<float> SLSUBBSN;   // Average slope length of the HRU (m); 0 or less becomes 50
extern HruValue<&HruValueRecord::SLSOIL> SLSOIL;     // Slope length used for lateral subsurface flow (m)
extern Array1<float> OV_N;       // Manning's roughness coefficient for overland flow
extern Array1<float> CH_L1;      // Length of the longest tributary channel (km): the subbasin file's value
extern Array1<float> T_OV;       // Overland flow time of concentration (hours) from SLSUBBSN, OV_N and HRU_SLP
extern HruValue<&HruValueRecord::TCONC> TCONC;      // Time of concentration of the HRU (hours) = T_OV + channel flow time along CH_L1
extern Array1<float> DR_SUB;     // Sediment delivery factor of the HRU
extern Array2<float> WAT_PHI;    // Geometry and travel-time coefficients of the HRU's grassed waterway
extern HruValue<&HruValueRecord::SOL_NLY> SOL_NLY;      // Number of soil layers of the HRU, at most LAYER_MAX
extern HruValue<&HruValueRecord::SOL_ZMX> SOL_ZMX;    // Maximum rooting depth in the soil (mm)
extern HruValue<&HruValueRecord::SOL_ALB> SOL_ALB;    // Albedo of the moist soil surface (fraction)
extern Array1<float> SOL_CRK;    // Potential crack volume of the soil as a fraction of the soil volume
extern HruValue<&HruValueRecord::SOL_SUMFC> SOL_SUMFC;  // Water held by the profile at field capacity, above wilting point (mm)
extern HruValue<&HruValueRecord::SOL_SUMUL> SOL_SUMUL;  // Water held by the profile at saturation, above wilting point (mm)
extern Array1<float> SOL_SUMWP;  // Water held by the profile at wilting point (mm)
extern Array1<float> SOL_AVPOR;  // Average porosity of the profile (fraction) = depth-weighted sum of the layers' porosity / profile depth
extern HruValue<&HruValueRecord::SOL_AVBD> SOL_AVBD;   // Average bulk density of the profile (Mg/m3) = 2.65 x (1 - SOL_AVPOR)
extern Array1<float> CN2;        // Curve number for average moisture (condition II)
extern Array1<float> CN1;        // Curve number for dry conditions (condition I), at least 0.4 x CN2
extern Array1<float> CN3;        // Curve number for wet conditions (condition III)
extern HruValue<&HruValueRecord::SMX> SMX;        // Maximum retention parameter of the HRU (mm) = 254 x (100 / CN1 - 1)
extern HruArray2<float> WRT;        // The two shape coefficients of the S-curve giving the curve-number retention parameter from the profile's soil water
extern HruValue<&HruValueRecord::CNDAY> CNDAY;      // Curve number of the HRU for today, from today's soil water (or the running retention parameter) and SMX, WRT

// Creates the arrays of this family from the capacities, every element 0 or blank.
void allocate_hru_identity();

}  // namespace okav
