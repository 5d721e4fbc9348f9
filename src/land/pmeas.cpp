#include "land/weather.hpp"

namespace okav {
// Measured precipitation of the day for every HRU: not yet built.
void PMEAS() {}
}  // namespace okav
