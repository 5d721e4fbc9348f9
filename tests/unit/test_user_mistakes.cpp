// Mistakes a user makes in the inputs of a watershed, run through the program
// on edits of the sample (and of its measured-weather variant): each run ends
// before the first simulated day with a message naming the file, the line and
// the item, a non-zero exit status, and no file of the run directory changed
// or made; and the record-layer rules that refuse them, line by line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal.hpp"
#include "input/value_limits.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "edited_copy.hpp"
#include "test_support.hpp"

namespace {

namespace fs = std::filesystem;

using edited_copy::lines_of;
using edited_copy::set_line;
using edited_copy::slurp;
using edited_copy::spill;
using edited_copy::write_lines;

// Line `n` (1-based) of a file.
std::string line_of(const fs::path& p, int n) {
  // The file is read afresh at each call, so the text is that of the last edit on disk. A number
  // below 1 or past the last line gives an empty string, and a caller that cuts columns from it,
  // as substr(7) does, then gets std::out_of_range instead of writing a wrong line: an edit aimed
  // at a line that is not there fails loudly.
  const auto v = lines_of(p);
  return n >= 1 && n <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(n - 1)]
                                                   : std::string();
}

// One mistake and what the program must say of it. run_refused copies the files of `sample`, lets
// `edit` spoil the copy, runs the program there and looks for each returned text in its standard
// error. Edit and texts stand in one function so that the value typed and the value quoted in the
// message change together. A text that begins with "!" is one that must be absent.
struct Case {
  // Names the case in the trace of a failure. Like `sample` it is a bare pointer that the table
  // keeps for the whole run, so it has to point at a string literal or another text that lives as
  // long.
  const char* what;
  const char* sample;  // "" for the sample, else its variant's directory
  // Edits the copy; returns the texts the message must hold.
  std::function<std::vector<std::string>(const fs::path&)> edit;
};

// The sample's route command of reach 1 (fig.fig line 10) typed with the
// code `code`; the texts the refusal must hold.
Case route_typed(const char* what, int code, std::vector<std::string> expected) {
  // The case outlives this call, since it ends up in the static table, so the lambda keeps its own
  // copies of the code and of the texts; captured by reference, both would dangle when the edit is
  // run later.
  return {what, "", [code, expected](const fs::path& d) {
            // The line comes to 46 characters and its terminator, well inside the buffer.
            char line[64];
            // The width of 2 keeps the code right-aligned in columns 15-16 whether it has one
            // digit or two: 3 is written " 3" and 14 fills the field. Without it a one-digit code
            // would pull the store and reach numbers after it out of their columns, and the
            // refusal would be for that instead.
            std::snprintf(line, sizeof line, " route        %2d     4     1     1     0 0.000",
                          code);
            set_line(d / "fig.fig", 10, line);
            return expected;
          }};
}

// The first value of line `n` of a file replaced by `value`, right-aligned
// where it stood.
void put_first_value(const fs::path& p, int n, const std::string& value) {
  // Works on the line as it stands: `a` is where the value begins and `end` the position just
  // after it. Holding `end` fixed keeps the description behind the value, and its "|", in their
  // columns.
  const std::string l = line_of(p, n);
  const std::size_t a = l.find_first_not_of(' ');
  // A blank or a "|" ends the value, so a bar written straight after a number is not taken for
  // part of it. On a blank line `a` is npos, this search gives npos too, and the new value is then
  // right-aligned to the line's full width.
  const std::size_t b = l.find_first_of(" |", a);
  const std::size_t end = b == std::string::npos ? l.size() : b;
  // Pads from the left up to the old end. A value that ended in column 16, replaced by "10000",
  // gets 11 blanks and stands in columns 12-16. A value longer than the room before `end` gets no
  // padding and pushes the rest of the line to the right, which a free-format line bears but a
  // fixed-column one does not.
  set_line(p, n, std::string(end > value.size() ? end - value.size() : 0, ' ') + value +
                     l.substr(end));
}

// The first value of line `n` of a sample file replaced by `value`,
// right-aligned where it stood: the message names the line and the item.
Case value_case(const char* what, const char* file, int n, const char* value, const char* item,
                const char* words, const char* shown = nullptr) {
  // The capture copies the pointers and not the texts behind them, and the lambda runs long after
  // this call has returned. The arguments must therefore be string literals or static texts.
  return {what, "", [=](const fs::path& d) {
            put_first_value(d / file, n, value);
            // The four texts are looked for one by one, so their order in the message is free. The
            // message is expected to quote the value as typed, in double quotes; `shown` replaces
            // that text as a whole, quotes included, for a message that gives the value as read,
            // such as -1e+38 for "-1.0E38".
            return std::vector<std::string>{std::string(file) + ", line " + std::to_string(n),
                                            item,
                                            shown ? std::string(shown)
                                                  : std::string("\"") + value + "\"",
                                            words};
          }};
}

// `text` written over the columns from `col` (1-based) of line `n` of `file`
// of the sample, refused at that line naming `item` and the value as written.
Case columns_case(const char* what, const char* file, int n, int col, const char* text,
                  const char* item, const char* words) {
  // An overlay and not an insertion: the columns on both sides of `text` keep what they held, so
  // the mistake is confined to the field under test.
  return {what, "", [=](const fs::path& d) {
            std::string l = line_of(d / file, n);
            const std::string t(text);
            // Column 23 is index 22. The six characters "    1." written from there fill columns
            // 23-28, a whole field of the command list.
            const std::size_t at = static_cast<std::size_t>(col - 1);
            // A short line is padded with blanks up to the end of the overlay. Otherwise replace
            // would throw std::out_of_range for a start beyond the line's end, as with column 105
            // of a line whose last fields were left off.
            if (l.size() < at + t.size()) l.resize(at + t.size(), ' ');
            l.replace(at, t.size(), t);
            set_line(d / file, n, l);
            // Messages quote the value without its leading blanks, so "    1." is looked for as
            // "1." between double quotes. The text must hold something other than blanks, or the
            // substr below throws.
            const std::size_t first = t.find_first_not_of(' ');
            return std::vector<std::string>{std::string(file) + ", line " + std::to_string(n),
                                            item, "\"" + t.substr(first) + "\"", words};
          }};
}

