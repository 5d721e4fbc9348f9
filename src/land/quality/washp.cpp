#include "land/hru_day.hpp"

namespace okav {
// Pesticide washed off the foliage: not yet built.
void WASHP() {}
}  // namespace okav
