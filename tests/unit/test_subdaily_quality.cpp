// In-stream quality of a reach step by step: mixing without
// transformations, the kinetics of each step acting for the step's length,
// and the routed pesticide between water and bed with the day's process
// amounts summed over the steps.
#include <gtest/gtest.h>

#include <cmath>

#include "base/fatal.hpp"
#include "routing/instream_quality.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/reach_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

double d(float x) { return static_cast<double>(x); }

class SubdailyQuality : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 1, .reach = 1, .hyd_store = 3, .steps = 48});
    TIME_STEP_OPTION = 3;
    steps(60);
    CMD_NUM1 = 1;
    CMD_NUM2 = 1;
    CMD_HYD_OUT = 2;
    CHLA_ALGAE_RATIO = 50.0f;
    LIGHT_EXT_BASE = 1.0f;
    ALGAE_N_HALFSAT = 0.02f;
    ALGAE_P_HALFSAT = 0.025f;
    ALGAE_LIGHT_SAT = 0.75f;
    PAR_FRAC = 0.5f;
    ALGAE_NH3_PREF = 0.5f;
    // Reach 1 drains subbasin 1 (one HRU at 20 deg C).
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    HRU1(1) = 1;
    HRUTOT(1) = 1;
    HRU_FR(1) = 1.0f;
    TMPAV(1) = 20.0f;
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
  }
  static void steps(int minutes) {
    TIME_STEP_MINUTES = minutes;
    STEPS_PER_DAY = 1440 / minutes;
  }
  // Every step of the day: `in` m3 of inflow, `held` m3 in the reach, `out`
  // m3 leaving, depth 1 m.
  static void flow(float in, float held, float out) {
    for (int i = 1; i <= STEPS_PER_DAY; ++i) {
      HHVAROUTE(HYD_FLOW, 1, i) = in;
      HRCHWTR(i) = held;
      HRTWTR(i) = out;
      HDEPTH(i) = 1.0f;
    }
  }
};

// ---- Mixing without transformations ----

TEST_F(SubdailyQuality, HhnoqualMixesEachStep) {
  STEPS_PER_DAY = 1;
  flow(1000.0f, 1000.0f, 5000.0f);
  NITRATEN(1) = 2.0f;
  HHVAROUTE(HYD_NO3, 1, 1) = 4.0f;
  HHNOQUAL();
  EXPECT_FLOAT_EQ(HNO3(1), 3.0f);
  EXPECT_FLOAT_EQ(NITRATEN(1), 3.0f);
  // 1 kg of chlorophyll-a in 1000 m3 into an empty reach.
  HRCHWTR(1) = 0.0f;
  HHVAROUTE(HYD_CHLA, 1, 1) = 1.0f;
  HHNOQUAL();
  EXPECT_FLOAT_EQ(HALGAE(1), 20.0f);
  EXPECT_FLOAT_EQ(HCHLA(1), 1.0f);
  EXPECT_FLOAT_EQ(CHLORA(1), 1.0f);
  // However slowly the water leaves (0.01 m3/s and less), the step mixes:
  // its water carries what the inflow brought.
  HRTWTR(1) = 36.0f;
  HHNOQUAL();
  EXPECT_FLOAT_EQ(HNO3(1), 4.0f);
  EXPECT_FLOAT_EQ(NITRATEN(1), 4.0f);
  // The loads of an inflow of 0.01 m3 or less count as none; the water the
  // reach holds keeps its concentration.
  HRTWTR(1) = 5000.0f;
  HRCHWTR(1) = 1000.0f;
  HHVAROUTE(HYD_FLOW, 1, 1) = 0.01f;
  HHNOQUAL();
  EXPECT_NEAR(HNO3(1), 4.0f, 1e-4f);
  // A dry step holds nothing.
  HRCHWTR(1) = 0.0f;
  HHVAROUTE(HYD_FLOW, 1, 1) = 0.0f;
  HHNOQUAL();
  EXPECT_EQ(HNO3(1), 0.0f);
  EXPECT_EQ(NITRATEN(1), 0.0f);
}

