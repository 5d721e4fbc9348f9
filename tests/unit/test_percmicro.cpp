// Percolation and lateral flow out of one soil layer.
#include <cmath>

#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {
using PercMicro = SoilWater;

// Routes layer `l` holding `excess` mm above field capacity as the driver does.
void route(int l, float excess) {
  SOL_ST(l, 1) = SOL_FC(l, 1) + excess;
  LAYER_FC_EXCESS = excess;
  LAYER_PERC = 0.0f;
  LAYER_LATQ = 0.0f;
  LAYER_QTILE = 0.0f;
  PERCMICRO(l);
}
}  // namespace

TEST_F(PercMicro, FrozenOrNonConductingLayerPassesNothing) {
  SOL_HK(2, j) = 7.0f;
  BZ_PERC(j) = 3.0f;
  I_SEP(j) = 2;
  ISEP_OPT(j) = 1;
  SOL_TMP(2, j) = 0.0f;
  route(2, 10.0f);
  EXPECT_EQ(LAYER_PERC, 0.0f);
  EXPECT_EQ(LAYER_LATQ, 0.0f);
  EXPECT_EQ(SOL_HK(2, j), 7.0f);
  EXPECT_EQ(BZ_PERC(j), 3.0f);

  // A layer without conductivity: nothing moves, and no division by it.
  SOL_TMP(2, j) = 10.0f;
  SOL_K(2, j) = 0.0f;
  route(2, 10.0f);
  EXPECT_EQ(LAYER_PERC, 0.0f);
  EXPECT_EQ(LAYER_LATQ, 0.0f);
  EXPECT_EQ(BZ_PERC(j), 0.0f);
}

TEST_F(PercMicro, TravelTimeAndLateralFlow) {
  // No drainable pore space: no lateral flow, travel time 0 raised to 2 h.
  SOL_UL(2, j) = SOL_FC(2, j);
  route(2, 10.0f);
  EXPECT_EQ(LAYER_LATQ, 0.0f);
  EXPECT_FLOAT_EQ(SOL_HK(2, j), 2.0f);
  EXPECT_NEAR(LAYER_PERC, 9.9999386f, 1e-5f);

  // A travel time of 24 h lets 1 - 1/e of the excess percolate; on flat land
  // no lateral flow.
  HRU_SLP(j) = 0.0f;
  SOL_UL(2, j) = SOL_FC(2, j) + 48.0f;
  SOL_K(2, j) = 2.0f;
  route(2, 10.0f);
  EXPECT_FLOAT_EQ(SOL_HK(2, j), 24.0f);
  EXPECT_NEAR(LAYER_PERC, 10.0f * (1.0f - std::exp(-1.0f)), 1e-5f);
  EXPECT_EQ(LAYER_LATQ, 0.0f);

  // Lateral flow: drainable height 2 x 10 / (45 / 290) mm on a 5 % slope 30 m long.
  HRU_SLP(j) = 0.05f;
  SOL_UL(2, j) = 90.0f;
  SOL_K(2, j) = 15.0f;
  route(2, 10.0f);
  const float height = 2.0f * 10.0f / (45.0f / 290.0f);
  const float latq = height * 15.0f * 0.05f / 30.0f * 0.024f;  // 0.0773 mm
  const float perc = 10.0f * (1.0f - std::exp(-8.0f));        // travel time 3 h
  EXPECT_FLOAT_EQ(SOL_HK(2, j), 3.0f);
  // Together above the 10 mm: shared by their ratio.
  EXPECT_NEAR(LAYER_LATQ, 10.0f * latq / (latq + perc), 1e-6f);
  EXPECT_NEAR(LAYER_PERC, 10.0f * perc / (latq + perc), 1e-5f);
}

TEST_F(PercMicro, OverFullLayerKeepsTheRatioOfItsFlows) {
  // Steep and short: lateral flow capped at the excess, percolation
  // 10 (1 - e^-8); both then cut back to 10 mm together.
  SOL_UL(2, j) = 75.0f;  // drainable 30 mm, conductivity 10 mm/h: 3 h
  SOL_K(2, j) = 10.0f;
  HRU_SLP(j) = 0.5f;
  SLSOIL(j) = 1.0f;
  route(2, 10.0f);
  EXPECT_NEAR(LAYER_PERC, 4.9991612f, 1e-5f);
  EXPECT_NEAR(LAYER_LATQ, 5.0008388f, 1e-5f);
  EXPECT_NEAR(LAYER_PERC + LAYER_LATQ, 10.0f, 1e-5f);
}

TEST_F(PercMicro, ImperviousLayerBelowTheProfile) {
  struct Case {
    const char* what;
    float gap_m;   // impervious layer below the bottom of the profile (m)
    float factor;  // share of the percolation that gets through
  };
  const Case cases[] = {
      {"above the bottom", -0.5f, 0.0f},
      {"less than 0.1 mm below", 0.00009f, 0.0f},
      {"1 m below", 1.0f, 0.0019557966f},
      {"3 m below", 3.0f, 0.51489866f},
      {"5 m below", 5.0f, 0.99687888f},
  };
  HRU_SLP(j) = 0.0f;
  SOL_UL(4, j) = SOL_FC(4, j);  // travel time 2 h
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DEP_IMP(j) = 2000.0f + 1000.0f * c.gap_m;
    route(4, 10.0f);
    EXPECT_NEAR(LAYER_PERC, 9.9999386f * c.factor, 2e-5f * c.factor + 1e-7f);
    EXPECT_EQ(LAYER_LATQ, 0.0f);
  }
}

TEST_F(PercMicro, SepticBiozone) {
  I_SEP(j) = 3;
  HRU_SLP(j) = 0.0f;

  // Failing: the travel time of 1e10 h lets nothing through.
  ISEP_OPT(j) = 2;
  route(3, 20.0f);
  EXPECT_FLOAT_EQ(SOL_HK(3, j), 1.0e10f);
  EXPECT_EQ(LAYER_PERC, 0.0f);

  // Working: conductivity 8 x 20 / 80 = 2 mm/h, so a travel time of 40 h and
  // at most 48 mm a day.
  ISEP_OPT(j) = 1;
  route(3, 20.0f);
  EXPECT_FLOAT_EQ(SOL_HK(3, j), 40.0f);
  EXPECT_NEAR(LAYER_PERC, 20.0f * (1.0f - std::exp(-0.6f)), 1e-5f);
  EXPECT_FLOAT_EQ(BZ_PERC(j), LAYER_PERC);

  // Far above saturation the biozone conducts at the layer's own 8 mm/h, and
  // the day's percolation is capped at 24 x 8 mm.
  route(3, 1000.0f);
  EXPECT_FLOAT_EQ(SOL_HK(3, j), 10.0f);
  EXPECT_FLOAT_EQ(LAYER_PERC, 192.0f);
  EXPECT_FLOAT_EQ(BZ_PERC(j), 192.0f);

  // The biozone percolation is kept even when the impervious layer then
  // lowers the layer's percolation.
  SOL_NLY(j) = 3;
  DEP_IMP(j) = 2000.0f;  // 1 m below the biozone's bottom
  route(3, 20.0f);
  EXPECT_NEAR(BZ_PERC(j), 20.0f * (1.0f - std::exp(-0.6f)), 1e-5f);
  EXPECT_NEAR(LAYER_PERC, BZ_PERC(j) * 0.0019557966f, 1e-6f);
}
