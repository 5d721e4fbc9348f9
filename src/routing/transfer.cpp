#include "routing/routing.hpp"

namespace okav {
// Water transfer: not yet built.
void TRANSFER() {}
}  // namespace okav
