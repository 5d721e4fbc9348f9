// Rating of a grassed waterway: the trapezoidal channel of side slopes 8
// horizontal to 1 vertical flowing full, by Manning's equation.
#include <cmath>

#include "input/qman.hpp"
#include "land/practices/practices.hpp"
#include "state/modparm.hpp"

namespace okav {

void TTCOEF_WWAY() {
  const int h = CUR_HRU;
  for (int k = 1; k <= WAT_PHI.extent(1); ++k) WAT_PHI(k, h) = 0.0f;

  const float w = GRWAT_W(h);
  const float d = GRWAT_D(h);
  // A waterway of no width or depth has no channel to rate.
  if (!(w > 0.0f) || !(d > 0.0f)) return;
  float z = 8.0f;
  float bw = w - 2.0f * d * z;
  if (bw <= 0.0f) {
    // Too deep for its width at 8:1: half the width as bottom, the sides
    // as steep as the top width needs.
    bw = 0.5f * w;
    z = (w - bw) / (2.0f * d);
  }
  WAT_PHI(6, h) = bw;

  const float p = bw + 2.0f * d * std::sqrt(z * z + 1.0f);
  const float a = bw * d + z * d * d;
  const float r = a / p;
  WAT_PHI(1, h) = a;
  // The practice reader gives a roughness of 0.35 for one of 0 or less.
  WAT_PHI(5, h) = QMAN(a, r, GRWAT_N(h), GRWAT_S(h));
  WAT_PHI(8, h) = QMAN(1.0f, r, GRWAT_N(h), GRWAT_S(h));
  WAT_PHI(9, h) = WAT_PHI(8, h) * 5.0f / 3.0f;
}

}  // namespace okav
