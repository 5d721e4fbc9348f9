// Sand filter of an urban sedimentation-filtration unit: its water steps
// (dry, overfilled, Green and Ampt, Darcy, drain pipe), the bed's removal
// efficiency, and the day's water and solids balance.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

constexpr double f32(float v) { return static_cast<double>(v); }

TEST(FilterRemoval, CleanBedEfficiencies) {
  // Particles of 0.001 mm and 2.65 g/cm3, grains of 0.762 mm, a bed of
  // 457 mm at porosity 0.45 and attachment 0.5, water at 20 degrees C
  // (viscosity 0.010297 g/(cm s)).
  const double dp = f32(0.001f / 10.0f), dc = f32(0.762f / 10.0f);
  struct Case {
    double u, temp, e, tol;
  };
  const double cap = 1.0 - std::exp(-1.5 * (1.0 - f32(0.45f)) * f32(0.5f) * f32(0.99f) * 457.0 /
                                    f32(0.762f));
  for (const Case c : {Case{0.01, 20.0, 0.9155, 5e-5},   // settling-led
                       Case{0.1, 20.0, 0.2701, 5e-5},    // settling at its floor
                       Case{0.0005, 20.0, cap, 1e-12},   // slow filtration: eta 0.99
                       Case{0.0005, 0.0, cap, 1e-12}}) {
    SCOPED_TRACE(c.u);
    EXPECT_NEAR(filter_removal(c.u, c.temp, dp, dc, f32(2.65f), f32(0.5f), f32(0.45f), 457.0,
                               f32(0.762f)),
                c.e, c.tol);
  }
  // Large particles on small grains: every capture term counts as 0.99.
  EXPECT_NEAR(filter_removal(0.01, 20.0, 0.05, 0.01, 2.65, 0.5, 0.45, 457.0, 0.1),
              1.0 - std::exp(-1.5 * 0.55 * 0.5 * f32(0.99f) * 457.0 / 0.1), 1e-12);
}

// Subbasin 1 of 100 ha with one filter of 100 m2, half of it media 457 mm
// deep at porosity 0.45 (10.2825 m3 of pores), ponding up to 1 m (100 m3),
// in a day of four 60-minute steps; traps on as in a run.
struct SandFilter : ::testing::Test {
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
    FT_SA(1, 1) = 100.0f;
    FT_FSA(1, 1) = 0.5f;
    FT_H(1, 1) = 1000.0f;
    FT_DEP(1, 1) = 457.0f;
    FT_K(1, 1) = 1.0f;
    FT_POR(1, 1) = 0.45f;
    FT_PD(1, 1) = 100.0f;
    FT_DP(1, 1) = 0.001f;
    FT_DC(1, 1) = 0.762f;
    TSS_DEN(1, 1) = 2.65f;
    FT_ALP(1, 1) = 0.5f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  // m3 per mm of the tables' depths: (100 ha - 0.01 ha) x 10.
  static double mm() { return (100.0 - 0.01) * 10.0; }
  double water(int i, int q) const { return f32(flw[i][q]) * mm(); }
  static double sw_max() { return f32(0.457f) * 100.0 * 0.5 * f32(0.45f); }
  double held() const { return f32(FT_QPND(1, 1)) + f32(FT_QSW(1, 1)); }
};

TEST_F(SandFilter, EmptyDayAndTinyInflowPassNothing) {
  // Rows 2 and 3 are written whatever the caller left there; an inflow
  // below 0.001 m3 onto an empty filter is neither held nor passed.
  flw[2][1] = flw[2][2] = sed[3][2] = 7.0f;
  flw[3][0] = 5e-7f;  // 0.0005 m3
  SAND_FILTER(1, flw, sed);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(flw[i][1], 0.0f);
    EXPECT_EQ(flw[i][2], 0.0f);
    EXPECT_EQ(sed[i][1], 0.0f);
    EXPECT_EQ(sed[i][2], 0.0f);
  }
  EXPECT_EQ(flw[3][0], 5e-7f);
  EXPECT_EQ(held(), 0.0);
  EXPECT_EQ(FT_QOUT(1, 1), 0.0f);
  EXPECT_EQ(FT_FC(1, 1), 0);
}

