// Irrigation from a reach (IRR_RCH) and from a reservoir (IRR_RES): which
// HRUs are served, how deep, what the source loses, and that the water taken
// is the water delivered plus the conveyance loss.
#include <gtest/gtest.h>

#include <cfenv>
#include <vector>

#include "routing/irrigation_sources.hpp"
#include "routing/reach_day.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Two HRUs of 100 ha, reach 1 and reservoir 1; HRU 1 has a scheduled
// irrigation of 50 mm from reach 1 pending today.
struct IrrSources : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 2, .reach = 1, .reservoir = 1, .steps = 4});
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    HRU_COUNT = 2;
    CMD_NUM1 = 1;
    YEAR_INDEX = 1;
    for (int k = 1; k <= 2; ++k) {
      HRU_HA(k) = 100.0f;
      FLOWMIN(k) = 0.5f;  // 43200 m3 a day
      FLOWFR(k) = 0.5f;
      DIVMAX(k) = 150.0f;
      IRR_EFF(k) = 0.8f;
    }
    IRR_FLAG(1) = 1;
    IRR_SC(1) = 1;
    IRR_NO(1) = 1;
    IRRAMT(1) = 50.0f;
    RCH_FLOW_OUT = 100000.0f;
    RCHSTOR(1) = 20000.0f;
    RCH_SED_OUT = 10.0f;
    RCH_SAN_OUT = 4.0f;
    RCH_CLA_OUT = 6.0f;
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  // Water the reach holds (m3).
  static float reach_water() { return RCH_FLOW_OUT + RCHSTOR(1); }
};

TEST_F(IrrSources, ReachWorkedCase) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  for (int i = 1; i <= 4; ++i) {
    HRTWTR(i) = 25000.0f;
    HSEDYLD(i) = 2.5f;
  }
  AIRD(1) = 5.0f;  // a depth still pending is added to
  IRR_RCH();
  EXPECT_FLOAT_EQ(AIRD(1), 5.0f + 38.4f);
  EXPECT_EQ(IRRSC(1), 1);
  EXPECT_EQ(RCHSTOR(1), 0.0f);
  EXPECT_FLOAT_EQ(RCH_FLOW_OUT, 81600.0f);
  EXPECT_FLOAT_EQ(RCH_SED_OUT, 8.16f);
  EXPECT_FLOAT_EQ(RCH_SAN_OUT, 4.0f * 0.816f);
  EXPECT_FLOAT_EQ(RCH_CLA_OUT, 6.0f * 0.816f);
  float steps = 0.0f;
  for (int i = 1; i <= 4; ++i) {
    steps += HRTWTR(i);
    EXPECT_FLOAT_EQ(HSEDYLD(i), 2.5f * 0.816f);
  }
  EXPECT_FLOAT_EQ(steps, RCH_FLOW_OUT);
  EXPECT_EQ(IRN(1), 1);
  // HRU 2 had nothing due and no automatic source: it took nothing.
  EXPECT_EQ(AIRD(2), 0.0f);
  EXPECT_EQ(IRRSC(2), 0);
}

