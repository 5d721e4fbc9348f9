// Repeated passes from one stored initial state.
#pragma once

namespace okav {

void STOREINITIAL();  // keeps the initial state before the first of several passes
void REWIND_INIT();   // restores it, rewinds the day-by-day inputs and re-seeds the weather

// The blocks of the two operations, in the order they run.
void clear_run_accumulators();       // run, yearly and some monthly sums; watershed run totals
void store_pass_scalars();           // first year and weather sources
void store_pass_totals();            // initial totals of the end-of-pass balances
void restore_pass_scalars();         // calendar, forecast and weather-reader state
void store_weather_statistics();     // generator statistics a forecast replaces; random-cycle code
void restore_weather_statistics();
void reseed_and_rewind_inputs();     // random streams and day-by-day input files

// The state of the land and channel families, stored before the first pass
// and put back before each later one.
void store_snow_plant_management();
void restore_snow_plant_management();
void store_soil_pools();
void restore_soil_pools();
void store_hru_water();
void restore_hru_water();            // with the curve numbers recomputed
void store_ponds_wetlands();
void restore_ponds_wetlands();
void store_channels_reservoirs();
void restore_channels_reservoirs();  // with the travel-time coefficients recomputed

#ifdef OKAV_CHECKED
// Observation point for tests (checked builds only): called with the name of
// each block of STOREINITIAL and REWIND_INIT just before it runs.
extern void (*pass_block_probe)(const char* block);
inline void pass_block(const char* block) {
  if (pass_block_probe) pass_block_probe(block);
}
#else
inline void pass_block(const char*) {}
#endif

}  // namespace okav
