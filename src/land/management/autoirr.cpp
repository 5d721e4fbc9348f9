#include "land/hru_day.hpp"

namespace okav {
// Automatic irrigation on water stress: not yet built.
void AUTOIRR() {}
}  // namespace okav
