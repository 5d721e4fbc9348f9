// Generated relative humidity.
#include "weather_gen_fixture.hpp"

using namespace okav;
using okav_test::WeatherGen;

namespace {
using RhGen = WeatherGen;
}

TEST_F(RhGen, TriangularDrawAroundTheMonthsHumidity) {
  struct Case {
    const char* what;
    int irelh;
    float dewpt, tmpmx, tmpmn, wet_fraction, rain;
    float rhd;
  };
  // Every case draws u = 7.826369e-6 from seed 1.
  const Case cases[] = {
      {"relative humidity, dry day", 1, 0.7f, 0.0f, 0.0f, 0.3f, 0.0f, 0.27181f},
      {"relative humidity, rainy day", 1, 0.7f, 0.0f, 0.0f, 0.3f, 4.0f, 0.66870f},
      {"dew point", 0, 10.0f, 25.0f, 11.0f, 0.3f, 0.0f, 0.15711f},
      {"negative dry-day mean", 1, 0.2f, 0.0f, 0.0f, 0.8f, 0.0f, 0.0052577f},
      // Saturated month on a rainy day: mode 1, limits 0.63212 and 1; the
      // draw 0.63315 just above the lower limit, over the mean 0.87737.
      {"saturated month", 1, 1.0f, 0.0f, 0.0f, 0.3f, 1.0f, 0.72164f},
      // A dew point far above the mean temperature: beyond saturation every
      // draw is held at 0.99 (and the limits stay within range).
      {"supersaturated month", 0, 40.0f, -30.0f, -50.0f, 0.3f, 0.0f, 0.99f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IRELH(1) = c.irelh;
    DEWPT(1, 1) = c.dewpt;
    TMPMX(1, 1) = c.tmpmx;
    TMPMN(1, 1) = c.tmpmn;
    PR_W(3, 1, 1) = c.wet_fraction;
    SUBP(1) = c.rain;
    RNDSEED(7, 1) = 1;
    RHGEN(1);
    EXPECT_NEAR(RHD(1), c.rhd, 2e-5f * c.rhd);
    EXPECT_EQ(RNDSEED(7, 1), 16807);
  }
}
