#include "input/input.hpp"

namespace okav {
// Monthly recorded-load file of the current command: not yet built.
void READMON() {}
}  // namespace okav
