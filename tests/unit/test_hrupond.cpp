// The pond of an HRU through one day: the dry day, the release rules (the
// emergency spill, the flood season, the soil-water target over NDTARG
// days, no emergency spillway), trapping against the overflow rate,
// chlorophyll-a and Secchi depth, and the driver's capture, return and
// seepage into the shallow aquifer. Values worked by hand.
#include <algorithm>
#include <cmath>

#include "hru_process_fixture.hpp"
#include "land/water_bodies/pond.hpp"
#include "land/water_bodies/pothole.hpp"

using namespace okav;

namespace {

struct Pond : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    defaults();
  }
  void defaults() {
    HRU_HA(1) = 10.0f;
    PND_FR(1) = 0.5f;
    // No water surface unless a test gives one.
    BP1(1) = 0.0f;
    BP2(1) = 1.0f;
    EVPND(1) = 0.5f;
    PND_PVOL(1) = 1e6f;
    PND_EVOL(1) = 2e6f;
    IFLOD1(1) = IFLOD2(1) = 0;  // every month in the flood season
    NDTARG(1) = 15;
    CHLAP(1) = SECCIP(1) = 1.0f;
    SED_STL(1) = 1.0f;
    PND_NSED(1) = 1.0f;
    CUR_MONTH = 6;
  }
  void reset_day() {
    for (float* v : {&PND_PCP_DAY, &PND_IN_DAY, &PND_OUT_DAY, &PND_EVAP_DAY, &PND_SEEP_DAY,
                     &PND_SEEP_MM_DAY, &PND_SURQ_CAPT_DAY, &PND_LATQ_CAPT_DAY, &PND_SEDIN_DAY,
                     &PND_SEDOUT_DAY, &PND_SEDSETL_DAY, &PND_SAN_IN_DAY, &PND_SIL_IN_DAY,
                     &PND_CLA_IN_DAY, &PND_SAG_IN_DAY, &PND_LAG_IN_DAY, &PND_SAN_OUT_DAY,
                     &PND_SIL_OUT_DAY, &PND_CLA_OUT_DAY, &PND_SAG_OUT_DAY, &PND_LAG_OUT_DAY})
      *v = 0.0f;
  }
  // The pond's own balance, with the day's inflow.
  void pond(float start, float inflow) {
    reset_day();
    PND_VOL(1) = start;
    PND_IN_DAY = inflow;
    POND(1);
  }
};

TEST_F(Pond, ADryDayBooksWhatIsLeftToSeepageAndAShortfallToEvaporation) {
  // An empty pond given 0.0005 m3.
  PND_SED(1) = 0.2f;
  PND_NO3(1) = 1.0f;
  PND_SEDIN_DAY = 0.5f;
  reset_day();
  PND_VOL(1) = 0.0f;
  PND_IN_DAY = 0.0005f;
  PND_SEDIN_DAY = 0.5f;
  POND(1);
  EXPECT_EQ(PND_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(PND_SEEP_DAY, 0.0005f);
  EXPECT_EQ(PND_OUT_DAY, 0.0f);
  EXPECT_EQ(PND_SED(1), 0.0f);
  EXPECT_EQ(PND_NO3(1), 0.0f);
  // The sediment brought settles on the dry bed (none was held).
  EXPECT_FLOAT_EQ(PND_SEDSETL_DAY, 0.5f);

  // 100 m3 on 1 ha of surface, evaporation 80 and seepage 50: -30 m3 left,
  // seepage 20. Evaporation 150 and seepage 10: -50 left, evaporation 100.
  BP1(1) = 0.01f;
  struct Case {
    float k, pet, seep, evap;
  };
  for (const Case c : {Case{50.0f / 240.0f, 16.0f, 20.0f, 80.0f},
                       Case{10.0f / 240.0f, 30.0f, 0.0f, 100.0f}}) {
    PND_K(1) = c.k;
    PET_DAY = c.pet;
    pond(100.0f, 0.0f);
    EXPECT_EQ(PND_VOL(1), 0.0f);
    EXPECT_NEAR(PND_SEEP_DAY, c.seep, 1e-4f);
    EXPECT_NEAR(PND_EVAP_DAY, c.evap, 1e-4f);
  }
}

TEST_F(Pond, ReleaseRules) {
  struct Case {
    float pvol, evol;
    int iflod1, iflod2, month;
    float sw, volume, out;
  };
  // Principal 1000 m3, emergency 2000 m3, NDTARG 15: outside the flood
  // season and at field capacity the target is 1000 m3 and 1150 m3 release
  // 10; with a dry profile the target is 1500 m3 and nothing leaves.
  const Case cases[] = {
      {500, 1000, 4, 10, 6, 100, 1200, 200},  // over the emergency spillway, whatever the month
      {1000, 2000, 4, 10, 4, 100, 1150, 10},  {1000, 2000, 4, 10, 5, 100, 1150, 0},
      {1000, 2000, 4, 10, 9, 100, 1150, 0},   {1000, 2000, 4, 10, 10, 100, 1150, 10},
      {1000, 2000, 4, 10, 3, 100, 1150, 10},  {1000, 2000, 10, 4, 11, 100, 1150, 0},
      {1000, 2000, 10, 4, 3, 100, 1150, 0},   {1000, 2000, 10, 4, 4, 100, 1150, 10},
      {1000, 2000, 10, 4, 6, 100, 1150, 10},  {1000, 2000, 0, 0, 1, 100, 1150, 0},
      {1000, 2000, 0, 0, 12, 100, 1150, 0},   {1000, 2000, 4, 10, 4, 0, 1150, 0},
      {1000, 0, 4, 10, 6, 100, 1150, 150},    {1000, 0, 4, 10, 6, 100, 1000, 0},
  };
  SOL_SUMFC(1) = 100.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.iflod1 << "/" << c.iflod2 << " month " << c.month
                                    << " volume " << c.volume);
    PND_PVOL(1) = c.pvol;
    PND_EVOL(1) = c.evol;
    IFLOD1(1) = c.iflod1;
    IFLOD2(1) = c.iflod2;
    CUR_MONTH = c.month;
    SOL_SW(1) = c.sw;
    pond(c.volume, 0.0f);
    EXPECT_FLOAT_EQ(PND_OUT_DAY, c.out);
    EXPECT_FLOAT_EQ(PND_VOL(1), c.volume - c.out);
  }
  // A profile without field capacity counts as wet.
  SOL_SUMFC(1) = 0.0f;
  SOL_SW(1) = 0.0f;
  PND_PVOL(1) = 1000.0f;
  PND_EVOL(1) = 2000.0f;
  IFLOD1(1) = 4;
  IFLOD2(1) = 10;
  CUR_MONTH = 4;
  pond(1150.0f, 0.0f);
  EXPECT_FLOAT_EQ(PND_OUT_DAY, 10.0f);
}

