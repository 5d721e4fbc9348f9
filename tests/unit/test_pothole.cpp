// The pothole of an HRU through one day: the cone's surface area, the
// capture of the drained share of the runoff and its loads, the released
// pothole, the spill, the settling by class, the tile outflow with its share
// of every pool, the seepage waiting for the next day, the evaporation, the
// watershed totals and the day's line of output.pot. Values worked by hand.
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "hru_process_fixture.hpp"
#include "io/output_units.hpp"
#include "land/summation/water_body_record.hpp"
#include "land/water_bodies/pothole.hpp"

using namespace okav;

namespace {

struct Pothole : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    HRU_HA(1) = 1.0f;
    HRU_SLP(1) = 1e-4f;  // flat: a few mm already cover the whole HRU
    POT_FR(1) = 0.5f;
    POT_VOLXMM(1) = 1000.0f;
    IMP_TRIG(1) = 0;
    POT_EVAP_LAI_MAX = 3.0f;
    LAIDAY(1) = 3.0f;  // no evaporation unless a test lowers the canopy
    POT_K(1) = -1.0f;
    SOL_K(1, 1) = 0.0f;  // and no seepage
    SOL_NLY(1) = 3;
    SOL_ST(1, 1) = 10.0f;
    SOL_ST(2, 1) = 20.0f;
    SOL_ST(3, 1) = 30.0f;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    PRINT_FREQ_OPTION = 1;
  }
};

TEST_F(Pothole, TheSurfaceIsThatOfACone) {
  struct Case {
    float volume, ha, slope, area, tol;
  };
  for (const Case c : {Case{10.0f, 100.0f, 0.02f, 1.9175f, 2e-4f},
                       Case{1e-7f, 100.0f, 0.02f, 8.9e-6f, 1e-7f},   // a trace keeps its area
                       Case{0.0f, 100.0f, 0.02f, 0.001f, 0.0f},      // the floor
                       Case{0.0f, 0.0005f, 0.02f, 0.0005f, 0.0f},    // capped by a tiny HRU
                       Case{500.0f, 10.0f, 1e-4f, 10.0f, 0.0f}}) {   // a flat HRU covered
    SCOPED_TRACE(c.volume);
    EXPECT_NEAR(pothole_surface_area(c.volume, c.ha, c.slope), c.area, c.tol);
  }
}

TEST_F(Pothole, TakesItsShareOfTheRunoffUnlessReleased) {
  POT_FR(1) = 0.25f;
  for (const int trig : {0, 2, 1}) {
    SCOPED_TRACE(trig);
    IMP_TRIG(1) = trig;
    SURQ_DAY = 8.0f;
    QDR(1) = 12.0f;
    POT_VOL(1) = 0.0f;
    POTFLWI(1) = 0.0f;
    POTSA(1) = 0.0f;
    POT_SED(1) = 3.0f;
    POT_CLA(1) = 3.0f;
    SEDYLD(1) = 4.0f;
    CLAYLD(1) = 4.0f;
    POT_NO3(1) = 0.0f;
    HRU_HA(1) = 40.0f;
    SURQNO3(1) = 2.0f;
    LATNO3(1) = 2.0f;
    POTHOLE();
    if (trig == 1) {
      // The released pothole takes nothing: the runoff stays with the HRU.
      EXPECT_EQ(SURQ_DAY, 8.0f);
      EXPECT_EQ(QDR(1), 12.0f);
      EXPECT_EQ(POT_VOL(1), 0.0f);
      EXPECT_EQ(POTFLWI(1), 0.0f);
      EXPECT_EQ(POTSA(1), 0.0f);
      EXPECT_EQ(POT_SED(1), 3.0f);
      EXPECT_EQ(SEDYLD(1), 4.0f);
      EXPECT_EQ(SURQNO3(1), 2.0f);
      EXPECT_EQ(POT_NO3(1), 0.0f);
    } else {
      EXPECT_FLOAT_EQ(SURQ_DAY, 6.0f);
      EXPECT_FLOAT_EQ(QDR(1), 10.0f);
      EXPECT_FLOAT_EQ(POT_VOL(1), 2.0f);
      EXPECT_FLOAT_EQ(POTFLWI(1), 2.0f);
      EXPECT_GT(POTSA(1), 0.0f);
      EXPECT_FLOAT_EQ(POTSEDI(1), 4.0f);  // held plus captured
      EXPECT_FLOAT_EQ(POTCLAI(1), 4.0f);
      EXPECT_FLOAT_EQ(SEDYLD(1), 3.0f);
      EXPECT_FLOAT_EQ(CLAYLD(1), 3.0f);
      // 2 kg/ha over the 10 drained ha; no lateral water is captured.
      EXPECT_FLOAT_EQ(POT_NO3(1), 20.0f);
      EXPECT_FLOAT_EQ(SURQNO3(1), 1.5f);
      EXPECT_EQ(LATNO3(1), 2.0f);
    }
  }
}