TEST_F(SandFilter, OverfilledPondSpillsTheVolumeAboveItsDepth) {
  // 90 m3 ponded and 200 mm of rain on the 100 m2 (20 m3): 10 m3 above the
  // 100 m3 the pond holds leave as bypass, with the inflow's concentration
  // of solids (2 kg in 20 m3 of inflow).
  FT_QPND(1, 1) = 90.0f;
  PRECIPDT(2) = 200.0f;
  sed[1][0] = 0.002f;
  SAND_FILTER(1, flw, sed);
  EXPECT_NEAR(water(1, 0), 20.0, 1e-4);
  EXPECT_NEAR(water(1, 2), 10.0, 1e-4);
  EXPECT_NEAR(f32(sed[1][2]), 0.002 / 20.0 * 10.0, 1e-9);
  EXPECT_EQ(flw[2][2], 0.0f);
}

TEST_F(SandFilter, GreenAndAmptStepCarriesItsInfiltrationTruncated) {
  // Only the last step is wet: 33.3 mm of rain ponds on the empty media and
  // the Green and Ampt iteration reaches 12.93 mm, carried as 12.
  PRECIPDT(5) = 33.3f;
  SAND_FILTER(1, flw, sed);
  EXPECT_EQ(FT_FC(1, 1), 12);
  // Nothing drains from a media that was not draining.
  EXPECT_EQ(flw[4][1], 0.0f);
  // The rate K (head / F + 1) over the media's 50 m2 went into the media.
  const double head = 41.52996 + 33.3;
  const double qinf = 1.0 * (head / 12.93 + 1.0) / 1000.0 * 50.0;
  EXPECT_NEAR(f32(FT_QSW(1, 1)), qinf, 2e-3);
  EXPECT_NEAR(f32(FT_QPND(1, 1)) + f32(FT_QSW(1, 1)), 3.33, 1e-5);
}

TEST_F(SandFilter, SaturatedMediaPassesDarcyFlowUnderThePondedHead) {
  // A full media under 50 m3 (500 mm) at 10 mm/h: 10 x 957 / 457 mm an hour
  // over the 50 m2 of media.
  FT_K(1, 1) = 10.0f;
  FT_QSW(1, 1) = static_cast<float>(sw_max());
  FT_QPND(1, 1) = 50.0f;
  FT_QOUT(1, 1) = 1.0f;
  SAND_FILTER(1, flw, sed);
  const double darcy = 10.0 * (457.0 + 500.0) / 457.0 / 1000.0 * 50.0;
  EXPECT_NEAR(water(1, 1), darcy, 1e-4);
  EXPECT_EQ(flw[1][2], 0.0f);
}

TEST_F(SandFilter, DarcyFlowLargerThanTheWaterHeldTakesOnlyThat) {
  // A saturated media at 2000 mm/h under 1 m3 of pond: the flow of the step
  // would be 102 m3; the media and the pond give their 11.28 m3 and the
  // media stays at 0.
  FT_K(1, 1) = 2000.0f;
  FT_QSW(1, 1) = static_cast<float>(sw_max());
  FT_QPND(1, 1) = 1.0f;
  SAND_FILTER(1, flw, sed);
  EXPECT_NEAR(water(1, 1), f32(static_cast<float>(sw_max())) + 1.0, 1e-3);
  EXPECT_EQ(FT_QSW(1, 1), 0.0f);
  EXPECT_EQ(FT_QPND(1, 1), 0.0f);
  // With a drain pipe the emptied unit puts no negative head on it (the
  // traps are on) and the pipe without head passes nothing.
  FT_QSW(1, 1) = static_cast<float>(sw_max());
  FT_QPND(1, 1) = 1.0f;
  SF_PTP(1, 1) = 1;
  FT_PD(1, 1) = 254.0f;
  SAND_FILTER(1, flw, sed);
  EXPECT_GE(FT_QSW(1, 1), 0.0f);
  EXPECT_GE(FT_QPND(1, 1), 0.0f);
}

TEST_F(SandFilter, DrainPipeCapsTheOutflowAndTheStepIsBalancedAgain) {
  // A full media under 50 m3 at 100 mm/h would drain 10.47 m3 an hour; a
  // 10 mm pipe under the head of the media and the pond left passes far
  // less, and the step is balanced again from its start: the pond loses
  // only what the pipe passed, the media stays full.
  FT_K(1, 1) = 100.0f;
  FT_QSW(1, 1) = static_cast<float>(sw_max());
  FT_QPND(1, 1) = 50.0f;
  SF_PTP(1, 1) = 1;
  FT_PD(1, 1) = 10.0f;
  SAND_FILTER(1, flw, sed);
  const double darcy = 100.0 * (457.0 + 500.0) / 457.0 / 1000.0 * 50.0;
  const double media = f32(static_cast<float>(sw_max()));
  const double head = (media / 50.0 / f32(0.45f) + (50.0 - darcy) / 100.0) * 1000.0;
  const double cap = PIPEFLOW(10.0, head) * 3600.0;
  EXPECT_NEAR(water(1, 1), cap, 1e-4);
  double out = 0.0;
  for (int i = 1; i <= 4; ++i) out += water(i, 1);
  EXPECT_NEAR(f32(FT_QPND(1, 1)) + out, 50.0, 1e-3);
  EXPECT_FLOAT_EQ(FT_QSW(1, 1), static_cast<float>(media));
}

