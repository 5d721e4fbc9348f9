// Set-up of each routing command while the configuration file is read.  A
// command's set-up is complete before the next line of the file is read, so
// a command uses what the commands before it set up (drainage areas of
// earlier stores, the subbasin of a routing unit) and nothing of later ones.
#include "input/fig_commands.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "io/day_inputs.hpp"
#include "input/command_codes.hpp"
#include "input/dbrecord.hpp"
#include "input/fig_network.hpp"
#include "input/fig_notes.hpp"
#include "input/input.hpp"
#include "input/value_limits.hpp"
#include "input/ttcoef.hpp"
#include "input/weather_gages.hpp"
#include "io/command_files.hpp"
#include "io/format.hpp"
#include "io/outfile.hpp"
#include "io/units.hpp"
#include "io/run_files.hpp"
#include "state/calendar.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav::fig {

namespace {

// Line of the subbasin command of each subbasin set up so far (index =
// subbasin number), 0 while none is.
std::vector<int> subbasin_line;

// Line of the route command of each reach routed so far (index = reach
// number), 0 while none is.
std::vector<int> reach_line;

// Line of the routing-unit command of each routing unit set up so far
// (index = (subbasin - 1) * units + unit), 0 while none is.
std::vector<int> routing_unit_line;

// Line of the reservoir command that routes each reservoir (index =
// reservoir number), 0 while none does.
std::vector<int> reservoir_line;

// Transfer commands read so far: place in the list and line in the file.
struct TransferLine {
  int n, line;
};
std::vector<TransferLine> transfer_lines;

// The configuration's bookkeeping belongs to the run reading it: the state
// reset forgets every table of it, as a start-up that ends part-way leaves
// them.
const StateResetHook forget_command_bookkeeping([] {
  std::vector<int>().swap(subbasin_line);
  std::vector<int>().swap(reach_line);
  std::vector<int>().swap(routing_unit_line);
  forget_files_read_as();
  std::vector<int>().swap(reservoir_line);
  std::vector<TransferLine>().swap(transfer_lines);
});

[[noreturn]] void fail(const Command& c, std::string_view item, const std::string& detail) {
  fatal_input(c.fig.name(), c.line, item, detail);
}

// A number of the command line that indexes a table must lie in 1..high.
void in_table(const Command& c, std::string_view item, int value, int high,
              std::string_view table) {
  if (value >= 1 && value <= high) return;
  fail(c, item,
       std::string(c.name) + " command: " + std::to_string(value) + " lies outside " +
           std::string(table) + " (1 to " + std::to_string(high) + ")");
}
void store_in_table(const Command& c, std::string_view item, int store) {
  in_table(c, item, store, SUBDR_KM.extent(1), "the hydrograph stores");
}

// A reach, a reservoir, a subbasin or a routing unit is one object of the
// watershed, set up and routed by one command: a second command naming the
// same object would read its file over the first one's and send a second
// water through the same land or channel, leaving the object whose number
// was mistyped without any.  `first_line` is the line of the object's first
// command (0: none yet); `object` names it, `done` says what its command
// did.
void one_command_per_object(const Command& c, int& first_line, const std::string& object,
                            const char* done, const char* each) {
  if (first_line != 0)
    fail(c, "first number",
         std::string(c.name) + " command: " + object + " is " + done +
             " already by the " + c.name + " command of line " + std::to_string(first_line) +
             "; each " + each + " has one " + c.name + " command");
  first_line = c.line;
}

// While a command's reader reads a file the command names, the messages
// about that file say what the file is read as and which command names it.
class ReadAs : public FileReadAs {
 public:
  ReadAs(const Command& c, const Text<13>& name, std::string_view kind, bool kept = false)
      : FileReadAs(c.fig.name(), c.line, ICODES(c.n), kind, lower_name(name).str(), kept) {}
};

// The continuation line of the command (mandatory).
std::string continuation(const Command& c) {
  if (!c.fig.next_line())
    fatal_input(c.fig.name(), c.line + 1, "continuation line",
                std::string("the configuration file ends after the ") + c.name +
                    " command of line " + std::to_string(c.line));
  return c.fig.current();
}

// The continuation line of a command that names its file in columns 11-23
// (and, with `two_names`, a second in columns 24-36): a name running on past
// its last field is refused as written rather than cut.  The first of two
// names adjoins the second, so only the second can be seen to run on.
std::string file_name_line(const Command& c, std::string_view what, bool two_names = false) {
  std::string cont = continuation(c);
  refuse_name_past_field(c.fig.name(), c.line + 1, what, cont, two_names ? 24 : 11);
  return cont;
}

// Opens an input file named on the continuation line of command `c`.  A
// blank name leaves the unit closed (the object has no such file; its reader
// keeps its defaults or names what it misses); a name whose file cannot be
// opened ends the run naming it and the line, so that a misspelt name never
// gives an object of defaults.
void open_named(const Command& c, io::InFile& f, const Text<13>& name, std::string_view what) {
  const Text<13> lower = lower_name(name);
  if (lower.blank()) {
    f.close();
    return;
  }
  io::refuse_output_as_input(c.fig.name(), c.line + 1, what, lower.str());
  if (f.open(lower.str())) return;
  fatal_input(c.fig.name(), c.line + 1, what,
              quoted_name_as_written(lower.trimmed(), name.view()) +
                  " cannot be opened (missing or unreadable)");
}

// A command whose records come from its file needs the file's name: a
// blank field is refused at the continuation line that should name it.
void require_input_name(const Command& c, const Text<13>& name, std::string_view what) {
  if (!lower_name(name).blank()) return;
  fatal_input(c.fig.name(), c.line + 1, what,
              "the file-name field (columns 11-23) is blank: the " + std::string(c.name) +
                  " command of line " + std::to_string(c.line) + " reads its records from the " +
                  std::string(what) + " named here");
}

// Label of a record series: the name as written up to its first ".", cut or
// padded to 10 characters; blank without a "." or when the name starts with one.
Text<10> series_label(const Text<13>& name) {
  const std::string_view v = name.view();
  const std::size_t dot = v.find('.');
  if (dot == std::string_view::npos || dot == 0) return Text<10>();
  return Text<10>(v.substr(0, dot));
}

// Input files read day by day: opened, their heading lines passed over, kept open.
void open_daily_input(const Command& c, std::vector<io::InFile>& files, io::DayInput kind,
                      int heading_lines, std::string_view what, std::string_view table,
                      std::string_view read_as) {
  in_table(c, "first number", INUM1S(c.n), static_cast<int>(files.size()), table);
  const Text<13> name = name_field(file_name_line(c, what), 11);
  require_input_name(c, name, what);
  io::InFile& f = files[static_cast<std::size_t>(INUM1S(c.n) - 1)];
  if (f.is_open()) note_named_again(std::string(what), INUM1S(c.n), c.line, c.fig);
  const std::string file = lower_name(name).str();
  io::refuse_output_as_input(c.fig.name(), c.line + 1, what, file);
  // The file is read day by day through the run: its messages name the
  // command as long as the run lasts.
  const ReadAs as(c, name, read_as, true);
  if (!f.open(file))
    fatal_input(file, 0, std::string(what),
                "the file " + quoted_name_as_written(file, name.view()) + " named on line " +
                    std::to_string(c.line + 1) + " of " + c.fig.name() + " cannot be opened");
  for (int k = 1; k <= heading_lines; ++k)
    if (!f.next_line())
      fatal_input_form(file, k, "heading line",
                       "the file has fewer than " + std::to_string(heading_lines) +
                           " heading lines");
  // Read again from its first record at each new pass, once per command.
  io::note_day_input(kind, INUM1S(c.n), heading_lines);
}

// Run title as three lines of 80 characters and two empty lines.
void write_title(io::OutFile& out) {
  const std::string_view title = RUN_TITLE.view();
  for (std::size_t k = 0; k < 3; ++k) out.write_line(title.substr(80 * k, 80));
  out.write_line("");
  out.write_line("");
}

io::OutFile& open_output(const Command& c, io::OutFile& out, int number, const Text<13>& name,
                         const char* what) {
  if (out.is_open()) note_output_named_again(what, number, c.line, c.fig, out.name());
  // An output needs a name: a blank field names no file to write.
  if (lower_name(name).blank())
    fatal_input(c.fig.name(), c.line + 1, what,
                "the file-name field (columns 11-23) is blank: the " + std::string(what) +
                    " needs a name");
  const std::string file = io::run_dir_output_name(lower_name(name).view(), what);
  // No output may be written over a file the run reads, nor share a file
  // with another output.
  io::note_configured_output(c.fig.name(), c.line + 1, std::string(what) + " " + std::to_string(number),
                             file, &out);
  out.open_required(file);
  return out;
}

void save_heading(io::OutFile& out, int one_line) {
  if (one_line != 0) {
    // Calendar date of the first simulated day (a start day below 1 is day
    // 1), in the first year's own leap state, which the year loop has not
    // set yet.
    const int keep_leap = NOT_LEAP_YEAR_FLAG;
    NOT_LEAP_YEAR_FLAG = CUR_YEAR % 4 == 0 ? 0 : 1;
    CALENDAR_DAY = BEGIN_DAY < 1 ? 1 : BEGIN_DAY;
    XMON();
    std::string line;
    io::put_i(line, CUR_YEAR, 4);
    io::put_i(line, CUR_MONTH, 2);
    io::put_i(line, ICL(CALENDAR_DAY), 2);
    NOT_LEAP_YEAR_FLAG = keep_leap;
    line += ", Point Discharge File created with Save Comand";
    out.write_line(line);
    return;
  }
  write_title(out);
  static constexpr const char* heads[] = {
      " DAY YEAR HR ", "  WATER m^3 ", "   SED tons ", "    ORGN kg ", "    ORGP kg ",
      "   NO3-N kg ",  "   NH3-N kg ", "   NO2-N kg ", "    MINP kg ", "    CBOD kg ",
      "   DISOX kg ",  "    CHLA kg ", "  SOLPST mg ", "  SORPST mg ", "    BACTP # ",
      "   BACTLP # ",  "CMETAL#1 kg ", "CMETAL#2 kg ", "CMETAL#3 kg ", "  TEMP degC "};
  std::string line;
  for (const char* h : heads) line += h;
  out.write_line(line);
}

void conc_heading(io::OutFile& out) {
  write_title(out);
  out.write_line(
      " Year  Day Step  FLOWm^3/s    SEDmg/L   ORGNmg/L"
      "   ORGPmg/L    NO3mg/L    NH3mg/L    NO2mg/L"
      "   MINPmg/L   CBODmg/L  DISOXmg/L   CHLAug/L"
      " SOLPSTmg/L SORPSTmg/L  BACTPct/L BACTLPct/L"
      "CMETAL1mg/LCMETAL2mg/LCMETAL3mg/L   TEMPdegC");
}

// Both drainage areas of store `to` as the sum of those of stores a and b.
void add_areas(int to, int a, int b) {
  SUBDR_KM(to) = SUBDR_KM(a) + SUBDR_KM(b);
  SUBDR_ICKM(to) = SUBDR_ICKM(a) + SUBDR_ICKM(b);
}

void subbasin(const Command& c) {
  const int n = c.n;
  store_in_table(c, "hydrograph store", IHOUTS(n));
  // The subbasins are numbered 1 to the number of subbasin commands.
  in_table(c, "first number", INUM1S(n), SUBGIS.extent(1),
           "the subbasins that the list's subbasin commands number (a subbasin command whose "
           "code is mistyped counts none)");
  const int s = INUM1S(n);
  one_command_per_object(c, subbasin_line[static_cast<std::size_t>(s)],
                         "subbasin " + std::to_string(s), "set up", "subbasin");
  const Text<13> name = name_field(file_name_line(c, "subbasin file"), 11);
  SUBBASIN_COUNT += 1;
  SUBGIS(s) = INUM4S(n);
  DAY_OF_YEAR = s;
  SUBED(IHOUTS(n)) = INUM4S(n);
  open_named(c, io::SUB_FILE, name, "subbasin file");
  {
    const ReadAs as(c, name, "subbasin file");
    READSUB();
  }
  io::SUB_FILE.close();
  HRU_COUNT += HRUTOT(s);
  SUBDR_KM(IHOUTS(n)) = SUB_KM(s);
}

void route(const Command& c) {
  const int n = c.n;
  store_in_table(c, "hydrograph store", IHOUTS(n));
  in_table(c, "first number", INUM1S(n), CH_L2.extent(1), "the reaches");
  one_command_per_object(c, reach_line[static_cast<std::size_t>(INUM1S(n))],
                         "reach " + std::to_string(INUM1S(n)), "routed", "reach");
  store_in_table(c, "second number", INUM2S(n));
  // The share of the inflow the command takes away before routing.
  if (!(RNUM1S(n) >= 0.0f && RNUM1S(n) <= 1.0f))
    fail(c, "real argument", "the fraction of the inflow removed must lie between 0 and 1");
  read_store(c, "second number", INUM2S(n));
  const std::string cont = file_name_line(c, "stream-quality file", true);
  REACH_COUNT += 1;
  if (INUM3S(n) == 0) INUM3S(n) = INUM1S(n);
  CUR_REACH = INUM1S(n);
  // Every routed reach reads its channel from its reach file.
  require_input_name(c, name_field(cont, 11), "reach file");
  open_named(c, io::RTE_FILE, name_field(cont, 11), "reach file");
  open_named(c, io::SWQ_FILE, name_field(cont, 24), "stream-quality file");
  {
    const ReadAs rte(c, name_field(cont, 11), "reach file");
    READRTE();
    // Every routed reach gets its channel coefficients, whatever it drains.
    TTCOEF(CUR_REACH);
  }
  {
    const ReadAs swq(c, name_field(cont, 24), "stream-quality file");
    READSWQ();
  }
  io::RTE_FILE.close();
  io::SWQ_FILE.close();
  // The reach number stands for the store of the reach's own subbasin.
  const int h = IHOUTS(n), reach = INUM1S(n), in = INUM2S(n);
  if (reach != in) {
    store_in_table(c, "first number", reach);
    add_areas(h, reach, in);
  } else {
    SUBDR_KM(h) = SUBDR_KM(reach);
    SUBDR_ICKM(h) = SUBDR_ICKM(reach);
  }
}

void reservoir(const Command& c) {
  const int n = c.n;
  store_in_table(c, "hydrograph store", IHOUTS(n));
  in_table(c, "first number", INUM1S(n), RESERVOIR_MAX, "the reservoirs");
  one_command_per_object(c, reservoir_line[static_cast<std::size_t>(INUM1S(n))],
                         "reservoir " + std::to_string(INUM1S(n)), "routed", "reservoir");
  store_in_table(c, "second number", INUM2S(n));
  read_store(c, "second number", INUM2S(n));
  const std::string cont = file_name_line(c, "lake file", true);
  RESERVOIR_COUNT += 1;
  DAY_OF_YEAR = INUM1S(n);
  open_named(c, io::RES_FILE, name_field(cont, 11), "reservoir file");
  {
    const ReadAs as(c, name_field(cont, 11), "reservoir file");
    READRES();
  }
  io::RES_FILE.close();
  const Text<13> lake = name_field(cont, 24);
  if (!lake.blank()) {
    open_named(c, io::LWQ_FILE, lake, "lake file");
    const ReadAs as(c, lake, "lake file");
    READLWQ();
    io::LWQ_FILE.close();
  }
  LWQDEF();
}

void transfer(const Command& c) {
  const int n = c.n;
  in_table(c, "fifth number", INUM5S(n), MO_TRANSB.extent(1), "the transfer numbers");
  const std::string cont = continuation(c);
  dbrec::FixedFields f;
  f.set_line(cont, c.fig.name(), c.line + 1);
  int first = 0, last = 0, store = 0;
  // Each field is a whole number or blank; one that is no whole number ends
  // the run naming it, its columns and its text.
  f.integer("MO_TRANSB", 11, 4, first);
  f.integer("MO_TRANSE", 15, 4, last);
  f.integer("IH_TRAN", 19, 4, store);
  f.refuse_spills();
  // Rule 1 moves a share of the source's water, rule 2 all above a reserve:
  // a share above 1 or a reserve below 0 asks for more water than there is.
  if (INUM4S(n) == 1 && !(RNUM1S(n) <= 1.0f))
    fail(c, "real argument",
         "transfer command: the share " + limits::value_text(RNUM1S(n)) +
             " of the source's water (rule 1) is above 1");
  if (INUM4S(n) == 2 && !(RNUM1S(n) >= 0.0f))
    fail(c, "real argument",
         "transfer command: the reserve " + limits::value_text(RNUM1S(n)) +
             " m3 kept in the source (rule 2) is negative");
  transfer_lines.push_back({n, c.line});
  const int t = INUM5S(n);
  MO_TRANSB(t) = first;
  MO_TRANSE(t) = last;
  IH_TRAN(t) = store;
}

void record_series(const Command& c, int capacity, const char* table, void (*reader)(),
                   Array1<Text<10>>* labels, const char* read_as) {
  const int n = c.n;
  store_in_table(c, "hydrograph store", IHOUTS(n));
  in_table(c, "first number", INUM1S(n), capacity, table);
  const Text<13> name = name_field(file_name_line(c, "recorded-load file"), 11);
  require_input_name(c, name, "recorded-load file");
  if (labels) (*labels)(IHOUTS(n)) = series_label(name);
  DAY_OF_YEAR = INUM1S(n);
  open_named(c, io::REC_FILE, name, "recorded-load file");
  const ReadAs as(c, name, read_as);
  reader();
  io::REC_FILE.close();
}

void save(const Command& c, bool concentrations) {
  const int n = c.n;
  const int limit = concentrations ? io::CONC_FILE_MAX : io::SAVE_FILE_MAX;
  store_in_table(c, "hydrograph store", IHOUTS(n));
  in_table(c, "first number", INUM1S(n), limit,
           concentrations ? "the concentration files" : "the save files");
  read_store(c, "hydrograph store", IHOUTS(n));
  const Text<13> name = name_field(
      file_name_line(c, concentrations ? "concentration file" : "save file"), 11);
  const std::size_t k = static_cast<std::size_t>(INUM1S(n) - 1);
  if (concentrations) {
    conc_heading(open_output(c, io::CONC_FILES[k], INUM1S(n), name, "concentration file"));
  } else {
    save_heading(open_output(c, io::SAVE_FILES[k], INUM1S(n), name, "save file"), INUM3S(n));
  }
}

void routing_unit(const Command& c) {
  const int n = c.n;
  store_in_table(c, "hydrograph store", IHOUTS(n));
  in_table(c, "first number", INUM1S(n), DARU_KM.extent(2), "the routing units");
  in_table(c, "second number", INUM2S(n), DARU_KM.extent(1), "the subbasins");
  // The unit is made of parts of its subbasin's HRUs: that subbasin must
  // have been read.
  if (subbasin_line[static_cast<std::size_t>(INUM2S(n))] == 0)
    fail(c, "second number",
         "routing-unit command for subbasin " + std::to_string(INUM2S(n)) +
             ", whose subbasin command does not stand before it");
  // Routing units are numbered within their subbasin.
  const std::size_t unit = static_cast<std::size_t>(INUM2S(n) - 1) *
                               static_cast<std::size_t>(DARU_KM.extent(2)) +
                           static_cast<std::size_t>(INUM1S(n));
  one_command_per_object(c, routing_unit_line[unit],
                         "routing unit " + std::to_string(INUM1S(n)) + " of subbasin " +
                             std::to_string(INUM2S(n)),
                         "set up", "routing unit of a subbasin");
  const Text<13> name = name_field(file_name_line(c, "routing-unit file"), 11);
  CUR_ROUTING_UNIT = INUM1S(n);
  CUR_SUBBASIN = INUM2S(n);
  open_named(c, io::RU_FILE, name, "routing-unit file");
  const ReadAs as(c, name, "routing-unit file");
  READRU();
  io::RU_FILE.close();
  SUBDR_KM(IHOUTS(n)) = DARU_KM(INUM2S(n), INUM1S(n));
}

void landscape_route(const Command& c) {
  const int n = c.n;
  store_in_table(c, "hydrograph store", IHOUTS(n));
  store_in_table(c, "second number", INUM2S(n));
  in_table(c, "first number", INUM1S(n), RU_A.extent(2), "the routing units");
  in_table(c, "third number", INUM3S(n), RU_A.extent(1), "the subbasins");
  const int s = INUM3S(n), u = INUM1S(n);
  // The area factor divides by the unit's overland slope length, which only
  // the unit's routing-unit command gives.
  if (!(RU_OVSL(s, u) > 0.0f))
    fail(c, "first number",
         "landscape routing over routing unit " + std::to_string(u) + " of subbasin " +
             std::to_string(s) + ", which has no overland slope length (no routing-unit "
             "command for it stands before)");
  read_store(c, "second number", INUM2S(n));
  // The share of the inflow routed across the unit (1: all of it).
  if (!(RNUM1S(n) >= 0.0f && RNUM1S(n) <= 1.0f))
    fail(c, "real argument",
         "landscape-routing command: the share " + limits::value_text(RNUM1S(n)) +
             " of the inflow routed across the unit lies outside 0 to 1");
  SUBDR_KM(IHOUTS(n)) = SUBDR_KM(INUM2S(n));
  RU_A(s, u) = SUBDR_KM(IHOUTS(n)) * 100.0f / RU_OVSL(s, u);
}

// Place in the list of the command that takes the water a transfer at place
// `n` moves towards reach or reservoir `number`: the first that routes it
// after the transfer, else the first before it (next day); 0: none.
int taker_of(int n, int number) {
  int before = 0;
  for (int m = 1; m <= COMMAND_COUNT; ++m) {
    if ((ICODES(m) != 2 && ICODES(m) != 3) || INUM1S(m) != number) continue;
    if (m > n) return m;
    if (before == 0) before = m;
  }
  return before;
}

}  // namespace

