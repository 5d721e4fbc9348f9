// Measured precipitation of the day for every HRU.
//
// The precipitation gages are numbered across the precipitation files in
// file order: file k holds the gages (k - 1) x PRECIP_GAGES_PER_FILE + 1
// onward, the last file up to PRECIP_GAGE_COUNT.  With TIME_STEP_OPTION 0 or
// 1 a file holds one line per day (date in columns 1-7, then 5 columns per
// gage with one implied decimal).  With any other option each day is either
// one daily line (column 10 blank, values from column 13 in 5 columns with
// one implied decimal) or STEPS_PER_DAY step lines (column 10 not blank,
// values from column 13 in 6 columns with two implied decimals), whose values
// add up to the day's depth.  A day value below -97 is missing: the first HRU
// of a subbasin with a missing day generates the depth that the subbasin's
// other HRUs share.  Under option 1, and for a generated depth under the step
// layout, a daily depth of 0.01 mm or more is spread over the steps by the
// storm shape.
#include <algorithm>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/weather_formats.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "land/weather/measured_weather.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr int DAILY_VALUES_PER_LINE = 1800;
constexpr int STEP_VALUES_PER_LINE = 300;

// Column 10 of the next line of f, which stays unread.
char peek_column_10(io::InFile& f) {
  if (!f.is_open())
    fatal_input(f.name(), 0, "precipitation record",
                "the file is not open, but its records are needed on " + weather_day_text());
  if (!f.next_line())
    fatal_input(f.name(), f.line_number() + 1, "precipitation record",
                "the file ends before the record of " + weather_day_text());
  const std::string& line = f.current();
  const char c = line.size() >= 10 ? line[9] : ' ';
  f.push_back();
  return c;
}

void write_date_error() {
  static const io::Format fmt(
      "(10x,'ERROR: Precipitation data dates do not match for',' simulation year: ',i4,"
      "' and julian date: ',i3)");
  io::INPUT_STD_FILE.write_fmt(fmt, CUR_YEAR, DAY_OF_YEAR);
}

// The day's values of one file in the step layout: the gages' day values
// into `day` and their step values into `steps` (gage-major, `nsteps` per
// gage), for the file's gages first .. first + count - 1.
class StepLayoutFile {
 public:
  StepLayoutFile(io::InFile& f, int first, int count, int nsteps, GageDay& day,
                 std::vector<float>& steps)
      : f_(f), first_(first), count_(count), nsteps_(nsteps), day_(day), steps_(steps) {
    vals_.assign(static_cast<std::size_t>(count), 0.0f);
    step_t_.clear();
    daily_t_.clear();
    step_t_.push_back(io::target(year_));
    step_t_.push_back(io::target(day_of_year_));
    step_t_.push_back(io::target(hour_));
    step_t_.push_back(io::target(minute_));
    daily_t_.push_back(io::target(year_));
    daily_t_.push_back(io::target(day_of_year_));
    for (float& v : vals_) {
      step_t_.push_back(io::target(v));
      daily_t_.push_back(io::target(v));
    }
  }

  // Reads the next line as a step line, or as a daily line when `daily`.
  void read_line(bool daily) {
    const io::Format& step_line = weather_format::precipitation_step();
    const io::Format& daily_line = weather_format::precipitation_step_daily();
    year_ = day_of_year_ = hour_ = minute_ = 0;
    if (daily)
      read_weather_line(f_, daily_line, daily_t_.data(), static_cast<int>(daily_t_.size()),
                        "precipitation record");
    else
      read_weather_line(f_, step_line, step_t_.data(), static_cast<int>(step_t_.size()),
                        "precipitation record");
  }
  bool dated_today() const { return year_ == CUR_YEAR && day_of_year_ == DAY_OF_YEAR; }

  // The line read is the whole day (a daily line).
  void take_daily() {
    for (int n = 0; n < count_; ++n) day_[first_ + n] = vals_[static_cast<std::size_t>(n)];
  }
  // The line read is step s (1-based) of the day.
  void take_step(int s) {
    for (int n = 0; n < count_; ++n) {
      const float v = vals_[static_cast<std::size_t>(n)];
      const int g = first_ + n;
      steps_[static_cast<std::size_t>(g) * static_cast<std::size_t>(nsteps_) +
             static_cast<std::size_t>(s - 1)] = v;
      day_[g] += v;
    }
  }

  // First day of a pass: lines are read until one dated today.
  void seek() {
    for (;;) {
      const bool daily = peek_column_10(f_) == ' ';
      read_line(daily);
      if (!dated_today()) continue;
      if (daily) {
        take_daily();
      } else {
        take_step(1);
        for (int s = 2; s <= nsteps_; ++s) {
          read_line(false);
          take_step(s);
        }
      }
      return;
    }
  }

