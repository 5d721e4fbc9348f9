// Master control file file.cio: run span, weather sources, file names, print
// controls and output selection; opens the start-up inputs and every output
// file of the run.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <string_view>

#include "driver/driver.hpp"
#include "driver/sizing.hpp"
#include "base/fatal.hpp"
#include "base/random.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "io/output_units.hpp"
#include "io/run_files.hpp"
#include "io/units.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {

constexpr const char* cio_name = "file.cio";

// Reads the next line; a missing line ends the run naming it and `item`.
const std::string& required_line(io::InFile& f, std::string_view item) {
  if (!f.next_line())
    fatal_input(cio_name, f.line_number() + 1, item, "the file ends before this line");
  return f.current();
}

// Text of `width` columns starting at column `col` (1-based), blank-padded
// when the line is shorter.
template <int N>
Text<N> columns(const std::string& line, int col) {
  const std::size_t from = static_cast<std::size_t>(col - 1);
  if (from >= line.size()) return Text<N>();
  return Text<N>(std::string_view(line).substr(from, N));
}

// A name of columns 1-13; a name running on past column 13 is refused as
// written rather than cut.
Text<13> required_name(io::InFile& f, std::string_view item) {
  const std::string& line = required_line(f, item);
  refuse_name_past_field(cio_name, f.line_number(), item, line, 1);
  return columns<13>(line, 1);
}

int required_int(io::InFile& f, std::string_view item) {
  int v = 0;
  io::read_list_required(f, item, v);
  return v;
}

// Ends the run when the switch or code `v` of `item`, read on `line`, is
// none of lo..hi, whose meanings `meaning` gives.
void require_code(int line, std::string_view item, int v, int lo, int hi,
                  std::string_view meaning) {
  if (v >= lo && v <= hi) return;
  fatal_input(cio_name, line, item,
              "the value " + std::to_string(v) + " means nothing here: the values allowed are " +
                  std::to_string(lo) + " to " + std::to_string(hi) + " (" +
                  std::string(meaning) + ")");
}

// A count or calendar value that must lie in lo..hi; a switch or code with
// the meanings of its values when `meaning` is given.
int required_int(io::InFile& f, std::string_view item, int lo, int hi,
                 std::string_view meaning = {}) {
  const int v = required_int(f, item);
  if (!meaning.empty()) require_code(f.line_number(), item, v, lo, hi, meaning);
  sizing::check_range(cio_name, f.line_number(), item, v, lo, hi);
  return v;
}

float required_real(io::InFile& f, std::string_view item) {
  float v = 0.0f;
  io::read_list_required(f, item, v);
  return v;
}

// An input named on the line just read must not carry the name of an output
// file: the outputs opened further down would truncate it.  (The inputs this
// reader opens at once are refused by the opening itself.)
void refuse_early_output_name(const io::InFile& f, std::string_view item, const Text<13>& name) {
  sizing::refuse_output_name(cio_name, f.line_number(), item, name);
}

// Free-format integer of an optional tail line: the value keeps `v` when the
// file has ended or the value is left blank; one that is no number ends the
// run naming the line.  Returns false at end of file.
bool optional_int(io::InFile& f, int& v) {
  return io::read_list_given(f, "value", v) != io::ReadResult::End;
}

// A switch of the optional tail: when its line is there, its value must be
// one of lo..hi, whose meanings `meaning` gives.
void optional_code(io::InFile& f, std::string_view item, int& v, int lo, int hi,
                   std::string_view meaning) {
  if (io::read_list_given(f, item, v) == io::ReadResult::Ok)
    require_code(f.line_number(), item, v, lo, hi, meaning);
}

// Line `row` (0 to 2) of lines 35-37 or 39-41: six names of 13 columns a
// line, of which the first `count` of the three lines are the kind's files.
// The fields adjoin, so only the last name counted on a line can be seen to
// run on past its field.
void weather_names(const io::InFile& f, const std::string& line, int row,
                   Table<Text<13>, 18>& names, int count, std::string_view item) {
  for (int k = 0; k < 6; ++k) names(row * 6 + k + 1) = columns<13>(line, 1 + 13 * k);
  const int counted = std::clamp(count - row * 6, 0, 6);
  if (counted > 0)
    refuse_name_past_field(cio_name, f.line_number(), item, line, 1 + 13 * (counted - 1));
  for (int k = 0; k < counted; ++k) refuse_early_output_name(f, item, names(row * 6 + k + 1));
}

