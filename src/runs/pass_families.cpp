#include "runs/runs.hpp"

#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {

// The land and channel families keep their state from one pass to the next
// for now: their stores and restores are still to come.
void store_snow_plant_management() {}
void restore_snow_plant_management() {}
void store_soil_pools() {}
void restore_soil_pools() {}
void store_hru_water() {}
void restore_hru_water() {}
void store_ponds_wetlands() {}
void restore_ponds_wetlands() {}
void store_channels_reservoirs() {}
// So far only the Muskingum carry-over of every reach: no pass starts from
// the last step of the one before.
void restore_channels_reservoirs() { clear_items(FLWIN, FLWOUT); }

}  // namespace okav
