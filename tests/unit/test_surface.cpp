// The surface day of an HRU: the order and gates of its steps, the water it
// moves itself (overland inflow, retention irrigation, irrigation runoff),
// the day's water balance and the snow-band record of output.snw.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "surface_fixture.hpp"

using namespace okav;
using okav_test::SurfaceDay;

namespace {
struct Surface : SurfaceDay {
  void SetUp() override {
    SurfaceDay::SetUp();
    CUR_MONTH = 2;
    AMP_R(2, 1) = 0.3f;
    IDG(6) = 6;
    RNDSEED(6, 1) = 12345;
    IDG(4) = 4;  // the erosion index's half-hour stream
    RNDSEED(4, 1) = 54321;
    CN_METHOD_OPTION = 1;
    SCI(1) = 50.0f;  // curve number 25400 / 304
    SOL_TMP(2, 1) = 5.0f;
    BRT(1) = 0.5f;
    TCONC(1) = 2.0f;
    SNOW_COVER_FULL_MM = 1.0f;
    band_parameters(4.5f, 4.5f);
    TMPAV(1) = 10.0f;
    TMX(1) = 0.0f;  // no melt unless a case asks for it
    SOL_NLY(1) = 3;
    for (int ly = 1; ly <= 3; ++ly) SOL_UL(ly, 1) = 30.0f;
  }
  // The HRU's daily reset: the day's precipitation, nothing else yet.
  static void new_day(float precip) {
    SUBP(1) = PRECIP_DAY = precip;
    SURFQ(1) = 0.0f;
    SURQ_DAY = PEAK_FLOW_RATE = TLOSS_DAY = HALFHR_RAIN_FRAC_DAY = 0.0f;
    SNOFALL_DAY = SNOMELT_DAY = CRACK_VOL_DAY = 0.0f;
    HHQDAY = 0.0f;
    UBNRUNOFF = 0.0f;
  }
};
}  // namespace

TEST_F(Surface, DayBalancesWithCanopySnowAndLag) {
  IDPLT(1) = 1;
  BLAI(1) = 4.0f;
  CANMX(1) = 3.0f;
  LAIDAY(1) = 4.0f;
  TMX(1) = 8.0f;  // 4.5 x (9 - 0.5) melts all of the 10 mm pack
  SNO_HRU(1) = 10.0f;
  OVRLND(1) = 5.0f;
  QIRD(1) = 1.5f;
  SURF_BS(1, 1) = 2.0f;
  new_day(60.0f);
  SURFACE();
  // 60 mm of rain + 10 mm of snow + 5 mm from upslope = 3 mm on the canopy
  // + the day's water, which is runoff and infiltration.
  EXPECT_FLOAT_EQ(CANSTOR(1), 3.0f);
  EXPECT_EQ(SNO_HRU(1), 0.0f);
  EXPECT_FLOAT_EQ(PRECIP_DAY, 72.0f);
  const float s = 25400.0f / CNDAY(1) - 254.0f;
  const float q = (72.0f - 0.2f * s) * (72.0f - 0.2f * s) / (72.0f + 0.8f * s);
  EXPECT_NEAR(SURFQ(1), q + 1.5f, 1e-4f);  // with the irrigation runoff
  EXPECT_EQ(QIRD(1), 0.0f);
  // Runoff generated + store before = runoff reaching the channel + store.
  EXPECT_NEAR(SURQ_DAY + SURF_BS(1, 1), SURFQ(1) + 2.0f, 1e-4f);
  EXPECT_GT(HALFHR_RAIN_FRAC_DAY, 0.0f);
  EXPECT_GT(PEAK_FLOW_RATE, 0.0f);
  EXPECT_NE(RNDSEED(6, 1), 12345);
}

