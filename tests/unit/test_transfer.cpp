// The transfer command: its window of months, its three rules, what a reach
// or reservoir source loses and what the destination's record receives, the
// reach's print values after the diversion, and the destination taking the
// record into its inflow (bacteria and temperature mixed by water, steps of
// sub-daily routing kept in line with the day).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <filesystem>
#include <string>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/management/irrigation.hpp"
#include "land/subbasin_day.hpp"

#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

TEST(TransferRules, WindowsOfMonths) {
  struct Case {
    int first, last;
    bool acts[13];  // [1..12]
  };
  const Case cases[] = {
      {4, 9, {false, false, false, false, true, true, true, true, true, true, false, false, false}},
      {11, 2, {false, true, true, false, false, false, false, false, false, false, false, true, true}},
      {6, 6, {false, true, true, true, true, true, true, true, true, true, true, true, true}},
      {0, 0, {false, true, true, true, true, true, true, true, true, true, true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(transfer_acts_in(c.first, c.last, m), c.acts[m]) << m;
  }
}

TEST(TransferRules, AmountsHeldAtTheAvailableWater) {
  struct Case {
    int rule;
    float parameter, want;
  };
  const Case cases[] = {
      {1, 0.25f, 250.0f},    {1, 1.5f, 1000.0f},  // more than all of it: all of it
      {1, 0.0f, 0.0f},       {2, 300.0f, 700.0f}, {2, 1000.0f, 0.0f},
      {2, -50.0f, 1000.0f},  // a negative reserve: all of it
      {3, 400.0f, 400.0f},   {3, 5000.0f, 1000.0f}, {3, -1.0f, -1.0f},
      {0, 400.0f, 0.0f},     {4, 400.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rule) + " " + std::to_string(c.parameter));
    EXPECT_FLOAT_EQ(transfer_amount(c.rule, 1000.0f, c.parameter), c.want);
  }
}

// Reach 1 routed into store 3, a transfer towards number 2 (reach 2 reads
// store 4 as its inflow); a reservoir 1.
struct Transfer : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.reach = 2, .reservoir = 1, .hyd_store = 4, .steps = 4});
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    CUR_MONTH = 6;
    MO_TRANSB(1) = 4;
    MO_TRANSE(1) = 9;
    IH_TRAN(1) = 3;
    CMD_HYD_OUT = 1;
    CMD_NUM1 = 1;
    CMD_NUM3 = 2;
    CMD_NUM4 = 1;
    CMD_NUM5 = 1;
    CMD_REAL1 = 0.25f;
    for (int k = 1; k <= 33; ++k) VAROUTE(k, 3) = static_cast<float>(k);
    VAROUTE(HYD_FLOW, 3) = 1000.0f;
    RCHDY(2, 1) = 1000.0f / 86400.0f;
    for (int k = 3; k <= RCHDY.extent(1); ++k) {
      RCHDY(k, 1) = 8.0f;
      RCHMONO(k, 1) = 100.0f;
    }
    RCHMONO(2, 1) = 100.0f;
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
};

