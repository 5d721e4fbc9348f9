// Daily soil water of every soil layer.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void SWRDAY() {}
}  // namespace okav
