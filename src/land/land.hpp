// The land phase: weather of the day, the HRU day driver and the management
// and tillage routines that the run driver calls directly.
#pragma once

namespace okav {

void CLICON();    // the day's weather of every HRU, measured or generated
void GCYCL();     // seeds the random-number streams of the weather generator
void SUBBASIN();  // every HRU of subbasin CMD_NUM1 through the day; outflow into store CMD_HYD_OUT
void OPERATN();   // the management operations of HRU CUR_HRU that are due
void NEWTILLMIX(int hru, float mixing_efficiency);  // mixes the HRU's soil pools

// The morning of the HRUs (land/hru_morning.cpp): their daily values cleared,
// the plant stresses reset, the profile sums taken.  SIM_INITDAY walks every
// HRU for it unless the weather walk of CLICON does it HRU by HRU (when every
// weather quantity is generated); that walk finds the stretches to clear once
// (prepare_hru_mornings, which gives the HRUs the arrays hold) and then starts
// each HRU's morning right before its weather.
bool weather_walk_starts_hru_mornings();
// The HRU's day runs the shallow-aquifer step (every land HRU; open water
// runs none), so seepage waiting for its recharge reaches the aquifer.
bool runs_aquifer_step(int j);
void start_hru_mornings();
int prepare_hru_mornings();
void start_hru_morning(int j);

}  // namespace okav
