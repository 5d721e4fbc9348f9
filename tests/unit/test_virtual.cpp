// The subbasin's day built from its HRUs: the daily totals, the bounds on the
// HRUs' nutrient loads, the completion after the last HRU, the outflow record
// in the subbasin command's store with its run sums, and the monthly sums.
// One subbasin of 100 ha with two HRUs of 0.25 and 0.75 of its area.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>

#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/summation/saturation_bound.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// What one HRU hands to its subbasin on the day: its own arrays and the
// daily scalars of the current HRU.
struct HruDay {
  float subp = 0, qdr = 0, surq = 0, latq = 0, gwq = 0, tile = 0, sep = 0, tmpav = 0;
  float sed = 0, san = 0, sil = 0, cla = 0, sag = 0, lag = 0;
  float surqno3 = 0, latno3 = 0, tileno3 = 0, no3gw = 0, surqsolp = 0, minpgw = 0;
  float sedorgn = 0, sedorgp = 0, sedminpa = 0, sedminps = 0;
  float bactp = 0, bactlp = 0;
  float surq_frac = 0, chla = 0, cbod = 0, doxq = 0, dox_sat = 0;
  float pet = 0, aet = 0, snomelt = 0, sumfc = 0, sw = 0;
};

struct SubbasinTotals : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 2, .subbasin = 1, .hyd_store = 2, .pest_use = 1});
    HRU_COUNT = 2;
    SUBBASIN_COUNT = 1;
    HRU1(1) = 1;
    HRUTOT(1) = 2;
    HRU_SUB(1) = HRU_SUB(2) = 1;
    HRU_FR(1) = 0.25f;
    HRU_FR(2) = 0.75f;
    HRU_HA(1) = 25.0f;
    HRU_HA(2) = 75.0f;
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    SUBFR_NOWTR(1) = 1.0f;
    CMD_NUM1 = 1;
    CMD_HYD_OUT = 2;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }

  // The HRU at position `pos` of the subbasin adds its day.
  static void add(int pos, const HruDay& d) {
    const int j = pos;
    CUR_HRU = j;
    CUR_SUB_HRU = pos;
    SUBP(j) = d.subp;
    QDR(j) = d.qdr;
    SURQ_DAY = d.surq;
    LATQ(j) = d.latq;
    GW_Q(j) = d.gwq;
    QTILE_DAY = d.tile;
    SEPBTM(j) = d.sep;
    TMPAV(j) = d.tmpav;
    SEDYLD(j) = d.sed;
    SANYLD(j) = d.san;
    SILYLD(j) = d.sil;
    CLAYLD(j) = d.cla;
    SAGYLD(j) = d.sag;
    LAGYLD(j) = d.lag;
    SURQNO3(j) = d.surqno3;
    LATNO3(j) = d.latno3;
    TILENO3(j) = d.tileno3;
    NO3GW(j) = d.no3gw;
    SURQSOLP(j) = d.surqsolp;
    MINPGW(j) = d.minpgw;
    SEDORGN(j) = d.sedorgn;
    SEDORGP(j) = d.sedorgp;
    SEDMINPA(j) = d.sedminpa;
    SEDMINPS(j) = d.sedminps;
    BACTP_SURQ_DAY = d.bactp;
    BACTP_SED_DAY = 0.0f;
    BACTLP_SURQ_DAY = 0.0f;
    BACTLP_SED_DAY = d.bactlp;
    SURQ_FRAC_DAY = d.surq_frac;
    CHL_A(j) = d.chla;
    CBODU(j) = d.cbod;
    DOXQ(j) = d.doxq;
    DOX_SATURATION = d.dox_sat;
    PET_DAY = d.pet;
    AET_DAY = d.aet;
    SNOMELT_DAY = d.snomelt;
    SOL_SUMFC(j) = d.sumfc;
    SOL_SW(j) = d.sw;
    VIRTUAL();
  }

  // The two HRUs of the tests: HRU 1 on a quarter, HRU 2 on three quarters.
  static HruDay first() {
    HruDay d;
    d.subp = 10.0f;
    d.qdr = 4.0f;
    d.surq = 2.0f;
    d.latq = 1.0f;
    d.gwq = 1.0f;
    d.sep = 2.0f;
    d.tmpav = 20.0f;  // water at 20 degC
    d.sed = 2.0f;
    d.san = 0.5f;
    d.sil = 1.5f;
    d.surqno3 = 1.0f;
    d.latno3 = 0.4f;
    d.no3gw = 0.2f;
    d.surqsolp = 0.1f;
    d.minpgw = 0.02f;
    d.sedorgn = 2.0f;
    d.sedorgp = 0.4f;
    d.sedminpa = 0.2f;
    d.sedminps = 0.6f;
    d.bactp = 1000.0f;
    d.bactlp = 400.0f;
    d.pet = 6.0f;
    d.aet = 3.0f;
    d.snomelt = 4.0f;
    d.sumfc = 200.0f;
    d.sw = 100.0f;
    return d;
  }
  static HruDay second() {
    HruDay d;
    d.subp = 20.0f;
    d.qdr = 8.0f;
    d.surq = 4.0f;
    d.latq = 2.0f;
    d.gwq = 1.0f;
    d.tile = 1.0f;
    d.sep = 4.0f;
    d.tmpav = 12.0f;  // water at 14 degC
    d.sed = 3.0f;
    d.cla = 2.0f;
    d.sag = 0.5f;
    d.lag = 0.5f;
    d.surqno3 = 2.0f;
    d.tileno3 = 0.8f;
    d.no3gw = 0.4f;
    d.surqsolp = 0.3f;
    d.minpgw = 0.06f;
    d.sedorgn = 4.0f;
    d.sedorgp = 0.8f;
    d.sedminpa = 0.4f;
    d.sedminps = 1.2f;
    d.bactp = 2000.0f;
    d.pet = 8.0f;
    d.aet = 5.0f;
    d.sumfc = 300.0f;
    d.sw = 180.0f;
    return d;
  }
};

// The record of store 2, element e.
float rec(int e) { return VAROUTE(e, 2); }

