// Sub-daily channel routing: the variable-storage steps of a reach, the
// step outflow records and step print values of the route command, and the
// sub-daily sediment routing with its three transport capacities; every
// reach-day keeps its water and its sediment over its steps.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "input/ttcoef.hpp"
#include "routing/reach_day.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class SubDailyReach : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 2, .reach = 2, .hyd_store = 4, .steps = 48});
    set_step(60);
    TIME_STEP_OPTION = 3;
    CH_ROUTING_OPTION = 0;
    INSTREAM_QUALITY_OPTION = 0;
    HEADWATER_SED_FLAG = 1;
    RCH_EVAP_COEF = 1.0f;
    CH_PEAK_RATE_ADJ = 1.0f;
    BAGNOLD_COEF = 0.0001f;
    BAGNOLD_EXP = 1.0f;
    CUR_MONTH = 1;
    WATERSHED_HA = 1000.0f;
    SUB_FR(1) = 1.0f;
    HRU1(1) = 1;
    HRUTOT(1) = 1;
    HRU_FR(1) = 1.0f;
    channel(1, 10.0f);
    CMD_NUM1 = 1;
    CMD_NUM2 = 2;
    CMD_HYD_OUT = 3;
    CMD_REAL1 = 0.0f;
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
  }
  static void set_step(int minutes) {
    TIME_STEP_MINUTES = minutes;
    STEPS_PER_DAY = 1440 / minutes;
  }
  // Main channel 10 m wide, 1 m deep, side slope 2 (bottom 6 m, bankfull
  // area 8 m2), n 0.014, slope 0.001, watertight.
  static void channel(int r, float length_km) {
    CH_W(2, r) = 10.0f;
    CH_D(r) = 1.0f;
    CHSIDE(r) = 2.0f;
    CH_N(2, r) = 0.014f;
    CH_S(2, r) = 0.001f;
    CH_L2(r) = length_km;
    CH_K(2, r) = 0.0f;
    ALPHA_BNKE(r) = 1.0f;
    CH_COV1(r) = 1.0f;
    CH_COV2(r) = 1.0f;
    TTCOEF(r);
  }
  static void step_inflow(int s, float water, float sed = 0.0f) {
    HHVAROUTE(HYD_FLOW, 2, s) = water;
    HHVAROUTE(HYD_SED, 2, s) = sed;
  }
  static void rtdt() {
    RCHINIT();
    RTDT();
  }
  static double d(float v) { return static_cast<double>(v); }
};

// ---- the variable-storage steps ----

// 36000 m3 into an empty 10 km reach in the first hour: area 3.6 m2 in bank,
// depth sqrt(1.8 + 2.25) - 1.5, perimeter 6 + 2d sqrt(5), Manning's flow,
// travel time 10 x 3.6 / (3.6 Q), storage coefficient 2 / (2 TT + 1), then
// the bed loss 1 mm/h x 10 km x P x 1 h and the evaporation 4.8 / 24 mm x
// 10 km x top width x 1 h from the leaving water.
TEST_F(SubDailyReach, OneStepByHand) {
  CH_K(2, 1) = 1.0f;
  SUB_PET(1) = 4.8f;
  step_inflow(1, 36000.0f);
  rtdt();
  EXPECT_FLOAT_EQ(HRCHWTR(1), 0.0f);
  EXPECT_FLOAT_EQ(HHAREA(1), 3.6f);
  EXPECT_NEAR(HDEPTH(1), 0.5124612, 1e-6);
  EXPECT_NEAR(RHY(1), 0.4341641, 1e-6);
  EXPECT_NEAR(HSDTI(1), 4.662669, 2e-5);
  EXPECT_NEAR(HHTIME(1), 2.144695, 1e-5);
  EXPECT_NEAR(HRTTLC(1), 82.91796, 1e-3);
  EXPECT_NEAR(HRTEVP(1), 16.09969, 1e-3);
  EXPECT_NEAR(HRTWTR(1), 13612.158 - 82.918 - 16.100, 0.2);
  EXPECT_NEAR(HHSTOR(1), 22387.84, 0.2);
  EXPECT_EQ(HRCHWTR(2), HHSTOR(1));
  // The travel time of a step counts at most the step's hour.
  EXPECT_GE(RCH_TRAVEL_TIME, 1.0f);
}