// Water oversaturated by the mix (12 mg/L stored, 8 mg/L flowing in, 10
// mg/L mixed) holds the saturation of water at 20 deg C, 9.0924 mg/L, at
// every step, mixing only or with the kinetics (here all at rest: without
// the hold the step would keep its 10 mg/L).
TEST_F(SubdailyQuality, StepsHoldAtMostSaturation) {
  for (const bool kinetics : {false, true}) {
    SCOPED_TRACE(kinetics ? "HHWATQUAL" : "HHNOQUAL");
    STEPS_PER_DAY = 2;
    flow(1000.0f, 1000.0f, 5000.0f);
    RCH_DOX(1) = 12.0f;
    HHVAROUTE(HYD_DOX, 1, 1) = 8.0f;
    HHVAROUTE(HYD_DOX, 1, 2) = 8.0f;
    if (kinetics) HHWATQUAL();
    else HHNOQUAL();
    EXPECT_NEAR(HDISOX(1), 9.0924f, 1e-4f);
    // The next step mixes the held water with the inflow: (9.0924 + 8) / 2.
    EXPECT_NEAR(HDISOX(2), 8.5462f, 1e-4f);
    EXPECT_NEAR(RCH_DOX(1), 8.5462f, 1e-4f);
  }
}

// Inflow + stored at the start = outflow of the steps + stored at the end.
TEST_F(SubdailyQuality, HhnoqualKeepsEveryConstituentOverADay) {
  const int el[] = {HYD_CHLA, HYD_ORGN, HYD_NH3,  HYD_NO2, HYD_NO3,
                    HYD_ORGP, HYD_MINP, HYD_CBOD, HYD_DOX};
  Array1<float>* const step_conc[] = {&HCHLA, &HORGN, &HNH4, &HNO2,  &HNO3,
                                      &HORGP, &HSOLP, &HBOD, &HDISOX};
  NITRATEN(1) = 1.5f;
  ORGANICN(1) = 0.5f;
  ALGAE(1) = 10.0f;
  float held = 20000.0f;
  double in[9] = {}, out[9] = {};
  const double start[9] = {0.5 * 20.0, 0.5 * 20.0, 0, 0, 1.5 * 20.0, 0, 0, 0, 0};  // kg in 20000 m3
  for (int i = 1; i <= STEPS_PER_DAY; ++i) {
    const float inflow = 3000.0f + 500.0f * static_cast<float>(i % 5);
    const float leaving = 3200.0f;
    HHVAROUTE(HYD_FLOW, 1, i) = inflow;
    HRCHWTR(i) = held;
    HRTWTR(i) = leaving;
    for (int k = 0; k < 9; ++k) {
      HHVAROUTE(el[k], 1, i) = 0.1f * static_cast<float>((i + k) % 7 + 1);
      in[k] += d(HHVAROUTE(el[k], 1, i));
    }
    held = held + inflow - leaving;
  }
  HHNOQUAL();
  for (int i = 1; i <= STEPS_PER_DAY; ++i)
    for (int k = 0; k < 9; ++k) out[k] += d((*step_conc[k])(i)) * d(HRTWTR(i)) / 1000.0;
  const int n = STEPS_PER_DAY;
  for (int k = 0; k < 9; ++k) {
    const double stored_end = d((*step_conc[k])(n)) * d(held) / 1000.0;
    EXPECT_NEAR(out[k] + stored_end, in[k] + start[k], 1e-4 * (in[k] + start[k])) << k;
  }
}

// ---- Kinetics ----

