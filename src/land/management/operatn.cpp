#include "land/land.hpp"

namespace okav {
// Scheduled management operations: not yet built.
void OPERATN() {}
}  // namespace okav
