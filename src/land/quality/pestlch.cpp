#include "land/hru_day.hpp"

namespace okav {
// Pesticide in runoff, lateral flow and percolation: not yet built.
void PESTLCH() {}
}  // namespace okav