TEST_F(Transfer, AQuarterOfTheReachOutflow) {
  const float q = RCHDY(2, 1);
  TRANSFER();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), 750.0f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_FLOW, 2), 250.0f);
  // The water sent leaves at the reach's temperature, which stays.
  EXPECT_EQ(VAROUTE(HYD_TEMP, 3), 1.0f);
  EXPECT_EQ(VARTRAN(HYD_TEMP, 2), 1.0f);
  for (int k = 3; k <= 33; ++k) {
    SCOPED_TRACE(k);
    const float v = static_cast<float>(k);
    if (k == HYD_BACTP || k == HYD_BACTLP) {
      // Counts per m3: both parts keep the concentration.
      EXPECT_EQ(VAROUTE(k, 3), v);
      EXPECT_EQ(VARTRAN(k, 2), v);
    } else {
      EXPECT_FLOAT_EQ(VAROUTE(k, 3), 0.75f * v);
      EXPECT_FLOAT_EQ(VARTRAN(k, 2), 0.25f * v);
      EXPECT_NEAR(VAROUTE(k, 3) + VARTRAN(k, 2), v, 1e-5f * v);
    }
  }
  // The printed outflow is the water that stays; the month sums lose the
  // diverted part of today's values.
  EXPECT_FLOAT_EQ(RCHDY(2, 1), 0.75f * q);
  EXPECT_FLOAT_EQ(RCHMONO(2, 1), 100.0f - 0.25f * q);
  // The sediment's particle classes leave the printed outflow with it.
  for (const auto& [day, month] : {std::pair{6, 4}, {13, 16}, {42, 14}, {44, 43}, {46, 45},
                                   {48, 47}, {50, 49}, {52, 51}, {54, 53}}) {
    EXPECT_FLOAT_EQ(RCHDY(day, 1), 6.0f) << day;
    EXPECT_FLOAT_EQ(RCHMONO(month, 1), 98.0f) << month;
  }
  // The printed bacteria are counts per m3 of the outflow: the water that
  // stays keeps them, and so do their month sums (scaled, the day's counts
  // of what stays would lose the diverted share twice).
  for (const auto& [day, month] : {std::pair{38, 40}, {39, 41}}) {
    EXPECT_EQ(RCHDY(day, 1), 8.0f) << day;
    EXPECT_EQ(RCHMONO(month, 1), 100.0f) << month;
  }
  EXPECT_EQ(RCHDY(7, 1), 8.0f);     // not an outflow value
  EXPECT_EQ(RCHDY(45, 1), 8.0f);    // nor a class inflow
  EXPECT_EQ(RCHMONO(5, 1), 100.0f);
}

TEST_F(Transfer, NothingMovesOutsideTheWindowOrWithoutWaterOrAmount) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"March", [] { CUR_MONTH = 3; }},
      {"October", [] { CUR_MONTH = 10; }},
      {"reach not routed yet", [] { RCHDY(2, 1) = 0.0f; }},
      {"reserve equal to the water", [] {
         CMD_NUM4 = 2;
         CMD_REAL1 = 1000.0f;
       }},
      {"rule 0", [] { CMD_NUM4 = 0; }},
      {"rule 4", [] { CMD_NUM4 = 4; }},
      {"fraction 0", [] { CMD_REAL1 = 0.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    const float q = RCHDY(2, 1);
    TRANSFER();
    EXPECT_EQ(VAROUTE(HYD_FLOW, 3), 1000.0f);
    EXPECT_EQ(VAROUTE(HYD_SED, 3), 3.0f);
    EXPECT_EQ(VARTRAN(HYD_FLOW, 2), 0.0f);
    EXPECT_EQ(RCHDY(2, 1), q);
    EXPECT_EQ(RCHMONO(4, 1), 100.0f);
  }
}

TEST_F(Transfer, TheWholeOutflowAndATinyOne) {
  // Rule 3 asking for more than flows: all of it moves.
  CMD_NUM4 = 3;
  CMD_REAL1 = 5000.0f;
  TRANSFER();
  // (The outflow in m3/s, turned back into the day's volume, is 1000 m3 to
  // float rounding.)
  EXPECT_NEAR(VAROUTE(HYD_FLOW, 3), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_FLOW, 2), 1000.0f);
  // what stays of the store's loads stays with what stays of its water
  EXPECT_NEAR(VAROUTE(HYD_SED, 3), 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_SED, 2), 3.0f);
  EXPECT_EQ(RCHDY(6, 1), 0.0f);
  EXPECT_FLOAT_EQ(RCHMONO(4, 1), 92.0f);

  // An outflow of at most 1e-6 m3/s: the reach's print values keep none of
  // it, while the store's loads stay with the half of its water that stays.
  SetUp();
  RCHDY(2, 1) = 1e-6f;
  VAROUTE(HYD_FLOW, 3) = 1e-6f * 86400.0f;
  CMD_REAL1 = 0.5f;
  TRANSFER();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), 0.0432f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_FLOW, 2), 0.0432f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SED, 3), 1.5f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_SED, 2), 1.5f);
  EXPECT_EQ(RCHDY(2, 1), 0.0f);
  EXPECT_EQ(RCHDY(6, 1), 0.0f);
}

