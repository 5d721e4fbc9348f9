// The urban BMP step driver: the dry-period test, the start dates, the
// stages side by side on the entry values, the final return, and the step
// records of bmp-sedfil.out and bmp-ri.out byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/summation/practice_day.hpp"
#include "land/summation/subbasin_steps.hpp"
#include "land/urban/structural_bmps.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

double d(float v) { return static_cast<double>(v); }

// Subbasin 1 of 100 ha, four 60-minute steps, June 2005 (day 152), a rainy
// step less than 96 hours ago; step runoff 2 mm and 10 kg of solids.
struct UrbanBmpDriver : ::testing::Test {
  okav_test::ScratchDir dir{"bmps"};
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.subbasin = 1, .steps = 4});
    SetUpDay();
    ASSERT_TRUE(io::SEDFIL_BMP_FILE.open((dir.path() / "bmp-sedfil.out").string()));
    ASSERT_TRUE(io::RI_BMP_FILE.open((dir.path() / "bmp-ri.out").string()));
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  // The day of every test, on the state as allocated.
  static void SetUpDay() {
    CMD_NUM1 = 1;
    STEPS_PER_DAY = 4;
    TIME_STEP_MINUTES = 60;
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    CUR_YEAR = 2005;
    CUR_MONTH = 6;
    CALENDAR_DAY = 152;
    for (int k = 0; k <= 4; ++k) HRNOPCP(1, k) = 10.0f;
    for (int k = 1; k <= 4; ++k) {
      SUB_UBNRUNOFF(1, k) = 2.0f;
      SUB_UBNTSS(1, k) = 0.01f;
    }
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    io::SEDFIL_BMP_FILE.close();
    io::RI_BMP_FILE.close();
    reset_state();
  }
  // A sedimentation-filtration unit of share f and type t working from
  // January 2005: a pond of 100 m2 and 100 m3 and a filter of 50 m2.
  static void sed_fil(int u, float f, int t) {
    NUM_SF(1) = u;
    SF_FR(1, u) = f;
    SF_TYP(1, u) = t;
    SF_IY(1, u) = 2005.0f;
    SF_IM(1, u) = 1.0f;
    SP_SA(1, u) = 100.0f;
    SP_PVOL(1, u) = 100.0f;
    SP_BPW(1, u) = 1.0f;
    SP_PD(1, u) = 100.0f;
    FT_SA(1, u) = 50.0f;
    FT_FSA(1, u) = 1.0f;
    FT_H(1, u) = 500.0f;
    FT_DEP(1, u) = 457.0f;
    FT_K(1, u) = 5.0f;
    FT_POR(1, u) = 0.45f;
    FT_DP(1, u) = 0.02f;
    FT_DC(1, u) = 0.762f;
    TSS_DEN(1, u) = 2.65f;
    FT_ALP(1, u) = 0.5f;
  }
  // A retention-irrigation pond of share f, 1000 m3 over 2000 m2.
  static void ri(int u, float f) {
    NUM_RI(1) = u;
    RI_FR(1, u) = f;
    RI_IY(1, u) = 2005.0f;
    RI_IM(1, u) = 1.0f;
    RI_SA(1, u) = 2000.0f;
    RI_VOL(1, u) = 1000.0f;
    RI_DEP(1, u) = 0.5f;
  }
  std::vector<std::string> lines(const char* name) {
    io::SEDFIL_BMP_FILE.flush();
    io::RI_BMP_FILE.flush();
    std::ifstream in(dir.path() / name);
    std::vector<std::string> out;
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  // Field n (1-based) of a step record: five of 6 characters, then 12.
  static double field(const std::string& line, int n) {
    const std::size_t at = n <= 5 ? 6 * (n - 1) : 30 + 12 * (n - 6);
    return std::stod(line.substr(at, n <= 5 ? 6 : 12));
  }
};

TEST_F(UrbanBmpDriver, NoUnitsLeaveTheStepsAloneAndWriteNothing) {
  SUB_UBNRUNOFF(1, 3) = 0.1f + 0.2f;
  DISTRIBUTED_BMPS();
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(SUB_UBNRUNOFF(1, k), k == 3 ? 0.1f + 0.2f : 2.0f);
    EXPECT_EQ(SUB_UBNTSS(1, k), 0.01f);
  }
  EXPECT_TRUE(lines("bmp-sedfil.out").empty());
  EXPECT_TRUE(lines("bmp-ri.out").empty());
}

TEST_F(UrbanBmpDriver, NinetySixDryHoursRunNothingAndNinetyFiveNineRun) {
  struct Case {
    float dry;
    bool runs;
  };
  for (const Case c : {Case{96.0f, false}, Case{95.9f, true}, Case{1000.0f, false}}) {
    SCOPED_TRACE(c.dry);
    sed_fil(1, 0.5f, 3);
    ri(1, 0.25f);
    SP_QI(1, 1) = 0.0f;
    RI_QI(1, 1) = 0.0f;
    for (int k = 1; k <= 4; ++k) SUB_UBNRUNOFF(1, k) = 2.0f;
    HRNOPCP(1, 4) = c.dry;
    const std::size_t before = lines("bmp-sedfil.out").size();
    DISTRIBUTED_BMPS();
    EXPECT_EQ(lines("bmp-sedfil.out").size() - before, c.runs ? 4u : 0u);
    EXPECT_EQ(SP_QI(1, 1) > 0.0f, c.runs);
    EXPECT_EQ(RI_QI(1, 1) > 0.0f, c.runs);
    if (!c.runs) EXPECT_EQ(SUB_UBNRUNOFF(1, 1), 2.0f);
    else EXPECT_LT(SUB_UBNRUNOFF(1, 1), 2.0f);
  }
}

