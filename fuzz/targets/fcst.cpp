// Fuzz target of the fcst reader: the input is written to fcst.dat.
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
void setup() { FORECAST_YEAR = 2002; FORECAST_DAY = 100; }
void read() { io::FCST_FILE.open("fcst.dat"); READFCST(); }
}  // namespace

OKAV_FUZZ_TARGET("fcst.dat", setup, read, false)
