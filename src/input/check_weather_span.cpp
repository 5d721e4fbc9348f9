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
//
// Every line the daily readers will read is read here with their formats,
// so that a value they would refuse (no number, a tab, a value outside what
// the Earth's weather can be) is refused before the first day.  Two mistakes
// the fixed columns would otherwise read as other numbers are refused too: a
// value written across its field's edge, whose digits the next field takes
// (its decimal point is not in its field's column, and the edge falls
// between two characters of numbers, as "  11.513.8"), and a digit after a
// record's last field where the file's header names no further gage (a
// value one column off, whose last digit is dropped; named by the last
// gage's value).  A value that lies within its field is read as written,
// wherever its point stands (" 0.25", " 0.0 "), and two fields that each
// hold one number with its point inside them part two numbers at their
// shared edge where the second number reaches its field's last column, as
// values written "%5.2f" that fill their fields do ("2005010 8.5010.20");
// values written one column narrower than their fields ("2005010 8.510.2",
// 8.5 and 10.2 written "%4.1f") are refused.  A zero after the decimals of
// the last value ("  0.000") leaves it as it is.  The formats are the daily
// readers' own.
#include <algorithm>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/weather_formats.hpp"
#include "input/weather_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/numparse.hpp"
#include "state/modparm.hpp"
#include "state/subdaily.hpp"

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

}  // namespace

std::string run_span_text(bool to_forecast) {
  std::string t = "the run, set by file.cio lines 8 to 11 (years simulated, first year, first "
                  "day, last day), goes from " +
                  day_text(RunDays::first()) + " to " + day_text(RunDays::last());
  if (to_forecast && RunDays::forecast())
    t += ", with measured weather until its forecast starts on " +
         day_text(Day{FORECAST_YEAR, FORECAST_DAY}) + " (lines 31 and 32)";
  return t;
}

void for_each_run_day(const std::function<void(int, int)>& day) {
  if (YEARS_TOTAL < 1) return;
  for (RunDays run(false); !run.done(); run.advance()) day(run.at().year, run.at().day);
}

