// Nitrogen uptake of the plant: the day's demand from the optimal nitrogen
// fraction, nitrate taken from the root zone, fixation by legumes and the
// nitrogen stress factor.
#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"
#include "state/plant_fractions.hpp"

namespace okav {

namespace {
// The growth-stage term: HRUs of one plant under the same weather reach the
// same heat units on the same day.
ExpMemo<8> stage_exp;
}  // namespace

void NUP() {
  const int j = CUR_HRU;
  const int p = IDPLT(j);
  const int c = IDC(p);
  const float h = PHUACC(j);
  const bool legume = c >= 1 && c <= 3;

  PLTFR_N(j) = optimal_n_fraction(p, h, stage_exp);
  const float optimal = std::max(PLTFR_N(j) * BIO_MS(j), PLANTN(j));
  N_DEMAND_DAY = optimal - PLANTN(j);
  N_DEMAND_DAY = std::min(4.0f * PLTNFR(3, p) * BIO_INC_DAY, N_DEMAND_DAY);

  STRSN(j) = 1.0f;
  if (N_DEMAND_DAY < 1.0e-6f) return;

  uptake_by_depth(j, N_DEMAND_DAY, N_UPTAKE_DIST, N_UPTAKE_NORM, SOL_NO3, NPLNT(j));
  if (NPLNT(j) < 0.0f) NPLNT(j) = 0.0f;
  if (legume) NFIX();
  NPLNT(j) += NFIX_DAY;
  PLANTN(j) += NPLNT(j);

  if (legume) {
    STRSN(j) = 1.0f;
    return;
  }
  NUTS(PLANTN(j), optimal, STRSN(j));
  const float ratio = N_DEMAND_DAY > 1.0e-5f ? NPLNT(j) / N_DEMAND_DAY : 1.0f;
  STRSN(j) = std::min(std::max(STRSN(j), ratio), 1.0f);
}

}  // namespace okav
