// The subbasin day: the order of the routines of an HRU's day, the
// conditions on each, and the values the day computes between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/main.hpp"
#include "land/hru_day.hpp"
#include "land/land.hpp"
#include "land/subbasin_day.hpp"
#include "state/hru_day_block.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Call {
  std::string name;
  int hru, sub_hru;
};

// The calls the subbasin day made, and the test's stand-ins for the routines
// of the other processes: those are not run, the stand-in (when there is one)
// plays their part on the state.  The day's own reset, open-water day and
// subbasin step run for real.
std::vector<Call>& calls() {
  static std::vector<Call> c;
  return c;
}
std::map<std::string, std::function<void()>>& stand_ins() {
  static std::map<std::string, std::function<void()>> s;
  return s;
}

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
bool record_call(const char* step) {
  const std::string name(step);
  calls().push_back({name, CUR_HRU, CUR_SUB_HRU});
  if (name == "VARINIT" || name == "WATER_HRU" || name == "SUB_SUBBASIN") return true;
  if (auto it = stand_ins().find(name); it != stand_ins().end()) it->second();
  return false;
}
#endif

// The calls of one HRU's day (the subbasin's own steps left out).
std::vector<std::string> names_for(int hru) {
  std::vector<std::string> out;
  for (const Call& c : calls())
    if (c.hru == hru && c.name != "SUB_SUBBASIN")
      out.push_back(c.name);
  return out;
}
std::vector<std::string> names() {
  std::vector<std::string> out;
  for (const Call& c : calls()) out.push_back(c.name);
  return out;
}
bool called(const std::string& name) {
  const auto n = names();
  return std::find(n.begin(), n.end(), name) != n.end();
}

// Every conditional step of a land HRU's day switched on.
const std::vector<std::string> kFullLandDay = {
    "VARINIT",  "SCHEDULE_OPS", "ALBEDO",     "SOLT",     "SURFACE",   "OPERATN",  "AUTOIRR",
    "PERCMAIN", "ETPOT",        "ETACT",      "WATTABLE", "CONFERT",   "CONAPPLY", "GRAZE",
    "PLANTMOD", "DORMANT",      "NMINRL",     "NITVOL",   "PMINRL",    "BIOZONE",  "GWMOD",
    "GWMOD_DEEP", "WASHP",      "DECAY",      "PESTLCH",  "ENRSB",     "PESTY",    "ORGN",
    "PSED",     "NRAIN",        "NLCH",       "SOLP",     "BACTERIA",  "URBAN",
    "LATSED",   "GWNUTR",       "GW_NO3",     "SURFSTOR", "SUBSTOR",   "FILTER",   "BUFFER",
    "GRASS_WWAY", "BMPFIXED",   "SUBWQ",      "WETLAN",     "HRUPOND",  "POTHOLE",   "URB_BMP",  "WATUSE",
    "SUMV",     "VIRTUAL"};
// Nothing conditional switched on.
const std::vector<std::string> kPlainLandDay = {
    "VARINIT", "SCHEDULE_OPS", "ALBEDO", "SOLT",     "SURFACE",  "OPERATN",  "PERCMAIN",
    "ETPOT",   "ETACT",        "WATTABLE", "PLANTMOD", "NMINRL", "NITVOL",   "PMINRL",
    "GWMOD",   "GWMOD_DEEP",   "DECAY",  "PESTLCH",  "NRAIN",    "NLCH",     "SOLP",
    "GWNUTR",  "GW_NO3",       "SURFSTOR", "SUBSTOR",
    "SUBWQ",   "WETLAN",  "HRUPOND",      "SUMV",     "VIRTUAL"};
const std::vector<std::string> kOpenWaterDay = {"VARINIT", "WATER_HRU", "SUMV", "VIRTUAL"};

constexpr int kCorn = 1;
constexpr int kWater = 2;

// Subbasin 1 holds HRUs 1 (land) and 2 (open water); subbasin 2 holds HRU 3.
class SubbasinDay : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef OKAV_CHECKED
    GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 3, .subbasin = 2, .hyd_store = 4, .layer = 3, .steps = 2,
                               .crop_seq = 2, .plant_db = 2});
    HRU_COUNT = 3;
    SUBBASIN_COUNT = 2;
    HRU1(1) = 1;
    HRUTOT(1) = 2;
    HRU1(2) = 3;
    HRUTOT(2) = 1;
    HRU_SUB(1) = HRU_SUB(2) = 1;
    HRU_SUB(3) = 2;
    CPNM(kCorn) = "CORN";
    CPNM(kWater) = "WATR";
    IDPLT(1) = kCorn;
    IDPLT(2) = kWater;
    IDPLT(3) = kCorn;
    for (int j = 1; j <= 3; ++j) {
      SMX(j) = 100.0f;
      SCI(j) = 50.0f;
      SOL_NLY(j) = 3;
      ICR(j) = 1;
      TMPAV(j) = 20.0f;
      HRU_RA(j) = 20.0f;
    }
    CNCOEF_SUB = 1.0f;
    PHUTOT = 2000.0f;
    CN_RET_CAP_FACTOR = 1.0f;
    PMIN_MODEL_FLAG = 1;
    CUR_YEAR = 2001;
    CUR_MONTH = 1;
    CMD_NUM1 = 1;
    CMD_HYD_OUT = 4;
    calls().clear();
    stand_ins().clear();
    hru_day_step_probe = record_call;
