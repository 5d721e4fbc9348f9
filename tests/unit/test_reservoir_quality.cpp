// Reservoir nutrients and trophic state, the two-layer reservoir pesticide,
// and the reservoir's output values: monthly sums, watershed day totals and
// the daily record of output.rsv.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/output_units.hpp"
#include "routing/reservoir.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

double d(float x) { return static_cast<double>(x); }

class ReservoirQuality : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 1, .reservoir = 1, .hyd_store = 3});
    CMD_NUM1 = 1;
    CMD_NUM2 = 1;
    CMD_HYD_OUT = 2;
    CUR_MONTH = 6;
    CUR_YEAR = 2001;
    CHLAR(1) = 1.0f;
    SECCIR(1) = 1.0f;
    IRES1(1) = 5;
    IRES2(1) = 9;
    RES_VOL(1) = 1000000.0f;
    RES_FLOW_OUT = 100000.0f;
    RES_AREA = 50.0f;
    // The lake defaults.
    LKPST_REA(1) = 0.007f;
    LKPST_VOL(1) = 0.01f;
    LKPST_STL(1) = 1.0f;
    LKPST_RSP(1) = 0.002f;
    LKPST_MIX(1) = 0.001f;
    LKSPST_REA(1) = 0.05f;
    LKSPST_BRY(1) = 0.002f;
    LKSPST_ACT(1) = 0.03f;
  }
  void TearDown() override {
    io::RSV_OUT_FILE.close();
    set_fatal_throws(false);
    reset_state();
  }
};

// ---- Nutrients ----

TEST_F(ReservoirQuality, TrophicStateOfTheWorkedLake) {
  RES_SOLP(1) = 60.0f;
  RES_ORGP(1) = 50.0f;
  RES_NO3(1) = 1100.0f;
  RESNUT();
  EXPECT_NEAR(RES_SECI(1), 1.608f, 1e-3f);
  EXPECT_NEAR(RES_CHLA_OUT, 1.825f, 1e-3f);
  EXPECT_NEAR(RES_CHLA(1) + RES_CHLA_OUT, 20.07f, 1e-2f);  // 18.245 mg/m3 over 1.1e6 m3
  EXPECT_NEAR(RES_NO3_OUT, 100.0f, 1e-3f);                 // one eleventh of every pool leaves
  EXPECT_NEAR(RES_NO3(1), 1000.0f, 1e-2f);
  EXPECT_NEAR(RES_SOLP_OUT + RES_ORGP_OUT, 10.0f, 1e-4f);
}

TEST_F(ReservoirQuality, SettlingFractionAndPeriod) {
  struct Case {
    int month, ires1, ires2, period;
  };
  const Case cases[] = {{5, 5, 9, 1},   {9, 5, 9, 1},  {4, 5, 9, 2}, {10, 5, 9, 2},
                        {12, 11, 2, 2}, {1, 11, 2, 2}, {6, 0, 0, 2}};
  for (const Case& c : cases) {
    CUR_MONTH = c.month;
    IRES1(1) = c.ires1;
    IRES2(1) = c.ires2;
    PSETLR(1, 1) = 10.0f / 365.0f;
    PSETLR(2, 1) = 0.0f;
    RES_SOLP(1) = 1100.0f;
    RES_ORGP(1) = 0.0f;
    RESNUT();
    const float settled = 1100.0f - RES_SOLP(1) - RES_SOLP_OUT;
    if (c.period == 1)
      EXPECT_NEAR(settled / 1100.0f, 0.012453f, 1e-5f) << c.month;
    else
      EXPECT_NEAR(settled, 0.0f, 1e-3f) << c.month;
  }
  // A settling product of 1 or more empties the pool by settling.
  CUR_MONTH = 6;
  IRES1(1) = 5;
  IRES2(1) = 9;
  NSETLR(1, 1) = 1000.0f;
  RES_NO3(1) = 50.0f;
  RESNUT();
  EXPECT_EQ(RES_NO3(1), 0.0f);
  EXPECT_EQ(RES_NO3_OUT, 0.0f);
}