TEST_F(SubbasinTotals, TwoHrusMakeTheDailyRecordItsRunSumsAndTheMonthlySums) {
  // The store held another command's record: nothing of it survives.
  for (int e = HYD_TEMP; e <= HYD_SPARE33; ++e) VAROUTE(e, 2) = 99.0f;
  SHYD(1, 2) = 500.0f;

  add(1, first());
  // Partial sums after the first HRU, and no record yet.
  EXPECT_FLOAT_EQ(SUB_SUBP(1), 2.5f);
  EXPECT_FLOAT_EQ(SUB_WYLD(1), 1.0f);
  EXPECT_EQ(rec(HYD_FLOW), 99.0f);
  EXPECT_EQ(SUBMONO(1, 1), 0.0f);

  add(2, second());
  EXPECT_FLOAT_EQ(SUB_SUBP(1), 17.5f);
  EXPECT_FLOAT_EQ(SUB_PET(1), 7.5f);
  EXPECT_FLOAT_EQ(SUB_ETDAY(1), 4.5f);
  EXPECT_FLOAT_EQ(SUB_SNOM(1), 1.0f);
  EXPECT_FLOAT_EQ(SUB_SUMFC(1), 275.0f);
  EXPECT_FLOAT_EQ(SUB_SW(1), 160.0f);
  EXPECT_FLOAT_EQ(SUB_SEP(1), 3.5f);
  EXPECT_FLOAT_EQ(SUB_WYLD(1), 7.0f);
  EXPECT_FLOAT_EQ(SUB_TILEQ(1), 0.75f);

  // Water: 1 mm over 100 ha is 1000 m3; the flow-weighted temperature of
  // 1 mm at 20 degC and 6 mm at 14 degC.
  struct Case {
    int e;
    float want;
  };
  const Case cases[] = {
      {HYD_TEMP, 104.0f / 7.0f},
      {HYD_FLOW, 7000.0f},
      {HYD_SED, 5.0f},
      {HYD_ORGN, (0.5f + 3.0f) * 100.0f},
      {HYD_ORGP, (0.1f + 0.6f + 0.15f + 0.9f + 0.05f + 0.3f) * 100.0f},
      {HYD_NO3, (0.25f + 1.5f + 0.1f + 0.6f + 0.05f + 0.3f) * 100.0f},
      {HYD_MINP, (0.025f + 0.225f + 0.005f + 0.045f) * 100.0f},
      {HYD_SOLPST, 0.0f},
      {HYD_CHLA, 0.0f},
      // Counts per m2 over the subbasin's 1e6 m2, per m3 of its water.
      {HYD_BACTP, (250.0f + 1500.0f) * 1.0e6f / 7000.0f},
      {HYD_BACTLP, 100.0f * 1.0e6f / 7000.0f},
      {HYD_SAN, 0.5f},
      {HYD_SIL, 1.5f},
      {HYD_CLA, 2.0f},
      {HYD_SAG, 0.5f},
      {HYD_LAG, 0.5f},
      {HYD_SURQ, 3500.0f},
      {HYD_LATQ, 1750.0f},
      {HYD_TILEQ, 750.0f},
      {HYD_GWQ, 1000.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(rec(c.e), c.want, 1e-5f * (1.0f + c.want)) << "element " << c.e;
  for (int e : {HYD_SPARE8, HYD_SPARE9, HYD_SPARE10, HYD_NH3, HYD_NO2, HYD_CMTL1, HYD_CMTL2,
                HYD_CMTL3, HYD_GRA, HYD_SPARE33})
    EXPECT_EQ(rec(e), 0.0f) << "element " << e;
  EXPECT_FLOAT_EQ(SUB_WTMP(1), rec(HYD_TEMP));

  // The run sums of the store gain the day's record once.
  EXPECT_FLOAT_EQ(SHYD(1, 2), 500.0f + 7000.0f);
  EXPECT_FLOAT_EQ(SHYD(2, 2), 5.0f);
  EXPECT_FLOAT_EQ(SHYD(5, 2), rec(HYD_NO3));
  EXPECT_FLOAT_EQ(SHYD(6, 2), rec(HYD_MINP));

  // Monthly sums in their element order; the sediment per hectare.
  const float month[19] = {0,      17.5f,  1.0f,         3.5f,  7.0f,  7.5f,   4.5f,
                           0.05f,  3.5f,   0.7f,         1.75f, 0.25f, 1.0f,   3.5f,
                           1.4f,   1.75f,  0.1f,         0.35f, 0.6f};
  for (int e = 1; e <= 18; ++e) EXPECT_NEAR(SUBMONO(e, 1), month[e], 1e-6f) << "element " << e;
  for (int e = 19; e <= 22; ++e) EXPECT_EQ(SUBMONO(e, 1), 0.0f);

  // A second day adds into the run and monthly sums.
  SUB_SUBP(1) = SUB_WYLD(1) = SUB_QD(1) = SUB_LATQ(1) = SUB_GWQ(1) = SUB_TILEQ(1) = 0.0f;
  SUB_SNOM(1) = SUB_SUMFC(1) = SUB_SW(1) = SUB_SEP(1) = SUB_PET(1) = SUB_ETDAY(1) = 0.0f;
  SUB_WTMP(1) = SUB_SEDY(1) = 0.0f;
  HruDay dry;
  dry.qdr = 0.5f;
  dry.latq = 0.5f;
  add(1, dry);
  add(2, dry);
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 500.0f);
  EXPECT_FLOAT_EQ(SHYD(1, 2), 500.0f + 7000.0f + 500.0f);
  EXPECT_FLOAT_EQ(SUBMONO(4, 1), 7.5f);
  EXPECT_FLOAT_EQ(SUBMONO(15, 1), 1.75f + 0.5f);
}

TEST_F(SubbasinTotals, OpenWaterHruLeavesTheRecordAtTheHrusWaterAndTheirMeanTemperature) {
  // HRU 1 is open water: it yields nothing and is not land.
  SUBFR_NOWTR(1) = 0.75f;
  HruDay water;
  water.subp = 10.0f;
  water.pet = 6.0f;
  water.aet = 4.2f;
  water.tmpav = 20.0f;
  add(1, water);
  add(2, second());

  // Depths over the land: 6 mm over the three quarters that are land.
  EXPECT_FLOAT_EQ(SUB_WYLD(1), 8.0f);
  EXPECT_FLOAT_EQ(SUB_QD(1), 4.0f);
  EXPECT_FLOAT_EQ(SUB_SW(1), 180.0f);
  // Precipitation and evapotranspiration stay means over the whole subbasin.
  EXPECT_FLOAT_EQ(SUB_SUBP(1), 17.5f);
  EXPECT_FLOAT_EQ(SUB_ETDAY(1), 4.2f * 0.25f + 5.0f * 0.75f);
  EXPECT_FLOAT_EQ(SUBMONO(4, 1), 8.0f);

  // The record carries the land HRU's 6 mm x 75 ha once, at its 14 degC.
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 8.0f * 75.0f * 10.0f);
  EXPECT_FLOAT_EQ(rec(HYD_SURQ), 4.0f * 75.0f * 10.0f);
  EXPECT_FLOAT_EQ(rec(HYD_TILEQ), 1.0f * 75.0f * 10.0f);
  EXPECT_FLOAT_EQ(rec(HYD_TEMP), 14.0f);

  // No land at all: the land depths are 0, the record still has its water.
  SUBFR_NOWTR(1) = 1e-6f;
  SUB_SUBP(1) = SUB_WYLD(1) = SUB_QD(1) = SUB_LATQ(1) = SUB_GWQ(1) = SUB_TILEQ(1) = 0.0f;
  SUB_WTMP(1) = 0.0f;
  add(1, water);
  add(2, second());
  EXPECT_EQ(SUB_WYLD(1), 0.0f);
  EXPECT_EQ(SUB_SW(1), 0.0f);
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 6000.0f);
}

