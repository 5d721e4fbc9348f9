#include "land/land.hpp"

namespace okav {
// Mixing of the soil pools: not yet built.
void NEWTILLMIX(int, float) {}
}  // namespace okav
