#include "input/input.hpp"

namespace okav {
// Yearly recorded-load file of the current command: not yet built.
void READYR() {}
}  // namespace okav
