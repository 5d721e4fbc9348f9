// Output files of the soil carbon models that the basin parameter reader
// opens: the daily soil-profile and HRU carbon records of soil carbon model 2.
#pragma once

#include "io/outfile.hpp"

namespace okav::io {

extern OutFile CARBON_PROFILE_FILE;  // cokav_profile.txt: per-layer carbon and nitrogen pools
extern OutFile CARBON_DAILY_FILE;    // cokav_daily.txt: per-HRU daily carbon fluxes and totals

// Creates both files in the run directory and writes their heading lines.
void open_carbon2_outputs();

}  // namespace okav::io