TEST_F(Surface, GatesOfTheRunoffSteps) {
  // 0.1 mm of water: no runoff volume, the runoff is the irrigation's alone;
  // the lag still runs, and too small a lagged runoff has no peak rate.
  CRACK_FLOW_FLAG = 1;
  SOL_FC(1, 1) = 10.0f;
  CRDEP(1, 1) = 5.0f;
  VOLCR(1, 1) = 2.0f;
  SOL_SUMFC(1) = 10.0f;
  SOL_SW(1) = 8.0f;
  SOL_ST(1, 1) = 0.0f;
  SOL_NLY(1) = 1;
  QIRD(1) = 0.0001f;
  new_day(0.1f);
  SURFACE();
  EXPECT_FLOAT_EQ(CRACK_VOL_DAY, 2.03f);  // crack volume kept up all the same
  EXPECT_FLOAT_EQ(SURFQ(1), 0.0001f);
  EXPECT_GT(SURQ_DAY, 0.0f);
  EXPECT_LE(SURQ_DAY, 0.0001f);
  EXPECT_EQ(PEAK_FLOW_RATE, 0.0f);
  EXPECT_GT(HALFHR_RAIN_FRAC_DAY, 0.0f);  // 0.1 mm is above 0.01 mm
  // No peak rate: no erosion index and no sediment, but the day's cover
  // factor (bare soil without a plant).
  EXPECT_EQ(USLE_EI_DAY, 0.0f);
  EXPECT_EQ(SEDYLD(1), 0.0f);
  EXPECT_FLOAT_EQ(USLE_CFAC(1), 0.8f);

  // A wet day: the cracks take their volume out of the runoff.
  USLE_MULT(1) = 1.0f;
  new_day(80.0f);
  SURFACE();
  EXPECT_GT(USLE_EI_DAY, 0.0f);
  EXPECT_GT(SEDYLD(1), 0.0f);
  const float s = 25400.0f / CNDAY(1) - 254.0f;
  const float q = (80.0f - 0.2f * s) * (80.0f - 0.2f * s) / (80.0f + 0.8f * s);
  EXPECT_NEAR(SURFQ(1), q - CRACK_VOL_DAY, 1e-4f);
}

TEST_F(Surface, RetentionIrrigationFillsTheProfileFromTheTop) {
  subdaily(1, 60, 24);
  RI_LUFLG(1) = 1;
  URBLU(1) = 1;
  FIMP(1) = 0.5f;
  RI_SUBKM(1) = 2.0f;  // the HRU's pervious 0.5 km2 takes a quarter
  SOL_ST(1, 1) = 25.0f;
  SOL_ST(2, 1) = 10.0f;
  SOL_ST(3, 1) = 10.0f;
  // The water falls on the pervious half but enters the soil of the whole
  // 1 km2 HRU: the HRU's quarter of 4000 m3 is 1 mm.
  RI_TOTPVOL(1) = 4000.0f;    // 1 mm: stays in layer 1
  RI_TOTPVOL(2) = 200000.0f;  // 50 mm: more than the room left (44 mm)
  new_day(0.0f);
  RI_SOIL_DAY = 0.0f;  // cleared with the HRU's daily values
  SURFACE();
  EXPECT_EQ(SOL_ST(1, 1), 30.0f);
  EXPECT_EQ(SOL_ST(2, 1), 30.0f);
  EXPECT_EQ(SOL_ST(3, 1), 30.0f);
  EXPECT_EQ(IRMMDT(1), 1.0f);  // the step's depth, all taken up by layer 1
  EXPECT_FLOAT_EQ(IRMMDT(2), 50.0f - 4.0f - 20.0f - 20.0f);  // lost
  // The HRU's record books what the profile took, 1 mm and the 44 mm of
  // room, as water applied to the soil; not what found no room.
  EXPECT_FLOAT_EQ(RI_SOIL_DAY, 1.0f + 44.0f);
  // The same as a volume: the part of the pumped water whose nitrate and
  // soluble P this soil takes.
  EXPECT_FLOAT_EQ(RI_SOIL_M3(1), 45000.0f);
  // 1 mm into layer 1 alone.
  SOL_ST(1, 1) = 25.0f;
  RI_TOTPVOL(2) = 0.0f;
  RI_SOIL_DAY = 0.0f;
  SURFACE();
  EXPECT_FLOAT_EQ(SOL_ST(1, 1), 26.0f);
  EXPECT_FLOAT_EQ(RI_SOIL_DAY, 1.0f);
  EXPECT_FLOAT_EQ(RI_SOIL_M3(1), 1000.0f);
  EXPECT_EQ(SOL_ST(2, 1), 30.0f);

  // A daily run applies none.
  subdaily(0, 0, 0);
  SOL_ST(1, 1) = 25.0f;
  SURFACE();
  EXPECT_EQ(SOL_ST(1, 1), 25.0f);

  // A wholly impervious HRU cannot take the water: the run ends.
  subdaily(1, 60, 24);
  FIMP(1) = 1.0f;
  EXPECT_THROW(SURFACE(), FatalError);
}

