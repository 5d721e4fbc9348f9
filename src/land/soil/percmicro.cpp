// Percolation and lateral flow out of one soil layer: the layer's water above
// field capacity drains down with the layer's travel time and sideways with
// the slope, within the rules of a septic biozone and of an impervious layer
// below the profile.
#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/soil/percolation.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// A layer's travel time and the depth of the impervious layer below the
// profile stay as they are from day to day outside a septic biozone: their
// exponential terms are kept by argument.
ExpMemo<7> travel_exp;
ExpMemo<6> impervious_exp;
}  // namespace

void PERCMICRO(int layer) {
  const int j = CUR_HRU;
  const int l = layer;

  // A frozen layer holds its water.
  if (SOL_TMP(l, j) <= 0.0f) {
    LAYER_PERC = 0.0f;
    return;
  }

  const bool active_biozone = l == I_SEP(j) && ISEP_OPT(j) == 1;
  const float k = SOL_K(l, j);
  // A layer that conducts no water passes none down or sideways (the travel
  // time and the biozone conductivity would divide by its conductivity).
  if (!(k > 0.0f)) {
    LAYER_PERC = 0.0f;
    LAYER_LATQ = 0.0f;
    if (active_biozone) BZ_PERC(j) = 0.0f;
    return;
  }

  const float excess = LAYER_FC_EXCESS;
  const float top = l == 1 ? 0.0f : SOL_Z(l - 1, j);
  const float thickness = SOL_Z(l, j) - top;
  const float drainable = SOL_UL(l, j) - SOL_FC(l, j);

  // Lateral flow from the drainable height of the saturated part of the layer.
  const float height = drainable == 0.0f ? 0.0f : 2.0f * excess / (drainable / thickness);
  float latq = height * k * HRU_SLP(j) / SLSOIL(j) * 0.024f;
  if (latq < 0.0f) latq = 0.0f;
  if (latq > excess) latq = excess;

  // Travel time through the layer; a working biozone conducts in proportion
  // to its filling, a failing one not at all.
  float travel = drainable / k;
  float biozone_k = 0.0f;
  if (l == I_SEP(j)) {
    if (ISEP_OPT(j) == 1) {
      // A biozone without drainable pore space that still holds water above
      // field capacity is full: it conducts at the layer's own rate.
      biozone_k = drainable == 0.0f ? k : k * (SOL_ST(l, j) - SOL_FC(l, j)) / drainable;
      biozone_k = std::max(1.0e-6f, biozone_k);
      biozone_k = std::min(k, biozone_k);
      travel = drainable / biozone_k;
    } else if (ISEP_OPT(j) == 2) {
      travel = 1.0e10f;
    }
  }
  travel = std::max(2.0f, travel);
  SOL_HK(l, j) = travel;

  float perc = excess * (1.0f - travel_exp(-24.0f / travel));
  if (active_biozone) {
    perc = std::min(perc, 24.0f * biozone_k);
    BZ_PERC(j) = perc;
  }

  // Below the last layer the impervious layer holds water back the more the
  // closer it lies.
  if (l == SOL_NLY(j)) {
    const float x = (DEP_IMP(j) - SOL_Z(l, j)) / 1000.0f;
    if (x < 1.0e-4f)
      perc = 0.0f;
    else
      perc = perc * x / (x + impervious_exp(8.833f - 2.598f * x));
  }

  // The layer cannot give more than it holds above field capacity.
  if (perc + latq > excess) {
    const float share = perc / (latq + perc);
    perc = excess * share;
    latq = excess * (1.0f - share);
  }
  if (perc + LAYER_QTILE > excess) perc = excess - LAYER_QTILE;

  LAYER_PERC = perc;
  LAYER_LATQ = latq;
}

}  // namespace okav
