// Pesticide of the surface layer carried away sorbed to the day's sediment.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

// The 20 ha area turns a sediment yield in tonnes into a load per hectare: 10 t gives 0.5 t/ha.
struct SedimentPesticide : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    PEST_USED_COUNT = 2;
    NPNO(1) = 1;
    NPNO(2) = 2;
    HRUPEST(1) = 1;
    SOL_NLY(1) = 2;
    HRU_HA(1) = 20.0f;
  }
};

TEST_F(SedimentPesticide, SorbedShareEnrichedAndCappedByTheLayer) {
  // 1 kg/ha, partition coefficient 2 and effective depth 5 mm: 40 mg/kg on
  // the soil; 10 t of sediment from 20 ha.
  struct Case {
    const char* what;
    float a, kp, pst_enr, er_day, sedyld;
    float pst_sed;
  };
  // First row: 0.5 t/ha at 40 mg/kg carries 0.02 kg/ha, doubled by the enrichment ratio to 0.04.
  // In the last row 250 t/ha could carry 20 kg/ha, so the loss stops at the 1 kg/ha held.
  const Case cases[] = {
      {"the day's enrichment ratio", 1.0f, 2.0f, 0.0f, 2.0f, 10.0f, 0.04f},
      {"the HRU's own ratio first", 1.0f, 2.0f, 1.5f, 2.0f, 10.0f, 0.03f},
      {"0.0001 kg/ha takes part", 0.0001f, 2.0f, 0.0f, 2.0f, 10.0f, 0.000004f},
      {"0.00009 kg/ha stays", 0.00009f, 2.0f, 0.0f, 2.0f, 10.0f, 0.0f},
      {"no sorption, no loss", 1.0f, 0.0f, 0.0f, 2.0f, 10.0f, 0.0f},
      {"dilute runoff without a ratio of its own", 1.0f, 2.0f, -1.0f, 0.0f, 10.0f, 0.0f},
      {"sediment that could carry more than the layer holds", 1.0f, 2.0f, 0.0f, 2.0f, 5000.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOL_PST(1, 1, 1) = c.a;
    // The second layer and the foliage hold pesticide too, so a loss taken from the wrong pool
    // shows up below.
    SOL_PST(1, 1, 2) = 3.0f;
    PLT_PST(1, 1) = 0.5f;
    SOL_KP(1, 1, 1) = c.kp;
    ZDB(1, 1) = 5.0f;
    PST_ENR(1, 1) = c.pst_enr;
    ENRICH_RATIO_DAY = c.er_day;
    SEDYLD(1) = c.sedyld;
    PST_SED(1, 1) = 0.0f;
    int current = 0;
    PESTY(current);
    // The tolerance scales with the expected loss, so the 0.000004 kg/ha row is checked as tightly
    // as the larger ones.
    EXPECT_NEAR(PST_SED(1, 1), c.pst_sed, 1e-6f * c.pst_sed + 1e-10f);
    EXPECT_FLOAT_EQ(SOL_PST(1, 1, 1), c.a - PST_SED(1, 1));
    EXPECT_EQ(SOL_PST(1, 1, 2), 3.0f);
    EXPECT_EQ(PLT_PST(1, 1), 0.5f);
  }
  EXPECT_EQ(SOL_PST(1, 1, 1), 0.0f);  // the last case empties the layer exactly
}

TEST_F(SedimentPesticide, NothingLeavesWithoutPesticideOrDatabaseEntry) {
  for (int k = 1; k <= 2; ++k) {
    SOL_PST(k, 1, 1) = 1.0f;
    SOL_KP(k, 1, 1) = 2.0f;
    ZDB(k, 1) = 5.0f;
  }
  ENRICH_RATIO_DAY = 2.0f;
  SEDYLD(1) = 10.0f;
  // Pesticide 2 matches pesticide 1 in all but this entry, and would otherwise lose 0.04 kg/ha as
  // well.
  NPNO(2) = 0;
  int current = 0;
  PESTY(current);
  EXPECT_NEAR(PST_SED(1, 1), 0.04f, 1e-8f);
  EXPECT_EQ(PST_SED(2, 1), 0.0f);
  EXPECT_EQ(SOL_PST(2, 1, 1), 1.0f);

  HRUPEST(1) = 0;
  PST_SED(1, 1) = 0.0f;
  PESTY(current);
  EXPECT_EQ(PST_SED(1, 1), 0.0f);
  // Still 1 - 0.04 from the first call; the second took nothing more.
  EXPECT_NEAR(SOL_PST(1, 1, 1), 0.96f, 1e-7f);
}

}  // namespace
