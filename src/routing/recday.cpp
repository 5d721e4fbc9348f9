#include "routing/routing.hpp"

namespace okav {
// Daily recorded loads: not yet built.
void RECDAY() {}
}  // namespace okav
