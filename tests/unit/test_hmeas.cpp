// Measured relative humidity and wind speed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "land/weather/weather.hpp"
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
  const std::string m = okav_test::fatal_of([] { HMEAS(); });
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
  const std::string m = okav_test::fatal_of([] { WMEAS(); });
  EXPECT_NE(m.find("bad.wnd, line 2"), std::string::npos) << m;
  EXPECT_NE(m.find("year 2005, day 1"), std::string::npos) << m;
  EXPECT_NE(m.find("1x.50"), std::string::npos) << m;
}

}  // namespace
