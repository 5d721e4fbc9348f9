#include "land/erosion/erosion.hpp"

namespace okav {
// Sub-daily overland sediment yield: not yet built.
void OVR_SED() {}
}  // namespace okav
