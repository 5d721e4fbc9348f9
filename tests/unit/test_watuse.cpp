// Consumptive water use: the month's withdrawals from an HRU's pond and
// aquifers, the depths they make over the HRU, returns and additions, and
// the way water returned to the shallow aquifer reaches it.
#include <gtest/gtest.h>

#include <cmath>

#include "driver/driver.hpp"
#include "input/initial_state.hpp"
#include "land/hru_day.hpp"
#include "state/hru_day_block.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Subbasin 1 of 100 ha holds HRUs 1 and 2, a quarter and three quarters of
// it.
struct WaterUse : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 2, .subbasin = 1});
    HRU_COUNT = 2;
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    const float fr[] = {0.25f, 0.75f};
    for (int j = 1; j <= 2; ++j) {
      HRU_SUB(j) = 1;
      HRU_FR(j) = fr[j - 1];
      HRU_HA(j) = 100.0f * fr[j - 1];
      SHALLST(j) = 500.0f;
      DEEPST(j) = 500.0f;
    }
    CUR_MONTH = 6;
  }
  void TearDown() override { reset_state(); }
  // The subbasin's rates of month m (10^4 m3 a day) as the water-use file
  // gives them, shared out by area as at start-up.
  static void subbasin_rates(int m, float pond, float shallow, float deep) {
    for (int j = 1; j <= 2; ++j) {
      WUPND(m, j) = pond;
      WUSHAL(m, j) = shallow;
      WUDEEP(m, j) = deep;
    }
  }
  static void day(int j) {
    CUR_HRU = j;
    WATUSE();
  }
};