TEST_F(UrbanBmpDriver, AUnitBeforeItsStartMonthPassesItsShareAndStillReports) {
  // Working from June 2005: in May its share comes back untreated and its
  // records show it entering the pond and passing it; in June it is
  // treated; in any month of 2006 too.
  struct Case {
    int year, month;
    bool treated;
  };
  for (const Case c : {Case{2005, 5, false}, Case{2005, 6, true}, Case{2006, 1, true}}) {
    SCOPED_TRACE(c.month);
    sed_fil(1, 0.5f, 3);
    SF_IM(1, 1) = 6.0f;
    SP_QI(1, 1) = 0.0f;
    CUR_YEAR = c.year;
    CUR_MONTH = c.month;
    for (int k = 1; k <= 4; ++k) {
      SUB_UBNRUNOFF(1, k) = 2.0f;
      SUB_UBNTSS(1, k) = 0.01f;
    }
    const std::size_t before = lines("bmp-sedfil.out").size();
    const PracticesTake take = DISTRIBUTED_BMPS();
    const std::vector<std::string> l = lines("bmp-sedfil.out");
    ASSERT_EQ(l.size() - before, 4u);
    const std::string& r = l[before];
    // A unit not yet working takes none of the runoff it passes.
    EXPECT_EQ(take.water > 0.0f, c.treated);
    EXPECT_EQ(take.solids > 0.0f, c.treated);
    const double share = static_cast<double>((100.0f - 100.0f / 10000.0f) * 10.0f);  // 1 mm
    EXPECT_NEAR(field(r, 6), share, 1e-3);
    EXPECT_NEAR(field(r, 9), 5.0, 1e-3);
    if (c.treated) {
      EXPECT_GT(SP_QI(1, 1), 0.0f);
      EXPECT_LT(SUB_UBNRUNOFF(1, 1), 2.0f);
    } else {
      EXPECT_EQ(SP_QI(1, 1), 0.0f);
      EXPECT_FLOAT_EQ(SUB_UBNRUNOFF(1, 1), 2.0f);
      EXPECT_FLOAT_EQ(SUB_UBNTSS(1, 1), 0.01f);
      EXPECT_NEAR(field(r, 8), share, 1e-3);  // bypass
      EXPECT_NEAR(field(r, 11), 5.0, 1e-3);
      for (int n : {7, 10, 12, 13, 14, 15, 16, 17}) EXPECT_EQ(field(r, n), 0.0) << n;
    }
  }
}

TEST_F(UrbanBmpDriver, UnitTypesFillTheirStagesColumns) {
  // Type 2: filter columns only; type 3 (and 0, -1): pond columns only;
  // type 1 both. Three units side by side write 12 records, unit 1 first.
  struct Case {
    int type;
    bool pond, filter;
  };
  for (const Case c : {Case{1, true, true}, Case{2, false, true}, Case{3, true, false},
                       Case{0, true, false}, Case{-1, true, false}}) {
    SCOPED_TRACE(c.type);
    for (int u = 1; u <= 3; ++u) sed_fil(u, 0.2f, c.type);
    for (int u = 1; u <= 3; ++u) SP_QI(1, u) = 50.0f;
    const std::size_t before = lines("bmp-sedfil.out").size();
    DISTRIBUTED_BMPS();
    const std::vector<std::string> l = lines("bmp-sedfil.out");
    ASSERT_EQ(l.size() - before, 12u);
    for (int n = 0; n < 12; ++n) {
      const std::string& r = l[before + n];
      ASSERT_EQ(r.size(), 174u);
      EXPECT_EQ(field(r, 3), n % 4 + 1);
      EXPECT_EQ(field(r, 5), n / 4 + 1);
      EXPECT_EQ(field(r, 6) > 0.0, c.pond);
      EXPECT_EQ(field(r, 12) > 0.0, c.filter);
    }
  }
}

