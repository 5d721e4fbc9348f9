#include "routing/routing.hpp"

namespace okav {
// Landscape routing unit: not yet built.
void ROUTEUNIT() {}
}  // namespace okav
