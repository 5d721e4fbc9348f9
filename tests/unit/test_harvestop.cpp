// Harvest by cutting: the plant keeps growing.
#include "harvest_fixture.hpp"

using namespace okav;
using okav_test::Harvest;

namespace {

// 5000 kg/ha with a fifth in roots, 100 kg N and 15 kg P, leaf area 3,
// 0.6 of the heat units.
void grown_plant() {
  BIO_MS(1) = 5000.0f;
  RWT(1) = 0.2f;
  PLANTN(1) = 100.0f;
  PLANTP(1) = 15.0f;
  PLTFR_N(1) = 0.02f;
  PLTFR_P(1) = 0.003f;
  LAIDAY(1) = 3.0f;
  PHUACC(1) = 0.6f;
  HVSTI(1) = 0.5f;
  WSYF(1) = 0.2f;
  HVSTIADJ(1) = 0.5f;
  ALAI_MIN(1) = 0.75f;
  CNYLD(1) = 0.015f;
  CPYLD(1) = 0.002f;
  AUTO_EFF(1) = 1.3f;
}

float dry_matter() {
  return BIO_MS(1) + SOL_RSD(1, 1) + SOL_RSD(2, 1) + YLDKG(1, 1);
}

}  // namespace

// Index override 0.5 and efficiency 0.9: 2000 kg/ha cut, 1800 removed.
TEST_F(Harvest, HarvestOnlyWorkedExample) {
  const std::vector<float> f = root_shares();
  grown_plant();
  OP_HI_OVERRIDE = 0.5f;
  OP_HARV_EFF = 0.9f;
  HRUPEST(1) = 1;
  PLT_PST(1, 1) = 1.0f;

  HARVESTOP();

  EXPECT_FLOAT_EQ(YIELD_DAY, 1800.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 200.0f + f[1] * 500.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(2, 1), f[2] * 500.0f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 4.0f + f[1] * 50.0f);
  EXPECT_FLOAT_EQ(SOL_FOP(2, 1), f[2] * 7.5f);
  EXPECT_FLOAT_EQ(LAIDAY(1), 1.5f);
  EXPECT_FLOAT_EQ(PHUACC(1), 0.3f);
  EXPECT_FLOAT_EQ(RWT(1), 0.34f);
  EXPECT_FLOAT_EQ(BIO_MS(1), 2500.0f);
  EXPECT_FLOAT_EQ(PLANTN(1), 10.0f);
  EXPECT_FLOAT_EQ(PLANTP(1), 1.5f);
  EXPECT_FLOAT_EQ(TNYLD(1), 104.0f);
  EXPECT_FLOAT_EQ(WSHD_N_REMOVED, 36.0f);
  EXPECT_FLOAT_EQ(WSHD_P_REMOVED, 5.4f);
  EXPECT_FLOAT_EQ(YLDKG(1, 1), 1800.0f);
  EXPECT_FLOAT_EQ(YLDANU(1), 1.8f);
  EXPECT_FLOAT_EQ(BIO_HV(1, 1), 2500.0f);
  EXPECT_FLOAT_EQ(BIO_YRMS(1), 2.5f);
  EXPECT_EQ(NCROPS(1, 1), 0);  // the plant is not ended
  EXPECT_FLOAT_EQ(PLT_PST(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(SOL_PST(1, 1, 1), 0.05f);
  EXPECT_EQ(IGRO(1), 1);
  EXPECT_TRUE(root_shares_clear());
}

// Dry matter, nitrogen and phosphorus of plant, soil and yield are the
// same before and after, also where the cut reaches the whole plant.
TEST_F(Harvest, HarvestOnlyConservesMassAndNutrients) {
  const struct {
    const char* what;
    float hvsti, rwt, override_hi, eff, bio, yield, left;
  } cases[] = {
      {"index of the day", 0.5f, 0.2f, 0.0f, 0.9f, 2500.81f, 1799.27f, 199.92f},
      {"efficiency 1", 0.5f, 0.2f, 0.5f, 1.0f, 2500.0f, 2000.0f, 0.0f},
      {"efficiency above 1", 0.5f, 0.2f, 0.5f, 1.5f, 1250.0f, 3000.0f, 0.0f},
      {"index above 1", 0.5f, 0.2f, 1.5f, 1.0f, 0.0f, 4000.0f, 0.0f},
      {"ratio index, whole plant cut", 1.25f, 0.5f, 1.25f, 1.0f, 0.0f, 2777.78f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    grown_plant();
    HVSTI(1) = c.hvsti;
    RWT(1) = c.rwt;
    OP_HI_OVERRIDE = c.override_hi;
    OP_HARV_EFF = c.eff;
    HRUPEST(1) = 1;
    PLT_PST(1, 1) = 1.0f;
    const float n0 = nitrogen(), p0 = phosphorus(), m0 = dry_matter();
    HARVESTOP();
    EXPECT_NEAR(YIELD_DAY, c.yield, 0.01f);
    EXPECT_NEAR(SOL_RSD(1, 1) + SOL_RSD(2, 1) - c.left, 5000.0f - c.bio - c.yield - c.left, 0.05f);
    EXPECT_NEAR(BIO_MS(1), c.bio, 0.05f);
    EXPECT_NEAR(dry_matter(), m0, 0.05f);
    EXPECT_NEAR(nitrogen(), n0, 1e-4f);
    EXPECT_NEAR(phosphorus(), p0, 1e-5f);
    EXPECT_LE(SOL_PST(1, 1, 1) + PLT_PST(1, 1), 1.0f);
    EXPECT_GE(PLT_PST(1, 1), 0.0f);
  }
}

// A harvest that cuts nothing still loses the fraction of a kg of roots
// that the whole-number rule drops; warm-up years count nothing; under
// carbon model 2 every layer draws 5 % of its mineral nitrogen.
TEST_F(Harvest, HarvestOnlyOfNothingInAWarmUpYear) {
  grown_plant();
  BIO_MS(1) = 4063.0f;  // 812.6 kg/ha of roots
  HVSTIADJ(1) = 0.0f;
  WSYF(1) = 0.0f;
  OP_HI_OVERRIDE = 0.0f;
  OP_HARV_EFF = 1.0f;
  LAIDAY(1) = 0.5f;
  PHUACC(1) = 1.2f;
  SKIP_YEARS = 2;
  CARBON_OPTION = 2;
  for (int l = 1; l <= 2; ++l) SOL_NO3(l, 1) = 10.0f;

  HARVESTOP();

  EXPECT_EQ(YIELD_DAY, 0.0f);
  EXPECT_NEAR(SOL_RSD(1, 1) + SOL_RSD(2, 1), 0.6f, 1e-3f);
  EXPECT_NEAR(BIO_MS(1), 4062.4f, 1e-3f);
  EXPECT_FLOAT_EQ(LAIDAY(1), 0.75f);  // raised to the plant's least leaf area
  EXPECT_FLOAT_EQ(PHUACC(1), 1.2f);   // past maturity: not set back
  EXPECT_FLOAT_EQ(RWT(1), 0.16f);
  EXPECT_NEAR(SOL_NO3(1, 1), 10.0f * 0.95f * 0.95f, 1e-5f);
  EXPECT_NEAR(SOL_NO3(2, 1), 9.5f, 1e-5f);
  EXPECT_EQ(YLDKG(1, 1), 0.0f);
  EXPECT_EQ(BIO_HV(1, 1), 0.0f);
  EXPECT_EQ(BIO_YRMS(1), 0.0f);
  EXPECT_EQ(WSHD_N_REMOVED, 0.0f);
}
