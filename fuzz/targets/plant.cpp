// Fuzz target of the plant reader: the input is written to plant.dat.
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
void setup() { RESIDUE_DECAY_COEF = 0.07f; }
void read() { io::PLANT_DB_FILE.open("plant.dat"); READPLANT(); }
}  // namespace

OKAV_FUZZ_TARGET("plant.dat", setup, read, false)
