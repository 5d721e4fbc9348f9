// Basin parameter file: line map, defaults, warnings, derived values, the
// urban code list, the water-quality file hand-over and the carbon files.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(OKAV_TEST_DATA) / "basin";

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void write_lines(const fs::path& p, const std::vector<std::string>& lines) {
  std::ofstream out(p, std::ios::binary);
  for (const auto& l : lines) out << l << '\n';
}

// 72 mandatory lines of zeros (line 64, a file name, blank), then `tail` as
// lines 73 on.
std::vector<std::string> zeros_then(const std::vector<std::string>& tail) {
  std::vector<std::string> v(72, "0");
  v[63] = "";  // line 64: no watershed water-quality file (a name must name a file)
  v.insert(v.end(), tail.begin(), tail.end());
  return v;
}
// Lines 73-107 as zeros (optional values), then the rest.
std::vector<std::string> through_107_then(const std::vector<std::string>& rest) {
  return zeros_then([&] {
    std::vector<std::string> t(35, "0");
    t.insert(t.end(), rest.begin(), rest.end());
    return t;
  }());
}

class ReadBsn : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.emplace("readbsn");
    dir_ = scratch_->enter().path();
    set_fatal_throws(true);
    reset_state();
    // The state as the reader finds it: allocated and cleared, with the start
    // values the clearing gives (DORMANCY_HOURS -1, CN_RET_ADJ 1,
    // UH_METHOD_OPTION 1, UH_GAMMA_SHAPE 1, LU_NODRAIN blank).
    okav_test::allocate_state({.hru = 3});
  }
  void TearDown() override {
    io::BSN_FILE.close();
    io::WWQ_FILE.close();
    io::CARBON_PROFILE_FILE.close();
    io::CARBON_DAILY_FILE.close();
    set_fatal_throws(false);
    scratch_.reset();  // back to the working directory of the start, directory removed
    reset_state();
  }
  // Opens the basin file as the control-file reader does, runs the reader
  // and returns what it printed on the console.
  std::string run(const fs::path& file) {
    EXPECT_TRUE(io::BSN_FILE.open(file.string())) << file;
    ::testing::internal::CaptureStdout();
    try {
      READBSN();
    } catch (...) {
      ::testing::internal::GetCapturedStdout();
      throw;
    }
    return ::testing::internal::GetCapturedStdout();
  }
  std::string run_lines(const std::vector<std::string>& lines) {
    write_lines(dir_ / "test.bsn", lines);
    return run(dir_ / "test.bsn");
  }
  std::optional<okav_test::ScratchDir> scratch_;
  fs::path dir_;
};

struct Expect {
  const char* name;
  const float* value;
  float expected;
};

