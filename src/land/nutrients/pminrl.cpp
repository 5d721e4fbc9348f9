#include "land/hru_day.hpp"

namespace okav {
// Mineral phosphorus pools: not yet built.
void PMINRL() {}
}  // namespace okav
