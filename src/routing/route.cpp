#include "routing/routing.hpp"

namespace okav {
// Reach routing: not yet built.
void ROUTE() {}
}  // namespace okav