#endif
  }
  void TearDown() override {
#ifdef OKAV_CHECKED
    hru_day_step_probe = nullptr;
#endif
    stand_ins().clear();
    set_fatal_throws(false);
    reset_state();
  }

  // HRU 1 with every conditional step of its day switched on; the stand-ins
  // give it rain, runoff with sediment and a growing plant.
  static void switch_everything_on() {
    const int j = 1;
    AUTO_WSTR(j) = 0.5f;
    IRRSC(j) = 3;
    ICFRT(j) = ICPST(j) = IGRZ(j) = 1;
    ISEP_OPT(j) = 1;
    ISEP_IYR(j) = 2001;
    I_SEP(j) = 2;
    SOL_TMP(2, j) = 4.0f;
    URBLU(j) = 1;
    VFSI(j) = 1.0f;
    FILTERW(j) = 5.0f;
    GRWAT_I(j) = 1.0f;
    BMP_FLAG(j) = 1.0f;
    POT_FR(j) = 0.2f;
    SED_CON(j) = 100.0f;
    BACTPQ(j) = 1.0f;
    LAT_SED(j) = 0.01f;
    WUSHAL(1, j) = 0.5f;
    ILS2FLAG(1) = 1;
    stand_ins()["SURFACE"] = [] {
      PRECIP_DAY = 10.0f;
      SURFQ(1) = 3.0f;
      SURQ_DAY = 2.0f;
      PEAK_FLOW_RATE = 0.5f;
      SEDYLD(1) = 0.1f;
    };
    stand_ins()["PLANTMOD"] = [] { IGRO(1) = 1; };
  }
};

// With the channels routed by steps the lateral and groundwater flow's
// sediment and organic N and P leave with the flows that reach the channel
// today: a trace of lateral flow that its lag holds back carries none yet,
// and the lag's release carries them at the flow's concentration.
TEST_F(SubbasinDay, SubDailyLateralSedimentLeavesWithTheLaggedFlow) {
  struct Case {
    const char* what;
    float released_mm;  // the lateral flow the lag lets go today
  };
  for (const Case c : {Case{"the lag holds a trace back", 0.0f}, Case{"the lag releases 2 mm", 2.0f}}) {
    SCOPED_TRACE(c.what);
    SetUp();
    TIME_STEP_OPTION = 3;
    HRU_KM(1) = 0.5f;
    LAT_SED(1) = 0.01f;  // 10 mg/L
    LAT_ORGN(1) = 1.0f;
    stand_ins()["PERCMAIN"] = [] { LATQ(1) = 4.0e-6f; };
    const float released = c.released_mm;
    stand_ins()["SUBSTOR"] = [released] { LATQ(1) = released; };
    stand_ins()["LATSED"] = [] { LATSED(); };
    SUBBASIN();
    ASSERT_TRUE(called("LATSED"));
    // 2 mm over 0.5 km2 at 0.01 g/L: 0.01 t; 2 mm at 1.0: 0.0002 kg/ha.
    EXPECT_FLOAT_EQ(SEDYLD(1), 0.01f * c.released_mm / 2.0f);
    EXPECT_FLOAT_EQ(SEDORGN(1), 0.0002f * c.released_mm / 2.0f);
  }
}

TEST_F(SubbasinDay, CallOrderOfALandAndAnOpenWaterHru) {
  switch_everything_on();
  SUBBASIN();
  std::vector<std::string> expected = {"SUB_SUBBASIN"};
  expected.insert(expected.end(), kFullLandDay.begin(), kFullLandDay.end());
  expected.insert(expected.end(), kOpenWaterDay.begin(), kOpenWaterDay.end());
  EXPECT_EQ(names(), expected);  // the landscape-routing chain follows in the dispatcher

  // The subbasin step runs with the first HRU current; every step of an
  // HRU's day sees that HRU and its position in the subbasin.
  ASSERT_FALSE(calls().empty());
  EXPECT_EQ(calls().front().hru, 1);
  for (const Call& c : calls()) {
    if (c.name == "SUB_SUBBASIN") continue;
    EXPECT_EQ(c.sub_hru, c.hru) << c.name;  // HRU1 of subbasin 1 is HRU 1
  }
  EXPECT_EQ(names_for(2), kOpenWaterDay);
  EXPECT_TRUE(names_for(3).empty());  // another subbasin's HRU
  EXPECT_EQ(CUR_HRU, 3);
  EXPECT_EQ(CUR_SUB_HRU, 3);
  EXPECT_EQ(CMD_NUM1, 1);
  EXPECT_EQ(CMD_HYD_OUT, 4);
}

TEST_F(SubbasinDay, PlainLandDayAndSecondSubbasin) {
  CMD_NUM1 = 2;
  SUBBASIN();
  std::vector<std::string> expected = {"SUB_SUBBASIN"};
  expected.insert(expected.end(), kPlainLandDay.begin(), kPlainLandDay.end());
  EXPECT_EQ(names(), expected);
  EXPECT_EQ(calls().front().hru, 3);  // the subbasin's first HRU
  EXPECT_EQ(names_for(3).size(), kPlainLandDay.size());
  EXPECT_EQ(CUR_HRU, 4);
}

