// Organic nitrogen of the surface layer carried away by the day's sediment,
// under the default soil model and under soil carbon model 1.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

// Layer 1 of 1.3 Mg/m3 and 10 mm holds 0.13 kg/ha per mg/kg; 5 t of sediment
// from 10 ha at an enrichment ratio of 2 carry 0.1/13 of a pool of 13 kg/ha
// worth of concentration: 10 kg/ha of organic nitrogen gives 0.0769231.
struct SedimentNitrogen : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    SOL_BD(1, 1) = 1.3f;
    SOL_Z(1, 1) = 10.0f;
    HRU_HA(1) = 10.0f;
    SEDYLD(1) = 5.0f;
    ERORGN(1) = 2.0f;
    ENRICH_RATIO_DAY = 3.0f;
  }
};

TEST_F(SedimentNitrogen, DefaultModelTakesTheLoadFromItsThreePools) {
  SOL_ORGN(1, 1) = 8.0f;
  SOL_AORGN(1, 1) = 1.0f;
  SOL_FON(1, 1) = 1.0f;
  SOL_N(1, 1) = 0.3f;
  SOL_MN(1, 1) = 4.0f;
  SOL_ORGN(2, 1) = 50.0f;
  SEDORGN(1) = 9.0f;
  int current = 0;
  ORGN(current);
  EXPECT_NEAR(SEDORGN(1), 0.0769231f, 1e-7f);
  EXPECT_NEAR(SOL_ORGN(1, 1), 7.9384615f, 1e-6f);
  EXPECT_NEAR(SOL_AORGN(1, 1), 0.9923077f, 1e-7f);
  EXPECT_NEAR(SOL_FON(1, 1), 0.9923077f, 1e-7f);
  EXPECT_NEAR(10.0f - (SOL_ORGN(1, 1) + SOL_AORGN(1, 1) + SOL_FON(1, 1)), SEDORGN(1), 1e-6f);
  // The carbon model's pools and the deeper layers are not this model's.
  EXPECT_EQ(SOL_N(1, 1), 0.3f);
  EXPECT_EQ(SOL_MN(1, 1), 4.0f);
  EXPECT_EQ(SOL_ORGN(2, 1), 50.0f);
}

