#include "land/management/operations.hpp"

namespace okav {
// Harvest and kill: not yet built.
void HARVKILLOP() {}
}  // namespace okav
