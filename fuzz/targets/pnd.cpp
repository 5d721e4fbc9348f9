// Fuzz target of the pnd reader: the input is written to sub1.pnd.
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
void setup() { DAY_OF_YEAR = 1; HRU_COUNT = 1; HRUTOT(1) = 2; TIME_STEP_OPTION = 3; }
void read() { io::PND_FILE.open("sub1.pnd"); READPND(); }
}  // namespace

OKAV_FUZZ_TARGET("sub1.pnd", setup, read, false)
