// Bacteria on the land: wash-off from the foliage, die-off and growth at the
// day's temperature, and what runoff, sediment and percolation take from the
// surface layer, with the watershed totals.
#include <cmath>

#include "base/theta.hpp"
#include "hru_process_fixture.hpp"
#include "land/management/operations.hpp"

using namespace okav;

namespace {

struct LandBacteria : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    // Surface layer of 10 mm at 1.3 Mg/m3: 130 t/ha of soil.
    SOL_NLY(1) = 1;
    SOL_BD(1, 1) = 1.3f;
    SOL_Z(1, 1) = 10.0f;
    CONV_WT(1, 1) = 130000.0f;
    HRU_HA(1) = 10.0f;
    HRU_DAFR(1) = 0.5f;
    TMPAV(1) = 20.0f;
    BACT_TEMP_ADJ = 1.07f;
    BACT_PART_COEF = 75.0f;
    BACT_PERC_COEF = 10.0f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
  }
  static void rates(float r) {
    BACTP_PLT_DECAY = BACTLP_PLT_DECAY = BACTP_SOL_DECAY = BACTLP_SOL_DECAY = r;
    BACTP_SORB_DECAY = BACTLP_SORB_DECAY = r;
  }
  static void pools(float v) {
    BACTP_PLT(1) = BACTLP_PLT(1) = BACTPQ(1) = BACTLPQ(1) = BACTPS(1) = BACTLPS(1) = v;
  }
};

TEST(Theta, RateAdjustedToTheTemperature) {
  EXPECT_EQ(THETA(0.3f, 1.07f, 20.0f), 0.3f);
  EXPECT_NEAR(THETA(1.0f, 1.07f, 30.0f), 1.967151f, 2e-6f);  // 1.07 rounded to single precision
  EXPECT_NEAR(THETA(1.0f, 1.07f, 10.0f), 0.508349f, 1e-6f);
}

