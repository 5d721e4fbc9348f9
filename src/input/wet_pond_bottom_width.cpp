// Bottom width of the wet pond at the outlet of reach j: the width for which
// the pond's shape (a rectangular bottom r times as long as wide, walls of
// side slope z) holds its permanent pool at the pool's depth. The set-up
// checks a pond given with its own dimensions, and the pond's day uses it.
#include <cmath>
#include <string>

#include "input/input.hpp"
#include "state/modparm.hpp"

namespace okav {

float wet_pond_bottom_width(int j) {
  const float r = WTP_LENWDTH(j);
  const float z = WTP_SDSLOPE(j);
  const float dp = WTP_PDEPTH(j);
  const float vp = WTP_PVOL(j);
  if (!(dp > 0.0f && r > 0.0f)) return 0.0f;
  const float b = 3.0f * z * dp * (r + 1.0f);
  const float c = 12.0f * r * (3.0f * vp / dp - 4.0f * z * z * dp * dp);
  if (!(b * b + c >= 0.0f)) return 0.0f;
  const float w = (-b + std::sqrt(b * b + c)) / (6.0f * r);
  return w > 0.0f ? w : 0.0f;
}

std::string wet_pond_shape_fault(int j) {
  return "the wet pond of subbasin " + std::to_string(j) + " has no real shape: its permanent pool of " +
         std::to_string(WTP_PVOL(j)) + " m3 at a depth of " + std::to_string(WTP_PDEPTH(j)) +
         " m with side slope " + std::to_string(WTP_SDSLOPE(j)) + " and length-to-width ratio " +
         std::to_string(WTP_LENWDTH(j)) + " leaves no bottom width";
}

}  // namespace okav
