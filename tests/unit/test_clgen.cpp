// Day length, largest radiation, sub-daily radiation shares and generated
// solar radiation.
#include <cmath>
#include <numbers>

#include "weather_gen_fixture.hpp"

using namespace okav;
using okav_test::WeatherGen;

namespace {
struct ClGen : WeatherGen {
  void set_latitude(float degrees) {
    LATSIN(1) = std::sin(degrees / 57.296f);
    LATCOS(1) = std::cos(degrees / 57.296f);
  }
  float frad_sum(int steps) {
    float s = 0.0f;
    for (int k = 1; k <= steps; ++k) s += FRAD(1, k);
    return s;
  }
};

// Day length (hours) and extraterrestrial radiation (MJ/m2/day) from the
// standard solar-geometry equations (FAO-56 equations 21 to 25 and 34).
struct Sun {
  double day_length, ra;
};
Sun standard_sun(double latitude, int day) {
  const double pi = std::numbers::pi;
  const double phi = latitude * pi / 180.0;
  const double dr = 1.0 + 0.033 * std::cos(2.0 * pi * day / 365.0);
  const double delta = 0.409 * std::sin(2.0 * pi * day / 365.0 - 1.39);
  const double x = -std::tan(phi) * std::tan(delta);
  const double ws = x >= 1.0 ? 0.0 : x <= -1.0 ? pi : std::acos(x);
  const double ra = 24.0 * 60.0 / pi * 0.0820 * dr *
                    (ws * std::sin(phi) * std::sin(delta) + std::cos(phi) * std::cos(delta) * std::sin(ws));
  return {24.0 / pi * ws, ra};
}
// The largest radiation at the ground is the extraterrestrial radiation
// scaled from 37.586 (24 x 60 / pi x the solar constant) to 30 MJ/m2.
constexpr double ground_share = 30.0 / 37.586;
}  // namespace

TEST_F(ClGen, DayLengthAndLargestRadiation) {
  struct Case {
    float latitude;
    int day;
    float dayl, rmx;  // the model's values; rmx < 0: not listed
  };
  const Case cases[] = {
      {0.0f, 172, 11.9999f, -1.0f},   {0.0f, 355, 11.9999f, -1.0f},  {45.0f, 172, 15.45f, 33.5f},
      {45.0f, 355, 8.55f, 8.26f},     {-30.0f, 172, 10.05f, -1.0f},  {-30.0f, 355, 13.95f, -1.0f},
      {70.0f, 172, 23.9999f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.latitude << " deg, day " << c.day);
    set_latitude(c.latitude);
    CALENDAR_DAY = c.day;
    CLGEN(1);
    EXPECT_NEAR(DAYL(1), c.dayl, 0.05f);
    if (c.rmx >= 0.0f) {
      EXPECT_NEAR(HRU_RMX(1), c.rmx, 0.05f);
    }
    const Sun sun = standard_sun(c.latitude, c.day);
    EXPECT_NEAR(DAYL(1), sun.day_length, 0.1);
    EXPECT_NEAR(HRU_RMX(1), ground_share * sun.ra, 0.015 * ground_share * sun.ra + 0.05);
  }
  // The published worked case, 20 deg S on 3 September: 32.2 MJ/m2 outside
  // the atmosphere, a day of 11.7 hours.
  set_latitude(-20.0f);
  CALENDAR_DAY = 246;
  CLGEN(1);
  EXPECT_NEAR(static_cast<double>(HRU_RMX(1)) / ground_share, 32.2, 0.3);
  EXPECT_NEAR(DAYL(1), 11.7f, 0.06f);
}

TEST_F(ClGen, PolarDayAndNight) {
  TIME_STEP_MINUTES = 60;
  set_latitude(70.0f);
  CALENDAR_DAY = 172;
  CLGEN(1);
  EXPECT_FLOAT_EQ(DAYL(1), 7.6394f * 3.1416f);
  EXPECT_NEAR(frad_sum(24), 1.0f, 1e-5f);
  for (int k = 1; k <= 24; ++k) EXPECT_GT(FRAD(1, k), 0.0f) << k;  // sun all day
  float kept[24];
  for (int k = 1; k <= 24; ++k) kept[k - 1] = FRAD(1, k);

  CALENDAR_DAY = 355;
  CLGEN(1);
  EXPECT_EQ(DAYL(1), 0.0f);
  EXPECT_EQ(HRU_RMX(1), 0.0f);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(FRAD(1, k), kept[k - 1]) << k;

  // At the pole itself (cosine of the latitude 0) the signs settle the sun.
  LATSIN(1) = 1.0f;
  LATCOS(1) = 0.0f;
  CLGEN(1);
  EXPECT_EQ(DAYL(1), 0.0f);
  CALENDAR_DAY = 172;
  CLGEN(1);
  EXPECT_FLOAT_EQ(DAYL(1), 7.6394f * 3.1416f);
}

