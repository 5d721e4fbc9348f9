#include "input/input.hpp"

namespace okav {
// HRU general file of HRU CUR_HRU: not yet built.
void READHRU() {}
}  // namespace okav
