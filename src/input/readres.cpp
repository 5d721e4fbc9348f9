// Reservoir file of the reservoir numbered DAY_OF_YEAR (the configuration
// reader's index of the reservoir being read): spillway areas and volumes,
// initial water and sediment, bottom conductivity, outflow method, monthly
// release limits, targets and consumptive use, evaporation coefficient.
// Every line is optional (an empty file gives a reservoir of defaults).  After
// reading, the defaults are applied in the file's units, the values are
// converted to those of the model state (m3, m3/day, t/m3), and the
// surface-area relation and the sediment settling terms are derived.  A
// reservoir with measured monthly outflow has its outflow table loaded; one
// with measured daily outflow has its daily outflow file opened and left
// positioned after its first line for the reservoir routing.
//
// The configuration reader has opened the file into RES_FILE; this reader
// reads it from its first line and closes it.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "io/day_inputs.hpp"
#include "base/float_math.hpp"
#include "input/basin_inputs.hpp"
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/object_files.hpp"
#include "io/listread.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "io/run_files.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {

constexpr const char* kWhat = "reservoir file";

// No reservoir comes near these sizes (in the file's units, 10^4 m3, ha,
// m3/s, micrometres): larger values (a damaged file) would overflow the
// defaults and unit conversions.
constexpr float kLargest = 1.0e12f;
// Largest measured outflow (m3/s): all the water of the Earth in a day.
constexpr float kLargestOutflow = limits::kEarthWaterM3 / 86400.0f;

// The lines of the reservoir file, all optional, with its six-value lines
// and its file-name lines.
class ReservoirLines : public LineValueReader {
 public:
  // A value that is no number at all (a word, a quote, nan, inf) ends the
  // run naming the file, the line and the item: read as nothing, it would
  // leave the reservoir at a volume, area or release the file does not give.
  // A value left blank keeps its default.
  explicit ReservoirLines(io::InFile& f) : LineValueReader(f) {}

  // Six values of `item` from one line: values the line does not hold keep
  // theirs, so a short line never takes the heading line that follows it.
  void six(Array2<float>& table, int first_month, int r, const char* item) {
    opt_text();
    if (!more_) return;
    float v[6];
    io::ReadTarget t[6];
    for (int k = 0; k < 6; ++k) {
      v[k] = table(first_month + k, r);
      t[k] = io::target(v[k]);
    }
    io::read_list_given_line_targets(
        f_, std::string(item) + ", months " + std::to_string(first_month) + "-" +
                std::to_string(first_month + 5),
        t, 6);
    for (int k = 0; k < 6; ++k) table(first_month + k, r) = v[k];
  }
  // The six values of the last line read lie within lo..hi.
  void within(const Array2<float>& table, int first_month, int r, const char* item, float lo,
              float hi) {
    if (!more_) return;
    for (int k = 0; k < 6; ++k)
      limits::require_within(f_, f_.line_number(),
                             std::string(item) + ", month " + std::to_string(first_month + k),
                             table(first_month + k, r), lo, hi);
  }
  // A file name: the first 13 characters of the line; false when the file
  // has ended before it.
  bool name(Text<13>& n) {
    opt_text();
    if (!more_) return false;
    refuse_name_past_field(f_.name(), f_.line_number(), "file name", f_.current(), 1);
    n = std::string_view(f_.current()).substr(0, 13);
    return true;
  }
  // Line number of the last line read.
  int line() const { return f_.line_number(); }

  // An optional whole number (a subbasin, month, year, method or count; its
  // meaning is `what`).  A value that is no number ends the run, as on
  // every line; a number written with a fraction or an exponent cannot be
  // the value of this line, so the file's lines do not follow a reservoir
  // file's layout (the file of a reach or of another object named in its
  // place, whose values would be taken silently for the reservoir's).
  void whole(const char* item, const char* what, int& v) {
    if (!more_) return;
    const io::ReadResult r = io::read_list_given_kind(f_, item, v);
    if (r == io::ReadResult::End) more_ = false;
    if (r != io::ReadResult::Bad) return;
    std::string word;
    float number = 0.0f;
    if (io::read_list_str(f_.current(), word) != io::ReadResult::Ok ||
        io::read_list_str(word, number) != io::ReadResult::Ok ||
        word.find_first_of(".eEdD") == std::string::npos)
      return;
    fatal_input(f_.name(), f_.line_number(), item,
                "the value \"" + word + "\" is no whole number, where line " +
                    std::to_string(f_.line_number()) + " of a reservoir file holds " + what +
                    ": the layout holds an integer there, written without a point (a file "
                    "of another object, whose lines do not follow the layout of a reservoir "
                    "file, gives such values too)");
  }
};

