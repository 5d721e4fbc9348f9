#include "output/output.hpp"

namespace okav {
// Run headers: not yet built.
void STD1() {}
}  // namespace okav
