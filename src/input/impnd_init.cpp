#include "input/initial_state.hpp"

namespace okav {
// Initial state of the HRU ponds and wetlands: not yet built.
void IMPND_INIT() {}
}  // namespace okav
