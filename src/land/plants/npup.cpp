// Phosphorus uptake of the plant and the nutrient stress factor shared with
// the nitrogen uptake.
#include <algorithm>
#include <cmath>

#include "base/exp_memo.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"
#include "state/plant_fractions.hpp"

namespace okav {

namespace {
// The growth-stage and stress terms: HRUs of one plant under the same weather
// reach the same heat units and the same nutrient state on the same day.
ExpMemo<8> stage_exp;
ExpMemo<8> stress_exp;
}  // namespace

void NUTS(float actual, float optimal, float& factor) {
  const float s = 200.0f * (actual / (optimal + 0.0001f) - 0.5f);
  if (!(s > 0.0f)) {
    factor = 0.0f;
  } else if (s >= 99.0f) {
    factor = 1.0f;
  } else {
    factor = s / (s + stress_exp(3.535f - 0.02597f * s));
  }
  if (optimal <= 1.0e-6f) factor = 1.0f;
}

void NPUP() {
  const int j = CUR_HRU;
  const int p = IDPLT(j);
  const float h = PHUACC(j);

  // Optimal phosphorus fraction of the biomass at this growth stage.
  PLTFR_P(j) = optimal_p_fraction(p, h, stage_exp);
  const float optimal = std::max(PLTFR_P(j) * BIO_MS(j), PLANTP(j));
  float demand = optimal - PLANTP(j);
  demand = std::min(4.0f * PLTPFR(3, p) * BIO_INC_DAY, demand);
  demand = 1.5f * demand;

  STRSP(j) = 1.0f;
  if (demand < 1.0e-6f) return;

  uptake_by_depth(j, demand, P_UPTAKE_DIST, P_UPTAKE_NORM, SOL_SOLP, PPLNT(j));
  if (PPLNT(j) < 0.0f) PPLNT(j) = 0.0f;
  PLANTP(j) += PPLNT(j);
  NUTS(PLANTP(j), optimal, STRSP(j));

  if (SKIP_YEARS < YEAR_INDEX) WSHD_P_UPTAKE += PPLNT(j) * HRU_DAFR(j);
}

}  // namespace okav
