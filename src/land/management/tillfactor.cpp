// Tillage factor of soil carbon model 1: how strongly each layer a tillage
// reaches has been disturbed.  The operation's efficiency is added to the
// disturbance the layer still shows, and the factor follows the total along
// an S-shaped response towards a ceiling set by the layer's clay.
#include <cmath>

#include "land/management/operations.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

// x raised to a whole power by repeated squaring.
float whole_power(float x, int n) {
  float p = 1.0f;
  while (n > 0) {
    if (n & 1) p *= x;
    n >>= 1;
    if (n > 0) x *= x;
  }
  return p;
}

// The new factor of a layer with ceiling `factor_max`, its factor so far
// and the efficiency `e` that reaches it.
float new_factor(float factor_max, float factor, float e) {
  const float ratio = factor / factor_max;
  float prior = 0.0f;
  if (ratio > 0.01f) {
    // A factor well above its ceiling (the layer's clay has risen since it
    // was set) carries a disturbance beyond any real range: the response
    // has then reached its ceiling.
    if (ratio >= 2.0f) return factor_max;
    const float exponent = 0.64f * whole_power(ratio, 100) + 0.64f;
    if (exponent > 87.0f) return factor_max;
    prior = std::pow(ratio, std::exp(1.06f * ratio - 0.13f)) * std::exp(exponent);
  }
  const float total = prior + e;
  return factor_max * (total / (total + std::exp(1.0f - 2.0f * total)));
}

}  // namespace

void TILLFACTOR(int j, float bmix, float emix, float dtil, std::span<const float> sol_thick) {
  float e = emix - bmix;
  if (!(e > 0.0f)) return;
  const int nly = SOL_NLY(j);
  for (int l = 1; l <= nly; ++l) {
    if (SOL_Z(l, j) > dtil) {
      const float top = l > 1 ? SOL_Z(l - 1, j) : 0.0f;
      e = top < dtil ? e * (dtil - top) / sol_thick[static_cast<std::size_t>(l - 1)] : 0.0f;
    }
    if (e == 0.0f) return;
    const float factor_max = 5.0f * std::exp(-(5.5f * SOL_CLAY(l, j) / 100.0f)) + 3.0f;
    TILLAGEF(l, j) = new_factor(factor_max, TILLAGEF(l, j), e);
  }
}

}  // namespace okav