// A reservoir read again starts from the values of one never read, so a
// value that the second file does not reach is not converted twice.
void clear_reservoir(int r) {
  RES_SUB(r) = 0;
  MORES(r) = 0;
  IYRES(r) = 0;
  for (Array1<float>* a : {&RES_ESA, &RES_EVOL, &RES_PSA, &RES_PVOL, &RES_VOL, &RES_SED, &RES_NSED,
                           &RES_K, &RES_RR, &WURTNF, &EVRSV, &OFLOWMN_FPS, &STARG_FPS})
    (*a)(r) = 0.0f;
  IRESCO(r) = 0;
  IFLOD1R(r) = 0;
  IFLOD2R(r) = 0;
  NDTARGR(r) = 0;
  for (int m = 1; m <= 12; ++m) {
    OFLOWMX(m, r) = 0.0f;
    OFLOWMN(m, r) = 0.0f;
    STARG(m, r) = 0.0f;
    WURESN(m, r) = 0.0f;
  }
  for (int y = 1; y <= RES_OUT.extent(3); ++y)
    for (int m = 1; m <= 12; ++m) RES_OUT(r, m, y) = 0.0f;
}

// Blank name, or no file of that name: the measured outflow the method
// needs is missing.
[[noreturn]] void missing_outflow_file(const std::string& res_file, int line, std::string_view what,
                                       const Text<13>& name) {
  const std::string shown = name.blank() ? std::string("(blank)") : "\"" + name.str() + "\"";
  fatal_input(
      res_file, line, what,
      "the " + std::string(what) + " " + shown + " cannot be opened (missing or unreadable)");
}

// Measured monthly outflow (m3/s in the file, m3/day in the table): one
// record of twelve months per simulated year, from the first year on.
// Coefficient of the surface-area relation, (area / volume) ^ exponent; an
// area and volume so far apart that the coefficient leaves the real range
// (a damaged file) end the run.
float area_coefficient(float area, float volume, float exponent, const std::string& res_file,
                       int line, const char* item) {
  const double q = static_cast<double>(area) / static_cast<double>(volume);
  const double c = std::pow(q, static_cast<double>(exponent));
  if (!(q <= static_cast<double>(FLT_MAX)) || !(c <= static_cast<double>(FLT_MAX)))
    fatal_input(res_file, line, item,
                "the surface areas and volumes are too far apart for a surface-area relation");
  return std::pow(area / volume, exponent);
}

// Month `month` (13: the next year's first) of simulated year `year` and
// those after it lack their record: refused if the run operates the
// reservoir in any of them.
void refuse_outflow_beyond_file(int r, const io::InFile& f, int year, int month) {
  if (month > 12) {
    ++year;
    month = 1;
  }
  const int last_month = run_last_month();
  if (year > YEARS_TOTAL || (year == YEARS_TOTAL && month > last_month)) return;
  // The first month of the lacking ones the reservoir is operated in.
  long long at = 12LL * (CUR_YEAR + year - 1) + (month - 1);
  const long long operated = 12LL * IYRES(r) + (std::max(MORES(r), 1) - 1);
  const long long end = 12LL * (CUR_YEAR + YEARS_TOTAL - 1) + (last_month - 1);
  at = std::max(at, operated);
  if (at > end) return;
  refuse_short_series(f.name(), f.line_number() + 1, "monthly outflow",
                      "the outflow of month " + std::to_string(at % 12 + 1) + " of " +
                          std::to_string(at / 12) + " (reservoir " + std::to_string(r) + ")",
                      "the reservoir would take an outflow of 0 for every month beyond the "
                      "file's end and release only what spills above its emergency volume");
}

