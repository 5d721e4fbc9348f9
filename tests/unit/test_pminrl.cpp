// Mineral phosphorus with the basin's fixed availability index (PMINRL).
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Pminrl : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    SOL_NLY(1) = 1;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
  }
  static float total(int l) { return SOL_SOLP(l, 1) + SOL_ACTP(l, 1) + SOL_STAP(l, 1); }
};

TEST_F(Pminrl, WorkedLayers) {
  struct Case {
    float index, s, a, t;
    float f1, f2, s1, a1, t1;
    float created;  // phosphorus made by the floor at 0
  };
  const Case cases[] = {
      {0.4f, 10.0f, 6.0f, 24.0f, 0.6f, 0.0f, 9.4f, 6.6f, 24.0f, 0.0f},
      {0.5f, 1.0f, 6.0f, 20.0f, -3.0f, 0.0024f, 4.0f, 2.9976f, 20.0024f, 0.0f},
      {0.5f, 6.0f, 6.0f, 30.0f, 0.0f, -0.00036f, 6.0f, 6.00036f, 29.99964f, 0.0f},
      {0.5f, 6.0f, 6.0f, 24.0f, 0.0f, 0.0f, 6.0f, 6.0f, 24.0f, 0.0f},  // at equilibrium
      // Active floored at 0 while soluble still gains 2.4: 1.4 made.
      {0.8f, 0.0f, 1.0f, 4.0f, -2.4f, 0.0f, 2.4f, 0.0f, 4.0f, 1.4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s);
    SetUp();
    HRU_DAFR(1) = 0.5f;
    P_AVAIL_INDEX = c.index;
    SOL_SOLP(1, 1) = c.s;
    SOL_ACTP(1, 1) = c.a;
    SOL_STAP(1, 1) = c.t;
    PMINRL();
    EXPECT_NEAR(LAB_TO_ACT_P_DAY, c.f1, 1e-6f);
    EXPECT_NEAR(ACT_TO_STA_P_DAY, c.f2, 1e-7f);
    EXPECT_NEAR(SOL_SOLP(1, 1), c.s1, 1e-5f);
    EXPECT_NEAR(SOL_ACTP(1, 1), c.a1, 1e-5f);
    EXPECT_NEAR(SOL_STAP(1, 1), c.t1, 1e-5f);
    EXPECT_NEAR(total(1), c.s + c.a + c.t + c.created, 1e-5f);
    EXPECT_EQ(WSHD_ACT_SOL_P_FLOW, 0.5f * LAB_TO_ACT_P_DAY);
    EXPECT_EQ(WSHD_ACT_STA_P_FLOW, 0.5f * ACT_TO_STA_P_DAY);
  }
}

TEST_F(Pminrl, LayersHrusAndWarmUp) {
  // Two HRUs of one day each add their own flows, weighted by their share;
  // an HRU without layers is left alone; in a warm-up year the pools move but
  // nothing is counted.
  reset_state();
  okav_test::allocate_state({.hru = 3, .layer = 2});
  HRU_COUNT = 3;
  P_AVAIL_INDEX = 0.4f;
  const float share[] = {0.25f, 0.75f, 0.5f};
  const int layers[] = {2, 1, 0};
  for (int j = 1; j <= 3; ++j) {
    HRU_DAFR(j) = share[j - 1];
    SOL_NLY(j) = layers[j - 1];
    for (int l = 1; l <= 2; ++l) {
      SOL_SOLP(l, j) = 10.0f;
      SOL_ACTP(l, j) = 6.0f;
      SOL_STAP(l, j) = 24.0f;
    }
  }
  YEAR_INDEX = 1;
  SKIP_YEARS = 0;
  for (int j = 1; j <= 3; ++j) {
    CUR_HRU = j;
    PMINRL();
  }
  EXPECT_NEAR(WSHD_ACT_SOL_P_FLOW, 0.6f * (2 * 0.25f + 0.75f), 1e-5f);
  EXPECT_EQ(SOL_SOLP(1, 3), 10.0f);
  EXPECT_EQ(SOL_SOLP(2, 2), 10.0f);

  SKIP_YEARS = 1;
  LAB_TO_ACT_P_DAY = ACT_TO_STA_P_DAY = WSHD_ACT_SOL_P_FLOW = 0.0f;
  CUR_HRU = 1;
  PMINRL();
  EXPECT_LT(SOL_SOLP(1, 1), 9.4f);
  EXPECT_EQ(LAB_TO_ACT_P_DAY, 0.0f);
  EXPECT_EQ(WSHD_ACT_SOL_P_FLOW, 0.0f);
}

}  // namespace
