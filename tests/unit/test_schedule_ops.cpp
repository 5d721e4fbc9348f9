// Scheduled conservation practices: each practice code on its date with the
// curve numbers, erosion factors, drain times and strip values it leaves;
// the forward-only pointer and a practice dated before the run; practices
// that give no value; the grassed waterway's rating table.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

#include "driver/main.hpp"
#include "input/initial_state.hpp"
#include "land/hru_day.hpp"
#include "land/subbasin_day.hpp"
#include "land/practices/practices.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

constexpr int kYear = 2002;

struct ScheduleOps : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 1, .layer = 3, .mgt_ops = 6, .plant_db = 2});
    HRU_COUNT = 1;
    CUR_HRU = 1;
    CUR_YEAR = kYear;
    YEAR_INDEX = 2;
    IOPER(1) = 1;
    // A field of 0.25 km2 on a 4 % slope, 50 m slope length, three layers.
    HRU_KM(1) = 0.25f;
    HRU_SLP(1) = 0.04f;
    SLSUBBSN(1) = 50.0f;
    SOL_NLY(1) = 3;
    SOL_Z(1, 1) = 300.0f;
    SOL_Z(2, 1) = 900.0f;
    SOL_Z(3, 1) = 1500.0f;
    SOL_SUMFC(1) = 100.0f;
    SOL_SUMUL(1) = 150.0f;
    SOL_ROCK(1, 1) = 0.9f;
    USLE_K(1) = 0.3f;
    USLE_P(1) = 0.8f;
    USLE_LS(1) = 0.5f;
    USLE_MULT(1) = SOL_ROCK(1, 1) * USLE_K(1) * USLE_P(1) * USLE_LS(1) * 11.8f;
    T_OV(1) = 0.3f;
    TCONC(1) = 1.0f;
    TDRAIN(1) = 30.0f;
    CURNO(70.0f, 1);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  // Practice e of HRU 1 on day `day` of `year` with code `code`.
  static void date(int e, int day, int code, int year = kYear) {
    IOPDAY(e, 1) = day;
    IOPYR(e, 1) = year;
    MGT_OPS(e, 1) = code;
  }
  static void run_day(int day, int year = kYear) {
    CALENDAR_DAY = day;
    CUR_YEAR = year;
    SCHEDULE_OPS();
  }
};

constexpr float kRel = 2e-6f;
void expect_rel(float got, double want, const char* what) {
  EXPECT_NEAR(static_cast<double>(got), want, std::fabs(want) * static_cast<double>(kRel) + 1e-7) << what;
}

// Terrace and contour farming on one day: the terrace rebuilds the erosion
// multiplier from its slope length and factor, the contouring then replaces
// the HRU's support factor by its own; the later curve number holds.
TEST_F(ScheduleOps, TerraceThenContourOnOneDay) {
  date(1, 121, 1);
  TERR_SL(1, 1) = 30.0f;
  TERR_P(1, 1) = 0.5f;
  TERR_CN(1, 1) = 70.0f;
  date(2, 121, 3);
  CONT_CN(2, 1) = 74.0f;
  CONT_P(2, 1) = 0.6f;
  run_day(120);
  EXPECT_EQ(IOPER(1), 1);
  EXPECT_FLOAT_EQ(CN2(1), 70.0f);
  run_day(121);
  EXPECT_EQ(IOPER(1), 3);
  EXPECT_EQ(OPS_INDEX, 2);
  // (30 / 22.128)^m (65.41 s^2 + 4.56 s + 0.065), m = 0.6 (1 - e^(-35.835 x 0.04)),
  // s = sin(atan(0.04)).
  expect_rel(USLE_LS(1), 0.4042206, "LS of the terrace");
  // 0.9 x 0.3 x 0.5 x LS x 11.8 x 0.6 / 0.8
  expect_rel(USLE_MULT(1), 0.4829426, "multiplier");
  EXPECT_FLOAT_EQ(CN2(1), 74.0f);
  // Curve numbers derived from the new CN2 as at start-up.
  expect_rel(CN3(1), 74.0 * std::exp(0.006729 * 26.0), "CN3");
}

