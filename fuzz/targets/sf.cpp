// Fuzz target of the sf reader: the input is written to sub1.sf.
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
// The two areas belong to subbasin 1, the current one, and keep SUB_HA_IMP below SUB_HA_URB, 20 to
// 50.
void setup() { DAY_OF_YEAR = 1; TIME_STEP_OPTION = 3; TIME_STEP_MINUTES = 15; SUB_HA_IMP(1) = 20.0f; SUB_HA_URB(1) = 50.0f; CUR_YEAR = 2001; }
// BMPINIT comes second so that it runs on the state the reader filled; a FatalError from the
// reader skips it.
void read() { io::InFile f; f.open("sub1.sf"); read_sed_fil_file(f); BMPINIT(); }
}  // namespace

OKAV_FUZZ_TARGET("sub1.sf", setup, read, false)
