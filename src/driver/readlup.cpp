// Land-use update table lup.dat: the dates on which the HRUs of the watershed
// take new fractions of their subbasins' areas, and the land-use file that
// gives them.  The table has no title line; every line is one update in fixed
// columns, stored under its update number:
//   1-5 update number (0 or blank ends the table), 6-10 month, 11-15 day of
//   the month, 16-20 calendar year, 22-34 land-use file name.
// A missing or empty table means no updates (a missing one is said on the
// console).
#include <cstdio>
#include <string>
#include <string_view>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "input/dbrecord.hpp"
#include "input/input.hpp"
#include "io/format.hpp"
#include "io/run_files.hpp"
#include "io/units.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"

namespace okav {

void READLUP() {
  io::InFile& f = io::LUP_FILE;
  if (!f.is_open()) {
    // No table means no updates; said on the console, so that a table left
    // out of the run directory is not taken for a run without updates.
    std::printf(" No land-use update table (lup.dat) in the run directory: the HRU fractions "
                "of the HRU files hold for the whole run\n");
    return;
  }
  const int updates = IDA_LUP.size();
  int first_line = 0;      // line of the first update read
  int first_number = 0;    // its number
  bool has_first = false;  // whether update 1 is given
  while (f.next_line()) {
    const std::string& line = f.current();
    int n = 0, month = 0, day = 0, year = 0;
    Text<13> name;
    dbrec::FixedFields r;
    r.set_line(line, f.name(), f.line_number());
    r.integer(1, 5, n);
    if (!r.ok())
      fatal_input(f.name(), f.line_number(), "update number", "columns 1-5 must hold an integer");
    if (n == 0) {
      // A number moved out of its columns into the month's leaves the
      // update its date's field with a blank inside: no end of the table.
      if (line.size() > 5)
        io::refuse_malformed_field(f.name(), f.line_number(), 6,
                                   std::string_view(line).substr(5, 5), "month of the update");
      break;
    }
    if (n < 1 || n > updates)
      fatal_input(f.name(), f.line_number(), "update number",
                  "update " + std::to_string(n) + " lies outside the table of land-use updates (1 to " +
                      std::to_string(updates) + ")");
    if (first_line == 0) {
      first_line = f.line_number();
      first_number = n;
    }
    if (n == 1) has_first = true;
    // Each field of the date is refused, naming it, when it holds no whole
    // number, and so is one written across its edge into column 21 (a year
    // moved one column right would be read as the year of its first three
    // digits).
    r.integer("month of the update", 6, 5, month);
    r.integer("day of the update", 11, 5, day);
    r.integer("year of the update", 16, 5, year);
    if (month < 1 || month > 12)
      fatal_input(f.name(), f.line_number(), "month of the update",
                  "month " + std::to_string(month) + " is not a month of the year (1 to 12)");
    const int last_day = month_last_day(month);
    if (day < 1 || day > last_day)
      fatal_input(f.name(), f.line_number(), "day of the update",
                  "day " + std::to_string(day) + " of month " + std::to_string(month) +
                      " is no date (the month has days 1 to " + std::to_string(last_day) + ")");
    refuse_name_past_field(f.name(), f.line_number(), "land-use file name", f.current(), 22);
    r.text(22, 13, name);
    drop_trailing_space(name.c, 13);
    r.refuse_spills();
    // The land-use file is read at start-up and on its day: no output may
    // take its name.
    io::refuse_output_as_input(f.name(), f.line_number(), "land-use file name", name.str());
    io::note_input(name.trimmed(), "line " + std::to_string(f.line_number()) + " of " + f.name() +
                                       ", land-use file name");
    IDA_LUP(n) = JDT(NDAYS, day, month);
    IYR_LUP(n) = year;
    FNAME(n) = name.trimmed();
    LUP_LINE(n) = f.line_number();
  }
  // The run takes the updates in number order from update 1: a table
  // without it would never apply any.
  if (first_line > 0 && !has_first)
    fatal_input(f.name(), first_line, "update number",
                "the table starts at update " + std::to_string(first_number) +
                    " and gives no update 1, from which the updates are applied in order");
  f.close();

  // The day loop applies the updates in number order and waits on each for
  // its date, so an update dated before the run's first day would hold back
  // every later one for good: it is refused when a later update falls within
  // the run, and is otherwise simply past.  An update dated after the run
  // never comes; year 0 means no update.
  int early = 0;
  for (int n = 1; n <= updates; ++n) {
    if (IYR_LUP(n) == 0) continue;
    const RunDatePlace place = run_date_place(IYR_LUP(n), IDA_LUP(n));
    if (place == RunDatePlace::before) {
      if (early == 0) early = n;
      note_entry_before_run(f.name(), "land-use update", LUP_LINE(n));
    }
    if (place != RunDatePlace::within || early == 0) continue;
    fatal_input(f.name(), LUP_LINE(early),
                IYR_LUP(early) < CUR_YEAR ? "year of the update" : "day of the update",
                before_run_text(IYR_LUP(early), IDA_LUP(early)) +
                    "; the updates are applied in number order, so it would hold back update " +
                    std::to_string(n) + " (line " + std::to_string(LUP_LINE(n)) +
                    ") and every later one");
  }
}

}  // namespace okav