// A measured kind of weather needs its files: with none counted, the daily
// reader would give every subbasin nothing of it.
void require_measured_files(int source, int files, int count_line, std::string_view kind) {
  if (source != 1 || files > 0) return;
  fatal_input(cio_name, count_line, "number of " + std::string(kind) + " files",
              "is 0, but " + std::string(kind) + " is measured (source 1): name its files, or "
              "set the source to 2 for generated " + std::string(kind));
}

// Opens an input file left for its reader; a file that does not exist is
// reported by that reader.
void open_input(io::InFile& f, const Text<13>& name) { f.open(name.str()); }

// Writes a heading line: each text starts at its column; blanks in between.
struct At {
  int col;
  std::string_view text;
};
std::string placed(std::initializer_list<At> items) {
  std::string line;
  for (const At& a : items) {
    const std::size_t from = static_cast<std::size_t>(a.col - 1);
    if (line.size() < from) line.append(from - line.size(), ' ');
    line += a.text;
  }
  return line;
}

// Right-aligns `text` in a field of `width` characters.
std::string right(std::string_view text, int width) {
  std::string s;
  if (static_cast<int>(text.size()) < width)
    s.append(static_cast<std::size_t>(width) - text.size(), ' ');
  s += text;
  return s;
}

void open_with(io::OutFile& f, const char* name) { f.open_required(name); }

void head_soil_nutrients() {
  io::OutFile& f = io::SOIL_NUTRIENT_FILE;
  open_with(f, "output.snu");
  f.write_line(placed({{25, "SURFACE"}, {39, "-------  SOIL PROFILE  -------"}}));
  f.write_line(placed({{8, "DAY"}, {15, "GISnum"}, {25, "SOL_RSD"}, {37, "SOL_P"},
                       {48, "NO3"}, {57, "ORG_N"}, {67, "ORG_P"}, {80, "CN"}}));
  f.write_line(placed({{26, "(t/ha)"}, {35, "(kg/ha)"}, {45, "(kg/ha)"}, {55, "(kg/ha)"},
                       {66, "(kg/ha)"}}));
}

void head_snow_bands() {
  io::OutFile& f = io::SNOW_BAND_FILE;
  open_with(f, "output.snw");
  f.write_line(placed({{33, "SNOW(mm) at ELEVATION BAND (1-10)"}}));
  f.write_line(placed({{2, "DAY"}, {5, "   YR"}, {14, "GISnum"}, {28, "1"}, {36, "2"},
                       {44, "3"}, {52, "4"}, {60, "5"}, {68, "6"}, {76, "7"}, {84, "8"},
                       {92, "9"}, {99, "10"}}));
}

void head_sediment() {
  io::OutFile& f = io::SED_OUT_FILE;
  open_with(f, "output.sed");
  f.write_line(placed({{8, "RCH"},           {17, "GIS"},           {23, "MON"},
                       {31, "AREAkm2"},       {40, "SED_INtons"},    {51, "SED_OUTtons"},
                       {63, "SAND_INtons"},   {74, "SAND_OUTtons"},  {87, "SILT_INtons"},
                       {98, "SILT_OUTtons"},  {111, "CLAY_INtons"},  {122, "CLAY_OUTtons"},
                       {135, "SMAG_INtons"},  {146, "SMAG_OUTtons"}, {160, "LAG_INtons"},
                       {171, "LAG_OUTtons"},  {184, "GRA_INtons"},   {195, "GRA_OUTtons"},
                       {208, "CH_BNKtons"},   {220, "CH_BEDtons"},   {232, "CH_DEPtons"},
                       {244, "FP_DEPtons"},   {259, "TSSmg/L"}}));
}

void head_bmp(io::OutFile& f, const char* name, std::string_view title) {
  open_with(f, name);
  f.write_line(right(title, 46));
  f.write_line(std::string(46, ' '));
}

void head_water_quality() {
  io::OutFile& f = io::WQ_OUT_FILE;
  open_with(f, "output.wql");
  static constexpr std::string_view cols[] = {
      " ALGAE_INppm", "  ALGAE_Oppm", "  ORGN_INppm", " ORGN_OUTppm", "   NH4_INppm",
      "  NH4_OUTppm", "   NO2_INppm", "  NO2_OUTppm", "   NO3_INppm", "  NO3_OUTppm",
      "  ORGP_INppm", " ORGP_OUTppm", "  SOLP_INppm", " SOLP_OUTppm", "  CBOD_INppm",
      " CBOD_OUTppm", "   SAT_OXppm", " DISOX_INppm", "  DISOX_Oppm", " H20VOLUMEm3",
      " TRVL_TIMEhr"};
  std::string line = placed({{19, "WTEMP(C)"}});
  for (std::string_view c : cols) line += c;
  f.write_line(line);
}

