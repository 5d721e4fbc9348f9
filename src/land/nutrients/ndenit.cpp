// Denitrification of one soil layer for the soil carbon models: a first-order
// loss of the layer's nitrate, faster with more organic carbon and a warmer
// layer, and steeply slower as the air-filled share of the layer grows.
#include <cmath>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"

namespace okav {

void NDENIT(int& layer, int& hru, float& temp_factor, float& denitrified, float& void_frac) {
  denitrified = 0.0f;
  const float q = void_frac / 0.04f;
  const float q2 = q * q;
  const float denominator = q2 * q2 * q + 1.0f;
  // A layer wetter than saturation gives a negative air-filled share; where
  // the denominator would be 0 or negative the void factor has no meaning
  // (and would make nitrate), and the layer loses none.
  if (!(denominator > 0.0f)) return;
  const float void_factor = 1.0f / denominator;
  const float exponent = DENIT_RATE_COEF * temp_factor * void_factor * SOL_CBN(layer, hru);
  denitrified = SOL_NO3(layer, hru) * (1.0f - std::exp(-exponent));
  SOL_NO3(layer, hru) -= denitrified;
}

}  // namespace okav
