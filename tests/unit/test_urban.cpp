// Urban runoff quality: the regression storm loads, the daily and sub-daily
// build-up and wash-off of solids on impervious surfaces and street
// sweeping, worked by hand from the equations on one urban HRU.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "land/hru_day.hpp"
#include "land/urban/urban_loads.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// One urban HRU of 100 ha (1 km2) in subbasin 1, of urban land type 1,
// on a day of four 360-minute steps; traps on as in a run.
struct Urban : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .steps = 4, .urban_db = 1});
    HRU_COUNT = 1;
    SUBBASIN_COUNT = 1;
    CUR_HRU = 1;
    HRU_SUB(1) = 1;
    HRU_KM(1) = 1.0f;
    HRU_HA(1) = 100.0f;
    IREG(1) = 1;
    URBLU(1) = 1;
    IURBAN(1) = 2;
    FIMP(1) = 0.5f;
    CURBDEN(1) = 0.2f;
    URBCOEF(1) = 0.18f;
    DIRTMX(1) = 1000.0f;
    THALF(1) = 2.0f;
    TNCONC(1) = 2000.0f;
    TPCONC(1) = 500.0f;
    TNO3CONC(1) = 500.0f;
    TCONC(1) = 1.0f;
    STEPS_PER_DAY = 4;
    TIME_STEP_MINUTES = 360;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  // The day's loads before the urban step: sediment 2 t in its classes,
  // nutrients in kg/ha.
  void set_loads() {
    SEDYLD(1) = 2.0f;
    SANYLD(1) = 0.4f;
    SILYLD(1) = 0.6f;
    CLAYLD(1) = 0.5f;
    SAGYLD(1) = 0.3f;
    LAGYLD(1) = 0.2f;
    SURQNO3(1) = 0.1f;
    SEDORGN(1) = 0.2f;
    SEDORGP(1) = 0.04f;
    SURQSOLP(1) = 0.02f;
  }
  static float classes() { return SANYLD(1) + SILYLD(1) + CLAYLD(1) + SAGYLD(1) + LAGYLD(1); }
  static bool loads_not_negative() {
    return SEDYLD(1) >= 0.0f && SANYLD(1) >= 0.0f && SILYLD(1) >= 0.0f && CLAYLD(1) >= 0.0f &&
           SAGYLD(1) >= 0.0f && LAGYLD(1) >= 0.0f && SURQNO3(1) >= 0.0f && SEDORGN(1) >= 0.0f &&
           SEDORGP(1) >= 0.0f && SURQSOLP(1) >= 0.0f;
  }
};

// ---- REGRES ----

TEST_F(Urban, RegressionLoadsFromTheRegionalTable) {
  // 25.4 mm (1 in) on 2.589 km2 (1 square mile) half impervious, region 1:
  // 1778 x 0.5^0.728 x 51^0.157 x 2.367 / 2.205 kg.
  PRECIP_DAY = 25.4f;
  HRU_KM(1) = 2.589f;
  EXPECT_NEAR(REGRES(2), 2136.29f, 0.05f);
  // Region 2, nitrogen: 50.8 mm (2 in) on 5.178 km2 half impervious (1
  // square mile): 4.04 x 2^0.936 x 1^0.937 x 51^0.692 x 1.373 / 2.205 kg.
  IREG(1) = 2;
  PRECIP_DAY = 50.8f;
  HRU_KM(1) = 5.178f;
  EXPECT_NEAR(REGRES(3), 73.1216f, 0.002f);
  // Codes outside the table give nothing.
  for (int k : {0, 1, 5}) EXPECT_EQ(REGRES(k), 0.0f) << k;
}

