// Repeated passes: what is stored before the first pass and put back, cleared
// or re-seeded before each later one, and whole runs of several passes.
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/initial_state.hpp"
#include "input/ttcoef.hpp"
#include "land/land.hpp"
#include "runs/pass_lists.hpp"
#include "runs/runs.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class PassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 3, .subbasin = 2, .reach = 2, .reservoir = 2,
                               .hyd_store = 4, .layer = 2, .pest_use = 2, .gage = 3});
  }
  void TearDown() override {
#ifdef OKAV_CHECKED
    pass_block_probe = nullptr;
#endif
    reset_state();
  }
};

// The run sums the end-of-pass writers turn into averages.
const char* const kCleared[] = {
    "AAIRR", "HRUAAO", "HRUPSTA", "HRUPSTM", "HRUPSTY", "HRUYRO", "WSHD_PSTDG", "RCHAAO",
    "RCHYRO", "RESDATA", "RESOUTA", "RESOUTY", "SUBAAO", "SUBYRO", "WPSTAAO", "WPSTMONO",
    "WPSTYRO", "WSHD_AAMON", "WSHDAAO", "WSHDMONO", "WSHDYRO", "WTRAA", "WTRYR", "FCSTAAO",
    "WSHD_NO3_FINAL", "WSHD_ORGN_FINAL", "WSHD_MINP_FINAL", "WSHD_ORGP_FINAL", "AA_CLEARED_FLAG",
    "WSHD_BACTP_SURQ", "WSHD_BACTLP_SURQ", "WSHD_BACTP_SED", "WSHD_BACTLP_SED",
    "WSHD_BACTP_INCORP", "WSHD_BACTLP_INCORP", "WSHD_BACTP_DIEGRO_Q", "WSHD_BACTLP_DIEGRO_Q",
    "WSHD_BACTP_DIEGRO_SED", "WSHD_BACTLP_DIEGRO_SED", "WSHD_NO3_EVAP_UP", "WSHD_POT_EVAP",
    "WSHD_POT_TILE", "WSHD_POT_SPILL", "WSHD_POT_PCP", "WSHD_POT_SEEP", "WSHD_DENITRIF",
    "WSHD_N_FIXATION", "WSHD_FERT_MINP", "WSHD_FERT_NH3", "WSHD_FERT_NO3", "WSHD_FERT_ORGN",
    "WSHD_FERT_ORGP", "WSHD_FERT_N", "WSHD_FERT_P", "WSHD_HUMUS_MIN_N", "WSHD_HUMUS_MIN_P",
    "WSHD_NH3_NITRIF", "WSHD_NSTRESS_DAYS", "WSHD_ACT_SOL_P_FLOW", "WSHD_ACT_STA_P_FLOW",
    "WSHD_P_LEACHED", "WSHD_PSTRESS_DAYS", "WSHD_ASTRESS_DAYS", "WSHD_P_UPTAKE", "WSHD_NO3_RAIN",
    "WSHD_FRESH_MIN_N", "WSHD_FRESH_MIN_P", "WSHD_ACT_TO_STA_N", "WSHD_TSTRESS_DAYS",
    "WSHD_NH3_VOLAT", "WSHD_WSTRESS_DAYS", "WSHD_N_REMOVED", "WSHD_P_REMOVED", "WSHD_SEPTIC_NO3",
    "WSHD_SEPTIC_NH4", "WSHD_SEPTIC_ORGN", "WSHD_SEPTIC_FRESH_ORGN", "WSHD_SEPTIC_ORGP",
    "WSHD_SEPTIC_FRESH_ORGP", "WSHD_SEPTIC_SOLP", "WSHD_SEPTIC_BOD", "WSHD_SEPTIC_INFLOW",
    "FCST_DAY_COUNT"};

// Sums that the daily reset, the monthly writer or the start-of-year step
// clear in time, and values of the run's set-up.
const char* const kLeftAlone[] = {"WSHDDAYO", "RCHDY",  "HRUMONO", "SUBMONO", "RCHMONO",
                                  "RESOUTM",  "WTRMON", "YLDAA",   "YLDANU",  "HRU_FR",
                                  "TMPMX",    "FTMPMX"};

