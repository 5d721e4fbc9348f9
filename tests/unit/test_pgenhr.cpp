// The storm shape of a daily rainfall depth over the sub-daily steps.
#include <gtest/gtest.h>

#include "land/weather/weather.hpp"
#include "test_weather_support.hpp"

using namespace okav;

namespace {

class StormShape : public okav_test::WeatherTest {};

// The storm of 20 mm over 60-minute steps, a time of concentration of 2 h
// and a mean half-hour fraction of 0.3, drawn from slot 10 as the stream
// set-up leaves it.
TEST_F(StormShape, TwentyMillimetresOverHourSteps) {
  make_watershed({1}, {.steps = 25});
  hourly_steps();
  SUBP(1) = 20.0f;
  const int seed10 = RNDSEED(10, 1);
  PGENHR(1);
  EXPECT_NEAR(HALFHR_RAIN_FRAC_DAY, 0.3372f, 1e-4f);
  EXPECT_NE(RNDSEED(10, 1), seed10);
  const float expected[12] = {5.14f, 5.07f, 3.34f, 2.20f, 1.45f, 0.956f,
                              0.630f, 0.415f, 0.274f, 0.180f, 0.119f, 0.230f};
  float sum = 0.0f;
  for (int k = 1; k <= 24; ++k) {
    if (k <= 12)
      EXPECT_NEAR(RAINSUB(1, k), expected[k - 1], 0.006f) << "step " << k;
    else
      EXPECT_EQ(RAINSUB(1, k), 0.0f) << "step " << k;
    sum += RAINSUB(1, k);
  }
  EXPECT_NEAR(sum, 20.0f, 1e-4f);
  EXPECT_EQ(RAINSUB(1, 25), 0.0f);  // beyond the day's steps
  EXPECT_EQ(SUBP(1), 20.0f);
}

TEST_F(StormShape, StepsAddUpToTheDepth) {
  make_watershed({1}, {.steps = 4});
  STEPS_PER_DAY = 4;
  TIME_STEP_MINUTES = 360;
  AMP_R(1, 1) = 0.3f;
  struct Case {
    float depth, tconc;
  };
  // A storm shorter than a step, one longer than a day, a time of
  // concentration of 0.
  for (const Case& c : {Case{0.01f, 0.1f}, Case{400.0f, 20.0f}, Case{5.0f, 0.0f}}) {
    for (int k = 1; k <= 4; ++k) RAINSUB(1, k) = 0.0f;
    SUBP(1) = c.depth;
    TCONC(1) = c.tconc;
    PGENHR(1);
    float sum = 0.0f;
    for (int k = 1; k <= 4; ++k) {
      EXPECT_GE(RAINSUB(1, k), 0.0f);
      sum += RAINSUB(1, k);
    }
    EXPECT_NEAR(sum, c.depth, c.depth * 1e-5f) << c.depth << " mm, " << c.tconc << " h";
  }
}

}  // namespace
