#include "land/weather.hpp"

namespace okav {
// Storm shape of HRU j's daily depth over the sub-daily steps: not yet built.
void PGENHR(int j) {}
}  // namespace okav