void read_monthly_outflow(int r, const std::string& res_file, int name_line, Text<13> name) {
  CAPS(name);
  io::InFile f;
  io::refuse_output_as_input(res_file, name_line, "monthly outflow file", name.str());
  if (name.blank() || !f.open(name.str()))
    missing_outflow_file(res_file, name_line, "monthly outflow file", name);
  if (!f.next_line())
    fatal_input(f.name(), 1, "title", "the monthly outflow file has no first line");
  const int years = std::min(YEARS_TOTAL + 2, RES_OUT.extent(3));
  for (int y = 1; y <= years; ++y) {
    float v[12];
    io::ReadTarget t[12];
    for (int m = 0; m < 12; ++m) {
      v[m] = RES_OUT(r, m + 1, y);
      t[m] = io::target(v[m]);
    }
    // A month that is no number ends the run: read as nothing, the lake
    // would release no water from that month on.
    static constexpr const char* months[12] = {"month 1", "month 2",  "month 3",  "month 4",
                                               "month 5", "month 6",  "month 7",  "month 8",
                                               "month 9", "month 10", "month 11", "month 12"};
    int stop = 12;
    const io::ReadResult got =
        io::read_list_series_targets(f, "monthly outflow", months, t, 12, &stop);
    // A measured outflow beyond all the water of the Earth in a day is no
    // measurement (named on its own line: a year's months may take more
    // than one).
    for (int m = 0; m < 12; ++m)
      limits::require_within(f, io::item_line(f, m),
                             "monthly outflow, month " + std::to_string(m + 1),
                             v[m], -kLargestOutflow, kLargestOutflow);
    // A record cut short by the end of the file keeps the months it holds,
    // converted like the others.
    for (int m = 0; m < 12; ++m) RES_OUT(r, m + 1, y) = v[m] * 86400.0f;
    if (got == io::ReadResult::End) {
      // The months from here on have no record; the run would take an
      // outflow of 0 for them.  Those the reservoir is operated in must be
      // in the file.
      refuse_outflow_beyond_file(r, f, y, stop + 1);
      break;
    }
  }
  f.close();
}

// Measured daily outflow: the file stays open after its first line for the
// reservoir routing, which reads one record a day.
void open_daily_outflow(int r, const std::string& res_file, int name_line, Text<13> name) {
  CAPS(name);
  io::InFile& f = io::reservoir_daily_outflow_file(r);
  io::refuse_output_as_input(res_file, name_line, "daily outflow file", name.str());
  if (name.blank() || !f.open(name.str()))
    missing_outflow_file(res_file, name_line, "daily outflow file", name);
  if (!f.next_line()) fatal_input(f.name(), 1, "title", "the daily outflow file has no first line");
  io::note_day_input(io::DayInput::ReservoirOutflow, r, 1);
}

std::vector<std::string>& reservoir_files() {
  static std::vector<std::string> names;
  return names;
}

// The lines of the reservoir's values that later checks name, whether the
// two surface areas are the file's own (a number above 0) or defaults, the
// text of their lines, the file's last line read and the configuration line
// of its command.
struct ReservoirPlaces {
  int sub = 0, esa = 0, psa = 0;
  bool esa_given = false, psa_given = false;
  std::string esa_text, psa_text;
  int last = 0;
  std::string config;
};

// A line as a message quotes it: without its outer blanks, at most 40
// characters.
std::string quoted_line(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "\"\"";
  const std::size_t last = line.find_last_not_of(" \t\r");
  std::string text = line.substr(first, last - first + 1);
  if (text.size() > 40) text = text.substr(0, 37) + "...";
  return "\"" + text + "\"";
}

std::vector<ReservoirPlaces>& reservoir_places() {
  static std::vector<ReservoirPlaces> places;
  return places;
}

// The names and places belong to the run whose files gave them (the state
// reset).
const StateResetHook forget_reservoir_places([] {
  reservoir_files().clear();
  reservoir_places().clear();
});

}  // namespace

