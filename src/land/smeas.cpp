#include "land/weather.hpp"

namespace okav {
// Measured solar radiation of the day for every HRU: not yet built.
void SMEAS() {}
}  // namespace okav