TEST_F(Pothole, SpillsAboveItsMaximumWithTheSameShareOfEveryPool) {
  // 50 mm held, 40 mm at most, 50 ha: 10 mm spill, a share of 0.2.
  HRU_HA(1) = 50.0f;
  POT_VOL(1) = 50.0f;
  POT_VOLXMM(1) = 40.0f;
  POT_NO3(1) = 10.0f;
  POT_SOLP(1) = 5.0f;
  SURQ_DAY = 0.0f;
  QDR(1) = 1.0f;
  POTHOLE();
  EXPECT_FLOAT_EQ(QDR(1), 11.0f);
  EXPECT_FLOAT_EQ(POT_VOL(1), 40.0f);
  EXPECT_FLOAT_EQ(POT_NO3(1), 8.0f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.04f);
  EXPECT_FLOAT_EQ(POT_SOLP(1), 4.0f);
  EXPECT_FLOAT_EQ(SURQSOLP(1), 0.02f);
  EXPECT_FLOAT_EQ(POT_OUT_DAY, 10.0f);
  EXPECT_EQ(SURQ_DAY, 0.0f);  // the spill joins the water yield only

  // Exactly full: nothing spills.
  QDR(1) = 1.0f;
  POTHOLE();
  EXPECT_EQ(QDR(1), 1.0f);
  EXPECT_EQ(POT_OUT_DAY, 0.0f);
}

TEST_F(Pothole, ClayAndSiltStayInSuspensionByTheSettlingDepth) {
  struct Case {
    float d, clay, silt;
  };
  for (const Case c : {Case{0.1f, 0.005f, 0.00005f}, Case{1.0f, 0.05f, 0.0005f},
                       Case{10.0f, 0.5f, 0.005f}, Case{20.0f, 0.75f, 0.01f},
                       Case{100.0f, 0.95f, 0.05f}, Case{1000.0f, 0.995f, 0.5f},
                       Case{2000.0f, 0.9975f, 0.75f}}) {
    SCOPED_TRACE(c.d);
    EXPECT_FLOAT_EQ(pothole_clay_factor(c.d), c.clay);
    EXPECT_FLOAT_EQ(pothole_silt_factor(c.d), c.silt);
    EXPECT_FLOAT_EQ(0.75f * pothole_clay_factor(c.d), 0.75f * c.clay);
  }
}

TEST_F(Pothole, OnASpillDayTheSedimentFollowsItsClasses) {
  // 200 mm on 1 flat ha, 100 mm at most: half spills, and the 100 mm left
  // give a settling depth of 10. Clay 1 t, silt 1 t, sediment 2 t.
  POT_VOL(1) = 200.0f;
  POT_VOLXMM(1) = 100.0f;
  POT_SED(1) = 2.0f;
  POT_CLA(1) = 1.0f;
  POT_SIL(1) = 1.0f;
  POT_ORGN(1) = 4.0f;
  SURQ_DAY = 0.0f;
  POTHOLE();
  EXPECT_FLOAT_EQ(POT_CLA(1), 0.25f);
  EXPECT_FLOAT_EQ(POT_SIL(1), 0.0025f);
  EXPECT_FLOAT_EQ(POT_SED(1), 0.2525f);
  EXPECT_FLOAT_EQ(POT_SEDOUT_DAY, 1.0f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 1.0f);
  EXPECT_FLOAT_EQ(POT_CLA_OUT_DAY, 0.5f);
  // Half of the organic N spills, the rest keeps 0.75 x 0.5 of itself.
  EXPECT_FLOAT_EQ(SEDORGN(1), 2.0f);
  EXPECT_FLOAT_EQ(POT_ORGN(1), 0.75f);
  EXPECT_EQ(POT_SAN(1) + POT_SAG(1) + POT_LAG(1), 0.0f);

  // Water without class sediment keeps its total.
  for (Array1<float>* y : RealArrays1{&SEDYLD, &SANYLD, &SILYLD, &CLAYLD, &SAGYLD, &LAGYLD}) (*y)(1) = 0.0f;
  POT_SED(1) = 0.3f;
  POT_CLA(1) = POT_SIL(1) = 0.0f;
  POTHOLE();
  EXPECT_FLOAT_EQ(POT_SED(1), 0.3f);
}