TEST_F(PassTest, RunSumsClearedOverTheirWholeExtentOthersKept) {
  for (const char* n : kCleared) okav_test::spoil(n);
  for (const char* n : kLeftAlone) okav_test::spoil(n);
  RVAR_ORIG = 0.0f;
  clear_run_accumulators();
  for (const char* n : kCleared) {
    const ItemInfo* it = state_registry().find(n);
    ASSERT_NE(it, nullptr) << n;
    EXPECT_TRUE(item_is_clear(*it)) << n;
  }
  for (const char* n : kLeftAlone) EXPECT_FALSE(item_is_clear(*state_registry().find(n))) << n;
}

TEST_F(PassTest, FirstYearSourcesAndTotalsComeBack) {
  CUR_YEAR = 2001;
  PRECIP_SOURCE_OPTION = 1;
  TEMP_SOURCE_OPTION = 1;
  HUMID_SOURCE_OPTION = 2;
  SOLAR_SOURCE_OPTION = 1;
  WIND_SOURCE_OPTION = 2;
  WSHD_SOIL_WATER_INIT = 312.5f;
  WSHD_POND_VOL0 = 1.5e5f;
  WSHD_RES_VOL_INIT = 2.25e6f;
  WSHD_RES_SED_INIT = 17.0f;
  STOREINITIAL();
  for (int k = 7; k <= 10; ++k) EXPECT_EQ(IVAR_ORIG(k), 0) << k;
  for (int k = 5; k <= 10; ++k) EXPECT_EQ(RVAR_ORIG(k), 0.0f) << k;

  // What a pass leaves: the last year, generated weather from a forecast
  // date on, the balances' residuals, its month and reader counters.
  CUR_YEAR = 2004;
  PRECIP_SOURCE_OPTION = TEMP_SOURCE_OPTION = HUMID_SOURCE_OPTION = 2;
  SOLAR_SOURCE_OPTION = WIND_SOURCE_OPTION = 2;
  WSHD_SOIL_WATER_INIT = -3.0f;
  WSHD_POND_VOL0 = WSHD_RES_VOL_INIT = WSHD_RES_SED_INIT = 0.5f;
  MONTH_COUNTER = 36;
  RECORD_MONTH = 12;
  NDMO = 31;
  FORECAST_ACTIVE_FLAG = 1;
  IFIRSTPCP = 0;
  IFIRSTT = 0;
  SOLAR_SEEK_FLAG = HUMID_SEEK_FLAG = WND_SEEK_FLAG = PET_SEEK_FLAG = 0;
  NPCP = 2;
  ATMO_DEP_OPTION = 1;
  DEPOSITION_MONTH_INDEX = 36;
  DEPOSITION_FIRST_YEAR_FLAG = 0;
  IFIRSTHR = 0;
  IFIRSTR = 0;
  IFIRSTA = 0;

  REWIND_INIT();
  EXPECT_EQ(CUR_YEAR, 2001);
  EXPECT_EQ(PRECIP_SOURCE_OPTION, 1);
  EXPECT_EQ(TEMP_SOURCE_OPTION, 1);
  EXPECT_EQ(HUMID_SOURCE_OPTION, 2);
  EXPECT_EQ(SOLAR_SOURCE_OPTION, 1);
  EXPECT_EQ(WIND_SOURCE_OPTION, 2);
  EXPECT_EQ(WSHD_SOIL_WATER_INIT, 312.5f);
  EXPECT_EQ(WSHD_POND_VOL0, 1.5e5f);
  EXPECT_EQ(WSHD_RES_VOL_INIT, 2.25e6f);
  EXPECT_EQ(WSHD_RES_SED_INIT, 17.0f);
  EXPECT_EQ(MONTH_COUNTER, 0);
  EXPECT_EQ(RECORD_MONTH, 0);  // the first day of the pass is a new month
  EXPECT_EQ(FORECAST_ACTIVE_FLAG, 0);
  EXPECT_EQ(SOLAR_SEEK_FLAG + HUMID_SEEK_FLAG + WND_SEEK_FLAG + PET_SEEK_FLAG, 4);
  EXPECT_EQ(DEPOSITION_MONTH_INDEX, 0);  // aligned to the first month again
  EXPECT_EQ(DEPOSITION_FIRST_YEAR_FLAG, 1);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(NDMO(m), 0);
  // Whole extents, slots beyond the files and HRUs in use included.
  for (int g = 1; g <= GAGE_MAX; ++g) EXPECT_EQ(IFIRSTPCP(g) + IFIRSTT(g), 2) << g;
  for (int h = 1; h <= HRU_MAX; ++h) EXPECT_EQ(NPCP(h), 1) << h;
  for (const Array1<int>* f : {&IFIRSTHR, &IFIRSTR, &IFIRSTA})
    for (int k = f->lbound(1); k <= f->ubound(1); ++k) EXPECT_EQ((*f)(k), 1) << f->name();
}

