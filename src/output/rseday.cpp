// Reach sediment records of the day, month, year and pass.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void RSEDAY() {}
void RSEDMON(int /*days*/) {}
void RSEDYR() {}
void RSEDAA(const float& /*years*/) {}
}  // namespace okav
