// Fuzz target of the ulvo reader: the input is written to upland.ulv.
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
// As the arrays are already allocated for 25 steps a day, lowering STEPS_PER_DAY to 24 here keeps
// step indices within them.
void setup() { FIRST_DAY = 1; CMD_HYD_OUT = 2; TIME_STEP_OPTION = 3; STEPS_PER_DAY = 24; TIME_STEP_MINUTES = 60; }
// An input too short for the 9-line skip ends the run before ULVO_DAY is called; otherwise it is
// called for days 1 to 8.
void read() { io::size_command_files(2, 2, 1); if (io::ULVO_FILES[0].open("upland.ulv") && io::ULVO_FILES[0].skip(9)) for (int d = 1; d <= 8; ++d) { DAY_OF_YEAR = CALENDAR_DAY = d; ULVO_DAY(); } }
}  // namespace

OKAV_FUZZ_TARGET("upland.ulv", setup, read, false)
