#include "input/input.hpp"

namespace okav {
// Weather-generator statistics of the subbasin being read: not yet built.
void READWGN() {}
}  // namespace okav
