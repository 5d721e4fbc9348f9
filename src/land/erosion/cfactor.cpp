#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/erosion/erosion.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Soil without residue, or with residue that stays as it is, has the same
// arguments day after day.
ExpMemo<8> cover_exp;
ExpMemo<8> factor_exp;
}  // namespace

// Cover and management factor of the soil loss equation for HRU CUR_HRU, from
// the residue cover, leaf area and canopy height as they stand before today's
// plant growth and operations.
void CFACTOR() {
  const int j = CUR_HRU;
  const float residue = SOL_COV(j);
  float c;
  if (CFACTOR_METHOD_FLAG == 0) {
    // Residue moves the factor from 0.8 (bare soil) towards the plant's own
    // minimum; without a plant it rises from 0.8 towards 1.
    const float decay = cover_exp(-0.00115f * residue);
    if (IDPLT(j) > 0) {
      const float m = CVM(IDPLT(j));
      c = factor_exp((-0.2231f - m) * decay + m);
    } else if (residue > 1e-4f) {
      c = std::exp(-0.2231f * decay);
    } else {
      c = 0.8f;
    }
  } else {
    // Residue and canopy: the canopy shields the soil less the higher it is.
    const float lai = LAIDAY(j);
    const float r = std::exp(-CFACTOR_RESIDUE_COEF * residue);
    const float g = lai / (lai + std::exp(1.748f - 1.748f * lai));
    const float b = 1.0f - g * std::exp(-0.01f * CHT(j));
    c = std::max(1e-10f, r * b);
  }
  USLE_CFAC(j) = c;
}

}  // namespace okav
