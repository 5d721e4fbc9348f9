#include "input/input.hpp"

namespace okav {
// Groundwater file of HRU CUR_HRU: not yet built.
void READGW() {}
}  // namespace okav
