// Crack (bypass) flow: the part of the day's infiltration that the soil's
// shrinkage cracks take runs past the soil matrix. Part of it leaves the bottom
// of the profile at once; the rest fills the layers to field capacity from the
// bottom layer up, and what no layer takes leaves the bottom as well.
#include <algorithm>

#include "land/soil/percolation.hpp"
#include "state/modparm.hpp"

namespace okav {

void PERCMACRO() {
  const int j = CUR_HRU;
  const int n = SOL_NLY(j);

  CRACK_FLOW_LEFT = std::min(CRACK_VOL_DAY, INFIL_DAY);
  CRACK_FLOW_DAY = CRACK_FLOW_LEFT;
  if (CRACK_FLOW_LEFT <= 1.0e-4f) return;

  for (int ly = n; ly >= 1; --ly) {
    LAYER_CRACK_CAP = 0.0f;
    if (ly == n) {
      // Seepage through the cracks of the bottom layer, by its crack fraction;
      // a one-layer profile is measured from the surface.
      const float thickness = n > 1 ? SOL_Z(n, j) - SOL_Z(n - 1, j) : SOL_Z(n, j);
      LAYER_CRACK_CAP = thickness > 0.0f ? 0.5f * (VOLCR(n, j) / thickness) * CRACK_VOL_DAY : 0.0f;
      if (LAYER_CRACK_CAP >= CRACK_FLOW_LEFT) {
        SEPBTM(j) = SEPBTM(j) + CRACK_FLOW_LEFT;
        SOL_PRK(n, j) = SOL_PRK(n, j) + CRACK_FLOW_LEFT;
        CRACK_FLOW_LEFT = 0.0f;
      } else {
        SEPBTM(j) = SEPBTM(j) + LAYER_CRACK_CAP;
        SOL_PRK(n, j) = SOL_PRK(n, j) + LAYER_CRACK_CAP;
        CRACK_FLOW_LEFT = CRACK_FLOW_LEFT - LAYER_CRACK_CAP;
      }
    }
    // Filling the layer to field capacity; the water counts as percolation
    // out of the layer above it.
    const float deficit = SOL_FC(ly, j) - SOL_ST(ly, j);
    if (deficit > 0.0f) {
      LAYER_CRACK_CAP = std::min(CRACK_FLOW_LEFT, deficit);
      SOL_ST(ly, j) = SOL_ST(ly, j) + LAYER_CRACK_CAP;
      CRACK_FLOW_LEFT = CRACK_FLOW_LEFT - LAYER_CRACK_CAP;
      if (ly != 1) SOL_PRK(ly - 1, j) = SOL_PRK(ly - 1, j) + LAYER_CRACK_CAP;
    }
    if (CRACK_FLOW_LEFT < 1.0e-6f) break;
  }

  if (CRACK_FLOW_LEFT > 1.0e-4f) {
    SEPBTM(j) = SEPBTM(j) + CRACK_FLOW_LEFT;
    SOL_PRK(n, j) = SOL_PRK(n, j) + CRACK_FLOW_LEFT;
  }
}

}  // namespace okav
