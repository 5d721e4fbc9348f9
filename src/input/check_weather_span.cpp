// Whether every measured-weather file holds the days of the run.
//
// The daily readers take one record a day (a day of the step layout: a daily
// line or its step lines) and would find a record that ends too early, or a
// file that begins after the run's first day, only on the day it is needed,
// after years of results had been written.  So at start-up, before any
// output file is created, each file the run reads from is walked once: from
// the record of the run's first day on, every simulated day must have its
// record, in order, to the run's last day.  Records before the first day are
// passed over, as the first day's search passes over them; a record without
// a date (year and day blank) of a daily file stands for the next day, as
// the daily reader takes it, except in the evapotranspiration file, which is
// only searched by date.
#include <algorithm>
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

struct Day {
  int year = 0;
  int day = 0;
};

bool operator<(const Day& a, const Day& b) {
  return a.year < b.year || (a.year == b.year && a.day < b.day);
}

int days_in_year(int year) { return year % 4 == 0 ? 366 : 365; }

std::string day_text(const Day& d) {
  return "year " + std::to_string(d.year) + ", day " + std::to_string(d.day);
}

// The simulated days as the year and day loops run them: the first year
// from the first day of file.cio line 10, the last year to the day of line
// 11 (0, or one past the year's end, is its last day).
// With `to_forecast`, the days end before the forecast's first day (file.cio
// lines 31 and 32), from which every kind of weather but evapotranspiration
// is generated.
class RunDays {
 public:
  explicit RunDays(bool to_forecast) {
    last_year_ = CUR_YEAR + YEARS_TOTAL - 1;
    at_ = Day{CUR_YEAR, BEGIN_DAY > 0 ? BEGIN_DAY : 1};
    if (to_forecast && forecast()) stop_ = Day{FORECAST_YEAR, FORECAST_DAY};
    settle();
  }
  static bool forecast() { return FORECAST_YEAR > 0 && FORECAST_DAY > 0; }
  bool done() const { return done_; }
  const Day& at() const { return at_; }
  void advance() {
    ++at_.day;
    settle();
  }
  static Day first() { return Day{CUR_YEAR, BEGIN_DAY > 0 ? BEGIN_DAY : 1}; }
  static Day last() {
    const int year = CUR_YEAR + YEARS_TOTAL - 1;
    const int end = days_in_year(year);
    return Day{year, END_DAY > 0 ? std::min(END_DAY, end) : end};
  }

 private:
  int last_day(int year) const {
    const int end = days_in_year(year);
    return year == last_year_ && END_DAY > 0 ? std::min(END_DAY, end) : end;
  }
  void settle() {
    if (stop_.year > 0 && !(at_ < stop_)) done_ = true;
    while (!done_ && at_.day > last_day(at_.year)) {
      if (at_.year >= last_year_) {
        done_ = true;
        return;
      }
      ++at_.year;
      at_.day = 1;
      if (stop_.year > 0 && !(at_ < stop_)) done_ = true;
    }
  }
  int last_year_ = 0;
  Day at_;
  Day stop_;  // the forecast's first day (year 0: none)
  bool done_ = false;
};

std::string run_span_text(bool to_forecast) {
  std::string t = "the run, set by file.cio lines 8 to 11 (years simulated, first year, first "
                  "day, last day), goes from " +
                  day_text(RunDays::first()) + " to " + day_text(RunDays::last());
  if (to_forecast && RunDays::forecast())
    t += ", with measured weather until its forecast starts on " +
         day_text(Day{FORECAST_YEAR, FORECAST_DAY}) + " (lines 31 and 32)";
  return t;
}

// Walks the records of one file after its `header_lines` header lines.
// The value fields of a record: `count` fields of `width` columns from
// column 8; in the step layout from column 13, `step_width` columns wide on
// a step line (column 10 not blank).
struct Fields {
  long count = 0;
  int width = 0;
  bool steps = false;
  int step_width = 0;
};

// The fields the daily reader will read from the line: each must be a
// number as written (no blank inside it, no decimal comma), refused here
// rather than on the day the record is read.
void check_values(const std::string& name, int number, const std::string& line,
                  const Fields& v, const std::string& item) {
  const bool step_line = v.steps && line.size() >= 10 && line[9] != ' ';
  const int first = v.steps ? 13 : 8;
  const int width = step_line ? v.step_width : v.width;
  const std::string_view text(line);
  io::refuse_malformed_field(name, number, 1, text.substr(0, 4), item + " year");
  if (text.size() > 4)
    io::refuse_malformed_field(name, number, 5, text.substr(4, 3), item + " day");
  for (long k = 0; k < v.count; ++k) {
    const std::size_t from = static_cast<std::size_t>(first - 1 + k * width);
    if (from >= line.size()) return;
    io::refuse_malformed_field(name, number, static_cast<int>(from) + 1,
                               text.substr(from, static_cast<std::size_t>(width)),
                               item + " value " + std::to_string(k + 1));
  }
}

