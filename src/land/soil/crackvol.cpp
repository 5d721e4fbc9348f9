#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// Crack volume of each soil layer: cracks open slowly (1 % of the gap a day)
// while the profile is dry and the layer drier than before, and close at
// once when the layer wets up. A layer that holds no water at field capacity
// has no cracks.
void CRACKVOL() {
  const int j = CUR_HRU;
  CRACK_VOL_DAY = 0.0f;
  const bool dry = SOL_SW(j) < 0.9f * SOL_SUMFC(j);
  for (int ly = 1; ly <= SOL_NLY(j); ++ly) {
    float potential = 0.0f;
    if (SOL_FC(ly, j) > 0.0f)
      potential = CRDEP(ly, j) * (SOL_FC(ly, j) - SOL_ST(ly, j)) / SOL_FC(ly, j);
    const float lag = (dry && potential > VOLCR(ly, j)) ? 0.99f : 0.0f;
    VOLCR(ly, j) = lag * VOLCR(ly, j) + (1.0f - lag) * potential;
    if (VOLCR(ly, j) < 0.0f) VOLCR(ly, j) = 0.0f;
    CRACK_VOL_DAY += VOLCR(ly, j);
  }
}

}  // namespace okav
