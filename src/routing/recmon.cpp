#include "routing/routing.hpp"

namespace okav {
// Monthly recorded loads: not yet built.
void RECMON() {}
}  // namespace okav
