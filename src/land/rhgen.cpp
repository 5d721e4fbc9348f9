#include "land/weather.hpp"

namespace okav {
// Generated relative humidity of HRU j: not yet built.
void RHGEN(int j) {}
}  // namespace okav
