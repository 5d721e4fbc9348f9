// Basin parameter file: the basin-wide options and coefficients of a run
// (snow, evapotranspiration, runoff timing, nutrient, pesticide and bacteria
// coefficients, channel routing and sediment settings, the soil carbon and
// phosphorus model choices) and the basin defaults of the object readers.
//
// The file is laid out by line number: lines 1-72 must be present, lines
// 73-130 may be missing from any line on and then keep their start values.
// Every parameter then goes through its default rule, a few derived values are
// formed, the watershed water-quality file named on line 64 is opened for the
// water-quality reader, and soil carbon model 2 gets its two output files.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/caps.hpp"
#include "base/fatal.hpp"
#include "input/basin_defaults.hpp"
#include "input/basin_inputs.hpp"
#include "input/database_entries.hpp"
#include "input/time_step_check.hpp"
#include "input/line_values.hpp"
#include "io/output_units.hpp"
#include "io/run_files.hpp"
#include "io/format.hpp"
#include "io/listread.hpp"
#include "input/value_limits.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav {

namespace {
// The basin file and line that gave TIME_STEP_OPTION.
struct Place {
  std::string file;
  int line = 0;
};
Place& time_step_place() {
  static Place place;
  return place;
}
// The basin file and line that gave ROUTED_PEST.
Place& routed_pest_place() {
  static Place place;
  return place;
}
// The places belong to the run whose basin file gave them (the state reset).
const StateResetHook forget_time_step_place([] {
  time_step_place() = Place{};
  routed_pest_place() = Place{};
});
}  // namespace

void require_routed_pesticide_read() {
  if (ROUTED_PEST < 1 || !database_table_cut(Database::pesticide)) return;
  const Place& p = routed_pest_place();
  require_database_entry(Database::pesticide, ROUTED_PEST, "the routed pesticide",
                         p.file.empty() ? std::string("basin parameter file") : p.file, p.line,
                         "ROUTED_PEST");
}

void check_sub_daily_step() {
  // Sub-daily runoff steps through the day in the steps of file.cio (its
  // line 15), which must be given; sub-daily rainfall and routing steps
  // must fill the day exactly.
  if (TIME_STEP_OPTION < 1) return;
  if (TIME_STEP_MINUTES >= 1 && STEPS_PER_DAY >= 1 &&
      (TIME_STEP_OPTION == 1 || 1440 % TIME_STEP_MINUTES == 0))
    return;
  const Place& p = time_step_place();
  fatal_input(p.file.empty() ? std::string("basin parameter file") : p.file, p.line,
              "TIME_STEP_OPTION",
              "the sub-daily option " + std::to_string(TIME_STEP_OPTION) +
                  " needs a sub-daily time step" +
                  (TIME_STEP_OPTION > 1 ? " dividing the day into whole steps" : "") +
                  " on line 15 of file.cio, which gives " + std::to_string(TIME_STEP_MINUTES) +
                  " minutes");
}

namespace {

constexpr int LU_NODRAIN_MAX = 30;  // entries of the no-drain urban code list
constexpr int CODE_LIST_COLUMNS = 130;

// The bacteria's die-off and growth factors: some per day, never a
// hundred (per day).
constexpr float kBacteriaRateMax = 100.0f;

// Reads the file line by line.  The mandatory part ends the run on a missing
// or unreadable value; in the optional part the end of the file stops all
// further reading, a value left blank keeps its default and one that is no
// number ends the run.
class BasinFileReader : public LineValueReader {
 public:
  using LineValueReader::LineValueReader;

  // ---- lines 1-72: title() and value() of the one-value-per-line files ----
  void file_name(std::string_view item, Text<13>& name) {
    static const io::Format a13("(a13)");
    io::read_fmt_required(f_, item, a13, name);
    refuse_name_past_field(f_.name(), f_.line_number(), item, f_.current(), 1);
  }
  void fixed_int4(std::string_view item, int& v) {
    static const io::Format i4("(i4)");
    io::read_fmt_required(f_, item, i4, v);
  }

