// Irrigation of an HRU: the split of an applied depth into infiltration and
// runoff with its counters, scheduled irrigation (IRRSUB) and automatic
// irrigation (AUTOIRR) from the aquifers of a source subbasin or from
// outside, and the water balance between the sources and the HRU.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/management/irrigation.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// HRU 1 (10 ha, subbasin 1) is irrigated; subbasin 2 holds the source HRUs
// 2, 3 and 4 of 10, 20 and 30 ha whose aquifers hold 50, 0 and 100 mm.
struct Irrigation : ::testing::Test {
  okav_test::ScratchDir dir{"irrigation"};
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 4, .subbasin = 3, .layer = 2});
    dir.enter();
    HRU_COUNT = 4;
    const float ha[] = {10.0f, 10.0f, 20.0f, 30.0f};
    for (int k = 1; k <= 4; ++k) {
      HRU_HA(k) = ha[k - 1];
      HRU_SUB(k) = k == 1 ? 1 : 2;
    }
    HRU1(1) = 1;
    HRUTOT(1) = 1;
    HRU1(2) = 2;
    HRUTOT(2) = 3;
    HRU1(3) = 5;  // a subbasin without HRUs
    HRUTOT(3) = 0;
    set_sources(SHALLST, {50.0f, 0.0f, 100.0f});
    set_sources(DEEPST, {50.0f, 0.0f, 100.0f});
    SOL_SUMFC(1) = 80.0f;
    CUR_HRU = 1;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
  }
  void TearDown() override {
    io::MGT_OUT_FILE.close();
    reset_state();
  }
  static void set_sources(Array1<float>& store, std::vector<float> mm) {
    for (int k = 2; k <= 4; ++k) store(k) = mm[static_cast<size_t>(k - 2)];
  }
  // Water all source aquifers hold together (m3).
  static double source_volume() {
    double v = 0.0;
    for (int k = 2; k <= 4; ++k)
      v += (static_cast<double>(SHALLST(k)) + static_cast<double>(DEEPST(k))) * 10.0 *
           static_cast<double>(HRU_HA(k));
    return v;
  }
  // Water the withdrawal sums of the source HRUs hold (m3).
  static double withdrawal_sums() {
    double v = 0.0;
    for (int k = 1; k <= 4; ++k)
      v += (static_cast<double>(SHALLIRR(k)) + static_cast<double>(DEEPIRR(k))) * 10.0 *
           static_cast<double>(HRU_HA(k));
    return v;
  }
  // Water HRU 1 holds from irrigation (mm): infiltration, runoff, pothole.
  static double received() {
    return static_cast<double>(AIRD(1)) + static_cast<double>(QIRD(1)) +
           static_cast<double>(POT_VOL(1));
  }
};

// --- The application ---------------------------------------------------------

