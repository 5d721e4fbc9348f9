// Daily growth of the plant.
#include <cmath>

#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

namespace {
// A crop of class 4 a fifth of the way to maturity on a 18 degree day, with
// more nitrogen and phosphorus than it needs, so that the temperature is the
// only stress.
struct Growth : PlantDay {
  void SetUp() override {
    PlantDay::SetUp();
    IDC(1) = 4;
    T_BASE(1) = 8.0f;
    T_OPT(1) = 25.0f;
    EXT_COEF(1) = 0.65f;
    BIO_E(1) = 30.0f;
    LEAF1(1) = 5.0f;
    LEAF2(1) = 15.0f;
    BLAI(1) = 5.0f;
    DLAI(1) = 0.8f;
    ALAI_MIN(1) = 0.1f;
    CHTMX(1) = 2.5f;
    HVSTI(1) = 0.5f;
    PLTNFR(1, 1) = PLTNFR(3, 1) = 0.01f;
    PLTPFR(1, 1) = PLTPFR(3, 1) = 0.001f;
    TMP_AN(1) = 10.0f;
    PHU_PLT(1) = 1000.0f;
    TMPAV(1) = 18.0f;
    TMN(1) = 10.0f;
    HRU_RA(1) = 20.0f;
    PHUACC(1) = 0.2f;
    LAIMXFR(1) = 0.2f / (0.2f + std::exp(2.0f));
    LAIDAY(1) = 1.0f;
    BIO_MS(1) = 1000.0f;
    PLANTN(1) = 50.0f;
    PLANTP(1) = 5.0f;
    ROOT_DEPTH_DAY = 300.0f;
    STRSW(1) = STRSA(1) = STRSN(1) = STRSP(1) = STRSTMP(1) = 1.0f;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
  }
};
}  // namespace

TEST_F(Growth, OneDay) {
  GROW();
  EXPECT_FLOAT_EQ(PHUACC(1), 0.21f);
  EXPECT_NEAR(STRSTMP(1), 0.949665f, 1e-5f);
  EXPECT_NEAR(BIO_INC_DAY, 148.3944f, 1e-3f);
  EXPECT_NEAR(BIO_MS(1), 1140.925f, 1e-2f);
  EXPECT_NEAR(LAIMXFR(1), 0.0319643f, 1e-6f);
  EXPECT_NEAR(LAIDAY(1), 1.027338f, 1e-5f);
  EXPECT_FLOAT_EQ(OLAI(1), LAIDAY(1));
  EXPECT_FLOAT_EQ(LAI_YRMX(1), LAIDAY(1));
  EXPECT_NEAR(CHT(1), 0.446964f, 1e-5f);
  EXPECT_NEAR(HVSTIADJ(1), 0.00129245f, 1e-7f);
  EXPECT_FLOAT_EQ(RWT(1), 0.4f - 0.2f * 0.21f);
  EXPECT_EQ(STRSN(1), 1.0f);
  EXPECT_EQ(STRSP(1), 1.0f);
  EXPECT_NEAR(STRSTMP_SUM(1), 1.0f - 0.949665f, 1e-5f);
  EXPECT_NEAR(WSHD_TSTRESS_DAYS, 0.5f * (1.0f - 0.949665f), 1e-5f);
  EXPECT_EQ(WSHD_WSTRESS_DAYS, 0.0f);
  EXPECT_EQ(PLT_ET(1), 0.0f);  // before half of the heat units

  // In the warm-up years only the plant's own stress sums grow.
  YEAR_INDEX = 0;
  GROW();
  EXPECT_NEAR(WSHD_TSTRESS_DAYS, 0.5f * (1.0f - 0.949665f), 1e-5f);
  EXPECT_GT(STRSTMP_SUM(1), 0.09f);
}

TEST_F(Growth, DormantOrMature) {
  IDORM(1) = 1;
  GROW();
  EXPECT_EQ(PHUACC(1), 0.2f);
  EXPECT_EQ(BIO_MS(1), 1000.0f);

  // The day the heat units pass 1 adds them and nothing else.
  IDORM(1) = 0;
  PHUACC(1) = 0.995f;
  GROW();
  EXPECT_FLOAT_EQ(PHUACC(1), 1.005f);
  EXPECT_EQ(BIO_MS(1), 1000.0f);
  EXPECT_EQ(STRSTMP(1), 1.0f);
  EXPECT_EQ(BIO_INC_DAY, 0.0f);
}

