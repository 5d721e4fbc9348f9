// Distribution of the plant's roots over the soil layers: a root density
// falling exponentially with relative depth down to the root depth.
#include <algorithm>
#include <cmath>

#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void ROOTFR() {
  const int j = CUR_HRU;
  const float r = STSOL_RD(j);
  // Density 1.15 exp(-11.7 z) + 0.022 of relative depth z; 0.12029 is its
  // integral over the root zone.
  constexpr float a = 1.15f, b = 11.7f, c = 0.022f, d = 0.12029f;

  if (r < 1.0e-6f) {
    RTFR(1) = 1.0f;
    return;
  }
  RTFR = 0.0f;
  float depth = 0.0f;
  float sum = 0.0f;
  int last = 0;
  for (int l = 1; l <= SOL_NLY(j); ++l) {
    const float t = l == 1 ? SOL_Z(1, j) : SOL_Z(l, j) - SOL_Z(l - 1, j);
    depth += t;
    const float capped = depth >= r ? r : depth;
    const float z1 = (capped - t) / r;
    const float z2 = capped / r;
    const float e1 = std::min(-b * z1, 20.0f);
    const float e2 = std::min(-b * z2, 20.0f);
    RTFR(l) = ((a / b) * (std::exp(e1) - std::exp(e2)) + c * (z2 - z1)) / d;
    if (sum + RTFR(l) > 1.0f) {
      RTFR(l) = 1.0f - sum;
      sum = 1.0f;
    } else {
      sum += RTFR(l);
    }
    last = l;
    if (capped >= r) break;
  }
  for (int l = 1; l <= last; ++l) RTFR(l) = RTFR(l) / sum;
}

}  // namespace okav
