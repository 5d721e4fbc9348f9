#include "land/hru_day.hpp"

namespace okav {
// Lag of lateral and tile flow: not yet built.
void SUBSTOR() {}
}  // namespace okav
