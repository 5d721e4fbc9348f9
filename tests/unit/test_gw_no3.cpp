// Groundwater phosphorus and the nitrate store of the shallow aquifer.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct GwNutrients : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    GW_DELAYE(1) = 0.5f;
    GW_NLOSS(1) = 1.0f;
  }
};

TEST_F(GwNutrients, PhosphorusOfTheReturnFlow) {
  GWMINP(1) = 0.05f;
  GW_Q(1) = 2.0f;
  GWNUTR();
  EXPECT_FLOAT_EQ(MINPGW(1), 0.001f);
  GW_Q(1) = 0.0f;
  GWNUTR();
  EXPECT_EQ(MINPGW(1), 0.0f);
}

TEST_F(GwNutrients, NitrateOutflowsAtTheAquifersConcentration) {
  // 10 kg/ha in 800 mm, 2 mm of return flow, 0.5 mm each of revap and deep
  // percolation: w = 803 mm, c = 0.012453 kg/ha per mm. With decay the rest
  // loses its share; the day's outflow does not decay.
  for (float nloss : {1.0f, 0.9f}) {
    SetUp();
    GW_NLOSS(1) = nloss;
    SHALLST_N(1) = 10.0f;
    SHALLST(1) = 800.0f;
    GW_Q(1) = 2.0f;
    SA_REVAP_DAY = 0.5f;
    DA_RCHG_DAY = 0.5f;
    GW_NO3();
    EXPECT_NEAR(NO3GW(1), 0.024907f, 1e-6f);
    EXPECT_NEAR(SHALLST_N(1), nloss * (10.0f - 0.024907f - 2.0f * 0.0062267f), 1e-5f);
    EXPECT_NEAR(SHALLST_N(1), nloss * 9.9626f, 1e-4f);
  }
}

TEST_F(GwNutrients, NearlyEmptyAquiferCarriesNoNitrate) {
  // 1 mm of water or less: no concentration, yet revap and deep percolation
  // still take 1e-6 kg/ha each, and the rest decays.
  SHALLST_N(1) = 1.0f;
  SHALLST(1) = 0.6f;
  GW_Q(1) = 0.2f;
  SA_REVAP_DAY = 0.1f;
  DA_RCHG_DAY = 0.1f;
  GW_NLOSS(1) = 0.5f;
  GW_NO3();
  EXPECT_EQ(NO3GW(1), 0.0f);
  EXPECT_FLOAT_EQ(SHALLST_N(1), 0.5f * (1.0f - 2e-6f));
}

TEST_F(GwNutrients, DelayedLeachingAndTraces) {
  // A day of leaching, then none: the delayed nitrate halves each day and
  // becomes 0 the day after it fell below 1e-6.
  PERCN(1) = 2e-5f;
  GW_NO3();
  EXPECT_FLOAT_EQ(RCHRG_N(1), 1e-5f);
  PERCN(1) = 0.0f;
  const float expected[] = {5e-6f, 2.5e-6f, 1.25e-6f, 6.25e-7f, 0.0f};
  for (float e : expected) {
    GW_NO3();
    EXPECT_FLOAT_EQ(RCHRG_N(1), e);
  }

  // Traces of water become exactly 0 in the state for the rest of the day.
  SHALLST(1) = 5e-7f;
  GW_Q(1) = 5e-7f;
  SA_REVAP_DAY = 5e-7f;
  DA_RCHG_DAY = 9e-7f;
  GW_NO3();
  EXPECT_EQ(SHALLST(1), 0.0f);
  EXPECT_EQ(GW_Q(1), 0.0f);
  EXPECT_EQ(SA_REVAP_DAY, 0.0f);
  EXPECT_EQ(DA_RCHG_DAY, 0.0f);
  EXPECT_EQ(NO3GW(1), 0.0f);
}

TEST_F(GwNutrients, NitrateBalanceWithoutDecay) {
  // Over a run without decay: leached = outflow with return flow + store +
  // the delay's hold, less the fixed minimum losses of revap and deep
  // percolation.
  SHALLST(1) = 500.0f;
  SHALLST_N(1) = 5.0f;
  double leached = 0.0, out = 0.0, minimum = 0.0;
  for (int t = 1; t <= 400; ++t) {
    PERCN(1) = (t % 30) < 10 ? 0.2f : 0.0f;
    GW_Q(1) = 1.5f;
    SA_REVAP_DAY = 0.0f;
    DA_RCHG_DAY = 0.0f;
    GW_NO3();
    leached += static_cast<double>(PERCN(1));
    out += static_cast<double>(NO3GW(1));
    minimum += 2e-6;
  }
  const double hold = static_cast<double>(RCHRG_N(1)) * 0.5 / (1.0 - 0.5);
  EXPECT_NEAR(5.0 + leached, static_cast<double>(SHALLST_N(1)) + out + minimum + hold, 1e-4);
}

}  // namespace
