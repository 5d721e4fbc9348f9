// The soil-water day of an HRU: water into and through the profile, the
// water table and tile flow, each case with its water balance.
#include <cmath>

#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {
struct PercMain : SoilWater {
  float st_before[layers + 1] = {};
  float total_before = 0.0f;

  void snapshot() {
    for (int l = 1; l <= layers; ++l) st_before[l] = SOL_ST(l, j);
    total_before = stored() + POT_VOL(j);
  }
  // Water gone out of the profile today.
  static float outflow() { return LATQ(j) + SEPBTM(j) + QTILE_DAY; }
};
}  // namespace

TEST_F(PercMain, WetDayThroughTheProfile) {
  INFIL_DAY = 30.0f;
  AIRD(j) = 2.0f;
  POT_SEEP(j) = 1.0f;
  snapshot();
  PERCMAIN();

  EXPECT_EQ(POT_SEEP(j), 0.0f);
  EXPECT_NEAR(stored() + POT_VOL(j) + outflow(), total_before + 33.0f, 1e-4f);
  EXPECT_FLOAT_EQ(SOL_SW(j), stored());

  // Layer 1 holds 33 mm above field capacity: lateral flow 0.264 mm and
  // percolation 33 (1 - e^-12) share the 33 mm by their ratio.
  const float perc = 33.0f * (1.0f - std::exp(-12.0f));
  const float latq = 2.0f * 33.0f / (2.0f / 10.0f) * 20.0f * 0.05f / 30.0f * 0.024f;
  EXPECT_NEAR(SOL_PRK(1, j), 33.0f * perc / (latq + perc), 1e-4f);
  EXPECT_NEAR(FLAT(1, j), 33.0f * (1.0f - perc / (latq + perc)), 1e-5f);

  // Each layer passes on what it percolates; the last layer's is the bottom
  // seepage; the lateral flows add up to the HRU's.
  float inflow = 33.0f, lateral = 0.0f;
  for (int l = 1; l <= layers; ++l) {
    SCOPED_TRACE(l);
    EXPECT_NEAR(SOL_ST(l, j), st_before[l] + inflow - SOL_PRK(l, j) - FLAT(l, j), 1e-4f);
    inflow = SOL_PRK(l, j);
    lateral += FLAT(l, j);
  }
  EXPECT_GT(SEPBTM(j), 0.0f);
  EXPECT_FLOAT_EQ(SEPBTM(j), SOL_PRK(layers, j));
  EXPECT_NEAR(LATQ(j), lateral, 1e-5f);
  EXPECT_EQ(QTILE_DAY, 0.0f);
  // Estimated water table: the surface is reached at 1.1 x 287 mm.
  EXPECT_NEAR(WTAB_HEIGHT, (SOL_SW(j) - 287.0f) / (1.1f * 287.0f - 287.0f) * 6000.0f, 0.01f);
}

TEST_F(PercMain, CrackFlowBypassesTheMatrix) {
  // 30 mm of infiltration all run down the cracks and fill layers 4 and 3;
  // layer 1 gets only the irrigation.
  INFIL_DAY = 30.0f;
  AIRD(j) = 0.5f;
  SOL_ST(4, j) = SOL_FC(4, j) - 20.0f;
  SOL_ST(3, j) = SOL_FC(3, j) - 10.0f;
  CRACK_VOL_DAY = 40.0f;
  CRACK_FLOW_FLAG = 1;
  snapshot();
  PERCMAIN();
  EXPECT_FLOAT_EQ(CRACK_FLOW_DAY, 30.0f);
  // Filling layers 4 and 3 counts as percolation out of the layers above them.
  EXPECT_GE(SOL_PRK(3, j), 20.0f);
  EXPECT_GE(SOL_PRK(2, j), 10.0f);
  EXPECT_GE(SOL_ST(4, j), SOL_FC(4, j));
  EXPECT_GE(SOL_ST(3, j), SOL_FC(3, j));
  EXPECT_NEAR(SOL_PRK(1, j) + FLAT(1, j) + SOL_ST(1, j) - st_before[1], 0.5f, 1e-6f);
  EXPECT_NEAR(stored() + outflow(), total_before + 30.5f, 1e-4f);

  // Switched off, the crack volume plays no part: layer 1 gets 30.5 mm.
  reset_state();
  SetUp();
  INFIL_DAY = 30.0f;
  AIRD(j) = 0.5f;
  CRACK_VOL_DAY = 40.0f;
  snapshot();
  PERCMAIN();
  EXPECT_EQ(CRACK_FLOW_DAY, 0.0f);
  EXPECT_NEAR(SOL_PRK(1, j) + FLAT(1, j) + SOL_ST(1, j) - st_before[1], 30.5f, 1e-4f);
  EXPECT_NEAR(stored() + outflow(), total_before + 30.5f, 1e-4f);
}

