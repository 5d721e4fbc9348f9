#include "input/input.hpp"

namespace okav {
// Tile-drain file of HRU CUR_HRU: not yet built.
void READSDR() {}
}  // namespace okav
