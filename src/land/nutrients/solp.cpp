#include <algorithm>

#include "land/hru_day.hpp"
#include "land/nutrients/soil_column.hpp"
#include "state/modparm.hpp"

namespace okav {

// Soluble phosphorus of HRU CUR_HRU carried by today's water. Phosphorus is
// held tightly by the soil, so only the surface layer gives some to the
// runoff, by the soil's partitioning coefficient, and each layer passes down
// a small share by its percolation coefficient, top down, so that phosphorus
// received from above can move on the same day. The drained layer also loses
// phosphorus to the tile flow. The septic biozone layer is left to the septic
// system, which moves its phosphorus on the days it runs.
void SOLP() {
  const int j = CUR_HRU;
  const int n = SOL_NLY(j);

  // Runoff from layer 1: SOL_BD x SOL_Z x P_PART_COEF is the depth of water
  // that holds the layer's soluble phosphorus at the soil's partitioning.
  // The runoff takes it on top of what it already carries: the effluent a
  // failed septic system pushed to the surface earlier in the day ran off
  // with its own mineral phosphorus.
  const float surf_depth = SOL_BD(1, j) * SOL_Z(1, j) * P_PART_COEF;
  float taken = SOL_SOLP(1, j) * SURFQ(j) / surf_depth;
  taken = std::min(taken, SOL_SOLP(1, j));
  taken = std::max(taken, 0.0f);
  SURQSOLP(j) = SURQSOLP(j) + taken;
  SOL_SOLP(1, j) = SOL_SOLP(1, j) - taken;

  // Percolation out of layer 1, at the basin's coefficient; at most half the
  // pool. In a one-layer profile it leaves the soil.
  float moved = SOL_SOLP(1, j) * SOL_PRK(1, j) / ((CONV_WT(1, j) / 1000.0f) * P_PERC_COEF);
  moved = std::min(moved, 0.5f * SOL_SOLP(1, j));
  SOL_SOLP(1, j) = SOL_SOLP(1, j) - moved;
  if (n >= 2) SOL_SOLP(2, j) = SOL_SOLP(2, j) + moved;

  // The layers between, at their own coefficients; at most a fifth of the
  // pool. The bottom layer receives what the layer above passes down but
  // gives none away here, so what reaches it is counted as leached.
  const auto solp_col = soil_column(SOL_SOLP, n, j);
  const auto prk_col = soil_column(SOL_PRK, n, j);
  const auto conv_col = soil_column(CONV_WT, n, j);
  const auto perco_col = soil_column(PPERCO_SUB, n, j);
  const int septic_layer = I_SEP(j);
  const int ldrain = LDRAIN(j);
  for (int l = 2; l <= n - 1; ++l) {
    moved = 0.0f;
    if (l == septic_layer) continue;
    float& solp = solp_col[l - 1];
    const float depth = (conv_col[l - 1] / 1000.0f) * perco_col[l - 1];
    moved = solp * prk_col[l - 1] / depth;
    moved = std::min(moved, 0.2f * solp);
    solp = solp - moved;
    solp_col[l] = solp_col[l] + moved;
    if (l == ldrain) {
      // Tile flow of more than the layer's phosphorus depth takes the whole
      // pool, no more.
      moved = solp * QTILE_DAY / depth;
      moved = std::min(moved, solp);
      solp = solp - moved;
    }
  }
  PERCP(j) = moved;
  if (YEAR_INDEX > SKIP_YEARS) WSHD_P_LEACHED = WSHD_P_LEACHED + PERCP(j) * HRU_DAFR(j);
}

}  // namespace okav