TEST_F(Urban, RegressionMethodReplacesTheImperviousShare) {
  IURBAN(1) = 1;
  TWASH(1) = 3.0f;
  PRECIP_DAY = 25.4f;
  SURFQ(1) = 5.0f;
  set_loads();
  const float ls = REGRES(2), ln = REGRES(3), lp = REGRES(4);
  URBAN();
  // a = 100 ha, f = 0.5.
  EXPECT_FLOAT_EQ(SEDYLD(1), 0.001f * ls * 0.5f + 1.0f);
  EXPECT_FLOAT_EQ(SILYLD(1), 0.001f * ls * 0.5f + 0.3f);
  EXPECT_FLOAT_EQ(SANYLD(1), 0.2f);
  EXPECT_FLOAT_EQ(CLAYLD(1), 0.25f);
  EXPECT_FLOAT_EQ(SAGYLD(1), 0.15f);
  EXPECT_FLOAT_EQ(LAGYLD(1), 0.1f);
  EXPECT_NEAR(classes(), SEDYLD(1), 1e-5f * SEDYLD(1));
  EXPECT_FLOAT_EQ(SEDORGN(1), 0.7f * ln / 100.0f * 0.5f + 0.1f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.3f * ln / 100.0f * 0.5f + 0.05f);
  EXPECT_FLOAT_EQ(SEDORGP(1), 0.75f * lp / 100.0f * 0.5f + 0.02f);
  EXPECT_FLOAT_EQ(SURQSOLP(1), 0.25f * lp / 100.0f * 0.5f + 0.01f);
  EXPECT_EQ(TWASH(1), 3.0f);  // the regression leaves the build-up alone
}

// The thresholds of both daily methods and the codes that do nothing.
TEST_F(Urban, DailyThresholdsAndOtherCodes) {
  struct Case {
    int code;
    float rain, runoff;
    float twash_after;  // from 3 days
    bool loads_change;
  };
  const Case cases[] = {
      {1, 0.1f, 5.0f, 3.0f, false},   // rain of exactly 0.1 mm
      {1, 10.0f, 0.1f, 3.0f, false},  // runoff of exactly 0.1 mm
      {1, 0.11f, 0.11f, 3.0f, true},
      {2, 10.0f, 0.1f, 4.0f, false},  // a dry day even with rain
      {2, 0.0f, 0.11f, -1.0f, true},  // washes off
      {0, 25.0f, 5.0f, 3.0f, false},
      {3, 25.0f, 5.0f, 3.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " rain " << c.rain << " runoff " << c.runoff);
    IURBAN(1) = c.code;
    TWASH(1) = 3.0f;
    PRECIP_DAY = c.rain;
    SURFQ(1) = c.runoff;
    PEAK_FLOW_RATE = 1.0f;
    HALFHR_RAIN_FRAC_DAY = 0.5f;
    set_loads();
    URBAN();
    if (c.twash_after >= 0.0f) {
      EXPECT_EQ(TWASH(1), c.twash_after);
    } else {
      EXPECT_LT(TWASH(1), 3.0f);
    }
    EXPECT_EQ(SURQNO3(1) != 0.1f, c.loads_change);
    EXPECT_EQ(SEDYLD(1) != 2.0f, c.loads_change);
  }
}

TEST_F(Urban, WashOffOfADailyStorm) {
  // Build-up of 2 days at THALF 2: 500 kg per curb km. Peak 1 m3/s on 1 km2
  // is 3.6 mm/h, wash-off rate 0.648 per hour; half the rain in the wettest
  // half hour gives a decay of 2 ln 2 per hour and a duration of
  // 4.605 / 1.38629 + 1 = 4.3218 h; exponent 2.80053; 30.389 kg per curb km
  // left, TWASH = 2 x 30.389 / 969.611; 93.922 kg/ha washed off.
  TWASH(1) = 2.0f;
  SURFQ(1) = 10.0f;
  PEAK_FLOW_RATE = 1.0f;
  HALFHR_RAIN_FRAC_DAY = 0.5f;
  set_loads();
  URBAN();
  EXPECT_NEAR(TWASH(1), 0.0626827f, 2e-6f);
  EXPECT_NEAR(SEDYLD(1), 4.69611f + 1.0f, 2e-4f);
  EXPECT_NEAR(SILYLD(1), 4.69611f + 0.3f, 2e-4f);
  EXPECT_FLOAT_EQ(SANYLD(1), 0.2f);
  EXPECT_NEAR(classes(), SEDYLD(1), 1e-5f * SEDYLD(1));
  EXPECT_NEAR(SURQNO3(1), 0.0734806f, 2e-6f);
  EXPECT_NEAR(SEDORGN(1), 0.170442f, 2e-6f);
  EXPECT_NEAR(SEDORGP(1), 0.0376104f, 2e-6f);
  EXPECT_NEAR(SURQSOLP(1), 0.0158701f, 2e-6f);
}