std::string reservoir_value_place(int r, std::string_view item) {
  const auto& all = reservoir_places();
  if (r < 1 || r > static_cast<int>(all.size())) return std::string(item);
  const ReservoirPlaces& p = all[static_cast<std::size_t>(r - 1)];
  const bool sub = item == "RES_SUB", esa = item == "RES_ESA";
  const int line = sub ? p.sub : esa ? p.esa : p.psa;
  const bool given = sub || (esa ? p.esa_given : p.psa_given);
  const std::string& file = reservoir_file_label(r);
  if (line > 0 && given) return file + ", line " + std::to_string(line) + ", " + std::string(item);
  // A default the reservoir takes where its file gives no value: say why,
  // since a file of another kind named in a reservoir's place gives none.
  const std::string command = "; the file is named on " + p.config;
  if (line > 0)
    return std::string(item) + " taken by default: line " + std::to_string(line) + " of " +
           file + " gives no number above 0, where a reservoir file gives " +
           std::string(item) + ": " + (esa ? p.esa_text : p.psa_text) + command;
  return std::string(item) + " taken by default: " + file + " ends at line " +
         std::to_string(p.last) + ", before the line that gives it" + command;
}

const std::string& reservoir_file_label(int r) {
  static const std::string none;
  const auto& names = reservoir_files();
  return r >= 1 && r <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(r - 1)] : none;
}

