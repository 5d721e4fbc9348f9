// The urban structural practices' day booked in the subbasin's daily totals:
// the net water and solids, the water keeping its temperature and oxygen
// concentration. One subbasin of 100 ha, half of it land.
#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

#include "land/summation/practice_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct PracticeDayTotals : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.subbasin = 1});
    SUBFR_NOWTR(1) = 0.5f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
};

// The subbasin's day before the practices: water over the whole subbasin
// (wyld, surq) and its land depths, solids and their classes, loads.
struct Day {
  float wyld, surq, sed, san, sil, cla;
  float orgn, orgp, sedpa, no3, latno3, solp, gwsolp, cbod, dox, bactp, wtmp;
};

void set_day(const Day& d) {
  SUB_WYLD(1) = d.wyld / 0.5f;
  SUB_QD(1) = d.surq / 0.5f;
  SUB_SEDY(1) = d.sed;
  SUB_DSAN(1) = d.san;
  SUB_DSIL(1) = d.sil;
  SUB_DCLA(1) = d.cla;
  SUB_DSAG(1) = SUB_DLAG(1) = 0.0f;
  SUB_YORGN(1) = d.orgn;
  SUB_YORGP(1) = d.orgp;
  SUB_SEDPA(1) = d.sedpa;
  SUB_NO3(1) = d.no3;
  SUB_LATNO3(1) = d.latno3;
  SUB_SOLP(1) = d.solp;
  SUB_GWSOLP(1) = d.gwsolp;
  SUB_CBOD(1) = d.cbod;
  SUB_DOX(1) = d.dox;
  SUB_BACTP(1) = d.bactp;
  SUB_WTMP(1) = d.wtmp;
}

}  // namespace

