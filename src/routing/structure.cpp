#include "routing/routing.hpp"

namespace okav {
// In-stream structure aeration: not yet built.
void STRUCTURE() {}
}  // namespace okav
