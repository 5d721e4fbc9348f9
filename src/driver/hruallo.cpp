// Sizing of the HRUs of one subbasin file: soil layers, management and
// practice schedule length, plantings, pesticides in use and landscape routing.
#include <algorithm>
#include <string>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "driver/sizing.hpp"
#include "input/input.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "state/modparm.hpp"
#include "state/ragged.hpp"

namespace okav {

namespace {

// Most records of one scheduled-practice file, the same bound as the
// operation lines of a management file: the schedule tables are sized by the
// longest file for every HRU.
constexpr int PRACTICE_RECORDS_MAX = 1000;

using sizing::skip_required;

void mark_pesticide(int id, const Text<13>& file, int line) {
  if (id < 1) return;
  if (id > PEST_DB_MAX)
    fatal_range(file.str(), line, "pesticide", "of the pesticide database (PSTFLG)", id, 1,
                PEST_DB_MAX);
  PSTFLG(id) = 1;
}

// Opens a file that HRU line `line` of the subbasin file names in its field
// at column `col` (the subbasin file's current line): a blank name or a file
// that cannot be opened ends the run naming the subbasin file and the line,
// and the name as written there.
void open_hru_input(io::InFile& f, const Text<13>& name, std::string_view what, int line,
                    int col) {
  const io::InFile& sub = sizing::SUBBASIN_FILE;
  if (name.blank())
    fatal_input(sub.name(), line, what,
                "the HRU line names no " + std::string(what) + " (columns are 13 wide)");
  if (!f.open(name.str()))
    fatal_input(sub.name(), line, what,
                quoted_name_as_written(name.trimmed(), name_field(sub.current(), col).view()) +
                    " cannot be opened (missing or unreadable)");
}

// Number of layers of a soil file: the leading depths above 0.001 mm on line 8.
void size_soil(const Text<13>& name, int line) {
  static const io::Format depths("(27x,25f12.2)");
  io::InFile f;
  open_hru_input(f, name, "soil file", line, 27);
  skip_required(f, 7, "soil line", "the soil file has fewer than 8 lines");
  if (!f.next_line())
    fatal_input(name.str(), 8, "layer depths", "the soil file has fewer than 8 lines");
  float z[25] = {};
  io::ReadTarget t[25];
  for (int k = 0; k < 25; ++k) t[k] = io::target(z[k]);
  if (io::read_fmt_named_targets_str(f.current(), "SOL_Z", depths, t, 25) == io::ReadResult::Bad)
    fatal_input(name.str(), 8, "layer depths", "a depth field is not a number");
  int layers = 0;
  while (layers < 25 && z[layers] > 0.001f) ++layers;
  // The soil reader gives a profile without a first depth 10 layers.
  if (layers == 0) layers = 10;
  LAYER_MAX = std::max(LAYER_MAX, layers);
}

// Operation lines of a management file (at most 1000 after the 30 header lines).
void size_management(int j, const Text<13>& name, int line) {
  static const io::Format code_field("(16x,i2)");
  static const io::Format param_field("(19x,i4)");
  io::InFile f;
  open_hru_input(f, name, "management file", line, 14);
  skip_required(f, 30, "management header", "the management file has fewer than 30 lines");
  int operations = 1;
  int plantings = 0;
  for (int n = 1; n <= 1000 && f.next_line(); ++n) {
    ++operations;
    int code = 0, param = 0;
    io::ReadTarget code_target[] = {io::target(code)}, param_target[] = {io::target(param)};
    if (io::read_fmt_named_targets_str(f.current(), "operation code", code_field, code_target, 1) !=
        io::ReadResult::Ok)
      continue;
    if (io::read_fmt_named_targets_str(f.current(), "parameter 1", param_field, param_target, 1) !=
        io::ReadResult::Ok)
      param = 0;
    if (code == 1) ++plantings;
    if (code == 4 || code == 15) mark_pesticide(param, name, f.line_number());
  }
  MGT_OPS_MAX = std::max(MGT_OPS_MAX, operations);
  CROP_SEQ_MAX = std::max(CROP_SEQ_MAX, plantings);
  // The HRU's own share of the schedule and rotation tables: its operations,
  // and its plantings plus the crop growing at the start (at least 2, as the
  // watershed's capacity).
  MGT_SCHEDULE_SHAPE.set(j, operations);
  CROP_SEQ_SHAPE.set(j, std::max(plantings + 1, 2));
}

// Records of a scheduled-practice file: every line after the title is one
// dated practice.  The practice schedule shares the management schedule's
// capacity, which must also hold every practice record and one empty entry
// after the last, where the daily walk of the schedule stops.  A file that is
// named but missing is read as empty.
void size_practices(int j, const Text<13>& name) {
  // Every HRU holds at least the empty entry that stops the daily walk.
  PRACTICE_SHAPE.set(j, 1);
  if (name.blank()) return;
  io::InFile f;
  if (!f.open(name.str())) return;
  if (!f.next_line()) return;
  int records = 0;
  while (f.next_line()) {
    if (records >= PRACTICE_RECORDS_MAX)
      fatal_input(name.str(), f.line_number(), "scheduled practice",
                  "the file holds more than " + std::to_string(PRACTICE_RECORDS_MAX) +
                      " practice records");
    ++records;
  }
  MGT_OPS_MAX = std::max(MGT_OPS_MAX, records + 1);
  PRACTICE_SHAPE.set(j, records + 1);
}

// Pesticide ids of a chemical file: the first value of every line from line 12.
void size_chemicals(const Text<13>& name) {
  io::InFile f;
  if (!f.open(name.str())) return;
  if (!f.skip(11)) return;
  while (f.next_line()) {
    int id = 0;
    if (io::read_list_str(f.current(), id) == io::ReadResult::Ok) mark_pesticide(id, name, f.line_number());
  }
}

}  // namespace

void HRUALLO() {
  static const io::Format flag_field("(104x,i6)");
  io::InFile& sub = sizing::SUBBASIN_FILE;
  for (int j = SIZING_FIRST_HRU; j <= HRU_MAX; ++j) {
    if (!sub.next_line()) break;
    const std::string line = sub.current();
    int flag = 0;
    io::refuse_tab_before(sub.name(), sub.line_number(), line, 110, "HRU line");
    if (io::read_fmt_str(line, flag_field, flag) == io::ReadResult::Bad) {
      io::refuse_pointed_integer(sub.name(), sub.line_number(), "landscape-routing flag",
                                 line.size() > 104 ? std::string_view(line).substr(104, 6)
                                                   : std::string_view());
      fatal_input(sub.name(), sub.line_number(), "landscape-routing flag",
                  landscape_flag_detail(line));
    }
    if (flag > 0) LANDSCAPE_ROUTING_FLAG = 1;
    // The eight file names of the HRU (columns 1-104), before any output
    // file is opened.
    for (int col = 1; col <= 92; col += 13) {
      sizing::refuse_output_name(sub.name(), sub.line_number(), "HRU file name",
                                 name_field(line, col));
    }
    size_soil(lower_name(name_field(line, 27)), sub.line_number());
    size_management(j, lower_name(name_field(line, 14)), sub.line_number());
    size_chemicals(lower_name(name_field(line, 40)));
    size_practices(j, lower_name(name_field(line, 66)));
  }
}

}  // namespace okav
