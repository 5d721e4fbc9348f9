// Curve number, runoff volume, lag, half-hour fraction, peak rate, canopy
// interception and transmission losses of the surface day.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "base/random.hpp"
#include "surface_fixture.hpp"

using namespace okav;
using okav_test::SurfaceDay;

namespace {
using SurfaceSteps = SurfaceDay;

// Curve number of the HRU from a retention parameter r: 25400 / (r + 254).
float cn_of(float r) { return 25400.0f / (r + 254.0f); }
}  // namespace

TEST_F(SurfaceSteps, DailyCurveNumberBySoilWaterCarriedRetentionAndFrozenSoil) {
  SMX(1) = 300.0f;
  CN_RET_ADJ = 1.0f;
  FROZEN_CN_COEF = 0.000862f;
  SOL_TMP(2, 1) = 5.0f;

  // Carried retention of 100 mm: about 71.75, about 91.11 on frozen soil
  // (a layer-2 temperature of exactly 0 counts as frozen).
  CN_METHOD_OPTION = 1;
  SCI(1) = 100.0f;
  DAILYCN();
  EXPECT_NEAR(CNDAY(1), 71.751f, 1e-3f);
  SOL_TMP(2, 1) = 0.0f;
  DAILYCN();
  EXPECT_NEAR(CNDAY(1), 91.11f, 5e-3f);
  EXPECT_NEAR(CNDAY(1), cn_of(300.0f * (1.0f - std::exp(-0.0862f))), 1e-4f);

  // A carried retention below 3 mm counts as 3 mm.
  SOL_TMP(2, 1) = 5.0f;
  CN_METHOD_OPTION = 2;
  SCI(1) = 1.0f;
  DAILYCN();
  EXPECT_FLOAT_EQ(CNDAY(1), cn_of(3.0f));

  // Soil-water method: an empty profile gives the dry-condition retention,
  // unless the curve's exponential is too small to divide by.
  CN_METHOD_OPTION = 0;
  SOL_SW(1) = 0.0f;
  WRT(1, 1) = 1.0f;
  WRT(2, 1) = 0.01f;
  DAILYCN();
  EXPECT_FLOAT_EQ(CNDAY(1), cn_of(300.0f));
  WRT(1, 1) = -8.0f;
  DAILYCN();
  EXPECT_FLOAT_EQ(CNDAY(1), 25400.0f / 257.0f);

  // A wet profile: r = SMX (1 - sw / (sw + exp(w1 - w2 sw))).
  WRT(1, 1) = 4.0f;
  WRT(2, 1) = 0.05f;
  SOL_SW(1) = 60.0f;
  DAILYCN();
  const float e = std::exp(4.0f - 0.05f * 60.0f);
  EXPECT_NEAR(CNDAY(1), cn_of(300.0f * (1.0f - 60.0f / (60.0f + e))), 1e-4f);
  EXPECT_EQ(SOL_CNSW(1), 60.0f);
  // A profile so wet the exponent is clamped at -20: r falls to the floor.
  WRT(2, 1) = 1.0f;
  DAILYCN();
  EXPECT_FLOAT_EQ(CNDAY(1), 25400.0f / 257.0f);
}

