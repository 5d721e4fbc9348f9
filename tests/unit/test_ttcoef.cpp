// Manning's equation and the channel coefficients of a reach: the worked
// trapezoids, the side-slope default, the narrow channel whose bottom is
// fitted, and the reaches without a channel.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "input/qman.hpp"
#include "input/ttcoef.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_channel_support.hpp"
#include "test_support.hpp"

using namespace okav;
using okav::chantest::fatal_message;

namespace {

TEST(Qman, TrapezoidalChannelByHand) {
  // Bottom 3 m, depth 0.5 m, side slope 1: area 1.75 m2, wetted perimeter
  // 3 + 2 x 0.5 x sqrt(2) = 4.41421 m, hydraulic radius 0.396447 m.
  const float a = 1.75f;
  const float r = a / (3.0f + 2.0f * 0.5f * std::sqrt(2.0f));
  const float q = QMAN(a, r, 0.03f, 0.002f);
  // With the exponent 0.6666 (2/3 would give 1.407845).
  EXPECT_NEAR(q, 1.407932f, 2e-6f);
  // An area of 1 gives the mean velocity, the flow over the area.
  EXPECT_NEAR(QMAN(1.0f, r, 0.03f, 0.002f), q / a, 1e-6f);
  // Evaluated left to right in single precision.
  EXPECT_EQ(q, a * std::pow(r, 0.6666f) * std::sqrt(0.002f) / 0.03f);
}

class Ttcoef : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.subbasin = 3, .reach = 3});
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
  }
  // Main channel of reach k (roughness 0.05, slope 0.001, length 5 km).
  static void channel(int k, float w, float d, float z) {
    CH_W(2, k) = w;
    CH_D(k) = d;
    CHSIDE(k) = z;
    CH_N(2, k) = 0.05f;
    CH_S(2, k) = 0.001f;
    CH_L2(k) = 5.0f;
  }
};

TEST_F(Ttcoef, WorkedTrapezoid) {
  channel(2, 10.0f, 1.0f, 2.0f);
  for (int i = 1; i <= 13; ++i) PHI(i, 2) = 99.0f;  // elements 2-4 are cleared
  TTCOEF(2);
  struct Element {
    int i;
    float value, tolerance;
  };
  const Element expected[] = {
      {1, 8.0f, 0.0f},      {2, 0.0f, 0.0f},      {3, 0.0f, 0.0f},       {4, 0.0f, 0.0f},
      {5, 4.2283f, 1e-4f},  {6, 6.0f, 0.0f},      {7, 1.0f, 0.0f},       {8, 0.52854f, 1e-5f},
      {9, 0.88089f, 1e-5f}, {10, 1.5767f, 1e-4f}, {11, 0.13277f, 1e-5f}, {12, 0.22129f, 1e-5f},
      {13, 6.2764f, 1e-4f},
  };
  for (const Element& e : expected) EXPECT_NEAR(PHI(e.i, 2), e.value, e.tolerance) << "PHI " << e.i;
  // Celerity is five thirds of the velocity; the travel time is the length
  // over the celerity, in hours.
  EXPECT_EQ(PHI(9, 2), PHI(8, 2) * 5.0f / 3.0f);
  EXPECT_EQ(PHI(10, 2), CH_L2(2) / PHI(9, 2) / 3.6f);
  // Only column 2 is written, and a second call gives the same table.
  float first[14];
  for (int i = 1; i <= 13; ++i) first[i] = PHI(i, 2);
  TTCOEF(2);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(PHI(i, 2), first[i]) << "PHI " << i;
  for (int k : {1, 3, 4})
    for (int i = 1; i <= 13; ++i) EXPECT_EQ(PHI(i, k), 0.0f);
}

TEST_F(Ttcoef, SideSlopeDefaultAndFittedBottom) {
  // A side slope up to 1e-6 computes as 2 and is left as it is.
  channel(1, 10.0f, 1.0f, 2.0f);
  channel(2, 10.0f, 1.0f, 0.0f);
  channel(3, 10.0f, 1.0f, 0.000001f);
  for (int k = 1; k <= 3; ++k) TTCOEF(k);
  for (int i = 1; i <= 13; ++i) {
    EXPECT_EQ(PHI(i, 2), PHI(i, 1)) << "PHI " << i;
    EXPECT_EQ(PHI(i, 3), PHI(i, 1)) << "PHI " << i;
  }
  EXPECT_EQ(CHSIDE(2), 0.0f);

  // Width 4, depth 2, side slope 2: bottom -4 m, so 2 m with side slope 0.5.
  channel(4, 4.0f, 2.0f, 2.0f);
  TTCOEF(4);
  EXPECT_EQ(PHI(1, 4), 6.0f);
  EXPECT_EQ(PHI(6, 4), 2.0f);
  EXPECT_NEAR(PHI(5, 4), 3.6079f, 1e-4f);
  EXPECT_NEAR(PHI(10, 4), 1.3859f, 1e-4f);
  EXPECT_NEAR(PHI(13, 4), 4.2660f, 1e-4f);
  EXPECT_EQ(CHSIDE(4), 2.0f);

  // Width 8, depth 2, side slope 2: a bottom of exactly 0 is fitted too
  // (4 m, side slope 1).
  channel(4, 8.0f, 2.0f, 2.0f);
  TTCOEF(4);
  EXPECT_EQ(PHI(6, 4), 4.0f);
  EXPECT_EQ(PHI(1, 4), 12.0f);
  EXPECT_NEAR(PHI(5, 4), 8.77207f, 1e-4f);
  EXPECT_NEAR(PHI(10, 4), 1.13998f, 1e-4f);
  EXPECT_NEAR(PHI(13, 4), 4.07278f, 1e-4f);
}

TEST_F(Ttcoef, ReachesWithoutAChannel) {
  // A reach number no route command read keeps a column of zeros.
  PHI(5, 3) = 1.0f;
  TTCOEF(3);
  for (int i = 1; i <= 13; ++i) EXPECT_EQ(PHI(i, 3), 0.0f);

  // A channel with a length but no width or depth cannot be formed.
  channel(2, 10.0f, 0.0f, 2.0f);
  std::string m = fatal_message([] { TTCOEF(2); });
  EXPECT_NE(m.find("reach 2"), std::string::npos) << m;
  channel(2, 0.0f, 0.0f, 2.0f);
  m = fatal_message([] { TTCOEF(2); });
  EXPECT_NE(m.find("no width or no depth"), std::string::npos) << m;

  // A reach number beyond the tables (1 to 4 here).
  m = fatal_message([] { TTCOEF(5); });
  EXPECT_NE(m.find("reach 5 lies outside the reach tables (1 to 4)"), std::string::npos) << m;
}

}  // namespace
