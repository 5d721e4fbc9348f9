#include "land/erosion/erosion.hpp"

namespace okav {
// Sediment yield of the HRU: not yet built.
float YSED(int& /*selector*/) { return 0.0f; }
}  // namespace okav
