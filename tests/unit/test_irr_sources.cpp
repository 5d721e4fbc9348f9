// Irrigation from a reach (IRR_RCH) and from a reservoir (IRR_RES): which
// HRUs are served, how deep, what the source loses, and that the water taken
// is the water delivered plus the conveyance loss.
#include <gtest/gtest.h>

#include <cfenv>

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

}  // namespace
