// Mineral phosphorus with dynamic sorption (PMINRL2).
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Pminrl2 : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    SOL_NLY(1) = 1;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    CALENDAR_DAY = 100;
    for (int l = 1; l <= 3; ++l) worked_layer(l);
  }
  // 5, 10 and 40 mg/kg of labile, active and stable phosphorus.
  static void worked_layer(int l) {
    SOL_SOLP(l, 1) = 20.0f;
    SOL_ACTP(l, 1) = 40.0f;
    SOL_STAP(l, 1) = 160.0f;
    CONV_WT(l, 1) = 4000000.0f;
    SOL_CLAY(l, 1) = 20.0f;
    SOL_CBN(l, 1) = 1.0f;
    SOL_CAL(l, 1) = 2.8f;
    SOL_ST(l, 1) = 30.0f;
    SOL_FC(l, 1) = 40.0f;
  }
  static float total(int l) { return SOL_SOLP(l, 1) + SOL_ACTP(l, 1) + SOL_STAP(l, 1); }
};

TEST_F(Pminrl2, WorkedFirstDays) {
  // First day of the layer (both running means unset): sorption with
  // 20 kg/ha labile, desorption with 2.
  struct Case {
    float solp;
    float index, ssp, f, g;
    float solp1, actp1, stap1;
    int days;
  };
  const Case cases[] = {
      {20.0f, 0.2652f, 9.207f, 1.130f, 2.927f, 18.87f, 38.20f, 162.93f, 1},
      {2.0f, 0.2607f, -1.0f, -3.454f, 2.911f, 5.454f, 33.63f, 162.91f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.solp);
    SetUp();
    HRU_DAFR(1) = 0.5f;
    SOL_SOLP(1, 1) = c.solp;
    A_DAYS(1, 1) = 3;  // cleared by desorption, grown by sorption
    if (c.days == 1) A_DAYS(1, 1) = 0;
    const float before = total(1);
    PMINRL2();
    EXPECT_NEAR(PSP_STORE(1, 1), c.index, 1e-4f);
    if (c.ssp > 0.0f) {
      EXPECT_NEAR(SSP_STORE(1, 1), c.ssp, 1e-3f);
    }
    EXPECT_NEAR(LAB_TO_ACT_P_DAY, c.f, 1e-3f);
    EXPECT_NEAR(ACT_TO_STA_P_DAY, c.g, 1e-3f);
    EXPECT_NEAR(SOL_SOLP(1, 1), c.solp1, 1e-2f);
    EXPECT_NEAR(SOL_ACTP(1, 1), c.actp1, 1e-2f);
    EXPECT_NEAR(SOL_STAP(1, 1), c.stap1, 1e-2f);
    EXPECT_EQ(A_DAYS(1, 1), c.days);
    // Phosphorus only moves between the pools.
    EXPECT_NEAR(total(1), before, 2e-5f);
    EXPECT_EQ(WSHD_ACT_SOL_P_FLOW, 0.5f * LAB_TO_ACT_P_DAY);
    EXPECT_EQ(WSHD_ACT_STA_P_FLOW, 0.5f * ACT_TO_STA_P_DAY);
  }
}

TEST_F(Pminrl2, IndexAndRunningMeans) {
  // No clay: the index is 0.4 whatever the carbon and labile phosphorus.  The
  // next day the stores are means: (29 x yesterday + today) / 30 and
  // (today + 99 x yesterday) / 100.
  SOL_CLAY(1, 1) = 0.0f;
  SOL_CBN(1, 1) = 9.0f;
  PMINRL2();
  EXPECT_EQ(PSP_STORE(1, 1), 0.4f);
  const float ssp1 = SSP_STORE(1, 1);

  SetUp();
  PSP_STORE(1, 1) = 0.5f;
  SSP_STORE(1, 1) = 2.0f;
  PMINRL2();
  const float today = static_cast<float>(static_cast<double>(-0.045f * std::log(20.0f)) + 0.005) - 0.035f + 0.43f;
  EXPECT_FLOAT_EQ(PSP_STORE(1, 1), (29.0f * 0.5f + today) / 30.0f);
  EXPECT_GT(ssp1, 0.7f);
  EXPECT_GT(SSP_STORE(1, 1), 2.0f);
  EXPECT_LT(SSP_STORE(1, 1), 2.1f);
}

TEST_F(Pminrl2, SorptionRateAndCounter) {
  // With 0 or 1 sorption days the rate is a; from 2 days on it falls as
  // days^b down to the floor 0.1.  A surplus of exactly 0 still counts a
  // sorption day.  Day 1 of year 1 clears the counter first.
  struct Case {
    int days_before, calendar_day, year;
    int days_after;
  };
  const Case cases[] = {{0, 100, 1, 1}, {1, 100, 1, 2}, {40, 100, 1, 41}, {40, 1, 1, 1}, {40, 1, 2, 41}};
  float flows[5];
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days_before);
    SetUp();
    A_DAYS(1, 1) = c.days_before;
    CALENDAR_DAY = c.calendar_day;
    YEAR_INDEX = c.year;
    PMINRL2();
    EXPECT_EQ(A_DAYS(1, 1), c.days_after);
    flows[n++] = LAB_TO_ACT_P_DAY;
  }
  EXPECT_FLOAT_EQ(flows[1], flows[0]);       // 1 day: still a
  const float surplus = 0.75f * 5.564f;
  EXPECT_NEAR(flows[2], 0.1f * surplus, 2e-3f);  // 40 days: at the floor
  EXPECT_FLOAT_EQ(flows[3], flows[0]);       // counter cleared on day 1 of year 1

  // Surplus of exactly 0: 0.6 / 0.4 = 1.5 x active, by an index of 0.4 (no clay).
  SetUp();
  SOL_CLAY(1, 1) = 0.0f;
  SOL_ACTP(1, 1) = 40.0f;
  SOL_SOLP(1, 1) = 40.0f * (0.4f / (1.0f - 0.4f));
  A_DAYS(1, 1) = 5;
  PMINRL2();
  EXPECT_EQ(LAB_TO_ACT_P_DAY, 0.0f);
  EXPECT_EQ(A_DAYS(1, 1), 6);
}

