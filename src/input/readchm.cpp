#include "input/input.hpp"

namespace okav {
// Soil chemical file of HRU CUR_HRU: not yet built.
void READCHM() {}
}  // namespace okav
