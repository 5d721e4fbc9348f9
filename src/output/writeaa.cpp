#include "output/output.hpp"

namespace okav {
// Average-annual records: not yet built.
void WRITEAA() {}
}  // namespace okav
