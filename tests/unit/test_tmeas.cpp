// Measured temperature: the record layout, the search for the first day, the
// missing-value rule and the end of a file.
#include <gtest/gtest.h>

#include "land/weather/measured_weather.hpp"
#include "land/weather/weather.hpp"
#include "test_weather_support.hpp"

using namespace okav;
using okav_test::open_weather;

namespace {

class MeasuredTemperature : public okav_test::WeatherTest {};

TEST(TemperatureDayMissing, BelowMinus97OrBothZero) {
  struct Case {
    float tmax, tmin;
    bool missing;
  };
  const Case cases[] = {
      {2.5f, -2.5f, false},  {0.0f, 0.0f, true},    {-99.0f, 10.0f, true}, {10.0f, -97.1f, true},
      {-97.0f, -97.0f, false}, {-9.9f, 5.0f, false}, {0.0f, 3.0f, false},  {2.5f, -2.4f, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(temperature_day_missing(c.tmax, c.tmin), c.missing) << c.tmax << " / " << c.tmin;
}

TEST_F(MeasuredTemperature, TemperatureDaysReadAsWritten) {
  make_watershed({1, 1});
  TEMP_FILE_COUNT = 1;
  TEMP_GAGE_COUNT = 1;
  TEMP_GAGES_PER_FILE = 1;
  open_weather(io::TMP_FILES[0], "tmeas_days.tmp", 4);

  // Day 1: the search passes over the day before the run; 2.5 / -2.5 is used.
  TMEAS();
  EXPECT_EQ(IFIRSTT(1), 0);
  for (int j = 1; j <= 2; ++j) {
    EXPECT_FLOAT_EQ(TMX(j), 2.5f);
    EXPECT_FLOAT_EQ(TMN(j), -2.5f);
  }
  // Day 2: -99.0 / 10.0 is missing; the subbasin's HRUs share one day.
  DAY_OF_YEAR = 2;
  TMEAS();
  EXPECT_EQ(TMX(2), TMX(1));
  EXPECT_EQ(TMN(2), TMN(1));
  // Day 3: "-99" without a point reads as -9.9, an ordinary temperature.
  DAY_OF_YEAR = 3;
  TMEAS();
  EXPECT_FLOAT_EQ(TMX(1), -9.9f);
  EXPECT_FLOAT_EQ(TMN(1), 5.0f);
  EXPECT_FLOAT_EQ(TMX(2), -9.9f);
  // Day 4: a line without values is a blank gage (0 and 0): missing.
  DAY_OF_YEAR = 4;
  TMEAS();
  EXPECT_EQ(TMX(2), TMX(1));
  // Day 5: the file has ended.
  DAY_OF_YEAR = 5;
  const std::string m = okav_test::fatal_of([] { TMEAS(); });
  EXPECT_NE(m.find("tmeas_days.tmp"), std::string::npos) << m;
  EXPECT_NE(m.find("year 2005, day 5"), std::string::npos) << m;
}

TEST_F(MeasuredTemperature, TemperatureFileWithoutTheStartDateEndsTheRun) {
  make_watershed({1});
  TEMP_FILE_COUNT = TEMP_GAGE_COUNT = TEMP_GAGES_PER_FILE = 1;
  CUR_YEAR = 2006;
  open_weather(io::TMP_FILES[0], "tmeas_days.tmp", 4);
  const std::string m = okav_test::fatal_of([] { TMEAS(); });
  EXPECT_NE(m.find("tmeas_days.tmp, line 10"), std::string::npos) << m;
  EXPECT_NE(m.find("ends before the record of year 2006, day 1"), std::string::npos) << m;
}

TEST_F(MeasuredTemperature, GageOutsideTheCapacityEndsTheRun) {
  make_watershed({1}, {.gage = 2});
  TEMP_FILE_COUNT = TEMP_GAGE_COUNT = TEMP_GAGES_PER_FILE = 1;
  ITGAGE(1) = 3;
  open_weather(io::TMP_FILES[0], "tmeas_days.tmp", 4);
  const std::string m = okav_test::fatal_of([] { TMEAS(); });
  EXPECT_NE(m.find("id 3 lies outside"), std::string::npos) << m;
}

}  // namespace
