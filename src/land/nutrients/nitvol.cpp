#include "land/hru_day.hpp"

namespace okav {
// Nitrification and ammonia volatilisation: not yet built.
void NITVOL() {}
}  // namespace okav
