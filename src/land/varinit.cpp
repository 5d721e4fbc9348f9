#include "land/hru_day.hpp"

namespace okav {
// Daily reset of the values of HRU CUR_HRU: not yet built.
void VARINIT() {}
}  // namespace okav
