#include "input/input.hpp"

namespace okav {
// Constant recorded-load file of the current command: not yet built.
void READCNST() {}
}  // namespace okav
