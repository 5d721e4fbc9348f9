// Sub-daily overland erosion: rain splash and overland-flow detachment of
// each step of the day.
#include <cmath>

#include "hru_process_fixture.hpp"
#include "land/erosion/erosion.hpp"

using namespace okav;

namespace {

struct OverlandSediment : okav_test::HruProcess {
  void SetUp() override {
    okav::reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 1, .steps = 4, .plant_db = 1,
                               .urban_db = 1});
    HRU_COUNT = 1;
    HRU_SUB(1) = 1;
    CUR_HRU = 1;
    CMD_NUM1 = 1;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    // The splash example: 5 mm in an hourly step on a clay soil, half a
    // canopy 2 m high, 0.5 mm of step runoff, no flow detachment.
    STEPS_PER_DAY = 2;
    TIME_STEP_MINUTES = 60;
    TIME_STEP_OPTION = 3;
    SOL_CLAY(1, 1) = 45.0f;
    SOL_SILT(1, 1) = 30.0f;
    LAIDAY(1) = 0.5f;
    CHT(1) = 2.0f;
    HRU_KM(1) = 1.0f;
    HRU_SLP(1) = 0.1f;
    USLE_K(1) = 0.2f;
    DRATIO(1) = 0.5f;
    RAINSUB(1, 1) = 5.0f;
    HHQDAY(1) = 0.5f;
  }
  float splash_only() {
    OVR_SED();
    return HHSEDY(1, 1);
  }
};

TEST_F(OverlandSediment, SplashOfTheWorkedExample) {
  EXPECT_NEAR(splash_only(), 1.7208e-5f, 2e-9f);
  // The second step has neither rain nor runoff; entries past the day's
  // steps keep their daily 0.
  EXPECT_EQ(HHSEDY(1, 2), 0.0f);
  EXPECT_EQ(HHSEDY(1, 3), 0.0f);

  struct Case {
    const char* what;
    float lai, runoff, fimp, dratio;
    float expect;  // t
  };
  // Under a full canopy all rain drips from the leaves (KE 9.93 per mm), with
  // no canopy it all falls as throughfall (KE 14.849 per mm).
  const float r = 5.0f / 3600.0f;
  const Case cases[] = {
      {"full canopy", 1.5f, 0.5f, 0.0f, 0.5f, 2.0f * 0.001f * r * 9.93f * 0.5f},
      {"bare soil", 0.0f, 0.5f, 0.0f, 0.5f, 2.0f * 0.001f * r * 14.849306f * 0.5f},
      {"urban land 60 percent impervious", 0.5f, 0.5f, 0.6f, 0.5f, 0.4f * 1.7208e-5f},
      // 3 x the drop diameter of 0.2520 mm: the runoff layer shields the soil.
      {"runoff 0.76 mm deep", 0.5f, 0.76f, 0.0f, 0.5f, 0.0f},
      {"runoff 0.75 mm deep", 0.5f, 0.75f, 0.0f, 0.5f, 1.7208e-5f},
      {"runoff of 0.001 mm", 0.5f, 0.001f, 0.0f, 0.5f, 0.0f},
      {"a result of 5e-11 t", 0.5f, 0.5f, 0.0f, 0.5f * 5e-11f / 1.7208e-5f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LAIDAY(1) = c.lai;
    HHQDAY(1) = c.runoff;
    DRATIO(1) = c.dratio;
    URBLU(1) = c.fimp > 0.0f ? 1 : 0;
    FIMP(1) = c.fimp;
    EXPECT_NEAR(splash_only(), c.expect, 2e-9f);
  }
}

TEST_F(OverlandSediment, TextureFactorOfTheSurfaceSoil) {
  // The clay soil of the example has factor 2.0; splash is in proportion.
  const float clay_soil = splash_only();
  struct Case {
    float clay, silt, factor;
  };
  const Case cases[] = {{45, 30, 2.0f}, {30, 50, 1.7f}, {45, 40, 2.0f}, {50, 45, 1.6f},
                        {40, 10, 1.9f}, {30, 60, 1.6f}, {5, 85, 1.2f},  {15, 55, 1.5f},
                        {20, 40, 2.0f}, {25, 10, 2.1f}, {15, 20, 2.6f}, {5, 10, 3.0f},
                        {2, 3, 1.9f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "clay " << c.clay << " silt " << c.silt);
    SOL_CLAY(1, 1) = c.clay;
    SOL_SILT(1, 1) = c.silt;
    EXPECT_NEAR(splash_only() / clay_soil, c.factor / 2.0f, 1e-5f);
  }
}

TEST_F(OverlandSediment, FlowDetachmentByStepLengthAndCover) {
  // No rain; 1 mm of runoff on a 10 percent slope gives 0.9807 Pa, bare soil
  // without plant gives the cover factor 0.8.
  RAINSUB(1, 1) = 0.0f;
  HHQDAY(1) = 1.0f;
  DRATIO(1) = 1.0f;
  OVR_DETACH_COEF = 1.0f;
  OVR_DETACH_ADJ = 1.0f;
  OVR_DETACH_EXP = 1.0f;
  OVR_SED();
  const float hourly = HHSEDY(1, 1);
  EXPECT_NEAR(hourly, 11.02f * 0.2f * 0.8f * 0.9807f * 16.667f * 60.0f, 0.02f);

  // Daily rainfall options take the full-day factor 24000 whatever the step.
  TIME_STEP_OPTION = 1;
  OVR_SED();
  EXPECT_NEAR(HHSEDY(1, 1) / hourly, 24000.0f / (16.667f * 60.0f), 1e-4f);
  TIME_STEP_OPTION = 3;

  // With a plant and no residue the factor is still e^-0.2231; heavy residue
  // takes it to the plant's minimum factor.
  IDPLT(1) = 1;
  CVM(1) = std::log(0.03f);
  OVR_SED();
  EXPECT_NEAR(HHSEDY(1, 1) / hourly, std::exp(-0.2231f) / 0.8f, 1e-4f);
  SOL_COV(1) = 20000.0f;
  OVR_SED();
  EXPECT_NEAR(HHSEDY(1, 1) / hourly, 0.03f / 0.8f, 1e-3f);
  IDPLT(1) = 0;
  SOL_COV(1) = 0.0f;

  // Without runoff: no shear, no detachment; with exponent 0 the power is 1
  // and detachment does not depend on the runoff.
  HHQDAY(1) = 0.0f;
  OVR_SED();
  EXPECT_EQ(HHSEDY(1, 1), 0.0f);
  OVR_DETACH_EXP = 0.0f;
  OVR_SED();
  EXPECT_NEAR(HHSEDY(1, 1), 11.02f * 0.2f * 0.8f * 16.667f * 60.0f, 0.02f);
}

TEST_F(OverlandSediment, RunWithoutStepsWritesNothing) {
  STEPS_PER_DAY = 0;
  OVR_SED();
  for (int k = 1; k <= HHSEDY.ubound(2); ++k) EXPECT_EQ(HHSEDY(1, k), 0.0f);
}

}  // namespace
