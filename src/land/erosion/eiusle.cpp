#include "land/erosion/erosion.hpp"

namespace okav {
// Rainfall erosion index of the day: not yet built.
void EIUSLE() {}
}  // namespace okav