TEST_F(Pond, TheOverflowRateDecidesHowMuchOfTheInflowStaysSuspended) {
  // 1 ha of surface, 200 m3 spilled: an overflow rate of 0.02 m/day.
  BP1(1) = 0.001f;
  PND_PVOL(1) = 500.0f;
  PND_EVOL(1) = 1000.0f;
  for (const float v : {0.0f, 1.0f}) {
    VELSETLP(1) = v;
    PND_SED(1) = PND_SIL(1) = 0.0f;
    reset_day();
    PND_VOL(1) = 1000.0f;
    PND_IN_DAY = 200.0f;
    PND_SEDIN_DAY = 1.2f;
    PND_SIL_IN_DAY = 1.2f;
    POND(1);
    EXPECT_FLOAT_EQ(PND_OUT_DAY, 200.0f);
    // Nothing settles fast enough: all of it stays suspended; settling
    // faster than the overflow: all of it settles at once.
    EXPECT_FLOAT_EQ(PND_SED(1), v == 0.0f ? 0.001f : 0.0f);
    EXPECT_FLOAT_EQ(PND_SIL(1), PND_SED(1));  // the class is trapped as the total is
    EXPECT_NEAR(PND_SEDSETL_DAY, v == 0.0f ? 0.0f : 1.2f, 1e-6f);
  }
}

// Each class of the inflow is trapped as the total is, the settled
// sediment leaves the coarsest classes first, and the class outflows add up
// to the sediment outflow. 1 ha of surface, 1000 m3 at the start, 200 m3 in
// and 200 m3 spilled: an overflow rate of 0.02 m/day against 0.01 m/day of
// settling lets half the inflow pass; 1.2 t in (0.4 sand, 0.6 silt, 0.2
// clay) over 1.5 t held (0.5 sand, 1.0 silt) gives 1.75 g/L in 1200 m3:
// sand 0.7/1200, silt 1.3/1200, clay 0.1/1200. Settling half the excess over
// 1 g/L takes 0.375 g/L, all of it from the sand.
TEST_F(Pond, EachClassIsTrappedAndSettledAsTheTotalIs) {
  BP1(1) = 0.001f;
  PND_PVOL(1) = 500.0f;
  PND_EVOL(1) = 1000.0f;
  VELSETLP(1) = 0.01f;
  PND_NSED(1) = 0.001f;
  SED_STL(1) = 0.5f;
  PND_SED(1) = 0.0015f;
  PND_SAN(1) = 0.0005f;
  PND_SIL(1) = 0.001f;
  PND_CLA(1) = PND_SAG(1) = PND_LAG(1) = 0.0f;
  reset_day();
  PND_VOL(1) = 1000.0f;
  PND_IN_DAY = 200.0f;
  PND_SEDIN_DAY = 1.2f;
  PND_SAN_IN_DAY = 0.4f;
  PND_SIL_IN_DAY = 0.6f;
  PND_CLA_IN_DAY = 0.2f;
  POND(1);
  EXPECT_FLOAT_EQ(PND_OUT_DAY, 200.0f);
  EXPECT_NEAR(PND_SED(1), 0.001375f, 1e-9f);
  EXPECT_NEAR(PND_SAN(1), 0.7f / 1200.0f - 0.000375f, 1e-9f);
  EXPECT_NEAR(PND_SIL(1), 1.3f / 1200.0f, 1e-9f);
  EXPECT_NEAR(PND_CLA(1), 0.1f / 1200.0f, 1e-9f);
  EXPECT_NEAR(PND_SEDOUT_DAY, 0.275f, 2e-7f);
  EXPECT_NEAR(PND_SAN_OUT_DAY, 0.25f / 6.0f, 1e-6f);
  EXPECT_NEAR(PND_SIL_OUT_DAY, 1.3f / 6.0f, 1e-6f);
  EXPECT_NEAR(PND_CLA_OUT_DAY, 0.1f / 6.0f, 1e-6f);
  EXPECT_EQ(PND_SAG_OUT_DAY + PND_LAG_OUT_DAY, 0.0f);
  EXPECT_NEAR(PND_SAN_OUT_DAY + PND_SIL_OUT_DAY + PND_CLA_OUT_DAY, PND_SEDOUT_DAY, 1e-6f);

  // An inflow too small to count brings no class either.
  PND_SED(1) = PND_SIL(1) = 0.0015f;
  PND_SAN(1) = PND_CLA(1) = 0.0f;
  reset_day();
  PND_VOL(1) = 1000.0f;
  PND_IN_DAY = 200.0f;
  PND_SEDIN_DAY = 5e-7f;
  PND_SAN_IN_DAY = 5e-7f;
  POND(1);
  EXPECT_EQ(PND_SEDIN_DAY, 0.0f);
  EXPECT_EQ(PND_SAN(1), 0.0f);
  EXPECT_FLOAT_EQ(PND_SIL(1), PND_SED(1));
}

