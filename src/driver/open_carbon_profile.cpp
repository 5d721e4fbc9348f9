#include "driver/driver.hpp"

namespace okav {
// Output file of soil carbon model 1: not yet built.
void OPEN_CARBON_PROFILE() {}
}  // namespace okav