TEST_F(Pothole, SeepsThroughItsBottomAndEvaporatesUnderALowCanopy) {
  // A surface of 0.2 ha on a 10 ha HRU: the volume of a cone of 2000 m2.
  HRU_HA(1) = 10.0f;
  HRU_SLP(1) = 0.02f;
  const double p = 2000.0 / 3.1416;
  const double v_m3 = std::pow(p, 1.0 / 0.6666) * 3.1416 * 0.02 / 3.0;
  POT_VOL(1) = static_cast<float>(v_m3 / 100.0);
  ASSERT_NEAR(pothole_surface_area(POT_VOL(1), 10.0f, 0.02f), 0.2f, 1e-5f);
  POT_K(1) = 0.5f;
  SURQ_DAY = 0.0f;
  POTHOLE();
  EXPECT_NEAR(POT_SEEP_DAY, 0.24f, 2e-5f);
  EXPECT_EQ(POT_SEEP(1), POT_SEEP_DAY);
  EXPECT_FLOAT_EQ(SOL_SW(1), 60.0f);

  // Without its own conductivity the bottom takes the top soil layer's.
  struct Case {
    float k, sol_k, lai, pet, seepage, evaporation;
  };
  HRU_HA(1) = 1.0f;
  HRU_SLP(1) = 1e-4f;  // 1 ha of water surface
  for (const Case c : {Case{0.0f, 0.05f, 1.5f, 4.0f, 1.2f, 2.0f},
                       Case{-1.0f, 0.05f, 0.0f, 4.0f, 1.2f, 4.0f},
                       Case{0.01f, 5.0f, 3.0f, 4.0f, 0.24f, 0.0f}}) {
    SCOPED_TRACE(c.lai);
    POT_VOL(1) = 10.0f;
    POT_K(1) = c.k;
    SOL_K(1, 1) = c.sol_k;
    LAIDAY(1) = c.lai;
    PET_DAY = c.pet;
    POTHOLE();
    EXPECT_FLOAT_EQ(POT_SEEP_DAY, c.seepage);
    EXPECT_FLOAT_EQ(POT_EVAP_DAY, c.evaporation);
    EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f - c.seepage - c.evaporation);
    EXPECT_EQ(POT_PCP_DAY, 0.0f);
  }

  // Evaporation larger than the water left after the seepage empties the
  // pothole.
  POT_VOL(1) = 1.0f;
  POT_K(1) = 0.01f;
  LAIDAY(1) = 0.0f;
  POTHOLE();
  EXPECT_GT(POT_SEEP_DAY, 0.1f);
  EXPECT_FLOAT_EQ(POT_EVAP_DAY + POT_SEEP_DAY, 1.0f);
  EXPECT_EQ(POT_VOL(1), 0.0f);
}

// The same pothole, a cone of 2000 m2 holding its water, in a small and a
// large HRU: the water over its surface evaporates at the potential rate
// (half of it under half the canopy limit), 2 mm over 0.2 ha whatever the
// HRU's area, and the clay settles by the depth the water stands there.
TEST_F(Pothole, EvaporatesAndSettlesByItsOwnSurfaceWhateverTheHruSize) {
  HRU_SLP(1) = 0.02f;
  const double p = 2000.0 / 3.1416;
  const double v_m3 = std::pow(p, 1.0 / 0.6666) * 3.1416 * 0.02 / 3.0;
  const double depth_mm = v_m3 / (10.0 * 0.2);  // about 168 mm over the 0.2 ha
  LAIDAY(1) = 1.5f;
  PET_DAY = 4.0f;
  for (const float ha : {10.0f, 1000.0f}) {
    SCOPED_TRACE(ha);
    HRU_HA(1) = ha;
    POT_VOL(1) = static_cast<float>(v_m3 / (10.0 * static_cast<double>(ha)));
    POT_CLA(1) = POT_SED(1) = 1.0f;
    SURQ_DAY = 0.0f;
    POTHOLE();
    EXPECT_NEAR(static_cast<double>(POT_EVAP_DAY) * 10.0 * static_cast<double>(ha),
                2.0 * 0.2 * 10.0, 4e-3);  // m3
    EXPECT_NEAR(POT_CLA(1), 1.0 - 5.0 / (depth_mm / 10.0), 1e-4);
    EXPECT_NEAR(POT_SED(1), POT_CLA(1), 1e-6);
  }
  // A pothole that covers its HRU evaporates the whole rate.
  HRU_HA(1) = 1.0f;
  HRU_SLP(1) = 1e-4f;
  POT_VOL(1) = 10.0f;
  POTHOLE();
  EXPECT_FLOAT_EQ(POT_EVAP_DAY, 2.0f);
  EXPECT_FLOAT_EQ(pothole_evaporation(1.5f, 4.0f, 0.5f, 2.0f), 0.5f);
  EXPECT_FLOAT_EQ(pothole_ponded_depth(10.0f, 2.0f, 0.5f), 40.0f);
}

