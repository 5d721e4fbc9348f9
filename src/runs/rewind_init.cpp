#include "runs/runs.hpp"

#include "routing/recorded_files.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {
// Restoring the initial state between passes: so far the recorded inputs,
// which read their files again from the first simulated day, and the wetland
// seepage still waiting for a recharge, which a new pass starts without.
void REWIND_INIT() {
  rewind_recorded_inputs();
  clear_items(WET_SEEP_CARRY);
}
}  // namespace okav
