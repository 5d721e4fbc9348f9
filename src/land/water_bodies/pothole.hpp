// The pothole of an HRU: a closed depression that holds a share of the HRU's
// surface runoff, its sediment and nutrients.
#pragma once

namespace okav {

// Surface area (ha) of a pothole holding `volume_mm` (mm over an HRU of
// `hru_ha` ha) taken as an inverted cone whose side slope is the HRU slope
// `slope` (m/m): at least 0.001 ha once the cone is below 1e-6 ha, never more
// than the HRU.
float pothole_surface_area(float volume_mm, float hru_ha, float slope);

// Depth (mm) the water of a pothole stands over its surface `surface_ha`
// when it holds `volume_mm` (mm over an HRU of `hru_ha` ha); 0 without a
// surface.
float pothole_ponded_depth(float volume_mm, float hru_ha, float surface_ha);

// A day's evaporation off a pothole (mm over the HRU of `hru_ha` ha): the
// potential rate `pet` (mm), less under a canopy of leaf area index `lai`
// (none at POT_EVAP_LAI_MAX), over the water surface `surface_ha`; the
// whole rate where the water covers the HRU.
float pothole_evaporation(float lai, float pet, float surface_ha, float hru_ha);

// Puts `mm` (mm over HRU j) of water that is not the runoff of its drained
// share into HRU j's pothole: the saturation excess of the top soil layer,
// irrigation water, landscape run-on. It is the pothole's inflow of the day
// it arrives (POTFLWI), booked with the HRU's day when it comes before the
// HRU is summed and at the close of the day otherwise.
void fill_pothole(int j, float mm);

// Writes the day's output.pot lines, in the order the potholes were worked,
// each with the volume and surface area its pothole ends the day with, and
// forgets them. The day's lines wait until the day's routing commands have
// run, so that water reaching a pothole after its HRU's day is in the day's
// record.
void write_pothole_lines();

// Forgets the lines waiting to be written (the start of a run).
void discard_pothole_lines();

// Shares of the clay and of the silt that stay in suspension through a day
// in a pothole whose water stands 10 x `d` mm deep over its surface.
float pothole_clay_factor(float d);
float pothole_silt_factor(float d);

}  // namespace okav