TEST_F(SurfaceSteps, CurveNumberRunoffFollowsTheRunoffEquation) {
  // (curve number, water, runoff by Q = (P - 0.2 S)^2 / (P + 0.8 S))
  struct Case {
    float cn, p, q;
  };
  const Case cases[] = {{60, 5, 0},     {60, 25, 0},      {60, 80, 9.87756f}, {75, 5, 0},
                        {75, 25, 0.70170f}, {75, 80, 26.9229f}, {90, 5, 0},   {90, 25, 7.87421f},
                        {90, 80, 53.8981f}, {98, 0.11f, 0}};
  for (const Case& c : cases) {
    SURFQ(1) = 0.0f;
    CNDAY(1) = c.cn;
    PRECIP_DAY = c.p;
    VOLQ();
    EXPECT_NEAR(SURFQ(1), c.q, 1e-3f) << c.cn << " " << c.p;
  }
  // Water equal to the initial abstraction gives no runoff.
  SURFQ(1) = 0.0f;
  CNDAY(1) = 25400.0f / 304.0f;  // S = 50 mm
  PRECIP_DAY = 0.2f * (25400.0f / CNDAY(1) - 254.0f);
  SURQ_DAYCN();
  EXPECT_EQ(SURFQ(1), 0.0f);

  // Urban land: 40 % connected impervious area runs off with curve number 98.
  IURBAN(1) = 1;
  URBLU(1) = 1;
  FCIMP(1) = 0.4f;
  CNDAY(1) = 75.0f;
  PRECIP_DAY = 20.0f;
  SURFQ(1) = 0.0f;
  SURQ_DAYCN();
  EXPECT_NEAR(SURFQ(1), 0.107194f * 0.6f + 14.8924f * 0.4f, 1e-3f);
  // Wholly connected: the impervious runoff alone; below its abstraction none.
  FCIMP(1) = 1.0f;
  SURFQ(1) = 0.0f;
  SURQ_DAYCN();
  EXPECT_NEAR(SURFQ(1), 14.8924f, 1e-3f);
  FCIMP(1) = 0.5f;
  CNDAY(1) = 98.0f;
  PRECIP_DAY = 1.0f;
  SURFQ(1) = 0.0f;
  SURQ_DAYCN();
  EXPECT_EQ(SURFQ(1), 0.0f);
}

TEST_F(SurfaceSteps, RunoffLagDailyAndSubDaily) {
  // Daily: an empty store still releases its minimum.
  BRT(1) = 0.25f;
  SURFST_H2O();
  EXPECT_FLOAT_EQ(SURQ_DAY, 0.000001f * 0.25f);
  EXPECT_FLOAT_EQ(SURF_BS(1, 1), 0.000001f * 0.75f);
  // A store of 10 mm without new runoff releases 2.5 mm and keeps 7.5 mm.
  SURF_BS(1, 1) = 10.0f;
  SURFST_H2O();
  EXPECT_FLOAT_EQ(SURQ_DAY, 2.5f);
  EXPECT_FLOAT_EQ(SURF_BS(1, 1), 7.5f);
  // Everything released: runoff in = runoff out + change of store.
  BRT(1) = 1.0f;
  SURFQ(1) = 4.0f;
  SURFST_H2O();
  EXPECT_FLOAT_EQ(SURQ_DAY, 11.5f);
  EXPECT_EQ(SURF_BS(1, 1), 0.0f);

  // Sub-daily: the carried store drains by (1 - BRT) per step; a step whose
  // runoff would make the store negative releases nothing.
  subdaily(2, 60, 24);
  BRT(1) = 0.1f;
  HHSURF_BS(1, 1, 24) = 8.0f;
  HHQDAY(3) = 2.0f;
  HHQDAY(10) = -100.0f;
  SURFST_H2O();
  EXPECT_NEAR(HHSURF_BS(1, 1, 1), 8.0f * 0.9f, 1e-5f);
  EXPECT_NEAR(HHSURF_BS(1, 1, 2), 8.0f * 0.81f, 1e-5f);
  EXPECT_NEAR(HHQDAY(3), 0.1f * (8.0f * 0.81f + 2.0f), 1e-5f);
  EXPECT_EQ(HHQDAY(10), 0.0f);
  EXPECT_EQ(HHSURF_BS(1, 1, 10), 0.0f);
  float released = 0.0f;
  for (int s = 1; s <= 24; ++s) released += HHQDAY(s);
  EXPECT_FLOAT_EQ(SURQ_DAY, released);
  // Before the emptying step: 8 + 2 in, released plus kept after step 9.
  float before = 0.0f;
  for (int s = 1; s <= 9; ++s) before += HHQDAY(s);
  EXPECT_NEAR(before + HHSURF_BS(1, 1, 9), 10.0f, 1e-5f);

  // Impervious urban runoff is not lagged: its steps join the day's runoff
  // whole, and the lagged steps are as without it.
  for (int s = 1; s <= 24; ++s) HHQDAY(s) = 0.0f;
  HHSURF_BS(1, 1, 24) = 8.0f;
  SURFST_H2O();
  const float pervious = SURQ_DAY;
  HHSURF_BS(1, 1, 24) = 8.0f;
  for (int s = 1; s <= 24; ++s) HHQDAY(s) = 0.0f;
  UBNRUNOFF(4) = 1.5f;
  UBNRUNOFF(20) = 0.25f;
  SURFST_H2O();
  EXPECT_FLOAT_EQ(SURQ_DAY, pervious + 1.75f);
  EXPECT_EQ(UBNRUNOFF(4), 1.5f);
}