// With less than 1 m3 left the pools and the day's inflow leave with the
// outflow, or wait in the pools on a day without one.
TEST_F(ReservoirQuality, NearlyEmptyReservoirHoldsNothingBack) {
  RES_VOL(1) = 0.5f;
  RES_ORGN(1) = 3.0f;
  VAROUTE(HYD_ORGN, 1) = 2.0f;
  VAROUTE(HYD_MINP, 1) = 1.0f;
  RESNUT();
  EXPECT_FLOAT_EQ(RES_ORGN_OUT, 5.0f);
  EXPECT_FLOAT_EQ(RES_SOLP_OUT, 1.0f);
  EXPECT_EQ(RES_ORGN(1), 0.0f);
  EXPECT_EQ(RES_SECI(1), 0.0f);
  RES_FLOW_OUT = 0.0f;
  RES_ORGN_OUT = RES_SOLP_OUT = 0.0f;
  RESNUT();
  EXPECT_FLOAT_EQ(RES_ORGN(1), 2.0f);
  EXPECT_FLOAT_EQ(RES_SOLP(1), 1.0f);
  EXPECT_EQ(RES_ORGN_OUT, 0.0f);
  // Exactly 1 m3: the full balance runs.
  RES_VOL(1) = 1.0f;
  RESNUT();
  EXPECT_EQ(RES_ORGN(1), 4.0f);
}

// Each nutrient: pool at the start + inflow = pool at the end + outflow +
// settled, the settled share being the day's settling fraction.
TEST_F(ReservoirQuality, EveryDayKeepsEachNutrient) {
  PSETLR(1, 1) = 0.05f;
  NSETLR(1, 1) = 0.02f;
  PSETLR(2, 1) = 0.01f;
  NSETLR(2, 1) = 0.03f;
  Array1<float>* const pool[6] = {&RES_ORGN, &RES_ORGP, &RES_NO3, &RES_NH3, &RES_NO2, &RES_SOLP};
  const int el[6] = {HYD_ORGN, HYD_ORGP, HYD_NO3, HYD_NH3, HYD_NO2, HYD_MINP};
  float* const out[6] = {&RES_ORGN_OUT, &RES_ORGP_OUT, &RES_NO3_OUT,
                         &RES_NH3_OUT,  &RES_NO2_OUT,  &RES_SOLP_OUT};
  const bool phosphorus[6] = {false, true, false, false, false, true};
  for (int day = 1; day <= 40; ++day) {
    SCOPED_TRACE(day);
    CUR_MONTH = 1 + day % 12;
    RES_VOL(1) = 200000.0f * static_cast<float>(1 + day % 5);
    RES_FLOW_OUT = 30000.0f * static_cast<float>(day % 3);
    RES_AREA = 20.0f + static_cast<float>(day % 4);
    double before[6];
    for (int k = 0; k < 6; ++k) {
      VAROUTE(el[k], 1) = static_cast<float>((day * (k + 2)) % 9);
      before[k] = d((*pool[k])(1)) + d(VAROUTE(el[k], 1));
    }
    const int s = CUR_MONTH < IRES1(1) || CUR_MONTH > IRES2(1) ? 2 : 1;
    const double w = d(RES_VOL(1)) + d(RES_FLOW_OUT);
    RESNUT();
    for (int k = 0; k < 6; ++k) {
      const double v = d(phosphorus[k] ? PSETLR(s, 1) : NSETLR(s, 1));
      const double settled = before[k] * std::min(1.0, v * d(RES_AREA) * 10000.0 / w);
      EXPECT_NEAR(d((*pool[k])(1)) + d(*out[k]) + settled, before[k], 1e-4 + 1e-6 * before[k]) << k;
      EXPECT_GE((*pool[k])(1), 0.0f);
    }
  }
}

// ---- Pesticide ----

TEST_F(ReservoirQuality, PesticideOfTheWorkedLake) {
  LKPST_MASS(1) = 5000.0f;
  LKSPST_MASS(1) = 200.0f;
  RES_VOL(1) = 2000000.0f;
  RES_SED(1) = 0.00005f;
  RES_FLOW_OUT = 200000.0f;
  RES_SOLPST_IN = 800.0f;
  RES_SORPST_IN = 200.0f;
  LKPST_KOC(1) = 0.01f;
  LAKEQ();
  EXPECT_FLOAT_EQ(RES_PST_IN, 1000.0f);
  EXPECT_NEAR(PST_REACT, 42.0f, 1e-3f);
  EXPECT_NEAR(PST_VOLAT, 9.93f, 1e-2f);
  EXPECT_NEAR(PST_SETTLE, 495.67f, 1e-2f);
  EXPECT_NEAR(PST_RESUSP, 46.378f, 1e-3f);
  EXPECT_NEAR(PST_DIFFUSE, -0.91230f, 1e-4f);
  EXPECT_NEAR(PST_REACT_BED, 32.510f, 1e-3f);
  EXPECT_NEAR(PST_BURY, 41.180f, 1e-3f);
  // The release takes 200000 / 2200000 of the 5497.86 mg the water holds
  // before it, dissolved and sorbed in their fractions 2/3 and 1/3, and
  // leaves the rest at the released water's concentration.
  EXPECT_NEAR(PST_SOL_OUT, 333.204f, 1e-2f);
  EXPECT_NEAR(PST_SORB_OUT, 166.602f, 1e-2f);
  EXPECT_NEAR(LKPST_MASS(1), 4998.06f, 0.1f);
  EXPECT_NEAR(LKSPST_MASS(1), 576.52f, 1e-2f);
  EXPECT_NEAR(LKPST_CONC(1), 0.0024990f, 1e-7f);
  EXPECT_NEAR((PST_SOL_OUT + PST_SORB_OUT) / RES_FLOW_OUT, LKPST_CONC(1), 1e-8f);
  EXPECT_NEAR(LKSPST_CONC(1), 0.038432f, 1e-6f);
  // The balance of the day: settling, resuspension and diffusion only move
  // pesticide between the layers.
  const double change = d(LKPST_MASS(1)) + d(LKSPST_MASS(1)) - 5200.0;
  EXPECT_NEAR(change,
              d(RES_PST_IN) - d(PST_REACT) - d(PST_VOLAT) - d(PST_REACT_BED) - d(PST_BURY) -
                  d(PST_SOL_OUT) - d(PST_SORB_OUT),
              2e-3);
}

