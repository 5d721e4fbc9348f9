// Helpers shared by the readers of the monthly, yearly and constant
// recorded-load files: the six title lines, the check of the series number
// and the 18 loads of a record, in the order in which every record lists them.
#pragma once

#include <string>
#include <string_view>

#include "base/fatal.hpp"
#include "io/infile.hpp"
#include "input/value_limits.hpp"
#include "io/listread.hpp"
#include "input/object_files.hpp"
#include "io/units.hpp"

namespace okav::recload {

inline constexpr int LOADS = 18;  // flow and 17 constituents
inline constexpr int TITLE_LINES = 6;

// The six title lines must be there; a file that could not be opened is
// named as missing.
inline void titles(io::InFile& f, std::string_view what) {
  if (!f.is_open())
    fatal_input(f.name(), 0, what, "the file cannot be opened");
  for (int k = 1; k <= TITLE_LINES; ++k)
    if (!f.next_line())
      fatal_input_form(f.name(), k, "title line", "the file has fewer than 6 title lines");
}

// The series number (DAY_OF_YEAR while the inputs are read) must have a
// place in the tables of its kind.
inline void check_series(const io::InFile& f, std::string_view table, int series, int high) {
  if (series < 1 || series > high)
    objfile::refuse_object_number(f, "recorded-load file", "first number", table, series, high);
}

// Names of the 18 loads, in record order.
inline constexpr const char* LOAD_NAMES[LOADS] = {
    "flow",          "sediment",          "organic N",         "organic P",
    "nitrate",       "ammonium",          "nitrite",           "mineral P",
    "CBOD",          "dissolved oxygen",  "chlorophyll a",     "soluble pesticide",
    "sorbed pesticide", "persistent bacteria", "less persistent bacteria", "metal 1",
    "metal 2",       "metal 3"};

// The first `count` loads of the record just read, items `first` on of the
// read (each checked on the line it stands on, a record taking more than
// one line): water and masses that enter the channel are never negative,
// and no day carries more than the mass of all the water of the Earth.
inline void check_loads(const io::InFile& f, const float* const* loads, int count, int first) {
  for (int k = 0; k < count && k < LOADS; ++k)
    limits::require_within(f, io::item_line(f, first + k), LOAD_NAMES[k], *loads[k], 0.0f,
                           limits::kLargestDailyLoad);
}

// One record read free-format: `lead` leading integers (month, year, named
// `lead_names`) in `head`, then the loads into `loads`.  A record cut short
// by the end of the file keeps the values before the end; the result tells
// how far the record got.  A value that is no number ends the run naming
// the file, the line, `what` and the value: a load read as nothing would
// take no water or mass into the channel for its whole month or year, and
// the reading could not tell where the next record starts.
struct Record {
  io::ReadResult result = io::ReadResult::Ok;
  int read = 0;  // values read (lead integers and loads)
};

inline Record read_record(io::InFile& f, std::string_view what, const char* const* lead_names,
                          int* head, int lead, float* const* loads) {
  io::ReadTarget t[2 + LOADS];
  const char* names[2 + LOADS];
  for (int k = 0; k < lead; ++k) {
    t[k] = io::target(head[k]);
    names[k] = lead_names[k];
  }
  for (int k = 0; k < LOADS; ++k) {
    t[lead + k] = io::target(*loads[k]);
    names[lead + k] = LOAD_NAMES[k];
  }
  Record r;
  int unread = lead + LOADS;
  r.result = io::read_list_series_targets(f, what, names, t, lead + LOADS, &unread);
  r.read = r.result == io::ReadResult::Ok ? lead + LOADS : unread;
  check_loads(f, loads, r.read - lead, lead);
  return r;
}

}  // namespace okav::recload
