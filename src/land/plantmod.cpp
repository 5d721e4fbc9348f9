#include "land/hru_day.hpp"

namespace okav {
// Plant water uptake and growth: not yet built.
void PLANTMOD() {}
}  // namespace okav
