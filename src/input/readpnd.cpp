#include "input/input.hpp"

namespace okav {
// Pond and wetland file of the subbasin being read: not yet built.
void READPND() {}
}  // namespace okav
