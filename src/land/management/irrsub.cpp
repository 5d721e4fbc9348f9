#include "land/management/operations.hpp"

namespace okav {
// Scheduled irrigation from an aquifer or from outside the watershed: not yet built.
void IRRSUB() {}
}  // namespace okav
