// Fuzz target of the weather_span reader: the input is written to pcp1.pcp.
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
// The two years are 2005 and 2006, not the 2001 start of the small state, and neither is a leap
// year. Both gages share one file, whose name in RFILE(1) must equal the macro's.
void setup() { PRECIP_SOURCE_OPTION = 1; PRECIP_FILE_COUNT = 1; PRECIP_GAGE_COUNT = 2; PRECIP_GAGES_PER_FILE = 2; RFILE(1) = "pcp1.pcp"; TEMP_SOURCE_OPTION = 2; SOLAR_SOURCE_OPTION = 2; HUMID_SOURCE_OPTION = 2; WIND_SOURCE_OPTION = 2; CUR_YEAR = 2005; YEARS_TOTAL = 2; BEGIN_DAY = 1; END_DAY = 0; TIME_STEP_OPTION = 2; STEPS_PER_DAY = 24; }
void read() { check_weather_span(); }
}  // namespace

// With false, run_one allocates the small state before setup fills it.
OKAV_FUZZ_TARGET("pcp1.pcp", setup, read, false)
