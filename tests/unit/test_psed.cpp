// Phosphorus of the surface layer carried away by the day's sediment: the
// organic, active and stable loads and the pools they come from.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

// Checks PSED by loading five phosphorus pools, running it once and comparing the three loads with
// what the pools lost. SetUp fixes the surface layer at 130 t/ha (1.3 t/m3 over 10 mm) and the HRU
// at 10 ha, and the expected loads rest on both figures. PSED works on shared state, so pools,
// ratios and sediment yield must be set before the call, and starting totals read before it.
struct SedimentPhosphorus : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    SOL_BD(1, 1) = 1.3f;
    SOL_Z(1, 1) = 10.0f;
    HRU_HA(1) = 10.0f;
  }
  void pools(float orgp, float fop, float mp, float actp, float stap) {
    SOL_ORGP(1, 1) = orgp;
    SOL_FOP(1, 1) = fop;
    SOL_MP(1, 1) = mp;
    SOL_ACTP(1, 1) = actp;
    SOL_STAP(1, 1) = stap;
  }
  float organic() const { return SOL_ORGP(1, 1) + SOL_FOP(1, 1) + SOL_MP(1, 1); }
  float layer_p() const { return organic() + SOL_ACTP(1, 1) + SOL_STAP(1, 1); }
};

TEST_F(SedimentPhosphorus, LoadSplitByTheLayersShares) {
  pools(8.0f, 1.0f, 0.0f, 3.0f, 1.0f);
  // Phosphorus below the surface layer must stay out of the shares and come through unchanged.
  SOL_ORGP(2, 1) = 40.0f;
  ERORGP(1) = 2.0f;
  // Differs from the HRU's ratio of 2 on purpose: using 3 would raise the total load from 0.1 to
  // 0.15.
  ENRICH_RATIO_DAY = 3.0f;
  SEDYLD(1) = 5.0f;
  SEDORGP(1) = SEDMINPA(1) = SEDMINPS(1) = 1.0f;  // replaced, not added to
  // The index counts from 0, so 0 stands for the HRU stored under subscript 1.
  int current = 0;
  PSED(current);
  // The 0.1 kg/ha total splits by pool size: 9/13 organic, 3/13 active and 1/13 stable.
  EXPECT_NEAR(SEDORGP(1), 0.0692308f, 1e-7f);
  EXPECT_NEAR(SEDMINPA(1), 0.0230769f, 1e-7f);
  EXPECT_NEAR(SEDMINPS(1), 0.0076923f, 1e-7f);
  EXPECT_NEAR(SOL_ORGP(1, 1), 7.938462f, 1e-6f);
  EXPECT_NEAR(SOL_FOP(1, 1), 0.992308f, 1e-6f);
  EXPECT_EQ(SOL_MP(1, 1), 0.0f);
  EXPECT_NEAR(SOL_ACTP(1, 1), 2.976923f, 1e-6f);
  EXPECT_NEAR(SOL_STAP(1, 1), 0.992308f, 1e-6f);
  EXPECT_NEAR(13.0f - layer_p(), 0.1f, 1e-6f);
  EXPECT_EQ(SOL_ORGP(2, 1), 40.0f);
}

