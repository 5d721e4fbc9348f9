// Temperature adjustment of a first-order rate given at 20 degrees C, shared
// by the bacteria on land and the water-quality processes of the channels.
#pragma once

#include <cmath>

namespace okav {

// rate x base^(temperature - 20), the power taken in single precision.
inline float THETA(float rate, float base, float temperature) {
  return rate * std::pow(base, temperature - 20.0f);
}

}  // namespace okav
