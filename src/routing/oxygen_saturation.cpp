/*
 * Each function sums a polynomial in 1/K, the logarithm of the concentration, and returns its
 * exponential; no state is kept.
 */
#include "routing/oxygen_saturation.hpp"

#include <cmath>

namespace okav {

namespace {
constexpr float kCelsiusToKelvin = 273.15f;
}  // namespace

float oxygen_saturation_structure(float temperature) {
  const float k = temperature + kCelsiusToKelvin;
  const float a = 1.575701e5f / k + (-139.3441f);
  const float b = 6.642308e7f / (k * k);
  const float c3 = 1.2438e10f / std::pow(k, 3.0f);
  const float c4 = 8.621949e11f / std::pow(k, 4.0f);
  // Regrouping these terms can change the single-precision rounding.
  return std::exp(((a - b) + c3) - c4);
}

float oxygen_saturation_stream(float temperature) {
  const float k = temperature + kCelsiusToKelvin;
  const float k2 = k * k;
  const float x = 157570.1f / k - 139.3441f - 66423080.0f / k2 + 1.2438e10f / (k * k * k) -
                  8.621949e11f / (k2 * k2);
  // At 20 deg C x is about 2.21, giving about 9.1 mg/L.
  const float s = std::exp(x);
  // NaN fails this comparison and is returned unchanged.
  return s < 1.0e-6f ? 0.0f : s;
}

}  // namespace okav