TEST_F(SubDailyReach, EdgeCasesOfAStep) {
  // An empty reach routes the floor volume and passes nothing.
  rtdt();
  for (int s = 1; s <= 24; ++s) {
    EXPECT_EQ(HRTWTR(s), 0.0f);
    EXPECT_EQ(HHSTOR(s), 0.0f);
  }
  EXPECT_EQ(RCHSTOR(1), 0.0f);
  EXPECT_EQ(RCH_FLOW_OUT, 0.0f);

  // Travel times of 0.5 h and of 1 h: the reach length is chosen so that the
  // step's Manning flow passes it in that time.
  struct Case {
    float hours;
    float expect_sc;
  };
  for (const Case c : {Case{0.5f, 1.0f}, Case{1.0f, 2.0f / 3.0f}}) {
    SCOPED_TRACE(c.hours);
    // A 36000 m3 step in a reach of length L has A = 36 / L; find L by a
    // few fixed-point turns of TT = L A / (3.6 Q(A)).
    float length = 1.0f;
    for (int it = 0; it < 60; ++it) {
      channel(1, length);
      RCHSTOR(1) = 0.0f;
      step_inflow(1, 36000.0f);
      rtdt();
      length *= c.hours / HHTIME(1);
    }
    channel(1, length);
    RCHSTOR(1) = 0.0f;
    rtdt();
    EXPECT_NEAR(HHTIME(1), c.hours, 1e-4);
    const float sc = HRTWTR(1) / 36000.0f;
    EXPECT_NEAR(sc, c.expect_sc, 1e-4);
  }

  // A bed loss above the step's outflow takes all of it; no evaporation.
  channel(1, 10.0f);
  CH_K(2, 1) = 1000.0f;
  SUB_PET(1) = 5.0f;
  RCHSTOR(1) = 0.0f;
  step_inflow(1, 36000.0f);
  rtdt();
  EXPECT_EQ(HRTWTR(1), 0.0f);
  EXPECT_NEAR(HRTTLC(1), 13612.16f, 0.2f);
  EXPECT_EQ(HRTEVP(1), 0.0f);
  EXPECT_NEAR(HHSTOR(1), 36000.0f - HRTTLC(1), 0.01f);
}

// A step whose Manning flow is 0 (a perimeter of 0.01 m or less) keeps its
// water for the next step.
TEST_F(SubDailyReach, StepWithoutFlowKeepsItsWater) {
  PHI(6, 1) = 0.0f;  // a channel with no bottom holds its first drop without a perimeter
  RCHSTOR(1) = 0.0f;
  step_inflow(1, 1.0e-9f);
  rtdt();
  EXPECT_EQ(HSDTI(1), 0.0f);
  EXPECT_EQ(HRTWTR(1), 0.0f);
  EXPECT_EQ(HHSTOR(1), 1.0e-9f);
  EXPECT_EQ(HRCHWTR(2), 1.0e-9f);
}

