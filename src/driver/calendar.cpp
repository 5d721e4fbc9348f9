#include "driver/driver.hpp"
#include "state/modparm.hpp"

namespace okav {
// EXTENSION POINT: calendar helpers.
int JDT(const Array1<int>&, int, int) { return 0; }
void XMON() {}
int ICL(int) { return 0; }
}  // namespace okav
