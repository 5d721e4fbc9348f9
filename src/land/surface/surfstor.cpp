#include "land/hru_day.hpp"

namespace okav {
// Lag of surface runoff and its loads: not yet built.
void SURFSTOR() {}
}  // namespace okav
