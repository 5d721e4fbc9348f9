#include "input/input.hpp"

namespace okav {
// Reach routing file of reach CMD_NUM1: not yet built.
void READRTE() {}
}  // namespace okav
