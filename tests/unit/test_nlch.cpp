// Nitrate carried by the day's water out of each soil layer: runoff, tile
// flow, lateral flow and percolation, and the loss of lateral nitrate on its
// way to the stream.
#include <cmath>
#include <vector>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct NitrateLeaching : okav_test::HruProcess {
  struct Layer {
    float no3, prk, flat, ul;
  };
  // A profile of HRU 1 with its day's water; no distance loss unless a test
  // sets one.
  void profile(const std::vector<Layer>& layers) {
    SOL_NLY(1) = static_cast<int>(layers.size());
    for (int l = 1; l <= SOL_NLY(1); ++l) {
      const Layer& s = layers[static_cast<size_t>(l - 1)];
      SOL_NO3(l, 1) = s.no3;
      SOL_PRK(l, 1) = s.prk;
      FLAT(l, 1) = s.flat;
      SOL_UL(l, 1) = s.ul;
    }
    ANION_EXCL(1) = 0.5f;
    NO3_PERC_COEF = 0.2f;
    DIS_STREAM(1) = 1.0f;
  }
  float profile_no3() const {
    float sum = 0.0f;
    for (int l = 1; l <= SOL_NLY(1); ++l) sum += SOL_NO3(l, 1);
    return sum;
  }
};

TEST_F(NitrateLeaching, TwoLayersWithTileDrainsInTheLower) {
  profile({{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 3.0f, 2.0f, 60.0f}});
  SURFQ(1) = 20.0f;
  LDRAIN(1) = 2;
  QTILE_DAY = 4.0f;
  DIS_STREAM(1) = 35.0f;
  SURQNO3(1) = 7.0f;  // what the runoff already carries is kept
  NLCH();
  EXPECT_NEAR(SURQNO3(1), 7.0f + 1.538458f, 2e-6f);
  EXPECT_NEAR(TILENO3(1), 2.525361f, 2e-6f);
  EXPECT_NEAR(PERCN(1), 1.894020f, 2e-6f);
  EXPECT_NEAR(LATNO3(1), 0.4330936f, 2e-7f);
  EXPECT_NEAR(SOL_NO3(1, 1), 6.461546f, 4e-6f);
  EXPECT_NEAR(SOL_NO3(2, 1), 16.24101f, 2e-5f);
  // The profile's loss is what the waters carry off, with the lateral
  // nitrate counted before its loss on the way to the stream.
  const float lateral = 0.0769229f + 1.262680f;
  EXPECT_NEAR(30.0f - profile_no3(), SURQNO3(1) - 7.0f + TILENO3(1) + lateral + PERCN(1), 1e-5f);
}

