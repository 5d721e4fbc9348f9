// The reservoir day: release rules, monthly limits, withdrawal, the dry
// path, sediment settling by class, the sub-daily balance, seepage to the
// aquifers of the reservoir's subbasin and the outflow record.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/initial_state.hpp"
#include "io/units.hpp"
#include "input/ttcoef.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/reach_day.hpp"
#include "routing/reservoir.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
using okav_test::allocate_state;
using okav_test::fatal_message;

namespace {

double d(float x) { return static_cast<double>(x); }

constexpr int kIn = 1, kOut = 2;

class ReservoirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    allocate_state({.hru = 4, .subbasin = 2, .reach = 1, .reservoir = 1, .hyd_store = 3, .year = 3, .steps = 24});
    STEPS_PER_DAY = 24;
    TIME_STEP_OPTION = 0;
    HRU_COUNT = 4;
    SUBBASIN_COUNT = 2;
    CMD_NUM1 = 1;
    CMD_NUM2 = kIn;
    CMD_HYD_OUT = kOut;
    CUR_YEAR = 2001;
    CUR_MONTH = 6;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    RES_SUB(1) = 2;
    IYRES(1) = 0;
    MORES(1) = 0;
    IRESCO(1) = 0;
    NDTARGR(1) = 1;
    RES_PVOL(1) = 800000.0f;
    RES_EVOL(1) = 1200000.0f;
    BR1(1) = 0.0f;  // no surface: no rain, evaporation or seepage unless a test gives one
    BR2(1) = 0.9f;
    EVRSV(1) = 0.6f;
    SED_STLR(1) = 1.0f;
    // The lake defaults a reservoir gets without a lake water-quality file.
    CHLAR(1) = 1.0f;
    SECCIR(1) = 1.0f;
    LKSPST_ACT(1) = 0.03f;
    BACT_TEMP_ADJ = 1.07f;  // the basin file's default
    // Subbasin 2 holds HRUs 3 and 4 of different areas.
    WATERSHED_HA = 1000.0f;
    SUB_FR(1) = 0.6f;
    SUB_FR(2) = 0.4f;
    HRU1(1) = 1;
    HRUTOT(1) = 2;
    HRU1(2) = 3;
    HRUTOT(2) = 2;
    for (int j = 1; j <= 4; ++j) HRU_SUB(j) = j <= 2 ? 1 : 2;
    HRU_HA(3) = 100.0f;
    HRU_HA(4) = 300.0f;
  }
  void TearDown() override {
    io::reservoir_daily_outflow_file(1).close();
    std::filesystem::remove(outflow_path_);
    set_fatal_throws(false);
    reset_state();
  }

  // One daily balance of a reservoir holding `volume` m3 with no inflow and
  // no surface; returns the release.
  static float release_from(float volume) {
    RES_VOL(1) = volume;
    RESINIT();
    RES();
    return RES_FLOW_OUT;
  }

  // The daily outflow file of the reservoir: a title, then `lines`.
  void outflow_file(const std::vector<std::string>& lines) {
    std::ofstream f(outflow_path_);
    f << "daily outflow of the test lake, m3/s\n";
    for (const std::string& l : lines) f << l << "\n";
    f.close();
    io::InFile& in = io::reservoir_daily_outflow_file(1);
    ASSERT_TRUE(in.open(outflow_path_.string()));
    ASSERT_TRUE(in.next_line());
  }

  std::filesystem::path outflow_path_ =
      std::filesystem::temp_directory_path() / ("okav_res_outflow_" + std::to_string(::getpid()) + ".txt");
};