// The table is built once, at the first call, and handed out by reference. Building it touches no
// file, since the edits are stored and not run until run_refused calls them on a fresh copy. No
// case therefore depends on the order of the table or on what an earlier case left behind.
const std::vector<Case>& cases() {
  static const std::vector<Case> c = {
      // A database table ends at an empty line or at an id moved out of its
      // columns: an operation or record naming an entry past it is refused
      // where it names it, with the line the table ended at.
      {"an empty line inside the fertiliser database", "",
       [](const fs::path& d) {
         set_line(d / "fert.dat", 2, "");
         return std::vector<std::string>{"cornsoy.mgt, line 33", "item fertiliser",
                                         "fertiliser 2 has no entry in the fertiliser database "
                                         "fert.dat: its table ends at line 2, an empty line"};
       }},
      {"an empty first line of the pesticide database", "",
       [](const fs::path& d) {
         auto v = lines_of(d / "pest.dat");
         // Inserted rather than overwritten: the entries are still all in the file, one line
         // lower, but the table has ended before the first of them. Even pesticide 1 is then
         // unknown where it is used.
         v.insert(v.begin(), "");
         write_lines(d / "pest.dat", v);
         return std::vector<std::string>{"crop.chm, line 12", "item pesticide",
                                         "pesticide 1 has no entry in the pesticide database "
                                         "pest.dat: its table ends at line 1, an empty line"};
       }},
      {"a tillage id moved into the columns after its field", "",
       [](const fs::path& d) {
         // Seven characters are cut and seven put back, so the name and values behind the id keep
         // their columns. The 1 now stands in column 6, outside the id's field, which reads as
         // blank and ends the table at its first line.
         set_line(d / "till.dat", 1, "     1 " + line_of(d / "till.dat", 1).substr(7));
         return std::vector<std::string>{"cornsoy.mgt, line 31", "item tillage",
                                         "tillage 1 has no entry in the tillage database till.dat",
                                         "its table ends at line 1, whose id is 0 or blank"};
       }},
      {"an empty line before the septic type's entry", "",
       [](const fs::path& d) {
         auto v = lines_of(d / "septwq.dat");
         v.insert(v.begin() + 4, "");
         write_lines(d / "septwq.dat", v);
         return std::vector<std::string>{"h8.sep, line 2", "ISEP_TYP",
                                         "septic type 1 has no entry in the septic database "
                                         "septwq.dat: its table ends at line 5, an empty line"};
       }},
      {"a septic type's flow and BOD swapped", "",
       [](const fs::path& d) {
         // The 16 characters replace columns 5-20, two fields of eight, so that a flow of 175 m3 a
         // day per person stands where 0.227 belongs. Each number can be read, and the slip shows
         // first where the flow meets the area of the septic file. The message is thus placed in
         // h8.sep but has to point back to the database line.
         std::string l = line_of(d / "septwq.dat", 6);
         set_line(d / "septwq.dat", 6, l.replace(4, 16, " 175.000   0.227"));
         return std::vector<std::string>{"h8.sep, line 6", "BZ_AREA",
                                         "at the flow SPTQS 175 m3 a day per person of septic "
                                         "type 1 (septwq.dat line 6)"};
       }},
      {"a water-use file named in capitals that the directory does not hold", "",
       [](const fs::path& d) {
         // The name is lower-cased before the file is opened, so the message must give both forms;
         // the typed one alone would send the user looking for a file that the program never asked
         // for. The tab behind the name is no part of it.
         set_line(d / "sub1.sub", 33, "SUBX.WUS\t           | water-use file");
         return std::vector<std::string>{"sub1.sub, line 33", "water-use file",
                                         "\"SUBX.WUS\" (opened as \"subx.wus\") cannot be "
                                         "opened"};
       }},
      // Two years of measured weather, 2005-2006.
      {"ten years asked of two years of measured weather", "measured",
       [](const fs::path& d) {
         set_line(d / "file.cio", 8, "              10    | years simulated");
         return std::vector<std::string>{"pcp1.pcp, line 735", "precipitation file 1 record",
                                         "ends before the record of year 2007, day 1",
                                         "file.cio lines 8 to 11",
                                         "from year 2005, day 1 to year 2014, day 365"};
       }},
      {"a first year before the measured record", "measured",
       [](const fs::path& d) {
         set_line(d / "file.cio", 9, "            2004    | first calendar year");
         return std::vector<std::string>{"pcp1.pcp, line 5", "precipitation file 1 record",
                                         "begin with year 2005, day 1",
                                         "after the run's first day, year 2004, day 1",
                                         "file.cio lines 8 to 11"};
       }},
      {"a day missing inside the measured temperature", "measured",
       [](const fs::path& d) {
         auto v = lines_of(d / "tmp1.tmp");
         v.erase(v.begin() + 4 + 99);  // the record of 2005, day 100
         write_lines(d / "tmp1.tmp", v);
         return std::vector<std::string>{"tmp1.tmp, line 104", "temperature file 1 record",
                                         "no record of year 2005, day 100"};
       }},
      {"a rain depth one column off in the fixed-column precipitation file", "measured",
       [](const fs::path& d) {
         set_line(d / "pcp1.pcp", 5 + 149, "2005150  18.5 10.2");
         return std::vector<std::string>{"pcp1.pcp, line 154",
                                         "precipitation file 1 record value 2", "columns 13-17",
                                         "\"5 10.\"", "a blank inside the number"};
       }},
      {"a humidity written one column right, past the one gage the run reads", "subdaily",
       [](const fs::path& d) {
         // The field is columns 8-15, which here end in 0.78, and the final 1 lies in column 16.
         // Read by its field alone the value would pass as a plausible humidity, so the check has
         // to look at the column after the last gage that is read.
         set_line(d / "hmd.hmd", 2, "2001001    0.781");
         return std::vector<std::string>{"hmd.hmd, line 2", "columns 8-15",
                                         "written across the edge of its field"};
       }},
      {"a gage elevation written one column right, past its field", "measured",
       [](const fs::path& d) {
         // The elevation field of gage 1 is columns 8-17 and 330 now fills columns 16-18. Cut at
         // the field's edge it would be an elevation of 33, a believable number that is wrong by a
         // factor of ten.
         set_line(d / "tmp1.tmp", 4, "Elev           330");
         return std::vector<std::string>{"tmp1.tmp, line 4", "gage elevations",
                                         "written across the edge of its field"};
       }},
      {"a decimal comma in a free-format HRU fraction", "",
       [](const fs::path& d) {
         // A comma parts values in free format, so this line would give HRU_FR the value 0 and
         // leave 3000 unread. The message has to show both readings and the number written with a
         // point.
         set_line(d / "h1.hru", 2, "          0,3000    | HRU_FR");
         return std::vector<std::string>{"h1.hru, line 2", "HRU_FR", "\"0,3000\"",
                                         "two values, 0 and 3000", "0.3000",
                                         "decimal comma"};
       }},
      {"a decimal comma in a fixed-column monthly temperature", "",
       [](const fs::path& d) {
         // The line holds twelve fields of six columns, and the comma is in the seventh, July,
         // which is columns 37-42. In fixed columns the comma parts nothing, so the whole field is
         // quoted, blanks included.
         set_line(d / "sub1.wgn", 5,
                  " -1.80  1.20  8.10 16.00 22.40 27.40  31,5 28.40 24.30 17.60  8.90  1.10");
         return std::vector<std::string>{"sub1.wgn, line 5", "columns 37-42", "\"  31,5\"",
                                         "decimal comma"};
       }},
      {"HRU fractions of a subbasin that add up to 0.73", "",
       [](const fs::path& d) {
         // The share falls from 0.30 to 0.03 and takes the sum from 1 to 0.73, beyond the
         // tolerance of 0.01. As 0.03 is a valid share by itself, the refusal is placed at the
         // subbasin's number of HRUs and not in the HRU's own file.
         set_line(d / "h1.hru", 2, "          0.0300    | HRU_FR");
         return std::vector<std::string>{"sub1.sub, line 53", "HRU_FR",
                                         "subbasin 1's area in its 5 HRUs", "add up to 0.7300",
                                         "within 0.01"};
       }},
      {"a fertiliser entry moved after the planting", "",
       [](const fs::path& d) {
         // Lines 32-34: fertiliser on 28 April (twice), planting on 5 May.
         const std::string plant = line_of(d / "cornsoy.mgt", 34);
         // Both lines are read before either is written, since the first set_line below would
         // destroy the text the second one needs. After the swap 28 April follows 5 May, and the
         // later line is the one refused.
         const std::string fert = line_of(d / "cornsoy.mgt", 33);
         set_line(d / "cornsoy.mgt", 33, plant);
         set_line(d / "cornsoy.mgt", 34, fert);
         return std::vector<std::string>{"cornsoy.mgt, line 34", "date", "month 4, day 28",
                                         "month 5, day 5 of line 33", "date order"};
       }},
      // The code's field left blank would make the line a year separator;
      // the digit beside it, in a column no field reads, is the code's.
      {"an operation code one column off, read as a year separator", "",
       [](const fs::path& d) {
         // The 6 is put in column 19, one to the right of the code's field. The message has to say
         // where the digit stands and which columns were looked at, for on the screen the two
         // lines look alike.
         set_line(d / "cornsoy.mgt", 31, "  4 20            6   1");
         return std::vector<std::string>{"cornsoy.mgt, line 31", "item operation code",
                                         "the number \"6\" stands in column 19",
                                         "columns 17-18, which are blank"};
       }},
      {"a watershed water-quality file named but missing", "",
       [](const fs::path& d) {
         fs::remove(d / "basins.wwq");
         return std::vector<std::string>{"basins.bsn, line 64", "watershed water-quality file",
                                         "\"basins.wwq\" cannot be opened"};
       }},
      // Switches and codes that no value of their list means.
      {"precipitation source 3, for which no weather is made", "",
       [](const fs::path& d) {
         set_line(d / "file.cio", 14, "               3    | precipitation source");
         return std::vector<std::string>{"file.cio, line 14", "precipitation source",
                                         "the value 3 means nothing",
                                         "1 measured files, 2 weather generator"};
       }},
      {"print frequency 7", "",
       [](const fs::path& d) {
         set_line(d / "file.cio", 59, "               7    | print frequency");
         return std::vector<std::string>{"file.cio, line 59", "print frequency", "the value 7",
                                         "0 to 3", "2 yearly"};
       }},
      {"an output switch of 2 where 1 switches it on", "",
       [](const fs::path& d) {
         set_line(d / "file.cio", 80, "               2    | in-stream water-quality output");
         return std::vector<std::string>{"file.cio, line 80", "in-stream water-quality printing",
                                         "the value 2", "0 off, 1 on"};
       }},
      {"an evapotranspiration method 4 of the basin file", "",
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 11, "               4    | PET_METHOD_OPTION");
         return std::vector<std::string>{"basins.bsn, line 11", "PET_METHOD_OPTION",
                                         "the value 4 lies outside 0 to 3"};
       }},
      {"an add command whose code 5 is written 55", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 14, " add          55     6     4     5     0");
         return std::vector<std::string>{"fig.fig, line 14", "command code",
                                         "the value 55 lies outside 0 to 18"};
       }},
      // Weather kinds and gages without their records, stores read before
      // they are written.
      {"measured precipitation with no precipitation file", "measured",
       [](const fs::path& d) {
         set_line(d / "file.cio", 18, "               0    | number of precipitation files");
         return std::vector<std::string>{"file.cio, line 18", "number of precipitation files",
                                         "is 0, but precipitation is measured"};
       }},
      {"a subbasin naming gage 3 of a precipitation file holding 2", "measured",
       [](const fs::path& d) {
         // The control file's two gage counts are raised to 3 along with the subbasin's gage
         // number, so that these agree among themselves. What is left to contradict them is the
         // precipitation file, whose first record holds two values.
         set_line(d / "file.cio", 19, "               3    | precipitation gages in all");
         set_line(d / "file.cio", 20, "               3    | precipitation gages per file");
         set_line(d / "sub3.sub", 7, "               3    | IRGAGE");
         return std::vector<std::string>{"sub3.sub, line 7", "IRGAGE",
                                         "gage 3 is gage 3 of precipitation file 1, pcp1.pcp",
                                         "first record holds 2"};
       }},
      {"a route reading a store that no command of the list writes", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 10, " route         2     4     1    12     0 0.000");
         return std::vector<std::string>{"fig.fig, line 10", "second number",
                                         "hydrograph store 12",
                                         "no command of the list writes"};
       }},
      {"a route reading its own output store, which no other command writes", "",
       [](const fs::path& d) {
         // Store 4 is the store this route writes. A check that merely asked whether some command
         // writes store 4 would be satisfied by the route itself, which is why the expected text
         // says no other command.
         set_line(d / "fig.fig", 10, " route         2     4     1     4     0 0.000");
         return std::vector<std::string>{"fig.fig, line 10", "second number",
                                         "hydrograph store 4",
                                         "no other command of the list writes"};
       }},
      {"a save of a store that no command of the list writes", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 25, " save          9    12     1     0     0");
         return std::vector<std::string>{"fig.fig, line 25", "hydrograph store 12",
                                         "no command of the list writes"};
       }},
      {"a transfer from a store that no route of its source reach writes", "transfer",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 15, "          6   8   5");
         return std::vector<std::string>{"fig.fig, line 14", "source store",
                                         "store 5 of the transfer's continuation line",
                                         "route command of reach 1"};
       }},
      {"a route whose code is mistyped 14, a concentration save over reach1.rte", "",
       [](const fs::path& d) {
         // Code 14 also takes a file-name line, yet writes to the file it names. The refusal must
         // come before that file is opened for writing, and the comparison of the directory before
         // and after the run shows that reach1.rte kept its content.
         set_line(d / "fig.fig", 10, " route        14     4     1     1     0 0.000");
         return std::vector<std::string>{"fig.fig, line 11", "concentration file 1",
                                         "\"reach1.rte\" carries the extension .rte"};
       }},
      // A route command of the sample (line 10) typed with the code of
      // another command: its reach file read as another kind, or its
      // file-name line (line 11) read as a command line.
      route_typed("a route typed as a reservoir, reading reach1.rte as a reservoir file", 3,
                  {"reach1.rte, line 2, read as the reservoir file of the command on fig.fig "
                   "line 10 (code 3)",
                   "RES_SUB", "\"9.000\"", "no whole number",
                   "the layout holds an integer there, written without a point",
                   "do not follow the layout of a reservoir file"}),
      route_typed("a route typed as a recorded sub-daily load, reading reach1.rte's lines", 6,
                  {"reach1.rte, line 7, read as the recorded sub-daily loads of the command on "
                   "fig.fig line 10 (code 6)",
                   "sub-daily record", "\"1.500\"", "whole number",
                   "if reach1.rte is not meant to be read as the recorded sub-daily loads, the "
                   "file may be right and the code 6 of the command on fig.fig line 10 wrong, or "
                   "the name on line 11 may name the wrong file"}),
      // A value out of range in a file of its kind: the code and the name
      // are right, and the message says nothing of them.
      {"a subbasin latitude of 200 degrees", "",
       [](const fs::path& d) {
         set_line(d / "sub1.sub", 5, "         200.000    | SUB_LAT");
         return std::vector<std::string>{"sub1.sub, line 5", "SUB_LAT",
                                         "read as the subbasin file", "!may be right"};
       }},
      // reach1.rte read through the other codes that name a file: the
      // message names the command's line and code with the file's line.
      route_typed("a route typed as a subbasin, reading reach1.rte as a subbasin file", 1,
                  {"reach1.rte, line 26, read as the subbasin file of the command on fig.fig "
                   "line 10 (code 1)",
                   "fewer than 61 lines"}),
      route_typed("a route typed as recorded monthly loads", 7,
                  {"reach1.rte, line 7, read as the recorded monthly loads of the command on "
                   "fig.fig line 10 (code 7)",
                   "monthly record", "\"1.500\""}),
      route_typed("a route typed as recorded yearly loads", 8,
                  {"reach1.rte, line 7, read as the recorded yearly loads of the command on "
                   "fig.fig line 10 (code 8)",
                   "yearly record", "\"1.500\""}),
      route_typed("a route typed as recorded daily loads", 10,
                  {"reach1.rte, line 7, read as the recorded daily loads of the command on "
                   "fig.fig line 10 (code 10)",
                   "daily record", "\"1.500\""}),
      route_typed("a route typed as recorded constant loads", 11,
                  {"reach1.rte, line 7, read as the recorded constant loads of the command on "
                   "fig.fig line 10 (code 11)",
                   "constant loads"}),
      route_typed("a route typed as a sibling model's daily output", 13,
                  {"reach1.rte, line 10, read as the sibling-model daily output of the command "
                   "on fig.fig line 10 (code 13)",
                   "sibling-model daily record", "\"10.000\""}),
      route_typed("a route typed as a routing unit", 17,
                  {"reach1.rte, line 12, read as the routing-unit file of the command on "
                   "fig.fig line 10 (code 17)",
                   "HRU share of the routing unit"}),
      route_typed("a route typed as an add, its file-name line read as a command line", 5,
                  {"fig.fig, line 10", "command code",
                   "code 5 (the add command) takes no continuation line", "line 11",
                   "no command line"}),
      route_typed("a route typed as a structure", 12,
                  {"fig.fig, line 10", "command code", "code 12 (the structure command)",
                   "line 11"}),
      route_typed("a route typed as a landscape routing", 18,
                  {"fig.fig, line 10", "command code",
                   "code 18 (the landscape-routing command)", "line 11"}),
      route_typed("a route typed with code 15, which runs nothing", 15,
                  {"fig.fig, line 10", "command code", "the value 15 names no command"}),
      route_typed("a route typed with code 16, which runs nothing", 16,
                  {"fig.fig, line 10", "command code", "the value 16 names no command"}),
      {"a second reservoir command for Willow Lake", "",
       [](const fs::path& d) {
         auto v = lines_of(d / "fig.fig");
         v.insert(v.begin() + 23, {" reservoir     3    12     1    11     0",
                                   "          res1.res     res1.lwq"});
         write_lines(d / "fig.fig", v);
         return std::vector<std::string>{"fig.fig, line 24", "first number",
                                         "reservoir 1 is routed already",
                                         "reservoir command of line 22"};
       }},
      // A reach, a subbasin and a routing unit set up by two commands, as a
      // number typed as another object's makes them: refused at the second,
      // naming the first.
      {"a reach routed twice: reach 2's route typed with reach 1", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 12, " route         2     5     1     2     0 0.000");
         return std::vector<std::string>{"fig.fig, line 12", "first number",
                                         "reach 1 is routed already",
                                         "route command of line 10"};
       }},
      {"subbasin 2's command typed with subbasin 1's number", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 6, " subbasin      1     2     1     0     0 0.000        2");
         return std::vector<std::string>{"fig.fig, line 6", "first number",
                                         "subbasin 1 is set up already",
                                         "subbasin command of line 4"};
       }},
      {"subbasin 1's command typed with subbasin 3's number, read before subbasin 3's", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 4, " subbasin      1     1     3     0     0 0.000        1");
         return std::vector<std::string>{"fig.fig, line 8", "first number",
                                         "subbasin 3 is set up already",
                                         "subbasin command of line 4"};
       }},
      {"an add typed as a route, taking the next command line for its continuation", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 19, " add           2     9     8     3     0");
         return std::vector<std::string>{
             "fig.fig, line 19", "command code",
             "code 2 (the route command) takes the next line, 20, for its continuation line",
             "line 21 after it is no command line"};
       }},
      {"subbasin 1's command typed as a recorded sub-daily load", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 4, " subbasin      6     1     1     0     0 0.000        1");
         return std::vector<std::string>{
             "fig.fig, line 8", "first number",
             "3 lies outside the subbasins that the list's subbasin commands number",
             "a subbasin command whose code is mistyped counts none", "(1 to 2)"};
       }},
      {"routing unit 2 of subbasin 2 typed as unit 1", "landscape",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 14, " routeunit    17    13     1     2     0");
         return std::vector<std::string>{"fig.fig, line 14", "first number",
                                         "routing unit 1 of subbasin 2 is set up already",
                                         "routing-unit command of line 12"};
       }},
      {"a soil file named as the reservoir file", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 23, "          clayloam.sol res1.lwq");
         return std::vector<std::string>{
             "clayloam.sol, line 2, read as the reservoir file of the command on fig.fig "
             "line 22 (code 3), item RES_SUB",
             "cannot be read: \"Profile:\"",
             "if clayloam.sol is not meant to be read as the reservoir file, the file may be "
             "right and the code 3 of the command on fig.fig line 22 wrong"};
       }},
      {"a chlorophyll-a to algae ratio of 1e-38", "",
       [](const fs::path& d) {
         // The value is positive, so a test of the sign would let it pass. It lies below the
         // smallest normal single-precision number, about 1.18e-38, and dividing by it can leave
         // the range, whose end is about 3.4e38: 4 / 1e-38 is 4e38.
         set_line(d / "basins.wwq", 4, "           1e-38    | CHLA_ALGAE_RATIO");
         return std::vector<std::string>{"basins.wwq, line 4", "CHLA_ALGAE_RATIO",
                                         "\"1e-38\"", "is too small",
                                         "exceeds the largest real number"};
       }},
      {"a save file named with the extension of a reach file", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 26, "          outlet.rte");
         return std::vector<std::string>{"fig.fig, line 26", "save file 1",
                                         "\"outlet.rte\" carries the extension .rte"};
       }},
      // Values the clamps would hide.
      {"a curve number of 178", "",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 11, "          178.00    | CN2");
         return std::vector<std::string>{"cornsoy.mgt, line 11", "CN2",
                                         "the value \"178.00\" (read as 178) lies outside 0 to 100"};
       }},
      {"a curve number of -78", "",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 11, "          -78.00    | CN2");
         return std::vector<std::string>{"cornsoy.mgt, line 11", "CN2", "-78"};
       }},
      {"a support-practice factor of 5", "",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 12, "            5.00    | USLE_P");
         return std::vector<std::string>{"cornsoy.mgt, line 12", "USLE_P",
                                         "lies outside 0 to 1"};
       }},
      {"a slope of -0.02", "",
       [](const fs::path& d) {
         set_line(d / "h1.hru", 4, "         -0.0200    | HRU_SLP");
         return std::vector<std::string>{"h1.hru, line 4", "HRU_SLP", "-0.0200", "negative"};
       }},
      // Names longer than their field, and lines a watershed needs.
      {"a database name of 14 characters", "",
       [](const fs::path& d) {
         // The copy makes sure that a file of the long name exists. The refusal can then come from
         // the name's length alone: the field holds 13 columns and would cut the name to
         // "plant2001x.da".
         fs::copy_file(d / "plant.dat", d / "plant2001x.dat");
         set_line(d / "file.cio", 49, "plant2001x.dat     | plant growth database");
         return std::vector<std::string>{"file.cio, line 49", "\"plant2001x.dat\"",
                                         "14 characters", "columns 1-13"};
       }},
      {"a precipitation file name of 14 characters", "measured",
       [](const fs::path& d) {
         fs::copy_file(d / "pcp1.pcp", d / "pcp_gages.pcp1");
         set_line(d / "file.cio", 35, "pcp_gages.pcp1");
         return std::vector<std::string>{"file.cio, line 35", "\"pcp_gages.pcp1\""};
       }},
      {"a blank measured precipitation file name", "measured",
       [](const fs::path& d) {
         set_line(d / "file.cio", 35, "");
         return std::vector<std::string>{"file.cio, line 35", "precipitation file 1 name",
                                         "is blank"};
       }},
      {"a forecast region beyond the table, met only on the forecast's first day", "",
       [](const fs::path& d) {
         // The region is used no earlier than the forecast's first day, day 100 of 2002, in the
         // second year of the run. The edits switch the forecast on with a valid statistics file,
         // so the one thing wrong is region 7, and it must be found at start-up.
         fs::copy_file(fs::path(OKAV_TEST_DATA) / "weather" / "fcst.dat", d / "fcst.dat");
         set_line(d / "file.cio", 31, "            2002    | forecast start year");
         set_line(d / "file.cio", 32, "             100    | forecast start day");
         set_line(d / "file.cio", 45, "fcst.dat           | forecast statistics file");
         set_line(d / "sub1.sub", 13, "               7    | FCST_REG");
         return std::vector<std::string>{"sub1.sub, line 13", "FCST_REG", "id 7"};
       }},
      {"a control file ending at line 71 in a watershed with a septic system", "",
       [](const fs::path& d) {
         auto v = lines_of(d / "file.cio");
         v.resize(71);
         write_lines(d / "file.cio", v);
         return std::vector<std::string>{"file.cio, line 78", "septic database",
                                         "h8.sep line 2", "septic type 1"};
       }},
      {"a fraction out of range shown as written", "",
       [](const fs::path& d) {
         // 30.e-1 is 3, which is no share. The text as written and the number read differ, and the
         // message must show both.
         set_line(d / "h1.hru", 2, "          30.e-1    | HRU_FR");
         return std::vector<std::string>{"h1.hru, line 2", "HRU_FR",
                                         "the value \"30.e-1\" (read as 3)"};
       }},
      // A record read over two lines: the decimal comma of its first line
      // would, read as two values, push a number of the second line off
      // the record (and every later load one place on).
      {"a decimal comma on the first line of a two-line recorded-load record", "",
       [](const fs::path& d) {
         set_line(d / "sewage.cst", 7, "1500,5  0.045  4.5  1.2  18.0  3.0  0.3  2.1  22.5");
         return std::vector<std::string>{"sewage.cst, line 7", "\"1500,5\"",
                                         "leave line 8, where the read of lines 7 to 8 ends",
                                         "1500.5", "decimal comma"};
       }},
      {"a negative load on the first line of a two-line recorded-load record", "",
       [](const fs::path& d) {
         set_line(d / "sewage.cst", 7, "1500.0  -0.045  4.5  1.2  18.0  3.0  0.3  2.1  22.5");
         return std::vector<std::string>{"sewage.cst, line 7", "sediment",
                                         "the value -0.045 lies outside"};
       }},
      {"a wetland larger than its subbasin", "",
       [](const fs::path& d) {
         // The four values are chosen to agree among themselves: the normal surface of 2000 ha
         // stays below the maximum of 3000, and the volume of 100 below 200. The comparison with
         // the subbasin's 1250 ha is then the check that fails.
         set_line(d / "sub1.pnd", 29, "           0.500    | WET_FR");
         set_line(d / "sub1.pnd", 30, "          2000.0    | WET_NSA");
         set_line(d / "sub1.pnd", 31, "           100.0    | WET_NVOL");
         set_line(d / "sub1.pnd", 32, "          3000.0    | WET_MXSA");
         set_line(d / "sub1.pnd", 33, "           200.0    | WET_MXVOL");
         return std::vector<std::string>{"sub1.pnd, line 30", "WET_NSA",
                                         "wetland surface of \"2000.0\"",
                                         "larger than its subbasin of 1250 ha"};
       }},
      {"a dry deposition of 10,000 kg/ha on each day of a month", "",
       [](const fs::path& d) {
         std::string t = "Willow Creek nitrogen deposition\n\n\n\n\n     1  2001\n";
         std::string months;
         // One field of ten columns for each of the run's 36 months, so a line covers the three
         // years and cannot be refused for being short.
         for (int m = 0; m < 36; ++m) months += "     1.500";
         for (int k = 0; k < 12; ++k)
           t += (k == 2 ? " 10000.000" + months.substr(10) : months) + "\n";
         spill(d / "dep.dat", t);
         // The file counts once the control file names it and ATMO_DEP_OPTION is 1; the case needs
         // both edits for the deposition to be read.
         set_line(d / "file.cio", 73, "dep.dat            | deposition file");
         set_line(d / "basins.bsn", 127, "               1    | ATMO_DEP_OPTION");
         return std::vector<std::string>{"dep.dat, line 9",
                                         "dry deposition of ammonium of subbasin 1, month 1",
                                         "lies outside 0 to 5"};
       }},
      // Values no watershed can have, and shares below 0 or above 1.
      {"a subbasin latitude of 200 degrees", "",
       [](const fs::path& d) {
         set_line(d / "sub1.sub", 5, "         200.000    | SUB_LAT");
         return std::vector<std::string>{"sub1.sub, line 5", "SUB_LAT", "\"200.000\"",
                                         "above 90"};
       }},
      {"a weather station at latitude -91", "",
       [](const fs::path& d) {
         set_line(d / "sub2.wgn", 2, " LATITUDE =  -91.00");
         return std::vector<std::string>{"sub2.wgn, line 2", "WLAT", "\"-91.00\"",
                                         "outside -90 to 90"};
       }},
      {"a harvest index override of -1e38 standing in for the stover share", "",
       [](const fs::path& d) {
         // Harvest and kill on 5 October of the rotation's second year.
         set_line(d / "cornsoy.mgt", 42, " 10  5           5" + std::string(26, ' ') + "-1.E38");
         return std::vector<std::string>{"cornsoy.mgt, line 42",
                                         "harvest index (standing in for the stover share)",
                                         "\"-1.E38\"", "negative"};
       }},
      {"a stover share of 1.5 carried off at harvest", "",
       [](const fs::path& d) {
         // The operation's 18 columns and 26 blanks put "  0.00" in columns 45-50, the harvest
         // index field. It has to be filled or left blank at its full width for the stover share
         // to land in its own field, columns 51-62.
         set_line(d / "cornsoy.mgt", 42,
                  " 10  5           5" + std::string(26, ' ') + "  0.00" + "     1.50000");
         return std::vector<std::string>{"cornsoy.mgt, line 42", "stover share", "1.50000",
                                         "outside 0 to 1"};
       }},
      {"a harvest efficiency of 1.5", "",
       [](const fs::path& d) {
         set_line(d / "pasture.mgt", 33, "  6 15           7    0             1.50000");
         return std::vector<std::string>{"pasture.mgt, line 33", "harvest efficiency",
                                         "above 1"};
       }},
      {"a burn that leaves -0.5 of the plant", "",
       [](const fs::path& d) {
         set_line(d / "pasture.mgt", 34, "  9  1          16                -0.50000");
         return std::vector<std::string>{"pasture.mgt, line 34", "burn share", "-0.50000",
                                         "outside 0 to 1"};
       }},
      {"a deep-aquifer withdrawal of -100,000 in a 12.5 km2 subbasin", "",
       [](const fs::path& d) {
         // 80000 mm over 12.5 km2 is 80 m x 12.5 million m2 = 1e9 m3, so one unit of this field is
         // 10,000 m3 a day. A negative withdrawal adds water, which is admitted in itself; it is
         // the depth over the subbasin that exceeds the limit.
         set_line(d / "sub1.wus", 10, "    0.000 -100000.0     0.000     0.000     0.000     0.000");
         return std::vector<std::string>{"sub1.wus, line 10", "WUDEEP, month 2", "-100000",
                                         "adds 80000 mm of water a day",
                                         "more than 2000 mm"};
       }},
      value_case("a snowpack temperature lag of 1e9", "basins.bsn", 8, "1.0E9",
                 "SNOWPACK_TEMP_LAG", "above 1"),
      value_case("a snow melt temperature of -1e38", "basins.bsn", 5, "-1.0E38",
                 "SNOWMELT_TEMP", "outside -100 to 100"),
      value_case("a melt factor of 1e38 mm a degree", "basins.bsn", 6, "1.0E38",
                 "MELT_FACTOR_MAX", "above 1000"),
      value_case("a starting soil water of 1e9 times field capacity", "basins.bsn", 16, "1.0E9",
                 "INIT_SW_FRAC", "above 100"),
      value_case("a channel peak rate of 1e38 times the mean", "basins.bsn", 22, "1.0E38",
                 "CH_PEAK_RATE_ADJ", "above 100"),
      value_case("a channel sediment coefficient of 1e38", "basins.bsn", 23, "1.0E38",
                 "BAGNOLD_COEF", "above 10"),
      value_case("a humus mineralisation rate of 1e38", "basins.bsn", 27, "1.0E38",
                 "HUMUS_MIN_RATE", "above 1"),
      value_case("a phosphorus availability index of 1e-9", "basins.bsn", 33, "1.0E-9",
                 "P_AVAIL_INDEX", "outside 0.01 to 1"),
      value_case("a pesticide percolation coefficient of 1e38", "basins.bsn", 36, "1.0E38",
                 "PEST_PERC_COEF", "above 1"),
      value_case("a bacteria temperature base of 1e-9", "basins.bsn", 49, "1.0E-9",
                 "BACT_TEMP_ADJ", "outside 0.5 to 2"),
      value_case("a reach evaporation coefficient of 1e38", "basins.bsn", 66, "1.0E38",
                 "RCH_EVAP_COEF", "above 1"),
      value_case("an active manure bacteria share of 1e38", "basins.bsn", 72, "1.0E38",
                 "MANURE_BACT_FRAC", "above 1"),
      value_case("a bacteria percolation coefficient of 1e38", "basins.bsn", 73, "1.0E38",
                 "BACT_PERC_COEF", "above 1000000"),
      value_case("an impoundment settling coefficient of 1e38", "basins.bsn", 104, "1.0E38",
                 "SED_STL_COEF", "above 1000000"),
      value_case("a curve-number retention factor of -1e9", "basins.bsn", 128, "-1.0E9",
                 "CN_RET_ADJ", "outside 0 to 10"),
      value_case("a radiation-use efficiency of -1e38", "plant.dat", 2, "-1.0E38", "BIO_E",
                 "negative", "-1e+38"),
      {"a transfer of 1.5 times the source's water", "transfer",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 14, " transfer      4     1     1     0     2 1.500        1  1");
         return std::vector<std::string>{"fig.fig, line 14", "real argument", "share 1.5",
                                         "above 1"};
       }},
      {"a landscape routing of 1e9 times the inflow", "landscape",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 17, " landscape    18    14     2    12     2 1.0E9        0  0");
         return std::vector<std::string>{"fig.fig, line 17", "real argument",
                                         "share 1e+09", "outside 0 to 1"};
       }},
      {"a minimum reach flow for diversions of 1e38 m3/s", "transfer",
       [](const fs::path& d) {
         set_line(d / "reach.mgt", 21, "          1.0E38    | FLOWMIN");
         return std::vector<std::string>{"reach.mgt, line 21", "FLOWMIN", "\"1.0E38\""};
       }},
      {"a subbasin of 0 HRUs whose list holds 4 HRU lines", "",
       [](const fs::path& d) {
         set_line(d / "sub2.sub", 53, "               0    | HRUTOT");
         return std::vector<std::string>{"sub2.sub, line 53", "HRUTOT", "number of HRUs 0",
                                         "4 HRU lines", "lines 62 to 65"};
       }},
      {"a subbasin of 0 HRUs with a routing unit on them", "landscape",
       [](const fs::path& d) {
         set_line(d / "sub2.sub", 53, "               0    | HRUTOT");
         return std::vector<std::string>{"sub2.sub, line 53", "HRUTOT", "4 HRU lines"};
       }},
      {"a one-layer soil too thin for the septic biozone of its HRU", "",
       [](const fs::path& d) {
         auto v = lines_of(d / "clayloam.sol");
         for (int k = 7; k <= 15; ++k) v[static_cast<std::size_t>(k)].resize(39);
         // Writes the depth of that layer in columns 28-39: 0.28 mm. The soil could be read like
         // this; it is refused because h8.sep puts a septic biozone in it, and the message must
         // name that file as well.
         v[7] = v[7].substr(0, 27) + "        0.28";
         write_lines(d / "clayloam.sol", v);
         return std::vector<std::string>{"clayloam.sol, line 8", "SOL_Z", "0.28 mm",
                                         "septic biozone", "septic file h8.sep"};
       }},
      {"a retention-irrigation basin too large for its configuration record", "subdaily",
       [](const fs::path& d) {
         const fs::path data(OKAV_TEST_DATA);
         // The structure files come from two test-data directories and are laid over the sub-daily
         // sample by their bare names. Some of them exist in the copy already, and without
         // overwrite_existing copy_file would throw on the first of those.
         for (const char* f : {"bmp_units/basins.bsn", "bmp/sub1.pnd", "bmp/sub1.dtp",
                               "bmp/sub1.wtp", "bmp/sub1.ri", "bmp/sub1.sf"})
           fs::copy_file(data / f, d / fs::path(f).filename(),
                         fs::copy_options::overwrite_existing);
         set_line(d / "sub1.ri", 9, " 0   500    | RI_SA (m2)");
         set_line(d / "sub1.ri", 10, " 0   1e8    | RI_VOL (m3)");
         return std::vector<std::string>{"sub1.ri, line 10", "RI_VOL",
                                         "does not fit the 10 columns", "bmp-ri.out"};
       }},
      {"a fertiliser's mineral nitrogen begun in the name's last column", "",
       [](const fs::path& d) {
         // The 1 of 1.000 stands in column 13, the last one of the name. Cut at the fields, the
         // name would be "Elem-N 1" and the mineral nitrogen ".000": a fertiliser of pure nitrogen
         // would bring none, without a number that fails to read.
         set_line(d / "fert.dat", 1,
                  "   1 Elem-N 1.000       0.000   0.000   0.000   0.000   0.000          0        0.0");
         return std::vector<std::string>{"fert.dat, line 1", "item FMINN", "\"1.000\"",
                                         "begins in column 13", "columns 6-13", "\"Elem-N 1\"",
                                         "columns 14-21, holds \".000\" alone"};
       }},
      {"a pesticide's sorption coefficient begun in the name's last column", "",
       [](const fs::path& d) {
         // The same slip with a larger number: the 1 of 100.0 falls in column 20, the last of the
         // name, and the field that starts in column 21 would read 00.0, a sorption coefficient of
         // 0.
         set_line(d / "pest.dat", 1,
                  "  1Atrazine        100.0       0.45     5.0    60.0 0.75     33.000");
         return std::vector<std::string>{"pest.dat, line 1", "item SKOC", "\"100.0\"",
                                         "begins in column 20", "columns 21-30"};
       }},
      {"a landscape-routing flag begun in the tile-drain name's last column", "",
       [](const fs::path& d) {
         const std::string l = line_of(d / "sub1.sub", 62);
         // The line is kept up to column 103, so the digits 1 and 0 take columns 104 and 105. The
         // flag's field would see the 0 alone and switch the flag off.
         set_line(d / "sub1.sub", 62, l.substr(0, 103) + "10");
         return std::vector<std::string>{"sub1.sub, line 62", "item landscape-routing flag",
                                         "\"10\"", "begins in column 104", "columns 105-110"};
       }},
      {"a note in the columns of a short management line's later fields", "",
       [](const fs::path& d) {
         // The note starts in column 26, among the columns of fields that this short line leaves
         // blank. The two texts with "!" make sure that the message calls it a note and does not
         // offer the explanations meant for a misplaced number.
         set_line(d / "cornsoy.mgt", 33, "  5  5           1    1  planting corn");
         return std::vector<std::string>{"cornsoy.mgt, line 33", "item parameter 2",
                                         "part of the note \"planting corn\"",
                                         "begins in column 26", "after column 92",
                                         "!blank inside the number", "!one column off"};
       }},
  };
  return c;
}