int run_last_month() {
  static const int cum[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  const Day last = RunDays::last();
  const int leap = days_in_year(last.year) == 366 ? 1 : 0;
  for (int m = 1; m <= 12; ++m)
    if (last.day <= cum[m] + (m >= 2 ? leap : 0)) return m;
  return 12;
}

void refuse_short_series(const std::string& file, int line, const std::string& item,
                         const std::string& lacking, const std::string& would) {
  fatal_input(file, line, item,
              "the file ends before " + lacking + ", which the run needs: " +
                  run_span_text(false) +
                  (would.empty() ? std::string()
                                 : "; " + would + ", and the run is refused for that"));
}

namespace {

// Walks the records of one file after its `header_lines` header lines.
// The value fields of a record: `count` fields of `width` columns with
// `decimals` implied decimals from column 8; in the step layout from column
// 13, a step line (column 10 not blank) `step_width` columns wide with
// `step_decimals`, and every day either a daily line or `steps` step lines.
// `format` and `step_format` are the daily readers' formats; a value is the
// first of `per_gage` values of gage `first_gage` + k / per_gage, checked
// against lo(k % per_gage) .. hi(k % per_gage) under `value_what`.
struct Fields {
  long count = 0;
  int width = 0;
  int decimals = 1;
  bool steps = false;
  int step_width = 0;
  int step_decimals = 2;
  int steps_per_day = 1;
  const io::Format* format = nullptr;
  const io::Format* step_format = nullptr;
  const io::Format* step_daily_format = nullptr;
  long first_gage = 1;
  int per_gage = 1;
  float lo[2] = {0.0f, 0.0f};
  float hi[2] = {0.0f, 0.0f};
  const char* value_what[2] = {"", ""};
  bool check_range = false;
  bool gages_in_header = false;  // header line 4 holds a field per gage
  int header_width = 5;          // columns of a gage's header field
};

bool step_line(const Fields& v, const std::string& line) {
  return v.steps && line.size() >= 10 && line[9] != ' ';
}

// Whether a field's decimal point stands off its column in the layout
// (1-based within the field: the field's last `decimals` columns hold the
// decimals).  A value written without a point (its decimals implied) or
// with an exponent is not bound to it.
bool point_off_column(std::string_view text, int width, int decimals) {
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos) return false;
  // A value with an exponent places its point where its digits need it.
  if (text.find_first_of("EeDd") != std::string_view::npos) return false;
  return static_cast<int>(point) + 1 != width - decimals;
}

bool number_character(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// Whether a value field holds one number written with its point, wholly
// within its columns: the point between digits of the field or after a
// digit inside it, not in the field's first or last column, where the
// digits beyond the edge could be the number's own.
bool holds_pointed_number(std::string_view field) {
  const std::size_t point = field.find('.');
  if (point == std::string_view::npos || point == 0 || point + 1 >= field.size()) return false;
  if (field.find('.', point + 1) != std::string_view::npos) return false;
  const std::size_t first = field.find_first_not_of(' ');
  const std::size_t last = field.find_last_not_of(' ');
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // A trailing blank past the number (left in its field) is padding.
  return first != std::string_view::npos && (digit(field[point - 1]) || digit(field[point + 1])) &&
         last > point;
}

// Whether the edge at `at` (0-based, the first column of the field after
// it) parts two numbers as written: both fields hold one number with its
// point, and the number after the edge reaches its field's last column, as
// a right-aligned value that fills its field does ("%5.2f": " 8.50|10.20").
// A record written in fields one column narrower (" 8.5" "10.2" as
// " 8.510.2") leaves the second field's number short of its last column:
// there the edge falls inside a number ("10.2" read as "1" and "0.2").
bool parts_numbers(std::string_view text, std::size_t at, int width) {
  const std::size_t w = static_cast<std::size_t>(width);
  if (at < w || at >= text.size()) return false;
  const std::string_view left = text.substr(at - w, w), right = text.substr(at, w);
  return right.size() == w && number_character(right.back()) && holds_pointed_number(left) &&
         holds_pointed_number(right);
}

// A value written across the edge between two value fields: its point off
// its column, and a character of a number on either side of an edge of its
// field (the digits of one number that the fixed columns part into two).
void refuse_across_edge(const std::string& name, int number, int from, std::string_view text,
                        int width, int decimals, const std::string& record, long value) {
  const int due = width - decimals;
  const int column = from + static_cast<int>(text.find('.'));
  fatal_input(name, number, record + " value " + std::to_string(value),
              "the field in columns " + std::to_string(from) + "-" +
                  std::to_string(from + width - 1) + " holds \"" + std::string(text) +
                  "\", whose decimal point stands in column " + std::to_string(column) +
                  " where the layout puts it in column " + std::to_string(from + due - 1) +
                  ", and a number goes on across the field's edge (a value written across its "
                  "field's edge: the digits beyond it belong to the next field); write each "
                  "value within its field's " +
                  std::to_string(width) + " columns");
}

// The fields the daily reader will read from the line: each must be a
// number as written (no blank inside it, no decimal comma), with its
// decimal point, if written, in its layout's column; after the last field no
// digit may follow unless the header names a further gage.
void check_values(const std::string& name, int number, const std::string& line,
                  const Fields& v, const std::string& item, bool further_gages, bool as_step) {
  const bool steps = as_step || step_line(v, line);
  const int first = v.steps ? 13 : 8;
  const int width = steps ? v.step_width : v.width;
  const int decimals = steps ? v.step_decimals : v.decimals;
  const std::string_view text(line);
  if (io::detail::malformed_number(text.substr(0, 4), true))
    io::refuse_malformed_field(name, number, 1, text.substr(0, 4), item + " year");
  if (text.size() > 4 && io::detail::malformed_number(text.substr(4, 3), true))
    io::refuse_malformed_field(name, number, 5, text.substr(4, 3), item + " day");
  // A blank inside a number first, the column of its point after, so that
  // a value one column off is named by its blank wherever it shows one.
  for (int pass = 0; pass < 2; ++pass)
    for (long k = 0; k < v.count; ++k) {
      const std::size_t from = static_cast<std::size_t>(first - 1 + k * width);
      if (from >= line.size()) break;
      const std::string_view field = text.substr(from, static_cast<std::size_t>(width));
      // The item is named only for a field refused.
      if (pass == 0 && io::detail::malformed_number(field, true))
        io::refuse_malformed_field(name, number, static_cast<int>(from) + 1, field,
                                   item + " value " + std::to_string(k + 1));
      if (pass == 1 && point_off_column(field, width, decimals)) {
        // The edges this field shares with its neighbours among the values.
        // An edge between two fields that each hold one number with its
        // point parts two numbers, as written ("%5.2f" values filling their
        // fields: " 8.5010.20"); an edge inside a number splits it.
        const std::size_t end = from + field.size();
        const bool left = k > 0 && number_character(line[from - 1]) &&
                          number_character(line[from]) && !parts_numbers(text, from, width);
        const bool right = k + 1 < v.count && end < line.size() &&
                           number_character(line[end - 1]) && number_character(line[end]) &&
                           !parts_numbers(text, end, width);
        if (left || right)
          refuse_across_edge(name, number, static_cast<int>(from) + 1, field, width, decimals,
                             item, k + 1);
      }
    }
  if (further_gages) return;
  const std::size_t end = static_cast<std::size_t>(first - 1 + v.count * width);
  if (end >= line.size()) return;
  // Zeros after the last value's decimals (" 0.000") leave it as it is.
  const std::size_t zeros = static_cast<std::size_t>(io::past_zeros_after_decimals(
                                text, static_cast<int>(end) - width + 1, static_cast<int>(end))) -
                            1;
  const std::size_t digit = line.find_first_of("0123456789", zeros);
  if (digit == std::string::npos) return;
  // The record's last value, whose digit it would be: that of the last gage.
  const long last = v.count - 1;
  const long gage = v.first_gage + last / std::max(v.per_gage, 1);
  std::string what = v.value_what[last % std::max(v.per_gage, 1)];
  if (what.ends_with(" record")) what.resize(what.size() - 7);
  if (what.empty()) what = "value";
  const std::size_t from = end - static_cast<std::size_t>(width) + 1;
  fatal_input(name, number, item + ", " + what + " of gage " + std::to_string(gage),
              "a digit stands in column " + std::to_string(digit + 1) +
                  ", after the record's last field (columns " + std::to_string(first) + "-" +
                  std::to_string(end) + " hold the " + std::to_string(v.count) +
                  " values read; the last, columns " + std::to_string(from) + "-" +
                  std::to_string(end) + ", is the " + what + " of gage " + std::to_string(gage) +
                  "), and the file's header names no further gage: \"" + line.substr(end) +
                  "\" (a value written one column off, whose last digit would be dropped)");
}

// The gages the header's elevation line (line 4) names: its fields from the
// first value column to its last text.
long header_gages(const std::string& line, const Fields& v) {
  const int first = v.steps ? 13 : 8;
  const std::size_t last = line.find_last_not_of(" \t\r");
  if (last == std::string::npos || static_cast<long>(last) < first - 1) return 0;
  return (static_cast<long>(last) - (first - 1)) / v.header_width + 1;
}

// Reads the line as the daily reader will, with its format: a value that is
// no number ends the run with the reader's message.  The values read go to
// `vals`.
void read_as_daily(io::InFile& f, const Fields& v, const std::string& what, const Day& due,
                   std::vector<float>& vals, bool as_step) {
  const bool steps = as_step || step_line(v, f.current());
  const io::Format* fmt = v.format;
  if (v.steps) fmt = steps ? v.step_format : v.step_daily_format;
  if (fmt == nullptr) return;
  int year = 0, day = 0, hour = 0, minute = 0;
  static std::vector<io::ReadTarget> t;
  t.clear();
  t.push_back(io::target(year));
  t.push_back(io::target(day));
  if (v.steps && steps) {
    t.push_back(io::target(hour));
    t.push_back(io::target(minute));
  }
  vals.assign(static_cast<std::size_t>(v.count), 0.0f);
  for (float& x : vals) t.push_back(io::target(x));
  const int n = static_cast<int>(t.size());
  if (io::read_fmt_targets_str(f.current(), *fmt, t.data(), n) != io::ReadResult::Ok) {
    f.push_back();
    io::read_fmt_required_targets(f, what + " of " + day_text(due), *fmt, t.data(), n);
  }
  // A value written across its field's edge into the columns past the
  // gages the run reads.
  // Only a column no field reads can take a spilled character: those
  // between the date and the values of the step layout (columns 8-12 of a
  // daily line, 10 of a step line) and those past the values read.
  const std::string_view line = f.current();
  const std::size_t end = static_cast<std::size_t>((v.steps ? 12 : 7) + v.count * (steps ? v.step_width : v.width));
  bool unread_blank = line.size() <= end;
  if (v.steps)
    for (std::size_t c = steps ? 9 : 7; c < (steps ? 10u : 12u) && c < line.size(); ++c)
      unread_blank = unread_blank && !number_character(line[c]) && line[c] != '+' && line[c] != '-';
  if (!unread_blank && io::fields_spilled(line, *fmt, n))
    io::refuse_spilled_fields(f.name(), f.line_number(), f.current(), *fmt,
                              what + " of " + day_text(due), n);
}

void check_range(const io::InFile& f, const Fields& v, const std::vector<float>& vals) {
  if (!v.check_range) return;
  for (std::size_t k = 0; k < vals.size(); ++k) {
    const int i = static_cast<int>(k % static_cast<std::size_t>(v.per_gage));
    const long gage = v.first_gage + static_cast<long>(k) / v.per_gage;
    require_measured_value(f.name(), f.line_number(), v.value_what[i], gage, vals[k], v.lo[i],
                           v.hi[i]);
  }
}

// `undated_in_order`: a record without a date is the next day's.  `v.steps`:
// a day is a daily line or `v.steps_per_day` step lines of one date (the
// step layout).
void check_file(const std::string& name, const std::string& what, int header_lines,
                bool undated_in_order, const Fields& v, bool to_forecast) {
  const bool steps = v.steps;
  if (YEARS_TOTAL < 1) return;
  RunDays run(to_forecast);
  if (run.done()) return;
  io::InFile f;
  f.open_required(name, what);
  std::string elevations;
  for (int n = 1; n <= header_lines; ++n) {
    if (!f.next_line())
      fatal_input(name, n, what + " header",
                  "the file ends after " + std::to_string(n - 1) + " of its " +
                      std::to_string(header_lines) + " header lines");
    if (n == 4) elevations = f.current();
  }
  const long gages = v.count / std::max(v.per_gage, 1);
  const bool further_gages = !v.gages_in_header || header_gages(elevations, v) > gages;
  static const io::Format date("(i4,i3)");
  static std::vector<float> vals;
  static std::vector<float> day_sum;
  bool any_taken = false;
  Day taken;          // the last day whose record was found
  int steps_left = 0;  // step lines still due of the day taken
  const std::string record = what + " record";
  while (f.next_line()) {
    check_values(name, f.line_number(), f.current(), v, record, further_gages, steps_left > 0);
    Day rec;
    if (io::read_fmt_str(f.current(), date, rec.year, rec.day) != io::ReadResult::Ok)
      fatal_input(name, f.line_number(), record,
                  "the record's date (year in columns 1-4, day in columns 5-7) cannot be read");
    if (steps_left > 0) {
      // The day's further step lines, read as step lines whatever their
      // column 10, and of the day's date.
      read_as_daily(f, v, record, taken, vals, true);
      if (rec.year != taken.year || rec.day != taken.day)
        fatal_input(name, f.line_number(), record,
                    "the record is of " + day_text(rec) + ", but " +
                        std::to_string(steps_left) + " more step lines of " +
                        day_text(taken) + " are due (the day has " +
                        std::to_string(v.steps_per_day) + " steps)");
      for (std::size_t k = 0; k < vals.size() && k < day_sum.size(); ++k) day_sum[k] += vals[k];
      if (--steps_left == 0) {
        check_range(f, v, day_sum);
        if (run.done()) return;
      }
      continue;
    }
    read_as_daily(f, v, record, run.at(), vals, false);
    const bool dated = rec.year + rec.day > 0;
    if (!dated) {
      if (!undated_in_order) continue;
      rec = run.at();
    }
    if (rec < run.at()) {
      // Before the run; once the run's days have begun any other date is
      // out of order.
      if (!any_taken) continue;
      fatal_input(name, f.line_number(), record,
                  "the record is of " + day_text(rec) + ", but the record of " +
                      day_text(run.at()) + " is due after that of " + day_text(taken) +
                      " (a day repeated or out of order)");
    }
    if (run.at() < rec) {
      if (!any_taken)
        fatal_input(name, f.line_number(), record,
                    "the file's records begin with " + day_text(rec) +
                        ", after the run's first day, " + day_text(run.at()) +
                        ", so the run starts before the record does; " +
                        run_span_text(to_forecast));
      fatal_input(name, f.line_number(), record,
                  "the record is of " + day_text(rec) + ", but the file holds no record of " +
                      day_text(run.at()) + ", which the run needs; " +
                      run_span_text(to_forecast));
    }
    any_taken = true;
    taken = rec;
    run.advance();
    if (steps && step_line(v, f.current()) && v.steps_per_day > 1) {
      steps_left = v.steps_per_day - 1;
      day_sum = vals;
      continue;
    }
    check_range(f, v, vals);
    if (run.done()) return;
  }
  if (steps_left > 0)
    fatal_input(name, f.line_number() + 1, what + " record",
                "the file ends with " + std::to_string(steps_left) + " step lines of " +
                    day_text(taken) + " still due (the day has " +
                    std::to_string(v.steps_per_day) + " steps)");
  fatal_input(name, f.line_number() + 1, what + " record",
              "the file ends before the record of " + day_text(run.at()) +
                  (any_taken ? std::string()
                             : std::string(" (no record of the run's days at all)")) +
                  ", which the run needs: " + run_span_text(to_forecast));
}

// Files of gages numbered across the files: file i holds whole blocks of
// `per_file` gages, the last one the rest up to `total`; `per_gage` values
// a gage, at most `most` gages a record.
void check_gaged_files(const Table<Text<13>, 18>& names, int count, int per_file, int total,
                       const char* what, long most, Fields v) {
  const int n = std::min(count, 18);
  for (int i = 1; i <= n; ++i) {
    if (names(i).blank()) continue;  // refused when the files are opened
    const long long first = static_cast<long long>(i - 1) * per_file + 1;
    const long long last = i < n ? static_cast<long long>(i) * per_file : total;
    v.count = static_cast<long>(std::clamp<long long>(last - first + 1, 0, most)) * v.per_gage;
    v.first_gage = static_cast<long>(first);
    check_file(names(i).str(), std::string(what) + " file " + std::to_string(i), 4, !v.steps,
               v, true);
  }
}

// A file of one title line whose records give `count` gages a value of 8
// columns with 3 implied decimals, within lo .. hi unless `range_what` is
// null.
void check_single_file(const Text<13>& name, const char* what, bool undated_in_order,
                       long count, const char* range_what, float lo, float hi) {
  if (name.blank()) return;  // refused when the files are opened
  Fields v;
  v.count = std::clamp<long>(count, 0, 1800);
  v.width = weather_format::kGageWidth;
  v.decimals = weather_format::kGageDecimals;
  v.format = &weather_format::gage_values();
  v.check_range = range_what != nullptr;
  v.value_what[0] = range_what;
  v.lo[0] = lo;
  v.hi[0] = hi;
  check_file(name.str(), std::string(what) + " file", 1, undated_in_order, v, true);
}

}  // namespace

void check_weather_span() {
  // Precipitation under a sub-daily option other than 1 is in the step
  // layout, whose every line is dated.
  const bool step_layout = TIME_STEP_OPTION != 0 && TIME_STEP_OPTION != 1;
  if (PRECIP_SOURCE_OPTION == 1) {
    Fields v;
    v.width = weather_format::kPrecipitationWidth;
    v.decimals = weather_format::kPrecipitationDecimals;
    v.steps = step_layout;
    v.step_width = weather_format::kStepWidth;
    v.step_decimals = weather_format::kStepDecimals;
    v.steps_per_day = std::max(1, std::min(STEPS_PER_DAY, RAINSUB.extent(2)));
    v.format = &weather_format::precipitation();
    v.step_format = &weather_format::precipitation_step();
    v.step_daily_format = &weather_format::precipitation_step_daily();
    v.check_range = true;
    v.value_what[0] = "precipitation";
    v.hi[0] = kWettestDayMm;
    v.gages_in_header = true;
    check_gaged_files(RFILE, PRECIP_FILE_COUNT, PRECIP_GAGES_PER_FILE, PRECIP_GAGE_COUNT,
                      "precipitation", step_layout ? 300 : 1800, v);
  }
  if (TEMP_SOURCE_OPTION == 1) {
    Fields v;
    v.width = weather_format::kTemperatureWidth;  // a maximum and a minimum a gage
    v.decimals = weather_format::kTemperatureDecimals;
    v.per_gage = 2;
    v.format = &weather_format::temperature();
    v.check_range = true;
    v.value_what[0] = "maximum temperature";
    v.value_what[1] = "minimum temperature";
    v.lo[0] = v.lo[1] = kColdestAirC;
    v.hi[0] = v.hi[1] = kHottestAirC;
    v.gages_in_header = true;
    v.header_width = 10;
    check_gaged_files(TFILE, TEMP_FILE_COUNT, TEMP_GAGES_PER_FILE, TEMP_GAGE_COUNT,
                      "temperature", 1800, v);
  }
  if (SOLAR_SOURCE_OPTION == 1)
    check_single_file(SOLAR_FILE_NAME, "solar radiation", true, SOLAR_GAGE_COUNT,
                      "solar radiation record", -97.0f, kDayRadiationMJ);
  if (HUMID_SOURCE_OPTION == 1)
    check_single_file(HUMID_FILE_NAME, "relative humidity", true, HUMID_GAGE_COUNT,
                      "relative humidity record", -97.0f, kHottestAirC);
  // Wind speed is read only for the Penman-Monteith method, measured
  // evapotranspiration only under method 3, which searches its file by date.
  if (WIND_SOURCE_OPTION == 1 && PET_METHOD_OPTION == 1)
    check_single_file(WIND_FILE_NAME, "wind speed", true, WIND_GAGE_COUNT, "wind speed record",
                      -97.0f, kStrongestWindMs);
  if (PET_METHOD_OPTION == 3 && !PET_FILE_NAME.blank()) {
    Fields v;
    v.count = 1;
    v.width = weather_format::kPetWidth;
    v.decimals = weather_format::kPetDecimals;
    v.format = &weather_format::pet();
    check_file(PET_FILE_NAME.str(), "potential evapotranspiration file", 1, false, v, false);
  }
}

}  // namespace okav