void head_hourly() {
  io::OutFile& f = io::HOURLY_HYD_FILE;
  open_with(f, "hourq.out");
  f.write_line(placed({{29, "TOTAL"}}));
  f.write_line(placed({{27, "WATER YLD"}}));
  f.write_line(
      placed({{3, "YEAR"}, {10, "DAY"}, {15, "HOUR"}, {22, "HYD"}, {29, "(m**3)"}}));
}

void head_soil_water() {
  io::OutFile& f = io::SOIL_WATER_FILE;
  open_with(f, "output.swr");
  f.write_line(placed({{20, "Soil Storage (mm)"}}));
  f.write_line(placed({{15, "Layer #"}}));
  f.write_line(placed({{3, "Day"}, {13, "HRU"}, {28, "1"}, {40, "2"}, {52, "3"}, {64, "4"},
                       {76, "5"}, {87, "6"}, {100, "7"}, {112, "8"}, {124, "9"},
                       {135, "10"}}));
}

void head_velocity_depth() {
  open_with(io::VELOCITY_FILE, "output.vel");
  io::VELOCITY_FILE.write_line(placed({{17, "CH_VEL"}}));
  io::VELOCITY_FILE.write_line(placed({{3, "Day"}, {7, "Year"}, {18, "(m/s)"}}));
  open_with(io::DEPTH_FILE, "output.dep");
  io::DEPTH_FILE.write_line(placed({{17, "AVE WATER"}}));
  io::DEPTH_FILE.write_line(placed({{3, "Day"}, {7, "Year"}, {18, "DEPTH(m)"}}));
}

void head_management_log() {
  io::OutFile& f = io::MGT_OUT_FILE;
  open_with(f, "output.mgt");
  f.write_line(placed({{3, "Sub"},      {10, "Hru"},     {16, "Year"},    {23, "Mon"},
                       {29, "Day"},     {35, "crop/fert/pest"},           {53, "Operation"},
                       {66, "phubase"}, {76, "phuacc"},  {86, "sol_sw"},  {96, "bio_ms"},
                       {105, "sol_rsd"}, {119, "sol"},   {129, "sol"},    {137, "yield"},
                       {145, "irr amt"}, {157, "amt"},   {165, "mix eff"}, {177, "strsn"},
                       {187, "strsp"},  {195, "strstmp"}, {207, "strsw"}, {217, "strsa"},
                       {224, "irrsc"},  {231, "irrno"}}));
  f.write_line(placed({{115, " sumno3"}, {124, " sumsolp"}, {155, "frt-kg"}, {178, " sum"},
                       {188, " sum"}, {198, " sum"}, {208, " sum"}, {218, " sum"}}));
  f.write_line(placed({{89, "mm"},     {97, "kg/ha"},   {107, "kg/ha"}, {117, "kg/ha"},
                       {127, "kg/ha"}, {137, "kg/ha"},  {147, "mm"},    {153, "or dwfert"},
                       {165, "frac"},  {175, "fertno3"}, {189, "nh3"},  {198, "orgn"},
                       {208, "solp"},  {218, "orgp"}}));
  f.write_line(std::string(236, '_'));
  f.write_line("");
}

void head_potholes() {
  io::OutFile& f = io::POTHOLE_FILE;
  open_with(f, "output.pot");
  f.write_line(placed({{2, "HRU"}, {6, "SUB"}, {12, "DAY"}, {17, "YEAR"}, {26, "VOL-I"},
                       {37, "SA-I"}, {46, "SPILLO"}, {56, "POTSEP"}, {66, "POTEV"},
                       {75, "SOL_SW"}, {85, "TILE-O"}, {96, "VOL-F"}, {106, "SA-F"}}));
  f.write_line(placed({{27, "(mm)"}, {37, "(ha)"}, {47, "(mm)"}, {57, "(mm)"}, {67, "(mm)"},
                       {77, "(mm)"}, {87, "(mm)"}, {97, "(mm)"}, {107, "(ha)"}}));
}

void head_septic() {
  io::OutFile& f = io::SEPTIC_OUT_FILE;
  open_with(f, "septic.out");
  static constexpr std::string_view names[20] = {
      "HRU",    "YEAR",    "DAY",     "Precip",  "PERC",     "sol_ul",  "sol_st",
      "sol_fc", "nh3init", "nh3bgn",  "nh3end",  "no3init",  "no3bgn",  "no3end",
      "nitrN",  "denitrN", "solpinit", "solpbgn", "solpend", "solpconc"};
  static constexpr std::string_view units[20] = {
      "#",       "",        "",        "(mm)",    "(m3)",    "(mm)",    "(mm)",
      "(mm)",    "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)",
      "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(kg/ha)", "(mg/l)"};
  std::string l1, l2;
  for (int i = 0; i < 20; ++i) {
    const int w = i < 3 ? 5 : 15;
    l1 += right(names[i], w);
    l2 += right(units[i], w);
  }
  f.write_line(l1);
  f.write_line(l2);
}

