// Minimal standard uniform generator.
#include "land/aunif.hpp"

namespace okav {

float AUNIF(int& seed) {
  // Schrage's decomposition of 2147483647 = 127773 x 16807 + 2836 keeps every
  // intermediate value within 32 bits.
  const int k = seed / 127773;
  seed = 16807 * (seed - k * 127773) - 2836 * k;
  if (seed < 0) seed += 2147483647;
  return static_cast<float>(static_cast<double>(seed) * 4.656612875e-10);
}

}  // namespace okav
