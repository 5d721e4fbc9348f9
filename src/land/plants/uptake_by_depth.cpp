// Nutrient uptake from the root zone by an exponential depth distribution:
// the layers near the surface supply most, and what a layer cannot give is
// asked of the layers below it.
#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/nutrients/soil_column.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The distribution's term of a layer depends on its depth against the root
// depth: the same day after day once the roots have stopped growing.
ExpMemo<7> uptake_exp;
}  // namespace

void uptake_by_depth(int j, float demand, float dist, float norm, Array2<float>& pool,
                     float& taken) {
  const float rd = ROOT_DEPTH_DAY;
  // A plant without roots (a soil whose rooting depth is 0) takes nothing.
  if (!(rd > 0.0f)) return;
  const int nly = SOL_NLY(j);
  const auto z_col = soil_column(SOL_Z, nly, j);
  const auto pool_col = soil_column(pool, nly, j);
  // The plant's uptake so far runs in a register over the layers.
  float sum = taken;
  for (int l = 1; l <= nly; ++l) {
    const bool last = !(rd > z_col[l - 1]);
    const float z = last ? rd : z_col[l - 1];
    const float potential = demand * (1.0f - uptake_exp(-dist * z / rd)) / norm;
    const float a = std::min(potential - sum, pool_col[l - 1]);
    sum += a;
    pool_col[l - 1] -= a;
    if (last) break;
  }
  taken = sum;
}

}  // namespace okav