TEST_F(ReadBsn, SeventyTwoLinesOfZerosGiveEveryDefault) {
  EXPECT_EQ(run(kData / "zeros72.bsn"), "");

  const Expect reals[] = {
      {"MELT_FACTOR_MAX", &MELT_FACTOR_MAX, 4.5f},
      {"MELT_FACTOR_MIN", &MELT_FACTOR_MIN, 4.5f},
      {"SNOWPACK_TEMP_LAG", &SNOWPACK_TEMP_LAG, 1.0f},
      {"SNOW_COVER_FULL_MM", &SNOW_COVER_FULL_MM, 1.0f},
      {"SNOW_COVER_HALF_FRAC", &SNOW_COVER_HALF_FRAC, 0.5f},
      {"POT_EVAP_LAI_MAX", &POT_EVAP_LAI_MAX, 3.0f},
      {"SURQ_LAG_COEF", &SURQ_LAG_COEF, 4.0f},
      {"HALFHR_RAIN_ADJ", &HALFHR_RAIN_ADJ, 1.0f},
      {"CH_PEAK_RATE_ADJ", &CH_PEAK_RATE_ADJ, 1.0f},
      {"BAGNOLD_COEF", &BAGNOLD_COEF, 0.0001f},
      {"BAGNOLD_EXP", &BAGNOLD_EXP, 1.0f},
      {"RAIN_NO3_CONC", &RAIN_NO3_CONC, 1.0f},
      {"HUMUS_MIN_RATE", &HUMUS_MIN_RATE, 0.0003f},
      {"N_UPTAKE_DIST", &N_UPTAKE_DIST, 20.0f},
      {"P_UPTAKE_DIST", &P_UPTAKE_DIST, 20.0f},
      {"NO3_PERC_COEF", &NO3_PERC_COEF, 0.2f},
      {"P_PERC_COEF", &P_PERC_COEF, 10.0f},
      {"P_PART_COEF", &P_PART_COEF, 175.0f},
      {"P_AVAIL_INDEX", &P_AVAIL_INDEX, 0.4f},
      {"RESIDUE_DECAY_COEF", &RESIDUE_DECAY_COEF, 0.05f},
      {"PEST_PERC_COEF", &PEST_PERC_COEF, 0.5f},
      {"BACT_PART_COEF", &BACT_PART_COEF, 75.0f},
      {"BACT_TEMP_ADJ", &BACT_TEMP_ADJ, 1.07f},
      {"MUSKINGUM_WEIGHT_BANKFULL", &MUSKINGUM_WEIGHT_BANKFULL, 0.75f},
      {"MUSKINGUM_WEIGHT_LOWFLOW", &MUSKINGUM_WEIGHT_LOWFLOW, 0.25f},
      {"MUSKINGUM_X", &MUSKINGUM_X, 0.2f},
      {"RCH_EVAP_COEF", &RCH_EVAP_COEF, 0.6f},
      {"CNCOEF_DEFAULT", &CNCOEF_DEFAULT, 1.0f},
      {"DENIT_RATE_COEF", &DENIT_RATE_COEF, 1.4f},
      {"DENIT_SW_THRESHOLD", &DENIT_SW_THRESHOLD, 1.3f},
      {"MANURE_BACT_FRAC", &MANURE_BACT_FRAC, 0.15f},
      // the optional tail, all missing
      {"BACT_PERC_COEF", &BACT_PERC_COEF, 10.0f},
      {"BACTLP_MIN_LOSS", &BACTLP_MIN_LOSS, 0.0f},
      {"BACTP_MIN_LOSS", &BACTP_MIN_LOSS, 0.0f},
      {"DEP_IMP_DEFAULT", &DEP_IMP_DEFAULT, 6000.0f},
      {"FROZEN_CN_COEF", &FROZEN_CN_COEF, 0.000862f},
      {"DORMANCY_HOURS", &DORMANCY_HOURS, -1.0f},
      {"CN_RET_CAP_FACTOR", &CN_RET_CAP_FACTOR, 1.0f},
      {"NFIX_COEF", &NFIX_COEF, 0.5f},
      {"NFIX_DAY_MAX", &NFIX_DAY_MAX, 20.0f},
      {"ANION_EXCL_DEFAULT", &ANION_EXCL_DEFAULT, 0.2f},
      {"CH_ONCO_DEFAULT", &CH_ONCO_DEFAULT, 0.0f},
      {"CH_OPCO_DEFAULT", &CH_OPCO_DEFAULT, 0.0f},
      {"GW_NO3_HALFLIFE_DEFAULT", &GW_NO3_HALFLIFE_DEFAULT, 5.0f},
      {"BC1_DEFAULT", &BC1_DEFAULT, 0.1f},
      {"BC2_DEFAULT", &BC2_DEFAULT, 0.1f},
      {"BC3_DEFAULT", &BC3_DEFAULT, 0.02f},
      {"BC4_DEFAULT", &BC4_DEFAULT, 0.35f},
      {"RESIDUE_DECAY_MIN", &RESIDUE_DECAY_MIN, 0.01f},
      {"CFACTOR_RESIDUE_COEF", &CFACTOR_RESIDUE_COEF, 0.3f},
      {"SED_STL_COEF", &SED_STL_COEF, 0.184f},
      {"UH_GAMMA_SHAPE", &UH_GAMMA_SHAPE, 1.0f},
      {"DRAIN_CO_DEFAULT", &DRAIN_CO_DEFAULT, 10.0f},
      {"CN_RET_ADJ", &CN_RET_ADJ, 1.0f},
      // values without a default stay as read
      {"SNOWFALL_TEMP", &SNOWFALL_TEMP, 0.0f},
      {"INIT_SW_FRAC", &INIT_SW_FRAC, 0.0f},
      {"TLOSS_DEEP_FRAC", &TLOSS_DEEP_FRAC, 0.0f},
      {"BFLO_DIST", &BFLO_DIST, 0.0f},
      {"URBAN_ABSTR_MAX", &URBAN_ABSTR_MAX, 0.0f},
      {"SSTMAXD_DEFAULT", &SSTMAXD_DEFAULT, 0.0f},
      // derived
      {"WATER_UPTAKE_DIST", &WATER_UPTAKE_DIST, 10.0f},
      {"WATER_UPTAKE_NORM", &WATER_UPTAKE_NORM, 1.0f - std::exp(-10.0f)},
      {"N_UPTAKE_NORM", &N_UPTAKE_NORM, 1.0f - std::exp(-20.0f)},
      {"P_UPTAKE_NORM", &P_UPTAKE_NORM, 1.0f - std::exp(-20.0f)},
      {"ACTIVE_N_FRAC", &ACTIVE_N_FRAC, 0.02f},
      {"URBAN_ABSTR", &URBAN_ABSTR, 0.0f},
  };
  for (const auto& e : reals) EXPECT_EQ(*e.value, e.expected) << e.name;

  EXPECT_NEAR(SNOW_COVER_C1, 1.8653f, 5e-5f);
  EXPECT_NEAR(SNOW_COVER_C2, 5.1169f, 5e-5f);
  EXPECT_EQ(UH_METHOD_OPTION, 1);
  EXPECT_EQ(CFACTOR_METHOD_FLAG, 0);
  EXPECT_EQ(CARBON_OPTION, 0);
  EXPECT_EQ(HALFHR_RAIN_FIX_FLAG, 0);
  for (int k = 1; k <= 30; ++k) EXPECT_TRUE(LU_NODRAIN(k).blank()) << k;
  for (int j = 1; j <= HRU_MAX; ++j) {
    EXPECT_EQ(ESCO(j), 0.0f);
    EXPECT_EQ(EPCO(j), 0.0f);
  }
  EXPECT_EQ(PET_FILE_NAME, "0");
  EXPECT_FALSE(io::BSN_FILE.is_open());
  EXPECT_FALSE(io::WWQ_FILE.is_open());  // a blank name names no file, and none is made
  EXPECT_FALSE(fs::exists(dir_ / "0"));
  EXPECT_FALSE(fs::exists(dir_ / "cokav_profile.txt"));
  EXPECT_FALSE(fs::exists(dir_ / "cokav_daily.txt"));
}

