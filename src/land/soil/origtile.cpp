// Tile flow by the simple lag formula: the share of the profile's water above
// field capacity that lies above the drains leaves with the drains' time to
// drain, at most the basin drainage coefficient a day.
#include <cmath>

#include "land/soil/percolation.hpp"
#include "state/modparm.hpp"

namespace okav {

void ORIGTILE(float drain_height) {
  const int j = CUR_HRU;
  const float above_drains = WTAB_HEIGHT - drain_height;
  if (!(SOL_SW(j) > SOL_SUMFC(j))) {
    QTILE_DAY = 0.0f;
    return;
  }
  // A water table standing at the impervious layer has no saturated zone to
  // drain.
  if (!(WTAB_HEIGHT > 0.0f)) {
    QTILE_DAY = 0.0f;
    return;
  }
  LAYER_FC_EXCESS = (above_drains / WTAB_HEIGHT) * (SOL_SW(j) - SOL_SUMFC(j));
  // Drains without a drain time empty the drainable water at once.
  const float lag = TDRAIN(j) > 0.0f ? 1.0f - std::exp(-(24.0f / TDRAIN(j))) : 1.0f;
  QTILE_DAY = LAYER_FC_EXCESS * lag;
  if (QTILE_DAY > DRAIN_CO_DEFAULT) QTILE_DAY = DRAIN_CO_DEFAULT;
}

}  // namespace okav
