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
  if (IFIRSTR(n) != 0) {
    // First call of the pass: pass over the records before the first
    // simulated day (a record without a date stops the search too).
    IFIRSTR(n) = 0;
    do {
      read_recorded_record(f, false, day, year, q);
    } while (day + year > 0 && (year != CUR_YEAR || day != FIRST_DAY));
  } else {
    read_recorded_record(f, false, day, year, q);
    check_recorded_date(f, day, year);
  }
  put_recorded_day(s, q);
}

}  // namespace okav
