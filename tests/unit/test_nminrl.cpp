// Humus and residue mineralisation and denitrification of the default soil
// model (NMINRL).
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Nminrl : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    ACTIVE_N_FRAC = 0.02f;
    HUMUS_MIN_RATE = 0.0003f;
    RESIDUE_DECAY_MIN = 0.01f;
    DENIT_SW_THRESHOLD = 1.3f;
    DENIT_RATE_COEF = 1.4f;
    RSDCO_PL(1) = 0.05f;
    IDPLT(1) = 1;
    SOL_NLY(1) = 3;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    for (int k = 1; k <= 3; ++k) worked_layer(k);
  }

  // The layer of the worked example: 25 degrees C, at field capacity, 2 % of
  // the humus nitrogen active.
  static void worked_layer(int k, float water = 50.0f) {
    SOL_TMP(k, 1) = 25.0f;
    SOL_ST(k, 1) = water;
    SOL_FC(k, 1) = 50.0f;
    SOL_ORGN(k, 1) = 980.0f;
    SOL_AORGN(k, 1) = 20.0f;
    SOL_ORGP(k, 1) = 100.0f;
    SOL_NO3(k, 1) = 10.0f;
    SOL_SOLP(k, 1) = 5.0f;
    SOL_RSD(k, 1) = 1000.0f;
    SOL_FON(k, 1) = 10.0f;
    SOL_FOP(k, 1) = 1.0f;
    SOL_CBN(k, 1) = 1.0f;
  }

  static float nitrogen(int k) {
    return SOL_ORGN(k, 1) + SOL_AORGN(k, 1) + SOL_NO3(k, 1) + SOL_FON(k, 1);
  }
  static float phosphorus(int k) { return SOL_ORGP(k, 1) + SOL_SOLP(k, 1) + SOL_FOP(k, 1); }
};

// Relative tolerance for values given to five significant digits.
void expect_rel(float actual, float expected, float rel = 5e-5f) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << "expected " << expected;
}

TEST_F(Nminrl, WorkedLayerTwo) {
  // Layer 1 holds the same pools and is driven by layer 2 (its own
  // temperature does not count), so it ends the same and the daily values
  // are twice layer 2's amounts.  Layer 3 is frozen.
  worked_layer(2);
  SOL_TMP(1, 1) = -5.0f;
  SOL_TMP(3, 1) = 0.0f;
  NMINRL();
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    expect_rel(SOL_RSD(k, 1), 960.64f);
    expect_rel(SOL_FON(k, 1), 9.6064f);
    expect_rel(SOL_FOP(k, 1), 0.96064f);
    expect_rel(SOL_NO3(k, 1), 10.320f);
    expect_rel(SOL_AORGN(k, 1), 20.073f);
    expect_rel(SOL_SOLP(k, 1), 5.0322f);
    expect_rel(SOL_ORGP(k, 1), 100.007f);
    EXPECT_EQ(SOL_ORGN(k, 1), 980.0f);
  }
  EXPECT_EQ(ACT_TO_STA_N_DAY, 0.0f);
  expect_rel(HUMUS_MIN_N_DAY, 2.0f * 0.0052764f, 1e-4f);
  expect_rel(HUMUS_MIN_P_DAY, 2.0f * 0.00073870f, 1e-4f);
  expect_rel(FRESH_MIN_N_DAY, 2.0f * 0.39364f, 1e-4f);
  expect_rel(FRESH_MIN_P_DAY, 2.0f * 0.039364f, 1e-4f);
  EXPECT_EQ(DENITRIF_DAY, 0.0f);  // water factor 1, below 1.3
  EXPECT_EQ(WSHD_HUMUS_MIN_N, HUMUS_MIN_N_DAY);
  EXPECT_EQ(WSHD_FRESH_MIN_P, FRESH_MIN_P_DAY);
  // The frozen layer keeps everything.
  EXPECT_EQ(SOL_NO3(3, 1), 10.0f);
  EXPECT_EQ(SOL_RSD(3, 1), 1000.0f);

  // With SOL_ST 100 the water factor is 1.3728: the layer loses
  // 1 - exp(-1.4 x 0.77335 x 1) = 66.1 % of the nitrate that mineralisation
  // left it.
  SetUp();
  worked_layer(2, 100.0f);
  SOL_NLY(1) = 2;
  SOL_TMP(1, 1) = 0.0f;
  NMINRL();
  const float lost = DENITRIF_DAY / 2.0f;
  EXPECT_NEAR(lost / (lost + SOL_NO3(2, 1)), 1.0f - std::exp(-1.0827f), 1e-4f);
  EXPECT_EQ(WSHD_DENITRIF, DENITRIF_DAY);
}

