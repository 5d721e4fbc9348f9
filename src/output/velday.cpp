// Daily flow velocity and depth of the reaches.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void VELDAY() {}
}  // namespace okav
