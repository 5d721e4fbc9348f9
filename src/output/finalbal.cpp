#include "output/output.hpp"

namespace okav {
// End-of-pass water balance: not yet built.
void FINALBAL() {}
}  // namespace okav
