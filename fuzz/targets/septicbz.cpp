// Fuzz target of the septicbz reader: the input is written to h8.sep.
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
void setup() {  }
void read() { io::SEP_FILE.open("h8.sep"); READSEPTICBZ(); }
}  // namespace

OKAV_FUZZ_TARGET("h8.sep", setup, read, false)