TEST_F(ReadBsn, FullFileWithSpecialCases) {
  fs::copy_file(kData / "short.wwq", dir_ / "special.wwq");
  const std::string console = run(kData / "special130.bsn");
  EXPECT_EQ(console, "");

  // Lines holding line + 0.5, read as written: any line read out of place shows.
  const std::pair<int, float*> plain[] = {
      {4, &SNOWFALL_TEMP},        {5, &SNOWMELT_TEMP},       {6, &MELT_FACTOR_MAX},
      {7, &MELT_FACTOR_MIN},      {9, &SNOW_COVER_FULL_MM},
      {15, &POT_EVAP_LAI_MAX},    {16, &INIT_SW_FRAC},       {20, &SURQ_LAG_COEF},
      {21, &HALFHR_RAIN_ADJ},     {22, &CH_PEAK_RATE_ADJ},   {29, &P_UPTAKE_DIST},
      {31, &P_PERC_COEF},        {32, &P_PART_COEF},
      {34, &RESIDUE_DECAY_COEF},
      {40, &BACTP_SOL_DIE},       {41, &BACTP_SOL_GROW},     {42, &BACTLP_SOL_DIE},
      {43, &BACTLP_SOL_GROW},     {44, &BACTP_SORB_DIE},     {45, &BACTP_SORB_GROW},
      {46, &BACTLP_SORB_DIE},     {47, &BACTLP_SORB_GROW},   {48, &BACT_PART_COEF},
      {52, &BACTP_PLT_DIE},       {53, &BACTP_PLT_GROW},     {54, &BACTLP_PLT_DIE},
      {55, &BACTLP_PLT_GROW},     {61, &MUSKINGUM_X},
      {69, &CNCOEF_DEFAULT},      {70, &DENIT_RATE_COEF},
      {71, &DENIT_SW_THRESHOLD},  {73, &BACT_PERC_COEF},     {75, &BACTP_MIN_LOSS},
      {76, &RCH_BACTLP_DIEOFF},   {77, &RCH_BACTP_DIEOFF},   {80, &UH_TIMEBASE_ADJ},
      {82, &DDRAIN_DEFAULT},      {85, &FROZEN_CN_COEF},
      {89, &NFIX_DAY_MAX},       {92, &CH_OPCO_DEFAULT},
      {93, &GW_NO3_HALFLIFE_DEFAULT}, {95, &BC1_DEFAULT},    {96, &BC2_DEFAULT},
      {97, &BC3_DEFAULT},         {98, &BC4_DEFAULT},        {99, &RESIDUE_DECAY_MIN},
      {101, &CFACTOR_RESIDUE_COEF}, {102, &CH_SED_VEL_THRESHOLD}, {107, &UH_GAMMA_SHAPE},
      {111, &OVR_SPLASH_ATTEN},   {112, &OVR_DETACH_COEF},
      {116, &SED_MEDIAN_DIAM},   {117, &SED_SIZE_GSD},
      {118, &RE_DEFAULT},         {119, &SDRAIN_DEFAULT},    {121, &PC_DEFAULT},
      {122, &LATKSATF_DEFAULT},   {126, &URBAN_ABSTR_MAX},   {129, &SSTMAXD_DEFAULT},
  };
  for (const auto& [line, v] : plain) EXPECT_EQ(*v, static_cast<float>(line) + 0.5f) << "line " << line;
  EXPECT_EQ(P_AVAIL_INDEX, 0.335f);  // line 33: an availability index, below 1
  EXPECT_EQ(BACT_TEMP_ADJ, 1.049f);  // line 49: a temperature adjustment, at most 2
  // Shares, at most 1: the nitrate percolation coefficient and the wash-off
  // fractions of the bacteria on the foliage.
  EXPECT_EQ(NO3_PERC_COEF, 0.305f);        // line 30
  EXPECT_EQ(BACTP_WASHOFF_FRAC, 0.505f);   // line 50
  EXPECT_EQ(BACTLP_WASHOFF_FRAC, 0.515f);  // line 51
  // The shear-stress exponent (at most 5) and the adjustment factor (at
  // most 100) of the sub-daily overland detachment.
  EXPECT_EQ(OVR_DETACH_EXP, 1.135f);  // line 113
  EXPECT_EQ(OVR_DETACH_ADJ, 1.155f);  // line 115
  EXPECT_EQ(BAGNOLD_EXP, 2.45f);     // line 24: an exponent of the sediment capacity, at most 10
  EXPECT_EQ(NFIX_COEF, 0.885f);      // line 88: a weight, at most 1
  // Shares and factors of narrower ranges: the snowpack temperature lag, the
  // humus mineralisation rate, the pesticide percolation and reach
  // evaporation coefficients and the baseflow distribution (at most 1), the
  // channel sediment coefficient (at most 10), the retention cap (at most 10).
  EXPECT_EQ(SNOWPACK_TEMP_LAG, 0.085f);   // line 8
  EXPECT_EQ(BAGNOLD_COEF, 2.35f);         // line 23
  EXPECT_EQ(HUMUS_MIN_RATE, 0.275f);      // line 27
  EXPECT_EQ(PEST_PERC_COEF, 0.365f);      // line 36
  EXPECT_EQ(RCH_EVAP_COEF, 0.665f);       // line 66
  EXPECT_EQ(CN_RET_CAP_FACTOR, 8.75f);    // line 87
  const std::pair<int, int*> ints[] = {
      {67, &ROUTED_PEST}, {123, &TILE_EQ_FLAG}, {124, &WTAB_METHOD_FLAG},
      {125, &PMIN_MODEL_FLAG}, {130, &DEP_STORAGE_CALC_FLAG},
  };
  for (const auto& [line, v] : ints) EXPECT_EQ(*v, line) << "line " << line;
  // Methods and switches hold one of their codes: the largest of each.
  EXPECT_EQ(PET_METHOD_OPTION, 3);  // line 11
  EXPECT_EQ(CRACK_FLOW_FLAG, 1);    // line 19
  EXPECT_EQ(SUB_ALGAE_CBOD_FLAG, 1);  // line 38
  EXPECT_EQ(CH_DEGRADE_FLAG, 1);    // line 62
  EXPECT_EQ(CN_METHOD_OPTION, 2);   // line 68
  EXPECT_EQ(ATMO_DEP_OPTION, 0);    // line 127
  EXPECT_EQ(TIME_STEP_OPTION, 3);  // line 18: a time-step code, 0 to 3
  // Lines 58, 63 and 65 hold a method or a share that must lie in its range;
  // variable-storage routing, since line 61's X would not do for Muskingum.
  EXPECT_EQ(CH_ROUTING_OPTION, 0);
  EXPECT_EQ(INSTREAM_QUALITY_OPTION, 1);
  EXPECT_EQ(TLOSS_DEEP_FRAC, 0.65f);

  // Special values and their rules.
  EXPECT_EQ(PET_FILE_NAME, "pet.dat");
  for (int j = 1; j <= HRU_MAX; ++j) {
    EXPECT_EQ(ESCO(j), 0.85f);
    EXPECT_EQ(EPCO(j), 0.9f);
  }
  EXPECT_EQ(RAIN_NO3_CONC, 1.0f);         // 1e-6, "<= 1e-6" applies
  EXPECT_EQ(DEP_IMP_DEFAULT, 1.0e-6f);    // 1e-6, "< 1e-6" does not
  EXPECT_EQ(SED_STL_COEF, 1.0e-6f);
  EXPECT_EQ(ANION_EXCL_DEFAULT, 0.2f);
  EXPECT_EQ(MANURE_BACT_FRAC, 0.15f);     // 5e-7
  EXPECT_EQ(CH_ONCO_DEFAULT, 0.0f);       // 5e-7
  EXPECT_EQ(DRAIN_CO_DEFAULT, 10.0f);     // 5e-7
  EXPECT_EQ(BACTLP_MIN_LOSS, 0.0f);       // -3
  EXPECT_EQ(HALFHR_RAIN_FIX_FLAG, 56);    // "  56" in columns 1-4
  EXPECT_EQ(MUSKINGUM_WEIGHT_BANKFULL, 0.0f);  // one weight positive: both as read
  EXPECT_EQ(MUSKINGUM_WEIGHT_LOWFLOW, 0.3f);
  EXPECT_EQ(DORMANCY_HOURS, 0.0f);
  EXPECT_EQ(CN_RET_ADJ, 0.0f);            // line present with 0
  EXPECT_EQ(CFACTOR_METHOD_FLAG, 0);      // -2
  EXPECT_EQ(UH_METHOD_OPTION, 1);         // 3
  EXPECT_EQ(CARBON_OPTION, 2);
  EXPECT_EQ(BFLO_DIST, 0.105f);
  EXPECT_EQ(SUBDAILY_CH_EROSION_OPTION, 2);
  EXPECT_EQ(URBAN_ABSTR, 126.5f);

  EXPECT_EQ(N_UPTAKE_DIST, 5.0f);
  EXPECT_EQ(N_UPTAKE_NORM, 1.0f - std::exp(-5.0f));
  EXPECT_EQ(P_UPTAKE_NORM, 1.0f - std::exp(-29.5f));
  EXPECT_NEAR(SNOW_COVER_C1, -0.3770f, 5e-5f);  // half cover at 0.3
  EXPECT_NEAR(SNOW_COVER_C2, 2.7566f, 5e-5f);
  EXPECT_EQ(BACTP_SOL_DECAY, 40.5f - 41.5f);
  EXPECT_EQ(BACTLP_SOL_DECAY, 42.5f - 43.5f);
  EXPECT_EQ(BACTP_SORB_DECAY, 44.5f - 45.5f);
  EXPECT_EQ(BACTLP_SORB_DECAY, 46.5f - 47.5f);
  EXPECT_EQ(BACTP_PLT_DECAY, 52.5f - 53.5f);
  EXPECT_EQ(BACTLP_PLT_DECAY, 54.5f - 55.5f);

  EXPECT_EQ(LU_NODRAIN(1), "URLD");
  EXPECT_EQ(LU_NODRAIN(2), "URMD");
  EXPECT_EQ(LU_NODRAIN(3), "COMM");
  for (int k = 4; k <= 30; ++k) EXPECT_TRUE(LU_NODRAIN(k).blank()) << k;

  // The water-quality file is open at its first line for the next reader.
  ASSERT_TRUE(io::WWQ_FILE.is_open());
  ASSERT_TRUE(io::WWQ_FILE.next_line());
  EXPECT_EQ(io::WWQ_FILE.current(), "Water quality, short");
  EXPECT_FALSE(io::BSN_FILE.is_open());

  // Soil carbon model 2: both output files created with their heading.
  io::CARBON_PROFILE_FILE.close();
  io::CARBON_DAILY_FILE.close();
  auto fields = [](std::initializer_list<const char*> labels, int w) {
    std::string s;
    for (const char* l : labels) s += std::string(static_cast<std::size_t>(w) - std::strlen(l), ' ') + l;
    return s;
  };
  const std::string profile =
      fields({"year", "day", "lay"}, 5) +
      fields({"hru", "sol_mass", "sol_cmass", "sol_nmass", "sol_LS", "sol_LM", "sol_LSC", "sol_LMC",
              "sol_HSC", "sol_HPC", "sol_BMC", "sol_LSN", "sol_LMN", "sol_HPN", "sol_HSN", "sol_BMN",
              "sol_no3", "sol_fop", "sol_orgp", "sol_actp", "sol_stap", "sol_solp"},
             15);
  ASSERT_EQ(profile.size(), 345u);
  EXPECT_EQ(slurp(dir_ / "cokav_profile.txt"), profile + "\n");
  const std::string daily =
      fields({"year"}, 4) + fields({"day"}, 4) + fields({"hru"}, 8) +
      fields({"rsdc", "sedc", "percc", "latc", "emitc", "grainc", "surfq_c", "stoverc", "NPPC", "foc",
              "rspc", "tot_mass", "tot_cmass", "tot_nmass", "tot_LSC", "tot_LMC", "tot_HSC", "tot_HPC",
              "tot_BMC", "Biom_C", "rwtf", "tot_no3_nh3", "wdntl", "ET", "Tillfactor", "SW1", "SW2",
              "SW3", "SW4", "SW5", "SW6", "SW7", "SW8", "SW9", "SW10", "SW11", "WFSC1", "WFSC2",
              "WFSC3", "WFSC4", "WFSC5", "WFSC6", "WFSC7", "WFSC8", "WFSC9", "WFSC10", "WFSC11"},
             16);
  ASSERT_EQ(daily.size(), 768u);
  EXPECT_EQ(slurp(dir_ / "cokav_daily.txt"), daily + "\n");
}

