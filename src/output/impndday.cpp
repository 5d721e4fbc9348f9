// Pond, wetland and pothole records at month end, year end and end of pass.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void IMPNDMON() {}
void IMPNDYR() {}
void IMPNDAA(const float& /*years*/) {}
}  // namespace okav