TEST_F(UrbanBmpDriver, PondAndFilterReturnTheBypassAndTheFilterOutflowAndKeepTheWater) {
  // A unit of type 1 over a day: the water it takes (with the rain on its
  // two stages) is what it gives back, loses and holds more; only the
  // pond's treated outflow reaches the filter.
  sed_fil(1, 0.5f, 1);
  SP_QI(1, 1) = 80.0f;
  SP_SEDI(1, 1) = 200.0f;
  SP_K(1, 1) = 2.0f;
  SUB_ETDAY(1) = 5.0f;
  for (int k = 1; k <= 4; ++k) PRECIPDT(k + 1) = 4.0f;
  const double held0 = 80.0 + 0.0;
  const double solids0 = 80.0 * 200.0 * 1e-6;
  double taken = 0.0, taken_sed = 0.0;
  for (int k = 1; k <= 4; ++k) {
    taken += 0.5 * d(SUB_UBNRUNOFF(1, k));
    taken_sed += 0.5 * d(SUB_UBNTSS(1, k));
  }
  float entry[5];
  for (int k = 1; k <= 4; ++k) entry[k] = SUB_UBNRUNOFF(1, k);
  const PracticesTake take = DISTRIBUTED_BMPS();
  const std::vector<std::string> l = lines("bmp-sedfil.out");
  ASSERT_EQ(l.size(), 4u);
  // What the unit takes in: its share less what its pond's weir passes
  // untreated, the pond's treated outflow (which the filter takes) and the
  // filter's bypass and underdrain being released water.
  double bypass = 0.0, bypass_sed = 0.0;
  for (const std::string& r : l) {
    bypass += field(r, 8) / ((100.0 - 0.01) * 10.0);
    bypass_sed += field(r, 11) / 1000.0;
  }
  EXPECT_NEAR(d(take.water), taken - bypass, 1e-5);
  EXPECT_NEAR(d(take.solids), taken_sed - bypass_sed, 1e-6);
  double pond_in = 0.0, returned = 0.0, filter_in = 0.0, pond_out = 0.0, returned_sed = 0.0,
         sed_in = 0.0;
  for (int k = 1; k <= 4; ++k) {
    const std::string& r = l[k - 1];
    pond_in += field(r, 6);
    pond_out += field(r, 7);
    filter_in += field(r, 12);
    returned += field(r, 8) + field(r, 13) + field(r, 14);
    sed_in += field(r, 9) / 1000.0;
    returned_sed += (field(r, 11) + field(r, 16) + field(r, 17)) / 1000.0;
  }
  // The pond's share and the rain on its 100 m2; the filter's inflow is
  // the pond's outflow (depths unchanged, so volumes within 1e-4).
  EXPECT_NEAR(pond_in, taken * (100.0 - 0.01) * 10.0 + 4.0 * 0.4, 0.01);
  EXPECT_NEAR(filter_in, pond_out + 4.0 * 0.2, 1e-4 * pond_out + 0.01);
  const double losses = d(SP_QLOSS_DAY(1, 1)) + d(FT_QEVAP_DAY(1, 1));
  const double held = d(SP_QI(1, 1)) + d(FT_QPND(1, 1)) + d(FT_QSW(1, 1));
  EXPECT_NEAR(pond_in + 4.0 * 0.2 + held0, returned + losses + held, 1e-4 * pond_in + 0.01);
  // Solids: in = back + settled and retained + held more.
  EXPECT_NEAR(sed_in, taken_sed, 5e-6);
  const double held_sed =
      d(SP_SEDI(1, 1)) * d(SP_QI(1, 1)) * 1e-6 + d(FT_SEDPND(1, 1));
  EXPECT_NEAR(sed_in + solids0,
              returned_sed + d(SP_SED_CUMUL(1, 1)) + d(FT_SED_CUMUL(1, 1)) + held_sed, 1e-5);
  // The final return: the subbasin's steps less the share plus what came
  // back as depths (within the records' rounding).
  for (int k = 1; k <= 4; ++k) {
    const std::string& r = l[k - 1];
    const double back = field(r, 8) / ((100.0 - 0.01) * 10.0) +
                        (field(r, 13) + field(r, 14)) / ((100.0 - 0.005) * 10.0);
    EXPECT_NEAR(d(SUB_UBNRUNOFF(1, k)), d(entry[k]) - 0.5 * d(entry[k]) + back, 2e-6);
  }
}

TEST_F(UrbanBmpDriver, BothStagesTakeTheirSharesOfTheEntryValues) {
  // A pond and a retention pond of half each: the retention pond's share is
  // half of the entry runoff and solids, not of what the pond left; an
  // empty retention pond that does not fill spills nothing, so the
  // subbasin keeps only what the pond gives back.
  sed_fil(1, 0.5f, 3);
  ri(1, 0.5f);
  RI_VOL(1, 1) = 1.0e6f;
  const PracticesTake take = DISTRIBUTED_BMPS();
  const std::vector<std::string> sf = lines("bmp-sedfil.out");
  const std::vector<std::string> r = lines("bmp-ri.out");
  ASSERT_EQ(sf.size(), 4u);
  ASSERT_EQ(r.size(), 4u);
  // The retention pond takes all of its 4 x 1 mm and 4 x 5 kg, the pond
  // its share less its bypass.
  double pond_taken = 0.0, pond_taken_sed = 0.0;
  for (const std::string& l : sf) {
    pond_taken += 1.0 - field(l, 8) / ((100.0 - 0.01) * 10.0);
    pond_taken_sed += 0.005 - field(l, 11) / 1000.0;
  }
  EXPECT_NEAR(d(take.water), 4.0 + pond_taken, 1e-5);
  EXPECT_NEAR(d(take.solids), 0.02 + pond_taken_sed, 1e-6);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(field(r[k - 1], 6), 1.0 * d((100.0f - 0.2f) * 10.0f), 1e-3);
    EXPECT_NEAR(field(r[k - 1], 9), 5.0, 1e-3);
    EXPECT_EQ(field(r[k - 1], 7), 0.0);
    const double back = (field(sf[k - 1], 7) + field(sf[k - 1], 8)) / ((100.0 - 0.01) * 10.0);
    EXPECT_NEAR(d(SUB_UBNRUNOFF(1, k)), back, 2e-6);
  }
}