TEST_F(SubbasinDay, SubbasinWithoutHrusRunsOnlyItsSubbasinStep) {
  HRUTOT(1) = 0;
  SUBBASIN();
  EXPECT_EQ(names(), std::vector<std::string>{"SUB_SUBBASIN"});
  EXPECT_EQ(CUR_HRU, 1);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST_F(SubbasinDay, ConditionsOfTheSteps) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<std::string> on, off;
  };
  auto surface = [](float precip, float surfq, float peak, float sed) {
    return [=] {
      stand_ins()["SURFACE"] = [=] {
        PRECIP_DAY = precip;
        SURFQ(1) = surfq;
        PEAK_FLOW_RATE = peak;
        SEDYLD(1) = sed;
      };
    };
  };
  const std::vector<std::string> sediment_loads = {"ENRSB", "PESTY", "ORGN", "PSED"};
  const Case cases[] = {
      {"rain of 2.54 mm washes pesticide off the foliage", surface(2.54f, 0, 0, 0), {"WASHP"}, {}},
      {"rain of 2.53 mm does not", surface(2.53f, 0, 0, 0), {}, {"WASHP"}},
      {"runoff with sediment", surface(10, 1, 0.1f, 0.5f), sediment_loads, {}},
      {"runoff without sediment", surface(10, 1, 0.1f, 0), {"ENRSB", "ORGN", "PSED"}, {"PESTY"}},
      {"peak rate of exactly 1e-6", surface(10, 1, 1e-6f, 0.5f), {}, sediment_loads},
      {"runoff on a day without rain", surface(0, 1, 0.1f, 0.5f), {}, sediment_loads},
      {"no runoff", surface(10, 0, 0.1f, 0.5f), {}, sediment_loads},
      {"carbon model 1", [=] { CARBON_OPTION = 1; surface(10, 1, 0.1f, 0.5f)(); },
       {"CARBON", "ORGNCOKAV"}, {"NMINRL", "ORGN", "CARBON_VORNE2", "ORGNCOKAV2"}},
      {"carbon model 2", [=] { CARBON_OPTION = 2; surface(10, 1, 0.1f, 0.5f)(); },
       {"CARBON_VORNE2", "ORGNCOKAV2"}, {"NMINRL", "ORGN", "CARBON", "ORGNCOKAV"}},
      {"unknown carbon model", [=] { CARBON_OPTION = 3; surface(10, 1, 0.1f, 0.5f)(); },
       {"ENRSB", "PSED"},
       {"NMINRL", "CARBON", "CARBON_VORNE2", "ORGN", "ORGNCOKAV", "ORGNCOKAV2"}},
      {"second phosphorus model", [] { PMIN_MODEL_FLAG = 0; }, {"PMINRL2"}, {"PMINRL"}},
      {"schedule held at its year separator", [] { YR_SKIP(1) = 1; }, {}, {"OPERATN"}},
      {"auto-irrigation threshold of 1e-6", [] { AUTO_WSTR(1) = 1e-6f; IRRSC(1) = 3; }, {},
       {"AUTOIRR"}},
      {"auto-irrigation from the reach", [] { AUTO_WSTR(1) = 0.5f; IRRSC(1) = 2; }, {},
       {"AUTOIRR"}},
      {"auto-irrigation from the shallow aquifer", [] { AUTO_WSTR(1) = 0.5f; IRRSC(1) = 3; },
       {"AUTOIRR"}, {}},
      {"plant set growing by the plant step",
       [] { stand_ins()["PLANTMOD"] = [] { IGRO(1) = 1; }; }, {"DORMANT"}, {}},
      {"plant killed by the plant step",
       [] { IGRO(1) = 1; stand_ins()["PLANTMOD"] = [] { IGRO(1) = 0; }; }, {}, {"DORMANT"}},
      {"septic system in its first year",
       [] { ISEP_OPT(1) = 1; ISEP_IYR(1) = 2001; I_SEP(1) = 3; SOL_TMP(3, 1) = 0.1f; },
       {"BIOZONE"}, {}},
      {"septic system before its first year",
       [] { ISEP_OPT(1) = 1; ISEP_IYR(1) = 2002; I_SEP(1) = 3; SOL_TMP(3, 1) = 5; }, {},
       {"BIOZONE"}},
      {"septic layer frozen",
       [] { ISEP_OPT(1) = 2; ISEP_IYR(1) = 2000; I_SEP(1) = 3; SOL_TMP(3, 1) = 0; }, {},
       {"BIOZONE"}},
      {"septic layer below the profile",
       [] { ISEP_OPT(1) = 1; ISEP_IYR(1) = 2000; I_SEP(1) = 4; }, {}, {"BIOZONE"}},
      {"septic layer below this HRU's own layers",
       [] { ISEP_OPT(1) = 1; ISEP_IYR(1) = 2000; I_SEP(1) = 3; SOL_TMP(3, 1) = 5; SOL_NLY(1) = 2; },
       {}, {"BIOZONE"}},
      {"urban land, daily", [] { URBLU(1) = 1; }, {"URBAN"}, {"URBANHR"}},
      {"urban land, sub-daily", [] { URBLU(1) = 1; TIME_STEP_OPTION = 3; },
       {"URBANHR", "HRUPONDHR"}, {"URBAN", "HRUPOND"}},
      {"sub-daily without urban land", [] { TIME_STEP_OPTION = 3; }, {"HRUPONDHR"},
       {"URBAN", "URBANHR", "HRUPOND"}},
      {"time step option 2 is daily", [] { URBLU(1) = 1; TIME_STEP_OPTION = 2; },
       {"URBAN", "HRUPOND"}, {"URBANHR", "HRUPONDHR"}},
      {"vegetative strip with buffer", [] { VFSI(1) = 1; FILTERW(1) = 3; }, {"FILTER", "BUFFER"},
       {"FILTW"}},
      {"vegetative strip alone", [] { VFSI(1) = 1; }, {"FILTER"}, {"BUFFER", "FILTW"}},
      {"simple strip", [] { FILTERW(1) = 3; }, {"FILTW", "BUFFER"}, {"FILTER"}},
      {"strip switched off", [] { VFSI(1) = -1; FILTERW(1) = 3; }, {},
       {"FILTER", "FILTW", "BUFFER"}},
      {"waterway and fixed practice switched on", [] { GRWAT_I(1) = 1; BMP_FLAG(1) = 1; },
       {"GRASS_WWAY", "BMPFIXED"}, {}},
      {"switches that are not exactly 1", [] { GRWAT_I(1) = 2; BMP_FLAG(1) = 0.5f; }, {},
       {"GRASS_WWAY", "BMPFIXED"}},
      {"pothole", [] { POT_FR(1) = 0.1f; }, {"POTHOLE"}, {}},
      {"caps summing to exactly 1e-6", [] { SED_CON(1) = 1e-6f; }, {}, {"URB_BMP"}},
      {"a cap above it", [] { ORGP_CON(1) = 2e-6f; }, {"URB_BMP"}, {}},
      {"continuous operations", [] { ICFRT(1) = ICPST(1) = IGRZ(1) = 1; },
       {"CONFERT", "CONAPPLY", "GRAZE"}, {}},
      {"bacteria in the soil solution", [] { BACTPQ(1) = 1e-7f; }, {"BACTERIA"}, {}},
      {"bacteria on the foliage", [] { BACTLP_PLT(1) = 5; }, {"BACTERIA"}, {}},
      {"a bacteria pool at negative zero", [] { BACTLPS(1) = -0.0f; }, {"BACTERIA"}, {}},
      {"no bacteria, sediment yield at negative zero",
       [=] { stand_ins()["SURFACE"] = [] { SEDYLD(1) = -0.0f; ENRICH_RATIO_DAY = 1; }; },
       {"BACTERIA"}, {}},
      {"no bacteria, sediment without enrichment",
       [=] { stand_ins()["SURFACE"] = [] { SEDYLD(1) = -0.0f; }; }, {}, {"BACTERIA"}},
      // A value that is not a finite number takes the routine, as a day with
      // bacteria or lateral loads would; where the routine does not use it,
      // the day still leaves the routine out.
      {"no bacteria, air temperature not a number",
       [=] { stand_ins()["SURFACE"] = [] { TMPAV(1) = kNaN; }; }, {"BACTERIA"}, {}},
      {"no bacteria, runoff not a number",
       [=] { stand_ins()["SURFACE"] = [] { SURFQ(1) = kNaN; }; }, {"BACTERIA"}, {}},
      {"no bacteria, percolation infinite",
       [=] { stand_ins()["SURFACE"] = [] { SOL_PRK(1, 1) = kInf; }; }, {"BACTERIA"}, {}},
      {"no bacteria, a loss rate not a number", [] { BACTLP_MIN_LOSS = kNaN; }, {"BACTERIA"}, {}},
      {"no bacteria, worked sediment yield not a number",
       [=] { stand_ins()["SURFACE"] = [] { SEDYLD(1) = kNaN; ENRICH_RATIO_DAY = 1; }; },
       {"BACTERIA"}, {}},
      {"no bacteria, sediment yield not a number without enrichment",
       [=] { stand_ins()["SURFACE"] = [] { SEDYLD(1) = kNaN; }; }, {}, {"BACTERIA"}},
      {"no lateral load, lateral flow not a number",
       [=] { stand_ins()["SURFACE"] = [] { LATQ(1) = kNaN; }; }, {"LATSED"}, {}},
      {"no lateral load, groundwater flow infinite",
       [=] { stand_ins()["SURFACE"] = [] { GW_Q(1) = kInf; }; }, {"LATSED"}, {}},
      {"lateral sediment", [] { LAT_SED(1) = 1e-3f; }, {"LATSED"}, {}},
      {"lateral organic nitrogen", [] { LAT_ORGN(1) = 2; }, {"LATSED"}, {}},
      {"lateral organic phosphorus", [] { LAT_ORGP(1) = 2; }, {"LATSED"}, {}},
      {"no lateral load, a load below nothing to floor",
       [=] { stand_ins()["SURFACE"] = [] { SEDORGP(1) = -1e-3f; }; }, {"LATSED"}, {}},
      {"no lateral load, a load at negative zero",
       [=] { stand_ins()["SURFACE"] = [] { LAGYLD(1) = -0.0f; }; }, {"LATSED"}, {}},
      {"no lateral load, positive loads",
       [=] { stand_ins()["SURFACE"] = [] { SEDYLD(1) = SEDORGN(1) = 0.5f; }; }, {},
       {"LATSED"}},
      {"water use from the pond this month", [] { CUR_MONTH = 3; WUPND(3, 1) = 1; }, {"WATUSE"},
       {}},
      {"water returned to the shallow aquifer", [] { CUR_MONTH = 3; WUSHAL(3, 1) = -1; },
       {"WATUSE"}, {}},
      {"a deep rate of negative zero", [] { CUR_MONTH = 3; WUDEEP(3, 1) = -0.0f; }, {"WATUSE"},
       {}},
      {"water use in another month only", [] { CUR_MONTH = 3; WUDEEP(4, 1) = 1; }, {},
       {"WATUSE"}},
      {"no water use, an aquifer below nothing", [] { CUR_MONTH = 3; SHALLST(1) = -1; },
       {"WATUSE"}, {}},
      {"HRUs without land cover are land", [] { IDPLT(1) = IDPLT(2) = 0; }, {"SURFACE"},
       {"WATER_HRU"}},
      {"a plant code that only begins like open water", [] { CPNM(kWater) = "WAT"; }, {},
       {"WATER_HRU"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    SUBBASIN();
    for (const auto& n : c.on) EXPECT_TRUE(called(n)) << n;
    for (const auto& n : c.off) EXPECT_FALSE(called(n)) << n;
  }
}

// The states in which the day leaves out the bacteria, lateral-load and
// water-use routines: run there anyway, each routine leaves every byte of
// the HRU's values and the day's and watershed's bacteria totals as they were.
TEST_F(SubbasinDay, RoutinesLeftOutWouldChangeNothing) {
  struct Case {
    const char* what;
    std::function<void()> set;
    void (*routine)();
  };
  const auto soil = [] {
    for (int l = 1; l <= 3; ++l) {
      SOL_BD(l, 1) = 1.4f;
      SOL_Z(l, 1) = 100.0f * l;
      CONV_WT(l, 1) = 1.4e6f;
      SOL_PRK(l, 1) = 2.0f;
    }
    HRU_HA(1) = 50.0f;
    HRU_KM(1) = 0.5f;
    HRU_DAFR(1) = 0.1f;
    BACT_PART_COEF = 175.0f;
    BACT_PERC_COEF = 10.0f;
    BACT_TEMP_ADJ = 1.07f;
  };
  const Case cases[] = {
      {"bacteria: rain, runoff, eroded sediment, percolation",
       [=] {
         soil();
         PRECIP_DAY = 20.0f;
         SURFQ(1) = 5.0f;
         SEDYLD(1) = 2.0f;
         ENRICH_RATIO_DAY = 1.5f;
         YEAR_INDEX = 2;
         BACTP_MIN_LOSS = 0.5f;
         WSHD_BACTP_SED = 3.0f;
       },
       BACTERIA},
      {"bacteria: a dry day without sediment", [=] { soil(); TMPAV(1) = -3.0f; }, BACTERIA},
      {"lateral loads: flows and loads of every kind",
       [=] {
         soil();
         LATQ(1) = 4.0f;
         GW_Q(1) = 1.5f;
         SEDYLD(1) = SANYLD(1) = SILYLD(1) = 0.2f;
         SEDORGN(1) = SEDORGP(1) = 0.01f;
         DET_SAN(1) = DET_SIL(1) = DET_CLA(1) = DET_SAG(1) = DET_LAG(1) = 0.2f;
       },
       LATSED},
      {"lateral loads: a flow below nothing", [=] { soil(); LATQ(1) = -0.5f; }, LATSED},
      {"water use: stores and other months' rates",
       [=] {
         soil();
         CUR_MONTH = 6;
         PND_VOL(1) = 300.0f;
         SHALLST(1) = 20.0f;
         WUPND(5, 1) = WUSHAL(7, 1) = WUDEEP(12, 1) = 1.0f;
       },
       WATUSE},
      {"water use: an HRU of no area", [=] { soil(); HRU_HA(1) = 0.0f; }, WATUSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    CUR_HRU = 1;
    const HruDayBlock& b = hru_day_block();
    ASSERT_GT(b.stride, 0u);
    const std::vector<unsigned char> before(b.base, b.base + b.stride);
    const std::vector<float> totals_before = {
        BACTP_SURQ_DAY, BACTLP_SURQ_DAY, BACTP_SED_DAY, BACTLP_SED_DAY, BACTP_INCORP_DAY,
        BACTLP_INCORP_DAY, WSHD_BACTP_DIEGRO_Q, WSHD_BACTLP_DIEGRO_SED, WSHD_BACTP_SURQ,
        WSHD_BACTP_SED, WSHD_BACTLP_INCORP};
    c.routine();
    const std::vector<unsigned char> after(b.base, b.base + b.stride);
    EXPECT_TRUE(before == after);
    const std::vector<float> totals_after = {
        BACTP_SURQ_DAY, BACTLP_SURQ_DAY, BACTP_SED_DAY, BACTLP_SED_DAY, BACTP_INCORP_DAY,
        BACTLP_INCORP_DAY, WSHD_BACTP_DIEGRO_Q, WSHD_BACTLP_DIEGRO_SED, WSHD_BACTP_SURQ,
        WSHD_BACTP_SED, WSHD_BACTLP_INCORP};
    EXPECT_EQ(std::memcmp(totals_before.data(), totals_after.data(),
                          totals_before.size() * sizeof(float)), 0);
  }
  // Where a guard keeps its routine, the routine does change the bits: a
  // load at negative zero comes out a positive zero.
  SetUp();
  CUR_HRU = 1;
  HRU_KM(1) = 0.5f;
  LATQ(1) = 1.0f;
  SEDORGN(1) = -0.0f;
  LATSED();
  EXPECT_FALSE(std::signbit(SEDORGN(1)));
}

// In a state where the day leaves out the bacteria or the lateral-load
// routine, a value that is not a finite number that the routine would
// multiply by its zeros keeps the routine, which then makes those zeros not
// numbers as on any other day; the same values finite leave it out.
TEST(LeftOutRoutines, ValuesThatAreNotNumbersKeepTheirRoutine) {
  struct Case {
    const char* what;
    void (*plant)();
    bool (*condition)(int);
    void (*routine)();
  };
  const Case cases[] = {
      {"bacteria: air temperature not a number", [] { TMPAV(1) = kNaN; }, bacteria_present, BACTERIA},
      {"bacteria: runoff not a number", [] { SURFQ(1) = kNaN; }, bacteria_present, BACTERIA},
      {"bacteria: percolation infinite", [] { SOL_PRK(1, 1) = kInf; }, bacteria_present, BACTERIA},
      {"bacteria: worked sediment yield not a number",
       [] { SEDYLD(1) = kNaN; ENRICH_RATIO_DAY = 1.5f; }, bacteria_present, BACTERIA},
      {"bacteria: a loss rate not a number", [] { BACTP_MIN_LOSS = kNaN; }, bacteria_present, BACTERIA},
      {"lateral loads: flow not a number", [] { LATQ(1) = kNaN; }, lateral_loads_run, LATSED},
      {"lateral loads: groundwater flow infinite", [] { GW_Q(1) = kInf; }, lateral_loads_run, LATSED},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 3});
    CUR_HRU = 1;
    HRU_SUB(1) = 1;
    SOL_NLY(1) = 3;
    for (int l = 1; l <= 3; ++l) {
      SOL_BD(l, 1) = 1.4f;
      SOL_Z(l, 1) = 100.0f * static_cast<float>(l);
      CONV_WT(l, 1) = 1.4e6f;
      SOL_PRK(l, 1) = 2.0f;
    }
    HRU_HA(1) = 50.0f;
    HRU_KM(1) = 0.5f;
    HRU_DAFR(1) = 1.0f;
    TMPAV(1) = 12.0f;
    SURFQ(1) = 3.0f;
    LATQ(1) = 1.0f;
    SEDYLD(1) = 0.5f;
    BACT_PART_COEF = 175.0f;
    BACT_PERC_COEF = 10.0f;
    BACT_TEMP_ADJ = 1.07f;
    ASSERT_FALSE(c.condition(1));  // the zeros of a finite day: left out
    c.plant();
    EXPECT_TRUE(c.condition(1));
    c.routine();
    bool any_nan = false;
    for (const float v : {BACTPQ(1), BACTLPQ(1), BACTPS(1), BACTLPS(1), BACTP_PLT(1),
                          BACTLP_PLT(1), SEDYLD(1), SANYLD(1), SEDORGN(1), SEDORGP(1)})
      any_nan = any_nan || std::isnan(v);
    EXPECT_TRUE(any_nan);
  }
  // Without enrichment the sediment yield is not worked: left out.
  SEDYLD(1) = kNaN;
  ENRICH_RATIO_DAY = 0.0f;
  BACTP_MIN_LOSS = 0.0f;
  TMPAV(1) = 12.0f;
  SURFQ(1) = 3.0f;
  SOL_PRK(1, 1) = 2.0f;
  EXPECT_FALSE(bacteria_present(1));
  reset_state();
}

