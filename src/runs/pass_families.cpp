#include "runs/runs.hpp"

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
void restore_channels_reservoirs() {}

}  // namespace okav
