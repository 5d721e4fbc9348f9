// Minimal standard uniform generator, normal and triangular deviates,
// limited exponential and saturation vapour pressure.
#include "base/random.hpp"

#include <cfloat>
#include <cmath>

#include "base/exp_memo.hpp"

namespace okav {

float AUNIF(int& seed) {
  // Schrage's decomposition of 2147483647 = 127773 x 16807 + 2836 keeps every
  // intermediate value within 32 bits.
  const int k = seed / 127773;
  seed = 16807 * (seed - k * 127773) - 2836 * k;
  if (seed < 0) seed += 2147483647;
  return static_cast<float>(static_cast<double>(seed) * 4.656612875e-10);
}

float DSTN1(float r1, float r2) {
  const float ln1 = std::log(r1);
  return std::sqrt(0.0f - (ln1 + ln1)) * std::cos(6.283185f * r2);
}

float ATRI(float lower, float mode, float upper, int& seed) {
  const float rise = mode - lower;
  const float u = AUNIF(seed);
  const float range = upper - lower;
  float t;
  // Limits that coincide (or lie so close that 2 / range leaves the real
  // range) leave no spread: the draw is the limit itself.
  if (std::fabs(range) <= 2.0f / FLT_MAX) {
    t = lower;
  } else {
    const float y = 2.0f / range;
    const float fall = upper - mode;
    const float w = u / y;
    const float split = y * rise * 0.5f;  // cumulative probability of the mode
    if (u <= split) {
      const float q = (w + w) * rise;
      t = q <= 0.0f ? lower : lower + std::sqrt(q);
    } else {
      const float q = fall * fall - (fall + fall) * (w - 0.5f * rise);
      t = q <= 0.0f ? upper : upper - std::sqrt(q);
    }
  }
  // Rescale so that the expected value is the mode; a value of 1 or more
  // becomes 0.99, one of 0 or less 0.001. The two limits are tested before
  // dividing, so that a mean near 0 cannot overflow the quotient (a quotient
  // inside the limits is below 1 in size).
  const float mean = (upper + mode + lower) / 3.0f;
  const float scaled = t * mode;
  const bool at_least_one = mean > 0.0f ? scaled >= mean : mean < 0.0f ? scaled <= mean : scaled > 0.0f;
  const bool not_positive = mean > 0.0f ? scaled <= 0.0f : mean < 0.0f ? scaled >= 0.0f : !(scaled > 0.0f);
  float r;
  if (at_least_one) {
    r = 0.99f;
  } else if (not_positive) {
    r = 0.001f;
  } else {
    r = scaled / mean;
    if (r >= 1.0f) r = 0.99f;
    if (r <= 0.0f) r = 0.001f;
  }
  return r;
}

namespace {
// The evaporation of identical soils on the same weather asks for the same
// arguments from HRU to HRU.
ExpMemo<9> limited_exp;
}  // namespace

float EXPO(float x) {
  if (x < -20.0f) x = -20.0f;
  if (x > 20.0f) x = 20.0f;
  return limited_exp(x);
}

float EE(float t) {
  // Below the pole the curve turns upwards again and overflows: no vapour
  // pressure there, as at the pole itself.
  const float d = t + 237.3f;
  if (d <= 0.0f) return 0.0f;
  return std::exp((16.78f * t - 116.9f) / d);
}

}  // namespace okav