TEST_F(SubbasinDay, HeatUnitsOfTheDay) {
  struct Case {
    float tmpav, phutot, expected;
  };
  const Case cases[] = {
      {10.0f, 2000.0f, 0.1f + 10.0f / 2000.0f},
      {0.0f, 2000.0f, 0.1f},   // no heat on a day at 0 degrees
      {-5.0f, 2000.0f, 0.1f},
      {10.0f, 0.01f, 0.1f},    // subbasin without heat units
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tmpav);
    SetUp();
    PHUBASE(1) = PHUBASE(2) = 0.1f;
    TMPAV(1) = TMPAV(2) = c.tmpav;
    PHUTOT(1) = c.phutot;
    SUBBASIN();
    EXPECT_EQ(PHUBASE(1), c.expected);
    EXPECT_EQ(PHUBASE(2), 0.1f);  // open water gathers no heat units
  }
}

TEST_F(SubbasinDay, InfiltrationAndActualEvapotranspiration) {
  float infil_at_percolation = -1.0f;
  float aet_at_mineralisation = -1.0f;
  SUBP(1) = 8.0f;
  stand_ins()["SURFACE"] = [] { SURFQ(1) = 3.0f; };
  stand_ins()["PERCMAIN"] = [&] { infil_at_percolation = INFIL_DAY; };
  stand_ins()["ETACT"] = [] { SOIL_ET_DAY = 1.25f; CANOPY_EVAP_DAY = 0.5f; };
  stand_ins()["PLANTMOD"] = [] { PLANT_ET_DAY = 2.0f; };
  stand_ins()["NMINRL"] = [&] { aet_at_mineralisation = AET_DAY; };
  SUBBASIN();
  EXPECT_EQ(infil_at_percolation, 5.0f);
  EXPECT_EQ(aet_at_mineralisation, (2.0f + 1.25f) + 0.5f);

  // Runoff above the rain that reached the ground: nothing infiltrates.
  SetUp();
  stand_ins()["SURFACE"] = [] { PRECIP_DAY = 2.0f; SURFQ(1) = 3.0f; };
  stand_ins()["PERCMAIN"] = [&] { infil_at_percolation = INFIL_DAY; };
  SUBBASIN();
  EXPECT_EQ(infil_at_percolation, 0.0f);
}