TEST_F(Pothole, TheTileWaterTakesItsShareOfTheVolumeItDrains) {
  // 10 mm held on a flat ha (settling depth 1: clay keeps 0.05).
  struct Case {
    float tile, share;
  };
  for (const Case c : {Case{2.0f, 0.2f}, Case{6.0f, 0.6f}, Case{12.0f, 1.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.tile);
    POT_VOL(1) = 10.0f;
    POT_TILEMM(1) = c.tile;
    POT_NO3(1) = 10.0f;
    POT_SOLP(1) = 5.0f;
    POT_CLA(1) = 2.0f;
    POT_SED(1) = 2.0f;
    SURQNO3(1) = SURQSOLP(1) = SEDYLD(1) = CLAYLD(1) = 0.0f;
    QDR(1) = 0.0f;
    SURQ_DAY = 0.0f;
    POTHOLE();
    const float tile = std::fmin(c.tile, 10.0f);
    EXPECT_FLOAT_EQ(TILEQ(1), tile);
    EXPECT_FLOAT_EQ(QDR(1), tile);
    EXPECT_FLOAT_EQ(POT_OUT_DAY, tile);
    EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f - tile);
    EXPECT_FLOAT_EQ(SURQNO3(1), 10.0f * c.share);
    EXPECT_FLOAT_EQ(POT_NO3(1), 10.0f * (1.0f - c.share));
    EXPECT_FLOAT_EQ(SURQSOLP(1), 5.0f * c.share);
    EXPECT_FLOAT_EQ(CLAYLD(1), 0.1f * c.share);
    EXPECT_FLOAT_EQ(POT_CLA_OUT_DAY, 0.1f * c.share);
    EXPECT_FLOAT_EQ(SEDYLD(1), 0.1f * c.share);
    EXPECT_FLOAT_EQ(POT_SEDOUT_DAY, 0.1f * c.share);
    EXPECT_NEAR(POT_SED(1), 0.1f * (1.0f - c.share), 1e-8f);
  }
}

TEST_F(Pothole, AddsItsFluxesToTheWatershedTotalsInPrintedYears) {
  HRU_DAFR(1) = 0.5f;
  SKIP_YEARS = 2;
  POT_VOLXMM(1) = 15.0f;
  POT_TILEMM(1) = 3.0f;
  POT_K(1) = 0.01f;
  LAIDAY(1) = 1.5f;
  PET_DAY = 4.0f;
  PRECIP_DAY = 30.0f;
  auto day = [] {
    POT_VOL(1) = 0.0f;
    SURQ_DAY = 40.0f;
    POTHOLE();
  };
  YEAR_INDEX = 2;
  day();
  IMP_TRIG(1) = 1;
  YEAR_INDEX = 3;
  day();
  for (const float t : {WSHD_POT_TILE, WSHD_POT_SPILL, WSHD_POT_EVAP, WSHD_POT_SEEP, WSHD_POT_PCP})
    EXPECT_EQ(t, 0.0f);
  IMP_TRIG(1) = 0;
  day();
  EXPECT_FLOAT_EQ(WSHD_POT_TILE, 1.5f);
  EXPECT_FLOAT_EQ(WSHD_POT_SPILL, 2.5f);
  EXPECT_FLOAT_EQ(WSHD_POT_EVAP, 1.0f);
  EXPECT_FLOAT_EQ(WSHD_POT_SEEP, 0.12f);
  EXPECT_FLOAT_EQ(WSHD_POT_PCP, 15.0f);
}

