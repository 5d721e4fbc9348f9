// Phosphorus uptake of the plant and the nutrient stress factor.
#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

TEST(Nuts, StressCurve) {
  struct Case {
    float actual, optimal, factor;
  } cases[] = {
      {0.5f, 1.0f, 0.0f},      {0.6f, 1.0f, 0.4948f},  {0.75f, 1.0f, 0.8422f},
      {0.9f, 1.0f, 0.9490f},   {0.995f, 1.0f, 0.9742f}, {0.996f, 1.0f, 1.0f},
      {1.0f, 1.0f, 1.0f},      {0.0f, 1.0e-6f, 1.0f},   {0.0f, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    float f = -1.0f;
    NUTS(c.actual, c.optimal, f);
    EXPECT_NEAR(f, c.factor, 1e-4f) << c.actual << " of " << c.optimal;
  }
}

namespace {
// A demand of 3 kg P/ha: optimal content 0.01 x 1000 = 10, plant holds 8,
// so 1.5 x 2 with a cap of 4 x 0.01 x 1000 far above it.
struct PhosphorusUptake : PlantDay {
  void SetUp() override {
    PlantDay::SetUp();
    PLTPFR(1, 1) = 0.01f;
    PLTPFR(3, 1) = 0.01f;
    BIO_MS(1) = 1000.0f;
    PLANTP(1) = 8.0f;
    BIO_INC_DAY = 1000.0f;
    PHUACC(1) = 0.3f;
    for (int l = 1; l <= 4; ++l) SOL_SOLP(l, 1) = 50.0f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
  }
  float taken(int l) const { return 50.0f - SOL_SOLP(l, 1); }
};
}  // namespace

TEST_F(PhosphorusUptake, FourLayers) {
  ROOT_DEPTH_DAY = 450.0f;
  NPUP();
  EXPECT_FLOAT_EQ(PLTFR_P(1), 0.01f);
  EXPECT_NEAR(taken(1), 1.0765f, 1e-4f);
  EXPECT_NEAR(taken(1) + taken(2), 3.0f, 1e-4f);
  EXPECT_GE(taken(3), 0.0f);
  EXPECT_LT(taken(3), 1e-4f);
  EXPECT_EQ(taken(4), 0.0f);
  EXPECT_NEAR(PPLNT(1), 3.0f, 1e-5f);
  EXPECT_NEAR(PLANTP(1), 11.0f, 1e-5f);
  EXPECT_EQ(STRSP(1), 1.0f);
  EXPECT_NEAR(WSHD_P_UPTAKE, 1.5f, 1e-5f);
}

TEST_F(PhosphorusUptake, RootsBelowTheProfile) {
  ROOT_DEPTH_DAY = 1500.0f;
  NPUP();
  EXPECT_GT(taken(4), 0.0f);
  EXPECT_NEAR(PPLNT(1), 2.999995f, 2e-6f);
}

TEST_F(PhosphorusUptake, ShortLayerPassesItsShareDown) {
  ROOT_DEPTH_DAY = 450.0f;
  SOL_SOLP(1, 1) = 0.5f;
  NPUP();
  EXPECT_EQ(SOL_SOLP(1, 1), 0.0f);
  EXPECT_NEAR(50.0f - SOL_SOLP(2, 1), 2.5f, 1e-4f);
  EXPECT_NEAR(PPLNT(1), 3.0f, 1e-5f);
}

TEST_F(PhosphorusUptake, LayerBottomAtTheRootDepthIsTheLast) {
  ROOT_DEPTH_DAY = 300.0f;
  NPUP();
  EXPECT_NEAR(PPLNT(1), 3.0f, 1e-5f);
  EXPECT_EQ(taken(3), 0.0f);
}

TEST_F(PhosphorusUptake, NoDemandOrNoRoots) {
  // Enough phosphorus already: only the optimal fraction is updated.
  PLANTP(1) = 12.0f;
  ROOT_DEPTH_DAY = 450.0f;
  STRSP(1) = 0.2f;
  NPUP();
  EXPECT_EQ(STRSP(1), 1.0f);
  EXPECT_EQ(PPLNT(1), 0.0f);
  EXPECT_EQ(PLANTP(1), 12.0f);

  // A plant without roots takes nothing and the run goes on.
  PLANTP(1) = 2.0f;
  ROOT_DEPTH_DAY = 0.0f;
  NPUP();
  EXPECT_EQ(PPLNT(1), 0.0f);
  EXPECT_EQ(taken(1), 0.0f);
  EXPECT_EQ(STRSP(1), 0.0f);  // 2 of an optimal 10
}