TEST_F(PercMain, SepticEffluentEntersAWarmBiozone) {
  I_SEP(j) = 3;
  ISEP_OPT(j) = 1;
  QSTEMM(j) = 5.0f;
  snapshot();
  PERCMAIN();
  // It enters after the water from above and drains the same day.
  EXPECT_GT(SOL_PRK(3, j), 0.0f);
  EXPECT_NEAR(stored() + outflow(), total_before + 5.0f, 1e-4f);

  // Frozen biozone: no effluent, and the layer passes nothing down.
  reset_state();
  SetUp();
  I_SEP(j) = 3;
  ISEP_OPT(j) = 1;
  QSTEMM(j) = 5.0f;
  SOL_TMP(3, j) = -1.0f;
  snapshot();
  PERCMAIN();
  EXPECT_EQ(SOL_ST(3, j), st_before[3]);
  EXPECT_EQ(SOL_PRK(3, j), 0.0f);
  EXPECT_NEAR(stored() + outflow(), total_before, 1e-5f);
}

TEST_F(PercMain, EstimatedWaterTable) {
  struct Case {
    const char* what;
    float sumfc, sumul, fc4;
    float height;
  };
  // Layers at field capacity (the last one's set by fc4), so nothing drains:
  // the profile holds 147 + fc4 mm.
  const Case cases[] = {
      {"halfway to the surface threshold 275", 250.0f, 400.0f, 115.5f, 3000.0f},
      {"at the threshold", 250.0f, 400.0f, 128.0f, 6000.0f},
      {"at field capacity", 262.5f, 400.0f, 115.5f, 6000.0f},
      {"profile without field capacity or saturation content", 0.0f, 0.0f, 115.5f, 6000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOL_SUMFC(j) = c.sumfc;
    SOL_SUMUL(j) = c.sumul;
    SOL_FC(4, j) = c.fc4;
    SOL_ST(4, j) = c.fc4;
    PERCMAIN();
    EXPECT_FLOAT_EQ(SOL_SW(j), 147.0f + c.fc4);
    EXPECT_FLOAT_EQ(WTAB_HEIGHT, c.height);
    EXPECT_EQ(QTILE_DAY, 0.0f);
  }
}

TEST_F(PercMain, TrackedWaterTable) {
  WTAB_METHOD_FLAG = 1;
  WAT_TBL(j) = 800.0f;  // in layer 3
  VWT(3, j) = 2.0f;
  SOL_SWPWT(j) = 297.0f;  // the profile has dried by 10 mm since
  PERCMAIN();
  EXPECT_FLOAT_EQ(WAT_TBL(j), 820.0f);
  EXPECT_FLOAT_EQ(WTAB_HEIGHT, 5180.0f);
  EXPECT_FLOAT_EQ(SOL_SWPWT(j), 287.0f);

  // Below the bottom of the profile it never moves again.
  WAT_TBL(j) = 2000.0f;
  SOL_SWPWT(j) = 400.0f;
  PERCMAIN();
  EXPECT_FLOAT_EQ(WAT_TBL(j), 2000.0f);
  EXPECT_FLOAT_EQ(SOL_SWPWT(j), 400.0f);
  EXPECT_FLOAT_EQ(WTAB_HEIGHT, 6000.0f);

  // Frozen second layer: no update, no tile flow.
  WAT_TBL(j) = 800.0f;
  DDRAIN(j) = 1000.0f;
  SOL_TMP(2, j) = 0.0f;
  PERCMAIN();
  EXPECT_FLOAT_EQ(WAT_TBL(j), 800.0f);
  EXPECT_FLOAT_EQ(WTAB_HEIGHT, 6000.0f);
  EXPECT_EQ(QTILE_DAY, 0.0f);
}

TEST_F(PercMain, TileWaterComesOutOfTheLayers) {
  // Frozen layers 1, 3 and 4 hold 1, 5 and 8 mm above field capacity; layer
  // 2 lacks 10 mm. The simple tile formula asks 20.1 mm of the profile,
  // which gives only the 14 mm its layers hold above field capacity.
  DDRAIN(j) = 1000.0f;
  TDRAIN(j) = 24.0f;
  DRAIN_CO_DEFAULT = 100.0f;
  SOL_SUMFC(j) = 100.0f;
  const float extra[layers + 1] = {0.0f, 1.0f, -10.0f, 5.0f, 8.0f};
  for (int l = 1; l <= layers; ++l) {
    SOL_ST(l, j) = SOL_FC(l, j) + extra[l];
    if (l != 2) SOL_TMP(l, j) = -2.0f;
  }
  snapshot();
  PERCMAIN();
  EXPECT_FLOAT_EQ(QTILE_DAY, 14.0f);
  EXPECT_FLOAT_EQ(SOL_ST(1, j), SOL_FC(1, j));
  EXPECT_FLOAT_EQ(SOL_ST(2, j), SOL_FC(2, j) - 10.0f);
  EXPECT_FLOAT_EQ(SOL_ST(3, j), SOL_FC(3, j));
  EXPECT_FLOAT_EQ(SOL_ST(4, j), SOL_FC(4, j));
  EXPECT_FLOAT_EQ(SOL_SW(j), stored());
  EXPECT_NEAR(stored() + outflow(), total_before, 1e-4f);

  // 4 mm of tile flow, top layer first: layer 1 gives its 1 mm, layer 3
  // three of its 5 mm, layer 4 nothing.
  for (int l = 1; l <= layers; ++l) SOL_ST(l, j) = SOL_FC(l, j) + extra[l];
  DRAIN_CO_DEFAULT = 4.0f;
  PERCMAIN();
  EXPECT_FLOAT_EQ(QTILE_DAY, 4.0f);
  EXPECT_FLOAT_EQ(SOL_ST(1, j), SOL_FC(1, j));
  EXPECT_FLOAT_EQ(SOL_ST(3, j), SOL_FC(3, j) + 2.0f);
  EXPECT_FLOAT_EQ(SOL_ST(4, j), SOL_FC(4, j) + 8.0f);

  // A profile not above field capacity: the estimated water table stays at
  // the impervious layer, the tile routine runs and gives nothing.
  SOL_SUMFC(j) = 400.0f;
  PERCMAIN();
  EXPECT_EQ(QTILE_DAY, 0.0f);
}

TEST_F(PercMain, DrainageEquationsOnAWetProfile) {
  // Tracked water table at 500 mm: drains at 1000 mm by Hooghoudt's equation;
  // the flow leaves the layers and the balance closes.
  TILE_EQ_FLAG = 1;
  WTAB_METHOD_FLAG = 1;
  WAT_TBL(j) = 500.0f;
  SOL_SWPWT(j) = 287.0f + 40.0f;
  drain_field();
  INFIL_DAY = 40.0f;
  snapshot();
  PERCMAIN();
  EXPECT_GT(QTILE_DAY, 0.0f);
  EXPECT_NEAR(stored() + outflow(), total_before + 40.0f, 1e-4f);
  EXPECT_FLOAT_EQ(SOL_SW(j), stored());
}
