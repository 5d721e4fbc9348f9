#include "land/land.hpp"

namespace okav {
// Seeding of the weather generator: not yet built.
void GCYCL() {}
}  // namespace okav
