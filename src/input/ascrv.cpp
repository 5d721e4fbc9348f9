// Shape coefficients of the S-curve y = x / (x + exp(c1 - c2 x)) through two
// points: used for areal snow cover, plant leaf-area development and nutrient
// fractions, and the retention curve behind the curve numbers.
#include <cmath>

#include "input/basin_inputs.hpp"

namespace okav {

namespace {

// True when some curve of the family passes through (x1, y1) and (x2, y2) and
// its coefficients are ordinary single-precision numbers: both x / y - x
// positive, the abscissae distinct.  Checked in double precision so that no
// check itself can overflow or divide by zero; the quotients x / y are bounded
// too, since the single-precision computation forms them on the way.
bool curve_exists(float y1, float y2, float x1, float x2) {
  const double dx1 = static_cast<double>(x1), dy1 = static_cast<double>(y1);
  const double dx2 = static_cast<double>(x2), dy2 = static_cast<double>(y2);
  if (!(dy1 != 0.0 && dy2 != 0.0) || !(dx1 != dx2)) return false;
  constexpr double fmax = 3.0e38, fmin = 1.0e-37;  // inside the single-precision normal range
  const double q1 = dx1 / dy1, q2 = dx2 / dy2;
  if (!(std::fabs(q1) <= fmax && std::fabs(q2) <= fmax)) return false;
  const double r1 = q1 - dx1;
  const double r2 = q2 - dx2;
  if (!(r1 >= fmin && r1 <= fmax && r2 >= fmin && r2 <= fmax)) return false;
  const double a = std::log(r1), b = std::log(r2);
  const double c2 = (a - b) / (dx2 - dx1);
  const double c1 = a + dx1 * c2;
  return std::fabs(c2) <= fmax && std::fabs(c1) <= fmax;
}

}  // namespace

void ASCRV(float y1, float y2, float x1, float x2, float& c1, float& c2) {
  if (!curve_exists(y1, y2, x1, x2)) {
    // No curve of the family passes through the two points (equal abscissae,
    // a y of 0, or a y outside 0..1 at a positive x): the callers check
    // the points they take from input files; here the run is kept alive with
    // the neutral curve y = x / (x + 1).
    c1 = 0.0f;
    c2 = 0.0f;
    return;
  }
  const float r1 = x1 / y1 - x1;
  const float r2 = x2 / y2 - x2;
  if (!(r1 > 0.0f && r2 > 0.0f)) {  // lost to rounding in single precision
    c1 = 0.0f;
    c2 = 0.0f;
    return;
  }
  const float a = std::log(r1);
  const float b = std::log(r2);
  c2 = (a - b) / (x2 - x1);
  c1 = a + x1 * c2;
}

}  // namespace okav