TEST_F(SubbasinTotals, NutrientLoadsAreBoundedInTheHrusOwnArrays) {
  // value given -> value kept, for the loads held at 1e-12 and for the
  // lateral-flow nitrate, which drops to 0 below 1e-6.
  struct Case {
    float given, tiny_floor, latno3;
  };
  const Case cases[] = {
      {0.0f, 1e-12f, 0.0f},   {-1.0f, 1e-12f, 0.0f}, {5e-7f, 5e-7f, 0.0f},
      {1e-6f, 1e-6f, 1e-6f}, {1e-13f, 1e-12f, 0.0f}, {2.0f, 2.0f, 2.0f},
  };
  HRUTOT(1) = 1;
  HRU_FR(1) = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    SUB_NO3(1) = SUB_LATNO3(1) = SUB_TILENO3(1) = SUB_YORGP(1) = 0.0f;
    HruDay d;
    d.surqno3 = d.no3gw = d.surqsolp = d.minpgw = c.given;
    d.sedorgn = d.sedorgp = d.sedminpa = d.sedminps = c.given;
    d.latno3 = c.given;
    d.tileno3 = c.given;  // never bounded
    add(1, d);
    for (float v : {SURQNO3(1), NO3GW(1), SURQSOLP(1), MINPGW(1), SEDORGN(1), SEDORGP(1),
                    SEDMINPA(1), SEDMINPS(1)})
      EXPECT_EQ(v, c.tiny_floor);
    EXPECT_EQ(LATNO3(1), c.latno3);
    EXPECT_EQ(TILENO3(1), c.given);
    EXPECT_EQ(SUB_NO3(1), c.tiny_floor * 0.5f);
    EXPECT_EQ(SUB_LATNO3(1), c.latno3 * 0.5f);
    EXPECT_EQ(SUB_TILENO3(1), c.given * 0.5f);
  }
}

TEST_F(SubbasinTotals, RunoffQualityPesticideAndWholeHruAmounts) {
  // One HRU of 10 ha on half the subbasin: 1 mm over it is 100 m3.
  HRUTOT(1) = 1;
  HRU_HA(1) = 10.0f;
  HRU_FR(1) = 0.5f;
  ROUTED_PEST = 1;
  HRUPSTD(1, 1, 1) = 30.0f;   // dissolved in runoff
  HRUPSTD(1, 2, 1) = 7.0f;    // sorbed
  HRUPSTD(1, 3, 1) = 1e6f;    // total per ha: never a load of the record
  HRUPSTD(1, 4, 1) = 5.0f;    // in lateral flow
  HruDay d;
  d.qdr = 5.0f;
  d.surq = 2.0f;
  d.surq_frac = 0.4f;
  d.chla = 2.0f;
  d.cbod = 3.0f;
  d.doxq = 6.0f;
  d.dox_sat = 9.0f;
  d.tmpav = 20.0f;
  d.sed = 2.0f;
  add(1, d);
  EXPECT_NEAR(SUB_CHL(1), 0.00016f, 1e-9f);
  EXPECT_NEAR(SUB_CBOD(1), 0.6f, 1e-6f);
  EXPECT_NEAR(SUB_DOX(1), 3.9f, 1e-6f);
  EXPECT_FLOAT_EQ(rec(HYD_CHLA), SUB_CHL(1));
  EXPECT_FLOAT_EQ(rec(HYD_CBOD), SUB_CBOD(1));
  EXPECT_FLOAT_EQ(rec(HYD_DOX), SUB_DOX(1));
  EXPECT_FLOAT_EQ(rec(HYD_SOLPST), 35.0f);
  EXPECT_FLOAT_EQ(rec(HYD_SORPST), 7.0f);
  EXPECT_FLOAT_EQ(SHYD(7, 2), 35.0f);
  EXPECT_FLOAT_EQ(SHYD(8, 2), 7.0f);
  // The whole HRU's sediment, whatever the subbasin's area.
  EXPECT_FLOAT_EQ(rec(HYD_SED), 2.0f);
  EXPECT_FLOAT_EQ(rec(HYD_TEMP), 20.0f);
  // 2.5 mm of the subbasin is 2500 m3.
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 2500.0f);

  // No routed pesticide: the pesticide totals stay 0.
  ROUTED_PEST = 0;
  SUB_SOLPST(1) = SUB_SORPST(1) = 0.0f;
  add(1, d);
  EXPECT_EQ(rec(HYD_SOLPST), 0.0f);
  EXPECT_EQ(rec(HYD_SORPST), 0.0f);
}

// A day yielding 0.1 mm or less has no flow-weighted temperature: its water
// flows at the temperature of the subbasin's stream, 0.75 x the mean air
// over the HRUs + 5 (20 deg C here, as the flow-weighted mean of a wetter
// day). A volume of 0.1 m3 or less carries no bacteria.
TEST_F(SubbasinTotals, NearlyDryDaysFlowAtTheStreamsTemperatureWithBacteriaAbove01m3) {
  HRUTOT(1) = 1;
  HRU_FR(1) = 1.0f;
  HRU_HA(1) = 100.0f;
  // yield (mm) -> water (m3), bacteria formed
  struct Case {
    float qdr, water;
    bool bacteria;
  };
  const Case cases[] = {
      {0.1f, 100.0f, true},  // exactly 0.1 mm counts as no yield
      {0.11f, 110.0f, true},  // flow-weighted
      {0.05f, 50.0f, true},   // 50 m3 still carries bacteria
      {0.0002f, 0.2f, true},
      {0.00005f, 0.05f, false},  // 0.1 m3 or less
      {0.0f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.qdr);
    SUB_WYLD(1) = SUB_WTMP(1) = SUB_BACTP(1) = SUB_BACTLP(1) = 0.0f;
    HruDay d;
    d.qdr = c.qdr;
    d.tmpav = 20.0f;
    d.bactp = 50.0f;
    d.bactlp = 50.0f;
    add(1, d);
    EXPECT_NEAR(rec(HYD_FLOW), c.water, 1e-4f * (1.0f + c.water));
    EXPECT_EQ(rec(HYD_TEMP), SUB_WTMP(1));
    EXPECT_NEAR(rec(HYD_TEMP), 20.0f, 1e-4f);
    EXPECT_EQ(rec(HYD_BACTP) > 0.0f, c.bacteria);
    EXPECT_EQ(rec(HYD_BACTLP) > 0.0f, c.bacteria);
  }
}