// Ponds at the reach's outlet hand on other water than the reach let out:
// the reach's 1000 m3 let out, its ponds' release in the store 400 m3 (day
// and steps alike), and a quarter of the reach's outflow (250 m3) diverted.
// The store's loads leave in the share of the store's water taken (250 of
// 400), so that both parts keep the store's concentration; the reach's
// print values keep the share of its outflow left (750 of 1000).
TEST_F(Transfer, TheStoresLoadsGoWithTheStoresWater) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  VAROUTE(HYD_FLOW, 3) = 400.0f;
  for (int i = 1; i <= 4; ++i) {
    HHVAROUTE(HYD_FLOW, 3, i) = 100.0f;
    for (int k = 3; k <= 33; ++k) HHVAROUTE(k, 3, i) = static_cast<float>(k) / 4.0f;
  }
  const float q = RCHDY(2, 1);
  TRANSFER();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), 150.0f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_FLOW, 2), 250.0f);
  for (int k = 3; k <= 33; ++k) {
    if (k == HYD_BACTP || k == HYD_BACTLP) continue;
    SCOPED_TRACE(k);
    const float v = static_cast<float>(k);
    EXPECT_FLOAT_EQ(VAROUTE(k, 3) / 150.0f, v / 400.0f);
    EXPECT_FLOAT_EQ(VARTRAN(k, 2) / 250.0f, v / 400.0f);
    for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(HHVAROUTE(k, 3, i), v / 4.0f * 0.375f) << i;
  }
  for (int i = 1; i <= 4; ++i) EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 3, i), 37.5f) << i;
  EXPECT_FLOAT_EQ(RCHDY(2, 1), 0.75f * q);
  EXPECT_FLOAT_EQ(RCHDY(6, 1), 6.0f);
}

TEST_F(Transfer, FromAReservoirTheWaterReachesTheDestination) {
  CMD_HYD_OUT = 2;
  CMD_REAL1 = 0.1f;
  RES_VOL(1) = 5000.0f;
  VARTRAN(HYD_SED, 2) = 7.0f;  // an earlier transfer's record is replaced
  TRANSFER();
  EXPECT_FLOAT_EQ(RES_VOL(1), 4500.0f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_FLOW, 2), 500.0f);
  for (int k = 3; k <= 33; ++k) EXPECT_EQ(VARTRAN(k, 2), 0.0f) << k;
  // The lake's water leaves at the temperature of a stream of its
  // subbasin (here none: the 5 degrees of a stream under air of 0).
  EXPECT_EQ(VARTRAN(HYD_TEMP, 2), 5.0f);
  // The reach print values and stores are not touched.
  EXPECT_EQ(VAROUTE(HYD_FLOW, 3), 1000.0f);
  EXPECT_EQ(RCHDY(6, 1), 8.0f);
  // A fraction above 1 takes the whole volume, never more.
  CMD_REAL1 = 2.0f;
  TRANSFER();
  EXPECT_EQ(RES_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_FLOW, 2), 4500.0f);
}

