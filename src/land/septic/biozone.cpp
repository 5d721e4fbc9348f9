#include "land/hru_day.hpp"

namespace okav {
// Septic biozone processes: not yet built.
void BIOZONE() {}
}  // namespace okav