TEST_F(Nminrl, DrivingLayer) {
  struct Case {
    const char* what;
    int layers;
    float t1, t2, st2;
    bool layer1_cycles;
    float st2_after;
  };
  const Case cases[] = {
      {"layer 1 warm, layer 2 frozen: layer 1 skipped", 3, 25.0f, 0.0f, 50.0f, false, 50.0f},
      {"layer 1 frozen, layer 2 warm: layer 1 cycles", 3, -3.0f, 25.0f, 50.0f, true, 50.0f},
      {"negative water of layer 2 becomes 1e-7", 3, 25.0f, 25.0f, -2.0f, true, 1e-7f},
      {"one layer drives itself", 1, 25.0f, -9.0f, -2.0f, true, -2.0f},
      {"one frozen layer", 1, 0.0f, 25.0f, 50.0f, false, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_NLY(1) = c.layers;
    SOL_TMP(1, 1) = c.t1;
    SOL_TMP(2, 1) = c.t2;
    SOL_ST(2, 1) = c.st2;
    NMINRL();
    EXPECT_EQ(SOL_ST(2, 1), c.st2_after);
    if (c.layer1_cycles) {
      EXPECT_GT(SOL_NO3(1, 1), 10.0f);
      EXPECT_LT(SOL_RSD(1, 1), 1000.0f);
    } else {
      EXPECT_EQ(SOL_NO3(1, 1), 10.0f);
      EXPECT_EQ(SOL_RSD(1, 1), 1000.0f);
      EXPECT_EQ(SOL_AORGN(1, 1), 20.0f);
    }
    if (c.layers == 1) {
      // A one-layer profile is driven by its own water and temperature:
      // the worked values of the layer at field capacity.
      if (c.layer1_cycles) expect_rel(SOL_RSD(1, 1), 960.64f);
      EXPECT_EQ(SOL_NO3(2, 1), 10.0f);
    }
  }
}

TEST_F(Nminrl, HumusExchangeAndFloors) {
  // The exchange runs towards an active share of 2 %: from stable to active
  // when the share is lower (summed with its sign), none at exactly 2 %;
  // empty pools end at 1e-6.  Layers 2 and 3 frozen.
  struct Case {
    float orgn, aorgn, transfer;
  };
  const Case cases[] = {
      {980.0f, 20.0f, 0.0f},
      {1000.0f, 0.0f, -0.01f},      // 1e-5 x (0 - 1000)
      {0.0f, 10.0f, 0.0049f},       // 1e-5 x 490
      {0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.orgn + c.aorgn);
    SetUp();
    SOL_TMP(2, 1) = 25.0f;
    SOL_TMP(3, 1) = -1.0f;
    SOL_NLY(1) = 2;
    SOL_ORGN(2, 1) = c.orgn;
    SOL_AORGN(2, 1) = c.aorgn;
    SOL_ORGN(1, 1) = c.orgn;
    SOL_AORGN(1, 1) = c.aorgn;
    NMINRL();
    EXPECT_NEAR(ACT_TO_STA_N_DAY, 2.0f * c.transfer, 1e-7f);
    EXPECT_EQ(WSHD_ACT_TO_STA_N, ACT_TO_STA_N_DAY);
    EXPECT_GE(SOL_ORGN(2, 1), 1e-6f);
    EXPECT_GE(SOL_AORGN(2, 1), 1e-6f);
    if (c.orgn == 0.0f) {
      EXPECT_NEAR(SOL_ORGN(2, 1), std::max(1e-6f, c.transfer), 1e-9f);
    }
  }
}

TEST_F(Nminrl, ResidueDecay) {
  struct Case {
    const char* what;
    int plant;
    float rsd, fon, fop, decay_min;
    float decay;  // expected decay rate of layer 2
  };
  const Case cases[] = {
      {"no land cover: 0.05 whatever the ratios", 0, 100000.0f, 0.0f, 0.0f, 0.01f, 0.05f},
      {"no land cover, higher floor", 0, 1000.0f, 10.0f, 1.0f, 0.08f, 0.08f},
      {"rate capped at 1 empties the residue", 1, 1000.0f, 10.0f, 1.0f, 3.0f, 1.0f},
      {"empty layer", 1, 0.0f, 0.0f, 0.0f, 0.01f, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_NLY(1) = 2;
    SOL_TMP(1, 1) = 0.0f;  // driven by layer 2 anyway
    IDPLT(1) = c.plant;
    RESIDUE_DECAY_MIN = c.decay_min;
    SOL_RSD(2, 1) = c.rsd;
    SOL_FON(2, 1) = c.fon;
    SOL_FOP(2, 1) = c.fop;
    SOL_RSD(1, 1) = 0.0f;
    SOL_FON(1, 1) = 0.0f;
    SOL_FOP(1, 1) = 0.0f;
    NMINRL();
    if (c.decay >= 0.0f) {
      EXPECT_FLOAT_EQ(SOL_RSD(2, 1), c.rsd * (1.0f - c.decay));
      // Fresh nitrogen mineralises from the pool before its floor.
      EXPECT_NEAR(SOL_FON(2, 1), std::max(1e-6f, c.fon) - c.decay * c.fon, 1e-5f);
      EXPECT_NEAR(SOL_FOP(2, 1), std::max(1e-6f, c.fop) * (1.0f - c.decay), 1e-6f);
    }
    // Layer 1, with no residue and no fresh nutrients: FON ends at 1e-6,
    // RSD and FOP at 1e-6 x (1 - rate); it reports 1e-6 x rate of fresh
    // phosphorus and no fresh nitrogen.
    EXPECT_EQ(SOL_FON(1, 1), 1e-6f);
    EXPECT_FLOAT_EQ(SOL_RSD(1, 1), SOL_FOP(1, 1));
    const float rate1 = 1.0f - SOL_FOP(1, 1) / 1e-6f;
    EXPECT_GE(rate1, std::min(c.decay_min, 1.0f) - 1e-5f);
    EXPECT_LE(rate1, 1.0f);
    if (c.decay < 0.0f) {
      EXPECT_EQ(SOL_FON(2, 1), 1e-6f);
      EXPECT_EQ(FRESH_MIN_N_DAY, 0.0f);
      EXPECT_GT(FRESH_MIN_P_DAY, 0.0f);
    }
  }
  // Residue and fresh nutrients below the two top layers never change.
  SetUp();
  NMINRL();
  EXPECT_EQ(SOL_RSD(3, 1), 1000.0f);
  EXPECT_EQ(SOL_FON(3, 1), 10.0f);
  EXPECT_EQ(SOL_FOP(3, 1), 1.0f);
}

TEST_F(Nminrl, DenitrificationThresholdAndSeptic) {
  // At field capacity the water factor is exactly 1: a threshold of 1
  // denitrifies, one just above does not.  The biozone of a working septic
  // system (ISEP_OPT 1) keeps its nitrate; a failing one (2) denitrifies.
  struct Case {
    const char* what;
    float threshold;
    int septic_layer, septic_opt;
    bool layer2_loses;
  };
  const float at_capacity = 0.1f + 0.9f * std::sqrt(50.0f / 50.0f);
  const Case cases[] = {
      {"threshold met exactly", 1.0f, 0, 0, true},
      {"threshold just above", 2.0f, 0, 0, false},
      {"working biozone", 1.0f, 2, 1, false},
      {"failing biozone", 1.0f, 2, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    DENIT_SW_THRESHOLD = c.threshold == 1.0f ? at_capacity : std::nextafter(at_capacity, 2.0f);
    I_SEP(1) = c.septic_layer;
    ISEP_OPT(1) = c.septic_opt;
    NMINRL();
    const float mineralised_no3 = 10.320f;
    if (c.layer2_loses)
      EXPECT_LT(SOL_NO3(2, 1), 5.0f);
    else
      EXPECT_NEAR(SOL_NO3(2, 1), mineralised_no3, 1e-3f);
    // Layer 1 is no biozone: it follows the threshold alone.
    EXPECT_EQ(SOL_NO3(1, 1) < 5.0f, c.threshold == 1.0f);
  }
}

TEST_F(Nminrl, WarmUpYearsChangePoolsOnly) {
  SKIP_YEARS = 1;
  NMINRL();
  EXPECT_GT(SOL_NO3(2, 1), 10.0f);
  const float* sums[] = {&HUMUS_MIN_N_DAY, &ACT_TO_STA_N_DAY, &HUMUS_MIN_P_DAY, &FRESH_MIN_N_DAY,
                         &FRESH_MIN_P_DAY, &DENITRIF_DAY, &WSHD_HUMUS_MIN_N, &WSHD_ACT_TO_STA_N,
                         &WSHD_HUMUS_MIN_P, &WSHD_FRESH_MIN_N, &WSHD_FRESH_MIN_P, &WSHD_DENITRIF};
  for (const float* s : sums) EXPECT_EQ(*s, 0.0f);
}

TEST_F(Nminrl, NitrogenAndPhosphorusConserved) {
  // Pools well above the floors: the nitrogen that leaves the four nitrogen
  // pools is the denitrified gas, and phosphorus only moves between its three
  // pools.  Layers differ in water, temperature, share of active nitrogen and
  // carbon; several days in a row; run totals weighted by HRU_DAFR.
  HRU_DAFR(1) = 0.25f;
  worked_layer(1, 95.0f);
  worked_layer(2, 95.0f);
  worked_layer(3, 30.0f);
  SOL_AORGN(2, 1) = 5.0f;
  SOL_AORGN(3, 1) = 60.0f;
  SOL_TMP(3, 1) = 8.0f;
  SOL_CBN(1, 1) = 2.5f;
  float n0 = 0.0f, p0 = 0.0f;
  for (int k = 1; k <= 3; ++k) {
    n0 += nitrogen(k);
    p0 += phosphorus(k);
  }
  float denitrified = 0.0f;
  for (int day = 0; day < 5; ++day) {
    DENITRIF_DAY = 0.0f;
    NMINRL();
    denitrified += DENITRIF_DAY;
  }
  float n1 = 0.0f, p1 = 0.0f;
  for (int k = 1; k <= 3; ++k) {
    n1 += nitrogen(k);
    p1 += phosphorus(k);
  }
  EXPECT_GT(denitrified, 1.0f);
  EXPECT_NEAR(n0 - n1, denitrified, 1e-6f * n0);
  EXPECT_NEAR(p1, p0, 1e-6f * p0);
  EXPECT_NEAR(WSHD_DENITRIF, 0.25f * denitrified, 1e-5f * denitrified);
}

TEST_F(Nminrl, FloorsAreTheOnlySources) {
  // A warm wet layer 2 with every nitrogen and phosphorus pool empty (and no
  // nitrate to denitrify): what it holds afterwards comes from the floors
  // alone.  Stable and active humus nitrogen end at 1e-6 each (the active
  // pool gains 0.2 of nothing); fresh nitrogen is raised to 1e-6 and none of
  // it mineralises that day; fresh phosphorus is raised to 1e-6 and the
  // day's decay of it moves to the soluble and humus pools.  The floored
  // active nitrogen mineralises a trace to nitrate and is floored again.
  SOL_NLY(1) = 2;
  SOL_TMP(1, 1) = -1.0f;
  SOL_TMP(2, 1) = 25.0f;
  for (int k = 1; k <= 2; ++k) {
    SOL_ORGN(k, 1) = SOL_AORGN(k, 1) = SOL_NO3(k, 1) = SOL_FON(k, 1) = 0.0f;
    SOL_ORGP(k, 1) = SOL_SOLP(k, 1) = SOL_FOP(k, 1) = 0.0f;
  }
  NMINRL();
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(SOL_ORGN(k, 1), 1e-6f);
    EXPECT_EQ(SOL_AORGN(k, 1), 1e-6f);
    EXPECT_EQ(SOL_FON(k, 1), 1e-6f);
    EXPECT_LT(SOL_NO3(k, 1), 1e-9f);
    EXPECT_NEAR(nitrogen(k), 3e-6f, 1e-9f);
    EXPECT_NEAR(phosphorus(k), 1e-6f, 1e-12f);
  }
}

}  // namespace