TEST_F(Pond, ChlorophyllAAndSecchiDepth) {
  PND_SOLP(1) = 0.1f;  // 100 mg/m3 in 1000 m3
  pond(1000.0f, 0.0f);
  EXPECT_NEAR(PND_CHLA(1), 18.25f * 1000.0f * 1e-6f, 1e-5f);
  EXPECT_NEAR(PND_SECI(1), 1.61f, 0.005f);
  // No more than 0.1 m3 of water: no phosphorus concentration is formed.
  PND_SOLP(1) = 1.0f;
  pond(0.1f, 0.0f);
  EXPECT_EQ(PND_CHLA(1), 0.0f);
  EXPECT_EQ(PND_SECI(1), 0.0f);
}

TEST_F(Pond, TheDriverCapturesTheWholeShareAndDropsTheSedimentOfTheSurface) {
  HRU_HA(1) = 100.0f;
  BP1(1) = 0.001f;
  PND_VOL(1) = 10000.0f;  // 10 ha of surface
  SURQ_DAY = 10.0f;
  QDR(1) = 10.0f;
  SEDYLD(1) = 2.0f;
  SURQNO3(1) = 1.0f;
  reset_day();
  HRUPOND();
  EXPECT_FLOAT_EQ(PND_IN_DAY, 5000.0f);
  EXPECT_FLOAT_EQ(SURQ_DAY, 5.0f);
  EXPECT_FLOAT_EQ(PND_SURQ_CAPT_DAY, 5.0f);
  EXPECT_FLOAT_EQ(QDR(1), 5.0f);
  EXPECT_FLOAT_EQ(PND_SEDIN_DAY, 0.8f);
  EXPECT_FLOAT_EQ(SEDYLD(1), 1.0f);
  EXPECT_FLOAT_EQ(PND_NO3(1), 50.0f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.5f);
}

TEST_F(Pond, APondOfAHundredthOrLessDoesNothing) {
  PND_FR(1) = 0.01f;
  PND_VOL(1) = 100.0f;
  SURQ_DAY = 3.0f;
  QDR(1) = -1.0f;
  reset_day();
  HRUPOND();
  EXPECT_EQ(PND_VOL(1), 100.0f);
  EXPECT_EQ(SURQ_DAY, 3.0f);
  EXPECT_EQ(PND_SURQ_CAPT_DAY, 0.0f);
  EXPECT_EQ(QDR(1), 0.0f);
  EXPECT_EQ(SHALLST(1), 0.0f);
}

TEST_F(Pond, NutrientsLeaveOnlyWithMoreThanATraceOfOutflow) {
  // Without an emergency spillway the excess over the principal one leaves:
  // 2^-17 m3 returns water but no nutrients, 2^-16 m3 both.
  PND_PVOL(1) = 1.0f;
  PND_EVOL(1) = 0.0f;
  for (const float out : {std::ldexp(1.0f, -17), std::ldexp(1.0f, -16)}) {
    PND_VOL(1) = 1.0f + out;
    PND_NO3(1) = 1.0f;
    SURQ_DAY = 0.0f;
    SURQNO3(1) = 0.0f;
    reset_day();
    HRUPOND();
    EXPECT_EQ(PND_OUT_DAY, out);
    EXPECT_FLOAT_EQ(SURQ_DAY, out / 100.0f);
    if (out < 1e-5f) {
      EXPECT_EQ(PND_NO3(1), 1.0f);
      EXPECT_EQ(SURQNO3(1), 0.0f);
    } else {
      EXPECT_LT(PND_NO3(1), 1.0f);
      EXPECT_NEAR(SURQNO3(1) * 10.0f + PND_NO3(1), 1.0f, 1e-6f);
    }
  }
}

TEST_F(Pond, AReleaseOfAllTheWaterTakesAllTheNutrientsWithoutSettling) {
  // No emergency and no principal volume: the whole balance leaves.
  PND_PVOL(1) = 0.0f;
  PND_EVOL(1) = 0.0f;
  BP1(1) = 0.01f;
  PND_VOL(1) = 100.0f;  // 1 ha of surface
  PSETLP(1, 1) = PSETLP(2, 1) = 1.0f;
  NSETLP(1, 1) = NSETLP(2, 1) = 1.0f;
  PND_NO3(1) = 5.0f;
  PND_SOLP(1) = 2.0f;
  reset_day();
  HRUPOND();
  EXPECT_EQ(PND_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(PND_OUT_DAY, 100.0f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.5f);
  EXPECT_FLOAT_EQ(SURQSOLP(1), 0.2f);
  EXPECT_EQ(PND_NO3(1), 0.0f);
}

// The pond's release is surface runoff, and so are the nitrate and soluble P
// of its water, whichever flow brought them in: a release of all the water
// of a pond holding 1 kg of nitrate from the runoff, 2 from the lateral flow
// and 3 from the groundwater, 0.5 kg of soluble P from the runoff and 0.25
// from the groundwater, books 0.6 and 0.075 kg/ha in the runoff and none in
// the lateral or groundwater flow; `day` runs the pond's day.
template <class Day>
void release_of_all_the_water(Pond& p, Day day) {
  PND_PVOL(1) = 0.0f;
  PND_EVOL(1) = 0.0f;
  BP1(1) = 0.01f;
  PND_VOL(1) = 100.0f;
  NSETLP(1, 1) = NSETLP(2, 1) = PSETLP(1, 1) = PSETLP(2, 1) = 1.0f;
  PND_NO3(1) = 1.0f;
  PND_NO3S(1) = 2.0f;
  PND_NO3G(1) = 3.0f;
  PND_SOLP(1) = 0.5f;
  PND_SOLPG(1) = 0.25f;
  for (float* v : {&SURQNO3(1), &LATNO3(1), &NO3GW(1), &SURQSOLP(1), &MINPGW(1)}) *v = 0.0f;
  SURQ_DAY = 0.0f;
  p.reset_day();
  day();
  EXPECT_EQ(PND_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(SURQNO3(1), 0.6f);
  EXPECT_FLOAT_EQ(SURQSOLP(1), 0.075f);
  EXPECT_EQ(LATNO3(1), 0.0f);
  EXPECT_EQ(NO3GW(1), 0.0f);
  EXPECT_EQ(MINPGW(1), 0.0f);
}

TEST_F(Pond, TheReleaseCarriesTheDissolvedLoadsOfItsWaterAsSurfaceRunoff) {
  release_of_all_the_water(*this, [] { HRUPOND(); });
}

// The aquifer step of the day has run: the seepage waits for the HRU's next
// recharge, added to what already waits there.
TEST_F(Pond, TheSeepageWaitsForTheNextRecharge) {
  BP1(1) = 0.01f;
  PND_K(1) = 0.25f;  // 1 ha of surface: 60 m3 a day
  SHALLST(1) = 5.0f;
  SEEP_CARRY(1) = 0.1f;
  PND_VOL(1) = 100.0f;
  reset_day();
  HRUPOND();
  EXPECT_FLOAT_EQ(PND_SEEP_DAY, 60.0f);
  EXPECT_FLOAT_EQ(PND_SEEP_MM_DAY, 0.6f);
  EXPECT_EQ(SHALLST(1), 5.0f);
  EXPECT_FLOAT_EQ(SEEP_CARRY(1), 0.7f);
  EXPECT_FLOAT_EQ(PND_VOL(1), 40.0f);
}

}  // namespace

namespace {

// The pond step by step: 24 steps of an hour.
struct PondSteps : Pond {
  void SetUp() override {
    okav::reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 3, .steps = 24});
    HRU_COUNT = 1;
    SUBBASIN_COUNT = 1;
    HRU_SUB(1) = 1;
    CUR_HRU = 1;
    HRU_DAFR(1) = 1.0f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    defaults();
    STEPS_PER_DAY = 24;
    TIME_STEP_OPTION = 3;
  }
};

