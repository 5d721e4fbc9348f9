// Kill without harvest.
#include "harvest_fixture.hpp"

using namespace okav;
using okav_test::Harvest;

// 5000 kg/ha with a fifth in roots, 0.6 of the roots in layer 1: everything
// goes back to the soil, nothing is counted as yield, and the growth ends.
TEST_F(Harvest, KillReturnsThePlantToTheSoil) {
  const std::vector<float> f = root_shares();
  ASSERT_NEAR(f[1], 0.6f, 2e-4f);
  BIO_MS(1) = 5000.0f;
  RWT(1) = 0.2f;
  PLANTN(1) = 60.0f;
  PLANTP(1) = 8.0f;
  LAIDAY(1) = 4.0f;
  HVSTIADJ(1) = 0.4f;
  STRSW(1) = 0.5f;
  IDORM(1) = 1;
  PHUACC(1) = 1.1f;
  SKIP_YEARS = 5;  // a warm-up year still counts the killed biomass
  HRUPEST(1) = 1;
  PLT_PST(1, 1) = 0.3f;
  SOL_PST(1, 1, 1) = 0.1f;
  const float n0 = nitrogen(), p0 = phosphorus();

  KILLOP();

  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 4000.0f + f[1] * 1000.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(2, 1), f[2] * 1000.0f);
  EXPECT_NEAR(SOL_RSD(1, 1), 4600.0f, 0.2f);
  EXPECT_NEAR(SOL_FON(1, 1), 55.2f, 1e-2f);
  EXPECT_NEAR(SOL_FON(2, 1), 4.8f, 1e-2f);
  EXPECT_NEAR(SOL_FOP(1, 1), 7.36f, 1e-3f);
  EXPECT_NEAR(SOL_FOP(2, 1), 0.64f, 1e-3f);
  EXPECT_NEAR(nitrogen(), n0, 1e-4f);
  EXPECT_NEAR(phosphorus(), p0, 1e-5f);
  EXPECT_FLOAT_EQ(SOL_PST(1, 1, 1), 0.4f);
  EXPECT_EQ(PLT_PST(1, 1), 0.0f);
  EXPECT_EQ(BIO_HV(1, 1), 5000.0f);
  EXPECT_EQ(BIO_YRMS(1), 5.0f);
  EXPECT_EQ(NCROPS(1, 1), 0);
  EXPECT_EQ(WSHD_N_REMOVED, 0.0f);
  EXPECT_EQ(SOL_LM(1, 1), 0.0f);  // carbon model 2 is off
  EXPECT_EQ(IGRO(1), 0);
  EXPECT_EQ(IDORM(1), 0);
  for (const float v : {BIO_MS(1), RWT(1), PLANTN(1), PLANTP(1), LAIDAY(1), HVSTIADJ(1), PHUACC(1)})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(STRSW(1), 1.0f);
  EXPECT_TRUE(root_shares_clear());
}

// Without a plant the soil pools stay, a negative surface pool is floored,
// the foliage pesticide of an HRU without pesticides stays; under carbon
// model 2 the draws alone move 9.75 % of layer 1's mineral nitrogen and
// 10 % of layer 2's into metabolic litter.
TEST_F(Harvest, KillWithoutPlantUnderCarbonModel2) {
  CARBON_OPTION = 2;
  SOL_RSD(1, 1) = -5.0f;
  SOL_FON(2, 1) = 3.0f;
  PLT_PST(1, 1) = 0.3f;
  for (int l = 1; l <= 2; ++l) {
    SOL_NO3(l, 1) = 10.0f;
    SOL_NH3(l, 1) = 10.0f;
  }
  KILLOP();
  EXPECT_EQ(SOL_RSD(1, 1), 0.0f);
  EXPECT_EQ(SOL_FON(2, 1), 3.0f);
  EXPECT_EQ(PLT_PST(1, 1), 0.3f);
  EXPECT_EQ(SOL_PST(1, 1, 1), 0.0f);
  EXPECT_NEAR(SOL_NO3(1, 1) + SOL_NH3(1, 1), 20.0f * 0.95f * 0.95f, 1e-5f);
  EXPECT_NEAR(SOL_LMN(1, 1), 20.0f * 0.0975f, 1e-5f);
  EXPECT_NEAR(SOL_LMN(2, 1), 2.0f, 1e-5f);
  EXPECT_EQ(SOL_LM(1, 1), 0.0f);
  EXPECT_EQ(RSDC_D(1), 0.0f);  // a kill books no carbon output
  EXPECT_TRUE(root_shares_clear());
}
