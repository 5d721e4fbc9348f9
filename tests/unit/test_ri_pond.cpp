// Retention-irrigation pond of a subbasin over the sub-daily steps: worked
// steps from the equations and the pond's water and solids balance.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Subbasin 1 of 100 ha with one pond of 2000 m2, 1000 m3 and 1 m deep
// (depth from the volume over 1000 m2), at 24 steps of 60 minutes.
struct RiPond : ::testing::Test {
  float flw[25][3] = {};
  float sed[25][3] = {};
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.subbasin = 1, .steps = 24});
    CMD_NUM1 = 1;
    STEPS_PER_DAY = 24;
    TIME_STEP_MINUTES = 60;
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    RI_SA(1, 1) = 2000.0f;
    RI_VOL(1, 1) = 1000.0f;
    RI_DEP(1, 1) = 1.0f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  static float m3(float depth) { return depth * 998000.0f / 1000.0f; }
};

TEST_F(RiPond, InflowWithTheRainOnThePondSeepageAndEvaporation) {
  // 1 mm of runoff over 99.8 ha and 2 mm of rain on 2000 m2: 998 + 4 m3,
  // 1.004 mm over the contributing 998000 m2. Seepage 2.5 mm/h over the
  // pond is 5 m3 a step; evaporation 0.1 x 5 mm a day 0.0417 m3 a step.
  RI_K(1, 1) = 2.5f;
  RI_EVRSV(1, 1) = 0.1f;
  PET_DAY = 5.0f;
  flw[1][0] = 1.0f;
  PRECIPDT(2) = 2.0f;  // the rain of step 1
  RI_POND(1, flw, sed);
  EXPECT_NEAR(flw[1][0], 1002.0f / 998000.0f * 1000.0f, 1e-6f);
  EXPECT_NEAR(m3(flw[1][1]), 2.0f, 1e-3f);  // 1002 m3 in a pond of 1000 m3
  EXPECT_FLOAT_EQ(RI_QLOSS(1, 2), 5.0f);
  EXPECT_NEAR(RI_QLOSS(1, 1), 0.0416667f, 1e-6f);
  // 24 steps of losses from the full pond.
  EXPECT_NEAR(RI_QI(1, 1), 1000.0f - 24.0f * (5.0f + 0.0416667f), 1e-2f);
}

TEST_F(RiPond, SettlingFrom112To30AtOneMetre) {
  // 1001 m3 at 112 mg/L; 1 m3 pumped in step 1 leaves 1000 m3, 1 m deep:
  // rate 41.1 a day over 1/24 day, 12 + 100 x exp(-41.1 / 24) = 30.04 mg/L,
  // which the pumped water carries.
  RI_QI(1, 1) = 1001.0f;
  RI_VOL(1, 1) = 2000.0f;
  RI_DEP(1, 1) = 2.0f;
  RI_SEDI(1, 1) = 112.0f * 1001.0f / 1000000.0f;
  RI_PMPVOL(1, 1) = 1.0f;
  RI_POND(1, flw, sed);
  EXPECT_NEAR(m3(flw[1][2]), 1.0f, 1e-4f);
  EXPECT_NEAR(sed[1][2] / 1.0f * 1000000.0f, 30.04f, 0.01f);
}

TEST_F(RiPond, PumpingAndSpillNeverTakeMoreThanThePondHolds) {
  // 3 m3 held, 10 m3 planned: the pump gives the 3 m3 and their solids.
  RI_QI(1, 1) = 3.0f;
  RI_SEDI(1, 1) = 3.0f * 50.0f / 1000000.0f;
  RI_PMPVOL(1, 1) = 10.0f;
  RI_POND(1, flw, sed);
  EXPECT_NEAR(m3(flw[1][2]), 3.0f, 1e-4f);
  EXPECT_EQ(RI_QI(1, 1), 0.0f);
  EXPECT_LE(sed[1][2], 3.0f * 50.0f / 1000000.0f);
  EXPECT_EQ(RI_SEDI(1, 1), 0.0f);
  // An initial volume above the capacity spills at the held concentration:
  // 1200 m3 at 100 mg/L, no inflow: 200 m3 carry 0.02 t.
  for (auto& r : flw) r[0] = r[1] = r[2] = 0.0f;
  RI_QI(1, 1) = 1200.0f;
  RI_SEDI(1, 1) = 1200.0f * 100.0f / 1000000.0f;
  RI_PMPVOL(1, 1) = 0.0f;
  RI_POND(1, flw, sed);
  EXPECT_NEAR(m3(flw[1][1]), 200.0f, 1e-2f);
  EXPECT_NEAR(sed[1][1], 0.02f, 1e-6f);
}

