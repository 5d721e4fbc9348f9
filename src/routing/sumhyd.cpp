#include "routing/routing.hpp"

namespace okav {
// Run sums of a hydrograph store: not yet built.
void SUMHYD() {}
}  // namespace okav
