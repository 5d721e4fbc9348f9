// Elevation bands of a subbasin as the snow and evaporation steps see them.
// A subbasin has bands when its first band has an elevation and a positive
// share of the area; its bands are band 1 and those after it up to the first
// band whose share is 0 or less.
#pragma once

#include "state/modparm.hpp"

namespace okav {

// Number of elevation bands of subbasin `sub`; 0 when it has none.
inline int evaporation_band_count(int sub) {
  if (!(ELEVB(1, sub) > 0.0f && ELEVB_FR(1, sub) > 0.0f)) return 0;
  const int bands = ELEVB_FR.extent(1);
  int n = 1;
  while (n < bands && ELEVB_FR(n + 1, sub) > 0.0f) ++n;
  return n;
}

}  // namespace okav
