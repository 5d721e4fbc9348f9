// Temperature stress of the plant.
#include <cmath>

#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

TEST_F(PlantDay, TemperatureStressTable) {
  T_BASE(1) = 8.0f;
  T_OPT(1) = 25.0f;
  TMP_AN(1) = 10.0f;
  struct Case {
    float tav, tmn, factor;
  } cases[] = {
      {20.0f, 5.0f, 0.9819f},   // (5/12)^2 = 0.1736 below the optimum
      {30.0f, 5.0f, 0.9819f},   // mirrored: as far above as below
      {25.0f, 5.0f, 1.0f},      // at the optimum
      {8.0f, 5.0f, 0.0f},       // at the base temperature
      {42.0f, 5.0f, 0.0f},      // at 2 x optimum - base
      {25.0f, -5.0f, 0.0f},     // frost: minimum exactly 15 below the annual mean
      {25.0f, -4.99f, 1.0f},    // a hundredth warmer
      {12.0f, 5.0f, std::exp(-0.1054f * (13.0f / 4.0f) * (13.0f / 4.0f))},
  };
  for (const Case& c : cases) {
    TMPAV(1) = c.tav;
    TMN(1) = c.tmn;
    STRSTMP(1) = 0.5f;
    TSTR();
    EXPECT_NEAR(STRSTMP(1), c.factor, 1e-4f) << c.tav << " " << c.tmn;
  }
  // A ratio above 200 gives 0 without evaluating a tiny exponential.
  T_BASE(1) = 0.0f;
  T_OPT(1) = 30.0f;
  TMPAV(1) = 2.0f;  // ((30 - 2) / 2)^2 = 196
  TMN(1) = 5.0f;
  TSTR();
  EXPECT_NEAR(STRSTMP(1), std::exp(-0.1054f * 196.0f), 1e-12f);
  TMPAV(1) = 1.9f;  // (28.1 / 1.9)^2 = 218.7
  TSTR();
  EXPECT_EQ(STRSTMP(1), 0.0f);
}