TEST_F(PondSteps, TheStepsReleaseTheDaysShareOfTheExcessOverTheTarget) {
  // Outside the flood season at field capacity: the target is the principal
  // volume, 150 m3 above it.
  PND_PVOL(1) = 1000.0f;
  PND_EVOL(1) = 2000.0f;
  IFLOD1(1) = 4;
  IFLOD2(1) = 10;
  CUR_MONTH = 4;
  SOL_SW(1) = SOL_SUMFC(1) = 100.0f;
  PND_VOL(1) = 1150.0f;
  reset_day();
  HRUPONDHR();
  const double left = std::pow(1.0 - 1.0 / 360.0, 24.0);  // 0.93542 of the excess
  EXPECT_NEAR(PND_VOL(1), 1000.0 + 150.0 * left, 2e-3);
  EXPECT_NEAR(PND_OUT_DAY, 150.0 * (1.0 - left), 2e-3);  // the day's sum of the steps
  EXPECT_NEAR(SURQ_DAY, PND_OUT_DAY / 100.0f, 1e-6f);
  EXPECT_NEAR(QDR(1), PND_OUT_DAY / 100.0f, 1e-6f);
  // The daily pond releases a fifteenth of the excess in one day.
  pond(1150.0f, 0.0f);
  EXPECT_FLOAT_EQ(PND_VOL(1), 1000.0f + 150.0f * 14.0f / 15.0f);
  // The emergency spill stays whole in the first step.
  PND_VOL(1) = 2100.0f;
  for (int k = 1; k <= 24; ++k) HHQDAY(k) = 0.0f;  // the first day's release
  reset_day();
  HRUPONDHR();
  EXPECT_LT(PND_VOL(1), 2000.0f);
  EXPECT_GT(PND_OUT_DAY, 100.0f);
}

// The steps evaporate the daily pond's rate, the pond's own coefficient
// times the potential rate over its surface, a step's share at a time.
TEST_F(PondSteps, TheStepsEvaporateByThePondsCoefficientAsTheDailyPond) {
  BP1(1) = 2.0f;  // 2 ha of water surface whatever the volume
  BP2(1) = 0.0f;
  PET_DAY = 4.0f;
  for (const float evpnd : {0.5f, 0.9f}) {
    SCOPED_TRACE(evpnd);
    EVPND(1) = evpnd;
    PND_VOL(1) = 50000.0f;
    reset_day();
    HRUPONDHR();
    EXPECT_NEAR(PND_EVAP_DAY, 10.0f * evpnd * 4.0f * 2.0f, 1e-3f);
    const float steps = PND_EVAP_DAY;
    pond(50000.0f, 0.0f);
    EXPECT_NEAR(PND_EVAP_DAY, steps, 1e-3f);
  }
}

TEST_F(PondSteps, TheDaysLoadsAreCapturedOnce) {
  PND_VOL(1) = 100.0f;
  SURQNO3(1) = 1.0f;
  SEDMINPA(1) = 0.2f;
  reset_day();
  HRUPONDHR();
  EXPECT_EQ(PND_OUT_DAY, 0.0f);
  EXPECT_NEAR(SURQNO3(1), 0.5f, 1e-6f);
  EXPECT_NEAR(SEDMINPA(1), 0.1f, 1e-6f);
  EXPECT_NEAR(PND_NO3(1), 5.0f, 1e-5f);
  EXPECT_NEAR(PND_SOLP(1), 1.0f, 1e-5f);
}