TEST_F(NitrateLeaching, ProfileLosesWhatTheWatersCarryOff) {
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    float surfq, qtile;
    int ldrain;
    float surqno3, tileno3, percn;  // below 0: not checked
  };
  const Case cases[] = {
      {"no runoff: layer 1 loses nitrate only to percolation and lateral flow",
       {{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 0.0f, 0.0f, 60.0f}}, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f},
      {"tile drains in layer 1 share its water with the runoff",
       {{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 3.0f, 2.0f, 60.0f}}, 20.0f, 4.0f, 1, -1.0f, -1.0f, -1.0f},
      {"drains but no tile flow today", {{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 3.0f, 2.0f, 60.0f}}, 20.0f,
       0.0f, 2, -1.0f, 0.0f, -1.0f},
      {"no drains: tile water of the day is not added to any layer",
       {{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 3.0f, 2.0f, 60.0f}}, 20.0f, 4.0f, 0, -1.0f, 0.0f, -1.0f},
      {"a drain layer below the profile", {{10.0f, 5.0f, 1.0f, 4.0f}}, 20.0f, 4.0f, 3, -1.0f, 0.0f, -1.0f},
      {"one layer: its percolated nitrate leaves the profile at once", {{10.0f, 5.0f, 1.0f, 4.0f}}, 0.0f,
       0.0f, 0, 0.0f, 0.0f, 7.918441f},
      {"a huge flow beside a small store makes the whole pool mobile",
       {{10.0f, 500.0f, 0.0f, 4.0f}, {0.0f, 0.0f, 0.0f, 60.0f}}, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f},
      {"no water above the wilting point: the water takes the whole pool",
       {{10.0f, 5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 60.0f}}, 0.0f, 0.0f, 0, 0.0f, 0.0f, 0.0f},
      {"three layers: nitrate moves through all of them in one day",
       {{10.0f, 50.0f, 0.0f, 4.0f}, {0.0f, 50.0f, 0.0f, 4.0f}, {0.0f, 50.0f, 0.0f, 4.0f}}, 0.0f, 0.0f, 0,
       0.0f, 0.0f, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    profile(c.layers);
    SURFQ(1) = c.surfq;
    QTILE_DAY = c.qtile;
    LDRAIN(1) = c.ldrain;
    SURQNO3(1) = TILENO3(1) = LATNO3(1) = PERCN(1) = 0.0f;
    const float before = profile_no3();
    NLCH();
    if (c.surqno3 >= 0.0f) {
      EXPECT_NEAR(SURQNO3(1), c.surqno3, 1e-6f);
    }
    if (c.tileno3 >= 0.0f) {
      EXPECT_NEAR(TILENO3(1), c.tileno3, 1e-6f);
    }
    if (c.percn >= 0.0f) {
      EXPECT_NEAR(PERCN(1), c.percn, 1e-5f);
    }
    for (int l = 1; l <= SOL_NLY(1); ++l) EXPECT_GE(SOL_NO3(l, 1), 0.0f) << "layer " << l;
    EXPECT_NEAR(before - profile_no3(), SURQNO3(1) + TILENO3(1) + LATNO3(1) + PERCN(1), 2e-5f);
  }
}

TEST_F(NitrateLeaching, TileDrainsInLayerOneTakeTheirShareAfterTheRunoff) {
  profile({{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 3.0f, 2.0f, 60.0f}});
  SURFQ(1) = 20.0f;
  LDRAIN(1) = 1;
  QTILE_DAY = 4.0f;
  NLCH();
  // Layer 1's water is 5 + 20 + 1 + 4 = 30 mm: x = -15, c = 10 (1 - e^-15) / 30.
  const float c = 10.0f * (1.0f - std::exp(-15.0f)) / 30.0f;
  EXPECT_NEAR(SURQNO3(1), 20.0f * 0.2f * c, 1e-6f);
  EXPECT_NEAR(TILENO3(1), 4.0f * c, 1e-6f);
  EXPECT_NEAR(SOL_NO3(1, 1), 10.0f - 4.0f * c - 4.0f * c - 0.2f * c - 5.0f * c, 4e-6f);
}

TEST_F(NitrateLeaching, LayerWithoutOutflowKeepsItsNitrate) {
  profile({{10.0f, 0.0f, 0.0f, 4.0f}, {20.0f, 0.0f, 0.0f, 60.0f}, {5.0f, 0.0f, 0.0f, 60.0f}});
  SURFQ(1) = 0.0f;
  NLCH();
  EXPECT_EQ(SOL_NO3(1, 1), 10.0f);
  EXPECT_EQ(SOL_NO3(2, 1), 20.0f);
  EXPECT_EQ(SOL_NO3(3, 1), 5.0f);
  EXPECT_EQ(PERCN(1), 0.0f);
}

