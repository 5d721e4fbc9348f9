#include "land/hru_day.hpp"

namespace okav {
// Pond of the HRU, daily: not yet built.
void HRUPOND() {}
}  // namespace okav
