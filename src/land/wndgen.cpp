#include "land/weather.hpp"

namespace okav {
// Generated wind speed of HRU j: not yet built.
void WNDGEN(int j) {}
}  // namespace okav
