// The pond of an HRU: its daily balance (POND) and the release, settling and
// water-quality steps of it, written so that a step of a day can share them.
#pragma once

namespace okav {

// The day's balance of the pond of HRU j: rain, evaporation and seepage over
// its surface, the captured inflow the driver set, the release rules,
// trapping and settling of sediment, nutrient settling, chlorophyll-a and
// Secchi depth; a pond that runs dry empties.
void POND(int j);

// One sub-daily step k of the balance of HRU j's pond: the day's release,
// settling and nutrient rates spread over the STEPS_PER_DAY steps, the
// emergency spill whole. The step's fluxes go to the pond's day scalars;
// the caller sets the step's sediment inflow and its particle classes
// there, and the class outflows come back there, adding up to the
// sediment outflow.
void PONDHR(int j, int k);

namespace pond {

// The release of HRU j's pond holding `volume` (m3, before the release) over
// a share 1 / `steps` of the day: the whole excess over the emergency volume
// at once; outside the flood season the excess over the target storage over
// NDTARG days; without an emergency volume the excess over the principal
// volume at once.
float release(int j, float volume, float steps);

// Takes the settled concentration out of the pond's particle classes,
// coarsest first; what they cannot give is dropped.
void settle_classes(int j, float settled);

// Nutrient settling of HRU j's pond: the seasonal settling depth of the day
// (divided by `steps` for one step) over the mean depth of `volume` on
// `area_ha`, at most all; none when the pond keeps no water.
void settle_nutrients(int j, float area_ha, float volume, float steps);

// Chlorophyll-a (kg) and Secchi depth (m) of HRU j's pond from the total
// phosphorus in the water of the day before the release, `water` m3.
void algae(int j, float water);

}  // namespace pond

}  // namespace okav