// A tenth of a lake of 5000 m3 goes to reach 2: the water sent takes a
// tenth of every pool of the lake's water (the pesticide parted as the
// lake's sediment parts it, bacteria sent as the lake's counts per m3, the
// sediment and its classes at their concentrations), so the lake keeps its
// concentrations and its books close: what it held is what it holds and
// what it sent. Reach 2 takes the record into its inflow.
TEST_F(Transfer, FromAReservoirTheWaterTakesTheLakesLoads) {
  CMD_HYD_OUT = 2;
  CMD_REAL1 = 0.1f;
  RES_VOL(1) = 5000.0f;
  RES_SED(1) = 2.0e-4f;
  RES_SIL(1) = 1.5e-4f;
  RES_CLA(1) = 0.5e-4f;
  LKPST_KOC(1) = 1.0e-4f;  // 200 g/m3 of sediment: a sorbed part of 0.02 / 1.02
  struct Pool {
    float* held;
    int element;
    float amount;
  } pools[] = {
      {&RES_ORGN(1), HYD_ORGN, 6.0f},        {&RES_ORGP(1), HYD_ORGP, 1.0f},
      {&RES_NO3(1), HYD_NO3, 12.5f},         {&RES_NH3(1), HYD_NH3, 1.5f},
      {&RES_NO2(1), HYD_NO2, 0.25f},         {&RES_SOLP(1), HYD_MINP, 0.5f},
      {&RES_CHLA(1), HYD_CHLA, 0.04f},       {&RES_CBOD(1), HYD_CBOD, 15.0f},
      {&RES_METALS(1, 1), HYD_CMTL1, 0.1f},  {&RES_METALS(2, 1), HYD_CMTL2, 0.2f},
      {&RES_METALS(3, 1), HYD_CMTL3, 0.03f},
  };
  for (Pool& p : pools) *p.held = p.amount;
  LKPST_MASS(1) = 4000.0f;
  LKSPST_MASS(1) = 900.0f;
  RES_BACTP(1) = 2.0e5f;
  RES_BACTLP(1) = 5.0e5f;
  TRANSFER();
  EXPECT_FLOAT_EQ(RES_VOL(1), 4500.0f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_FLOW, 2), 500.0f);
  for (const Pool& p : pools) {
    EXPECT_FLOAT_EQ(VARTRAN(p.element, 2), 0.1f * p.amount) << p.element;
    EXPECT_FLOAT_EQ(*p.held, 0.9f * p.amount) << p.element;
    EXPECT_NEAR(*p.held + VARTRAN(p.element, 2), p.amount, 1e-6f * p.amount) << p.element;
  }
  EXPECT_FLOAT_EQ(VARTRAN(HYD_SOLPST, 2), 400.0f / 1.02f);
  EXPECT_NEAR(VARTRAN(HYD_SORPST, 2), 400.0f * 0.02f / 1.02f, 1e-6f * 400.0f);
  EXPECT_FLOAT_EQ(LKPST_MASS(1), 3600.0f);
  EXPECT_EQ(LKSPST_MASS(1), 900.0f);  // the bed's pesticide stays
  EXPECT_FLOAT_EQ(VARTRAN(HYD_BACTP, 2), 40.0f);  // 2e5 counts in 5000 m3
  EXPECT_FLOAT_EQ(VARTRAN(HYD_BACTLP, 2), 100.0f);
  EXPECT_FLOAT_EQ(RES_BACTP(1), 1.8e5f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_SED, 2), 0.1f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_SIL, 2), 0.075f);
  EXPECT_FLOAT_EQ(VARTRAN(HYD_CLA, 2), 0.025f);
  EXPECT_EQ(VARTRAN(HYD_SAN, 2), 0.0f);
  EXPECT_EQ(RES_SED(1), 2.0e-4f);  // concentrations held by the lake stay
  for (int k : {HYD_SPARE8, HYD_DOX, HYD_SURQ, HYD_LATQ, HYD_TILEQ, HYD_GWQ, HYD_SPARE33})
    EXPECT_EQ(VARTRAN(k, 2), 0.0f) << k;
  // Reach 2's inflow (store 4, holding 500 m3 of its own at 60 counts per
  // m3) takes the record: the loads join, the bacteria mix by water.
  VAROUTE(HYD_FLOW, 4) = 500.0f;
  VAROUTE(HYD_BACTP, 4) = 60.0f;
  VAROUTE(HYD_NO3, 4) = 1.0f;
  take_transferred_water(2, 4);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 4), 1000.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NO3, 4), 2.25f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTP, 4), 50.0f);
  // The whole lake sent: all of every pool goes with it.
  CMD_REAL1 = 1.0f;
  TRANSFER();
  EXPECT_EQ(RES_VOL(1), 0.0f);
  for (const Pool& p : pools) {
    EXPECT_EQ(*p.held, 0.0f) << p.element;
    EXPECT_FLOAT_EQ(VARTRAN(p.element, 2), 0.9f * p.amount) << p.element;
  }
  EXPECT_EQ(LKPST_MASS(1), 0.0f);
}

