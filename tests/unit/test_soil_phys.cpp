// Soil physical state of an HRU: water limits of the worked layers, water
// contents and profile sums, coarse fragments and the erosion multiplier,
// detached-sediment classes, the water table, the tile-drain layer, the
// Green and Ampt suction head, and profiles that cannot be used.
#include <cmath>

#include "initial_state_fixture.hpp"

namespace okav {
namespace {

using initest::contains;
using initest::fatal_message;

class SoilPhys : public initest::InitialStateTest {
 protected:
  void run(int j) {
    DAY_OF_YEAR = j;
    SOIL_PHYS();
  }
};

TEST_F(SoilPhys, WaterLimitsOfTheWorkedLayers) {
  run(1);
  // Layers 3 and 4: bulk density 2.0, 40 % clay: porosity 0.24528, first
  // wilting point 0.32 >= porosity, so field capacity is held 0.05 below it.
  EXPECT_NEAR(SOL_POR(3, 1), 0.24528f, 1e-5f);
  EXPECT_NEAR(SOL_UP(3, 1), 0.19528f, 1e-5f);  // available water 0.01
  EXPECT_NEAR(SOL_WP(3, 1), 0.18528f, 1e-5f);
  EXPECT_NEAR(SOL_UP(4, 1), 0.18396f, 1e-5f);  // available water 0.3: 0.75 / 0.25 of porosity
  EXPECT_NEAR(SOL_WP(4, 1), 0.06132f, 1e-5f);
  // Layer 2 as computed: wp = 0.4 x 20 x 1.5 / 100, up = wp + 0.18.
  EXPECT_FLOAT_EQ(SOL_WP(2, 1), 0.12f);
  EXPECT_FLOAT_EQ(SOL_UP(2, 1), 0.30f);
  EXPECT_NEAR(SOL_POR(2, 1), 0.433962f, 1e-6f);
  EXPECT_NEAR(VWT(2, 1), 3.364554f, 1e-5f);  // drainable porosity 0.133962
  EXPECT_NEAR(VWT(3, 1), 4.595825f, 1e-5f);

  // Layer 2, 290 mm thick.
  EXPECT_NEAR(SOL_UL(2, 1), 91.04906f, 1e-3f);
  EXPECT_NEAR(SOL_FC(2, 1), 52.2f, 1e-4f);
  EXPECT_NEAR(SOL_ST(2, 1), 31.32f, 1e-4f);  // FFC 0.6
  EXPECT_NEAR(SOL_WPMM(2, 1), 34.8f, 1e-4f);
  EXPECT_NEAR(SOL_HK(2, 1), 1.942453f, 1e-5f);   // (91.049 - 52.2) / 20 mm/h
  EXPECT_NEAR(SOL_HK(4, 1), 49.056604f, 1e-4f);  // (73.585 - 49.057) / 0.5
  EXPECT_EQ(SOL_HK(1, 1), 1.0f);                 // 0.057 h, raised to one hour
  EXPECT_NEAR(CRDEP(2, 1), 92.66537f, 1e-3f);    // 0.5 x 0.916 x exp(-0.36) x 290
  EXPECT_NEAR(VOLCR(2, 1), 37.06615f, 1e-3f);    // 40 % of the layer short of field capacity

  EXPECT_NEAR(SOL_SUMUL(1), 185.77358f, 1e-3f);
  EXPECT_NEAR(SOL_SUMFC(1), 106.25660f, 1e-3f);
  EXPECT_NEAR(SOL_SW(1), 63.75396f, 1e-3f);
  EXPECT_NEAR(SOL_SUMWP(1), 116.11321f, 1e-3f);
  EXPECT_EQ(SOL_SWPWT(1), SOL_SW(1));
  EXPECT_NEAR(SOL_AVPOR(1), 0.3018868f, 1e-6f);
  EXPECT_NEAR(SOL_AVBD(1), 1.85f, 1e-5f);
  EXPECT_EQ(WAT_TBL(1), 0.0f);  // FFC below 1

  // Coarse fragments: 10 % rock gives the factor exp(-0.53).
  EXPECT_NEAR(SOL_ROCK(1, 1), 0.588605f, 1e-6f);
  EXPECT_EQ(SOL_ROCK(2, 1), 5.0f);  // deeper layers keep the percentage
  EXPECT_NEAR(USLE_MULT(1), 0.588605f * 0.3f * 0.8f * 1.5f * 11.8f, 1e-5f);
  // HRU 2 has no rock: 11.8 x K x P x LS.
  run(2);
  EXPECT_NEAR(USLE_MULT(2), 11.8f * 0.2f, 1e-6f);
  // No cracks in HRU 2, and FFC 1: every crack volume 0.
  EXPECT_EQ(VOLCR(1, 2), 0.0f);
  EXPECT_EQ(VOLCR(2, 2), 0.0f);
  EXPECT_EQ(WAT_TBL(2), 0.0f);
  EXPECT_NEAR(SOL_SW(2), SOL_SUMFC(2), 1e-4f);
}

TEST_F(SoilPhys, WiltingPointOfAClayFreeLayer) {
  SOL_CLAY(2, 2) = 0.0f;
  run(2);
  EXPECT_EQ(SOL_WP(2, 2), 0.005f);
  EXPECT_FLOAT_EQ(SOL_UP(2, 2), 0.155f);
}

TEST_F(SoilPhys, ProfileSumsAreFormedOnce) {
  run(1);
  const float ul = SOL_SUMUL(1), fc = SOL_SUMFC(1), sw = SOL_SW(1), wp = SOL_SUMWP(1);
  run(1);  // a second derivation of the same HRU
  EXPECT_EQ(SOL_SUMUL(1), ul);
  EXPECT_EQ(SOL_SUMFC(1), fc);
  EXPECT_EQ(SOL_SW(1), sw);
  EXPECT_EQ(SOL_SUMWP(1), wp);
}

TEST_F(SoilPhys, InitialWaterAboveFieldCapacity) {
  FFC(2) = 1.2f;
  SOL_CRK(2) = 0.5f;
  run(2);
  EXPECT_FLOAT_EQ(SOL_ST(2, 2), 1.2f * SOL_FC(2, 2));
  EXPECT_LT(VOLCR(1, 2), 0.0f);
  EXPECT_LT(VOLCR(2, 2), 0.0f);
  // (228.717 - 1.2 x 75) / 500 mm.
  EXPECT_NEAR(WAT_TBL(2), (228.71698f - 1.2f * 75.0f) / 500.0f, 1e-5f);
}

TEST_F(SoilPhys, DetachedSedimentClasses) {
  struct Case {
    float sand, silt, clay;
    float san, sil, cla, sag, lag;
  };
  const Case cases[] = {
      // All sand: 2.49 before rescaling by 1 - (-1.49).
      {100.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      // 25 % and 50 % clay: small aggregates 0.5 and 0.57; above 50 % 0.57.
      {50.0f, 25.0f, 25.0f, 0.93375f, 0.0325f, 0.05f, 0.5f, 0.0f},
      {0.0f, 50.0f, 50.0f, 0.0f, 0.065f, 0.1f, 0.57f, 0.265f},
      {0.0f, 40.0f, 60.0f, 0.0f, 0.052f, 0.12f, 0.57f, 0.258f},
  };
  for (const Case& c : cases) {
    SOL_SAND(1, 2) = c.sand;
    SOL_SILT(1, 2) = c.silt;
    SOL_CLAY(1, 2) = c.clay;
    run(2);
    SCOPED_TRACE(testing::Message() << "clay " << c.clay << " sand " << c.sand);
    // 2.49 x 0.5 x 0.75 = 0.93375 with 25 % clay: the five sum past 1, so
    // they are rescaled by 1 / 1.51625.
    const float over = c.clay == 25.0f ? 1.51625f : 1.0f;
    EXPECT_NEAR(DET_SAN(2), c.san / over, 1e-6f);
    EXPECT_NEAR(DET_SIL(2), c.sil / over, 1e-6f);
    EXPECT_NEAR(DET_CLA(2), c.cla / over, 1e-6f);
    EXPECT_NEAR(DET_SAG(2), c.sag / over, 1e-6f);
    EXPECT_NEAR(DET_LAG(2), c.lag, 1e-6f);
    EXPECT_NEAR(DET_SAN(2) + DET_SIL(2) + DET_CLA(2) + DET_SAG(2) + DET_LAG(2), 1.0f, 1e-6f);
  }
}

TEST_F(SoilPhys, TileDrainLayer) {
  struct Case {
    float ddrain;
    int nly;
    int ldrain;
  };
  const Case cases[] = {
      {300.0f, 4, 3},   // at the bottom of layer 2: the layer below
      {299.0f, 4, 2},   // just above it
      {300.0f, 2, 0},   // at the bottom of the deepest layer
      {1200.0f, 4, 0},  // below the profile
      {0.0f, 4, 0},     // no drains
  };
  for (const Case& c : cases) {
    DDRAIN(1) = c.ddrain;
    SOL_NLY(1) = c.nly;
    LDRAIN(1) = 7;  // whatever an earlier derivation left
    run(1);
    EXPECT_EQ(LDRAIN(1), c.ldrain) << "drains at " << c.ddrain << " mm, " << c.nly << " layers";
  }
}

TEST_F(SoilPhys, SuctionHeadOnlyWithGreenAndAmpt) {
  run(1);
  EXPECT_EQ(WFSH(1), 0.0f);
  EXPECT_EQ(SOL_SAND(1, 1), 35.0f);

  TIME_STEP_OPTION = 1;
  run(1);
  // The surface sand completes the texture (100 - 20 - 40), after the
  // detached-sediment classes took it as read (35 %).
  EXPECT_EQ(SOL_SAND(1, 1), 40.0f);
  EXPECT_NEAR(DET_SAN(1), 0.586276f, 1e-6f);
  // Porosity 0.433962, clay 20 %, sand 40 %.
  EXPECT_NEAR(WFSH(1), 227.3479f, 2e-3f);
}

TEST_F(SoilPhys, CurveNumbersFromTheProfileSums) {
  run(1);
  EXPECT_EQ(CN2(1), 75.0f);
  EXPECT_NEAR(CN1(1), 56.863f, 1e-3f);
  // The retention curve passes through the wet retention at field capacity
  // and 2.54 mm at saturation of this profile.
  const float s3 = 254.0f * (100.0f / CN3(1) - 1.0f);
  auto retention = [](float x) {
    return SMX(1) * (1.0f - x / (x + std::exp(WRT(1, 1) - WRT(2, 1) * x)));
  };
  EXPECT_NEAR(retention(SOL_SUMFC(1)), s3, 1e-3f);
  EXPECT_NEAR(retention(SOL_SUMUL(1)), 2.54f, 1e-3f);
}

TEST_F(SoilPhys, UnusableProfilesEndTheRun) {
  SOL_Z(3, 1) = 300.0f;  // no thickness
  DAY_OF_YEAR = 1;
  std::string m = fatal_message([] { SOIL_PHYS(); });
  EXPECT_TRUE(contains(m, "HRU 1")) << m;
  EXPECT_TRUE(contains(m, "layer 3 has no thickness")) << m;

  SOL_Z(3, 1) = 600.0f;
  SOL_K(4, 1) = 0.0f;
  m = fatal_message([] { SOIL_PHYS(); });
  EXPECT_TRUE(contains(m, "layer 4 has no saturated conductivity")) << m;

  SOL_NLY(2) = 0;
  DAY_OF_YEAR = 2;
  m = fatal_message([] { SOIL_PHYS(); });
  EXPECT_TRUE(contains(m, "HRU 2")) << m;
  EXPECT_TRUE(contains(m, "no layers")) << m;
}

}  // namespace
}  // namespace okav
