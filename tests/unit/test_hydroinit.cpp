// Hydrologic times and lag factors: times of concentration of the two HRUs
// of one subbasin and of the subbasin, delivery ratios, the release
// fractions of surface runoff, lateral and tile flow, bank storage, times
// that would divide by zero, and the sub-daily unit hydrographs with their
// warning.
#include <cmath>
#include <string>
#include <vector>

#include "initial_state_fixture.hpp"
#include "input/ttcoef.hpp"

namespace okav {
namespace {

using initest::contains;
using initest::fatal_message;

class Hydroinit : public initest::InitialStateTest {
 protected:
  void SetUp() override {
    InitialStateTest::SetUp();
    // Area fractions as the drainage-area step leaves them.
    SUB_FR(1) = 1.0f;
    HRU_DAFR(1) = 0.6f;
    HRU_DAFR(2) = 0.4f;
    HRU_SLP(2) = 0.05f;
    SOL_K(2, 1) = 40.0f;  // the most conductive layer of HRU 1
    LDRAIN(1) = 3;
  }
};

TEST_F(Hydroinit, TimesOfConcentrationOfTwoHrus) {
  HYDROINIT();
  // Overland: 0.0556 (50 x 0.1)^0.6 / slope^0.3.
  EXPECT_NEAR(T_OV(1), 0.581376f, 1e-5f);
  EXPECT_NEAR(T_OV(2), 0.358728f, 1e-5f);
  // The subbasin's time along its 2 km tributary over 10 km2 holds the value
  // of its last HRU.
  EXPECT_NEAR(SUB_TC(1), 0.911632f, 1e-5f);
  // Each HRU's share of the tributary and its own time over its own area.
  EXPECT_NEAR(CH_L1(1), 1.2f, 1e-6f);
  EXPECT_NEAR(CH_L1(2), 0.8f, 1e-6f);
  EXPECT_NEAR(TCONC(1), 0.934991f, 1e-5f);
  EXPECT_NEAR(TCONC(2), 0.606728f, 1e-5f);
  // Each delivery ratio against the subbasin's time as that HRU set it
  // (HRU 1's against 1.13428 h, not the final 0.91163 h).
  EXPECT_NEAR(DR_SUB(1), 0.907912f, 1e-5f);
  EXPECT_NEAR(DR_SUB(2), 0.815807f, 1e-5f);
  // Daily surface-runoff release with a lag coefficient of 4.
  EXPECT_NEAR(BRT(1), 0.986131f, 1e-5f);
  EXPECT_NEAR(BRT(2), 0.998630f, 1e-5f);
}

TEST_F(Hydroinit, SingleHruSubbasinAndReleasePerStep) {
  // One HRU that is the whole subbasin: its share of the tributary is the
  // whole of it and its delivery ratio the cap.
  HRU_COUNT = 1;
  HRU_FR(1) = 1.0f;
  HRU_DAFR(1) = 1.0f;
  TIME_STEP_OPTION = 2;  // sub-daily: released per 15-minute step
  TIME_STEP_MINUTES = 15;
  STEPS_PER_DAY = 96;
  HYDROINIT();
  EXPECT_FLOAT_EQ(CH_L1(1), 2.0f);
  EXPECT_FLOAT_EQ(TCONC(1), SUB_TC(1));
  EXPECT_EQ(DR_SUB(1), 0.95f);
  EXPECT_NEAR(BRT(1), 1.0f - std::exp(-4.0f / (TCONC(1) / 0.25f)), 1e-6f);

  // Run variant 2: no lag at all.
  SetUp();
  RUN_VARIANT_OPTION = 2;
  HYDROINIT();
  EXPECT_EQ(BRT(1), 1.0f);
  EXPECT_EQ(BRT(2), 1.0f);
}

TEST_F(Hydroinit, LateralAndTileFlowRelease) {
  LAT_TTIME(2) = 2.0f;  // days, given
  GDRAIN(1) = 24.0f;
  HYDROINIT();
  EXPECT_NEAR(LAT_TTIME(2), 1.0f - std::exp(-0.5f), 1e-6f);
  // Not given: 10.4 x 50 m / 40 mm/h of the most conductive layer.
  EXPECT_NEAR(LAT_TTIME(1), 1.0f - std::exp(-1.0f / 13.0f), 1e-6f);
  EXPECT_NEAR(TILE_TTIME(1), 1.0f - std::exp(-1.0f), 1e-6f);
  EXPECT_EQ(TILE_TTIME(2), 0.0f);  // no drains

  struct Case {
    int ldrain;
    float gdrain;
  };
  for (const Case& c : {Case{3, 0.01f}, Case{0, 24.0f}}) {
    SetUp();
    LDRAIN(1) = c.ldrain;
    GDRAIN(1) = c.gdrain;
    HYDROINIT();
    EXPECT_EQ(TILE_TTIME(1), 0.0f) << c.ldrain << " " << c.gdrain;
  }
}

TEST_F(Hydroinit, BankStorageOfTheMainChannel) {
  // No constant of its own: that of the subbasin's first HRU.
  HYDROINIT();
  EXPECT_EQ(ALPHA_BNK(1), 0.048f);
  EXPECT_NEAR(ALPHA_BNKE(1), 0.9531338f, 1e-6f);

  SetUp();
  ALPHA_BNK(1) = 0.2f;
  HYDROINIT();
  EXPECT_EQ(ALPHA_BNK(1), 0.2f);
  EXPECT_NEAR(ALPHA_BNKE(1), std::exp(-0.2f), 1e-7f);
}

TEST_F(Hydroinit, ChannelCoefficientsOfAReachThatWasRead) {
  // No reach read for subbasin 1: its coefficients stay 0.
  HYDROINIT();
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(PHI(i, 1), 0.0f) << i;

  // A main channel 10 m wide, 1 m deep, 5 km long: the coefficients of the
  // reach itself (the same whichever HRU of the subbasin computed them).
  SetUp();
  CH_W(2, 1) = 10.0f;
  CH_D(1) = 1.0f;
  CH_S(2, 1) = 0.001f;
  CH_N(2, 1) = 0.04f;
  CH_L2(1) = 5.0f;
  HYDROINIT();
  float phi[14];
  for (int i = 1; i <= 13; ++i) phi[i] = PHI(i, 1);
  EXPECT_NEAR(phi[1], 8.0f, 1e-5f);  // bottom 6 m, side slope 2: 6 x 1 + 2 x 1
  TTCOEF(1);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(PHI(i, 1), phi[i]) << i;
}

TEST_F(Hydroinit, TimesThatWouldDivideByZeroEndTheRun) {
  // No overland roughness and no tributary: a time of concentration of 0.
  OV_N(1) = 0.0f;
  CH_L1(1) = 0.0f;
  std::string m = fatal_message([] { HYDROINIT(); });
  EXPECT_TRUE(contains(m, "subbasin 1")) << m;
  EXPECT_TRUE(contains(m, "time of concentration is 0")) << m;

  SetUp();
  CH_S(1, 1) = 0.0f;
  m = fatal_message([] { HYDROINIT(); });
  EXPECT_TRUE(contains(m, "subbasin 1: the tributary channel has no slope")) << m;

  SetUp();
  SUB_FR(1) = 0.0f;
  m = fatal_message([] { HYDROINIT(); });
  EXPECT_TRUE(contains(m, "subbasin 1: the subbasin has no area")) << m;

  SetUp();
  for (int l = 1; l <= 2; ++l) SOL_K(l, 2) = 0.0f;
  m = fatal_message([] { HYDROINIT(); });
  EXPECT_TRUE(contains(m, "HRU 2 (subbasin 1)")) << m;
  EXPECT_TRUE(contains(m, "lateral flow travel time")) << m;

  SetUp();
  TIME_STEP_OPTION = 3;
  TIME_STEP_MINUTES = 0;
  m = fatal_message([] { HYDROINIT(); });
  EXPECT_TRUE(contains(m, "sub-daily time step")) << m;

  // A step that does not fill the day with whole steps (7 x 205 minutes and
  // 5 left over); daily runs never use the step.
  SetUp();
  TIME_STEP_OPTION = 2;
  TIME_STEP_MINUTES = 205;
  STEPS_PER_DAY = 1440 / 205;
  m = fatal_message([] { HYDROINIT(); });
  EXPECT_TRUE(contains(m, "205 minutes, does not divide the day")) << m;
  SetUp();
  TIME_STEP_OPTION = 1;
  TIME_STEP_MINUTES = 205;
  HYDROINIT();
}

// Unit hydrographs of four subbasins without HRUs, hourly steps.
class UnitHydrograph : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.subbasin = 4, .steps = 24});
    TIME_STEP_OPTION = 2;
    TIME_STEP_MINUTES = 60;
    STEPS_PER_DAY = 24;
  }
  void TearDown() override {
    reset_state();
    set_fatal_throws(false);
  }
  // Runs the derivation and returns what it wrote to the console.
  std::string run(const std::vector<float>& tc) {
    for (int s = 1; s <= 4; ++s) SUB_TC(s) = tc[static_cast<std::size_t>(s - 1)];
    testing::internal::CaptureStdout();
    HYDROINIT();
    return testing::internal::GetCapturedStdout();
  }
  static void expect_sums_to_one(int s) {
    float sum = 0.0f;
    for (int k = 1; k <= ITB(s); ++k) sum += UH(s, k);
    EXPECT_NEAR(sum, 1.0f, 1e-5f) << "subbasin " << s;
    for (int k = ITB(s) + 1; k <= UH.extent(2); ++k) EXPECT_EQ(UH(s, k), 0.0f);
  }
};

