#include "land/weather.hpp"

namespace okav {
// Measured air temperature of the day for every HRU: not yet built.
void TMEAS() {}
}  // namespace okav
