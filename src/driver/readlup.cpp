#include "driver/driver.hpp"

namespace okav {
// Land-use update table: not yet built.
void READLUP() {}
}  // namespace okav
