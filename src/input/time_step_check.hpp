// The time step of the run's sub-daily options: the basin file's
// TIME_STEP_OPTION and the sub-daily step of file.cio, read by two readers.
#pragma once

namespace okav {

// Ends the run, naming the basin file's line and line 15 of file.cio, when a
// sub-daily option (1 or more) has no sub-daily step, or an option above 1 a
// step that does not divide the day.  Run once both files are read.
void check_sub_daily_step();

}  // namespace okav
