// Fuzz target of the weather_gages reader: the input is written to pcp1.pcp.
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
// One file carries all four gages, and 4 is also the GAGE_MAX of the small state, so every number
// requested below is in range.
void setup() { PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 4; PRECIP_GAGES_PER_FILE = 4; RFILE(1) = "pcp1.pcp"; TIME_STEP_OPTION = 0; }
// The four requests differ only in gage number and must lie between the two hold calls.
void read() { hold_gage_lookups(true); for (int g = 1; g <= 4; ++g) require_held_gage("sub1.sub", 8, "IRGAGE", g, MeasuredKind::Precipitation); hold_gage_lookups(false); }
}  // namespace

OKAV_FUZZ_TARGET("pcp1.pcp", setup, read, false)
