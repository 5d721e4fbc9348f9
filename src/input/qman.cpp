// Manning's equation, evaluated left to right in single precision with the
// exponent 0.6666 that the stored channel calibrations were made with.
#include "input/qman.hpp"

#include <cmath>

namespace okav {

float QMAN(float area, float radius, float roughness, float slope) {
  return area * std::pow(radius, 0.6666f) * std::sqrt(slope) / roughness;
}

}  // namespace okav
