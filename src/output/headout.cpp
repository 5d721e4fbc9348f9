#include "output/output.hpp"

namespace okav {
// Column headings of the record files: not yet built.
void HEADOUT() {}
}  // namespace okav
