#include "input/basin_inputs.hpp"

namespace okav {
// EXTENSION POINT: S-curve coefficients.
void ASCRV(float, float, float, float, float& c1, float& c2) { c1 = 0.0f; c2 = 0.0f; }
}  // namespace okav
