#include "driver/driver.hpp"
#include "state/modparm.hpp"

namespace okav {
// EXTENSION POINT: master control file.
void READFILE() {}
}  // namespace okav
