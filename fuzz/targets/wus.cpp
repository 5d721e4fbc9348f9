// Fuzz target of the wus reader: the input is written to sub1.wus.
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
void read() { io::WUS_FILE.open("sub1.wus"); READWUS(); }
}  // namespace

OKAV_FUZZ_TARGET("sub1.wus", setup, read, false)
