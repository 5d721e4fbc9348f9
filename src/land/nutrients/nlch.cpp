#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/exp_memo.hpp"
#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// The mobile share of a layer's nitrate: a layer that no water leaves today
// has the same argument (the trace of water over its fixed store) day after
// day, and HRUs of one soil under the same weather share their layer flows.
ExpMemo<9> flow_exp;
}  // namespace

// Nitrate of HRU CUR_HRU carried by today's water, layer by layer from the
// surface down: surface runoff from layer 1 (on top of the nitrate the day's
// runoff already carries), tile flow from the drained layer, lateral flow
// from every layer, and percolation into the layer below, so that nitrate can
// move through several layers in one day. What percolates out of the bottom
// layer is the day's leached nitrate; the lateral nitrate is reduced on its
// way to the stream.
void NLCH() {
  const int j = CUR_HRU;
  const int n = SOL_NLY(j);
  const auto no3_col = soil_column(SOL_NO3, n, j);
  const auto prk_col = soil_column(SOL_PRK, n, j);
  const auto flat_col = soil_column(FLAT, n, j);
  const auto ul_col = soil_column(SOL_UL, n, j);
  const int ldrain = LDRAIN(j);
  const float surfq = SURFQ(j);
  const float qtile = QTILE_DAY;
  const float excluded = 1.0f - ANION_EXCL(j);
  const float perc_coef = NO3_PERC_COEF;
  // The lateral nitrate of the HRU and the layer's pool run in registers over
  // the layers, with the same additions in the same order.
  float latno3 = LATNO3(j);
  float surqno3 = SURQNO3(j);
  float tileno3 = TILENO3(j);
  float perc = 0.0f;  // nitrate percolated out of the layer above
  for (int l = 1; l <= n; ++l) {
    float no3 = no3_col[l - 1];
    const float prk = prk_col[l - 1];
    const float flat = flat_col[l - 1];
    no3 = no3 + perc;
    if (no3 < 1e-6f) no3 = 0.0f;

    // A layer below the surface, not the drained one, that neither
    // percolation nor lateral flow leaves today (both positive zeros) keeps
    // its nitrate: with a store of water above the wilting point and a pool
    // too small to make its concentration over the trace of water overflow,
    // the lateral and percolated nitrate are positive zeros, added to the
    // lateral sum and passed down as the full path adds and passes them.
    if (l != 1 && l != ldrain && (std::bit_cast<std::uint32_t>(prk) | std::bit_cast<std::uint32_t>(flat)) == 0u &&
        no3 < 1e10f && excluded * ul_col[l - 1] > 0.0f) {
      latno3 = latno3 + 0.0f;
      perc = 0.0f;
      no3_col[l - 1] = no3;
      continue;
    }

    // Water leaving the layer today.
    const float surq = l == 1 ? surfq : 0.0f;
    float water = prk + surq + flat + 1e-10f;
    if (l == ldrain) water = water + qtile;

    // Share of the pool the water reaches: anion exclusion keeps nitrate out
    // of part of the pore water. A layer that holds no water above the
    // wilting point has no such store, and the water takes the whole pool.
    const float store = excluded * ul_col[l - 1];
    const float mobile = store > 0.0f ? no3 * (1.0f - flow_exp(-water / store)) : no3;
    float conc = mobile / water;
    if (!(conc > 0.0f)) conc = 0.0f;
    const float conc_surf = perc_coef * conc;

    if (l == 1) {
      // The runoff takes its nitrate from layer 1 on top of what it already
      // carries: the effluent a failed septic system pushed to the surface
      // earlier in the day ran off with its own.
      const float taken = std::min(surfq * conc_surf, no3);
      surqno3 = surqno3 + taken;
      no3 = no3 - taken;
    }
    if (l == ldrain) {
      tileno3 = std::min(conc * qtile, no3);
      no3 = no3 - tileno3;
    }
    float lat = l == 1 ? conc_surf * flat : conc * flat;
    lat = std::min(lat, no3);
    latno3 = latno3 + lat;
    no3 = no3 - lat;

    perc = std::min(conc * prk, no3);
    no3 = no3 - perc;
    no3_col[l - 1] = no3;
  }
  SURQNO3(j) = surqno3;
  TILENO3(j) = tileno3;
  LATNO3(j) = latno3;
  PERCN(j) = perc;

  // Nitrate in lateral flow taken up or denitrified on its way to the stream,
  // the more the farther the HRU lies from it.
  float removed = (2.18f * DIS_STREAM(j) - 8.63f) / 100.0f;
  removed = std::max(removed, 0.0f);
  removed = std::min(removed, 1.0f);
  const float reaching = (1.0f - removed) * LATNO3(j);
  LATNO3_REMOVED_DAY = LATNO3(j) - reaching;
  LATNO3(j) = reaching;
}

}  // namespace okav
