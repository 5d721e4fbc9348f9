// Albedo of the day from snow, soil, leaves and cover.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

using Albedo = okav_test::HruProcess;

TEST_F(Albedo, SoilPlantAndSnow) {
  struct Case {
    float snow, soil, lai, cover, expected;
  };
  const Case cases[] = {
      {0.0f, 0.1f, 2.0f, 0.0f, 0.1000006f},
      {0.0f, 0.1f, 2.0f, 1000.0f, 0.10634f},
      {0.0f, 0.1f, 2.0f, 10000.0f, 0.15115f},
      {0.0f, 0.1f, 2.0f, 20000.0f, 0.18218f},
      {0.0f, 0.1f, 2.0f, 1.0e6f, 0.23f},      // towards a full canopy's albedo
      {0.0f, 0.3f, 2.0f, 10000.0f, 0.27246f},  // a bright soil is lowered towards it
      {0.0f, 0.1f, 0.0f, 20000.0f, 0.1f},      // no leaves: the soil's own, whatever the residue
      {0.5f, 0.1f, 2.0f, 1000.0f, 0.10634f},   // 0.5 mm of snow is no snow cover
      {0.51f, 0.1f, 2.0f, 1000.0f, 0.8f},
      {0.51f, 0.3f, 0.0f, 0.0f, 0.8f},
  };
  for (const Case& c : cases) {
    SNO_HRU(1) = c.snow;
    SOL_ALB(1) = c.soil;
    LAIDAY(1) = c.lai;
    SOL_COV(1) = c.cover;
    ALBEDO_DAY = 0.0f;
    ALBEDO();
    EXPECT_NEAR(ALBEDO_DAY, c.expected, 2e-5f) << c.snow << " " << c.soil << " " << c.lai << " " << c.cover;
  }
  // Without leaves the value is exactly the soil's.
  LAIDAY(1) = 0.0f;
  SNO_HRU(1) = 0.0f;
  SOL_ALB(1) = 0.17f;
  SOL_COV(1) = 3000.0f;
  ALBEDO();
  EXPECT_EQ(ALBEDO_DAY, 0.17f);
}

}  // namespace
