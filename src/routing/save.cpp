#include "routing/routing.hpp"

namespace okav {
// Saving a hydrograph store: not yet built.
void SAVE() {}
}  // namespace okav
