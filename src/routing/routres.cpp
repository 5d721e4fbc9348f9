#include "routing/routing.hpp"

namespace okav {
// Reservoir routing: not yet built.
void ROUTRES() {}
}  // namespace okav
