#include "input/input.hpp"

namespace okav {
// Water-use file of the subbasin being read: not yet built.
void READWUS() {}
}  // namespace okav