TEST_F(ReadBsn, EachDefaultRuleUsesItsOwnComparison) {
  // Every real line with a default rule holds the same value: a negative one,
  // one between 0 and 1e-6, and 1e-6 itself, so each line's comparison
  // ("0 or less", "below 1e-6", "1e-6 or less") shows in which values it replaces.
  enum Rule { LE0, LT1EM6, LE1EM6 };
  struct Line {
    int line;
    float* value;
    Rule rule;
    float dflt;
  };
  const Line rules[] = {
      {6, &MELT_FACTOR_MAX, LE0, 4.5f},         {7, &MELT_FACTOR_MIN, LE0, 4.5f},
      {8, &SNOWPACK_TEMP_LAG, LE0, 1.0f},       {9, &SNOW_COVER_FULL_MM, LE0, 1.0f},
      {10, &SNOW_COVER_HALF_FRAC, LE0, 0.5f},   {15, &POT_EVAP_LAI_MAX, LE0, 3.0f},
      {20, &SURQ_LAG_COEF, LE0, 4.0f},          {21, &HALFHR_RAIN_ADJ, LE0, 1.0f},
      {22, &CH_PEAK_RATE_ADJ, LE0, 1.0f},       {23, &BAGNOLD_COEF, LE0, 0.0001f},
      {24, &BAGNOLD_EXP, LE0, 1.0f},            {26, &RAIN_NO3_CONC, LE1EM6, 1.0f},
      {27, &HUMUS_MIN_RATE, LE0, 0.0003f},      {28, &N_UPTAKE_DIST, LE0, 20.0f},
      {29, &P_UPTAKE_DIST, LE0, 20.0f},         {30, &NO3_PERC_COEF, LE0, 0.2f},
      {31, &P_PERC_COEF, LE0, 10.0f},           {32, &P_PART_COEF, LE0, 175.0f},
      {33, &P_AVAIL_INDEX, LE0, 0.4f},          {34, &RESIDUE_DECAY_COEF, LE0, 0.05f},
      {36, &PEST_PERC_COEF, LE0, 0.5f},         {48, &BACT_PART_COEF, LE0, 75.0f},
      {49, &BACT_TEMP_ADJ, LE0, 1.07f},         {61, &MUSKINGUM_X, LE0, 0.2f},
      {66, &RCH_EVAP_COEF, LE0, 0.6f},          {69, &CNCOEF_DEFAULT, LE0, 1.0f},
      {70, &DENIT_RATE_COEF, LE0, 1.4f},        {71, &DENIT_SW_THRESHOLD, LE0, 1.3f},
      {72, &MANURE_BACT_FRAC, LT1EM6, 0.15f},   {73, &BACT_PERC_COEF, LE0, 10.0f},
      {74, &BACTLP_MIN_LOSS, LE0, 0.0f},        {75, &BACTP_MIN_LOSS, LE0, 0.0f},
      {81, &DEP_IMP_DEFAULT, LT1EM6, 6000.0f},  {85, &FROZEN_CN_COEF, LE0, 0.000862f},
      {87, &CN_RET_CAP_FACTOR, LE0, 1.0f},      {88, &NFIX_COEF, LE0, 0.5f},
      {89, &NFIX_DAY_MAX, LE0, 20.0f},          {90, &ANION_EXCL_DEFAULT, LE1EM6, 0.2f},
      {91, &CH_ONCO_DEFAULT, LE1EM6, 0.0f},     {92, &CH_OPCO_DEFAULT, LE1EM6, 0.0f},
      {93, &GW_NO3_HALFLIFE_DEFAULT, LE1EM6, 5.0f}, {95, &BC1_DEFAULT, LE1EM6, 0.1f},
      {96, &BC2_DEFAULT, LE1EM6, 0.1f},         {97, &BC3_DEFAULT, LE1EM6, 0.02f},
      {98, &BC4_DEFAULT, LE1EM6, 0.35f},        {99, &RESIDUE_DECAY_MIN, LE1EM6, 0.01f},
      {101, &CFACTOR_RESIDUE_COEF, LE1EM6, 0.3f}, {104, &SED_STL_COEF, LT1EM6, 0.184f},
      {120, &DRAIN_CO_DEFAULT, LT1EM6, 10.0f},
  };
  struct Pass {
    const char* text;
    float value;
  };
  const Pass passes[] = {{"-1.0", -1.0f}, {"5e-7", 5.0e-7f}, {"1e-6", 1.0e-6f}};
  for (const auto& pass : passes) {
    SCOPED_TRACE(pass.text);
    std::vector<std::string> lines(130, "0");
    lines[63] = "";  // line 64: no water-quality file
    for (const auto& r : rules) lines[static_cast<std::size_t>(r.line - 1)] = pass.text;
    // The phosphorus availability index and the bacteria temperature base
    // refuse small positive values (below 0.01 and 0.5): those lines take
    // their default from 0 in the passes of positive values.
    const bool small_refused = pass.value > 0.0f;
    if (small_refused) lines[32] = lines[48] = "0";
    // The snow's half-cover share and the active share of manure bacteria
    // are shares, refused below 0: those lines take their default from 0 in
    // the pass of negative values.
    if (pass.value < 0.0f) lines[9] = lines[71] = "0";
    lines[58] = pass.text;  // line 59, Muskingum weight at bankfull flow
    lines[59] = pass.text;  // line 60, at low flow
    EXPECT_EQ(run_lines(lines), "");
    for (const auto& r : rules) {
      const bool replaced = (small_refused && (r.line == 33 || r.line == 49)) ||
                            (r.rule == LE0      ? pass.value <= 0.0f
                             : r.rule == LT1EM6 ? pass.value < 1.0e-6f
                                                : pass.value <= 1.0e-6f);
      EXPECT_EQ(*r.value, replaced ? r.dflt : pass.value) << "line " << r.line;
    }
    const bool pair_default = pass.value <= 0.0f;
    EXPECT_EQ(MUSKINGUM_WEIGHT_BANKFULL, pair_default ? 0.75f : pass.value);
    EXPECT_EQ(MUSKINGUM_WEIGHT_LOWFLOW, pair_default ? 0.25f : pass.value);
    io::WWQ_FILE.close();
  }
}

