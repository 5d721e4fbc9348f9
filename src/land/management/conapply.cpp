#include "land/hru_day.hpp"

namespace okav {
// Continuous pesticide application: not yet built.
void CONAPPLY() {}
}  // namespace okav
