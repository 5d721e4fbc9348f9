// Pesticide loads of the HRUs by day, month, year and pass.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void PESTDAY() {}
void PESTMON() {}
void PESTYR() {}
void PESTAA() {}
}  // namespace okav
