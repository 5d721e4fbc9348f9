#include "land/hru_day.hpp"

namespace okav {
// The HRU's day added into its output sums: not yet built.
void SUMV() {}
}  // namespace okav