TEST_F(SubdailyQuality, HhwatqualSaturationTemperatureAndFloors) {
  flow(1000.0f, 5000.0f, 5000.0f);
  RCH_DOX(1) = 8.0f;
  HHWATQUAL();
  EXPECT_NEAR(DOX_SATURATION, 9.09f, 5e-3f);
  // Air at or below -20/3 deg C: water at 0.1 deg C.
  TMPAV(1) = -7.0f;
  SUB_STREAM_TMP(1) = 0.0f;  // another day: the stream's temperature worked out anew
  HHWATQUAL();
  EXPECT_EQ(DOX_SATURATION, oxygen_saturation_stream(0.1f));
  // A respiration far above what the algae hold ends at 0, never below.
  TMPAV(1) = 20.0f;
  SUB_STREAM_TMP(1) = 0.0f;  // another day
  ALGAE(1) = 5.0f;
  ALGAE_RESP_RATE = 50.0f;
  HHWATQUAL();
  EXPECT_EQ(HALGAE(1), 0.0f);
  EXPECT_EQ(HCHLA(1), 0.0f);
  // A step with outflow but no depth (which the flow routing does not
  // give) only mixes: the reach's water keeps its nitrate, diluted by the
  // clean inflow; a dry step holds nothing.
  ALGAE_RESP_RATE = 0.0f;
  NITRATEN(1) = 2.0f;
  const int n = STEPS_PER_DAY;
  HDEPTH(n) = 0.0f;
  HHWATQUAL();
  EXPECT_GT(HNO3(n - 1), 0.0f);
  EXPECT_FLOAT_EQ(HNO3(n), HNO3(n - 1) * 5000.0f / 6000.0f);
  EXPECT_EQ(NITRATEN(1), HNO3(n));
  EXPECT_EQ(DOX_SATURATION, 0.0f);
  HRCHWTR(n) = 0.0f;
  HHVAROUTE(HYD_FLOW, 1, n) = 0.0f;
  HHWATQUAL();
  EXPECT_EQ(HNO3(n), 0.0f);
  EXPECT_EQ(NITRATEN(1), 0.0f);
  EXPECT_GT(HNO3(n - 1), 0.0f);
}

// A trickle (every step's outflow well below 0.01 m3/s) through a reach
// holding 500 m3, with or without inflow and bank return, mixing only or
// with the kinetics: every step's water carries nitrate and oxygen on, the
// oxygen at most saturation, and over the day the nitrate and oxygen that
// leave and stay are what came in and was held (the water as clean bank
// water at saturation joins too).
TEST_F(SubdailyQuality, TrickleHandsOnWhatItsWaterCarries) {
  const float saturation = oxygen_saturation_stream(20.0f);
  struct Case {
    float in, bank;  // m3 a step
  };
  for (const bool kinetics : {false, true})
    for (const Case c : {Case{20.0f, 0.0f}, Case{0.0f, 0.0f}, Case{0.0f, 5.0f}, Case{10.0f, 5.0f}}) {
      SCOPED_TRACE(::testing::Message() << (kinetics ? "HHWATQUAL" : "HHNOQUAL") << " inflow " << c.in
                                        << " bank " << c.bank);
      const int n = STEPS_PER_DAY;
      RCH_BANK_RETURN = c.bank * static_cast<float>(n);
      NITRATEN(1) = 2.0f;
      RCH_DOX(1) = 7.0f;
      float held = 500.0f;
      double no3_in = 2.0 * 500.0 / 1000.0, ox_in = 7.0 * 500.0 / 1000.0;  // kg
      for (int i = 1; i <= n; ++i) {
        HHVAROUTE(HYD_FLOW, 1, i) = c.in;
        HHVAROUTE(HYD_NO3, 1, i) = c.in * 3.0f / 1000.0f;  // 3 mg/L
        HHVAROUTE(HYD_DOX, 1, i) = c.in * 8.0f / 1000.0f;  // 8 mg/L
        no3_in += d(HHVAROUTE(HYD_NO3, 1, i));
        ox_in += d(HHVAROUTE(HYD_DOX, 1, i)) + d(c.bank) * d(saturation) / 1000.0;
        HRCHWTR(i) = held;
        HRTWTR(i) = 18.0f + c.bank;  // 0.005 m3/s routed out, and the bank's share
        HDEPTH(i) = 0.05f;
        held += c.in - 18.0f;
      }
      if (kinetics) HHWATQUAL();
      else HHNOQUAL();
      double no3_out = 0.0, ox_out = 0.0;
      for (int i = 1; i <= n; ++i) {
        EXPECT_GT(HNO3(i), 1.0f) << i;
        EXPECT_GT(HDISOX(i), 6.9f) << i;
        EXPECT_LE(HDISOX(i), saturation) << i;
        no3_out += d(HNO3(i)) * d(HRTWTR(i)) / 1000.0;
        ox_out += d(HDISOX(i)) * d(HRTWTR(i)) / 1000.0;
      }
      EXPECT_EQ(NITRATEN(1), HNO3(n));
      EXPECT_EQ(RCH_DOX(1), HDISOX(n));
      EXPECT_NEAR(no3_out + d(HNO3(n)) * d(held) / 1000.0, no3_in, 1e-5 * no3_in);
      EXPECT_NEAR(ox_out + d(HDISOX(n)) * d(held) / 1000.0, ox_in, 1e-5 * ox_in);
    }
}

