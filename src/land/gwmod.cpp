#include "land/hru_day.hpp"

namespace okav {
// Shallow aquifer: recharge, baseflow, revap: not yet built.
void GWMOD() {}
}  // namespace okav