TEST_F(SandFilter, DayKeepsItsWaterAndSolids) {
  // A wet day over a part-full filter at 20 mm/h with evaporation: water in
  // (runoff and rain) = outflow + bypass + evaporation + change held;
  // solids in = out + bypass + retained + change held.
  FT_K(1, 1) = 20.0f;
  FT_QSW(1, 1) = 6.0f;
  FT_QPND(1, 1) = 20.0f;
  FT_QOUT(1, 1) = 0.5f;
  FT_SEDPND(1, 1) = 0.003f;
  SUB_ETDAY(1) = 6.0f;
  SUB_HHWTMP(1, 1) = 20.0f;  // only the first step's water is warm
  const float runoff[5] = {0.0f, 0.06f, 0.0f, 0.2f, 0.0f};
  for (int i = 1; i <= 4; ++i) {
    flw[i][0] = runoff[i];
    sed[i][0] = 0.004f * runoff[i];
    PRECIPDT(i + 1) = 3.0f;
  }
  const double held0 = held(), store0 = f32(FT_SEDPND(1, 1));
  double solids_in = 0.0;
  for (int i = 1; i <= 4; ++i) solids_in += f32(sed[i][0]);
  SAND_FILTER(1, flw, sed);
  double in = 0.0, out = 0.0, spill = 0.0, solids_out = 0.0;
  for (int i = 1; i <= 4; ++i) {
    in += water(i, 0);
    out += water(i, 1);
    spill += water(i, 2);
    solids_out += f32(sed[i][1]) + f32(sed[i][2]);
  }
  EXPECT_NEAR(in, 0.26 * mm() + 4.0 * 0.3, 1e-3);
  EXPECT_GT(out, 0.0);
  EXPECT_GT(spill, 0.0);
  EXPECT_GT(f32(FT_QEVAP_DAY(1, 1)), 0.0);
  EXPECT_NEAR(in + held0, out + spill + f32(FT_QEVAP_DAY(1, 1)) + held(), 1e-3);
  EXPECT_GT(f32(FT_SED_CUMUL(1, 1)), 0.0);
  EXPECT_NEAR(solids_in + store0,
              solids_out + f32(FT_SED_CUMUL(1, 1)) + f32(FT_SEDPND(1, 1)), 1e-8);
}

TEST_F(SandFilter, BypassSolidsAreThoseThatLeftTheStore) {
  // A bypass of less than 0.001 m3 still reports the solids that left the
  // store: 0.0005 m3 of rain with 1 g over a full pond.
  FT_QPND(1, 1) = 100.0f;
  FT_SEDPND(1, 1) = 0.01f;
  PRECIPDT(2) = 0.005f;
  sed[1][0] = 1e-6f;
  SAND_FILTER(1, flw, sed);
  ASSERT_GT(water(1, 2), 0.0);
  ASSERT_LT(water(1, 2), 0.001);
  EXPECT_GT(sed[1][2], 0.0f);
  EXPECT_LE(sed[1][2], 1e-6f);
  // Without inflow a pond above its depth spills at the concentration of
  // the water ponded at the end of the step: 1 m3 of the 100 m3 less what
  // the media took (under 1 m3), 10 kg in the pond.
  FT_QPND(1, 1) = 101.0f;
  FT_SEDPND(1, 1) = 0.01f;
  PRECIPDT(2) = 0.0f;
  flw[1][0] = 0.0f;
  sed[1][0] = 0.0f;
  SAND_FILTER(1, flw, sed);
  EXPECT_NEAR(water(1, 2), 1.0, 1e-4);
  EXPECT_GT(f32(sed[1][2]), 0.01 / 100.0);
  EXPECT_LT(f32(sed[1][2]), 0.01 / 99.0);
}

}  // namespace
