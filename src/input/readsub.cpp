// Subbasin file: the subbasin's area, weather records, elevation bands and
// their snow values, tributary channel, climate-change shifts and the list of
// its HRUs with the files that describe each of them.
//
// Lines 1-52 are laid out by line number and all must be present.  Line 53
// holds the number of HRUs, eight headings follow, then one line per HRU
// naming its files.  For each HRU the files are opened on their units and
// read by their readers in a fixed order while the subbasin sums are
// gathered.  After the list come the subbasin's own defaults, the check of the
// elevation-band fractions, the values copied into every HRU, and the
// weather-generator, pond and water-use readers.
//
// The subbasin being read is DAY_OF_YEAR; its HRUs are numbered from
// HRU_COUNT + 1 (the caller adds HRUTOT afterwards).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/line_values.hpp"
#include "input/readsub.hpp"
#include "input/value_limits.hpp"
#include "input/weather_gages.hpp"
#include "io/format.hpp"
#include "io/listread.hpp"
#include "io/output_units.hpp"
#include "input/object_files.hpp"
#include "io/units.hpp"
#include "io/run_files.hpp"
#include "state/modparm.hpp"
#include "state/store_changed.hpp"

namespace okav {

#ifdef OKAV_CHECKED
bool (*subbasin_reader_probe)(const char* reader) = nullptr;
#endif

namespace {

constexpr int BANDS = 10;           // elevation bands of a subbasin
constexpr int HRU_FILES = 8;        // file names on an HRU line
constexpr int LU_NODRAIN_MAX = 30;  // entries of the basin's no-drain urban code list

// Positions of the file names on an HRU line.
enum HruFile { GENERAL, MANAGEMENT, SOIL, CHEMICAL, GROUNDWATER, PRACTICES, SEPTIC, TILE_DRAIN };

// Runs one reader of the subbasin's files.  The reader closes its file; the
// unit is closed here too, so that no file outlives its reader.
void call_reader([[maybe_unused]] const char* name, void (*reader)(), io::InFile* unit) {
#ifdef OKAV_CHECKED
  if (subbasin_reader_probe && subbasin_reader_probe(name)) {
    if (unit) unit->close();
    return;
  }
#endif
  reader();
  if (unit) unit->close();
}

// Opens a file that the subbasin file names on `line`, in the field
// `written` there: a name given whose file cannot be opened ends the run
// naming the file and that line, and the name as written.
template <int N>
void open_named(io::InFile& unit, const Text<N>& name, int line, std::string_view what,
                std::string_view written) {
  io::refuse_output_as_input(io::SUB_FILE.name(), line, what, name.str());
  if (unit.open(name.str())) return;
  fatal_input(io::SUB_FILE.name(), line, what,
              quoted_name_as_written(name.trimmed(), written) +
                  " cannot be opened (missing or unreadable)");
}

// Opens one of the files every HRU has, named on the HRU line `line`.  A
// name whose file cannot be opened ends the run naming it and the line; so
// does a blank name, except for the soil chemical file, which an HRU may go
// without (its unit stays closed and the reader keeps the defaults).
void open_hru_file(io::InFile& unit, const Text<13>& name, const Text<13>& written, int line,
                   std::string_view what, bool optional = false) {
  if (name.blank()) {
    unit.close();
    if (optional) return;
    fatal_input(io::SUB_FILE.name(), line, what,
                "the HRU line names no " + std::string(what) + " (columns are 13 wide)");
  }
  open_named(unit, name, line, what, written.view());
}

// The lines of the subbasin file, read in order; every read is mandatory.
class SubbasinFile : public LineValueReader {
 public:
  explicit SubbasinFile(io::InFile& f) : LineValueReader(f) {}

  const std::string& name() const { return f_.name(); }
  int line() const { return f_.line_number(); }
  const std::string& current() const { return f_.current(); }
  // Columns 1-13 of the current line: a file name as written.
  std::string_view name_as_written() const { return std::string_view(f_.current()).substr(0, 13); }

