#include "output/output.hpp"

namespace okav {
// Daily records: not yet built.
void WRITED() {}
}  // namespace okav
