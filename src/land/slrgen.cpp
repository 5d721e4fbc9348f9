#include "land/weather.hpp"

namespace okav {
// Generated solar radiation of HRU j: not yet built.
void SLRGEN(int j) {}
}  // namespace okav
