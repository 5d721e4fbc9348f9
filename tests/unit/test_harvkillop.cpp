// Harvest and kill: the yield leaves, the rest of the plant returns to the
// soil, and nothing grows until the next planting.
#include "harvest_fixture.hpp"

using namespace okav;
using okav_test::Harvest;

namespace {

// 5000 kg/ha with a fifth in roots, 100 kg N and 15 kg P, planted with a
// harvest index target of 0.5.
void ripe_crop() {
  BIO_MS(1) = 5000.0f;
  RWT(1) = 0.2f;
  PLANTN(1) = 100.0f;
  PLANTP(1) = 15.0f;
  PLTFR_N(1) = 0.015f;
  AUTO_EFF(1) = 1.0f;
  HI_TARG(1) = 0.5f;
  HVSTI(1) = 0.5f;
  WSYF(1) = 0.2f;
  CNYLD(1) = 0.02f;
  CPYLD(1) = 0.003f;
  PHUACC(1) = 1.0f;
  LAIDAY(1) = 3.0f;
  HVSTIADJ(1) = 0.5f;
  STRSW(1) = 0.7f;
  IDORM(1) = 1;
  HRUPEST(1) = 1;
  PLT_PST(1, 1) = 1.0f;
}

float residue() { return SOL_RSD(1, 1) + SOL_RSD(2, 1); }

}  // namespace

