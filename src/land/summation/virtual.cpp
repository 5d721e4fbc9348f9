#include "land/hru_day.hpp"

namespace okav {
// The HRU's day added to its subbasin; the subbasin's record written after its last HRU: not yet built.
void VIRTUAL() {}
}  // namespace okav
