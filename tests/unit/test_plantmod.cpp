// The plant's part of the HRU day.
#include "land/hru_day.hpp"
#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

TEST_F(PlantDay, SoilCoverAndGrowingDays) {
  // No plant: the cover is still set, never negative, and no water is taken.
  IGRO(1) = 0;
  BIO_MS(1) = 100.0f;
  SOL_RSD(1, 1) = 50.0f;
  SOL_ST(1, 1) = 5.0f;
  TRANSP_MAX_DAY = 4.0f;
  PLANTMOD();
  EXPECT_FLOAT_EQ(SOL_COV(1), 130.0f);
  EXPECT_EQ(SOL_ST(1, 1), 5.0f);
  EXPECT_EQ(PLANT_ET_DAY, 0.0f);
  SOL_RSD(1, 1) = -90.0f;
  PLANTMOD();
  EXPECT_EQ(SOL_COV(1), 0.0f);

  // A growing plant takes up water and grows the same day.
  IGRO(1) = 1;
  IDC(1) = 4;
  SOL_ZMX(1) = 1000.0f;
  SOL_SUMUL(1) = 1.0f;
  PHU_PLT(1) = 1000.0f;
  TMPAV(1) = 15.0f;
  T_BASE(1) = 5.0f;
  T_OPT(1) = 15.0f;
  TMN(1) = 10.0f;
  HRU_RA(1) = 20.0f;
  EXT_COEF(1) = 0.65f;
  BIO_E(1) = 30.0f;
  STRSA(1) = 1.0f;
  STRSN(1) = STRSP(1) = 1.0f;
  PLANTMOD();
  EXPECT_FLOAT_EQ(PLANT_ET_DAY, 4.0f);
  EXPECT_FLOAT_EQ(STSOL_RD(1), 10.0f);
  EXPECT_FLOAT_EQ(PHUACC(1), 0.01f);
  EXPECT_GT(BIO_MS(1), 100.0f);
}
