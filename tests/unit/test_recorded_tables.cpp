// Recorded point sources from the constant, monthly and yearly tables.
#include <algorithm>

#include "routing/oxygen_saturation.hpp"
#include "routing/routing.hpp"
#include "store_fixture.hpp"

using namespace okav;
using okav_test::StoreTest;

namespace {

// Quantity k of the 18 (1-based) of a test series: 10 k, the bacteria 2400,
// the water 1e5 m3 (its 100 kg of oxygen 1 mg/L, below saturation).
float quantity(int k) {
  if (k == 1) return 1.0e5f;
  return k == 14 || k == 15 ? 2400.0f : 10.0f * static_cast<float>(k);
}

// Element that quantity k fills, in the order of the recorded-input files.
constexpr int kElement[19] = {0,          HYD_FLOW,  HYD_SED,   HYD_ORGN,  HYD_ORGP,
                              HYD_NO3,    HYD_NH3,   HYD_NO2,   HYD_MINP,  HYD_CBOD,
                              HYD_DOX,    HYD_CHLA,  HYD_SOLPST, HYD_SORPST, HYD_BACTP,
                              HYD_BACTLP, HYD_CMTL1, HYD_CMTL2, HYD_CMTL3};

// The temperature recorded water takes from the day's air over the
// watershed: 0.75 x WSHD_TMPAV_DAY + 5, at least 0.1 deg C.
float day_temperature() { return std::max(0.75f * WSHD_TMPAV_DAY + 5.0f, 0.1f); }

// The day's record of store s and its steps as the table commands leave
// them, with `q` the day's value of quantity k (0 for all: an empty slot,
// whose record without water carries the floor temperature).
void expect_day(int s, bool empty) {
  for (int e = 1; e <= 33; ++e) {
    float want = e == HYD_TEMP ? (empty ? 0.1f : day_temperature()) : 0.0f;
    for (int k = 1; k <= 18; ++k)
      if (kElement[k] == e && !empty) want = quantity(k);
    if (e == HYD_SIL && !empty) want = quantity(2);  // the whole sediment as silt
    EXPECT_EQ(VAROUTE(e, s), want) << "element " << e;
  }
}

void expect_steps(int s, int steps, bool empty) {
  for (int t = 1; t <= steps; ++t)
    for (int e = 1; e <= 33; ++e) {
      // A step with water takes the day's temperature; a cleared one holds 0.
      float want = e == HYD_TEMP && !empty ? day_temperature() : 0.0f;
      for (int k = 1; k <= 18; ++k)
        if (kElement[k] == e && !empty)
          want = (k == 14 || k == 15) ? quantity(k) : quantity(k) / static_cast<float>(steps);
      if (e == HYD_SIL && !empty) want = quantity(2) / static_cast<float>(steps);  // each step's sediment as silt
      EXPECT_EQ(HHVAROUTE(e, s, t), want) << "step " << t << " element " << e;
    }
}

void fill_constant(int n) {
  Array1<float>* t[18] = {&FLOCNST,    &SEDCNST,    &ORGNCNST,  &ORGPCNST,   &NO3CNST,
                          &NH3CNST,    &NO2CNST,    &MINPCNST,  &CBODCNST,   &DISOXCNST,
                          &CHLACNST,   &SOLPSTCNST, &SRBPSTCNST, &BACTPCNST, &BACTLPCNST,
                          &CMTL1CNST,  &CMTL2CNST,  &CMTL3CNST};
  for (int k = 1; k <= 18; ++k) (*t[k - 1])(n) = quantity(k);
}
void fill_year(int n, int y) {
  Array2<float>* t[18] = {&FLOYR,   &SEDYR,    &ORGNYR,   &ORGPYR,   &NO3YR,    &NH3YR,
                          &NO2YR,   &MINPYR,   &CBODYR,   &DISOXYR,  &CHLAYR,   &SOLPSTYR,
                          &SRBPSTYR, &BACTPYR, &BACTLPYR, &CMTL1YR, &CMTL2YR, &CMTL3YR};
  for (int k = 1; k <= 18; ++k) (*t[k - 1])(n, y) = quantity(k);
}
void fill_month(int n, int y, int m) {
  Array3<float>* t[18] = {&FLOMON,   &SEDMON,    &ORGNMON,   &ORGPMON,   &NO3MON,
                          &NH3MON,   &NO2MON,    &MINPMON,   &CBODMON,   &DISOXMON,
                          &CHLAMON,  &SOLPSTMON, &SRBPSTMON, &BACTPMON,  &BACTLPMON,
                          &CMTL1MON, &CMTL2MON,  &CMTL3MON};
  for (int k = 1; k <= 18; ++k) (*t[k - 1])(n, y, m) = quantity(k);
}

}  // namespace