  // A file name in columns 1-13, lower-cased and left-adjusted.
  Text<13> file_name(std::string_view item) {
    static const io::Format a13("(a13)");
    Text<13> n;
    io::read_fmt_required(f_, item, a13, n);
    refuse_name_past_field(f_.name(), f_.line_number(), item, f_.current(), 1);
    CAPS(n);
    return n;
  }
  // Ten band values of 8 columns with 1 decimal.
  void bands(std::string_view item, float (&v)[BANDS]) {
    static const io::Format ten("(10f8.1)");
    io::ReadTarget t[BANDS];
    for (int b = 0; b < BANDS; ++b) t[b] = io::target(v[b]);
    io::read_fmt_required_targets(f_, item, ten, t, BANDS);
  }
  void bands(std::string_view item, Array2<float>& a, int s) {
    float v[BANDS] = {};
    bands(item, v);
    for (int b = 1; b <= BANDS; ++b) store_changed(a(b, s), v[b - 1]);
  }
  // Heading, then the shifts of six months in the first six 8-column fields.
  // Six monthly values of `item`, each within lo..hi.
  void half_year(std::string_view item, Array2<float>& a, int s, int first_month, float lo,
                 float hi) {
    static const io::Format six("(6f8.1)");
    title("heading");
    float v[6] = {};
    io::ReadTarget t[6];
    for (int m = 0; m < 6; ++m) t[m] = io::target(v[m]);
    io::read_fmt_required_targets(f_, item, six, t, 6);
    for (int m = 0; m < 6; ++m) {
      limits::require_within(f_, f_.line_number(), item, v[m], lo, hi);
      store_changed(a(s, first_month + m), v[m]);
    }
  }
};

// Line 3 of the alternative layout: the Hargreaves coefficient, the
// curve-number coefficient and band 1's snow values, copied to every band.
void read_line3_values(io::InFile& f, int s) {
  static const io::Format line3("(f8.4,f4.2,5f8.3)");
  io::read_fmt_required(f, "HARG_PETCO, CNCOEF_SUB and the snow values of band 1", line3,
                        HARG_PETCO(s), CNCOEF_SUB(s), SUB_SMFMX(1, s), SUB_SMFMN(1, s),
                        SUB_SFTMP(1, s), SUB_SMTMP(1, s), SUB_TIMP(1, s));
  for (int b = 2; b <= BANDS; ++b) {
    SUB_SMFMX(b, s) = SUB_SMFMX(1, s);
    SUB_SMFMN(b, s) = SUB_SMFMN(1, s);
    SUB_SFTMP(b, s) = SUB_SFTMP(1, s);
    SUB_SMTMP(b, s) = SUB_SMTMP(1, s);
    SUB_TIMP(b, s) = SUB_TIMP(1, s);
  }
}

// Line 34: the whole line names the elevation-band snow file, unless it is
// blank or reads "Climate Change" (as written, from column 1).  A named file
// is read at once.
void read_snow_file(SubbasinFile& sub) {
  sub.title("elevation-band snow file");
  Text<80> name(std::string_view(sub.current()).substr(0, 80));
  drop_trailing_space(name.c, 80);  // a line holding only blanks and tabs names no file
  if (name.blank() || name == "Climate Change") return;
  CAPS(name);
  open_named(io::SNO_FILE, name, sub.line(), "elevation-band snow file",
             std::string_view(sub.current()).substr(0, 80));
  call_reader("READSNO", READSNO, &io::SNO_FILE);
}

// Urban land type of an HRU, checked against the urban database.
int urban_type(int hru, const std::string& sub_file) {
  const int lu = URBLU(hru);
  const int high = std::min(FIMP.extent(1), URBNAME.size());
  if (lu > high)
    fatal_range(sub_file, 0, "URBLU of the management file of HRU " + std::to_string(hru),
                "of urban land types (URBLU)", lu, 1, high);
  return lu;
}

// The sums of the subbasin that its HRU adds to once the HRU's readers ran.
void add_hru_to_subbasin(int s, int hru, const std::string& sub_file) {
  // Landscape unit: the HRUs that carry the landscape-routing flag form unit 2.
  int u = 1;
  if (ILS2(hru) > 0) {
    u = 2;
    ILS2FLAG(s) = 1;
  }
  if (u > DARU_KM.extent(2))
    fatal_range(sub_file, 0, "landscape-routing flag of HRU " + std::to_string(hru),
                "of routing units (ROUTING_UNIT_MAX)", u, 1, DARU_KM.extent(2));
  DARU_KM(s, u) += HRU_FR(hru) * SUB_KM(s);

  // Urban land drains to the subbasin's urban BMPs unless its type is one
  // of the basin's non-draining types (the list ends at its first blank).
  const int lu = urban_type(hru, sub_file);
  if (lu > 0) {
    BMPDRAIN(hru) = 1;
    const int entries = std::min(LU_NODRAIN.extent(1), LU_NODRAIN_MAX);
    for (int k = 1; k <= entries; ++k) {
      if (LU_NODRAIN(k).blank()) break;
      if (URBNAME(lu) == LU_NODRAIN(k)) {
        BMPDRAIN(hru) = 0;
        break;
      }
    }
    if (BMPDRAIN(hru) == 1) {
      SUB_HA_IMP(s) += HRU_HA(hru) * FIMP(lu);
      SUB_HA_URB(s) += HRU_HA(hru);
    }
  }
  // Impervious area of HRUs simulated as urban, kept under the subbasin's number.
  if (IURBAN(hru) > 0 && lu > 0) {
    if (s > SUBDR_ICKM.extent(1))
      objfile::refuse_object_number(io::SUB_FILE, "subbasin file", "first number",
                                    "of hydrograph stores (HYD_STORE_MAX)", s,
                                    SUBDR_ICKM.extent(1));
    SUBDR_ICKM(s) += HRU_KM(hru) * FIMP(lu);
  }
  SUB_CN2(s) += CN2(hru) * HRU_FR(hru);
}

}  // namespace

// The flag's columns as written (control characters shown as '?').
std::string landscape_flag_detail(std::string_view line) {
  const std::string_view flag = line.size() > 104 ? line.substr(104, 6) : std::string_view();
  std::string shown;
  for (char c : flag) shown.push_back(static_cast<unsigned char>(c) < 0x20 ? '?' : c);
  return "columns 105-110 hold \"" + shown +
         "\", which is no whole number; write the flag as digits within these columns "
         "after the eight 13-column file names (blank or 0: no landscape routing; any "
         "other number: the HRU belongs to its subbasin's second routing unit)";
}

namespace {

// One HRU line: the HRU's files opened and read in their fixed order.
// Where the subbasin's tributary length was read and what it is.
struct Tributary {
  float km = 0.0f;
  int line = 0;
};

// A line of the HRU list: the five names every HRU has, each a word in its
// 13 columns (a note after the list is text across the fields).
bool holds_hru_line(std::string_view line) {
  constexpr std::size_t kWidth = 13;
  if (line.size() < 5 * kWidth - kWidth + 1) return false;
  for (std::size_t k = 0; k < 5; ++k) {
    const std::string_view field = line.substr(k * kWidth, kWidth);
    const std::size_t first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) return false;
    const std::size_t last = field.find_last_not_of(' ');
    if (field.substr(first, last - first + 1).find_first_of(" \t") != std::string_view::npos)
      return false;
  }
  return true;
}

// The number of HRUs on line `count_line` is the number of HRU lines the
// list holds: HRU lines after the last one read would be HRUs the run
// leaves out, their areas and rain with them.
void check_hru_count(io::InFile& f, int count_line, int hrus) {
  int first = 0, last = 0, listed = hrus;
  while (f.next_line()) {
    if (!holds_hru_line(f.current())) break;
    if (first == 0) first = f.line_number();
    last = f.line_number();
    ++listed;
  }
  if (first == 0) return;
  fatal_input(f.name(), count_line, "HRUTOT",
              "the number of HRUs " + std::to_string(hrus) + " is not the " +
                  std::to_string(listed) + " HRU lines the list holds (lines " +
                  std::to_string(count_line + 9) + " to " + std::to_string(last) +
                  "): give the number of HRU lines, or remove the lines of HRUs left out");
}

void read_hru(SubbasinFile& sub, int s, int j, const Tributary& tributary) {
  static const io::Format hru_line("(8a13,i6)");
  const int hru = HRU_COUNT + j;
  CUR_HRU = hru;
  if (j == 1) HRU1(s) = hru;

  sub.title("HRU line");
  const int line = sub.line();
  Text<13> names[HRU_FILES];
  int flag = 0;
  io::ReadTarget t[HRU_FILES + 1];
  for (int k = 0; k < HRU_FILES; ++k) t[k] = io::target(names[k]);
  t[HRU_FILES] = io::target(flag);
  io::refuse_tab_before(sub.name(), line, sub.current(), 110, "HRU line");
  if (io::read_fmt_named_targets_str(sub.current(), "HRU line", hru_line, t, HRU_FILES + 1) ==
      io::ReadResult::Bad)
    fatal_input(sub.name(), line, "landscape-routing flag", landscape_flag_detail(sub.current()));
  // A flag begun in the last column of the tile-drain file's name, or
  // written across the field's end, reads as another flag.
  static const auto spans = [] {
    std::array<io::FieldSpan, HRU_FILES + 1> a{};
    for (int k = 0; k < HRU_FILES; ++k) a[k] = {13 * k + 1, 13 * k + 13, "HRU line", false};
    a[HRU_FILES] = {105, 110, "landscape-routing flag", true};
    return a;
  }();
  io::refuse_spilled_values(sub.name(), line, sub.current(), spans.data(), HRU_FILES + 1);
  // The names as written, for the message about a file that cannot be opened.
  Text<13> written[HRU_FILES];
  std::copy(std::begin(names), std::end(names), std::begin(written));
  for (Text<13>& n : names) CAPS(n);
  ILS2(hru) = flag;

  if (!names[SEPTIC].blank()) {
    open_named(io::SEP_FILE, names[SEPTIC], line, "septic system file",
               written[SEPTIC].view());
    ISEP_HRU(hru) = 1;
    call_reader("READSEPTICBZ", READSEPTICBZ, &io::SEP_FILE);
  }
  if (!names[TILE_DRAIN].blank()) {
    open_named(io::SDR_FILE, names[TILE_DRAIN], line, "tile-drain file",
               written[TILE_DRAIN].view());
    call_reader("READSDR", READSDR, &io::SDR_FILE);
  }
  open_hru_file(io::CHM_FILE, names[CHEMICAL], written[CHEMICAL], line, "soil chemical file",
                true);
  open_hru_file(io::SOL_FILE, names[SOIL], written[SOIL], line, "soil file");
  open_hru_file(io::HRU_FILE, names[GENERAL], written[GENERAL], line, "HRU file");
  open_hru_file(io::MGT_FILE, names[MANAGEMENT], written[MANAGEMENT], line, "management file");
  open_hru_file(io::GW_FILE, names[GROUNDWATER], written[GROUNDWATER], line, "groundwater file");
  // Kept for the messages of the start-up derivation, which reads the
  // values these files gave.
  HRU_FILE_NAME(hru) = names[GENERAL];
  SOL_FILE_NAME(hru) = names[SOIL];
  CHM_FILE_NAME(hru) = names[CHEMICAL];
  call_reader("READHRU", READHRU, &io::HRU_FILE);
  // Without overland roughness and without a tributary the HRU's water
  // would reach the channel in no time: refused here, where both files are
  // known.
  if (!(OV_N(hru) > 0.0f) && !(tributary.km > 0.0f))
    fatal_input(names[GENERAL].str(), 5, "OV_N",
                "an overland roughness of 0 on a subbasin without tributary length (CH_L1 0 on "
                "line " + std::to_string(tributary.line) + " of " + sub.name() +
                    ") gives the HRU no time of concentration");
  call_reader("READCHM", READCHM, &io::CHM_FILE);
  call_reader("READMGT", READMGT, &io::MGT_FILE);
  call_reader("READSOL", READSOL, &io::SOL_FILE);
  call_reader("READGW", READGW, &io::GW_FILE);
  if (!names[PRACTICES].blank()) {
    open_named(io::OPS_FILE, names[PRACTICES], line, "scheduled-practice file",
               written[PRACTICES].view());
    call_reader("READOPS", READOPS, &io::OPS_FILE);
  }
  add_hru_to_subbasin(s, hru, sub.name());
}

// Share of each HRU in the area of its landscape unit, stored under the
// HRU's number in the watershed: every HRU lies wholly in unit 2 when it
// carries the landscape-routing flag, wholly in unit 1 otherwise.
void landscape_shares(int s) {
  if (ILS2FLAG(s) != 1) return;
  for (int j = 1; j <= HRUTOT(s); ++j) {
    const int hru = HRU_COUNT + j;
    const int u = ILS2(hru) > 0 ? 2 : 1;
    const float area = DARU_KM(s, u);
    HRU_RUFR(u, hru) = area > 0.0f ? HRU_FR(hru) * SUB_KM(s) / area : 0.0f;
    HRU_RUFR(3 - u, hru) = 0.0f;
  }
}

// Tile-drain parameters of 0 or less take the basin defaults, whether or
// not the HRU names a tile-drain file.
void tile_drain_defaults(int s) {
  for (int j = 1; j <= HRUTOT(s); ++j) {
    const int hru = HRU_COUNT + j;
    if (RE(hru) <= 0.0f) RE(hru) = RE_DEFAULT;
    if (SDRAIN(hru) <= 0.0f) SDRAIN(hru) = SDRAIN_DEFAULT;
    if (DRAIN_CO(hru) <= 0.0f) DRAIN_CO(hru) = DRAIN_CO_DEFAULT;
    if (PC(hru) <= 0.0f) PC(hru) = PC_DEFAULT;
    if (LATKSATF(hru) <= 0.0f) LATKSATF(hru) = LATKSATF_DEFAULT;
    if (SSTMAXD(hru) <= 0.0f) SSTMAXD(hru) = SSTMAXD_DEFAULT;
  }
}

// Defaults and limits of the subbasin's own values.
void subbasin_defaults(int s) {
  if (HARG_PETCO(s) < 1.0e-6f) HARG_PETCO(s) = 0.0023f;
  if (CNCOEF_SUB(s) <= 1.0e-6f) CNCOEF_SUB(s) = CNCOEF_DEFAULT > 1.0e-6f ? CNCOEF_DEFAULT : 1.0f;
  if (FCST_REG(s) <= 0) FCST_REG(s) = 1;
  if (CO2(s) <= 0.0f) CO2(s) = 330.0f;
  if (CH_S(1, s) <= 0.0f) CH_S(1, s) = 0.0001f;
  if (CH_N(1, s) <= 0.005f) CH_N(1, s) = 0.005f;
  if (CH_N(1, s) >= 0.7f) CH_N(1, s) = 0.7f;
  // Band snow values below 1e-6 (a temperature of 0 or below included) take the basin's.
  for (int b = 1; b <= BANDS; ++b) {
    if (SUB_SMTMP(b, s) < 1.0e-6f) SUB_SMTMP(b, s) = SNOWMELT_TEMP;
    if (SUB_SFTMP(b, s) < 1.0e-6f) SUB_SFTMP(b, s) = SNOWFALL_TEMP;
    if (SUB_SMFMX(b, s) < 1.0e-6f) SUB_SMFMX(b, s) = MELT_FACTOR_MAX;
    if (SUB_SMFMN(b, s) < 1.0e-6f) SUB_SMFMN(b, s) = MELT_FACTOR_MIN;
    if (SUB_TIMP(b, s) < 1.0e-6f) SUB_TIMP(b, s) = SNOWPACK_TEMP_LAG;
  }
}

// Band fractions that add up to less than the whole subbasin are reported
// in input.std; nothing is changed.
void check_band_fractions(int s) {
  float sum = 0.0f;
  for (int b = 1; b <= BANDS; ++b) sum += ELEVB_FR(b, s);
  if (sum > 0.00001f && sum < 0.99f) {
    std::string line = "ERROR: Elevation Band Fractions in Subbasin ";
    io::put_i(line, s, 4);
    line += " do not add up to 100% of subbasin area!";
    io::INPUT_STD_FILE.write_line(line);
  }
}

// Urban HRUs of a subbasin with retention-irrigation ponds whose pervious
// land is irrigated from them: a profile deeper than 300 mm, a first layer
// conducting more than 0.76 mm/h and a slope below 0.1, unless the urban
// type is one the pond file excludes.  An HRU without pervious area is not
// irrigated, so the irrigated area of a subbasin with a marked HRU is never 0.
void mark_retention_irrigation(int s) {
  if (NUM_RI(s) <= 0) return;
  const int excluded = std::min(NUM_NOIRR(s), RI_NIRR.extent(2));
  for (int j = 1; j <= HRUTOT(s); ++j) {
    const int hru = HRU_COUNT + j;
    const int lu = URBLU(hru);
    if (lu <= 0) continue;
    const int nly = SOL_NLY(hru);
    const bool deep = nly >= 1 && nly <= SOL_Z.extent(1) && SOL_Z(nly, hru) > 300.0f;
    if (!deep || !(SOL_K(1, hru) > 0.76f) || !(HRU_SLP(hru) < 0.1f)) continue;
    bool irrigated = true;
    for (int k = 1; k <= excluded; ++k)
      if (URBNAME(lu) == RI_NIRR(s, k)) irrigated = false;
    const float pervious = HRU_KM(hru) * (1.0f - FIMP(lu));
    if (!irrigated || !(pervious > 0.0f)) continue;
    RI_LUFLG(hru) = 1;
    RI_SUBKM(s) += pervious;
  }
}

// The HRUs share the subbasin's area: their fractions (HRU_FR of their HRU
// files) add up to 1.  A sum off by more than 0.01 is a fraction mistyped
// (a decimal comma, a digit lost) or an HRU left out of the list, and would
// lose or make land, and with it water, without a word.
void check_hru_fractions(std::string_view file, int line, int s, int hrus) {
  if (hrus < 1) return;
  double sum = 0.0;
  for (int j = 1; j <= hrus; ++j) sum += static_cast<double>(HRU_FR(HRU_COUNT + j));
  if (std::fabs(sum - 1.0) <= 0.01) return;
  char text[32];
  std::snprintf(text, sizeof text, "%.4f", sum);
  fatal_input(file, line, "HRU_FR of the subbasin's HRUs",
              "the fractions of subbasin " + std::to_string(s) + "'s area in its " +
                  std::to_string(hrus) +
                  " HRUs (HRU_FR of their HRU files) add up to " + text +
                  "; they must add up to 1 within 0.01");
}

}  // namespace