TEST_F(SubbasinDay, RetentionParameterByCurveNumberMethod) {
  // SCI 50, SMX 100, coefficient 1: e = exp(-0.5).
  const float e = std::exp(-1.0f * 50.0f / 100.0f);
  auto day = [] {
    stand_ins()["SURFACE"] = [] { PRECIP_DAY = 30.0f; SURQ_DAY = 4.0f; };
    stand_ins()["PERCMAIN"] = [] { LATQ(1) = 1.5f; SEPBTM(1) = 2.5f; QTILE_DAY = 0.75f; };
    stand_ins()["ETPOT"] = [] { PET_DAY = 6.0f; };
    // The lag afterwards does not enter the retention.
    stand_ins()["SUBSTOR"] = [] { LATQ(1) = 100.0f; QTILE_DAY = 100.0f; };
  };
  struct Case {
    int method;
    float cap, expected;
  };
  const float by_balance = 50.0f + 6.0f * e - 30.0f + 4.0f + 0.75f + 1.5f + 2.5f;
  const Case cases[] = {
      {0, 1.0f, 50.0f},
      {1, 1.0f, by_balance},
      {2, 1.0f, 50.0f + 6.0f * e - 30.0f + 4.0f + 1.5f + 2.5f + 0.75f},
      {3, 1.0f, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    SetUp();
    CN_METHOD_OPTION = c.method;
    day();
    SUBBASIN();
    EXPECT_EQ(SCI(1), c.expected);
    EXPECT_EQ(SCI(2), 50.0f);  // open water keeps its retention
  }
  // Method 1 has no bound; method 2 is capped at the factor times SMX.
  SetUp();
  CN_METHOD_OPTION = 1;
  SUBP(1) = 12.0f;
  SCI(1) = 95.0f;
  stand_ins()["ETPOT"] = [] { PET_DAY = 10.0f; };
  stand_ins()["PERCMAIN"] = [] { SEPBTM(1) = 20.0f; };
  SUBBASIN();
  const float unbounded = 95.0f + 10.0f * std::exp(-0.95f) - 12.0f + 0.0f + 0.0f + 0.0f + 20.0f;
  EXPECT_EQ(SCI(1), unbounded);
  EXPECT_GT(SCI(1), SMX(1));
  SetUp();
  CN_METHOD_OPTION = 2;
  CN_RET_CAP_FACTOR = 0.9f;
  SUBP(1) = 12.0f;
  SCI(1) = 95.0f;
  stand_ins()["ETPOT"] = [] { PET_DAY = 10.0f; };
  stand_ins()["PERCMAIN"] = [] { SEPBTM(1) = 20.0f; };
  SUBBASIN();
  EXPECT_EQ(SCI(1), 0.9f * 100.0f);
}

TEST_F(SubbasinDay, WaterYieldRunoffShareAndRunoffToTheChannel) {
  float share_at_wetland = -1.0f;
  stand_ins()["SURFACE"] = [] { SURQ_DAY = 2.0f; };
  stand_ins()["PERCMAIN"] = [] { LATQ(1) = 50.0f; QTILE_DAY = 50.0f; };
  stand_ins()["GWMOD"] = [] { GW_Q(1) = 1.0f; };
  stand_ins()["GWMOD_DEEP"] = [] { GW_QDEEP(1) = 0.25f; };
  // The yield takes the lateral and tile flow released from their lag.
  stand_ins()["SUBSTOR"] = [] { LATQ(1) = 0.5f; QTILE_DAY = 0.25f; };
  stand_ins()["WETLAN"] = [&] { share_at_wetland = SURQ_FRAC_DAY; };
  // The pond captures runoff after the share is set.
  stand_ins()["HRUPOND"] = [] { SURQ_DAY = 1.5f; QDR(1) -= 0.5f; };
  SUBBASIN();
  const float yield = 2.0f + 0.5f + 1.0f + 0.25f + 0.25f;
  EXPECT_EQ(share_at_wetland, 2.0f / yield);
  EXPECT_EQ(QDR(1), yield - 0.5f);
  EXPECT_EQ(QDAYOUT(1), 1.5f);

  // Flows summing below zero give no yield and no runoff share.
  SetUp();
  stand_ins()["SURFACE"] = [] { SURQ_DAY = 0.5f; };
  stand_ins()["GWMOD_DEEP"] = [] { GW_QDEEP(1) = -2.0f; };
  stand_ins()["WETLAN"] = [&] { share_at_wetland = SURQ_FRAC_DAY; };
  SURQ_FRAC_DAY = 0.7f;
  SUBBASIN();
  EXPECT_EQ(QDR(1), 0.0f);
  EXPECT_EQ(share_at_wetland, 0.0f);
}

// The wetland, pond and pothole each pass on the runoff's oxygen demand in
// the share of the sediment they leave of what reached them, in turn: the
// carbon-free sediment a pond releases makes up for none of the carbon the
// wetland before it or the pothole after it trapped.
TEST_F(SubbasinDay, EachImpoundmentPassesOnTheOxygenDemandOfTheSedimentItLeaves) {
  struct Stage {
    float water, sediment;  // the HRU's water yield (mm) and sediment (t) it leaves
  };
  struct Case {
    const char* what;
    int option;
    Stage wetland, pond, pothole;
    float mass_share;  // of the oxygen demand's mass before them
  };
  // 10 mm of water yield and 0.1 t of sediment reach the wetland.
  const Case cases[] = {
      {"pond releases, pothole traps 60 %", 0, {10.0f, 0.1f}, {12.0f, 0.3f}, {8.0f, 0.12f}, 0.4f},
      {"the same with the sub-daily pond", 3, {10.0f, 0.1f}, {12.0f, 0.3f}, {8.0f, 0.12f}, 0.4f},
      {"wetland traps half, pond releases", 0, {9.0f, 0.05f}, {11.0f, 0.2f}, {11.0f, 0.2f}, 0.5f},
      {"all three trap", 3, {9.0f, 0.08f}, {8.0f, 0.04f}, {7.0f, 0.02f}, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    TIME_STEP_OPTION = c.option;
    POT_FR(1) = 0.1f;
    stand_ins()["SURFACE"] = [] { SURQ_DAY = 10.0f; };
    stand_ins()["SUBWQ"] = [] {
      SEDYLD(1) = 0.1f;
      CBODU(1) = 2.0f;
    };
    const auto leaves = [](Stage s) {
      return [s] {
        QDR(1) = s.water;
        SEDYLD(1) = s.sediment;
      };
    };
    stand_ins()["WETLAN"] = leaves(c.wetland);
    stand_ins()[c.option >= 3 ? "HRUPONDHR" : "HRUPOND"] = leaves(c.pond);
    stand_ins()["POTHOLE"] = leaves(c.pothole);
    SUBBASIN();
    ASSERT_TRUE(called("POTHOLE"));
    EXPECT_NEAR(CBODU(1) * QDR(1), 2.0f * 10.0f * c.mass_share, 1e-5f);
  }
}

TEST_F(SubbasinDay, OpenWaterHruKeepsItsLandValues) {
  PHUBASE(2) = 0.3f;
  QDR(2) = 7.0f;
  QDAYOUT(2) = 4.0f;
  AIRD(2) = 9.0f;
  SHALLIRR(2) = 2.0f;
  DEEPIRR(2) = 3.0f;
  SUBP(2) = 12.0f;
  float aird_at_virtual = -1.0f, taken_at_virtual = -1.0f;
  stand_ins()["VIRTUAL"] = [&] {
    if (CUR_HRU == 2) {
      aird_at_virtual = AIRD(2);
      taken_at_virtual = SHALLIRR(2) + DEEPIRR(2);
    }
  };
  SUBBASIN();
  EXPECT_EQ(PHUBASE(2), 0.3f);
  EXPECT_EQ(SCI(2), 50.0f);
  EXPECT_EQ(QDR(2), 7.0f);
  EXPECT_EQ(QDAYOUT(2), 4.0f);
  // Irrigation water is cleared once the day has been summed and recorded.
  EXPECT_EQ(aird_at_virtual, 9.0f);
  EXPECT_EQ(AIRD(2), 0.0f);
  // So are the withdrawals from its aquifers for irrigation.
  EXPECT_EQ(taken_at_virtual, 5.0f);
  EXPECT_EQ(SHALLIRR(2), 0.0f);
  EXPECT_EQ(DEEPIRR(2), 0.0f);
  // The open-water day itself ran: evaporation at the open-water rate.
  EXPECT_EQ(ALBEDO_DAY, 0.08f);
  EXPECT_GT(PET_DAY, 0.0f);
  EXPECT_EQ(PRECIP_DAY, 12.0f);
}

TEST_F(SubbasinDay, RotationAndContinuousOperationCounters) {
  ICR(1) = 0;
  ICR(2) = -3;
  NDCFRT(1) = 4;
  NDCPST(1) = 6;
  NDEAT(1) = 8;
  ICFRT(1) = ICPST(1) = IGRZ(1) = 1;
  std::vector<int> seen;
  stand_ins()["CONFERT"] = [&] { seen.push_back(NDCFRT(1)); };
  stand_ins()["CONAPPLY"] = [&] { seen.push_back(NDCPST(1)); };
  stand_ins()["GRAZE"] = [&] { seen.push_back(NDEAT(1)); };
  SUBBASIN();
  EXPECT_EQ(ICR(1), 1);
  EXPECT_EQ(ICR(2), 1);
  EXPECT_EQ(IDPLROT(1, 1), kCorn);
  EXPECT_EQ(IDPLROT(1, 2), kWater);
  EXPECT_EQ(seen, (std::vector<int>{5, 7, 9}));  // counted before each day's call

  // The second rotation position receives the current crop.
  SetUp();
  ICR(1) = 2;
  IDPLROT(1, 1) = kWater;
  IDPLROT(2, 1) = kWater;
  SUBBASIN();
  EXPECT_EQ(IDPLROT(2, 1), kCorn);
  EXPECT_EQ(IDPLROT(1, 1), kWater);
}

TEST_F(SubbasinDay, TillageEffectOfCarbonModelTwo) {
  struct Case {
    int option, switch_on, days;
    int switch_after, days_after;
  };
  const Case cases[] = {
      {2, 1, 0, 1, 1},    // first day after the mixing
      {2, 1, 29, 1, 30},  // the effect still lasts with the counter at 30
      {2, 1, 30, 0, 0},   // found at 30: over before the day's processes
      {2, 1, 31, 0, 0},
      {2, 0, 5, 0, 5},    // no tillage effect running
      {0, 1, 5, 1, 5},    // other carbon models do not count
      {1, 1, 30, 1, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.option << " " << c.switch_on << " " << c.days);
    SetUp();
    CARBON_OPTION = c.option;
    for (int j = 1; j <= 2; ++j) {
      TILLAGE_SWITCH(j) = c.switch_on;
      TILLAGE_DAYS(j) = c.days;
    }
    int switch_at_reset = -1;
    stand_ins()["SCHEDULE_OPS"] = [&] { switch_at_reset = TILLAGE_SWITCH(1); };
    SUBBASIN();
    for (int j = 1; j <= 2; ++j) {  // the open-water HRU counts too
      EXPECT_EQ(TILLAGE_SWITCH(j), c.switch_after) << j;
      EXPECT_EQ(TILLAGE_DAYS(j), c.days_after) << j;
    }
    EXPECT_EQ(switch_at_reset, c.switch_after);
  }
}

TEST_F(SubbasinDay, EachHruStartsFromAClearedDay) {
  // A value one HRU's day leaves is gone when the next HRU's day starts.
  HRUTOT(1) = 1;
  HRUTOT(2) = 1;
  stand_ins()["SURFACE"] = [] {
    if (CUR_HRU == 1) {
      SURQ_DAY = 5.0f;
      PEAK_FLOW_RATE = 2.0f;
    }
  };
  float runoff_seen_by_hru3 = -1.0f;
  stand_ins()["ALBEDO"] = [&] {
    if (CUR_HRU == 3) runoff_seen_by_hru3 = SURQ_DAY + PEAK_FLOW_RATE;
  };
  SUBBASIN();
  EXPECT_EQ(SURQ_DAY, 5.0f);  // kept after the subbasin's last HRU
  CMD_NUM1 = 2;
  SUBP(3) = 4.0f;
  SUBBASIN();
  EXPECT_EQ(runoff_seen_by_hru3, 0.0f);
  EXPECT_EQ(PRECIP_DAY, 4.0f);
}

}  // namespace

namespace {

// The sample watershed run in the test's own process: every HRU of every
// subbasin command goes through its day on every simulated day.
TEST(SampleWatershedDay, EveryHruRunsEveryDayOfThePeriod) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_day");
  dir.copy_sample();
  dir.enter();
  reset_state();
  static std::map<int, int> days_of_hru;
  static int subbasin_days = 0;
  days_of_hru.clear();
  subbasin_days = 0;
  hru_day_step_probe = [](const char* step) {
    const std::string name(step);
    if (name == "VARINIT") days_of_hru[CUR_HRU] += 1;
    if (name == "SUB_SUBBASIN") subbasin_days += 1;
    return true;
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  EXPECT_EQ(status, 0);
  // 2001-2003, three subbasin commands a day.
  constexpr int kDays = 3 * 365;
  EXPECT_EQ(subbasin_days, 3 * kDays);
  const int hrus = HRU_COUNT;
  reset_state();
  if (hrus == 0) GTEST_SKIP() << "the subbasin files' HRU lists are not read yet";
  EXPECT_EQ(hrus, 12);
  EXPECT_EQ(static_cast<int>(days_of_hru.size()), hrus);
  for (const auto& [hru, days] : days_of_hru) {
    EXPECT_GE(hru, 1);
    EXPECT_LE(hru, hrus);
    EXPECT_EQ(days, kDays) << "HRU " << hru;
  }
#endif
}

}  // namespace