TEST_F(LandBacteria, DieOffAndGrowthOfEveryPool) {
  const float k09 = -std::log(0.9f);  // a day's factor e^-k of 0.9
  struct Case {
    const char* what;
    float rate, tmpav, min_loss, pool, after;
  };
  const Case cases[] = {
      {"factor 0.9 less the minimum loss 5", k09, 20.0f, 5.0f, 100.0f, 85.0f},
      {"3.1 left, below the minimum loss", k09, 20.0f, 5.0f, 9.0f, 0.0f},
      {"a result below 0", k09, 20.0f, 5.0f, 5.0f, 0.0f},
      {"no net rate, no loss, whatever the heat", 0.0f, 35.0f, 0.0f, 100.0f, 100.0f},
      {"net growth", -0.1f, 20.0f, 0.0f, 100.0f, 110.51709f},
      {"faster at 30 degrees", 0.1f, 30.0f, 0.0f, 100.0f, 82.14246f},
      {"slower at 10 degrees", 0.1f, 10.0f, 0.0f, 100.0f, 95.04357f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rates(c.rate);
    BACTP_MIN_LOSS = BACTLP_MIN_LOSS = c.min_loss;
    TMPAV(1) = c.tmpav;
    pools(c.pool);
    BACTERIA();
    for (float v : {BACTP_PLT(1), BACTLP_PLT(1), BACTPQ(1), BACTLPQ(1), BACTPS(1), BACTLPS(1)})
      EXPECT_NEAR(v, c.after, 2e-4f);
  }
  // Each pool takes its own rate and its kind's minimum loss.
  BACTP_PLT_DECAY = 0.1f;
  BACTLP_PLT_DECAY = 0.2f;
  BACTP_SOL_DECAY = 0.3f;
  BACTLP_SOL_DECAY = 0.4f;
  BACTP_SORB_DECAY = 0.5f;
  BACTLP_SORB_DECAY = 0.6f;
  BACTP_MIN_LOSS = 1.0f;
  BACTLP_MIN_LOSS = 2.0f;
  TMPAV(1) = 20.0f;
  pools(100.0f);
  BACTERIA();
  EXPECT_NEAR(BACTP_PLT(1), 100.0f * std::exp(-0.1f) - 1.0f, 1e-4f);
  EXPECT_NEAR(BACTLP_PLT(1), 100.0f * std::exp(-0.2f) - 2.0f, 1e-4f);
  EXPECT_NEAR(BACTPQ(1), 100.0f * std::exp(-0.3f) - 1.0f, 1e-4f);
  EXPECT_NEAR(BACTLPQ(1), 100.0f * std::exp(-0.4f) - 2.0f, 1e-4f);
  EXPECT_NEAR(BACTPS(1), 100.0f * std::exp(-0.5f) - 1.0f, 1e-4f);
  EXPECT_NEAR(BACTLPS(1), 100.0f * std::exp(-0.6f) - 2.0f, 1e-4f);
}

// Net growth takes a pool at most to the carrying capacity of the land, 1e14
// a square metre; a pool that manure left above it does not grow, and dies
// off as any other.  Below the capacity growth is the day's factor e^-k.
TEST_F(LandBacteria, GrowthStopsAtTheCarryingCapacity) {
  const float cap = kBacteriaCarryingCapacity;
  ASSERT_EQ(cap, 1.0e14f);
  struct Case {
    const char* what;
    float rate, tmpav, min_loss, pool, after;
  };
  const Case cases[] = {
      {"growth below the capacity", -1.0f, 20.0f, 0.0f, 1.0e13f, 1.0e13f * std::exp(1.0f)},
      {"growth that would pass it", -1.0f, 20.0f, 0.0f, 5.0e13f, cap},
      {"the minimum loss after the limit", -1.0f, 20.0f, 1.0e12f, 5.0e13f, 9.9e13f},
      {"a pool above the capacity does not grow", -1.0f, 20.0f, 0.0f, 3.0e14f, 3.0e14f},
      {"but dies off", 0.1f, 20.0f, 0.0f, 3.0e14f, 3.0e14f * std::exp(-0.1f)},
      // 50 per day at 45 degrees, 1.07^25 = 5.43 times faster: e^271 would
      // leave the real range.
      {"a day's growth beyond any real", -50.0f, 45.0f, 0.0f, 1.0f, cap},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rates(c.rate);
    BACTP_MIN_LOSS = BACTLP_MIN_LOSS = c.min_loss;
    TMPAV(1) = c.tmpav;
    pools(c.pool);
    BACTERIA();
    for (float v : {BACTP_PLT(1), BACTLP_PLT(1), BACTPQ(1), BACTLPQ(1), BACTPS(1), BACTLPS(1)})
      EXPECT_FLOAT_EQ(v, c.after);
  }
}

// Ten warm years of net growth, 0.2 per day at 30 degrees (e^0.3934 a day):
// a pool of 100 is at 9.13e13 after 70 days, stops at the capacity on day 71
// and stays there, while the die-off totals book the growth as a fall below 0.
TEST_F(LandBacteria, YearsOfGrowthStayAtTheCapacity) {
  rates(-0.2f);
  BACTP_MIN_LOSS = BACTLP_MIN_LOSS = 0.0f;
  TMPAV(1) = 30.0f;
  pools(100.0f);
  for (int day = 1; day <= 3650; ++day) {
    BACTERIA();
    for (float v : {BACTP_PLT(1), BACTLP_PLT(1), BACTPQ(1), BACTLPQ(1), BACTPS(1), BACTLPS(1)}) {
      if (day == 70) {
        EXPECT_NEAR(v, 9.131e13f, 0.001e13f);
      } else if (day >= 71) {
        ASSERT_EQ(v, kBacteriaCarryingCapacity) << "day " << day;
      }
    }
  }
  // The weight 0.5 of the HRU, the fall from 100 to the capacity.
  const float fall = 0.5f * (100.0f - kBacteriaCarryingCapacity);
  EXPECT_NEAR(WSHD_BACTP_DIEGRO_Q, fall, 1e-5f * -fall);
  EXPECT_NEAR(WSHD_BACTLP_DIEGRO_SED, fall, 1e-5f * -fall);
}

// HRUs that follow each other at one air temperature share the day's survival
// shares; a die-off rate or the temperature adjustment changed in between
// must still take effect, on every pool it concerns and on no other.
TEST_F(LandBacteria, DieOffFollowsRatesChangedAtOneTemperature) {
  BACTP_MIN_LOSS = BACTLP_MIN_LOSS = 0.0f;
  TMPAV(1) = 30.0f;
  struct Day {
    const char* what;
    float rate, adjustment, last_rate, after, last_after;
  };
  const Day days[] = {
      {"rate 0.1, 1.07 per degree", 0.1f, 1.07f, 0.1f, 82.14246f, 82.14246f},
      {"the same day again", 0.1f, 1.07f, 0.1f, 82.14246f, 82.14246f},
      {"every rate 0.2", 0.2f, 1.07f, 0.2f, 67.47384f, 67.47384f},
      {"no temperature adjustment", 0.2f, 1.0f, 0.2f, 81.87308f, 81.87308f},
      {"the sorbed less persistent pool alone without die-off", 0.2f, 1.0f, 0.0f, 81.87308f,
       100.0f},
  };
  for (const Day& d : days) {
    SCOPED_TRACE(d.what);
    rates(d.rate);
    BACTLP_SORB_DECAY = d.last_rate;
    BACT_TEMP_ADJ = d.adjustment;
    pools(100.0f);
    BACTERIA();
    for (float v : {BACTP_PLT(1), BACTLP_PLT(1), BACTPQ(1), BACTLPQ(1), BACTPS(1)})
      EXPECT_NEAR(v, d.after, 2e-4f);
    EXPECT_NEAR(BACTLPS(1), d.last_after, 2e-4f);
  }
}

TEST_F(LandBacteria, TinyPoolsDropExceptLessPersistentOnFoliage) {
  rates(-1.0f);
  pools(5e-7f);
  BACTERIA();
  EXPECT_EQ(BACTP_PLT(1), 0.0f);
  EXPECT_EQ(BACTPQ(1), 0.0f);
  EXPECT_EQ(BACTLPQ(1), 0.0f);
  EXPECT_EQ(BACTPS(1), 0.0f);
  EXPECT_EQ(BACTLPS(1), 0.0f);
  EXPECT_NEAR(BACTLP_PLT(1), 5e-7f * std::exp(1.0f), 1e-12f);
}

TEST_F(LandBacteria, RainWashesFoliageBacteriaIntoTheSoilSolution) {
  struct Case {
    const char* what;
    float precip, p_frac, lp_frac;
    float p_plt, lp_plt;  // left on the foliage of 100 each; the solution holds the rest of 200
  };
  const Case cases[] = {
      {"2.54 mm washes off", 2.54f, 0.25f, 0.5f, 75.0f, 50.0f},
      {"2.53 mm does not", 2.53f, 0.25f, 0.5f, 100.0f, 100.0f},
      {"a fraction of 1 or more empties the foliage", 3.0f, 1.0f, 1.5f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PRECIP_DAY = c.precip;
    BACTP_WASHOFF_FRAC = c.p_frac;
    BACTLP_WASHOFF_FRAC = c.lp_frac;
    pools(100.0f);
    BACTERIA();
    EXPECT_FLOAT_EQ(BACTP_PLT(1), c.p_plt);
    EXPECT_FLOAT_EQ(BACTLP_PLT(1), c.lp_plt);
    EXPECT_FLOAT_EQ(BACTPQ(1), 200.0f - c.p_plt);
    EXPECT_FLOAT_EQ(BACTLPQ(1), 200.0f - c.lp_plt);
    EXPECT_EQ(BACTPS(1), 100.0f);
  }
}

TEST_F(LandBacteria, RunoffThenPercolationFromTheSolution) {
  // 10 mm at 1.3 Mg/m3 with a partition coefficient of 75: runoff takes
  // SURFQ / 975 of the solution; 13 mm of percolation through 130 t/ha with a
  // coefficient of 10 takes 1 % of what runoff leaves.
  struct Case {
    const char* what;
    float surfq, prk;
    float surq, incorp, left;  // of 975 in solution
  };
  const Case cases[] = {
      {"10 mm of runoff", 10.0f, 0.0f, 10.0f, 0.0f, 965.0f},
      {"runoff and percolation", 10.0f, 13.0f, 10.0f, 9.65f, 955.35f},
      {"975 mm takes the whole pool, percolation nothing", 975.0f, 13.0f, 975.0f, 0.0f, 0.0f},
      {"more runoff than that takes no more", 2000.0f, 13.0f, 975.0f, 0.0f, 0.0f},
      {"percolation only", 0.0f, 13.0f, 0.0f, 9.75f, 965.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BACTPQ(1) = BACTLPQ(1) = 975.0f;
    SURFQ(1) = c.surfq;
    SOL_PRK(1, 1) = c.prk;
    BACTERIA();
    EXPECT_NEAR(BACTP_SURQ_DAY, c.surq, 1e-3f);
    EXPECT_NEAR(BACTLP_SURQ_DAY, c.surq, 1e-3f);
    EXPECT_NEAR(BACTP_INCORP_DAY, c.incorp, 1e-3f);
    EXPECT_NEAR(BACTLP_INCORP_DAY, c.incorp, 1e-3f);
    EXPECT_NEAR(BACTPQ(1), c.left, 1e-3f);
    EXPECT_NEAR(BACTLPQ(1), c.left, 1e-3f);
  }
}

TEST_F(LandBacteria, SedimentFromTheAttachedBacteria) {
  // 13 t from 10 ha is 1 % of the surface layer's soil; enriched twice, 2 %
  // of the attached bacteria.
  struct Case {
    const char* what;
    float er, sedyld;
    float sed;  // of 1000 attached
  };
  const Case cases[] = {
      {"enriched sediment", 2.0f, 13.0f, 20.0f},
      {"no enrichment ratio: no sediment step", 0.0f, 13.0f, 0.0f},
      {"a ratio but no sediment", 2.0f, 0.0f, 0.0f},
      {"more sediment than the layer holds", 2.0f, 1e5f, 1000.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BACTPS(1) = BACTLPS(1) = 1000.0f;
    BACTP_SED_DAY = BACTLP_SED_DAY = 0.0f;
    ENRICH_RATIO_DAY = c.er;
    SEDYLD(1) = c.sedyld;
    BACTERIA();
    EXPECT_NEAR(BACTP_SED_DAY, c.sed, 1e-3f);
    EXPECT_NEAR(BACTLP_SED_DAY, c.sed, 1e-3f);
    EXPECT_NEAR(BACTPS(1), 1000.0f - c.sed, 1e-3f);
    EXPECT_NEAR(BACTLPS(1), 1000.0f - c.sed, 1e-3f);
  }
}

TEST_F(LandBacteria, WatershedTotalsAfterTheWarmUp) {
  rates(0.1f);
  SURFQ(1) = 10.0f;
  SOL_PRK(1, 1) = 13.0f;
  ENRICH_RATIO_DAY = 2.0f;
  SEDYLD(1) = 13.0f;
  const float solution_left = 975.0f * std::exp(-0.1f);
  const float attached_left = 1000.0f * std::exp(-0.1f);
  struct Case {
    const char* what;
    int year;
    float weight;  // of the day's amounts in the totals
  };
  const Case cases[] = {{"a warm-up year adds nothing", 1, 0.0f}, {"a year after it", 2, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    YEAR_INDEX = c.year;
    BACTPQ(1) = BACTLPQ(1) = 975.0f;
    BACTPS(1) = BACTLPS(1) = 1000.0f;
    BACTERIA();
    const float surq = solution_left * 10.0f / 975.0f;
    const float incorp = (solution_left - surq) * 0.01f;
    const float sed = attached_left * 0.02f;
    EXPECT_NEAR(BACTP_SURQ_DAY, surq, 1e-3f);
    EXPECT_NEAR(BACTP_INCORP_DAY, incorp, 1e-3f);
    EXPECT_NEAR(BACTP_SED_DAY, sed, 1e-3f);
    EXPECT_NEAR(WSHD_BACTP_SURQ, c.weight * surq, 1e-3f);
    EXPECT_NEAR(WSHD_BACTLP_SURQ, c.weight * surq, 1e-3f);
    EXPECT_NEAR(WSHD_BACTP_INCORP, c.weight * incorp, 1e-3f);
    EXPECT_NEAR(WSHD_BACTLP_INCORP, c.weight * incorp, 1e-3f);
    EXPECT_NEAR(WSHD_BACTP_SED, c.weight * sed, 1e-3f);
    EXPECT_NEAR(WSHD_BACTLP_SED, c.weight * sed, 1e-3f);
    // The die-off totals are the soil pools' whole fall over the day: die-off
    // together with what runoff, percolation and sediment took.
    EXPECT_NEAR(WSHD_BACTP_DIEGRO_Q, c.weight * (975.0f - BACTPQ(1)), 1e-3f);
    EXPECT_NEAR(WSHD_BACTLP_DIEGRO_Q, c.weight * (975.0f - BACTLPQ(1)), 1e-3f);
    EXPECT_NEAR(975.0f - BACTPQ(1), 975.0f - solution_left + surq + incorp, 1e-3f);
    EXPECT_NEAR(WSHD_BACTP_DIEGRO_SED, c.weight * (1000.0f - attached_left + sed), 1e-3f);
    EXPECT_NEAR(WSHD_BACTLP_DIEGRO_SED, c.weight * (1000.0f - BACTLPS(1)), 1e-3f);
  }
}

}  // namespace

// One day from a manure deposit to the stream: 1000 kg/ha of manure with
// 1e7 persistent bacteria a gram (all of them live: MANURE_BACT_FRAC 1) on
// bare land is 100 g/m2, 1e9 bacteria a square metre, 60% of them in the
// soil solution (6e8) and 40% sorbed (4e8). No die-off today. 10 mm of
// runoff takes 10/975 of the solution (the surface layer's 10 mm x 1.3
// Mg/m3 x 75): 6.1538e6 per m2; 13 t of sediment from the 10 ha, 1.3e-4 t a
// square metre at 4e8 / 0.013 t a square metre, take 4e6 per m2. Over the
// subbasin's 10 ha (1e5 m2) that is 1.01538e12 bacteria in its 10 mm of
// water yield, 1000 m3: 1.01538e9 per m3, 1.01538e5 per 100 mL.
TEST_F(LandBacteria, ManureDepositToTheSubbasinRecordInOneDay) {
  okav_test::allocate_state({.hru = 1, .subbasin = 1, .hyd_store = 1, .fert_db = 1});
  HRU_COUNT = SUBBASIN_COUNT = 1;
  HRU_SUB(1) = HRU1(1) = HRUTOT(1) = 1;
  CUR_HRU = CUR_SUB_HRU = 1;
  SOL_NLY(1) = 1;
  SOL_BD(1, 1) = 1.3f;
  SOL_Z(1, 1) = 10.0f;
  CONV_WT(1, 1) = 130000.0f;
  HRU_HA(1) = WATERSHED_HA = 10.0f;
  HRU_FR(1) = HRU_DAFR(1) = SUB_FR(1) = SUBFR_NOWTR(1) = 1.0f;
  TMPAV(1) = 20.0f;
  BACT_TEMP_ADJ = 1.07f;
  BACT_PART_COEF = 75.0f;
  BACT_PERC_COEF = 10.0f;
  YEAR_INDEX = 2;
  SKIP_YEARS = 1;
  CMD_NUM1 = 1;
  CMD_HYD_OUT = 1;
  rates(0.0f);
  BACTP_MIN_LOSS = BACTLP_MIN_LOSS = 0.0f;

  MANURE_BACT_FRAC = 1.0f;
  BACTPDB(1) = 1.0e7f;
  BACTKDDB(1) = 0.6f;
  LAIDAY(1) = 0.0f;
  FERT_BACT(1, 1, 1000.0f);
  EXPECT_NEAR(BACTPQ(1), 6.0e8f, 6.0e8f * 1e-6f);
  EXPECT_NEAR(BACTPS(1), 4.0e8f, 4.0e8f * 1e-6f);

  SURFQ(1) = 10.0f;
  SEDYLD(1) = 13.0f;
  ENRICH_RATIO_DAY = 1.0f;
  BACTERIA();
  const float runoff = 6.0e8f * 10.0f / 975.0f;
  EXPECT_NEAR(BACTP_SURQ_DAY, runoff, runoff * 1e-5f);
  EXPECT_NEAR(BACTP_SED_DAY, 4.0e6f, 4.0e6f * 1e-5f);

  QDR(1) = 10.0f;
  SURQ_DAY = 10.0f;
  VIRTUAL();
  const float per_m3 = (runoff + 4.0e6f) * 1.0e5f / 1000.0f;
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 1), 1000.0f);
  EXPECT_NEAR(VAROUTE(HYD_BACTP, 1), per_m3, per_m3 * 1e-5f);
  EXPECT_NEAR(per_m3 / 1.0e4f, 1.01538e5f, 1.0f);  // per 100 mL
  // The water carries what the watershed's land released today.
  const float released = (WSHD_BACTP_SURQ + WSHD_BACTP_SED) * (WATERSHED_HA * 1.0e4f);
  EXPECT_NEAR(VAROUTE(HYD_BACTP, 1) * VAROUTE(HYD_FLOW, 1), released, released * 1e-5f);
}
