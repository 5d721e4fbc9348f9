#include "routing/recorded_files.hpp"

#include <string>

#include "base/fatal.hpp"
#include "input/recorded_loads.hpp"
#include "io/command_files.hpp"
#include "io/listread.hpp"

namespace okav {

namespace {

// Water and masses entering the channel are never negative.
// `first` is the item of the read holding the flow.
void check_recorded_loads(const io::InFile& f, const RecordedLoads& q, int first) {
  const float* loads[RECORDED_COUNT];
  for (int i = 0; i < RECORDED_COUNT; ++i) loads[i] = &q[static_cast<std::size_t>(i)];
  recload::check_loads(f, loads, RECORDED_COUNT, first);
}

}  // namespace

bool read_recorded_record(io::InFile& f, bool with_step, int& day, int& year, RecordedLoads& q,
                          float& temperature) {
  int step = 0;
  io::ReadTarget t[3 + RECORDED_COUNT];
  int k = 0;
  t[k++] = io::target(day);
  t[k++] = io::target(year);
  if (with_step) t[k++] = io::target(step);
  for (float& v : q) t[k++] = io::target(v);
  // The next line read on its own, with one value more: when it holds a
  // number there, the record is that line and the number its temperature.
  // Otherwise the values go back to what they held and the record is read
  // as usual, over as many lines as it takes.
  if (f.next_line()) {
    const int held_day = day, held_year = year;
    const RecordedLoads held = q;
    // A value a slash or an empty field leaves out keeps what it holds: a
    // marker shows whether the temperature was read.
    constexpr float kUnread = -1.0e30f;
    float own = kUnread;
    io::ReadTarget with_temperature[4 + RECORDED_COUNT];
    for (int i = 0; i < k; ++i) with_temperature[i] = t[i];
    with_temperature[k] = io::target(own);
    if (io::read_list_targets_str(f.current(), with_temperature, k + 1) == io::ReadResult::Ok &&
        own != kUnread) {
      check_recorded_loads(f, q, k - RECORDED_COUNT);
      // Water colder than freezing is taken at the floor of water records;
      // beyond 100 degrees either way the number is no water temperature.
      limits::require_within(f, f.line_number(), "water temperature", own,
                             -limits::kEarthTemperatureC, limits::kEarthTemperatureC);
      temperature = own;
      return true;
    }
    day = held_day;
    year = held_year;
    q = held;
    f.push_back();
  }
  io::read_list_required_targets(f, with_step ? "sub-daily record" : "daily record", t, k);
  check_recorded_loads(f, q, k - RECORDED_COUNT);
  return false;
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
