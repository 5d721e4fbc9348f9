#include "input/input.hpp"

namespace okav {
// Routing-unit file of the subbasin of the current command: not yet built.
void READRU() {}
}  // namespace okav
