#include "land/weather.hpp"

namespace okav {
// Measured relative humidity of the day for every HRU: not yet built.
void HMEAS() {}
}  // namespace okav