// A steady inflow routed a day at 60 and at 30 minutes gives nearly the same
// day: the step's real length enters the storage coefficient and the losses.
TEST_F(SubDailyReach, HalfHourStepsGiveTheDayOfHourlySteps) {
  CH_K(2, 1) = 2.0f;
  SUB_PET(1) = 6.0f;
  struct Day {
    double out = 0, evap = 0, loss = 0, stor = 0;
  };
  auto run = [&](int minutes) {
    set_step(minutes);
    RCHSTOR(1) = 0.0f;
    Day day;
    for (int n = 1; n <= 5; ++n) {
      for (int s = 1; s <= STEPS_PER_DAY; ++s) step_inflow(s, 5.0f * 60.0f * static_cast<float>(minutes));
      rtdt();
      day = {d(RCH_FLOW_OUT), d(RCH_EVAP), d(RCH_TRANS_LOSS), d(RCHSTOR(1))};
    }
    return day;
  };
  const Day hourly = run(60);
  const Day half = run(30);
  EXPECT_NEAR(half.out, hourly.out, 0.01 * hourly.out);
  EXPECT_NEAR(half.loss, hourly.loss, 0.02 * hourly.loss);
  EXPECT_NEAR(half.evap, hourly.evap, 0.02 * hourly.evap);
  EXPECT_GT(hourly.loss, 0.0);
  EXPECT_GT(hourly.evap, 0.0);
}

// ---- the route command's step records and print values ----

// Step by step the reach holds its metals with its water: a step that fills
// the reach (100 m3 with 2 kg of metal 1) releases none, the next lets out
// half of what it holds and the metal goes in the same share; the day's
// record holds the steps' sum and the reach keeps the rest for tomorrow.
// Metal 3 lay on the dry bed (4 kg) and leaves in the same share with no
// metal coming in; metal 2 comes only in the day's last step, which
// releases no water, and stays in the reach.
TEST_F(SubDailyReach, AStepWithoutOutflowHandsOnNoMetal) {
  const int n = STEPS_PER_DAY;
  RCH_STOR_START = 0.0f;
  RCH_METALS(3, 1) = 4.0f;
  for (int s = 1; s <= n; ++s) {
    step_inflow(s, s == 1 ? 100.0f : 0.0f);
    HHVAROUTE(HYD_CMTL1, 2, s) = s == 1 ? 2.0f : 0.0f;
    HHVAROUTE(HYD_CMTL2, 2, s) = s == n ? 3.0f : 0.0f;
    HRTWTR(s) = s == 2 ? 50.0f : 0.0f;
    HRTEVP(s) = 0.0f;
    HHSTOR(s) = s == 1 ? 100.0f : 50.0f;
  }
  RCHSTOR(1) = 50.0f;
  RTOUT();
  for (int s = 1; s <= n; ++s) {
    SCOPED_TRACE(s);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_CMTL1, 3, s), s == 2 ? 1.0f : 0.0f);
    EXPECT_EQ(HHVAROUTE(HYD_CMTL2, 3, s), 0.0f);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_CMTL3, 3, s), s == 2 ? 2.0f : 0.0f);
  }
  const float released[] = {1.0f, 0.0f, 2.0f}, held[] = {1.0f, 3.0f, 2.0f};
  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE(m);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_CMTL1 + m - 1, 3), released[m - 1]);
    EXPECT_FLOAT_EQ(RCH_METALS(m, 1), held[m - 1]);
  }
}

// A step that ends with less than a cubic metre in the reach leaves that
// water its share of the pool: 10 m3 holding 1 kg of metal 1 let out 9.5
// m3 with 0.95 kg and keep 0.05 kg in the half cubic metre left, which the
// next step lets out with it.
TEST_F(SubDailyReach, AStepEndingWithLittleWaterKeepsItsShareOfTheMetal) {
  const int n = STEPS_PER_DAY;
  RCH_STOR_START = 10.0f;
  RCH_METALS(1, 1) = 1.0f;
  for (int s = 1; s <= n; ++s) {
    step_inflow(s, 0.0f);
    HHVAROUTE(HYD_CMTL1, 2, s) = 0.0f;
    HRTWTR(s) = s == 1 ? 9.5f : s == 2 ? 0.5f : 0.0f;
    HRTEVP(s) = 0.0f;
    HHSTOR(s) = s == 1 ? 0.5f : 0.0f;
  }
  RCHSTOR(1) = 0.0f;
  RTOUT();
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_CMTL1, 3, 1), 0.95f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_CMTL1, 3, 2), 0.05f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_CMTL1, 3), 1.0f);
  EXPECT_EQ(RCH_METALS(1, 1), 0.0f);
}

