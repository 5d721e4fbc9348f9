// Water uptake of the plant.
#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

namespace {
struct WaterUptake : PlantDay {
  void SetUp() override {
    PlantDay::SetUp();
    IDC(1) = 4;
    SOL_ZMX(1) = 1000.0f;
    EPCO(1) = 0.0f;
    SOL_SUMFC(1) = 300.0f;
    SOL_SUMUL(1) = 400.0f;
    for (int l = 1; l <= 4; ++l) SOL_ST(l, 1) = 100.0f;
    SOL_SW(1) = 250.0f;
    STRSA(1) = 1.0f;
    TRANSP_MAX_DAY = 5.0f;
  }
  float total() const {
    float s = 0.0f;
    for (int l = 1; l <= 4; ++l) s += SOL_ST(l, 1);
    return s;
  }
};
}  // namespace

TEST_F(WaterUptake, RootDepth) {
  struct Case {
    int idc;
    float zmx, phu, depth;
  } cases[] = {
      {4, 1000, 0.0f, 10},   {4, 1000, 0.2f, 500}, {4, 1000, 0.4f, 1000}, {4, 1000, 0.9f, 1000},
      {4, 8, 0.5f, 10},      {6, 8, 0.0f, 8},      {7, 1000, 0.0f, 1000}, {3, 0, 0.0f, 0},
  };
  for (const Case& c : cases) {
    IDC(1) = c.idc;
    SOL_ZMX(1) = c.zmx;
    PHUACC(1) = c.phu;
    TRANSP_MAX_DAY = 0.0f;
    SWU();
    EXPECT_FLOAT_EQ(ROOT_DEPTH_DAY, c.depth) << c.idc << " " << c.phu;
    EXPECT_FLOAT_EQ(STSOL_RD(1), c.depth);
    EXPECT_EQ(STRSW(1), 1.0f);
    EXPECT_EQ(PLANT_ET_DAY, 0.0f);
  }
  EXPECT_EQ(total(), 400.0f);
}

TEST_F(WaterUptake, SurfaceLayerAlone) {
  // Roots of 10 mm: layer 1 is asked for the whole demand, limited by its water.
  SOL_ST(1, 1) = 3.0f;
  SWU();
  EXPECT_FLOAT_EQ(PLANT_ET_DAY, 3.0f);
  EXPECT_FLOAT_EQ(SOL_ST(1, 1), 1e-6f);
  EXPECT_FLOAT_EQ(STRSW(1), 0.6f);
  EXPECT_EQ(SOL_ST(2, 1), 100.0f);
  EXPECT_FLOAT_EQ(SOL_SW(1), 300.0f + 1e-6f);
}

TEST_F(WaterUptake, CompensationByDeeperLayers) {
  // Roots at 500 mm; the surface layer holds 0.1 mm of its 0.9064 mm share.
  PHUACC(1) = 0.2f;
  SOL_ST(1, 1) = 0.1f;
  SWU();
  EXPECT_NEAR(PLANT_ET_DAY, 4.19361f, 1e-4f);
  EXPECT_NEAR(100.0f - SOL_ST(2, 1), 4.98783f - 0.90639f, 1e-4f);
  EXPECT_NEAR(STRSW(1), 4.19361f / 5.0f, 1e-5f);
  EXPECT_EQ(SOL_ST(4, 1), 100.0f);

  SOL_ST(1, 1) = 0.1f;
  SOL_ST(2, 1) = 100.0f;
  SOL_ST(3, 1) = 100.0f;
  EPCO(1) = 1.0f;  // the next layer makes up the whole shortfall
  SWU();
  EXPECT_NEAR(PLANT_ET_DAY, 5.0f, 1e-5f);
  EXPECT_NEAR(STRSW(1), 1.0f, 1e-5f);
  EXPECT_NEAR(SOL_SW(1), total(), 1e-4f);
}

TEST_F(WaterUptake, FullSupply) {
  PHUACC(1) = 0.2f;
  SWU();
  EXPECT_NEAR(PLANT_ET_DAY, 5.0f, 1e-5f);
  EXPECT_NEAR(STRSW(1), 1.0f, 1e-6f);
  EXPECT_NEAR(SOL_SW(1), 395.0f, 1e-4f);
  EXPECT_EQ(STRSA(1), 1.0f);  // at or below field capacity it is not written
}

TEST_F(WaterUptake, AerationStress) {
  struct Case {
    float saturation, strsa;
  } cases[] = {{1.0f, 0.0038f}, {0.9f, 0.1310f}, {0.85f, 1.0f}, {0.5f, 1.0f}};
  for (const Case& c : cases) {
    SOL_SW(1) = 300.0f + 100.0f * c.saturation;
    STRSA(1) = 0.5f;
    SWU();
    EXPECT_NEAR(STRSA(1), c.strsa, 1e-4f) << c.saturation;
  }
  // A profile whose saturation equals its field capacity counts as saturated.
  SOL_SUMUL(1) = 300.0f;
  SOL_SW(1) = 350.0f;
  SWU();
  EXPECT_NEAR(STRSA(1), 0.0038f, 1e-4f);
}
