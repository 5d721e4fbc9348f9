// Enrichment ratio of the day's sediment and the drop of a negligible yield.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {
using EnrichmentRatio = okav_test::HruProcess;

TEST_F(EnrichmentRatio, FallsAsTheRunoffCarriesMoreSediment) {
  // 20 mm of runoff from 10 ha is 2000 m3.
  struct Case {
    const char* what;
    float sed, ratio, tol;
  };
  // Between the caps the ratio follows 0.78 c^-0.2468, c in t/m3: at 0.1 the power is 1.765,
  // giving 1.37688.
  const Case cases[] = {
      {"2 t: 0.001 t/m3 gives 4.29, held at 3.5", 2.0f, 3.5f, 0.0f},
      {"50 t: 0.025 t/m3", 50.0f, 1.9386f, 1e-4f},
      {"200 t: 0.1 t/m3", 200.0f, 1.37688f, 1e-4f},
      {"2000 t: 1 t/m3 gives a ratio below 1", 2000.0f, 0.78f, 1e-5f},
      {"1e-4 t is kept: 5e-9 t/m3 is too thin for a ratio", 1e-4f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HRU_HA(1) = 10.0f;
    SURFQ(1) = 20.0f;
    SEDYLD(1) = c.sed;
    SANYLD(1) = c.sed;
    // No case expects a negative ratio, so a call that left the value unset would fail, even where
    // 0 is expected.
    ENRICH_RATIO_DAY = -1.0f;
    // The HRU is passed counted from zero, while the arrays count from 1.
    int current = 0;
    ENRSB(current);
    EXPECT_NEAR(ENRICH_RATIO_DAY, c.ratio, c.tol);
    EXPECT_EQ(SEDYLD(1), c.sed);
    EXPECT_EQ(SANYLD(1), c.sed);
  }
}

TEST_F(EnrichmentRatio, NegligibleYieldIsDroppedWithItsClasses) {
  HRU_HA(1) = 10.0f;
  SURFQ(1) = 20.0f;
  SEDYLD(1) = 5e-5f;
  // The five classes add up to the 5e-5 t total and start nonzero, so the zeros below must come
  // from the call.
  SANYLD(1) = SILYLD(1) = CLAYLD(1) = SAGYLD(1) = LAGYLD(1) = 1e-5f;
  int current = 0;
  ENRSB(current);
  EXPECT_EQ(ENRICH_RATIO_DAY, 0.0f);
  for (float v : {SEDYLD(1), SANYLD(1), SILYLD(1), CLAYLD(1), SAGYLD(1), LAGYLD(1)}) EXPECT_EQ(v, 0.0f);
}

}  // namespace
