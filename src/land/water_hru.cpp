#include "land/hru_day.hpp"

namespace okav {
// The day of an open-water HRU: not yet built.
void WATER_HRU() {}
}  // namespace okav