  // ---- lines 73-130: opt_text() and opt() ----
  // A title read as one free-format word (a blank line supplies none).
  void opt_word_title() {
    std::string word;
    opt(word);
  }
  void opt_code_list();
};

// Line 109: the urban land-type codes whose HRUs do not drain to the urban
// structural BMPs.  The codes are counted in columns 1-130 (each run of blanks
// and commas after a code separates it from the next; a line ending in column
// 3 or before holds none) and then read as free-format words from the line,
// each kept to its first 4 characters.  Codes are taken from this line only,
// so a trailing comma never pulls a word from the next line into the list.
void BasinFileReader::opt_code_list() {
  if (!more_) return;
  if (!f_.next_line()) {
    more_ = false;
    return;
  }
  const std::string line = f_.current();
  const std::string_view cols = std::string_view(line).substr(
      0, std::min<std::size_t>(line.size(), CODE_LIST_COLUMNS));
  int last = 0;  // column of the last non-blank character
  for (int p = static_cast<int>(cols.size()); p >= 1; --p) {
    if (cols[static_cast<std::size_t>(p - 1)] != ' ') {
      last = p;
      break;
    }
  }
  int n = 0;
  if (last > 3) {
    n = 1;
    auto sep = [&](int p) {
      const char c = cols[static_cast<std::size_t>(p - 1)];
      return c == ' ' || c == ',';
    };
    for (int p = 3; p <= last; ++p)
      if (sep(p) && !sep(p - 1)) ++n;
  }
  if (n == 0) return;
  const int cap = std::min(LU_NODRAIN.extent(1), LU_NODRAIN_MAX);
  if (n > cap) {
    std::printf(" Line 109 of bsn file lists more than %d urban land types;"
                " only the first %d are kept\n", cap, cap);
    n = cap;
  }
  Text<4> codes[LU_NODRAIN_MAX];
  io::ReadTarget t[LU_NODRAIN_MAX];
  for (int k = 0; k < n; ++k) t[k] = io::target(codes[k]);
  int bad = 0;
  if (io::read_list_targets_str(line, t, n, &bad) == io::ReadResult::Bad)
    fatal_input(f_.name(), f_.line_number(), "LU_NODRAIN", "an urban land-type code cannot be read");
  for (int k = 0; k < n; ++k) LU_NODRAIN(k + 1) = codes[k];
}

// Soil carbon model 2: creates its two output files in the run directory and
// writes their heading lines, each label right-adjusted in its field.
void open_carbon2_outputs() {
  static constexpr std::string_view profile_keys[] = {"year", "day", "lay"};
  static constexpr std::string_view profile_pools[] = {
      "hru",     "sol_mass", "sol_cmass", "sol_nmass", "sol_LS",   "sol_LM",  "sol_LSC", "sol_LMC",
      "sol_HSC", "sol_HPC",  "sol_BMC",   "sol_LSN",   "sol_LMN",  "sol_HPN", "sol_HSN", "sol_BMN",
      "sol_no3", "sol_fop",  "sol_orgp",  "sol_actp",  "sol_stap", "sol_solp"};
  static constexpr std::string_view daily_values[] = {
      "rsdc",    "sedc",    "percc",   "latc",     "emitc",       "grainc",    "surfq_c", "stoverc",
      "NPPC",    "foc",     "rspc",    "tot_mass", "tot_cmass",   "tot_nmass", "tot_LSC", "tot_LMC",
      "tot_HSC", "tot_HPC", "tot_BMC", "Biom_C",   "rwtf",        "tot_no3_nh3", "wdntl", "ET",
      "Tillfactor", "SW1",  "SW2",     "SW3",      "SW4",         "SW5",       "SW6",     "SW7",
      "SW8",     "SW9",     "SW10",    "SW11",     "WFSC1",       "WFSC2",     "WFSC3",   "WFSC4",
      "WFSC5",   "WFSC6",   "WFSC7",   "WFSC8",    "WFSC9",       "WFSC10",    "WFSC11"};

  std::string line;
  io::CARBON_PROFILE_FILE.open_required("cokav_profile.txt");
  for (std::string_view s : profile_keys) io::put_a(line, s, 5);
  for (std::string_view s : profile_pools) io::put_a(line, s, 15);
  io::CARBON_PROFILE_FILE.write_line(line);

  line.clear();
  io::CARBON_DAILY_FILE.open_required("cokav_daily.txt");
  io::put_a(line, "year", 4);
  io::put_a(line, "day", 4);
  io::put_a(line, "hru", 8);
  for (std::string_view s : daily_values) io::put_a(line, s, 16);
  io::CARBON_DAILY_FILE.write_line(line);
}


// What the required lines give the rest of the reading: the names read
// there and the basin's compensation factors.
struct RequiredLines {
  Text<13> wwq_name;  // watershed water-quality file, line 64
  float escob = 0.0f, epcob = 0.0f;
  int pet_line = 0;  // the line of PET_FILE_NAME
};

// Lines 1-72, which must all be present.
void read_required_lines(BasinFileReader& r, io::InFile& f, RequiredLines& n) {
  // ---- lines 1-72 (mandatory) ----
  // A method or switch takes only the codes that select something (a code
  // no routine tests would run the watershed without the process); the
  // switches tested as 0 or not 0, or whose other values the reader turns
  // into a default, take any value.
  r.title("title line 1");
  r.title("title line 2");
  r.title("title line 3");
  // The snow temperatures are air temperatures of the Earth.  A degree-day
  // melt factor is some mm per degree a day: the sun's whole daily energy
  // melts little more than 100 mm of snow, so none reaches 1000 (0 or less
  // asks for the default).  The snowpack temperature lag is the weight of
  // the day before, a share.
  r.value("SNOWFALL_TEMP", SNOWFALL_TEMP);
  limits::require_within(f, f.line_number(), "SNOWFALL_TEMP", SNOWFALL_TEMP,
                         -limits::kEarthTemperatureC, limits::kEarthTemperatureC);
  r.value("SNOWMELT_TEMP", SNOWMELT_TEMP);
  limits::require_within(f, f.line_number(), "SNOWMELT_TEMP", SNOWMELT_TEMP,
                         -limits::kEarthTemperatureC, limits::kEarthTemperatureC);
  constexpr float kMeltFactorMax = 1000.0f;  // mm per degree C a day
  r.value("MELT_FACTOR_MAX", MELT_FACTOR_MAX);
  limits::require_at_most(f, f.line_number(), "MELT_FACTOR_MAX", MELT_FACTOR_MAX, kMeltFactorMax);
  r.value("MELT_FACTOR_MIN", MELT_FACTOR_MIN);
  limits::require_at_most(f, f.line_number(), "MELT_FACTOR_MIN", MELT_FACTOR_MIN, kMeltFactorMax);
  r.value("SNOWPACK_TEMP_LAG", SNOWPACK_TEMP_LAG);
  limits::require_at_most(f, f.line_number(), "SNOWPACK_TEMP_LAG", SNOWPACK_TEMP_LAG, 1.0f);
  r.value("SNOW_COVER_FULL_MM", SNOW_COVER_FULL_MM);
  r.value("SNOW_COVER_HALF_FRAC", SNOW_COVER_HALF_FRAC);
  // A share of the full-cover depth; 0 or less is not given and takes the
  // default below.
  r.value("PET_METHOD_OPTION", PET_METHOD_OPTION, 0, 3);
  r.file_name("PET_FILE_NAME", PET_FILE_NAME);
  n.pet_line = f.line_number();
  r.value("ESCO", n.escob);
  // 0 or less leaves each HRU its default; EPCO above 1 is taken as 1 per HRU.
  limits::require_at_most(f, f.line_number(), "ESCO", n.escob, 1.0f);
  r.value("EPCO", n.epcob);
  r.value("POT_EVAP_LAI_MAX", POT_EVAP_LAI_MAX);
  r.value("INIT_SW_FRAC", INIT_SW_FRAC);
  // The starting soil water as a share of field capacity: a saturated soil
  // holds some times its field-capacity water, never a hundred times (0 or
  // less is not given: the start is estimated from the annual rain).
  limits::require_at_most(f, f.line_number(), "INIT_SW_FRAC", INIT_SW_FRAC, 100.0f);
  r.title("title line 17");
  r.value("TIME_STEP_OPTION", TIME_STEP_OPTION);
  // Codes 0-3 are the time steps of a run; no other code has a meaning.
  if (TIME_STEP_OPTION < 0 || TIME_STEP_OPTION > 3)
    fatal_input(f.name(), f.line_number(), "TIME_STEP_OPTION",
                "the code " + std::to_string(TIME_STEP_OPTION) +
                    " is no time-step option (0 to 3)");
  time_step_place() = {f.name(), f.line_number()};
  r.value("CRACK_FLOW_FLAG", CRACK_FLOW_FLAG, 0, 1);
  r.value("SURQ_LAG_COEF", SURQ_LAG_COEF);
  r.value("HALFHR_RAIN_ADJ", HALFHR_RAIN_ADJ);
  // The peak of a day's channel flow is some times its mean, never a
  // hundred times.  The sediment a channel can carry at a velocity of 1 m/s
  // (t/m3) is far below the 2.65 t of a cubic metre of rock: a coefficient
  // above 10 is no channel (0 or less keep their defaults).
  r.value("CH_PEAK_RATE_ADJ", CH_PEAK_RATE_ADJ);
  limits::require_at_most(f, f.line_number(), "CH_PEAK_RATE_ADJ", CH_PEAK_RATE_ADJ, 100.0f);
  r.value("BAGNOLD_COEF", BAGNOLD_COEF);
  limits::require_at_most(f, f.line_number(), "BAGNOLD_COEF", BAGNOLD_COEF, 10.0f);
  r.value("BAGNOLD_EXP", BAGNOLD_EXP);
  // The exponent of the peak velocity in the channel's sediment capacity is
  // near 1 to 2; a power of 10 of any channel velocity is already beyond
  // every concentration (0 or less keeps the default).
  limits::require_at_most(f, f.line_number(), "BAGNOLD_EXP", BAGNOLD_EXP, 10.0f);
  r.title("title line 25");
  r.value("RAIN_NO3_CONC", RAIN_NO3_CONC);
  // No rain carries a gram of nitrogen in a litre.
  limits::require_at_most(f, f.line_number(), "RAIN_NO3_CONC", RAIN_NO3_CONC, 1000.0f);
  r.value("HUMUS_MIN_RATE", HUMUS_MIN_RATE);
  // A share of the active humus nitrogen a day: at 1 it all mineralises in
  // a day (0 or less asks for the default).
  limits::require_at_most(f, f.line_number(), "HUMUS_MIN_RATE", HUMUS_MIN_RATE, 1.0f);
  // The uptake distribution parameters shape the root uptake with depth
  // (near 1 to 20; at 100 the top millimetres take it all): none is larger.
  r.value("N_UPTAKE_DIST", N_UPTAKE_DIST);
  limits::require_at_most(f, f.line_number(), "N_UPTAKE_DIST", N_UPTAKE_DIST, 100.0f);
  r.value("P_UPTAKE_DIST", P_UPTAKE_DIST);
  limits::require_at_most(f, f.line_number(), "P_UPTAKE_DIST", P_UPTAKE_DIST, 100.0f);
  // The nitrate concentration of the runoff as a share of the percolate's
  // (0 or less asks for the default): a share, at most 1.
  r.value("NO3_PERC_COEF", NO3_PERC_COEF);
  limits::require_at_most(f, f.line_number(), "NO3_PERC_COEF", NO3_PERC_COEF, 1.0f);
  r.value("P_PERC_COEF", P_PERC_COEF);
  limits::require_at_most(f, f.line_number(), "P_PERC_COEF", P_PERC_COEF, limits::kFastestRate);
  // Phosphorus partitioning (m3/t, near 100 to 200; 0 or less asks for the
  // default): the depth of water holding the surface layer's soluble
  // phosphorus is the soil mass times it, which beyond 1e6 leaves the real
  // range.
  r.value("P_PART_COEF", P_PART_COEF);
  limits::require_at_most(f, f.line_number(), "P_PART_COEF", P_PART_COEF, limits::kFastestRate);
  r.value("P_AVAIL_INDEX", P_AVAIL_INDEX);
  // Soluble phosphorus is the share P_AVAIL_INDEX of soluble plus active at
  // equilibrium: a share of 1 or more leaves no active pool (the ratio of the
  // two divides by 1 - index).
  if (P_AVAIL_INDEX >= 1.0f)
    fatal_input(io::BSN_FILE.name(), io::BSN_FILE.line_number(), "P_AVAIL_INDEX",
                "the phosphorus availability index must be below 1");
  // Measured indices start at a few hundredths: at 0.01 the active pool
  // already holds 99 times the soluble phosphorus, and below it a soil would
  // hold tonnes of mineral phosphorus a hectare (0 or less asks for the
  // default).
  if (P_AVAIL_INDEX > 0.0f)
    limits::require_within(f, f.line_number(), "P_AVAIL_INDEX", P_AVAIL_INDEX, 0.01f, 1.0f);
  r.value("RESIDUE_DECAY_COEF", RESIDUE_DECAY_COEF);
  r.title("title line 35");
  r.value("PEST_PERC_COEF", PEST_PERC_COEF);
  // The percolate's pesticide concentration as a share of the runoff's.
  limits::require_at_most(f, f.line_number(), "PEST_PERC_COEF", PEST_PERC_COEF, 1.0f);
  r.title("title line 37");
  r.value("SUB_ALGAE_CBOD_FLAG", SUB_ALGAE_CBOD_FLAG, 0, 1);
  r.title("title line 39");
  // Die-off and growth factors are first-order rates of the day (1/day).
  // The fastest bacteria divide about every 20 minutes in ideal broth, a
  // growth rate of ln 2 x 72 = 50 per day; none grows faster in soil, water
  // or on leaves, and no die-off is faster than a hundred per day (the pool
  // then vanishes within minutes).  The growth beyond the die-off is
  // therefore at most 50 per day: a net growth near 88 would multiply a
  // pool past the largest real in one day.  The partition coefficient is a
  // ratio, within the fastest rate as before.
  constexpr float kBacteriaNetGrowthMax = 50.0f;  // per day, growth less die-off
  auto rate_at_most = [&](const char* item, float v) {
    limits::require_at_most(f, f.line_number(), item, v, limits::kFastestRate);
  };
  auto bacteria_rate = [&](const char* item, float v) {
    limits::require_within(f, f.line_number(), item, v, 0.0f, kBacteriaRateMax);
  };
  auto net_growth = [&](const char* grow_item, float die, float grow) {
    const float net = grow - die;
    if (net <= kBacteriaNetGrowthMax) return;
    fatal_input(f.name(), f.line_number(), grow_item,
                "the growth factor exceeds the die-off factor of the line above by " +
                    limits::value_text(net) + " per day; no bacteria grow faster than " +
                    limits::value_text(kBacteriaNetGrowthMax) + " per day");
  };
  r.value("BACTP_SOL_DIE", BACTP_SOL_DIE);
  bacteria_rate("BACTP_SOL_DIE", BACTP_SOL_DIE);
  r.value("BACTP_SOL_GROW", BACTP_SOL_GROW);
  bacteria_rate("BACTP_SOL_GROW", BACTP_SOL_GROW);
  net_growth("BACTP_SOL_GROW", BACTP_SOL_DIE, BACTP_SOL_GROW);
  r.value("BACTLP_SOL_DIE", BACTLP_SOL_DIE);
  bacteria_rate("BACTLP_SOL_DIE", BACTLP_SOL_DIE);
  r.value("BACTLP_SOL_GROW", BACTLP_SOL_GROW);
  bacteria_rate("BACTLP_SOL_GROW", BACTLP_SOL_GROW);
  net_growth("BACTLP_SOL_GROW", BACTLP_SOL_DIE, BACTLP_SOL_GROW);
  r.value("BACTP_SORB_DIE", BACTP_SORB_DIE);
  bacteria_rate("BACTP_SORB_DIE", BACTP_SORB_DIE);
  r.value("BACTP_SORB_GROW", BACTP_SORB_GROW);
  bacteria_rate("BACTP_SORB_GROW", BACTP_SORB_GROW);
  net_growth("BACTP_SORB_GROW", BACTP_SORB_DIE, BACTP_SORB_GROW);
  r.value("BACTLP_SORB_DIE", BACTLP_SORB_DIE);
  bacteria_rate("BACTLP_SORB_DIE", BACTLP_SORB_DIE);
  r.value("BACTLP_SORB_GROW", BACTLP_SORB_GROW);
  bacteria_rate("BACTLP_SORB_GROW", BACTLP_SORB_GROW);
  net_growth("BACTLP_SORB_GROW", BACTLP_SORB_DIE, BACTLP_SORB_GROW);
  r.value("BACT_PART_COEF", BACT_PART_COEF);
  rate_at_most("BACT_PART_COEF", BACT_PART_COEF);
  r.value("BACT_TEMP_ADJ", BACT_TEMP_ADJ);
  // Bacterial rates change by a few percent a degree (1.07 doubles them
  // every 10 degrees); a base of 2 would double them every degree, and with
  // more it would leave the real range between 20 and 70 degrees C.  A value
  // of 0 or less asks for the default.
  // A base below 0.5 would halve them every degree the other way, and
  // leave the real range at the coldest air temperatures.
  if (BACT_TEMP_ADJ > 0.0f)
    limits::require_within(f, f.line_number(), "BACT_TEMP_ADJ", BACT_TEMP_ADJ, 0.5f, 2.0f);
  // The shares of the bacteria on the foliage that the rain washes off.
  r.value("BACTP_WASHOFF_FRAC", BACTP_WASHOFF_FRAC);
  limits::require_within(f, f.line_number(), "BACTP_WASHOFF_FRAC", BACTP_WASHOFF_FRAC, 0.0f, 1.0f);
  r.value("BACTLP_WASHOFF_FRAC", BACTLP_WASHOFF_FRAC);
  limits::require_within(f, f.line_number(), "BACTLP_WASHOFF_FRAC", BACTLP_WASHOFF_FRAC, 0.0f,
                         1.0f);
  r.value("BACTP_PLT_DIE", BACTP_PLT_DIE);
  bacteria_rate("BACTP_PLT_DIE", BACTP_PLT_DIE);
  r.value("BACTP_PLT_GROW", BACTP_PLT_GROW);
  bacteria_rate("BACTP_PLT_GROW", BACTP_PLT_GROW);
  net_growth("BACTP_PLT_GROW", BACTP_PLT_DIE, BACTP_PLT_GROW);
  r.value("BACTLP_PLT_DIE", BACTLP_PLT_DIE);
  bacteria_rate("BACTLP_PLT_DIE", BACTLP_PLT_DIE);
  r.value("BACTLP_PLT_GROW", BACTLP_PLT_GROW);
  bacteria_rate("BACTLP_PLT_GROW", BACTLP_PLT_GROW);
  net_growth("BACTLP_PLT_GROW", BACTLP_PLT_DIE, BACTLP_PLT_GROW);
  r.fixed_int4("HALFHR_RAIN_FIX_FLAG", HALFHR_RAIN_FIX_FLAG);
  r.title("title line 57");
  r.value("CH_ROUTING_OPTION", CH_ROUTING_OPTION);
  // Any other method would route no water at all.
  if (CH_ROUTING_OPTION != 0 && CH_ROUTING_OPTION != 1)
    fatal_input(io::BSN_FILE.name(), io::BSN_FILE.line_number(), "CH_ROUTING_OPTION",
                "the channel routing method must be 0 (variable storage) or 1 (Muskingum)");
  r.value("MUSKINGUM_WEIGHT_BANKFULL", MUSKINGUM_WEIGHT_BANKFULL);
  r.value("MUSKINGUM_WEIGHT_LOWFLOW", MUSKINGUM_WEIGHT_LOWFLOW);
  r.value("MUSKINGUM_X", MUSKINGUM_X);
  r.value("CH_DEGRADE_FLAG", CH_DEGRADE_FLAG, 0, 1);
  r.value("INSTREAM_QUALITY_OPTION", INSTREAM_QUALITY_OPTION);
  // Without a quality method the reaches would pass on no nutrients at all.
  if (INSTREAM_QUALITY_OPTION < 0 || INSTREAM_QUALITY_OPTION > 2)
    fatal_input(io::BSN_FILE.name(), io::BSN_FILE.line_number(), "INSTREAM_QUALITY_OPTION",
                "the in-stream water-quality method must be 0, 1 or 2");
  if (INSTREAM_QUALITY_OPTION == 2 && TIME_STEP_OPTION >= 3)
    fatal_input(io::BSN_FILE.name(), io::BSN_FILE.line_number(), "INSTREAM_QUALITY_OPTION",
                "the in-stream water-quality method 2 has no sub-daily form; it cannot be used "
                "with sub-daily channel routing (time-step option 3 or more)");
  r.file_name("watershed water-quality file name", n.wwq_name);
  r.value("TLOSS_DEEP_FRAC", TLOSS_DEEP_FRAC);
  if (!(TLOSS_DEEP_FRAC >= 0.0f && TLOSS_DEEP_FRAC <= 1.0f))
    fatal_input(io::BSN_FILE.name(), io::BSN_FILE.line_number(), "TLOSS_DEEP_FRAC",
                "the deep share of the reach transmission loss must lie between 0 and 1");
  r.value("RCH_EVAP_COEF", RCH_EVAP_COEF);
  // The share of the potential evaporation a reach loses.
  limits::require_at_most(f, f.line_number(), "RCH_EVAP_COEF", RCH_EVAP_COEF, 1.0f);
  r.value("ROUTED_PEST", ROUTED_PEST);
  routed_pest_place() = {f.name(), f.line_number()};
  // Every value means a method: 0 or less the retention from the day's soil
  // water; above 0 the retention carried from day to day, which 1 and 2
  // update each day (2 with its cap) and any larger value keeps at its
  // start-up value.
  r.value("CN_METHOD_OPTION", CN_METHOD_OPTION);
  r.value("CNCOEF_DEFAULT", CNCOEF_DEFAULT);
  r.value("DENIT_RATE_COEF", DENIT_RATE_COEF);
  r.value("DENIT_SW_THRESHOLD", DENIT_SW_THRESHOLD);
  r.value("MANURE_BACT_FRAC", MANURE_BACT_FRAC);
  // The share of the manure's bacteria that are active (below 1e-6, and so
  // 0 or less, is not given and takes the default).
  limits::require_at_most(f, f.line_number(), "MANURE_BACT_FRAC", MANURE_BACT_FRAC, 1.0f);
}

// Lines 73-130, which may be missing from any line on.
void read_optional_lines(BasinFileReader& r, io::InFile& f) {
  float unused = 0.0f;
  // ---- lines 73-107 (optional) ----
  r.opt_at_most("BACT_PERC_COEF", BACT_PERC_COEF, limits::kFastestRate);
  r.opt_named("BACTLP_MIN_LOSS", BACTLP_MIN_LOSS);
  r.opt_named("BACTP_MIN_LOSS", BACTP_MIN_LOSS);
  // The reaches have die-off only: a negative factor would let the bacteria
  // of the stream water multiply without bound.
  r.opt("RCH_BACTLP_DIEOFF", RCH_BACTLP_DIEOFF, 0.0f, kBacteriaRateMax);
  r.opt("RCH_BACTP_DIEOFF", RCH_BACTP_DIEOFF, 0.0f, kBacteriaRateMax);
  r.opt(unused);  // line 78
  r.opt(unused);  // line 79
  r.opt_named("UH_TIMEBASE_ADJ", UH_TIMEBASE_ADJ);
  r.opt_named("DEP_IMP_DEFAULT", DEP_IMP_DEFAULT);
  r.opt_named("DDRAIN_DEFAULT", DDRAIN_DEFAULT);
  r.opt(unused);  // line 83
  r.opt(unused);  // line 84
  // The frozen-soil retention falls as exp(-coefficient x retention in mm):
  // at 100 per mm a frozen soil holds nothing after a hundredth of a
  // millimetre; no coefficient is larger.
  r.opt_at_most("FROZEN_CN_COEF", FROZEN_CN_COEF, 100.0f);
  r.opt_named("DORMANCY_HOURS", DORMANCY_HOURS);
  // The cap of the retention carried by plant evapotranspiration, as a
  // factor on the largest retention of the soil (0 or less: 1).
  r.opt_at_most("CN_RET_CAP_FACTOR", CN_RET_CAP_FACTOR, 10.0f);
  // The fixation's weight between the estimated and the unmet demand (a
  // share), and a day's largest fixation (0 or less keep their defaults).
  r.opt("NFIX_COEF", NFIX_COEF, -limits::kHeaviestLoadKgHa, 1.0f);
  r.opt_at_most("NFIX_DAY_MAX", NFIX_DAY_MAX, limits::kHeaviestLoadKgHa);
  r.opt_named("ANION_EXCL_DEFAULT", ANION_EXCL_DEFAULT);
  r.opt_named("CH_ONCO_DEFAULT", CH_ONCO_DEFAULT);
  r.opt_named("CH_OPCO_DEFAULT", CH_OPCO_DEFAULT);
  r.opt_named("GW_NO3_HALFLIFE_DEFAULT", GW_NO3_HALFLIFE_DEFAULT);
  r.opt_text();  // line 94
  r.opt_named("BC1_DEFAULT", BC1_DEFAULT);
  r.opt_named("BC2_DEFAULT", BC2_DEFAULT);
  r.opt_named("BC3_DEFAULT", BC3_DEFAULT);
  r.opt_named("BC4_DEFAULT", BC4_DEFAULT);
  r.opt_named("RESIDUE_DECAY_MIN", RESIDUE_DECAY_MIN);
  r.opt_named("CFACTOR_METHOD_FLAG", CFACTOR_METHOD_FLAG);
  r.opt_named("CFACTOR_RESIDUE_COEF", CFACTOR_RESIDUE_COEF);
  r.opt_named("CH_SED_VEL_THRESHOLD", CH_SED_VEL_THRESHOLD);
  r.opt("CARBON_OPTION", CARBON_OPTION, 0, 2);
  r.opt_at_most("SED_STL_COEF", SED_STL_COEF, limits::kFastestRate);
  // The share of the baseflow distributed like rainfall over the day.
  r.opt("BFLO_DIST", BFLO_DIST, 0.0f, 1.0f);
  r.opt_named("UH_METHOD_OPTION", UH_METHOD_OPTION);
  r.opt_named("UH_GAMMA_SHAPE", UH_GAMMA_SHAPE);

  // ---- lines 108-130 (optional) ----
  r.opt_word_title();  // line 108
  r.opt_code_list();   // line 109
  r.opt_word_title();  // line 110
  // Sub-daily overland erosion: the splash attenuation and the detachment
  // coefficient are rates, never negative (a negative attenuation would
  // grow the splash without bound); the detachment goes with the shear
  // stress to a power of about 1 to 2.5, and its adjustment is a factor of
  // about 1: beyond 5 and 100 the detachment leaves the real range.
  r.opt("OVR_SPLASH_ATTEN", OVR_SPLASH_ATTEN, 0.0f, limits::kFastestRate);
  r.opt("OVR_DETACH_COEF", OVR_DETACH_COEF, 0.0f, limits::kFastestRate);
  r.opt("OVR_DETACH_EXP", OVR_DETACH_EXP, 0.0f, 5.0f);
  r.opt("SUBDAILY_CH_EROSION_OPTION", SUBDAILY_CH_EROSION_OPTION, 0, 2);
  r.opt("OVR_DETACH_ADJ", OVR_DETACH_ADJ, 0.0f, 100.0f);
  r.opt_named("SED_MEDIAN_DIAM", SED_MEDIAN_DIAM);
  r.opt_named("SED_SIZE_GSD", SED_SIZE_GSD);
  r.opt_named("RE_DEFAULT", RE_DEFAULT);
  r.opt_named("SDRAIN_DEFAULT", SDRAIN_DEFAULT);
  if (r.more() && SDRAIN_DEFAULT > 0.0f)
    limits::require_within(f, r.line(), "SDRAIN_DEFAULT", SDRAIN_DEFAULT, limits::kClosestDrainsMm,
                           limits::kEarthCircumferenceM * 1000.0f);
  r.opt_named("DRAIN_CO_DEFAULT", DRAIN_CO_DEFAULT);
  r.opt_named("PC_DEFAULT", PC_DEFAULT);
  r.opt_named("LATKSATF_DEFAULT", LATKSATF_DEFAULT);
  r.opt_named("TILE_EQ_FLAG", TILE_EQ_FLAG);
  r.opt_named("WTAB_METHOD_FLAG", WTAB_METHOD_FLAG);
  r.opt_named("PMIN_MODEL_FLAG", PMIN_MODEL_FLAG);
  // A depression storage holds water, never less than none: the deepest
  // hollow of any pavement is far below the deepest ocean.
  r.opt("URBAN_ABSTR_MAX", URBAN_ABSTR_MAX, 0.0f, limits::kDeepestMm);
  r.opt("ATMO_DEP_OPTION", ATMO_DEP_OPTION, 0, 1);
  // Monthly deposition takes its series from the deposition file of file.cio:
  // without one the month slots would run past the series.
  if (ATMO_DEP_OPTION == 1 && DEP_FILE_NAME.blank())
    fatal_input(f.name(), f.line_number(), "ATMO_DEP_OPTION",
                "option 1 takes monthly deposition from the atmospheric deposition file of "
                "file.cio (line 73), but file.cio names none");
  // A factor on the soil's largest retention: a negative one has no
  // meaning, and ten times the largest retention leaves no runoff at all.
  r.opt("CN_RET_ADJ", CN_RET_ADJ, 0.0f, 10.0f);
  r.opt_named("SSTMAXD_DEFAULT", SSTMAXD_DEFAULT);
  r.opt_named("DEP_STORAGE_CALC_FLAG", DEP_STORAGE_CALC_FLAG);
}

}  // namespace