// The stream's temperature is that of the air over all the subbasin's HRUs
// by their shares, not only over those that yield: HRU 1 (a quarter, 30 deg
// C of air) yields 0.2 mm (0.05 mm over the subbasin), HRU 2 (10 deg C)
// none: the stream at 0.75 x 15 + 5 = 16.25 deg C, not HRU 1's 27.5.
TEST_F(SubbasinTotals, ANearlyDryDaysWaterTakesTheAirOfTheWholeSubbasin) {
  SUB_WYLD(1) = SUB_WTMP(1) = 0.0f;
  HruDay d1, d2;
  d1.qdr = 0.2f;
  d1.tmpav = 30.0f;
  d2.tmpav = 10.0f;
  add(1, d1);
  add(2, d2);
  EXPECT_NEAR(rec(HYD_FLOW), 50.0f, 1e-3f);
  EXPECT_FLOAT_EQ(rec(HYD_TEMP), 16.25f);
  EXPECT_FLOAT_EQ(SUB_WTMP(1), 16.25f);
}

// The water an HRU yields is never colder than 0.1 deg C (0.75 x air + 5 with
// the floor that SUBWQ and the kinetics take), so the flow-weighted mean of
// the subbasin's water is not either: HRU 1 (a quarter) yields 4 mm at
// -10 deg C of air, HRU 2 2 mm at `air2`.
TEST_F(SubbasinTotals, ColdHrusYieldWaterAtTheFloor) {
  const struct {
    float air1, air2, hru1, hru2, record;
  } cases[] = {
      {10.0f, 2.0f, 12.5f, 6.5f, (12.5f * 1.0f + 6.5f * 1.5f) / 2.5f},
      {-10.0f, 2.0f, 0.1f, 6.5f, (0.1f * 1.0f + 6.5f * 1.5f) / 2.5f},  // 3.94 deg C
      {-10.0f, -6.5f, 0.1f, 0.125f, (0.1f * 1.0f + 0.125f * 1.5f) / 2.5f},
      {-10.0f, -30.0f, 0.1f, 0.1f, 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.air2);
    SUB_WYLD(1) = SUB_WTMP(1) = 0.0f;
    TMPAV(1) = c.air1;
    TMPAV(2) = c.air2;
    EXPECT_FLOAT_EQ(hru_yield_temperature(1), c.hru1);
    EXPECT_FLOAT_EQ(hru_yield_temperature(2), c.hru2);
    HruDay d1, d2;
    d1.qdr = 4.0f;
    d1.tmpav = c.air1;
    d2.qdr = 2.0f;
    d2.tmpav = c.air2;
    add(1, d1);
    add(2, d2);
    EXPECT_FLOAT_EQ(rec(HYD_TEMP), c.record);
  }
}

TEST_F(SubbasinTotals, WarmUpYearsNoAreaAndNoSubbasinAddNothingToTheirSums) {
  HRUTOT(1) = 1;
  HRU_FR(1) = 1.0f;
  HruDay d = first();

  // A warm-up year: the record is built, the monthly sums are not.
  SKIP_YEARS = 1;
  add(1, d);
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 4.0f * 1000.0f);
  for (int e = 1; e <= 22; ++e) EXPECT_EQ(SUBMONO(e, 1), 0.0f);

  // A subbasin without area: no sediment per hectare, no division by 0.
  SKIP_YEARS = 0;
  SUB_FR(1) = 0.0f;
  add(1, d);
  EXPECT_EQ(rec(HYD_FLOW), 0.0f);
  EXPECT_EQ(SUBMONO(7, 1), 0.0f);
  EXPECT_GT(SUBMONO(1, 1), 0.0f);

  // Every call clears the HRU's inflow terms of the day, a call without a
  // subbasin too, which adds nothing.
  Array1<float>* inflow[] = {&SHALLIRR, &DEEPIRR, &OVRLND,  &POTFLWI, &POTSEDI,
                             &POTSANI,  &POTSILI, &POTCLAI, &POTSAGI, &POTLAGI};
  for (Array1<float>* a : inflow) (*a)(1) = 3.0f;
  const float subp = SUB_SUBP(1);
  CMD_NUM1 = 0;
  d.surqno3 = 0.0f;
  add(1, d);
  EXPECT_EQ(SUB_SUBP(1), subp);
  EXPECT_EQ(SURQNO3(1), 0.0f);  // not bounded either
  for (Array1<float>* a : inflow) EXPECT_EQ((*a)(1), 0.0f);
}

}  // namespace

