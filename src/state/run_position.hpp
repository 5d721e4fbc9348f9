// Where the run stands (year, day, HRU, routing command), for error messages.
#pragma once

namespace okav {

struct RunPosition {
  int year_index = 0;     // simulated year of the pass, 0 before the run
  int calendar_year = 0;
  int day = 0;            // day of the year
  int hru = 0;            // HRU being processed
  int command = 0;        // position of the routing command being executed
  int command_code = 0;
};

// Reads the run position from the state (safe to call from a signal handler).
const RunPosition& current_run_position();

}  // namespace okav
