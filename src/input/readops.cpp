#include "input/input.hpp"

namespace okav {
// Scheduled-practice file of HRU CUR_HRU: not yet built.
void READOPS() {}
}  // namespace okav
