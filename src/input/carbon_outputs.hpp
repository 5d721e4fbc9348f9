// Output files of soil carbon model 2 that the basin parameter reader opens
// and heads; the daily HRU writer appends the records.
#pragma once

#include "io/outfile.hpp"

namespace okav::io {

extern OutFile CARBON_PROFILE_FILE;  // cokav_profile.txt: per-layer carbon and nitrogen pools
extern OutFile CARBON_DAILY_FILE;    // cokav_daily.txt: per-HRU daily carbon fluxes and totals

}  // namespace okav::io
