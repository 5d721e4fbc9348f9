// Generated daily maximum and minimum air temperature.
#include "weather_gen_fixture.hpp"

using namespace okav;
using okav_test::WeatherGen;

namespace {
using TGen = WeatherGen;
}

// Expected values follow from half the range between the monthly means: the dry-day maximum is
// tmpmx plus that half times the wet fraction, 20 + 5 x 0.3 = 21.5, and rain takes the whole half
// off again, 16.5.
TEST_F(TGen, WetAndDryDaysAndTheMinimumRule) {
  struct Case {
    const char* what;
    float tmpmx, tmpmn, wet_fraction, std_max, std_min, res_max, res_min, rain;
    float tmx, tmn;
  };
  // A minimum above the maximum is replaced by the maximum less a fifth of its magnitude, so 10
  // gives 8 and -5 gives -6; an equal minimum stays.
  const Case cases[] = {
      {"dry day", 20.0f, 10.0f, 0.3f, 2.0f, 2.0f, 0.0f, 0.0f, 0.0f, 21.5f, 10.0f},
      {"wet day", 20.0f, 10.0f, 0.3f, 2.0f, 2.0f, 0.0f, 0.0f, 5.0f, 16.5f, 10.0f},
      {"any rain makes the day wet", 20.0f, 10.0f, 0.3f, 2.0f, 2.0f, 0.0f, 0.0f, 1e-6f, 16.5f, 10.0f},
      {"wet fraction 0, dry", 20.0f, 10.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f, 0.0f, 20.0f, 10.0f},
      {"wet fraction 0, wet", 20.0f, 10.0f, 0.0f, 2.0f, 2.0f, 0.0f, 0.0f, 1.0f, 15.0f, 10.0f},
      {"wet fraction 1, dry", 20.0f, 10.0f, 1.0f, 2.0f, 2.0f, 0.0f, 0.0f, 0.0f, 25.0f, 10.0f},
      {"wet fraction 1, wet", 20.0f, 10.0f, 1.0f, 2.0f, 2.0f, 0.0f, 0.0f, 1.0f, 20.0f, 10.0f},
      {"residuals", 20.0f, 10.0f, 0.3f, 2.0f, 3.0f, 1.5f, -1.0f, 0.0f, 24.5f, 7.0f},
      {"minimum above a positive maximum", 10.0f, 12.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 10.0f, 8.0f},
      {"minimum above a negative maximum", -5.0f, -3.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, -5.0f, -6.0f},
      {"minimum above a maximum of 0", 0.0f, 5.0f, 0.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"minimum equal to the maximum", 7.0f, 7.0f, 0.5f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 7.0f, 7.0f},
      {"residuals cross", 20.0f, 10.0f, 0.0f, 5.0f, 5.0f, -2.0f, 2.5f, 0.0f, 10.0f, 8.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CUR_MONTH = 7;
    TMPMX(7, 2) = c.tmpmx;
    TMPMN(7, 2) = c.tmpmn;
    TMPSTDMX(7, 2) = c.std_max;
    TMPSTDMN(7, 2) = c.std_min;
    PR_W(3, 7, 2) = c.wet_fraction;
    // Residuals count in standard deviations: 21.5 + 2 x 1.5 = 24.5 and 10 - 3 x 1 = 7. In the
    // crossing case they give 10 and 22.5, so the minimum becomes 8.
    WGNCUR(1, 2) = c.res_max;
    WGNCUR(2, 2) = c.res_min;
    SUBP(2) = c.rain;
    TGEN(2);
    EXPECT_FLOAT_EQ(TMX(2), c.tmx);
    EXPECT_FLOAT_EQ(TMN(2), c.tmn);
  }
  // Every case ran for index 2 alone, so a write to a wrong index would show here.
  EXPECT_EQ(TMX(1), 0.0f);  // other HRUs untouched
}
