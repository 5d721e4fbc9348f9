// Atmospheric nitrogen deposition by subbasin.
//
// Without a deposition file every subbasin's rain carries the basin nitrate
// concentration and no ammonium, and there is no dry deposition.  The file
// gives either one set of four values per subbasin for the whole run (basin
// deposition option 0) or, per subbasin, four monthly series starting at a
// stated month and year (any other option).
#include <algorithm>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/dbrecord.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int TITLE_LINES = 5;

// Month (1-12) of a day of the year, counting February 29 in years divisible
// by 4; a day after the year's end falls in month 1, as in the run calendar.
int month_of_day(int day, int year) {
  static const int cum_leap[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
  const int not_leap = (year % 4 == 0) ? 0 : 1;
  if (day <= 31) return 1;
  for (int m = 2; m <= 12; ++m)
    if (day <= cum_leap[m] - not_leap) return m;
  return 1;
}

// Deposition is never negative (it would take nitrogen out of the soil) and
// never beyond what air can bring down: the concentrations of rain (mg/L),
// then the dry deposition of a year (one-set layout) or of each day of a
// month (monthly layout), in kg/ha.
constexpr float kOneSetHigh[4] = {limits::kRainNitrogenMgL, limits::kRainNitrogenMgL,
                                  limits::kDryDepositionKgHaYear,
                                  limits::kDryDepositionKgHaYear};
constexpr float kSeriesHigh[4] = {limits::kRainNitrogenMgL, limits::kRainNitrogenMgL,
                                  limits::kDryDepositionKgHaDay, limits::kDryDepositionKgHaDay};

// One subbasin line of the one-set layout: four 10-column fields from column
// 9.  A blank field is 0; one that is not a number is refused naming it.
void read_one_set_line(const io::InFile& f, const std::string& line, int k) {
  float* dest[4] = {&RAMMO_SUB(k), &RCN_SUB(k), &DRYDEP_NH4(k), &DRYDEP_NO3(k)};
  static const char* const names[4] = {"RAMMO_SUB", "RCN_SUB", "DRYDEP_NH4", "DRYDEP_NO3"};
  dbrec::FixedFields fields;
  fields.set_line(line, f.name(), f.line_number());
  for (int j = 0; j < 4; ++j) {
    float v = 0.0f;
    fields.real(names[j], 9 + 10 * j, 10, 3, v);
    limits::require_within(f, f.line_number(), names[j], v, 0.0f, kOneSetHigh[j]);
    *dest[j] = v;
  }
  fields.refuse_spills();
}

// The series positions the run takes, for the check that every series line
// holds them: the last one, and the calendar month of the first position.
struct SeriesSpan {
  long long last = 0;       // 0: no check
  long long first_month = 0;  // 12 x year + month - 1 of position 1
};

// One monthly series line: `months` 10-column values into column k of `a`.
// A field beyond the end of a shorter line reads as 0; the months the run
// takes must lie on the line.
void read_series_line(io::InFile& f, Array2<float>& a, int k, int months, const char* what,
                      const io::Format& fmt, const SeriesSpan& span, float high) {
  const std::string item = std::string(what) + " of subbasin " + std::to_string(k);
  if (months <= 0) {
    if (!f.next_line()) fatal_input(f.name(), f.line_number() + 1, item, "the file ends");
    return;
  }
  std::vector<io::ReadTarget> t;
  t.reserve(static_cast<std::size_t>(months));
  for (int m = 1; m <= months; ++m) t.push_back(io::target(a(m, k)));
  io::read_fmt_required_targets(f, item, fmt, t.data(), months);
  if (span.last > 0) {
    const std::size_t size = f.current().find_last_not_of(" \r") + 1;
    const long long held = static_cast<long long>((size + 9) / 10);
    if (held < span.last) {
      const long long at = span.first_month + held;
      fatal_input(f.name(), f.line_number(), item,
                  "the line ends after " + std::to_string(held) +
                      " months of the series, before month " + std::to_string(at % 12 + 1) + " of " +
                      std::to_string(at / 12) + " (columns " + std::to_string(10 * held + 1) +
                      "-" + std::to_string(10 * held + 10) + "), which the run needs: " +
                      run_span_text(false) +
                      "; the run would take every month beyond the line's end as one "
                      "without deposition (0), and it is refused for that");
    }
  }
  for (int m = 1; m <= months; ++m)
    limits::require_within(f, f.line_number(), item + ", month " + std::to_string(m), a(m, k),
                           0.0f, high);
}

}  // namespace

