#include "input/input.hpp"

namespace okav {
// Management file of HRU CUR_HRU: header values and the operation schedule: not yet built.
void READMGT() {}
}  // namespace okav