TEST_F(ReservoirTest, UncontrolledSpillwayReleasesRateAndAllAboveTheEmergencyVolume) {
  RES_RR(1) = 50000.0f;
  const struct {
    float volume, release;
  } cases[] = {{1000000.0f, 50000.0f}, {810000.0f, 10000.0f}, {1300000.0f, 150000.0f}, {800000.0f, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(release_from(c.volume), c.release) << "volume " << c.volume;
    EXPECT_FLOAT_EQ(RES_VOL(1), c.volume - c.release);
  }
}

TEST_F(ReservoirTest, MeasuredMonthlyOutflowAddsTheExcessOverTheEmergencyVolume) {
  IRESCO(1) = 1;
  NDTARGR(1) = 5;
  RES_OUT(1, 6, 1) = 20000.0f;
  EXPECT_FLOAT_EQ(release_from(1300000.0f), 40000.0f);
  YEAR_INDEX = 9;  // a year beyond the measured table: only the excess
  EXPECT_FLOAT_EQ(release_from(1300000.0f), 20000.0f);
}

TEST_F(ReservoirTest, TargetStorageFollowsTheFloodSeasonAndTheSubbasinWetness) {
  IRESCO(1) = 2;
  NDTARGR(1) = 10;
  const float volume = 1000000.0f;  // between the spillways
  // In the flood season the target is the emergency volume (nothing goes);
  // outside it a wet subbasin (or one whose command has not run, field
  // capacity 0) keeps the target at the principal volume.
  const struct {
    int first, last;
    std::vector<int> flood;
  } seasons[] = {{4, 9, {5, 6, 7, 8}}, {10, 3, {11, 12, 1, 2}}, {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
  for (const auto& s : seasons) {
    IFLOD1R(1) = s.first;
    IFLOD2R(1) = s.last;
    for (int m = 1; m <= 12; ++m) {
      CUR_MONTH = m;
      const bool flood = std::find(s.flood.begin(), s.flood.end(), m) != s.flood.end();
      EXPECT_FLOAT_EQ(release_from(volume), flood ? 0.0f : 20000.0f)
          << "bounds " << s.first << "/" << s.last << " month " << m;
    }
  }
  IFLOD1R(1) = 4;
  IFLOD2R(1) = 9;
  CUR_MONTH = 2;
  SUB_SUMFC(2) = 100.0f;
  SUB_SW(2) = 150.0f;  // wetter than field capacity: the principal volume
  EXPECT_FLOAT_EQ(release_from(volume), 20000.0f);
  SUB_SW(2) = 0.0f;  // dry: halfway to the emergency volume
  EXPECT_FLOAT_EQ(release_from(1100000.0f), 10000.0f);
  STARG(2, 1) = 900000.0f;  // a monthly target overrides the season
  EXPECT_FLOAT_EQ(release_from(volume), 10000.0f);
}

TEST_F(ReservoirTest, MeasuredDailyOutflowReadsImpliedDecimalsOneLineADay) {
  IRESCO(1) = 3;
  outflow_file({"     2.5", "  123456 trailing words", "        ", "   -3.00", "   1.00"});
  EXPECT_FLOAT_EQ(release_from(1.0e9f), 216000.0f);
  EXPECT_FLOAT_EQ(release_from(1.0e9f), 1234.56f * 86400.0f);
  EXPECT_FLOAT_EQ(release_from(1.0e9f), 0.0f);  // blank field
  EXPECT_FLOAT_EQ(release_from(1.0e9f), 0.0f);  // a negative outflow counts as none
  // A dry day still consumes its line.
  EXPECT_FLOAT_EQ(release_from(0.0f), 0.0f);
  const std::string msg = fatal_message([] { release_from(1.0e9f); });
  EXPECT_NE(msg.find("okav_res_outflow_"), std::string::npos) << msg;
  EXPECT_NE(msg.find("ends before"), std::string::npos) << msg;
}

TEST_F(ReservoirTest, MeasuredDailyOutflowThatIsNotANumberEndsTheRun) {
  IRESCO(1) = 3;
  outflow_file({"  12x.50"});
  const std::string msg = fatal_message([] { release_from(1000000.0f); });
  EXPECT_NE(msg.find("12x.50"), std::string::npos) << msg;
}

TEST_F(ReservoirTest, FractionTargetReleasesTheExcessShareAndItsMinimum) {
  IRESCO(1) = 4;
  NDTARGR(1) = 10;
  RES_PVOL(1) = 1000000.0f;
  STARG_FPS(1) = 0.8f * RES_PVOL(1);
  EXPECT_FLOAT_EQ(release_from(900000.0f), 10000.0f);
  OFLOWMN_FPS(1) = 25000.0f;
  EXPECT_FLOAT_EQ(release_from(900000.0f), 25000.0f);
}

TEST_F(ReservoirTest, MonthlyLimitsMinimumThenMaximumAndAReleaseCutToTheWater) {
  IRESCO(1) = 5;  // no rule: the minimum still applies
  OFLOWMN(6, 1) = 3000.0f;
  EXPECT_FLOAT_EQ(release_from(100000.0f), 3000.0f);
  OFLOWMX(6, 1) = 2000.0f;  // the maximum wins over a larger minimum
  EXPECT_FLOAT_EQ(release_from(100000.0f), 2000.0f);
  EXPECT_FLOAT_EQ(release_from(500.0f), 500.0f);  // below the minimum: all there is
  EXPECT_FLOAT_EQ(RES_VOL(1), 0.0f);
}

// A minimum release millions of times the water a nearly empty lake holds
// releases all of that water, to the last litre, by the day and in steps; so
// does a use far above it.
TEST_F(ReservoirTest, AReleaseFarAboveTheWaterTakesAllOfItExactly) {
  IRESCO(1) = 5;
  OFLOWMN(6, 1) = 4.9e6f;
  for (const float volume : {2.1154f, 0.0173f, 1234.5f}) {
    EXPECT_EQ(release_from(volume), volume) << volume;
    EXPECT_EQ(RES_VOL(1), 0.0f);
  }
  TIME_STEP_OPTION = 3;
  RES_VOL(1) = 2.1154f;
  RESINIT();
  RESHR();
  EXPECT_EQ(RES_FLOW_OUT, 2.1154f);
  EXPECT_EQ(RES_VOL(1), 0.0f);

  TIME_STEP_OPTION = 0;
  OFLOWMN(6, 1) = 0.0f;
  WURESN(6, 1) = 4.9e6f;
  EXPECT_EQ(release_from(2.1154f), 0.0f);
  EXPECT_EQ(RES_WITHDRAWAL, 2.1154f);
}

TEST_F(ReservoirTest, WithdrawalAboveTheVolumeTakesWhatIsLeftAndReturnsItsShare) {
  IRESCO(1) = 5;
  WURESN(6, 1) = 5000.0f;
  WURTNF(1) = 0.25f;
  EXPECT_FLOAT_EQ(release_from(2000.0f), 500.0f);
  EXPECT_FLOAT_EQ(RES_VOL(1), 0.0f);
  EXPECT_FLOAT_EQ(RES_WITHDRAWAL, 2000.0f);
  EXPECT_FLOAT_EQ(RES_WITHDRAWAL_RTN, 500.0f);
}

TEST_F(ReservoirTest, DryReservoirGivesTheShortfallFromSeepageThenEvaporation) {
  // A surface of 1 ha at any volume (BR2 0): 60 m3 of evaporation, 120 m3
  // of seepage a day.
  BR1(1) = 1.0f;
  BR2(1) = 0.0f;
  SUB_PET(2) = 10.0f;
  RES_K(1) = 0.5f;
  OFLOWMN(6, 1) = 1000.0f;
  RES_SED(1) = 1.0e-4f;
  VAROUTE(HYD_SED, kIn) = 2.0f;
  struct Case {
    float start, inflow, evap, seep;
  } cases[] = {
      {100.0f, 0.0f, 60.0f, 40.0f},     // seepage gives up the shortfall
      {10.0f, 0.0f, 10.0f, 0.0f},       // then evaporation
      {0.0f, 0.0005f, 0.0f, 0.0005f},  // no surface; the trace left joins the seepage
  };
  for (const Case& c : cases) {
    RES_VOL(1) = c.start;
    VAROUTE(HYD_FLOW, kIn) = c.inflow;
    VAROUTE(HYD_SED, kIn) = 2.0f;
    RESINIT();
    RES();
    EXPECT_FLOAT_EQ(RES_EVAP, c.evap) << c.start;
    EXPECT_NEAR(RES_SEEP, c.seep, 1e-3) << c.start;
    EXPECT_EQ(RES_FLOW_OUT, 0.0f);
    EXPECT_EQ(RES_VOL(1), 0.0f);
    EXPECT_EQ(RES_SED(1), 0.0f);
    EXPECT_EQ(RES_SED_OUT, 0.0f);
    // The sediment there was settles: none is lost.
    EXPECT_FLOAT_EQ(RES_SED_SETTLED, RES_VOL_START * RES_SED_START + 2.0f);
    RES_SED(1) = 1.0e-4f;
  }
}

TEST_F(ReservoirTest, SettlingTowardsEquilibriumAndTheClassCascade) {
  // Mixed to 5e-5 t/m3 over the water present (no outflow: all of it stays).
  RES_NSED(1) = 1.0e-5f;
  SED_STLR(1) = 0.5f;
  RES_VOL(1) = 100000.0f;
  RES_SED(1) = 5.0e-5f;
  RES_GRA(1) = 0.5e-5f;
  RES_LAG(1) = 0.5e-5f;
  RES_SAN(1) = 2.0e-5f;
  RES_SAG(1) = 1.0e-5f;
  RES_SIL(1) = 0.7e-5f;
  RES_CLA(1) = 0.3e-5f;
  IRESCO(1) = 5;
  RESINIT();
  RES();
  EXPECT_FLOAT_EQ(RES_SED(1), 3.0e-5f);
  EXPECT_FLOAT_EQ(RES_GRA(1), 0.0f);
  EXPECT_FLOAT_EQ(RES_LAG(1), 0.0f);
  EXPECT_NEAR(RES_SAN(1), 1.0e-5f, 1e-11);
  EXPECT_FLOAT_EQ(RES_SAG(1), 1.0e-5f);
  EXPECT_FLOAT_EQ(RES_SIL(1), 0.7e-5f);
  EXPECT_FLOAT_EQ(RES_CLA(1), 0.3e-5f);
  EXPECT_NEAR(RES_SED_SETTLED, 2.0f, 1e-5);

  // Classes too small for what settles end at 0; the total loses all of it.
  for (Array1<float>* c : {&RES_GRA, &RES_LAG, &RES_SAN, &RES_SAG, &RES_SIL, &RES_CLA}) (*c)(1) = 1.0e-6f;
  RES_SED(1) = 3.0e-5f;
  RESINIT();
  RES();
  EXPECT_FLOAT_EQ(RES_SED(1), 2.0e-5f);
  for (Array1<float>* c : {&RES_GRA, &RES_LAG, &RES_SAN, &RES_SAG, &RES_SIL, &RES_CLA}) EXPECT_EQ((*c)(1), 0.0f);
}

TEST_F(ReservoirTest, SuspendedInflowMixesOverTheWaterPresentAndNeverMakesSediment) {
  // A surface of 10 ha and a settling velocity of half the overflow rate:
  // half the inflow stays suspended, mixed over end volume plus outflow.
  BR1(1) = 10.0f;
  BR2(1) = 0.0f;
  IRESCO(1) = 0;
  RES_RR(1) = 100000.0f;
  RES_PVOL(1) = 0.0f;
  RES_VOL(1) = 300000.0f;
  VELSETLR(1) = 0.5f;  // overflow rate 100000 / 10 / 10000 = 1 m/day
  VAROUTE(HYD_SED, kIn) = 40.0f;
  VAROUTE(HYD_SAN, kIn) = 40.0f;
  RESINIT();
  RES();
  ASSERT_FLOAT_EQ(RES_FLOW_OUT, 100000.0f);
  EXPECT_FLOAT_EQ(RES_SED(1), 20.0f / 300000.0f);
  // The sand is trapped as the total is: it stays the whole sediment.
  EXPECT_FLOAT_EQ(RES_SAN(1), 20.0f / 300000.0f);
  EXPECT_FLOAT_EQ(RES_SED_OUT, 20.0f / 3.0f);
  EXPECT_FLOAT_EQ(RES_SED_SETTLED, 20.0f);
  EXPECT_FLOAT_EQ(RES_SAN_OUT, 20.0f / 3.0f);
}

// A stretch of days of every rule, daily and sub-daily, with rain,
// evaporation, seepage, withdrawals and some dry spells: the reservoir keeps
// its water and its sediment every day, and the particle classes of its
// water and of its outflow add up to their sediment.
TEST_F(ReservoirTest, EveryDayKeepsTheReservoirsWaterAndSediment) {
  for (int option : {0, 3}) {
    for (int rule = 0; rule <= 4; ++rule) {
      TIME_STEP_OPTION = option;
      IRESCO(1) = rule;
      BR1(1) = 0.02f;
      BR2(1) = 0.6f;
      RES_K(1) = 0.4f;
      RES_RR(1) = 30000.0f;
      RES_PVOL(1) = 200000.0f;
      RES_EVOL(1) = 400000.0f;
      NDTARGR(1) = 4;
      STARG_FPS(1) = 150000.0f;
      OFLOWMN_FPS(1) = 500.0f;
      RES_OUT(1, 6, 1) = 15000.0f;
      WURESN(6, 1) = 800.0f;
      WURTNF(1) = 0.3f;
      RES_NSED(1) = 2.0e-5f;
      SED_STLR(1) = option == 3 ? 0.95f : 0.4f;
      VELSETLR(1) = 0.3f;
      RES_VOL(1) = 250000.0f;
      RES_SED(1) = 5.0e-5f;
      for (Array1<float>* c : {&RES_SAN, &RES_CLA, &RES_SAG, &RES_LAG, &RES_GRA}) (*c)(1) = 0.0f;
      RES_SIL(1) = 5.0e-5f;
      if (rule == 3) {
        std::vector<std::string> lines;
        for (int k = 0; k < 60 * 24; ++k) lines.push_back(k % 7 == 0 ? "   0.150" : "    0.45");
        io::reservoir_daily_outflow_file(1).close();
        outflow_file(lines);
      }
      for (int day = 1; day <= 60; ++day) {
        const bool drought = day > 20 && day < 35;
        const float inflow = drought ? 0.0f : 2000.0f * static_cast<float>(day % 9);
        PET_DAY = 0.0f;
        SUB_PET(2) = drought ? 40.0f : 5.0f;
        SUB_SUBP(2) = day % 5 == 0 ? 12.0f : 0.0f;
        VAROUTE(HYD_FLOW, kIn) = inflow;
        VAROUTE(HYD_SED, kIn) = inflow * 1.0e-4f;
        VAROUTE(HYD_SAN, kIn) = inflow * 0.3e-4f;
        VAROUTE(HYD_SIL, kIn) = inflow * 0.5e-4f;
        VAROUTE(HYD_CLA, kIn) = inflow * 0.2e-4f;
        for (int k = 1; k <= 24; ++k) {
          HHVAROUTE(HYD_FLOW, kIn, k) = inflow / 24.0f;
          HHVAROUTE(HYD_SED, kIn, k) = inflow * 1.0e-4f / 24.0f;
          SUB_SUBP_DT(2, k) = SUB_SUBP(2) / 24.0f;
        }
        const double v0 = d(RES_VOL(1)), m0 = d(RES_VOL(1)) * d(RES_SED(1));
        ROUTRES();
        const double v1 = d(RES_VOL(1)), m1 = d(RES_VOL(1)) * d(RES_SED(1));
        const double in = v0 + d(RES_PRECIP) + d(RES_FLOW_IN);
        const double out = d(RES_EVAP) + d(RES_SEEP) + d(RES_FLOW_OUT) +
                           (d(RES_WITHDRAWAL) - d(RES_WITHDRAWAL_RTN)) + v1;
        const std::string where =
            "option " + std::to_string(option) + " rule " + std::to_string(rule) + " day " + std::to_string(day);
        EXPECT_NEAR(in, out, 1e-5 * in + 1e-3) << where;
        EXPECT_GE(RES_EVAP, 0.0f) << where;
        EXPECT_GE(RES_SEEP, 0.0f) << where;
        EXPECT_GE(v1, 0.0) << where;
        const double sed_in = m0 + d(RES_SED_IN);
        const double sed_out = d(RES_SED_OUT) + d(RES_SED_SETTLED) + d(RES_USE_SED) + m1;
        EXPECT_NEAR(sed_in, sed_out, 1e-5 * sed_in + 1e-7) << where;
        EXPECT_GE(RES_SED_SETTLED, -1e-5f * static_cast<float>(sed_in)) << where;
        EXPECT_EQ(VAROUTE(HYD_FLOW, kOut), RES_FLOW_OUT) << where;
        double held = 0.0, released = 0.0;
        for (Array1<float>* c : {&RES_SAN, &RES_SIL, &RES_CLA, &RES_SAG, &RES_LAG, &RES_GRA}) held += d((*c)(1));
        for (int k : {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA}) released += d(VAROUTE(k, kOut));
        EXPECT_NEAR(held, d(RES_SED(1)), 1e-5 * d(RES_SED(1)) + 1e-12) << where;
        EXPECT_NEAR(released, d(VAROUTE(HYD_SED, kOut)), 1e-5 * d(RES_SED_OUT) + 1e-9) << where;
      }
    }
  }
}

TEST_F(ReservoirTest, SubDailyStepsAddUpToTheDay) {
  TIME_STEP_OPTION = 3;
  IRESCO(1) = 2;
  NDTARGR(1) = 2;
  IFLOD1R(1) = 0;
  IFLOD2R(1) = 0;  // every month has the emergency volume as target
  RES_VOL(1) = RES_EVOL(1) + 96000.0f;
  for (int k = 1; k <= 24; ++k) {
    HHVAROUTE(HYD_FLOW, kIn, k) = static_cast<float>(k);
    HHVAROUTE(HYD_SED, kIn, k) = 0.01f;
  }
  VAROUTE(HYD_FLOW, kIn) = 12345.0f;  // the daily record does not enter
  RESINIT();
  RESHR();
  EXPECT_FLOAT_EQ(RES_FLOW_IN, 300.0f);
  EXPECT_FLOAT_EQ(RES_SED_IN, 0.24f);
  // Each step releases a day's share of its excess: the first 96000 / 48.
  EXPECT_GT(RES_FLOW_OUT, 0.0f);
  const double kept = 96000.0 + 300.0 - d(RES_FLOW_OUT);
  EXPECT_NEAR(d(RES_VOL(1)) - d(RES_EVOL(1)), kept, 0.5);
  EXPECT_LT(RES_FLOW_OUT, 96000.0f * 24.0f / 48.0f + 300.0f);
  EXPECT_GT(RES_FLOW_OUT, 96000.0f * (1.0f - std::pow(1.0f - 1.0f / 48.0f, 24.0f)) - 1.0f);

  // Measured daily outflow: one line a step; 1.00 m3/s is 3600 m3 a step.
  IRESCO(1) = 3;
  outflow_file(std::vector<std::string>(24, "     100"));
  RES_VOL(1) = 1.0e6f;
  RESINIT();
  RESHR();
  EXPECT_NEAR(RES_FLOW_OUT, 86400.0f, 0.1f);
  EXPECT_FALSE(io::reservoir_daily_outflow_file(1).next_line());
}

// A trace of sediment in the day's inflow (below 1e-6 t) counts as none where
// the lake takes its inflow by the day. In steps the lake takes its steps'
// sediment, trace or not, and the inflow's day keeps its trace, so that it
// sums its steps; a lake not yet built hands the same day and steps on.
TEST_F(ReservoirTest, ATraceOfSedimentCountsAsNoneOnlyWhereTheLakeTakesTheDay) {
  struct Case {
    int option;
    bool built;
    float day_after;  // the inflow's day sediment after the command (t)
  };
  for (const Case c : {Case{0, true, 0.0f}, Case{3, true, 4.8e-7f}, Case{3, false, 4.8e-7f}}) {
    SCOPED_TRACE("time-step option " + std::to_string(c.option) + (c.built ? ", built" : ", not yet built"));
    SetUp();
    TIME_STEP_OPTION = c.option;
    if (!c.built) {
      IYRES(1) = 2001;
      MORES(1) = 7;
    }
    RES_VOL(1) = 300000.0f;
    VAROUTE(HYD_FLOW, kIn) = 2400.0f;
    VAROUTE(HYD_SED, kIn) = 4.8e-7f;
    for (int k = 1; k <= 24; ++k) {
      HHVAROUTE(HYD_FLOW, kIn, k) = 100.0f;
      HHVAROUTE(HYD_SED, kIn, k) = 2.0e-8f;
    }
    ROUTRES();
    EXPECT_FLOAT_EQ(VAROUTE(HYD_SED, kIn), c.day_after);
    if (c.option != 3) continue;
    double in_steps = 0.0, out_steps = 0.0;
    for (int k = 1; k <= 24; ++k) {
      in_steps += d(HHVAROUTE(HYD_SED, kIn, k));
      out_steps += d(HHVAROUTE(HYD_SED, kOut, k));
    }
    EXPECT_NEAR(d(VAROUTE(HYD_SED, kIn)), in_steps, 1e-12);
    EXPECT_NEAR(d(VAROUTE(HYD_SED, kOut)), out_steps, 1e-12);
    if (c.built) {
      EXPECT_NEAR(d(RES_SED_IN), in_steps, 1e-12);
    }
  }
}

// An inflow record that gives its sediment but no particle classes adds to
// the reservoir's total only, day by day and step by step alike: no class
// (silt or another) gains what the record does not say it holds.
TEST_F(ReservoirTest, InflowWithoutClassesAddsNoClass) {
  for (int option : {0, 3}) {
    SCOPED_TRACE("time-step option " + std::to_string(option));
    TIME_STEP_OPTION = option;
    IRESCO(1) = 0;
    RES_RR(1) = 20000.0f;
    RES_VOL(1) = 300000.0f;
    RES_SED(1) = 0.0f;
    for (Array1<float>* c : {&RES_GRA, &RES_LAG, &RES_SAN, &RES_SAG, &RES_SIL, &RES_CLA}) (*c)(1) = 0.0f;
    VAROUTE(HYD_FLOW, kIn) = 24000.0f;
    VAROUTE(HYD_SED, kIn) = 2.4f;
    for (int k = 1; k <= 24; ++k) {
      HHVAROUTE(HYD_FLOW, kIn, k) = 1000.0f;
      HHVAROUTE(HYD_SED, kIn, k) = 0.1f;
    }
    ROUTRES();
    EXPECT_FLOAT_EQ(RES_SED_IN, 2.4f);
    // The steps keep part of it suspended (the day at these settings traps
    // all of it); in no class either way.
    if (option == 3) {
      EXPECT_GT(RES_SED(1), 0.0f);
    }
    for (Array1<float>* c : {&RES_GRA, &RES_LAG, &RES_SAN, &RES_SAG, &RES_SIL, &RES_CLA})
      EXPECT_EQ((*c)(1), 0.0f) << c->name();
    for (int k : {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA})
      EXPECT_EQ(VAROUTE(k, kOut), 0.0f) << k;
  }
}

// The seepage waits for the HRUs' next recharge (their aquifer step of the
// day has run), added to what is already waiting; the aquifers themselves
// are not touched.
// A lake that irrigates HRU 1 every day, fed by water at its own
// concentrations, daily and in steps: the water irrigation takes carries
// every load the lake holds at the lake's concentration, so the lake's and
// its outflow's concentrations stay those of the same lake without the
// irrigation; every day's books close with irrigation's share; the HRU
// receives the water alone, as from a reach.
TEST_F(ReservoirTest, IrrigationTakesTheLakesLoadsWithItsWater) {
  struct Pool {
    const char* name;
    float* (*held)();
    int element;  // of the inflow and outflow records
    float* taken;
    float per_m3;  // the lake's (and the inflow's) concentration
  };
  Pool pools[] = {
      {"organic N", [] { return &RES_ORGN(1); }, HYD_ORGN, &RES_IRR_ORGN, 1.2e-3f},
      {"organic P", [] { return &RES_ORGP(1); }, HYD_ORGP, &RES_IRR_ORGP, 2.0e-4f},
      {"nitrate", [] { return &RES_NO3(1); }, HYD_NO3, &RES_IRR_NO3, 2.5e-3f},
      {"ammonium", [] { return &RES_NH3(1); }, HYD_NH3, &RES_IRR_NH3, 3.0e-4f},
      {"nitrite", [] { return &RES_NO2(1); }, HYD_NO2, &RES_IRR_NO2, 5.0e-5f},
      {"mineral P", [] { return &RES_SOLP(1); }, HYD_MINP, &RES_IRR_SOLP, 1.0e-4f},
      {"pesticide", [] { return &LKPST_MASS(1); }, HYD_SOLPST, &RES_IRR_PST, 0.8f},
      {"persistent bacteria", [] { return &RES_BACTP(1); }, HYD_BACTP, &RES_IRR_BACTP, 40.0f},
      {"less persistent bacteria", [] { return &RES_BACTLP(1); }, HYD_BACTLP, &RES_IRR_BACTLP, 90.0f},
      {"metal 1", [] { return &RES_METALS(1, 1); }, HYD_CMTL1, &RES_IRR_METAL1, 2.0e-5f},
      {"metal 3", [] { return &RES_METALS(3, 1); }, HYD_CMTL3, &RES_IRR_METAL3, 7.0e-6f},
      {"oxygen demand", [] { return &RES_CBOD(1); }, HYD_CBOD, &RES_IRR_CBOD, 3.0e-3f},
  };
  const float inflow = 1000.0f, sed = 1.0e-4f;
  // The lake's concentrations after each day (the sediment last), with and
  // without the irrigation.
  auto run = [&](int option, bool irrigating) {
    std::vector<std::vector<double>> days;
    SetUp();
    TIME_STEP_OPTION = option;
    BR1(1) = 0.001f;  // a surface of some 30 ha, without rain, evaporation or seepage
    RES_PVOL(1) = 20000.0f;
    RES_RR(1) = 3000.0f;
    RES_VOL(1) = 100000.0f;
    RES_SED(1) = sed;
    RES_SIL(1) = sed;
    for (Pool& p : pools) *p.held() = p.per_m3 * RES_VOL(1);
    HRU_HA(1) = 10.0f;  // 100 m3 a mm: 2000 m3 delivered, 2500 taken
    IRRSC(1) = 2;
    IRRNO(1) = 1;
    IRR_SCA(1) = 2;
    IRR_NOA(1) = 1;
    IRR_MX(1) = 20.0f;
    IRR_EFF(1) = 0.8f;
    WSTRS_ID(1) = 1;
    STRSW(1) = 0.5f;
    AUTO_WSTR(1) = irrigating ? 0.9f : 0.0f;
    for (int day = 1; day <= 12; ++day) {
      const std::string where = "option " + std::to_string(option) + " day " + std::to_string(day);
      VAROUTE(HYD_FLOW, kIn) = inflow;
      VAROUTE(HYD_TEMP, kIn) = 15.0f;
      VAROUTE(HYD_SED, kIn) = sed * inflow;
      VAROUTE(HYD_SIL, kIn) = sed * inflow;
      for (Pool& p : pools)
        VAROUTE(p.element, kIn) = p.element == HYD_BACTP || p.element == HYD_BACTLP ? p.per_m3 : p.per_m3 * inflow;
      for (int k = 1; k <= 24; ++k) {
        HHVAROUTE(HYD_FLOW, kIn, k) = inflow / 24.0f;
        HHVAROUTE(HYD_SED, kIn, k) = sed * inflow / 24.0f;
      }
      std::vector<double> start;
      for (Pool& p : pools) start.push_back(d(*p.held()));
      const double sed_start = d(RES_VOL(1)) * d(RES_SED(1));
      AIRD(1) = 0.0f;
      ROUTRES();
      EXPECT_FLOAT_EQ(AIRD(1), irrigating ? 20.0f : 0.0f) << where;
      EXPECT_EQ(QIRD(1), 0.0f) << where;
      EXPECT_FLOAT_EQ(RES_IRR_WATER, irrigating ? 2500.0f : 0.0f) << where;
      std::vector<double> conc;
      for (std::size_t i = 0; i < std::size(pools); ++i) {
        const Pool& p = pools[i];
        const bool counts = p.element == HYD_BACTP || p.element == HYD_BACTLP;
        const double in = counts ? d(p.per_m3) * d(inflow) : d(p.per_m3 * inflow);
        const double out = d(VAROUTE(p.element, kOut)) * (counts ? d(RES_FLOW_OUT) : 1.0);
        // The books: what entered and what the lake held leave, are taken
        // by irrigation or stay. The oxygen demand decays besides, at the
        // water's temperature: what survives of what the irrigation left
        // and the inflow brought is the same share with or without it (its
        // concentration is not compared: the lake's decays, the inflow's
        // does not, so a smaller lake is diluted less).
        const double left = out + d(*p.held());
        if (p.element == HYD_CBOD) {
          conc.push_back(left / (start[i] + in - d(*p.taken)));
          continue;
        }
        EXPECT_NEAR(start[i] + in, left + d(*p.taken), 1e-5 * (start[i] + in)) << p.name << " " << where;
        conc.push_back(d(*p.held()) / d(RES_VOL(1)));
      }
      EXPECT_NEAR(sed_start + d(sed * inflow),
                  d(RES_SED_OUT) + d(RES_SED_SETTLED) + d(RES_IRR_SED) + d(RES_VOL(1)) * d(RES_SED(1)),
                  1e-5 * sed_start) << where;
      conc.push_back(d(RES_SED(1)));
      days.push_back(conc);
    }
    return days;
  };
  for (int option : {0, 3}) {
    const auto with = run(option, true), without = run(option, false);
    for (std::size_t day = 0; day < with.size(); ++day)
      for (std::size_t i = 0; i < with[day].size(); ++i)
        EXPECT_NEAR(with[day][i], without[day][i], 1e-5 * without[day][i])
            << (i < std::size(pools) ? pools[i].name : "sediment") << ", option " << option << " day " << day + 1;
  }
}

// A lake of 100,000 m3 whose consumptive use takes 5000 m3 a day and
// returns a fifth of it to the outflow, fed by water at the lake's own
// concentrations, with nothing that settles, reacts or dies off (but the
// oxygen demand's decay), daily and in steps: the water the use keeps
// takes every load at the lake's concentration, so the lake, its outflow
// and the use hold one concentration, the lake's, and every day's books
// close: what the lake held and took in is what left, what the use took
// and what it holds. The last day's use empties the lake.
TEST_F(ReservoirTest, ConsumptiveUseTakesTheLakesLoadsWithItsWater) {
  struct Pool {
    const char* name;
    float* (*held)();
    int element;     // of the inflow record
    float* out;      // released today (null: the outflow record's element)
    float* taken;    // by the use
    float per_m3;    // the lake's and the inflow's concentration
  };
  Pool pools[] = {
      {"organic N", [] { return &RES_ORGN(1); }, HYD_ORGN, &RES_ORGN_OUT, &RES_USE_ORGN, 1.2e-3f},
      {"organic P", [] { return &RES_ORGP(1); }, HYD_ORGP, &RES_ORGP_OUT, &RES_USE_ORGP, 2.0e-4f},
      {"nitrate", [] { return &RES_NO3(1); }, HYD_NO3, &RES_NO3_OUT, &RES_USE_NO3, 2.5e-3f},
      {"ammonium", [] { return &RES_NH3(1); }, HYD_NH3, &RES_NH3_OUT, &RES_USE_NH3, 3.0e-4f},
      {"nitrite", [] { return &RES_NO2(1); }, HYD_NO2, &RES_NO2_OUT, &RES_USE_NO2, 5.0e-5f},
      {"mineral P", [] { return &RES_SOLP(1); }, HYD_MINP, &RES_SOLP_OUT, &RES_USE_SOLP, 1.0e-4f},
      {"pesticide", [] { return &LKPST_MASS(1); }, HYD_SOLPST, nullptr, &RES_USE_PST, 0.8f},
      {"persistent bacteria", [] { return &RES_BACTP(1); }, HYD_BACTP, nullptr, &RES_USE_BACTP, 40.0f},
      {"less persistent bacteria", [] { return &RES_BACTLP(1); }, HYD_BACTLP, nullptr, &RES_USE_BACTLP, 90.0f},
      {"metal 1", [] { return &RES_METALS(1, 1); }, HYD_CMTL1, nullptr, &RES_USE_METAL1, 2.0e-5f},
      {"metal 2", [] { return &RES_METALS(2, 1); }, HYD_CMTL2, nullptr, &RES_USE_METAL2, 4.0e-5f},
      {"metal 3", [] { return &RES_METALS(3, 1); }, HYD_CMTL3, nullptr, &RES_USE_METAL3, 7.0e-6f},
      {"oxygen demand", [] { return &RES_CBOD(1); }, HYD_CBOD, nullptr, &RES_USE_CBOD, 3.0e-3f},
  };
  const float inflow = 1000.0f, sed = 1.0e-4f;
  for (int option : {0, 3}) {
    SetUp();
    TIME_STEP_OPTION = option;
    BR1(1) = 0.001f;  // a surface of some 30 ha, without rain, evaporation or seepage
    RES_PVOL(1) = 20000.0f;
    RES_RR(1) = 3000.0f;
    RES_NSED(1) = 1.0f;  // nothing settles
    RES_VOL(1) = 100000.0f;
    RES_SED(1) = sed;
    RES_SIL(1) = sed;
    WURTNF(1) = 0.2f;
    for (Pool& p : pools) *p.held() = p.per_m3 * RES_VOL(1);
    for (int day = 1; day <= 12; ++day) {
      const std::string where = "option " + std::to_string(option) + " day " + std::to_string(day);
      WURESN(6, 1) = day < 12 ? 5000.0f : 1.0e6f;
      VAROUTE(HYD_FLOW, kIn) = inflow;
      VAROUTE(HYD_TEMP, kIn) = 15.0f;
      VAROUTE(HYD_SED, kIn) = sed * inflow;
      VAROUTE(HYD_SIL, kIn) = sed * inflow;
      for (Pool& p : pools)
        VAROUTE(p.element, kIn) = p.element == HYD_BACTP || p.element == HYD_BACTLP ? p.per_m3 : p.per_m3 * inflow;
      for (int k = 1; k <= 24; ++k) {
        HHVAROUTE(HYD_FLOW, kIn, k) = inflow / 24.0f;
        HHVAROUTE(HYD_SED, kIn, k) = sed * inflow / 24.0f;
      }
      std::vector<double> start;
      for (Pool& p : pools) start.push_back(d(*p.held()));
      const double sed_start = d(RES_VOL(1)) * d(RES_SED(1)), v_start = d(RES_VOL(1));
      ROUTRES();
      const double v = d(RES_VOL(1)), q = d(RES_FLOW_OUT), used = d(RES_USE_WATER);
      // within the rounding of a sum of 24 steps in single precision
      ASSERT_NEAR(used, d(RES_WITHDRAWAL) * 0.8, 2e-6 * v_start) << where;
      ASSERT_GT(used, 3000.0) << where;
      EXPECT_NEAR(v_start + d(inflow), v + q + used, 1e-5 * v_start) << where;
      if (day == 12) {
        EXPECT_EQ(RES_VOL(1), 0.0f) << where;
      }
      for (std::size_t i = 0; i < std::size(pools); ++i) {
        const Pool& p = pools[i];
        const bool counts = p.element == HYD_BACTP || p.element == HYD_BACTLP;
        const double in = counts ? d(p.per_m3) * d(inflow) : d(p.per_m3 * inflow);
        double out = 0.0;
        if (p.out)
          out = d(*p.out);
        else if (p.element == HYD_SOLPST)
          out = d(PST_SOL_OUT) + d(PST_SORB_OUT);
        else
          out = d(VAROUTE(p.element, kOut)) * (counts ? q : 1.0);
        // One concentration: the outflow's, the use's and the lake's (on
        // the day the lake runs dry, the water layer's pesticide passes on
        // as the nearly empty lake's rule has it).
        const double c = out / q;
        if (v > 0.0) {
          EXPECT_NEAR(d(*p.taken) / used, c, 1e-5 * c) << p.name << " " << where;
          EXPECT_NEAR(d(*p.held()) / v, c, 1e-5 * c) << p.name << " " << where;
          if (p.element != HYD_CBOD) {
            EXPECT_NEAR(c, d(p.per_m3), 1e-5 * d(p.per_m3)) << p.name << " " << where;
          }
        }
        if (p.element == HYD_CBOD) continue;  // decays
        EXPECT_NEAR(start[i] + in, out + d(*p.taken) + d(*p.held()), 1e-5 * (start[i] + in)) << p.name << " " << where;
      }
      // The sediment too, with its classes.
      EXPECT_NEAR(d(RES_SED_OUT) / q, d(sed), 1e-5 * d(sed)) << where;
      EXPECT_NEAR(d(RES_USE_SED) / used, d(sed), 1e-5 * d(sed)) << where;
      if (v > 0.0) {
        EXPECT_NEAR(d(RES_SED(1)), d(sed), 1e-5 * d(sed)) << where;
      }
      EXPECT_NEAR(d(RES_SIL_OUT), d(RES_SED_OUT), 1e-5 * d(RES_SED_OUT)) << where;
      EXPECT_NEAR(d(RES_USE_SIL), d(RES_USE_SED), 1e-5 * d(RES_USE_SED)) << where;
      EXPECT_NEAR(sed_start + d(sed * inflow), d(RES_SED_OUT) + d(RES_USE_SED) + v * d(RES_SED(1)),
                  1e-5 * sed_start) << where;
      EXPECT_NEAR(d(RES_SED_SETTLED), 0.0, 1e-5 * sed_start) << where;
    }
  }
}

TEST_F(ReservoirTest, SeepageReachesOnlyTheSubbasinsAquifersAsOneDepth) {
  BR1(1) = 5.0f;
  BR2(1) = 0.0f;
  RES_K(1) = 1.0f;  // 5 ha x 240 = 1200 m3 a day
  RES_VOL(1) = 50000.0f;
  for (int j = 1; j <= 4; ++j) SHALLST(j) = 10.0f;
  SEEP_CARRY(4) = 0.5f;
  ROUTRES();
  ASSERT_FLOAT_EQ(RES_SEEP, 1200.0f);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(SHALLST(j), 10.0f) << j;
  EXPECT_EQ(SEEP_CARRY(1), 0.0f);
  EXPECT_EQ(SEEP_CARRY(2), 0.0f);
  EXPECT_FLOAT_EQ(SEEP_CARRY(3), 0.3f);  // 1200 m3 over 400 ha
  EXPECT_FLOAT_EQ(SEEP_CARRY(4), 0.8f);
  const double added = d(SEEP_CARRY(3)) * d(HRU_HA(3)) * 10.0 + (d(SEEP_CARRY(4)) - 0.5) * d(HRU_HA(4)) * 10.0;
  EXPECT_NEAR(added, d(RES_SEEP), 0.5);
}

// Open water runs no aquifer step: the seepage reaches only the subbasin's
// land HRUs, as one depth over them; a subbasin of open water alone keeps
// it as the reservoir's reported loss, and no HRU holds any waiting.
TEST_F(ReservoirTest, SeepageSkipsOpenWaterAndStaysALossWithoutAnAquifer) {
  CPNM(1) = "WATR";
  struct Case {
    const char* what;
    int plant3, plant4;
    float carry3, carry4;
  };
  const Case cases[] = {
      {"HRU 3 open water", 1, 0, 0.0f, 1200.0f / 3000.0f},  // 1200 m3 over HRU 4's 300 ha
      {"both open water", 1, 1, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BR1(1) = 5.0f;
    BR2(1) = 0.0f;
    RES_K(1) = 1.0f;  // 1200 m3 a day
    RES_VOL(1) = 50000.0f;
    SEEP_CARRY(3) = SEEP_CARRY(4) = 0.0f;
    IDPLT(3) = c.plant3;
    IDPLT(4) = c.plant4;
    ROUTRES();
    ASSERT_FLOAT_EQ(RES_SEEP, 1200.0f);
    EXPECT_EQ(SEEP_CARRY(3), c.carry3);
    EXPECT_FLOAT_EQ(SEEP_CARRY(4), c.carry4);
    // The lake lost the seepage all the same.
    EXPECT_LE(RES_VOL(1), 50000.0f - 1200.0f + 0.01f);
  }
}

TEST_F(ReservoirTest, ReservoirNotYetBuiltPassesItsInflowThroughDayAndSteps) {
  TIME_STEP_OPTION = 3;
  IYRES(1) = 2001;
  MORES(1) = 7;
  BR1(1) = 5.0f;
  BR2(1) = 0.0f;
  RES_K(1) = 1.0f;
  RES_VOL(1) = 50000.0f;
  SHALLST(3) = 10.0f;
  for (int e = 1; e <= 33; ++e) VAROUTE(e, kIn) = static_cast<float>(e);
  for (int k = 1; k <= 24; ++k) HHVAROUTE(HYD_FLOW, kIn, k) = 100.0f + static_cast<float>(k);
  VARTRAN(HYD_FLOW, 1) = 1000.0f;  // transferred water joins the inflow first
  VARTRAN(HYD_TEMP, 1) = 6.0f;
  ROUTRES();
  EXPECT_EQ(VAROUTE(HYD_FLOW, kOut), 1002.0f);
  // The water of the mixture at its temperature.
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, kOut), (1.0f * 2.0f + 6.0f * 1000.0f) / 1002.0f);
  for (int e = 1; e <= 33; ++e) {
    if (e == HYD_FLOW || e == HYD_TEMP) continue;
    // The transferred water carries no bacteria: it dilutes the inflow's.
    if (e == HYD_BACTP || e == HYD_BACTLP) {
      EXPECT_FLOAT_EQ(VAROUTE(e, kOut), static_cast<float>(e) * 2.0f / 1002.0f) << e;
      continue;
    }
    EXPECT_EQ(VAROUTE(e, kOut), static_cast<float>(e)) << e;
  }
  // It arrives evenly over the day's steps.
  for (int k = 1; k <= 24; ++k)
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, kOut, k), 100.0f + static_cast<float>(k) + 1000.0f / 24.0f);
  EXPECT_EQ(RES_VOL(1), 50000.0f);
  EXPECT_EQ(SHALLST(3), 10.0f);
  EXPECT_EQ(SEEP_CARRY(3), 0.0f);
  EXPECT_EQ(VARTRAN(HYD_FLOW, 1), 0.0f);
  const struct {
    int year, month;
    bool runs;
  } calendar[] = {{2001, 6, false}, {2001, 7, true}, {2002, 1, true}, {2000, 12, false}};
  for (const auto& c : calendar) {
    CUR_YEAR = c.year;
    CUR_MONTH = c.month;
    RES_VOL(1) = 50000.0f;
    ROUTRES();
    EXPECT_EQ(RES_VOL(1) != 50000.0f, c.runs) << c.year << "/" << c.month;
  }
}

