#include "land/erosion/erosion.hpp"

namespace okav {
// Cover-management factor of the day: not yet built.
void CFACTOR() {}
}  // namespace okav
