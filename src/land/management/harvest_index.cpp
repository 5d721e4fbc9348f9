// Harvest index of the day and the yield it makes of the plant.
#include <algorithm>
#include <cmath>

#include "land/management/harvest.hpp"
#include "state/modparm.hpp"

namespace okav {

bool has_plant_type(int j) {
  const int p = IDPLT(j);
  return p >= 1 && p <= HVSTI.ubound(1);
}

float HARVEST_INDEX(int j, float target) {
  if (target > 0.0f) return target;
  const int p = IDPLT(j);
  // Water-use ratio (%) of the late season; below 10 mm of potential
  // evapotranspiration the season gives no ratio and the plant counts as
  // unstressed.
  const float wur = PLT_PET(j) < 10.0f ? 100.0f : 100.0f * PLT_ET(j) / PLT_PET(j);
  const float f = wur / (wur + std::exp(6.13f - 0.0883f * wur));
  const float hi = (HVSTIADJ(j) - WSYF(p)) * f + WSYF(p);
  return hi > HVSTI(p) ? HVSTI(p) : hi;
}

float HARVEST_YIELD(int j, float hi) {
  const int p = IDPLT(j);
  float yield = 0.0f;
  float source = 0.0f;
  if (HVSTI(p) > 1.001f) {
    // A ratio of -1 or less has no yield (and no quotient).
    if (1.0f + hi > 0.0f) yield = BIO_MS(j) * (1.0f - 1.0f / (1.0f + hi));
    source = BIO_MS(j);
  } else {
    yield = (1.0f - RWT(j)) * BIO_MS(j) * hi;
    source = (1.0f - RWT(j)) * BIO_MS(j);
  }
  // An index above 1 would take more than the plant holds.
  return std::max(std::min(yield, source), 0.0f);
}

}  // namespace okav