namespace {

// The sub-daily subbasin path: 24 hourly steps, one HRU on the whole of a
// 100 ha subbasin (1 mm is 1000 m3), a unit hydrograph of three ordinates.
struct SubbasinSteps : SubbasinTotals {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 2, .subbasin = 1, .hyd_store = 2, .steps = 25});
    TIME_STEP_OPTION = 2;
    TIME_STEP_MINUTES = 60;
    STEPS_PER_DAY = 24;
    HRU_COUNT = 1;
    SUBBASIN_COUNT = 1;
    HRU1(1) = 1;
    HRUTOT(1) = 1;
    HRU_SUB(1) = HRU_SUB(2) = 1;
    HRU_FR(1) = 1.0f;
    HRU_HA(1) = 100.0f;
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    SUBFR_NOWTR(1) = 1.0f;
    CMD_NUM1 = 1;
    CMD_HYD_OUT = 2;
    YEAR_INDEX = 1;
    ITB(1) = 3;
    UH(1, 1) = 0.5f;
    UH(1, 2) = 0.3f;
    UH(1, 3) = 0.2f;
    TMX(1) = 20.0f;
    TMN(1) = 10.0f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  // A new day: the run driver's clearing of the day's totals and loads.
  static void new_day() {
    for (auto* a : {&SUB_SUBP, &SUB_SNOM, &SUB_PET, &SUB_ETDAY, &SUB_SUMFC, &SUB_SW, &SUB_SEP,
                    &SUB_QD, &SUB_GWQ, &SUB_WYLD, &SUB_LATQ, &SUB_TILEQ, &SUB_SEDY, &SUB_NO3,
                    &SUB_WTMP, &SUB_BACTP})
      (*a)(1) = 0.0f;
    for (auto* a : {&SUB_SUBP_DT, &SUB_HHQD, &SUB_HHSEDY, &SUB_UBNRUNOFF, &SUB_UBNTSS, &SUB_ATMP,
                    &SUB_HHWTMP})
      a->fill(0.0f);
    HHQDAY.fill(0.0f);
    UBNRUNOFF.fill(0.0f);
    UBNTSS.fill(0.0f);
    HHSEDY.fill(0.0f);
    PRECIPDT.fill(0.0f);
  }
  static float step(int e, int k) { return HHVAROUTE(e, 2, k); }
  static float steps_sum(int e) {
    float s = 0.0f;
    for (int k = 1; k <= 24; ++k) s += step(e, k);
    return s;
  }
};

TEST_F(SubbasinSteps, UnitHydrographSpreadsTheStepsAndCarriesTheTailIntoTheNextDay) {
  // Day 1: 2 mm in step 1 and 10 mm in the last step, 2.4 mm of lateral flow
  // spread evenly (0.1 mm a step), 4 t of sediment in the last step.
  new_day();
  HHQDAY(1) = 2.0f;
  HHQDAY(24) = 10.0f;
  HHSEDY(1, 24) = 4.0f;
  HruDay d;
  d.qdr = 14.4f;
  d.surq = 12.0f;
  d.latq = 2.4f;
  d.sed = 4.0f;
  d.san = 1.0f;  // a quarter of the sediment sand, the rest silt
  d.sil = 3.0f;
  d.surqno3 = 1.0f;  // 100 kg of nitrate in the day
  d.bactp = 0.072f;  // per m2 of 1e6 m2: 72000 counts in 14400 m3, 5 per m3
  add(1, d);

  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 14400.0f);
  struct Case {
    int k;
    float water_mm, sed_t;
  };
  const Case day1[] = {{1, 1.0f + 0.1f, 0.0f}, {2, 0.6f + 0.1f, 0.0f}, {3, 0.4f + 0.1f, 0.0f},
                       {4, 0.1f, 0.0f},        {23, 0.1f, 0.0f},       {24, 5.0f + 0.1f, 2.0f}};
  for (const Case& c : day1) {
    SCOPED_TRACE(c.k);
    EXPECT_NEAR(step(HYD_FLOW, c.k), c.water_mm * 1000.0f, 1e-2f);
    EXPECT_NEAR(step(HYD_SED, c.k), c.sed_t, 1e-6f);
    // The day's loads by the step's share of the 9.4 mm the steps hold;
    // the day's bacteria spread over that water: 72000 counts in 9400 m3.
    EXPECT_NEAR(step(HYD_NO3, c.k), 100.0f * c.water_mm / 9.4f, 1e-4f);
    EXPECT_NEAR(step(HYD_BACTP, c.k), 72000.0f / 9400.0f, 1e-5f);
  }
  EXPECT_FLOAT_EQ(rec(HYD_BACTP), 5.0f);
  // The steps carry the day's loads, not more for the water that went past
  // midnight.
  EXPECT_NEAR(steps_sum(HYD_NO3), 100.0f, 1e-4f);
  // The step's sediment in the day's particle classes.
  EXPECT_NEAR(step(HYD_SAN, 24), 0.5f, 1e-6f);
  EXPECT_NEAR(step(HYD_SIL, 24), 1.5f, 1e-6f);
  EXPECT_EQ(step(HYD_CLA, 24), 0.0f);
  // Step 15 ends at the day's high of 20 degC: water at 20 degC.
  EXPECT_FLOAT_EQ(step(HYD_TEMP, 15), 20.0f);
  EXPECT_FLOAT_EQ(SUB_HHWTMP(1, 15), 20.0f);
  // Past midnight: 3 mm and 2 mm of runoff, 1.2 t and 0.8 t of sediment.
  EXPECT_NEAR(HQDSAVE(1, 1), 3.0f, 1e-6f);
  EXPECT_NEAR(HQDSAVE(1, 2), 2.0f, 1e-6f);
  EXPECT_EQ(HQDSAVE(1, 3), 0.0f);
  EXPECT_NEAR(HSDSAVE(1, 1), 1.2f, 1e-6f);
  EXPECT_NEAR(HSDSAVE(1, 2), 0.8f, 1e-6f);
  // The steps hold the day's water less what went past midnight.
  EXPECT_NEAR(steps_sum(HYD_FLOW), 14400.0f - 5000.0f, 0.05f);
  EXPECT_NEAR(steps_sum(HYD_SED), 4.0f - 2.0f, 1e-5f);

  // Day 2: no runoff, the same lateral flow; the tail arrives.
  new_day();
  HruDay dry;
  dry.qdr = 2.4f;
  dry.latq = 2.4f;
  dry.no3gw = 0.5f;  // 50 kg of nitrate in the day's 2400 m3
  dry.bactp = 0.012f;  // 12000 counts, 5 per m3
  add(1, dry);
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 2400.0f);
  // The tail's 5000 m3 carry no load of their own: the steps' 7400 m3
  // carry the day's 50 kg and 12000 counts, each step its share.
  EXPECT_NEAR(steps_sum(HYD_NO3), 50.0f, 1e-4f);
  EXPECT_NEAR(step(HYD_NO3, 1), 50.0f * 3100.0f / 7400.0f, 1e-4f);
  double counts = 0.0;
  for (int k = 1; k <= 24; ++k) counts += static_cast<double>(step(HYD_BACTP, k)) * static_cast<double>(step(HYD_FLOW, k));
  EXPECT_NEAR(counts, 12000.0, 0.05);
  EXPECT_NEAR(step(HYD_FLOW, 1), 3100.0f, 1e-2f);
  EXPECT_NEAR(step(HYD_FLOW, 2), 2100.0f, 1e-2f);
  EXPECT_NEAR(step(HYD_FLOW, 3), 100.0f, 1e-2f);
  EXPECT_NEAR(step(HYD_SED, 1), 1.2f, 1e-6f);
  EXPECT_NEAR(step(HYD_SED, 2), 0.8f, 1e-6f);
  // Yesterday's sediment arriving on a day without sediment of its own
  // keeps no classes.
  EXPECT_EQ(step(HYD_SAN, 1), 0.0f);
  EXPECT_EQ(step(HYD_SIL, 1), 0.0f);
  EXPECT_NEAR(steps_sum(HYD_FLOW), 2400.0f + 5000.0f, 0.05f);
  EXPECT_EQ(HQDSAVE(1, 1), 0.0f);
  EXPECT_EQ(HQDSAVE(1, 2), 0.0f);
}

