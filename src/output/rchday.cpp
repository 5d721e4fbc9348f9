// Reach records of the day, month, year and pass.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void RCHDAY() {}
void RCHMON(int /*days*/) {}
void RCHYR() {}
void RCHAA(const float& /*years*/) {}
}  // namespace okav
