#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {
// EXTENSION POINT: the clearing passes fill these in.
void ZERO0() {}
void ZERO1() {}
void ZERO2() {}
void ZEROINI() {}
void ZERO_URBN() {}
}  // namespace okav
