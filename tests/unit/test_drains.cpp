// Tile flow by Hooghoudt's and Kirkham's drainage equations.
#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {
// Drains 1000 mm deep, 15 m apart, of 20 mm radius, over an impervious layer
// at 3000 mm; layer bottoms at 10, 500, 1500 and 3000 mm.
struct Drains : SoilWater {
  void SetUp() override {
    SoilWater::SetUp();
    const float z[4] = {10.0f, 500.0f, 1500.0f, 3000.0f};
    const float k[4] = {10.0f, 10.0f, 5.0f, 2.0f};
    for (int l = 1; l <= 4; ++l) {
      SOL_Z(l, j) = z[l - 1];
      SOL_K(l, j) = k[l - 1];
    }
    DEP_IMP(j) = 3000.0f;
    drain_field();
    SSTMAXD(j) = 10.0f;
    DEP_STORAGE_CALC_FLAG = 0;
  }
};
}  // namespace

TEST_F(Drains, HooghoudtBelowTheSurface) {
  // Water table 500 mm deep, 500 mm above the drains: saturated 1000 mm of
  // layer 3 and all 1500 mm of layer 4, K = 8000 / 2500 = 3.2 mm/h;
  // d/S = 2/15, equivalent depth 946.37 mm.
  WTAB_HEIGHT = 2500.0f;
  DRAINS();
  EXPECT_EQ(WNAN(1), 0.0f);
  EXPECT_EQ(WNAN(2), 0.0f);
  EXPECT_FLOAT_EQ(WNAN(3), 1000.0f);
  EXPECT_FLOAT_EQ(WNAN(4), 1500.0f);
  EXPECT_FLOAT_EQ(CONK(3, j), 5.0f);
  EXPECT_FLOAT_EQ(STMAXD(j), 10.0f);
  EXPECT_NEAR(QTILE_DAY, 1.6334445f, 2e-5f);

  // Capped by the drainage coefficient.
  DRAIN_CO(j) = 1.0f;
  DRAINS();
  EXPECT_FLOAT_EQ(QTILE_DAY, 1.0f);

  // Ponding does not matter while the water table lies 5 mm deep or more.
  DRAIN_CO(j) = 50.0f;
  SURFQ(j) = 3.0f;
  DRAINS();
  EXPECT_NEAR(QTILE_DAY, 1.6334445f, 2e-5f);

  // At or below the drains nothing flows.
  WTAB_HEIGHT = 2000.0f;
  DRAINS();
  EXPECT_EQ(QTILE_DAY, 0.0f);
  WTAB_HEIGHT = 1999.5f;
  DRAINS();
  EXPECT_EQ(QTILE_DAY, 0.0f);
}

TEST_F(Drains, KirkhamUnderPondedWater) {
  // Saturated to the surface, runoff today: ponded depth STMAXD = 10 mm, more
  // than a fifth of it. K = 13000 / 3000 mm/h, geometry factor 11.5846.
  WTAB_HEIGHT = 3000.0f;
  SURFQ(j) = 2.0f;
  DRAINS();
  EXPECT_NEAR(QTILE_DAY, 7.5961134f, 1e-4f);

  // Without runoff the ponded depth is the day's water that neither
  // infiltrated nor evaporated: 1 mm is not above 2 mm, so Hooghoudt's
  // equation holds, 1000 mm above the drains.
  SURFQ(j) = 0.0f;
  PRECIP_DAY = 11.0f;
  INFIL_DAY = 10.0f;
  DRAINS();
  EXPECT_NEAR(QTILE_DAY, 96.0f * (13000.0f / 3000.0f) * 1000.0f * (2.0f * 946.37048f + 1000.0f) / 2.25e8f,
              1e-4f);

  // A pothole: 1 mm over the 10-ha HRU stands 20 mm deep on its 0.5 ha.
  POTSA(j) = 0.5f;
  POT_VOL(j) = 1.0f;
  DRAINS();
  EXPECT_NEAR(QTILE_DAY, 301.5929f * (13000.0f / 3000.0f) * 1020.0f / (11.584623f * 15000.0f), 1e-4f);
}

TEST_F(Drains, DegenerateGeometryCarriesNoWaterOrStaysBounded) {
  WTAB_HEIGHT = 3000.0f;
  SURFQ(j) = 2.0f;
  // No spacing or no radius: no drain flow, and no division by them.
  SDRAIN(j) = 0.0f;
  DRAINS();
  EXPECT_EQ(QTILE_DAY, 0.0f);
  SDRAIN(j) = 15000.0f;
  RE(j) = 0.0f;
  DRAINS();
  EXPECT_EQ(QTILE_DAY, 0.0f);

  // Drains spaced 100 m apart over an impervious layer 3 m deep: the series
  // terms whose hyperbolic cosine would overflow are 0.
  RE(j) = 20.0f;
  SDRAIN(j) = 100000.0f;
  DRAINS();
  EXPECT_GT(QTILE_DAY, 0.0f);
  EXPECT_LE(QTILE_DAY, DRAIN_CO(j));

  // Drains at the impervious layer: Kirkham's factor takes its least value 1.
  SDRAIN(j) = 15000.0f;
  DDRAIN(j) = 3000.0f;
  DRAIN_CO(j) = 1000.0f;
  DRAINS();
  EXPECT_NEAR(QTILE_DAY, 301.5929f * (13000.0f / 3000.0f) * 3010.0f / 15000.0f, 1e-3f);

  // A steep HRU's negative depressional storage lets Kirkham's equation run
  // on a negative ponded depth deeper than the drains: no negative flow.
  DDRAIN(j) = 5.0f;
  SSTMAXD(j) = -50.0f;
  SURFQ(j) = 0.0f;
  AET_DAY = 8.0f;
  DRAINS();
  EXPECT_EQ(QTILE_DAY, 0.0f);
}

TEST_F(Drains, WholeProfileWhenTheSaturatedZoneCarriesNothing) {
  // Profile to 1500 mm. Water table below it: no saturated thickness; drains
  // above the water table give nothing.
  SOL_Z(4, j) = 0.0f;
  WTAB_HEIGHT = 1000.0f;  // 2000 mm deep
  DRAINS();
  for (int l = 1; l <= 4; ++l) EXPECT_EQ(WNAN(l), 0.0f);
  EXPECT_EQ(QTILE_DAY, 0.0f);

  // Water table 900 mm deep, 100 mm above the drains, in a layer that
  // conducts nothing: the thickness-weighted conductivity of the whole
  // profile, (100 + 4900 + 0) / (1500 + 0.001) mm/h.
  WTAB_HEIGHT = 2100.0f;
  SOL_K(3, j) = 0.0f;
  DRAINS();
  EXPECT_FLOAT_EQ(WNAN(3), 600.0f);
  const float k = 5000.0f / 1500.001f;
  EXPECT_NEAR(QTILE_DAY, 96.0f * k * 100.0f * (2.0f * 946.37048f + 100.0f) / 2.25e8f, 1e-5f);
}