// The steps share the day's oxygen by their water, but a step's water holds
// at most saturation at the step's temperature (up to 20 deg C at the day's
// high of air): a day whose water carries 11 mg/L (below saturation at the
// day's own 5 deg C) leaves its warm steps at their saturation, and the
// day's record and the subbasin's day then hold what the steps carry; a day
// at 8 mg/L, below saturation at 20 deg C (9.09 mg/L), is shared as it is.
TEST_F(SubbasinSteps, StepOxygenIsAtMostSaturationAtTheStepsTemperature) {
  for (const float conc : {11.0f, 8.0f}) {
    SCOPED_TRACE(conc);
    new_day();
    SUB_DOX(1) = 0.0f;
    HruDay d;
    d.qdr = 2.4f;  // 2400 m3 of lateral flow, 100 m3 a step
    d.latq = 2.4f;
    d.dox_sat = conc;  // the water yield that is not surface runoff
    add(1, d);
    int capped = 0;
    for (int k = 1; k <= 24; ++k) {
      SCOPED_TRACE(k);
      const double t = static_cast<double>(SUB_HHWTMP(1, k));
      ASSERT_GE(t, 0.1);
      ASSERT_LE(t, 20.0 + 1e-4);
      // Benson and Krause, as the land's water yield takes it.
      const double kk = t + 273.15;
      const double sat = std::exp(157570.1 / kk - 139.3441 - 66423080.0 / (kk * kk) +
                                  1.2438e10 / (kk * kk * kk) - 8.621949e11 / (kk * kk * kk * kk));
      const double water = static_cast<double>(step(HYD_FLOW, k));
      EXPECT_NEAR(water, 100.0, 1e-3);
      const double expect = std::min(sat, static_cast<double>(conc)) * water / 1000.0;
      if (sat < static_cast<double>(conc)) ++capped;
      // The single-precision solubility sums terms near 580 to an exponent
      // near 2.4: within 2e-4 of the exact value.
      EXPECT_NEAR(static_cast<double>(step(HYD_DOX, k)), expect, 2e-4 * expect);
    }
    EXPECT_EQ(capped > 0, conc > 10.0f);
    if (capped > 0) {
      EXPECT_LT(rec(HYD_DOX), conc * 2.4f);
      EXPECT_NEAR(rec(HYD_DOX), steps_sum(HYD_DOX), 1e-6f * rec(HYD_DOX));
      EXPECT_EQ(SUB_DOX(1), rec(HYD_DOX));
    } else {
      EXPECT_FLOAT_EQ(rec(HYD_DOX), conc * 2.4f);
    }
  }
}

TEST_F(SubbasinSteps, StepRunoffIsBroughtToTheDaysRunoffAndBaseflowFollowsTheRain) {
  // Transmission losses took half of the 12 mm the steps made; urban
  // runoff of an HRU that drains to the BMPs joins the subbasin's steps.
  UH(1, 1) = 1.0f;
  ITB(1) = 1;
  HRUTOT(1) = 2;
  HRU_COUNT = 2;
  HRU_FR(1) = HRU_FR(2) = 0.5f;
  HRU_HA(1) = HRU_HA(2) = 50.0f;
  BMPDRAIN(2) = 1;
  BFLO_DIST = 0.5f;
  new_day();
  HHQDAY(5) = 12.0f;
  HruDay d;
  d.qdr = 8.0f;
  d.surq = 6.0f;
  d.gwq = 2.0f;
  add(1, d);
  EXPECT_FLOAT_EQ(SUB_HHQD(1, 5), 6.0f);
  HHQDAY.fill(0.0f);
  UBNRUNOFF(7) = 4.0f;  // impervious runoff, in the HRU's daily runoff
  PRECIPDT(4) = 10.0f;  // the last HRU's rain, all in step 3
  HruDay urban;
  urban.qdr = 4.0f;
  urban.surq = 4.0f;
  add(2, urban);

  // Day: 6 mm of water over the subbasin, 5 mm of it surface runoff. The
  // steps made 6 mm (step 5) and 2 mm (step 7, from the BMP pair) and are
  // scaled by 5 / 8; 1 mm of baseflow, half of it with the rain.
  EXPECT_FLOAT_EQ(SUB_UBNRUNOFF(1, 7), 2.0f * 0.625f);
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 6000.0f);
  const float even = 0.5f / 24.0f;
  struct Case {
    int k;
    float mm;
  };
  const Case cases[] = {{3, 0.5f + even}, {5, 3.75f + even}, {7, 1.25f + even}, {24, even}};
  for (const Case& c : cases) EXPECT_NEAR(step(HYD_FLOW, c.k), c.mm * 1000.0f, 1e-2f) << c.k;
  EXPECT_NEAR(steps_sum(HYD_FLOW), rec(HYD_FLOW), 0.05f);

  // A day whose steps carry no runoff: its surface runoff is spread evenly
  // with the baseflow, so the steps still hold the day's water; its
  // sediment likewise.
  new_day();
  HRUTOT(1) = 1;
  HRU_FR(1) = 1.0f;
  HRU_HA(1) = 100.0f;
  HruDay surfacing;
  surfacing.qdr = 2.4f;
  surfacing.surq = 2.4f;
  surfacing.sed = 4.8f;
  add(1, surfacing);
  for (int k : {1, 12, 24}) {
    EXPECT_NEAR(step(HYD_FLOW, k), 100.0f, 1e-3f) << k;
    EXPECT_NEAR(step(HYD_SED, k), 0.2f, 1e-6f) << k;
  }
}

