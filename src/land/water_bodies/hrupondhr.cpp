#include "land/hru_day.hpp"

namespace okav {
// Pond of the HRU, sub-daily: not yet built.
void HRUPONDHR() {}
}  // namespace okav
