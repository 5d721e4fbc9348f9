#include "land/hru_day.hpp"

namespace okav {
// Percolation, lateral flow and tile flow through the soil layers: not yet built.
void PERCMAIN() {}
}  // namespace okav
