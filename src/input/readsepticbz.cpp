#include "input/input.hpp"

namespace okav {
// Septic system file of HRU CUR_HRU: not yet built.
void READSEPTICBZ() {}
}  // namespace okav
