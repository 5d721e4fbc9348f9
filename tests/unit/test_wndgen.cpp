// Generated wind speed.
#include <cmath>

#include "base/random.hpp"
#include "weather_gen_fixture.hpp"

using namespace okav;
using okav_test::WeatherGen;

namespace {
using WndGen = WeatherGen;
}

TEST_F(WndGen, SpeedFromOneDraw) {
  CUR_MONTH = 4;
  WNDAV(4, 2) = 3.0f;
  struct Case {
    int seed;
    float factor;  // of the monthly mean: (-ln u)^0.3
  };
  const Case cases[] = {
      {1, 2.09460f},                      // u = 7.826369e-6
      {8, 1.97580f},                      // u = 6.261095e-5
      {okav_test::seed_before_one, 0.0f},  // u = 1
      {1985072130, 0.49673f},             // u = 0.9074960
  };
  for (const Case& c : cases) {
    RNDSEED(5, 2) = c.seed;
    int next = c.seed;
    AUNIF(next);
    WNDGEN(2);
    EXPECT_NEAR(U10(2), 3.0f * c.factor, 3e-5f) << c.seed;
    EXPECT_EQ(RNDSEED(5, 2), next);
  }
  EXPECT_EQ(U10(1), 0.0f);
}

TEST_F(WndGen, LongRunMeanIsGammaOfOnePointThree) {
  WNDAV(1, 1) = 1.0f;
  double sum = 0.0;
  const int days = 100000;
  for (int n = 0; n < days; ++n) {
    WNDGEN(1);
    sum += static_cast<double>(U10(1));
  }
  // Mean of E^0.3 for a unit exponential E: Gamma(1.3) = 0.8975; the
  // standard deviation of one day is 0.297, so 4 standard errors are 0.004.
  EXPECT_NEAR(sum / days, std::tgamma(1.3), 0.004);
}
