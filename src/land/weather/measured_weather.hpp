// Reading of the daily records of the measured-weather files.
//
// Every measured-weather file holds one fixed-column record per day: the
// date in columns 1-7, then the values of its gages.  On the first day of a
// pass a file is read forward to the record of the first simulated day;
// after that one record is taken per day and its date must be the day's.
// The end of a file, or a field that is not a number, ends the run naming
// the file and the simulated day.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "input/weather_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "state/array.hpp"
#include "state/capacities.hpp"

namespace okav {

// How the search for the first simulated day ends.
enum class SeekStop {
  DateOrZero,  // at the record of the first day, or at a record whose year + day is 0 or less
  DateOnly,    // at the record of the first day only
};

// Reads the day's record of `f` (`dated`: year, day, values) into the value
// targets `values`.  With `seek_flag` not 0 the flag is cleared and records
// are read until `stop` ends the search, which the record of CUR_YEAR and
// FIRST_DAY always does; otherwise the next record is read, and one whose
// date is given and is not the simulated day (CUR_YEAR, DAY_OF_YEAR) ends
// the run naming the file, the line, its date and the day.  `what` names the
// record in messages ("temperature record").
void read_weather_day(io::InFile& f, int& seek_flag, SeekStop stop, const io::Format& dated,
                      std::vector<io::ReadTarget>& values, std::string_view what);

// A record of `f` dated year/day that is not the simulated day: ends the run.
[[noreturn]] void fatal_weather_date(const io::InFile& f, int year, int day,
                                     std::string_view what);

// Reads the next line of `f` into the targets by `fmt`, ending the run at the
// end of the file or at an unreadable field, naming the file and the day.
void read_weather_line(io::InFile& f, const io::Format& fmt, io::ReadTarget* t, int n,
                       std::string_view what);

// An HRU whose subbasin number lies outside the subbasin table belongs to no
// subbasin: it has neither gages nor weather statistics, so no weather is
// read or generated for it and its values stay as the day's reset left them.
inline bool in_subbasin_table(int s) { return s >= 1 && s <= SUBBASIN_MAX; }

// The gage that subbasin `s` (in the subbasin table) names in `gages`
// (IRGAGE, ITGAGE, ...), checked against the gage capacity: one outside it
// ends the run naming the weather file `f` and the subbasin.
int weather_gage(const Array1<int>& gages, int s, const io::InFile& f, std::string_view kind);

// Text of the simulated day for messages: "year 2005, day 17".
std::string weather_day_text();

// A gage's temperature day is missing when either value is below -97 or both
// are exactly 0 (the reading of a blank gage); any other pair, such as 2.5
// and -2.5, is a measured day.
inline bool temperature_day_missing(float tmax, float tmin) {
  return tmax < -97.0f || tmin < -97.0f || (tmax == 0.0f && tmin == 0.0f);
}

// Generation for the HRUs whose record is missing, once per subbasin: the
// first HRU of a subbasin (the HRUs of a subbasin are numbered
// consecutively) generates its values and the subbasin's following HRUs
// with a missing record take them.  One object serves one pass over the HRUs.
template <std::size_t N>
class SubbasinFill {
 public:
  // Fills the values `v` of an HRU of subbasin s: those remembered for s, or
  // the ones that `generate` sets, then remembered for s.
  template <class Generate>
  void fill(int s, const std::array<float*, N>& v, Generate&& generate) {
    if (s != 0 && s == sub_) {
      for (std::size_t i = 0; i < N; ++i) *v[i] = kept_[i];
      return;
    }
    generate();
    sub_ = s;
    for (std::size_t i = 0; i < N; ++i) kept_[i] = *v[i];
  }

 private:
  int sub_ = 0;
  std::array<float, N> kept_{};
};

// The values of one day's record of every gage 1..GAGE_MAX (entry 0 unused),
// all 0 before the record is read.  The storage is kept from call to call so
// that the daily reads allocate nothing once the table has its size.
class GageDay {
 public:
  void clear(int gages) { v_.assign(static_cast<std::size_t>(gages) + 1, 0.0f); }
  float& operator[](int g) { return v_[static_cast<std::size_t>(g)]; }
  float operator[](int g) const { return v_[static_cast<std::size_t>(g)]; }

 private:
  std::vector<float> v_;
};

// The day's record of one of the single-file kinds (solar radiation,
// relative humidity, wind speed): gage g in columns 8g to 8g + 7, 8 columns
// with 3 implied decimals, gages 1..`gage_count` (at most 1800) into `day`,
// which is cleared over 1..GAGE_MAX first.  A value read that is not
// missing and lies outside lo..hi ends the run (require_measured_range).
void read_gage_file_day(io::InFile& f, int& seek_flag, int gage_count, GageDay& day,
                        std::string_view what, float lo, float hi);

// Measured values no weather has: ends the run when a value of gages
// first .. first + count - 1 of `day`, just read from the last line of `f`,
// is not missing (below -97) and lies outside lo..hi, naming the file, the
// line, the gage and `what` ("maximum temperature").
void require_measured_range(const io::InFile& f, const GageDay& day, long first, long count,
                            float lo, float hi, std::string_view what);


}  // namespace okav