// Every day: water and bed at the start + inflow = water and bed at the end
// + reacted, volatilised, reacted in the bed, buried and released; with the
// default decay rates and with rates above 1 per day, at which a first-order
// loss takes all there is and never more.
TEST_F(ReservoirQuality, EveryDayKeepsThePesticide) {
  for (const float rate : {0.007f, 1.5f}) {
    SCOPED_TRACE(rate);
    LKPST_REA(1) = rate;
    LKSPST_REA(1) = rate == 1.5f ? 2.0f : 0.05f;
    LKPST_KOC(1) = 0.005f;
    LKPST_MASS(1) = 3000.0f;
    LKSPST_MASS(1) = 800.0f;
    for (int day = 1; day <= 40; ++day) {
      SCOPED_TRACE(day);
      RES_VOL(1) = 50000.0f * static_cast<float>(1 + day % 6);
      RES_AREA = 5.0f + static_cast<float>(day % 3);
      RES_SED(1) = 1.0e-5f * static_cast<float>(day % 4);
      RES_FLOW_OUT = 20000.0f * static_cast<float>(day % 5);
      RES_SOLPST_IN = 100.0f * static_cast<float>(day % 2);
      RES_SORPST_IN = 30.0f;
      const double before =
          d(LKPST_MASS(1)) + d(LKSPST_MASS(1)) + 130.0 - (day % 2 == 0 ? 100.0 : 0.0);
      LAKEQ();
      const double after = d(LKPST_MASS(1)) + d(LKSPST_MASS(1)) + d(PST_REACT) + d(PST_VOLAT) +
                           d(PST_REACT_BED) + d(PST_BURY) + d(PST_SOL_OUT) + d(PST_SORB_OUT);
      EXPECT_NEAR(after, before, 1e-5 * before);
      EXPECT_GE(LKPST_MASS(1), 0.0f);
      EXPECT_GE(LKSPST_MASS(1), 0.0f);
      EXPECT_GE(PST_REACT, 0.0f);
      EXPECT_GE(PST_VOLAT, 0.0f);
      EXPECT_GE(PST_SOL_OUT, 0.0f);
    }
  }
}

