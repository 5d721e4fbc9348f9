#include "land/management/operations.hpp"

namespace okav {
// Harvest by cutting: not yet built.
void HARVESTOP() {}
}  // namespace okav
