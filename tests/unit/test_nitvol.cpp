// Nitrification and ammonia volatilisation (NITVOL).
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Nitvol : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    SOL_NLY(1) = 3;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    const float depth[] = {10.0f, 100.0f, 300.0f};
    for (int k = 1; k <= 3; ++k) {
      SOL_Z(k, 1) = depth[k - 1];
      SOL_TMP(k, 1) = 25.0f;
      SOL_WPMM(k, 1) = 2.0f;
      SOL_FC(k, 1) = 20.0f;
      SOL_ST(k, 1) = 10.0f;
      SOL_NH3(k, 1) = 10.0f;
      SOL_NO3(k, 1) = 0.0f;
    }
  }
};

TEST_F(Nitvol, WorkedSurfaceLayer) {
  // 25 degrees C, 10 kg/ha of ammonium in the 10 mm layer: temperature factor
  // 0.82, depth factor 0.950.  Wet enough: 1.001 volatilised and 5.080
  // nitrified.  Dry (SOL_ST 0, water factor 0): it only volatilises.
  struct Case {
    float water, nh3, no3, volatilised;
  };
  const Case cases[] = {{5.0f, 3.919f, 5.080f, 1.001f}, {0.0f, 8.897f, 0.0f, 1.103f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.water);
    SetUp();
    SOL_NLY(1) = 1;
    HRU_DAFR(1) = 0.5f;
    SOL_ST(1, 1) = c.water;
    NITVOL();
    EXPECT_NEAR(SOL_NH3(1, 1), c.nh3, 1e-3f);
    EXPECT_NEAR(SOL_NO3(1, 1), c.no3, 1e-3f);
    EXPECT_NEAR(WSHD_NH3_VOLAT, 0.5f * c.volatilised, 5e-4f);
    EXPECT_NEAR(WSHD_NH3_NITRIF, 0.5f * c.no3, 5e-4f);
    // Nitrogen leaves only as ammonia.
    EXPECT_NEAR(10.0f - SOL_NH3(1, 1) - SOL_NO3(1, 1), 2.0f * WSHD_NH3_VOLAT, 1e-5f);
  }
}

TEST_F(Nitvol, LayersLeftAlone) {
  // Too cold (the factor below 0.001), no ammonium, or the biozone of a
  // working septic system: the layer keeps its pools and adds nothing.
  struct Case {
    const char* what;
    float temp, nh3;
    int septic_opt;
    bool treated;
  };
  const Case cases[] = {
      {"5 degrees C", 5.0f, 10.0f, 0, false},
      {"5.02 degrees C", 5.02f, 10.0f, 0, false},
      {"5.03 degrees C", 5.03f, 10.0f, 0, true},
      {"no ammonium stays 0", 25.0f, 0.0f, 0, false},
      {"negative ammonium", 25.0f, -1.0f, 0, false},
      {"working biozone", 25.0f, 10.0f, 1, false},
      {"failing biozone", 25.0f, 10.0f, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_NLY(1) = 2;
    I_SEP(1) = 2;
    ISEP_OPT(1) = c.septic_opt;
    SOL_TMP(2, 1) = c.temp;
    SOL_NH3(2, 1) = c.nh3;
    SOL_TMP(1, 1) = 0.0f;
    NITVOL();
    if (c.treated) {
      EXPECT_LT(SOL_NH3(2, 1), c.nh3);
      EXPECT_GT(SOL_NO3(2, 1), 0.0f);
      EXPECT_GT(WSHD_NH3_NITRIF, 0.0f);
    } else {
      EXPECT_EQ(SOL_NH3(2, 1), c.nh3);
      EXPECT_EQ(SOL_NO3(2, 1), 0.0f);
      EXPECT_EQ(WSHD_NH3_NITRIF, 0.0f);
      EXPECT_EQ(WSHD_NH3_VOLAT, 0.0f);
    }
  }
}

TEST_F(Nitvol, WaterAndDepth) {
  // Water factor: the stored water over a quarter of field capacity, at most
  // 1; 1 with no field-capacity water at all.  Depth factor by mid-depth:
  // layer 2 (10-100 mm, mid 55) and layer 3 (100-300 mm, mid 200).
  struct Case {
    const char* what;
    float st, fc;
    float water_factor;
  };
  const Case cases[] = {
      {"a quarter of field capacity", 5.0f, 20.0f, 1.0f},
      {"half of that", 2.5f, 20.0f, 0.5f},
      {"no field capacity", 0.0f, 0.0f, 1.0f},
      {"negative water, no field capacity", -1.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_NLY(1) = 1;
    SOL_ST(1, 1) = c.st;
    SOL_FC(1, 1) = c.fc;
    NITVOL();
    // 0.82 x water factor nitrification, 0.82 x 0.95 x 0.15 volatilisation.
    const float kn = 0.82f * c.water_factor;
    const float kv = 0.82f * 0.950f * 0.15f;
    const float loss = 10.0f * (1.0f - std::exp(-kn - kv));
    const float fn = 1.0f - std::exp(-kn), fv = 1.0f - std::exp(-kv);
    EXPECT_NEAR(SOL_NO3(1, 1), loss * fn / (fn + fv), 2e-3f);
  }

  SetUp();
  SOL_ST(2, 1) = 0.0f;  // volatilisation only
  SOL_ST(3, 1) = 0.0f;
  NITVOL();
  auto depth_factor = [](float mid) { return 1.0f - mid / (mid + std::exp(4.706f - 0.0305f * mid)); };
  EXPECT_NEAR(depth_factor(50.0f), 0.325f, 1e-3f);
  EXPECT_NEAR(depth_factor(100.0f), 0.0498f, 1e-4f);
  EXPECT_NEAR(depth_factor(200.0f), 0.00124f, 1e-5f);
  const float kv2 = 0.82f * depth_factor(55.0f) * 0.15f;
  const float kv3 = 0.82f * depth_factor(200.0f) * 0.15f;
  EXPECT_NEAR(SOL_NH3(2, 1), 10.0f * std::exp(-kv2), 1e-4f);
  EXPECT_NEAR(SOL_NH3(3, 1), 10.0f * std::exp(-kv3), 1e-4f);
  EXPECT_EQ(SOL_NO3(2, 1), 0.0f);
}

TEST_F(Nitvol, FloorOfTreatedAmmonium) {
  // The one source of nitrogen: a treated layer's ammonium is kept at 1e-6
  // after each removal, even when it held less; the amounts counted are the
  // computed ones.
  SOL_NLY(1) = 1;
  SOL_NH3(1, 1) = 4e-7f;
  NITVOL();
  EXPECT_EQ(SOL_NH3(1, 1), 1e-6f);
  EXPECT_GT(SOL_NO3(1, 1), 0.0f);
  EXPECT_NEAR(WSHD_NH3_VOLAT + WSHD_NH3_NITRIF, 4e-7f * (1.0f - std::exp(-0.82f - 0.1168f)), 1e-10f);
}

TEST_F(Nitvol, WarmUpYearsChangePoolsOnly) {
  SKIP_YEARS = 1;
  NITVOL();
  EXPECT_LT(SOL_NH3(1, 1), 10.0f);
  EXPECT_EQ(WSHD_NH3_VOLAT, 0.0f);
  EXPECT_EQ(WSHD_NH3_NITRIF, 0.0f);
}

}  // namespace
