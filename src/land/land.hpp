// The land phase: weather of the day, the HRU day driver and the management
// and tillage routines that the run driver calls directly.
#pragma once

namespace okav {

void CLICON();    // the day's weather of every HRU, measured or generated
void GCYCL();     // seeds the random-number streams of the weather generator
void SUBBASIN();  // every HRU of subbasin CMD_NUM1 through the day; outflow into store CMD_HYD_OUT
void OPERATN();   // the management operations of HRU CUR_HRU that are due
void NEWTILLMIX(int hru, float mixing_efficiency);  // mixes the HRU's soil pools

}  // namespace okav