TEST_F(Surface, SubDailyDayKeepsCanopyAndIrrigationRunoffInTheBalance) {
  subdaily(2, 60, 24);
  SOL_K(1, 1) = 1.0f;
  SOL_POR(1, 1) = 0.4f;
  SOL_SUMFC(1) = 100.0f;
  SOL_SW(1) = 90.0f;
  WFSH(1) = 50.0f;
  IDPLT(1) = 1;
  BLAI(1) = 4.0f;
  CANMX(1) = 2.0f;
  LAIDAY(1) = 4.0f;
  BRT(1) = 1.0f;
  QIRD(1) = 2.4f;
  for (int k = 2; k <= 25; ++k) PRECIPDT(k) = 1.0f;
  PRECIPDT(12) = 20.0f;
  new_day(43.0f);
  SURFACE();
  // The canopy took 2 mm of the steps and of the day's water.
  EXPECT_FLOAT_EQ(CANSTOR(1), 2.0f);
  EXPECT_FLOAT_EQ(PRECIP_DAY, 41.0f);
  EXPECT_NEAR(step_sum(), PRECIP_DAY, 1e-4f);
  // All runoff is released at once: the irrigation runoff reaches the
  // channel with the steps' runoff.
  EXPECT_GT(SURFQ(1), 2.4f);
  EXPECT_NEAR(SURQ_DAY, SURFQ(1), 1e-4f);
  for (int s = 1; s <= 24; ++s) EXPECT_GE(HHQDAY(s), 0.1f - 1e-6f) << s;
}

TEST_F(Surface, SnowBandRecords) {
  reset_state();
  okav_test::allocate_state({.hru = 2, .subbasin = 1, .layer = 3, .steps = 24});
  HRU_COUNT = 2;
  STEPS_PER_DAY = 0;
  TIME_STEP_OPTION = 0;
  for (int j = 1; j <= 2; ++j) {
    HRU_SUB(j) = 1;
    HRU_KM(j) = 1.0f;
    SUBNUM(j) = "00001";
    BRT(j) = 0.5f;
    SOL_TMP(2, j) = 5.0f;
  }
  HRUNO(1) = "0001";
  HRUNO(2) = "0002";
  band_parameters(6.5f, 2.5f);
  three_bands();
  SNOW_COVER_FULL_MM = 10.0f;
  CALENDAR_DAY = 81;  // melt factor 4.5
  HALFHR_RAIN_FIX_FLAG = 1;
  CUR_MONTH = 2;
  CUR_YEAR = 1995;
  // HRU 1 as in the three-band day; band 4 has no area and band 10 snow
  // that no band step reaches.
  three_band_day(1);
  SNOEB(10, 1) = 1234.5678f;
  // HRU 2: cold and dry bands keep their snow.
  SNOEB(1, 2) = 1.5f;
  SNOEB(2, 2) = 2.25f;
  SNOEB(3, 2) = 100.125f;
  for (int b = 1; b <= 3; ++b) TAVBAND(b, 2) = -5.0f;
  // Packs too deep for the field's three decimals keep its eight columns.
  SNOEB(4, 2) = 12345.678f;
  SNOEB(5, 2) = 2.5e7f;

  okav_test::ScratchDir dir;
  dir.enter();
  io::SNOW_BAND_FILE.open_required("output.snw");
  SNOWBAND_PRINT_FLAG = 1;
  for (int day = 32; day <= 33; ++day) {
    DAY_OF_YEAR = day;
    for (int j = 1; j <= 2; ++j) {
      CUR_HRU = j;
      SUBP(j) = PRECIP_DAY = 11.0f;
      SURFQ(j) = 0.0f;
      SNOFALL_DAY = SNOMELT_DAY = 0.0f;
      SURFACE();
    }
    // Day 33: band 3 of HRU 1 gets 6 mm of snow, the others stay as they are.
    for (int b = 1; b <= 3; ++b) {
      PCPBAND(b, 1) = 0.0f;
      TMXBAND(b, 1) = 0.0f;
    }
    PCPBAND(3, 1) = 6.0f;
  }
  io::SNOW_BAND_FILE.close();

  std::ifstream got("output.snw", std::ios::binary);
  std::ifstream want(std::filesystem::path(OKAV_TEST_DATA) / "surface" / "bands.snw", std::ios::binary);
  std::stringstream g, w;
  g << got.rdbuf();
  w << want.rdbuf();
  EXPECT_EQ(g.str(), w.str());
}
