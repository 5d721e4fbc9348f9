// Distribution of the roots over the soil layers.
#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

TEST_F(PlantDay, RootFractions) {
  struct Case {
    float depth;
    float f[4];
  } cases[] = {
      {0.0f, {1, 0, 0, 0}},
      {5.0f, {1, 0, 0, 0}},
      {10.0f, {1, 0, 0, 0}},
      {300.0f, {0.269978f, 0.730022f, 0, 0}},
      {450.0f, {0.191141f, 0.747565f, 0.061294f, 0}},
      {1500.0f, {0.066615f, 0.758969f, 0.114740f, 0.059676f}},
  };
  for (const Case& c : cases) {
    STSOL_RD(1) = c.depth;
    ROOTFR();
    float sum = 0.0f;
    for (int l = 1; l <= 4; ++l) {
      EXPECT_NEAR(RTFR(l), c.f[l - 1], 2e-6f) << c.depth << " layer " << l;
      sum += RTFR(l);
    }
    EXPECT_NEAR(sum, 1.0f, 1e-6f);
    RTFR = 0.0f;  // as the operations leave it
  }
  // One layer holds all the roots.
  SOL_NLY(1) = 1;
  SOL_Z(1, 1) = 1000.0f;
  STSOL_RD(1) = 400.0f;
  ROOTFR();
  EXPECT_FLOAT_EQ(RTFR(1), 1.0f);
  EXPECT_EQ(RTFR(2), 0.0f);
}