// Contouring first and a terrace later: the terrace product alone.
TEST_F(ScheduleOps, TerraceAfterContourDropsTheContourFactor) {
  date(1, 100, 3);
  CONT_CN(1, 1) = 72.0f;
  CONT_P(1, 1) = 0.6f;
  date(2, 150, 1);
  TERR_SL(2, 1) = 30.0f;
  TERR_P(2, 1) = 0.5f;
  run_day(100);
  expect_rel(USLE_MULT(1), 0.9 * 0.3 * 0.6 * 0.5 * 11.8, "contoured");
  EXPECT_FLOAT_EQ(CN2(1), 72.0f);
  run_day(150);
  expect_rel(USLE_MULT(1), 0.643923, "terraced");
  // A terrace without a curve number leaves the contour's.
  EXPECT_FLOAT_EQ(CN2(1), 72.0f);
}

// Tile drains: the drain layer, the release fraction of the lagged tile
// flow, the drain time (kept when the practice gives none).
TEST_F(ScheduleOps, TileDrains) {
  struct Case {
    const char* what;
    float depth, time, lag, idep;
    int ldrain_before;
    int ldrain;
    float tile_ttime, tdrain;
  };
  const Case cases[] = {
      {"1 m deep, lag 96 h", 1000.0f, 24.0f, 96.0f, 2500.0f, 0, 3, 0.2211992f, 24.0f},
      {"no drain time keeps the HRU's", 1000.0f, 0.0f, 96.0f, 2500.0f, 0, 3, 0.2211992f, 30.0f},
      {"in the first layer", 200.0f, 12.0f, 48.0f, 2500.0f, 0, 1, 0.3934693f, 12.0f},
      {"depth 0 removes the drains", 0.0f, 12.0f, 48.0f, 2500.0f, 2, 0, 0.0f, 12.0f},
      {"lag of 0.01 h or less", 1000.0f, 12.0f, 0.01f, 2500.0f, 0, 3, 0.0f, 12.0f},
      {"below the profile keeps the layer", 2000.0f, 12.0f, 48.0f, 2500.0f, 2, 2, 0.3934693f, 12.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IOPER(1) = 1;
    TDRAIN(1) = 30.0f;
    LDRAIN(1) = c.ldrain_before;
    date(1, 200, 2);
    DRAIN_D(1, 1) = c.depth;
    DRAIN_T(1, 1) = c.time;
    DRAIN_G(1, 1) = c.lag;
    DRAIN_IDEP(1, 1) = c.idep;
    run_day(200);
    EXPECT_FLOAT_EQ(DDRAIN(1), c.depth);
    EXPECT_FLOAT_EQ(GDRAIN(1), c.lag);
    EXPECT_FLOAT_EQ(DEP_IMP(1), c.idep);
    EXPECT_FLOAT_EQ(TDRAIN(1), c.tdrain);
    EXPECT_EQ(LDRAIN(1), c.ldrain);
    EXPECT_NEAR(TILE_TTIME(1), c.tile_ttime, 1e-6f);
  }
}

// Strip cropping twice with one roughness raises the time of concentration
// twice by its overland time less the start-up one, and the support factor
// is replaced each time.
TEST_F(ScheduleOps, StripCroppingTwice) {
  for (int e : {1, 2}) {
    date(e, 90 + e, 5);
    STRIP_N(e, 1) = 0.2f;
    STRIP_CN(e, 1) = 68.0f + static_cast<float>(e);
    STRIP_P(e, 1) = 0.7f;
  }
  const float mult0 = USLE_MULT(1);
  run_day(91);
  // t = 0.0556 (50 x 0.2)^0.6 / 0.04^0.3 = 0.5813756 h
  expect_rel(TCONC(1), 1.2813756, "first");
  EXPECT_FLOAT_EQ(CN2(1), 69.0f);
  expect_rel(USLE_MULT(1), static_cast<double>(mult0) * 0.7 / 0.8, "first multiplier");
  run_day(92);
  expect_rel(TCONC(1), 1.5627512, "second");
  EXPECT_FLOAT_EQ(CN2(1), 70.0f);
  expect_rel(USLE_MULT(1), static_cast<double>(mult0) * 0.7 / 0.8 * 0.7 / 0.8, "second multiplier");
  EXPECT_FLOAT_EQ(T_OV(1), 0.3f);
  EXPECT_EQ(IOPER(1), 3);
}

// A practice dated before the run's start is never applied and holds back
// every later one: only the practice at the pointer is tested.
TEST_F(ScheduleOps, PracticeDatedBeforeTheRunHoldsBackTheRest) {
  date(1, 10, 6, kYear - 1);
  FIRE_CN(1, 1) = 80.0f;
  date(2, 50, 6);
  FIRE_CN(2, 1) = 85.0f;
  for (int day = 1; day <= 365; ++day) run_day(day);
  EXPECT_EQ(IOPER(1), 1);
  EXPECT_FLOAT_EQ(CN2(1), 70.0f);
}

// Codes outside 1..10 are passed over; an empty schedule does nothing; the
// pointer stops after the last slot.
TEST_F(ScheduleOps, UnknownCodesAndTheEndOfTheSchedule) {
  run_day(1);
  EXPECT_EQ(IOPER(1), 1);  // empty: the first slot is day 0
  for (int e = 1; e <= 6; ++e) date(e, 60, e == 3 ? 11 : 0);
  date(6, 60, 6);
  FIRE_CN(6, 1) = 77.0f;
  const float mult = USLE_MULT(1);
  run_day(60);
  EXPECT_EQ(IOPER(1), 7);
  EXPECT_FLOAT_EQ(CN2(1), 77.0f);
  EXPECT_FLOAT_EQ(USLE_MULT(1), mult);
  run_day(60);  // nothing beyond the tables is read
  EXPECT_EQ(IOPER(1), 7);
}

// A practice that gives no curve number, support factor, slope length or
// roughness (0 or blank) leaves that value as it was; so does a support
// factor of 0 of the HRU's own, which the contouring would divide by.
TEST_F(ScheduleOps, PracticesWithoutAValueLeaveItAlone) {
  const float mult = USLE_MULT(1);
  date(1, 10, 3);  // contouring with nothing given
  date(2, 11, 5);  // strip cropping with nothing given
  date(3, 12, 6);  // fire without a curve number
  date(4, 13, 1);  // terrace without slope length, factor or curve number
  run_day(10);
  run_day(11);
  run_day(12);
  EXPECT_FLOAT_EQ(CN2(1), 70.0f);
  EXPECT_FLOAT_EQ(USLE_MULT(1), mult);
  EXPECT_FLOAT_EQ(TCONC(1), 1.0f);
  run_day(13);
  EXPECT_FLOAT_EQ(USLE_LS(1), 0.5f);
  // Rebuilt with the HRU's own factor: the same product.
  expect_rel(USLE_MULT(1), static_cast<double>(mult), "terrace without values");
  EXPECT_FLOAT_EQ(CN2(1), 70.0f);

  USLE_P(1) = 0.0f;
  USLE_MULT(1) = 0.0f;
  date(5, 14, 3);
  CONT_P(5, 1) = 0.6f;
  CONT_CN(5, 1) = 75.0f;
  run_day(14);
  EXPECT_FLOAT_EQ(USLE_MULT(1), 0.0f);
  EXPECT_FLOAT_EQ(CN2(1), 75.0f);
  EXPECT_EQ(IOPER(1), 6);
}

// A practice of 1 March falls on day 60: 29 February in a leap year.
TEST_F(ScheduleOps, FirstOfMarchIsDaySixty) {
  date(1, 60, 6, 2004);
  FIRE_CN(1, 1) = 81.0f;
  run_day(59, 2004);
  EXPECT_FLOAT_EQ(CN2(1), 70.0f);
  run_day(60, 2004);
  EXPECT_FLOAT_EQ(CN2(1), 81.0f);
}

// Filter strip values are limited as they come into force.
TEST_F(ScheduleOps, FilterStripLimits) {
  struct Case {
    float ratio, con, ch;
    float want_ratio, want_con, want_ch;
  };
  const Case cases[] = {
      {-5.0f, 0.0f, -1.0f, 0.0f, 0.5f, 0.0f},    {500.0f, 0.05f, 1.0f, 300.0f, 0.1f, 0.95f},
      {300.0f, 0.1f, 0.5f, 300.0f, 0.1f, 0.5f},  {40.0f, 1.0f, 0.95f, 40.0f, 0.95f, 0.95f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    IOPER(1) = 1;
    date(1, 5, 4);
    FILTER_I(1, 1) = 1.0f;
    FILTER_RATIO(1, 1) = c.ratio;
    FILTER_CON(1, 1) = c.con;
    FILTER_CH(1, 1) = c.ch;
    run_day(5);
    EXPECT_FLOAT_EQ(VFSI(1), 1.0f);
    EXPECT_FLOAT_EQ(VFSRATIO(1), c.want_ratio);
    EXPECT_FLOAT_EQ(VFSCON(1), c.want_con);
    EXPECT_FLOAT_EQ(VFSCH(1), c.want_ch);
  }
}

// Plant update, residue management and the fixed-percentage BMP switched
// on and off again.
TEST_F(ScheduleOps, PlantUpdateResidueAndFixedBmp) {
  BLAI(2) = 4.0f;
  HVSTI(2) = 0.5f;
  MIN_RES(1) = 500.0f;
  date(1, 30, 8);
  CROPNO_UPD(1, 1) = 2.0f;
  LAIMX_UPD(1, 1) = 5.5f;
  HI_UPD(1, 1) = 0.45f;
  date(2, 30, 9);
  date(3, 30, 10);
  RO_BMP_FLAG(3, 1) = 1;
  RO_BMP_SED(3, 1) = 50.0f;
  RO_BMP_PP(3, 1) = 40.0f;
  RO_BMP_SP(3, 1) = 30.0f;
  RO_BMP_PN(3, 1) = 20.0f;
  RO_BMP_SN(3, 1) = 10.0f;
  RO_BMP_BAC(3, 1) = 90.0f;
  date(4, 31, 10);
  RO_BMP_FLAG(4, 1) = 2;
  RO_BMP_SED(4, 1) = 50.0f;
  run_day(30);
  EXPECT_FLOAT_EQ(BLAI(2), 5.5f);
  EXPECT_FLOAT_EQ(HVSTI(2), 0.45f);
  EXPECT_FLOAT_EQ(MIN_RES(1), 0.0f);
  EXPECT_FLOAT_EQ(BMP_FLAG(1), 1.0f);
  const float want[] = {50.0f, 40.0f, 30.0f, 20.0f, 10.0f, 90.0f};
  const float got[] = {BMP_SED(1), BMP_PP(1), BMP_SP(1), BMP_PN(1), BMP_SN(1), BMP_BAC(1)};
  for (int k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(got[k], want[k]) << k;
  run_day(31);
  EXPECT_FLOAT_EQ(BMP_FLAG(1), 0.0f);
  for (float v : {BMP_SED(1), BMP_PP(1), BMP_SP(1), BMP_PN(1), BMP_SN(1), BMP_BAC(1)})
    EXPECT_FLOAT_EQ(v, 0.0f);
}

// The grassed waterway: its time of concentration, the depth reduced for a
// narrow waterway, and the rating table at the two depths; a waterway of no
// width is not put in place.
TEST_F(ScheduleOps, GrassedWaterway) {
  struct Case {
    const char* what;
    float width, depth;
    float want_depth, area, flow, bottom, velocity;
  };
  // Trapezoid of side slopes 8:1 flowing full, roughness 0.35, slope 0.01:
  // P = b + 2 d sqrt(65), A = b d + 8 d^2, Q = A R^0.6666 sqrt(S) / n.
  const Case cases[] = {
      {"10 m by 0.5 m", 10.0f, 0.5f, 0.5f, 3.0f, 0.3825652f, 2.0f, 0.1275217f},
      {"4 m by 0.5 m: depth 3/64 of the width", 4.0f, 0.5f, 0.1875f, 0.46875f, 0.03195249f, 1.0f,
       0.06816531f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IOPER(1) = 1;
    date(1, 180, 7);
    GWATI(1, 1) = 1.0f;
    GWATN(1, 1) = 0.35f;
    GWATSPCON(1, 1) = 0.005f;
    GWATD(1, 1) = c.depth;
    GWATW(1, 1) = c.width;
    GWATL(1, 1) = 0.7f;
    GWATS(1, 1) = 0.01f;
    run_day(180);
    EXPECT_FLOAT_EQ(GRWAT_I(1), 1.0f);
    EXPECT_FLOAT_EQ(GRWAT_D(1), c.want_depth);
    // 0.62 x 0.7 x 0.35^0.6 / (0.25^0.125 x 0.01^0.375) + T_OV
    expect_rel(TC_GWAT(1), 1.5459237 + 0.3, "time of concentration");
    expect_rel(WAT_PHI(1, 1), c.area, "area");
    expect_rel(WAT_PHI(5, 1), c.flow, "flow");
    expect_rel(WAT_PHI(6, 1), c.bottom, "bottom width");
    expect_rel(WAT_PHI(8, 1), c.velocity, "velocity");
    expect_rel(WAT_PHI(9, 1), static_cast<double>(c.velocity) * 5.0 / 3.0, "velocity limit");
    for (int k : {2, 3, 4, 7, 10, 11, 12, 13}) EXPECT_EQ(WAT_PHI(k, 1), 0.0f) << k;
  }

  // No width given: the earlier waterway's width stands.
  IOPER(1) = 1;
  GWATW(1, 1) = 0.0f;
  GWATD(1, 1) = 0.0f;
  run_day(180);
  EXPECT_FLOAT_EQ(GRWAT_W(1), 4.0f);
  EXPECT_FLOAT_EQ(GRWAT_D(1), 0.1875f);
  expect_rel(WAT_PHI(5, 1), 0.03195249, "width kept");

  // A first waterway without width is not put in place.
  GRWAT_W(1) = 0.0f;
  GRWAT_D(1) = 0.0f;
  IOPER(1) = 1;
  run_day(180);
  EXPECT_FLOAT_EQ(GRWAT_I(1), 0.0f);
  for (int k = 1; k <= 13; ++k) EXPECT_EQ(WAT_PHI(k, 1), 0.0f) << k;

  // No slope: no time of concentration.
  IOPER(1) = 1;
  GWATW(1, 1) = 10.0f;
  GWATD(1, 1) = 0.5f;
  GWATS(1, 1) = 0.0f;
  run_day(180);
  EXPECT_FLOAT_EQ(TC_GWAT(1), 0.0f);
  EXPECT_FLOAT_EQ(WAT_PHI(5, 1), 0.0f);
  EXPECT_FLOAT_EQ(WAT_PHI(1, 1), 3.0f);
}

// The rating table alone for a waterway too deep for its width at 8:1: half
// the width as bottom, sides 2:1.
TEST_F(ScheduleOps, RatingOfANarrowWaterwayGivenDirectly) {
  GRWAT_W(1) = 4.0f;
  GRWAT_D(1) = 0.5f;
  GRWAT_N(1) = 0.35f;
  GRWAT_S(1) = 0.01f;
  WAT_PHI(7, 1) = 9.0f;
  TTCOEF_WWAY();
  EXPECT_FLOAT_EQ(WAT_PHI(6, 1), 2.0f);
  EXPECT_FLOAT_EQ(WAT_PHI(1, 1), 1.5f);
  // P = 2 + sqrt(5) = 4.2360680, R = 0.3541020
  expect_rel(WAT_PHI(5, 1), 0.2145222, "flow");
  expect_rel(WAT_PHI(8, 1), 0.1430148, "velocity");
  EXPECT_EQ(WAT_PHI(7, 1), 0.0f);
}

// The sample watershed's practice file contours HRU 2 on 1 May 2002 (curve
// number 74, support factor 0.6): in a whole run the practice comes into
// force on that day and on no other.
#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
struct SampleDay {
  int year, day, ioper_before, ioper_after;
  float cn_after, mult_before, mult_after, usle_p;
};
std::vector<SampleDay> sample_days;
SampleDay sample_today;
#endif

TEST(SampleWatershedPractices, ContourFarmingComesIntoForceOnItsDate) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  okav_test::ScratchDir dir("sample_ops");
  dir.copy_sample();
  dir.enter();
  reset_state();
  sample_days.clear();
  hru_day_step_probe = [](const char* step) {
    if (CUR_HRU == 2 && std::string(step) == "SCHEDULE_OPS")
      sample_today = {CUR_YEAR, CALENDAR_DAY, IOPER(2), 0, 0.0f, USLE_MULT(2), 0.0f, USLE_P(2)};
    return true;
  };
  hru_day_step_end_probe = [](const char* step) {
    if (CUR_HRU != 2 || std::string(step) != "SCHEDULE_OPS") return;
    sample_today.ioper_after = IOPER(2);
    sample_today.cn_after = CN2(2);
    sample_today.mult_after = USLE_MULT(2);
    sample_days.push_back(sample_today);
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  hru_day_step_end_probe = nullptr;
  reset_state();
  ASSERT_EQ(status, 0);
  ASSERT_EQ(sample_days.size(), 3u * 365u);
  int applied = 0;
  for (const SampleDay& d : sample_days) {
    if (d.ioper_after == d.ioper_before) continue;
    ++applied;
    EXPECT_EQ(d.year, 2002);
    EXPECT_EQ(d.day, 121);
    EXPECT_EQ(d.ioper_before, 1);
    EXPECT_EQ(d.ioper_after, 2);
    EXPECT_FLOAT_EQ(d.cn_after, 74.0f);
    EXPECT_FLOAT_EQ(d.mult_after, d.mult_before * 0.6f / d.usle_p);
  }
  EXPECT_EQ(applied, 1);
#endif
}

}  // namespace
