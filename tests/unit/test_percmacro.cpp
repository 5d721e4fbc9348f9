// Crack flow placed in the profile from the bottom layer up.
#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {
struct PercMacro : SoilWater {
  void SetUp() override {
    SoilWater::SetUp();
    // Three layers with bottoms at 10, 300 and 1000 mm.
    SOL_NLY(j) = 3;
  }
  static float placed() { return stored() + SEPBTM(1); }
};
}  // namespace

TEST_F(PercMacro, WorkedCase) {
  VOLCR(3, j) = 14.0f;
  CRACK_VOL_DAY = 20.0f;
  INFIL_DAY = 30.0f;
  SOL_ST(1, j) = SOL_FC(1, j) - 1.0f;
  SOL_ST(2, j) = SOL_FC(2, j) - 10.0f;
  SOL_ST(3, j) = SOL_FC(3, j) - 5.0f;
  const float before = placed();
  PERCMACRO();
  EXPECT_FLOAT_EQ(CRACK_FLOW_DAY, 20.0f);
  EXPECT_NEAR(SEPBTM(j), 4.0f, 1e-5f);
  EXPECT_NEAR(SOL_PRK(3, j), 4.0f, 1e-5f);
  EXPECT_FLOAT_EQ(SOL_PRK(2, j), 5.0f);
  EXPECT_FLOAT_EQ(SOL_PRK(1, j), 10.0f);
  for (int l = 1; l <= 3; ++l) EXPECT_FLOAT_EQ(SOL_ST(l, j), SOL_FC(l, j));
  EXPECT_NEAR(placed() - before, 20.0f, 1e-5f);
}

TEST_F(PercMacro, SmallOrBypassingFlows) {
  // No cracks: nothing.
  CRACK_VOL_DAY = 0.0f;
  INFIL_DAY = 30.0f;
  SOL_ST(3, j) = 10.0f;
  PERCMACRO();
  EXPECT_EQ(CRACK_FLOW_DAY, 0.0f);
  EXPECT_EQ(SOL_ST(3, j), 10.0f);
  EXPECT_EQ(SEPBTM(j), 0.0f);

  // 5e-5 mm: reported, not placed.
  CRACK_VOL_DAY = 5.0e-5f;
  PERCMACRO();
  EXPECT_FLOAT_EQ(CRACK_FLOW_DAY, 5.0e-5f);
  EXPECT_EQ(SOL_ST(3, j), 10.0f);
  EXPECT_EQ(SEPBTM(j), 0.0f);

  // Bottom seepage capacity 0.5 x 700/700 x 2 = 1 mm takes all of a 1 mm flow.
  VOLCR(3, j) = 700.0f;
  CRACK_VOL_DAY = 2.0f;
  INFIL_DAY = 1.0f;
  PERCMACRO();
  EXPECT_FLOAT_EQ(CRACK_FLOW_DAY, 1.0f);
  EXPECT_FLOAT_EQ(SEPBTM(j), 1.0f);
  EXPECT_FLOAT_EQ(SOL_PRK(3, j), 1.0f);
  EXPECT_EQ(SOL_ST(3, j), 10.0f);

  // Every layer at field capacity: seepage and the rest both leave the bottom.
  SEPBTM(j) = 0.0f;
  SOL_PRK(3, j) = 0.0f;
  SOL_ST(3, j) = SOL_FC(3, j);
  VOLCR(3, j) = 7.0f;
  CRACK_VOL_DAY = 10.0f;
  INFIL_DAY = 10.0f;
  PERCMACRO();
  EXPECT_FLOAT_EQ(SEPBTM(j), 10.0f);
  EXPECT_FLOAT_EQ(SOL_PRK(3, j), 10.0f);
  EXPECT_EQ(SOL_PRK(2, j), 0.0f);
  EXPECT_EQ(SOL_PRK(1, j), 0.0f);
}
