// Start-up state of the HRU ponds and wetlands: a subbasin of two HRUs
// computed by hand, the completion of missing sizes, the switching off of a
// water body without volume, the settling factor of the surface soil, and
// the watershed totals.
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "input/initial_state.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Within a relative 5e-4 of the hand-computed value (given to 4 digits).
#define EXPECT_ABOUT(a, b)                                       \
  EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), \
              5.0e-4 * std::fabs(static_cast<double>(b)))

class ImpndInit : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 2, .layer = 1});
    HRU_COUNT = 2;
    SED_STL_COEF = 0.184f;
    WATERSHED_HA = 1000.0f;
    RES_READ_COUNT = 2.0f;
    const float fr[] = {0.25f, 0.75f}, dafr[] = {0.05f, 0.15f};
    for (int j = 1; j <= 2; ++j) {
      HRU_FR(j) = fr[j - 1];
      HRU_DAFR(j) = dafr[j - 1];
      SOL_CLAY(1, j) = 20.0f;
      SOL_SILT(1, j) = 40.0f;
      SOL_SAND(1, j) = 40.0f;
      // The subbasin's pond and wetland as the pond file leaves them.
      PND_FR(j) = 0.5f;
      PND_PSA(j) = 0.8f;
      PND_ESA(j) = 1.5f;
      PND_PVOL(j) = 1.2f;
      PND_EVOL(j) = 2.5f;
      PND_VOL(j) = 1.0f;
      PND_SED(j) = 400.0f;
      PND_NO3(j) = 2.0f;
      WET_FR(j) = 0.3f;
      WET_NSA(j) = 2.0f;
      WET_NVOL(j) = 3.0f;
      WET_NO3(j) = 1.0f;
    }
  }
  void TearDown() override { reset_state(); }
};

TEST_F(ImpndInit, TwoHruSubbasin) {
  IMPND_INIT();
  EXPECT_ABOUT(SED_STL(1), 0.003111f);
  EXPECT_ABOUT(SED_STL(2), 0.003111f);
  for (int j = 1; j <= 2; ++j) {
    SCOPED_TRACE(j);
    const float s = HRU_FR(j) / 0.25f;  // HRU 2 holds three times HRU 1's share
    EXPECT_ABOUT(BP2(j), 0.8565f);
    EXPECT_ABOUT(BP1(j), 2.422e-4f);
    EXPECT_ABOUT(PND_PSA(j), 0.2f * s);
    EXPECT_ABOUT(PND_ESA(j), 0.375f * s);
    EXPECT_ABOUT(PND_PVOL(j), 3000.0f * s);
    EXPECT_ABOUT(PND_EVOL(j), 6250.0f * s);
    EXPECT_ABOUT(PND_VOL(j), 2500.0f * s);
    EXPECT_ABOUT(PND_SED(j), 4.0e-4f);
    EXPECT_ABOUT(PND_SIL(j), 4.0e-4f);
    EXPECT_EQ(PND_SAN(j) + PND_CLA(j) + PND_SAG(j) + PND_LAG(j), 0.0f);
    EXPECT_ABOUT(PND_NO3(j), 5.0f * s);
    // The file's concentration again: kg / m3 x 1000 = mg/L.
    EXPECT_ABOUT(PND_NO3(j) / PND_VOL(j) * 1000.0f, 2.0f);
    EXPECT_ABOUT(BW2(j), 0.9f);
    EXPECT_ABOUT(BW1(j), 2.287e-4f);
    EXPECT_ABOUT(WET_NVOL(j), 7500.0f * s);
    EXPECT_ABOUT(WET_VOL(j), 7500.0f * s);
    EXPECT_ABOUT(WET_MXVOL(j), 8325.0f * s);
    EXPECT_ABOUT(WET_NSA(j), 0.5f * s);
    EXPECT_ABOUT(WET_MXSA(j), 0.75f * s);
    EXPECT_ABOUT(WET_NO3(j), 7.5f * s);
  }
  // The subbasin's pond counts once in the totals.
  EXPECT_ABOUT(WSHD_POND_FRAC, 0.1f);
  EXPECT_ABOUT(WSHD_POND_VOL0, 10000.0f);
  EXPECT_ABOUT(WSHD_POND_SED0, 4.0f);
  EXPECT_ABOUT(WSHD_POND_HA, 100.0f);
  EXPECT_ABOUT(WSHD_RES_BAL_HA, 2000.0f);
}