// A lake drawn down by its release rule (or its monthly minimum) lets each
// load go at the concentration of the water it was mixed in, the water that
// stays and the water released, daily and in steps: 100000 m3 at 8 mg/m3 of
// pesticide take 20000 m3 at 10 mg/m3, both at 50 g/m3 of sediment, and
// release about 62 % of the 120000 m3 (the targets in steps less): the
// pesticide leaves at 1e6 / 120000 = 8.333 mg/m3, below the 10 mg/m3 that
// entered, a third of it sorbed (Koc 0.01 m3/g at 50 g/m3); so do the
// nutrients, metals and bacteria held and brought in the same proportions
// (8 to 2). Nothing decays, settles, seeps or evaporates.
TEST_F(ReservoirTest, ADrawnDownLakeReleasesEachLoadAtItsMixedConcentration) {
  struct Rule {
    int rule;
    const char* name;
  };
  const Rule rules[] = {{1, "measured monthly"}, {2, "target storage"}, {3, "measured daily"},
                        {4, "fraction target"},  {0, "monthly minimum"}};
  for (const int option : {0, 3}) {
    for (const Rule& r : rules) {
      SCOPED_TRACE(testing::Message() << "option " << option << ", " << r.name);
      TIME_STEP_OPTION = option;
      IRESCO(1) = r.rule;
      BR1(1) = 0.001f;  // a surface for the pesticide's layers: 31.6 ha at 100000 m3
      EVRSV(1) = 0.0f;
      RES_K(1) = 0.0f;
      NDTARGR(1) = 1;
      RES_OUT(1, 6, 1) = r.rule == 1 ? 74400.0f : 0.0f;
      STARG(6, 1) = r.rule == 2 ? 45600.0f : 0.0f;
      STARG_FPS(1) = 45600.0f;
      OFLOWMN(6, 1) = r.rule == 0 ? 74400.0f : 0.0f;
      if (r.rule == 3) {
        io::reservoir_daily_outflow_file(1).close();
        outflow_file(std::vector<std::string>(24, "   0.861"));  // 74390 m3 a day
      }
      RES_VOL(1) = 100000.0f;
      RES_SED(1) = 5.0e-5f;
      RES_SIL(1) = 5.0e-5f;
      LKPST_KOC(1) = 0.01f;
      LKPST_MASS(1) = 800000.0f;
      LKSPST_MASS(1) = 0.0f;
      RES_NO3(1) = 80.0f;
      RES_METALS(1, 1) = 80.0f;
      RES_BACTP(1) = 8.0e7f;
      for (int e = 1; e <= 33; ++e) VAROUTE(e, kIn) = 0.0f;
      VAROUTE(HYD_FLOW, kIn) = 20000.0f;
      VAROUTE(HYD_SED, kIn) = 1.0f;
      VAROUTE(HYD_SIL, kIn) = 1.0f;
      VAROUTE(HYD_SOLPST, kIn) = 150000.0f;
      VAROUTE(HYD_SORPST, kIn) = 50000.0f;
      VAROUTE(HYD_NO3, kIn) = 20.0f;
      VAROUTE(HYD_CMTL1, kIn) = 20.0f;
      VAROUTE(HYD_BACTP, kIn) = 1000.0f;  // per m3: 2e7
      for (int k = 1; k <= 24; ++k) {
        HHVAROUTE(HYD_FLOW, kIn, k) = 20000.0f / 24.0f;
        HHVAROUTE(HYD_SED, kIn, k) = 1.0f / 24.0f;
      }
      ROUTRES();
      const double q = d(RES_FLOW_OUT), w = d(RES_VOL(1)) + q;
      ASSERT_NEAR(w, 120000.0, 1.0);  // the steps' sums round
      const bool step_target = option == 3 && (r.rule == 2 || r.rule == 4);
      ASSERT_GT(q / w, step_target ? 0.3 : 0.6);  // drawn down
      const double pest = d(PST_SOL_OUT) + d(PST_SORB_OUT);
      EXPECT_NEAR(pest / q, 1.0e6 / w, 1e-4);
      EXPECT_LE(pest / q, 10.0);
      EXPECT_NEAR(d(LKPST_CONC(1)), 1.0e6 / w, 1e-4);
      EXPECT_NEAR(d(LKPST_MASS(1)) + pest, 1.0e6, 0.5);
      // The sorbed share: Koc x 50 g/m3 = 0.5, so a third of the pesticide.
      EXPECT_NEAR(d(PST_SORB_OUT) / pest, 1.0 / 3.0, 1e-5);
      EXPECT_NEAR(d(VAROUTE(HYD_NO3, kOut)) / q, 100.0 / w, 1e-9);
      EXPECT_NEAR(d(VAROUTE(HYD_CMTL1, kOut)) / q, 100.0 / w, 1e-9);
      EXPECT_NEAR(d(VAROUTE(HYD_BACTP, kOut)), 1.0e8 / w, 1e-2);
      EXPECT_NEAR(d(VAROUTE(HYD_SED, kOut)) / q, 6.0 / w, 1e-10);
    }
  }
}

