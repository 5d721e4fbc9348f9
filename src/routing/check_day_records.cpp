// Whether every file the routing commands and reservoirs read record by
// record holds the records of the run's days.
//
// The recorded daily and sub-daily loads, the sibling model's daily output
// and a reservoir's measured daily outflow are read one record (or one a
// step) each simulated day; a file that ends early, or a record that cannot
// be read, would be found only on its day, after years of results had been
// written.  So at start-up, before any output file is created, each file is
// read once through as the run will read it, with the readers' own rules and
// messages, on a copy of the file opened apart from the run's.  A file that
// ends before a record the run needs is refused naming the day it lacks and
// the file.cio lines that set the run's span.
#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/day_inputs.hpp"
#include "io/listread.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/recorded_files.hpp"
#include "routing/reservoir.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

std::string day_text(int year, int day) {
  return "year " + std::to_string(year) + ", day " + std::to_string(day);
}

// Month (1-12) of a day of the year, as the run's calendar counts it.
int month_of(int year, int day) {
  static const int cum[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  const int leap = year % 4 == 0 ? 1 : 0;
  for (int m = 1; m <= 12; ++m)
    if (day <= cum[m] + (m >= 2 ? leap : 0)) return m;
  return 12;
}

// Whether the file holds a further line with text (blank lines are passed
// over, as the free-format reads pass over them).
bool more_records(io::InFile& f) {
  while (f.next_line())
    if (f.current().find_first_not_of(" \t\r") != std::string::npos) {
      f.push_back();
      return true;
    }
  return false;
}

// The copy of a noted file: the same file, past the same heading lines.
void open_copy(io::InFile& g, const io::InFile& f, int heading_lines, const std::string& what) {
  g.open_required(f.name(), what);
  for (int n = 1; n <= heading_lines; ++n)
    if (!g.next_line())
      fatal_input(g.name(), n, what + " heading",
                  "the file ends within its " + std::to_string(heading_lines) + " heading lines");
}

[[noreturn]] void lacking(const io::InFile& g, const std::string& item, const std::string& what) {
  refuse_short_series(g.name(), g.line_number() + 1, item, what, std::string());
}

// Recorded loads, daily (`steps` 0) or step by step: the first call of the
// run passes over the records before the first day (a record without a date
// stops the search), every later record must carry its day.  `reads` is the
// number of commands that read the file each day.
void check_recorded(io::InFile& g, bool with_step, int steps, int reads) {
  if (with_step && steps < 1) {
    // A run without sub-daily steps reads none of the file's records: its
    // first record is read all the same, so that a file of another layout
    // is named for what it is, and then the command is refused, since its
    // store would stay empty every day.
    int day = 0, y = 0;
    RecordedLoads q{};
    float temperature = 0.0f;
    if (more_records(g)) read_recorded_record(g, true, day, y, q, temperature);
    fatal_input(g.name(), g.line_number(), "sub-daily record",
                "the recorded sub-daily command reads one record a sub-daily step, but the run "
                "has no sub-daily steps (sub-daily time step " +
                    std::to_string(TIME_STEP_MINUTES) +
                    " minutes on file.cio line 15): it would read none of the file's records "
                    "and its store would stay empty every day");
  }
  const int per_day = (with_step ? steps : 1) * reads;
  if (per_day < 1) return;
  const std::string item = with_step ? "sub-daily record" : "daily record";
  bool first = true;
  for_each_run_day([&](int year, int day_of_year) {
    for (int k = 0; k < per_day; ++k) {
      int day = 0, y = 0;
      RecordedLoads q{};
      float temperature = 0.0f;  // a record's own water temperature, when it gives one
      if (first) {
        first = false;
        do {
          if (!more_records(g))
            lacking(g, item, "the record of " + day_text(year, day_of_year) +
                                 ", the run's first day");
          read_recorded_record(g, with_step, day, y, q, temperature);
        } while (day + y > 0 && (y != year || day != day_of_year));
        continue;
      }
      if (!more_records(g))
        lacking(g, item, "the record of " + day_text(year, day_of_year) +
                             (with_step ? " (step " + std::to_string(k + 1) + ")"
                                        : std::string()));
      read_recorded_record(g, with_step, day, y, q, temperature);
      check_recorded_date(g, day, y, day_of_year, year);
    }
  });
}

// The sibling model's daily output: the first call searches for the first
// day's record; a day the file skips carries nothing, and after a day's
// record the next one is read ahead while the file holds one.
void check_sibling(io::InFile& g) {
  bool first = true;
  int held_day = 0, held_year = 0;
  auto read = [&](int year, int day) {
    if (!more_records(g))
      lacking(g, "sibling-model daily record",
              "a record of " + day_text(year, day) + " or of a later day");
    float v[6];
    io::read_list_required(g, "sibling-model daily record", held_day, held_year, v[0], v[1],
                           v[2], v[3], v[4], v[5]);
  };
  for_each_run_day([&](int year, int day) {
    if (first) {
      first = false;
      do read(year, day);
      while (held_day != day || held_year != year);
    }
    while (held_year < year || (held_year == year && held_day < day)) read(year, day);
    // The day's record taken, the next is read ahead; after the file's
    // last record a later day finds none.
    if (held_year == year && held_day == day && more_records(g)) read(year, day);
  });
}

// A reservoir's measured daily outflow: one line a day (a step under
// sub-daily routing) from the month the reservoir is operated on.
void check_outflow(io::InFile& g, int r, int reads) {
  const int per_day = (TIME_STEP_OPTION > 2 ? std::max(hydrograph_step_count(), 1) : 1) * reads;
  for_each_run_day([&](int year, int day) {
    const int month = month_of(year, day);
    if (!(year > IYRES(r) || (year == IYRES(r) && month >= MORES(r)))) return;
    for (int k = 0; k < per_day; ++k) {
      if (!g.next_line())
        lacking(g, "daily outflow",
                "the outflow of " + day_text(year, day) + " (reservoir " + std::to_string(r) +
                    ")");
      g.push_back();
      (void)reservoir::read_measured_outflow(g);
    }
  });
}

}  // namespace