TEST_F(Irrigation, ApplicationSplitsTheDepthAndCountsOutsideTheWarmUpYears) {
  struct Case {
    const char* what;
    float depth, runoff_share;
    int year;  // YEAR_INDEX; SKIP_YEARS is 1
    float aird, qird;
    int irn;
    float aairr;  // the depth applied, what runs off included
  };
  const Case cases[] = {
      {"nothing applied still counts", 0.0f, 0.25f, 2, 0.0f, 0.0f, 1, 0.0f},
      {"all infiltrates", 20.0f, 0.0f, 2, 20.0f, 0.0f, 1, 20.0f},
      {"all runs off", 20.0f, 1.0f, 2, 0.0f, 20.0f, 1, 20.0f},
      {"a quarter runs off", 20.0f, 0.25f, 2, 15.0f, 5.0f, 1, 20.0f},
      {"a share above 1 is applied as given", 20.0f, 1.5f, 2, -10.0f, 30.0f, 1, 20.0f},
      {"warm-up year: applied, not counted", 20.0f, 0.25f, 1, 15.0f, 5.0f, 0, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AIRD(1) = QIRD(1) = AAIRR(1) = HRUMONO(22, 1) = 0.0f;
    IRN(1) = 0;
    YEAR_INDEX = c.year;
    IRR_SQ_FRAC = c.runoff_share;
    IRRIGATE(1, c.depth);
    EXPECT_FLOAT_EQ(AIRD(1), c.aird);
    EXPECT_FLOAT_EQ(QIRD(1), c.qird);
    EXPECT_EQ(IRN(1), c.irn);
    EXPECT_FLOAT_EQ(AAIRR(1), c.aairr);
    EXPECT_FLOAT_EQ(HRUMONO(22, 1), c.aairr);
  }
}

// A second application before the first is consumed adds to it; both are
// counted, and the totals count each application's depth once.
TEST_F(Irrigation, SecondApplicationOfTheDayAddsToTheFirst) {
  IRR_SQ_FRAC = 0.2f;
  IRRIGATE(1, 10.0f);
  IRR_SQ_FRAC = 0.5f;
  IRRIGATE(1, 4.0f);
  EXPECT_FLOAT_EQ(AIRD(1), 10.0f);
  EXPECT_FLOAT_EQ(QIRD(1), 4.0f);
  EXPECT_EQ(IRN(1), 2);
  EXPECT_FLOAT_EQ(AAIRR(1), 14.0f);
  EXPECT_FLOAT_EQ(HRUMONO(22, 1), 14.0f);
}

// --- Scheduled irrigation ----------------------------------------------------

// Every case: what the HRU receives, what each source store loses, and the
// balance between them (the sources lose what the HRU gets divided by the
// delivery efficiency; a pothole gets the water without delivery losses).
TEST_F(Irrigation, ScheduledIrrigationTakesFromTheSourcesWhatTheHruGets) {
  struct Case {
    const char* what;
    int code, source;
    float amount, efficiency, pothole_fr, auto_wstr;
    std::vector<float> shallow, deep;  // stores of HRUs 2-4 (mm)
    float applied;                     // mm over HRU 1
    std::vector<float> shallow_after, deep_after;
  };
  // 25 mm over 10 ha is 2500 m3, shared 5000 : 0 : 30000 m3 among the
  // sources: 357.14 m3 (3.5714 mm over 10 ha) from HRU 2 and 2142.86 m3
  // (7.1429 mm over 30 ha) from HRU 4.
  const std::vector<float> full = {50.0f, 0.0f, 100.0f};
  const std::vector<float> none = {0.0f, 0.0f, 0.0f};
  const Case cases[] = {
      {"shallow aquifers", 3, 2, 25.0f, 1.0f, 0.0f, 0.0f, full, full, 25.0f,
       {46.428571f, 0.0f, 92.857143f}, full},
      {"deep aquifers", 4, 2, 25.0f, 1.0f, 0.0f, 0.0f, full, full, 25.0f, full,
       {46.428571f, 0.0f, 92.857143f}},
      {"no amount: the profile's field-capacity water", 3, 2, 0.0f, 1.0f, 0.0f, 0.0f, full,
       none, 80.0f, {50.0f - 80.0f / 35.0f * 5.0f, 0.0f, 100.0f - 80.0f / 35.0f * 10.0f}, none},
      {"half lost on the way: the sources give twice", 3, 2, 25.0f, 0.5f, 0.0f, 0.0f, full,
       none, 25.0f, {42.857143f, 0.0f, 85.714286f}, none},
      {"an efficiency above 1 counts as 1", 4, 2, 25.0f, 2.0f, 0.0f, 0.0f, none, full, 25.0f,
       none, {46.428571f, 0.0f, 92.857143f}},
      // 0.1 and 0.2 mm hold 10 + 60 m3: 0.7 mm at most, 0.35 mm with half
      // lost on the way.
      {"sources holding less than asked are emptied", 3, 2, 25.0f, 0.5f, 0.0f, 0.0f,
       {0.1f, 0.0f, 0.2f}, none, 0.35f, none, none},
      {"from outside: no store changes", 5, 2, 25.0f, 0.5f, 0.0f, 0.0f, full, full, 25.0f, full,
       full},
      {"pothole: all into the pothole, no delivery loss", 3, 2, 10.0f, 0.5f, 0.5f, 0.0f, full,
       none, 10.0f, {50.0f - 10.0f / 35.0f * 5.0f, 0.0f, 100.0f - 10.0f / 35.0f * 10.0f},
       none},
      {"a reach source is not served here", 1, 2, 25.0f, 1.0f, 0.0f, 0.0f, full, full, 0.0f,
       full, full},
      {"an unknown source code", 6, 2, 25.0f, 1.0f, 0.0f, 0.0f, full, full, 0.0f, full, full},
      {"a subbasin without HRUs", 3, 3, 25.0f, 1.0f, 0.0f, 0.0f, full, full, 0.0f, full, full},
      {"a subbasin number outside the tables", 4, 9, 25.0f, 1.0f, 0.0f, 0.0f, full, full, 0.0f,
       full, full},
      // 1e-5 mm over 10 ha is 0.001 m3: too little to share out, so nothing
      // is delivered (and the trace is cleared as empty in the shallow case).
      {"traces in the deep aquifers", 4, 2, 25.0f, 1.0f, 0.0f, 0.0f, none,
       {1e-5f, 0.0f, 0.0f}, 0.0f, none, {1e-5f, 0.0f, 0.0f}},
      {"traces in the shallow aquifers count as empty", 3, 2, 25.0f, 1.0f, 0.0f, 0.0f,
       {5e-7f, 0.0f, 0.0f}, none, 0.0f, none, none},
      {"with automatic irrigation set, its runoff share", 3, 2, 25.0f, 1.0f, 0.0f, 1.0f, full,
       none, 25.0f, {46.428571f, 0.0f, 92.857143f}, none},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 4; ++k) SHALLIRR(k) = DEEPIRR(k) = 0.0f;
    set_sources(SHALLST, c.shallow);
    set_sources(DEEPST, c.deep);
    AIRD(1) = QIRD(1) = POT_VOL(1) = 0.0f;
    IRN(1) = 0;
    IRR_SC(1) = c.code;
    IRR_NO(1) = c.source;
    IRRAMT(1) = c.amount;
    IRREFM(1) = c.efficiency;
    IRRSQ(1) = 0.2f;
    IRR_ASQ(1) = 0.4f;
    AUTO_WSTR(1) = c.auto_wstr;
    POT_FR(1) = c.pothole_fr;
    const double before = source_volume();

    IRRSUB();

    EXPECT_EQ(IRRSC(1), c.code);
    EXPECT_EQ(IRRNO(1), c.source);
    EXPECT_NEAR(received(), c.applied, 2e-5);
    for (int k = 2; k <= 4; ++k) {
      EXPECT_NEAR(SHALLST(k), c.shallow_after[static_cast<size_t>(k - 2)], 2e-5) << "HRU " << k;
      EXPECT_NEAR(DEEPST(k), c.deep_after[static_cast<size_t>(k - 2)], 2e-5) << "HRU " << k;
    }
    const double taken = before - source_volume();
    EXPECT_NEAR(withdrawal_sums(), taken, 1e-6 * before + 1e-4);
    const double delivered = received() * 100.0;  // m3 over 10 ha
    if (c.code == 3 || c.code == 4) {
      const bool pothole = c.pothole_fr > 0.0f;
      const double e = pothole || c.efficiency > 1.0f ? 1.0 : static_cast<double>(c.efficiency);
      EXPECT_NEAR(taken * e, delivered, 1e-6 * before + 1e-4);
    }
    if (c.pothole_fr > 0.0f) {
      EXPECT_EQ(AIRD(1), 0.0f);
      EXPECT_EQ(QIRD(1), 0.0f);
      EXPECT_EQ(IRN(1), 0);
    } else if (c.applied > 0.0f) {
      const float share = c.auto_wstr > 0.0f ? 0.4f : 0.2f;
      EXPECT_NEAR(QIRD(1), c.applied * share, 1e-5);
      EXPECT_EQ(IRN(1), 1);
    }
  }
}

