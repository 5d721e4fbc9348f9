// Sediment and organic nutrients of lateral and groundwater flow.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct FlowSediment : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    HRU_KM(1) = 0.5f;
    LAT_SED(1) = 0.1f;  // 100 mg/L
    LAT_ORGN(1) = 1.0f;
    LAT_ORGP(1) = 0.2f;
    DET_SAN(1) = 0.2f;
    DET_SIL(1) = 0.3f;
    DET_CLA(1) = 0.1f;
    DET_SAG(1) = 0.25f;
    DET_LAG(1) = 0.15f;
  }
};

TEST_F(FlowSediment, AddsTheLoadsOfTheDaysFlows) {
  // 2 mm of lateral and 3 mm of groundwater flow over 0.5 km2 at 100 mg/L:
  // 2500 m3 carry 0.25 t; 5 mm at 1.0 and 0.2 give 5e-4 and 1e-4 kg/ha.
  struct Case {
    const char* what;
    float before;  // each of the eight loads before the call
  };
  const Case cases[] = {{"a day without surface runoff", 0.0f}, {"a day with erosion", 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LATQ(1) = 2.0f;
    GW_Q(1) = 3.0f;
    SEDYLD(1) = SANYLD(1) = SILYLD(1) = CLAYLD(1) = SAGYLD(1) = LAGYLD(1) = c.before;
    SEDORGN(1) = SEDORGP(1) = c.before;
    LATSED();
    EXPECT_NEAR(SEDYLD(1), c.before + 0.25f, 1e-6f);
    EXPECT_NEAR(SANYLD(1), c.before + 0.05f, 1e-6f);
    EXPECT_NEAR(SILYLD(1), c.before + 0.075f, 1e-6f);
    EXPECT_NEAR(CLAYLD(1), c.before + 0.025f, 1e-6f);
    EXPECT_NEAR(SAGYLD(1), c.before + 0.0625f, 1e-6f);
    EXPECT_NEAR(LAGYLD(1), c.before + 0.0375f, 1e-6f);
    EXPECT_NEAR(SEDORGN(1), c.before + 5e-4f, 1e-7f);
    EXPECT_NEAR(SEDORGP(1), c.before + 1e-4f, 1e-7f);
  }
  // The organic nutrients are per hectare: the HRU's area does not enter.
  HRU_KM(1) = 20.0f;
  SEDORGN(1) = 0.0f;
  LATSED();
  EXPECT_NEAR(SEDORGN(1), 5e-4f, 1e-7f);
}

TEST_F(FlowSediment, NoFlowAddsNothingAndNoLoadStaysBelowZero) {
  LATQ(1) = 0.0f;
  GW_Q(1) = 0.0f;
  SEDYLD(1) = 1.5f;
  SANYLD(1) = -0.1f;  // below zero before the call
  SILYLD(1) = 0.0f;
  CLAYLD(1) = SAGYLD(1) = LAGYLD(1) = 0.3f;
  SEDORGN(1) = -2.0f;
  SEDORGP(1) = 0.01f;
  LATSED();
  EXPECT_EQ(SEDYLD(1), 1.5f);
  EXPECT_EQ(SANYLD(1), 0.0f);
  EXPECT_EQ(SILYLD(1), 0.0f);
  EXPECT_EQ(CLAYLD(1), 0.3f);
  EXPECT_EQ(SEDORGN(1), 0.0f);
  EXPECT_EQ(SEDORGP(1), 0.01f);
  // A negative concentration lowers the loads, never below 0.
  LATQ(1) = 5.0f;
  LAT_SED(1) = -1.0f;
  LATSED();
  EXPECT_EQ(SEDYLD(1), 0.0f);
  EXPECT_EQ(LAGYLD(1), 0.0f);
}

}  // namespace
