#include "land/weather.hpp"

namespace okav {
// Measured wind speed of the day for every HRU: not yet built.
void WMEAS() {}
}  // namespace okav
