#include "land/hru_day.hpp"

namespace okav {
// Fixed-percentage management practice: not yet built.
void BMPFIXED() {}
}  // namespace okav
