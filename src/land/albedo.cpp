#include "land/hru_day.hpp"

namespace okav {
// Albedo of HRU CUR_HRU: not yet built.
void ALBEDO() {}
}  // namespace okav
