#include "runs/runs.hpp"

namespace okav {
// Restoring the initial state between passes: not yet built.
void REWIND_INIT() {}
}  // namespace okav
