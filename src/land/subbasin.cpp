#include "land/land.hpp"

namespace okav {
// HRU day of one subbasin: not yet built.
void SUBBASIN() {}
}  // namespace okav
