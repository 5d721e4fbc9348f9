#include "input/input.hpp"

namespace okav {
// Watershed configuration file: not yet built.
void READFIG() {}
}  // namespace okav
