#include "routing/routing.hpp"

namespace okav {
// Sub-daily recorded loads: not yet built.
void RECHOUR() {}
}  // namespace okav
