#include "land/hru_day.hpp"

namespace okav {
// Grassed waterway: not yet built.
void GRASS_WWAY() {}
}  // namespace okav
