#include "input/input.hpp"

namespace okav {
// Derived initial state: not yet built.
void READINPT() {}
}  // namespace okav
