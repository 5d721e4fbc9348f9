#include "driver/driver.hpp"
#include "state/modparm.hpp"

namespace okav {
// EXTENSION POINT: sizing pre-pass.
void GETALLO() {}
void HRUALLO() {}
}  // namespace okav