TEST_F(ClGen, WetDayState) {
  const float rains[][2] = {{0.0f, 1}, {0.05f, 1}, {0.0999f, 1}, {0.1f, 2}, {12.0f, 2}};
  for (const auto& r : rains) {
    SUBP(1) = r[0];
    CLGEN(1);
    EXPECT_EQ(NPCP(1), static_cast<int>(r[1])) << r[0];
  }
}

TEST_F(ClGen, SubDailySharesFollowTheSun) {
  set_latitude(45.0f);
  CALENDAR_DAY = 172;
  struct Case {
    int minutes, steps, peak;  // peak: the first of the two middle steps
  };
  for (const Case c : {Case{60, 24, 12}, Case{30, 48, 24}, Case{120, 12, 6}}) {
    SCOPED_TRACE(c.minutes);
    WeatherGen::TearDown();
    reset_state();
    okav_test::allocate_state({.hru = 2, .subbasin = 2, .steps = c.steps});
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    HRU_SUB(1) = 1;
    STEPS_PER_DAY = c.steps;
    set_latitude(45.0f);
    CALENDAR_DAY = 172;
    TIME_STEP_MINUTES = c.minutes;
    CLGEN(1);
    EXPECT_NEAR(frad_sum(c.steps), 1.0f, 1e-5f);
    // Symmetric about noon, largest on the two steps around it, nothing
    // around midnight.
    for (int k = 1; k <= c.steps; ++k) {
      EXPECT_FLOAT_EQ(FRAD(1, k), FRAD(1, c.steps + 1 - k)) << k;
      EXPECT_LE(FRAD(1, k), FRAD(1, c.peak)) << k;
    }
    EXPECT_EQ(FRAD(1, 1), 0.0f);
    EXPECT_EQ(FRAD(1, c.steps), 0.0f);
    // The day's sunlit hours: shares only between sunrise and sunset.
    const float sunrise = 12.0f - DAYL(1) / 2.0f;
    const float hours = static_cast<float>(c.minutes) / 60.0f;
    for (int k = 1; k <= c.steps; ++k)
      if (static_cast<float>(k) * hours < sunrise) {
        EXPECT_EQ(FRAD(1, k), 0.0f) << k;
      }
  }
}

namespace {
using SlrGen = WeatherGen;
}

TEST_F(SlrGen, RadiationFromTheMonthsMean) {
  struct Case {
    const char* what;
    float rmx, residual, rain, ra;
  };
  // Monthly mean 20 with a wet fraction of 0.4: dry-day mean 25, wet 12.5.
  const Case cases[] = {
      {"dry day", 30.0f, 0.0f, 0.0f, 25.0f},
      {"wet day", 30.0f, 0.0f, 6.0f, 12.5f},
      {"any rain above 0", 30.0f, 0.0f, 0.05f, 12.5f},
      {"residual", 30.0f, 2.0f, 0.0f, 27.5f},
      {"residual above 4 exceeds the maximum", 30.0f, 6.0f, 0.0f, 32.5f},
      {"negative: 5 percent of the maximum", 30.0f, -20.0f, 0.0f, 1.5f},
      {"negative with no sun", 0.0f, 6.0f, 0.0f, 0.0f},
      {"mean above the maximum", 20.0f, 1.0f, 0.0f, 23.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUR_MONTH = 3;
    SOLARAV(3, 1) = 20.0f;
    PR_W(3, 3, 1) = 0.4f;
    HRU_RMX(1) = c.rmx;
    WGNCUR(3, 1) = c.residual;
    SUBP(1) = c.rain;
    SLRGEN(1);
    EXPECT_FLOAT_EQ(HRU_RA(1), c.ra);
  }
}
