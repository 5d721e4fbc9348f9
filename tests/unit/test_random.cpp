// Minimal standard generator, normal and triangular deviates, limited
// exponential and saturation vapour pressure.
#include <gtest/gtest.h>

#include <cmath>

#include "base/random.hpp"

using namespace okav;

TEST(Aunif, HandComputedSteps) {
  struct Case {
    int seed, next;
    float value;
  };
  const Case cases[] = {
      {1, 16807, 7.826369e-6f},
      {8, 134456, 6.261095e-5f},
      {2147483646, 2147466840, 0.9999922f},
      {1510662174, 2147483584, 1.0f},  // successor at the top of the range rounds to 1
      {0, 0, 0.0f},
  };
  for (const Case& c : cases) {
    int s = c.seed;
    const float u = AUNIF(s);
    EXPECT_EQ(s, c.next) << "seed " << c.seed;
    EXPECT_FLOAT_EQ(u, c.value) << "seed " << c.seed;
  }
}

TEST(Aunif, TenThousandStepsFromSeedOne) {
  int s = 1;
  for (int n = 0; n < 10000; ++n) AUNIF(s);
  EXPECT_EQ(s, 1043618065);
}


TEST(Dstn1, RadiusAndAngle) {
  EXPECT_EQ(DSTN1(1.0f, 0.3f), 0.0f);
  EXPECT_EQ(DSTN1(1.0f, 1.0f), 0.0f);
  EXPECT_NEAR(DSTN1(0.5f, 0.0f), 1.177410f, 1e-6f);
  EXPECT_NEAR(DSTN1(0.5f, 0.5f), -1.177410f, 1e-6f);
  // Quarter turn: the cosine is (almost) 0 whatever the radius.
  EXPECT_NEAR(DSTN1(0.01f, 0.25f), 0.0f, 1e-5f);
  // Smallest uniform of the generator: radius sqrt(-2 ln 4.656613e-10) = 6.5555.
  EXPECT_NEAR(DSTN1(4.656613e-10f, 1.0f), 6.5555f, 1e-3f);
}

TEST(Atri, WorkedDrawAndBounds) {
  struct Case {
    float lower, mode, upper;
    int seed, next;
    float value, tolerance;
  };
  const Case cases[] = {
      // u = 6.261095e-5 lies below the mode's share 0.2222: lower branch.
      {0.05f, 0.25f, 0.95f, 8, 134456, 0.03201425f, 1e-7f},
      // u = 0.9074960 above the mode's share: upper branch, t = 1.108758,
      // scaled 0.9 t = 0.99788 lies in (0.99, 1) and is kept.
      {0.9f, 0.9f, 1.2f, 1985072130, 1948832765, 0.99788f, 2e-5f},
      // A scaled value below 0.001 but above 0 is kept: t = 8.847e-5, r = 2.651e-7.
      {0.0f, 0.001f, 1.0f, 1, 16807, 2.651e-7f, 2e-10f},
      // Scaled values of 1 or more become 0.99 (mode at the upper limit, t
      // close to it), of 0 or less 0.001 (a negative mode).
      {0.5f, 1.0f, 1.0f, 2147483646, 2147466840, 0.99f, 0.0f},
      {0.2f, -0.1f, 1.0f, 1, 16807, 0.001f, 0.0f},
      // Coinciding limits: no spread, the draw is the limit, 0.3 x 0.3 / 0.3.
      {0.3f, 0.3f, 0.3f, 8, 134456, 0.3f, 1e-7f},
      // Limits whose mean is 0: the ratio's sign decides the bound.
      {-1.0f, 0.0f, 1.0f, 8, 134456, 0.001f, 0.0f},
  };
  for (const Case& c : cases) {
    int s = c.seed;
    const float r = ATRI(c.lower, c.mode, c.upper, s);
    EXPECT_EQ(s, c.next) << c.lower << " " << c.mode << " " << c.upper;
    EXPECT_NEAR(r, c.value, c.tolerance) << c.lower << " " << c.mode << " " << c.upper;
  }
}

TEST(Atri, AlwaysInsideTheOpenUnitInterval) {
  // Arbitrary limits, modes outside them included: every draw lies in
  // (0, 1) and advances the seed by exactly one step.
  const float limits[][3] = {{0.02083f, 0.4f, 0.97f}, {0.0f, 1.5f, 1.0f}, {0.2f, 0.1f, 0.9f},
                             {0.6f, 0.3f, 0.1f},      {-2.0f, 3.0f, 5.0f}};
  for (const auto& l : limits) {
    int s = 12345;
    for (int n = 0; n < 2000; ++n) {
      int expected = s;
      AUNIF(expected);
      const float r = ATRI(l[0], l[1], l[2], s);
      ASSERT_EQ(s, expected);
      ASSERT_GT(r, 0.0f);
      ASSERT_LT(r, 1.0f);
    }
  }
}

TEST(Expo, LimitsTheArgument) {
  EXPECT_FLOAT_EQ(EXPO(25.0f), 4.851652e8f);
  EXPECT_FLOAT_EQ(EXPO(20.0f), 4.851652e8f);
  EXPECT_FLOAT_EQ(EXPO(-30.0f), 2.061154e-9f);
  EXPECT_FLOAT_EQ(EXPO(-1.0f), std::exp(-1.0f));
  EXPECT_EQ(EXPO(0.0f), 1.0f);
}

TEST(Ee, SaturationVapourPressureTable) {
  EXPECT_EQ(EE(-237.3f), 0.0f);
  EXPECT_EQ(EE(-250.0f), 0.0f);  // below the pole
  EXPECT_NEAR(EE(0.0f), 0.61102f, 1e-5f);
  EXPECT_NEAR(EE(20.0f), 2.33960f, 1e-5f);
  // Published saturation vapour pressures over water (kPa).
  const float table[][2] = {{-10.0f, 0.2865f}, {5.0f, 0.8721f}, {10.0f, 1.2282f}, {15.0f, 1.7057f},
                            {25.0f, 3.1691f},  {30.0f, 4.2455f}, {35.0f, 5.6267f}, {40.0f, 7.3814f}};
  for (const auto& row : table) EXPECT_NEAR(EE(row[0]), row[1], 0.005f * row[1]) << row[0];
}