// The day's line waits for the close of the day's commands and starts from
// the volume the day began with: day 100 takes 20 mm into an empty
// pothole, spills 5, drains 3 to the tile, seeps 0.24 and evaporates 2; day
// 101 the pothole is released (no line); day 102 starts from day 100's end.
TEST_F(Pothole, WritesOneLineAWorkedDay) {
  okav_test::ScratchDir dir("pothole");
  const std::string path = (dir.path() / "output.pot").string();
  ASSERT_TRUE(io::POTHOLE_FILE.open(path));
  POTHOLE_PRINT_FLAG = 1;
  SUBNUM(1) = "00012";
  HRUNO(1) = "0003";
  CUR_YEAR = 2001;
  POT_VOLXMM(1) = 15.0f;
  POT_TILEMM(1) = 3.0f;
  POT_K(1) = 0.01f;
  PET_DAY = 4.0f;
  DAY_OF_YEAR = 100;
  SURQ_DAY = 40.0f;
  LAIDAY(1) = 1.5f;
  POTHOLE();
  POTFLWI(1) = 0.0f;  // the HRU's day ends
  write_pothole_lines();
  DAY_OF_YEAR = 101;
  IMP_TRIG(1) = 1;
  POTHOLE();
  write_pothole_lines();
  DAY_OF_YEAR = 102;
  IMP_TRIG(1) = 0;
  SURQ_DAY = 0.0f;
  LAIDAY(1) = 3.0f;
  POTHOLE();
  write_pothole_lines();
  io::POTHOLE_FILE.close();
  POTHOLE_PRINT_FLAG = 0;
  std::ifstream in(path, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(),
            "0003 00012  100 2001      0.00      1.00      5.00      0.24      2.00     60.00      3.00      9.76      1.00\n"
            "0003 00012  102 2001      9.76      1.00      0.00      0.24      0.00     60.00      3.00      6.52      1.00\n");
}

// One day of a pothole holding 4 mm, worked by hand: the full top layer
// pushes 1 mm into it before its routine, the rain's 12 mm of runoff gives
// it 6 (half the HRU drains to it), it drains 3 mm to its tile, seeps 0.24
// and evaporates 2, and run-on of a landscape routing brings 0.5 mm after
// the HRU's day. Both records book the same day: output.wtr's inflow is
// 7.5 mm (the month's sums too), its outflow 3, and output.pot's line runs
// from the 4 mm the day began with to the 6.26 mm it ends with.
TEST_F(Pothole, BothRecordsBookTheWholeDay) {
  okav_test::ScratchDir dir("pothole");
  const std::string pot = (dir.path() / "output.pot").string(), wtr = (dir.path() / "output.wtr").string();
  ASSERT_TRUE(io::POTHOLE_FILE.open(pot));
  ASSERT_TRUE(io::WTR_OUT_FILE.open(wtr));
  POTHOLE_PRINT_FLAG = 1;
  SUBNUM(1) = "00001";
  HRUNO(1) = "0001";
  CUR_YEAR = 2001;
  DAY_OF_YEAR = CALENDAR_DAY = 150;
  CMD_NUM1 = 1;
  POT_VOL(1) = 4.0f;
  POT_VOLXMM(1) = 15.0f;
  POT_TILEMM(1) = 3.0f;
  POT_K(1) = 0.01f;
  PET_DAY = 4.0f;
  LAIDAY(1) = 1.5f;
  WTRMON(19, 1) = 0.0f;
  list_pothole_hrus();  // as start-up lists them: the close of the day visits HRU 1

  fill_pothole(1, 1.0f);  // saturation excess of the top layer
  PRECIP_DAY = SUBP(1) = 30.0f;
  SURQ_DAY = 12.0f;
  QDR(1) = 12.0f;
  POTHOLE();
  EXPECT_FLOAT_EQ(QDR(1), 12.0f - 6.0f + 3.0f);  // the tile water joins the yield
  EXPECT_FLOAT_EQ(POTFLWI(1), 7.0f);
  IMPNDDAY();
  WTRMON(19, 1) += POTFLWI(1);  // the HRU's day summed ...
  POTFLWI(1) = 0.0f;            // ... and its inflow terms cleared
  fill_pothole(1, 0.5f);        // run-on after the HRU's day
  close_water_body_day();
  io::POTHOLE_FILE.close();
  io::WTR_OUT_FILE.close();
  POTHOLE_PRINT_FLAG = 0;

  EXPECT_FLOAT_EQ(WTRMON(19, 1), 7.5f);
  EXPECT_EQ(POTFLWI(1), 0.0f);
  EXPECT_FLOAT_EQ(POT_VOL(1), 6.26f);
  std::ifstream p(pot), w(wtr);
  std::string line;
  ASSERT_TRUE(std::getline(p, line));
  EXPECT_EQ(line,
            "0001 00001  150 2001      4.00      1.00      0.00      0.24      2.00     60.00      3.00      6.26      1.00");
  EXPECT_FALSE(std::getline(p, line));
  ASSERT_TRUE(std::getline(w, line));
  ASSERT_EQ(line.size(), 444u);
  // Values 29-37: rain on the pothole, inflow, sediment in, evaporation,
  // seepage, outflow, sediment out, volume and surface area at the day's end.
  EXPECT_EQ(line.substr(44 + 280, 90), "     0.000     7.500     0.000     2.000     0.240     3.000     0.000"
                                       "0.6260E+01     1.000");
  EXPECT_FALSE(std::getline(w, line));
}

