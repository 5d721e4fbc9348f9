#include "input/basin_inputs.hpp"
#include "state/modparm.hpp"

namespace okav {
// EXTENSION POINT: not yet read.
void READATMODEP() {}
}  // namespace okav
