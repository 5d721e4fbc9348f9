#include "land/weather.hpp"

namespace okav {
// Generated precipitation of HRU j: not yet built.
void PGEN(int j) {}
}  // namespace okav