// Index 0.5 and 0.4 of the stover taken: 2000 kg/ha of yield, 1200 of
// surface residue, 1000 of roots; 5/7 of the nutrients outside the yield
// stay on the surface.
TEST_F(Harvest, HarvestAndKillByTheHarvestIndex) {
  const std::vector<float> f = root_shares();
  ripe_crop();
  OP_HK_HI_OVERRIDE = 0.4f;
  CARBON_OPTION = 2;
  OP_CN2 = 75.0f;
  SOL_SUMFC(1) = 200.0f;
  SOL_SUMUL(1) = 400.0f;

  HARVKILLOP();

  const float s = 0.5f / 0.7f;
  EXPECT_FLOAT_EQ(YIELD_DAY, 2000.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 1200.0f + f[1] * 1000.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(2, 1), f[2] * 1000.0f);
  EXPECT_NEAR(SOL_FON(1, 1), s * 60.0f + f[1] * (1.0f - s) * 60.0f, 1e-4f);
  EXPECT_NEAR(SOL_FON(2, 1), f[2] * (1.0f - s) * 60.0f, 1e-4f);
  EXPECT_NEAR(SOL_FOP(1, 1), s * 9.0f + f[1] * (1.0f - s) * 9.0f, 1e-5f);
  EXPECT_FLOAT_EQ(WSHD_N_REMOVED, 40.0f);
  EXPECT_FLOAT_EQ(WSHD_P_REMOVED, 6.0f);
  EXPECT_FLOAT_EQ(TNYLD(1), 60.0f);
  EXPECT_FLOAT_EQ(GRAINC_D(1), 840.0f);
  EXPECT_FLOAT_EQ(STOVERC_D(1), 336.0f);
  EXPECT_FLOAT_EQ(RSDC_D(1), 924.0f);
  EXPECT_NEAR(SOL_LM(1, 1) + SOL_LS(1, 1) + SOL_LM(2, 1) + SOL_LS(2, 1), 2200.0f, 0.01f);
  EXPECT_FLOAT_EQ(SOL_PST(1, 1, 1), 0.5f);
  EXPECT_EQ(PLT_PST(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(YLDKG(1, 1), 2000.0f);
  EXPECT_FLOAT_EQ(BIO_HV(1, 1), 5000.0f);
  EXPECT_FLOAT_EQ(YLDANU(1), 2.0f);
  EXPECT_FLOAT_EQ(BIO_YRMS(1), 5.0f);
  EXPECT_EQ(NCROPS(1, 1), 1);
  EXPECT_EQ(CN2(1), 75.0f);
  EXPECT_EQ(PHUACC(1), 1.0f);  // left for the scheduler to log and reset
  EXPECT_EQ(IGRO(1), 0);
  EXPECT_EQ(IDORM(1), 0);
  for (const float v : {BIO_MS(1), RWT(1), PLANTN(1), PLANTP(1), LAIDAY(1), HVSTIADJ(1)})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(STRSW(1), 1.0f);
  EXPECT_TRUE(root_shares_clear());
}

// Whatever decides the yield, the nitrogen and phosphorus of plant, soil
// and yield are kept, no pool is negative, and the yield and what returns
// to the soil never exceed the plant.
TEST_F(Harvest, HarvestAndKillConservesNutrients) {
  const struct {
    const char* what;
    float target, override_hi, hvsti, rwt;
    int idc;
    float yield, surface, roots, pest_to_soil;
  } cases[] = {
      {"yield override 0.3", 0.5f, 0.3f, 0.5f, 0.2f, 5, 1500.0f, 3500.0f, 0.0f, 0.5f},
      {"override above 1", 0.5f, 1.4f, 0.5f, 0.2f, 5, 5000.0f, 0.0f, 0.0f, 0.5f},
      {"tree", 0.5f, 0.0f, 0.5f, 0.2f, 7, 3500.0f, 1500.0f, 0.0f, 0.5f},
      {"yield ratio", 1.25f, 0.0f, 1.25f, 0.2f, 5, 2777.78f, 2222.22f, 0.0f, 0.0f},
      {"index 1 without roots", 1.0f, 0.0f, 0.5f, 0.0f, 5, 5000.0f, 0.0f, 0.0f, 0.0f},
      {"index above 1", 1.5f, 0.0f, 0.5f, 0.2f, 5, 4000.0f, 0.0f, 1000.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::vector<float> f = root_shares();
    ripe_crop();
    HI_TARG(1) = c.target;
    OP_HI_OVERRIDE = c.override_hi;
    HVSTI(1) = c.hvsti;
    RWT(1) = c.rwt;
    IDC(1) = c.idc;
    BIO_LEAF(1) = 0.3f;
    const float n0 = nitrogen(), p0 = phosphorus();
    HARVKILLOP();
    EXPECT_NEAR(YIELD_DAY, c.yield, 0.01f);
    EXPECT_NEAR(SOL_RSD(1, 1), c.surface + f[1] * c.roots, 0.01f);
    EXPECT_LE(YIELD_DAY + residue(), 5000.0f + 0.01f);
    EXPECT_NEAR(nitrogen(), n0, 1e-4f);
    EXPECT_NEAR(phosphorus(), p0, 1e-5f);
    for (int l = 1; l <= 2; ++l) {
      EXPECT_GE(SOL_FON(l, 1), 0.0f);
      EXPECT_GE(SOL_FOP(l, 1), 0.0f);
    }
    EXPECT_NEAR(SOL_PST(1, 1, 1), c.pest_to_soil, 1e-6f);
    EXPECT_TRUE(root_shares_clear());
  }
}

// A plant already gone yields nothing but still counts a harvest; in a
// warm-up year no sum grows; with no curve number the HRU keeps its own.
TEST_F(Harvest, HarvestAndKillOfNothingAndInWarmUp) {
  ripe_crop();
  BIO_MS(1) = 0.0f;
  PLANTN(1) = 0.0f;
  PLANTP(1) = 0.0f;
  CN2(1) = 70.0f;
  HARVKILLOP();
  EXPECT_EQ(YIELD_DAY, 0.0f);
  EXPECT_EQ(NCROPS(1, 1), 1);
  EXPECT_EQ(residue(), 0.0f);
  EXPECT_EQ(CN2(1), 70.0f);

  SetUp();
  ripe_crop();
  SKIP_YEARS = 2;
  HARVKILLOP();
  EXPECT_FLOAT_EQ(YIELD_DAY, 2000.0f);
  EXPECT_EQ(NCROPS(1, 1), 0);
  for (const float v : {YLDKG(1, 1), BIO_HV(1, 1), YLDANU(1), BIO_YRMS(1), WSHD_N_REMOVED})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(STOVERC_D(1), 0.0f);  // carbon model 2 is off
  EXPECT_EQ(SOL_LMN(1, 1), 0.0f);
}

// An HRU that never had a plant type: nothing is harvested, the growth
// state ends all the same.
TEST_F(Harvest, HarvestsOnAnHruWithoutPlantType) {
  IDPLT(1) = 0;
  BIO_MS(1) = 10.0f;
  YIELD_DAY = 7.0f;
  HARVESTOP();
  EXPECT_EQ(YIELD_DAY, 0.0f);
  HARVGRAINOP();
  EXPECT_EQ(YIELD_DAY, 0.0f);
  EXPECT_EQ(BIO_MS(1), 10.0f);
  HARVKILLOP();
  EXPECT_EQ(YIELD_DAY, 0.0f);
  EXPECT_EQ(IGRO(1), 0);
  EXPECT_EQ(NCROPS(1, 1), 0);
}
