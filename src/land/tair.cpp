#include "land/weather.hpp"

namespace okav {
// Air temperature of HRU j at an hour of the day: not yet built.
float TAIR(int hour, int j) { return 0.0f; }
}  // namespace okav
