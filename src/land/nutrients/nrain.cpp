#include "land/hru_day.hpp"

namespace okav {
// Nitrate and ammonium in rain: not yet built.
void NRAIN() {}
}  // namespace okav
