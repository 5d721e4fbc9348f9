// Chlorophyll-a, oxygen demand and dissolved oxygen of an HRU's water yield.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct RunoffQuality : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    HRU_KM(1) = 1.0f;
    HRU_HA(1) = 100.0f;
    TMPAV(1) = 20.0f;
    QDR(1) = 10.0f;
    SUB_CHLA_COEF = 40.0f;
  }
};

TEST_F(RunoffQuality, ConcentrationsInTheWaterYield) {
  struct Case {
    const char* what;
    float air, orgn, no3, cbn, er, sed;
    int carbon;
    float sedc;
    float chla, cbod, sat, dox;
  };
  // Runoff at 5 + 0.75 x air temperature: 20 deg C air gives 293.15 K and a
  // saturation of 9.09 mg/L; -10 deg C is raised to 0.1 deg C, 14.58 mg/L.
  const Case cases[] = {
      {"carbon on the sediment", 20, 0.5f, 0.2f, 1.5f, 2.0f, 0.1f, 0, 0, 280.0f, 0.81f, 9.0925f, 8.3851f},
      {"cold day without erosion", -10, 0, 0, 1.5f, 0, 0, 0, 0, 0.0f, 0.0f, 14.5797f, 14.5797f},
      // Multi-pool carbon: 0.03 kg/ha over 100 ha is 3 kg.
      {"multi-pool carbon", 20, 0, 0, 1.5f, 2.0f, 5.0f, 2, 0.03f, 0.0f, 0.81f, 9.0925f, 8.3851f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TMPAV(1) = c.air;
    SEDORGN(1) = c.orgn;
    SURQNO3(1) = c.no3;
    SOL_CBN(1, 1) = c.cbn;
    ENRICH_RATIO_DAY = c.er;
    SEDYLD(1) = c.sed;
    CARBON_OPTION = c.carbon;
    SEDC_D(1) = c.sedc;
    SUBWQ();
    EXPECT_NEAR(CHL_A(1), c.chla, 1e-3f);
    EXPECT_NEAR(CBODU(1), c.cbod, 1e-5f);
    EXPECT_NEAR(DOX_SATURATION, c.sat, 2e-3f);
    EXPECT_NEAR(DOXQ(1), c.dox, 2e-3f);
    // Without oxygen demand the water holds the saturation exactly.
    if (c.cbod == 0.0f) {
      EXPECT_EQ(DOXQ(1), DOX_SATURATION);
    }
  }
}

// With sub-daily channel routing the sediment yield is the steps'
// overland-flow erosion, and the loads on the day's erosion leave in the
// share of it the daily lag releases (ERODED_SED_DAY) that the steps yield
// (STEP_SED_DAY), at most all of it: the organic carbon too, that of the
// sediment yield (the steps' as the practices leave it) up to the day's
// erosion, and the multi-pool carbon model's carbon. No step sediment, or
// less than 1e-30 t, carries no carbon.
TEST_F(RunoffQuality, OxygenDemandComesWithTheSedimentTheWaterYieldCarries) {
  struct Case {
    const char* what;
    int option, carbon;
    float sedyld, eroded, steps, cbod;
  };
  // 1.5 % carbon, enrichment 2: 0.1 t of sediment in 10 mm over 1 km2 is
  // 0.81 mg/L of oxygen demand; so are 0.03 kg/ha of multi-pool carbon over
  // 100 ha.
  const Case cases[] = {
      {"daily routing: the lagged sediment yield", 2, 0, 0.1f, 7.0f, 7.0f, 0.81f},
      {"channel steps: the steps' sediment, not the day's erosion", 3, 0, 0.1f, 4.0f, 0.1f, 0.81f},
      {"channel steps: practices trapped half the steps' sediment", 3, 0, 0.05f, 0.2f, 0.1f, 0.405f},
      {"channel steps: no step sediment released", 3, 0, 0.0f, 0.1f, 0.0f, 0.0f},
      // More step sediment than the day eroded carries the day's carbon.
      {"channel steps: more than the day's erosion", 3, 0, 0.4f, 0.1f, 0.4f, 0.81f},
      {"channel steps: more, half of it trapped", 3, 0, 0.2f, 0.1f, 0.4f, 0.405f},
      {"multi-pool carbon, daily routing", 2, 2, 0.0f, 0.0f, 0.0f, 0.81f},
      {"multi-pool carbon, steps yield a quarter of the eroded", 3, 2, 1.0f, 4.0f, 1.0f, 0.2025f},
      {"multi-pool carbon, steps yield nothing", 3, 2, 0.0f, 4.0f, 0.0f, 0.0f},
      {"multi-pool carbon, steps yield more than the eroded", 3, 2, 8.0f, 4.0f, 8.0f, 0.81f},
      {"multi-pool carbon, steps yield a denormal amount", 3, 2, 1e-40f, 4.0f, 1e-40f, 0.0f},
      {"multi-pool carbon, a denormal eroded sediment", 3, 2, 1.0f, 1e-40f, 1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TIME_STEP_OPTION = c.option;
    CARBON_OPTION = c.carbon;
    SOL_CBN(1, 1) = 1.5f;
    ENRICH_RATIO_DAY = 2.0f;
    SEDC_D(1) = 0.03f;
    SEDYLD(1) = c.sedyld;
    ERODED_SED_DAY = c.eroded;
    STEP_SED_DAY = c.steps;
    SUBWQ();
    EXPECT_NEAR(CBODU(1), c.cbod, 1e-5f);
  }
}

// The wetland, pond and pothole keep no store of the runoff's carbon: the
// oxygen demand's mass (concentration x water yield) follows the sediment
// they leave over the sediment it was worked from, never above what entered
// them, as a concentration in the water yield they leave.
TEST_F(RunoffQuality, ImpoundmentsPassOnNoMoreOxygenDemandThanEnteredThem) {
  struct Case {
    const char* what;
    float water, sediment;  // after the impoundments (before: 10 mm, 0.1 t)
    float mass_share;       // of the oxygen demand's mass before them
  };
  const Case cases[] = {
      {"release of more water and sediment than captured", 15.0f, 0.3f, 1.0f},
      {"half the sediment trapped, water released", 12.0f, 0.05f, 0.5f},
      {"all the sediment trapped", 4.0f, 0.0f, 0.0f},
      {"a denormal sediment left", 8.0f, 1e-40f, 0.0f},
      {"no water yield left", 0.0f, 0.05f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CBODU(1) = 0.81f;
    QDR(1) = c.water;
    SEDYLD(1) = c.sediment;
    carbon_through_impoundment(1, 10.0f, 0.1f);
    EXPECT_NEAR(CBODU(1) * QDR(1), 8.1f * c.mass_share, 1e-5f);
    EXPECT_LE(CBODU(1) * QDR(1), 8.1f);
  }
  // Sediment from the impoundments on a day whose runoff brought none (or
  // less than 1e-30 t) carries no demand, and nothing overflows.
  for (const float before : {0.0f, 1e-40f}) {
    CBODU(1) = 0.81f;
    QDR(1) = 10.0f;
    SEDYLD(1) = 1.0f;
    carbon_through_impoundment(1, 10.0f, before);
    EXPECT_EQ(CBODU(1), 0.0f);
  }
  // An HRU whose water and sediment the impoundments left alone keeps its
  // concentration bit for bit.
  CBODU(1) = 0.81f;
  QDR(1) = 10.0f;
  SEDYLD(1) = 0.1f;
  carbon_through_impoundment(1, 10.0f, 0.1f);
  EXPECT_EQ(CBODU(1), 0.81f);
}

TEST_F(RunoffQuality, NoWaterYieldNoConcentrations) {
  SEDORGN(1) = 0.5f;
  SUBWQ();
  DOX_SATURATION = 6.0f;
  QDR(1) = 1e-4f;
  SUBWQ();
  EXPECT_EQ(CHL_A(1), 0.0f);
  EXPECT_EQ(CBODU(1), 0.0f);
  EXPECT_EQ(DOXQ(1), 0.0f);
  EXPECT_EQ(DOX_SATURATION, 6.0f);
}

}  // namespace
