#include "output/output.hpp"

namespace okav {
// Yearly heading of the watershed summary: not yet built.
void STD3() {}
}  // namespace okav