// The irrigated HRU inside its own source subbasin gives its share too.
TEST_F(Irrigation, IrrigatedHruInItsSourceSubbasinGivesItsShare) {
  HRU_SUB(1) = 2;
  HRU1(2) = 1;
  HRUTOT(2) = 4;
  SHALLST(1) = 50.0f;  // 5000 m3 of 40000 m3 in all
  IRR_SC(1) = 3;
  IRR_NO(1) = 2;
  IRRAMT(1) = 20.0f;  // 2000 m3
  IRREFM(1) = 1.0f;
  IRRSUB();
  EXPECT_FLOAT_EQ(SHALLST(1), 50.0f - 250.0f / 100.0f);
  EXPECT_FLOAT_EQ(SHALLIRR(1), 2.5f);
  EXPECT_FLOAT_EQ(SHALLST(4), 100.0f - 1500.0f / 300.0f);
  EXPECT_FLOAT_EQ(AIRD(1), 20.0f);
}

// Water drawn from a shallow aquifer carries its nitrate at the aquifer's
// concentration: each source keeps the share of its nitrate that it keeps of
// its water (HRU 2 keeps 46.428571 of 50 mm, HRU 4 92.857143 of 100 mm). The
// deep aquifer holds no nitrate; its withdrawal leaves the shallow one's.
TEST_F(Irrigation, WaterDrawnFromTheShallowAquiferTakesItsNitrateAlong) {
  for (const int code : {3, 4}) {
    SCOPED_TRACE(code == 3 ? "shallow" : "deep");
    set_sources(SHALLST, {50.0f, 0.0f, 100.0f});
    set_sources(DEEPST, {50.0f, 0.0f, 100.0f});
    SHALLST_N(2) = 5.0f;
    SHALLST_N(4) = 8.0f;
    IRR_SC(1) = code;
    IRR_NO(1) = 2;
    IRRAMT(1) = 25.0f;
    IRREFM(1) = 1.0f;
    IRRSUB();
    EXPECT_NEAR(SHALLST_N(2), code == 3 ? 5.0 * 46.428571 / 50.0 : 5.0, 1e-5);
    EXPECT_NEAR(SHALLST_N(4), code == 3 ? 8.0 * 92.857143 / 100.0 : 8.0, 1e-5);
    EXPECT_NEAR(SHALLST_N(2) / SHALLST(2), code == 3 ? 0.1 : 5.0 / 50.0, 1e-6);
  }
}