TEST_F(Urban, ThirtyDryDaysThenAStormThatTakesEverything) {
  THALF(1) = 10.0f;
  SURFQ(1) = 0.0f;
  for (int d = 0; d < 30; ++d) URBAN();
  EXPECT_EQ(TWASH(1), 30.0f);
  EXPECT_FLOAT_EQ(urban_buildup(1, TWASH(1)), 750.0f);
  // Exponent capped at 24: 750 e^-24 is below 1e-6, so all 750 go.
  SURFQ(1) = 10.0f;
  PEAK_FLOW_RATE = 100.0f;
  HALFHR_RAIN_FRAC_DAY = 0.0f;  // taken as 1e-6: a duration of 24 h
  set_loads();
  URBAN();
  EXPECT_EQ(TWASH(1), 0.0f);
  EXPECT_NEAR(SEDYLD(1), 0.001f * 750.0f * 0.2f * 100.0f * 0.5f + 1.0f, 1e-5f);
}

TEST_F(Urban, FirstRunoffDayWithoutBuildUpScalesTheLoads) {
  TWASH(1) = 0.0f;
  SURFQ(1) = 10.0f;
  PEAK_FLOW_RATE = 1.0f;
  HALFHR_RAIN_FRAC_DAY = 0.5f;
  set_loads();
  URBAN();
  EXPECT_EQ(TWASH(1), 0.0f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 1.0f);
  EXPECT_FLOAT_EQ(SILYLD(1), 0.3f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.05f);
  EXPECT_FLOAT_EQ(SEDORGN(1), 0.1f);
  EXPECT_FLOAT_EQ(SEDORGP(1), 0.02f);
  EXPECT_FLOAT_EQ(SURQSOLP(1), 0.01f);
}

// Inputs that would wash solids on or carry negative organic nitrogen: a
// negative wash-off coefficient leaves the build-up as it was, nitrate above
// the total nitrogen gives no organic nitrogen, and a build-up rounded to
// its maximum keeps its age instead of dividing by zero.
TEST_F(Urban, DailyWashOffNeverAddsSolidsNorNegativeLoads) {
  SURFQ(1) = 10.0f;
  PEAK_FLOW_RATE = 1.0f;
  HALFHR_RAIN_FRAC_DAY = 0.5f;

  URBCOEF(1) = -0.5f;
  TWASH(1) = 2.0f;
  set_loads();
  URBAN();
  EXPECT_FLOAT_EQ(TWASH(1), 2.0f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 1.0f);
  EXPECT_TRUE(loads_not_negative());

  URBCOEF(1) = 0.18f;
  TNO3CONC(1) = 5000.0f;
  TWASH(1) = 2.0f;
  set_loads();
  SEDORGN(1) = 0.0f;
  URBAN();
  EXPECT_EQ(SEDORGN(1), 0.0f);
  EXPECT_TRUE(loads_not_negative());

  URBCOEF(1) = 0.0f;
  THALF(1) = 1e-4f;
  TWASH(1) = 4000.0f;  // DIRTMX x 4000 / 4000.0001 rounds to DIRTMX
  ASSERT_EQ(urban_buildup(1, TWASH(1)), DIRTMX(1));
  set_loads();
  URBAN();
  EXPECT_EQ(TWASH(1), 4000.0f);
}

// ---- URBANHR ----

// The sub-daily day at 60-minute steps (the state holds the day's first
// four), with 2 days of build-up and the day's loads before the urban step.
struct UrbanSteps : Urban {
  void SetUp() override {
    Urban::SetUp();
    TIME_STEP_MINUTES = 60;
    STEPS_PER_DAY = 4;  // the arrays hold four steps: the day's first four hours
    HRU_HA(1) = 10.0f;
    HRU_KM(1) = 0.1f;
    SURFQ(1) = 10.0f;
    TWASH(1) = 2.0f;
    SURQNO3(1) = 0.1f;
    SEDORGN(1) = 0.2f;
    SEDORGP(1) = 0.04f;
    SURQSOLP(1) = 0.02f;
  }
};