// A lake that releases no water hands on no metal, in its day or its steps:
// it holds the metals with its water and lets them go at its concentration
// with the next water it releases (the seepage takes its share too). Three
// days: 6 kg of metal 1 with 1000 m3 into a lake of 1e6 m3 that releases
// nothing, then nothing in, then 86400 m3 let out.
TEST_F(ReservoirTest, ALakeThatReleasesNoWaterHandsOnNoMetal) {
  TIME_STEP_OPTION = 3;
  IRESCO(1) = 5;
  RES_VOL(1) = 1.0e6f;
  RES_SED(1) = 0.0f;
  for (int day = 1; day <= 3; ++day) {
    SCOPED_TRACE(day);
    for (int e = 1; e <= 33; ++e) VAROUTE(e, kIn) = 0.0f;
    if (day == 1) {
      VAROUTE(HYD_FLOW, kIn) = 1000.0f;
      VAROUTE(HYD_CMTL1, kIn) = 6.0f;
    }
    OFLOWMN(6, 1) = day == 3 ? 86400.0f : 0.0f;
    const float before = RES_METALS(1, 1);
    ROUTRES();
    if (day < 3) {
      ASSERT_EQ(RES_FLOW_OUT, 0.0f);
      EXPECT_EQ(VAROUTE(HYD_CMTL1, kOut), 0.0f);
      for (int k = 1; k <= 24; ++k) EXPECT_EQ(HHVAROUTE(HYD_CMTL1, kOut, k), 0.0f) << k;
      const float held = before + (day == 1 ? 6.0f : 0.0f);
      EXPECT_LE(RES_METALS(1, 1), held);
      EXPECT_GT(RES_METALS(1, 1), 0.9f * held);
    } else {
      ASSERT_FLOAT_EQ(RES_FLOW_OUT, 86400.0f);
      EXPECT_NEAR(VAROUTE(HYD_CMTL1, kOut) / 86400.0f, RES_METALS(1, 1) / RES_VOL(1), 1e-9f);
      EXPECT_LE(VAROUTE(HYD_CMTL1, kOut) + RES_METALS(1, 1), before);
      EXPECT_GT(VAROUTE(HYD_CMTL1, kOut), 0.0f);
    }
  }
}