TEST_F(SubDailyReach, StepPrintRowsAndRecords) {
  PRINT_FREQ_OPTION = 3;
  CMD_REAL1 = 0.25f;
  // 3600 m3 in a one-hour step with a quarter removed: 0.75 m3/s in.
  step_inflow(1, 3600.0f, 0.4f);
  HRTWTR(1) = 0.0101f;
  HSEDYLD(1) = 0.001f;
  HRTWTR(2) = 0.02f;
  HSEDYLD(2) = 1.0f;
  HRTWTR(3) = 0.01f;
  HSEDYLD(3) = 1.0f;
  HNO3(2) = 5.0f;
  HSOLPST(2) = 3.0f;
  // What an earlier day left in the reach's rows goes when it is routed;
  // the other reach's rows wait for its own routing.
  RCHHR(RCHHR.ubound(1), 1, RCHHR.ubound(3)) = 9.0f;
  RCHHR(1, 1, RCHHR.ubound(3)) = 9.0f;
  RCHHR(1, 2, 1) = 4.0f;
  RTOUT();
  EXPECT_EQ(RCHHR(RCHHR.ubound(1), 1, RCHHR.ubound(3)), 0.0f);
  EXPECT_EQ(RCHHR(1, 1, RCHHR.ubound(3)), 0.0f);
  EXPECT_EQ(RCHHR(1, 2, 1), 4.0f);
  EXPECT_FLOAT_EQ(RCHHR(1, 1, 1), 0.75f);
  EXPECT_FLOAT_EQ(RCHHR(5, 1, 1), 0.3f);
  EXPECT_NEAR(RCHHR(7, 1, 1), 99010.0f, 1.0f);
  EXPECT_FLOAT_EQ(RCHHR(7, 1, 2), 50000000.0f);  // no cap on a step
  EXPECT_EQ(RCHHR(7, 1, 3), 0.0f);               // 0.01 m3 is not enough
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, 2), 0.02f);
  EXPECT_EQ(HHVAROUTE(HYD_SED, 3, 2), 1.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_NO3, 3, 2), 5.0f * 0.02f / 1000.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_SOLPST, 3, 2), 0.06f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NO3, 3), 5.0f * 0.02f / 1000.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SOLPST, 3), 0.06f);

  // 15-minute steps: 450 m3 leaving in a step is 0.5 m3/s.
  set_step(15);
  HRTWTR(1) = 450.0f;
  RTOUT();
  EXPECT_FLOAT_EQ(RCHHR(2, 1, 1), 0.5f);

  // Without the sub-daily print the rows stay untouched.
  RCHHR(2, 1, 1) = 0.0f;
  PRINT_FREQ_OPTION = 1;
  RTOUT();
  EXPECT_EQ(RCHHR(2, 1, 1), 0.0f);
}

// ---- transport capacities ----

TEST_F(SubDailyReach, TransportCapacityReferenceSteps) {
  SED_MEDIAN_DIAM = 0.5f;
  SED_SIZE_GSD = 1.5f;
  struct Case {
    int option;
    float velocity;
    double ppm;
    double tol;
  };
  for (const Case c : {Case{1, 1.0f, 627.9, 0.1}, Case{1, 0.2f, 1.099, 0.002},
                       Case{2, 1.0f, 152.5, 0.05}, Case{2, 0.05f, 0.0348, 0.0001},
                       Case{0, 2.0f, 200.0, 1e-3}, Case{3, 2.0f, 0.0, 0.0}}) {
    SCOPED_TRACE(std::to_string(c.option) + " at " + std::to_string(c.velocity));
    SUBDAILY_CH_EROSION_OPTION = c.option;
    const float cap = subdaily_transport_capacity(c.velocity, 1.0f, 0.001f, 20.0f);
    EXPECT_NEAR(d(cap) * 1.0e6, c.ppm, c.tol);
  }
  // A step without hydraulic radius has no capacity.
  for (int option : {1, 2}) {
    SUBDAILY_CH_EROSION_OPTION = option;
    EXPECT_EQ(subdaily_transport_capacity(3.0f, 0.0f, 0.001f, 20.0f), 0.0f);
  }
}

