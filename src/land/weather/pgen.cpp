// Generated precipitation of the day: a wet/dry Markov chain and the amount of
// a wet day from a skewed normal or a mixed exponential distribution.
#include <cfloat>
#include <cmath>

#include "base/random.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// (-ln u)^exponent x mean x scale for a draw u of the amount stream. The
// start-up reader keeps the exponent above 0. An exponent so large that the
// amount leaves the single-precision range gives the largest real, or 0
// where the start-up scale is 0 (the scale such exponents get).
float mixed_exponential_amount(float u, float mean) {
  const float x = -std::log(u);
  if (RAIN_AMOUNT_SCALE == 0.0f || mean == 0.0f) return 0.0f;
  if (RAIN_AMOUNT_EXP > 1.0f && x > 1.0f && std::log(x) > 88.0f / RAIN_AMOUNT_EXP) return FLT_MAX;
  const float power = std::pow(x, RAIN_AMOUNT_EXP);
  if (mean > 1.0f && power > FLT_MAX / mean) return FLT_MAX;
  const float amount = power * mean;
  if (RAIN_AMOUNT_SCALE > 1.0f && amount > FLT_MAX / RAIN_AMOUNT_SCALE) return FLT_MAX;
  return amount * RAIN_AMOUNT_SCALE;
}

}  // namespace

void PGEN(int j) {
  const int s = HRU_SUB(j);
  const int m = CUR_MONTH;
  float p = 0.0f;

  // A draw equal to the transition probability makes the day wet.
  const float u1 = AUNIF(RNDSEED(IDG(1), j));
  if (u1 <= PR_W(NPCP(j), m, s)) {
    const float u = AUNIF(RNDSEED(IDG(3), j));
    if (RAIN_DIST_OPTION != 0) {
      p = mixed_exponential_amount(u, PCP_STAT(m, 1, s));
    } else {
      // Skewed normal: a standard normal deviate from the stored and the new
      // uniform, skewed by the month's coefficient.
      const float g = PCP_STAT(m, 3, s);
      const float z = DSTN1(RND3(j), u);
      float x;
      if (g == 0.0f) {
        // No skew: the deviate itself (the limit of the skewed form).
        x = z;
      } else {
        const float r = g / 6.0f;
        const float b = (z - r) * r + 1.0f;
        const float w = b * b * b;
        x = (w - 1.0f) * 2.0f / g;
      }
      RND3(j) = u;
      p = x * PCP_STAT(m, 2, s) + PCP_STAT(m, 1, s);
      p = p * PCF(m, s);
    }
    if (p < 0.1f) p = 0.1f;
  }
  SUBP(j) = p;
}

}  // namespace okav