// A series file of the sample's run written by hand: six title lines, then
// one record per period from the first year on.
std::string series_titles() {
  return "Willow Creek mill outfall\nhand-written recorded loads\n\n\n\n"
         "flow m3, sediment t, nutrients kg, then zeros\n";
}

// The 17 loads after the flow of a record.
const char* const kLoads = " 0.5 2.0 0.4 6.0 1.0 0.1 0.3 5.0 0 0 0 0 0 0 0 0 0";

// The sample's constant sewage load replaced by a command of `code` named
// `kind` reading `file` (its configuration lines 16 and 17).
void point_source(const fs::path& d, const char* kind, int code, const std::string& file) {
  // The command fills store 7 as number 1 of its kind. `kind` is padded to eight characters so
  // that the numbers behind it keep their columns; a longer word would push them to the right.
  char head[64];
  std::snprintf(head, sizeof head, " %-8s%6d     7     1     0     0", kind, code);
  set_line(d / "fig.fig", 16, head);
  set_line(d / "fig.fig", 17, "          " + file);
}

// The records of `years` years from 2001 of a daily series, day then year.
std::string daily_records(int years) {
  // Dividing by 4 is a sufficient leap-year rule for the years from 2001 that the cases use. The
  // years 2001 to 2003 have no leap day, so two years give 730 records and three give 1095.
  std::string t;
  for (int y = 2001; y < 2001 + years; ++y)
    for (int day = 1; day <= (y % 4 == 0 ? 366 : 365); ++day)
      t += std::to_string(day) + " " + std::to_string(y) + " 1500.0" + kLoads + "\n";
  return t;
}