// What spills over a full unit passes it untreated: the unit takes in only
// what finds room. A sedimentation pond full to its weir crest (100 m3 on
// 100 m2, a weir 50 m wide) receives 1 mm (999.9 m3) and 5 kg a step: the
// first step spills all of it; each later step takes in what the orifice
// (100 mm, 0.95 m of head above its centre) drained in the step before,
// 0.6 x pi/4 x 0.1^2 x sqrt(19.6 x 0.95) m3/s for an hour, and of the
// solids the same share. A full retention pond without pumping, seepage or
// evaporation spills every step's inflow and takes in nothing.
TEST_F(UrbanBmpDriver, WhatSpillsOverAFullUnitIsNotTakenIn) {
  const double step_in = (100.0 - 0.01) * 10.0;  // m3 of 1 mm over the pond's land
  const double drained = 0.6 * (0.1 * 0.1 * 0.25 * 3.14159) * std::sqrt(19.6 * 0.95) * 3600.0;
  struct Case {
    const char* what;
    bool sed_pond;
    double water, solids;  // taken in (mm, t)
  };
  const Case cases[] = {
      {"full sedimentation pond", true, 3.0 * drained / step_in, 3.0 * 0.005 * drained / step_in},
      {"full retention pond", false, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NUM_SF(1) = NUM_RI(1) = 0;
    if (c.sed_pond) {
      sed_fil(1, 0.5f, 3);
      SP_BPW(1, 1) = 50.0f;
      SP_QI(1, 1) = 100.0f;
      SP_SEDI(1, 1) = 0.0f;
    } else {
      ri(1, 0.5f);
      RI_QI(1, 1) = 1000.0f;
      RI_SEDI(1, 1) = 0.0f;
    }
    for (int k = 1; k <= 4; ++k) {
      SUB_UBNRUNOFF(1, k) = 2.0f;
      SUB_UBNTSS(1, k) = 0.01f;
    }
    const PracticesTake take = DISTRIBUTED_BMPS();
    EXPECT_NEAR(d(take.water), c.water, 1e-5);
    EXPECT_NEAR(d(take.solids), c.solids, 1e-7);
    // Most of the share spilled: it came back to the subbasin's steps.
    double back = 0.0;
    for (int k = 1; k <= 4; ++k) back += d(SUB_UBNRUNOFF(1, k));
    EXPECT_GT(back, 4.0 + 4.0 * 0.9);
  }
}

TEST_F(UrbanBmpDriver, RetentionPondsOfNoShareArePassedOver) {
  // Unit 1 of 2 has no share: only unit 2 writes, with its number; before
  // its start month its records show the share taken and bypassed, nothing
  // pumped.
  ri(2, 0.3f);
  ri(1, 0.0f);
  NUM_RI(1) = 2;
  RI_IM(1, 2) = 7.0f;
  RI_PMPVOL(2, 1) = 5.0f;
  const PracticesTake take = DISTRIBUTED_BMPS();
  EXPECT_EQ(take.water, 0.0f);
  EXPECT_EQ(take.solids, 0.0f);
  const std::vector<std::string> l = lines("bmp-ri.out");
  ASSERT_EQ(l.size(), 4u);
  const double share = 0.6 * d((100.0f - 2000.0f / 10000.0f) * 10.0f);
  for (const std::string& r : l) {
    ASSERT_EQ(r.size(), 102u);
    EXPECT_EQ(field(r, 5), 2.0);
    EXPECT_NEAR(field(r, 6), share, 1e-3);
    EXPECT_NEAR(field(r, 7), share, 1e-3);
    EXPECT_EQ(field(r, 8), 0.0);
    EXPECT_NEAR(field(r, 9), 3.0, 1e-3);
    EXPECT_NEAR(field(r, 10), 3.0, 1e-3);
    EXPECT_EQ(field(r, 11), 0.0);
  }
  EXPECT_FLOAT_EQ(SUB_UBNRUNOFF(1, 1), 2.0f);
  EXPECT_EQ(RI_QI(1, 2), 0.0f);
}

TEST_F(UrbanBmpDriver, StepRecordsByteForByte) {
  // A subbasin of 10^8 ha whose pond-only unit (no area) has not started:
  // 1 mm of its share is 10^9 m3, too wide for the field; 12.3456 kg of
  // solids print as 12.346. A retention pond beside it, not started either.
  WATERSHED_HA = 1.0e8f;
  sed_fil(1, 1.0f, 3);
  SF_IY(1, 1) = 2006.0f;
  SP_SA(1, 1) = 0.0f;
  ri(1, 0.5f);
  RI_IY(1, 1) = 2006.0f;
  RI_SA(1, 1) = 0.0f;
  for (int k = 1; k <= 4; ++k) {
    SUB_UBNRUNOFF(1, k) = k == 1 ? 1.0f : 0.0f;
    SUB_UBNTSS(1, k) = k == 1 ? 0.0123456f : 0.0f;
  }
  DISTRIBUTED_BMPS();
  const std::string stars(12, '*');
  const std::string zero = "       0.000";
  const std::vector<std::string> sf = lines("bmp-sedfil.out");
  ASSERT_EQ(sf.size(), 4u);
  EXPECT_EQ(sf[0], "  2005   152     1     1     1" + stars + zero + stars + "      12.346" + zero +
                       "      12.346" + zero + zero + zero + zero + zero + zero);
  EXPECT_EQ(sf[1], "  2005   152     2     1     1" + zero + zero + zero + zero + zero + zero +
                       zero + zero + zero + zero + zero + zero);
  const std::vector<std::string> r = lines("bmp-ri.out");
  ASSERT_EQ(r.size(), 4u);
  // Half the share, 5 x 10^8 m3, needs 13 characters: asterisks too.
  EXPECT_EQ(r[0], "  2005   152     1     1     1" + stars + stars + zero + "       6.173" +
                      "       6.173" + zero);
  EXPECT_EQ(r[3], "  2005   152     4     1     1" + zero + zero + zero + zero + zero + zero);
  // The shares came back untreated.
  EXPECT_FLOAT_EQ(SUB_UBNRUNOFF(1, 1), 1.0f);
}

namespace {

// The subbasin's day totals of the loads the units hold, by UnitLoad.
float& day_load(int k) {
  Array1<float>* const of[] = {nullptr,     &SUB_NO3,    &SUB_SOLP,  &SUB_CHL,   &SUB_BACTP,
                               &SUB_BACTLP, &SUB_SOLPST, &SUB_CBOD,  &SUB_YORGN, &SUB_YORGP,
                               &SUB_SEDPA,  &SUB_SEDPS,  &SUB_SORPST};
  return (*of[k])(1);
}

// The day's loads of the HRUs that drain to the units of subbasin 1.
float& urban_load(int k) { return SUB_UBNLOADS(k, 1); }

// The loads all the units of subbasin 1 hold.
double held_loads(int k) {
  double held = 0.0;
  for (int u = 1; u <= 10; ++u)
    held += d(SP_LOADS(k, 1, u)) + d(FT_LOADS(k, 1, u)) + d(RI_LOADS(k, 1, u));
  return held;
}

}  // namespace

// Forty days of a pond and filter, a filter, a pond and a retention pond
// side by side, which seep, evaporate, settle, filter and pump, on days of
// runoff and dry days that drain them: over the run every load the units
// took in is what they gave back, hold, trapped with their solids and lost
// with their seepage and pumped water; each day the subbasin's totals of
// the loads are its own less what the units took plus what they gave back,
// and the units take no more than the HRUs that drain to them yield.
// The water's loads settle nowhere, and the solids' loads leave with no
// seepage or pumping but what the solids do.
TEST_F(UrbanBmpDriver, EveryUnitsLoadsBalanceOverARun) {
  sed_fil(1, 0.3f, 1);
  sed_fil(2, 0.2f, 2);
  sed_fil(3, 0.1f, 3);
  for (int u = 1; u <= 3; ++u) SP_K(1, u) = 1.0f;
  ri(1, 0.3f);
  RI_QI(1, 1) = 400.0f;
  RI_K(1, 1) = 0.5f;
  RI_EVRSV(1, 1) = 0.6f;
  PET_DAY = 6.0f;
  SUB_ETDAY(1) = 4.0f;
  double in[UNIT_LOAD_COUNT + 1]{}, out[UNIT_LOAD_COUNT + 1]{}, trapped[UNIT_LOAD_COUNT + 1]{},
      lost[UNIT_LOAD_COUNT + 1]{}, pumped[UNIT_LOAD_COUNT + 1]{};
  for (int day = 1; day <= 40; ++day) {
    SCOPED_TRACE(day);
    const bool runoff = day % 5 < 2;
    for (int k = 1; k <= 4; ++k) {
      SUB_UBNRUNOFF(1, k) = runoff ? 0.5f * static_cast<float>(k + day % 3) : 0.0f;
      SUB_UBNTSS(1, k) = runoff ? 0.004f * static_cast<float>(k) : 0.0f;
      SUB_HHQD(1, k) = runoff ? 1.0f : 0.0f;
      SUB_HHSEDY(1, k) = runoff ? 0.01f : 0.0f;
      PRECIPDT(k + 1) = runoff ? 3.0f : 0.0f;
      // Pumping on the dry days, at most what the pond holds as the day
      // starts.
      RI_PMPVOL(1, k) = runoff ? 0.0f : std::min(15.0f, 0.2f * RI_QI(1, 1));
    }
    float before[UNIT_LOAD_COUNT + 1];
    // The HRUs that drain to the units yield half of the subbasin's loads.
    for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
      before[k] = day_load(k) = runoff ? 0.1f * static_cast<float>(k) : 0.0f;
      urban_load(k) = 0.5f * before[k];
    }
    const PracticesTake take = DISTRIBUTED_BMPS();
    for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
      EXPECT_NEAR(d(day_load(k)), d(before[k]) - take.loads_in[k] + take.loads_out[k], 1e-6) << k;
      EXPECT_LE(take.loads_in[k], d(urban_load(k)) * (1.0 + 1e-6)) << k;
      in[k] += take.loads_in[k];
      out[k] += take.loads_out[k];
      trapped[k] += take.loads_trapped[k];
      lost[k] += take.loads_lost[k];
      pumped[k] += take.loads_pumped[k];
    }
  }
  for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) {
    SCOPED_TRACE(k);
    EXPECT_GT(in[k], 0.0);
    EXPECT_GT(out[k], 0.2 * in[k]);
    EXPECT_NEAR(in[k], out[k] + held_loads(k) + trapped[k] + lost[k] + pumped[k], 1e-5 * in[k]);
    EXPECT_GT(pumped[k], 0.001 * in[k]);
    if (k <= UNIT_LAST_DISSOLVED) {
      EXPECT_EQ(trapped[k], 0.0);
      EXPECT_GT(lost[k], 0.0);
      EXPECT_GT(lost[k] + pumped[k], 0.01 * in[k]);
    } else {
      EXPECT_GT(trapped[k], 0.01 * in[k]);
    }
  }
}

