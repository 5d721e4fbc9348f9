// Sizes of detention-pond openings from their design flow.
#include <cmath>

#include "input/input.hpp"

namespace okav {

// Diameter (m) of a circular orifice that passes `flow` (m3/s) under a head
// of half its diameter, with the discharge coefficient 0.6 x `factor`.
// A flow or factor of 0 or below sizes no orifice.
void EST_ORFDIM(float& flow, float& diameter, float& factor) {
  if (!(flow > 0.0f && factor > 0.0f)) {
    diameter = 0.0f;
    return;
  }
  const float a = 0.6f * factor * 3.14159f * 3.132092f;
  if (!(a > 0.0f)) {  // a factor too small to be held
    diameter = 0.0f;
    return;
  }
  diameter = std::pow(4.0f * flow / a, 0.4f);
}

// Width and depth (m) of a rectangular weir of width-to-depth ratio `ratio`
// that passes `flow` (m3/s) with the weir coefficient 1.84 x `factor`.
// A flow, ratio or factor of 0 or below sizes no weir.
void EST_WEIRDIM(float& ratio, float& flow, float& width, float& depth, float& factor) {
  if (!(flow > 0.0f && ratio > 0.0f && factor > 0.0f)) {
    width = 0.0f;
    depth = 0.0f;
    return;
  }
  const float a = std::sqrt(ratio) * ratio;
  const float c = 1.84f * factor;
  if (!(c > 0.0f)) {  // a factor too small to be held
    width = 0.0f;
    depth = 0.0f;
    return;
  }
  width = std::pow(flow * a / c, 0.4f);
  depth = width / ratio;
}

}  // namespace okav
