// Fuzz target of the lufrac reader: the input is written to lu.dat.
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
// allocate_small_state leaves HRU_COUNT at 0, so it is raised here to the 4 HRUs allocated. The
// run covers 2001 and 2002, so the update year 2002 falls in its second year. FNAME(1) must match
// the name given to the macro.
void setup() { HRU_COUNT = 4; HRU_SUB(1) = 1; HRU_SUB(2) = 1; HRU_SUB(3) = 2; HRU_SUB(4) = 2; CUR_YEAR = 2001; YEARS_TOTAL = 2; IYR_LUP(1) = 2002; FNAME(1) = "lu.dat"; LUP_LINE(1) = 1; }
void read() { check_land_use_files(); }
}  // namespace

OKAV_FUZZ_TARGET("lu.dat", setup, read, false)