// A sedimentation pond holding 100 m3 (a 30 mm orifice) with 2 kg/ha of nitrate and 0.02 t
// of solids (200 mg/L) carrying 1 kg/ha of organic N drains through its
// orifice on a day without runoff or rain: without evaporation or seepage
// the water it releases carries the pool's concentration, 2 kg/ha per 100
// m3, and it keeps the rest with the water it holds; the organic N leaves
// and settles in the shares of the solids that leave and settle. With
// evaporation the evaporated water leaves its nitrate behind: what is
// released and held is still all of it, at no less than the concentration
// the pond started with; seepage takes its share.
TEST_F(UrbanBmpDriver, ReleasedWaterCarriesThePoolsConcentration) {
  struct Case {
    const char* what;
    float et, seepage;
  };
  for (const Case c : {Case{"no losses", 0.0f, 0.0f}, Case{"evaporation", 40.0f, 0.0f},
                       Case{"seepage", 0.0f, 20.0f}}) {
    SCOPED_TRACE(c.what);
    sed_fil(1, 0.5f, 3);
    SP_PD(1, 1) = 30.0f;
    SP_QI(1, 1) = 100.0f;
    SP_SEDI(1, 1) = 200.0f;
    SP_SED_CUMUL(1, 1) = 0.0f;
    SP_K(1, 1) = c.seepage;
    SUB_ETDAY(1) = c.et;
    for (int k = 1; k <= UNIT_LOAD_COUNT; ++k) SP_LOADS(k, 1, 1) = 0.0f;
    SP_LOADS(UNIT_NO3, 1, 1) = 2.0f;
    SP_LOADS(UNIT_ORGN, 1, 1) = 1.0f;
    for (int k = 1; k <= 4; ++k) {
      SUB_UBNRUNOFF(1, k) = SUB_UBNTSS(1, k) = 0.0f;
      PRECIPDT(k + 1) = 0.0f;
    }
    SUB_NO3(1) = SUB_YORGN(1) = 0.0f;
    const PracticesTake take = DISTRIBUTED_BMPS();
    const double left = d(SP_QI(1, 1)), losses = d(SP_QLOSS_DAY(1, 1));
    const double released = 100.0 - left - losses;
    ASSERT_GT(released, 10.0);
    ASSERT_GT(left, 1.0);
    const double no3_out = take.loads_out[UNIT_NO3];
    EXPECT_NEAR(d(SUB_NO3(1)), no3_out, 1e-6);
    if (c.et == 0.0f && c.seepage == 0.0f) {
      EXPECT_NEAR(no3_out, 2.0 * released / 100.0, 1e-5);
      EXPECT_NEAR(d(SP_LOADS(UNIT_NO3, 1, 1)), 2.0 * left / 100.0, 1e-5);
    } else if (c.et > 0.0f) {
      EXPECT_GT(losses, 0.5);
      EXPECT_NEAR(no3_out + d(SP_LOADS(UNIT_NO3, 1, 1)), 2.0, 1e-5);
      EXPECT_GT(no3_out * 100.0, 2.0 * released * (1.0 + 1e-4));
    } else {
      EXPECT_GT(take.loads_lost[UNIT_NO3], 0.0);
      EXPECT_NEAR(no3_out + d(SP_LOADS(UNIT_NO3, 1, 1)) + take.loads_lost[UNIT_NO3], 2.0, 1e-5);
      // Seepage and release at the same concentration, as shares of the
      // water.
      EXPECT_NEAR(take.loads_lost[UNIT_NO3] * released, no3_out * losses, 1e-3 * no3_out * losses);
    }
    // The solids: 0.02 t at the start, what the orifice released and what
    // settled.
    const double settled = d(SP_SED_CUMUL(1, 1)), solids_left = d(SP_SEDI(1, 1)) * left * 1e-6;
    const double solids_out = 0.02 - settled - solids_left;
    EXPECT_GT(settled, 0.001);
    EXPECT_NEAR(take.loads_trapped[UNIT_ORGN], settled / 0.02, 1e-4);
    EXPECT_NEAR(take.loads_out[UNIT_ORGN], solids_out / 0.02, 1e-4);
    EXPECT_NEAR(d(SP_LOADS(UNIT_ORGN, 1, 1)), solids_left / 0.02, 1e-4);
  }
}

