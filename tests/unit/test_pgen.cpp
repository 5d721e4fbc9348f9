// Generated daily precipitation.
#include <cmath>

#include "base/random.hpp"
#include "weather_gen_fixture.hpp"

using namespace okav;
using okav_test::WeatherGen;

namespace {
struct PGen : WeatherGen {
  void SetUp() override {
    WeatherGen::SetUp();
    NPCP(1) = 1;
    PR_W(1, 1, 1) = 0.5f;
    PCP_STAT(1, 1, 1) = 10.0f;
    PCP_STAT(1, 2, 1) = 8.0f;
    PCP_STAT(1, 3, 1) = 1.5f;
    PCF(1, 1) = 1.0f;
    RAIN_AMOUNT_EXP = 1.3f;
    RAIN_AMOUNT_SCALE = 1.0f;
  }
};
}  // namespace

TEST_F(PGen, WorkedWetDay) {
  // Fresh streams: u1 = 0.42294 is below 0.5, so the day is wet; the amount
  // pairs the stored 0.39909 with the new draw 0.46782 (z = -1.3278).
  EXPECT_NEAR(RND3(1), 0.39909f, 1e-5f);
  RAIN_DIST_OPTION = 0;
  PGEN(1);
  EXPECT_NEAR(SUBP(1), 1.702f, 1e-3f);
  EXPECT_NEAR(RND3(1), 0.46782f, 1e-5f);
  EXPECT_NE(RND3(1), RND3(2));

  RAIN_DIST_OPTION = 1;
  PCF(1, 2) = 3.0f;  // no effect on the mixed exponential
  HRU_SUB(2) = 1;
  const float rnd3 = RND3(2);
  PGEN(2);
  EXPECT_NEAR(SUBP(2), 6.996f, 1e-3f);
  EXPECT_EQ(RND3(2), rnd3);
}

TEST_F(PGen, WetDryChain) {
  RAIN_DIST_OPTION = 0;
  // Previous day wet reads the second row: a probability of 0 makes every
  // day dry, advancing only the wet-day stream.
  NPCP(1) = 2;
  PR_W(2, 1, 1) = 0.0f;
  const int amount_seed = RNDSEED(3, 1);
  const float rnd3 = RND3(1);
  for (int day = 0; day < 50; ++day) {
    int wet_seed = RNDSEED(1, 1);
    AUNIF(wet_seed);
    SUBP(1) = 7.0f;
    PGEN(1);
    ASSERT_EQ(SUBP(1), 0.0f);
    ASSERT_EQ(RNDSEED(1, 1), wet_seed);
  }
  EXPECT_EQ(RNDSEED(3, 1), amount_seed);
  EXPECT_EQ(RND3(1), rnd3);

  // A probability of 1 makes every day wet, whatever the draw.
  PR_W(2, 1, 1) = 1.0f;
  for (int day = 0; day < 50; ++day) {
    PGEN(1);
    ASSERT_GE(SUBP(1), 0.1f);
  }

  // A draw equal to the probability makes the day wet.
  int copy = RNDSEED(1, 1);
  PR_W(2, 1, 1) = AUNIF(copy);
  PGEN(1);
  EXPECT_GT(SUBP(1), 0.0f);
  copy = RNDSEED(1, 1);
  PR_W(2, 1, 1) = std::nextafter(AUNIF(copy), 0.0f);
  PGEN(1);
  EXPECT_EQ(SUBP(1), 0.0f);
}