// A closed day (no inflow, the stored water unchanged) decays the oxygen
// demand by about one day's rate whatever the step length.
TEST_F(SubdailyQuality, KineticsActForTheStepLength) {
  RK1(1) = 0.5f / 24.0f;  // per hour, as the reach reader leaves it
  auto day_of_decay = [&](int minutes) {
    steps(minutes);
    flow(0.0f, 100000.0f, 1000.0f);
    RCH_CBOD(1) = 10.0f;
    RCH_DOX(1) = 8.0f;
    HHWATQUAL();
    return RCH_CBOD(1);
  };
  const float hourly = day_of_decay(60);
  const float half_hourly = day_of_decay(30);
  EXPECT_NEAR(hourly, 10.0f * std::pow(1.0f - 0.5f / 24.0f, 24.0f), 1e-3f);
  EXPECT_NEAR(std::log(10.0f / half_hourly), std::log(10.0f / hourly),
              0.01f * std::log(10.0f / hourly));
}

// A nearly dry channel (2 m3 held, 1 mm deep) fed by its banks (40 m3 a
// step): the bed gives its ammonium and soluble P, and takes its oxygen, at
// its rate over the channel water's 1 mm depth, which the bank water then
// dilutes: a step's release is the rate over the 2000 m2 the held water
// covers, not over a bed as large as the bank water would cover at that
// depth (21 times more). Hourly rates at 20 deg C, 60-minute steps, no
// other reaction.
TEST_F(SubdailyQuality, BedReleaseOfANearlyDryChannelFedByItsBanks) {
  RS3(1) = 0.5f / 24.0f;   // mg N/m2 an hour
  RS2(1) = 0.05f / 24.0f;  // mg P/m2 an hour
  RK4(1) = 2.0f / 24.0f;   // mg O2/m2 an hour
  const float saturation = oxygen_saturation_stream(20.0f);
  const int n = STEPS_PER_DAY;
  RCH_BANK_RETURN = 40.0f * static_cast<float>(n);
  flow(0.0f, 2.0f, 42.0f);  // 0.0117 m3/s leaves: the kinetics act
  for (int i = 1; i <= n; ++i) HDEPTH(i) = 0.001f;
  HHWATQUAL();
  // mg/L in the step's 42 m3: rate / (1000 x depth) x 2 / 42
  const double share = 2.0 / 42.0;
  EXPECT_NEAR(d(HNH4(1)), 0.5 / 24.0 / 1.0 * share, 1e-9);
  EXPECT_NEAR(d(HSOLP(1)), 0.05 / 24.0 / 1.0 * share, 1e-10);
  EXPECT_NEAR(d(HDISOX(1)), d(saturation) * 40.0 / 42.0 - 2.0 / 24.0 * share, 1e-5);
  // kg released in the step: 0.5 / 24 mg/m2 over 2000 m2
  EXPECT_NEAR(d(HNH4(1)) * 42.0 / 1000.0, 0.5 / 24.0 * 2000.0 * 1e-6, 1e-11);
}

// ---- Pesticide ----

