#include "routing/routing.hpp"

namespace okav {
// Sibling-model daily output: not yet built.
void ULVO_DAY() {}
}  // namespace okav
