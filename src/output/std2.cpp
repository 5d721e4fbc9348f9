#include "output/output.hpp"

namespace okav {
// Input summary tables: not yet built.
void STD2() {}
}  // namespace okav
