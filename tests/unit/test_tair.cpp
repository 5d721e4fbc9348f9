// Hourly air temperature between the day's minimum and maximum.
#include <vector>

#include "land/weather/tair.hpp"
#include "weather_gen_fixture.hpp"

using namespace okav;
using okav_test::WeatherGen;

namespace {
using Tair = WeatherGen;

// The hourly values of one day as the subbasin totals ask for them: every
// step in increasing hour.
std::vector<float> day_curve(int step_minutes) {
  TIME_STEP_MINUTES = step_minutes;
  std::vector<float> t;
  for (int i = 1; i <= 1440 / step_minutes; ++i) t.push_back(TAIR(step_end_hour(i, step_minutes), 1));
  return t;
}
}  // namespace

TEST_F(Tair, HourlyStepsRefreshAtHoursThreeAndFifteen) {
  TMN(1) = 20.0f;
  TMX(1) = 30.0f;
  std::vector<float> t = day_curve(60);
  // Before hour 3 the stores hold the cleared 0; at hour 3 today's minimum
  // comes in against a maximum of 0; at hour 15 today's maximum.
  EXPECT_EQ(t[0], 0.0f);
  EXPECT_EQ(t[1], 0.0f);
  EXPECT_NEAR(t[2], 20.0f, 1e-5f);
  EXPECT_NEAR(t[14], 30.0f, 1e-5f);
  EXPECT_NEAR(t[20], 25.0f, 1e-3f);
  for (int h = 16; h <= 24; ++h) {
    EXPECT_GE(t[h - 1], 20.0f - 1e-5f) << h;
    EXPECT_LE(t[h - 1], 30.0f + 1e-5f) << h;
  }

  // Next day: the night runs on yesterday's extremes until hour 3, the
  // morning on today's minimum and yesterday's maximum until hour 15.
  TMN(1) = 10.0f;
  TMX(1) = 18.0f;
  t = day_curve(60);
  EXPECT_NEAR(t[0], 20.670f, 1e-3f);  // hour 1: between 20 and 30
  EXPECT_NEAR(t[2], 10.0f, 1e-5f);
  EXPECT_NEAR(t[8], 20.0f, 1e-3f);    // hour 9: midway between 10 and 30
  EXPECT_NEAR(t[14], 18.0f, 1e-5f);
  EXPECT_NEAR(t[20], 14.0f, 1e-3f);
  EXPECT_EQ(TMP_LO(1), 10.0f);
  EXPECT_EQ(TMP_HI(1), 18.0f);
}

TEST_F(Tair, CurveBetweenTheStoredExtremes) {
  TIME_STEP_MINUTES = 60;
  TMN(1) = -5.0f;
  TMX(1) = 40.0f;
  TMP_HI(1) = 30.0f;
  TMP_LO(1) = 20.0f;
  EXPECT_NEAR(TAIR(9.0f, 1), 25.0f, 1e-3f);
  EXPECT_NEAR(TAIR(12.0f, 1), 28.5355f, 1e-3f);
  EXPECT_NEAR(TAIR(21.0f, 1), 25.0f, 1e-3f);
  // Only the exact hours refresh the stores.
  EXPECT_NEAR(TAIR(3.01f, 1), 20.0f, 1e-3f);
  EXPECT_NEAR(TAIR(14.99f, 1), 30.0f, 1e-3f);
  EXPECT_EQ(TMP_LO(1), 20.0f);
  EXPECT_EQ(TMP_HI(1), 30.0f);
  for (float h = 0.25f; h <= 24.0f; h += 0.25f) {
    if (h == 3.0f || h == 15.0f) continue;
    const float t = TAIR(h, 1);
    EXPECT_GE(t, 20.0f - 1e-5f) << h;
    EXPECT_LE(t, 30.0f + 1e-5f) << h;
  }
}