// The loads reach the units with the water and solids of the HRUs that
// drain to them: a filter taking a quarter of their runoff and solids takes
// a quarter of their runoff's 60 mg of pesticide (none of the subbasin's
// other 40 mg, the lateral flow's and the other HRUs') and of their
// solids' 8 mg, and the subbasin keeps the rest.
TEST_F(UrbanBmpDriver, AUnitTakesItsShareOfTheDrainingHrusLoads) {
  sed_fil(1, 0.25f, 2);
  SUB_SOLPST(1) = 100.0f;
  SUB_SORPST(1) = 20.0f;
  urban_load(UNIT_SOLPST) = 60.0f;
  urban_load(UNIT_SORPST) = 8.0f;
  const PracticesTake take = DISTRIBUTED_BMPS();
  EXPECT_NEAR(take.loads_in[UNIT_SOLPST], 15.0, 1e-4);
  EXPECT_NEAR(take.loads_in[UNIT_SORPST], 2.0, 1e-5);
  EXPECT_NEAR(d(SUB_SOLPST(1)), 85.0 + take.loads_out[UNIT_SOLPST], 1e-4);
  EXPECT_NEAR(d(SUB_SORPST(1)), 18.0 + take.loads_out[UNIT_SORPST], 1e-4);
}

// A filter (a quarter) and a pond (0.4) beside it on uneven steps: 1, 2, 3
// and 4 mm of runoff, solids only in steps 2 and 3 (10 and 30 kg). The
// draining HRUs yield 2 kg/ha of nitrate, 1 kg/ha of organic N and 40 kg of
// oxygen demand; the crop fields of the subbasin five to twenty-five times
// as much. The units take 0.65 of the draining HRUs' loads, not of the
// subbasin's; the organic N and the oxygen demand go with the solids: the
// units remove of each the share of the solids they keep, and settle of
// each the same share, while the nitrate settles nowhere.
TEST_F(UrbanBmpDriver, TheUnitsTakeTheDrainingHrusLoadsAndKeepThemWithTheirSolids) {
  sed_fil(1, 0.25f, 2);
  sed_fil(2, 0.4f, 3);
  const float runoff[] = {1.0f, 2.0f, 3.0f, 4.0f}, solids[] = {0.0f, 0.01f, 0.03f, 0.0f};
  double solids_before = 0.0;
  for (int k = 1; k <= 4; ++k) {
    SUB_UBNRUNOFF(1, k) = runoff[k - 1];
    SUB_UBNTSS(1, k) = solids[k - 1];
    solids_before += d(solids[k - 1]);
  }
  SUB_NO3(1) = 10.0f;
  SUB_YORGN(1) = 50.0f;
  SUB_CBOD(1) = 1000.0f;
  urban_load(UNIT_NO3) = 2.0f;
  urban_load(UNIT_ORGN) = 1.0f;
  urban_load(UNIT_CBOD) = 40.0f;
  const PracticesTake take = DISTRIBUTED_BMPS();
  EXPECT_NEAR(take.loads_in[UNIT_NO3], 0.65 * 2.0, 1e-6);
  EXPECT_NEAR(take.loads_in[UNIT_ORGN], 0.65 * 1.0, 1e-6);
  EXPECT_NEAR(take.loads_in[UNIT_CBOD], 0.65 * 40.0, 1e-4);
  double solids_after = 0.0;
  for (int k = 1; k <= 4; ++k) solids_after += d(SUB_UBNTSS(1, k));
  const double kept = (solids_before - solids_after) / solids_before;
  ASSERT_GT(kept, 0.05);
  ASSERT_LT(kept, 0.65);
  EXPECT_NEAR((50.0 - d(SUB_YORGN(1))) / 1.0, kept, 1e-5);
  EXPECT_NEAR((1000.0 - d(SUB_CBOD(1))) / 40.0, kept, 1e-5);
  ASSERT_GT(take.loads_trapped[UNIT_ORGN], 0.0);
  EXPECT_NEAR(take.loads_trapped[UNIT_CBOD] / take.loads_in[UNIT_CBOD],
              take.loads_trapped[UNIT_ORGN] / take.loads_in[UNIT_ORGN], 1e-6);
  EXPECT_EQ(take.loads_trapped[UNIT_NO3], 0.0);
}

