// Sizing pre-pass: every capacity of the model state is counted from the
// inputs before anything is allocated.  Each input is read only as far as the
// counts need and closed again.
#include <algorithm>
#include <climits>
#include <limits>
#include <string>
#include <string_view>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "driver/sizing.hpp"
#include "input/command_codes.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "io/output_units.hpp"
#include "state/modparm.hpp"
#include "state/ragged.hpp"

namespace okav {

namespace sizing {

namespace {
void open_named_required(io::InFile& f, const Text<13>& name, const Text<13>* written,
                         std::string_view what, std::string_view named_in, int line) {
  if (name.blank()) fatal_input(named_in, line, what, "the line names no " + std::string(what));
  if (!f.open(name.str()))
    fatal_input(named_in, line, what,
                "the " + std::string(what) + " " +
                    (written ? quoted_name_as_written(name.trimmed(), written->view())
                             : quoted_name_as_written(name.trimmed())) +
                    " named here cannot be opened (missing or unreadable)");
}
}  // namespace

void open_required(io::InFile& f, const Text<13>& name, std::string_view what,
                   std::string_view named_in, int line) {
  open_named_required(f, name, nullptr, what, named_in, line);
}

void open_required(io::InFile& f, const Text<13>& name, const Text<13>& written,
                   std::string_view what, std::string_view named_in, int line) {
  open_named_required(f, name, &written, what, named_in, line);
}

void skip_required(io::InFile& f, int n, std::string_view item, std::string_view detail) {
  for (int k = 0; k < n; ++k)
    if (!f.next_line()) fatal_input_form(f.name(), f.line_number() + 1, item, detail);
}

io::InFile SUBBASIN_FILE;

void refuse_output_name(std::string_view file, int line, std::string_view item, Text<13> name) {
  CAPS(name);
  const std::string_view full = name.trimmed();
  const std::string_view first = full.substr(0, full.find_first_of(" \t"));
  if (first.empty() || !io::is_run_output_name(first)) return;
  fatal_input(file, line, item,
              "the input \"" + std::string(full) + "\" has " +
                  (first == full ? "" : "in its first part ") +
                  "the name of one of the run's output files, which the run would "
                  "overwrite; give the input a name of its own");
}

void check_range(std::string_view file, int line, std::string_view item, long long value,
                 long long lo, long long hi) {
  if (value >= lo && value <= hi) return;
  if (lo == limits::NOT_GIVEN)
    fatal_input(file, line, item,
                "the value " + std::to_string(value) + " is above the largest allowed, " +
                    std::to_string(hi));
  fatal_input(file, line, item,
              "the value " + std::to_string(value) + " lies outside " + std::to_string(lo) +
                  ".." + std::to_string(hi));
}

}  // namespace sizing

namespace {

// Whether columns col..col+width-1 of a line are blank.
bool field_text_blank(const std::string& line, std::size_t col, std::size_t width) {
  if (col - 1 >= line.size()) return true;
  return line.substr(col - 1, width).find_first_not_of(" \t\r") == std::string::npos;
}

// Whether a line reads as a command line: not a comment, a code of 0 to 18
// written in columns 11-16 and whole numbers (or blanks) in columns 17-28.
bool reads_as_command_line(const std::string& line) {
  if (line.empty() || line[0] == '*') return false;
  auto field = [&line](std::size_t col, std::size_t width, bool required) {
    const std::string f = col - 1 < line.size() ? line.substr(col - 1, width) : std::string();
    const std::size_t a = f.find_first_not_of(' ');
    if (a == std::string::npos) return required ? -1 : 0;
    const std::size_t b = f.find_last_not_of(' ');
    std::size_t k = a + (f[a] == '-' || f[a] == '+' ? 1 : 0);
    if (k > b) return -1;
    for (; k <= b; ++k)
      if (f[k] < '0' || f[k] > '9') return -1;
    return f[a] == '-' ? -2 : std::stoi(f.substr(a, b - a + 1));
  };
  const int code = field(11, 6, true);
  return code >= 0 && code <= 18 && field(17, 6, false) != -1 && field(23, 6, false) != -1;
}

using sizing::open_required;
using sizing::skip_required;

constexpr const char* cio_name = "file.cio";

const std::string& required_cio_line(io::InFile& f, std::string_view detail) {
  if (!f.next_line()) fatal_input(cio_name, f.line_number() + 1, "file name", detail);
  return f.current();
}

// A file name of file.cio (columns 1-13), refused when it is an output's name.
Text<13> cio_file_name(io::InFile& f, std::string_view detail) {
  const std::string& line = required_cio_line(f, detail);
  refuse_name_past_field(cio_name, f.line_number(), "file name", line, 1);
  const Text<13> name = lower_name_noting_written(name_field(line, 1));
  sizing::refuse_output_name(cio_name, f.line_number(), "file name", name);
  return name;
}

int cio_int(io::InFile& f, std::string_view item, int lo, int hi) {
  int v = 0;
  io::read_list_required(f, item, v);
  sizing::check_range(cio_name, f.line_number(), item, v, lo, hi);
  return v;
}

// Gage total that the control-file reader will use: a total below 1 becomes
// the gages per file (10 when below 1) times the number of files.
int gages_used(int total, int per_file, int files) {
  if (per_file < 1) per_file = 10;
  return total < 1 ? gage_product(per_file, files) : total;
}

// The id on the first line of a database entry: in the columns of `fmt`, or
// (no format) the line's first free-format value.  False when the text there
// is no whole number.
bool entry_id(const std::string& line, const io::Format* fmt, int& id) {
  id = 0;
  const io::ReadResult r =
      fmt ? io::read_fmt_str(line, *fmt, id) : io::read_list_str(line, id);
  if (r == io::ReadResult::Bad) return false;
  if (r != io::ReadResult::Ok) id = 0;
  return true;
}

// An entry's id that cannot be read would leave the entry out of the
// database's tables, so that the file naming it would be blamed: ends the
// run at the database's own line, naming the id's columns and text.
[[noreturn]] void refuse_entry_id(const io::InFile& f, const io::Format* fmt) {
  const std::string_view line = f.current();
  if (fmt) {
    const int w = fmt->descs().front().w;
    io::refuse_unreadable_value(f.name(), f.line_number(), "ID", "columns 1-" + std::to_string(w),
                                line.substr(0, static_cast<std::size_t>(w)), io::ReadTarget::Int,
                                io::kBlankFieldAdvice);
  }
  const std::size_t a = std::min(line.size(), line.find_first_not_of(" \t"));
  const std::size_t b = std::min(line.size(), line.find_first_of(" \t,", a));
  io::refuse_unreadable_value(f.name(), f.line_number(), "ID", "the value",
                              line.substr(a, b - a), io::ReadTarget::Int);
}

// Largest id of a database whose entries are `lines_per_entry` lines, the id
// read from the first line of each entry (see entry_id); entries cut short
// by the end of the file are not counted.  Floor 1.  An id that cannot be
// read before the entry of id 0 (or a blank one), where the reader stops,
// is refused.
int database_capacity(io::InFile& f, int lines_per_entry, int id_limit, const io::Format* fmt) {
  int largest = 0;
  bool ended = false;
  while (f.next_line()) {
    int id = 0;
    if (!entry_id(f.current(), fmt, id) && !ended) refuse_entry_id(f, fmt);
    if (id == 0) ended = true;
    // An id beyond the database's name table is refused before it sizes
    // anything (the reader would refuse it too).
    if (id > id_limit) sizing::check_range(f.name(), f.line_number(), "database id", id, 1, id_limit);
    bool complete = true;
    for (int k = 1; k < lines_per_entry && complete; ++k) complete = f.next_line();
    if (!complete) break;
    largest = std::max(largest, id);
  }
  return std::max(largest, 1);
}

int scan_database(const Text<13>& name, int lines_per_entry, int id_limit,
                  const io::Format* fmt) {
  io::InFile f;
  if (name.blank() || !f.open(name.str())) return 1;
  return database_capacity(f, lines_per_entry, id_limit, fmt);
}

// Running rule of the recorded-input capacities.
void raise_record_capacity(int& capacity, int first_number) {
  // first_number is checked against limits::OBJECT_NUMBER by the caller.
  capacity = std::max(capacity + 1, first_number);
}

// What the sizing takes from the master control file.
struct ControlCounts {
  Text<13> fig;
  int fig_line;
  int step;
  int precip_files, precip_total, precip_per_file;
  int temp_files, temp_total, temp_per_file;
  int solar_total, humid_total, wind_total;
  Text<13> bsn, plant, till, pest, fert, urban, septic;
  int septic_line;
};

// Every capacity starts from nothing (the reaches, routing units and stores
// from one) before the inputs are counted.
void reset_capacities() {
  HRU_MAX = 0;
  SUBBASIN_MAX = 0;
  REACH_MAX = 1;
  RESERVOIR_MAX = 0;
  ROUTING_UNIT_MAX = 1;
  HYD_STORE_MAX = 1;
  RECHOUR_MAX = 0;
  RECMON_MAX = 0;
  RECYEAR_MAX = 0;
  RECDAY_MAX = 0;
  RECCNST_MAX = 0;
  ULVO_REC_MAX = 0;
  LAYER_MAX = 0;
  CROP_SEQ_MAX = 0;
  MGT_OPS_MAX = 0;
  clear_ragged_shapes();
  PEST_USE_MAX = 0;
  GAGE_MAX = 0;
  YEAR_MAX = 0;
  STEPS_PER_DAY = 0;
  PLANT_DB_MAX = 0;
  URBAN_DB_MAX = 0;
  SEPTIC_DB_MAX = 0;
  FERT_DB_MAX = 0;
  PEST_DB_MAX = 0;
  TILL_DB_MAX = 0;
  SAVE_CMD_COUNT = 0;
  TRANSFER_CMD_COUNT = 0;
  SIZING_FIRST_HRU = 1;
  LANDSCAPE_ROUTING_FLAG = 0;
}

// The master control file, read only for what the sizing needs: the watershed
// configuration file, the years, the sub-daily step, the weather files and gages,
// the basin file and the database names.
ControlCounts read_control_counts() {
  io::InFile cio;
  if (!cio.open(cio_name)) fatal_input(cio_name, 0, "", "the master control file is missing");
  const char* short_cio = "the master control file has fewer than 53 lines";
  skip_required(cio, 6, "title", short_cio);
  const Text<13> fig = cio_file_name(cio, short_cio);
  const int fig_line = cio.line_number();
  YEAR_MAX = cio_int(cio, "number of years to simulate", 1, sizing::limits::YEARS) + 2;
  skip_required(cio, 6, "title", short_cio);
  const int step = cio_int(cio, "sub-daily time step", sizing::limits::NOT_GIVEN, sizing::limits::STEP_MINUTES);
  skip_required(cio, 2, "title", short_cio);
  const int precip_files = cio_int(cio, "number of precipitation files", 0, sizing::limits::WEATHER_FILES);
  const int precip_total = cio_int(cio, "number of precipitation gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  const int precip_per_file = cio_int(cio, "precipitation gages per file", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  skip_required(cio, 1, "temperature source", short_cio);
  const int temp_files = cio_int(cio, "number of temperature files", 0, sizing::limits::WEATHER_FILES);
  const int temp_total = cio_int(cio, "number of temperature gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  const int temp_per_file = cio_int(cio, "temperature gages per file", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  skip_required(cio, 1, "solar radiation source", short_cio);
  const int solar_total = cio_int(cio, "number of solar radiation gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  skip_required(cio, 1, "relative humidity source", short_cio);
  const int humid_total = cio_int(cio, "number of relative humidity gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  skip_required(cio, 1, "wind speed source", short_cio);
  const int wind_total = cio_int(cio, "number of wind speed gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  skip_required(cio, 16, "title", short_cio);  // lines 31-46
  const Text<13> bsn = cio_file_name(cio, short_cio);
  skip_required(cio, 1, "title", short_cio);
  const Text<13> plant = cio_file_name(cio, short_cio);
  const Text<13> till = cio_file_name(cio, short_cio);
  const Text<13> pest = cio_file_name(cio, short_cio);
  const Text<13> fert = cio_file_name(cio, short_cio);
  const Text<13> urban = cio_file_name(cio, short_cio);
  Text<13> septic;
  int septic_line = 0;
  if (cio.skip(24) && cio.next_line()) {
    septic_line = cio.line_number();
    refuse_name_past_field(cio_name, septic_line, "septic database", cio.current(), 1);
    septic = lower_name_noting_written(name_field(cio.current(), 1));
    sizing::refuse_output_name(cio_name, cio.line_number(), "septic database", septic);
  }
  cio.close();
  return {fig, fig_line, step, precip_files, precip_total, precip_per_file,
          temp_files, temp_total, temp_per_file, solar_total, humid_total, wind_total, bsn,
          plant, till, pest, fert, urban, septic, septic_line};
}

// The steps of the day the sub-daily arrays hold: from the control file's step,
// and hourly at least when the basin file's time-step option (line 18) asks for
// Green and Ampt infiltration.
void size_day_steps(int step, const Text<13>& bsn) {
  STEPS_PER_DAY = (step > 0 ? 1440 / step : 1) + 1;
  io::InFile b;
  if (!b.open(bsn.str()))
    fatal_input(bsn.str(), 0, "basin parameter file",
                "the file " + quoted_name_as_written(bsn.trimmed()) +
                    " named on line 47 of file.cio is missing");
  int option = 0;
  if (b.skip(17) && io::read_list(b, option) != io::ReadResult::Ok) option = 0;
  // Only option 1 changes the sizing. A code outside 0-3 is refused by the
  // basin reader, which reads the value the run uses.
  TIME_STEP_OPTION = option;
  if (option == 1) {
    // Green and Ampt runs use hourly arrays; a step shorter than an hour
    // still needs room for every step of the day.
    STEPS_PER_DAY = 24;
    if (step > 0 && 1440 / step > 24) STEPS_PER_DAY = 1440 / step + 1;
  }
}

// The largest id of each reference database (plant, urban, septic, fertiliser,
// pesticide and tillage), and the table of pesticides in use.
void count_databases(const ControlCounts& c) {
  static const io::Format i3("(i3)");
  static const io::Format i4("(i4)");
  PLANT_DB_MAX = scan_database(c.plant, 5, CPNM.size(), nullptr);
  URBAN_DB_MAX = scan_database(c.urban, 2, URBNAME.size(), &i3);
  if (!c.septic.blank()) {
    io::InFile f;
    open_required(f, c.septic, "septic database", cio_name, c.septic_line);
    skip_required(f, 4, "title", "the septic database has fewer than 4 title lines");
    SEPTIC_DB_MAX = database_capacity(f, 3, 999, &i3);
  }
  FERT_DB_MAX = scan_database(c.fert, 1, FERTNM.size(), &i4);
  PEST_DB_MAX = scan_database(c.pest, 1, PNAME.size(), &i3);
  TILL_DB_MAX = scan_database(c.till, 1, TILLNM.size(), &i4);
  PSTFLG.allocate(PEST_DB_MAX);
  PSTFLG = 0;
}

// The watershed configuration file's commands: the subbasins and their HRUs,
// reaches, reservoirs, transfers, recorded inputs, saves, routing units and
// hydrograph stores; returns the number of commands.
int count_commands(const Text<13>& fig, int fig_line) {
  // Only the code, the output store and the first number are counted.  The
  // columns after 28 are not read here: in the alternative command layout
  // column 40 already belongs to a real field, and the configuration reader
  // checks the remaining fields itself.
  static const io::Format command_fields("(10x,3i6)");
  io::InFile f;
  open_required(f, fig, "watershed configuration file", cio_name, fig_line);
  int commands = 0;
  // The last command line and its code: a line after a command without a
  // continuation line that reads as no command line is laid at its door.
  int last_line = 0, last_code = 0;
  // The continuation line the last command took, and whether it reads as
  // a command line (a code typed as one with a continuation line takes
  // the next command line for its own).
  int taken_line = 0;
  bool taken_reads_as_command = false;
  for (;;) {
    if (!f.next_line())
      fatal_input(fig.str(), f.line_number() + 1, "finish command",
                  "the configuration file ends before the command with code 0");
    const std::string& line = f.current();
    if (!line.empty() && line[0] == '*') continue;
    int code = 0, store = 0, num1 = 0;
    if (io::read_fmt_str(line, command_fields, code, store, num1) != io::ReadResult::Ok) {
      // The field that holds no whole number, named by its item.
      static const char* const names[] = {"command code", "hydrograph store number",
                                          "first number"};
      static const io::Format one("(i6)");
      const auto field = [&](int k) {
        const std::size_t at = static_cast<std::size_t>(10 + 6 * k);
        return line.size() > at ? std::string_view(line).substr(at, 6) : std::string_view();
      };
      int bad = 0;
      for (int v = 0; bad < 2 && io::read_fmt_str(field(bad), one, v) == io::ReadResult::Ok;)
        ++bad;
      const std::string columns =
          "columns " + std::to_string(11 + 6 * bad) + "-" + std::to_string(16 + 6 * bad);
      const std::string why = columns + " (the " + names[bad] + ") must hold a whole number";
      if (last_line > 0 && last_line + 1 == f.line_number() && !fig::has_continuation(last_code))
        fig::refuse_line_after_command(f, last_line, last_code, f.line_number(), why);
      if (taken_line > 0 && taken_line + 1 == f.line_number() && taken_reads_as_command)
        fig::refuse_command_taken_as_continuation(f, last_line, last_code, taken_line,
                                                  f.line_number(), why);
      // A whole number written with a point is named by its field.
      for (int k = 0; k < 3; ++k)
        io::refuse_pointed_integer(fig.str(), f.line_number(), names[k], field(k));
      io::refuse_unreadable_value(fig.str(), f.line_number(), names[bad], columns, field(bad),
                                  io::ReadTarget::Int, io::kBlankFieldAdvice);
    }
    ++commands;
    const int command_line = f.line_number();
    fig::require_command_code(f, command_line, code);
    last_line = command_line;
    last_code = code;
    sizing::check_range(fig.str(), command_line, "hydrograph store number", store, sizing::limits::NOT_GIVEN,
                        sizing::limits::OBJECT_NUMBER);
    if (code >= 6 && code <= 13)
      sizing::check_range(fig.str(), command_line, "recorded-input file number", num1, sizing::limits::NOT_GIVEN,
                          sizing::limits::OBJECT_NUMBER);
    taken_line = 0;
    auto continuation = [&]() -> const std::string& {
      if (!f.next_line())
        fatal_input(fig.str(), command_line + 1, "continuation line",
                    "the configuration file ends after a command that needs one");
      taken_line = f.line_number();
      taken_reads_as_command = reads_as_command_line(f.current());
      // Every input name a continuation line can hold (columns 11 and 24)
      // is checked here, before any output file is opened.  The save and
      // concentration commands name outputs, which the configuration
      // reader checks against every name the run reads.
      if (code != 9 && code != 14)
        for (const int col : {11, 24})
          sizing::refuse_output_name(fig.str(), f.line_number(), "file name",
                                     name_field(f.current(), col));
      return f.current();
    };
    switch (code) {
      case 1: {
        ++SUBBASIN_MAX;
        const Text<13> written = name_field(continuation(), 11);
        const Text<13> sub = lower_name(written);
        io::InFile& s = sizing::SUBBASIN_FILE;
        open_required(s, sub, written, "subbasin file", fig.str(), f.line_number());
        const fig::FileReadAs as(fig.str(), command_line, code, "subbasin file", sub.str());
        const char* short_sub = "the subbasin file has fewer than 61 lines";
        for (int k = 0; k < 52; ++k) {
          skip_required(s, 1, "subbasin line", short_sub);
          // File names of the subbasin stand in columns 1-13.
          sizing::refuse_output_name(sub.str(), s.line_number(), "file name",
                                     name_field(s.current(), 1));
        }
        int hrus = 0;
        io::read_list_required(s, "number of HRUs", hrus);
        sizing::check_range(sub.str(), s.line_number(), "number of HRUs", hrus, 0,
                            sizing::limits::HRUS_PER_SUBBASIN);
        sizing::check_range(sub.str(), s.line_number(), "HRUs of the watershed so far",
                            static_cast<long long>(HRU_MAX) + hrus, 0, sizing::limits::HRUS);
        HRU_MAX += hrus;
        skip_required(s, 8, "heading", short_sub);
        HRUALLO();
        SIZING_FIRST_HRU = HRU_MAX + 1;
        s.close();
        break;
      }
      case 2: ++REACH_MAX; continuation(); break;
      case 3: ++RESERVOIR_MAX; continuation(); break;
      case 4: ++TRANSFER_CMD_COUNT; continuation(); break;
      case 6: raise_record_capacity(RECHOUR_MAX, num1); continuation(); break;
      case 7: raise_record_capacity(RECMON_MAX, num1); continuation(); break;
      case 8: raise_record_capacity(RECYEAR_MAX, num1); continuation(); break;
      case 9: ++SAVE_CMD_COUNT; continuation(); break;
      case 10: raise_record_capacity(RECDAY_MAX, num1); continuation(); break;
      case 11: raise_record_capacity(RECCNST_MAX, num1); continuation(); break;
      case 13: raise_record_capacity(ULVO_REC_MAX, num1); continuation(); break;
      case 14: ++SAVE_CMD_COUNT; continuation(); break;
      case 17: ++ROUTING_UNIT_MAX; continuation(); break;
      default: break;
    }
    HYD_STORE_MAX = std::max(HYD_STORE_MAX, store);
    // Only the finish command (code 0) ends the list for the configuration
    // reader, which keeps reading after a negative code: count on to it.
    if (code == 0) {
      // A blank code column reads as 0 too; the configuration reader
      // refuses one with command lines after it.
      if (field_text_blank(f.current(), 11, 6)) break;
      fig::note_lines_after_finish(f, command_line);
      break;
    }
  }
  f.close();
  return commands;
}

// The object capacities settled once the commands are counted: at least one of
// each, and room in the store table for every command and the landscape routing.
void settle_object_capacities(int commands) {
  if (LANDSCAPE_ROUTING_FLAG == 1)
    ROUTING_UNIT_MAX = std::max(ROUTING_UNIT_MAX, 2 * SUBBASIN_MAX);
  HRU_MAX = std::max(HRU_MAX, 1);
  SUBBASIN_MAX = std::max(SUBBASIN_MAX, 1);
  REACH_MAX = std::max(REACH_MAX, 1);
  RECCNST_MAX = std::max(RECCNST_MAX, 1);
  RECDAY_MAX = std::max(RECDAY_MAX, 1);
  RECHOUR_MAX = std::max(RECHOUR_MAX, 1);
  RECMON_MAX = std::max(RECMON_MAX, 1);
  RECYEAR_MAX = std::max(RECYEAR_MAX, 1);
  RESERVOIR_MAX = std::max(RESERVOIR_MAX, 1);
  HYD_STORE_MAX = SAVE_CMD_COUNT + HYD_STORE_MAX + TRANSFER_CMD_COUNT + 1;
  // The command list has one entry per command: commands that write no
  // store of their own (store 0, or one another command writes) must fit as well.
  HYD_STORE_MAX = std::max(HYD_STORE_MAX, commands);
  if (LANDSCAPE_ROUTING_FLAG == 1) HYD_STORE_MAX += 6 * SUBBASIN_MAX;
}

// The soil layers, rotations, schedules, pesticides in use and weather gages the
// tables need, from the counts made.
void settle_table_capacities(const ControlCounts& c) {
  LAYER_MAX += 4;
  CROP_SEQ_MAX = std::max(CROP_SEQ_MAX + 1, 2);
  // Each HRU's share of the schedule and rotation tables.
  MGT_SCHEDULE_SHAPE.cover(HRU_MAX, 1);
  PRACTICE_SHAPE.cover(HRU_MAX, 1);
  CROP_SEQ_SHAPE.cover(HRU_MAX, 2);
  PHUG_EXTENT1 = 1;
  PHUG_EXTENT2 = 1;
  int in_use = 0;
  for (int i = 1; i <= PEST_DB_MAX; ++i) in_use += PSTFLG(i);
  PEST_USE_MAX = 1 + in_use;
  GAGE_MAX = std::max({gages_used(c.precip_total, c.precip_per_file, c.precip_files),
                       gages_used(c.temp_total, c.temp_per_file, c.temp_files), c.solar_total,
                       c.humid_total, c.wind_total, 1});
}

}  // namespace

void GETALLO() {
  reset_capacities();
  const ControlCounts c = read_control_counts();
  size_day_steps(c.step, c.bsn);
  count_databases(c);
  settle_object_capacities(count_commands(c.fig, c.fig_line));
  settle_table_capacities(c);
}

int gage_product(int per_file, int files) {
  // Allocating an absurd number of gages ends the run with a clear message.
  const long long product = static_cast<long long>(per_file) * files;
  return static_cast<int>(std::clamp<long long>(product, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

}  // namespace okav
