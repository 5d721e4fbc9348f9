#include "driver/driver.hpp"

namespace okav {
// EXTENSION POINT: file-name helper.
void CAPS(char*, int) {}
}  // namespace okav