// Sediment that no step's runoff carries (here 4.8 t with 2.4 mm of lateral
// flow) comes with the baseflow, evenly over the day's steps, past the
// runoff's unit hydrograph: the steps hold the day's sediment and nothing
// is carried past midnight, into a next day that may bring no water for it
// (whose dry steps would let it go). Yesterday's runoff tail still arrives.
TEST_F(SubbasinSteps, SedimentOnTheBaseflowComesEvenlyPastTheUnitHydrograph) {
  new_day();
  HQDSAVE(1, 1) = 1.0f;  // 1000 m3 of last night's runoff in step 1
  HruDay d;
  d.qdr = 2.4f;
  d.latq = 2.4f;
  d.sed = 4.8f;
  d.sil = 4.8f;
  add(1, d);
  EXPECT_NEAR(rec(HYD_SED), 4.8f, 1e-6f);
  for (int k : {1, 2, 3, 24}) EXPECT_NEAR(step(HYD_SED, k), 0.2f, 1e-6f) << k;
  EXPECT_NEAR(steps_sum(HYD_SED), 4.8f, 1e-5f);
  EXPECT_NEAR(step(HYD_FLOW, 1), 1100.0f, 1e-2f);
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(HSDSAVE(1, k), 0.0f) << k;
  // A next day without water hands on no sediment it did not bring.
  new_day();
  add(1, HruDay{});
  EXPECT_EQ(steps_sum(HYD_SED), 0.0f);
}

// A day without water yield whose steps carry last night's tail: the loads
// the day still hands on (here organic nitrogen the runoff lag releases)
// travel with the water the steps carry, not lost for want of the day's.
TEST_F(SubbasinSteps, ADayWithoutYieldHandsItsLoadsToTheWaterItsStepsCarry) {
  new_day();
  HQDSAVE(1, 1) = 1.0f;  // 1000 m3 in step 1
  HruDay d;
  d.sedorgn = 0.3f;  // 30 kg over the subbasin's 100 ha
  add(1, d);
  EXPECT_EQ(rec(HYD_FLOW), 0.0f);
  EXPECT_NEAR(rec(HYD_ORGN), 30.0f, 1e-5f);
  EXPECT_NEAR(step(HYD_FLOW, 1), 1000.0f, 1e-3f);
  EXPECT_NEAR(step(HYD_ORGN, 1), 30.0f, 1e-5f);
  EXPECT_NEAR(steps_sum(HYD_ORGN), 30.0f, 1e-5f);
}

// Yesterday's step records go, whichever steps today wets: the elements the
// day writes take today's values, every other element (one the day never
// writes, a load that is +0 today) is cleared.
TEST_F(SubbasinSteps, YesterdaysStepRecordsGoWhetherEveryStepIsWetSomeOrNone) {
  struct Case {
    const char* day;
    float latq_mm;    // spread evenly: every step wet
    float carried_mm; // last night's unit hydrograph tail: step 1 wet
  };
  const Case cases[] = {{"every step wet", 2.4f, 0.0f}, {"step 1 wet", 0.0f, 1.0f}, {"all dry", 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    new_day();
    HQDSAVE(1, 1) = c.carried_mm;
    for (int k = 1; k <= 24; ++k)
      for (const int e : {HYD_FLOW, HYD_SED, HYD_NH3, HYD_DOX, HYD_BACTP, HYD_GWQ})
        HHVAROUTE(e, 2, k) = 7.0f;
    HruDay d;
    d.qdr = d.latq = c.latq_mm;
    add(1, d);
    for (int k = 1; k <= 24; ++k) {
      SCOPED_TRACE(k);
      const float water = c.latq_mm * 1000.0f / 24.0f + (k == 1 ? c.carried_mm * 1000.0f : 0.0f);
      EXPECT_NEAR(step(HYD_FLOW, k), water, 1e-2f);
      for (const int e : {HYD_SED, HYD_NH3, HYD_DOX, HYD_BACTP, HYD_GWQ}) EXPECT_EQ(step(e, k), 0.0f) << e;
      EXPECT_EQ(step(HYD_TEMP, k), SUB_HHWTMP(1, k));
    }
  }
}

TEST_F(SubbasinSteps, DailyRunsLeaveTheStepsAlone) {
  TIME_STEP_OPTION = 1;
  for (int k = 1; k <= 24; ++k) HHVAROUTE(HYD_FLOW, 2, k) = 7.0f;
  new_day();
  RAINSUB(1, 3) = 4.0f;
  HHQDAY(1) = 2.0f;
  HruDay d;
  d.qdr = 2.0f;
  d.surq = 2.0f;
  add(1, d);
  EXPECT_FLOAT_EQ(rec(HYD_FLOW), 2000.0f);
  EXPECT_FLOAT_EQ(SUB_SUBP_DT(1, 3), 4.0f);  // step rain is summed every day
  EXPECT_EQ(SUB_HHQD(1, 1), 0.0f);
  EXPECT_EQ(HQDSAVE(1, 1), 0.0f);
  EXPECT_EQ(SUB_HHWTMP(1, 15), 0.0f);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(HHVAROUTE(HYD_FLOW, 2, k), 7.0f);
}

// The loads that reach the urban practices are those of the HRUs that drain
// to them: HRU 2 (three quarters of the subbasin) drains, HRU 1 does not.
// The practices' day totals hold HRU 2's runoff loads and sediment loads
// (per hectare of the subbasin), its chlorophyll-a and oxygen demand of the
// subbasin's totals and its routed pesticide in runoff and on sediment, not
// the 15 mg its lateral flow carries nor any of HRU 1's. The subbasin holds
// a retention-irrigation pond (of no share of the runoff, so that it passes
// every step as it is): only a subbasin with practices sums these loads.
TEST_F(SubbasinSteps, ThePracticesTakeTheLoadsOfTheHrusThatDrainToThem) {
  NUM_RI(1) = 1;
  HRUTOT(1) = 2;
  HRU_COUNT = 2;
  HRU_FR(1) = 0.25f;
  HRU_FR(2) = 0.75f;
  HRU_HA(1) = 25.0f;
  HRU_HA(2) = 75.0f;
  BMPDRAIN(2) = 1;
  ROUTED_PEST = 1;
  new_day();
  HRUPSTD(1, 1, 1) = 35.0f;
  HRUPSTD(1, 4, 1) = 25.0f;
  HRUPSTD(1, 1, 2) = 45.0f;
  HRUPSTD(1, 2, 2) = 6.0f;
  HRUPSTD(1, 4, 2) = 15.0f;
  HHQDAY(1) = 2.0f;
  HruDay one = first();
  one.cbod = 30.0f;
  one.surq_frac = 1.0f;
  add(1, one);
  HruDay two = second();
  two.surq_frac = 0.5f;
  two.cbod = 20.0f;  // mg/L of 8 mm x 0.5 over 75 ha: 60 kg
  two.chla = 100.0f;  // ug/L of 4 mm x 0.5 over 75 ha: 0.15 kg
  add(2, two);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_NO3, 1), 2.0f * 0.75f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_SOLP, 1), 0.3f * 0.75f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_ORGN, 1), 4.0f * 0.75f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_ORGP, 1), 0.8f * 0.75f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_SEDPA, 1), 0.4f * 0.75f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_SEDPS, 1), 1.2f * 0.75f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_BACTP, 1), 2000.0f * 0.75f);
  EXPECT_NEAR(SUB_UBNLOADS(UNIT_CBOD, 1), 60.0f, 1e-3f);
  EXPECT_NEAR(SUB_UBNLOADS(UNIT_CHL, 1), 0.15f, 1e-6f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_SOLPST, 1), 45.0f);
  EXPECT_FLOAT_EQ(SUB_UBNLOADS(UNIT_SORPST, 1), 6.0f);
  EXPECT_FLOAT_EQ(SUB_SOLPST(1), 35.0f + 25.0f + 45.0f + 15.0f);
}

