#include "input/input.hpp"

namespace okav {
// Elevation-band snow file of the subbasin being read: not yet built.
void READSNO() {}
}  // namespace okav