// Water taken from the reach is the water delivered plus the conveyance
// loss, and never more than the reach holds.
TEST_F(IrrSources, ReachCasesKeepTheirWater) {
  struct Case {
    const char* what;
    void (*set)();
    float depth, taken;
  };
  const Case cases[] = {
      {"worked case", [] {}, 38.4f, 38400.0f},
      {"a diversion limit of 10^4 m3", [] { DIVMAX(1) = -1.0f; }, 10.0f, 12500.0f},
      {"covered by the storage", [] { IRRAMT(1) = 8.0f; }, 8.0f, 10000.0f},
      {"more than the reach holds asked for", [] {
         FLOWFR(1) = 3.0f;
         DIVMAX(1) = 1000.0f;
         IRRAMT(1) = 2000.0f;
       }, 120.0f, 120000.0f},
      {"an outflow at the minimum flow", [] { RCH_FLOW_OUT = 43200.0f; }, 0.0f, 0.0f},
      {"an HRU without area", [] { HRU_HA(1) = 0.0f; }, 0.0f, 0.0f},
      {"the automatic trigger wins", [] {
         AUTO_WSTR(1) = 0.9f;
         WSTRS_ID(1) = 1;
         STRSW(1) = 0.5f;
         IRR_SCA(1) = 1;
         IRR_NOA(1) = 1;
         IRR_MX(1) = 20.0f;
       }, 20.0f, 25000.0f},
      {"another reach's HRU", [] { IRR_NO(1) = 2; }, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    const float before = reach_water();
    IRR_RCH();
    EXPECT_FLOAT_EQ(AIRD(1), c.depth);
    const float taken = before - reach_water();
    EXPECT_FLOAT_EQ(taken, c.taken);
    EXPECT_GE(taken, AIRD(1) * 10.0f * HRU_HA(1) * (1.0f - 1e-6f));
    EXPECT_GE(RCH_FLOW_OUT, 0.0f);
  }
}

// An irrigation that takes the whole of a trace of outflow (0.01 m3 or less,
// whose sediment is not rescaled) takes its sediment too: no sediment flows
// on in no water, in the day or its steps.
TEST_F(IrrSources, ATraceOfOutflowTakenWholeTakesItsSediment) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  FLOWMIN(1) = 0.0f;
  FLOWFR(1) = 1.0f;
  RCHSTOR(1) = 0.0f;
  RCH_FLOW_OUT = 0.008f;
  RCH_SED_OUT = RCH_SIL_OUT = 3e-6f;
  RCH_SAN_OUT = RCH_CLA_OUT = 0.0f;
  for (int i = 1; i <= 4; ++i) {
    HRTWTR(i) = 0.002f;
    HSEDYLD(i) = 7.5e-7f;
  }
  IRR_RCH();
  EXPECT_GT(AIRD(1), 0.0f);
  EXPECT_EQ(RCH_FLOW_OUT, 0.0f);
  EXPECT_EQ(RCH_SED_OUT, 0.0f);
  EXPECT_EQ(RCH_SIL_OUT, 0.0f);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(HRTWTR(i), 0.0f);
    EXPECT_EQ(HSEDYLD(i), 0.0f);
  }
}