TEST_F(WaterUse, OneDayOfEachStore) {
  struct Case {
    const char* what;
    int hru;
    float pond_rate, shallow_rate, deep_rate;  // the HRU's table entries
    float pond_m3;
    float pond_after, shallow_after, deep_after, returned;
  };
  const Case cases[] = {
      {"nothing this month", 1, 0.0f, 0.0f, 0.0f, 3000.0f, 3000.0f, 500.0f, 500.0f, 0.0f},
      {"a pond of 3000 m3 asked for 5000 m3", 1, 0.5f, 0.0f, 0.0f, 3000.0f, 0.0f, 500.0f,
       500.0f, 0.0f},
      {"no pond water: stays 0", 1, 0.5f, 0.0f, 0.0f, 0.0f, 0.0f, 500.0f, 500.0f, 0.0f},
      {"a negative pond rate fills it", 1, -0.1f, 0.0f, 0.0f, 0.0f, 1000.0f, 500.0f, 500.0f,
       0.0f},
      // A quarter of 1.0 over 25 ha and three quarters over 75 ha: 10 mm.
      {"the quarter's share over its own area", 1, 0.0f, 0.25f, 0.0f, 0.0f, 0.0f, 490.0f,
       500.0f, 0.0f},
      {"the three quarters' share over its own area", 2, 0.0f, 0.75f, 0.0f, 0.0f, 0.0f, 490.0f,
       500.0f, 0.0f},
      {"more than the aquifer holds empties it", 1, 0.0f, 20.0f, 20.0f, 0.0f, 0.0f, 0.0f, 0.0f,
       0.0f},
      // -0.125 x 10^4 m3 over 25 ha is 5 mm returned, the store unchanged
      // today.
      {"a shallow return waits for the recharge", 1, 0.0f, -0.125f, 0.0f, 0.0f, 0.0f, 500.0f,
       500.0f, 5.0f},
      // -0.3 x 10^4 m3 over 75 ha adds 4 mm at once.
      {"a deep addition", 2, 0.0f, 0.0f, -0.3f, 0.0f, 0.0f, 500.0f, 504.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int j = c.hru;
    SHALLST(j) = DEEPST(j) = 500.0f;
    PND_VOL(j) = c.pond_m3;
    RCHRG_SRC(j) = 7.0f;  // set afresh every day
    WUPND(6, j) = c.pond_rate;
    WUSHAL(6, j) = c.shallow_rate;
    WUDEEP(6, j) = c.deep_rate;
    day(j);
    EXPECT_FLOAT_EQ(PND_VOL(j), c.pond_after);
    EXPECT_FLOAT_EQ(SHALLST(j), c.shallow_after);
    EXPECT_FLOAT_EQ(DEEPST(j), c.deep_after);
    EXPECT_FLOAT_EQ(RCHRG_SRC(j), c.returned);
  }
}

// A subbasin rate of 1.0 x 10^4 m3 a day on 100 ha shared 0.25 / 0.75 at
// start-up: both HRUs lose 10 mm, and together the 10000 m3 the file gives.
TEST_F(WaterUse, SubbasinWithdrawalSharedByArea) {
  subbasin_rates(6, 0.0f, 1.0f, 0.0f);
  H2OMGT_INIT();
  day(1);
  day(2);
  EXPECT_FLOAT_EQ(SHALLST(1), 490.0f);
  EXPECT_FLOAT_EQ(SHALLST(2), 490.0f);
}

// A year of monthly rates: what the stores lose over the year is the sum of
// the file's daily volumes, month by month.
TEST_F(WaterUse, AYearOfMonthlyRatesTakesTheFilesVolumes) {
  const int days_in[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  double pond_m3 = 0.0, shallow_m3 = 0.0, deep_m3 = 0.0;
  for (int m = 1; m <= 12; ++m) {
    const float r = 0.01f * static_cast<float>(m);
    subbasin_rates(m, r, 2.0f * r, 0.5f * r);
    pond_m3 += days_in[m - 1] * static_cast<double>(r) * 1e4;
    shallow_m3 += days_in[m - 1] * 2.0 * static_cast<double>(r) * 1e4;
    deep_m3 += days_in[m - 1] * 0.5 * static_cast<double>(r) * 1e4;
  }
  H2OMGT_INIT();
  for (int j = 1; j <= 2; ++j) {
    PND_VOL(j) = 1e6f;
    SHALLST(j) = 600.0f;
    DEEPST(j) = 600.0f;
  }
  for (int m = 1; m <= 12; ++m) {
    CUR_MONTH = m;
    for (int d = 0; d < days_in[m - 1]; ++d) {
      day(1);
      day(2);
    }
  }
  double pond = 0.0, shallow = 0.0, deep = 0.0;
  for (int j = 1; j <= 2; ++j) {
    const double c = 10.0 * static_cast<double>(HRU_HA(j));
    pond += 1e6 - static_cast<double>(PND_VOL(j));
    shallow += (600.0 - static_cast<double>(SHALLST(j))) * c;
    deep += (600.0 - static_cast<double>(DEEPST(j))) * c;
  }
  // A year of single-precision subtractions from the stores.
  EXPECT_NEAR(pond, pond_m3, 1e-4 * pond_m3);
  EXPECT_NEAR(shallow, shallow_m3, 1e-4 * shallow_m3);
  EXPECT_NEAR(deep, deep_m3, 1e-4 * deep_m3);
}

// Water returned to the shallow aquifer waits in RCHRG_SRC past the next
// day's morning reset; the next day's recharge takes all of it, part at
// once and the rest on its way through the vadose zone, and clears it.
TEST_F(WaterUse, ReturnedWaterReachesTheAquiferWithTheNextRecharge) {
  WUSHAL(6, 1) = -0.125f;  // 5 mm over 25 ha
  SHALLST(1) = DEEPST(1) = 0.0f;
  day(1);
  ASSERT_FLOAT_EQ(RCHRG_SRC(1), 5.0f);
  SIM_INITDAY();
  EXPECT_FLOAT_EQ(RCHRG_SRC(1), 5.0f);

  const float d = std::exp(-1.0f / 10.0f);
  GW_DELAYE(1) = d;
  RCHRG_DP(1) = 0.2f;
  RCHRG(1) = 0.0f;
  GWQMN(1) = 1e5f;    // no return flow
  REVAPMN(1) = 1e5f;  // no revap
  const double before = static_cast<double>(SHALLST(1)) + static_cast<double>(DEEPST(1));
  CUR_HRU = 1;
  GWMOD();
  EXPECT_EQ(RCHRG_SRC(1), 0.0f);
  const double dd = static_cast<double>(d);
  const double in_transit = dd / (1.0 - dd) * static_cast<double>(RCHRG(1));
  const double gained = static_cast<double>(SHALLST(1)) + static_cast<double>(DEEPST(1)) - before;
  EXPECT_NEAR(gained + in_transit, 5.0, 1e-5);
  EXPECT_NEAR(gained, (1.0 - dd) * 5.0, 1e-5);
}

// The water taken carries its store's loads at the store's concentration:
// a pond of 3000 m3 giving 1000 m3 keeps two thirds of its nitrate,
// phosphorus, organic matter, algae, pesticide and bacteria, and its
// sediment concentration; a shallow aquifer giving 10 of its 500 mm keeps
// 49/50 of its nitrate. Water added keeps their amounts.
TEST_F(WaterUse, WaterTakenCarriesItsStoresLoads) {
  struct Case {
    const char* what;
    float pond_rate, shallow_rate;
    double pond_keep, shallow_keep;
  };
  const Case cases[] = {
      {"taken from both", 0.1f, 0.25f, 2.0 / 3.0, 0.98},
      {"the pond filled, the aquifer's water returned", -0.1f, -0.25f, 1.0, 1.0},
      {"more than the pond holds empties its loads", 0.5f, 0.0f, 0.0, 1.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WUPND(6, 1) = c.pond_rate;
    WUSHAL(6, 1) = c.shallow_rate;
    PND_VOL(1) = 3000.0f;
    PND_SED(1) = 2e-4f;
    for (float* pool : {&PND_NO3(1), &PND_SOLP(1), &PND_ORGN(1), &PND_ORGP(1), &PND_CHLA(1)}) *pool = 6.0f;
    HELD_BACT(1, 1) = 3.0e6f;
    SHALLST_N(1) = 10.0f;
    day(1);
    for (float v : {PND_NO3(1), PND_SOLP(1), PND_ORGN(1), PND_ORGP(1), PND_CHLA(1)})
      EXPECT_NEAR(v, 6.0 * c.pond_keep, 1e-5);
    EXPECT_NEAR(HELD_BACT(1, 1), 3.0e6 * c.pond_keep, 1.0);
    EXPECT_FLOAT_EQ(PND_SED(1), 2e-4f);
    EXPECT_NEAR(SHALLST_N(1), 10.0 * c.shallow_keep, 1e-5);
  }
}

}  // namespace
