#include "routing/routing.hpp"

namespace okav {
// Wet pond of a reach: not yet built.
void WET_POND() {}
}  // namespace okav
