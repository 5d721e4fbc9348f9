#include <algorithm>
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

// Nitrate of HRU CUR_HRU carried by today's water, layer by layer from the
// surface down: surface runoff from layer 1, tile flow from the drained
// layer, lateral flow from every layer, and percolation into the layer below,
// so that nitrate can move through several layers in one day. What percolates
// out of the bottom layer is the day's leached nitrate; the lateral nitrate is
// reduced on its way to the stream.
void NLCH() {
  const int j = CUR_HRU;
  const int n = SOL_NLY(j);
  float perc = 0.0f;  // nitrate percolated out of the layer above
  for (int l = 1; l <= n; ++l) {
    float& no3 = SOL_NO3(l, j);
    no3 = no3 + perc;
    if (no3 < 1e-6f) no3 = 0.0f;

    // Water leaving the layer today.
    const float surq = l == 1 ? SURFQ(j) : 0.0f;
    float water = SOL_PRK(l, j) + surq + FLAT(l, j) + 1e-10f;
    if (l == LDRAIN(j)) water = water + QTILE_DAY;

    // Share of the pool the water reaches: anion exclusion keeps nitrate out
    // of part of the pore water. A layer that holds no water above the
    // wilting point has no such store, and the water takes the whole pool.
    const float store = (1.0f - ANION_EXCL(j)) * SOL_UL(l, j);
    const float mobile = store > 0.0f ? no3 * (1.0f - std::exp(-water / store)) : no3;
    float conc = mobile / water;
    if (!(conc > 0.0f)) conc = 0.0f;
    const float conc_surf = NO3_PERC_COEF * conc;

    if (l == 1) {
      SURQNO3(j) = std::min(SURFQ(j) * conc_surf, no3);
      no3 = no3 - SURQNO3(j);
    }
    if (l == LDRAIN(j)) {
      TILENO3(j) = std::min(conc * QTILE_DAY, no3);
      no3 = no3 - TILENO3(j);
    }
    float lat = l == 1 ? conc_surf * FLAT(1, j) : conc * FLAT(l, j);
    lat = std::min(lat, no3);
    LATNO3(j) = LATNO3(j) + lat;
    no3 = no3 - lat;

    perc = std::min(conc * SOL_PRK(l, j), no3);
    no3 = no3 - perc;
  }
  PERCN(j) = perc;

  // Nitrate in lateral flow taken up or denitrified on its way to the stream,
  // the more the farther the HRU lies from it.
  float removed = (2.18f * DIS_STREAM(j) - 8.63f) / 100.0f;
  removed = std::max(removed, 0.0f);
  removed = std::min(removed, 1.0f);
  LATNO3(j) = (1.0f - removed) * LATNO3(j);
}

}  // namespace okav