void READSUB() {
  io::InFile& f = io::SUB_FILE;
  const int s = DAY_OF_YEAR;
  if (!f.is_open())
    fatal_input(f.name(), 0, "subbasin file", "the file cannot be opened (missing or unreadable)");
  if (s < 1 || s > SUBBASIN_MAX)
    objfile::refuse_object_number(f, "subbasin file", "first number", "of subbasins", s,
                                  SUBBASIN_MAX);
  SubbasinFile sub(f);

  // Held for the subbasin's HRUs until the list has been read.
  float band_snow[BANDS] = {};  // initial snow water of each band (mm)
  float hru_snow = 0.0f;        // initial snow water of the HRUs (mm)
  float tributary_km = 0.0f;    // length of the tributary channel (km)

  sub.title("title");
  sub.value("SUB_KM", SUB_KM(s));
  // An area of 0 would give HRUs of no area and divisions by zero later on;
  // one below a hundred square metres (1e-4 km2) is no subbasin either, and
  // its HRUs' areas, a fraction of it, would leave the single-precision
  // range in the per-hectare conversions.  None is larger than the land of
  // the Earth.
  if (!(SUB_KM(s) > 0.0f))
    fatal_input(sub.name(), sub.line(), "SUB_KM", "the subbasin area must be greater than 0 km2");
  limits::require_within(f, sub.line(), "SUB_KM", SUB_KM(s), 1.0e-4f,
                         limits::kEarthLandHa / 100.0f);
  if (RUN_VARIANT_OPTION == 2) {
    read_line3_values(f, s);
  } else {
    sub.title("line 3");
  }
  sub.title("heading");
  sub.value("SUB_LAT", SUB_LAT(s));
  // Latitudes end at the poles: a value above 90 degrees places the
  // subbasin nowhere on the Earth.  One below 1e-4 (zero or negative, the
  // south included) takes the weather station's latitude.
  limits::require_at_most(f, sub.line(), "SUB_LAT", SUB_LAT(s), 90.0f);
  sub.value("SUB_ELEV", SUB_ELEV(s));
  limits::require_within(f, sub.line(), "SUB_ELEV", SUB_ELEV(s), -1000.0f, 9000.0f);
  // A gage of a measured variable is one of the gages the weather files
  // hold; with generated weather the number is not used.
  auto gage = [&](const char* item, int& g, bool measured, MeasuredKind kind) {
    sub.value(item, g);
    if (!measured) return;
    if (g < 1 || g > GAGE_MAX)
      fatal_range(f.name(), sub.line(), item, "measured weather gages (gage capacity)", g, 1,
                  GAGE_MAX);
    require_held_gage(f.name(), sub.line(), item, g, kind);
  };
  gage("IRGAGE", IRGAGE(s), PRECIP_SOURCE_OPTION == 1, MeasuredKind::Precipitation);
  gage("ITGAGE", ITGAGE(s), TEMP_SOURCE_OPTION == 1, MeasuredKind::Temperature);
  gage("ISGAGE", ISGAGE(s), SOLAR_SOURCE_OPTION == 1, MeasuredKind::Solar);
  gage("IHGAGE", IHGAGE(s), HUMID_SOURCE_OPTION == 1, MeasuredKind::Humidity);
  // Wind speed is read only for the Penman-Monteith method.
  gage("IWGAGE", IWGAGE(s), WIND_SOURCE_OPTION == 1 && PET_METHOD_OPTION == 1,
       MeasuredKind::Wind);
  const Text<13> wgn = sub.file_name("weather-generator file");
  if (wgn.blank())
    fatal_input(sub.name(), sub.line(), "weather-generator file",
                "no file is named; every subbasin needs its weather-generator statistics");
  open_named(io::WGN_FILE, wgn, sub.line(), "weather-generator file", sub.name_as_written());
  sub.value("FCST_REG", FCST_REG(s));
  // With a forecast the subbasin takes the statistics of its region (0 or
  // less: region 1) on the forecast's first day: a region beyond the table
  // is refused now rather than on that day, after results are written.
  if (FORECAST_YEAR > 0 && FORECAST_DAY > 0 && FCST_REG(s) > FTMPMX.extent(2))
    fatal_range(f.name(), sub.line(), "FCST_REG", "forecast regions", FCST_REG(s), 1,
                FTMPMX.extent(2));
  sub.title("heading");
  sub.title("heading");
  sub.bands("ELEVB", ELEVB, s);
  // Elevations on the Earth lie between the shore of the Dead Sea (some
  // -430 m) and the highest summit (some 8,850 m).
  for (int b = 1; b <= BANDS; ++b)
    limits::require_within(f, sub.line(), "ELEVB", ELEVB(b, s), -1000.0f, 9000.0f);
  sub.title("heading");
  sub.bands("ELEVB_FR", ELEVB_FR, s);
  // A negative fraction ends the list of bands (that band and those after
  // it are not used): only a share above the whole is refused.
  for (int b = 1; b <= BANDS; ++b)
    limits::require_at_most(f, sub.line(), "ELEVB_FR", ELEVB_FR(b, s), 1.0f);
  sub.title("heading");
  sub.bands("SNOEB", band_snow);
  // No snow cover holds 100 m of water (1e5 mm): the deepest seasonal packs
  // hold a few metres.
  constexpr float kDeepestSnowMm = 1.0e5f;
  for (int b = 1; b <= BANDS; ++b)
    limits::require_within(f, sub.line(), "SNOEB", band_snow[b - 1], 0.0f, kDeepestSnowMm);
  sub.value("PLAPS", PLAPS(s));
  // No rain gradient reaches 100 m of water a year per km of height, and no
  // air cools or warms by 100 deg C over a km.
  constexpr float kSteepestRainGradient = 1.0e5f;  // mm per km
  limits::require_within(f, sub.line(), "PLAPS", PLAPS(s), -kSteepestRainGradient,
                         kSteepestRainGradient);
  sub.value("TLAPS", TLAPS(s));
  limits::require_within(f, sub.line(), "TLAPS", TLAPS(s), -limits::kEarthTemperatureC,
                         limits::kEarthTemperatureC);
  sub.value("SNO_HRU", hru_snow);
  limits::require_within(f, sub.line(), "SNO_HRU", hru_snow, 0.0f, kDeepestSnowMm);
  sub.title("heading");
  sub.value("CH_L1", tributary_km);
  // A tributary shorter or narrower than a millimetre is none (0 keeps its
  // meaning), and none is longer or wider than the Earth's circumference.
  limits::require_not_negative(f, sub.line(), "CH_L1", tributary_km);
  if (tributary_km > 0.0f)
    limits::require_within(f, sub.line(), "CH_L1", tributary_km, 1.0e-6f,
                           limits::kEarthCircumferenceKm);
  const Tributary tributary{tributary_km, sub.line()};
  sub.value("CH_S", CH_S(1, s));
  // 0 is a flat tributary (the least slope follows); none falls uphill.
  limits::require_not_negative(f, sub.line(), "CH_S", CH_S(1, s));
  sub.value("CH_W", CH_W(1, s));
  if (CH_W(1, s) != 0.0f)
    limits::require_within(f, sub.line(), "CH_W", CH_W(1, s), 0.001f,
                           limits::kEarthCircumferenceM);
  sub.value("CH_K", CH_K(1, s));
  limits::require_within(f, sub.line(), "CH_K", CH_K(1, s), 0.0f, limits::kFastestRate);
  sub.value("CH_N", CH_N(1, s));
  sub.title("heading");
  // Pond and water-use files: a blank name means the subbasin has none,
  // and its unit stays closed.
  const Text<13> pnd = sub.file_name("pond and wetland file");
  io::PND_FILE.close();
  if (!pnd.blank())
    open_named(io::PND_FILE, pnd, sub.line(), "pond and wetland file", sub.name_as_written());
  sub.title("heading");
  const Text<13> wus = sub.file_name("water-use file");
  io::WUS_FILE.close();
  if (!wus.blank())
    open_named(io::WUS_FILE, wus, sub.line(), "water-use file", sub.name_as_written());
  read_snow_file(sub);
  sub.value("CO2", CO2(s));
  // Climate-change shifts of the month's weather: rainfall by at most ten
  // times its own amount (%), the air by the Earth's range of temperatures,
  // radiation by the brightest day's 120 MJ/m2, humidity by its whole range.
  for (int first : {1, 7}) sub.half_year("RFINC", RFINC, s, first, -100.0f, 1000.0f);
  for (int first : {1, 7})
    sub.half_year("TMPINC", TMPINC, s, first, -limits::kEarthTemperatureC, limits::kEarthTemperatureC);
  for (int first : {1, 7}) sub.half_year("RADINC", RADINC, s, first, -120.0f, 120.0f);
  for (int first : {1, 7}) sub.half_year("HUMINC", HUMINC, s, first, -1.0f, 1.0f);
  sub.title("heading");

  // The HRU list.
  int hrus = 0;
  sub.value("HRUTOT", hrus);
  const int hru_count_line = sub.line();
  if (hrus < 0) fatal_input(sub.name(), sub.line(), "HRUTOT", "the number of HRUs must not be negative");
  if (hrus > HRU_MAX - HRU_COUNT)  // the sum compared without overflow
    fatal_range(sub.name(), sub.line(), "HRUTOT", "of HRUs", static_cast<long>(HRU_COUNT) + hrus,
                1, HRU_MAX);
  HRUTOT(s) = hrus;
  for (int k = 0; k < 8; ++k) sub.title("heading of the HRU list");
  for (int j = 1; j <= hrus; ++j) read_hru(sub, s, j, tributary);
  check_hru_count(f, hru_count_line, hrus);
  check_hru_fractions(sub.name(), hru_count_line, s, hrus);

  // After the list.
  landscape_shares(s);
  tile_drain_defaults(s);
  subbasin_defaults(s);
  check_band_fractions(s);
  for (int j = 1; j <= hrus; ++j) {
    const int hru = HRU_COUNT + j;
    HRU_SUB(hru) = s;
    HRU_SEQ(hru) = j;
    HRUGIS(hru) = SUBGIS(s);
    for (int b = 1; b <= BANDS; ++b) SNOEB(b, hru) = band_snow[b - 1];
    SNO_HRU(hru) = hru_snow;
    CH_L1(hru) = tributary_km;
  }
  WATERSHED_KM2 += SUB_KM(s);
  call_reader("READWGN", READWGN, &io::WGN_FILE);
  // The lapse rate becomes a change per precipitation day; the weather
  // generator reader leaves a positive number of precipitation days.
  if (PCPDAYS(s) > 0.0f) PLAPS(s) /= PCPDAYS(s);
  call_reader("READPND", READPND, &io::PND_FILE);
  mark_retention_irrigation(s);
  call_reader("READWUS", READWUS, &io::WUS_FILE);
  DRATIO(s) = std::min(0.42f * std::pow(SUB_KM(s), -0.125f), 0.9f);
  f.close();
}

}  // namespace okav