TEST_F(PassTest, WeatherStatisticsOfTheGeneratorFilesAfterAForecast) {
  int k = 0;
  for (Array2<float>* a : {&TMPMX, &TMPMN, &TMPSTDMX, &TMPSTDMN})
    for (int s = 1; s <= SUBBASIN_MAX; ++s)
      for (int m = 1; m <= 12; ++m) (*a)(m, s) = 0.25f * static_cast<float>(++k);
  for (int s = 1; s <= SUBBASIN_MAX; ++s)
    for (int m = 1; m <= 12; ++m)
      for (int v = 1; v <= 3; ++v) {
        PCP_STAT(m, v, s) = 0.5f * static_cast<float>(++k);
        PR_W(v, m, s) = 0.001f * static_cast<float>(++k);
      }
  std::vector<float> before;
  for (const char* n : {"TMPMX", "TMPMN", "TMPSTDMX", "TMPSTDMN", "PCP_STAT", "PR_W"}) {
    const ItemInfo& it = *state_registry().find(n);
    for (std::size_t e = 0; e < it.count; ++e)
      before.push_back(*static_cast<const float*>(item_element(it, e)));
  }
  STOREINITIAL();
  // The forecast switch puts the region's statistics in place; the third
  // wet-day value is never replaced.
  TMPMX = 40.0f;
  TMPMN = -40.0f;
  TMPSTDMX = 9.0f;
  TMPSTDMN = 8.0f;
  PCP_STAT = 3.0f;
  for (int s = 1; s <= SUBBASIN_MAX; ++s)
    for (int m = 1; m <= 12; ++m) PR_W(1, m, s) = PR_W(2, m, s) = 0.9f;
  WGNOLD = 1.5f;
  REWIND_INIT();
  std::vector<float> after;
  for (const char* n : {"TMPMX", "TMPMN", "TMPSTDMX", "TMPSTDMN", "PCP_STAT", "PR_W"}) {
    const ItemInfo& it = *state_registry().find(n);
    for (std::size_t e = 0; e < it.count; ++e)
      after.push_back(*static_cast<const float*>(item_element(it, e)));
  }
  EXPECT_EQ(after, before);
  EXPECT_TRUE(item_is_clear(*state_registry().find("WGNOLD")));
}

// Seeds, stream map and saved draws as start-up left them, whatever the
// passes drew and however a forecast re-seeded.
TEST_F(PassTest, RandomStreamsStartWhereTheFirstPassStartedThem) {
  for (int code : {0, 5}) {
    SCOPED_TRACE(code);
    RNG_CYCLE_CODE = code;
    GCYCL();
    const std::vector<int> seeds(RNDSEED.data(), RNDSEED.data() + RNDSEED.size());
    const std::vector<int> map(IDG.data(), IDG.data() + IDG.size());
    std::vector<float> draws;
    for (Array1<float>* r : RealArrays1{&RND2, &RND3, &RND8, &RND9})
      draws.insert(draws.end(), r->data(), r->data() + r->size());
    if (code == 0) {
      for (int s = 1; s <= 9; ++s) EXPECT_EQ(IDG(s), s);
    }
    STOREINITIAL();
    RNDSEED = 7;
    RND2 = 0.3f;
    RND9 = 0.7f;
    RNG_CYCLE_CODE += 3;  // the forecast re-seed of pass 3
    GCYCL();
    REWIND_INIT();
    EXPECT_EQ(RNG_CYCLE_CODE, code);
    EXPECT_EQ(std::vector<int>(RNDSEED.data(), RNDSEED.data() + RNDSEED.size()), seeds);
    EXPECT_EQ(std::vector<int>(IDG.data(), IDG.data() + IDG.size()), map);
    std::vector<float> again;
    for (Array1<float>* r : RealArrays1{&RND2, &RND3, &RND8, &RND9})
      again.insert(again.end(), r->data(), r->data() + r->size());
    EXPECT_EQ(again, draws);
  }
}

