#include "land/hru_day.hpp"

namespace okav {
// Dormancy of the plant: not yet built.
void DORMANT() {}
}  // namespace okav
