#include "routing/routing.hpp"

namespace okav {
// Saving store concentrations: not yet built.
void SAVECONC() {}
}  // namespace okav
