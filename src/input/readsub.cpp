#include "input/input.hpp"

namespace okav {
// Subbasin file of subbasin CMD_NUM1: its values, the HRU list and every HRU's files: not yet built.
void READSUB() {}
}  // namespace okav
