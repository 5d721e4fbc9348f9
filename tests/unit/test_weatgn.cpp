// Correlated daily residuals of temperature and radiation.
#include <cmath>

#include "base/random.hpp"
#include "weather_gen_fixture.hpp"

using namespace okav;
using okav_test::WeatherGen;

namespace {
using WeatGn = WeatherGen;

void expect_residuals(int j, float a, float b, float c, float tol) {
  EXPECT_NEAR(WGNCUR(1, j), a, tol);
  EXPECT_NEAR(WGNCUR(2, j), b, tol);
  EXPECT_NEAR(WGNCUR(3, j), c, tol);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(WGNOLD(n, j), WGNCUR(n, j)) << n;
}
}  // namespace

TEST_F(WeatGn, ThreeDaysFromTheStartUpStreams) {
  const float expected[3][3] = {{0.8535f, 1.0305f, -0.1832f},
                                {0.5972f, 0.0663f, -0.6550f},
                                {-0.2958f, 0.3857f, -0.9919f}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e[0]);
    WEATGN(1);
    expect_residuals(1, e[0], e[1], e[2], 1e-4f);
  }
  // HRU 2 has the same streams and history: the same residuals.
  for (int day = 0; day < 3; ++day) WEATGN(2);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(WGNCUR(n, 2), WGNCUR(n, 1));
}

TEST_F(WeatGn, DrawsOncePerStreamAndStoresTheDraw) {
  int s8 = RNDSEED(8, 1), s9 = RNDSEED(9, 1), s2 = RNDSEED(2, 1);
  const int others[] = {RNDSEED(1, 1), RNDSEED(3, 1), RNDSEED(5, 1), RNDSEED(7, 1)};
  const float u8 = AUNIF(s8), u9 = AUNIF(s9), u2 = AUNIF(s2);
  WEATGN(1);
  EXPECT_EQ(RNDSEED(8, 1), s8);
  EXPECT_EQ(RNDSEED(9, 1), s9);
  EXPECT_EQ(RNDSEED(2, 1), s2);
  EXPECT_EQ(RND8(1), u8);
  EXPECT_EQ(RND9(1), u9);
  EXPECT_EQ(RND2(1), u2);
  EXPECT_EQ(RNDSEED(1, 1), others[0]);
  EXPECT_EQ(RNDSEED(3, 1), others[1]);
  EXPECT_EQ(RNDSEED(5, 1), others[2]);
  EXPECT_EQ(RNDSEED(7, 1), others[3]);
}

TEST_F(WeatGn, CoefficientMatrices) {
  // Stored uniforms of 1: deviates of 0, so today's residuals are the lag
  // matrix times yesterday's.
  RND8(1) = RND9(1) = RND2(1) = 1.0f;
  WGNOLD(1, 1) = 1.0f;
  WEATGN(1);
  expect_residuals(1, 0.567f, 0.253f, -0.006f, 1e-6f);

  // Deviates of 1 (radius 1 from exp(-1/2), angle of a full turn from a draw
  // of exactly 1) on zero residuals: the column sums of the shock matrix.
  for (int k : {2, 8, 9}) RNDSEED(k, 2) = okav_test::seed_before_one;
  RND8(2) = RND9(2) = RND2(2) = std::exp(-0.5f);
  WEATGN(2);
  expect_residuals(2, 0.781f, 0.965f, 0.770f, 1e-5f);
}