TEST_F(ReadBsn, UrbanCodeList) {
  struct Case {
    const char* line109;
    std::vector<std::string> codes;
  };
  const Case cases[] = {
      {"URLD URHD", {"URLD", "URHD"}},
      {"URLD,URHD", {"URLD", "URHD"}},
      {"URLD, URHD", {"URLD", "URHD"}},
      {"URLD ,  URHD", {"URLD", "URHD"}},
      {"", {}},
      {"      ", {}},
      {"COMMERCIAL", {"COMM"}},
      {"AB", {}},     // last character in column 3 or before: no code
      {" AB", {}},
      {"ABCD", {"ABCD"}},
      {"  AB CD", {"AB", "CD"}},
      {"URLD,", {"URLD"}},  // a trailing comma takes nothing from the next line
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("line 109: '") + c.line109 + "'");
    for (int k = 1; k <= 30; ++k) LU_NODRAIN(k) = "    ";
    OVR_SPLASH_ATTEN = 0.0f;
    EXPECT_EQ(run_lines(through_107_then({"Urban", c.line109, "Erosion", "2.25", "0.5"})), "");
    for (std::size_t k = 0; k < c.codes.size(); ++k)
      EXPECT_EQ(LU_NODRAIN(static_cast<int>(k) + 1), c.codes[k]);
    for (int k = static_cast<int>(c.codes.size()) + 1; k <= 30; ++k)
      EXPECT_TRUE(LU_NODRAIN(k).blank()) << k;
    EXPECT_EQ(OVR_SPLASH_ATTEN, 2.25f);  // lines 110 and 111 stay in place
    EXPECT_EQ(OVR_DETACH_COEF, 0.5f);
    io::WWQ_FILE.close();
  }
}