void check_day_records() {
  // The files noted, each with the number of commands that read it.
  std::map<std::pair<int, int>, std::pair<io::DayInputNote, int>> files;
  for (std::size_t k = 0; k < io::day_input_count(); ++k) {
    const io::DayInputNote d = io::day_input_note(k);
    switch (d.kind) {
      case io::DayInput::RecordedSubDaily:
      case io::DayInput::RecordedDaily:
      case io::DayInput::SiblingDaily:
      case io::DayInput::ReservoirOutflow: {
        auto& e = files[{static_cast<int>(d.kind), d.number}];
        e.first = d;
        ++e.second;
        break;
      }
      default:
        break;
    }
  }
  for (const auto& [key, entry] : files) {
    const io::DayInputNote& d = entry.first;
    const io::InFile& f = io::day_input_file(d.kind, d.number);
    if (!f.is_open()) continue;
    io::InFile g;
    switch (d.kind) {
      case io::DayInput::RecordedSubDaily:
        open_copy(g, f, d.heading_lines, "recorded sub-daily file");
        check_recorded(g, true, hydrograph_step_count(), entry.second);
        break;
      case io::DayInput::RecordedDaily:
        open_copy(g, f, d.heading_lines, "recorded daily file");
        check_recorded(g, false, 1, entry.second);
        break;
      case io::DayInput::SiblingDaily:
        open_copy(g, f, d.heading_lines, "sibling-model daily file");
        check_sibling(g);
        break;
      case io::DayInput::ReservoirOutflow:
        if (IRESCO(d.number) != 3) break;
        open_copy(g, f, d.heading_lines, "daily outflow file");
        check_outflow(g, d.number, entry.second);
        break;
      default:
        break;
    }
  }
}

}  // namespace okav