TEST_F(ReservoirTest, OutflowRecordCarriesTheReservoirsDayAndEqualStepShares) {
  TIME_STEP_OPTION = 3;
  IRESCO(1) = 5;
  OFLOWMN(6, 1) = 86400.0f;
  RES_VOL(1) = 1.0e6f;
  RES_SED(1) = 0.0f;
  for (int e = 1; e <= 33; ++e) VAROUTE(e, kIn) = static_cast<float>(e);
  VAROUTE(HYD_BACTP, kIn) = 2000.0f;
  VAROUTE(HYD_SED, kIn) = 0.0f;
  for (int k = 1; k <= 24; ++k) HHVAROUTE(HYD_SURQ, kOut, k) = 7.0f;
  ROUTRES();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, kOut), 86400.0f);
  // The bacteria and the metals leave at the lake's concentration.
  EXPECT_GT(VAROUTE(HYD_BACTP, kOut), 0.0f);
  EXPECT_NEAR(VAROUTE(HYD_BACTP, kOut), RES_BACTP(1) / RES_VOL(1), 1e-5f * VAROUTE(HYD_BACTP, kOut));
  const float metal = VAROUTE(HYD_CMTL2, kOut);
  EXPECT_GT(metal, 0.0f);
  EXPECT_NEAR(metal / 86400.0f, RES_METALS(2, 1) / RES_VOL(1), 1e-5f * metal / 86400.0f);
  EXPECT_NEAR(metal + RES_METALS(2, 1), 21.0f, 1e-5f * 21.0f);
  for (int e : {HYD_SPARE8, HYD_SURQ, HYD_LATQ, HYD_TILEQ, HYD_GWQ, HYD_SAN})
    EXPECT_EQ(VAROUTE(e, kOut), 0.0f) << e;
  for (int k = 1; k <= 24; ++k) {
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, kOut, k), 3600.0f);
    EXPECT_EQ(HHVAROUTE(HYD_BACTP, kOut, k), VAROUTE(HYD_BACTP, kOut));  // a concentration, unchanged
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_CMTL2, kOut, k), metal / 24.0f);
    EXPECT_EQ(HHVAROUTE(HYD_SAN, kOut, k), 0.0f);  // the reservoir's classes, not the inflow's
    EXPECT_EQ(HHVAROUTE(HYD_SURQ, kOut, k), 7.0f);
  }
  // Daily routing leaves the step records alone.
  TIME_STEP_OPTION = 1;
  ROUTRES();
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, kOut, 1), 3600.0f);
}

