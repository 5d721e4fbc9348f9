// Derived initial state: what READINPT derives, once after every input has
// been read, for the HRUs, subbasins and reaches of the watershed.
#pragma once

namespace okav {

// What the derivation of HRU h is about to form, for the message of a
// floating-point trap: its soil from the soil and soil chemical files, or
// its hydrologic times from its HRU file and its subbasin's tributary.  The
// note stays set (and CUR_HRU names h) until derivation_done().
enum class DerivationStage { Soil, HydrologicTimes };
void note_derivation(DerivationStage stage, int h);
void derivation_done();

// Soil chemistry of HRU DAY_OF_YEAR: layer nutrient, pesticide and carbon
// pools in kg/ha from the chemical file's concentrations, and the HRU's share
// of the watershed's initial totals.  Runs before SOIL_PHYS of the same HRU
// (it reads the surface layer's rock content as a percentage).
void SOIL_CHEM();

// Soil physics of HRU DAY_OF_YEAR: water limits and contents of each layer,
// the profile sums, the water table, the tile-drain layer, the detached
// sediment classes, the erosion multiplier and the Green and Ampt suction
// head; last, the curve numbers (CURNO with the HRU's own CN2).
void SOIL_PHYS();

// Curve numbers of HRU h for the curve number `cn` of average moisture: CN2
// becomes cn; CN1, CN3, the maximum retention SMX, the retention-curve
// coefficients WRT and the retention parameter SCI follow from it and the
// profile sums SOL_SUMFC and SOL_SUMUL.  At start-up (YEAR_INDEX 0) SCI is
// 0.9 SMX; later SCI keeps its fraction of the maximum retention.
// A caller whose operation gives no curve number (0 or blank) must not call
// it: a cn outside (0, 100) is refused and ends the run as a program fault.
void CURNO(float cn, int h);

// Watershed area in ha, subbasin and HRU fractions of the watershed, the
// growing-cover fraction of each subbasin, and the drainage areas of the
// hydrograph stores and reaches from one walk of the routing network, in the
// order its stores feed each other (a store read a day late included).
void RTEINIT();

// Each HRU's share by area of its subbasin's monthly water-use withdrawals,
// and the default limit of irrigation diverted from a reach.
void H2OMGT_INIT();

// Overland, channel and concentration times of HRUs and subbasins, delivery
// ratios, release fractions of the lagged surface, lateral and tile flows,
// bank storage of the main channels, channel coefficients, and the sub-daily
// unit hydrographs.
void HYDROINIT();

// Initial state of the HRU ponds and wetlands; the list of the HRUs with a
// pothole (list_pothole_hrus).
void IMPND_INIT();

// The soil profile of HRU j has layers, each of positive thickness, bulk
// density and saturated conductivity (what the soil reader gives); one that
// has not ends the run naming the HRU and layer.
void check_soil_profile(int j);

// The watershed area (km2) that the area fractions divide by; a watershed
// whose subbasins have no area ends the run, naming `who`.
float watershed_area_km2(const char* who);

}  // namespace okav
