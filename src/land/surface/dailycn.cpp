#include <algorithm>
#include <cmath>

#include "land/surface/surface_steps.hpp"
#include "state/modparm.hpp"

namespace okav {

// Curve number of the day from a retention parameter: the soil-water curve
// fitted to the HRU's soil, or the retention carried from day to day by
// plant evapotranspiration. Frozen soil lowers the retention.
void DAILYCN() {
  const int j = CUR_HRU;
  float x = WRT(1, j) - WRT(2, j) * SOL_SW(j);
  x = std::clamp(x, -20.0f, 20.0f);

  float r = 0.0f;
  if (CN_METHOD_OPTION > 0) {
    r = std::max(3.0f, SCI(j));
  } else {
    const float e = std::exp(x);
    if (SOL_SW(j) + e > 0.001f) r = CN_RET_ADJ * SMX(j) * (1.0f - SOL_SW(j) / (SOL_SW(j) + e));
  }
  if (SOL_TMP(2, j) <= 0.0f) r = SMX(j) * (1.0f - std::exp(-FROZEN_CN_COEF * r));
  if (r < 3.0f) r = 3.0f;

  CNDAY(j) = 25400.0f / (r + 254.0f);
  SOL_CNSW(j) = SOL_SW(j);
}

}  // namespace okav
