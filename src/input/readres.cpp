#include "input/input.hpp"

namespace okav {
// Reservoir file of reservoir CMD_NUM1: not yet built.
void READRES() {}
}  // namespace okav