// The released water leaves at the inflow's temperature, transferred water
// mixed in (without inflow, at
// 0.75 x air + 5 of the reservoir's subbasin: air 11 deg C over HRUs 3 and 4,
// water 13.25 deg C), never below 0.1 deg C, and saturated with oxygen at
// that temperature (14.6 mg/L at most, at the floor). The oxygen demand it
// receives joins the lake's pool, which decays for the day at 0.23 per day x
// 1.047^(T - 20) and releases the outflow's share of the water present
// (volume + outflow). The step records carry the temperature and equal shares
// of the loads.
TEST_F(ReservoirTest, ReleasedWaterTakesTheInflowsTemperatureAndTheLakesDemandAndIsSaturated) {
  HRU_FR(3) = 0.1f;
  HRU_FR(4) = 0.3f;
  IRESCO(1) = 5;
  OFLOWMN(6, 1) = 86400.0f;  // 86400 m3 leave every day
  const struct {
    const char* day;
    float water, temp_in, cbod, tran_water, tran_temp, tran_cbod, air;  // m3, deg C, kg, m3, deg C, kg, deg C
    float temperature, saturation;                           // deg C, mg/L
  } cases[] = {
      {"inflow of 2 mg/L", 20000.0f, 14.0f, 40.0f, 0.0f, 0.0f, 0.0f, 11.0f, 14.0f, 10.30591f},
      {"no inflow", 0.0f, 14.0f, 0.0f, 0.0f, 0.0f, 0.0f, 11.0f, 13.25f, 10.47820f},
      {"a trace brings no temperature", 0.05f, 14.0f, 1.0f, 0.0f, 0.0f, 0.0f, 11.0f, 13.25f, 10.47820f},
      // Transferred water brings its demand and its temperature.
      {"transferred water only", 0.0f, 14.0f, 0.0f, 5000.0f, 9.0f, 10.0f, 11.0f, 9.0f, 11.55990f},
      {"inflow and transferred water", 15000.0f, 14.0f, 20.0f, 5000.0f, 6.0f, 20.0f, 11.0f, 12.0f,
       10.77707f},
      {"inflow below freezing", 20000.0f, -4.0f, 40.0f, 0.0f, 0.0f, 0.0f, 11.0f, 0.1f, 14.57969f},
      {"no inflow on a day of frost", 0.0f, 14.0f, 0.0f, 0.0f, 0.0f, 0.0f, -20.0f, 0.1f, 14.57969f},
  };
  for (int option : {0, 3}) {
    for (const auto& c : cases) {
      TIME_STEP_OPTION = option;
      TMPAV(3) = c.air - 3.0f;
      TMPAV(4) = c.air + 1.0f;
      // Each case is a day of its own: its stream temperature is worked out anew.
      for (int s = SUB_STREAM_TMP.lbound(1); s <= SUB_STREAM_TMP.ubound(1); ++s) SUB_STREAM_TMP(s) = 0.0f;
      RES_VOL(1) = 1.0e6f;
      RES_CBOD(1) = 0.0f;
      for (int e = 1; e <= 33; ++e) VAROUTE(e, kIn) = 0.0f;
      VAROUTE(HYD_FLOW, kIn) = c.water;
      VAROUTE(HYD_TEMP, kIn) = c.temp_in;
      VAROUTE(HYD_CBOD, kIn) = c.cbod;
      VARTRAN(HYD_FLOW, 1) = c.tran_water;
      VARTRAN(HYD_TEMP, 1) = c.tran_temp;
      VARTRAN(HYD_CBOD, 1) = c.tran_cbod;
      for (int k = 1; k <= 24; ++k) HHVAROUTE(HYD_FLOW, kIn, k) = c.water / 24.0f;
      ROUTRES();
      const std::string where = std::string(c.day) + ", option " + std::to_string(option);
      ASSERT_FLOAT_EQ(VAROUTE(HYD_FLOW, kOut), 86400.0f) << where;
      EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, kOut), c.temperature) << where;
      const double in = d(c.cbod) + d(c.tran_cbod);
      const double kept = in * std::exp(-0.23 * std::pow(1.047, d(c.temperature) - 20.0));
      const double volume = 1.0e6 + d(c.water) + d(c.tran_water) - 86400.0;
      const double released = kept * 86400.0 / (volume + 86400.0);
      EXPECT_NEAR(d(VAROUTE(HYD_CBOD, kOut)), released, 1e-5 * in + 1e-9) << where;
      EXPECT_NEAR(d(RES_CBOD(1)), kept - released, 1e-5 * in + 1e-9) << where;
      EXPECT_NEAR(VAROUTE(HYD_DOX, kOut), c.saturation * 86.4f, 0.005f * 86.4f) << where;
      EXPECT_EQ(VAROUTE(HYD_DOX, kOut), oxygen_saturation_stream(c.temperature) * 86400.0f / 1000.0f)
          << where;
      if (option != 3) continue;
      for (int k = 1; k <= 24; ++k) {
        EXPECT_EQ(HHVAROUTE(HYD_TEMP, kOut, k), VAROUTE(HYD_TEMP, kOut)) << where;
        EXPECT_EQ(HHVAROUTE(HYD_CBOD, kOut, k), VAROUTE(HYD_CBOD, kOut) / 24.0f) << where;
        EXPECT_EQ(HHVAROUTE(HYD_DOX, kOut, k), VAROUTE(HYD_DOX, kOut) / 24.0f) << where;
      }
    }
  }
}

