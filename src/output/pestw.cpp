#include "output/output.hpp"

namespace okav {
// Pesticide summary: not yet built.
void PESTW() {}
}  // namespace okav
