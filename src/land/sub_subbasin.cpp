#include "land/hru_day.hpp"

namespace okav {
// The once-a-day step of subbasin CMD_NUM1 before its HRUs: not yet built.
void SUB_SUBBASIN() {}
}  // namespace okav
