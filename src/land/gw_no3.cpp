#include "land/hru_day.hpp"

namespace okav {
// Nitrate store of the shallow aquifer: not yet built.
void GW_NO3() {}
}  // namespace okav
