#include "runs/runs.hpp"

#include "routing/recorded_files.hpp"
#include "state/modparm.hpp"
#include "state/zero.hpp"

namespace okav {
// Restoring the initial state between passes: so far the recorded inputs,
// which read their files again from the first simulated day, and the
// Muskingum carry-over of every reach, so that no pass starts from the last
// step of the one before.
void REWIND_INIT() {
  rewind_recorded_inputs();
  clear_items(FLWIN, FLWOUT);
}
}  // namespace okav
