// Elevation bands of a subbasin, as the weather, the snow and evaporation all
// see them: one rule for all, so that the precipitation of the bands is the
// water that reaches their packs and the ground, and the snow the bands hold
// is the snow that sublimates.
#pragma once

#include "state/modparm.hpp"

namespace okav {

// A subbasin is divided into elevation bands when its first band has an
// elevation and a positive share of the area.
inline bool subbasin_has_bands(int sub) { return ELEVB(1, sub) > 0.0f && ELEVB_FR(1, sub) > 0.0f; }

// Number of bands in use: the bands from the first up to the one before the
// first band with no area (fraction 0 or less); 0 without bands.
inline int subbasin_band_count(int sub) {
  if (!subbasin_has_bands(sub)) return 0;
  int n = 0;
  for (int b = 1; b <= ELEVB_FR.ubound(1); ++b) {
    if (ELEVB_FR(b, sub) <= 0.0f) break;
    n = b;
  }
  return n;
}

}  // namespace okav