TEST_F(UnitHydrograph, Triangular) {
  EXPECT_EQ(run({10.0f, 0.0f, 1.0f, 100.0f}), "");
  // 10 h: time base 6.5 h (7 steps), peak at 2.4375 h (step 2).
  ASSERT_EQ(ITB(1), 7);
  const float ord[7] = {0.25f, 0.75f, 0.9f, 0.7f, 0.5f, 0.3f, 0.1f};
  for (int k = 1; k <= 7; ++k) EXPECT_NEAR(UH(1, k), ord[k - 1] / 3.5f, 1e-6f) << k;
  // 0 h and 1 h: two steps of one half each.
  for (int s : {2, 3}) {
    ASSERT_EQ(ITB(s), 2) << s;
    EXPECT_FLOAT_EQ(UH(s, 1), 0.5f);
    EXPECT_FLOAT_EQ(UH(s, 2), 0.5f);
  }
  // 100 h: the time base is held at 48 h, the peak at step 18.
  ASSERT_EQ(ITB(4), 48);
  for (int k = 1; k < 48; ++k) {
    if (k < 18) {
      EXPECT_LT(UH(4, k), UH(4, k + 1)) << k;
    } else if (k > 18) {
      EXPECT_GT(UH(4, k), UH(4, k + 1)) << k;
    }
  }
  for (int s = 1; s <= 4; ++s) expect_sums_to_one(s);
}

