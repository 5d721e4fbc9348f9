#include "routing/routing.hpp"

namespace okav {
// Sub-daily hydrograph print: not yet built.
void PRINT_HYD() {}
}  // namespace okav