void READRES() {
  io::InFile& f = io::RES_FILE;
  const int r = DAY_OF_YEAR;
  objfile::check_number(f, kWhat, "of reservoirs (reservoir number of the reservoir command)", r,
                        RES_SUB.extent(1));
  const std::string res_file = objfile::label(f, kWhat);
  if (static_cast<int>(reservoir_files().size()) < r) reservoir_files().resize(static_cast<std::size_t>(r));
  reservoir_files()[static_cast<std::size_t>(r - 1)] = res_file;
  if (static_cast<int>(reservoir_places().size()) < r)
    reservoir_places().resize(static_cast<std::size_t>(r));
  ReservoirPlaces& places = reservoir_places()[static_cast<std::size_t>(r - 1)];
  places = ReservoirPlaces{};
  places.config = objfile::config_line();
  clear_reservoir(r);

  Text<13> monthly_name;  // line 24
  Text<13> daily_name;    // line 32
  int monthly_line = 0, daily_line = 0;
  float d = 0.0f;  // particle diameter (micrometres), line 12

  ReservoirLines in(f);
  in.opt_text();  // title
  in.whole("RES_SUB", "the subbasin the reservoir lies in", RES_SUB(r));
  if (in.more()) places.sub = in.line();
  // The month and year operation begins (0: from the start of the run).
  in.whole("MORES", "the month operation begins", MORES(r));
  if (in.more() && (MORES(r) < 0 || MORES(r) > 12))
    fatal_input(f.name(), in.line(), "MORES",
                "month " + std::to_string(MORES(r)) + " lies outside 0 (from the start) to 12");
  in.whole("IYRES", "the year operation begins", IYRES(r));
  if (in.more() && (IYRES(r) < 0 || IYRES(r) > 9999))
    fatal_input(f.name(), in.line(), "IYRES",
                "year " + std::to_string(IYRES(r)) +
                    " lies outside 0 (from the start) to 9999");
  // Surface areas (ha) and volumes (10^4 m3) of the spillway levels.
  in.opt("RES_ESA", RES_ESA(r), -limits::kEarthLandHa, limits::kEarthLandHa);
  const int esa_line = in.line();
  if (in.more()) {
    places.esa = esa_line;
    places.esa_given = RES_ESA(r) > 0.0f;
    places.esa_text = quoted_line(f.current());
  }
  in.opt("RES_EVOL", RES_EVOL(r), -kLargest, kLargest);
  in.opt("RES_PSA", RES_PSA(r), -limits::kEarthLandHa, limits::kEarthLandHa);
  const int psa_line = in.line();
  if (in.more()) {
    places.psa = psa_line;
    places.psa_given = RES_PSA(r) > 0.0f;
    places.psa_text = quoted_line(f.current());
  }
  in.opt("RES_PVOL", RES_PVOL(r), -kLargest, kLargest);
  // The initial volume and the sediment concentrations are never negative;
  // the bed conductivity lets water seep out (negative, it would create it).
  in.opt("RES_VOL", RES_VOL(r), 0.0f, kLargest);
  in.opt("RES_SED", RES_SED(r), 0.0f, limits::kPureConcentration);
  in.opt("RES_NSED", RES_NSED(r), 0.0f, limits::kPureConcentration);
  in.opt("particle diameter", d, -kLargest, kLargest);
  in.opt("RES_K", RES_K(r), 0.0f, limits::kFastestRate);
  in.whole("IRESCO", "the outflow method", IRESCO(r));
  in.opt_text();
  in.six(OFLOWMX, 1, r, "OFLOWMX");
  in.within(OFLOWMX, 1, r, "OFLOWMX", -kLargest, kLargest);
  in.opt_text();
  in.six(OFLOWMX, 7, r, "OFLOWMX");
  in.within(OFLOWMX, 7, r, "OFLOWMX", -kLargest, kLargest);
  in.opt_text();
  in.six(OFLOWMN, 1, r, "OFLOWMN");
  in.within(OFLOWMN, 1, r, "OFLOWMN", -kLargest, kLargest);
  in.opt_text();
  in.six(OFLOWMN, 7, r, "OFLOWMN");
  in.within(OFLOWMN, 7, r, "OFLOWMN", -kLargest, kLargest);
  in.opt("RES_RR", RES_RR(r), -kLargest, kLargest);
  if (in.name(monthly_name)) monthly_line = in.line();
  in.whole("IFLOD1R", "the first month of the flood season", IFLOD1R(r));
  in.whole("IFLOD2R", "the last month of the flood season", IFLOD2R(r));
  in.whole("NDTARGR", "the days to reach the target storage", NDTARGR(r));
  in.opt_text();
  in.six(STARG, 1, r, "STARG");
  in.within(STARG, 1, r, "STARG", -kLargest, kLargest);
  in.opt_text();
  in.six(STARG, 7, r, "STARG");
  in.within(STARG, 7, r, "STARG", -kLargest, kLargest);
  if (in.name(daily_name)) daily_line = in.line();
  // Water taken out for consumptive use each month (10^4 m3): negative, it
  // would be water made.
  in.opt_text();
  in.six(WURESN, 1, r, "WURESN");
  in.within(WURESN, 1, r, "WURESN", 0.0f, kLargest);
  in.opt_text();
  in.six(WURESN, 7, r, "WURESN");
  in.within(WURESN, 7, r, "WURESN", 0.0f, kLargest);
  in.opt("WURTNF", WURTNF(r), 0.0f, 1.0f);
  in.opt_at_most("EVRSV", EVRSV(r), limits::kFastestRate);
  in.opt("OFLOWMN_FPS", OFLOWMN_FPS(r), -kLargest, kLargest);
  in.opt("STARG_FPS", STARG_FPS(r), -kLargest, kLargest);
  places.last = f.line_number();

  // ---- defaults and caps, in the file's units (10^4 m3, ha) ----
  // Every size was bounded by kLargest where it was read.
  if (RES_SUB(r) < 1) RES_SUB(r) = 1;
  if (NDTARGR(r) < 1) NDTARGR(r) = 15;
  if (d <= 0.0f) d = 10.0f;
  if (RES_PVOL(r) + RES_EVOL(r) > 0.0f) {
    if (RES_PVOL(r) <= 0.0f) RES_PVOL(r) = 0.9f * RES_EVOL(r);
  } else if (RES_PVOL(r) <= 0.0f) {
    RES_PVOL(r) = 60000.0f;
  }
  if (RES_EVOL(r) <= 0.0f) RES_EVOL(r) = 1.11f * RES_PVOL(r);
  if (RES_PSA(r) <= 0.0f) RES_PSA(r) = 0.08f * RES_PVOL(r);
  if (RES_ESA(r) <= 0.0f) RES_ESA(r) = 1.5f * RES_PSA(r);
  const float cap = RES_PVOL(r) + 0.1f * (RES_EVOL(r) - RES_PVOL(r));
  if (RES_VOL(r) > cap) RES_VOL(r) = cap;
  if (EVRSV(r) <= 0.0f) EVRSV(r) = 0.6f;
  // Volume over surface area is the lake's mean depth (10^4 m3 over ha is
  // m): no water is deeper than the deepest ocean.
  auto require_depth = [&](int line, const char* item, float area, float volume) {
    const double deepest = static_cast<double>(limits::kOceanDepthM);
    if (static_cast<double>(volume) <= static_cast<double>(area) * deepest) return;
    fatal_input(res_file, line, item,
                "a surface area of " + limits::value_text(area) + " ha holding " +
                    limits::value_text(volume) + " x 10^4 m3 is a lake deeper than " +
                    limits::value_text(limits::kOceanDepthM) + " m");
  };
  require_depth(psa_line, "RES_PSA", RES_PSA(r), RES_PVOL(r));
  require_depth(esa_line, "RES_ESA", RES_ESA(r), RES_EVOL(r));

  // ---- to the units of the model state ----
  RES_EVOL(r) = RES_EVOL(r) * 10000.0f;
  RES_PVOL(r) = RES_PVOL(r) * 10000.0f;
  RES_VOL(r) = RES_VOL(r) * 10000.0f;
  RES_RR(r) = RES_RR(r) * 86400.0f;
  RES_SED(r) = RES_SED(r) * 1.0e-6f;
  RES_SIL(r) = RES_SED(r);
  RES_SAN(r) = 0.0f;
  RES_CLA(r) = 0.0f;
  RES_SAG(r) = 0.0f;
  RES_LAG(r) = 0.0f;
  RES_GRA(r) = 0.0f;
  RES_NSED(r) = RES_NSED(r) * 1.0e-6f;
  const float dmm = d / 1000.0f;
  VELSETLR(r) = 9864.0f * (dmm * dmm);
  for (int m = 1; m <= 12; ++m) {
    WURESN(m, r) = WURESN(m, r) * 10000.0f;
    STARG(m, r) = STARG(m, r) * 10000.0f;
    OFLOWMX(m, r) = OFLOWMX(m, r) * 86400.0f;
    OFLOWMN(m, r) = OFLOWMN(m, r) * 86400.0f;
  }
  if (STARG_FPS(r) < 1.0e-6f) STARG_FPS(r) = 1.0f;
  OFLOWMN_FPS(r) = OFLOWMN_FPS(r) * RES_PVOL(r);

  if (IRESCO(r) == 3) open_daily_outflow(r, res_file, daily_line, daily_name);

  RES_READ_COUNT = RES_READ_COUNT + 1.0f;
  WSHD_RES_VOL_INIT = WSHD_RES_VOL_INIT + RES_VOL(r);
  WSHD_RES_SED_INIT = WSHD_RES_SED_INIT + RES_VOL(r) * RES_SED(r);

  // Surface area (ha) = BR1 x volume (m3) ^ BR2, through the two spillway
  // points; the quotient of area and volume is raised to the power.
  if (RES_ESA(r) - RES_PSA(r) > 0.0f && RES_EVOL(r) - RES_PVOL(r) > 0.0f) {
    const float lv = log10_f(RES_EVOL(r)) - log10_f(RES_PVOL(r));
    const float la = log10_f(RES_ESA(r)) - log10_f(RES_PSA(r));
    BR2(r) = lv > 1.0e-4f ? la / lv : la / 0.001f;
    if (BR2(r) > 0.9f) {
      BR2(r) = 0.9f;
      BR1(r) = area_coefficient(RES_PSA(r), RES_PVOL(r), 0.9f, res_file, psa_line, "RES_PSA");
    } else {
      BR1(r) = area_coefficient(RES_ESA(r), RES_EVOL(r), BR2(r), res_file, esa_line, "RES_ESA");
    }
  } else {
    BR2(r) = 0.9f;
    BR1(r) = area_coefficient(RES_PSA(r), RES_PVOL(r), 0.9f, res_file, psa_line, "RES_PSA");
  }

  // Part of the suspended sediment above the equilibrium concentration that
  // stays in suspension over one routing step.
  if (TIME_STEP_OPTION >= 3) {
    if (STEPS_PER_DAY <= 0)
      fatal("reservoir " + std::to_string(r) + " (" + res_file +
            "): sub-daily routing (TIME_STEP_OPTION " + std::to_string(TIME_STEP_OPTION) +
            " in the basin file) needs a sub-daily time step in file.cio");
    SED_STLR(r) = std::exp(-0.184f * d / static_cast<float>(STEPS_PER_DAY));
  } else {
    SED_STLR(r) = std::exp(-0.184f * d);
  }

  if (IRESCO(r) == 1) read_monthly_outflow(r, res_file, monthly_line, monthly_name);

  f.close();
}

}  // namespace okav