// A day whose urban runoff a retention-irrigation pond takes whole: the
// HRU, draining to the pond, made 2.1 mm in its steps (2 mm in step 5, 0.1
// mm in step 7) and 2 mm in its day. Brought to the day's 2 mm, the steps
// add up to one rounding more than it (2 + 2.4e-7 mm), all of which the
// pond keeps. The steps hand on the day's water and nothing more: without
// other water, none (not the rounding's 2.4e-7 mm as baseflow); with 2.4
// mm of lateral flow, that flow evenly.
TEST_F(SubbasinSteps, ADayWhoseRunoffThePracticesKeepWholeHandsOnItsOtherWaterAlone) {
  okav_test::ScratchDir dir{"practices"};
  ASSERT_TRUE(io::RI_BMP_FILE.open((dir.path() / "bmp-ri.out").string()));
  CUR_YEAR = 2005;
  CUR_MONTH = 6;
  CALENDAR_DAY = 152;
  NUM_RI(1) = 1;
  RI_FR(1, 1) = 1.0f;
  RI_IY(1, 1) = 2005.0f;
  RI_IM(1, 1) = 1.0f;
  RI_SA(1, 1) = 2000.0f;
  RI_VOL(1, 1) = 1.0e6f;
  RI_DEP(1, 1) = 0.5f;
  for (int k = 0; k <= 24; ++k) HRNOPCP(1, k) = 10.0f;  // rain less than 96 hours ago
  BMPDRAIN(1) = 1;
  UH(1, 1) = 1.0f;
  ITB(1) = 1;
  for (const float latq : {0.0f, 2.4f}) {
    SCOPED_TRACE(latq);
    new_day();
    UBNRUNOFF(5) = 2.0f;
    UBNRUNOFF(7) = 0.1f;
    HruDay d;
    d.surq = 2.0f;
    d.latq = latq;
    d.qdr = d.surq + d.latq;
    add(1, d);
    EXPECT_EQ(rec(HYD_SURQ), 0.0f);
    EXPECT_NEAR(rec(HYD_FLOW), latq * 1000.0f, 1e-3f);
    for (int k = 1; k <= 24; ++k) {
      if (latq == 0.0f)
        EXPECT_EQ(step(HYD_FLOW, k), 0.0f) << k;
      else
        EXPECT_NEAR(step(HYD_FLOW, k), latq * 1000.0f / 24.0f, 1e-3f) << k;
    }
  }
  io::RI_BMP_FILE.close();
}

// The bound that spares a step's oxygen the saturation lies at or below the
// saturation at every float temperature t of [0, 60) deg C, so a step kept
// by it is one the saturation would keep. The saturation depends on t only
// through the water's kelvin temperature t + 273.15 (a float), so the floats
// are taken one kelvin value at a time: the temperatures that give a value
// form a run of floats (the sum rounds monotonically), found by halving; the
// saturation at the run's first, middle and last float is the same, and the
// bound of every eighth of a degree the run touches lies at or below it.
// Some two million runs cover the 1.1e9 floats of [0, 60).
TEST(StepOxygenBound, LiesBelowTheSaturationAtEveryFloatFrom0To60Degrees) {
  const float* const below = saturation_floors();
  const auto value = [](std::uint32_t b) { return std::bit_cast<float>(b); };
  const std::uint32_t end = std::bit_cast<std::uint32_t>(60.0f);
  const float kelvin = 273.15f;
  long runs = 0, failures = 0;
  for (std::uint32_t lo = 0; lo < end && failures < 10; ++runs) {
    const float tk = value(lo) + kelvin;
    std::uint32_t hi = lo, top = end - 1;
    while (hi < top) {
      const std::uint32_t mid = hi + (top - hi + 1) / 2;
      if (value(mid) + kelvin == tk) hi = mid; else top = mid - 1;
    }
    const float sat = yield_oxygen_saturation(value(lo));
    const std::uint32_t middle = lo + (hi - lo) / 2;
    if (std::bit_cast<std::uint32_t>(yield_oxygen_saturation(value(hi))) != std::bit_cast<std::uint32_t>(sat) ||
        std::bit_cast<std::uint32_t>(yield_oxygen_saturation(value(middle))) != std::bit_cast<std::uint32_t>(sat)) {
      ADD_FAILURE() << "the saturation differs within the floats " << value(lo) << " to " << value(hi)
                    << ", which give one kelvin value";
      ++failures;
    }
    if (saturation_below(below, value(hi)) > sat || saturation_below(below, value(lo)) > sat) {
      ADD_FAILURE() << "the bound exceeds the saturation " << sat << " between " << value(lo)
                    << " and " << value(hi) << " deg C";
      ++failures;
    }
    const int first = static_cast<int>(value(lo) * 8.0f), last = static_cast<int>(value(hi) * 8.0f);
    for (int i = first; i <= last; ++i)
      if (!(below[i] <= sat)) {
        ADD_FAILURE() << "eighth " << i << ": bound " << below[i] << " above the saturation " << sat
                      << " at " << value(lo) << " deg C";
        ++failures;
      }
    lo = hi + 1;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_GT(runs, 1900000);
  // -0 is in the bounded range too; 60 and above, below 0, and NaN bound nothing.
  EXPECT_EQ(saturation_below(below, -0.0f), below[0]);
  for (const float t : {60.0f, 75.0f, -0.001f, std::nanf("")}) EXPECT_EQ(saturation_below(below, t), 0.0f) << t;
}

}  // namespace
