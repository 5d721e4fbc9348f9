#include "land/weather.hpp"

namespace okav {
// Generated air temperature of HRU j: not yet built.
void TGEN(int j) {}
}  // namespace okav