TEST_F(IrrSources, ReservoirCases) {
  struct Case {
    const char* what;
    float storage, eff;
    void (*set)();
    float depth1, depth2, left;
  };
  auto scheduled_all_of_field_capacity = [] {
    IRRAMT(1) = 0.0f;
    SOL_SUMFC(1) = 180.0f;
    SOL_SW(1) = 150.0f;
  };
  auto both_stressed = [] {
    for (int k = 1; k <= 2; ++k) {
      IRRSC(k) = 2;
      IRRNO(k) = 1;
      AUTO_WSTR(k) = 0.9f;
      WSTRS_ID(k) = 1;
      STRSW(k) = 0.2f;
      IRR_SCA(k) = 2;
      IRR_NOA(k) = 1;
      IRR_MX(k) = 25.4f;
    }
  };
  const Case cases[] = {
      // 2 ha: 20 m3 a mm.
      {"all of field capacity", 5000.0f, 0.9f, scheduled_all_of_field_capacity, 180.0f, 0.0f, 1000.0f},
      // The first HRU gets what the storage can give with its loss; the
      // second nothing.
      {"shortage", 1000.0f, 0.5f, both_stressed, 25.0f, 0.0f, 0.0f},
      {"storage for both", 100000.0f, 0.5f, both_stressed, 25.4f, 25.4f, 100000.0f - 2032.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    for (int k = 1; k <= 2; ++k) {
      HRU_HA(k) = 2.0f;
      IRR_EFF(k) = c.eff;
    }
    IRR_SC(1) = 2;
    IRRSC(1) = 2;
    IRRNO(1) = 1;
    c.set();
    RES_VOL(1) = c.storage;
    IRR_RES();
    EXPECT_FLOAT_EQ(AIRD(1), c.depth1);
    EXPECT_FLOAT_EQ(AIRD(2), c.depth2);
    EXPECT_NEAR(RES_VOL(1), c.left, 1e-3f);
    // Taken = delivered / efficiency, within the storage.
    const float delivered = (AIRD(1) + AIRD(2)) * 20.0f;
    EXPECT_NEAR(c.storage - RES_VOL(1), delivered / c.eff, 1e-3f * c.storage);
  }
  // A reservoir no HRU draws on changes nothing.
  SetUp();
  RES_VOL(1) = 500.0f;
  IRR_RES();
  EXPECT_EQ(RES_VOL(1), 500.0f);
  EXPECT_EQ(AIRD(1), 0.0f);
}

// Inside a day's command list the reaches visit only the HRUs that may draw
// on them and re-derive the sources of the subbasins whose land day ran:
// every source code, runoff fraction, depth and reach store must come out as
// when every route command re-derives every HRU.
TEST(IrrSourcesDay, ReachListsGiveTheSameDayAsEveryHru) {
  struct Seen {
    int sc[5], no[5];
    float aird[5], frac, stor[3];
  };
  const auto run_day = [](bool tracking) {
    reset_state();
    okav_test::allocate_state({.hru = 4, .subbasin = 2, .reach = 2, .steps = 1});
    HRU_COUNT = 4;
    YEAR_INDEX = 1;
    HRU1(1) = 1;
    HRUTOT(1) = 2;
    HRU1(2) = 3;
    HRUTOT(2) = 2;
    for (int k = 1; k <= 4; ++k) {
      HRU_HA(k) = 100.0f;
      FLOWMIN(k) = 0.1f;
      FLOWFR(k) = 0.5f;
      DIVMAX(k) = 150.0f;
      IRR_EFF(k) = 0.8f;
      IRRSQ(k) = 0.1f * static_cast<float>(k);
      IRR_ASQ(k) = 0.05f * static_cast<float>(k);
      IRR_SC(k) = 5;
      IRR_SCA(k) = 5;
      IRR_NO(k) = 1;
      IRR_NOA(k) = 1;
      IRR_MX(k) = 10.0f;
      IRRAMT(k) = 5.0f;
    }
    // HRU 1: scheduled from reach 1. HRU 3: automatic from reach 2 once
    // stressed. HRU 4 (the last): automatic from reach 1 once its soil dries.
    IRR_FLAG(1) = 1;
    IRR_SC(1) = 1;
    AUTO_WSTR(3) = 0.9f;
    WSTRS_ID(3) = 1;
    STRSW(3) = 1.0f;
    IRR_SCA(3) = 1;
    IRR_NOA(3) = 2;
    IRR_SCA(4) = 1;
    AUTO_WSTR(4) = 0.5f;
    WSTRS_ID(4) = 2;
    SOL_SUMFC(4) = 100.0f;
    SOL_SW(4) = 90.0f;
    RCHSTOR(1) = 1000.0f;
    RCHSTOR(2) = 1000.0f;
    std::vector<Seen> seen;
    const auto route = [&](int r) {
      CMD_NUM1 = r;
      RCH_FLOW_OUT = 100000.0f;
      IRR_RCH();
      Seen x{};
      for (int k = 1; k <= 4; ++k) {
        x.sc[k] = IRRSC(k);
        x.no[k] = IRRNO(k);
        x.aird[k] = AIRD(k);
      }
      x.frac = IRR_SQ_FRAC;
      x.stor[1] = RCHSTOR(1);
      x.stor[2] = RCHSTOR(2);
      seen.push_back(x);
    };
    if (tracking) irrigation_sources_day(true);
    route(1);
    // Subbasin 2's day: HRU 3 is stressed, HRU 4 drier.
    STRSW(3) = 0.5f;
    SOL_SW(4) = 40.0f;
    irrigation_sources_changed(2);
    route(2);
    route(1);
    // Subbasin 1's day: a scheduled irrigation of HRU 2 from reach 2.
    IRR_FLAG(2) = 1;
    IRR_SC(2) = 1;
    IRR_NO(2) = 2;
    irrigation_sources_changed(1);
    route(2);
    route(1);
    if (tracking) irrigation_sources_day(false);
    reset_state();
    return seen;
  };
  const std::vector<Seen> every = run_day(false), listed = run_day(true);
  ASSERT_EQ(every.size(), listed.size());
  for (std::size_t i = 0; i < every.size(); ++i) {
    SCOPED_TRACE(i);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(listed[i].sc[k], every[i].sc[k]) << "HRU " << k;
      EXPECT_EQ(listed[i].no[k], every[i].no[k]) << "HRU " << k;
      EXPECT_EQ(listed[i].aird[k], every[i].aird[k]) << "HRU " << k;
    }
    EXPECT_EQ(listed[i].frac, every[i].frac);
    EXPECT_EQ(listed[i].stor[1], every[i].stor[1]);
    EXPECT_EQ(listed[i].stor[2], every[i].stor[2]);
  }
  // The day irrigated HRU 1 and 3 and, after its management changed, HRU 2;
  // HRU 3 took its water from reach 2 and HRU 4 switched to reach 1.
  EXPECT_GT(every.back().aird[1], 0.0f);
  EXPECT_GT(every.back().aird[2], 0.0f);
  EXPECT_GT(every.back().aird[3], 0.0f);
  EXPECT_GT(every.back().aird[4], 0.0f);
  EXPECT_EQ(every[0].aird[3], 0.0f);
  EXPECT_EQ(every[2].aird[2], 0.0f);
}

}  // namespace