// Over a day that captures, spills, settles, drains, seeps and evaporates,
// every pool closes: held + captured = spilled and drained + settled or
// lost + end, nothing settling below 0 nor more than was held.
TEST_F(Pothole, EveryPoolClosesOverTheDay) {
  HRU_HA(1) = 4.0f;
  HRU_SLP(1) = 0.05f;
  POT_VOL(1) = 6.0f;
  POT_VOLXMM(1) = 9.0f;
  POT_TILEMM(1) = 1.5f;
  POT_K(1) = 0.3f;
  POT_NO3L(1) = 0.1f;
  POT_SOLPL(1) = 0.2f;
  LAIDAY(1) = 1.0f;
  PET_DAY = 5.0f;
  SURQ_DAY = 12.0f;
  QDR(1) = 14.0f;
  POT_SED(1) = 0.4f;
  POT_CLA(1) = 0.4f;
  SEDYLD(1) = 1.0f;
  SANYLD(1) = 0.2f;
  SILYLD(1) = 0.3f;
  CLAYLD(1) = 0.4f;
  SAGYLD(1) = 0.05f;
  LAGYLD(1) = 0.05f;
  Array1<float>* pools[] = {&POT_NO3, &POT_SOLP, &POT_ORGN, &POT_ORGP, &POT_MPS, &POT_MPA};
  Array1<float>* loads[] = {&SURQNO3, &SURQSOLP, &SEDORGN, &SEDORGP, &SEDMINPS, &SEDMINPA};
  double start[6], load_start[6];
  for (int k = 0; k < 6; ++k) {
    (*pools[k])(1) = 1.0f + static_cast<float>(k);
    (*loads[k])(1) = 0.5f + 0.1f * static_cast<float>(k);
    start[k] = (*pools[k])(1);
    load_start[k] = (*loads[k])(1);
  }
  auto dbl = [](float v) { return static_cast<double>(v); };
  const double vol_start = POT_VOL(1), sed_start = POT_SED(1), sedyld_start = SEDYLD(1);
  const double qdr_start = QDR(1), surq_start = SURQ_DAY;
  POTHOLE();
  // Water: the captured runoff in, the spill and tile out into the water
  // yield, the seepage waiting, the evaporation.
  const double captured_water = surq_start - dbl(SURQ_DAY);
  EXPECT_NEAR(captured_water + vol_start,
              dbl(POT_OUT_DAY) + dbl(POT_SEEP(1)) + dbl(POT_EVAP_DAY) + dbl(POT_VOL(1)), 1e-5);
  EXPECT_NEAR(dbl(QDR(1)) - qdr_start, dbl(POT_OUT_DAY) - captured_water, 1e-5);
  EXPECT_GT(POT_OUT_DAY, 1.5f);  // it spilled too
  // Sediment.
  const double captured = sedyld_start * 0.5;
  const double settled = sed_start + captured - dbl(POT_SEDOUT_DAY) - dbl(POT_SED(1));
  EXPECT_NEAR(dbl(SEDYLD(1)), sedyld_start * 0.5 + dbl(POT_SEDOUT_DAY), 1e-6);
  EXPECT_GE(settled, -1e-6);
  EXPECT_LE(settled, sed_start + captured + 1e-6);
  // Nutrients: what the load lost went in, what came back came out.
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const double in = load_start[k] * 0.5 * 4.0;
    const double back = (dbl((*loads[k])(1)) - load_start[k] * 0.5) * 4.0;
    const double lost = start[k] + in - back - dbl((*pools[k])(1));
    EXPECT_GT(back, 0.0);
    EXPECT_GE(lost, -1e-5);
    EXPECT_LE(lost, start[k] + in + 1e-5);
  }
}

}  // namespace

