#include "routing/routing.hpp"

namespace okav {
// Adding two hydrograph stores: not yet built.
void ADDH() {}
}  // namespace okav