TEST_F(PondSteps, TheDayOfTheStepsKeepsItsWaterAndSedimentAndSettlesAsTheDailyPond) {
  BP1(1) = 0.01f;
  BP2(1) = 0.5f;
  PND_K(1) = 0.1f;
  PET_DAY = 4.0f;
  PND_PVOL(1) = 1000.0f;
  PND_EVOL(1) = 0.0f;  // the excess over the principal volume spills
  PND_VOL(1) = 900.0f;
  PND_SED(1) = 0.002f;
  PND_NSED(1) = 0.001f;
  SED_STL(1) = 0.25f;
  HRU_HA(1) = 10.0f;
  for (int k = 1; k <= 24; ++k) {
    RAINSUB(1, k) = k <= 6 ? 2.0f : 0.0f;
    HHQDAY(k) = k <= 6 ? 0.5f : 0.0f;
    HHSEDY(1, k) = k <= 6 ? 0.01f : 0.0f;
  }
  SURQ_DAY = 3.0f;
  QDR(1) = 3.0f;
  SEDYLD(1) = 0.06f;
  SANYLD(1) = 0.02f;  // a third sand, two thirds silt
  SILYLD(1) = 0.04f;
  PND_SIL(1) = PND_SED(1);
  const float start = PND_VOL(1), start_sed = PND_SED(1) * PND_VOL(1);
  reset_day();
  HRUPONDHR();
  // start + rain + inflow - evaporation - seepage - release = end, over the day.
  EXPECT_NEAR(start + PND_PCP_DAY + PND_IN_DAY - PND_EVAP_DAY - PND_SEEP_DAY - PND_OUT_DAY,
              PND_VOL(1), 1e-3f);
  EXPECT_GT(PND_OUT_DAY, 0.0f);
  EXPECT_NEAR(start_sed + PND_SEDIN_DAY,
              PND_SEDOUT_DAY + PND_SEDSETL_DAY + PND_SED(1) * PND_VOL(1), 1e-6f);
  // The HRU's day changes by the steps' net capture and return.
  float steps_runoff = 0.0f, steps_sediment = 0.0f;
  for (int k = 1; k <= 24; ++k) {
    steps_runoff += HHQDAY(k);
    steps_sediment += HHSEDY(1, k);
  }
  EXPECT_NEAR(SURQ_DAY, steps_runoff, 1e-5f);
  EXPECT_NEAR(QDR(1), steps_runoff, 1e-5f);
  EXPECT_NEAR(SEDYLD(1), steps_sediment, 1e-7f);
  // The steps bring the classes in the shares of the day's yield; the pond
  // settles them coarsest first, so the release is finer than the inflow;
  // the class outflows add up to the sediment outflow, and the class yields
  // to the sediment yield.
  EXPECT_NEAR(PND_SAN_IN_DAY, PND_SEDIN_DAY / 3.0f, 1e-7f);
  EXPECT_NEAR(PND_SIL_IN_DAY, 2.0f * PND_SEDIN_DAY / 3.0f, 1e-7f);
  EXPECT_NEAR(PND_SAN_OUT_DAY + PND_SIL_OUT_DAY + PND_CLA_OUT_DAY + PND_SAG_OUT_DAY + PND_LAG_OUT_DAY,
              PND_SEDOUT_DAY, 1e-7f);
  EXPECT_LT(PND_SAN_OUT_DAY, PND_SEDOUT_DAY / 3.0f);
  EXPECT_NEAR(PND_SAN(1) + PND_SIL(1) + PND_CLA(1) + PND_SAG(1) + PND_LAG(1), PND_SED(1), 1e-9f);
  EXPECT_NEAR(SANYLD(1) + SILYLD(1) + CLAYLD(1) + SAGYLD(1) + LAGYLD(1), SEDYLD(1), 1e-7f);
  EXPECT_GE(SANYLD(1), 0.0f);
  // The seepage of the steps waits for the next recharge.
  EXPECT_EQ(SHALLST(1), 0.0f);
  EXPECT_NEAR(SEEP_CARRY(1), PND_SEEP_DAY / 100.0f, 1e-6f);

  // Without inflow the excess over the equilibrium concentration keeps the
  // day's settling factor over the 24 steps.
  for (int k = 1; k <= 24; ++k) RAINSUB(1, k) = HHQDAY(k) = HHSEDY(1, k) = 0.0f;
  BP1(1) = 0.0f;
  PND_VOL(1) = 500.0f;
  PND_SED(1) = 0.003f;
  reset_day();
  HRUPONDHR();
  EXPECT_NEAR(PND_SED(1), 0.001f + 0.002f * 0.25f, 1e-8f);
}

TEST_F(PondSteps, TheReleaseCarriesTheDissolvedLoadsOfItsWaterAsSurfaceRunoff) {
  release_of_all_the_water(*this, [] { HRUPONDHR(); });
}

