// Measured relative humidity and wind speed, and the storm shape of a daily
// rainfall depth over the sub-daily steps.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "land/weather.hpp"
#include "test_weather_support.hpp"

using namespace okav;
using okav_test::open_weather;

namespace {

class MeasuredHumidWind : public okav_test::WeatherTest {};

// Saturation vapour pressure (kPa), worked from its equation.
float vapour_pressure(float t) { return std::exp((16.78f * t - 116.9f) / (t + 237.3f)); }

TEST_F(MeasuredHumidWind, HumidityFractionsAndDewPoints) {
  make_watershed({1, 1});
  HUMID_GAGE_COUNT = 1;
  TMPMX(1, 1) = 20.0f;
  TMPMN(1, 1) = 10.0f;
  open_weather(io::HMD_FILE, "hmeas_days.hmd", 1);

  // Day 1: the record with blank date columns ends the search at once.
  HMEAS();
  EXPECT_EQ(HUMID_SEEK_FLAG, 0);
  EXPECT_FLOAT_EQ(RHD(1), 0.65f);
  EXPECT_FLOAT_EQ(RHD(2), 0.65f);
  // Day 2: a bare 12345 is a dew point of 12.345 deg C in a month of mean
  // temperature 15 deg C: 1.4355 / 1.7063 kPa.
  DAY_OF_YEAR = 2;
  HMEAS();
  EXPECT_NEAR(RHD(1), 0.8413f, 2e-4f);
  EXPECT_FLOAT_EQ(RHD(1), vapour_pressure(12.345f) / vapour_pressure(15.0f));
  // Day 3: -99.000 is missing; the subbasin's HRUs share one generated value.
  DAY_OF_YEAR = 3;
  HMEAS();
  EXPECT_EQ(RHD(2), RHD(1));
  // Day 4: a blank field is a dew point of 0 deg C.
  DAY_OF_YEAR = 4;
  HMEAS();
  EXPECT_FLOAT_EQ(RHD(1), vapour_pressure(0.0f) / vapour_pressure(15.0f));
  // Day 5: the end of the file ends the run naming the file and the day.
  DAY_OF_YEAR = 5;
  const std::string m = fatal_message([] { HMEAS(); });
  EXPECT_NE(m.find("hmeas_days.hmd"), std::string::npos) << m;
  EXPECT_NE(m.find("year 2005, day 5"), std::string::npos) << m;
}

TEST_F(MeasuredHumidWind, WindSpeedsAsRead) {
  make_watershed({1, 1});
  WIND_GAGE_COUNT = 1;
  open_weather(io::WND_FILE, "wmeas_days.wnd", 1);
  struct Day {
    int day;
    float u10;
  };
  for (const Day& d : {Day{1, 0.65f}, Day{2, 12.345f}, Day{3, -1.0f}, Day{4, 0.0f}}) {
    DAY_OF_YEAR = d.day;
    const int seed2 = RNDSEED(IDG(5), 2);
    WMEAS();
    if (d.u10 >= 0.0f) {
      EXPECT_FLOAT_EQ(U10(1), d.u10) << d.day;
      EXPECT_FLOAT_EQ(U10(2), d.u10) << d.day;
    } else {
      // Missing: only the subbasin's first HRU draws.
      EXPECT_EQ(U10(2), U10(1));
      EXPECT_EQ(RNDSEED(IDG(5), 2), seed2);
    }
  }
}

TEST_F(MeasuredHumidWind, UnreadableFieldEndsTheRun) {
  make_watershed({1});
  WIND_GAGE_COUNT = 1;
  okav_test::ScratchDir dir("wind");
  std::ofstream(dir / "bad.wnd") << "Wind speed\n2005001   1x.50\n";
  ASSERT_TRUE(io::WND_FILE.open((dir / "bad.wnd").string()));
  io::WND_FILE.skip(1);
  const std::string m = fatal_message([] { WMEAS(); });
  EXPECT_NE(m.find("bad.wnd, line 2"), std::string::npos) << m;
  EXPECT_NE(m.find("year 2005, day 1"), std::string::npos) << m;
  EXPECT_NE(m.find("1x.50"), std::string::npos) << m;
}

// The storm of 20 mm over 60-minute steps, a time of concentration of 2 h
// and a mean half-hour fraction of 0.3, drawn from slot 10 as the stream
// set-up leaves it.
TEST_F(MeasuredHumidWind, StormShapeOfTwentyMillimetres) {
  make_watershed({1}, {.steps = 25});
  STEPS_PER_DAY = 24;
  TIME_STEP_MINUTES = 60;
  SUBP(1) = 20.0f;
  TCONC(1) = 2.0f;
  AMP_R(1, 1) = 0.3f;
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

TEST_F(MeasuredHumidWind, StormShapeEdges) {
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