// Hand-worked days. Taking in 2 of the day's 8 mm of runoff (10 mm of
// water yield) and 0.5 of its 2 t of solids leaves 3/4 of each class; the
// water keeps its mean temperature (150 / 10 = 120 / 8) and its oxygen
// concentration (50 / 10 = 40 / 8). Releasing 3 mm and 0.2 t from storage on
// a day of 0.5 mm and no sediment adds water and fine solids, the released
// water at the day's oxygen concentration (4 / 0.5 = 28 / 3.5). Taking in
// more runoff than the day has leaves no runoff. The loads are the units'
// to book: the day's booking leaves every load as it was.
TEST_F(PracticeDayTotals, TheDayBooksTheNetWaterAndSolidsAndLeavesTheLoadsToTheUnits) {
  struct Case {
    const char* what;
    Day before;
    PracticeChange change;
    Day after;
  };
  const Case cases[] = {
      {"held back",
       {10, 8, 2, 0.4f, 0.6f, 1.0f, 1.0f, 0.2f, 0.1f, 2.0f, 1.0f, 0.4f, 0.1f, 30, 50, 100, 150},
       {-2.0f, -0.5f},
       {8, 6, 1.5f, 0.3f, 0.45f, 0.75f, 1.0f, 0.2f, 0.1f, 2.0f, 1.0f, 0.4f, 0.1f, 30, 40, 100, 120}},
      {"released from storage",
       {0.5f, 0, 0, 0, 0, 0, 0.01f, 0.002f, 0, 0.02f, 0.03f, 0.001f, 0.004f, 0, 4, 0, 6},
       {3.0f, 0.2f},
       {3.5f, 3, 0.2f, 0, 0, 0.2f, 0.01f, 0.002f, 0, 0.02f, 0.03f, 0.001f, 0.004f, 0, 28, 0, 42}},
      {"more held back than the day's runoff",
       {5, 4, 1, 0, 0, 1, 1.0f, 0.2f, 0, 2.0f, 1.0f, 0.4f, 0.1f, 30, 50, 100, 50},
       {-6.0f, -2.0f},
       {0, 0, 0, 0, 0, 0, 1.0f, 0.2f, 0, 2.0f, 1.0f, 0.4f, 0.1f, 30, 0, 100, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    set_day(c.before);
    float wyld = c.before.wyld, surq = c.before.surq;
    add_practice_day(1, c.change, wyld, surq);
    const Day& a = c.after;
    EXPECT_FLOAT_EQ(wyld, a.wyld);
    EXPECT_FLOAT_EQ(surq, a.surq);
    EXPECT_FLOAT_EQ(SUB_WYLD(1), a.wyld / 0.5f);
    EXPECT_FLOAT_EQ(SUB_QD(1), a.surq / 0.5f);
    EXPECT_FLOAT_EQ(SUB_SEDY(1), a.sed);
    EXPECT_FLOAT_EQ(SUB_DSAN(1), a.san);
    EXPECT_FLOAT_EQ(SUB_DSIL(1), a.sil);
    EXPECT_FLOAT_EQ(SUB_DCLA(1), a.cla);
    EXPECT_FLOAT_EQ(SUB_YORGN(1), a.orgn);
    EXPECT_FLOAT_EQ(SUB_YORGP(1), a.orgp);
    EXPECT_FLOAT_EQ(SUB_SEDPA(1), a.sedpa);
    EXPECT_FLOAT_EQ(SUB_NO3(1), a.no3);
    EXPECT_FLOAT_EQ(SUB_LATNO3(1), a.latno3);
    EXPECT_FLOAT_EQ(SUB_SOLP(1), a.solp);
    EXPECT_FLOAT_EQ(SUB_GWSOLP(1), a.gwsolp);
    EXPECT_FLOAT_EQ(SUB_CBOD(1), a.cbod);
    EXPECT_FLOAT_EQ(SUB_DOX(1), a.dox);
    EXPECT_FLOAT_EQ(SUB_BACTP(1), a.bactp);
    EXPECT_FLOAT_EQ(SUB_WTMP(1), a.wtmp);
  }
}

// A day the practices leave as it was changes nothing, bit for bit.
TEST_F(PracticeDayTotals, NoChangeLeavesTheDayAlone) {
  set_day({10, 8, 2, 0.4f, 0.6f, 1.0f, 1.0f, 0.2f, 0.1f, 2.0f, 1.0f, 0.4f, 0.1f, 30, 50, 100, 150});
  float wyld = 10.0f, surq = 8.0f;
  add_practice_day(1, PracticeChange{}, wyld, surq);
  EXPECT_EQ(wyld, 10.0f);
  EXPECT_EQ(surq, 8.0f);
  EXPECT_EQ(SUB_WYLD(1), 20.0f);
  EXPECT_EQ(SUB_SEDY(1), 2.0f);
  EXPECT_EQ(SUB_YORGN(1), 1.0f);
  EXPECT_EQ(SUB_DOX(1), 50.0f);
  EXPECT_EQ(SUB_WTMP(1), 150.0f);
}

// A day whose water and sediment are residues of a few denormal millimetres
// and tonnes, when the units release 3 mm and 0.2 t from storage: the
// released water and solids are booked without an overflow, the water
// keeping the residue's temperature and oxygen concentration (12 deg C and
// 8 kg per mm) and the solids the residue's classes (all sand here).
TEST_F(PracticeDayTotals, ReleaseOntoAResidueKeepsItsConcentrationsAndClasses) {
  const float tiny = std::numeric_limits<float>::denorm_min();
  const float wyld0 = 1e-40f;
  set_day({wyld0, 0, 7 * tiny, 7 * tiny, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8 * wyld0, 0, 12 * wyld0});
  float wyld = wyld0, surq = 0.0f;
  add_practice_day(1, PracticeChange{3.0f, 0.2f}, wyld, surq);
  EXPECT_FLOAT_EQ(wyld, 3.0f);
  EXPECT_FLOAT_EQ(surq, 3.0f);
  EXPECT_NEAR(SUB_WTMP(1), 36.0f, 1e-3f);
  EXPECT_NEAR(SUB_DOX(1), 24.0f, 1e-3f);
  EXPECT_FLOAT_EQ(SUB_SEDY(1), 0.2f);
  EXPECT_FLOAT_EQ(SUB_DSAN(1), 0.2f);
  EXPECT_EQ(SUB_DSIL(1), 0.0f);
  EXPECT_EQ(SUB_DCLA(1), 0.0f);
}