TEST_F(Tair, StepsThatMissTheMarkRefreshAtTheNextStepEnd) {
  // Two-hour steps end at hours 2, 4, ..., 24: the minimum comes in at hour 4,
  // the maximum at hour 16, so the curve is not stuck at 0 all run.
  TMN(1) = 20.0f;
  TMX(1) = 30.0f;
  const std::vector<float> t = day_curve(120);
  EXPECT_EQ(t[0], 0.0f);                 // hour 2
  EXPECT_NEAR(t[1], 19.659f, 1e-3f);     // hour 4: 0.5 (20 + 20 cos(11 x 0.2618))
  EXPECT_NEAR(t[7], 29.830f, 1e-3f);     // hour 16: 0.5 (50 + 10 cos(0.2618))
  EXPECT_EQ(TMP_LO(1), 20.0f);
  EXPECT_EQ(TMP_HI(1), 30.0f);

  // Eight-minute steps: the step ending at 3:04 takes the minimum, the one
  // before it (2:56) does not.
  TMP_LO(1) = 0.0f;
  TMP_HI(1) = 0.0f;
  TIME_STEP_MINUTES = 8;
  TAIR(step_end_hour(22, 8), 1);
  EXPECT_EQ(TMP_LO(1), 0.0f);
  TAIR(step_end_hour(23, 8), 1);
  EXPECT_EQ(TMP_LO(1), 20.0f);
  TAIR(step_end_hour(113, 8), 1);  // 15:04
  EXPECT_EQ(TMP_HI(1), 30.0f);
  // A whole day of such steps refreshes each store exactly once.
  TMN(1) = 5.0f;
  TMX(1) = 15.0f;
  int refreshed_lo = 0, refreshed_hi = 0;
  for (int i = 1; i <= 180; ++i) {
    const float lo = TMP_LO(1), hi = TMP_HI(1);
    TAIR(step_end_hour(i, 8), 1);
    refreshed_lo += TMP_LO(1) != lo;
    refreshed_hi += TMP_HI(1) != hi;
  }
  EXPECT_EQ(refreshed_lo, 1);
  EXPECT_EQ(refreshed_hi, 1);
}

// The subbasin totals take each step's temperature from a table of the
// steps' cosines and refresh steps: over two days of every step length it
// gives the same bits and the same stored extremes as the hourly formula.
TEST_F(Tair, StepTableGivesTheHourlyFormula) {
  for (const int minutes : {60, 15, 8, 120, 7, 1}) {
    SCOPED_TRACE(minutes);
    TIME_STEP_MINUTES = minutes;
    const int n = 1440 / minutes;
    const StepAir* air = step_air_table(n);
    TMP_LO(1) = TMP_HI(1) = TMP_LO(2) = TMP_HI(2) = 0.0f;
    for (const float day_min : {12.5f, -3.25f}) {
      TMN(1) = TMN(2) = day_min;
      TMX(1) = TMX(2) = day_min + 9.75f;
      // HRU 2's stored extremes are carried in locals over the day's steps,
      // as the subbasin totals carry them, and stored back at its end.
      float lo = TMP_LO(2), hi = TMP_HI(2);
      // The rows for four steps at a time: a step uses the day's extreme
      // from the step that takes it on, the stored one before it.
      const float lo_before = lo, hi_before = hi;
      const StepAirRows rows = step_air_rows(n);
      for (int k = 1; k <= n; ++k) {
        const float formula = TAIR(static_cast<float>(minutes * k) / 60.0f, 1);
        EXPECT_EQ(step_air_temperature(air[k], TMN(2), TMX(2), lo, hi), formula) << k;
        EXPECT_EQ(lo, TMP_LO(1)) << k;
        EXPECT_EQ(hi, TMP_HI(1)) << k;
        EXPECT_EQ(rows.cosine[k], air[k].cosine) << k;
        EXPECT_EQ(rows.min_taken[k] != 0 ? TMN(2) : lo_before, lo) << k;
        EXPECT_EQ(rows.max_taken[k] != 0 ? TMX(2) : hi_before, hi) << k;
      }
      TMP_LO(2) = lo;
      TMP_HI(2) = hi;
    }
    EXPECT_EQ(TMP_LO(2), -3.25f);
    EXPECT_EQ(TMP_HI(2), 6.5f);
  }
}
