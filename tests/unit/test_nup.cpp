// Nitrogen uptake of the plant.
#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

namespace {
// Optimal content 0.02 x 1000 = 20 kg N/ha; the plant holds 16, so the
// demand is 4 (the cap 4 x 0.02 x 100 = 8 lies above it).
struct NitrogenUptake : PlantDay {
  void SetUp() override {
    PlantDay::SetUp();
    IDC(1) = 4;
    PLTNFR(1, 1) = 0.02f;
    PLTNFR(3, 1) = 0.02f;
    BIO_MS(1) = 1000.0f;
    PLANTN(1) = 16.0f;
    BIO_INC_DAY = 100.0f;
    PHUACC(1) = 0.4f;
    ROOT_DEPTH_DAY = 450.0f;
    for (int l = 1; l <= 4; ++l) SOL_NO3(l, 1) = 20.0f;
    SOL_SW(1) = 150.0f;
    SOL_SUMFC(1) = 150.0f;
    NFIX_COEF = 0.5f;
    NFIX_DAY_MAX = 20.0f;
  }
};
}  // namespace

TEST_F(NitrogenUptake, AmpleNitrate) {
  NUP();
  EXPECT_FLOAT_EQ(PLTFR_N(1), 0.02f);
  EXPECT_NEAR(N_DEMAND_DAY, 4.0f, 1e-5f);
  EXPECT_NEAR(NPLNT(1), 4.0f, 1e-5f);
  EXPECT_NEAR(PLANTN(1), 20.0f, 1e-5f);
  EXPECT_NEAR(20.0f - SOL_NO3(1, 1), 4.0f * 1.07646f / 3.0f, 1e-4f);
  EXPECT_EQ(SOL_NO3(4, 1), 20.0f);
  EXPECT_NEAR(STRSN(1), 1.0f, 1e-5f);
  EXPECT_EQ(NFIX_DAY, 0.0f);
}

TEST_F(NitrogenUptake, NoNitrateInTheSoil) {
  for (int l = 1; l <= 4; ++l) SOL_NO3(l, 1) = 0.0f;
  NUP();
  float f = 0.0f;
  NUTS(16.0f, 20.0f, f);
  EXPECT_EQ(NPLNT(1), 0.0f);
  EXPECT_FLOAT_EQ(STRSN(1), f);  // uptake ratio 0

  // A legume fixes what the soil does not give and is never nitrogen-stressed.
  IDC(1) = 1;
  PLANTN(1) = 16.0f;
  NUP();
  EXPECT_NEAR(NFIX_DAY, 4.0f, 1e-5f);  // water, nitrate and stage factors 1: min(6, 4)
  EXPECT_NEAR(NPLNT(1), 4.0f, 1e-5f);
  EXPECT_NEAR(PLANTN(1), 20.0f, 1e-5f);
  EXPECT_EQ(STRSN(1), 1.0f);
}

TEST_F(NitrogenUptake, SmallOrNoDemand) {
  // No increase today: no demand, no uptake, no fixation.
  BIO_INC_DAY = 0.0f;
  IDC(1) = 2;
  STRSN(1) = 0.3f;
  NUP();
  EXPECT_EQ(N_DEMAND_DAY, 0.0f);
  EXPECT_EQ(STRSN(1), 1.0f);
  EXPECT_EQ(NPLNT(1), 0.0f);
  EXPECT_EQ(NFIX_DAY, 0.0f);

  // A demand between 1e-6 and 1e-5 on a bare soil: ratio 1.
  IDC(1) = 4;
  for (int l = 1; l <= 4; ++l) SOL_NO3(l, 1) = 0.0f;
  BIO_INC_DAY = 5.0e-6f / 0.08f;
  NUP();
  EXPECT_NEAR(N_DEMAND_DAY, 5.0e-6f, 1e-9f);
  EXPECT_EQ(STRSN(1), 1.0f);
}

TEST_F(NitrogenUptake, RootTipInTheSurfaceLayer) {
  ROOT_DEPTH_DAY = 10.0f;
  NUP();
  EXPECT_NEAR(20.0f - SOL_NO3(1, 1), 4.0f, 1e-5f);
  EXPECT_EQ(SOL_NO3(2, 1), 20.0f);
}
