// The daily output of the sibling model: water, sediment and four nutrient
// forms of the record dated today, nothing on a day the file skips.
#include <string>

#include "base/fatal.hpp"
#include "io/command_files.hpp"
#include "io/listread.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/recorded_loads.hpp"
#include "routing/routing.hpp"

namespace okav {

namespace {

// Reads the next record of file n into its held record; the end of the file
// or an unreadable value ends the run naming the file and the line.
void read_held(io::InFile& f, int n) {
  io::read_list_required(f, "sibling-model daily record", IDAPA(n), IYPA(n), FLODAYA(n),
                         SEDDAYA(n), ORGNDAYA(n), ORGPDAYA(n), NO3DAYA(n), MINPDAYA(n));
}

// Whether the file holds a further line with text.
bool another_record(io::InFile& f) {
  while (f.next_line())
    if (f.current().find_first_not_of(" \t\r") != std::string::npos) {
      f.push_back();
      return true;
    }
  return false;
}

// Whether the held record's date lies before the day being simulated.
bool held_passed(int n) {
  return IYPA(n) < CUR_YEAR || (IYPA(n) == CUR_YEAR && IDAPA(n) < DAY_OF_YEAR);
}

}  // namespace

void ULVO_DAY() {
  const int n = CMD_NUM1;
  const int s = CMD_HYD_OUT;
  io::InFile& f = io::ULVO_FILES[static_cast<std::size_t>(n - 1)];
  clear_store(s, TIME_STEP_OPTION > 1);
  if (IFIRSTA(n) == 1) {
    do {
      read_held(f, n);
    } while (IDAPA(n) != FIRST_DAY || IYPA(n) != CUR_YEAR);
    IFIRSTA(n) = 0;
  }
  // A held record whose date the calendar has passed (a date given twice,
  // records out of order, a day the year does not have) is dropped.
  while (held_passed(n)) read_held(f, n);
  if (IYPA(n) == CUR_YEAR && IDAPA(n) == DAY_OF_YEAR) {
    VAROUTE(HYD_FLOW, s) = FLODAYA(n);
    VAROUTE(HYD_SED, s) = SEDDAYA(n);
    VAROUTE(HYD_ORGN, s) = ORGNDAYA(n);
    VAROUTE(HYD_ORGP, s) = ORGPDAYA(n);
    VAROUTE(HYD_NO3, s) = NO3DAYA(n);
    VAROUTE(HYD_MINP, s) = MINPDAYA(n);
    // The next record is read ahead while the file holds one: a file whose
    // last record is of the run's last day covers the run.
    if (another_record(f)) read_held(f, n);
  }
  // The water takes its temperature from the day's air.
  const float temperature = recorded_water_temperature();
  VAROUTE(HYD_TEMP, s) = recorded_record_temperature(VAROUTE(HYD_FLOW, s), temperature);
  if (TIME_STEP_OPTION <= 2) return;
  const int steps = hydrograph_step_count();
  const float share = static_cast<float>(STEPS_PER_DAY);
  for (int t = 1; t <= steps; ++t) {
    for (int e = HYD_FLOW; e <= HYD_MINP; ++e) HHVAROUTE(e, s, t) = VAROUTE(e, s) / share;
    HHVAROUTE(HYD_TEMP, s, t) = recorded_record_temperature(HHVAROUTE(HYD_FLOW, s, t), temperature);
  }
}

}  // namespace okav
