#include "runs/runs.hpp"

#include "routing/recorded_files.hpp"
#include "state/modparm.hpp"

namespace okav {
// Restoring the initial state between passes: the recorded inputs read
// their files again from the first simulated day, and no water is still on
// its way from a transfer.
void REWIND_INIT() {
  rewind_recorded_inputs();
  VARTRAN = 0.0f;
}
}  // namespace okav
