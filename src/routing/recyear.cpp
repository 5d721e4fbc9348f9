#include "routing/routing.hpp"

namespace okav {
// Yearly recorded loads: not yet built.
void RECYEAR() {}
}  // namespace okav
