#include "land/hru_day.hpp"

namespace okav {
// Nitrate in runoff, lateral flow and percolation: not yet built.
void NLCH() {}
}  // namespace okav