// At the step option with step erosion coefficients of 0 the steps carry
// solids of a few denormal tonnes while the crop fields' organic N of the
// day is large: the units take the draining HRUs' share of their own
// organic N, no more, and no division by the solids traps.
TEST_F(UrbanBmpDriver, SolidsNearZeroShareTheirLoadsWithoutATrap) {
  sed_fil(1, 0.25f, 2);
  sed_fil(2, 0.4f, 3);
  ri(1, 0.3f);
  const float denormal = std::bit_cast<float>(std::uint32_t{15});  // 2.1e-44 t
  for (int k = 1; k <= 4; ++k) {
    SUB_UBNTSS(1, k) = denormal;
    SUB_HHSEDY(1, k) = 0.0f;
  }
  SUB_YORGN(1) = 130.0f;
  SUB_YORGP(1) = 20.0f;
  urban_load(UNIT_ORGN) = 1.0f;
  urban_load(UNIT_ORGP) = 0.2f;
  const PracticesTake take = DISTRIBUTED_BMPS();
  EXPECT_NEAR(take.loads_in[UNIT_ORGN], 0.95 * 1.0, 1e-5);
  EXPECT_NEAR(take.loads_in[UNIT_ORGP], 0.95 * 0.2, 1e-6);
  EXPECT_GE(d(SUB_YORGN(1)), 130.0 - 0.95 * 1.0 - 1e-4);
  EXPECT_GE(d(SUB_YORGP(1)), 20.0 - 0.95 * 0.2 - 1e-5);
  EXPECT_TRUE(std::isfinite(SUB_YORGN(1)));
}

