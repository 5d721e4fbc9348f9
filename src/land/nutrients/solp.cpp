#include "land/hru_day.hpp"

namespace okav {
// Soluble phosphorus in runoff and percolation: not yet built.
void SOLP() {}
}  // namespace okav
