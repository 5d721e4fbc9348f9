#include "routing/routing.hpp"

namespace okav {
// Landscape routing across a subbasin: not yet built.
void ROUTELS(int) {}
}  // namespace okav
