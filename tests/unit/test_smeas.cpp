// Measured solar radiation: the record layout, the missing-value rule and
// the wet-day chain of generated rain.
#include <gtest/gtest.h>

#include "land/weather/weather.hpp"
#include "test_weather_support.hpp"

using namespace okav;
using okav_test::open_weather;

namespace {

class MeasuredSolar : public okav_test::WeatherTest {};

TEST_F(MeasuredSolar, SolarRadiationDays) {
  make_watershed({1, 1});
  SOLAR_GAGE_COUNT = 1;
  open_weather(io::SLR_FILE, "smeas_days.slr", 1);
  // Day 1: -99.000 is missing; the subbasin's HRUs share the generated value.
  SMEAS();
  EXPECT_EQ(SOLAR_SEEK_FLAG, 0);
  EXPECT_EQ(HRU_RA(2), HRU_RA(1));
  struct Day {
    int day;
    float ra;
  };
  // -99 without a point reads as -0.099 and is used as read; a blank field
  // is 0; 18250 is 18.25.
  for (const Day& d : {Day{2, -0.099f}, Day{3, 0.0f}, Day{4, 18.25f}}) {
    DAY_OF_YEAR = d.day;
    SMEAS();
    EXPECT_FLOAT_EQ(HRU_RA(1), d.ra) << d.day;
    EXPECT_FLOAT_EQ(HRU_RA(2), d.ra) << d.day;
  }
}

TEST_F(MeasuredSolar, SolarReaderKeepsTheWetDayChainOfGeneratedRain) {
  make_watershed({1, 1});
  SOLAR_GAGE_COUNT = 1;
  PRECIP_SOURCE_OPTION = 2;
  open_weather(io::SLR_FILE, "smeas_days.slr", 1);
  NPCP(1) = 2;
  NPCP(2) = 1;
  SMEAS();
  // The day's depth is drawn later: the state of the day before stays.
  EXPECT_EQ(NPCP(1), 2);
  EXPECT_EQ(NPCP(2), 1);
}

}  // namespace