TEST_F(PassTest, BlocksInTheirOrder) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the pass blocks' probe exists in checked builds only";
#else
  static std::string order;
  order.clear();
  pass_block_probe = [](const char* b) { order += std::string(b) + "; "; };
  STOREINITIAL();
  EXPECT_EQ(order,
            "scalars; weather statistics; totals; snow, plants and management; soil pools; "
            "HRU water; ponds and wetlands; channels and reservoirs; ");
  order.clear();
  REWIND_INIT();
  // The streams are re-seeded last, from the random-cycle code that the
  // weather block puts back.
  EXPECT_EQ(order,
            "accumulators; scalars; weather statistics; snow, plants and management; soil "
            "pools; HRU water; ponds and wetlands; channels and reservoirs; random streams and "
            "inputs; ");
#endif
}

// Every item of the land and channel lists: what a pass leaves is replaced
// by what start-up left (stored copies and kept values), 0 or 1.
TEST_F(PassTest, FamiliesPutBackClearedOrKept) {
  using pass_lists::Act;
  const std::vector<pass_lists::Step>* families[] = {
      &pass_lists::snow_plant_management(), &pass_lists::soil_pools(), &pass_lists::hru_water(),
      &pass_lists::ponds_wetlands(), &pass_lists::channels_reservoirs()};
  // No HRU or reach is present: the recomputations have nothing to do here.
  HRU_COUNT = 0;
  REACH_COUNT = 0;
  for (const auto* f : families)
    for (const auto& s : *f) {
      if (s.act == Act::Call) continue;
      const ItemInfo* it = state_registry().find(s.live);
      ASSERT_NE(it, nullptr) << s.live;
      ASSERT_TRUE(it->allocated) << s.live;
      if (s.act == Act::Copy) {
        const ItemInfo* c = state_registry().find(s.copy);
        ASSERT_NE(c, nullptr) << s.copy;
        EXPECT_EQ(c->count, it->count) << s.copy;
      }
      okav_test::spoil(s.live, 2.5f, 3);
    }
  STOREINITIAL();
  for (const auto* f : families)
    for (const auto& s : *f)
      if (s.act != Act::Call) okav_test::spoil(s.live, 7.5f, 9);
  REWIND_INIT();
  for (const auto* f : families)
    for (const auto& s : *f) {
      if (s.act == Act::Call) continue;
      const ItemInfo& it = *state_registry().find(s.live);
      const float r = s.act == Act::Zero ? 0.0f : s.act == Act::One ? 1.0f : 2.5f;
      const int i = s.act == Act::Zero ? 0 : s.act == Act::One ? 1 : 3;
      for (std::size_t k = 0; k < it.count; ++k) {
        const void* p = item_element(it, k);
        if (it.type == ElemType::Real) {
          ASSERT_EQ(*static_cast<const float*>(p), r) << s.live << " element " << k;
        } else if (it.type == ElemType::Int) {
          ASSERT_EQ(*static_cast<const int*>(p), i) << s.live << " element " << k;
        }
      }
    }
}

