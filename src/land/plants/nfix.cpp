// Nitrogen fixation of a legume: the part of the day's demand that the soil
// did not supply, reduced by soil water, soil nitrate and growth stage.
#include <algorithm>

#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"

namespace okav {

void NFIX() {
  const int j = CUR_HRU;
  if (N_DEMAND_DAY <= NPLNT(j)) {
    NFIX_DAY = 0.0f;
    return;
  }
  const float unmet = N_DEMAND_DAY - NPLNT(j);

  // A profile that holds no water at field capacity gives no water factor.
  const float water = SOL_SUMFC(j) > 0.0f ? SOL_SW(j) / (0.85f * SOL_SUMFC(j)) : 0.0f;

  float no3 = 0.0f;
  for (int l = 1; l <= SOL_NLY(j); ++l) no3 += SOL_NO3(l, j);
  float nitrate = 0.0f;
  if (no3 <= 100.0f) {
    nitrate = 1.0f;
  } else if (no3 <= 300.0f) {
    nitrate = 1.5f - 0.005f * no3;
  }

  const float h = PHUACC(j);
  float stage = 0.0f;
  if (h > 0.15f && h <= 0.30f) {
    stage = 6.67f * h - 1.0f;
  } else if (h > 0.30f && h <= 0.55f) {
    stage = 1.0f;
  } else if (h > 0.55f && h <= 0.75f) {
    stage = 3.75f - 5.0f * h;
  }

  float f = std::min(std::min(water, nitrate), 1.0f) * stage;
  if (f < 0.0f) f = 0.0f;
  const float estimate = std::min(6.0f, f * unmet);
  float x = NFIX_COEF * estimate + (1.0f - NFIX_COEF) * unmet;
  x = std::min(x, unmet);
  NFIX_DAY = std::min(x, NFIX_DAY_MAX);

  if (SKIP_YEARS < YEAR_INDEX) WSHD_N_FIXATION += NFIX_DAY * HRU_DAFR(j);
}

}  // namespace okav
