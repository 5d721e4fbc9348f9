// Fuzz target of the gw reader: the input is written to sub1.gw.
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
void read() { io::GW_FILE.open("sub1.gw"); READGW(); }
}  // namespace

OKAV_FUZZ_TARGET("sub1.gw", setup, read, false)