// Series that stop before the run does, values the daily readers would
// refuse on their day, and the mistakes of the land-use and management
// tables, each refused before the first day.
const std::vector<Case>& series_cases() {
  static const std::vector<Case> c = {
      {"thirty years asked of a two-year monthly recorded series", "",
       [](const fs::path& d) {
         // Two years of twelve records cover 2001 and 2002, and the run now asks for thirty. The
         // message must also tell the user how to state that no load is meant, by an all-zero
         // record, since a series that just stops is refused.
         set_line(d / "file.cio", 8, "              30    | years simulated");
         std::string t = series_titles();
         for (int y = 2001; y <= 2002; ++y)
           for (int m = 1; m <= 12; ++m)
             t += std::to_string(m) + " " + std::to_string(y) + " 1500.0" + kLoads + "\n";
         spill(d / "mill.mon", t);
         point_source(d, "recmon", 7, "mill.mon");
         return std::vector<std::string>{"mill.mon, line 31", "monthly record",
                                         "ends before the record of month 1 of 2003",
                                         "file.cio lines 8 to 11", "all-zero record",
                                         "refused"};
       }},
      {"a yearly recorded series of two years for a run of three", "",
       [](const fs::path& d) {
         spill(d / "mill.yr", series_titles() + "2001 1500.0" + kLoads + "\n2002 1500.0" +
                                  kLoads + "\n");
         point_source(d, "recyear", 8, "mill.yr");
         return std::vector<std::string>{"mill.yr, line 9", "yearly record",
                                         "ends before the record of 2003",
                                         "file.cio lines 8 to 11", "all-zero record"};
       }},
      {"a daily recorded series of two years for a run of three", "",
       [](const fs::path& d) {
         spill(d / "mill.day", series_titles() + daily_records(2));
         point_source(d, "recday", 10, "mill.day");
         return std::vector<std::string>{"mill.day, line 737", "daily record",
                                         "ends before the record of year 2003, day 1",
                                         "from year 2001, day 1 to year 2003, day 365"};
       }},
      {"a sub-daily recorded series in a run without sub-daily steps", "",
       [](const fs::path& d) {
         std::string t = series_titles();
         for (int day = 1; day <= 3; ++day)
           t += std::to_string(day) + " 2001 1 1500.0" + kLoads + "\n";
         spill(d / "mill.hr", t);
         point_source(d, "rechour", 6, "mill.hr");
         return std::vector<std::string>{"mill.hr, line 7", "sub-daily record",
                                         "no sub-daily steps", "file.cio line 15",
                                         "store would stay empty"};
       }},
      {"a letter in a daily recorded load of the second year", "",
       [](const fs::path& d) {
         std::string t = daily_records(3);
         // The text also ends the records of days 140, 240 and 340, but find returns the first
         // match, and day 40 comes before them. Its line is 6 + 365 + 40 = 411.
         const std::string at = "40 2002 1500.0";
         t.replace(t.find(at), at.size(), "40 2002 15O0.0");
         spill(d / "mill.day", series_titles() + t);
         point_source(d, "recday", 10, "mill.day");
         return std::vector<std::string>{"mill.day, line 411", "\"15O0.0\""};
       }},
      {"a lake's measured monthly outflow of two years for a run of three", "",
       [](const fs::path& d) {
         spill(d / "lake.mon", "Willow Lake outflow, m3/s\n"
                               "1 1 2 3 3 2 1 1 1 1 1 1\n1 1 2 3 3 2 1 1 1 1 1 1\n");
         set_line(d / "res1.res", 14, "               1    | IRESCO");
         set_line(d / "res1.res", 24, "lake.mon     | RESMONO");
         return std::vector<std::string>{"lake.mon, line 4", "monthly outflow",
                                         "outflow of month 1 of 2003 (reservoir 1)",
                                         "file.cio lines 8 to 11", "an outflow of 0",
                                         "refused"};
       }},
      {"a lake's measured daily outflow that ends a day early", "",
       [](const fs::path& d) {
         std::string t = "Willow Lake daily outflow, m3/s\n";
         for (int k = 0; k < 365 + 365 + 364; ++k) t += "   1.500\n";
         spill(d / "lake.day", t);
         set_line(d / "res1.res", 14, "               3    | IRESCO");
         set_line(d / "res1.res", 32, "lake.day     | RESDAYO");
         return std::vector<std::string>{"lake.day, line 1096", "daily outflow",
                                         "outflow of year 2003, day 365 (reservoir 1)"};
       }},
      // Values that are no number in the series read at start-up.
      {"a monthly recorded flow of April that reads abc", "",
       [](const fs::path& d) {
         std::string t = series_titles();
         for (int y = 2001; y <= 2003; ++y)
           for (int m = 1; m <= 12; ++m)
             t += std::to_string(m) + " " + std::to_string(y) +
                  (y == 2001 && m == 4 ? " abc" : " 12500.0") + kLoads + "\n";
         spill(d / "mill.mon", t);
         point_source(d, "recmon", 7, "mill.mon");
         return std::vector<std::string>{"mill.mon, line 10", "item monthly record, flow",
                                         "\"abc\"", "cannot be read"};
       }},
      {"a yearly recorded sediment that reads nan", "",
       [](const fs::path& d) {
         // The C library's number reading accepts "nan" as a value, so this text has to be refused
         // explicitly. Let through, it would spread to whatever is computed from the load, and
         // comparisons against limits would not stop it, as they are false for it.
         spill(d / "mill.yr", series_titles() + "2001 1500.0" + kLoads +
                                  "\n2002 1500.0 nan 2.0 0.4\n2003 1500.0" + kLoads + "\n");
         point_source(d, "recyear", 8, "mill.yr");
         return std::vector<std::string>{"mill.yr, line 8", "item yearly record, sediment",
                                         "\"nan\"", "cannot be read"};
       }},
      {"a lake's measured outflow of April that reads abc", "",
       [](const fs::path& d) {
         spill(d / "lake.mon", "Willow Lake outflow, m3/s\n"
                               "1 1 2 abc 3 2 1 1 1 1 1 1\n1 1 2 3 3 2 1 1 1 1 1 1\n"
                               "1 1 2 3 3 2 1 1 1 1 1 1\n");
         set_line(d / "res1.res", 14, "               1    | IRESCO");
         set_line(d / "res1.res", 24, "lake.mon     | RESMONO");
         return std::vector<std::string>{"lake.mon, line 2", "item monthly outflow, month 4",
                                         "\"abc\"", "cannot be read"};
       }},
      {"a monthly deposition series of two years for a run of three", "",
       [](const fs::path& d) {
         std::string t = "Willow Creek nitrogen deposition\n\n\n\n\n     1  2001\n";
         std::string months;
         // 24 fields of ten columns fill columns 1-240. Month 1 of 2003 is the 25th month, so the
         // message must place the gap in columns 241-250.
         for (int m = 0; m < 24; ++m) months += "     1.500";
         for (int k = 0; k < 12; ++k) t += months + "\n";
         spill(d / "dep.dat", t);
         set_line(d / "file.cio", 73, "dep.dat            | deposition file");
         set_line(d / "basins.bsn", 127, "               1    | ATMO_DEP_OPTION");
         return std::vector<std::string>{"dep.dat, line 7",
                                         "ammonium concentration of rain of subbasin 1",
                                         "before month 1 of 2003 (columns 241-250)",
                                         "file.cio lines 8 to 11", "without deposition",
                                         "refused"};
       }},
      {"a letter in a precipitation record of the second year", "measured",
       [](const fs::path& d) {
         set_line(d / "pcp1.pcp", 4 + 365 + 40, "2006040  O.0  0.0");
         return std::vector<std::string>{"pcp1.pcp, line 409",
                                         "precipitation file 1 record of year 2006, day 40",
                                         "\"O.0\""};
       }},
      {"a tab in a temperature record of the second year", "measured",
       [](const fs::path& d) {
         set_line(d / "tmp1.tmp", 4 + 365 + 41, "2006041\t 3.3-10.7");
         return std::vector<std::string>{"tmp1.tmp, line 410", "tab"};
       }},
      {"a measured maximum temperature beyond the Earth's", "measured",
       [](const fs::path& d) {
         set_line(d / "tmp1.tmp", 4 + 365 + 200, "2006200 85.0 20.1");
         return std::vector<std::string>{"tmp1.tmp, line 569", "maximum temperature of gage 1",
                                         "85 lies outside -100 to 70"};
       }},
      {"a rain depth written across its field's edge", "measured",
       [](const fs::path& d) {
         // Columns 8-12 hold "  11." and columns 13-17 hold "513.8": both read as numbers, 11 mm
         // and 513.8 mm, and no blank gives the slip away. What betrays it is the place of the
         // point, in column 12 instead of 11.
         set_line(d / "pcp1.pcp", 4 + 5, "2005005  11.513.8");
         return std::vector<std::string>{"pcp1.pcp, line 9",
                                         "precipitation file 1 record value 1", "columns 8-12",
                                         "\"  11.\"", "column 12",
                                         "the layout puts it in column 11"};
       }},
      {"a minimum temperature one column off past the record's last field", "measured",
       [](const fs::path& d) {
         // Columns 13-17 hold "  -10" and the digit 2 is left in column 18, past the last field.
         // With no point in the field, nothing in it looks wrong, so the check has to see that the
         // number runs on behind it.
         set_line(d / "tmp1.tmp", 4 + 4, "2005004  2.3  -102");
         return std::vector<std::string>{"tmp1.tmp, line 8",
                                         "temperature file 1 record, minimum temperature of gage 1",
                                         "column 18", "after the record's last field",
                                         "columns 13-17, is the minimum temperature of gage 1",
                                         "no further gage", "\"2\""};
       }},
      {"a land-use update that leaves subbasin 1 at 1.1 of its area", "",
       [](const fs::path& d) {
         // The new share brings the sum for subbasin 1 to 1.1, ten times the tolerance away from
         // 1. The update is dated within the run and would be applied in its course, so it has to
         // be read and added up beforehand.
         set_line(d / "lu2002.dat", 2, "    1    0.4000");
         return std::vector<std::string>{"lu2002.dat, line 2", "fractions of subbasin 1",
                                         "add up to 1.1000", "within 0.01"};
       }},
      {"a management operation in month 13", "",
       [](const fs::path& d) {
         set_line(d / "cornsoy.mgt", 38, " 13 15           5");
         return std::vector<std::string>{"cornsoy.mgt, line 38", "month", "the month 13",
                                         "to 12"};
       }},
  };
  return c;
}

// The whole content of the files by name. A map makes the comparison independent of the order in
// which the directory is listed, and comparing two of them finds a file changed, added or removed
// in one step.
std::map<std::string, std::string> files_of(const fs::path& dir) {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(dir))
    m[e.path().filename().string()] = slurp(e.path());
  return m;
}

// Copy, spoil, take the snapshot, run, compare. The function returns void because the ASSERT
// macros leave it with a bare return; a case that stops there ends alone, and the caller's loop
// goes on with the next one.
void run_refused(const Case& c) {
  {
    SCOPED_TRACE(c.what);
    okav_test::ScratchDir scratch("user_mistakes");
    // The run has a directory of its own inside the scratch directory, so that the console and
    // error files can lie beside it. Written into the run directory, they would count as files the
    // program had made.
    const fs::path run = scratch / "run";
    fs::create_directory(run);
    const fs::path from = fs::path(OKAV_EXAMPLES) / c.sample;
    // The variants are subdirectories of the sample's directory. Taking regular files alone leaves
    // them out, so a case on the sample does not carry the other variants along.
    for (const auto& e : fs::directory_iterator(from))
      if (e.is_regular_file()) fs::copy_file(e.path(), run / e.path().filename().string());
    const std::vector<std::string> expected = c.edit(run);
    // Taken after the edit, which may itself add, rewrite or delete files, and before the run, so
    // that any difference found later is the program's doing.
    const std::map<std::string, std::string> before = files_of(run);

    // The program looks for its inputs in the working directory, hence the cd. The quotes keep a
    // path with blanks in one piece, and the two streams go to separate files because the refusal
    // is expected on standard error.
    const std::string cmd = "cd '" + run.string() + "' && '" + OKAV_PROGRAM + "' > '" +
                            (scratch / "console.txt").string() + "' 2> '" +
                            (scratch / "errors.txt").string() + "'";
    const int status = std::system(cmd.c_str());
    // std::system returns a wait status, not an exit code. WEXITSTATUS has a meaning only when the
    // process ended normally, so this is asserted first.
    ASSERT_TRUE(WIFEXITED(status));
    // The exact code matters: 2 is the program's refusal, while a shell that finds no program
    // gives 127 and one whose child was killed by a signal gives a code above 128. A check for
    // non-zero would take either for a refusal.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string errors = slurp(scratch / "errors.txt");
    // A text after "!" is one the message must not hold.
    for (const std::string& text : expected) {
      // The mark is cut off before the search. Such a text catches a message that is right about
      // the place but adds a wrong explanation.
      if (text.starts_with("!")) {
        EXPECT_EQ(errors.find(text.substr(1)), std::string::npos)
            << "\"" << text.substr(1) << "\" in: " << errors;
      } else {
        EXPECT_NE(errors.find(text), std::string::npos) << "\"" << text << "\" not in: " << errors;
      }
    }
    // Refused at start-up: no year began, and the run directory holds what
    // it held, byte for byte, and nothing more.
    EXPECT_EQ(slurp(scratch / "console.txt").find("Executing year"), std::string::npos);
    // Compares names and contents together, so an output file opened and left empty before the
    // refusal fails the case as well.
    EXPECT_EQ(files_of(run), before);
  }
}

