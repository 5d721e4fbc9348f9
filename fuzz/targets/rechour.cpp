// Fuzz target of the rechour reader: the input is written to rec.hr.
#include "harness.hpp"
#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "input/basin_inputs.hpp"
#include "input/input.hpp"
#include "input/weather_gages.hpp"
#include "io/command_files.hpp"
#include "io/day_inputs.hpp"
#include "io/units.hpp"
#include "land/weather/weather.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace {
using namespace okav;
// These values replace those of allocate_small_state, which runs first: 24 steps of 60 minutes
// make one day, within the 25 allocated. Hydrograph slot 2 lies within the 8 of HYD_STORE_MAX.
void setup() { FIRST_DAY = 1; CMD_HYD_OUT = 2; TIME_STEP_OPTION = 3; STEPS_PER_DAY = 24; TIME_STEP_MINUTES = 60; }
// Both day counters move together through days 1 to 3, after the 6 heading lines.
void read() { io::size_command_files(2, 2, 1); if (io::REC_HOUR_FILES[0].open("rec.hr") && io::REC_HOUR_FILES[0].skip(6)) for (int d = 1; d <= 3; ++d) { DAY_OF_YEAR = CALENDAR_DAY = d; RECHOUR(); } }
}  // namespace

OKAV_FUZZ_TARGET("rec.hr", setup, read, false)