// ---- sub-daily sediment ----

// A step that passes no water keeps its sediment and what the reach carried
// into it for the next step; the day's sediment is the sum of the steps'.
TEST_F(SubDailyReach, SedimentOfAStepWithoutOutflowWaits) {
  SUBDAILY_CH_EROSION_OPTION = 0;
  SEDST(1) = 0.5f;
  step_inflow(1, 0.0f, 0.2f);
  HRTWTR(1) = 0.0f;
  HDEPTH(1) = 0.0f;
  HRTWTR(2) = 1000.0f;
  HHSTOR(2) = 1000.0f;
  HDEPTH(2) = 0.3f;
  HHAREA(2) = 2.0f;
  HSDTI(2) = 0.4f;
  RHY(2) = 0.3f;
  RTHSED();
  EXPECT_FLOAT_EQ(HSEDST(1), 0.7f);
  EXPECT_EQ(HSEDYLD(1), 0.0f);
  double steps = 0;
  for (int s = 1; s <= 24; ++s) steps += d(HSEDYLD(s));
  EXPECT_GT(HSEDYLD(2), 0.0f);
  EXPECT_FLOAT_EQ(RCH_SED_OUT, static_cast<float>(steps));
  EXPECT_EQ(RCH_SIL_OUT, RCH_SED_OUT);
  EXPECT_EQ(SEDST(1), HSEDST(24));
}

// A sub-daily headwater canal keeps the water it routes and lets only its
// bank return go, 50 m3 an hour: each hour's sediment leaves in the share
// of that water in the water out and held at the end of the hour, the rest
// waits in the canal. 50 t an hour would be 1 t/m3 passed whole.
TEST_F(SubDailyReach, HeadwaterCanalKeepsTheSedimentOfTheWaterItKeeps) {
  HEADWATER_SED_FLAG = 0;
  ICANAL(1) = 1;
  CMD_NUM2 = 1;
  BANKST(1) = 2400.0f;
  ALPHA_BNKE(1) = 0.5f;
  for (int s = 1; s <= STEPS_PER_DAY; ++s) {
    HHVAROUTE(HYD_FLOW, 1, s) = 800.0f;
    HHVAROUTE(HYD_SED, 1, s) = 50.0f;
  }
  ROUTE();
  EXPECT_FLOAT_EQ(RCH_FLOW_OUT, 1200.0f);
  EXPECT_EQ(HHSTOR(STEPS_PER_DAY), RCHSTOR(1));
  double bound = 0.0;
  for (int s = 1; s <= STEPS_PER_DAY; ++s) {
    EXPECT_FLOAT_EQ(HRTWTR(s), 50.0f) << s;
    bound += d(HRTWTR(s)) / (d(HRTWTR(s)) + d(HHSTOR(s)));
  }
  const double sed_in = 50.0 * STEPS_PER_DAY;
  EXPECT_GT(RCH_SED_OUT, 0.0f);
  EXPECT_LE(d(RCH_SED_OUT), sed_in * bound * (1.0 + 1e-6));
  EXPECT_NEAR(d(RCH_SED_OUT) + d(SEDST(1)), sed_in, 1e-6 * sed_in);
  EXPECT_EQ(RCH_SIL_OUT, RCH_SED_OUT);
  EXPECT_NEAR(d(SILST(1)), d(SEDST(1)), 1e-6 * sed_in);
  EXPECT_EQ(RCHDY(57, 1), 0.0f);
  EXPECT_LT(d(VAROUTE(HYD_SED, 3)), 0.6 * d(VAROUTE(HYD_FLOW, 3)));
}

