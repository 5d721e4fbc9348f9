// Fuzz target of the pmeas_steps reader: the input is written to pcp1.pcp.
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
// Only precipitation gets a file, so its source option is 1 and the other four are 2. The 24 steps
// of 60 minutes fill a day and stay within the 25 the arrays were allocated for.
void setup() { PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 1; PRECIP_GAGES_PER_FILE = 1; RFILE(1) = "pcp1.pcp"; TEMP_SOURCE_OPTION = 2; SOLAR_SOURCE_OPTION = 2; HUMID_SOURCE_OPTION = 2; WIND_SOURCE_OPTION = 2; TIME_STEP_MINUTES = 60; TIME_STEP_OPTION = 2; STEPS_PER_DAY = 24; FIRST_DAY = 1; }
// The loop counter is the global DAY_OF_YEAR itself, so PMEAS runs with it at 1, 2, 3 and 4.
void read() { OPENWTH(); for (DAY_OF_YEAR = 1; DAY_OF_YEAR <= 4; ++DAY_OF_YEAR) PMEAS(); }
}  // namespace

OKAV_FUZZ_TARGET("pcp1.pcp", setup, read, false)
