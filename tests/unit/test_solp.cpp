// Soluble phosphorus carried by the day's water: runoff from the surface
// layer, percolation down the profile, tile flow, and the leached amount and
// its watershed total.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct SolublePhosphorus : okav_test::HruProcess {
  float profile_solp() const {
    float sum = 0.0f;
    for (int l = 1; l <= SOL_NLY(1); ++l) sum += SOL_SOLP(l, 1);
    return sum;
  }
};

TEST_F(SolublePhosphorus, SurfaceLayerGivesToRunoffAndPercolation) {
  SOL_NLY(1) = 2;
  SOL_SOLP(1, 1) = 10.0f;
  SOL_SOLP(2, 1) = 3.0f;
  SURFQ(1) = 20.0f;
  SOL_BD(1, 1) = 1.25f;
  SOL_Z(1, 1) = 10.0f;
  P_PART_COEF = 175.0f;
  SOL_PRK(1, 1) = 7.0f;
  CONV_WT(1, 1) = 125000.0f;
  P_PERC_COEF = 10.0f;
  PPERCO_SUB(1, 1) = 1000.0f;  // layer 1 goes by the basin's coefficient
  SURQSOLP(1) = 4.0f;          // what the runoff already carries is kept
  HRU_DAFR(1) = 0.5f;
  YEAR_INDEX = 2;
  SKIP_YEARS = 1;
  WSHD_P_LEACHED = 1.0f;
  SOLP();
  EXPECT_NEAR(SURQSOLP(1), 4.0f + 0.0914286f, 4e-7f);
  EXPECT_NEAR(PERCP(1), 0.0554880f, 1e-7f);
  EXPECT_NEAR(SOL_SOLP(1, 1), 9.853084f, 1e-6f);
  EXPECT_NEAR(SOL_SOLP(2, 1), 3.0554880f, 1e-6f);
  EXPECT_NEAR(WSHD_P_LEACHED, 1.0f + 0.5f * 0.0554880f, 1e-7f);
}

TEST_F(SolublePhosphorus, WarmUpYearsMovePhosphorusButAddNothingToTheTotal) {
  SOL_NLY(1) = 1;
  SOL_SOLP(1, 1) = 10.0f;
  SOL_BD(1, 1) = 1.0f;
  SOL_Z(1, 1) = 10.0f;
  P_PART_COEF = 100.0f;
  SOL_PRK(1, 1) = 2.0f;
  CONV_WT(1, 1) = 1000.0f;
  P_PERC_COEF = 10.0f;
  YEAR_INDEX = 1;
  SKIP_YEARS = 1;
  SOLP();
  EXPECT_NEAR(PERCP(1), 2.0f, 1e-6f);
  EXPECT_NEAR(SOL_SOLP(1, 1), 8.0f, 1e-6f);
  EXPECT_EQ(WSHD_P_LEACHED, 0.0f);
}

