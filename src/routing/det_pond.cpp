#include "routing/routing.hpp"

namespace okav {
// Detention pond of a reach: not yet built.
void DET_POND() {}
}  // namespace okav
