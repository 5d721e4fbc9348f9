#include "output/output.hpp"

namespace okav {
// Daily soil nutrients: not yet built.
void SOIL_WRITE() {}
}  // namespace okav
