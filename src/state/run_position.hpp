// Where the run stands (year, day, HRU, routing command), read from the state
// for error messages.
#pragma once

#include "base/fatal.hpp"

namespace okav {

// Reads the run position from the state (safe to call from a signal handler).
const RunPosition& current_run_position();

}  // namespace okav