namespace {

// The pothole worked step by step: a flat HRU of 1 ha whose pothole covers
// it once it holds a few mm, 24 steps a day, nothing flowing in, seeping,
// evaporating or draining unless a test says so.
struct PotholeSteps : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 3, .steps = 24});
    HRU_COUNT = 1;
    SUBBASIN_COUNT = 1;
    HRU_SUB(1) = 1;
    CUR_HRU = 1;
    HRU_DAFR(1) = 1.0f;
    HRU_HA(1) = 1.0f;
    HRU_SLP(1) = 1e-4f;
    POT_FR(1) = 0.5f;
    POT_VOLX(1) = 1e6f;
    POT_EVAP_LAI_MAX = 3.0f;
    LAIDAY(1) = 3.0f;
    EVPOT(1) = 0.5f;
    SOL_NLY(1) = 3;
    SOL_SUMFC(1) = 100.0f;
    for (int l = 1; l <= 3; ++l) {
      SOL_Z(l, 1) = 100.0f * static_cast<float>(l);
      SOL_POR(l, 1) = 0.5f;
      SOL_ST(l, 1) = 10.0f;
    }
    SOL_SW(1) = 30.0f;
    YEAR_INDEX = 1;
    STEPS_PER_DAY = 24;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
};

TEST_F(PotholeSteps, ClaySiltAndNitrateLeaveStepByStep) {
  // 1000 m3 on 1 ha: 100 mm deep, which keeps 1 - (5/24)/100 of the clay
  // and 1 - (500/24)/100 of the silt a step; nitrate loses 1/24 a step.
  POT_VOL(1) = 100.0f;
  POT_CLA(1) = 1.0f;
  POT_SIL(1) = 1.0f;
  POT_SED(1) = 2.0f;
  POT_NO3(1) = 1.0f;
  POT_NO3L(1) = 1.0f;
  POTHOLEHR();
  EXPECT_NEAR(POT_CLA(1), std::pow(0.997917, 24.0), 1e-5);
  EXPECT_NEAR(POT_SIL(1), std::pow(0.791667, 24.0), 1e-5);
  EXPECT_NEAR(POT_SED(1), POT_CLA(1) + POT_SIL(1), 1e-6);
  EXPECT_NEAR(POT_NO3(1), std::pow(23.0 / 24.0, 24.0), 1e-5);  // about 0.36
  EXPECT_FLOAT_EQ(POT_VOL(1), 100.0f);
}

TEST_F(PotholeSteps, TakesEachStepsShareAndSpillsAboveItsLargestVolume) {
  // One step a day on 2 ha: the pothole's share of every flow and load;
  // 200 m3 held, at most 200 m3.
  STEPS_PER_DAY = 1;
  HRU_HA(1) = 2.0f;
  POT_VOL(1) = 10.0f;      // 200 m3
  POT_VOLX(1) = 200.0f;
  HHQDAY(1) = 5.0f;        // 2.5 mm captured: 50 m3
  LATQ(1) = 2.0f;
  GW_Q(1) = 0.0f;          // and 1 mm of lateral flow: 20 m3 more
  HHSEDY(1, 1) = 0.4f;
  CLAYLD(1) = 0.4f;
  SURQNO3(1) = 1.0f;
  LATNO3(1) = 1.0f;
  POT_NO3(1) = 0.0f;
  POTHOLEHR();
  EXPECT_FLOAT_EQ(POTFLWI(1), 3.5f);
  EXPECT_FLOAT_EQ(LATQ(1), 1.0f);
  // 270 m3 held before the spill: 70 m3 (3.5 mm) spill, f = 70 / 270.
  const float f = 70.0f / 270.0f;
  EXPECT_FLOAT_EQ(HHQDAY(1), 2.5f + 3.5f);
  EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f);
  EXPECT_FLOAT_EQ(POT_OUT_DAY, 3.5f);
  EXPECT_FLOAT_EQ(POTSEDI(1), 0.2f);
  EXPECT_FLOAT_EQ(POT_SEDOUT_DAY, 0.2f * f);
  EXPECT_FLOAT_EQ(HHSEDY(1, 1), 0.2f + 0.2f * f);
  // Each step takes its own nitrate: 2 kg/ha x 1 drained ha, f of it back.
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.5f + 2.0f * f / 2.0f);
  EXPECT_FLOAT_EQ(LATNO3(1), 0.5f);
}