TEST_F(Transfer, SubDailyStepsFollowTheDayAndTheReceiverSpreadsWhatItGets) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  for (int i = 1; i <= 4; ++i) {
    HHVAROUTE(HYD_FLOW, 3, i) = 250.0f;
    HHVAROUTE(HYD_SED, 3, i) = 0.75f;
    HHVAROUTE(HYD_BACTP, 3, i) = 40.0f;
    HHVAROUTE(HYD_FLOW, 4, i) = 100.0f;
    HHVAROUTE(HYD_BACTP, 4, i) = 10.0f;
  }
  VAROUTE(HYD_BACTP, 3) = 40.0f;
  TRANSFER();
  float water = 0.0f, sed = 0.0f;
  for (int i = 1; i <= 4; ++i) {
    water += HHVAROUTE(HYD_FLOW, 3, i);
    sed += HHVAROUTE(HYD_SED, 3, i);
    EXPECT_EQ(HHVAROUTE(HYD_BACTP, 3, i), 40.0f);
  }
  EXPECT_FLOAT_EQ(water, VAROUTE(HYD_FLOW, 3));
  EXPECT_FLOAT_EQ(sed, VAROUTE(HYD_SED, 3));

  // Reach 2 takes the record into its inflow store 4 (400 m3 at 10 per m3):
  // 250 m3 at 40 per m3 join it, a quarter in each step.
  VAROUTE(HYD_FLOW, 4) = 400.0f;
  VAROUTE(HYD_BACTP, 4) = 10.0f;
  take_transferred_water(2, 4);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 4), 650.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTP, 4), (400.0f * 10.0f + 250.0f * 40.0f) / 650.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SED, 4), 0.75f);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 4, i), 162.5f);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_SED, 4, i), 0.1875f);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_BACTP, 4, i), (100.0f * 10.0f + 62.5f * 40.0f) / 162.5f);
  }
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(VARTRAN(k, 2), 0.0f) << k;
  // With nothing transferred the inflow stays as it was, bit for bit.
  const float b = VAROUTE(HYD_BACTP, 4);
  take_transferred_water(2, 4);
  EXPECT_EQ(VAROUTE(HYD_BACTP, 4), b);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 4), 650.0f);
}

// A quarter of reach 1's outflow (250 m3 at 20 deg C, at saturation with
// oxygen there, 9.09 mg/L) goes to reach 2, whose inflow store 4 holds
// 750 m3 of cold water (4 deg C) without oxygen: the inflow the reach takes
// is the mixture, 1000 m3 at 8 deg C with 2.27 mg/L, below the saturation
// there; at the inflow's own temperature the oxygen that the warm water
// brought would read as held at 4 deg C. The same in each step of sub-daily
// routing; a nearly dry mixture keeps the inflow's own temperature.
TEST_F(Transfer, TheInflowTakesTheTemperatureOfTheMixture) {
  for (const bool steps : {false, true}) {
    SCOPED_TRACE(steps ? "in steps" : "by the day");
    SetUp();
    if (steps) {
      TIME_STEP_OPTION = 3;
      STEPS_PER_DAY = 4;
      for (int i = 1; i <= 4; ++i) {
        HHVAROUTE(HYD_TEMP, 3, i) = 20.0f;
        HHVAROUTE(HYD_FLOW, 3, i) = 250.0f;
        HHVAROUTE(HYD_TEMP, 4, i) = 4.0f;
        HHVAROUTE(HYD_FLOW, 4, i) = 187.5f;
      }
    }
    VAROUTE(HYD_TEMP, 3) = 20.0f;
    VAROUTE(HYD_DOX, 3) = 9.09f;
    VAROUTE(HYD_TEMP, 4) = 4.0f;
    VAROUTE(HYD_FLOW, 4) = 750.0f;
    TRANSFER();
    EXPECT_EQ(VARTRAN(HYD_TEMP, 2), 20.0f);
    take_transferred_water(2, 4);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 4), 1000.0f);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 4), 8.0f);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_DOX, 4), 0.25f * 9.09f);
    EXPECT_EQ(VARTRAN(HYD_TEMP, 2), 0.0f);
    if (steps)
      for (int i = 1; i <= 4; ++i) {
        EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 4, i), 250.0f) << i;
        EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 4, i), 8.0f) << i;
      }
  }
  // 0.05 m3 sent into a dry store: a few drops keep the store's temperature.
  SetUp();
  VAROUTE(HYD_TEMP, 4) = 6.0f;
  VAROUTE(HYD_FLOW, 4) = 0.0f;
  VARTRAN(HYD_FLOW, 2) = 0.05f;
  VARTRAN(HYD_TEMP, 2) = 20.0f;
  take_transferred_water(2, 4);
  EXPECT_EQ(VAROUTE(HYD_TEMP, 4), 6.0f);
  EXPECT_EQ(VAROUTE(HYD_FLOW, 4), 0.05f);
}