// One test runs the whole table, and each case has its own scratch directory and trace, so a
// failure names its mistake and does not hide those behind it.
TEST(UserMistakes, EachIsRefusedBeforeTheFirstDayNamingFileLineAndItem) {
  for (const Case& c : cases()) run_refused(c);
}

TEST(UserMistakes, SeriesShortOfTheRunAndValuesOfLaterDaysAreRefusedAtStartUp) {
  for (const Case& c : series_cases()) run_refused(c);
}

// The measured variant, whose run ends on the record's last day, passes the
// weather check, and so does a longer run whose forecast starts within the
// record; the sample's control file says what it holds.
TEST(UserMistakes, WeatherThatCoversTheRunIsAccepted) {
  okav_test::ScratchDir scratch("user_mistakes");
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES) / "measured"))
    if (e.is_regular_file()) fs::copy_file(e.path(), scratch / e.path().filename().string());
  ASSERT_NE(line_of(scratch / "file.cio", 56).find("start-up-only"), std::string::npos);
  set_line(scratch / "file.cio", 56, "               4    | start-up-only switch");
  // The redirections come after the cd and are relative, so both files land in the run directory.
  // That does no harm here, as this test does not compare directories. The same command is used
  // for the second run, on the edited control file.
  const std::string cmd = "cd '" + scratch.path().string() + "' && '" + OKAV_PROGRAM +
                          "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(scratch / "errors.txt");

  // Ten years whose forecast, generated, starts within the record: the
  // measured weather is needed only to the day before.
  fs::copy_file(fs::path(OKAV_TEST_DATA) / "weather" / "fcst.dat", scratch / "fcst.dat");
  // The measured record ends with 2006 and the run now asks for ten years from 2005. The forecast
  // from day 100 of 2006 makes the rest of the weather, so the check may ask for records up to day
  // 99 of 2006 and no further.
  set_line(scratch / "file.cio", 8, "              10    | years simulated");
  set_line(scratch / "file.cio", 31, "            2006    | forecast start year");
  set_line(scratch / "file.cio", 32, "             100    | forecast start day");
  set_line(scratch / "file.cio", 45, "fcst.dat           | forecast statistics file");
  const int forecast = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(forecast));
  EXPECT_EQ(WEXITSTATUS(forecast), 0) << slurp(scratch / "errors.txt");

  const fs::path cio = fs::path(OKAV_EXAMPLES) / "file.cio";
  EXPECT_NE(line_of(cio, 1).find("generated weather"), std::string::npos);
  EXPECT_EQ(line_of(cio, 11).substr(0, 20), "               0    ");
  EXPECT_EQ(line_of(cio, 78).substr(0, 10), "septwq.dat");
  EXPECT_EQ(line_of(cio, 78).find("none"), std::string::npos);
}

// Series that hold the run's days to its last are taken: a daily recorded
// series, the lake's daily outflow and a monthly deposition series of the
// sample's three years, and a rain depth written without its point.
TEST(UserMistakes, SeriesThatCoverTheRunAreAccepted) {
  okav_test::ScratchDir scratch("user_mistakes");
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES)))
    if (e.is_regular_file()) fs::copy_file(e.path(), scratch / e.path().filename().string());
  // The counterparts of the refused series, one step longer: 1095 daily records where the refused
  // file has 730. All the series are given to one run, so exit status 0 means that none was turned
  // away.
  spill(scratch / "mill.day", series_titles() + daily_records(3));
  point_source(scratch.path(), "recday", 10, "mill.day");
  std::string outflow = "Willow Lake daily outflow, m3/s\n";
  // 1095 values, one more than in the case whose series ends a day early. The two together pin the
  // limit to the exact last day.
  for (int k = 0; k < 3 * 365; ++k) outflow += "   1.500\n";
  spill(scratch / "lake.day", outflow);
  set_line(scratch / "res1.res", 14, "               3    | IRESCO");
  set_line(scratch / "res1.res", 32, "lake.day     | RESDAYO");
  std::string dep = "Willow Creek nitrogen deposition\n\n\n\n\n     1  2001\n";
  std::string months;
  // 36 fields of ten columns reach column 360, the end of the third year.
  for (int m = 0; m < 36; ++m) months += "     1.500";
  for (int k = 0; k < 12; ++k) dep += months + "\n";
  spill(scratch / "dep.dat", dep);
  set_line(scratch / "file.cio", 73, "dep.dat            | deposition file");
  set_line(scratch / "basins.bsn", 127, "               1    | ATMO_DEP_OPTION");
  const std::string cmd = "cd '" + scratch.path().string() + "' && '" + OKAV_PROGRAM +
                          "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << slurp(scratch / "errors.txt");

  okav_test::ScratchDir measured("user_mistakes");
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES) / "measured"))
    if (e.is_regular_file()) fs::copy_file(e.path(), measured / e.path().filename().string());
  // The fields hold "  185" and "  102". With one implied decimal they mean 18.5 and 10.2 mm, and
  // the check on the place of the point must not stumble over numbers that have none.
  set_line(measured / "pcp1.pcp", 4 + 150, "2005150  185  102");
  const std::string again = "cd '" + measured.path().string() + "' && '" + OKAV_PROGRAM +
                            "' > console.txt 2> errors.txt";
  const int second = std::system(again.c_str());
  ASSERT_TRUE(WIFEXITED(second));
  EXPECT_EQ(WEXITSTATUS(second), 0) << slurp(measured / "errors.txt");
}

// Runs the program in `dir`; the console goes to `console`.
int run_in(const fs::path& dir, std::string& console) {
  // The console file is placed beside `dir`, named after it. Two runs in one scratch directory
  // then do not overwrite each other's, and made_by_run does not find it among the results.
  const fs::path out = dir.parent_path() / (dir.filename().string() + ".console");
  // The order of the redirections matters: standard output is sent to the file first, and 2>&1
  // then sends standard error to the same place. The caller gets both in one text.
  const std::string cmd = "cd '" + dir.string() + "' && '" + OKAV_PROGRAM + "' > '" +
                          out.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  console = slurp(out);
  // -1 stands for a process that did not end normally. It equals no exit code, so a caller that
  // expects 0 fails.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the program in `dir`, its standard output to `console` and its
// standard error to `errors`.
int run_apart(const fs::path& dir, std::string& console, std::string& errors) {
  // Keeps the streams apart for the tests that need to know on which one a text appeared: the
  // start-up messages are expected on the screen and again, as warnings, on standard error.
  const fs::path out = dir.parent_path() / (dir.filename().string() + ".console");
  const fs::path err = dir.parent_path() / (dir.filename().string() + ".errors");
  const std::string cmd = "cd '" + dir.string() + "' && '" + OKAV_PROGRAM + "' > '" +
                          out.string() + "' 2> '" + err.string() + "'";
  const int status = std::system(cmd.c_str());
  console = slurp(out);
  errors = slurp(err);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A copy of the sample (or of its variant `sample`) in `dir`.
void copy_sample(const fs::path& dir, const char* sample) {
  // The parent must exist. Files are copied without leave to overwrite, so calling this twice on
  // one directory throws instead of mixing two variants.
  fs::create_directory(dir);
  for (const auto& e : fs::directory_iterator(fs::path(OKAV_EXAMPLES) / sample))
    if (e.is_regular_file()) fs::copy_file(e.path(), dir / e.path().filename().string());
}

// Lines `from`.. `to` (1-based) of a file moved to stand before line `before`.
void move_lines(const fs::path& p, int from, int to, int before) {
  auto v = lines_of(p);
  const auto f = static_cast<std::ptrdiff_t>(from - 1), t = static_cast<std::ptrdiff_t>(to);
  std::vector<std::string> moved(v.begin() + f, v.begin() + t);
  v.erase(v.begin() + f, v.begin() + t);
  const auto at = static_cast<std::ptrdiff_t>(before - 1 - (before > to ? to - from + 1 : 0));
  v.insert(v.begin() + at, moved.begin(), moved.end());
  write_lines(p, v);
}

// Lines inserted to stand before line `before`.
void insert_lines(const fs::path& p, int before, const std::vector<std::string>& lines) {
  auto v = lines_of(p);
  // The lines behind `before` move down, so a test that inserts in several places works from the
  // bottom of the file up; its other line numbers then stay valid. One past the last line is the
  // furthest place allowed.
  v.insert(v.begin() + (before - 1), lines.begin(), lines.end());
  write_lines(p, v);
}

// Length of the date and time of a run that a page heading prints
// ("12/29/2026     14:56:15": two digits or blanks, "/", two, "/", four
// digits, blanks, the hour, ":", two, ":", two) starting at text[i]; 0 where
// none starts there.
std::size_t clock_at(const std::string& text, std::size_t i) {
  // `k` is moved on by the two helpers below as long as the text fits. After a mismatch it is left
  // somewhere inside the text, which is harmless since the length is then reported as 0.
  std::size_t k = i;
  // Takes exactly `count` characters, each out of `set`, and fails at the end of the text instead
  // of reading past it.
  const auto is = [&](const char* set, std::size_t count) {
    for (std::size_t n = 0; n < count; ++n, ++k)
      if (k >= text.size() || std::string_view(set).find(text[k]) == std::string_view::npos) return false;
    return true;
  };
  // Takes as many characters of `set` as follow and demands at least one. It is used where the
  // width varies: the gap after the date, and the hour.
  const auto run_of = [&](const char* set) {
    const std::size_t from = k;
    while (k < text.size() && std::string_view(set).find(text[k]) != std::string_view::npos) ++k;
    return k > from;
  };
  constexpr const char* kDigits = "0123456789";
  constexpr const char* kDigitsOrBlank = "0123456789 ";
  // The && chain stops at the first part that does not fit, so the parts are tried strictly from
  // left to right. In "12/29/2026     14:56:15" they take 10 characters of date, 5 blanks and 8 of
  // time, 23 in all. Blanks are allowed in two-digit places because a day or minute below 10 may
  // be printed with one.
  const bool found = is(kDigitsOrBlank, 2) && is("/", 1) && is(kDigitsOrBlank, 2) && is("/", 1) &&
                     is(kDigits, 4) && run_of(" ") && run_of(kDigits) && is(":", 1) &&
                     is(kDigitsOrBlank, 2) && is(":", 1) && is(kDigitsOrBlank, 2);
  return found ? k - i : 0;
}

// `text` with every date and time of a run taken out.
std::string without_clock(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  // Advances by a whole stamp or by one character. The stamp is dropped and not replaced by a
  // mark, so two files made at different times compare equal even if their stamps differ in
  // length.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = clock_at(text, i);
    if (n > 0) {
      i += n;
    } else {
      out += text[i++];
    }
  }
  return out;
}

// The files a run made in `dir` that `inputs` does not hold, by name, with
// the date and time of the run their headings print taken out.
std::map<std::string, std::string> made_by_run(const fs::path& dir,
                                               const std::map<std::string, std::string>& inputs) {
  // Files are told apart by name: a name that `inputs` holds is taken for an input and left out.
  // Renamed and added inputs must therefore be in the snapshot, which is why it is taken after the
  // edits.
  std::map<std::string, std::string> m;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (!inputs.count(name)) m[name] = without_clock(slurp(e.path()));
  }
  return m;
}

// One input form and the plain writing it must equal. The program is run on both copies and the
// files it makes are compared. `valid` must be set; an empty `plain` means that the sample as it
// stands is the plain form.
struct ValidForm {
  const char* what;
  const char* sample;
  std::function<void(const fs::path&)> valid;  // the form once refused
  std::function<void(const fs::path&)> plain;  // the same input in its plain form
  // Looked for on the screen and, with "warning: " before it, on standard error. With nullptr the
  // start-up messages are not looked at.
  const char* console;                         // a start-up line it prints, or nullptr
};