void prepare_command_files() {
  io::size_command_files(RECHOUR_MAX, RECDAY_MAX, ULVO_REC_MAX);
  subbasin_line.assign(static_cast<std::size_t>(SUBGIS.extent(1) + 1), 0);
  reach_line.assign(static_cast<std::size_t>(CH_L2.extent(1) + 1), 0);
  routing_unit_line.assign(static_cast<std::size_t>(DARU_KM.extent(1)) *
                                   static_cast<std::size_t>(DARU_KM.extent(2)) +
                               1,
                           0);
  prepare_network();
  hold_gage_lookups(true);
  transfer_lines.clear();
  reservoir_line.assign(static_cast<std::size_t>(RESERVOIR_MAX + 1), 0);
}

void check_transfers(io::InFile& fig) {
  settle_network(fig);
  note_reaches_beyond_count(fig, reach_line);
  note_stores_read_by_none(fig, routing_unit_line);
  for (const TransferLine& t : transfer_lines) {
    const Command c{fig, t.n, t.line, "transfer"};
    const int n = t.n, src = INUM1S(n);
    if (IHOUTS(n) == 2) {
      in_table(c, "first number", src, RES_VOL.extent(1), "the reservoirs");
    } else {
      in_table(c, "first number", src, RCHDY.extent(2), "the reaches");
      // The transfer takes the water it diverts from the record that holds
      // the source reach's outflow.
      const int store = IH_TRAN(INUM5S(n));
      // A transfer takes the reach's outflow of the day: placed before the
      // reach's route command it finds none each day and diverts nothing,
      // which the screen says.
      int route = 0;
      for (int m = 1; m <= COMMAND_COUNT && (route == 0 || route > n); ++m)
        if (ICODES(m) == 2 && INUM1S(m) == src && IHOUTS(m) == store) route = m;
      if (route == 0)
        fail(c, "source store",
             "transfer command: store " + std::to_string(store) +
                 " of the transfer's continuation line is not the output store of a route "
                 "command of reach " + std::to_string(src));
      if (route > n) note_transfer_before_route(fig, t.line, src, command_line(route));
    }
    in_table(c, "third number", INUM3S(n), VARTRAN.extent(2), "the transfer destinations");
    // The water moved is taken by the next command that routes the
    // destination: the same day when it comes later in the list, the next
    // day when it came earlier.
    const int dest = INUM3S(n), taker = taker_of(n, dest);
    if (taker != 0 && taker < n) note_transfer_taken_late(fig, taker, dest, t.line);
  }
  transfer_lines.clear();
  hold_gage_lookups(false);
}