TEST_F(SedimentPhosphorus, RatioYieldAndLimitsOfThePools) {
  // 5 t from 10 ha carry 0.0038462 kg/ha of each kg/ha in the layer per unit
  // of enrichment ratio: 0.05 of the 13 kg/ha of most cases.
  struct Case {
    const char* what;
    float orgp, fop, mp, actp, stap;
    float erorgp, erday, sedyld;
    float load;  // the three loads together
    bool organic_pools_change;
  };
  // In the heavy erosion case, 100 t/ha over a 130 t/ha layer at ratio 2 would carry 20 kg/ha, so
  // the load is capped at the 13 present.
  const Case cases[] = {
      {"the HRU's ratio whatever the day's", 8, 1, 0, 3, 1, 2.0f, 0.5f, 5, 0.1f, true},
      {"a ratio of 0.001 gives way to the day's", 8, 1, 0, 3, 1, 0.001f, 3.0f, 5, 0.15f, true},
      {"no ratio of the HRU's", 8, 1, 0, 3, 1, 0.0f, 1.5f, 5, 0.075f, true},
      {"the HRU's ratio just above 0.001", 8, 1, 0, 3, 1, 0.0011f, 3.0f, 5, 0.000055f, true},
      {"no ratio at all", 8, 1, 0, 3, 1, 0.0f, 0.0f, 5, 0.0f, true},
      {"no sediment", 8, 1, 0, 3, 1, 2.0f, 3.0f, 0, 0.0f, true},
      {"carbon model 1's manure pool loses its share", 6, 1, 2, 3, 1, 2.0f, 3.0f, 5, 0.1f, true},
      {"a heavy erosion day takes the whole layer", 8, 1, 0, 3, 1, 2.0f, 3.0f, 1000, 13.0f, true},
      {"layer phosphorus of 0.001 or less gives no load", 0.0001f, 0.0001f, 0.0001f, 0.0001f, 0.0001f, 2.0f,
       3.0f, 5000, 0.0f, false},
      {"organic pools of 0.001 or less stay beside large mineral pools", 0.0005f, 0, 0, 3, 1, 2.0f, 3.0f, 5,
       0.0307731f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Refilled for every case, because the previous call has drawn the pools down.
    pools(c.orgp, c.fop, c.mp, c.actp, c.stap);
    ERORGP(1) = c.erorgp;
    ENRICH_RATIO_DAY = c.erday;
    SEDYLD(1) = c.sedyld;
    const float organic0 = organic();
    const float layer0 = layer_p();
    int current = 0;
    PSED(current);
    const float loads = SEDORGP(1) + SEDMINPA(1) + SEDMINPS(1);
    // The absolute term leaves a tolerance where the expected load is 0.
    EXPECT_NEAR(loads, c.load, c.load * 1e-5f + 1e-7f);
    for (float v : {SOL_ORGP(1, 1), SOL_FOP(1, 1), SOL_MP(1, 1), SOL_ACTP(1, 1), SOL_STAP(1, 1)})
      EXPECT_GE(v, 0.0f);
    // Mineral pools give what their loads carry.
    EXPECT_NEAR(c.actp - SOL_ACTP(1, 1), SEDMINPA(1), 1e-6f);
    EXPECT_NEAR(c.stap - SOL_STAP(1, 1), SEDMINPS(1), 1e-6f);
    if (c.organic_pools_change) {
      EXPECT_NEAR(organic0 - organic(), SEDORGP(1), 1e-6f);
      EXPECT_NEAR(layer0 - layer_p(), loads, 1e-5f);
      // Each organic pool in proportion to its share.
      if (organic0 > SEDORGP(1)) {
        // With pools of 6, 1 and 2, the organic load is 0.0692308 of 9, so each keeps 0.9923077 of
        // its content. A load that takes everything skips this step.
        const float lost = 1.0f - SEDORGP(1) / organic0;
        EXPECT_NEAR(SOL_ORGP(1, 1), c.orgp * lost, 1e-6f);
        EXPECT_NEAR(SOL_FOP(1, 1), c.fop * lost, 1e-6f);
        EXPECT_NEAR(SOL_MP(1, 1), c.mp * lost, 1e-6f);
      }
    } else {
      // Exact comparison, since these pools must not be touched at all.
      EXPECT_EQ(SOL_ORGP(1, 1), c.orgp);
      EXPECT_EQ(SOL_FOP(1, 1), c.fop);
      EXPECT_EQ(SOL_MP(1, 1), c.mp);
    }
  }
}

TEST_F(SedimentPhosphorus, HeavyErosionLoadsAreWhatThePoolsHeld) {
  pools(8.0f, 1.0f, 0.5f, 3.0f, 1.0f);
  // The day's ratio can stay unset, as an HRU ratio above 0.001 takes precedence.
  ERORGP(1) = 2.0f;
  SEDYLD(1) = 1000.0f;
  int current = 0;
  PSED(current);
  EXPECT_NEAR(SEDORGP(1), 9.5f, 1e-5f);
  EXPECT_NEAR(SEDMINPA(1), 3.0f, 1e-5f);
  EXPECT_NEAR(SEDMINPS(1), 1.0f, 1e-5f);
  // Exactly 0: rounding may leave neither a residue nor a negative pool.
  EXPECT_EQ(layer_p(), 0.0f);
}

}  // namespace