TEST_F(UnitHydrograph, GammaWithItsWarning) {
  UH_METHOD_OPTION = 2;
  UH_GAMMA_SHAPE = 1.0f;
  // Only the 100-hour subbasin reaches two days of ordinates.
  EXPECT_EQ(run({10.0f, 100.0f, 10.0f, 0.0f}), " Unit Hydrograph duration is too long\n");
  EXPECT_EQ(ITB(1), 26);  // q at step 26, 13 exp(-12), is the first at most 1e-4
  EXPECT_EQ(ITB(3), 26);
  EXPECT_EQ(ITB(2), 48);  // cut at 2 x 24 ordinates
  EXPECT_EQ(ITB(4), 13);  // peak at step 1: 13 exp(-12) again
  // Ordinates of the shape (k / 2) exp(1 - k / 2) by trapezoids.
  const float q1 = 0.5f * std::exp(0.5f);
  EXPECT_NEAR(UH(1, 1) / UH(1, 2), (q1 / 2.0f) / ((1.0f + q1) / 2.0f), 1e-5f);
  for (int s = 1; s <= 4; ++s) expect_sums_to_one(s);
}

TEST_F(UnitHydrograph, GammaShapeZeroRunsToTheCut) {
  UH_METHOD_OPTION = 2;
  UH_GAMMA_SHAPE = 0.0f;
  const std::string out = run({10.0f, 10.0f, 10.0f, 10.0f});
  std::string four;
  for (int k = 0; k < 4; ++k) four += " Unit Hydrograph duration is too long\n";
  EXPECT_EQ(out, four);
  for (int s = 1; s <= 4; ++s) {
    ASSERT_EQ(ITB(s), 48);
    EXPECT_NEAR(UH(s, 1), 0.5f * UH(s, 2), 1e-7f);
    EXPECT_FLOAT_EQ(UH(s, 2), UH(s, 48));
    expect_sums_to_one(s);
  }
}

TEST_F(UnitHydrograph, NoneInDailyModesAndAShortestOneForANonPositiveBase) {
  TIME_STEP_OPTION = 1;
  EXPECT_EQ(run({10.0f, 100.0f, 0.0f, 1.0f}), "");
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(ITB(s), 0);
  EXPECT_EQ(UH(1, 1), 0.0f);

  // A time-base adjustment that leaves no time base: the two-step hydrograph.
  TIME_STEP_OPTION = 2;
  UH_TIMEBASE_ADJ = -20.0f;
  run({10.0f, 0.0f, 0.0f, 0.0f});
  EXPECT_EQ(ITB(1), 2);
  EXPECT_FLOAT_EQ(UH(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(UH(1, 2), 0.5f);
}

}  // namespace
}  // namespace okav
