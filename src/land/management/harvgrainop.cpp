#include "land/management/operations.hpp"

namespace okav {
// Grain harvest: not yet built.
void HARVGRAINOP() {}
}  // namespace okav
