// HRU records at month end, year end and end of pass.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void HRUMON() {}
void HRUYR() {}
void HRUAA(const float& /*years*/) {}
}  // namespace okav
