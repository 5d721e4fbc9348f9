// Fuzz target of the chm reader: the input is written to crop.chm.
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
void read() { io::CHM_FILE.open("crop.chm"); READCHM(); }
}  // namespace

OKAV_FUZZ_TARGET("crop.chm", setup, read, false)