  // Later days: a daily line or nsteps step lines.  A misdated line is
  // noted in input.std and ends the run: its values belong to another day.
  void next_day() {
    if (peek_column_10(f_) == ' ') {
      read_line(true);
      refuse_misdated();
      take_daily();
      return;
    }
    for (int s = 1; s <= nsteps_; ++s) {
      read_line(false);
      refuse_misdated();
      take_step(s);
    }
  }
  void refuse_misdated() const {
    if (dated_today()) return;
    write_date_error();
    fatal_weather_date(f_, year_, day_of_year_, "precipitation record");
  }

 private:
  io::InFile& f_;
  int first_;
  int count_;
  int nsteps_;
  GageDay& day_;
  std::vector<float>& steps_;
  int year_ = 0;
  int day_of_year_ = 0;
  int hour_ = 0;
  int minute_ = 0;
  // Kept from call to call so that the daily reads allocate nothing.
  static std::vector<float> vals_;
  static std::vector<io::ReadTarget> step_t_;
  static std::vector<io::ReadTarget> daily_t_;
};

std::vector<float> StepLayoutFile::vals_;
std::vector<io::ReadTarget> StepLayoutFile::step_t_;
std::vector<io::ReadTarget> StepLayoutFile::daily_t_;

}  // namespace

void PMEAS() {
  const io::Format& daily_dated = weather_format::precipitation();
  static GageDay rmeas;
  static std::vector<float> rainsb;  // step values of every gage, gage-major
  static std::vector<io::ReadTarget> t;

  const bool step_layout = TIME_STEP_OPTION != 0 && TIME_STEP_OPTION != 1;
  const int nsteps = std::min(STEPS_PER_DAY, RAINSUB.extent(2));
  if (step_layout && nsteps < 1)
    fatal("sub-daily precipitation records are read (time-step option " +
          std::to_string(TIME_STEP_OPTION) + "), but the run has no sub-daily time step");

  rmeas.clear(GAGE_MAX);
  if (step_layout)
    rainsb.assign((static_cast<std::size_t>(GAGE_MAX) + 1) * static_cast<std::size_t>(nsteps),
                  0.0f);

  for (int k = 1; k <= PRECIP_FILE_COUNT; ++k) {
    io::InFile& f = io::PCP_FILES[static_cast<std::size_t>(k - 1)];
    const long first = static_cast<long>(k - 1) * PRECIP_GAGES_PER_FILE + 1;
    const long last =
        k == PRECIP_FILE_COUNT ? PRECIP_GAGE_COUNT : static_cast<long>(k) * PRECIP_GAGES_PER_FILE;
    const long count = std::clamp<long>(last - first + 1, 0,
                                        step_layout ? STEP_VALUES_PER_LINE : DAILY_VALUES_PER_LINE);
    if (count > 0 && (first < 1 || first + count - 1 > GAGE_MAX))
      fatal_range("file.cio", 0, "precipitation gages per file",
                  "precipitation gages (gage capacity)", first + count - 1, 1, GAGE_MAX);

    if (step_layout) {
      StepLayoutFile file(f, static_cast<int>(first), static_cast<int>(count), nsteps, rmeas,
                          rainsb);
      if (IFIRSTPCP(k) != 0) {
        IFIRSTPCP(k) = 0;
        file.seek();
      } else {
        file.next_day();
      }
      require_measured_range(f, rmeas, first, count, 0.0f, kWettestDayMm, "precipitation");
      continue;
    }
    t.clear();
    for (long g = first; g < first + count; ++g) t.push_back(io::target(rmeas[static_cast<int>(g)]));
    read_weather_day(f, IFIRSTPCP(k), SeekStop::DateOrZero, daily_dated, t,
                     "precipitation record");
    require_measured_range(f, rmeas, first, count, 0.0f, kWettestDayMm, "precipitation");
  }

  SubbasinFill<1> generated;
  const io::InFile& f1 = io::PCP_FILES[0];
  for (int j = 1; j <= HRU_COUNT; ++j) {
    const int s = HRU_SUB(j);
    if (!in_subbasin_table(s)) continue;
    const int g = weather_gage(IRGAGE, s, f1, "precipitation");
    SUBP(j) = rmeas[g];
    if (step_layout)
      for (int st = 1; st <= nsteps; ++st)
        RAINSUB(j, st) = rainsb[static_cast<std::size_t>(g) * static_cast<std::size_t>(nsteps) +
                                static_cast<std::size_t>(st - 1)];

    if (SUBP(j) >= -97.0f) {
      if (TIME_STEP_OPTION == 1 && SUBP(j) >= 0.01f) PGENHR(j);
      continue;
    }

    generated.fill(s, {&SUBP(j)}, [j] { PGEN(j); });
    // A generated day is spread over the steps as a measured daily depth is,
    // so that sub-daily runoff sees its rain; the missing marks of a step
    // record are cleared first.
    if (step_layout)
      for (int st = 1; st <= nsteps; ++st) RAINSUB(j, st) = 0.0f;
    if ((step_layout || TIME_STEP_OPTION == 1) && SUBP(j) >= 0.01f) PGENHR(j);
  }
}

}  // namespace okav