TEST_F(Growth, InterceptionAndColdDay) {
  // A bare canopy still intercepts through the added 0.05 of leaf area.
  LAIDAY(1) = 0.0f;
  ALAI_MIN(1) = 0.0f;
  PHU_PLT(1) = 0.1f;  // no heat units
  T_OPT(1) = 18.0f;
  GROW();
  EXPECT_EQ(PHUACC(1), 0.2f);
  EXPECT_NEAR(BIO_INC_DAY, 30.0f * 10.0f * 0.0320f, 0.02f);
  EXPECT_NEAR(BIO_MS(1), 1000.0f + BIO_INC_DAY, 1e-3f);

  // At the base temperature: temperature stress 0, no biomass, no leaf.
  TMPAV(1) = 8.0f;
  PHU_PLT(1) = 1000.0f;
  const float bio = BIO_MS(1);
  GROW();
  EXPECT_EQ(STRSTMP(1), 0.0f);
  EXPECT_EQ(BIO_MS(1), bio);
}

TEST_F(Growth, BiomassTargetIgnoresStress) {
  BIO_TARG(1) = 800.0f;  // below the biomass: the plant shrinks towards it
  STRSW(1) = 0.0f;
  GROW();
  EXPECT_NEAR(BIO_MS(1), 1000.0f - 148.3944f * 0.25f, 1e-2f);
  EXPECT_EQ(STRSW_SUM(1), 1.0f);
}

TEST_F(Growth, LeafDecline) {
  PHUACC(1) = 0.89f;
  OLAI(1) = 4.0f;
  LAIDAY(1) = 3.0f;
  LAI_YRMX(1) = 4.5f;
  GROW();
  EXPECT_NEAR(LAIDAY(1), 4.0f * 0.1f / 0.2f, 1e-5f);
  EXPECT_EQ(OLAI(1), 4.0f);
  EXPECT_EQ(LAI_YRMX(1), 4.5f);

  // At maturity the line reaches 0 and the minimum holds.
  PHUACC(1) = 0.99f;
  GROW();
  EXPECT_FLOAT_EQ(LAIDAY(1), 0.1f);
}

TEST_F(Growth, SeasonalWaterSums) {
  PHUACC(1) = 0.6f;
  PLANT_ET_DAY = 3.0f;
  SOIL_ET_DAY = 1.0f;
  PET_DAY = 6.0f;
  GROW();
  EXPECT_FLOAT_EQ(PLT_ET(1), 4.0f);
  EXPECT_FLOAT_EQ(PLT_PET(1), 6.0f);
}

TEST_F(Growth, TreesByAge) {
  IDC(1) = 7;
  MAT_YRS(1) = 10;
  BMX_TREES(1) = 500.0f;
  CURYR_MAT(1) = 4;
  GROW();
  EXPECT_FLOAT_EQ(BIO_MS(1), 200.0f);  // capped at 0.4 of the mature biomass
  EXPECT_FLOAT_EQ(CHT(1), 1.0f);
  EXPECT_LE(LAIDAY(1), 2.0f);

  // Trees planted young in this run are not capped, yet their height and
  // leaf limit follow their own age, whatever another HRU computed last.
  CUR_HRU = 2;
  IDPLT(2) = 2;
  IDC(2) = 7;
  MAT_YRS(2) = 1;
  GROW();  // ratio 1 in HRU 2
  CUR_HRU = 1;
  IGROTREE(1) = 1;
  BIO_MS(1) = 1000.0f;
  CURYR_MAT(1) = 5;
  LAIDAY(1) = 1.0f;
  GROW();
  EXPECT_GT(BIO_MS(1), 1000.0f);
  EXPECT_FLOAT_EQ(CHT(1), 1.25f);
  EXPECT_LE(LAIDAY(1), 2.5f);
}