TEST_F(PGen, AmountsAndTheirFloor) {
  struct Case {
    const char* what;
    int dist;
    float mean, sd, skew, pcf;
    bool draw_one;
    float subp, tolerance;
  };
  // Every case is the worked wet day (z = -1.3278, u = 0.46782) but for the
  // statistics, or draws u = 1 from the amount stream.
  const Case cases[] = {
      {"correction factor", 0, 10.0f, 8.0f, 1.5f, 2.0f, false, 3.404f, 2e-3f},
      {"negative amount", 0, 1.0f, 10.0f, 1.5f, 1.0f, false, 0.1f, 0.0f},
      {"no skew: the normal deviate", 0, 10.0f, 2.0f, 0.0f, 1.0f, false, 7.3444f, 1e-3f},
      {"mixed exponential, draw of 1", 1, 10.0f, 8.0f, 1.5f, 1.0f, true, 0.1f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WeatherGen::TearDown();
    SetUp();
    RAIN_DIST_OPTION = c.dist;
    PCP_STAT(1, 1, 1) = c.mean;
    PCP_STAT(1, 2, 1) = c.sd;
    PCP_STAT(1, 3, 1) = c.skew;
    PCF(1, 1) = c.pcf;
    if (c.draw_one) RNDSEED(3, 1) = okav_test::seed_before_one;
    PGEN(1);
    EXPECT_NEAR(SUBP(1), c.subp, c.tolerance);
  }
}

TEST_F(PGen, HugeMixedExponentStaysInRange) {
  // Exponents far beyond any rainfall statistics neither trap nor give an
  // undefined amount.
  RAIN_DIST_OPTION = 1;
  PR_W(1, 1, 1) = 1.0f;
  for (float scale : {0.0f, 1.0f}) {
    RAIN_AMOUNT_EXP = 60.0f;
    RAIN_AMOUNT_SCALE = scale;
    for (int day = 0; day < 200; ++day) {
      PGEN(1);
      ASSERT_GE(SUBP(1), 0.1f);
      ASSERT_LE(SUBP(1), 3.4028235e38f);
    }
  }
}

namespace {
// Thirty generated years at one station, every generator of the day run in
// the daily weather driver's order; per month the wet-day fraction and the
// mean wet-day amount.
struct Series {
  int days[13] = {}, wet[13] = {};
  double amount[13] = {};
};

Series thirty_years() {
  static const int month_days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  Series s;
  for (int year = 0; year < 30; ++year) {
    int day = 0;
    for (int m = 1; m <= 12; ++m) {
      CUR_MONTH = m;
      for (int d = 0; d < month_days[m - 1]; ++d) {
        CALENDAR_DAY = ++day;
        PGEN(1);
        WEATGN(1);
        TGEN(1);
        CLGEN(1);
        SLRGEN(1);
        RHGEN(1);
        WNDGEN(1);
        ++s.days[m];
        if (SUBP(1) > 0.0f) {
          ++s.wet[m];
          s.amount[m] += static_cast<double>(SUBP(1));
        }
      }
    }
  }
  return s;
}

// Monthly statistics of a station with a wet summer and a dry winter.
void set_station_statistics() {
  LATSIN(1) = std::sin(40.0f / 57.296f);
  LATCOS(1) = std::cos(40.0f / 57.296f);
  IRELH(1) = 1;
  for (int m = 1; m <= 12; ++m) {
    const float season = std::sin(static_cast<float>(m - 1) * 0.5236f);  // -1 .. 1
    const float p_dry = 0.2f + 0.1f * season;                            // wet after dry
    const float p_wet = 0.5f + 0.15f * season;                           // wet after wet
    PR_W(1, m, 1) = p_dry;
    PR_W(2, m, 1) = p_wet;
    PR_W(3, m, 1) = p_dry / (1.0f - p_wet + p_dry);
    PCP_STAT(m, 1, 1) = 8.0f + 4.0f * season;  // mean of a wet day (mm)
    PCP_STAT(m, 2, 1) = 1.3f * PCP_STAT(m, 1, 1);
    PCP_STAT(m, 3, 1) = 1.2f + 0.6f * season;
    PCF(m, 1) = 1.0f;
    TMPMX(m, 1) = 15.0f - 12.0f * season;
    TMPMN(m, 1) = 3.0f - 10.0f * season;
    TMPSTDMX(m, 1) = 4.0f;
    TMPSTDMN(m, 1) = 3.5f;
    SOLARAV(m, 1) = 16.0f - 9.0f * season;
    DEWPT(m, 1) = 0.65f;
    WNDAV(m, 1) = 3.5f;
  }
}

struct PGenSeries : PGen, ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(PGenSeries, MonthlyWetFractionAndAmountMatchTheStatistics) {
  set_station_statistics();
  RAIN_DIST_OPTION = GetParam();
  RAIN_AMOUNT_EXP = 1.3f;
  // With this scale the mixed-exponential amounts have the month's mean.
  RAIN_AMOUNT_SCALE = static_cast<float>(1.0 / std::tgamma(2.3));
  const Series s = thirty_years();
  for (int m = 1; m <= 12; ++m) {
    SCOPED_TRACE(m);
    const double p = static_cast<double>(PR_W(3, m, 1));
    // The days of a Markov chain are correlated: the variance of the wet
    // fraction grows by (1 + rho) / (1 - rho), rho = p(wet|wet) - p(wet|dry).
    const double rho = static_cast<double>(PR_W(2, m, 1) - PR_W(1, m, 1));
    const double se_fraction = std::sqrt(p * (1.0 - p) / s.days[m] * (1.0 + rho) / (1.0 - rho));
    EXPECT_NEAR(static_cast<double>(s.wet[m]) / s.days[m], p, 4.0 * se_fraction);

    const double mean = static_cast<double>(PCP_STAT(m, 1, 1));
    // Standard deviation of one wet day: the statistics' for the skewed
    // normal; for the mixed exponential 1.316 times the mean (moments of an
    // exponential to the power 1.3).
    const double sd = GetParam() == 0 ? static_cast<double>(PCP_STAT(m, 2, 1)) : 1.316 * mean;
    ASSERT_GT(s.wet[m], 100);
    EXPECT_NEAR(s.amount[m] / s.wet[m], mean, 4.0 * sd / std::sqrt(s.wet[m]));
  }
}

INSTANTIATE_TEST_SUITE_P(Distributions, PGenSeries, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "SkewedNormal" : "MixedExponential"; });