// `undated_in_order`: a record without a date is the next day's.  `v.steps`:
// a day may take several lines of one date (the step layout).
void check_file(const std::string& name, const std::string& what, int header_lines,
                bool undated_in_order, const Fields& v, bool to_forecast) {
  const bool steps = v.steps;
  if (YEARS_TOTAL < 1) return;
  RunDays run(to_forecast);
  if (run.done()) return;
  io::InFile f;
  f.open_required(name, what);
  for (int n = 1; n <= header_lines; ++n)
    if (!f.next_line())
      fatal_input(name, n, what + " header",
                  "the file ends after " + std::to_string(n - 1) + " of its " +
                      std::to_string(header_lines) + " header lines");
  static const io::Format date("(i4,i3)");
  bool any_taken = false;
  Day taken;  // the last day whose record was found
  while (f.next_line()) {
    check_values(name, f.line_number(), f.current(), v, what + " record");
    Day rec;
    if (io::read_fmt_str(f.current(), date, rec.year, rec.day) != io::ReadResult::Ok)
      fatal_input(name, f.line_number(), what + " record",
                  "the record's date (year in columns 1-4, day in columns 5-7) cannot be read");
    const bool dated = rec.year + rec.day > 0;
    if (!dated) {
      if (!undated_in_order) continue;
      rec = run.at();
    }
    if (rec < run.at()) {
      // Before the run, or another step line of the day just taken; once
      // the run's days have begun any other date is out of order.
      if (!any_taken || (steps && !(rec < taken) && !(taken < rec))) continue;
      fatal_input(name, f.line_number(), what + " record",
                  "the record is of " + day_text(rec) + ", but the record of " +
                      day_text(run.at()) + " is due after that of " + day_text(taken) +
                      " (a day repeated or out of order)");
    }
    if (run.at() < rec) {
      if (!any_taken)
        fatal_input(name, f.line_number(), what + " record",
                    "the file's records begin with " + day_text(rec) +
                        ", after the run's first day, " + day_text(run.at()) +
                        ", so the run starts before the record does; " +
                        run_span_text(to_forecast));
      fatal_input(name, f.line_number(), what + " record",
                  "the record is of " + day_text(rec) + ", but the file holds no record of " +
                      day_text(run.at()) + ", which the run needs; " +
                      run_span_text(to_forecast));
    }
    any_taken = true;
    taken = rec;
    run.advance();
    if (run.done()) return;
  }
  fatal_input(name, f.line_number() + 1, what + " record",
              "the file ends before the record of " + day_text(run.at()) +
                  (any_taken ? std::string()
                             : std::string(" (no record of the run's days at all)")) +
                  ", which the run needs: " + run_span_text(to_forecast));
}

// Files of gages numbered across the files: file i holds whole blocks of
// `per_file` gages, the last one the rest up to `total`; `per_gage` values
// a gage.
void check_gaged_files(const Table<Text<13>, 18>& names, int count, int per_file, int total,
                       const char* what, int per_gage, Fields v) {
  const int n = std::min(count, 18);
  for (int i = 1; i <= n; ++i) {
    if (names(i).blank()) continue;  // refused when the files are opened
    const long long first = static_cast<long long>(i - 1) * per_file + 1;
    const long long last = i < n ? static_cast<long long>(i) * per_file : total;
    v.count = static_cast<long>(std::clamp<long long>(last - first + 1, 0, 1800)) * per_gage;
    check_file(names(i).str(), std::string(what) + " file " + std::to_string(i), 4, !v.steps,
               v, true);
  }
}

void check_single_file(const Text<13>& name, const char* what, bool undated_in_order,
                       long count, int width, bool to_forecast = true) {
  if (name.blank()) return;  // refused when the files are opened
  Fields v;
  v.count = std::clamp<long>(count, 0, 1800);
  v.width = width;
  check_file(name.str(), std::string(what) + " file", 1, undated_in_order, v, to_forecast);
}

}  // namespace

void check_weather_span() {
  // Precipitation under a sub-daily option other than 1 is in the step
  // layout, whose every line is dated.
  const bool step_layout = TIME_STEP_OPTION != 0 && TIME_STEP_OPTION != 1;
  if (PRECIP_SOURCE_OPTION == 1) {
    Fields v;
    v.width = 5;
    v.steps = step_layout;
    v.step_width = 6;
    check_gaged_files(RFILE, PRECIP_FILE_COUNT, PRECIP_GAGES_PER_FILE, PRECIP_GAGE_COUNT,
                      "precipitation", 1, v);
  }
  if (TEMP_SOURCE_OPTION == 1) {
    Fields v;
    v.width = 5;  // a maximum and a minimum a gage
    check_gaged_files(TFILE, TEMP_FILE_COUNT, TEMP_GAGES_PER_FILE, TEMP_GAGE_COUNT,
                      "temperature", 2, v);
  }
  if (SOLAR_SOURCE_OPTION == 1)
    check_single_file(SOLAR_FILE_NAME, "solar radiation", true, SOLAR_GAGE_COUNT, 8);
  if (HUMID_SOURCE_OPTION == 1)
    check_single_file(HUMID_FILE_NAME, "relative humidity", true, HUMID_GAGE_COUNT, 8);
  // Wind speed is read only for the Penman-Monteith method, measured
  // evapotranspiration only under method 3, which searches its file by date.
  if (WIND_SOURCE_OPTION == 1 && PET_METHOD_OPTION == 1)
    check_single_file(WIND_FILE_NAME, "wind speed", true, WIND_GAGE_COUNT, 8);
  if (PET_METHOD_OPTION == 3)
    check_single_file(PET_FILE_NAME, "potential evapotranspiration", false, 1, 5, false);
}

}  // namespace okav
