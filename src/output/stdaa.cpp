// End-of-pass summary of the watershed.
#include "output/record_writers.hpp"

namespace okav {
// Not yet built: the writers of this family write nothing yet.
void STDAA() {}
}  // namespace okav
