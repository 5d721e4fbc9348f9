#include "input/input.hpp"

namespace okav {
// Soil file of HRU CUR_HRU and the set-up of its profile: not yet built.
void READSOL() {}
}  // namespace okav
