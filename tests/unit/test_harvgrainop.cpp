// Grain harvest: the plant keeps growing and keeps its roots.
#include "harvest_fixture.hpp"

using namespace okav;
using okav_test::Harvest;

namespace {

// 10000 kg/ha with a fifth in roots after a season at half its potential
// evapotranspiration.
void grain_crop() {
  BIO_MS(1) = 10000.0f;
  RWT(1) = 0.2f;
  PLT_PET(1) = 400.0f;
  PLT_ET(1) = 200.0f;
  HVSTIADJ(1) = 0.45f;
  WSYF(1) = 0.25f;
  HVSTI(1) = 0.5f;
  CNYLD(1) = 0.015f;
  CPYLD(1) = 0.003f;
  PLANTN(1) = 120.0f;
  PLANTP(1) = 15.0f;
  PLTFR_N(1) = 0.012f;
  AUTO_EFF(1) = 1.3f;
  OP_HARV_EFF = 0.95f;
}

}  // namespace

TEST_F(Harvest, GrainHarvestWorkedExample) {
  grain_crop();
  CARBON_OPTION = 2;
  OP_HI_OVERRIDE = 0.9f;  // not read by the grain harvest
  LAIDAY(1) = 3.0f;
  SOL_RSD(1, 1) = 100.0f;
  HARVGRAINOP();
  EXPECT_NEAR(YIELD_DAY, 3268.0f, 0.1f);
  EXPECT_NEAR(PLANTN(1), 70.98f, 0.01f);  // 49.02 kg N leave
  EXPECT_NEAR(PLANTP(1), 5.20f, 0.01f);
  EXPECT_NEAR(BIO_MS(1), 6732.0f, 0.1f);
  EXPECT_NEAR(RWT(1), 0.2971f, 1e-4f);
  EXPECT_NEAR(RWT(1) * BIO_MS(1), 2000.0f, 0.01f);  // the roots stay
  EXPECT_NEAR(YLDANU(1), 3.268f, 1e-4f);
  EXPECT_NEAR(BIO_YRMS(1), 6.732f, 1e-4f);
  EXPECT_NEAR(GRAINC_D(1), 1372.5f, 0.1f);
  EXPECT_FLOAT_EQ(TNYLD(1), 124.8f);
  EXPECT_EQ(NCROPS(1, 1), 1);
  EXPECT_EQ(YLDKG(1, 1), YIELD_DAY);
  EXPECT_EQ(BIO_HV(1, 1), YIELD_DAY);
  EXPECT_EQ(LAIDAY(1), 3.0f);
  EXPECT_EQ(SOL_RSD(1, 1), 100.0f);  // nothing returns to the soil
  EXPECT_EQ(IGRO(1), 1);
}

// Nitrogen and phosphorus of plant and yield, and the dry matter of plant
// and yield, are kept in every case; the yield never exceeds the plant.
TEST_F(Harvest, GrainHarvestLimitsAndBalances) {
  const struct {
    const char* what;
    float plantn, target, hvsti, eff, yield, yield_n;
  } cases[] = {
      {"85 % nitrogen cap", 40.0f, 0.0f, 0.5f, 0.95f, 3267.97f, 34.0f},
      {"target above HVSTI", 120.0f, 0.45f, 0.3f, 1.0f, 3600.0f, 54.0f},
      {"yield above the plant", 120.0f, 2.0f, 1.5f, 2.0f, 10000.0f, 102.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    grain_crop();
    PLANTN(1) = c.plantn;
    HI_TARG(1) = c.target;
    HVSTI(1) = c.hvsti;
    OP_HARV_EFF = c.eff;
    const float n0 = nitrogen(), p0 = phosphorus();
    HARVGRAINOP();
    EXPECT_NEAR(YIELD_DAY, c.yield, 0.05f);
    EXPECT_NEAR(WSHD_N_REMOVED, c.yield_n, 1e-3f);
    EXPECT_NEAR(nitrogen(), n0, 1e-4f);
    EXPECT_NEAR(phosphorus(), p0, 1e-5f);
    EXPECT_NEAR(BIO_MS(1) + YLDKG(1, 1), 10000.0f, 0.01f);
    EXPECT_GE(RWT(1), 0.0f);
    EXPECT_LE(RWT(1), 1.0f);
  }
  EXPECT_EQ(BIO_MS(1), 0.0f);
  EXPECT_EQ(RWT(1), 0.0f);
}

// A second harvest of the season starts from what the first left; in a
// warm-up year the plant loses its yield but no sum grows.
TEST_F(Harvest, GrainHarvestTwiceAndInWarmUp) {
  grain_crop();
  HARVGRAINOP();
  const float first = YIELD_DAY;
  HARVGRAINOP();
  EXPECT_NEAR(YIELD_DAY, first * 0.6732f / 0.8f * (1.0f - 0.2971f), 0.5f);
  EXPECT_EQ(NCROPS(1, 1), 2);
  EXPECT_FLOAT_EQ(YLDKG(1, 1), first + YIELD_DAY);

  SetUp();
  grain_crop();
  SKIP_YEARS = 2;
  HARVGRAINOP();
  EXPECT_NEAR(BIO_MS(1), 6732.0f, 0.1f);
  EXPECT_NEAR(TNYLD(1), 124.8f, 1e-3f);
  EXPECT_EQ(GRAINC_D(1), 0.0f);  // carbon model 2 is off
  EXPECT_EQ(NCROPS(1, 1), 0);
  for (const float v : {YLDKG(1, 1), BIO_HV(1, 1), YLDANU(1), BIO_YRMS(1), WSHD_N_REMOVED, WSHD_P_REMOVED})
    EXPECT_EQ(v, 0.0f);
}
