#include "land/hru_day.hpp"

namespace okav {
// Pesticide decay: not yet built.
void DECAY() {}
}  // namespace okav
