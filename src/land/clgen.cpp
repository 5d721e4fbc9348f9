#include "land/weather.hpp"

namespace okav {
// Day length, largest radiation and sub-daily radiation shares of HRU j: not yet built.
void CLGEN(int j) {}
}  // namespace okav
