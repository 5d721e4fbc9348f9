// Saturated hydraulic conductivity of a soil layer from its clay content.
#include <cfloat>
#include <cmath>

#include "input/soil_setup.hpp"

namespace okav {

void ESTIMATE_KSAT(const float& clay, float& conductivity) {
  const float c = 100.0f - clay;  // non-clay part of the layer (percent)
  const float arg = 11.45f - 0.097f * c;
  // Clay far above 100 %: exp() would pass the single-precision range; the
  // quotient below is then far smaller than the rounding of 1.0 (already for
  // any argument above 88), so the estimate is 1.0 exactly.
  if (arg > 88.0f) {
    conductivity = 1.0f;
    return;
  }
  // Clay far below 0 %: 12.7 x c would pass the range, and the quotient has
  // reached its limit 12.7 (exp() is 0 there).
  if (c > FLT_MAX / 12.7f) {
    conductivity = 12.7f + 1.0f;
    return;
  }
  const float e = std::exp(arg);
  conductivity = (12.7f * c) / (c + e) + 1.0f;
}

}  // namespace okav
