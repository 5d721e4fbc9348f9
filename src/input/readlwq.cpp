#include "input/input.hpp"

namespace okav {
// Lake water-quality file of reservoir CMD_NUM1: not yet built.
void READLWQ() {}
}  // namespace okav
