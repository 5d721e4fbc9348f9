// Four-at-a-time helpers: each lane gives the bits of the one-at-a-time
// form, signed zeros and values that are not a number included.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

#include "base/four.hpp"

using namespace okav::four;

namespace {
unsigned bits(float x) {
  unsigned b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}
}  // namespace

TEST(Four, LanesGiveTheBitsOfTheScalarForms) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float cases[] = {-2.5f, -0.0f, 0.0f, 1e-21f, -1e-21f, 3.0f, nan, 1e-20f};
  for (const float x : cases) {
    const F4 v = splat(x);
    const F4 m1 = max_zero(v), m2 = zero_max(v), d = drop_below(v, 1e-20f);
    float tiny = x;
    if (tiny < 1e-20f) tiny = 0.0f;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(bits(m1[i]), bits(std::max(x, 0.0f))) << x;
      EXPECT_EQ(bits(m2[i]), bits(std::max(0.0f, x))) << x;
      EXPECT_EQ(bits(d[i]), bits(tiny)) << x;
    }
  }
}

TEST(Four, LaneTests) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  EXPECT_FALSE(any_nonzero(load(v)));
  EXPECT_FALSE(any_bits(load(v)));
  EXPECT_TRUE(all_at_least_zero(load(v)));
  v[3] = -0.0f;
  EXPECT_TRUE(all_at_least_zero(load(v)));  // equal to 0, other bits than +0
  EXPECT_FALSE(any_nonzero(load(v)));
  EXPECT_TRUE(any_bits(load(v)));
  for (const float x : {1e-45f, -3.0f, nan}) {
    for (int lane = 0; lane < 4; ++lane) {
      float w[4] = {0.0f, 0.0f, 0.0f, 0.0f};
      w[lane] = x;
      EXPECT_TRUE(any_nonzero(load(w))) << x << " " << lane;
      EXPECT_TRUE(any_bits(load(w))) << x << " " << lane;
      EXPECT_EQ(all_at_least_zero(load(w)), x > 0.0f) << x << " " << lane;
    }
  }
}

// The lane-by-lane forms that stand in for the SSE2 ones on a processor
// without it answer as those do, for every mix of zeros of both signs,
// the least subnormal, negatives, infinities and values that are not a
// number over the four lanes.
TEST(Four, LaneByLaneFormsAnswerAsTheFormsInUse) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float values[] = {0.0f, -0.0f, 1e-45f, -3.0f, nan, -nan, 1.0f, -inf};
  constexpr int n = static_cast<int>(sizeof values / sizeof values[0]);
  for (int a = 0; a < n; ++a)
    for (int b = 0; b < n; ++b)
      for (int c = 0; c < n; ++c)
        for (int d = 0; d < n; ++d) {
          const float w[4] = {values[a], values[b], values[c], values[d]};
          const F4 v = load(w);
          ASSERT_EQ(lanes::any_nonzero(v), any_nonzero(v)) << a << b << c << d;
          ASSERT_EQ(lanes::all_at_least_zero(v), all_at_least_zero(v)) << a << b << c << d;
          ASSERT_EQ(lanes::any_bits(v), any_bits(v)) << a << b << c << d;
        }
}

// Whether a run of values holds anything other than +0 bit for bit: every
// length from 0 to 9 (whole fours and the tails after them), with one value
// of each kind in each place, inside the run or just past its end.
TEST(Four, AnyBitsInARun) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (int n = 0; n <= 9; ++n) {
    float v[10] = {};
    EXPECT_FALSE(any_bits_in(v, n)) << n;
    for (const float x : {-0.0f, 1e-45f, -3.0f, nan}) {
      for (int at = 0; at < 10; ++at) {
        float w[10] = {};
        w[at] = x;
        EXPECT_EQ(any_bits_in(w, n), at < n) << "n " << n << " at " << at << " value " << x;
      }
    }
  }
}