TEST_F(SedimentNitrogen, CarbonModelCountsItsHumusNitrogenInKilogramsPerHectare) {
  // 130000 kg/ha of fine soil at 0.005 % is 6.5 kg/ha of humus nitrogen; with
  // 1 kg/ha of residue and 2.5 of manure the layer holds 10 kg/ha. A fifth of
  // rock fragments leaves 104000 kg/ha of fine soil and 5.2 kg/ha of humus.
  struct Case {
    const char* what;
    float rock, sedorgn;
  };
  const Case cases[] = {{"no rock fragments", 0.0f, 0.0769231f},
                        {"a fifth of rock fragments", 20.0f, 0.0669231f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOL_ROCK(1, 1) = c.rock;
    SOL_N(1, 1) = 0.005f;
    SOL_FON(1, 1) = 1.0f;
    SOL_MN(1, 1) = 2.5f;
    SOL_ORGN(1, 1) = 6.5f;
    SOL_AORGN(1, 1) = 3.0f;
    const float mass = 10.0f * 1.3f * 10000.0f * (1.0f - c.rock / 100.0f);
    const float before = mass * SOL_N(1, 1) / 100.0f + 1.0f + 2.5f;
    int current = 0;
    ORGNCOKAV(current);
    EXPECT_NEAR(SEDORGN(1), c.sedorgn, 1e-7f);
    const float keep = 1.0f - c.sedorgn / before;
    EXPECT_NEAR(SOL_N(1, 1), 0.005f * keep, 1e-9f);
    EXPECT_NEAR(SOL_FON(1, 1), keep, 1e-7f);
    EXPECT_NEAR(SOL_MN(1, 1), 2.5f * keep, 1e-6f);
    const float after = mass * SOL_N(1, 1) / 100.0f + SOL_FON(1, 1) + SOL_MN(1, 1);
    EXPECT_NEAR(before - after, SEDORGN(1), 2e-6f);
    EXPECT_EQ(SOL_ORGN(1, 1), 6.5f);
    EXPECT_EQ(SOL_AORGN(1, 1), 3.0f);
  }
}

TEST_F(SedimentNitrogen, RatioYieldAndLimitsOfThePools) {
  // model 0: SOL_ORGN, SOL_AORGN, SOL_FON = 8, 1, 1; model 1: SOL_N (6.5
  // kg/ha), SOL_FON, SOL_MN = 0.005 %, 1, 2.5. Both hold 10 kg/ha.
  struct Case {
    const char* what;
    float erorgn, erday, sedyld, scale;  // scale multiplies the three pools
    float sedorgn;                       // below 0: the whole pool
    bool pools_change;
  };
  const Case cases[] = {
      {"the HRU's ratio just above 0.001 is its own", 0.0011f, 3.0f, 5.0f, 1.0f, 0.0000423077f, true},
      {"a ratio of 0.001 gives way to the day's", 0.001f, 3.0f, 5.0f, 1.0f, 0.1153846f, true},
      {"no ratio of the HRU's, the day's is 0", 0.0f, 0.0f, 5.0f, 1.0f, 0.0f, true},
      {"no sediment", 2.0f, 3.0f, 0.0f, 1.0f, 0.0f, true},
      {"a heavy erosion day takes the whole layer", 2.0f, 3.0f, 1000.0f, 1.0f, -1.0f, true},
      {"pools below 1e-6 together are left, the load still reckoned", 2.0f, 3.0f, 5.0f, 5e-8f,
       3.846154e-9f, false},
  };
  for (int model = 0; model <= 1; ++model) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      SCOPED_TRACE(model);
      ERORGN(1) = c.erorgn;
      ENRICH_RATIO_DAY = c.erday;
      SEDYLD(1) = c.sedyld;
      SOL_ROCK(1, 1) = 0.0f;
      float p[3];
      float kgha[3];
      if (model == 0) {
        SOL_ORGN(1, 1) = p[0] = 8.0f * c.scale;
        SOL_AORGN(1, 1) = p[1] = 1.0f * c.scale;
        SOL_FON(1, 1) = p[2] = 1.0f * c.scale;
      } else {
        SOL_N(1, 1) = p[0] = 0.005f * c.scale;
        SOL_FON(1, 1) = p[1] = 1.0f * c.scale;
        SOL_MN(1, 1) = p[2] = 2.5f * c.scale;
      }
      const float to_kg = model == 0 ? 1.0f : 1300.0f;
      int current = 0;
      if (model == 0)
        ORGN(current);
      else
        ORGNCOKAV(current);
      const float now[3] = {model == 0 ? SOL_ORGN(1, 1) : SOL_N(1, 1), model == 0 ? SOL_AORGN(1, 1) : SOL_FON(1, 1),
                            model == 0 ? SOL_FON(1, 1) : SOL_MN(1, 1)};
      for (int k = 0; k < 3; ++k) kgha[k] = (k == 0 ? to_kg : 1.0f) * (p[k] - now[k]);
      const float loss = kgha[0] + kgha[1] + kgha[2];
      const float whole = 10.0f * c.scale;
      if (c.sedorgn < 0.0f) {
        EXPECT_NEAR(SEDORGN(1), whole, 1e-5f);
        for (float v : now) EXPECT_EQ(v, 0.0f);
      } else {
        EXPECT_NEAR(SEDORGN(1), c.sedorgn, c.sedorgn * 1e-5f + 1e-12f);
      }
      if (c.pools_change) {
        EXPECT_NEAR(loss, SEDORGN(1), 1e-5f);
      } else {
        for (int k = 0; k < 3; ++k) EXPECT_EQ(now[k], p[k]);
      }
    }
  }
}

}  // namespace