TEST_F(UrbanSteps, WorkedWashOffStep) {
  UBNRUNOFF(1) = 5.0f;
  SURFQ(1) = 0.2f;
  URBANHR();
  // B 500, R = 500 e^-0.9 = 203.28, W = 59.343 kg/ha; the three dry steps
  // after it age the build-up by 3/24 day.
  EXPECT_NEAR(TWASH(1), 0.5103074f + 3.0f / 24.0f, 2e-6f);
  EXPECT_NEAR(UBNTSS(1), 0.29672f, 2e-5f);
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(UBNTSS(k), 0.0f) << k;
  EXPECT_NEAR(SURQNO3(1), 0.064836f, 1e-6f);
  // The loads on sediment are those of the steps' erosion, which comes from
  // the pervious area alone: they keep all theirs and gain the wash-off's.
  EXPECT_NEAR(SEDORGN(1), 0.24451f, 1e-5f);
  EXPECT_NEAR(SEDORGP(1), 0.051127f, 1e-6f);
  EXPECT_NEAR(SURQSOLP(1), 0.013709f, 1e-6f);
  // The sediment yield of the day is not the urban routine's in this mode.
  EXPECT_EQ(SEDYLD(1), 0.0f);
}

TEST_F(UrbanSteps, ASecondWashOffStepKeepsTheFirstStepsUrbanShare) {
  UBNRUNOFF(1) = 5.0f;
  UBNRUNOFF(3) = 5.0f;
  URBANHR();
  // Step 1 as the worked step; step 2 is dry (1/24 day older); step 3 finds
  // B3 = 1000 t / (2 + t), t = 0.5103 + 1/24, and leaves B3 e^-0.9.
  const double t = 0.5103074 + 1.0 / 24.0;
  const double b3 = 1000.0 * t / (2.0 + t);
  const double w3 = b3 * (1.0 - std::exp(-0.9)) * 0.2;
  const double w1 = 59.343034;
  EXPECT_NEAR(UBNTSS(1), 0.29672f, 2e-5f);
  EXPECT_NEAR(UBNTSS(3), 0.001 * w3 * 10.0 * 0.5, 2e-5);
  // The day's runoff loads lose their impervious share once and gain both
  // steps' urban shares: nitrate 0.05 + 0.5 x 500e-6 x (W1 + W3); the loads
  // on sediment (of the pervious area's erosion) keep all theirs.
  EXPECT_NEAR(SURQNO3(1), 0.05 + 0.5 * 500e-6 * (w1 + w3), 2e-6);
  EXPECT_NEAR(SEDORGN(1), 0.2 + 0.5 * 1500e-6 * (w1 + w3), 4e-6);
  EXPECT_NEAR(SEDORGP(1), 0.04 + 0.5 * 0.75 * 500e-6 * (w1 + w3), 2e-6);
  EXPECT_NEAR(SURQSOLP(1), 0.01 + 0.5 * 0.25 * 500e-6 * (w1 + w3), 2e-6);
  // The organic N and P the wash-off brought, which leave with its solids.
  EXPECT_NEAR(URBAN_SEDORGN_DAY, 0.5 * 1500e-6 * (w1 + w3), 4e-6);
  EXPECT_NEAR(URBAN_SEDORGP_DAY, 0.5 * 0.75 * 500e-6 * (w1 + w3), 2e-6);
  // The day's solids are 0.001 x HRU_HA x f x the solids washed off.
  double sum = 0.0;
  for (int k = 1; k <= 4; ++k) sum += static_cast<double>(UBNTSS(k));
  EXPECT_NEAR(sum, 0.001 * 10.0 * 0.5 * (w1 + w3), 4e-5);
  EXPECT_TRUE(loads_not_negative());
}

TEST_F(UrbanSteps, ThresholdsOfTheStepsAndCodes) {
  struct Case {
    int code;
    float runoff_day;
    float step_runoff;  // mm in a 60-minute step: the intensity in mm/h
    bool washes;
    bool ages;
  };
  const Case cases[] = {
      {2, 10.0f, 0.025f, false, true},  // an intensity of exactly 0.025 mm/h
      {2, 0.1f, 5.0f, false, true},     // a day's runoff of exactly 0.1 mm
      {1, 10.0f, 0.026f, true, false},  // both codes wash off in this mode
      {2, 10.0f, 0.026f, true, false},
      {0, 10.0f, 5.0f, false, false},
      {3, 10.0f, 5.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.code << " day " << c.runoff_day << " step "
                                    << c.step_runoff);
    IURBAN(1) = c.code;
    SURFQ(1) = c.runoff_day;
    TWASH(1) = 2.0f;
    SURQNO3(1) = 0.1f;
    for (int k = 1; k <= 4; ++k) UBNRUNOFF(k) = c.step_runoff, UBNTSS(k) = 0.0f;
    URBANHR();
    EXPECT_EQ(UBNTSS(1) > 0.0f, c.washes);
    EXPECT_EQ(SURQNO3(1) != 0.1f, c.washes);
    if (c.ages) {
      EXPECT_NEAR(TWASH(1), 2.0f + 4.0f / 24.0f, 1e-6f);
    } else if (!c.washes) {
      EXPECT_EQ(TWASH(1), 2.0f);
    }
  }
}