// The lake's oxygen-demand pool, day by day (hand-computed from first-order
// decay at 0.23 per day at 20 deg C, 1.047^(T - 20), and the release of the
// share outflow / (volume + outflow)): a drawdown releases a larger share but
// never more than the pool, a reservoir below 1 m3 lets the whole pool go
// with any outflow or keeps it without one.
TEST_F(ReservoirTest, OxygenDemandPoolDecaysAndReleasesItsShare) {
  const struct {
    const char* day;
    float pool, inflow, volume, outflow, temperature;
  } cases[] = {
      {"a lake at 20 deg C", 0.0f, 100.0f, 1.0e6f, 1.0e5f, 20.0f},
      {"a cold lake decays slower", 50.0f, 100.0f, 1.0e6f, 1.0e5f, 0.1f},
      {"a warm lake", 50.0f, 0.0f, 1.0e6f, 1.0e5f, 28.0f},
      {"drawdown", 500.0f, 10.0f, 1.0e4f, 2.0e6f, 15.0f},
      {"no outflow", 80.0f, 20.0f, 5.0e5f, 0.0f, 10.0f},
      {"below 1 m3 with outflow", 30.0f, 5.0f, 0.5f, 300.0f, 10.0f},
      {"below 1 m3 without outflow", 30.0f, 5.0f, 0.5f, 0.0f, 10.0f},
      {"empty, nothing received", 0.0f, 0.0f, 0.0f, 0.0f, 10.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    float pool = c.pool;
    const float released =
        reservoir::cbod_pool_day(pool, c.inflow, c.volume, c.outflow, c.temperature);
    const double rate = 0.23 * std::pow(1.047, d(c.temperature) - 20.0);
    const double kept = (d(c.pool) + d(c.inflow)) * std::exp(-rate);
    double share = 0.0;
    if (c.outflow > 0.0f) share = c.volume < 1.0f ? 1.0 : d(c.outflow) / (d(c.volume) + d(c.outflow));
    EXPECT_NEAR(d(released), kept * share, 1e-5 * kept + 1e-9);
    EXPECT_NEAR(d(pool), kept * (1.0 - share), 1e-5 * kept + 1e-9);
    EXPECT_LE(released, c.pool + c.inflow);
    EXPECT_GE(pool, 0.0f);
  }
}

// The lake's bacteria pool, day by day (hand-computed: the in-stream
// die-off rate at 20 deg C times 1.07^(T - 20) for a day, then the shares
// outflow / (volume + outflow + seepage) and seepage / (volume + outflow +
// seepage) of what survives): the seepage takes its share with its water,
// a reservoir below 1 m3 lets the whole pool go with its outflow and its
// seepage, and nothing leaves that was not in the pool.
TEST_F(ReservoirTest, BacteriaPoolDiesOffAndLeavesWithTheOutflowAndTheSeepage) {
  const struct {
    const char* day;
    float pool, inflow, volume, outflow, seepage, rate, temperature;
  } cases[] = {
      {"a lake at 20 deg C", 0.0f, 1.0e9f, 1.0e6f, 5.0e4f, 0.0f, 0.4f, 20.0f},
      {"a cold lake dies off slower", 2.0e8f, 1.0e9f, 1.0e6f, 5.0e4f, 0.0f, 0.4f, 4.0f},
      {"seepage takes its share", 2.0e8f, 1.0e9f, 1.0e6f, 5.0e4f, 2.0e4f, 0.8f, 15.0f},
      {"seepage without outflow", 2.0e8f, 0.0f, 1.0e6f, 0.0f, 2.0e4f, 0.8f, 15.0f},
      {"below 1 m3", 3.0e6f, 1.0e5f, 0.5f, 300.0f, 100.0f, 0.4f, 10.0f},
      {"below 1 m3 without outflow or seepage", 3.0e6f, 1.0e5f, 0.5f, 0.0f, 0.0f, 0.4f, 10.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.day);
    float pool = c.pool;
    const reservoir::PoolRelease p =
        reservoir::bacteria_pool_day(pool, c.inflow, c.volume, c.outflow, c.seepage, c.rate, c.temperature);
    const double alive = (d(c.pool) + d(c.inflow)) * std::exp(-d(c.rate) * std::pow(1.07, d(c.temperature) - 20.0));
    const double water = (c.volume < 1.0f ? 0.0 : d(c.volume)) + d(c.outflow) + d(c.seepage);
    const double out = water > 0.0 ? alive * d(c.outflow) / water : 0.0;
    const double seep = water > 0.0 ? alive * d(c.seepage) / water : 0.0;
    EXPECT_NEAR(d(p.released), out, 1e-5 * alive);
    EXPECT_NEAR(d(p.seeped), seep, 1e-5 * alive);
    EXPECT_NEAR(d(pool), alive - out - seep, 1e-5 * alive);
    EXPECT_LE(d(p.released) + d(p.seeped) + d(pool), d(c.pool) + d(c.inflow));
  }
}

// Over a year of a lake with weeks of residence, fed at a steady 2 mg/L and
// drawn down in autumn: it releases less demand than it receives, at a
// concentration below its inflow's, and releases none it did not receive.
// Its bacteria die off over the residence: until the drawdown empties it, it
// hands on less than a fifth of those it receives, at its own concentration
// (a day of a hundredfold inflow does not pass through), and over the year
// never more than it received.
TEST_F(ReservoirTest, LakeReleasesLessOxygenDemandThanItReceives) {
  RCH_BACTP_DIEOFF = 0.4f;
  RCH_BACTLP_DIEOFF = 0.8f;
  RES_BACTP(1) = RES_BACTLP(1) = 0.0f;
  double bact_in[2] = {0.0, 0.0}, bact_out[2] = {0.0, 0.0};
  double full_in[2] = {0.0, 0.0}, full_out[2] = {0.0, 0.0};  // before the drawdown
  HRU_FR(3) = 0.1f;
  HRU_FR(4) = 0.3f;
  IRESCO(1) = 5;
  RES_VOL(1) = 1.0e6f;
  RES_CBOD(1) = 0.0f;
  double received = 0.0, released = 0.0;
  float largest_conc = 0.0f;
  for (int day = 1; day <= 365; ++day) {
    CUR_MONTH = 1 + (day - 1) / 31 % 12;
    TMPAV(3) = TMPAV(4) = -10.0f + 30.0f * std::sin(3.14159f * static_cast<float>(day) / 365.0f);
    OFLOWMN(CUR_MONTH, 1) = CUR_MONTH >= 9 ? 120000.0f : 40000.0f;
    for (int e = 1; e <= 33; ++e) VAROUTE(e, kIn) = 0.0f;
    const float water = day % 7 == 0 ? 0.0f : 45000.0f;
    VAROUTE(HYD_FLOW, kIn) = water;
    VAROUTE(HYD_TEMP, kIn) = 0.75f * TMPAV(3) + 5.0f;
    VAROUTE(HYD_CBOD, kIn) = water * 2.0e-3f;
    const float spike = day % 30 == 0 ? 100.0f : 1.0f;
    VAROUTE(HYD_BACTP, kIn) = 1.0e4f * spike;  // count per m3
    VAROUTE(HYD_BACTLP, kIn) = 1.0e5f * spike;
    ROUTRES();
    received += d(VAROUTE(HYD_CBOD, kIn));
    released += d(VAROUTE(HYD_CBOD, kOut));
    const float out = VAROUTE(HYD_FLOW, kOut);
    for (int b = 0; b < 2; ++b) {
      const int e = b == 0 ? HYD_BACTP : HYD_BACTLP;
      const float pool = b == 0 ? RES_BACTP(1) : RES_BACTLP(1);
      bact_in[b] += d(VAROUTE(e, kIn)) * d(water);
      bact_out[b] += d(VAROUTE(e, kOut)) * d(out);
      if (CUR_MONTH < 9) {
        full_in[b] += d(VAROUTE(e, kIn)) * d(water);
        full_out[b] += d(VAROUTE(e, kOut)) * d(out);
      }
      ASSERT_LE(bact_out[b] + d(pool), bact_in[b] * (1.0 + 1e-5)) << day;
      // The lake's concentration: what it holds over its water (an emptied
      // lake lets all it held go).
      if (RES_VOL(1) >= 1.0f) {
        ASSERT_NEAR(VAROUTE(e, kOut), pool / RES_VOL(1), 1e-5f * VAROUTE(e, kOut) + 1e-9f) << day;
      } else {
        ASSERT_EQ(pool, 0.0f) << day;
      }
      if (spike > 1.0f && CUR_MONTH < 9) {  // before the drawdown empties the lake
        ASSERT_LT(VAROUTE(e, kOut), 0.2f * VAROUTE(e, kIn)) << day;
      }
    }
    if (VAROUTE(HYD_FLOW, kOut) > 0.0f)
      largest_conc = std::max(largest_conc, 1000.0f * VAROUTE(HYD_CBOD, kOut) / VAROUTE(HYD_FLOW, kOut));
    ASSERT_GE(VAROUTE(HYD_TEMP, kOut), 0.1f) << day;
  }
  EXPECT_GT(released, 0.0);
  EXPECT_LT(released + d(RES_CBOD(1)), received);
  EXPECT_LT(largest_conc, 2.0f);
  for (int b = 0; b < 2; ++b) {
    EXPECT_GT(full_out[b], 0.0) << b;
    EXPECT_LT(full_out[b], 0.2 * full_in[b]) << b;
    EXPECT_LT(bact_out[b], bact_in[b]) << b;
  }
}

// A reservoir above a reach with the second in-stream formulation: the reach
// takes in the released water's temperature, demand and oxygen, and without
// algae its oxygen stays at or below saturation; the water stored in the
// reach reacts at the reach's temperature, which the released water sets.
TEST_F(ReservoirTest, ReachBelowTakesTheReleasedWaterAndStaysAtOrBelowSaturation) {
  // Reach 1 drains subbasin 1 (HRUs 1 and 2), at 1 m3/s of release.
  HRU_FR(1) = 0.3f;
  HRU_FR(2) = 0.3f;
  HRU_FR(3) = 0.1f;
  HRU_FR(4) = 0.3f;
  for (int j = 1; j <= 4; ++j) TMPAV(j) = 2.0f;  // air colder than the inflow
  DAYL(1) = 12.0f;
  HRU_RA(1) = 20.0f;
  IRESCO(1) = 5;
  OFLOWMN(6, 1) = 86400.0f;
  RES_VOL(1) = 1.0e6f;
  CH_W(2, 1) = 10.0f;
  CH_D(1) = 1.0f;
  CHSIDE(1) = 2.0f;
  CH_N(2, 1) = 0.05f;
  CH_S(2, 1) = 0.0002f;
  CH_L2(1) = 60.0f;  // a slow reach that holds part of the day's water
  ALPHA_BNKE(1) = 1.0f;
  TTCOEF(1);
  INSTREAM_QUALITY_OPTION = 2;
  CHLA_ALGAE_RATIO = 50.0f;
  LIGHT_EXT_BASE = 1.0f;
  ALGAE_N_HALFSAT = 0.02f;
  ALGAE_P_HALFSAT = 0.025f;
  ALGAE_LIGHT_SAT = 0.75f;
  RK1(1) = 0.5f;  // demand decays and takes oxygen
  RK2(1) = 0.8f;  // reaeration
  RK4(1) = 2.0f;  // benthic demand
  const int kReachOut = 3;
  for (int day = 1; day <= 10; ++day) {
    const float water = 30000.0f + 5000.0f * static_cast<float>(day % 3);
    VAROUTE(HYD_FLOW, kIn) = water;
    VAROUTE(HYD_TEMP, kIn) = 16.0f;
    VAROUTE(HYD_CBOD, kIn) = water * 3.0e-3f;  // 3 mg/L
    CMD_NUM1 = 1;
    CMD_NUM2 = kIn;
    CMD_HYD_OUT = kOut;
    ROUTRES();
    const float released_cbod = VAROUTE(HYD_CBOD, kOut);
    EXPECT_LT(released_cbod, 86400.0f * 3.0e-3f);  // below the inflow's 3 mg/L
    const float reach_temp_before = WATTEMP(1);
    CMD_NUM2 = kOut;
    CMD_HYD_OUT = kReachOut;
    try {
      ROUTE();
    } catch (const FatalError& e) {
      FAIL() << e.message;
    }
    const std::string where = "day " + std::to_string(day);
    // The reach's inflow, as it prints it: the release's demand and
    // oxygen (kg), the lake's and saturation at 16 deg C.
    EXPECT_EQ(RCHDY(22, 1), released_cbod) << where;
    EXPECT_NEAR(RCHDY(24, 1), 9.87047f * 86.4f, 0.005f * 86.4f) << where;
    // The mixed temperature: the release at 16 deg C and the stored water at
    // the reach's temperature (0.1 deg C before the first day).
    const float stored = RCH_STOR_START;
    const float before = reach_temp_before > 0.0f ? reach_temp_before : 0.1f;
    EXPECT_FLOAT_EQ(WATTEMP(1), (16.0f * 86400.0f + before * stored) / (86400.0f + stored)) << where;
    EXPECT_GT(RCH_DOX(1), 0.9f * oxygen_saturation_stream(WATTEMP(1))) << where;
    if (day > 1) {
      // The stored water reacted at the temperature the release gave it.
      EXPECT_GT(stored, 1000.0f) << where;
      EXPECT_EQ(DOX_SATURATION, oxygen_saturation_stream(before)) << where;
      EXPECT_LE(RCH_DOX(1), DOX_SATURATION) << where;
    }
  }
  EXPECT_NEAR(WATTEMP(1), 16.0f, 1e-3f);
}

TEST_F(ReservoirTest, StartUpRefusesAReservoirInASubbasinWithoutArea) {
  ICODES(1) = 3;
  IHOUTS(1) = kOut;
  INUM1S(1) = 1;
  INUM2S(1) = kIn;
  SUB_KM(1) = 2.0f;
  SUB_KM(2) = 0.0f;
  WATERSHED_KM2 = 2.0f;
  HRU_COUNT = 0;
  const std::string msg = fatal_message([] { RTEINIT(); });
  EXPECT_NE(msg.find("reservoir 1"), std::string::npos) << msg;
  EXPECT_NE(msg.find("no area"), std::string::npos) << msg;
  RES_SUB(1) = 3;  // beyond the subbasins read
  EXPECT_NE(fatal_message([] { RTEINIT(); }).find("subbasin 3"), std::string::npos);
}

}  // namespace