// A day of steps whose store and runoff are empty or nearly so gives the
// bits of the lag taken one step at a time, here on copies of the values:
// the step runoff released, every step's store, the day's runoff; the second
// store of each step (not the runoff's) is kept.
TEST_F(SurfaceSteps, RunoffLagOfStepsWithoutRunoffGivesTheStepByStepBits) {
  subdaily(2, 60, 24);
  struct Case {
    const char* what;
    float carried, brt;
    int step;  // a step given `value` (0: none)
    float value;
    float stale;  // yesterday's store of step 5
    float urban;  // impervious runoff of step 21
  };
  const Case cases[] = {
      {"empty and dry", 0.0f, 0.25f, 0, 0.0f, 0.0f, 0.0f},
      {"a store left in step 5", 0.0f, 0.25f, 0, 0.0f, 3.0f, 0.0f},
      {"impervious runoff only", 0.0f, 0.25f, 0, 0.0f, 0.0f, 0.5f},
      {"runoff of -0", 0.0f, 0.25f, 7, -0.0f, 0.0f, 0.0f},
      {"runoff in the last step", 0.0f, 0.25f, 24, 2.0f, 0.0f, 0.0f},
      {"a store of -0", -0.0f, 0.25f, 0, 0.0f, 0.0f, 0.0f},
      {"the least store", 1e-45f, 0.25f, 0, 0.0f, 0.0f, 0.0f},
      {"a release rate of -0", 0.0f, -0.0f, 0, 0.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float q[24] = {}, store[24] = {};
    for (int s = 1; s <= 24; ++s) {
      HHQDAY(s) = 0.0f;
      UBNRUNOFF(s) = 0.0f;
      HHSURF_BS(1, 1, s) = 0.0f;
      HHSURF_BS(2, 1, s) = 7.0f;
    }
    HHSURF_BS(1, 1, 5) = c.stale;
    HHSURF_BS(1, 1, 24) = c.carried;
    if (c.step > 0) HHQDAY(c.step) = c.value;
    UBNRUNOFF(21) = c.urban;
    BRT(1) = c.brt;
    // The step-by-step lag.
    float carried = c.carried, day = 0.0f;
    for (int s = 0; s < 24; ++s) {
      const float lagged = std::max(0.0f, carried + HHQDAY(s + 1));
      q[s] = lagged * c.brt;
      day += q[s];
      carried = lagged - q[s];
      store[s] = carried;
    }
    day += c.urban;
    SURFST_H2O();
    for (int s = 1; s <= 24; ++s) {
      EXPECT_EQ(std::bit_cast<std::uint32_t>(HHQDAY(s)), std::bit_cast<std::uint32_t>(q[s - 1])) << s;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(HHSURF_BS(1, 1, s)), std::bit_cast<std::uint32_t>(store[s - 1]))
          << s;
      EXPECT_EQ(HHSURF_BS(2, 1, s), 7.0f) << s;
    }
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SURQ_DAY), std::bit_cast<std::uint32_t>(day));
  }
}

