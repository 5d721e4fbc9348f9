/*
 * Takes one dated record per simulated day from a weather file and ends the run when the record
 * cannot be used. A gage-file read clears the day's table, points read targets at its entries,
 * then passes them to the dated read, which puts year and day in front and fetches lines until the
 * date fits. The limits are checked last, on values already stored. The caller owns the seek flag,
 * which decides between searching and taking the next record.
 */
#include "input/weather_formats.hpp"
#include "land/weather/measured_weather.hpp"

#include <algorithm>
#include <string>

#include "base/fatal.hpp"
#include "input/value_limits.hpp"
#include "state/modparm.hpp"

namespace okav {

std::string weather_day_text() {
  return "year " + std::to_string(CUR_YEAR) + ", day " + std::to_string(DAY_OF_YEAR);
}

void read_weather_line(io::InFile& f, const io::Format& fmt, io::ReadTarget* t, int n,
                       std::string_view what) {
  if (!f.is_open())
    fatal_input(f.name().empty() ? std::string("(no file named)") : f.name(), 0, what,
                "the file is not open, but its records are needed on " + weather_day_text());
  if (!f.next_line())
    fatal_input(f.name(), f.line_number() + 1, what,
                "the file ends before the record of " + weather_day_text());
  if (io::read_fmt_targets_str(f.current(), fmt, t, n) == io::ReadResult::Ok) return;
  // Read the line again through the checked read, which names the field that
  // is not a number.
  f.push_back();
  io::read_fmt_required_targets(f, std::string(what) + " of " + weather_day_text(), fmt, t, n);
}

void fatal_weather_date(const io::InFile& f, int year, int day, std::string_view what) {
  fatal_input(f.name(), f.line_number(), what,
              "the record is dated year " + std::to_string(year) + ", day " +
                  std::to_string(day) + ", but the day simulated is " + weather_day_text() +
                  " (a day is missing or out of order)");
}

void read_weather_day(io::InFile& f, int& seek_flag, SeekStop stop, const io::Format& dated,
                      std::vector<io::ReadTarget>& values, std::string_view what) {
  const int n = static_cast<int>(values.size());
  int year = 0;
  int day = 0;
  // Kept from call to call, so that the daily reads allocate nothing once
  // the table has its size.
  static std::vector<io::ReadTarget> all;
  // The list outlives the call but its first two targets refer to this call's year and day, so it
  // is rebuilt each time. The date goes first because the format reads it first, hence n + 2
  // targets.
  all.clear();
  all.push_back(io::target(year));
  all.push_back(io::target(day));
  all.insert(all.end(), values.begin(), values.end());
  if (seek_flag == 0) {
    // One record a day after the first: a dated record must be the day's
    // (a file without dates, year and day blank, is taken in order).
    read_weather_line(f, dated, all.data(), n + 2, what);
    if (year + day > 0 && (year != CUR_YEAR || day != DAY_OF_YEAR))
      fatal_weather_date(f, year, day, what);
    return;
  }
  // Cleared before the search so that tomorrow's call takes the next record. The search overwrites
  // the same targets with each record, so the values left at the end are those of the record that
  // stopped it.
  seek_flag = 0;
  for (;;) {
    year = 0;
    day = 0;
    read_weather_line(f, dated, all.data(), n + 2, what);
    if (year == CUR_YEAR && day == FIRST_DAY) return;
    // An undated file gives 0 + 0 and stops at its first record; with DateOnly the search would
    // run on to the end of the file.
    if (stop == SeekStop::DateOrZero && year + day <= 0) return;
  }
}

void read_gage_file_day(io::InFile& f, int& seek_flag, int gage_count, GageDay& day,
                        std::string_view what, float lo, float hi) {
  const io::Format& dated = weather_format::gage_values();
  static std::vector<io::ReadTarget> t;
  constexpr int GAGES_PER_RECORD = 1800;
  // Must come before the targets are taken, since resizing the table could move the entries they
  // point to. Gages above n keep 0.
  day.clear(GAGE_MAX);
  const int n = std::min(gage_count, GAGES_PER_RECORD);
  if (n > GAGE_MAX)
    fatal_range("file.cio", 0, std::string("number of ") + std::string(what) + " gages",
                std::string(what) + " gages (gage capacity)", n, 1, GAGE_MAX);
  t.clear();
  for (int g = 1; g <= n; ++g) t.push_back(io::target(day[g]));
  read_weather_day(f, seek_flag, SeekStop::DateOrZero, dated, t, what);
  require_measured_range(f, day, 1, n, lo, hi, what);
}

void require_measured_range(const io::InFile& f, const GageDay& day, long first, long count,
                            float lo, float hi, std::string_view what) {
  for (long g = first; g < first + count; ++g)
    require_measured_value(f.name(), f.line_number(), what, g, day[static_cast<int>(g)], lo, hi);
}

int weather_gage(const Array1<int>& gages, int s, const io::InFile& f, std::string_view kind) {
  // s lies in the subbasin table (in_subbasin_table).
  const int g = gages(s);
  // The number later indexes a day's table without a bounds check, so 0 is refused too.
  if (g < 1 || g > GAGE_MAX)
    fatal_range(f.name(), 0, std::string(kind) + " gage of subbasin " + std::to_string(s),
                std::string(kind) + " gages (gage of subbasin " + std::to_string(s) + ")", g, 1,
                GAGE_MAX);
  return g;
}

}  // namespace okav