// The drainage area (km2) a recorded-input command gives its store is never
// negative: the drainage areas of the stores it is added to sum it.
void drainage_area(const Command& c) {
  const float a = RNUM1S(c.n);
  if (a >= 0.0f) return;
  fail(c, "real argument",
       std::string(c.name) + " command: the drainage area " + limits::value_text(a) +
           " km2 is negative");
}

void set_up_command(io::InFile& fig, int n) {
  const int code = ICODES(n);
  static constexpr const char* names[] = {
      "finish",  "subbasin", "route",  "reservoir", "transfer",  "add",
      "recorded sub-daily", "recorded monthly", "recorded yearly", "save", "recorded daily",
      "recorded constant", "structure", "sibling-model daily", "concentration save", "",
      "", "routing-unit", "landscape-routing"};
  const char* name = code >= 0 && code <= 18 ? names[code] : "";
  const Command c{fig, n, fig.line_number(), name};
  if (code == 6 || code == 7 || code == 8 || code == 10 || code == 11 || code == 13)
    drainage_area(c);
  switch (code) {
    case 1: subbasin(c); break;
    case 2: route(c); break;
    case 3: reservoir(c); break;
    case 4: transfer(c); break;
    case 5:
      store_in_table(c, "hydrograph store", IHOUTS(n));
      store_in_table(c, "first number", INUM1S(n));
      store_in_table(c, "second number", INUM2S(n));
      read_store(c, "first number", INUM1S(n));
      read_store(c, "second number", INUM2S(n));
      add_areas(IHOUTS(n), INUM1S(n), INUM2S(n));
      break;
    case 6:
      store_in_table(c, "hydrograph store", IHOUTS(n));
      open_daily_input(c, io::REC_HOUR_FILES, io::DayInput::RecordedSubDaily, 6, "recorded sub-daily file",
                       "the recorded sub-daily files", "recorded sub-daily loads");
      break;
    case 7:
      record_series(c, FLOMON.extent(1), "the monthly record series", READMON, &RECMONPS,
                    "recorded monthly loads");
      break;
    case 8:
      record_series(c, FLOYR.extent(1), "the yearly record series", READYR, nullptr,
                    "recorded yearly loads");
      break;
    case 9: save(c, false); break;
    case 10:
      store_in_table(c, "hydrograph store", IHOUTS(n));
      open_daily_input(c, io::REC_DAY_FILES, io::DayInput::RecordedDaily, 6, "recorded daily file",
                       "the recorded daily files", "recorded daily loads");
      break;
    case 11:
      record_series(c, FLOCNST.extent(1), "the constant record series", READCNST, &RECCNSTPS,
                    "recorded constant loads");
      break;
    case 13:
      store_in_table(c, "hydrograph store", IHOUTS(n));
      open_daily_input(c, io::ULVO_FILES, io::DayInput::SiblingDaily, 9, "sibling-model daily file",
                       "the sibling-model daily files", "sibling-model daily output");
      break;
    case 14: save(c, true); break;
    case 17: routing_unit(c); break;
    case 18: landscape_route(c); break;
    case 12:
      store_in_table(c, "hydrograph store", IHOUTS(n));
      store_in_table(c, "first number", INUM1S(n));
      read_store(c, "first number", INUM1S(n));
      break;
    default: break;  // 15 and 16: nothing to set up
  }
  command_set_up(c);
}

}  // namespace okav::fig
