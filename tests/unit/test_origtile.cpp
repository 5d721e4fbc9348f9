// Tile flow by the simple lag formula.
#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {
using OrigTile = SoilWater;
}

TEST_F(OrigTile, DrainTimeAndCap) {
  struct Case {
    const char* what;
    float above_fc, table, drain_height, tdrain, cap;
    float drainable, qtile;
  };
  // The drainable part is the water above field capacity times (table - drain_height) / table: 50
  // * 600 / 1200 = 25, and a drain at -600 gives 50 * 1800 / 1200 = 75. The flow is that part
  // times 1 - exp(-24 / tdrain), so 48 h releases 25 * 0.39346934 = 9.8367, before the cap
  // applies.
  const Case cases[] = {
      {"48 h", 50.0f, 1200.0f, 600.0f, 48.0f, 50.0f, 25.0f, 9.8367335f},
      {"240 h", 50.0f, 1200.0f, 600.0f, 240.0f, 50.0f, 25.0f, 2.3790645f},
      {"24 h, uncapped", 50.0f, 1200.0f, 600.0f, 24.0f, 50.0f, 25.0f, 15.803014f},
      {"24 h, capped at 10", 50.0f, 1200.0f, 600.0f, 24.0f, 10.0f, 25.0f, 10.0f},
      {"drains below the impervious layer", 50.0f, 1200.0f, -600.0f, 48.0f, 50.0f, 75.0f,
       75.0f * 0.39346934f},
      {"no drain time: all at once", 50.0f, 1200.0f, 600.0f, 0.0f, 50.0f, 25.0f, 25.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOL_SUMFC(j) = 300.0f;
    SOL_SW(j) = 300.0f + c.above_fc;
    WTAB_HEIGHT = c.table;
    TDRAIN(j) = c.tdrain;
    DRAIN_CO_DEFAULT = c.cap;
    ORIGTILE(c.drain_height);
    EXPECT_NEAR(LAYER_FC_EXCESS, c.drainable, 1e-5f);
    EXPECT_NEAR(QTILE_DAY, c.qtile, 2e-5f);
  }
}

TEST_F(OrigTile, NothingWithoutWaterAboveFieldCapacity) {
  TDRAIN(j) = 48.0f;
  DRAIN_CO_DEFAULT = 10.0f;
  WTAB_HEIGHT = 1200.0f;
  // Soil water exactly at field capacity counts as no excess, the same as water below it.
  for (float sw : {300.0f, 250.0f}) {
    SOL_SUMFC(j) = 300.0f;
    SOL_SW(j) = sw;
    // Nonzero leftovers show that the early exit clears the flow but leaves the excess untouched.
    LAYER_FC_EXCESS = 7.0f;
    QTILE_DAY = 3.0f;
    ORIGTILE(600.0f);
    EXPECT_EQ(QTILE_DAY, 0.0f);
    EXPECT_EQ(LAYER_FC_EXCESS, 7.0f);
  }
  // A water table standing at the impervious layer (drains below it) has
  // nothing to drain, and no division by its height.
  SOL_SW(j) = 350.0f;
  WTAB_HEIGHT = 0.0f;
  // The table at 0 still stands above a drain at -100, so comparing those two heights alone would
  // not stop the division.
  ORIGTILE(-100.0f);
  EXPECT_EQ(QTILE_DAY, 0.0f);
}