TEST_F(ReadBsn, MoreThanThirtyUrbanCodesKeepTheFirstThirty) {
  // 32 codes of 3 letters within the 130 counted columns
  std::string line;
  for (int k = 1; k <= 32; ++k) line += "U" + std::to_string(10 + k) + " ";
  EXPECT_EQ(run_lines(through_107_then({"Urban", line, "Erosion", "2.25"})),
            " Line 109 of bsn file lists more than 30 urban land types; only the first 30 are kept\n");
  EXPECT_EQ(LU_NODRAIN(1), "U11");
  EXPECT_EQ(LU_NODRAIN(30), "U40");
  EXPECT_EQ(OVR_SPLASH_ATTEN, 2.25f);
}

TEST_F(ReadBsn, FileMayEndAnywhereInTheOptionalPart) {
  // 107, 108 and 109 lines: every tail value keeps its default.
  for (int extra : {35, 36, 37}) {
    SCOPED_TRACE(72 + extra);
    CN_RET_ADJ = 1.0f;
    EXPECT_EQ(run_lines(zeros_then(std::vector<std::string>(static_cast<std::size_t>(extra), "0"))), "");
    EXPECT_EQ(CN_RET_ADJ, 1.0f);
    EXPECT_EQ(DRAIN_CO_DEFAULT, 10.0f);
    EXPECT_TRUE(LU_NODRAIN(1).blank());
    io::WWQ_FILE.close();
  }
}

// An optional value left blank before its description keeps its default
// and the next line is read from its own line; one that is no number at all
// ends the run naming the file, the line and the item.
TEST_F(ReadBsn, OptionalValueLeftBlankOrNoNumber) {
  std::vector<std::string> tail(8, "0");
  tail.push_back("               | DEP_IMP_DEFAULT left blank");
  tail.push_back("950.0");
  EXPECT_EQ(run_lines(zeros_then(tail)), "");
  EXPECT_EQ(DEP_IMP_DEFAULT, 6000.0f);
  EXPECT_EQ(DDRAIN_DEFAULT, 950.0f);
  for (const char* word : {"six thousand", "nan", "inf", "'6000'"}) {
    SCOPED_TRACE(word);
    tail[8] = word;
    try {
      run_lines(zeros_then(tail));
      ADD_FAILURE() << "a value that is no number must end the run";
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find("test.bsn, line 81, item DEP_IMP_DEFAULT"), std::string::npos) << e.message;
      EXPECT_NE(e.message.find("cannot be read"), std::string::npos) << e.message;
    }
  }
}

TEST_F(ReadBsn, BlankLineBeforeAValueShiftsTheLinesBelow) {
  // A blank line 73 supplies no value: BACT_PERC_COEF comes from the next line.
  EXPECT_EQ(run_lines(zeros_then({"", "7.5", "3.0"})), "");
  EXPECT_EQ(BACT_PERC_COEF, 7.5f);
  EXPECT_EQ(BACTLP_MIN_LOSS, 3.0f);
}