TEST_F(PotholeSteps, SeepsForTheNextDayAsFarAsTheProfileHasRoom) {
  // 1 ha of water surface, top layer 10 mm/h, 24 steps: 100 m3 (10 mm) a
  // step into a dry profile, waiting in POT_SEEP for the next day. The
  // three layers (50 mm of pores, 10 mm held each) have room for 120 mm:
  // the rest stays in the pothole, and the soil is left as it was.
  POT_VOL(1) = 500.0f;
  SOL_K(1, 1) = 10.0f;
  POTHOLEHR();
  EXPECT_FLOAT_EQ(POT_SEEP(1), 120.0f);
  EXPECT_FLOAT_EQ(POT_SEEP_DAY, 120.0f);
  EXPECT_FLOAT_EQ(POT_VOL(1), 380.0f);
  EXPECT_FLOAT_EQ(SOL_ST(1, 1), 10.0f);
  EXPECT_FLOAT_EQ(SOL_SW(1), 30.0f);

  // One step a day, 0.625 mm/h: 15 mm into a dry profile, less into a
  // wetter one (field capacity 100 mm); layers holding 45 mm have 15 mm
  // of room for 20 mm.
  STEPS_PER_DAY = 1;
  struct Case {
    float sw, fill, k, seep;
  };
  for (const Case c : {Case{30.0f, 10.0f, 0.625f, 15.0f}, Case{49.9f, 10.0f, 0.625f, 15.0f},
                       Case{50.0f, 10.0f, 0.625f, 7.5f}, Case{75.0f, 10.0f, 0.625f, 3.75f},
                       Case{100.0f, 10.0f, 0.625f, 0.0f},
                       Case{30.0f, 45.0f, 20.0f / 24.0f, 15.0f}}) {
    SCOPED_TRACE(c.sw);
    POT_SEEP(1) = 0.0f;
    POT_VOL(1) = 500.0f;
    for (int l = 1; l <= 3; ++l) SOL_ST(l, 1) = c.fill;
    SOL_SW(1) = c.sw;
    SOL_K(1, 1) = c.k;
    POTHOLEHR();
    EXPECT_NEAR(POT_SEEP(1), c.seep, 1e-4f);
    EXPECT_NEAR(POT_VOL(1), 500.0f - c.seep, 1e-3f);
  }
}

TEST_F(PotholeSteps, EvaporatesDrainsToItsTileAndWritesEachStep) {
  okav_test::ScratchDir dir("pothole_steps");
  const std::string path = (dir.path() / "output.pot").string();
  ASSERT_TRUE(io::POTHOLE_FILE.open(path));
  POTHOLE_PRINT_FLAG = 1;
  PRINT_FREQ_OPTION = 3;
  DAY_OF_YEAR = 45;
  STEPS_PER_DAY = 2;
  // 100 m3 on 1 ha, 20 m3 of tile a day: 10 m3 a step, a tenth of the
  // nitrate in the first step. Evaporation (1 - 1.5/3) x 6 x 0.5 / 2 mm
  // over 1 ha: 7.5 m3 a step.
  POT_FR(1) = 0.0f;  // nothing flows in, so the tile's return is not taken again
  POT_VOL(1) = 10.0f;
  POT_TILE(1) = 20.0f;
  POT_NO3(1) = 5.0f;
  LAIDAY(1) = 1.5f;
  PET_DAY = 6.0f;
  POTHOLEHR();
  io::POTHOLE_FILE.close();
  POTHOLE_PRINT_FLAG = 0;
  EXPECT_FLOAT_EQ(POT_VOL(1), (100.0f - 2 * 17.5f) / 10.0f);
  EXPECT_FLOAT_EQ(POT_EVAP_DAY, 1.5f);
  EXPECT_FLOAT_EQ(POT_OUT_DAY, 2.0f);
  EXPECT_FLOAT_EQ(WSHD_POT_TILE, 2.0f);
  EXPECT_FLOAT_EQ(WSHD_POT_EVAP, 1.5f);
  // 10 / 92.5 of the nitrate in step 1, 10 / 75 of the rest in step 2.
  const float left = 5.0f * (1.0f - 10.0f / 92.5f) * (1.0f - 10.0f / 75.0f);
  EXPECT_NEAR(POT_NO3(1), left, 1e-5f);
  EXPECT_NEAR(SURQNO3(1), 5.0f - left, 1e-5f);
  EXPECT_FLOAT_EQ(HHQDAY(1), 1.0f);
  std::ifstream in(path, std::ios::binary);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(),
            "  45   1   1   1     92.50      1.00      0.00      0.00      7.50     30.00      0.00      0.00      0.00      0.00      0.00\n"
            "  45   1   1   2     75.00      1.00      0.00      0.00      7.50     30.00      0.00      0.00      0.00      0.00      0.00\n");
}

}  // namespace
