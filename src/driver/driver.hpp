// Routines of the run driver.
#pragma once

#include "base/caps.hpp"
#include "state/array.hpp"
#include "state/calendar.hpp"

namespace okav {

void GETALLO();   // sizing pre-pass: counts every capacity from the inputs
void HRUALLO();   // sizing of the HRUs of one subbasin file (called by GETALLO)
void READFILE();  // master control file file.cio; opens the start-up inputs and outputs

// Land-use update table lup.dat, and the update due today.
void READLUP();
void RESETLU();
// Reads every land-use file that an update within the run's years names,
// refusing a missing file or a fraction no HRU can have (after the
// configuration, when the HRUs are known).
void check_land_use_files();

// One simulation pass: every year and day of the run.
void SIMULATE();
// Reset of the per-HRU values of a year (and, once per pass, of the monthly sums).
void SIM_INITYR();
// Reset of every value that describes one day.
void SIM_INITDAY();
// The routing-command list, executed once per simulated day.
void COMMAND();

// Gage total of a measured variable whose control file gives only the gages
// per file: gages per file x files, held at the largest int for absurd input.
int gage_product(int per_file, int files);


// Observation point for the tests of the run driver (checked builds only):
// when set, it is called with the name of each step the driver takes, just
// before the step, while the state shows the day and command of the step.
// The end point, when set, is called with the name of each routine of a
// routing command right after it returns (names of land/day_steps.hpp).
#ifdef OKAV_CHECKED
extern void (*driver_step_probe)(const char* step);
extern void (*driver_step_end_probe)(const char* step);
inline void driver_step(const char* step) {
  if (driver_step_probe) driver_step_probe(step);
}
inline void driver_step_end(const char* step) {
  if (driver_step_end_probe) driver_step_end_probe(step);
}
#else
inline void driver_step(const char*) {}
inline void driver_step_end(const char*) {}
#endif

}  // namespace okav