// Inputs whose layouts give them a meaning run, with the results of their
// plain forms, byte for byte.
TEST(UserMistakes, ValidFormsRunWithTheResultsOfTheirPlainForms) {
  // A share that 0 leaves to its default takes it at a negative value too.
  const auto share_at = [](const char* file, int n, const char* value) {
    // Makes the edit that the share cases use for both sides: the negative value for one copy and
    // 0 for the other. The captured pointers outlive the call because the arguments are literals.
    return [=](const fs::path& d) { put_first_value(d / file, n, value); };
  };
  const ValidForm forms[] = {
      // A planting's biomass target of 0 or below is none, however large a
      // negative it is written.
      {"a planting whose biomass target is -1e36 t/ha", "",
       [](const fs::path& d) {
         std::string l = line_of(d / "cornsoy.mgt", 34);
         // The field is columns 69-74. The line is first brought to exactly that length so that
         // the six characters land in it even where the line ended earlier.
         l.resize(74, ' ');
         l.replace(68, 6, " -1E36");
         set_line(d / "cornsoy.mgt", 34, l);
       },
       nullptr, nullptr},
      {"a plant database whose open-water entry, grown by no HRU, has class 0", "",
       [](const fs::path& d) { set_line(d / "plant.dat", 36, "   8 WATR  0   Open water"); },
       nullptr, nullptr},
      {"a tab after every file name of file.cio, the commands, the subbasin files and lup.dat",
       "",
       [](const fs::path& d) {
         // The name, then a tab where the blank after it stood.
         const auto tab_after_name = [](const fs::path& p, int from, int to) {
           auto v = lines_of(p);
           // The upper bound is cut to the file's length, so one generous range, 1 to 100 for
           // file.cio, serves files of different lengths.
           for (int n = from; n <= std::min(to, static_cast<int>(v.size())); ++n) {
             std::string& l = v[static_cast<std::size_t>(n - 1)];
             // A name: a word of letters, digits and a point at the line's
             // start, its first character a letter.
             const std::size_t dot = l.find('.');
             // The filter passes over values and prose. A point behind column 13 or after the "|"
             // belongs to a description, a first character that is no letter to a number, and a
             // blank between the first character and the point to running text.
             const std::size_t first = l.find_first_not_of(' ');
             if (dot == std::string::npos || dot > 12 || l.find('|') < dot ||
                 first == std::string::npos || !std::isalpha(static_cast<unsigned char>(l[first])) ||
                 l.find(' ', first) < dot)
               continue;
             // The blank after the extension is replaced, not added to, so what follows keeps its
             // columns. A name that ends its line has no such blank and gets the tab at the end.
             const std::size_t end = l.find(' ', dot);
             if (end == std::string::npos) {
               l += '\t';
             } else {
               l[end] = '\t';
             }
           }
           write_lines(p, v);
         };
         tab_after_name(d / "file.cio", 1, 100);
         for (const char* sub : {"sub1.sub", "sub2.sub", "sub3.sub"})
           tab_after_name(d / sub, 1, 61);
         // The command list's continuation lines, names from column 11.
         auto v = lines_of(d / "fig.fig");
         // A continuation line is recognised by ten leading blanks with a point behind them, which
         // takes in file names. Here the tab goes to the line's end, behind the last name.
         for (std::string& l : v)
           if (l.size() > 11 && l.compare(0, 10, std::string(10, ' ')) == 0 &&
               l.find('.') != std::string::npos)
             l += '\t';
         write_lines(d / "fig.fig", v);
         set_line(d / "lup.dat", 1, line_of(d / "lup.dat", 1) + "\t");
       },
       nullptr, nullptr},
      {"a negative starting soil water", "", share_at("basins.bsn", 16, "-0.500"),
       share_at("basins.bsn", 16, "0.000"), nullptr},
      {"a negative half-cover share of the snow", "", share_at("basins.bsn", 10, "-1"),
       share_at("basins.bsn", 10, "0.000"), nullptr},
      {"a negative active share of manure bacteria", "", share_at("basins.bsn", 72, "-0.150"),
       share_at("basins.bsn", 72, "0.000"), nullptr},
      {"a negative nitrogen share of algae", "", share_at("basins.wwq", 5, "-0.080"),
       share_at("basins.wwq", 5, "0.000"), nullptr},
      {"a negative phosphorus share of algae", "", share_at("basins.wwq", 6, "-1"),
       share_at("basins.wwq", 6, "0.000"), nullptr},
      {"a negative share of the light that algae use", "", share_at("basins.wwq", 13, "-0.300"),
       share_at("basins.wwq", 13, "0.000"), nullptr},
      {"a tab after the last field of a layer, an operation and a soil line", "",
       [](const fs::path& d) {
         for (const auto& [file, n] : {std::pair<const char*, int>{"crop.chm", 4},
                                       {"cornsoy.mgt", 32}, {"clayloam.sol", 9}})
           set_line(d / file, n, line_of(d / file, n) + "\t");
       },
       nullptr, nullptr},
      {"a fertiliser share written -0.", "",
       [](const fs::path& d) {
         std::string l = line_of(d / "fert.dat", 1);
         // Columns 22-29 are the field after the mineral nitrogen. Negative zero is not below
         // zero, so it passes the range check, and equal results also require that no output
         // prints it with its sign.
         set_line(d / "fert.dat", 1, l.replace(21, 8, "  -0.000"));
       },
       nullptr, nullptr},
      {"a pond's particle diameter left blank before its description", "",
       [](const fs::path& d) {
         set_line(d / "sub1.pnd", 25,
                  "                    | median particle diameter of the pond sediment (um)");
       },
       nullptr, nullptr},
      {"precipitation and temperature elevation lines that give no elevation", "measured",
       [](const fs::path& d) {
         set_line(d / "pcp1.pcp", 4, "Elev");
         set_line(d / "tmp1.tmp", 4, "Elev");
       },
       [](const fs::path& d) {
         // The plain form writes the zeros out at the end of their fields: columns 12 and 17 for
         // the two precipitation gages, whose fields are five wide, and column 17 for the
         // temperature gage, whose field is ten.
         set_line(d / "pcp1.pcp", 4, "Elev       0    0");
         set_line(d / "tmp1.tmp", 4, "Elev            0");  // gage 1: columns 8-17
       },
       nullptr},
      {"an elevation line with fewer fields than gages, and a blank field", "measured",
       [](const fs::path& d) { set_line(d / "pcp1.pcp", 4, "Elev          347"); },
       [](const fs::path& d) { set_line(d / "pcp1.pcp", 4, "Elev       0  347"); }, nullptr},
      {"measured rain and temperature written %5.2f, each value filling its field",
       "measured",
       [](const fs::path& d) {
         for (const char* name : {"pcp1.pcp", "tmp1.tmp"}) {
           auto v = lines_of(d / name);
           // Records begin at index 4, after four heading lines, and values at index 7, after the
           // date. The bound on `at` keeps a cut-off field at the line's end from being taken for
           // a number.
           for (std::size_t n = 4; n < v.size(); ++n)
             for (std::size_t at = 7; at + 5 <= v[n].size(); at += 5) {
               char two[16];
               std::snprintf(two, sizeof two, "%5.2f", std::stod(v[n].substr(at, 5)));
               // A value is rewritten where its two decimals fit the five columns: 11.5 becomes
               // 11.50. One such as -10.7 would need six and keeps its old form, since writing it
               // would push the fields after it to the right.
               if (std::string_view(two).size() == 5) v[n].replace(at, 5, two);
             }
           write_lines(d / name, v);
         }
         // Values that fill both fields of a record: the edges between
         // them, and the day's, fall between digits.
         EXPECT_EQ(line_of(d / "pcp1.pcp", 9), "200500511.5013.80");
         // The edited file is checked here so that the case cannot pass because the rewriting did
         // nothing.
         EXPECT_EQ(line_of(d / "pcp1.pcp", 5), "2005001 0.00 0.00");
       },
       nullptr, nullptr},
      // A zero after the last value's decimals, past the last gage's field,
      // leaves the value as it is.
      {"measured rain with a zero past the last gage's field", "measured",
       [](const fs::path& d) {
         // Adds a 0 in column 18 to records that fill their 17 columns and have a point in the
         // last field. After decimals it changes nothing, unlike a digit in the same column behind
         // a number without a point, which is refused elsewhere.
         auto v = lines_of(d / "pcp1.pcp");
         for (std::size_t n = 4; n < v.size(); ++n)
           if (v[n].size() == 17 && v[n].find('.', 13) != std::string::npos) v[n] += "0";
         write_lines(d / "pcp1.pcp", v);
         EXPECT_EQ(line_of(d / "pcp1.pcp", 5), "2005001  0.0  0.00");
       },
       nullptr, nullptr},
      // The other databases' rule: the table ends at its first empty line;
      // nothing names the entries after it.
      {"a plant database with an empty line before entries no HRU grows", "",
       [](const fs::path& d) { insert_lines(d / "plant.dat", 26, {""}); },
       [](const fs::path& d) {
         auto v = lines_of(d / "plant.dat");
         v.resize(25);
         write_lines(d / "plant.dat", v);
       },
       nullptr},
      // A routed pesticide the database does not hold at all, read to its
      // end, routes nothing, as none does.
      {"a routed pesticide that pest.dat does not hold", "",
       [](const fs::path& d) { set_line(d / "basins.bsn", 67, "               5    | ROUTED_PEST"); },
       nullptr, nullptr},
      {"a note after column 92 of an operation whose last field is blank", "",
       [](const fs::path& d) {
         // The line is filled with blanks up to column 92, so the note starts in column 93, behind
         // the last field. It begins with a digit on purpose of the case: a number there must not
         // be taken for one that slipped out of its field.
         std::string l = line_of(d / "cornsoy.mgt", 31);
         l.resize(92, ' ');
         set_line(d / "cornsoy.mgt", 31, l + "2 passes of the disk");
       },
       nullptr, nullptr},
      {"a blank line and a note after a land-use file's last record", "",
       [](const fs::path& d) {
         // Neither added line is a record. Reading has to stop at the blank one without an error
         // and without taking the note for a change of land use.
         auto v = lines_of(d / "lu2002.dat");
         v.push_back("");
         v.push_back("end of the 2002 land use");
         write_lines(d / "lu2002.dat", v);
       },
       nullptr, nullptr},
      {"a latitude written with a zero past its field", "",
       [](const fs::path& d) { set_line(d / "sub1.wgn", 2, " LATITUDE =   41.630"); },
       nullptr, nullptr},
      // The name is printed: its plain form is the same line.
      {"a pesticide name ending in a digit in its last column, before a blank", "",
       [](const fs::path& d) {
         set_line(d / "pest.dat", 1,
                  "  1Atrazine        4     100.0 0.45     5.0    60.0 0.75     33.000");
       },
       [](const fs::path& d) {
         set_line(d / "pest.dat", 1,
                  "  1Atrazine        4     100.0 0.45     5.0    60.0 0.75     33.000");
       },
       nullptr},
      {"curve-number method 3: the carried retention, never updated", "",
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 68, "               3    | CN_METHOD_OPTION");
       },
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 68, "               7    | CN_METHOD_OPTION");
       },
       nullptr},
      {"file names with a blank inside on file.cio, a continuation line and an HRU line", "",
       [](const fs::path& d) {
         fs::rename(d / "fig.fig", d / "fig one.fig");
         set_line(d / "file.cio", 7, "fig one.fig        | watershed configuration file");
         fs::rename(d / "reach1.rte", d / "reach 1.rte");
         set_line(d / "fig one.fig", 11, "          reach 1.rte  reach1.swq");
         fs::rename(d / "h1.hru", d / "h 1.hru");
         const std::string hru = line_of(d / "sub1.sub", 62);
         // "h 1.hru" has seven characters and replaces the six of the old name and the blank
         // behind it, so the HRU line's fixed columns do not move.
         set_line(d / "sub1.sub", 62, "h 1.hru" + hru.substr(7));
       },
       nullptr, nullptr},
      {"whole numbers written with a plus sign or left in their field, and CRLF line ends",
       "",
       [](const fs::path& d) {
         set_line(d / "basins.bsn", 103, "              +0    | CARBON_OPTION");
         set_line(d / "h8.sep", 2, "+1                  | ISEP_TYP");
         std::string l = line_of(d / "fig.fig", 4);
         // Columns 23-28 are the command's first number. The plus sign and the blanks after the
         // digit have to read as 1, just like the digit at the field's right edge.
         set_line(d / "fig.fig", 4, l.replace(22, 6, "+1    "));
         l = line_of(d / "cornsoy.mgt", 35);
         set_line(d / "cornsoy.mgt", 35, l.replace(16, 2, "+4"));
         for (const char* name : {"basins.bsn", "h8.sep", "fig.fig", "cornsoy.mgt"}) {
           std::string text = slurp(d / name), crlf;
           // Puts a carriage return before each line feed and copies the rest unchanged. The
           // returns must not end up in a file name or in the last value of a line.
           for (char c : text) {
             if (c == '\n') crlf += '\r';
             crlf += c;
           }
           spill(d / name, crlf);
         }
       },
       nullptr, nullptr},
      {"a transfer before the route of its source reach, which diverts nothing", "transfer",
       [](const fs::path& d) { move_lines(d / "fig.fig", 13, 15, 11); },
       [](const fs::path& d) {
         // The same command with rule 0, which moves nothing.
         set_line(d / "fig.fig", 14, " transfer      4     1     1     0     2 0.000        0  1");
         move_lines(d / "fig.fig", 13, 15, 11);
       },
       "fig.fig, line 12: the transfer command comes before the route command of its source "
       "reach 1 (line 14): it runs before the reach's outflow of the day is routed, so it finds "
       "no water and diverts nothing"},
      {"reach 2's route typed with code 0, a finish in the middle of the list", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 12, " route         0     5     2     2     0 0.000");
       },
       [](const fs::path& d) {
         // The same list cut after that line.
         auto v = lines_of(d / "fig.fig");
         // Eleven lines are kept and the command with code 0 is written as the twelfth and last.
         // Equal results then show that nothing after a finish has an effect, not even on the
         // counts of reaches and subbasins.
         v.resize(11);
         v.push_back(" route         0     5     2     2     0 0.000");
         write_lines(d / "fig.fig", v);
       },
       "fig.fig, line 12: the finish command (code 0) ends the list here: the 15 lines after "
       "it are not read, and no command of them runs"},
  };
  for (const ValidForm& f : forms) {
    SCOPED_TRACE(f.what);
    okav_test::ScratchDir scratch("user_mistakes");
    const fs::path valid = scratch / "valid", plain = scratch / "plain";
    copy_sample(valid, f.sample);
    copy_sample(plain, f.sample);
    f.valid(valid);
    if (f.plain) f.plain(plain);
    // The snapshots are taken after the edits and before the runs: renamed and rewritten inputs
    // count as inputs, and what is found beyond them afterwards is a result.
    const auto valid_inputs = files_of(valid), plain_inputs = files_of(plain);
    std::string console, errors, plain_console;
    ASSERT_EQ(run_apart(valid, console, errors), 0) << errors;
    ASSERT_EQ(run_in(plain, plain_console), 0) << plain_console;
    if (f.console) {
      EXPECT_NE(console.find(f.console), std::string::npos) << console;
      EXPECT_NE(errors.find(std::string("warning: ") + f.console), std::string::npos) << errors;
    }
    const auto results = made_by_run(valid, valid_inputs);
    const auto plain_results = made_by_run(plain, plain_inputs);
    // Guards against an empty comparison. If a run ended with status 0 but wrote next to nothing,
    // the loop below would find no difference and the case would pass.
    EXPECT_GT(results.size(), 5u);
    // Goes through the plain run's files and looks up each in the other run, which finds files
    // missing there. Files that only the valid form made are found by the comparison of the two
    // counts after the loop.
    for (const auto& [name, text] : plain_results) {
      const auto it = results.find(name);
      ASSERT_TRUE(it != results.end()) << name << " not made";
      if (it->second == text) continue;
      // Stops at the first difference or at the end of the shorter text, so a file that is merely
      // cut short is reported at its end. The position counts bytes in the text with the clocks
      // removed, not in the file on disk.
      const auto [a, b] = std::mismatch(text.begin(), text.end(), it->second.begin(), it->second.end());
      ADD_FAILURE() << name << " differs from byte " << (a - text.begin()) << ": \""
                    << std::string(a, a + std::min<std::ptrdiff_t>(60, text.end() - a)) << "\" against \""
                    << std::string(b, b + std::min<std::ptrdiff_t>(60, it->second.end() - b)) << "\"";
    }
    EXPECT_EQ(results.size(), plain_results.size());
  }
}