void READBSN() {
  io::InFile& f = io::BSN_FILE;
  if (!f.is_open()) fatal_input("basin parameter file", 0, "", "the file is not open for reading");
  BasinFileReader r(f);
  RequiredLines n;
  read_required_lines(r, f, n);
  read_optional_lines(r, f);

  // ---- basin values and defaults ----
  apply_basin_defaults(n.escob, n.epcob);

  // ---- derived values ----
  CAPS(PET_FILE_NAME);
  CAPS(n.wwq_name);
  // Both are read later: no output may take their names.
  io::refuse_output_as_input(f.name(), n.pet_line, "PET_FILE_NAME", PET_FILE_NAME.str());
  io::note_input(PET_FILE_NAME.str(),
                 "line " + std::to_string(n.pet_line) + " of " + f.name() + ", PET_FILE_NAME");
  io::refuse_output_as_input(f.name(), 64, "watershed water-quality file", n.wwq_name.str());
  // A blank name leaves the water-quality file closed and the water-quality
  // reader gives every parameter its default.  A file named but missing is a
  // name mistyped or a file not copied: read as empty it would give the
  // defaults too, in place of the watershed's own values, without a word.
  io::WWQ_FILE.close();
  if (!n.wwq_name.blank() && !io::WWQ_FILE.open(n.wwq_name.str()))
    fatal_input(f.name(), 64, "watershed water-quality file",
                "\"" + n.wwq_name.str() + "\" cannot be opened (missing or unreadable); "
                "leave the name blank for the default water-quality parameters");

  derive_basin_values();

  f.close();

  if (CARBON_OPTION == 2) open_carbon2_outputs();
}

}  // namespace okav