TEST_F(ReservoirQuality, PesticideEdgeCases) {
  // Exactly 1 m3 (and less), or no surface: no pesticide day. Nothing
  // reacts and the bed keeps its concentration; the day's inflow is counted
  // in and passes on with the outflow as it came, or waits in the water
  // layer without outflow. The outflow takes its share of the water the
  // lake's pesticide was mixed in (all of it from a lake its release
  // empties), dissolved and sorbed as the released water's sediment holds
  // it (Koc 0.01 m3/g at 50 mg/L: two thirds dissolved). The water's
  // concentration is that of the mass it keeps (none without water).
  // Nothing is lost without a balance term.
  const struct {
    float vol, area, outflow, released, conc;
  } dry[] = {{1.0f, 50.0f, 299.0f, 9.9667f, 0.0333f}, {0.5f, 50.0f, 299.5f, 9.9833f, 0.0333f},
             {0.0f, 50.0f, 300.0f, 10.0f, 0.0f},       {1.0f, 50.0f, 0.0f, 0.0f, 14.0f},
             {0.0f, 0.0f, 0.0f, 0.0f, 0.0f},           {500.0f, 0.0f, 300.0f, 3.75f, 0.0125f}};
  RES_SED(1) = 0.00005f;
  LKPST_KOC(1) = 0.01f;
  for (const auto& c : dry) {
    SCOPED_TRACE(testing::Message() << c.vol << " m3, " << c.area << " ha, out " << c.outflow);
    RES_VOL(1) = c.vol;
    RES_AREA = c.area;
    RES_FLOW_OUT = c.outflow;
    LKPST_MASS(1) = 10.0f;
    LKSPST_MASS(1) = 4.0f;
    LKPST_CONC(1) = 7.0f;
    LKSPST_CONC(1) = 2.0f;
    RES_SOLPST_IN = 3.0f;
    RES_SORPST_IN = 1.0f;
    RES_PST_IN = 0.0f;  // as the reservoir's day starts
    PST_SOL_OUT = 1.0f;
    PST_SORB_OUT = 1.0f;
    LAKEQ();
    const bool out = c.outflow > 0.0f;
    EXPECT_EQ(RES_PST_IN, 4.0f);
    EXPECT_NEAR(PST_SOL_OUT, out ? 3.0f + c.released * 2.0f / 3.0f : 0.0f, 1e-4f);
    EXPECT_NEAR(PST_SORB_OUT, out ? 1.0f + c.released / 3.0f : 0.0f, 1e-4f);
    EXPECT_EQ(PST_REACT, 0.0f);
    EXPECT_NEAR(LKPST_MASS(1), out ? 10.0f - c.released : 14.0f, 1e-4f);
    EXPECT_EQ(LKSPST_MASS(1), 4.0f);
    EXPECT_NEAR(LKPST_CONC(1), c.conc, 1e-4f);
    EXPECT_EQ(LKSPST_CONC(1), 2.0f);
    EXPECT_FLOAT_EQ(LKPST_MASS(1) + LKSPST_MASS(1) + PST_SOL_OUT + PST_SORB_OUT, 14.0f + RES_PST_IN);
  }
  RES_SED(1) = 0.0f;
  LKPST_KOC(1) = 0.0f;
  // A few litres a dry day leaves keeping a whole lake's pesticide: the
  // largest real, not an overflow.
  RES_VOL(1) = 1.0e-30f;
  RES_FLOW_OUT = 0.0f;
  LKPST_MASS(1) = 1.0e10f;
  LAKEQ();
  EXPECT_EQ(LKPST_CONC(1), std::numeric_limits<float>::max());
  LKPST_MASS(1) = 10.0f;
  RES_AREA = 50.0f;
  LKSPST_MASS(1) = 0.0f;
  RES_SORPST_IN = 0.0f;
  // Just above 1 m3 the day runs and takes the inflow in. A Koc of 0: all
  // dissolved, nothing settles or leaves sorbed.
  RES_VOL(1) = 1.0001f;
  RES_FLOW_OUT = 0.0f;
  LAKEQ();
  EXPECT_EQ(RES_PST_IN, 3.0f);
  RES_SOLPST_IN = 0.0f;
  EXPECT_EQ(PST_SETTLE, 0.0f);
  EXPECT_EQ(PST_SORB_OUT, 0.0f);
  EXPECT_GT(PST_REACT, 0.0f);
  // A release five times the water that stays takes five sixths of the
  // water's pesticide, at the concentration of the water it was mixed in,
  // as a lake drawn down to a sixth of its water does.
  RES_VOL(1) = 1000.0f;
  LKPST_REA(1) = 0.0f;
  LKPST_VOL(1) = 0.0f;
  LKPST_MIX(1) = 0.0f;
  LKSPST_MASS(1) = 0.0f;
  LKPST_MASS(1) = 60.0f;
  RES_FLOW_OUT = 5000.0f;
  LAKEQ();
  EXPECT_FLOAT_EQ(PST_SOL_OUT, 50.0f);
  EXPECT_EQ(PST_SORB_OUT, 0.0f);
  EXPECT_FLOAT_EQ(LKPST_MASS(1), 10.0f);
  EXPECT_FLOAT_EQ(LKPST_CONC(1), 0.01f);
  LKPST_REA(1) = 0.007f;
  LKPST_VOL(1) = 1.0e-9f;
  LKPST_MIX(1) = 1.0e-9f;
  // Diffusion above the water mass empties the water into the bed.
  RES_FLOW_OUT = 0.0f;
  LKPST_MASS(1) = 1.0f;
  LKSPST_MASS(1) = 0.0f;
  LKPST_MIX(1) = 1.0e6f;
  LAKEQ();
  EXPECT_FLOAT_EQ(PST_DIFFUSE, -(1.0f - PST_REACT - PST_VOLAT));
  EXPECT_EQ(LKPST_MASS(1), 0.0f);
  // Masses below 1e-10 mg are stored as 0.
  LKPST_MIX(1) = 0.001f;
  LKPST_MASS(1) = 5.0e-11f;
  LKSPST_MASS(1) = 5.0e-11f;
  LAKEQ();
  EXPECT_EQ(LKPST_MASS(1), 0.0f);
  EXPECT_EQ(LKSPST_MASS(1), 0.0f);
}