TEST_F(ReadBsn, MandatoryPartMissingOrUnreadableEndsTheRun) {
  try {
    run_lines(std::vector<std::string>(71, "0"));
    FAIL() << "a file of 71 lines must end the run";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("line 72"), std::string::npos) << e.message;
  }
  io::BSN_FILE.close();
  std::vector<std::string> lines(72, "0");
  lines[63] = "";  // line 64: no water-quality file
  lines[29] = "0.2x";  // line 30, NO3_PERC_COEF
  try {
    run_lines(lines);
    FAIL() << "an unreadable mandatory value must end the run";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("line 30"), std::string::npos) << e.message;
    EXPECT_NE(e.message.find("NO3_PERC_COEF"), std::string::npos) << e.message;
  }
}

TEST_F(ReadBsn, PhosphorusAvailabilityIndexOfOneOrMoreEndsTheRun) {
  struct Case {
    const char* value;
    bool refused;
  };
  const Case cases[] = {{"0.99", false}, {"1.0", true}, {"2.5", true}, {"0", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    std::vector<std::string> lines(72, "0");
    lines[63] = "";  // line 64: no water-quality file
    lines[32] = c.value;  // line 33
    try {
      run_lines(lines);
      EXPECT_FALSE(c.refused);
      EXPECT_LT(P_AVAIL_INDEX, 1.0f);
    } catch (const FatalError& e) {
      EXPECT_TRUE(c.refused) << e.message;
      EXPECT_NE(e.message.find("line 33"), std::string::npos) << e.message;
      EXPECT_NE(e.message.find("P_AVAIL_INDEX"), std::string::npos) << e.message;
    }
    io::BSN_FILE.close();
    io::WWQ_FILE.close();
  }
}

// The channel routing method, the in-stream quality method and the deep
// share of the reach transmission loss must lie in their ranges; the
// quality method 2 has no sub-daily form.
TEST_F(ReadBsn, ReachRoutingChoicesOutOfRangeEndTheRun) {
  struct Case {
    int line;
    const char* value;
    const char* item;
    bool refused;
    const char* time_step = "0";  // line 18
  };
  const Case cases[] = {
      {58, "1", "CH_ROUTING_OPTION", false},        {58, "2", "CH_ROUTING_OPTION", true},
      {58, "-1", "CH_ROUTING_OPTION", true},        {63, "2", "INSTREAM_QUALITY_OPTION", false},
      {63, "3", "INSTREAM_QUALITY_OPTION", true},   {63, "-1", "INSTREAM_QUALITY_OPTION", true},
      {63, "2", "INSTREAM_QUALITY_OPTION", false, "2"},
      {63, "2", "INSTREAM_QUALITY_OPTION", true, "3"},
      {63, "1", "INSTREAM_QUALITY_OPTION", false, "3"},
      {65, "1.0", "TLOSS_DEEP_FRAC", false},        {65, "1.01", "TLOSS_DEEP_FRAC", true},
      {65, "-0.1", "TLOSS_DEEP_FRAC", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " = " + c.value + ", time step " + c.time_step);
    std::vector<std::string> lines(72, "0");
    lines[63] = "";  // line 64: no water-quality file
    lines[17] = c.time_step;
    lines[static_cast<std::size_t>(c.line - 1)] = c.value;
    try {
      run_lines(lines);
      EXPECT_FALSE(c.refused);
    } catch (const FatalError& e) {
      EXPECT_TRUE(c.refused) << e.message;
      EXPECT_NE(e.message.find("line " + std::to_string(c.line)), std::string::npos) << e.message;
      EXPECT_NE(e.message.find(c.item), std::string::npos) << e.message;
    }
    io::BSN_FILE.close();
    io::WWQ_FILE.close();
  }
}

// Brownlie's and Yang's sub-daily capacities need a bed grain size (and
// Brownlie its spread); only sub-daily channel routing uses them.
TEST_F(ReadBsn, SubDailyCapacityWithoutBedGrainSizeEndsTheRun) {
  struct Case {
    const char* time_step;
    const char* option;
    const char* diameter;
    const char* spread;
    const char* refused_item;  // nullptr: accepted
    int line;
  };
  const Case cases[] = {
      {"3", "1", "0", "1.5", "SED_MEDIAN_DIAM", 116}, {"3", "2", "-0.1", "0", "SED_MEDIAN_DIAM", 116},
      {"3", "1", "0.5", "0", "SED_SIZE_GSD", 117},    {"3", "2", "0.5", "0", nullptr, 0},
      {"3", "0", "0", "0", nullptr, 0},               {"2", "1", "0", "0", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("time step ") + c.time_step + ", option " + c.option + ", d50 " +
                 c.diameter + ", gsd " + c.spread);
    std::vector<std::string> lines(130, "0");
    lines[63] = "";  // line 64: no water-quality file
    lines[17] = c.time_step;
    lines[107] = "Urban";
    lines[108] = "";
    lines[109] = "Erosion";
    lines[113] = c.option;
    lines[115] = c.diameter;
    lines[116] = c.spread;
    try {
      run_lines(lines);
      EXPECT_EQ(c.refused_item, nullptr);
    } catch (const FatalError& e) {
      ASSERT_NE(c.refused_item, nullptr) << e.message;
      EXPECT_NE(e.message.find("line " + std::to_string(c.line)), std::string::npos) << e.message;
      EXPECT_NE(e.message.find(c.refused_item), std::string::npos) << e.message;
    }
    io::BSN_FILE.close();
    io::WWQ_FILE.close();
  }
}

// The Muskingum coefficients need weights with a sum above 0 and an X of at
// most 1; variable-storage routing does not use them.
TEST_F(ReadBsn, MuskingumWeightsAndFactorOutOfRangeEndTheRun) {
  struct Case {
    const char* method;
    const char* w1;
    const char* w2;
    const char* x;
    const char* refused_item;  // nullptr: accepted
    int line;
  };
  const Case cases[] = {
      {"1", "1", "-1", "0.2", "MUSKINGUM_WEIGHT_BANKFULL", 59},
      {"1", "-2", "1", "0.2", "MUSKINGUM_WEIGHT_BANKFULL", 59},
      {"1", "3", "1", "1.01", "MUSKINGUM_X", 61},
      {"1", "3", "1", "1", nullptr, 0},
      {"1", "0", "0", "0", nullptr, 0},  // the defaults 0.75, 0.25 and 0.2
      {"0", "1", "-1", "5", nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("method ") + c.method + ": " + c.w1 + ", " + c.w2 + ", X " + c.x);
    std::vector<std::string> lines(72, "0");
    lines[63] = "";  // line 64: no water-quality file
    lines[57] = c.method;
    lines[58] = c.w1;
    lines[59] = c.w2;
    lines[60] = c.x;
    try {
      run_lines(lines);
      EXPECT_EQ(c.refused_item, nullptr);
    } catch (const FatalError& e) {
      ASSERT_NE(c.refused_item, nullptr) << e.message;
      EXPECT_NE(e.message.find("line " + std::to_string(c.line)), std::string::npos) << e.message;
      EXPECT_NE(e.message.find(c.refused_item), std::string::npos) << e.message;
    }
    io::BSN_FILE.close();
    io::WWQ_FILE.close();
  }
}

// The baseflow distribution's boundaries, a share of 0 to 1, and the
// sub-daily channel erosion codes: 0 to 2 name an equation, any other
// selects none; each refused at its line.
TEST_F(ReadBsn, BaseflowShareBoundariesAndErosionCodes) {
  struct Case {
    const char* bflo;
    const char* erosion;
    const char* refusal;  // nullptr: read
  };
  const Case cases[] = {
      {"0", "2", nullptr},
      {"1", "-1", "line 114, item SUBDAILY_CH_EROSION_OPTION: the value -1 lies outside 0 to 2"},
      {"1.0001", "0", "line 105, item BFLO_DIST: the value 1.0001 lies outside 0 to 1"},
      {"-0.1", "3", "line 105, item BFLO_DIST: the value -0.1 lies outside 0 to 1"},
      {"1", "3", "line 114, item SUBDAILY_CH_EROSION_OPTION: the value 3 lies outside 0 to 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.bflo) + " / " + c.erosion);
    std::vector<std::string> lines(130, "0");
    lines[63] = "";  // line 64: no water-quality file
    lines[104] = c.bflo;     // line 105
    lines[107] = "Urban";    // line 108
    lines[108] = "";         // line 109: no codes
    lines[109] = "Erosion";  // line 110
    lines[113] = c.erosion;  // line 114
    if (c.refusal) {
      try {
        run_lines(lines);
        ADD_FAILURE() << "taken";
      } catch (const FatalError& e) {
        EXPECT_NE(e.message.find(c.refusal), std::string::npos) << e.message;
      }
      io::BSN_FILE.close();
    } else {
      EXPECT_EQ(run_lines(lines), "");
    }
    io::WWQ_FILE.close();
  }
}

TEST_F(ReadBsn, DegenerateValuesAreReplacedAndReported) {
  std::vector<std::string> lines(72, "0");
  lines[63] = "";  // line 64: no water-quality file
  lines[9] = "0.95";   // SNOW_COVER_HALF_FRAC on the 95 % point
  lines[27] = "1e-30"; // N_UPTAKE_DIST too small for a normaliser
  std::feclearexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(run_lines(lines),
            " N_UPTAKE_DIST in bsn file is too small for the uptake distribution; 20 is used\n"
            " SNOW_COVER_HALF_FRAC in bsn file equals 0.95, the point of 95% snow cover; 0.5 is used\n");
  EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
  EXPECT_EQ(SNOW_COVER_HALF_FRAC, 0.5f);
  EXPECT_NEAR(SNOW_COVER_C1, 1.8653f, 5e-5f);
  EXPECT_NEAR(SNOW_COVER_C2, 5.1169f, 5e-5f);
  EXPECT_EQ(N_UPTAKE_DIST, 20.0f);
  EXPECT_EQ(N_UPTAKE_NORM, 1.0f - std::exp(-20.0f));
}

TEST_F(ReadBsn, SampleWatershedReadsWithoutWarnings) {
  fs::copy_file(fs::path(OKAV_EXAMPLES) / "basins.wwq", dir_ / "basins.wwq");
  EXPECT_EQ(run(fs::path(OKAV_EXAMPLES) / "basins.bsn"), "");
  EXPECT_EQ(TIME_STEP_OPTION, 0);
  EXPECT_EQ(CARBON_OPTION, 0);
  EXPECT_EQ(CN_METHOD_OPTION, 0);
  EXPECT_EQ(DEP_STORAGE_CALC_FLAG, 0);  // line 130 read in place
  EXPECT_EQ(SSTMAXD_DEFAULT, 20.0f);
  EXPECT_TRUE(PET_FILE_NAME.blank());
  EXPECT_TRUE(LU_NODRAIN(1).blank());
  ASSERT_TRUE(io::WWQ_FILE.is_open());
  ::testing::internal::CaptureStdout();
  READWWQ();
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(SUB_CHLA_COEF, 40.0f);  // line 21 read in place
  EXPECT_EQ(ALGAE_GROWTH_OPTION, 2);
}

}  // namespace
