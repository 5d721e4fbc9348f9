// The pothole of an HRU: a closed depression that holds a share of the HRU's
// surface runoff, its sediment and nutrients.
#pragma once

namespace okav {

// Surface area (ha) of a pothole holding `volume_mm` (mm over an HRU of
// `hru_ha` ha) taken as an inverted cone whose side slope is the HRU slope
// `slope` (m/m): at least 0.001 ha once the cone is below 1e-6 ha, never more
// than the HRU.
float pothole_surface_area(float volume_mm, float hru_ha, float slope);

// Shares of the clay and of the silt that stay in suspension through a day
// in a pothole whose water gives the settling depth quantity `d` (the held
// mm over the HRU per ha of water surface, over 10).
float pothole_clay_factor(float d);
float pothole_silt_factor(float d);

}  // namespace okav