// Over days of changing flow, erosion and deposition, every reach-day keeps
// its water over its steps and its sediment within the cut-offs.
TEST_F(SubDailyReach, EveryReachDayKeepsItsWaterAndSediment) {
  CH_K(2, 1) = 0.5f;
  CH_REVAP(1) = 0.1f;
  ALPHA_BNKE(1) = 0.9f;
  TLOSS_DEEP_FRAC = 0.3f;
  CMD_REAL1 = 0.1f;
  SED_MEDIAN_DIAM = 0.5f;
  SED_SIZE_GSD = 1.5f;
  for (int option : {0, 1, 2}) {
    SUBDAILY_CH_EROSION_OPTION = option;
    for (int minutes : {60, 30}) {
      set_step(minutes);
      for (int day = 1; day <= 12; ++day) {
        SCOPED_TRACE("option " + std::to_string(option) + ", " + std::to_string(minutes) +
                     " min, day " + std::to_string(day));
        SUB_PET(1) = static_cast<float>(day % 5);
        for (int s = 1; s <= STEPS_PER_DAY; ++s) {
          const bool storm = day % 4 == 0 && s > STEPS_PER_DAY / 3 && s < STEPS_PER_DAY / 2;
          const float w = day % 6 == 5 ? 0.0f : (storm ? 4.0e5f : 800.0f) * static_cast<float>(minutes) / 60.0f;
          step_inflow(s, w, storm ? 30.0f : 0.01f * static_cast<float>(s % 3));
          SUB_HHWTMP(1, s) = 12.0f;
        }
        const double stor0 = RCHSTOR(1), sed0 = SEDST(1), dep0 = DEPCH(1);
        ROUTE();
        double in = 0, sed_in = 0, steps_out = 0, steps_sed = 0;
        for (int s = 1; s <= STEPS_PER_DAY; ++s) {
          in += d(HHVAROUTE(HYD_FLOW, 2, s)) * 0.9;
          sed_in += d(HHVAROUTE(HYD_SED, 2, s)) * 0.9;
          steps_out += d(HHVAROUTE(HYD_FLOW, 3, s));
          steps_sed += d(HHVAROUTE(HYD_SED, 3, s));
        }
        const double scale = in + stor0 + 1.0;
        // water: steps' inflow + bank return = outflow + losses + change of storage
        EXPECT_NEAR(in + d(RCH_BANK_RETURN),
                    d(RCH_FLOW_OUT) + d(RCH_EVAP) + d(RCH_TRANS_LOSS) + d(RCHSTOR(1)) - stor0,
                    1e-5 * scale);
        EXPECT_NEAR(steps_out, d(VAROUTE(HYD_FLOW, 3)), 1e-5 * scale);
        // sediment: in + erosion = out + change of store + deposition
        const double cutoffs = 2e-6 * STEPS_PER_DAY;
        EXPECT_NEAR(sed_in + sed0 + dep0 + d(RCHDY(56, 1)),
                    d(RCH_SED_OUT) + d(SEDST(1)) + d(DEPCH(1)), cutoffs + 1e-6 * (sed_in + sed0 + dep0));
        EXPECT_NEAR(steps_sed, d(VAROUTE(HYD_SED, 3)), 1e-6 + 1e-6 * steps_sed);
        EXPECT_GE(RCHSTOR(1), 0.0f);
        EXPECT_GE(DEPCH(1), 0.0f);
      }
    }
  }
}

