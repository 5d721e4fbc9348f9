// Nitrogen in rain and dry deposition (NRAIN).
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

// Three HRUs: 1 and 2 in subbasin 1, 3 in subbasin 2.
struct Nrain : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    reset_state();
    okav_test::allocate_state({.hru = 3, .subbasin = 2, .layer = 2});
    HRU_COUNT = 3;
    SUBBASIN_COUNT = 2;
    const int sub[] = {1, 1, 2};
    for (int j = 1; j <= 3; ++j) {
      HRU_SUB(j) = sub[j - 1];
      HRU_DAFR(j) = 0.05f;
      SOL_NO3(1, j) = 1.0f;
      SOL_NH3(1, j) = 2.0f;
    }
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    // Subbasin 1: constant rates of the worked case; subbasin 2 other rates.
    RCN_SUB(1) = 1.5f;
    RAMMO_SUB(1) = 0.5f;
    DRYDEP_NO3(1) = 3.65f;
    DRYDEP_NH4(1) = 7.3f;
    RCN_SUB(2) = 1.0f;
  }
  // Nitrate and ammonium that HRU j gained today.
  static float no3_gain(int j) { return SOL_NO3(1, j) - 1.0f; }
  static float nh3_gain(int j) { return SOL_NH3(1, j) - 2.0f; }
  static void day(int j, float precip) {
    CUR_HRU = j;
    PRECIP_DAY = precip;
    NRAIN();
  }
};

TEST_F(Nrain, ConstantRates) {
  struct Case {
    float precip, nrain, no3, nh3;
  };
  // 20 mm: 0.3 nitrate in rain + 0.01 dry; 0.1 ammonium + 0.02 dry.  A dry
  // day still gets the dry deposition.
  const Case cases[] = {{20.0f, 0.3f, 0.31f, 0.12f}, {0.0f, 0.0f, 0.01f, 0.02f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.precip);
    SetUp();
    NRAIN_DAY = 99.0f;
    day(1, c.precip);
    EXPECT_FLOAT_EQ(NRAIN_DAY, c.nrain);
    EXPECT_NEAR(no3_gain(1), c.no3, 1e-6f);
    EXPECT_NEAR(nh3_gain(1), c.nh3, 1e-6f);
    EXPECT_NEAR(WSHD_NO3_RAIN, 0.05f * c.nrain, 1e-8f);
    EXPECT_EQ(SOL_NO3(2, 1), 0.0f);  // only the surface layer
  }
  // Same subbasin and rain, same gains; the other subbasin has nitrate in
  // rain only (no deposition file: the basin concentration, nothing else).
  SetUp();
  day(1, 20.0f);
  day(2, 20.0f);
  day(3, 20.0f);
  EXPECT_EQ(no3_gain(2), no3_gain(1));
  EXPECT_EQ(nh3_gain(2), nh3_gain(1));
  EXPECT_FLOAT_EQ(no3_gain(3), 0.2f);
  EXPECT_EQ(nh3_gain(3), 0.0f);
  EXPECT_NEAR(WSHD_NO3_RAIN, 0.05f * (0.3f + 0.3f + 0.2f), 1e-7f);
}

TEST_F(Nrain, MonthlySeries) {
  // The month's slot gives every rate (dry deposition per day), whatever the
  // constant rates of the subbasin.
  ATMO_DEP_OPTION = 1;
  const float rcn[] = {2.0f, 4.0f}, rammo[] = {1.0f, 3.0f};
  const float dry_no3[] = {0.05f, 0.07f}, dry_nh4[] = {0.02f, 0.04f};
  for (int m = 1; m <= 2; ++m) {
    RCN_MO(m + 2, 1) = rcn[m - 1];
    RAMMO_MO(m + 2, 1) = rammo[m - 1];
    DRYDEP_NO3_MO(m + 2, 1) = dry_no3[m - 1];
    DRYDEP_NH4_MO(m + 2, 1) = dry_nh4[m - 1];
  }
  struct Case {
    int slot, days;
    float no3, nh3;
  };
  const Case cases[] = {
      {3, 1, 0.2f + 0.05f, 0.1f + 0.02f},
      {3, 2, 2.0f * (0.2f + 0.05f), 2.0f * (0.1f + 0.02f)},  // same slot, same amounts
      {4, 1, 0.4f + 0.07f, 0.3f + 0.04f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot * 10 + c.days);
    SOL_NO3(1, 1) = 1.0f;
    SOL_NH3(1, 1) = 2.0f;
    DEPOSITION_MONTH_INDEX = c.slot;
    for (int d = 0; d < c.days; ++d) day(1, 10.0f);
    EXPECT_NEAR(no3_gain(1), c.no3, 1e-6f);
    EXPECT_NEAR(nh3_gain(1), c.nh3, 1e-6f);
    EXPECT_FLOAT_EQ(NRAIN_DAY, 0.01f * rcn[c.slot - 3] * 10.0f);
  }
  // Any other option takes the constant rates.
  ATMO_DEP_OPTION = 2;
  SOL_NO3(1, 1) = 1.0f;
  day(1, 20.0f);
  EXPECT_NEAR(no3_gain(1), 0.31f, 1e-6f);
}

TEST_F(Nrain, WarmUpYearsFeedTheSoilOnly) {
  SKIP_YEARS = 1;
  day(1, 20.0f);
  EXPECT_FLOAT_EQ(NRAIN_DAY, 0.3f);
  EXPECT_NEAR(no3_gain(1), 0.31f, 1e-6f);
  EXPECT_EQ(WSHD_NO3_RAIN, 0.0f);
}

}  // namespace
