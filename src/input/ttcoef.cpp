// Channel coefficients of a reach: the main channel as a trapezoid of its
// bankfull top width and depth and its side slope, with Manning's flow and
// velocity at bankfull depth and at one tenth of it, the kinematic wave
// celerity (5/3 of the velocity) and the travel times through the reach that
// the flow routing and the input summary use.  Called at start-up for every
// subbasin's main channel, again when channel degradation changes the
// dimensions, and between the passes of a repeated run.
#include "input/ttcoef.hpp"

#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "input/qman.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

[[noreturn]] void no_channel(int k, const char* why) {
  fatal("reach " + std::to_string(k) + ": the main channel (width " + std::to_string(CH_W(2, k)) +
        " m, depth " + std::to_string(CH_D(k)) + " m) " + why +
        "; its travel-time coefficients cannot be formed");
}

}  // namespace

void TTCOEF(int k) {
  if (k < 1 || k > PHI.ubound(2))
    fatal("reach " + std::to_string(k) + " lies outside the reach tables (1 to " +
          std::to_string(PHI.ubound(2)) + ")");
  for (int i = 1; i <= PHI.extent(1); ++i) PHI(i, k) = 0.0f;
  // A reach number that no route command read has no channel.
  if (!(CH_L2(k) > 0.0f)) return;

  const float d = CH_D(k);
  const float w = CH_W(2, k);
  if (!(d > 0.0f) || !(w > 0.0f)) no_channel(k, "has no width or no depth");
  const float n = CH_N(2, k);
  const float s = CH_S(2, k);

  float z = CHSIDE(k) > 0.000001f ? CHSIDE(k) : 2.0f;
  float b = w - 2.0f * d * z;
  // Too narrow for its depth and side slope: the bottom is taken as half the
  // top width and the side slope fitted to it (for this call only).
  if (b <= 0.0f) {
    b = 0.5f * w;
    z = (w - b) / (2.0f * d);
  }
  PHI(6, k) = b;
  PHI(7, k) = d;

  // Bankfull section.
  const float side = std::sqrt(z * z + 1.0f);
  const float p = b + 2.0f * d * side;
  const float a = b * d + z * d * d;
  const float rh = a / p;
  PHI(1, k) = a;
  PHI(5, k) = QMAN(a, rh, n, s);
  PHI(8, k) = QMAN(1.0f, rh, n, s);
  PHI(9, k) = PHI(8, k) * 5.0f / 3.0f;

  // Low-flow section at one tenth of the bankfull depth.
  const float dl = 0.1f * d;
  const float pl = b + 2.0f * dl * side;
  const float al = b * dl + z * dl * dl;
  const float rl = al / pl;
  PHI(11, k) = QMAN(1.0f, rl, n, s);
  PHI(12, k) = PHI(11, k) * 5.0f / 3.0f;

  // A depth so small that the velocity vanishes in single precision.
  if (!(PHI(9, k) > 0.0f) || !(PHI(12, k) > 0.0f)) no_channel(k, "is too shallow to carry flow");
  PHI(10, k) = CH_L2(k) / PHI(9, k) / 3.6f;
  PHI(13, k) = CH_L2(k) / PHI(12, k) / 3.6f;
}

}  // namespace okav
