#include <algorithm>

#include "land/urban/urban_loads.hpp"
#include "state/modparm.hpp"

namespace okav {

void SWEEP() {
  const int j = CUR_HRU;
  const int u = URBLU(j);
  // The swept share lies within 0 and 1: a sweeping neither adds solids nor
  // takes more than lie there.
  const float share = std::clamp(OP_SWEEP_FRAC * OP_SWEEP_EFF, 0.0f, 1.0f);
  float s = urban_buildup(u, TWASH(j));
  s = s * (1.0f - share);
  if (s < 1e-6f) s = 0.0f;
  TWASH(j) = urban_buildup_age(u, s, TWASH(j));
}

}  // namespace okav
