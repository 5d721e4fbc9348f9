#include "output/output.hpp"

namespace okav {
// Month-end records: not yet built.
void WRITEM() {}
}  // namespace okav