// --- Automatic irrigation ----------------------------------------------------

TEST_F(Irrigation, TriggerOnWaterStressOrSoilWaterDeficit) {
  struct Case {
    const char* what;
    int kind;
    float threshold, stress, soil_water;
    bool due;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Case cases[] = {
      {"stress equal to the threshold", 1, 0.8f, 0.8f, 0.0f, false},
      {"stress just below", 1, 0.8f, std::nextafter(0.8f, 0.0f), 0.0f, true},
      {"stress unknown", 1, 0.8f, nan, 0.0f, false},
      {"deficit equal to the threshold", 2, 30.0f, 1.0f, 50.0f, false},
      {"deficit above", 2, 30.0f, 1.0f, 49.0f, true},
      {"soil above field capacity", 2, 30.0f, 1.0f, 90.0f, false},
      {"another kind", 3, 0.8f, 0.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AIRD(1) = QIRD(1) = 0.0f;
    IRRSC(1) = 4;
    IRRNO(1) = 7;
    IRR_SCA(1) = 5;
    IRR_NOA(1) = 2;
    WSTRS_ID(1) = c.kind;
    AUTO_WSTR(1) = c.threshold;
    STRSW(1) = c.stress;
    SOL_SW(1) = c.soil_water;
    IRR_MX(1) = 10.0f;
    IRR_EFF(1) = 1.0f;
    AUTOIRR();
    // The automatic-irrigation source is taken whether or not it irrigates.
    EXPECT_EQ(IRRSC(1), 5);
    EXPECT_EQ(IRRNO(1), 2);
    EXPECT_FLOAT_EQ(AIRD(1), c.due ? 10.0f : 0.0f);
  }
}

// From outside: 25.4 mm (the largest depth) of 60 mm field capacity, a tenth
// running off; the log line byte for byte, in a warm-up year too.
TEST_F(Irrigation, AutomaticIrrigationFromOutsideAndItsLogLine) {
  MGT_OUTPUT_FLAG = 1;
  ASSERT_TRUE(io::MGT_OUT_FILE.open("output.mgt"));
  SUBNUM(1) = "00001";
  HRUNO(1) = "0001";
  CUR_YEAR = 2004;
  CUR_MONTH = 7;
  CALENDAR_DAY = 190;
  YEAR_INDEX = 1;
  PHUBASE(1) = 0.5f;
  PHUACC(1) = 0.75f;
  SOL_SW(1) = 20.5f;
  BIO_MS(1) = 3000.0f;
  SOL_RSD(1, 1) = 500.0f;
  SOL_SUMNO3(1) = 12.25f;
  SOL_SUMSOLP(1) = 4.5f;
  SOL_SUMFC(1) = 60.0f;
  WSTRS_ID(1) = 1;
  AUTO_WSTR(1) = 0.9f;
  STRSW(1) = 0.5f;
  IRR_SCA(1) = 5;
  IRR_NOA(1) = 1;
  IRR_MX(1) = 25.4f;
  IRR_ASQ(1) = 0.1f;
  IRR_EFF(1) = 0.5f;
  AUTOIRR();
  EXPECT_FLOAT_EQ(AIRD(1), 22.86f);
  EXPECT_FLOAT_EQ(QIRD(1), 2.54f);
  EXPECT_EQ(IRN(1), 0);  // a warm-up year
  EXPECT_FLOAT_EQ(SHALLST(2) + SHALLST(4) + DEEPST(2) + DEEPST(4), 300.0f);
  io::MGT_OUT_FILE.flush();
  std::ifstream in("output.mgt");
  std::string line;
  ASSERT_TRUE(std::getline(in, line));
  const std::string expected = "00001 0001  2004     7   190" + std::string(15, ' ') +
                               "        AUTOIRR      0.50      0.75     20.50   3000.00" +
                               "    500.00     12.25      4.50" + std::string(10, ' ') +
                               "     22.86" + std::string(70, ' ') + "         5" +
                               std::string(10, ' ') + "         1";
  EXPECT_EQ(line, expected);
  EXPECT_EQ(line.size(), 248u);
  EXPECT_FALSE(std::getline(in, line));
}

TEST_F(Irrigation, AutomaticIrrigationTakesFromTheSourcesWhatTheHruGets) {
  struct Case {
    const char* what;
    int code, source;
    float largest, efficiency;
    std::vector<float> stores;  // of HRUs 2-4, in the aquifer of the code
    float applied;              // mm over HRU 1
    std::vector<float> after;
    bool logged;
  };
  const std::vector<float> full = {50.0f, 0.0f, 100.0f};
  const std::vector<float> none = {0.0f, 0.0f, 0.0f};
  const Case cases[] = {
      // 25 mm over 10 ha, runoff included: 2500 m3, shared 1 : 6.
      {"shallow aquifers", 3, 2, 25.0f, 1.0f, full, 25.0f, {46.428571f, 0.0f, 92.857143f}, true},
      {"deep aquifers, half lost on the way", 4, 2, 25.0f, 0.5f, full, 25.0f,
       {42.857143f, 0.0f, 85.714286f}, true},
      // 10 + 60 m3 held: 0.7 mm asked, the stores give what they hold and
      // the HRU gets that less the half lost on the way.
      {"sources holding less than asked", 3, 2, 25.0f, 0.5f, {0.1f, 0.0f, 0.2f}, 0.35f, none,
       true},
      {"empty aquifers", 3, 2, 25.0f, 1.0f, none, 0.0f, none, false},
      {"too little to share out", 4, 2, 25.0f, 1.0f, {5e-7f, 0.0f, 0.0f}, 0.0f,
       {5e-7f, 0.0f, 0.0f}, false},
      {"a subbasin without HRUs", 3, 3, 25.0f, 1.0f, full, 0.0f, full, false},
      {"an efficiency of 0 counts as 1", 3, 2, 25.0f, 0.0f, full, 25.0f,
       {46.428571f, 0.0f, 92.857143f}, true},
  };
  MGT_OUTPUT_FLAG = 1;
  ASSERT_TRUE(io::MGT_OUT_FILE.open("output.mgt"));
  int lines_expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int k = 1; k <= 4; ++k) SHALLIRR(k) = DEEPIRR(k) = 0.0f;
    Array1<float>& store = c.code == 4 ? DEEPST.as_array() : SHALLST.as_array();
    set_sources(SHALLST, none);
    set_sources(DEEPST, none);
    set_sources(store, c.stores);
    AIRD(1) = QIRD(1) = 0.0f;
    WSTRS_ID(1) = 2;
    AUTO_WSTR(1) = 10.0f;
    SOL_SW(1) = 0.0f;
    IRR_SCA(1) = c.code;
    IRR_NOA(1) = c.source;
    IRR_MX(1) = c.largest;
    IRR_EFF(1) = c.efficiency;
    IRR_ASQ(1) = 0.2f;
    const double before = source_volume();
    AUTOIRR();
    EXPECT_NEAR(received(), c.applied, 2e-5);
    EXPECT_NEAR(QIRD(1), 0.2f * c.applied, 1e-5);
    for (int k = 2; k <= 4; ++k)
      EXPECT_NEAR(store(k), c.after[static_cast<size_t>(k - 2)], 2e-5) << "HRU " << k;
    const double taken = before - source_volume();
    EXPECT_NEAR(withdrawal_sums(), taken, 1e-6 * before + 1e-4);
    const double e = c.efficiency > 0.0f ? static_cast<double>(c.efficiency) : 1.0;
    EXPECT_NEAR(taken * e, received() * 100.0, 1e-6 * before + 1e-4);
    if (c.logged) ++lines_expected;
  }
  io::MGT_OUT_FILE.flush();
  std::ifstream in("output.mgt");
  int lines = 0;
  for (std::string s; std::getline(in, s);) ++lines;
  EXPECT_EQ(lines, lines_expected);
}

// A scheduled and an automatic irrigation on one HRU day: both reach the
// HRU and both are counted.
TEST_F(Irrigation, ScheduledAndAutomaticIrrigationOnOneDayBothReachTheHru) {
  IRR_SC(1) = 5;
  IRR_NO(1) = 1;
  IRRAMT(1) = 10.0f;
  IRRSQ(1) = 0.0f;
  IRRSUB();
  WSTRS_ID(1) = 1;
  AUTO_WSTR(1) = 0.9f;
  STRSW(1) = 0.2f;
  IRR_SCA(1) = 5;
  IRR_NOA(1) = 1;
  IRR_MX(1) = 15.0f;
  IRR_EFF(1) = 1.0f;
  IRR_ASQ(1) = 0.0f;
  AUTOIRR();
  EXPECT_FLOAT_EQ(AIRD(1), 25.0f);
  EXPECT_EQ(IRN(1), 2);
  EXPECT_FLOAT_EQ(AAIRR(1), 25.0f);
}

}  // namespace
