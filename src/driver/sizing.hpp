// Shared pieces of the sizing pre-pass (GETALLO and HRUALLO).
#pragma once

#include "base/caps.hpp"

#include <string>
#include <string_view>

#include "io/infile.hpp"
#include "base/text.hpp"

namespace okav::sizing {

// The subbasin file being sized, open and positioned at its first HRU line
// while HRUALLO runs.
extern io::InFile SUBBASIN_FILE;

// Plain limits of the counts, capacities and calendar values that size the
// run: no real watershed reaches them, and no product of them that sizes an
// array overflows 32 bits.  The database limits are their name tables'.
namespace limits {
// Lower bound of the values that read 0 or below as "not given" (a default
// or the daily time step follows): only their upper bound can do harm.
inline constexpr int NOT_GIVEN = -2147483647 - 1;
inline constexpr int YEARS = 1000;           // years simulated
inline constexpr int CALENDAR_YEAR = 9999;   // first simulated year, forecast year
inline constexpr int DAY = 366;              // day of the year
inline constexpr int STEP_MINUTES = 1440;    // sub-daily time step
inline constexpr int WEATHER_FILES = 18;     // measured precipitation or temperature files
inline constexpr int GAGES = 10000;          // gages of one weather kind, or per file
inline constexpr int CYCLE_CODE = 100000;    // random-number cycling code
inline constexpr int PASSES = 1000;          // forecast passes
inline constexpr int HRUS_PER_SUBBASIN = 10000;
inline constexpr int HRUS = 250000;          // HRUs of the watershed
inline constexpr int OBJECT_NUMBER = 100000; // hydrograph store or recorded-input number
}  // namespace limits

// Ends the run when a count, capacity or calendar value read on `line` of
// `file` lies outside lo..hi, naming the file, line and item.
void check_range(std::string_view file, int line, std::string_view item, long long value,
                 long long lo, long long hi);

// Ends the run when `name` (lower-cased and left-adjusted, as inputs are
// opened) is one of the run's fixed output names: the input read on `line` of
// `file` would be truncated when the outputs are opened.
// The name is compared as it will be opened, and by the part before a blank
// inside it (a name that runs into the next field), which the outputs would
// truncate just the same.
void refuse_output_name(std::string_view file, int line, std::string_view item, Text<13> name);

// Opens an input the pass needs, the `what` that `line` of `named_in` names:
// a blank name, or a file missing or unreadable, ends the run naming that
// line and the file as written (a name of file.cio, whose form as written is
// noted; or `written`, the name's field on that line).
void open_required(io::InFile& f, const Text<13>& name, std::string_view what,
                   std::string_view named_in, int line);
void open_required(io::InFile& f, const Text<13>& name, const Text<13>& written,
                   std::string_view what, std::string_view named_in, int line);
// Skips n lines; a file that ends first ends the run naming the line.
void skip_required(io::InFile& f, int n, std::string_view item, std::string_view detail);

}  // namespace okav::sizing