TEST_F(SolublePhosphorus, PercolationSepticLayerAndTileDrains) {
  // Runoff depth of layer 1 is 1000 mm and every layer's percolation depth
  // 10 mm, so 100 mm of runoff takes a tenth of layer 1 and 1 mm of
  // percolation a tenth of the pool.
  struct Case {
    const char* what;
    int layers;
    float surfq, prk1, prk2;
    int isep, ldrain;
    float qtile;
    float surqsolp, l1, l2, l3, percp, tile;
  };
  const Case cases[] = {
      {"the middle layer passes to the bottom layer, which keeps it", 3, 100, 2, 1, 0, 0, 0, 1, 7.2f, 19.62f,
       32.18f, 2.18f, 0},
      {"the septic biozone layer receives but does not pass on", 3, 100, 2, 1, 2, 0, 0, 1, 7.2f, 21.8f, 30,
       0, 0},
      {"tile drains above the bottom layer: the leached amount is the tile amount", 3, 100, 2, 1, 0, 2, 5, 1,
       7.2f, 9.81f, 32.18f, 9.81f, 9.81f},
      {"tile drains on a day without tile flow", 3, 100, 2, 1, 0, 2, 0, 1, 7.2f, 19.62f, 32.18f, 0, 0},
      {"tile drains in the bottom layer lose nothing", 3, 100, 2, 1, 0, 3, 5, 1, 7.2f, 19.62f, 32.18f, 2.18f,
       0},
      {"tile drains in layer 1 lose nothing", 3, 100, 2, 1, 0, 1, 5, 1, 7.2f, 19.62f, 32.18f, 2.18f, 0},
      {"tile drains in the septic layer lose nothing", 3, 100, 2, 1, 2, 2, 5, 1, 7.2f, 21.8f, 30, 0, 0},
      {"tile flow beyond the layer's depth empties it and no more", 3, 100, 2, 1, 0, 2, 50, 1, 7.2f, 0,
       32.18f, 19.62f, 19.62f},
      {"heavy percolation held at half of layer 1 and a fifth below", 3, 100, 100, 100, 0, 0, 0, 1, 4.5f,
       19.6f, 34.9f, 4.9f, 0},
      {"runoff beyond the pool takes layer 1 whole", 3, 5000, 2, 1, 0, 0, 0, 10, 0, 18, 32, 2, 0},
      {"no runoff", 3, 0, 2, 1, 0, 0, 0, 0, 8, 19.8f, 32.2f, 2.2f, 0},
      {"two layers: no pass below layer 1, layer 2 keeps what it gets", 2, 100, 2, 1, 0, 0, 0, 1, 7.2f,
       21.8f, 0, 1.8f, 0},
      {"one layer: what percolates leaves the soil", 1, 100, 2, 1, 0, 0, 0, 1, 7.2f, 0, 0, 1.8f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOL_NLY(1) = c.layers;
    const float start[] = {10, 20, 30};
    for (int l = 1; l <= 3; ++l) {
      SOL_SOLP(l, 1) = l <= c.layers ? start[l - 1] : 0.0f;
      CONV_WT(l, 1) = 1000.0f;
      PPERCO_SUB(l, 1) = 10.0f;
    }
    SOL_BD(1, 1) = 1.0f;
    SOL_Z(1, 1) = 10.0f;
    P_PART_COEF = 100.0f;
    P_PERC_COEF = 10.0f;
    SURFQ(1) = c.surfq;
    SURQSOLP(1) = 0.0f;  // the day's reset
    SOL_PRK(1, 1) = c.prk1;
    SOL_PRK(2, 1) = c.prk2;
    SOL_PRK(3, 1) = 1000.0f;  // the bottom layer gives nothing away here
    I_SEP(1) = c.isep;
    LDRAIN(1) = c.ldrain;
    QTILE_DAY = c.qtile;
    HRU_DAFR(1) = 0.5f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
    WSHD_P_LEACHED = 0.0f;
    const float before = profile_solp();
    SOLP();
    EXPECT_NEAR(SURQSOLP(1), c.surqsolp, 1e-5f);
    const float expected[] = {c.l1, c.l2, c.l3};
    for (int l = 1; l <= c.layers; ++l) EXPECT_NEAR(SOL_SOLP(l, 1), expected[l - 1], 2e-5f) << "layer " << l;
    EXPECT_NEAR(PERCP(1), c.percp, 1e-5f);
    EXPECT_NEAR(WSHD_P_LEACHED, 0.5f * c.percp, 1e-5f);
    // The profile loses the runoff and tile amounts; what percolates stays in
    // the bottom layer unless the profile has one layer.
    const float out_of_bottom = c.layers == 1 ? PERCP(1) : 0.0f;
    EXPECT_NEAR(before - profile_solp(), SURQSOLP(1) + c.tile + out_of_bottom, 2e-5f);
  }
}

}  // namespace