TEST_F(RiPond, ANearlyEmptyPondGivesAllThatWasPlanned) {
  // 25 m3 held, 5 m3 of seepage a step: the day's plan, made before the
  // HRUs were watered with it, pumps 10 m3 in steps 1 and 2 (10 m3 left
  // after step 1's pumping and seepage). The pond pumps before its losses
  // and keeps the 10 m3 of step 2 from step 1's seepage: it gives the
  // 20 m3 the HRUs received, and loses the other 5 m3.
  RI_K(1, 1) = 2.5f;
  RI_QI(1, 1) = 25.0f;
  RI_PMPVOL(1, 1) = 10.0f;
  RI_PMPVOL(1, 2) = 10.0f;
  RI_POND(1, flw, sed);
  EXPECT_NEAR(m3(flw[1][2]), 10.0f, 1e-4f);
  EXPECT_NEAR(m3(flw[2][2]), 10.0f, 1e-4f);
  EXPECT_EQ(RI_QI(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(RI_QLOSS_DAY(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(RI_QLOSS(1, 2), 5.0f);  // the nominal seepage for tomorrow's plan
}

TEST_F(RiPond, DayBalanceOfWaterAndSolids) {
  RI_K(1, 1) = 2.5f;
  RI_EVRSV(1, 1) = 0.5f;
  PET_DAY = 6.0f;
  RI_QI(1, 1) = 400.0f;
  RI_SEDI(1, 1) = 400.0f * 80.0f / 1000000.0f;
  double water_in = 0.0, solids_in = 0.0;
  for (int i = 1; i <= 24; ++i) {
    flw[i][0] = i >= 3 && i <= 8 ? 0.2f : 0.0f;
    sed[i][0] = i >= 3 && i <= 8 ? 0.05f : 0.0f;
    PRECIPDT(i + 1) = i >= 3 && i <= 8 ? 4.0f : 0.0f;
    if (i >= 14) RI_PMPVOL(1, i) = 30.0f;
    solids_in += static_cast<double>(sed[i][0]);
  }
  RI_POND(1, flw, sed);
  double out = 0.0, solids_out = 0.0;
  for (int i = 1; i <= 24; ++i) {
    water_in += static_cast<double>(m3(flw[i][0]));
    out += static_cast<double>(m3(flw[i][1])) + static_cast<double>(m3(flw[i][2]));
    solids_out += static_cast<double>(sed[i][1]) + static_cast<double>(sed[i][2]);
  }
  // The pond never empties here, so seepage and evaporation are their full
  // step values.
  ASSERT_GT(RI_QI(1, 1), 0.0f);
  const double losses = 24.0 * (static_cast<double>(RI_QLOSS(1, 1)) + static_cast<double>(RI_QLOSS(1, 2)));
  EXPECT_NEAR(water_in + 400.0, out + losses + static_cast<double>(RI_QI(1, 1)), 0.05);
  EXPECT_LE(solids_out + static_cast<double>(RI_SEDI(1, 1)), solids_in + 400.0 * 80e-6 + 1e-7);
  EXPECT_GT(solids_out, 0.0);
  // The day's losses and the solids settled are kept for the unit's
  // balance and close it.
  EXPECT_NEAR(static_cast<double>(RI_QLOSS_DAY(1, 1)), losses, 0.01);
  EXPECT_NEAR(solids_in + 400.0 * 80e-6,
              solids_out + static_cast<double>(RI_SED_CUMUL(1, 1)) + static_cast<double>(RI_SEDI(1, 1)),
              1e-6);
}

}  // namespace