void READATMODEP() {
  for (int k = 1; k <= SUBBASIN_MAX; ++k) RCN_SUB(k) = RAIN_NO3_CONC;
  if (DEP_FILE_NAME.blank()) {
    for (int k = 1; k <= SUBBASIN_MAX; ++k) RAMMO_SUB(k) = 0.0f;
    return;
  }

  // The deposition file is opened under its name as written.
  io::InFile f;
  const std::string name = DEP_FILE_NAME.str();
  f.open_required(name, "atmospheric deposition file");
  for (int n = 1; n <= TITLE_LINES; ++n)
    if (!f.next_line())
      fatal_input(name, n, "deposition file title lines",
                  "the file ends after " + std::to_string(n - 1) + " of its 5 title lines");

  if (ATMO_DEP_OPTION == 0) {
    // One line per subbasin in subbasin order; a short file leaves the
    // remaining subbasins at the basin defaults.
    const int count = std::min(SUBBASIN_COUNT, SUBBASIN_MAX);
    for (int k = 1; k <= count; ++k) {
      if (!f.next_line()) break;
      read_one_set_line(f, f.current(), k);
    }
    return;
  }

  // Monthly layout.
  static const io::Format start_fmt("(2i6)");
  if (f.next_line()) {
    int month = 0, year = 0;
    io::ReadTarget t[] = {io::target(month), io::target(year)};
    io::read_fmt_line_required_targets(f, "first month and year of the deposition series",
                                       start_fmt, t, 2);
    DEP_FIRST_MONTH = month;
    DEP_FIRST_YEAR = year;
  }

  const long long months_of_run = 12LL * YEARS_TOTAL;
  if (months_of_run > DEP_MONTH_MAX)
    fatal_input(name, 0, "monthly deposition series",
                "a run of " + std::to_string(YEARS_TOTAL) + " years needs " +
                    std::to_string(months_of_run) + " months; the series holds at most " +
                    std::to_string(DEP_MONTH_MAX) + " months (50 years)");
  int months = static_cast<int>(std::max(0LL, months_of_run));
  SeriesSpan span;

  if (ATMO_DEP_OPTION == 1) {
    // The simulation takes the series month by month from the month that
    // matches the run's first month.  That month must lie in the series, and
    // so must the run's last month, counted on the calendar from the start
    // of the series; values are read up to that month so that a series
    // beginning before the run still covers every simulated month.
    if (DEP_FIRST_MONTH < 1 || DEP_FIRST_MONTH > 12)
      fatal_input(name, TITLE_LINES + 1, "first month of the deposition series",
                  "is " + std::to_string(DEP_FIRST_MONTH) + "; a month 1-12 is needed");
    const int first_day = BEGIN_DAY > 0 ? BEGIN_DAY : 1;
    const int run_first_month = month_of_day(first_day, CUR_YEAR);
    const long long start = 12LL * DEP_FIRST_YEAR + (DEP_FIRST_MONTH - 1);
    const long long run_start = 12LL * CUR_YEAR + (run_first_month - 1);
    const long long run_end =
        12LL * (static_cast<long long>(CUR_YEAR) + std::max(YEARS_TOTAL, 1) - 1) + 11;
    if (start > run_start)
      fatal_input(name, TITLE_LINES + 1, "first month of the deposition series",
                  "month " + std::to_string(DEP_FIRST_MONTH) + " of " +
                      std::to_string(DEP_FIRST_YEAR) +
                      " is after the first simulated month (month " +
                      std::to_string(run_first_month) + " of " + std::to_string(CUR_YEAR) + ")");
    const long long last_slot = run_end - start + 1;
    if (last_slot > DEP_MONTH_MAX)
      fatal_input(name, TITLE_LINES + 1, "monthly deposition series",
                  "the run's last month is month " + std::to_string(last_slot) +
                      " of a series that starts in month " + std::to_string(DEP_FIRST_MONTH) +
                      " of " + std::to_string(DEP_FIRST_YEAR) + "; at most " +
                      std::to_string(DEP_MONTH_MAX) + " months can be given");
    months = std::max(months, static_cast<int>(last_slot));
    span.first_month = start;
    span.last = 12LL * (static_cast<long long>(CUR_YEAR) + std::max(YEARS_TOTAL, 1) - 1) +
                (run_last_month() - 1) - start + 1;
  }

  static const io::Format series_fmt("(600f10.3)");
  Array2<float>* series[4] = {&RAMMO_MO, &RCN_MO, &DRYDEP_NH4_MO, &DRYDEP_NO3_MO};
  static const char* const what[4] = {"ammonium concentration of rain",
                                      "nitrate concentration of rain",
                                      "dry deposition of ammonium", "dry deposition of nitrate"};
  for (int k = 1; k <= SUBBASIN_MAX; ++k)
    for (int s = 0; s < 4; ++s)
      read_series_line(f, *series[s], k, months, what[s], series_fmt,
                       k <= SUBBASIN_COUNT ? span : SeriesSpan{}, kSeriesHigh[s]);
}

}  // namespace okav