TEST_F(UrbanSteps, NoBuildUpWashesNothingYetTheRunoffLoadsLoseTheirImperviousShare) {
  TWASH(1) = 0.0f;
  for (int k = 1; k <= 4; ++k) UBNRUNOFF(k) = 5.0f;
  URBANHR();
  EXPECT_EQ(TWASH(1), 0.0f);
  EXPECT_EQ(UBNTSS(1), 0.0f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.05f);  // once, not at each step
  EXPECT_FLOAT_EQ(SEDORGN(1), 0.2f);   // the pervious area's erosion's, all of it
}

// A sweeping operation's values given, a due sweep runs at each dry step and
// at the end of a day with less than 0.1 mm of runoff.
TEST_F(UrbanSteps, SweepCheckByDateAndByHeatUnits) {
  OP_SWEEP_EFF = 0.5f;
  OP_SWEEP_FRAC = 1.0f;
  SURFQ(1) = 10.0f;
  // Steps 1-3 wash off nothing (no impervious runoff) and sweep; step 4 too.
  ISWEEP(1) = 100;
  CALENDAR_DAY = 99;
  URBANHR();
  EXPECT_NEAR(TWASH(1), 2.0f + 4.0f / 24.0f, 1e-6f);  // not due yet
  CALENDAR_DAY = 100;
  TWASH(1) = 2.0f;
  URBANHR();
  EXPECT_LT(TWASH(1), 1.0f);  // four sweeps, each halving the solids
  // By heat units: a growing plant's fraction above PHUSW.
  ISWEEP(1) = 0;
  PHUSW(1) = 0.5f;
  IGRO(1) = 1;
  PHUACC(1) = 0.4f;
  PHUBASE(1) = 0.9f;
  TWASH(1) = 2.0f;
  URBANHR();
  EXPECT_NEAR(TWASH(1), 2.0f + 4.0f / 24.0f, 1e-6f);
  PHUACC(1) = 0.6f;
  TWASH(1) = 2.0f;
  SURFQ(1) = 0.0f;  // a dry day: four step sweeps and one at its end
  URBANHR();
  float t = 2.0f;
  for (int n = 0; n < 4; ++n) {
    t += 1.0f / 24.0f;
    t = urban_buildup_age(1, urban_buildup(1, t) * 0.5f, t);
  }
  t = urban_buildup_age(1, urban_buildup(1, t) * 0.5f, t);
  EXPECT_NEAR(TWASH(1), t, 1e-6f);
  // Nothing sets the schedule in a run: with ISWEEP and PHUSW 0 nothing is
  // swept.
  PHUSW(1) = 0.0f;
  TWASH(1) = 2.0f;
  URBANHR();
  EXPECT_NEAR(TWASH(1), 2.0f + 4.0f / 24.0f, 1e-6f);
}

// ---- SWEEP ----

TEST_F(Urban, SweepingRemovesTheSweptShare) {
  struct Case {
    float eff, curb, twash, after;
  };
  const Case cases[] = {
      {0.5f, 1.0f, 2.0f, 2.0f * 250.0f / 750.0f},  // 500 to 250 kg per curb km
      {0.0f, 1.0f, 2.0f, 2.0f},                     // share 0
      {0.7f, 0.0f, 2.0f, 2.0f},
      {1.0f, 1.0f, 2.0f, 0.0f},                     // share 1
      {0.5f, 1.0f, 0.0f, 0.0f},                     // nothing built up
      {1.5f, 1.0f, 2.0f, 0.0f},                     // a share above 1 takes all
      {-0.5f, 1.0f, 2.0f, 2.0f},                    // a negative share takes none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.eff << " x " << c.curb << " at " << c.twash);
    OP_SWEEP_EFF = c.eff;
    OP_SWEEP_FRAC = c.curb;
    TWASH(1) = c.twash;
    SWEEP();
    EXPECT_NEAR(TWASH(1), c.after, 2e-6f);
  }
}

}  // namespace
