// Pesticide on the land before water moves it: wash-off from the foliage on a
// rain day and first-order decay on the foliage and in every soil layer.
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct FoliageAndDecay : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    PEST_USED_COUNT = 2;
    NPNO(1) = 1;
    NPNO(2) = 2;
    HRUPEST(1) = 1;
    SOL_NLY(1) = 3;
  }
};

TEST_F(FoliageAndDecay, WashOffMovesTheFractionToTheSurfaceLayer) {
  struct Case {
    const char* what;
    float foliage, wof;
    float foliage_after, layer1_after;  // layer 1 starts at 0.5
  };
  const Case cases[] = {
      {"0.4 of 2 kg/ha", 2.0f, 0.4f, 1.2f, 1.3f},
      {"a fraction above 1 moves all of it", 2.0f, 1.5f, 0.0f, 2.5f},
      {"0.00009 kg/ha stays on the foliage", 0.00009f, 0.4f, 0.00009f, 0.5f},
      {"0.0001 kg/ha takes part", 0.0001f, 0.4f, 0.00006f, 0.50004f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PST_WOF(1) = c.wof;
    PLT_PST(1, 1) = c.foliage;
    SOL_PST(1, 1, 1) = 0.5f;
    SOL_PST(1, 1, 2) = 0.25f;
    WASHP();
    EXPECT_NEAR(PLT_PST(1, 1), c.foliage_after, 1e-7f);
    EXPECT_NEAR(SOL_PST(1, 1, 1), c.layer1_after, 1e-7f);
    EXPECT_FLOAT_EQ(PLT_PST(1, 1) + SOL_PST(1, 1, 1), c.foliage + 0.5f);
    EXPECT_EQ(SOL_PST(1, 1, 2), 0.25f);
  }
  EXPECT_EQ(WSHD_PSTDG(1), 0.0f);  // wash-off only moves pesticide
}

TEST_F(FoliageAndDecay, SoilLayersThenFoliageDecayIntoTheWatershedTotal) {
  struct Case {
    const char* what;
    float decay_s;            // share left after a day, as the database reader makes it
    float layer, layer_after;  // layers 1 and 3 hold `layer`; layer 2 holds 0.00009
  };
  const Case cases[] = {
      {"half-life of 1 day", std::exp(-0.693f), 1.0f, 0.50007f},
      {"half-life of 10 days", std::exp(-0.693f / 10.0f), 1.0f, 0.93305f},
      {"no half-life: gone in a day", 0.0f, 1.0f, 0.0f},
      {"0.0001 kg/ha decays", 0.0f, 0.0001f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WSHD_PSTDG(1) = 0.25f;
    HRU_DAFR(1) = 0.1f;
    DECAY_S(1) = c.decay_s;
    DECAY_F(1) = 0.5f;
    SOL_PST(1, 1, 1) = SOL_PST(1, 1, 3) = c.layer;
    SOL_PST(1, 1, 2) = 0.00009f;
    PLT_PST(1, 1) = 0.0001f;
    DECAY();
    EXPECT_NEAR(SOL_PST(1, 1, 1), c.layer_after, 1e-5f);
    EXPECT_EQ(SOL_PST(1, 1, 3), SOL_PST(1, 1, 1));
    EXPECT_EQ(SOL_PST(1, 1, 2), 0.00009f);
    EXPECT_FLOAT_EQ(PLT_PST(1, 1), 0.00005f);
    const float decayed = 2.0f * (c.layer - c.layer_after) + 0.00005f;
    EXPECT_NEAR(WSHD_PSTDG(1) - 0.25f, 0.1f * decayed, 2e-6f);
  }
}

TEST_F(FoliageAndDecay, NothingChangesWithoutPesticideOrDatabaseEntry) {
  // Pesticide 2 has no database entry; then the HRU carries no pesticide.
  NPNO(2) = 0;
  PST_WOF(1) = PST_WOF(2) = 0.5f;
  DECAY_S(1) = DECAY_S(2) = DECAY_F(1) = DECAY_F(2) = 0.5f;
  for (int k = 1; k <= 2; ++k) {
    PLT_PST(k, 1) = 1.0f;
    SOL_PST(k, 1, 1) = 1.0f;
  }
  WASHP();
  DECAY();
  EXPECT_EQ(PLT_PST(2, 1), 1.0f);
  EXPECT_EQ(SOL_PST(2, 1, 1), 1.0f);
  EXPECT_EQ(WSHD_PSTDG(2), 0.0f);
  EXPECT_FLOAT_EQ(PLT_PST(1, 1), 0.25f);
  EXPECT_FLOAT_EQ(SOL_PST(1, 1, 1), 0.75f);
  EXPECT_FLOAT_EQ(WSHD_PSTDG(1), 1.0f);

  HRUPEST(1) = 0;
  WASHP();
  DECAY();
  EXPECT_FLOAT_EQ(PLT_PST(1, 1), 0.25f);
  EXPECT_FLOAT_EQ(SOL_PST(1, 1, 1), 0.75f);
  EXPECT_FLOAT_EQ(WSHD_PSTDG(1), 1.0f);
}

TEST_F(FoliageAndDecay, WhatStaysOnTheFoliageAfterWashOffDecaysOnlyAboveTheThreshold) {
  PST_WOF(1) = 0.4f;
  DECAY_F(1) = 0.5f;
  DECAY_S(1) = 1.0f;
  PLT_PST(1, 1) = 0.0001f;
  WASHP();
  DECAY();
  EXPECT_NEAR(PLT_PST(1, 1), 0.00006f, 1e-9f);  // below 0.0001 once washed
  EXPECT_EQ(WSHD_PSTDG(1), 0.0f);
}

}  // namespace