TEST_F(SurfaceSteps, HalfHourFractionDrawnFixedOrSearched) {
  CUR_MONTH = 3;
  AMP_R(3, 1) = 0.4f;
  IDG(6) = 6;
  RNDSEED(6, 1) = 123456;
  PRECIP_DAY = 20.0f;

  // Fixed: the month's value, no draw.
  HALFHR_RAIN_FIX_FLAG = 1;
  ALPH();
  EXPECT_EQ(HALFHR_RAIN_FRAC_DAY, 0.4f);
  EXPECT_EQ(RNDSEED(6, 1), 123456);

  // Drawn: one number of stream 6, the upper limit 1 - exp(-125 / 25).
  HALFHR_RAIN_FIX_FLAG = 0;
  ALPH();
  int seed = 123456;
  EXPECT_EQ(HALFHR_RAIN_FRAC_DAY, ATRI(0.02083f, 0.4f, 1.0f - EXPO(-5.0f), seed));
  EXPECT_EQ(RNDSEED(6, 1), seed);

  // Hourly steps are longer than half an hour: the draw as well.
  subdaily(2, 60, 24);
  ALPH();
  EXPECT_NE(RNDSEED(6, 1), seed);

  // 15-minute steps: the wettest two neighbouring steps over the day's precipitation,
  // after the day's melt spread over the steps is taken off each step.
  subdaily(2, 15, 96);
  reset_state();
  okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 3, .steps = 96});
  HRU_SUB(1) = 1;
  CUR_HRU = 1;
  subdaily(2, 15, 96);
  SUBP(1) = 20.0f;
  PRECIP_DAY = 20.0f + 9.6f;
  SNOMELT_DAY = 9.6f;  // 0.1 mm a step
  PRECIPDT = 0.1f;
  PRECIPDT(1) = 0.0f;
  PRECIPDT(41) = 3.1f;
  PRECIPDT(42) = 5.1f;
  PRECIPDT(43) = 4.1f;
  ALPH();
  EXPECT_NEAR(HALFHR_RAIN_FRAC_DAY, (5.0f + 4.0f) / 20.0f, 1e-6f);  // steps 41 and 42
  EXPECT_EQ(RNDSEED(6, 1), 0);  // no draw
  // The wettest half hour holding all the rain: at most 0.99.
  HALFHR_RAIN_FRAC_DAY = 0.0f;
  SUBP(1) = 8.0f;
  ALPH();
  EXPECT_EQ(HALFHR_RAIN_FRAC_DAY, 0.99f);
  // Water from upslope alone: the even-rain fraction.
  HALFHR_RAIN_FRAC_DAY = 0.0f;
  SUBP(1) = 0.0f;
  ALPH();
  EXPECT_EQ(HALFHR_RAIN_FRAC_DAY, 0.02083f);

  // A sub-daily option without a step length ends the run.
  TIME_STEP_MINUTES = 0;
  EXPECT_THROW(ALPH(), FatalError);
}

TEST_F(SurfaceSteps, PeakRate) {
  struct Case {
    float frac, tconc, surq, km, peak;
  };
  const Case cases[] = {
      {0.2f, 0.5f, 10.0f, 1.0f, 1.1111f},                     // a equals the half-hour fraction
      {0.99f, 1.0f, 10.0f, 1.0f, 0.9999f * 10.0f / 3.6f},     // a = 1 - 0.01^2
      {0.99f, 10.0f, 10.0f, 2.0f, 10.0f / 10.0f * 2.0f / 3.6f},  // clamped: a = 1
      {0.0f, 2.0f, 10.0f, 1.0f, 0.0f},                        // runoff from the lag store alone
  };
  for (const Case& c : cases) {
    HALFHR_RAIN_FRAC_DAY = c.frac;
    TCONC(1) = c.tconc;
    SURQ_DAY = c.surq;
    HRU_KM(1) = c.km;
    PKQ();
    EXPECT_NEAR(PEAK_FLOW_RATE, c.peak, 1e-4f) << c.frac << " " << c.tconc;
  }
}

TEST_F(SurfaceSteps, CanopyInterceptionDaily) {
  IDPLT(1) = 1;
  BLAI(1) = 6.0f;
  CANMX(1) = 4.0f;
  LAIDAY(1) = 3.0f;  // capacity 2 mm
  // (store before, precipitation, precipitation after, store after)
  struct Case {
    float store, p, p_after, store_after;
  };
  const Case cases[] = {{0.5f, 10.0f, 8.5f, 2.0f},
                        {0.5f, 1.0f, 0.0f, 1.5f},
                        {3.0f, 0.0f, 1.0f, 2.0f},   // the fallen leaf area releases 1 mm
                        {0.5f, 1.5f, 0.0f, 2.0f}};  // exactly the free capacity
  for (const Case& c : cases) {
    CANSTOR(1) = c.store;
    PRECIP_DAY = c.p;
    CANOPYINT();
    EXPECT_FLOAT_EQ(PRECIP_DAY, c.p_after) << c.store << " " << c.p;
    EXPECT_FLOAT_EQ(CANSTOR(1), c.store_after) << c.store << " " << c.p;
    EXPECT_FLOAT_EQ(c.store + c.p, CANSTOR(1) + PRECIP_DAY);
  }
  // No leaf area: the whole store drops; a tiny largest leaf area: nothing.
  LAIDAY(1) = 0.0f;
  CANSTOR(1) = 1.2f;
  PRECIP_DAY = 0.0f;
  CANOPYINT();
  EXPECT_FLOAT_EQ(PRECIP_DAY, 1.2f);
  EXPECT_EQ(CANSTOR(1), 0.0f);
  BLAI(1) = 0.0005f;
  CANSTOR(1) = 1.0f;
  PRECIP_DAY = 5.0f;
  CANOPYINT();
  EXPECT_EQ(PRECIP_DAY, 5.0f);
  EXPECT_EQ(CANSTOR(1), 1.0f);
}