// The recomputations: curve numbers from the put-back curve number, the
// retention parameter as the first pass had it, reaches with the dimensions
// of their reach files.
TEST_F(PassTest, CurveNumbersAndChannelsRecomputed) {
  HRU_COUNT = 1;
  REACH_COUNT = 1;
  CN2(1) = 75.0f;
  SOL_SUMFC(1) = 120.0f;
  SOL_SUMUL(1) = 250.0f;
  CH_DI(1) = 1.2f;
  CH_SI(1) = 0.002f;
  CH_WI(1) = 8.0f;
  CH_D(1) = 1.2f;
  CH_S(2, 1) = 0.002f;
  CH_W(2, 1) = 8.0f;
  CH_S(1, 1) = 0.01f;
  CH_W(1, 1) = 2.0f;
  CH_N(2, 1) = 0.04f;
  CH_L2(1) = 5.0f;
  CHSIDE(1) = 2.0f;
  CURNO(CN2(1), 1);
  TTCOEF(1);
  const float cn1 = CN1(1), cn3 = CN3(1), smx = SMX(1), sci = SCI(1);
  float phi[13];
  for (int k = 1; k <= 13; ++k) phi[k - 1] = PHI(k, 1);
  STOREINITIAL();
  // A tillage changed the curve number; the channel degraded.
  CN2(1) = 85.0f;
  CURNO(CN2(1), 1);
  SCI(1) = 11.0f;
  CH_D(1) = 1.9f;
  CH_S(2, 1) = 0.001f;
  CH_W(2, 1) = 9.5f;
  TTCOEF(1);
  REWIND_INIT();
  EXPECT_EQ(CN2(1), 75.0f);
  EXPECT_EQ(CN1(1), cn1);
  EXPECT_EQ(CN3(1), cn3);
  EXPECT_EQ(SMX(1), smx);
  EXPECT_EQ(SCI(1), sci);
  EXPECT_EQ(CH_D(1), 1.2f);
  EXPECT_EQ(CH_S(2, 1), 0.002f);
  EXPECT_EQ(CH_W(2, 1), 8.0f);
  EXPECT_EQ(CH_S(1, 1), 0.01f);  // the tributary channel is never changed
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(PHI(k, 1), phi[k - 1]) << k;
}

// The stores that two-pass runs of the option variants showed carried from
// one pass into the next: each comes back with its start-up value, in every
// element, after a pass that changed it.
TEST_F(PassTest, CarriedStoresOfTheOptionsComeBack) {
  struct Carried {
    const char* family;
    std::vector<const char*> items;
  };
  const Carried carried[] = {
      {"dynamic mineral phosphorus", {"PSP_STORE", "SSP_STORE", "A_DAYS", "B_DAYS"}},
      {"soil carbon model 1", {"TILLAGEF"}},
      {"urban structural BMPs",
       {"SP_QI", "SP_SEDI", "SP_SED_CUMUL", "SP_QLOSS_DAY", "FT_QPND", "FT_QSW", "FT_QIN",
        "FT_QOUT", "FT_SEDPND", "FT_FC", "FT_SED_CUMUL", "FT_QEVAP_DAY", "RI_QI", "RI_SEDI",
        "RI_SED", "RI_SED_CUMUL", "RI_QLOSS", "RI_QLOSS_DAY", "HRNOPCP", "SP_LOADS", "FT_LOADS",
        "RI_LOADS"}},
      {"reach-outlet ponds", {"DTP_IVOL", "DTP_ISED", "DTP_LOADS", "WTP_QI", "WTP_SEDI", "WTP_LOADS"}},
      // The lake's bacteria, kept as mixed pools from day to day.
      {"lake bacteria pools", {"RES_BACTP", "RES_BACTLP"}},
      // The metals the lakes and reaches hold with their water.
      {"metals held with the water", {"RES_METALS", "RCH_METALS"}},
  };
  HRU_COUNT = 0;
  REACH_COUNT = 0;
  // Start-up values that differ element by element.
  auto start_value = [](std::size_t k) { return 0.25f * static_cast<float>(k + 1); };
  for (const Carried& c : carried)
    for (const char* n : c.items) {
      const ItemInfo* it = state_registry().find(n);
      ASSERT_NE(it, nullptr) << n;
      ASSERT_TRUE(it->allocated) << n;
      ASSERT_GT(it->count, 0u) << n;
      for (std::size_t k = 0; k < it->count; ++k) {
        void* p = item_element(*it, k);
        if (it->type == ElemType::Int) *static_cast<int*>(p) = static_cast<int>(k) + 1;
        if (it->type == ElemType::Real) *static_cast<float*>(p) = start_value(k);
      }
    }
  STOREINITIAL();
  for (const Carried& c : carried)
    for (const char* n : c.items) okav_test::spoil(n, 99.0f, 99);
  REWIND_INIT();
  for (const Carried& c : carried)
    for (const char* n : c.items) {
      const ItemInfo& it = *state_registry().find(n);
      for (std::size_t k = 0; k < it.count; ++k) {
        const void* p = item_element(it, k);
        if (it.type == ElemType::Int) {
          ASSERT_EQ(*static_cast<const int*>(p), static_cast<int>(k) + 1)
              << c.family << ": " << n << " element " << k;
        } else {
          ASSERT_EQ(*static_cast<const float*>(p), start_value(k))
              << c.family << ": " << n << " element " << k;
        }
      }
    }
}

