// The weather-generator statistics of a subbasin that its reader keeps
// for the derived values, and the routine that derives them.
#pragma once

#include <string>

#include "io/infile.hpp"

namespace okav {

// The monthly statistics of the file that are not kept as they are read.
struct WgnMonths {
  float pcpmm[12] = {};     // mean precipitation of the month (mm)
  float pcpd[12] = {};      // mean number of wet days of the month
  float rainhhmx[12] = {};  // largest half-hour rainfall of the month (mm)
  float years = 0.0f;       // record length of the half-hour maxima
};

// Derives the values of subbasin `s` from its statistics, read from `f`
// (named `file` in messages): day length, heat units, wet-day values, the
// rainfall corrections and half-hour fractions, and the starting state of
// the subbasin's HRUs.
void derive_wgn_values(io::InFile& f, const std::string& file, int s, WgnMonths& w);

}  // namespace okav
