#include "input/input.hpp"

namespace okav {
// Stream water-quality file of reach CMD_NUM1: not yet built.
void READSWQ() {}
}  // namespace okav
