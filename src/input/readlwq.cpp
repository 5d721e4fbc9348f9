#include "input/input.hpp"

namespace okav {
// Lake water-quality file of reservoir CMD_NUM1: not yet built.
void READLWQ() {}
// Lake water-quality defaults of a reservoir: not yet built.
void LWQDEF() {}
}  // namespace okav
