#include "land/land.hpp"

namespace okav {
// Weather of the day: not yet built.
void CLICON() {}
}  // namespace okav
