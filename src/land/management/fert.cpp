#include "land/management/operations.hpp"

namespace okav {
// Fertiliser application: not yet built.
void FERT() {}
}  // namespace okav
