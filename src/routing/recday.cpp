// A point source recorded day by day (or a daily save file of an earlier
// run): one record of its file each simulated day.
#include "io/command_files.hpp"
#include "routing/recorded_files.hpp"
#include "routing/routing.hpp"

namespace okav {

void RECDAY() {
  const int n = CMD_NUM1;
  const int s = CMD_HYD_OUT;
  io::InFile& f = io::REC_DAY_FILES[static_cast<std::size_t>(n - 1)];
  clear_store(s, true);
  int day = 0, year = 0;
  RecordedLoads q{};
  float own = 0.0f;
  bool has_own = false;
  if (IFIRSTR(n) != 0) {
    // First call of the pass: pass over the records before the first
    // simulated day (a record without a date stops the search too).
    IFIRSTR(n) = 0;
    do {
      has_own = read_recorded_record(f, false, day, year, q, own);
    } while (day + year > 0 && (year != CUR_YEAR || day != FIRST_DAY));
  } else {
    has_own = read_recorded_record(f, false, day, year, q, own);
    check_recorded_date(f, day, year);
  }
  // The file's own temperature where it gives one, else the day's.
  put_recorded_day(s, q, has_own ? own : recorded_water_temperature());
}

}  // namespace okav
