#include "land/hru_day.hpp"

namespace okav {
// Wetland of the HRU: not yet built.
void WETLAN() {}
}  // namespace okav
