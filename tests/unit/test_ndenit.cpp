// Denitrification of one soil layer for the soil carbon models (NDENIT).
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Ndenit : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    DENIT_RATE_COEF = 1.4f;
    SOL_NO3(2, 1) = 10.0f;
    SOL_CBN(2, 1) = 1.0f;
  }
  // Denitrifies layer 2 and returns the amount.
  static float denitrify(float temp_factor, float void_frac) {
    int layer = 2, hru = 1;
    float amount = -99.0f;
    NDENIT(layer, hru, temp_factor, amount, void_frac);
    return amount;
  }
};

TEST_F(Ndenit, VoidFactorTable) {
  // Void factor 1 / ((v / 0.04)^5 + 1): the loss is 10 x (1 - exp(-1.4 x f)).
  struct Case {
    float void_frac, factor;
  };
  // 0.970, 0.5, 0.116 and 0.01014 for 0.02, 0.04, 0.06 and 0.1.
  const Case cases[] = {{0.0f, 1.0f},
                        {0.02f, 1.0f / 1.03125f},
                        {0.04f, 0.5f},
                        {0.06f, 1.0f / 8.59375f},
                        {0.1f, 1.0f / 98.65625f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.void_frac);
    SetUp();
    const float amount = denitrify(1.0f, c.void_frac);
    EXPECT_NEAR(amount, 10.0f * (1.0f - std::exp(-1.4f * c.factor)), 1e-5f);
    EXPECT_EQ(SOL_NO3(2, 1), 10.0f - amount);
  }
  // Void fraction 0: 7.534 kg/ha lost, 2.466 kept, and the drop of the pool is
  // the amount returned, exactly.
  SetUp();
  const float amount = denitrify(1.0f, 0.0f);
  EXPECT_NEAR(amount, 7.534f, 1e-3f);
  EXPECT_NEAR(SOL_NO3(2, 1), 2.466f, 1e-3f);
  EXPECT_EQ(10.0f - SOL_NO3(2, 1), amount);
}

TEST_F(Ndenit, NothingToLose) {
  // No carbon, no nitrate, or an air-filled share at or below -0.04 (water
  // beyond saturation, where the void factor divides by zero or turns
  // negative): nothing is lost and the amount is 0.
  struct Case {
    const char* what;
    float cbn, no3, void_frac;
  };
  const Case cases[] = {
      {"no carbon", 0.0f, 10.0f, 0.0f},
      {"no nitrate", 1.0f, 0.0f, 0.0f},
      {"void factor divides by zero", 1.0f, 10.0f, -0.04f},
      {"void factor negative", 1.0f, 10.0f, -0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_CBN(2, 1) = c.cbn;
    SOL_NO3(2, 1) = c.no3;
    EXPECT_EQ(denitrify(0.8f, c.void_frac), 0.0f);
    EXPECT_EQ(SOL_NO3(2, 1), c.no3);
  }
  // Slightly wetter than saturation, above -0.04: the factor exceeds 1 and
  // the layer loses more, never more than it holds.
  SetUp();
  const float amount = denitrify(1.0f, -0.02f);
  EXPECT_GT(amount, 7.534f);
  EXPECT_LE(amount, 10.0f);
  EXPECT_GE(SOL_NO3(2, 1), 0.0f);
}

}  // namespace