// ---------------------------------------------------------------------------
// Whole runs of several passes in a copy of the sample watershed.

std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> lines_of(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> v;
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Sets the value field of an input line to `value`, right-aligned in its
// first 16 columns; of control-file line `n` (1-based).
void set_cio_value(std::string& l, const std::string& value) {
  l.replace(0, 16, std::string(16 - value.size(), ' ') + value);
}
void set_cio_value(std::vector<std::string>& cio, int n, const std::string& value) {
  set_cio_value(cio.at(static_cast<std::size_t>(n - 1)), value);
}

TEST(PassRun, ThreeForecastPassesWriteTheirOwnSummaries) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("passes");
  dir.copy_sample();
  dir.copy(fs::path(OKAV_TEST_DATA) / "weather" / "fcst.dat");
  std::vector<std::string> cio = lines_of(dir / "file.cio");
  ASSERT_NE(cio.at(30).find("forecast start year"), std::string::npos);
  set_cio_value(cio, 31, "2003");
  set_cio_value(cio, 32, "200");
  set_cio_value(cio, 33, "3");
  ASSERT_NE(cio.at(44).find("forecast statistics file"), std::string::npos);
  cio.at(44).replace(0, 13, "fcst.dat     ");
  {
    std::ofstream out(dir / "file.cio");
    for (const auto& l : cio) out << l << "\n";
  }
  const std::string cmd = "cd '" + dir.path().string() + "' && '" + OKAV_PROGRAM +
                          "' > console.txt 2> errors.txt";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << slurp(dir / "errors.txt");

  // One forecast line per pass, numbered by the pass; each pass's forecast
  // days are counted from 0, so the passes differ only by their weather.
  const auto qst = lines_of(dir / "okav.qst");
  ASSERT_EQ(qst.size(), 3u);
  for (int p = 0; p < 3; ++p) EXPECT_EQ(qst[p].substr(0, 4), "   " + std::to_string(p + 1));
  EXPECT_NE(qst[0].substr(4), qst[1].substr(4));

  // One block of routing totals per pass under one heading.
  const auto hyd = lines_of(dir / "hyd.out");
  ASSERT_GE(hyd.size(), 4u);
  EXPECT_EQ((hyd.size() - 1) % 3, 0u);
  // One block of septic summaries per pass.
  int failure_blocks = 0;
  for (const auto& l : lines_of(dir / "septic.out"))
    if (l.find("Year the first failure occured") != std::string::npos) ++failure_blocks;
  EXPECT_EQ(failure_blocks, 3);
}

// A file that holds its headings and then the same records twice, once per
// pass (the headings at most `max_heading` lines).
bool heading_and_two_halves(const std::vector<std::string>& l, std::size_t max_heading) {
  for (std::size_t h = l.size() % 2; h <= max_heading && h <= l.size(); h += 2) {
    const std::size_t half = (l.size() - h) / 2;
    if (std::equal(l.begin() + static_cast<long>(h), l.begin() + static_cast<long>(h + half),
                   l.begin() + static_cast<long>(h + half)))
      return true;
  }
  return false;
}

