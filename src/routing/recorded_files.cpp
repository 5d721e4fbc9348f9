#include "routing/recorded_files.hpp"

#include <string>

#include "base/fatal.hpp"
#include "input/recorded_loads.hpp"
#include "io/command_files.hpp"
#include "io/listread.hpp"

namespace okav {

void read_recorded_record(io::InFile& f, bool with_step, int& day, int& year, RecordedLoads& q) {
  int step = 0;
  io::ReadTarget t[3 + RECORDED_COUNT];
  int k = 0;
  t[k++] = io::target(day);
  t[k++] = io::target(year);
  if (with_step) t[k++] = io::target(step);
  for (float& v : q) t[k++] = io::target(v);
  io::read_list_required_targets(f, with_step ? "sub-daily record" : "daily record", t, k);
  // Water and masses entering the channel are never negative.
  const float* loads[RECORDED_COUNT];
  for (int i = 0; i < RECORDED_COUNT; ++i) loads[i] = &q[static_cast<std::size_t>(i)];
  recload::check_loads(f, loads, RECORDED_COUNT);
}

void check_recorded_date(const io::InFile& f, int day, int year) {
  check_recorded_date(f, day, year, DAY_OF_YEAR, CUR_YEAR);
}

void check_recorded_date(const io::InFile& f, int day, int year, int sim_day, int sim_year) {
  if (day + year <= 0 || (day == sim_day && year == sim_year)) return;
  fatal_input(f.name(), f.line_number(), "record date",
              "the record is dated day " + std::to_string(day) + " of " + std::to_string(year) +
                  " where day " + std::to_string(sim_day) + " of " +
                  std::to_string(sim_year) +
                  " is simulated: a record is missing or left over, or the file has another "
                  "number of records a day than the run has steps");
}

}  // namespace okav
