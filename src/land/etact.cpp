#include "land/hru_day.hpp"

namespace okav {
// Actual evaporation and sublimation: not yet built.
void ETACT() {}
}  // namespace okav
