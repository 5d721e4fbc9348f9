// Fuzz target of the lwq reader: the input is written to res1.lwq.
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
void read() { io::LWQ_FILE.open("res1.lwq"); READLWQ(); LWQDEF(); }
}  // namespace

OKAV_FUZZ_TARGET("res1.lwq", setup, read, false)
