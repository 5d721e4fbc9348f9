#include "land/hru_day.hpp"

namespace okav {
// Interception, snow, runoff, peak rate, transmission loss and sediment yield: not yet built.
void SURFACE() {}
}  // namespace okav