// ---- Output values and the daily record ----

TEST_F(ReservoirQuality, MonthlySumsAreTheSumsOfTheDays) {
  double flow_in = 0.0, sed_conc = 0.0, diffuse = 0.0, no3_conc = 0.0, vol_in = 0.0;
  for (int day = 1; day <= 3; ++day) {
    RES_FLOW_IN = 86400.0f * static_cast<float>(day);
    RES_FLOW_OUT = 40000.0f;
    RES_SED(1) = 1.0e-5f * static_cast<float>(day);
    RES_NO3(1) = 100.0f * static_cast<float>(day);
    PST_DIFFUSE = day == 2 ? -3.0f : 1.5f;
    RES_SED_SETTLED = 2.0f;
    RES_OUTPUT_DAY();
    flow_in += d(RES_FLOW_IN / 86400.0f);
    sed_conc += d(RES_SED(1) * 1000000.0f);
    diffuse += d(PST_DIFFUSE);
    no3_conc += d(RES_NO3(1) / (RES_VOL(1) + 0.1f) * 1000.0f);
    vol_in += d(RES_FLOW_IN);
  }
  EXPECT_NEAR(d(RESOUTM(1, 1)), flow_in, 1e-5);
  EXPECT_NEAR(d(RESOUTM(5, 1)), sed_conc, 1e-4);
  EXPECT_NEAR(d(RESOUTM(11, 1)), -diffuse, 1e-6);  // water to bed
  EXPECT_NEAR(d(RESOUTM(39, 1)), no3_conc, 1e-5);
  EXPECT_NEAR(d(RESOUTM(20, 1)), vol_in, 1e-2);
  EXPECT_NEAR(d(RESOUTM(21, 1)), 120000.0, 1e-2);
  EXPECT_FLOAT_EQ(WSHDDAYO(11), 6.0f);
  EXPECT_FLOAT_EQ(WSHDDAYO(34), static_cast<float>(vol_in - 120000.0));
}

TEST_F(ReservoirQuality, DailyRecordsOfOutputRsv) {
  okav_test::ScratchDir dir("rsv");
  dir.enter();
  ASSERT_TRUE(io::RSV_OUT_FILE.open("output.rsv"));
  PASS_INDEX = 1;
  RUN_VARIANT_OPTION = 0;
  CALENDAR_DAY = 45;
  RES_VOL(1) = 2000000.0f;
  RES_FLOW_IN = 86400.0f;
  RES_FLOW_OUT = 43200.0f;
  RES_ORGN(1) = 2000.0f;
  RES_SECI(1) = 1.25f;
  PST_DIFFUSE = -0.5f;
  VAROUTE(HYD_NO2, 1) = 1234.5f;
  RES_DAILY_RECORD();
  CALENDAR_DAY = 46;
  RES_FLOW_IN = RES_FLOW_OUT = 0.0f;
  RES_ORGN(1) = 0.0f;
  RES_SECI(1) = 0.0f;
  PST_DIFFUSE = 0.0f;
  VAROUTE(HYD_NO2, 1) = 0.0f;
  RES_DAILY_RECORD();
  PASS_INDEX = 2;  // a second pass of an ordinary run writes nothing
  RES_DAILY_RECORD();
  io::RSV_OUT_FILE.close();
  std::ifstream in("output.rsv");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u);
  const std::string z = "  0.0000E+00";
  auto record = [&](const char* day, const std::vector<std::pair<int, std::string>>& set) {
    std::vector<std::string> cols(41, z);
    for (const auto& [c, v] : set) cols[static_cast<std::size_t>(c - 1)] = v;
    std::string l = std::string("RES          1 ") + day;
    for (const std::string& c : cols) l += c;
    return l + " 2001";
  };
  EXPECT_EQ(lines[0], record("  45", {{1, "  0.2000E+07"},
                                      {2, "  0.1000E+01"},
                                      {3, "  0.5000E+00"},
                                      {12, "  0.1000E+01"},
                                      {19, "  0.1235E+04"},
                                      {30, "  0.1250E+01"},
                                      {36, " -0.5000E+00"}}));
  EXPECT_EQ(lines[1], record("  46", {{1, "  0.2000E+07"}}));
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 516u);
}

}  // namespace