TEST_F(ImpndInit, OnlyTheLowerVolumeGiven) {
  HRU_COUNT = 1;
  HRU_FR(1) = 1.0f;
  PND_PSA(1) = PND_ESA(1) = PND_EVOL(1) = PND_VOL(1) = 0.0f;
  PND_PVOL(1) = 5.0f;
  WET_NSA(1) = 0.0f;
  WET_NVOL(1) = 5.0f;
  IMPND_INIT();
  EXPECT_ABOUT(PND_EVOL(1), 55500.0f);
  EXPECT_ABOUT(PND_PVOL(1), 50000.0f);
  EXPECT_ABOUT(PND_PSA(1), 0.4f);
  EXPECT_ABOUT(PND_ESA(1), 0.6f);
  EXPECT_EQ(PND_VOL(1), 0.0f);  // no default initial water for a pond
  EXPECT_EQ(PND_NO3(1), 0.0f);
  EXPECT_ABOUT(BP2(1), 0.9f);
  EXPECT_ABOUT(BP1(1), 2.587e-5f);
  EXPECT_ABOUT(WET_MXVOL(1), 55500.0f);
  EXPECT_ABOUT(WET_VOL(1), 50000.0f);
  EXPECT_ABOUT(WET_MXSA(1), 0.6f);
  EXPECT_ABOUT(BW1(1), 3.392e-5f);
}

TEST_F(ImpndInit, CurveFitAndVolumeCaps) {
  struct Case {
    const char* what;
    float psa, esa, pvol, evol, vol;
    float want_b2, want_b1, want_vol;
  };
  const Case cases[] = {
      {"fit below the cap", 1.0f, 1.2f, 1.0f, 2.0f, 5.0f, 0.2630f, 0.07754f, 11000.0f},
      {"equal areas: no fit", 1.0f, 1.0f, 1.0f, 2.0f, 0.5f, 0.9f, 2.512e-4f, 5000.0f},
      {"volumes too close: exponent over 0.001", 1.0f, 1.2f, 1.0f, 1.0001f, 0.0f, 0.9f,
       2.512e-4f, 0.0f},
  };
  HRU_COUNT = 1;
  HRU_FR(1) = 1.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WET_FR(1) = 0.0f;
    PND_FR(1) = 0.5f;
    PND_PSA(1) = c.psa;
    PND_ESA(1) = c.esa;
    PND_PVOL(1) = c.pvol;
    PND_EVOL(1) = c.evol;
    PND_VOL(1) = c.vol;
    IMPND_INIT();
    EXPECT_ABOUT(BP2(1), c.want_b2);
    EXPECT_NEAR(static_cast<double>(BP1(1)), static_cast<double>(c.want_b1),
                2.0e-3 * static_cast<double>(c.want_b1));
    EXPECT_ABOUT(PND_VOL(1), c.want_vol);
  }
  // A wetland above its maximum volume is cut to it.
  WET_FR(1) = 0.3f;
  WET_NSA(1) = 2.0f;
  WET_NVOL(1) = 3.0f;
  WET_MXVOL(1) = 4.0f;
  WET_VOL(1) = 6.0f;
  IMPND_INIT();
  EXPECT_ABOUT(WET_VOL(1), 40000.0f);
}

