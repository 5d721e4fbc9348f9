#include "runs/runs.hpp"

namespace okav {
// Storing the initial state: not yet built.
void STOREINITIAL() {}
}  // namespace okav
