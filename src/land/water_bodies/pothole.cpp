#include "land/hru_day.hpp"

namespace okav {
// Pothole of the HRU: not yet built.
void POTHOLE() {}
}  // namespace okav