// ---- the sample variant with a summer transfer and irrigation from reach
// 3 and from the lake ----

#ifdef OKAV_CHECKED
// The irrigation waiting on the HRUs, as the water taken to give it (m3).
double irrigation_taken() {
  double m3 = 0.0;
  for (int k = 1; k <= HRU_COUNT; ++k)
    m3 += static_cast<double>(AIRD(k) + QIRD(k) + POT_VOL(k)) * 10.0 *
          static_cast<double>(HRU_HA(k)) / static_cast<double>(delivery_efficiency(IRR_EFF(k)));
  return m3;
}

struct SampleWatch {
  int transfer_days = 0, faults = 0, reservoir_irrigation_days = 0;
  double source_before = 0.0, received_before = 0.0, moved = 0.0;
  double lake_before = 0.0, lake_hru_before = 0.0, taken_before = 0.0;
  std::string first;
} sample;

void before_step(const char* step) {
  const std::string name = step;
  if (name == "TRANSFER") {
    sample.source_before = VAROUTE(HYD_FLOW, IH_TRAN(CMD_NUM5));
    sample.received_before = VARTRAN(HYD_FLOW, CMD_NUM3);
  } else if (name == "ROUTRES") {
    sample.lake_hru_before = static_cast<double>(AIRD(7) + QIRD(7));
    sample.lake_before = static_cast<double>(RES_VOL(CMD_NUM1));
    sample.taken_before = irrigation_taken();
  }
}

void after_step(const char* step) {
  const std::string name = step;
  if (name == "TRANSFER") {
    const double taken = sample.source_before - static_cast<double>(VAROUTE(HYD_FLOW, IH_TRAN(CMD_NUM5)));
    const double received = static_cast<double>(VARTRAN(HYD_FLOW, CMD_NUM3)) - sample.received_before;
    if (taken > 0.0) {
      ++sample.transfer_days;
      sample.moved += taken;
      if (CUR_MONTH < 6 || CUR_MONTH > 8) ++sample.faults;
    }
    if (std::fabs(taken - received) > 1e-6 * sample.source_before + 1e-3 && sample.faults++ < 5)
      sample.first += "day " + std::to_string(DAY_OF_YEAR) + ": took " + std::to_string(taken) +
                      ", received " + std::to_string(received) + "\n";
  } else if (name == "ROUTRES") {
    if (static_cast<double>(AIRD(7) + QIRD(7)) > sample.lake_hru_before) ++sample.reservoir_irrigation_days;
    // The lake's day starts from the storage its irrigation left: what the
    // storage lost before it is the water the HRUs got with its loss.
    const double lost = sample.lake_before - static_cast<double>(RES_VOL_START);
    const double taken = irrigation_taken() - sample.taken_before;
    if (taken > 0.0 && std::fabs(lost - taken) > 1e-6 * sample.lake_before + 1e-2 && sample.faults++ < 5)
      sample.first += "day " + std::to_string(DAY_OF_YEAR) + ": the lake lost " +
                      std::to_string(lost) + " m3 to irrigation, the HRUs took " +
                      std::to_string(taken) + "\n";
  }
}
#endif

// The sample variant runs; every summer day a fifth of reach 1's outflow
// goes over to reach 2, as much arriving as left, and the lake waters the
// soybean of HRU 7.
TEST(TransferSample, SummerTransferAndLakeIrrigation) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probe exists in checked builds only";
#else
  okav_test::ScratchDir dir("transfer_sample");
  dir.copy_sample();
  std::filesystem::current_path(dir.path() / "transfer");
  reset_state();
  sample = SampleWatch{};
  driver_step_probe = before_step;
  driver_step_end_probe = after_step;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  driver_step_probe = nullptr;
  driver_step_end_probe = nullptr;
  reset_state();
  EXPECT_EQ(status, 0);
  EXPECT_GT(sample.transfer_days, 3 * 80);
  EXPECT_LE(sample.transfer_days, 3 * 92);
  EXPECT_GT(sample.moved, 0.0);
  EXPECT_EQ(sample.faults, 0) << sample.first;
  EXPECT_GT(sample.reservoir_irrigation_days, 0);
#endif
}

}  // namespace
