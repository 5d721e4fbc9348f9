#include "land/hru_day.hpp"

namespace okav {
// Water-table depth: not yet built.
void WATTABLE() {}
}  // namespace okav
