#include "land/hru_day.hpp"

namespace okav {
// Grazing: not yet built.
void GRAZE() {}
}  // namespace okav