TEST_F(SurfaceSteps, CanopyInterceptionSubDailyTakesTheDaysWaterToo) {
  subdaily(2, 60, 24);
  IDPLT(1) = 1;
  BLAI(1) = 6.0f;
  CANMX(1) = 4.0f;
  LAIDAY(1) = 3.0f;  // capacity 2 mm
  CANSTOR(1) = 0.5f;
  // Rain in steps 5 to 8 only (entries 6 to 9).
  for (int k = 6; k <= 9; ++k) PRECIPDT(k) = 1.0f;
  PRECIP_DAY = 4.0f;
  CANOPYINT();
  EXPECT_FLOAT_EQ(PRECIPDT(6), 0.0f);
  EXPECT_FLOAT_EQ(PRECIPDT(7), 0.5f);
  EXPECT_FLOAT_EQ(PRECIPDT(8), 1.0f);
  EXPECT_FLOAT_EQ(CANSTOR(1), 2.0f);
  // The 1.5 mm the canopy took is not infiltrated as well.
  EXPECT_FLOAT_EQ(PRECIP_DAY, 2.5f);
  EXPECT_FLOAT_EQ(step_sum(), PRECIP_DAY);

  // A fallen leaf area on a dry day: the release reaches the first step and
  // the day's water.
  PRECIPDT = 0.0f;
  PRECIP_DAY = 0.0f;
  LAIDAY(1) = 1.5f;  // capacity 1 mm
  CANOPYINT();
  EXPECT_FLOAT_EQ(PRECIPDT(2), 1.0f);
  EXPECT_FLOAT_EQ(PRECIP_DAY, 1.0f);
  EXPECT_FLOAT_EQ(CANSTOR(1), 1.0f);
}

// Hourly rain on a daily day (option 1): the canopy works on the day's
// water, and what it caught leaves the earliest steps too, which the runoff
// is worked from; a day of rain not split into steps keeps its zero steps.
TEST_F(SurfaceSteps, CanopyInterceptionOfHourlyRainOnADailyDay) {
  subdaily(1, 60, 24);
  IDPLT(1) = 1;
  BLAI(1) = 6.0f;
  CANMX(1) = 4.0f;
  LAIDAY(1) = 3.0f;  // capacity 2 mm
  CANSTOR(1) = 0.5f;
  PRECIPDT = 0.0f;
  PRECIPDT(4) = 1.0f;  // steps 3 to 5
  PRECIPDT(5) = 0.25f;
  PRECIPDT(6) = 2.75f;
  PRECIP_DAY = 4.0f;
  CANOPYINT();
  EXPECT_FLOAT_EQ(CANSTOR(1), 2.0f);
  EXPECT_FLOAT_EQ(PRECIP_DAY, 2.5f);
  EXPECT_EQ(PRECIPDT(4), 0.0f);
  EXPECT_EQ(PRECIPDT(5), 0.0f);
  EXPECT_FLOAT_EQ(PRECIPDT(6), 2.5f);
  EXPECT_FLOAT_EQ(step_sum(), PRECIP_DAY);

  // Rain not split into steps; then a fallen leaf area, whose release
  // reaches the day's water alone.
  PRECIPDT = 0.0f;
  CANSTOR(1) = 0.5f;
  PRECIP_DAY = 4.0f;
  CANOPYINT();
  EXPECT_FLOAT_EQ(PRECIP_DAY, 2.5f);
  EXPECT_EQ(step_sum(), 0.0f);
  LAIDAY(1) = 1.5f;  // capacity 1 mm
  PRECIP_DAY = 0.0f;
  CANOPYINT();
  EXPECT_FLOAT_EQ(PRECIP_DAY, 1.0f);
  EXPECT_EQ(step_sum(), 0.0f);
}

