#include "land/hru_day.hpp"

namespace okav {
// Water withdrawals of the day: not yet built.
void WATUSE() {}
}  // namespace okav
