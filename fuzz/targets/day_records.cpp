// Fuzz target of the day_records reader: the input is written to rec.day.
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
// The span to be checked is kept short: days 1 to 5 of the single year 2001.
void setup() { CUR_YEAR = 2001; YEARS_TOTAL = 1; BEGIN_DAY = 1; END_DAY = 5; TIME_STEP_OPTION = 0; }
// The check runs only when the file opens and its first 6 lines can be skipped. The same 6 goes to
// note_day_input, so both numbers must change together.
void read() { io::size_command_files(2, 2, 1); if (io::REC_DAY_FILES[0].open("rec.day") && io::REC_DAY_FILES[0].skip(6)) { io::note_day_input(io::DayInput::RecordedDaily, 1, 6); check_day_records(); } io::forget_day_inputs(); }
}  // namespace

OKAV_FUZZ_TARGET("rec.day", setup, read, false)
