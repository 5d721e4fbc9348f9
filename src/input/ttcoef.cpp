#include "input/ttcoef.hpp"

namespace okav {
// Channel coefficients of a reach: not yet built.
void TTCOEF(int) {}
}  // namespace okav
