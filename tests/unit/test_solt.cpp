// Soil temperature by layer: damping depth, cover, surface temperature and
// the septic biozone.
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Solt : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    SOL_NLY(1) = 3;
    SOL_Z(1, 1) = 10.0f;
    SOL_Z(2, 1) = 300.0f;
    SOL_Z(3, 1) = 1000.0f;
    SOL_AVBD(1) = 1.5f;
    SOL_SW(1) = 100.0f;
    for (int l = 1; l <= 3; ++l) SOL_TMP(l, 1) = 10.0f;
    HRU_RA(1) = 20.0f;
    ALBEDO_DAY = 0.2f;
    TMPAV(1) = 20.0f;
    TMX(1) = 26.0f;
    TMN(1) = 14.0f;
    TMP_AN(1) = 12.0f;
    CUR_YEAR = 2001;
  }
  void temps(float t1, float t2, float t3) {
    SOL_TMP(1, 1) = t1;
    SOL_TMP(2, 1) = t2;
    SOL_TMP(3, 1) = t3;
  }
  void expect_temps(float t1, float t2, float t3, float tol = 5e-4f) const {
    EXPECT_NEAR(SOL_TMP(1, 1), t1, tol);
    EXPECT_NEAR(SOL_TMP(2, 1), t2, tol);
    EXPECT_NEAR(SOL_TMP(3, 1), t3, tol);
  }
  // A winter day under 150 mm of snow.
  void winter() {
    SNO_HRU(1) = 150.0f;
    HRU_RA(1) = 8.0f;
    ALBEDO_DAY = 0.8f;
    TMPAV(1) = -5.0f;
    TMX(1) = 0.0f;
    TMN(1) = -10.0f;
    TMP_AN(1) = 8.0f;
    temps(0.0f, 2.0f, 5.0f);
  }
};

TEST_F(Solt, BareSummerDay) {
  SOLT();
  expect_temps(12.113f, 11.920f, 11.373f);
}

TEST_F(Solt, SnowCoveredWinterDayAndSeptic) {
  winter();
  SOLT();
  expect_temps(-0.6015f, 1.2469f, 4.3499f);

  // A working septic system whose biozone is layer 2 draws layers 2 and 3
  // up towards 10 deg C; layer 1 is above it.
  winter();
  ISEP_OPT(1) = 1;
  ISEP_IYR(1) = 2001;
  I_SEP(1) = 2;
  SOLT();
  expect_temps(-0.6015f, 9.1247f, 9.4350f);

  // Before its start year, or with no system, nothing is drawn up.
  for (int opt : {1, 0}) {
    winter();
    ISEP_OPT(1) = opt;
    ISEP_IYR(1) = opt == 1 ? 2002 : 1990;
    SOLT();
    expect_temps(-0.6015f, 1.2469f, 4.3499f);
  }
}

TEST_F(Solt, SepticLayerWarmerThanTenAndAtZero) {
  ISEP_OPT(1) = 2;
  ISEP_IYR(1) = 1990;
  I_SEP(1) = 1;
  // Air, surface and annual mean all at 0 deg C: each layer's update is 0.8
  // of yesterday's; a layer ending at 0 becomes 9, one at or above 10 stays.
  TMPAV(1) = 0.0f;
  TMX(1) = 0.0f;
  TMN(1) = 0.0f;
  TMP_AN(1) = 0.0f;
  temps(0.0f, 12.5f, 20.0f);
  SOLT();
  expect_temps(9.0f, 10.0f, 16.0f, 1e-5f);
}

TEST_F(Solt, CoverAndSnowBufferTheSurface) {
  // With the annual mean set to the expected surface temperature, every
  // layer moves to 0.8 x 10 + 0.2 x Ts whatever its depth.
  struct Case {
    float cover, snow, surface;
  };
  // Tb = 20.6; Ts = 0.5 x (Tb + bcv x 10 + (1 - bcv) x Tb).
  const Case cases[] = {
      {0.0f, 0.0f, 20.6f},
      {5000.0f, 0.0f, 0.5f * (20.6f + 0.8324f * 10.0f + 0.1676f * 20.6f)},
      {0.0f, 10.0f, 0.5f * (20.6f + 0.3207f * 10.0f + 0.6793f * 20.6f)},
      {5000.0f, 10.0f, 0.5f * (20.6f + 0.8324f * 10.0f + 0.1676f * 20.6f)},  // the larger cover counts
      {0.0f, 150.0f, 0.5f * (20.6f + 10.0f)},
  };
  for (const Case& c : cases) {
    SetUp();
    SOL_COV(1) = c.cover;
    SNO_HRU(1) = c.snow;
    TMP_AN(1) = c.surface;
    SOLT();
    const float t = 8.0f + 0.2f * c.surface;
    expect_temps(t, t, t, 2e-4f);
  }
}

TEST_F(Solt, OneLayerProfileBuffersWithItsOwnLayer) {
  SOL_NLY(1) = 1;
  SOL_TMP(2, 1) = 1000.0f;  // not part of the profile
  SNO_HRU(1) = 150.0f;      // full cover: Ts = 0.5 x (20.6 + 10)
  TMP_AN(1) = 15.3f;
  SOLT();
  EXPECT_NEAR(SOL_TMP(1, 1), 8.0f + 0.2f * 15.3f, 1e-4f);
  EXPECT_EQ(SOL_TMP(2, 1), 1000.0f);
}

TEST_F(Solt, DampingDepthLimits) {
  // Bulk density 0 and a dry profile: a damping depth of 500 mm, the same as
  // any dry profile of any density.
  SOL_AVBD(1) = 0.0f;
  SOL_SW(1) = 0.0f;
  SOLT();
  const float t1 = SOL_TMP(1, 1), t3 = SOL_TMP(3, 1);
  SetUp();
  SOL_SW(1) = 0.0f;
  SOLT();
  EXPECT_NEAR(SOL_TMP(1, 1), t1, 1e-5f);
  EXPECT_NEAR(SOL_TMP(3, 1), t3, 1e-5f);

  // Densities at and above the one at which the profile holds no water take
  // the dry damping depth too, the limit of slightly lighter soils.
  for (float bd : {2.4722f, 2.5f, 3.0f}) {
    SetUp();
    SOL_AVBD(1) = bd;
    SOLT();
    EXPECT_NEAR(SOL_TMP(1, 1), t1, 1e-3f) << bd;
    EXPECT_NEAR(SOL_TMP(3, 1), t3, 1e-3f) << bd;
  }
  SetUp();
  SOL_AVBD(1) = 2.47f;
  SOLT();
  EXPECT_NEAR(SOL_TMP(3, 1), t3, 0.01f);
}

// Each HRU's damping depth comes from its own bulk density, whichever soil
// the HRU before it had.  Bare wet profile of the fixture, surface at 20.6
// degrees: the maximum damping depth is 2099 mm at 1.1 Mg/m3 (1799 mm for
// the day's water) and 3432 mm at 1.7 Mg/m3 (3413 mm).
TEST_F(Solt, DampingDepthOfEachHrusOwnDensity) {
  const struct {
    float bd, deep;
  } hrus[] = {{1.1f, 11.00965f}, {1.7f, 11.42802f}, {1.1f, 11.00965f},
              {1.7f, 11.42802f}, {1.7f, 11.42802f}};
  for (const auto& h : hrus) {
    SetUp();
    SOL_AVBD(1) = h.bd;
    SOLT();
    EXPECT_NEAR(SOL_TMP(3, 1), h.deep, 2e-4f) << h.bd;
  }
}

}  // namespace
