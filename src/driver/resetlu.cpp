#include "driver/driver.hpp"

namespace okav {
// Land-use update of the day: not yet built.
void RESETLU() {}
}  // namespace okav
