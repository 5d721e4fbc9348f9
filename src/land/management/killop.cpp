#include "land/management/operations.hpp"

namespace okav {
// Kill without harvest: not yet built.
void KILLOP() {}
}  // namespace okav