// Slips of the configuration file that the layouts give a meaning run, and
// the screen says at start-up, at the slip's line, what the list then does.
TEST(UserMistakes, ConfigurationSlipsThatRunAreSaidAtStartUp) {
  // One edited line and the sentence the program must print for it. The run itself has to succeed,
  // which sets these cases apart from the refused ones.
  struct Slip {
    const char* what;
    const char* sample;
    int line;
    const char* text;
    const char* console;
    // The default lets the rows on the command list leave the file out; the rows that change the
    // control file name it at their end.
    const char* file = "fig.fig";
  };
  const Slip slips[] = {
      {"the run's first year moved past the land-use update and the dated practice", "", 9,
       "            2005    | IYR: first calendar year",
       "lup.dat: 1 land-use update, on line 1, is dated before the run's first day (year 2005, "
       "day 1) and never comes",
       "file.cio"},
      {"the same, the dated practice said by its file", "", 9,
       "            2005    | IYR: first calendar year",
       "h2.ops: 1 practice, on line 2, is dated before the run's first day (year 2005, day 1) and "
       "never comes",
       "file.cio"},
      {"reach 2's route typed with subbasin 1's store, which reach 1 takes", "", 12,
       " route         2     5     2     1     0 0.000",
       "fig.fig, line 12: the route command takes the water of hydrograph store 1, which the "
       "route command of line 10 takes too: that water runs on twice, once from each"},
      {"an add of reach 1's store to itself", "", 14, " add           5     6     4     4     0",
       "fig.fig, line 14: the add command takes the water of hydrograph store 4 as both its "
       "inputs: that water runs on twice"},
      {"the lake fed from reach 3's inflow store as well", "", 22,
       " reservoir     3    11     1     9     0",
       "fig.fig, line 22: the reservoir command takes the water of hydrograph store 9, which "
       "the route command of line 20 takes too"},
      {"reach 3's route typed with reach 4", "", 20, " route         2    10     4     9     0 0.000",
       "fig.fig, line 20: the route command routes reach 4, beyond the 3 reaches that the "
       "list's 3 route commands number: no route command routes reach 3, whose records stay "
       "empty, and the reach records leave reach 4 out"},
      {"the add of reaches 1 and 2 typed as a structure, which passes reach 1's water only",
       "", 14, " add          12     6     4     5     0",
       "fig.fig, line 12: no command reads hydrograph store 5, which the route command writes: "
       "its water leaves the watershed there, besides the outlet's (store 11, line 22)"},
      {"subbasin 2's store typed as subbasin 1's, which no command reads in between",
       "landscape", 7, " subbasin      1     1     2     0     0 0.000        2",
       "fig.fig, line 7: the subbasin command writes hydrograph store 1 over the record of the "
       "subbasin command of line 5, which no command reads in between: that water goes no "
       "further"},
  };
  for (const Slip& s : slips) {
    SCOPED_TRACE(s.what);
    okav_test::ScratchDir scratch("user_mistakes");
    const fs::path run = scratch / "run";
    copy_sample(run, s.sample);
    set_line(run / s.file, s.line, s.text);
    std::string console, errors;
    ASSERT_EQ(run_apart(run, console, errors), 0) << console;
    EXPECT_NE(console.find(s.console), std::string::npos) << console;
    // Said once, before the first year, and on standard error as a warning.
    const std::size_t said = console.find(s.console);
    // Searches again from just behind the first hit. The same check made from several places, or
    // once for each simulated day, would show here as a second sentence.
    EXPECT_EQ(console.find(s.console, said + 1), std::string::npos);
    EXPECT_LT(said, console.find("Executing year"));
    EXPECT_NE(errors.find(std::string("warning: ") + s.console), std::string::npos) << errors;
  }
  // The sample and its landscape variant say none of it.
  for (const char* sample : {"", "landscape"}) {
    // The counterpart: messages that appeared on correct lists would teach users to ignore them.
    // Any mention of the command list on the screen, and any warning at all, fails the unedited
    // samples.
    okav_test::ScratchDir scratch("user_mistakes");
    const fs::path run = scratch / "run";
    copy_sample(run, sample);
    std::string console, errors;
    ASSERT_EQ(run_apart(run, console, errors), 0) << console;
    EXPECT_EQ(console.find("fig.fig"), std::string::npos) << console;
    EXPECT_EQ(errors.find("warning"), std::string::npos) << errors;
  }
}

// The water of each save file's records (its first value after the date),
// one record per day; the text of the values of each record in `values`.
std::vector<double> save_water(const fs::path& p, std::vector<std::string>* values = nullptr) {
  std::vector<double> w;
  const auto v = lines_of(p);
  // The first six lines are headings: three titles, two blank lines and the column names.
  for (std::size_t k = 6; k < v.size(); ++k) {
    std::istringstream in(v[k]);
    std::string day, year, water;
    in >> day >> year >> water;
    w.push_back(std::stod(water));
    // Cuts the date off the record, leaving the loads as printed. Records of different days can
    // then be compared as text, which a comparison with the date in it would rule out.
    if (values) values->push_back(v[k].substr(9));
  }
  return w;
}

// A command that reads a store whose only writer comes later in the list
// reads that writer's record of the day before: 0 on the first day of each
// pass, and the same in both passes of a repeated run.  Reach 3's route and
// a save stand before the add command that fills their store 9; a second
// save after the add shows the day's record.
TEST(UserMistakes, AStoreReadBeforeItsWriterTakesTheRecordOfTheDayBefore) {
  okav_test::ScratchDir scratch("user_mistakes");
  const fs::path run = scratch / "run";
  copy_sample(run, "");
  ASSERT_EQ(line_of(run / "fig.fig", 19).substr(0, 34), " add           5     9     8     3");
  move_lines(run / "fig.fig", 20, 21, 19);  // route 3 before the add
  insert_lines(run / "fig.fig", 22, {" save          9     9     3     0     0", "          after.sav"});
  insert_lines(run / "fig.fig", 19, {" save          9     9     2     0     0", "          before.sav"});
  set_line(run / "file.cio", 55, "               1    | run variant");
  set_line(run / "file.cio", 59, "               1    | print frequency");
  std::string console;
  ASSERT_EQ(run_in(run, console), 0) << console;
  EXPECT_NE(console.find("fig.fig, line 19: the save command reads hydrograph store 9 a day late: "
                         "the add command of line 23 writes it later in the day's list"),
            std::string::npos)
      << console;
  EXPECT_NE(console.find("fig.fig, line 21: the route command reads hydrograph store 9 a day "
                         "late: the add command of line 23"),
            std::string::npos)
      << console;

  std::vector<std::string> before, after;
  save_water(run / "before.sav", &before);
  save_water(run / "after.sav", &after);
  // 2001 to 2003 have no leap day. The repeated run writes both passes into one file, one after
  // the other, which makes 2190 records.
  const std::size_t days = 3 * 365;
  ASSERT_EQ(before.size(), 2 * days);
  ASSERT_EQ(after.size(), 2 * days);
  for (std::size_t pass = 0; pass < 2; ++pass) {
    const std::size_t first = pass * days;
    // The water is the first 16 columns of the cut record. On a pass's first day no writer has run
    // yet, so the store must hold 0; for the second pass this shows that the store was cleared and
    // the last day of the first pass not carried over.
    EXPECT_EQ(std::stod(before[first].substr(0, 16)), 0.0);
    // Compares the printed text and so all the loads of a record, not just the water: what the
    // early save shows on a day is what the late save showed the day before.
    for (std::size_t d = 1; d < days; ++d)
      ASSERT_EQ(before[first + d], after[first + d - 1]) << "pass " << pass + 1 << ", day " << d + 1;
  }
  // The first half of the file against the second: a repeated run must not depend on the pass
  // before it.
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + days, before.begin() + days));

  // The reach takes what the save before it shows: its daily inflow, m3/s,
  // printed in a single run.
  set_line(run / "file.cio", 55, "               0    | run variant");
  // A second run in the same directory with the repetition switched off. It writes the save files
  // anew, so before.sav now holds a single pass and lines up with the days of output.rch.
  ASSERT_EQ(run_in(run, console), 0) << console;
  std::vector<double> inflow;
  // Rows are picked by their first two words and must have at least six. Headings and the rows of
  // the other reaches fall through; the sixth word of a row is the inflow.
  for (const std::string& l : lines_of(run / "output.rch")) {
    std::istringstream in(l);
    std::string tag, reach, gis, mon, area, flow_in;
    if (in >> tag >> reach >> gis >> mon >> area >> flow_in && tag == "REACH" && reach == "3")
      inflow.push_back(std::stod(flow_in));
  }
  // More rows than days are allowed, since rows for longer periods may follow the daily ones; the
  // comparison uses the first 1095.
  ASSERT_GE(inflow.size(), days);
  const std::vector<double> stored = save_water(run / "before.sav");
  EXPECT_EQ(inflow[0], 0.0);
  int compared = 0;
  for (std::size_t d = 0; d < days; ++d) {
    // The save file gives m3 for the day and the reach file m3/s, and a day has 86400 s: 86400 m3
    // are 1 m3/s.
    const double expected = stored[d] / 86400.0;
    // Flows close to zero are passed over, as a tolerance relative to such a value would be finer
    // than the printed digits.
    if (expected < 1e-6) continue;
    EXPECT_NEAR(inflow[d], expected, 1e-3 * expected) << "day " << d + 1;
    ++compared;
  }
  // Makes sure that the skipping above left a real comparison: more than 1000 of the 1095 days
  // must have been checked.
  EXPECT_GT(compared, 1000);

  // Its drainage area is that of the store it reads, as in list order.
  bool area_seen = false;
  for (const std::string& l : lines_of(run / "output.rch"))
    if (l.rfind("REACH    3", 0) == 0) {
      // The first row of reach 3 is enough, as the loop stops there. The area is compared as
      // printed, 26 km2. Reading the store early must not leave the reach with the area of a store
      // that is still empty.
      std::istringstream in(l);
      std::string tag, reach, gis, mon, area;
      in >> tag >> reach >> gis >> mon >> area;
      EXPECT_EQ(area, "0.2600E+02");
      area_seen = true;
      break;
    }
  // Fails the test if no row of reach 3 was found, in which case the comparison inside the loop
  // would not have run.
  EXPECT_TRUE(area_seen);
}

// A transfer whose destination's route comes earlier in the list reaches it
// the next day: what the route of reach 2 adds to its inflow store (the save
// after it less the save before) is what the transfer took from reach 1 the
// day before (the save of store 4 before it less the one after).
TEST(UserMistakes, ATransferBeforeItsDestinationReachesItTheNextDay) {
  okav_test::ScratchDir scratch("user_mistakes");
  const fs::path run = scratch / "run";
  copy_sample(run, "transfer");
  ASSERT_EQ(line_of(run / "fig.fig", 16).substr(0, 22), " route         2     5");
  move_lines(run / "fig.fig", 13, 15, 18);  // the transfer after route 2
  // Lines 13-14 route 2, 15-17 the transfer.
  insert_lines(run / "fig.fig", 18, {" save          9     4     5     0     0", "          src_after.sav"});
  insert_lines(run / "fig.fig", 15, {" save          9     2     6     0     0", "          dst_after.sav"});
  insert_lines(run / "fig.fig", 13, {" save          9     2     7     0     0", "          dst_front.sav",
                                     " save          9     4     8     0     0", "          src_front.sav"});
  std::string console;
  ASSERT_EQ(run_in(run, console), 0) << console;
  EXPECT_NE(console.find("fig.fig, line 17: the route command of reach 2 takes the water of the "
                         "transfer command of line 22 a day late"),
            std::string::npos)
      << console;
  const auto src_before = save_water(run / "src_front.sav");
  const auto src_after = save_water(run / "src_after.sav");
  const auto dst_before = save_water(run / "dst_front.sav");
  const auto dst_after = save_water(run / "dst_after.sav");
  ASSERT_EQ(dst_after.size(), 3u * 365u);
  // On the first day the transfer has not run when reach 2 is routed, so the route must leave its
  // inflow store as it found it.
  EXPECT_EQ(dst_after[0], dst_before[0]);
  int moved = 0;
  for (std::size_t d = 1; d < dst_after.size(); ++d) {
    // What left store 4 on the day before, `d - 1`, against what entered store 2 on day `d`.
    // Comparing the same day on both sides would test the usual order, with the transfer ahead of
    // the route.
    const double taken = src_before[d - 1] - src_after[d - 1];
    const double received = dst_after[d] - dst_before[d];
    // Both sides are small differences of large printed numbers, so the tolerance grows with the
    // stores themselves: 1e-4 of their sum, and 0.001 m3 for days when both are near zero.
    EXPECT_NEAR(received, taken, 1e-4 * (src_before[d - 1] + dst_after[d]) + 1e-3) << "day " << d + 1;
    if (taken > 1.0) ++moved;
  }
  EXPECT_GT(moved, 60);  // June to August of three years
}

// What the record layer takes as one number and what it refuses, in a
// fixed-column field and on a free-format line, read from a file so that
// the message can name it.
struct Layer {
  // One line of text and what reading two numbers from it must give: either the two values or a
  // refusal with a given text.
  const char* what;
  const char* line;
  // Chooses the reader: two fields of five columns with one implied decimal when true, free format
  // when false. The same text can mean different things to the two.
  bool fixed;
  const char* refusal;  // what the message says when refused, else nullptr
  float first, second;  // the values read when accepted
};

TEST(UserMistakes, NumbersAsWrittenInFixedColumnsAndFreeFormat) {
  // The expected refusals, shared by several rows. The last one spells out both readings of a
  // comma, since in free format the program cannot know which was meant.
  const char* off = "is no number: a blank inside the number";
  const char* comma = "is no number: a decimal comma";
  const char* both = "\"0,3\" is either two values, 0 and 3, which leave the line more numbers "
                     "than the 2 values read from it, or the number 0.3 written with a decimal "
                     "comma: write 0.3";
  // In fixed columns a sign may stand apart: "  - 5" is -5 with one implied decimal, -0.5. A blank
  // between digits may not. In free format a comma is suspect only if it leaves a number over:
  // "18,5" alone supplies the two values asked for, 18 and 5, while "0,3 10.2" holds three numbers
  // for two.
  const Layer table[] = {
      {"padding before and after the fixed fields", " 18.5 10.2 ", true, nullptr, 18.5f, 10.2f},
      {"a value one column off", "  18.5 10.2", true, off, 0, 0},
      {"a sign apart from its digits", "  - 5 10.2", true, nullptr, -0.5f, 10.2f},
      {"a sign apart from its digits, then one column off", " - 5 1 0.2", true, off, 0, 0},
      {"a decimal comma in a fixed field", " 18,5 10.2", true, comma, 0, 0},
      {"an implied decimal without a point", "  185  102", true, nullptr, 18.5f, 10.2f},
      {"blanks between free-format values", "  18.5 10.2", false, nullptr, 18.5f, 10.2f},
      {"a comma and a blank between free-format values", "18.5, 10.2", false, nullptr, 18.5f,
       10.2f},
      {"two free-format values parted by a comma alone", "18.5,10.2", false, nullptr, 18.5f,
       10.2f},
      {"a comma before a point", "9,0.999429 | share", false, nullptr, 9.0f, 0.999429f},
      {"digits, a comma and digits for the two values of the line", "18,5 | two", false,
       nullptr, 18.0f, 5.0f},
      {"a decimal comma leaving a number over", "0,3 10.2", false, both, 0, 0},
      {"a decimal comma on the second value", "1.5 0,3 10.2", false,
       "item value 2 of 2: \"0,3\" is either two values", 0, 0},
  };
  okav_test::ScratchDir dir("user_mistakes");
  dir.enter();
  // The reading runs inside the test program here, so a fatal error must raise an exception that
  // fatal_message can catch instead of ending the process. The old behaviour is put back at the
  // end of the test.
  okav::set_fatal_throws(true);
  static const okav::io::Format two("(2f5.1)");
  for (const Layer& c : table) {
    SCOPED_TRACE(c.what);
    spill(dir / "values.txt", std::string("title\n") + c.line + "\n");
    okav::io::InFile f;
    ASSERT_TRUE(f.open("values.txt"));
    ASSERT_TRUE(f.next_line());
    // None of the rows reads -1, so a variable the reader did not set shows up in the comparison.
    float a = -1.0f, b = -1.0f;
    auto read = [&] {
      return c.fixed ? okav::io::read_fmt(f, two, a, b) : okav::io::read_list(f, a, b);
    };
    if (c.refusal) {
      // The message is checked in two parts, the place and the reason, because a refusal with the
      // right reason at the wrong line would be of little use to the user.
      const std::string message = okav_test::fatal_message([&] { read(); });
      EXPECT_NE(message.find("values.txt, line 2"), std::string::npos) << message;
      EXPECT_NE(message.find(c.refusal), std::string::npos) << message;
    } else {
      EXPECT_EQ(read(), okav::io::ReadResult::Ok);
      // Exact equality is meant: the decimal text must give the same float as the literal, also
      // where the point is implied, as in 185 for 18.5.
      EXPECT_EQ(a, c.first);
      EXPECT_EQ(b, c.second);
    }
  }
  okav::set_fatal_throws(false);
}

