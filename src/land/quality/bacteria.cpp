#include "land/hru_day.hpp"

namespace okav {
// Bacteria on the land: not yet built.
void BACTERIA() {}
}  // namespace okav
