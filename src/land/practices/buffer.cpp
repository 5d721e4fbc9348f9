#include "land/hru_day.hpp"

namespace okav {
// Riparian buffer: not yet built.
void BUFFER() {}
}  // namespace okav
