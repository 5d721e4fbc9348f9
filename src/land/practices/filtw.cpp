#include "land/hru_day.hpp"

namespace okav {
// Simple filter strip: not yet built.
void FILTW() {}
}  // namespace okav