TEST_F(SubdailyQuality, PesticideDayAmountsAreTheSumsOfTheSteps) {
  CH_W(2, 1) = 10.0f;
  CH_L2(1) = 1.0f;
  SEDPST_ACT(1) = 0.03f;
  CHPST_REA(1) = 0.24f;
  CHPST_VOL(1) = 0.024f;
  ROUTED_PEST_SOLUBILITY = 1.0e6f;
  // Every step the same dissolved inflow into a reach that holds no water:
  // every step reacts and volatilises the same amounts.
  flow(1000.0f, 0.0f, 1000.0f);
  for (int i = 1; i <= STEPS_PER_DAY; ++i) HHVAROUTE(HYD_SOLPST, 1, i) = 500.0f;
  RTHPEST();
  EXPECT_NEAR(PST_REACT, 24.0f * (0.24f * 500.0f / 24.0f), 1e-3f);
  const float water = 500.0f - 0.24f * 500.0f / 24.0f;
  EXPECT_NEAR(PST_VOLAT, 24.0f * (0.024f * water / 24.0f), 1e-3f);
  EXPECT_FLOAT_EQ(HSORPST(1), 0.0f);  // a Koc of 0: the inflow's split, all dissolved
  EXPECT_NEAR(HSOLPST(STEPS_PER_DAY), (water - 0.024f * water / 24.0f) / 1000.0f, 1e-5f);
  // A depth below 0.1 m counts as 0.1 m.
  PST_VOLAT = 0.0f;
  for (int i = 1; i <= STEPS_PER_DAY; ++i) HDEPTH(i) = 0.02f;
  RTHPEST();
  const float shallow = PST_VOLAT;
  PST_VOLAT = 0.0f;
  for (int i = 1; i <= STEPS_PER_DAY; ++i) HDEPTH(i) = 0.1f;
  RTHPEST();
  EXPECT_EQ(PST_VOLAT, shallow);
}

TEST_F(SubdailyQuality, SlowStepSendsTheWaterColumnToTheBed) {
  CH_W(2, 1) = 10.0f;
  CH_L2(1) = 1.0f;
  SEDPST_ACT(1) = 0.05f;  // 500 m3
  STEPS_PER_DAY = 1;
  flow(1000.0f, 1000.0f, 36.0f);  // 0.01 m3/s: not flowing
  CHPST_CONC(1) = 0.2f;
  HHVAROUTE(HYD_SORPST, 1, 1) = 100.0f;
  RTHPEST();
  EXPECT_EQ(CHPST_CONC(1), 0.0f);
  EXPECT_FLOAT_EQ(SEDPST_CONC(1) * 500.0f, 300.0f);
  EXPECT_EQ(HSOLPST(1), 0.0f);
  EXPECT_EQ(HSORPST(1), 0.0f);
  EXPECT_EQ(PST_VOLAT, 0.0f);
}

// The same steady inflow into a reach holding much water, at 60- and at
// 30-minute steps, reacts nearly the same over the day (twice as much at 30
// minutes if every step took an hour's decay).
TEST_F(SubdailyQuality, PesticideReactsForTheStepLength) {
  CH_W(2, 1) = 10.0f;
  CH_L2(1) = 1.0f;
  SEDPST_ACT(1) = 0.03f;
  CHPST_REA(1) = 0.5f;
  ROUTED_PEST_SOLUBILITY = 1.0e6f;
  auto day = [&](int minutes) {
    steps(minutes);
    const float share = static_cast<float>(minutes) / 60.0f;
    flow(2000.0f * share, 1.0e6f, 2000.0f * share);
    for (int i = 1; i <= STEPS_PER_DAY; ++i) HHVAROUTE(HYD_SOLPST, 1, i) = 400.0f * share;
    CHPST_CONC(1) = 0.01715f;  // about the steady concentration
    SEDPST_CONC(1) = 0.0f;
    PST_REACT = 0.0f;
    RTHPEST();
    return PST_REACT;
  };
  const float hourly = day(60);
  const float half_hourly = day(30);
  EXPECT_GT(hourly, 0.0f);
  EXPECT_NEAR(half_hourly, hourly, 0.03f * hourly);
}

}  // namespace
