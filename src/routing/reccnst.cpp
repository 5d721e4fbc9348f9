#include "routing/routing.hpp"

namespace okav {
// Constant recorded loads: not yet built.
void RECCNST() {}
}  // namespace okav