TEST_F(Pminrl2, DryLayerMovesAQuarter) {
  float moved[2][2];
  const float water[] = {0.0f, 80.0f};
  for (int w = 0; w < 2; ++w) {
    SetUp();
    SOL_ST(1, 1) = water[w];
    PMINRL2();
    moved[w][0] = LAB_TO_ACT_P_DAY;
    moved[w][1] = ACT_TO_STA_P_DAY;
  }
  EXPECT_FLOAT_EQ(moved[0][0], 0.25f * moved[1][0]);
  EXPECT_FLOAT_EQ(moved[0][1], 0.25f * moved[1][1]);
}

TEST_F(Pminrl2, FloorsCeilingAndWarmUp) {
  // The floors are the sources of phosphorus: pools at or below 1e-6 are
  // stored as 1e-6 before anything else, also when the ceiling then keeps the
  // pools; a stable flow larger than the active pool leaves the active pool at
  // 0 while the stable pool gains the whole flow.
  struct Case {
    const char* what;
    float solp, actp, stap, conv;
    int skip;
  };
  const Case cases[] = {
      {"empty pools", 0.0f, -1.0f, 1e-6f, 4000000.0f, 0},
      {"beyond the ceiling", 0.0f, 30000.0f, 10000.0f, 4000.0f, 0},
      {"warm-up year", 20.0f, 40.0f, 160.0f, 4000000.0f, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SKIP_YEARS = c.skip;
    SOL_SOLP(1, 1) = c.solp;
    SOL_ACTP(1, 1) = c.actp;
    SOL_STAP(1, 1) = c.stap;
    CONV_WT(1, 1) = c.conv;
    PMINRL2();
    EXPECT_EQ(PSP_STORE(1, 1) > 0.0f, true);
    if (c.skip) {
      EXPECT_NEAR(SOL_SOLP(1, 1), 18.87f, 1e-2f);
      EXPECT_EQ(LAB_TO_ACT_P_DAY, 0.0f);
      EXPECT_EQ(ACT_TO_STA_P_DAY, 0.0f);
      EXPECT_EQ(WSHD_ACT_SOL_P_FLOW, 0.0f);
      EXPECT_EQ(WSHD_ACT_STA_P_FLOW, 0.0f);
    } else if (c.conv < 1e6f) {
      // 0 + 7.5e6 + 2.5e6 mg/kg: pools kept (the labile one floored), and
      // no flow booked, since none was made.
      EXPECT_EQ(SOL_SOLP(1, 1), 1e-6f);
      EXPECT_EQ(SOL_ACTP(1, 1), 30000.0f);
      EXPECT_EQ(SOL_STAP(1, 1), 10000.0f);
      EXPECT_EQ(ACT_TO_STA_P_DAY, 0.0f);
      EXPECT_EQ(LAB_TO_ACT_P_DAY, 0.0f);
      EXPECT_EQ(WSHD_ACT_STA_P_FLOW, 0.0f);
      EXPECT_EQ(WSHD_ACT_SOL_P_FLOW, 0.0f);
    } else {
      // Each pool floored to 1e-6 first: 3e-6 in all, then only moved.
      EXPECT_NEAR(total(1), 3e-6f, 1e-12f);
    }
  }

  // Stable flow beyond the active pool: the highest index (little clay, no
  // carbon; ratio 2.333), lime at the largest rate, the stable-to-active ratio
  // at its cap of 10 and an empty stable pool.  The flow of 1.667 empties the
  // active pool of 1 and the 0.233 it gives back to the labile pool: the
  // active pool is stored as 0, the stable pool gains the whole flow, and the
  // shortfall of 0.9 is made by the floor.
  SetUp();
  SOL_CLAY(1, 1) = 0.001f;
  SOL_CBN(1, 1) = 0.0f;
  SOL_CAL(1, 1) = 50.0f;
  SOL_ST(1, 1) = 40.0f;
  SOL_SOLP(1, 1) = 0.0f;
  SOL_ACTP(1, 1) = 1.0f;
  SOL_STAP(1, 1) = 0.0f;
  PMINRL2();
  const float g = ACT_TO_STA_P_DAY;
  const float f = LAB_TO_ACT_P_DAY;
  EXPECT_EQ(PSP_STORE(1, 1), 0.7f);
  EXPECT_NEAR(g, 1.6667f, 1e-4f);
  EXPECT_NEAR(f, -0.23333f, 1e-4f);
  EXPECT_EQ(SOL_ACTP(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(SOL_STAP(1, 1), 1e-6f + g);
  EXPECT_FLOAT_EQ(SOL_SOLP(1, 1), 1e-6f - f);
  EXPECT_NEAR(total(1), 1.0f + 2e-6f + (g - f - 1.0f), 1e-5f);
}

}  // namespace
