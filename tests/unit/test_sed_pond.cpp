// Sedimentation pond of an urban sedimentation-filtration unit and the
// orifice formula: worked steps from the equations and the pond's water and
// solids balance.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

TEST(PipeFlow, OrificeEquation) {
  EXPECT_NEAR(PIPEFLOW(100.0, 500.0), 0.0147521, 1e-7);
  EXPECT_EQ(PIPEFLOW(100.0, 0.0), 0.0);
  EXPECT_EQ(PIPEFLOW(0.0, 500.0), 0.0);
}

// Subbasin 1 of 100 ha (the whole watershed) with one pond of 100 m2 in a
// day of four 60-minute steps; traps on as in a run.
struct SedPond : ::testing::Test {
  float flw[5][3] = {};
  float sed[5][3] = {};
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.subbasin = 1, .steps = 4});
    CMD_NUM1 = 1;
    STEPS_PER_DAY = 4;
    TIME_STEP_MINUTES = 60;
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    SP_SA(1, 1) = 100.0f;
    SP_PVOL(1, 1) = 100.0f;  // crest 1 m above the bottom
    SP_BPW(1, 1) = 1.0f;
    SP_PD(1, 1) = 100.0f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  // m3 per mm of the table's depths: (100 ha - 0.01 ha) x 10.
  static double mm() { return (100.0 - 0.01) * 10.0; }
  double water(int i, int q) const { return static_cast<double>(flw[i][q]) * mm(); }
};

TEST_F(SedPond, DryDayLeavesAnEmptyPondAlone) {
  SP_QI(1, 1) = 0.0005f;  // below the 0.001 m3 of a wet step
  SP_SEDI(1, 1) = 50.0f;
  SP_K(1, 1) = 10.0f;
  flw[2][1] = flw[2][2] = sed[3][1] = 9.0f;
  SED_POND(1, flw, sed);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(flw[i][0], 0.0f);
    EXPECT_EQ(flw[i][1], 0.0f);
    EXPECT_EQ(flw[i][2], 0.0f);
    EXPECT_EQ(sed[i][1], 0.0f);
    EXPECT_EQ(sed[i][2], 0.0f);
  }
  EXPECT_EQ(SP_QI(1, 1), 0.0005f);  // no seepage, evaporation or outflow
  EXPECT_EQ(SP_SEDI(1, 1), 0.0f);
}

TEST_F(SedPond, WeirOfOneMetreUnderATenthOfAMetre) {
  // A pond of 1 ha at its crest of 1 m takes 100 mm of rain (1000 m3): a
  // head of 0.1 m over a 1 m crest passes 1.8 x 0.98 x 0.1^1.5 x 3600 =
  // 200.817 m3 in the hour, less than the 1000 m3 above the crest.
  SP_SA(1, 1) = 10000.0f;
  SP_PVOL(1, 1) = 10000.0f;
  SP_QI(1, 1) = 10000.0f;
  SP_PD(1, 1) = 0.0f;  // no orifice
  PRECIPDT(2) = 100.0f;
  SED_POND(1, flw, sed);
  const double d = (100.0 - 1.0) * 10.0;
  EXPECT_NEAR(static_cast<double>(flw[1][2]) * d, 200.817, 0.002);
  EXPECT_NEAR(static_cast<double>(flw[1][0]) * d, 1000.0, 1e-3);
  // Later steps: still above the crest, spilling less each hour.
  EXPECT_GT(flw[2][2], 0.0f);
  EXPECT_LT(flw[2][2], flw[1][2]);
}

TEST_F(SedPond, CrestSpillCappedAtTheWaterAboveTheCrest) {
  // At its crest, 20 m3 of inflow: the weir formula passes more than the
  // 20 m3 above the crest in an hour, so the bypass is exactly 20 m3.
  SP_QI(1, 1) = 100.0f;
  SP_PD(1, 1) = 0.0f;
  flw[1][0] = static_cast<float>(20.0 / mm());
  SED_POND(1, flw, sed);
  EXPECT_NEAR(water(1, 2), 20.0, 1e-3);
  EXPECT_NEAR(SP_QI(1, 1), 100.0f, 1e-3f);
}

TEST_F(SedPond, TenthDrainBelowTheTopOfThePipeAndOrificeAbove) {
  // 5 m3 over 100 m2 stand 50 mm deep, below the top of a 100 mm pipe: a
  // tenth drains each hour.
  SP_QI(1, 1) = 5.0f;
  PRECIPDT(2) = 0.0f;
  flw[1][0] = 1e-3f;  // a wet step
  SED_POND(1, flw, sed);
  const double vin = static_cast<double>(1e-3f * 10.0f) * (100.0 - 0.01);
  EXPECT_NEAR(water(1, 1), static_cast<double>(0.1f) * (5.0 + vin), 1e-4);
  // 60 m3 stand 0.6 m: the head over the pipe's centre is 550 mm.
  SP_QI(1, 1) = 60.0f;
  flw[1][0] = 1e-3f;
  SED_POND(1, flw, sed);
  const double v = 60.0 + vin;
  const double hd = v / 100.0 * 1000.0 - 50.0;
  EXPECT_NEAR(water(1, 1), PIPEFLOW(100.0, hd) * 3600.0, 1e-3);
  // At six-hour steps the formula's volume exceeds the water held: the pond
  // empties and reports only what it held.
  TIME_STEP_MINUTES = 360;
  SP_QI(1, 1) = 60.0f;
  flw[1][0] = 1e-3f;
  SED_POND(1, flw, sed);
  EXPECT_NEAR(water(1, 1), v, 1e-3);
  EXPECT_FLOAT_EQ(SP_QI(1, 1), 0.0f);
}