// Selection list of `n_read` entries.  A first entry below 1 selects
// 1..`all`.  Otherwise the count is the number of positive entries, and the
// writers consult the first `count` entries as read: a list is meant to hold
// its positive entries first, filled up with zeros.  Entries above `highest`
// are refused.  In a list of column codes each consulted entry names a
// column, so a zero or negative code before the last positive one is refused
// too; in a list of HRU numbers such an entry names no HRU.  Returns the
// count.
int select_list(Array1<int>& list, int n_read, int all, int highest, int line,
                std::string_view item, bool column_codes) {
  if (list(1) < 1) {
    for (int i = 1; i <= all; ++i) list(i) = i;
    return all;
  }
  int count = 0;
  for (int i = 1; i <= n_read; ++i) {
    const int v = list(i);
    if (v > highest)
      fatal_input(cio_name, line, item,
                  "entry " + std::to_string(v) + " lies outside 1.." + std::to_string(highest));
    if (v >= 1) ++count;
  }
  if (column_codes) {
    for (int i = 1; i <= count; ++i) {
      if (list(i) < 1)
        fatal_input(cio_name, line, item,
                    "code " + std::to_string(list(i)) + " in place " + std::to_string(i) +
                        " stands before the last selected code: the codes come first, then "
                        "zeros");
    }
  }
  return count;
}

// Reads a list of n integers into list(1..n); returns the line where it ended.
int read_selection(io::InFile& f, Array1<int>& list, int n, std::string_view item) {
  io::ReadTarget t[20];
  for (int i = 0; i < n; ++i) t[i] = io::target(list(i + 1));
  io::read_list_required_targets(f, item, t, n);
  return f.line_number();
}

// Scale of the mixed-exponential rainfall amounts, estimated from 10000 draws
// of a private copy of HRU 1's rain-amount seed.
void estimate_rain_amount_scale() {
  if (RAIN_AMOUNT_EXP <= 0.0f) RAIN_AMOUNT_EXP = 1.3f;
  int seed = RNDSEED(IDG(3), 1);
  float sum = 0.0f;
  bool overflow = false;
  for (int n = 1; n <= 10000; ++n) {
    const float u = AUNIF(seed);
    const float x = -std::log(u);
    if (overflow) continue;
    // A huge exponent would overflow the single-precision sum; the scale is
    // then that of an infinite sum.  An exponent up to 1 keeps every term
    // below x (at most about 21.5); above 1 the test divides, as the product
    // of ln x and the exponent can itself leave the range.
    if (RAIN_AMOUNT_EXP > 1.0f && x > 1.0f && std::log(x) > 88.0f / RAIN_AMOUNT_EXP) {
      overflow = true;
      continue;
    }
    const float term = std::pow(x, RAIN_AMOUNT_EXP);
    if (term > FLT_MAX - sum) {
      overflow = true;
      continue;
    }
    sum += term;
  }
  if (overflow)
    RAIN_AMOUNT_SCALE = 0.0f;
  else
    RAIN_AMOUNT_SCALE = sum > 0.0f ? 10100.0f / sum : 1.0f;
}

// Lines of file.cio the output selection lists were read from.
struct SelectionLines {
  int reach, sub, hru_var, hru;
};

// Lines 1-11 of the master control file: the titles, the watershed
// configuration file (opened for its reader) and the run's span of years and days.
void read_run_span(io::InFile& cio) {
  Text<13> fig_name;
  required_line(cio, "title");
  required_line(cio, "title");
  std::string title;
  for (int k = 0; k < 3; ++k) {
    std::string part = required_line(cio, "run title").substr(0, 80);
    part.resize(80, ' ');
    title += part;
  }
  RUN_TITLE = title;
  required_line(cio, "title");
  fig_name = required_name(cio, "watershed configuration file");
  CAPS_noting_written(fig_name);
  open_input(io::FIG_FILE, fig_name);
  // A run simulates one year at least.
  YEARS_TOTAL = required_int(cio, "number of years to simulate", 1, sizing::limits::YEARS);
  CUR_YEAR = required_int(cio, "first simulated year", 0, sizing::limits::CALENDAR_YEAR);
  BEGIN_DAY = required_int(cio, "first day of the first year", 0, sizing::limits::DAY);
  END_DAY = required_int(cio, "last day of the last year", 0, sizing::limits::DAY);
  // In a run of one year the last day (below 1: the year's end) may not come
  // before the first (below 1: day 1).
  if (YEARS_TOTAL == 1 && END_DAY >= 1 && END_DAY < std::max(BEGIN_DAY, 1))
    fatal_input(cio_name, cio.line_number(), "last day of the last year",
                "day " + std::to_string(END_DAY) + " comes before the first day, " +
                    std::to_string(std::max(BEGIN_DAY, 1)) + ", of the run's only year");
}