// A range message shows the value as written, and as read where that prints
// otherwise; a value whose text is no longer known is shown as read.
TEST(UserMistakes, RangeMessagesShowTheValueAsWritten) {
  okav_test::ScratchDir dir("user_mistakes");
  dir.enter();
  spill(dir / "values.txt", "title\n  1200  0.5\n");
  okav::io::InFile f;
  ASSERT_TRUE(f.open("values.txt"));
  ASSERT_TRUE(f.next_line());
  float a = 0.0f, b = 0.0f;
  static const okav::io::Format two("(f6.2,f5.1)");
  ASSERT_EQ(okav::io::read_fmt(f, two, a, b), okav::io::ReadResult::Ok);
  // The six columns "  1200" read with two implied decimals give 12. Text and value now differ,
  // which the first message below depends on.
  EXPECT_EQ(a, 12.0f);
  okav::set_fatal_throws(true);
  // 12 lies outside the range, but a user who looks for 12 in the file will not find it, so the
  // message gives 1200 as well.
  const std::string m = okav_test::fatal_message(
      [&] { okav::limits::require_within(f, 2, "FRACTION", a, 0.0f, 1.0f); });
  EXPECT_NE(m.find("the value \"1200\" (read as 12) lies outside 0 to 1"), std::string::npos)
      << m;
  // 0.5 prints as it was written, and the message shows it once, without quotes and without a
  // second form.
  const std::string same = okav_test::fatal_message(
      [&] { okav::limits::require_at_most(f, 2, "SHARE", b, 0.25f); });
  EXPECT_NE(same.find("the value 0.5 is above 0.25"), std::string::npos) << same;
  // The value -7 is handed over directly and was not read from the line, so there is no text to
  // quote and the number alone is shown.
  const std::string unknown = okav_test::fatal_message(
      [&] { okav::limits::require_not_negative(f, 2, "DEPTH", -7.0f); });
  EXPECT_NE(unknown.find("the value -7 is negative"), std::string::npos) << unknown;
  okav::set_fatal_throws(false);
}

// A whole number written with a point, a negative HRU share, and values that
// would overflow a computation after start-up: each refused at its own line
// and item, before the first day.
const std::vector<Case>& value_cases() {
  // Static because the cases below keep this pointer and use it when their edits run, after this
  // function has returned.
  static const char* const pointed = "the layout holds an integer there, written without a point";
  static const std::vector<Case> c = {
      value_case("a carbon model written 2.", "basins.bsn", 103, "2.", "CARBON_OPTION", pointed),
      value_case("a carbon model written 2.0", "basins.bsn", 103, "2.0", "CARBON_OPTION", pointed),
      value_case("a carbon model written 2.5", "basins.bsn", 103, "2.5", "CARBON_OPTION", pointed),
      value_case("a septic type written 1.", "h8.sep", 2, "1.", "ISEP_TYP", pointed),
      value_case("the water-quality printing switch written 1.", "file.cio", 80, "1.",
                 "in-stream water-quality printing", pointed),
      // The same in the fixed columns of the command list, a management
      // operation and an HRU line of a subbasin file.
      columns_case("a command's first number written 1.", "fig.fig", 4, 23, "    1.",
                   "first number", pointed),
      columns_case("a command's second number written 0.", "fig.fig", 4, 29, "    0.",
                   "second number", pointed),
      columns_case("an operation code written 4.", "cornsoy.mgt", 33, 17, "4.", "operation code",
                   pointed),
      columns_case("an operation's first parameter written 1.", "cornsoy.mgt", 33, 20, "  1.",
                   "parameter 1", pointed),
      columns_case("a landscape-routing flag written 1.", "sub1.sub", 62, 105, "    1.",
                   "landscape-routing flag", pointed),
      value_case("a negative HRU share", "h1.hru", 2, "-0.3000", "HRU_FR", "is negative"),
      value_case("tile drains 1e-38 mm apart", "h6.sdr", 3, "1e-38", "SDRAIN", "lies outside 1 to"),
      value_case("tile drains 1e-38 mm apart by the basin's default", "basins.bsn", 119, "1e-38",
                 "SDRAIN_DEFAULT", "lies outside 1 to"),
      {"a routing unit of 1e-38 km2", "landscape",
       [](const fs::path& d) {
         set_line(d / "sub2u1.rtu", 3, "           1e-38    | DARU_KM");
         return std::vector<std::string>{"sub2u1.rtu, line 3", "DARU_KM", "\"1e-38\"",
                                         "lies outside 1e-06 to"};
       }},
      {"a blank reach-file name on the second route command", "",
       [](const fs::path& d) {
         set_line(d / "fig.fig", 13, "                       reach2.swq");
         return std::vector<std::string>{"fig.fig, line 13", "reach file",
                                         "the file-name field (columns 11-23) is blank",
                                         "route command of line 12"};
       }},
      {"a plant of land-cover class 9", "",
       [](const fs::path& d) {
         set_line(d / "plant.dat", 1, "   1 CORN  9   Corn (grain maize)");
         return std::vector<std::string>{"plant.dat, line 1", "IDC", "9", "lies outside 0 to 7"};
       }},
      {"a plant of land-cover class -1", "",
       [](const fs::path& d) {
         set_line(d / "plant.dat", 6, "   2 SOYB -1   Soybean");
         return std::vector<std::string>{"plant.dat, line 6", "IDC", "lies outside 0 to 7"};
       }},
      // A pond surface so small that the area-volume curve through it leaves
      // the range of reals in the first year.
      value_case("a pond surface of 5e-39 ha", "sub1.pnd", 4, "5e-39", "PND_PSA",
                 "lies outside 0.0001 to", "the value 5e-39"),
      value_case("a wetland surface of 1e-37 ha", "sub1.pnd", 32, "1e-37", "WET_MXSA",
                 "lies outside 0.0001 to", "the value 1e-37"),
      {"a missing plant database", "",
       [](const fs::path& d) {
         // Nothing in the control file is changed; the database it names is taken away. The
         // refusal is placed at the line that names the file, where the user can correct the name.
         fs::remove(d / "plant.dat");
         return std::vector<std::string>{"input file file.cio, line 49, item plant database",
                                         "\"plant.dat\"", "cannot be opened"};
       }},
      columns_case("a letter in a command's store field", "fig.fig", 4, 17, "    1x",
                   "hydrograph store number", "columns 17-22"),
      {"a routing unit of 0 km2 whose shares place HRUs in it", "landscape",
       [](const fs::path& d) {
         // An area of 0 might be admitted for a unit without land. It is refused here because the
         // shares of the file put HRUs in the unit, and a share of no area has no meaning.
         set_line(d / "sub2u1.rtu", 3, "       0.000    | DARU_KM");
         return std::vector<std::string>{"sub2u1.rtu, line 3", "DARU_KM", "has no area",
                                         "place HRUs in it"};
       }},
      {"a wet-after-dry probability of 1e-38", "",
       [](const fs::path& d) {
         std::string l = line_of(d / "sub2.wgn", 12);
         // Replaces the first of the line's six-column fields, January, and keeps the rest. The
         // value lies between 0 and 1 and would pass a plain check of a probability; the refusal
         // concerns what it leads to together with the other statistics of the month.
         set_line(d / "sub2.wgn", 12, " 1e-38" + l.substr(6));
         return std::vector<std::string>{"sub2.wgn, line 12", "PR_W wet after dry", "month 1",
                                         "more than any climate brings"};
       }},
      value_case("a management code beyond the records' four columns", "cornsoy.mgt", 2, "10000",
                 "NMGT", "lies outside -999 to 9999", "10000"),
      {"a blank line in an HRU file, shifting the values below it", "",
       [](const fs::path& d) {
         set_line(d / "h1.hru", 9, "");
         return std::vector<std::string>{"h1.hru, line 18", "RIP_FR",
                                         "line 9 of h1.hru is blank",
                                         "from line 9 on each value may be read for the item of "
                                         "the line above it"};
       }},
  };
  return c;
}

TEST(UserMistakes, PointedIntegersNegativeSharesAndOverflowingValuesAreRefusedAtTheirLine) {
  for (const Case& c : value_cases()) run_refused(c);
}

// The outlet is the store the network ends in, whatever the list's order:
// the sample's list with reach 1's route last (read a day late by the add
// of reaches 1 and 2) and no save of the outlet says nothing of the lake's
// store, which no command reads.  A second save under the same number leaves the first
// file with its heading only, which the screen says.
TEST(UserMistakes, StartUpLinesNameTheOutletWhereTheNetworkEndsAndAnEmptiedSave) {
  okav_test::ScratchDir scratch("user_mistakes");
  const fs::path run = scratch / "run";
  copy_sample(run, "");
  ASSERT_EQ(line_of(run / "fig.fig", 25).substr(0, 34), " save          9    11     1     0");
  auto v = lines_of(run / "fig.fig");
  v.erase(v.begin() + 23, v.begin() + 26);  // the comment and the save of the lake's outflow
  write_lines(run / "fig.fig", v);
  move_lines(run / "fig.fig", 10, 11, 24);  // reach 1's route last, before the finish
  std::string console;
  ASSERT_EQ(run_in(run, console), 0) << console;
  EXPECT_NE(console.find("the add command reads hydrograph store 4 a day late"),
            std::string::npos)
      << console;
  // Store 11 has no reader left, not even a save, and is still no loss of water because it is the
  // outlet. An outlet taken to be the store of the last route in the list would be store 4 here,
  // and the lake would be reported wrongly.
  EXPECT_EQ(console.find("no command reads hydrograph store"), std::string::npos) << console;

  // Cut reach 2 off (its store written over by an add of its own store):
  // the lake is still the outlet, and the cut-off reach is named.
  copy_sample(scratch / "cut", "");
  set_line(scratch / "cut" / "fig.fig", 14, " add           5     6     4     4     0");
  ASSERT_EQ(run_in(scratch / "cut", console), 0) << console;
  EXPECT_NE(console.find("fig.fig, line 12: no command reads hydrograph store 5, which the route "
                         "command writes: its water leaves the watershed there, besides the "
                         "outlet's (store 11, line 22)"),
            std::string::npos)
      << console;

  copy_sample(scratch / "saves", "");
  insert_lines(scratch / "saves" / "fig.fig", 27,
               {" save          9    10     1     0     0", "          reach3.sav"});
  ASSERT_EQ(run_in(scratch / "saves", console), 0) << console;
  EXPECT_NE(console.find("save file 1 of line 27 of fig.fig is named again; the earlier file, "
                         "outlet.sav, is closed and stays empty but for its heading: the records "
                         "of both commands go to the file named on line 28"),
            std::string::npos)
      << console;
  // Six lines are the heading alone. The second file must have more, which shows that the records
  // went there and were not lost.
  const auto first = lines_of(scratch / "saves" / "outlet.sav");
  EXPECT_EQ(first.size(), 6u);  // three title lines, two blank lines and the column heading
  EXPECT_GT(lines_of(scratch / "saves" / "reach3.sav").size(), 6u);
}

// A pesticide application the management file admits (100,000 kg/ha, far
// below its bound of 1e7) prints every amount of the summary in output.std:
// the amounts beyond the F15.4 field's ten whole digits shed decimals
// rather than fill the field with asterisks, and the others keep their
// bytes.
TEST(UserMistakes, AnAdmittedPesticideApplicationPrintsItsAmountsInTheSummary) {
  okav_test::ScratchDir scratch("user_mistakes");
  const fs::path run = scratch / "run";
  copy_sample(run, "");
  const std::string l = line_of(run / "cornsoy.mgt", 35);  // the atrazine application
  // The rate is found by its full field of twelve characters. Its replacement, "100000.00000", has
  // twelve as well, so the fields behind it stay in their columns.
  const std::size_t at = l.find("     1.50000");
  ASSERT_NE(at, std::string::npos);
  set_line(run / "cornsoy.mgt", 35, l.substr(0, at) + "100000.00000" + l.substr(at + 12));
  std::string console;
  ASSERT_EQ(run_in(run, console), 0) << console;
  const std::string std_file = slurp(run / "output.std");
  const std::size_t summary = std_file.find("AVERAGE ANNUAL PESTICIDE SUMMARY DATA");
  ASSERT_NE(summary, std::string::npos);
  // Reads from the summary's title on, since earlier tables of the same file may hold lines with
  // an equals sign too.
  std::istringstream in(std_file.substr(summary));
  std::string line;
  int amounts = 0;
  double applied = 0.0;
  while (std::getline(in, line) && amounts < 8) {
    const std::size_t eq = line.find(" = ");
    // Headings and blank lines are passed over without being counted; an amount is a line with " =
    // ".
    if (eq == std::string::npos) continue;
    ++amounts;
    // The number fills the 15 columns after the equals sign, and the unit must start right behind
    // them, at offset 18. A field that had grown to hold a longer number would push the unit to
    // the right and fail the second check.
    const std::string field = line.substr(eq + 3, 15);
    EXPECT_EQ(field.find('*'), std::string::npos) << line;
    EXPECT_EQ(line.substr(eq + 18), " mg/ha") << line;
    if (line.find("APPLIED") != std::string::npos) applied = std::stod(field);
  }
  // Fails if the summary ended before eight amounts were seen, in which case the checks in the
  // loop would have covered fewer lines than meant.
  EXPECT_EQ(amounts, 8);
  // The yearly amount applied over the watershed runs beyond the field's
  // ten whole digits (1e10 mg/ha).
  EXPECT_GT(applied, 1.0e10);
}

}  // namespace