TEST_F(SedPond, SettlingCappedInShallowWaterAndBalancesKept) {
  // 20 m3 (0.2 m deep) at 500 mg/L, settling towards 20 mg/L at the capped
  // rate of 134.8 a day; inflow 5 m3 with 5 kg of solids each step.
  SP_QI(1, 1) = 20.0f;
  SP_SEDI(1, 1) = 500.0f;
  SP_SEDE(1, 1) = 20.0f;
  SP_K(1, 1) = 1.0f;
  SUB_ETDAY(1) = 4.0f;
  for (int i = 1; i <= 4; ++i) {
    flw[i][0] = static_cast<float>(5.0 / mm());
    sed[i][0] = 0.005f;
    PRECIPDT(i + 1) = 2.0f;
  }
  double water_in = 0.0, solids_in = 0.0;
  for (int i = 1; i <= 4; ++i) solids_in += static_cast<double>(sed[i][0]);
  const double held0 = 20.0, solids0 = 20.0 * 500.0 * 1e-6;
  SED_POND(1, flw, sed);
  double out = 0.0, spill = 0.0, solids_out = 0.0;
  for (int i = 1; i <= 4; ++i) {
    water_in += water(i, 0);
    out += water(i, 1);
    spill += water(i, 2);
    solids_out += static_cast<double>(sed[i][1]) + static_cast<double>(sed[i][2]);
  }
  // Water: in (runoff and rain) = out + bypass + seepage + evaporation +
  // change held; seepage 0.1 m3 and evaporation 100 x 4 / 1000 / 24 m3 an
  // hour.
  const double losses = 4.0 * (0.1 + 100.0 * 4.0 / 1000.0 / 24.0);
  EXPECT_NEAR(water_in, 4.0 * (5.0 + 0.2), 1e-3);
  EXPECT_NEAR(water_in + held0, out + spill + losses + static_cast<double>(SP_QI(1, 1)), 1e-3);
  // Solids: what leaves and what is held never exceed what came in and was
  // held; settling took the rest.
  const double held_end =
      static_cast<double>(SP_SEDI(1, 1)) * static_cast<double>(SP_QI(1, 1)) * 1e-6;
  EXPECT_LE(solids_out + held_end, solids_in + solids0 + 1e-9);
  EXPECT_GT(solids_out, 0.0);
  // The day's losses and the solids settled are kept for the unit's
  // balance and close it.
  EXPECT_NEAR(static_cast<double>(SP_QLOSS_DAY(1, 1)), losses, 1e-4);
  EXPECT_NEAR(solids_in + solids0,
              solids_out + static_cast<double>(SP_SED_CUMUL(1, 1)) + held_end, 1e-8);
}

TEST_F(SedPond, ShallowWaterSettlesAtTheCappedRate) {
  // 25 m3 (0.25 m deep) at 500 mg/L drain through an 85 mm pipe; the rate
  // 41.1 x 0.25^-0.999 = 164 a day is capped at 134.8, over the time the
  // water left takes at the step's outflow.
  SP_QI(1, 1) = 25.0f;
  SP_SEDI(1, 1) = 500.0f;
  SP_PD(1, 1) = 85.0f;
  SED_POND(1, flw, sed);
  const double qo = water(1, 1);
  ASSERT_GT(qo, 20.0);
  ASSERT_LT(qo, 25.0);
  const double left = 25.0 - qo;
  const double days = left / qo / 4.0;
  const double c = static_cast<double>(sed[1][1]) / qo * 1e6;
  EXPECT_NEAR(c, 500.0 * std::exp(-134.8 * days), 0.005 * c);
}

TEST_F(SedPond, EmptiedByLossesSettlesOverOneStepWithoutDividingByZero) {
  // Seepage takes more than the pond holds in a wet step: no outflow, the
  // concentration settles over one step and nothing is held.
  SP_QI(1, 1) = 1.0f;
  SP_SEDI(1, 1) = 500.0f;
  SP_SEDE(1, 1) = 10.0f;
  SP_K(1, 1) = 100.0f;  // 10 m3 an hour
  sed[1][0] = 0.001f;
  flw[1][0] = static_cast<float>(1.0 / mm());
  SED_POND(1, flw, sed);
  EXPECT_EQ(flw[1][1], 0.0f);
  EXPECT_EQ(SP_QI(1, 1), 0.0f);
  EXPECT_TRUE(std::isfinite(SP_SEDI(1, 1)));
}

}  // namespace
