// Fuzz target of the wtp reader: the input is written to sub1.wtp.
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
void setup() { DAY_OF_YEAR = 1; TIME_STEP_OPTION = 3; CUR_YEAR = 2001; }
void read() { io::InFile f; f.open("sub1.wtp"); read_wet_pond_file(f); BMPINIT(); }
}  // namespace

OKAV_FUZZ_TARGET("sub1.wtp", setup, read, false)
