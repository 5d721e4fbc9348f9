// Fuzz target of the till reader: the input is written to till.dat.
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
void read() { io::TILL_DB_FILE.open("till.dat"); READTILL(); }
}  // namespace

OKAV_FUZZ_TARGET("till.dat", setup, read, false)