// A pond or a wetland takes the loads of the flows whose water it takes, in
// the share it takes of each: the daily pond and the wetland half of the
// runoff's and the lateral flow's, the pond of the steps half of the
// runoff's alone. None takes groundwater, so the groundwater's nitrate and
// soluble P stay whole with the HRU, as on an HRU without them, and the
// groundwater pools stay empty. Nothing is released (the pond's flood
// season, the wetland below its normal volume), so each load and its pool
// keep the load's mass.
TEST_F(PondSteps, APondOrWetlandTakesTheLoadsOfTheFlowsWhoseWaterItTakes) {
  struct Case {
    const char* body;
    float pond_fr, wetland_fr;
    void (*day)();
    bool lateral;
  };
  const Case cases[] = {{"daily pond", 0.5f, 0.0f, [] { HRUPOND(); }, true},
                        {"pond of the steps", 0.5f, 0.0f, [] { HRUPONDHR(); }, false},
                        {"wetland", 0.0f, 0.5f, [] { WETLAN(); }, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    PND_FR(1) = c.pond_fr;
    WET_FR(1) = c.wetland_fr;
    PND_VOL(1) = WET_VOL(1) = 100.0f;
    WET_NVOL(1) = 1e6f;
    WET_MXVOL(1) = 2e6f;
    for (float* pool : {&PND_NO3(1), &PND_NO3S(1), &PND_NO3G(1), &PND_SOLP(1), &PND_SOLPG(1),
                        &WET_NO3(1), &WET_NO3S(1), &WET_NO3G(1), &WET_SOLP(1), &WET_SOLPG(1)})
      *pool = 0.0f;
    SURQ_DAY = QDR(1) = 2.4f;
    LATQ(1) = 1.0f;
    for (int k = 1; k <= 24; ++k) HHQDAY(k) = 0.1f;
    SURQNO3(1) = 1.0f;
    LATNO3(1) = 2.0f;
    NO3GW(1) = 3.0f;
    SURQSOLP(1) = 0.4f;
    MINPGW(1) = 0.5f;
    SEDMINPA(1) = 0.0f;
    reset_day();
    WET_IN_DAY = WET_OUT_DAY = WET_SURQ_CAPT_DAY = WET_LATQ_CAPT_DAY = 0.0f;
    c.day();
    const bool pond = c.pond_fr > 0.0f;
    EXPECT_EQ(pond ? PND_OUT_DAY : WET_OUT_DAY, 0.0f);
    EXPECT_EQ(NO3GW(1), 3.0f);
    EXPECT_EQ(MINPGW(1), 0.5f);
    EXPECT_EQ(pond ? PND_NO3G(1) : WET_NO3G(1), 0.0f);
    EXPECT_EQ(pond ? PND_SOLPG(1) : WET_SOLPG(1), 0.0f);
    // 10 ha: each pool holds 10 times what its load lost.
    const float runoff_no3 = pond ? PND_NO3(1) : WET_NO3(1);
    const float lateral_no3 = pond ? PND_NO3S(1) : WET_NO3S(1);
    const float solp = pond ? PND_SOLP(1) : WET_SOLP(1);
    EXPECT_NEAR(SURQNO3(1), 0.5f, 1e-6f);
    EXPECT_NEAR(runoff_no3, 5.0f, 1e-5f);
    EXPECT_NEAR(SURQSOLP(1), 0.2f, 1e-6f);
    EXPECT_NEAR(solp, 2.0f, 1e-5f);
    EXPECT_NEAR(LATNO3(1), c.lateral ? 1.0f : 2.0f, 1e-6f);
    EXPECT_NEAR(lateral_no3, c.lateral ? 10.0f : 0.0f, 1e-5f);
  }
}

// With the channels routed by steps, the loads on sediment (organic N and
// P, the stable mineral P) are taken from the soil with the steps' erosion:
// in a pond of the steps or a wetland they travel with the sediment. A
// muddy storm in the first six hours fills an empty-bottomed pond or
// wetland beyond its spillway; the sediment settles through the day to the
// equilibrium concentration. Without nutrient settling each load stays in
// the ratio to the sediment it came in with (100 kg of organic N, 10 of
// organic P and 5 of mineral P a tonne): the release carries it at that
// ratio, the water body holds it at that ratio to its suspended sediment,
// and the settled sediment keeps the rest. Released in the share of their
// water, they would ride out on water whose sediment has settled.
TEST_F(PondSteps, TheLoadsOnSedimentTravelWithTheSediment) {
  struct Case {
    const char* body;
    float pond_fr, wetland_fr;
    void (*day)();
  };
  const Case cases[] = {{"pond of the steps", 0.5f, 0.0f, [] { HRUPONDHR(); }},
                        {"wetland at the step option", 0.0f, 0.5f, [] { WETLAN(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const bool pond = c.pond_fr > 0.0f;
    PND_FR(1) = c.pond_fr;
    WET_FR(1) = c.wetland_fr;
    // No water surface: no rain, evaporation, seepage or nutrient settling;
    // the excess over 1000 m3 leaves at once.
    BP1(1) = BW1(1) = 0.0f;
    PND_PVOL(1) = 1000.0f;
    PND_EVOL(1) = 0.0f;
    WET_NVOL(1) = WET_MXVOL(1) = 1000.0f;
    PND_VOL(1) = WET_VOL(1) = 1000.0f;
    PND_SED(1) = WET_SED(1) = 0.0f;
    PND_NSED(1) = WET_NSED(1) = 1e-5f;
    SED_STL(1) = 0.25f;
    for (float* pool : {&PND_ORGN(1), &PND_ORGP(1), &PND_PSED(1), &WET_ORGN(1), &WET_ORGP(1), &WET_PSED(1)})
      *pool = 0.0f;
    for (int k = 1; k <= 24; ++k) {
      HHQDAY(k) = k <= 6 ? 1.0f : 0.0f;
      HHSEDY(1, k) = k <= 6 ? 0.02f : 0.0f;
    }
    SURQ_DAY = QDR(1) = 6.0f;
    LATQ(1) = 0.0f;
    SEDYLD(1) = SILYLD(1) = 0.12f;
    SEDORGN(1) = 1.2f;  // kg/ha over 10 ha: 100 kg a tonne of the 0.12 t
    SEDORGP(1) = 0.12f;
    SEDMINPS(1) = 0.06f;
    reset_day();
    WET_IN_DAY = WET_OUT_DAY = WET_SEDIN_DAY = WET_SEDOUT_DAY = WET_SEDSETL_DAY = 0.0f;
    c.day();
    const float out = pond ? PND_OUT_DAY : WET_OUT_DAY;
    const float sed_out = pond ? PND_SEDOUT_DAY : WET_SEDOUT_DAY;
    const float suspended = pond ? PND_SED(1) * PND_VOL(1) : WET_SED(1) * WET_VOL(1);
    ASSERT_GT(out, 250.0f);
    ASSERT_GT(sed_out, 0.0f);
    const struct {
      const char* load;
      float day_load, ratio, now, held;
    } loads[] = {{"organic N", 1.2f, 100.0f, SEDORGN(1), pond ? PND_ORGN(1) : WET_ORGN(1)},
                 {"organic P", 0.12f, 10.0f, SEDORGP(1), pond ? PND_ORGP(1) : WET_ORGP(1)},
                 {"mineral P", 0.06f, 5.0f, SEDMINPS(1), pond ? PND_PSED(1) : WET_PSED(1)}};
    for (const auto& l : loads) {
      SCOPED_TRACE(l.load);
      // Half the day's load passes by; the release brings its sediment's.
      EXPECT_NEAR(l.now, 0.5f * l.day_load + l.ratio * sed_out / 10.0f, 1e-4f * l.day_load);
      EXPECT_NEAR(l.held, l.ratio * suspended, 1e-4f * l.ratio * 0.06f);
    }
  }
}

// The steps' runoff is formed before the transmission losses of the
// tributary channels take from the day's runoff (and before a wetland
// takes its share of it), so the steps can hold more water than the day's
// runoff that reaches the pond. The pond takes its share of the steps as
// long as the day's runoff holds it, and nothing beyond: the day's runoff
// after the pond is never below 0, and what the HRU gives up is what the
// pond takes in (no water surface here, so the pond takes in the whole
// share).
TEST_F(PondSteps, TheStepsTakeNoMoreRunoffThanTheDayHolds) {
  // 0.24 mm in the steps, half of it the pond's; the losses left 0.06 mm of
  // the day's runoff, or none.
  for (const float left : {0.06f, 0.0f}) {
    SCOPED_TRACE(left);
    PND_VOL(1) = 100.0f;
    for (int k = 1; k <= 24; ++k) HHQDAY(k) = 0.01f;
    SURQ_DAY = QDR(1) = left;
    reset_day();
    HRUPONDHR();
    EXPECT_EQ(PND_OUT_DAY, 0.0f);
    EXPECT_GE(SURQ_DAY, 0.0f);
    EXPECT_NEAR(SURQ_DAY, 0.0f, 1e-8f);
    EXPECT_NEAR(QDR(1), 0.0f, 1e-8f);
    EXPECT_NEAR(PND_SURQ_CAPT_DAY, left, 1e-7f);
    EXPECT_NEAR(PND_IN_DAY, 100.0f * left, 1e-5f);  // 100 m3 per mm
    // The steps the pond took the day's runoff from gave up their share.
    float steps = 0.0f;
    for (int k = 1; k <= 24; ++k) steps += HHQDAY(k);
    EXPECT_NEAR(steps, 0.24f - left, 1e-6f);
  }
  // Days of random steps, pond shares and losses: the pond takes its share
  // of the steps or, where the losses left less, the whole day's runoff,
  // whatever the rounding of the steps, and the day's runoff never falls
  // below 0.
  unsigned seed = 12345u;
  const auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return static_cast<float>(seed >> 8) / 16777216.0f;
  };
  int below = 0;
  for (int day = 0; day < 200; ++day) {
    PND_FR(1) = day % 4 == 0 ? 1.0f : 0.3f + 0.7f * next();
    PND_VOL(1) = 100.0f;
    float steps = 0.0f;
    for (int k = 1; k <= 24; ++k) {
      HHQDAY(k) = next() < 0.5f ? 0.0f : 3.0f * next() * next();
      steps += HHQDAY(k);
    }
    const float day_runoff = steps * (0.2f + 0.8f * next());
    SURQ_DAY = QDR(1) = day_runoff;
    reset_day();
    HRUPONDHR();
    if (SURQ_DAY < 0.0f || QDR(1) < 0.0f) ++below;
    const float taken = std::min(PND_FR(1) * steps, day_runoff);
    EXPECT_NEAR(PND_SURQ_CAPT_DAY, taken, 1e-5f * steps);
    EXPECT_NEAR(SURQ_DAY, day_runoff - taken, 1e-5f * steps);
    EXPECT_NEAR(PND_IN_DAY, 100.0f * PND_SURQ_CAPT_DAY, 1e-4f * steps);
  }
  EXPECT_EQ(below, 0);
}

}  // namespace

namespace {

// The pesticide and bacteria of the runoff (and lateral flow) an HRU's pond,
// wetland or pothole takes in come with their water: a store that takes
// half the runoff takes half of each load, holds it (per ha of the HRU, as
// the loads are) and gives it back with its release at its water's
// concentration; a store that runs dry leaves what it held on its bed.
struct HeldLoads : PondSteps {
  void SetUp() override {
    PondSteps::SetUp();
    HRUPEST(1) = 1;
    PEST_USED_COUNT = 1;
    // The pothole: no evaporation, seepage or tile, room for all it takes.
    HRU_SLP(1) = 1e-4f;
    POT_VOLXMM(1) = 1000.0f;
    IMP_TRIG(1) = 0;
    POT_EVAP_LAI_MAX = 3.0f;
    LAIDAY(1) = 3.0f;
    POT_K(1) = -1.0f;
    SOL_NLY(1) = 1;
    SOL_K(1, 1) = 0.0f;
    WET_NVOL(1) = 1e6f;
    WET_MXVOL(1) = 2e6f;
  }
  void runoff_loads() {
    SURQ_DAY = QDR(1) = 2.4f;
    LATQ(1) = 1.0f;
    for (int k = 1; k <= 24; ++k) HHQDAY(k) = 0.1f;
    PST_SURQ(1, 1) = 1.0f;
    PST_SED(1, 1) = 0.4f;
    LAT_PST(1) = 0.2f;
    BACTP_SURQ_DAY = 100.0f;
    BACTP_SED_DAY = 50.0f;
    BACTLP_SURQ_DAY = 80.0f;
    BACTLP_SED_DAY = 40.0f;
  }
};

TEST_F(HeldLoads, APondWetlandOrPotholeTakesThePesticideAndBacteriaOfTheWaterItTakes) {
  struct Case {
    const char* body;
    float pond_fr, wetland_fr, pothole_fr;
    void (*day)();
    int store;     // 0 pond, 1 wetland, 2 pothole
    bool lateral;  // whether the store takes lateral flow
  };
  const Case cases[] = {{"daily pond", 0.5f, 0.0f, 0.0f, [] { HRUPOND(); }, 0, true},
                        {"pond of the steps", 0.5f, 0.0f, 0.0f, [] { HRUPONDHR(); }, 0, false},
                        {"wetland", 0.0f, 0.5f, 0.0f, [] { WETLAN(); }, 1, true},
                        {"pothole", 0.0f, 0.0f, 0.5f, [] { POTHOLE(); }, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    PND_FR(1) = c.pond_fr;
    WET_FR(1) = c.wetland_fr;
    POT_FR(1) = c.pothole_fr;
    PND_VOL(1) = WET_VOL(1) = 100.0f;
    POT_VOL(1) = 0.0f;
    for (int s = 1; s <= 8; ++s) HELD_PST(1, s, 1) = 0.0f;
    for (int s = 1; s <= 12; ++s) HELD_BACT(s, 1) = 0.0f;
    runoff_loads();
    PND_ORGN(1) = WET_ORGN(1) = POT_ORGN(1) = 0.0f;
    SEDORGN(1) = 1.0f;
    reset_day();
    WET_IN_DAY = WET_OUT_DAY = WET_SURQ_CAPT_DAY = WET_LATQ_CAPT_DAY = 0.0f;
    c.day();
    // Nothing is released: the HRU keeps half of each load of the runoff,
    // the store holds the other half; what rides the pothole's sediment
    // settles as its organic N does (the pond's and wetland's organic N
    // settles at a nitrogen rate, 0 here).
    const float settled = c.store == 2 ? POT_ORGN(1) / 5.0f : 1.0f;
    if (c.store == 2) {
      EXPECT_LT(settled, 1.0f);
    }
    const int d = 2 * c.store + 1, r = 2 * c.store + 2, b = 4 * c.store;
    EXPECT_NEAR(PST_SURQ(1, 1), 0.5f, 1e-6f);
    EXPECT_NEAR(PST_SED(1, 1), 0.2f, 1e-6f);
    EXPECT_NEAR(LAT_PST(1), c.lateral ? 0.1f : 0.2f, 1e-6f);
    EXPECT_NEAR(HELD_PST(1, d, 1), c.lateral ? 0.6f : 0.5f, 1e-6f);
    EXPECT_NEAR(HELD_PST(1, r, 1), 0.2f * settled, 1e-6f);
    EXPECT_NEAR(BACTP_SURQ_DAY, 50.0f, 1e-4f);
    EXPECT_NEAR(BACTP_SED_DAY, 25.0f, 1e-4f);
    EXPECT_NEAR(BACTLP_SURQ_DAY, 40.0f, 1e-4f);
    EXPECT_NEAR(BACTLP_SED_DAY, 20.0f, 1e-4f);
    EXPECT_NEAR(HELD_BACT(b + 1, 1), 50.0f, 1e-4f);
    EXPECT_NEAR(HELD_BACT(b + 2, 1), 25.0f * settled, 1e-4f);
    EXPECT_NEAR(HELD_BACT(b + 3, 1), 40.0f, 1e-4f);
    EXPECT_NEAR(HELD_BACT(b + 4, 1), 20.0f * settled, 1e-4f);
  }
}

TEST_F(HeldLoads, TheReleaseCarriesItsShareOfWhatTheStoreHoldsAndADryStoreKeepsNothing) {
  // A daily pond releasing all its water gives back all it held.
  PND_PVOL(1) = PND_EVOL(1) = 0.0f;
  BP1(1) = 0.01f;
  PND_VOL(1) = 100.0f;
  HELD_PST(1, 1, 1) = 3.0f;
  HELD_PST(1, 2, 1) = 1.0f;
  HELD_BACT(1, 1) = 60.0f;
  HELD_BACT(4, 1) = 8.0f;
  SURQ_DAY = 0.0f;
  reset_day();
  HRUPOND();
  EXPECT_EQ(PND_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(PST_SURQ(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(PST_SED(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(BACTP_SURQ_DAY, 60.0f);
  EXPECT_FLOAT_EQ(BACTLP_SED_DAY, 8.0f);
  EXPECT_EQ(HELD_PST(1, 1, 1), 0.0f);
  EXPECT_EQ(HELD_BACT(1, 1), 0.0f);

  // A pothole spilling a fifth of its water (50 mm held, 40 at most) lets
  // out a fifth of what it holds.
  PND_FR(1) = 0.0f;
  POT_FR(1) = 0.5f;
  POT_VOL(1) = 50.0f;
  POT_VOLXMM(1) = 40.0f;
  HELD_PST(1, 5, 1) = 10.0f;
  HELD_BACT(9, 1) = 100.0f;
  PST_SURQ(1, 1) = 0.0f;
  BACTP_SURQ_DAY = 0.0f;
  SURQ_DAY = 0.0f;
  POTHOLE();
  EXPECT_FLOAT_EQ(POT_OUT_DAY, 10.0f);
  EXPECT_FLOAT_EQ(PST_SURQ(1, 1), 2.0f);
  EXPECT_FLOAT_EQ(HELD_PST(1, 5, 1), 8.0f);
  EXPECT_FLOAT_EQ(BACTP_SURQ_DAY, 20.0f);
  EXPECT_FLOAT_EQ(HELD_BACT(9, 1), 80.0f);

  // A wetland that runs dry leaves its pesticide and bacteria on its bed.
  POT_FR(1) = 0.0f;
  WET_FR(1) = 0.5f;
  WET_VOL(1) = 0.0f;
  HELD_PST(1, 3, 1) = 2.0f;
  HELD_BACT(5, 1) = 7.0f;
  PST_SURQ(1, 1) = 0.0f;
  SURQ_DAY = LATQ(1) = 0.0f;
  BACTP_SURQ_DAY = 0.0f;
  WET_IN_DAY = WET_OUT_DAY = 0.0f;
  WETLAN();
  EXPECT_EQ(WET_VOL(1), 0.0f);
  EXPECT_EQ(HELD_PST(1, 3, 1), 0.0f);
  EXPECT_EQ(HELD_BACT(5, 1), 0.0f);
  EXPECT_EQ(PST_SURQ(1, 1), 0.0f);
}

}  // namespace