// A layer below the surface that no water leaves keeps what it holds and
// what percolates into it, passes nothing down and adds nothing to the
// lateral nitrate; the zeros it passes on have the signs the day's flows
// give them: a percolation of -0 leaves -0 of nitrate, and a lateral sum that
// stands at -0 after the surface layer becomes +0 with the layer's +0.
TEST_F(NitrateLeaching, LayerNoWaterLeavesPassesOnZerosOfTheFlowsSigns) {
  struct Case {
    const char* what;
    std::vector<Layer> layers;
    float latno3_before;
    bool percn_negative, latno3_negative;
  };
  const Case cases[] = {
      {"the middle layer of three", {{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 0.0f, 0.0f, 60.0f}, {5.0f, 0.0f, 0.0f, 60.0f}},
       0.0f, false, false},
      {"a bottom layer percolating -0", {{10.0f, 0.0f, 0.0f, 4.0f}, {5.0f, -0.0f, 0.0f, 60.0f}}, 0.0f, true, false},
      {"a lateral sum at -0", {{10.0f, 0.0f, -0.0f, 4.0f}, {5.0f, 0.0f, 0.0f, 60.0f}}, -0.0f, false, false},
      {"a lateral sum at -0 kept by -0 lateral flows", {{10.0f, 0.0f, -0.0f, 4.0f}, {5.0f, 0.0f, -0.0f, 60.0f}},
       -0.0f, false, true},
      {"no store above the wilting point", {{10.0f, 5.0f, 1.0f, 4.0f}, {20.0f, 0.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f, 60.0f}},
       0.0f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    profile(c.layers);
    SURFQ(1) = 0.0f;
    LDRAIN(1) = 0;
    SURQNO3(1) = TILENO3(1) = PERCN(1) = 0.0f;
    LATNO3(1) = c.latno3_before;
    const int n = SOL_NLY(1);
    const float top = SOL_NO3(1, 1);
    const float below = SOL_NO3(n, 1);
    NLCH();
    // What left layer 1 by percolation is all in layer 2.
    const float layer1_perc = top - SOL_NO3(1, 1) - LATNO3(1);
    if (n == 3) {
      EXPECT_EQ(SOL_NO3(2, 1), 20.0f + layer1_perc);
      EXPECT_EQ(SOL_NO3(3, 1), below);
    } else {
      EXPECT_EQ(SOL_NO3(2, 1), below);
    }
    EXPECT_EQ(PERCN(1), 0.0f);
    EXPECT_EQ(std::signbit(PERCN(1)), c.percn_negative);
    if (c.latno3_before != 0.0f || std::signbit(c.latno3_before)) {
      EXPECT_EQ(LATNO3(1), 0.0f);
      EXPECT_EQ(std::signbit(LATNO3(1)), c.latno3_negative);
    }
  }
}

TEST_F(NitrateLeaching, TinyAndNegativePoolsAreEmptiedBeforeTheirTurn) {
  profile({{5e-7f, 5.0f, 1.0f, 4.0f}, {-2.0f, 3.0f, 2.0f, 60.0f}});
  SURFQ(1) = 20.0f;
  NLCH();
  EXPECT_EQ(SOL_NO3(1, 1), 0.0f);
  EXPECT_EQ(SOL_NO3(2, 1), 0.0f);
  EXPECT_EQ(SURQNO3(1), 0.0f);
  EXPECT_EQ(LATNO3(1), 0.0f);
  EXPECT_EQ(PERCN(1), 0.0f);
}

TEST_F(NitrateLeaching, LateralNitrateLostWithDistanceToTheStream) {
  struct Case {
    float distance, kept;
  };
  const Case cases[] = {{0.0f, 1.0f}, {3.9f, 1.0f}, {35.0f, 0.3233f}, {50.0f, 0.0f}, {500.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.distance);
    profile({{10.0f, 0.0f, 10.0f, 40.0f}});
    SURFQ(1) = 0.0f;
    DIS_STREAM(1) = c.distance;
    LATNO3(1) = 0.0f;
    NLCH();
    const float lateral = 10.0f - SOL_NO3(1, 1);
    EXPECT_GT(lateral, 0.0f);
    EXPECT_NEAR(LATNO3(1), c.kept * lateral, 1e-6f);
  }
}

TEST_F(NitrateLeaching, RunoffBeyondThePoolEmptiesLayerOne) {
  // A percolation coefficient above 1 is not capped: c = 2 (1 - e^-7) / 14,
  // and 10 mm of runoff at 5 c would carry 7.1 kg/ha. The pool of 2 is all
  // there is, and the lateral flow and percolation after it get nothing.
  profile({{2.0f, 3.0f, 1.0f, 4.0f}});
  SURFQ(1) = 10.0f;
  NO3_PERC_COEF = 5.0f;
  NLCH();
  EXPECT_EQ(SURQNO3(1), 2.0f);
  EXPECT_EQ(LATNO3(1), 0.0f);
  EXPECT_EQ(PERCN(1), 0.0f);
  EXPECT_EQ(SOL_NO3(1, 1), 0.0f);
}

}  // namespace