// Lines 12-33: the random-number cycling, the source of each kind of weather,
// the sub-daily step, the rainfall distribution, the weather files and gages
// counted, and the forecast period.
void read_weather_sources(io::InFile& cio) {
  required_line(cio, "title");
  RNG_CYCLE_CODE = required_int(cio, "random-number cycling code", 0, sizing::limits::CYCLE_CODE);
  PRECIP_SOURCE_OPTION =
      required_int(cio, "precipitation source", 1, 2, "1 measured files, 2 weather generator");
  TIME_STEP_MINUTES = required_int(cio, "sub-daily time step", sizing::limits::NOT_GIVEN, sizing::limits::STEP_MINUTES);
  RAIN_DIST_OPTION = required_int(cio, "rainfall distribution", 0, 1,
                                  "0 skewed normal, 1 mixed exponential");
  RAIN_AMOUNT_EXP = required_real(cio, "rainfall-amount exponent");
  PRECIP_FILE_COUNT = required_int(cio, "number of precipitation files");
  if (PRECIP_FILE_COUNT < 0 || PRECIP_FILE_COUNT > 18)
    fatal_input(cio_name, cio.line_number(), "number of precipitation files",
                "0 to 18 files can be named");
  require_measured_files(PRECIP_SOURCE_OPTION, PRECIP_FILE_COUNT, cio.line_number(),
                         "precipitation");
  PRECIP_GAGE_COUNT = required_int(cio, "number of precipitation gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  PRECIP_GAGES_PER_FILE = required_int(cio, "precipitation gages per file", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  TEMP_SOURCE_OPTION =
      required_int(cio, "temperature source", 1, 2, "1 measured files, 2 weather generator");
  TEMP_FILE_COUNT = required_int(cio, "number of temperature files");
  if (TEMP_FILE_COUNT < 0 || TEMP_FILE_COUNT > 18)
    fatal_input(cio_name, cio.line_number(), "number of temperature files",
                "0 to 18 files can be named");
  require_measured_files(TEMP_SOURCE_OPTION, TEMP_FILE_COUNT, cio.line_number(), "temperature");
  TEMP_GAGE_COUNT = required_int(cio, "number of temperature gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  TEMP_GAGES_PER_FILE = required_int(cio, "temperature gages per file", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  SOLAR_SOURCE_OPTION =
      required_int(cio, "solar radiation source", 1, 2, "1 measured file, 2 weather generator");
  SOLAR_GAGE_COUNT = required_int(cio, "number of solar radiation gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  HUMID_SOURCE_OPTION = required_int(cio, "relative humidity source", 1, 2,
                                     "1 measured file, 2 weather generator");
  HUMID_GAGE_COUNT = required_int(cio, "number of relative humidity gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  WIND_SOURCE_OPTION =
      required_int(cio, "wind speed source", 1, 2, "1 measured file, 2 weather generator");
  WIND_GAGE_COUNT = required_int(cio, "number of wind speed gages", sizing::limits::NOT_GIVEN, sizing::limits::GAGES);
  FORECAST_YEAR = required_int(cio, "forecast start year", 0, sizing::limits::CALENDAR_YEAR);
  FORECAST_DAY = required_int(cio, "forecast start day", 0, sizing::limits::DAY);
  FORECAST_PASSES = required_int(cio, "number of forecast passes", sizing::limits::NOT_GIVEN, sizing::limits::PASSES);
}

// Lines 34-45: the measured-weather file names, by kind, and the forecast
// statistics file, whose name is returned.
Text<13> read_weather_file_names(io::InFile& cio) {
  Text<13> fcst_name;
  required_line(cio, "title");
  for (int row = 0; row < 3; ++row)
    weather_names(cio, required_line(cio, "precipitation file names"), row, RFILE,
                  PRECIP_FILE_COUNT, "precipitation file name");
  required_line(cio, "title");
  for (int row = 0; row < 3; ++row)
    weather_names(cio, required_line(cio, "temperature file names"), row, TFILE,
                  TEMP_FILE_COUNT, "temperature file name");
  SOLAR_FILE_NAME = required_name(cio, "solar radiation file");
  refuse_early_output_name(cio, "solar radiation file", SOLAR_FILE_NAME);
  HUMID_FILE_NAME = required_name(cio, "relative humidity file");
  refuse_early_output_name(cio, "relative humidity file", HUMID_FILE_NAME);
  WIND_FILE_NAME = required_name(cio, "wind speed file");
  refuse_early_output_name(cio, "wind speed file", WIND_FILE_NAME);
  fcst_name = required_name(cio, "forecast statistics file");
  return fcst_name;
}

// The weather settings formed from what lines 12-45 give: the steps of the day,
// the random-number cycling, the rainfall scale, the gages per file and in all,
// the forecast passes; the weather files are noted as inputs and the forecast
// statistics file is opened.
void settle_weather(Text<13> fcst_name) {
  if (TIME_STEP_MINUTES > 0) STEPS_PER_DAY = 1440 / TIME_STEP_MINUTES;

  GCYCL();
  if (RAIN_DIST_OPTION == 1) estimate_rain_amount_scale();

  if (PRECIP_GAGES_PER_FILE < 1) PRECIP_GAGES_PER_FILE = 10;
  if (PRECIP_GAGE_COUNT < 1) PRECIP_GAGE_COUNT = gage_product(PRECIP_GAGES_PER_FILE, PRECIP_FILE_COUNT);
  if (TEMP_GAGES_PER_FILE < 1) TEMP_GAGES_PER_FILE = 10;
  if (TEMP_GAGE_COUNT < 1) TEMP_GAGE_COUNT = gage_product(TEMP_GAGES_PER_FILE, TEMP_FILE_COUNT);

  if (FORECAST_YEAR > 0 && FORECAST_DAY > 0) {
    if (FORECAST_PASSES < 1) FORECAST_PASSES = 1;
  } else {
    FORECAST_PASSES = 1;
  }

  for (int i = 1; i <= PRECIP_FILE_COUNT; ++i) CAPS(RFILE(i));
  for (int i = 1; i <= TEMP_FILE_COUNT; ++i) CAPS(TFILE(i));
  CAPS(SOLAR_FILE_NAME);
  CAPS(HUMID_FILE_NAME);
  CAPS(WIND_FILE_NAME);
  CAPS(fcst_name);
  // The measured-weather files are opened after the configuration's outputs
  // are named: noted now, so that no output takes their names.
  for (int i = 1; i <= PRECIP_FILE_COUNT; ++i)
    io::note_input(RFILE(i).str(), "file.cio line " + std::to_string(35 + (i - 1) / 6) +
                                       ", precipitation file name");
  for (int i = 1; i <= TEMP_FILE_COUNT; ++i)
    io::note_input(TFILE(i).str(), "file.cio line " + std::to_string(39 + (i - 1) / 6) +
                                       ", temperature file name");
  io::note_input(SOLAR_FILE_NAME.str(), "file.cio line 42, solar radiation file name");
  io::note_input(HUMID_FILE_NAME.str(), "file.cio line 43, relative humidity file name");
  io::note_input(WIND_FILE_NAME.str(), "file.cio line 44, wind speed file name");
  if (fcst_name.blank()) {
    FORECAST_YEAR = 0;
    FORECAST_DAY = 0;
  } else {
    open_input(io::FCST_FILE, fcst_name);
  }
}

// Lines 46-53: the basin file and the plant, tillage, pesticide, fertiliser and
// urban databases, opened for their readers.
void read_database_names(io::InFile& cio) {
  Text<13> bsn_name, plant_name, till_name, pest_name, fert_name, urban_name;
  required_line(cio, "title");
  bsn_name = required_name(cio, "basin parameter file");
  CAPS_noting_written(bsn_name);
  open_input(io::BSN_FILE, bsn_name);
  required_line(cio, "title");
  plant_name = required_name(cio, "plant database");
  till_name = required_name(cio, "tillage database");
  pest_name = required_name(cio, "pesticide database");
  fert_name = required_name(cio, "fertiliser database");
  urban_name = required_name(cio, "urban database");
  CAPS_noting_written(plant_name);
  CAPS_noting_written(till_name);
  CAPS_noting_written(pest_name);
  CAPS_noting_written(fert_name);
  CAPS_noting_written(urban_name);
  open_input(io::PLANT_DB_FILE, plant_name);
  open_input(io::TILL_DB_FILE, till_name);
  open_input(io::PEST_DB_FILE, pest_name);
  open_input(io::FERT_DB_FILE, fert_name);
  open_input(io::URBAN_DB_FILE, urban_name);
}

// Lines 54-71: the run variant, the print frequency and switches, and the lists
// of reach, subbasin and HRU output variables and printed HRUs; returns the
// lines the lists were read from.
SelectionLines read_print_controls(io::InFile& cio) {
  required_line(cio, "title");
  RUN_VARIANT_OPTION = required_int(cio, "run variant", 0, 2,
                                    "0 one run, 1 the run made twice, 2 the alternative layouts");
  CALIB_OPTION = required_int(cio, "start-up-only switch");
  required_line(cio, "name");
  required_line(cio, "title");
  PRINT_FREQ_OPTION = required_int(cio, "print frequency", 0, 3,
                                   "0 monthly, 1 daily, 2 yearly, 3 daily with sub-daily reach records");
  SKIP_YEARS = required_int(cio, "warm-up years");
  LOG_FLOW_PRINT_FLAG = required_int(cio, "log-flow printing");
  PESTICIDE_PRINT_FLAG = required_int(cio, "pesticide printing", 0, 1, "0 off, 1 on");
  required_line(cio, "title");
  required_line(cio, "title");
  const int reach_line = read_selection(cio, IPDVAR, 20, "reach output variable codes");
  required_line(cio, "title");
  const int sub_line = read_selection(cio, IPDVAB, 15, "subbasin output variable codes");
  required_line(cio, "title");
  const int hru_var_line = read_selection(cio, IPDVAS, 20, "HRU output variable codes");
  required_line(cio, "title");
  const int hru_line = read_selection(cio, IPDHRU, 20, "HRU numbers to print");
  return {reach_line, sub_line, hru_var_line, hru_line};
}

// Optional lines 72-82: the atmospheric deposition file, the hourly, soil and
// headwater sediment switches, the septic database, the binary copies and the
// in-stream, velocity and snow-band printing (files headed as their switch is read).
void read_optional_print_switches(io::InFile& cio) {
  HOURLY_PRINT_FLAG = 0;
  SOIL_WATER_PRINT_FLAG = 0;
  SOIL_NUTRIENT_PRINT_FLAG = 0;
  HEADWATER_SED_FLAG = 0;
  BINARY_OUTPUT_FLAG = 0;
  if (cio.next_line()) {  // line 72, title
    if (cio.next_line()) {
      refuse_name_past_field(cio_name, cio.line_number(), "atmospheric deposition file",
                             cio.current(), 1);
      DEP_FILE_NAME = columns<13>(cio.current(), 1);  // line 73, as written
      drop_trailing_space(DEP_FILE_NAME.c, 13);  // a tab after the name is no part of it
      // Opened under its name as written: compared as written.
      if (io::is_run_output_name(DEP_FILE_NAME.str()))
        refuse_early_output_name(cio, "atmospheric deposition file", DEP_FILE_NAME);
      io::note_input(DEP_FILE_NAME.str(),
                     "file.cio line " + std::to_string(cio.line_number()) +
                         ", atmospheric deposition file");
    }
  }
  optional_int(cio, HOURLY_PRINT_FLAG);
  optional_int(cio, SOIL_WATER_PRINT_FLAG);
  optional_code(cio, "soil nutrient printing", SOIL_NUTRIENT_PRINT_FLAG, 0, 1, "0 off, 1 on");
  if (SOIL_NUTRIENT_PRINT_FLAG == 1) head_soil_nutrients();
  optional_int(cio, HEADWATER_SED_FLAG);
  if (cio.next_line()) {
    refuse_name_past_field(cio_name, cio.line_number(), "septic database", cio.current(), 1);
    SEPTIC_DB_NAME = columns<13>(cio.current(), 1);  // line 78
    refuse_early_output_name(cio, "septic database", SEPTIC_DB_NAME);
  }
  CAPS_noting_written(SEPTIC_DB_NAME);
  io::LUP_FILE.open("lup.dat");
  optional_code(cio, "binary output copies", BINARY_OUTPUT_FLAG, 0, 1, "0 off, 1 on");
  optional_code(cio, "in-stream water-quality printing", WQ_PRINT_FLAG, 0, 1, "0 off, 1 on");
  optional_code(cio, "channel velocity and depth printing", VELOCITY_PRINT_FLAG, 0, 1,
                "0 off, 1 on");
  optional_code(cio, "snow by elevation band printing", SNOWBAND_PRINT_FLAG, 0, 1, "0 off, 1 on");
  if (SNOWBAND_PRINT_FLAG == 1) head_snow_bands();
}

// The output variables and HRUs the print lists select, each list refused at the
// line it was read from.
void select_outputs(const SelectionLines& at) {
  const int reach_line = at.reach, sub_line = at.sub, hru_var_line = at.hru_var,
            hru_line = at.hru;
  REACH_OUT_COUNT =
      select_list(IPDVAR, 20, 45, 45, reach_line, "reach output variable codes", true);
  SUB_OUT_COUNT = select_list(IPDVAB, 15, SUB_OUT_VAR_MAX, SUB_OUT_VAR_MAX, sub_line,
                              "subbasin output variable codes", true);
  HRU_OUT_COUNT = select_list(IPDVAS, 20, HRU_OUT_VAR_MAX, HRU_OUT_VAR_MAX, hru_var_line,
                              "HRU output variable codes", true);
  HRU_PRINT_COUNT =
      select_list(IPDHRU, 20, HRU_MAX, HRU_MAX, hru_line, "HRU numbers to print", false);
  mark_printed_hrus();
}

// Opens the run's output files, in their fixed order, the optional ones as their
// switches ask.
void open_output_files() {
  open_with(io::INPUT_STD_FILE, "input.std");
  open_with(io::OUTPUT_STD_FILE, "output.std");
  open_with(io::HRU_OUT_FILE, "output.hru");
  if (BINARY_OUTPUT_FLAG == 1) io::HRU_BIN_FILE.open_required("outputb.hru");
  open_with(io::PEST_OUT_FILE, "output.pst");
  open_with(io::SUB_OUT_FILE, "output.sub");
  if (BINARY_OUTPUT_FLAG == 1) io::SUB_BIN_FILE.open_required("outputb.sub");
  open_with(io::RCH_OUT_FILE, "output.rch");
  open_with(io::RSV_OUT_FILE, "output.rsv");
  if (BINARY_OUTPUT_FLAG == 1) io::RCH_BIN_FILE.open_required("outputb.rch");
  head_sediment();
  head_bmp(io::SEDFIL_BMP_FILE, "bmp-sedfil.out", "Sed-Fil Basins Configuration");
  head_bmp(io::RI_BMP_FILE, "bmp-ri.out", "Retention-Irrigation Basins Configuration");
  if (WQ_PRINT_FLAG == 1) head_water_quality();
  if (HOURLY_PRINT_FLAG > 0) head_hourly();
  open_with(io::RCH_DICT_FILE, "rch.dat");
  open_with(io::HRU_DICT_FILE, "hru.dat");
  open_with(io::SUB_DICT_FILE, "sub.dat");
  open_with(io::RSV_DICT_FILE, "rsv.dat");
  open_with(io::HYD_OUT_FILE, "hyd.out");
  open_with(io::CHAN_DEG_FILE, "chan.deg");
  open_with(io::FORECAST_OUT_FILE, "okav.qst");
  if (SOIL_WATER_PRINT_FLAG > 0) head_soil_water();
  if (VELOCITY_PRINT_FLAG == 1) head_velocity_depth();
}

// Optional lines 83-85: the management log, pond and pothole printing and forced
// daily printing, whose files are headed as each switch is read.
void read_last_print_switches(io::InFile& cio) {
  optional_code(cio, "management log", MGT_OUTPUT_FLAG, 0, 1, "0 off, 1 on");
  if (MGT_OUTPUT_FLAG == 1) head_management_log();
  optional_code(cio, "pond, wetland and pothole printing", POTHOLE_PRINT_FLAG, 0, 1,
                "0 off, 1 on");
  if (POTHOLE_PRINT_FLAG == 1) {
    open_with(io::WTR_OUT_FILE, "output.wtr");
    head_potholes();
  }
  optional_code(cio, "forced daily printing", DAILY_PRINT_FORCE_FLAG, 0, 1,
                "0 the print frequency of line 59, 1 daily");
  if (DAILY_PRINT_FORCE_FLAG == 1) PRINT_FREQ_OPTION = 1;
}

// The outputs of the run's second pass, when the run is made twice, and the
// septic record's heading.
void open_second_run_and_septic_outputs() {
  if (RUN_VARIANT_OPTION == 1) {
    open_with(io::OUTPUT2_STD_FILE, "output2.std");
    open_with(io::RCH2_OUT_FILE, "output2.rch");
    open_with(io::HRU2_OUT_FILE, "output2.hru");
    open_with(io::RSV2_OUT_FILE, "output2.rsv");
  }
  head_septic();
}

}  // namespace

void READFILE() {
  SEPTIC_DB_NAME = "";

  io::InFile cio;
  if (!cio.open(cio_name)) fatal_input(cio_name, 0, "", "the master control file is missing");

  read_run_span(cio);
  read_weather_sources(cio);
  const Text<13> fcst_name = read_weather_file_names(cio);
  settle_weather(fcst_name);
  read_database_names(cio);
  const SelectionLines selection_lines = read_print_controls(cio);
  read_optional_print_switches(cio);
  select_outputs(selection_lines);
  open_output_files();
  read_last_print_switches(cio);
  open_second_run_and_septic_outputs();
  cio.close();
}

}  // namespace okav