// Run twice from the stored initial state, the second pass repeats the first
// byte for byte: in the files of the second pass, and in the files both
// passes write one after the other.
TEST(PassRun, SecondPassRepeatsTheFirst) {
  namespace fs = std::filesystem;
  struct Case {
    const char* variant;
    const char* print;  // print frequency of file.cio line 59
    const char* carbon;  // CARBON_OPTION of basins.bsn
  };
  for (const Case c : {Case{"", "0", "0"}, Case{"", "1", "0"}, Case{"measured", "0", "0"},
                       Case{"", "0", "2"}, Case{"landscape", "0", "0"}}) {
    SCOPED_TRACE(std::string(c.variant) + " printing " + c.print + " carbon model " + c.carbon);
    okav_test::ScratchDir dir("twopass");
    dir.copy_sample();
    const fs::path run = dir / c.variant;
    std::vector<std::string> cio = lines_of(run / "file.cio");
    ASSERT_NE(cio.at(54).find("run variant"), std::string::npos);
    set_cio_value(cio, 55, "1");
    ASSERT_NE(cio.at(58).find("print frequency"), std::string::npos);
    set_cio_value(cio, 59, c.print);
    fs::remove(run / "file.cio");  // a link to the sample's own file in a variant
    {
      std::ofstream out(run / "file.cio");
      for (const auto& l : cio) out << l << "\n";
    }
    std::vector<std::string> bsn = lines_of(run / "basins.bsn");
    for (auto& l : bsn)
      if (l.find("| CARBON_OPTION") != std::string::npos) set_cio_value(l, c.carbon);
    fs::remove(run / "basins.bsn");
    {
      std::ofstream out(run / "basins.bsn");
      for (const auto& l : bsn) out << l << "\n";
    }
    const std::string cmd = "cd '" + run.string() + "' && '" + OKAV_PROGRAM +
                            "' > console.txt 2> errors.txt";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << slurp(run / "errors.txt");
    // The second pass's summary repeats the first's; only its plant lines
    // take the short form of the second set.
    auto without_plant_lines = [](std::vector<std::string> l) {
      std::vector<std::string> out;
      bool plants = false;
      for (const auto& x : l) {
        if (x.find("Average Plant Values (kg/ha)") != std::string::npos) plants = true;
        if (x == "    HRU STATISTICS") plants = false;
        if (!plants) out.push_back(x);
      }
      return out;
    };
    EXPECT_EQ(without_plant_lines(lines_of(run / "output2.std")),
              without_plant_lines(lines_of(run / "output.std")));
    // The HRU, reach and reservoir records of both passes go to the second
    // set, one pass after the other, but for the monthly HRU records, which
    // come from the first pass only; the first set keeps its headings.
    for (const char* f : {"hru", "rch", "rsv"}) {
      const std::string first = slurp(run / ("output." + std::string(f)));
      const std::string second = slurp(run / ("output2." + std::string(f)));
      EXPECT_EQ(second.substr(0, first.size()), first) << f;
      std::vector<std::string> l = lines_of(run / ("output2." + std::string(f)));
      if (std::string(f) == "hru" && std::string(c.print) == "0") {
        const auto monthly = [](const std::string& x) {
          if (x.size() < 34) return false;
          const std::string p = x.substr(29, 5);
          if (p.find_first_not_of(' ') == std::string::npos ||
              p.find_first_not_of(" 0123456789") != std::string::npos)
            return false;
          const int m = std::stoi(p);
          return m >= 1 && m <= 12;
        };
        const auto yearly = [](const std::string& x) {
          return x.size() >= 34 && x.substr(29, 3) == " 20";
        };
        const auto months = std::count_if(l.begin(), l.end(), monthly);
        const auto years = std::count_if(l.begin(), l.end(), yearly);
        EXPECT_GT(years, 0);
        // Twelve months a year in pass 1; a yearly record a year in each pass.
        EXPECT_EQ(months, 6 * years);
        if (years > 0) {  // pass 1's months all stand before pass 2's first record
          const std::string first_year = *std::find_if(l.begin(), l.end(), yearly);
          const auto pass2 =
              std::find(std::find(l.begin(), l.end(), first_year) + 1, l.end(), first_year);
          EXPECT_NE(pass2, l.end());
          EXPECT_TRUE(std::none_of(pass2, l.end(), monthly));
        }
        l.erase(std::remove_if(l.begin(), l.end(), monthly), l.end());
      }
      EXPECT_TRUE(heading_and_two_halves(l, 12)) << f;
    }
    // The daily reservoir records of both passes go to output2.rsv too.
    if (std::string(c.print) == "1") {
      EXPECT_GT(lines_of(run / "output2.rsv").size(), lines_of(run / "output.rsv").size());
    }
    for (const std::string& l : lines_of(run / "output.rsv")) EXPECT_NE(l.rfind("RES ", 0), 0u);
    for (const char* f : {"output.sub", "output.sed", "output.pst", "output.wtr", "output.snu",
                          "hyd.out", "septic.out"}) {
      if (!fs::exists(run / f)) continue;
      EXPECT_TRUE(heading_and_two_halves(lines_of(run / f), 12)) << f;
    }
  }
}

}  // namespace