// A day without rain in any step, from a canopy below, at and above its
// capacity of 2 mm: only a canopy above it releases, all in the first step;
// a step holding -0 under a canopy below capacity is left at +0.
TEST_F(SurfaceSteps, CanopyOnADryDayOfSteps) {
  subdaily(2, 60, 24);
  IDPLT(1) = 1;
  BLAI(1) = 6.0f;
  CANMX(1) = 4.0f;
  LAIDAY(1) = 3.0f;
  struct Case {
    float held, held_after, first_step;
    int minus_zero_entry;
  };
  const Case cases[] = {
      {0.5f, 0.5f, 0.0f, 0}, {2.0f, 2.0f, 0.0f, 0}, {3.25f, 2.0f, 1.25f, 0}, {0.5f, 0.5f, 0.0f, 17}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    PRECIPDT = 0.0f;
    if (c.minus_zero_entry > 0) PRECIPDT(c.minus_zero_entry) = -0.0f;
    PRECIP_DAY = 0.0f;
    CANSTOR(1) = c.held;
    CANOPYINT();
    EXPECT_EQ(CANSTOR(1), c.held_after);
    EXPECT_EQ(PRECIPDT(2), c.first_step);
    EXPECT_EQ(PRECIP_DAY, c.first_step);
    for (int k = 3; k <= 25; ++k) {
      EXPECT_EQ(PRECIPDT(k), 0.0f) << k;
      EXPECT_FALSE(std::signbit(PRECIPDT(k))) << k;
    }
  }
}

TEST_F(SurfaceSteps, TransmissionLosses) {
  struct Case {
    float k, w, l, surq, peak, loss;
  };
  const Case cases[] = {{25.0f, 2.0f, 1.0f, 9.147f, 0.8357f, 0.853f},
                        {5.0f, 2.0f, 1.0f, 9.838f, 0.9676f, 0.162f},
                        {100.0f, 5.0f, 2.0f, 1.194f, 0.0f, 8.806f},
                        {0.0f, 2.0f, 1.0f, 10.0f, 1.0f, 0.0f},
                        {5000.0f, 2.0f, 1.0f, 0.0f, 0.0f, 10.0f}};  // the bed takes all
  for (const Case& c : cases) {
    CH_K(1, 1) = c.k;
    CH_W(1, 1) = c.w;
    CH_L1(1) = c.l;
    SURQ_DAY = 10.0f;
    PEAK_FLOW_RATE = 1.0f;
    TLOSS_DAY = 0.0f;
    TLOSS_FRAC_DAY = 0.0f;
    TRAN();
    EXPECT_NEAR(SURQ_DAY, c.surq, 1e-3f) << c.k;
    EXPECT_NEAR(PEAK_FLOW_RATE, c.peak, 1e-4f) << c.k;
    EXPECT_NEAR(TLOSS_DAY, c.loss, 1e-3f) << c.k;
    EXPECT_FLOAT_EQ(SURQ_DAY + TLOSS_DAY, 10.0f) << c.k;
    // The share of the runoff the bed takes, for what the runoff carries:
    // all of it (exactly 1) when the bed takes the whole runoff.
    EXPECT_NEAR(TLOSS_FRAC_DAY, c.loss / 10.0f, 1e-4f) << c.k;
    if (c.surq == 0.0f) {
      EXPECT_EQ(TLOSS_FRAC_DAY, 1.0f) << c.k;
    }
  }
  // A long runoff lasts at most 24 hours: with a small peak rate the
  // duration is capped and the losses follow the capped duration.
  CH_K(1, 1) = 25.0f;
  SURQ_DAY = 10.0f;
  PEAK_FLOW_RATE = 0.01f;  // 10000 m3 over 278 hours
  TRAN();
  EXPECT_GT(TLOSS_DAY, 0.853f);
  EXPECT_FLOAT_EQ(SURQ_DAY + TLOSS_DAY, 10.0f);
}