TEST_F(ImpndInit, WaterBodiesOffOrWithoutVolume) {
  HRU_COUNT = 2;
  // HRU 1: no pond fraction; HRU 2: a fraction but no volume at all.
  PND_FR(1) = 0.0f;
  PND_FR(2) = 0.3f;
  PND_PVOL(2) = PND_EVOL(2) = 0.0f;
  WET_FR(1) = 0.0f;
  IMPND_INIT();
  EXPECT_EQ(PND_VOL(1), 0.0f);
  EXPECT_EQ(PND_NO3(1), 0.0f);
  EXPECT_FLOAT_EQ(PND_PVOL(1), 1.2f);  // untouched
  EXPECT_FLOAT_EQ(PND_SED(1), 400.0f);
  EXPECT_EQ(BP1(1), 0.0f);
  EXPECT_EQ(WET_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(WET_NVOL(1), 3.0f);
  // Switched off: scaled but not converted.
  EXPECT_EQ(PND_FR(2), 0.0f);
  EXPECT_FLOAT_EQ(PND_VOL(2), 0.75f);
  EXPECT_FLOAT_EQ(PND_PSA(2), 0.6f);
  EXPECT_FLOAT_EQ(PND_SED(2), 400.0f);
  EXPECT_EQ(BP1(2) + BP2(2), 0.0f);
  EXPECT_EQ(PND_NO3(2), 0.0f);
  EXPECT_EQ(WSHD_POND_FRAC, 0.0f);
  EXPECT_EQ(WSHD_POND_VOL0, 0.0f);
}

TEST_F(ImpndInit, SettlingFactorOfPureTextures) {
  struct Case {
    float clay, silt, sand, want;
  };
  const Case cases[] = {{100, 0, 0, 0.7579f}, {0, 100, 0, 0.06295f}, {0, 0, 100, 1.3e-24f}};
  HRU_COUNT = 1;
  PND_FR(1) = WET_FR(1) = 0.0f;  // set for an HRU without pond or wetland too
  for (const Case& c : cases) {
    SOL_CLAY(1, 1) = c.clay;
    SOL_SILT(1, 1) = c.silt;
    SOL_SAND(1, 1) = c.sand;
    IMPND_INIT();
    EXPECT_NEAR(static_cast<double>(SED_STL(1)), static_cast<double>(c.want),
                0.05 * static_cast<double>(c.want)) << c.clay << " " << c.silt;
  }
}

// Start-up lists the HRUs with a pothole, those the close of each day's
// water bodies visits, and only those; a list left from an earlier start-up
// is replaced.
TEST_F(ImpndInit, ListsTheHrusWithAPothole) {
  for (const auto& [fr1, fr2, count, first] :
       {std::tuple{0.0f, 0.0f, 0, 0}, std::tuple{0.0f, 0.4f, 1, 2}, std::tuple{1e-6f, 1.0f, 2, 1}}) {
    POTHOLE_HRUS(1) = POTHOLE_HRUS(2) = 9;
    POTHOLE_HRU_COUNT = 2;
    POT_FR(1) = fr1;
    POT_FR(2) = fr2;
    IMPND_INIT();
    ASSERT_EQ(POTHOLE_HRU_COUNT, count) << fr1 << " " << fr2;
    if (count > 0) {
      EXPECT_EQ(POTHOLE_HRUS(1), first);
    }
    if (count > 1) {
      EXPECT_EQ(POTHOLE_HRUS(2), 2);
    }
  }
}

TEST_F(ImpndInit, NoHrus) {
  HRU_COUNT = 0;
  POTHOLE_HRU_COUNT = 1;
  IMPND_INIT();
  EXPECT_EQ(WSHD_POND_HA, 0.0f);
  EXPECT_FLOAT_EQ(WSHD_RES_BAL_HA, 2000.0f);
  EXPECT_FLOAT_EQ(PND_PVOL(1), 1.2f);
  EXPECT_EQ(POTHOLE_HRU_COUNT, 0);
}

}  // namespace