// A retention pond holding 400 m3 with 2 kg/ha of the subbasin's nitrate,
// 0.5 of soluble P and 10 kg of oxygen demand pumps 15 m3 in each of the
// four steps of a dry day, without seepage or evaporation: 60 m3, 15 % of
// its water and of its dissolved loads. HRU 1 (25 ha) is irrigated and its
// soil took in 45 of the 60 m3; HRU 2 is not irrigated. Of the 30 kg of
// nitrate pumped (0.3 kg/ha over the subbasin's 100 ha) HRU 1's top layer
// takes three quarters, 0.9 kg/ha, and of the 7.5 kg of soluble P 0.225
// kg/ha; the rest leaves with the water no soil took in, the oxygen demand
// with the pumped solids.
TEST_F(UrbanBmpDriver, TheRetentionPondsPumpedNutrientsJoinTheIrrigatedSoil) {
  reset_state();
  okav_test::allocate_state({.hru = 2, .subbasin = 1, .steps = 4});
  SetUpDay();
  ri(1, 0.3f);
  HRU1(1) = 1;
  HRUTOT(1) = 2;
  HRU_HA(1) = 25.0f;
  HRU_HA(2) = 75.0f;
  RI_LUFLG(1) = 1;
  RI_SOIL_M3(1) = 45.0f;
  RI_SOIL_M3(2) = 45.0f;  // not irrigated: takes none
  SOL_NO3(1, 1) = SOL_NO3(1, 2) = 5.0f;
  SOL_SOLP(1, 1) = SOL_SOLP(1, 2) = 1.0f;
  RI_QI(1, 1) = 400.0f;
  RI_SEDI(1, 1) = 0.004f;
  RI_LOADS(UNIT_NO3, 1, 1) = 2.0f;
  RI_LOADS(UNIT_SOLP, 1, 1) = 0.5f;
  RI_LOADS(UNIT_CBOD, 1, 1) = 10.0f;
  for (int k = 1; k <= 4; ++k) {
    SUB_UBNRUNOFF(1, k) = SUB_UBNTSS(1, k) = 0.0f;
    RI_PMPVOL(1, k) = 15.0f;
    RI_TOTPVOL(k) = 15.0f;
  }
  const PracticesTake take = DISTRIBUTED_BMPS();
  EXPECT_NEAR(d(RI_QI(1, 1)), 340.0, 1e-3);
  EXPECT_NEAR(take.loads_pumped[UNIT_NO3], 0.3, 1e-6);
  EXPECT_NEAR(take.loads_pumped[UNIT_SOLP], 0.075, 1e-6);
  EXPECT_NEAR(take.loads_to_soil[UNIT_NO3], 0.225, 1e-6);
  EXPECT_NEAR(take.loads_to_soil[UNIT_SOLP], 0.05625, 1e-6);
  EXPECT_NEAR(d(SOL_NO3(1, 1)), 5.9, 1e-5);
  EXPECT_NEAR(d(SOL_SOLP(1, 1)), 1.225, 1e-5);
  EXPECT_EQ(SOL_NO3(1, 2), 5.0f);
  EXPECT_EQ(SOL_SOLP(1, 2), 1.0f);
  EXPECT_GT(take.loads_pumped[UNIT_CBOD], 0.0);
  EXPECT_EQ(take.loads_to_soil[UNIT_CBOD], 0.0);
  EXPECT_EQ(take.loads_lost[UNIT_NO3], 0.0);
  // What the pond held is what it holds and pumped.
  EXPECT_NEAR(d(RI_LOADS(UNIT_NO3, 1, 1)) + take.loads_pumped[UNIT_NO3], 2.0, 1e-6);
  EXPECT_NEAR(d(RI_LOADS(UNIT_CBOD, 1, 1)) + take.loads_pumped[UNIT_CBOD] + take.loads_trapped[UNIT_CBOD],
              10.0, 1e-5);
}

}  // namespace

// A pond that traps nearly all of the day's sediment: the urban land's 16 t
// come in steps without runoff (an empty pond settles them all), the other
// land's steps carry 0.4 g of it. The day's sediment after the units is what
// the steps carry, 0.4 g in its own digits, not the 16 t less the 16 t the
// units took, a residue of the total's rounding (about 2 g a step of 16 t)
// that no step hands on.
TEST_F(UrbanBmpDriver, TheDaysSedimentAfterUnitsThatTrapNearlyAllIsWhatItsStepsCarry) {
  sed_fil(1, 1.0f, 3);
  for (int k = 1; k <= 4; ++k) {
    SUB_UBNRUNOFF(1, k) = 0.0f;
    SUB_UBNTSS(1, k) = 4.0f;
    SUB_HHQD(1, k) = 1.0f;
    SUB_HHSEDY(1, k) = 1e-7f;
  }
  SUB_SEDY(1) = 16.0f + 4e-7f;
  SUB_DSIL(1) = SUB_SEDY(1);
  SUBFR_NOWTR(1) = 1.0f;
  const PracticeDay day = complete_steps(1, 4, 4.0f);
  float wyld = 4.0f, surq = 4.0f;
  add_practice_day(1, day.change, wyld, surq);
  float steps = 0.0f;
  for (int k = 1; k <= 4; ++k) steps += SUB_HHSEDY(1, k);
  EXPECT_NEAR(steps, 4e-7f, 1e-12f);
  EXPECT_FLOAT_EQ(SUB_SEDY(1), steps);
  EXPECT_FLOAT_EQ(SUB_DSIL(1), steps);
  EXPECT_FLOAT_EQ(surq, 4.0f);
}