// Sub-daily channel routing with 24 steps: each step an equal share of the
// loads, the bacteria concentrations unchanged, no silt in the steps.
TEST_F(StoreTest, ConstantLoadsOver24Steps) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 24;
  WSHD_TMPAV_DAY = 24.0f;  // water at 23 deg C
  fill_constant(1);
  distinct(2, 500.0f);
  distinct_steps(2, 500.0f);
  CMD_HYD_OUT = 2;
  CMD_NUM1 = 1;
  RECCNST();
  expect_day(2, false);
  expect_steps(2, 24, false);
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 2, 25), 500.0f + static_cast<float>(HYD_FLOW + 2500));
}

// Which steps each table command clears under each time-step option.
TEST_F(StoreTest, RecordedTablesClearTheirSteps) {
  struct Case {
    int option;
    bool cnst_clears;
  } cases[] = {{0, false}, {1, false}, {2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    TIME_STEP_OPTION = c.option;
    STEPS_PER_DAY = 4;
    fill_constant(1);
    fill_year(1, 1);
    fill_month(1, 1, 1);
    YEAR_INDEX = 1;
    CUR_MONTH = 1;
    CMD_NUM1 = 1;
    for (void (*command)() : {RECCNST, RECMON, RECYEAR}) {
      distinct_steps(2, 500.0f);
      CMD_HYD_OUT = 2;
      command();
      expect_day(2, false);
      const bool clears = command != RECCNST || c.cnst_clears;
      EXPECT_EQ(HHVAROUTE(HYD_FLOW, 2, 1), clears ? 0.0f : 500.0f + static_cast<float>(HYD_FLOW + 100));
      if (clears) expect_steps(2, 4, true);
    }
  }
}

// The slot of the simulated year (and month): the first and the last day
// of a year take the same slot, the next year the next one; a year the file
// did not reach reads zeros.
TEST_F(StoreTest, YearlyAndMonthlySlots) {
  TIME_STEP_OPTION = 0;
  fill_year(1, 1);
  fill_month(1, 1, 1);
  fill_month(1, 1, 12);
  CMD_NUM1 = 1;
  CMD_HYD_OUT = 2;
  struct Case {
    int year_index, month;
    bool year_empty, month_empty;
  } cases[] = {
      {1, 1, false, false},   // 1 January of the first year
      {1, 12, false, false},  // 31 December
      {2, 1, true, true},     // past the end of the files
      {1, 6, false, true},    // a month the file did not give
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year_index << "/" << c.month);
    YEAR_INDEX = c.year_index;
    CUR_MONTH = c.month;
    RECYEAR();
    expect_day(2, c.year_empty);
    RECMON();
    expect_day(2, c.month_empty);
  }
}

// Recorded water takes the temperature a stream takes from the day's air
// over the watershed, in the day's record and in every step with water;
// air cold enough to freeze a stream gives the floor of water records, and
// so does a record without water.
TEST_F(StoreTest, RecordedWaterTakesItsTemperatureFromTheDaysAir) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  YEAR_INDEX = 1;
  CUR_MONTH = 1;
  CMD_NUM1 = 1;
  CMD_HYD_OUT = 2;
  const struct Case {
    float air, water, want;
  } cases[] = {
      {24.0f, 10.0f, 23.0f},   // July afternoon mean
      {0.0f, 10.0f, 5.0f},     // freezing air: water at 5 deg C
      {-6.0f, 10.0f, 0.5f},    // 5 - 4.5
      {-20.0f, 10.0f, 0.1f},   // the floor, never below freezing
      {24.0f, 0.0f, 0.1f},     // no water: the floor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.air << " deg C air, " << c.water << " m3");
    WSHD_TMPAV_DAY = c.air;
    fill_constant(1);
    fill_year(1, 1);
    fill_month(1, 1, 1);
    FLOCNST(1) = FLOYR(1, 1) = FLOMON(1, 1, 1) = c.water;
    for (void (*command)() : {RECCNST, RECMON, RECYEAR}) {
      command();
      EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 2), c.want);
      // 100 kg of oxygen in 10 m3: the water holds at most saturation.
      const float held = c.water > 0.0f ? oxygen_saturation_stream(c.want) * c.water / 1000.0f : 100.0f;
      EXPECT_FLOAT_EQ(VAROUTE(HYD_DOX, 2), held);
      EXPECT_FLOAT_EQ(HHVAROUTE(HYD_DOX, 2, 1), held / 4.0f);
      for (int t = 1; t <= 4; ++t) EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 2, t), c.want) << "step " << t;
    }
  }
}
