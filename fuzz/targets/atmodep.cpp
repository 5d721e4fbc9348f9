// Fuzz target of the atmodep reader: the input is written to dep.dat.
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
void setup() { DEP_FILE_NAME = "dep.dat"; ATMO_DEP_OPTION = 1; }
void read() { READATMODEP(); }
}  // namespace

OKAV_FUZZ_TARGET("dep.dat", setup, read, false)
