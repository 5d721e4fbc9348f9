#include "runs/runs.hpp"

#include "routing/recorded_files.hpp"

namespace okav {
// Restoring the initial state between passes: so far only the recorded
// inputs, which read their files again from the first simulated day.
void REWIND_INIT() { rewind_recorded_inputs(); }
}  // namespace okav
