#include "routing/routing.hpp"

namespace okav {
// Routed outflow record of a subbasin with landscape routing: not yet built.
void LANDSCAPE_ROUTING_CHAIN() {}
}  // namespace okav
