// S-curve coefficients through two points.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "input/basin_inputs.hpp"

using namespace okav;

namespace {

// The S-curve solved for y. Rearranged, c1 - c2 * x = ln(x / y - x), so two points fix both
// coefficients, provided x / y - x is positive at each.
float curve(float x, float c1, float c2) { return x / (x + std::exp(c1 - c2 * x)); }

TEST(Ascrv, WorkedValues) {
  struct Case {
    float y1, y2, x1, x2, c1, c2;
  };
  // First row: the logarithms are ln 0.5 = -0.6931 and ln 0.05 = -2.9957, so c2 = 2.3026 / 0.45 =
  // 5.1169 and c1 = -0.6931 + 0.5 * c2 = 1.8653.
  const Case cases[] = {
      {0.5f, 0.95f, 0.5f, 0.95f, 1.8653f, 5.1169f},
      {0.5f, 0.95f, 0.3f, 0.95f, -0.3770f, 2.7566f},
      {-0.5f, 0.5f, -1.0f, 1.0f, 0.5493f, 0.5493f},  // negative x and y: x / y - x = 3 > 0
  };
  for (const auto& c : cases) {
    float c1 = 0.0f, c2 = 0.0f;
    ASCRV(c.y1, c.y2, c.x1, c.x2, c1, c2);
    // The expected coefficients are rounded to four decimals, hence the tolerance of half a unit
    // in the last one.
    EXPECT_NEAR(c1, c.c1, 5e-5f);
    EXPECT_NEAR(c2, c.c2, 5e-5f);
    EXPECT_NEAR(curve(c.x1, c1, c2), c.y1, 1e-5f);
    EXPECT_NEAR(curve(c.x2, c1, c2), c.y2, 1e-5f);
  }
}

TEST(Ascrv, HalfPointAtOneGivesEqualCoefficientsAndSwapIsSymmetric) {
  float c1 = 0.0f, c2 = 0.0f;
  // At (1, 0.5), x / y - x is 1 and its logarithm 0, which leaves c1 = c2.
  ASCRV(0.5f, 0.9f, 1.0f, 2.0f, c1, c2);
  EXPECT_FLOAT_EQ(c1, c2);

  float d1 = 0.0f, d2 = 0.0f;
  ASCRV(0.15f, 0.95f, 0.05f, 0.45f, c1, c2);  // a leaf-area development curve
  ASCRV(0.95f, 0.15f, 0.45f, 0.05f, d1, d2);
  EXPECT_NEAR(c1, d1, 1e-5f);
  EXPECT_NEAR(c2, d2, 1e-5f);
}

TEST(Ascrv, PointsNoCurvePassesThroughRaiseNoFloatingPointFault) {
  struct Case {
    const char* what;
    float y1, y2, x1, x2;
  };
  const Case cases[] = {
      {"same abscissa", 0.5f, 0.95f, 0.95f, 0.95f},
      {"y of 1", 0.5f, 1.0f, 0.5f, 0.95f},
      {"y above 1", 0.5f, 1.2f, 0.5f, 0.95f},
      {"y of 0", 0.0f, 0.95f, 0.5f, 0.95f},
      {"x of 0", 0.5f, 0.95f, 0.0f, 0.95f},
      {"tiny y with large x", 1.0e-38f, 0.95f, 1.0e3f, 0.95f},
      {"nearly equal tiny abscissae", 0.5f, 0.9f, 1.0e-38f, 1.1e-38f},
      {"x / y beyond the single-precision range", 0.5f, 0.95f, 2.5e38f, 0.95f},
      {"negative y at a positive x", -0.5f, 0.95f, 0.5f, 0.95f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Start from non-zero values, so that the zeros expected below must have been stored by the
    // call.
    float c1 = 7.0f, c2 = 7.0f;
    // Exception flags stay raised until cleared; without this, one case's fault would fail the
    // later ones too.
    std::feclearexcept(FE_ALL_EXCEPT);
    ASCRV(c.y1, c.y2, c.x1, c.x2, c1, c2);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID | FE_OVERFLOW));
    EXPECT_EQ(c1, 0.0f);
    EXPECT_EQ(c2, 0.0f);
  }
}

}  // namespace
