// Reservoir records at month end and year end.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void RESMON() {}
void RESYR() {}
}  // namespace okav