// The particle classes of a reach routed in steps (its sediment moves as
// silt) leave in the steps its sediment leaves in: each class of the
// outflow's steps sums to the day's, routed or passed through a headwater,
// with a withdrawal shrinking the outflow, and an add command joining the
// reach's outflow with another branch keeps them in its steps as in its day.
TEST_F(SubDailyReach, StepClassesSumToTheDaysDownToAnAddStore) {
  for (const int headwater : {0, 1}) {
    SetUp();
    HEADWATER_SED_FLAG = headwater == 1 ? 0 : 1;
    const int in = headwater == 1 ? 1 : 2;
    CMD_NUM2 = in;
    CMD_REAL1 = 0.1f;
    WURCH(1, 1) = 0.05f;  // 500 m3 a day withdrawn
    for (int day = 1; day <= 6; ++day) {
      SCOPED_TRACE("headwater " + std::to_string(headwater) + ", day " + std::to_string(day));
      VAROUTE(HYD_FLOW, in) = VAROUTE(HYD_SED, in) = VAROUTE(HYD_SIL, in) = 0.0f;
      for (int s = 1; s <= STEPS_PER_DAY; ++s) {
        const bool storm = day % 2 == 0 && s > 6 && s < 12;
        const float w = storm ? 4.0e5f : 800.0f;
        const float sed = storm ? 30.0f : 0.01f * static_cast<float>(s % 3);
        HHVAROUTE(HYD_FLOW, in, s) = w;
        HHVAROUTE(HYD_SED, in, s) = sed;
        HHVAROUTE(HYD_SIL, in, s) = sed;
        VAROUTE(HYD_FLOW, in) += w;
        VAROUTE(HYD_SED, in) += sed;
        VAROUTE(HYD_SIL, in) += sed;
      }
      CMD_NUM1 = 1;
      CMD_NUM2 = in;
      CMD_HYD_OUT = 3;
      ROUTE();
      if (day % 2 == 0) {
        EXPECT_GT(VAROUTE(HYD_SIL, 3), 0.0f);
      }
      EXPECT_EQ(VAROUTE(HYD_SIL, 3), VAROUTE(HYD_SED, 3));
      // The add command: the reach's outflow and its inflow's branch.
      CMD_NUM1 = 3;
      CMD_NUM2 = in;
      CMD_HYD_OUT = 4;
      ADDH();
      for (const int store : {3, 4}) {
        for (int e = HYD_SAN; e <= HYD_GRA; ++e) {
          double steps = 0.0;
          for (int s = 1; s <= STEPS_PER_DAY; ++s) steps += d(HHVAROUTE(e, store, s));
          const double day_amount = d(VAROUTE(e, store));
          EXPECT_NEAR(steps, day_amount, 1e-6 * day_amount + 1e-9) << "store " << store << ", element " << e;
        }
        // Each step's silt is the step's sediment.
        for (int s = 1; s <= STEPS_PER_DAY; ++s)
          EXPECT_NEAR(d(HHVAROUTE(HYD_SIL, store, s)), d(HHVAROUTE(HYD_SED, store, s)),
                      1e-6 * d(VAROUTE(HYD_SED, store)) + 1e-9)
              << "store " << store << ", step " << s;
      }
    }
  }
}

// A withdrawal that leaves the day's outflow less sediment than the
// records carry (1e-6 t) leaves its steps none either: the steps' sediment
// sums to the day's.
TEST_F(SubDailyReach, AWithdrawalLeavesTheStepsTheSedimentItLeavesTheDay) {
  RCH_FLOW_OUT = 0.0f;
  RCH_SED_OUT = RCH_SIL_OUT = 0.0f;
  for (int s = 1; s <= STEPS_PER_DAY; ++s) {
    HRTWTR(s) = 400.0f;
    HSEDYLD(s) = 6.0e-8f;
    RCH_FLOW_OUT += HRTWTR(s);
    RCH_SED_OUT += HSEDYLD(s);
  }
  RCH_SIL_OUT = RCH_SED_OUT;
  WURCH(1, 1) = 0.48f;  // 4800 m3 of the 9600 withdrawn
  RCHUSE();
  EXPECT_FLOAT_EQ(RCH_FLOW_OUT, 4800.0f);
  EXPECT_EQ(RCH_SED_OUT, 0.0f);
  EXPECT_EQ(RCH_SIL_OUT, 0.0f);
  for (int s = 1; s <= STEPS_PER_DAY; ++s) {
    EXPECT_FLOAT_EQ(HRTWTR(s), 200.0f) << s;
    EXPECT_EQ(HSEDYLD(s), 0.0f) << s;
  }
}

}  // namespace
