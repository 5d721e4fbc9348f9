// In-stream water quality of a reach on the daily step: the temperature
// adjustment and oxygen saturation, mixing without transformations, the
// QUAL2E day with its output.wql line, the second formulation, bacteria
// (daily and step by step) and the routed pesticide with its bed layer.
#include <gtest/gtest.h>

#include <bit>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal.hpp"
#include "base/theta.hpp"
#include "input/ttcoef.hpp"
#include "io/format.hpp"
#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "routing/instream_quality.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/reach_day.hpp"
#include "routing/routing.hpp"
#include "sample_variant.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class InstreamQuality : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 3, .subbasin = 2, .reach = 2, .hyd_store = 4, .steps = 48});
    TIME_STEP_OPTION = 0;
    CUR_MONTH = 1;
    STEPS_PER_DAY = 24;
    TIME_STEP_MINUTES = 60;
    CHLA_ALGAE_RATIO = 50.0f;
    LIGHT_EXT_BASE = 1.0f;
    ALGAE_N_HALFSAT = 0.02f;
    ALGAE_P_HALFSAT = 0.025f;
    ALGAE_LIGHT_SAT = 0.75f;
    PAR_FRAC = 0.5f;
    ALGAE_GROWTH_MAX = 2.0f;
    ALGAE_RESP_RATE = 0.1f;
    ALGAE_N_FRAC = 0.08f;
    ALGAE_P_FRAC = 0.015f;
    ALGAE_O2_PROD = 1.6f;
    ALGAE_O2_RESP = 2.0f;
    NH3_OX_O2 = 3.5f;
    NO2_OX_O2 = 1.07f;
    ALGAE_NH3_PREF = 0.5f;
    BACT_TEMP_ADJ = 1.07f;
    CMD_NUM1 = 1;
    CMD_NUM2 = 2;
    CMD_HYD_OUT = 3;
    CMD_REAL1 = 0.0f;
    // Reach 1 drains subbasin 1, a whole 100 ha watershed of one HRU at 20
    // deg C (water at 20 deg C).
    WATERSHED_HA = 100.0f;
    SUB_FR(1) = 1.0f;
    HRU1(1) = 1;
    HRUTOT(1) = 1;
    HRU_FR(1) = 1.0f;
    TMPAV(1) = 20.0f;
    DAYL(1) = 12.0f;
    HRU_RA(1) = 20.0f;
    RCH_FLOW_OUT = 10000.0f;
    RCH_DEPTH = 1.0f;
    RCH_TRAVEL_TIME = 24.0f;
  }
  void TearDown() override {
    io::WQ_OUT_FILE.close();
    set_fatal_throws(false);
    reset_state();
  }
  // The inflow store's daily and step records emptied.
  static void clear_inflow() {
    for (int k = 1; k <= HYD_VAR_MAX; ++k) {
      VAROUTE(k, 2) = 0.0f;
      for (int i = 1; i <= STEPS_PER_DAY; ++i) HHVAROUTE(k, 2, i) = 0.0f;
    }
  }
  static void inflow(float water, int element = HYD_FLOW, float load = 0.0f) {
    VAROUTE(HYD_FLOW, 2) = water;
    if (element != HYD_FLOW) VAROUTE(element, 2) = load;
  }
  // Reach 1 as a small sealed channel of `length` km (10 m wide, 1 m deep,
  // no bed loss, no evaporation, no sediment routine), its travel-time
  // coefficients set.
  static void small_sealed_channel(float length) {
    CH_W(2, 1) = 10.0f;
    CH_D(1) = 1.0f;
    CHSIDE(1) = 2.0f;
    CH_N(2, 1) = 0.03f;
    CH_S(2, 1) = 0.001f;
    CH_L2(1) = length;
    CH_K(2, 1) = 0.0f;
    CH_EQN(1) = 5;  // no sediment routine
    RCH_EVAP_COEF = 0.0f;
    TTCOEF(1);
  }
};

// ---- Temperature adjustment and saturation ----

TEST_F(InstreamQuality, ThetaAndOxygenSaturation) {
  EXPECT_EQ(THETA(2.5f, 1.047f, 20.0f), 2.5f);
  EXPECT_NEAR(THETA(2.5f, 1.047f, 30.0f), 3.957f, 1e-3f);
  EXPECT_NEAR(THETA(1.0f, 1.07f, 5.0f), 0.3624f, 1e-4f);
  EXPECT_NEAR(oxygen_saturation_stream(20.0f), 9.09f, 5e-3f);
  EXPECT_NEAR(oxygen_saturation_stream(0.1f), 14.58f, 5e-3f);
  // The water of a reach: at least 0.1 deg C, the floor its outflow record
  // carries too (0.75 x air + 5 is 0.1 at -6.5333 deg C of air).
  // Each air temperature is another day's (the stream's is kept for a day).
  for (float air : {-7.0f, -20.0f / 3.0f, -6.6f}) {
    TMPAV(1) = air;
    SUB_STREAM_TMP(1) = 0.0f;
    EXPECT_EQ(reach_water_temperature(1), 0.1f) << air;
  }
  TMPAV(1) = -6.5f;
  SUB_STREAM_TMP(1) = 0.0f;
  EXPECT_NEAR(reach_water_temperature(1), 0.125f, 1e-6f);
  EXPECT_EQ(reach_water_temperature(2), 5.0f);  // a reach without a subbasin
}

// The kept temperature factors (of any coefficient, and the five of the
// kinetics at once with the oxygen saturation) give THETA's value (and the
// saturation's) bit for bit, whatever was
// asked before: more pairs than the table holds, asked again in another
// order, the same temperature under different coefficients, zeros of both
// signs and temperatures a bit apart.
TEST_F(InstreamQuality, TemperatureFactorsAreThetasValues) {
  const float bases[] = {1.047f, 1.024f, 1.083f, 1.074f, 1.060f, 1.07f};
  std::vector<float> temperatures = {0.1f, -0.0f, 0.0f, 20.0f, 35.5f};
  for (int k = 0; k < 60; ++k) temperatures.push_back(0.1f + 0.37f * static_cast<float>(k));
  temperatures.push_back(std::nextafter(20.0f, 30.0f));
  for (int pass = 0; pass < 3; ++pass)
    for (std::size_t i = 0; i < temperatures.size(); ++i) {
      const float t = temperatures[pass == 1 ? temperatures.size() - 1 - i : i];
      for (const float b : bases)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(2.5f * temperature_factor(b, t)),
                  std::bit_cast<std::uint32_t>(THETA(2.5f, b, t)))
            << b << " at " << t << ", pass " << pass;
      const KineticFactors k = kinetic_factors(t);
      const std::pair<float, float> kinetic[] = {
          {k.f1047, 1.047f}, {k.f1024, 1.024f}, {k.f1083, 1.083f}, {k.f1074, 1.074f}, {k.f1060, 1.060f}};
      for (const auto& [f, b] : kinetic)
        EXPECT_EQ(std::bit_cast<std::uint32_t>(0.7f * f), std::bit_cast<std::uint32_t>(THETA(0.7f, b, t)))
            << b << " at " << t << ", pass " << pass;
      EXPECT_EQ(std::bit_cast<std::uint32_t>(k.oxygen_saturation),
                std::bit_cast<std::uint32_t>(oxygen_saturation_stream(t)))
          << t << ", pass " << pass;
    }
}

// A subbasin's stream temperature is worked out once a day, by whichever of
// its record and its reach asks first, and kept for the day
// (SUB_STREAM_TMP, cleared each morning); a reach without a subbasin takes
// 0 deg C of air.
TEST_F(InstreamQuality, StreamTemperatureWorkedOutOnceADay) {
  HRU1(2) = 2;
  HRUTOT(2) = 2;
  SUB_FR(2) = 0.5f;
  HRU_FR(2) = 0.25f;
  HRU_FR(3) = 0.75f;
  TMPAV(2) = 8.0f;
  TMPAV(3) = 16.0f;
  EXPECT_EQ(subbasin_stream_temperature(1), 20.0f);  // 0.75 x 20 + 5
  EXPECT_EQ(SUB_STREAM_TMP(1), 20.0f);
  TMPAV(1) = 30.0f;  // the day's air is set before the commands run
  EXPECT_EQ(subbasin_stream_temperature(1), 20.0f);
  EXPECT_EQ(subbasin_day_stream_temperature(1), 20.0f);
  EXPECT_EQ(subbasin_day_stream_temperature(2), 15.5f);  // air 14
  EXPECT_EQ(subbasin_stream_temperature(2), 15.5f);
  SUB_STREAM_TMP(1) = SUB_STREAM_TMP(2) = 0.0f;  // the next morning
  EXPECT_EQ(subbasin_stream_temperature(1), 27.5f);
  EXPECT_EQ(subbasin_stream_temperature(2), 15.5f);
  SUB_FR(2) = 0.0f;  // reach 2 drains no subbasin
  EXPECT_EQ(subbasin_stream_temperature(2), 5.0f);
}

// ---- Mixing without transformations ----

TEST_F(InstreamQuality, NoqualMixesByVolume) {
  RCH_STOR_START = 1000.0f;
  NITRATEN(1) = 2.0f;
  inflow(1000.0f, HYD_NO3, 4.0f);
  NOQUAL();
  EXPECT_FLOAT_EQ(NITRATEN(1), 3.0f);
  // 1 kg of chlorophyll-a in 1000 m3 into an empty reach: 20 mg/L of algae.
  RCH_STOR_START = 0.0f;
  inflow(1000.0f, HYD_CHLA, 1.0f);
  NOQUAL();
  EXPECT_FLOAT_EQ(ALGAE(1), 20.0f);
  EXPECT_FLOAT_EQ(CHLORA(1), 1.0f);
  // Tiny oxygen-demand loads are cleared in the record; nitrogen is not.
  VAROUTE(HYD_CBOD, 2) = -1.0f;
  VAROUTE(HYD_ORGN, 2) = 5.0e-7f;
  NOQUAL();
  EXPECT_EQ(VAROUTE(HYD_CBOD, 2), 0.0f);
  EXPECT_EQ(VAROUTE(HYD_ORGN, 2), 5.0e-7f);
}

// However little flows (864 m3 a day, 0.01 m3/s, or none), the reach's
// water carries its nitrate on, and a trickle of inflow into it too: the
// loads of 0.01 m3 or less count as none, its water dilutes. Only a dry
// reach holds nothing.
TEST_F(InstreamQuality, NoqualMixesHoweverLittleFlows) {
  struct Case {
    float out, in, load, stored, expected;
  };
  for (const Case c : {Case{864.0f, 1000.0f, 0.0f, 1000.0f, 1.0f}, Case{0.0f, 0.0f, 0.0f, 1000.0f, 2.0f},
                       Case{10.0f, 10.0f, 0.04f, 1000.0f, 2.0198f},
                       Case{10000.0f, 0.01f, 5.0f, 1000.0f, 2.0f}, Case{0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(::testing::Message() << c.out << " " << c.in << " " << c.stored);
    NITRATEN(1) = 2.0f;
    RCH_DOX(1) = 8.0f;
    RCH_STOR_START = c.stored;
    RCH_FLOW_OUT = c.out;
    inflow(c.in, HYD_NO3, c.load);
    VAROUTE(HYD_DOX, 2) = c.in * 8.0f / 1000.0f;
    NOQUAL();
    EXPECT_NEAR(NITRATEN(1), c.expected, 1e-4f);
    EXPECT_NEAR(RCH_DOX(1), c.stored > 0.0f ? 8.0f : 0.0f, 1e-4f);
  }
}

// Water oversaturated by the mix (12 mg/L stored, 8 mg/L flowing in, 10
// mg/L mixed) holds the saturation of water at 20 deg C, 9.0924 mg/L by the
// solubility equation; water below saturation keeps its mix.
TEST_F(InstreamQuality, NoqualHoldsAtMostSaturation) {
  struct Case {
    float stored, inflow, expected;
  };
  for (const Case c : {Case{12.0f, 8.0f, 9.0924f}, Case{8.0f, 6.0f, 7.0f}}) {
    RCH_STOR_START = 1000.0f;
    RCH_DOX(1) = c.stored;
    inflow(1000.0f, HYD_DOX, c.inflow);
    NOQUAL();
    EXPECT_NEAR(RCH_DOX(1), c.expected, 1e-4f) << c.stored;
  }
}

// ---- The QUAL2E day ----

TEST_F(InstreamQuality, WatqualEdgeCases) {
  // Inflow between 1e-4 and 0.001 m3 dilutes as clean water; no reactions.
  RCH_STOR_START = 1.0f;
  ORGANICP(1) = 2.0f;
  inflow(0.0005f, HYD_ORGP, 100.0f);
  WATQUAL();
  EXPECT_NEAR(ORGANICP(1), 2.0f / 1.0005f, 1e-5f);
  // Without inflow nothing reacts: the water the reach stores keeps its
  // concentrations, diluted by the 1e-4 m3 of clean inflow, its oxygen
  // (12 mg/L stored) held at the saturation of its 20 deg C, the saturation
  // the day gives (and output.wql prints); a dry reach holds nothing and
  // has no saturation.
  inflow(1.0e-4f);
  RCH_DOX(1) = 12.0f;
  const float stored_orgp = ORGANICP(1);
  WATQUAL();
  EXPECT_NEAR(ORGANICP(1), stored_orgp / 1.0001f, 1e-6f);
  EXPECT_EQ(DOX_SATURATION, oxygen_saturation_stream(20.0f));
  EXPECT_EQ(RCH_DOX(1), DOX_SATURATION);
  RCH_STOR_START = 0.0f;
  inflow(0.0f);
  WATQUAL();
  EXPECT_EQ(ORGANICP(1), 0.0f);
  EXPECT_EQ(DOX_SATURATION, 0.0f);
  // Start oxygen 0 ends at most at 0.003; 35 is used as 30 (the day ends at
  // the saturation).
  RCH_STOR_START = 1000.0f;
  inflow(1000.0f);
  RCH_DOX(1) = 0.0f;
  WATQUAL();
  EXPECT_LE(RCH_DOX(1), 0.003f);
  RCH_DOX(1) = 70.0f;
  WATQUAL();
  EXPECT_NEAR(DOX_SATURATION, 9.09f, 5e-3f);
  EXPECT_LE(RCH_DOX(1), DOX_SATURATION);
  // Growth options: options 1-3 grow algae in light, 4 and day length 0 do not.
  auto algae_after_day = [&](int option, float daylength) {
    ALGAE_GROWTH_OPTION = option;
    DAYL(1) = daylength;
    ALGAE(1) = 1.0f;
    AMMONIAN(1) = 1.0f;
    NITRATEN(1) = 1.0f;
    DISOLVP(1) = 0.5f;
    WATQUAL();
    return ALGAE(1);
  };
  // The start algae are 0.5 (half the water is the clean inflow).
  const float resp_only = 0.5f + (0.0f - 0.1f * 0.5f) * 1.0f;
  for (int option : {1, 2, 3}) EXPECT_GT(algae_after_day(option, 12.0f), 0.55f) << option;
  EXPECT_NEAR(algae_after_day(4, 12.0f), resp_only, 1e-6f);
  EXPECT_NEAR(algae_after_day(1, 0.0f), resp_only, 1e-6f);
  EXPECT_FLOAT_EQ(CHLORA(1), ALGAE(1) * 50.0f / 1000.0f);
  // A start of 0 ends at 0 (three times the start), ammonium excepted.
  NITRATEN(1) = 0.0f;
  AMMONIAN(1) = 0.0f;
  BC3(1) = 0.5f;
  ORGANICN(1) = 2.0f;
  inflow(1000.0f);
  WATQUAL();
  EXPECT_EQ(NITRATEN(1), 0.0f);
  EXPECT_GT(AMMONIAN(1), 0.0f);
}

// A reach holding 2 m3 with 0.5 m3 of inflow, 1 cm deep, whose banks
// return 1000 m3: the bed gives its ammonium and soluble P at its rate over
// the channel water's depth for the day (ftr 1), which the bank water then
// dilutes. The day's release is the rate over the 250 m2 the channel's
// 2.5 m3 cover at that depth, not over a bed as large as 1002.5 m3 would
// cover (401 times more, which the soluble P's cap of three times its
// start would cut short). 20 deg C, no other reaction.
TEST_F(InstreamQuality, WatqualBedReleaseOfANearlyDryReachFedByItsBanks) {
  RS3(1) = 0.5f;   // mg N/m2 a day
  RS2(1) = 0.05f;  // mg P/m2 a day
  RCH_STOR_START = 2.0f;
  RCH_BANK_RETURN = 1000.0f;
  RCH_DEPTH = 0.01f;
  DISOLVP(1) = 1.0f;  // the stored water's soluble P: 2 / 1002.5 mg/L mixed
  inflow(0.5f);
  WATQUAL();
  const double vmix = 1002.5, share = 2.5 / vmix;
  EXPECT_NEAR(static_cast<double>(AMMONIAN(1)), 0.5 / (0.01 * 1000.0) * share, 1e-9);
  EXPECT_NEAR(static_cast<double>(DISOLVP(1)), 2.0 / vmix + 0.05 / (0.01 * 1000.0) * share, 1e-9);
  // kg released: 0.5 mg/m2 over 250 m2
  EXPECT_NEAR(static_cast<double>(AMMONIAN(1)) * vmix / 1000.0, 0.5 * 250.0 * 1e-6, 1e-10);
}

// Algae respiring at 0.3 a day (20 deg C, ftr 1) in a reach whose other
// nutrient reactions are off: the organic N and P gain the N and P of the
// algae respiration takes, so that the reach's total N and P, the algae's
// counted, are what it held (the respired algae neither make nor lose
// nutrients).
TEST_F(InstreamQuality, WatqualAlgalRespirationKeepsTotalNitrogenAndPhosphorus) {
  ALGAE_RESP_RATE = 0.3f;
  ALGAE_GROWTH_OPTION = 4;  // no growth: respiration alone
  BC1(1) = BC2(1) = BC3(1) = BC4(1) = 0.0f;
  RS1(1) = RS2(1) = RS3(1) = RS4(1) = RS5(1) = 0.0f;
  RCH_STOR_START = 1000.0f;
  ALGAE(1) = 20.0f;
  ORGANICN(1) = 1.0f;
  ORGANICP(1) = 0.2f;
  AMMONIAN(1) = 0.1f;
  NITRATEN(1) = 0.5f;
  DISOLVP(1) = 0.05f;
  inflow(1.0f);  // clean
  const double mix = 1000.0 / 1001.0;
  const double a0 = 20.0 * mix;
  WATQUAL();
  const double respired = 0.3 * a0;
  EXPECT_NEAR(static_cast<double>(ALGAE(1)), a0 - respired, 1e-4);
  EXPECT_NEAR(static_cast<double>(ORGANICN(1)), 1.0 * mix + 0.08 * respired, 1e-5);
  EXPECT_NEAR(static_cast<double>(ORGANICP(1)), 0.2 * mix + 0.015 * respired, 1e-6);
  const double n_before = (1.0 + 0.1 + 0.5) * mix + 0.08 * a0;
  const double p_before = (0.2 + 0.05) * mix + 0.015 * a0;
  const auto d = [](float x) { return static_cast<double>(x); };
  const double n_after = d(ORGANICN(1)) + d(AMMONIAN(1)) + d(NITRITEN(1)) + d(NITRATEN(1)) + 0.08 * d(ALGAE(1));
  const double p_after = d(ORGANICP(1)) + d(DISOLVP(1)) + 0.015 * d(ALGAE(1));
  EXPECT_NEAR(n_after, n_before, 1e-5);
  EXPECT_NEAR(p_after, p_before, 1e-6);
}

TEST_F(InstreamQuality, WatqualLinesOfOutputWql) {
  okav_test::ScratchDir dir("wql");
  dir.enter();
  WQ_PRINT_FLAG = 1;
  ASSERT_TRUE(io::WQ_OUT_FILE.open("output.wql"));
  RCH_STOR_START = 0.0f;
  DAY_OF_YEAR = 45;
  RCH_TRAVEL_TIME = 6.0f;
  VAROUTE(HYD_FLOW, 2) = 2000.0f;
  VAROUTE(HYD_NO3, 2) = 4.0f;   // 2 mg/L
  VAROUTE(HYD_DOX, 2) = 16.0f;  // 8 mg/L
  WATQUAL();
  DAY_OF_YEAR = 46;
  VAROUTE(HYD_FLOW, 2) = 0.0f;
  WATQUAL();
  io::WQ_OUT_FILE.close();
  std::ifstream in("output.wql");
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  ASSERT_EQ(lines.size(), 2u);
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 278u);
  const std::string z = "  0.0000E+00";
  // Day 1: 2 mg/L of nitrate and 8 mg/L of oxygen into an empty reach at
  // 20 deg C; the oxygen of the day is the saturation.
  std::string sat;
  io::put_e(sat, oxygen_saturation_stream(20.0f), 12, 4);
  EXPECT_EQ(sat, "  0.9092E+01");
  std::string first = "REACH   1   45  0.2000E+02";
  for (int k = 2; k <= 9; ++k) first += z;
  first += "  0.2000E+01  0.2000E+01";
  for (int k = 12; k <= 17; ++k) first += z;
  first += sat + "  0.8000E+01" + sat + "  0.2000E+04  0.6000E+01";
  EXPECT_EQ(lines[0], first);
  std::string second = "REACH   1   46  0.2000E+02";
  for (int k = 2; k <= 21; ++k) second += z;
  second += "  0.6000E+01";
  EXPECT_EQ(lines[1], second);
}

// ---- The second formulation ----

TEST_F(InstreamQuality, Watqual2Thresholds) {
  WATTEMP(1) = 12.0f;
  NITRATEN(1) = 2.0f;
  RCH_STOR_START = 1000.0f;
  RCH_FLOW_OUT = 864.0f;
  // 864 m3 a day (0.01 m3/s) leaving: nothing reacts, the stored water and
  // the clean inflow mix (their temperatures too); the loads of an inflow
  // of 0.001 m3 count as none.
  inflow(1000.0f);
  VAROUTE(HYD_TEMP, 2) = 8.0f;
  WATQUAL2();
  EXPECT_FLOAT_EQ(NITRATEN(1), 1.0f);
  EXPECT_FLOAT_EQ(WATTEMP(1), 10.0f);
  EXPECT_EQ(DOX_SATURATION, 0.0f);
  RCH_FLOW_OUT = 10000.0f;
  NITRATEN(1) = 2.0f;
  inflow(0.001f, HYD_NO3, 5.0f);
  WATQUAL2();
  EXPECT_NEAR(NITRATEN(1), 2.0f, 1e-5f);
  WATTEMP(1) = 12.0f;
  // An empty reach takes the inflow's concentrations and temperature.
  RCH_STOR_START = 0.0f;
  inflow(1000.0f, HYD_NO3, 3.0f);
  VAROUTE(HYD_TEMP, 2) = 15.0f;
  CMD_REAL1 = 0.4f;
  WATQUAL2();
  EXPECT_FLOAT_EQ(NITRATEN(1), 3.0f);
  EXPECT_FLOAT_EQ(WATTEMP(1), 15.0f);
  EXPECT_EQ(DOX_SATURATION, oxygen_saturation_stream(12.0f));  // the reach's own temperature
  // A reach never warmed starts at 0.1 deg C.
  WATTEMP(1) = 0.0f;
  WATQUAL2();
  EXPECT_EQ(DOX_SATURATION, oxygen_saturation_stream(0.1f));
}

// The oxygen demand of the second formulation decays and settles, and its
// floor of 1e-5 mg/L keeps a trace of what the stored water held: water
// that held none, or a trace below the floor, gains none, so a reach that
// receives no demand lets none out, day after day; above the floor the
// day is the formulation's (stored 1000 m3 and inflow 1000 m3 without
// demand mix half and half, at 20 deg C).
// The second formulation's stored water takes the bed's ammonium and
// soluble P, and gives it its oxygen, over the depth it stands at: 600 m3
// in a 1 km channel of a 6 m bed and sides of 2 stand 0.0969 m deep, so a
// flow depth of 1 cm (a draining reach's last routing step) gives the bed's
// rate over the 6,194 m2 they cover, not over 6 ha; a flow depth above the
// stored water's own is the depth the bed's rate is given over. 20 deg C,
// 1 m3 of clean inflow, no other reaction.
TEST_F(InstreamQuality, Watqual2BedReleaseOverTheStoredWatersDepth) {
  small_sealed_channel(1.0f);
  RS3(1) = 0.5f;   // mg N/m2 a day
  RS2(1) = 0.05f;  // mg P/m2 a day
  RK4(1) = 2.0f;   // mg O2/m2 a day
  const double own = std::sqrt(0.6 / 2.0 + 36.0 / 16.0) - 1.5;  // m, 0.6 m2 in the trapezoid
  for (const auto& [flow_depth, bed_depth] : {std::pair{0.01f, own}, std::pair{0.5f, 0.5}}) {
    SCOPED_TRACE(flow_depth);
    WATTEMP(1) = 20.0f;
    RCH_STOR_START = 600.0f;
    RCH_DEPTH = flow_depth;
    QualityState held{};
    held.c[Q_DOX] = 8.0f;
    set_reach_quality(1, held);
    inflow(1.0f);
    WATQUAL2();
    const double stored = 600.0 / 601.0;  // the reacted stored water's share of the mix
    EXPECT_NEAR(static_cast<double>(AMMONIAN(1)), 0.5 / (1000.0 * bed_depth) * stored, 1e-8);
    EXPECT_NEAR(static_cast<double>(DISOLVP(1)), 0.05 / (1000.0 * bed_depth) * stored, 1e-9);
    EXPECT_NEAR(static_cast<double>(RCH_DOX(1)), (8.0 - 2.0 / (1000.0 * bed_depth)) * stored, 1e-5);
  }
  // kg released at the 1 cm flow depth: 0.5 mg/m2 over 600 / 0.0969 m2
  EXPECT_NEAR(600.0 / own, 6194.0, 1.0);
}

TEST_F(InstreamQuality, Watqual2OxygenDemandFloorCreatesNone) {
  INSTREAM_QUALITY_OPTION = 2;
  const struct {
    float stored, rk1, mixed;
  } cases[] = {
      {0.0f, 1.71f, 0.0f},
      {2.0f, 0.5f, 0.5f},      // 2 - 1 reacted, mixed half and half
      {2.0e-5f, 0.9f, 0.5e-5f},  // 2e-6 reacted, lifted to the floor
      {5.0e-6f, 0.9f, 2.5e-6f},  // a trace below the floor keeps at most itself
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stored << " mg/L stored");
    clear_reach_quality(1);
    clear_inflow();
    WATTEMP(1) = 20.0f;
    RK1(1) = c.rk1;
    RK3(1) = 0.0f;
    RCH_CBOD(1) = c.stored;
    RCH_DOX(1) = 8.0f;
    RCH_STOR_START = 1000.0f;
    RCH_BANK_RETURN = 0.0f;
    VAROUTE(HYD_TEMP, 2) = 20.0f;
    inflow(1000.0f, HYD_DOX, 8.0f);
    WATQUAL2();
    EXPECT_NEAR(RCH_CBOD(1), c.mixed, 1e-6f * c.mixed + 1e-12f);
    EXPECT_LE(RCH_CBOD(1), c.stored);
  }
  // A reach never given any demand, over days of reacting water.
  clear_reach_quality(1);
  WATTEMP(1) = 20.0f;
  RK1(1) = 1.71f;
  for (int day = 1; day <= 5; ++day) {
    clear_inflow();
    VAROUTE(HYD_TEMP, 2) = 20.0f;
    inflow(1000.0f, HYD_NO3, 2.0f);
    RCH_STOR_START = 1000.0f;
    WATQUAL2();
    RTOUT();
    EXPECT_EQ(RCH_CBOD(1), 0.0f) << day;
    EXPECT_EQ(VAROUTE(HYD_CBOD, 3), 0.0f) << day;
  }
}

// The other pools of the second formulation with a floor or a stand-in
// for a trace: water that holds no algae, organic nitrogen, ammonium or
// nitrite gains none of them, day after day in light with nitrate and
// phosphate to grow on (no algae grow from none, none respire organic
// nitrogen or phosphorus, none take up nutrients, and no nitrite or
// nitrate comes from ammonium or nitrite the water does not hold), and a
// trace below the floor of algae or organic nitrogen keeps at most itself.
TEST_F(InstreamQuality, Watqual2FloorsCreateNoAlgaeOrNitrogen) {
  INSTREAM_QUALITY_OPTION = 2;
  RS1(1) = 1.0f;
  RS4(1) = 0.05f;
  RS5(1) = 0.05f;
  BC1(1) = 0.55f;
  BC2(1) = 1.1f;
  BC3(1) = 0.21f;
  BC4(1) = 0.35f;
  RK1(1) = 1.71f;
  RK2(1) = 1.0f;
  clear_reach_quality(1);
  WATTEMP(1) = 20.0f;
  for (int day = 1; day <= 5; ++day) {
    clear_inflow();
    VAROUTE(HYD_TEMP, 2) = 20.0f;
    inflow(1000.0f, HYD_NO3, 2.0f);
    VAROUTE(HYD_MINP, 2) = 0.1f;
    VAROUTE(HYD_DOX, 2) = 8.0f;
    RCH_STOR_START = 1000.0f;
    RCH_BANK_RETURN = 0.0f;
    WATQUAL2();
    RTOUT();
    for (const auto& [held, element] : {std::pair{ALGAE(1), HYD_CHLA}, std::pair{ORGANICN(1), HYD_ORGN},
                                         std::pair{ORGANICP(1), HYD_ORGP}, std::pair{AMMONIAN(1), HYD_NH3},
                                         std::pair{NITRITEN(1), HYD_NO2}}) {
      EXPECT_EQ(held, 0.0f) << element << " day " << day;
      EXPECT_EQ(VAROUTE(element, 3), 0.0f) << element << " day " << day;
    }
    // The nitrate and the phosphate, 2 and 0.1 mg/L, mix into the water
    // the reach held, which started with none, untaken and ungained.
    const float filled = 1.0f - std::pow(0.5f, static_cast<float>(day));
    EXPECT_FLOAT_EQ(NITRATEN(1), 2.0f * filled) << day;
    EXPECT_FLOAT_EQ(DISOLVP(1), 0.1f * filled) << day;
  }
  // Traces below the floor, in the dark (no growth), mixed half and half
  // with inflow that holds none of them.
  DAYL(1) = 0.0f;
  for (const float trace : {5.0e-6f, 2.0e-6f}) {
    SCOPED_TRACE(trace);
    clear_reach_quality(1);
    clear_inflow();
    WATTEMP(1) = 20.0f;
    ALGAE(1) = trace;
    ORGANICN(1) = trace;
    RCH_DOX(1) = 8.0f;
    RCH_STOR_START = 1000.0f;
    VAROUTE(HYD_TEMP, 2) = 20.0f;
    inflow(1000.0f, HYD_DOX, 8.0f);
    WATQUAL2();
    EXPECT_LE(ALGAE(1), 0.5f * trace);
    EXPECT_GT(ALGAE(1), 0.0f);
    // Organic nitrogen gets the respiration of the trace of algae at most.
    EXPECT_LE(ORGANICN(1), 0.5f * trace * (1.0f + 2.0f * ALGAE_N_FRAC * ALGAE_RESP_RATE));
  }
}

// The second formulation works at the reach's own carried temperature
// (30 deg C here, the air giving water at 20): the bank's return joins at
// its saturation, 7.5591 mg/L, and the water that does not react holds at
// most that. A reach that held nothing and takes 1000 m3 of inflow without
// oxygen and the bank's 1000 m3 ends at half the saturation, whether the day
// reacts (enough flow) or not; stored water at 12 mg/L that does not react
// gives up what water at 30 deg C cannot hold (a trickle of 0.5 L joining).
TEST_F(InstreamQuality, Watqual2BankReturnAndHeldOxygenAtItsOwnTemperature) {
  const float saturation = oxygen_saturation_stream(30.0f);
  EXPECT_NEAR(saturation, 7.5591f, 1e-3f);
  const struct {
    float flow_out, water_in, stored, stored_dox, bank, expected;
  } cases[] = {
      {10000.0f, 1000.0f, 0.0f, 0.0f, 1000.0f, 0.5f * saturation},
      {0.0f, 1000.0f, 0.0f, 0.0f, 1000.0f, 0.5f * saturation},
      {0.0f, 0.0005f, 1000.0f, 12.0f, 0.0f, saturation},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flow_out << " m3 leaving, " << c.stored << " m3 stored");
    clear_reach_quality(1);
    WATTEMP(1) = 30.0f;
    RCH_FLOW_OUT = c.flow_out;
    RCH_STOR_START = c.stored;
    RCH_DOX(1) = c.stored_dox;
    RCH_BANK_RETURN = c.bank;
    VAROUTE(HYD_TEMP, 2) = 30.0f;
    inflow(c.water_in, HYD_DOX, 0.0f);
    WATQUAL2();
    EXPECT_NEAR(RCH_DOX(1), c.expected, 1e-5f);
  }
}

// One water, one temperature: stored water at 5 deg C saturated with oxygen
// (12.77 mg/L) and as much inflow at 25 deg C saturated too (8.26 mg/L) mix
// into water at 15 deg C, which holds at most 10.08 mg/L, not their mean
// 10.51; the outflow record carries that water's temperature, so its oxygen
// is at most saturation at the temperature it shows (the air would give
// water at 20 deg C, saturated at 9.09 mg/L), on a day that reacts and on
// one that does not.
TEST_F(InstreamQuality, Watqual2RecordHoldsAtMostSaturationAtItsOwnTemperature) {
  INSTREAM_QUALITY_OPTION = 2;
  const float cold = oxygen_saturation_stream(5.0f), warm = oxygen_saturation_stream(25.0f);
  const float mixed = oxygen_saturation_stream(15.0f);
  ASSERT_GT(0.5f * (cold + warm), 1.04f * mixed);
  for (const float flow_out : {10000.0f, 864.0f}) {
    SCOPED_TRACE(testing::Message() << flow_out << " m3 leaving");
    clear_reach_quality(1);
    clear_inflow();
    WATTEMP(1) = 5.0f;
    RCH_DOX(1) = cold;
    RCH_STOR_START = 1000.0f;
    RCH_BANK_RETURN = 0.0f;
    RCH_FLOW_OUT = flow_out;
    VAROUTE(HYD_TEMP, 2) = 25.0f;
    inflow(1000.0f, HYD_DOX, warm);
    WATQUAL2();
    RTOUT();
    EXPECT_FLOAT_EQ(WATTEMP(1), 15.0f);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 15.0f);
    EXPECT_NEAR(RCH_DOX(1), mixed, 1e-5f);
    const float concentration = 1000.0f * VAROUTE(HYD_DOX, 3) / VAROUTE(HYD_FLOW, 3);
    EXPECT_LE(concentration, oxygen_saturation_stream(VAROUTE(HYD_TEMP, 3)) * 1.0001f);
  }
  // A day without inflow, however warm the air: the water the reach holds
  // keeps the temperature of its last mixing, and its record carries it.
  clear_inflow();
  VAROUTE(HYD_TEMP, 2) = 30.0f;
  RCH_STOR_START = 1000.0f;
  WATQUAL2();
  RTOUT();
  EXPECT_FLOAT_EQ(WATTEMP(1), 15.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 15.0f);
}

// ---- Bacteria ----

TEST_F(InstreamQuality, BacteriaMixAndDieOffOverTheTravelTime) {
  RCH_BACTP_DIEOFF = 0.6931472f;
  RCH_STOR_START = 1000.0f;
  for (float travel : {24.0f, 30.0f, 12.0f, 0.0f}) {
    RCH_BACTP(1) = 50.0f;
    inflow(1000.0f, HYD_BACTP, 100.0f);
    RCH_TRAVEL_TIME = travel;
    RTBACT();
    const float expected = travel >= 24.0f ? 37.5f : travel == 12.0f ? 53.03f : 75.0f;
    EXPECT_NEAR(RCH_BACTP(1), expected, 1e-2f) << travel;
  }
  // Less than 1 m3 of water in an empty reach: nothing.
  RCH_STOR_START = 0.0f;
  inflow(0.5f, HYD_BACTLP, 100.0f);
  RTBACT();
  EXPECT_EQ(RCH_BACTLP(1), 0.0f);
}

// Each step takes the die-off of its length: a day of steady steps takes one
// day's die-off at 60 and at 30 minutes alike.
TEST_F(InstreamQuality, SubDailyBacteriaTakeOneDayOfDieOffWhateverTheStep) {
  TIME_STEP_OPTION = 3;
  RCH_BACTP_DIEOFF = 0.6931472f;
  for (int minutes : {60, 30}) {
    TIME_STEP_MINUTES = minutes;
    STEPS_PER_DAY = 1440 / minutes;
    RCH_BACTP(1) = 80.0f;
    for (int i = 1; i <= STEPS_PER_DAY; ++i) {
      HHVAROUTE(HYD_FLOW, 2, i) = 0.0f;  // no inflow: the stored water dies off
      HRCHWTR(i) = 1000.0f;
    }
    RTBACT();
    EXPECT_NEAR(HBACTP(STEPS_PER_DAY), 40.0f, 1e-3f) << minutes;
  }
}

// A trickle of concentrated water (0.02 m3 carrying 0.5 kg of organic N,
// 0.8 kg of oxygen demand, 1000 mg of pesticide and bacteria at 5000) into a
// reach holding 2 m3 at 10 mg/L, on a day its bank storage returns 1000 m3
// of water: every quality routine, daily and step by step, mixes over the
// bank water too, so the reach hands on at most what came in and was held.
// Without transformations the concentrations are those of the whole water
// (520 g of organic N and 300 bacteria in 1002.02 m3 over the day; in the
// first step, with its 1000 / 24 m3 of bank water, in 43.6867 m3). The bank
// water is aerated stream water: it returns at the oxygen saturation of the
// reach's water (20 deg C), so the reach, which held and received none,
// hands on water near saturation and never above it (without
// transformations the mix of the whole water: 1000 / 1002.02 of saturation
// over the day, 41.6667 / 43.6867 in the first step; a later step without
// inflow carries the held water on, mixed with its bank water). Both flow
// methods, daily and sub-daily.
TEST_F(InstreamQuality, TrickleIntoANearlyEmptyReachIsDilutedByTheBankReturn) {
  small_sealed_channel(20.0f);
  SEDPST_ACT(1) = 0.05f;
  ROUTED_PEST_SOLUBILITY = 1.0e9f;  // all the pesticide stays dissolved
  MUSKINGUM_WEIGHT_BANKFULL = 0.75f;
  MUSKINGUM_WEIGHT_LOWFLOW = 0.25f;
  MUSKINGUM_X = 0.2f;
  // Variable storage, then Muskingum.
  const struct {
    int time_step, quality, method;
  } cases[] = {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {3, 0, 0}, {3, 1, 0}, {0, 0, 1}, {0, 1, 1}, {3, 1, 1}};
  auto d = [](float v) { return static_cast<double>(v); };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "time step " << c.time_step << ", quality " << c.quality
                                    << ", routing " << c.method);
    TIME_STEP_OPTION = c.time_step;
    CH_ROUTING_OPTION = c.method;
    INSTREAM_QUALITY_OPTION = c.quality;
    ALPHA_BNKE(1) = 0.5f;
    BANKST(1) = 2000.0f;  // returns 1000 m3 today
    WATTEMP(1) = 20.0f;   // the second formulation's own water at 20 deg C too
    RCHSTOR(1) = 2.0f;
    QualityState held{};
    held.c[Q_ORGN] = held.c[Q_CBOD] = 10.0f;
    set_reach_quality(1, held);
    RCH_BACTP(1) = 100.0f;
    CHPST_CONC(1) = 0.0f;
    SEDPST_CONC(1) = 0.0f;
    clear_inflow();
    const std::pair<int, float> trickle[] = {
        {HYD_FLOW, 0.02f}, {HYD_ORGN, 0.5f}, {HYD_CBOD, 0.8f}, {HYD_SOLPST, 1000.0f}, {HYD_BACTP, 5000.0f}};
    for (const auto& [k, v] : trickle) {
      VAROUTE(k, 2) = v;
      HHVAROUTE(k, 2, 1) = v;
    }
    try {
      ROUTE();
    } catch (const FatalError& e) {
      FAIL() << e.message;
    }
    EXPECT_FLOAT_EQ(RCH_BANK_RETURN, 1000.0f);
    const double kept = d(RCHSTOR(1)) / 1000.0;
    const double orgn = d(VAROUTE(HYD_ORGN, 3)) + d(ORGANICN(1)) * kept;
    const double cbod = d(VAROUTE(HYD_CBOD, 3)) + d(RCH_CBOD(1)) * kept;
    const double bact = d(VAROUTE(HYD_BACTP, 3)) * d(VAROUTE(HYD_FLOW, 3)) + d(RCH_BACTP(1)) * kept * 1000.0;
    const double pest = d(VAROUTE(HYD_SOLPST, 3)) + d(VAROUTE(HYD_SORPST, 3));
    EXPECT_GT(orgn, 0.0);
    EXPECT_LE(orgn, (0.5 + 0.02) * 1.00001 + d(CH_ORGN(1)));
    EXPECT_LE(cbod, (0.8 + 0.02) * 1.00001);
    EXPECT_LE(bact, (100.0 + 200.0) * 1.00001);
    EXPECT_LE(pest, 1000.0 * 1.00001);
    const double saturation = d(oxygen_saturation_stream(20.0f));
    const double dox_out = 1000.0 * d(VAROUTE(HYD_DOX, 3)) / d(VAROUTE(HYD_FLOW, 3));
    EXPECT_LE(dox_out, saturation * 1.00001);
    EXPECT_LE(d(RCH_DOX(1)), saturation * 1.00001);
    EXPECT_GT(dox_out, 0.9 * saturation);
    if (c.quality != 0 || c.method != 0) continue;
    if (c.time_step == 0) {
      EXPECT_NEAR(d(ORGANICN(1)), 520.0 / 1002.02, 1e-5);
      EXPECT_NEAR(d(RCH_BACTP(1)), 300.0 / 1002.02, 1e-5);
      EXPECT_NEAR(d(RCH_DOX(1)), saturation * 1000.0 / 1002.02, 1e-5);
    } else {
      EXPECT_NEAR(d(HORGN(1)), 520.0 / 43.6867, 1e-4);
      EXPECT_NEAR(d(HBACTP(1)), 300.0 / 43.6867, 1e-4);
      EXPECT_NEAR(d(HDISOX(1)), saturation * (1000.0 / 24.0) / 43.6867, 1e-5);
      // No inflow in the second step: the water the reach holds carries its
      // organic N on, diluted by the step's bank water, which brings oxygen.
      const double bank = 1000.0 / 24.0;
      EXPECT_NEAR(d(HORGN(2)), d(HORGN(1)) * d(HRCHWTR(2)) / (d(HRCHWTR(2)) + bank), 1e-5);
      EXPECT_NEAR(d(HDISOX(2)), (d(HDISOX(1)) * d(HRCHWTR(2)) + saturation * bank) / (d(HRCHWTR(2)) + bank), 1e-5);
    }
  }
}

// Routed step by step, a reach's day hands on the bacteria its steps
// release: a pulse (the first six hours of the first day at 1e4 and 5e3 a
// m3 in 1000 m3 an hour, clean water after) through a reach holding water
// at 100 and 50. Each day's record carries the steps' counts (its
// concentration times its water is the sum over the step records), the
// water the reach keeps holds the last step's concentration, and without
// die-off the counts pass whole over three days: released + kept = received
// + held at the start. With die-off the day's record still carries what the
// steps release.
TEST_F(InstreamQuality, SubDailyReachDayCarriesTheBacteriaItsStepsRelease) {
  small_sealed_channel(5.0f);
  TIME_STEP_OPTION = 3;
  INSTREAM_QUALITY_OPTION = 0;
  auto d = [](float v) { return static_cast<double>(v); };
  for (float rate : {0.0f, 0.5f}) {
    SCOPED_TRACE(rate);
    RCH_BACTP_DIEOFF = rate;
    RCH_BACTLP_DIEOFF = 2.0f * rate;
    RCHSTOR(1) = 5000.0f;
    BANKST(1) = 0.0f;
    RCH_BACTP(1) = 100.0f;
    RCH_BACTLP(1) = 50.0f;
    double received = 5000.0 * 150.0, released = 0.0;
    for (int day = 1; day <= 3; ++day) {
      SCOPED_TRACE(day);
      clear_inflow();
      for (int i = 1; i <= STEPS_PER_DAY; ++i) {
        HHVAROUTE(HYD_FLOW, 2, i) = 1000.0f;
        if (day == 1 && i <= 6) {
          HHVAROUTE(HYD_BACTP, 2, i) = 1.0e4f;
          HHVAROUTE(HYD_BACTLP, 2, i) = 5.0e3f;
          received += 1000.0 * 1.5e4;
        }
      }
      VAROUTE(HYD_FLOW, 2) = 24000.0f;
      VAROUTE(HYD_BACTP, 2) = day == 1 ? 2500.0f : 0.0f;
      VAROUTE(HYD_BACTLP, 2) = day == 1 ? 1250.0f : 0.0f;
      try {
        ROUTE();
      } catch (const FatalError& e) {
        FAIL() << e.message;
      }
      double steps[2] = {};
      for (int i = 1; i <= STEPS_PER_DAY; ++i) {
        steps[0] += d(HHVAROUTE(HYD_BACTP, 3, i)) * d(HHVAROUTE(HYD_FLOW, 3, i));
        steps[1] += d(HHVAROUTE(HYD_BACTLP, 3, i)) * d(HHVAROUTE(HYD_FLOW, 3, i));
      }
      const double water = d(VAROUTE(HYD_FLOW, 3));
      ASSERT_GT(water, 20000.0);
      EXPECT_NEAR(d(VAROUTE(HYD_BACTP, 3)) * water, steps[0], 1e-5 * steps[0] + 1e-3);
      EXPECT_NEAR(d(VAROUTE(HYD_BACTLP, 3)) * water, steps[1], 1e-5 * steps[1] + 1e-3);
      EXPECT_EQ(RCH_BACTP(1), HBACTP(STEPS_PER_DAY));
      EXPECT_EQ(RCH_BACTLP(1), HBACTLP(STEPS_PER_DAY));
      released += steps[0] + steps[1];
    }
    const double kept = d(RCHSTOR(1)) * (d(RCH_BACTP(1)) + d(RCH_BACTLP(1)));
    if (rate == 0.0f) {
      EXPECT_NEAR(released + kept, received, 1e-5 * received);
    } else {
      EXPECT_GT(released + kept, 0.05 * received);
      EXPECT_LT(released + kept, 0.9 * received);
    }
  }
}

// A canal routed step by step keeps the water each step routes out: the
// steps after mix with it. 23 hours of clean water (1000 m3 an hour), then
// a trickle of 0.02 m3 carrying 0.5 kg of organic N, and 1000 m3 an hour of
// bank water: at the end of the day the canal holds the day's water at the
// concentration of the last step, which holds no more than the 0.5 kg that
// came in (it would hold some ten times that if the last step mixed only the
// water routed within it).
TEST_F(InstreamQuality, SubDailyCanalMixesTheWaterItKeepsWithTheStepsAfter) {
  CH_W(2, 1) = 10.0f;
  CH_D(1) = 1.0f;
  CHSIDE(1) = 2.0f;
  CH_N(2, 1) = 0.03f;
  CH_S(2, 1) = 0.001f;
  CH_L2(1) = 2.0f;
  CH_K(2, 1) = 0.0f;
  ICANAL(1) = 1;
  RCH_EVAP_COEF = 0.0f;
  TTCOEF(1);
  TIME_STEP_OPTION = 3;
  auto d = [](float v) { return static_cast<double>(v); };
  for (int quality : {0, 1}) {
    SCOPED_TRACE(quality);
    INSTREAM_QUALITY_OPTION = quality;
    ALPHA_BNKE(1) = 0.5f;
    BANKST(1) = 48000.0f;  // returns 1000 m3 an hour today
    RCHSTOR(1) = 0.0f;
    clear_reach_quality(1);
    clear_inflow();
    for (int i = 1; i < STEPS_PER_DAY; ++i) HHVAROUTE(HYD_FLOW, 2, i) = 1000.0f;
    HHVAROUTE(HYD_FLOW, 2, STEPS_PER_DAY) = 0.02f;
    HHVAROUTE(HYD_ORGN, 2, STEPS_PER_DAY) = 0.5f;
    VAROUTE(HYD_FLOW, 2) = 23000.02f;
    VAROUTE(HYD_ORGN, 2) = 0.5f;
    try {
      ROUTE();
    } catch (const FatalError& e) {
      FAIL() << e.message;
    }
    EXPECT_GT(RCHSTOR(1), 20000.0f);  // the canal kept most of the day's water
    const double out = d(VAROUTE(HYD_ORGN, 3)), kept = d(ORGANICN(1)) * d(RCHSTOR(1)) / 1000.0;
    EXPECT_GT(out + kept, 0.0);
    EXPECT_LE(out + kept, 0.5 * 1.00001);
  }
}

// ---- Routed pesticide ----

TEST_F(InstreamQuality, PesticideCases) {
  CH_W(2, 1) = 10.0f;
  CH_L2(1) = 1.0f;
  SEDPST_ACT(1) = 0.05f;  // a bed of 500 m3
  RCH_STOR_START = 1000.0f;
  RCH_FLOW_OUT = 86400.0f;
  ROUTED_PEST_SOLUBILITY = 1.0e6f;
  auto day = [] {
    PST_SOL_OUT = PST_SORB_OUT = PST_DIFFUSE = PST_BURY = 0.0f;
    RTPEST();
  };
  // Nothing anywhere.
  inflow(1000.0f);
  day();
  EXPECT_EQ(CHPST_CONC(1), 0.0f);
  EXPECT_EQ(PST_SOL_OUT, 0.0f);
  // A Koc of 0: the partition of the inflow, the bed factor 2.
  VAROUTE(HYD_SOLPST, 2) = 300.0f;
  VAROUTE(HYD_SORPST, 2) = 100.0f;
  CHPST_MIX(1) = 0.001f;
  day();
  EXPECT_FLOAT_EQ(PST_SOL_OUT / (PST_SOL_OUT + PST_SORB_OUT), 0.75f);
  EXPECT_NEAR(PST_DIFFUSE, 0.001f * (0.0f - 0.75f * 400.0f) / 1.0f, 1e-5f);
  // A slow outflow sends the water column to the bed.
  CHPST_CONC(1) = 0.0f;
  SEDPST_CONC(1) = 0.0f;
  RCH_FLOW_OUT = 172.8f;
  day();
  EXPECT_EQ(CHPST_CONC(1), 0.0f);
  EXPECT_FLOAT_EQ(SEDPST_CONC(1), 400.0f / 500.0f);
  EXPECT_EQ(PST_SOL_OUT, 0.0f);
  EXPECT_EQ(PST_BURY, 0.0f);
  // No solubility: the dissolved part goes to the bed.
  RCH_FLOW_OUT = 86400.0f;
  SEDPST_CONC(1) = 0.0f;
  CHPST_MIX(1) = 0.0f;
  ROUTED_PEST_SOLUBILITY = 0.0f;
  day();
  EXPECT_FLOAT_EQ(CHPST_CONC(1) * 2000.0f, 100.0f);
  EXPECT_FLOAT_EQ(SEDPST_CONC(1) * 500.0f, 300.0f);
}

// Every mg of pesticide is in the water, the bed or one of the day's losses.
TEST_F(InstreamQuality, PesticideKeepsItsMassEveryDay) {
  CH_W(2, 1) = 10.0f;
  CH_L2(1) = 1.0f;
  SEDPST_ACT(1) = 0.05f;
  CHPST_REA(1) = 0.05f;
  CHPST_VOL(1) = 0.1f;
  CHPST_KOC(1) = 0.002f;
  CHPST_STL(1) = 0.5f;
  CHPST_RSP(1) = 0.01f;
  CHPST_MIX(1) = 0.02f;
  SEDPST_REA(1) = 0.01f;
  SEDPST_BRY(1) = 0.002f;
  ROUTED_PEST_SOLUBILITY = 50.0f;
  SEDPST_CONC(1) = 10.0f;
  RCH_SED_OUT = 5.0f;
  auto d = [](float v) { return static_cast<double>(v); };
  for (int day = 1; day <= 30; ++day) {
    SCOPED_TRACE(day);
    RCH_STOR_START = 500.0f * static_cast<float>(day % 4);
    CHPST_CONC(1) = 0.05f * static_cast<float>(day % 7);
    RCH_FLOW_OUT = day % 5 == 0 ? 100.0f : 20000.0f;
    RCH_DEPTH = 0.05f * static_cast<float>(day % 6);
    inflow(1000.0f * static_cast<float>(day % 3), HYD_SOLPST, 100.0f * static_cast<float>(day % 2));
    VAROUTE(HYD_SORPST, 2) = 40.0f;
    const double before = d(CHPST_CONC(1)) * d(RCH_STOR_START) + d(SEDPST_CONC(1)) * 500.0 +
                          d(VAROUTE(HYD_SOLPST, 2)) + d(VAROUTE(HYD_SORPST, 2));
    PST_REACT = PST_VOLAT = PST_REACT_BED = PST_BURY = 0.0f;
    RTPEST();
    const double day_volume = d(RCH_STOR_START) + d(VAROUTE(HYD_FLOW, 2));
    const double after = d(CHPST_CONC(1)) * day_volume + d(SEDPST_CONC(1)) * 500.0 + d(PST_REACT) +
                         d(PST_VOLAT) + d(PST_REACT_BED) + d(PST_BURY);
    EXPECT_NEAR(after, before, 1e-5 * before + 1e-6);
  }
}

// Evaporation takes water but leaves its pesticide; the water lost through
// the bed takes its share into the bed layer. A reach holding 1000 m3 takes
// 1000 m3 carrying 300 mg; 500 m3 evaporate and 300 m3 seep away: the 1500
// m3 left to leave, stay and seep hold 0.2 mg/m3, and the 60 mg of the
// seeping water settle into the bed.
TEST_F(InstreamQuality, PesticideStaysWithTheWaterEvaporationLeaves) {
  CH_W(2, 1) = 10.0f;
  CH_L2(1) = 1.0f;
  SEDPST_ACT(1) = 0.05f;  // a bed of 500 m3
  ROUTED_PEST_SOLUBILITY = 1.0e6f;
  RCH_STOR_START = 1000.0f;
  RCH_FLOW_OUT = 86400.0f;
  RCH_EVAP = 500.0f;
  RCH_TRANS_LOSS = 300.0f;
  inflow(1000.0f, HYD_SOLPST, 300.0f);
  RTPEST();
  EXPECT_FLOAT_EQ(CHPST_CONC(1), 0.2f);
  EXPECT_FLOAT_EQ(PST_SETTLE, 60.0f);
  EXPECT_FLOAT_EQ(SEDPST_CONC(1) * 500.0f, 60.0f);
  EXPECT_FLOAT_EQ(PST_SOL_OUT, 0.2f);
}

// Over a run the routed pesticide of a reach that loses water to its bed
// and to the air, has days (steps) too still to flow and water that cannot
// dissolve all it carries closes as its records show it: the water column
// takes the inflow, the resuspension and the diffusion from the bed and
// gives the outflow, the reaction, the volatilisation, the settling and its
// change; the bed takes the settling and gives the resuspension, the
// diffusion, its reaction, the burial and its change. Daily and step by
// step, by variable storage and by Muskingum.
TEST_F(InstreamQuality, RoutedPesticideClosesOverARun) {
  small_sealed_channel(20.0f);
  CH_K(2, 1) = 1.0f;  // mm/h through the bed
  RCH_EVAP_COEF = 1.0f;
  SUB_PET(1) = 8.0f;  // mm
  TLOSS_DEEP_FRAC = 0.2f;
  MUSKINGUM_WEIGHT_BANKFULL = 0.75f;
  MUSKINGUM_WEIGHT_LOWFLOW = 0.25f;
  MUSKINGUM_X = 0.2f;
  TTCOEF(1);
  INSTREAM_QUALITY_OPTION = 0;
  SEDPST_ACT(1) = 0.03f;
  CHPST_REA(1) = 0.007f;
  CHPST_VOL(1) = 0.01f;
  CHPST_KOC(1) = 0.0f;
  CHPST_STL(1) = 1.0f;
  CHPST_RSP(1) = 0.002f;
  CHPST_MIX(1) = 0.001f;
  SEDPST_REA(1) = 0.05f;
  SEDPST_BRY(1) = 0.002f;
  const float bed_volume = 10.0f * 20.0f * 1000.0f * 0.03f;
  const struct {
    int time_step, method;
    float solubility;  // mg/m3
  } cases[] = {{0, 0, 1.0e6f}, {0, 1, 1.0e6f}, {3, 0, 1.0e6f}, {3, 1, 1.0e6f}, {0, 0, 0.02f}, {3, 0, 0.02f}};
  auto d = [](float v) { return static_cast<double>(v); };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "time step " << c.time_step << ", routing " << c.method
                                    << ", solubility " << c.solubility);
    TIME_STEP_OPTION = c.time_step;
    CH_ROUTING_OPTION = c.method;
    ROUTED_PEST_SOLUBILITY = c.solubility;
    ALPHA_BNKE(1) = 0.99f;
    BANKST(1) = 0.0f;
    RCHSTOR(1) = 3000.0f;
    FLWIN(1) = FLWOUT(1) = 0.0f;
    CHPST_CONC(1) = 0.5f;
    SEDPST_CONC(1) = 2.0f;
    const double water0 = d(CHPST_CONC(1)) * d(RCHSTOR(1)), bed0 = d(SEDPST_CONC(1)) * d(bed_volume);
    double in = 0.0, out = 0.0, react = 0.0, volat = 0.0, settle = 0.0, resusp = 0.0, diffuse = 0.0;
    double react_bed = 0.0, bury = 0.0;
    int still = 0, evaporating = 0;
    for (int day = 1; day <= 40; ++day) {
      // A storm every ten days, a few days of recession, then a trickle.
      const int since = day % 10;
      const bool recession = since == 2 || since == 3;
      const float water = since == 1 ? 200000.0f : recession ? 20000.0f / static_cast<float>(since) : 60.0f;
      const float sol = since == 1 ? 5.0e4f : recession ? 2000.0f : 0.0f;
      const float sorb = 0.25f * sol;
      clear_inflow();
      VAROUTE(HYD_FLOW, 2) = water;
      VAROUTE(HYD_SOLPST, 2) = sol;
      VAROUTE(HYD_SORPST, 2) = sorb;
      for (int i = 1; i <= STEPS_PER_DAY; ++i) {
        HHVAROUTE(HYD_FLOW, 2, i) = water / 24.0f;
        HHVAROUTE(HYD_SOLPST, 2, i) = sol / 24.0f;
        HHVAROUTE(HYD_SORPST, 2, i) = sorb / 24.0f;
      }
      try {
        ROUTE();
      } catch (const FatalError& e) {
        FAIL() << e.message;
      }
      in += d(sol) + d(sorb);
      out += d(VAROUTE(HYD_SOLPST, 3)) + d(VAROUTE(HYD_SORPST, 3));
      react += d(PST_REACT);
      volat += d(PST_VOLAT);
      settle += d(PST_SETTLE);
      resusp += d(PST_RESUSP);
      diffuse += d(PST_DIFFUSE);
      react_bed += d(PST_REACT_BED);
      bury += d(PST_BURY);
      if (RCH_EVAP > 0.0f && RCH_TRANS_LOSS > 0.0f) ++evaporating;
      if (c.time_step == 0) {
        if (!(RCH_FLOW_OUT / 86400.0f > 0.002f)) ++still;
      } else {
        for (int i = 1; i <= STEPS_PER_DAY; ++i)
          if (!(HRTWTR(i) / 3600.0f > 0.01f)) ++still;
      }
    }
    EXPECT_GT(still, 0);
    EXPECT_GT(evaporating, 10);
    const double water1 = d(CHPST_CONC(1)) * d(RCHSTOR(1)), bed1 = d(SEDPST_CONC(1)) * d(bed_volume);
    const double water_residual = in + resusp + diffuse - out - react - volat - settle - (water1 - water0);
    const double bed_residual = settle - resusp - diffuse - react_bed - bury - (bed1 - bed0);
    EXPECT_NEAR(water_residual, 0.0, 1e-5 * in) << "out " << out << " of " << in;
    EXPECT_NEAR(bed_residual, 0.0, 1e-5 * in) << "settled " << settle;
  }
}

// With no losses and no transformations each constituent passes the reach
// whole over a run: inflow + stored at the start = outflow + stored at the end.
TEST_F(InstreamQuality, MixingKeepsEveryConstituentThroughAReach) {
  INSTREAM_QUALITY_OPTION = 0;
  CH_W(2, 1) = 10.0f;
  CH_D(1) = 1.0f;
  CHSIDE(1) = 2.0f;
  CH_N(2, 1) = 0.03f;
  CH_S(2, 1) = 0.001f;
  CH_L2(1) = 20.0f;
  CH_K(2, 1) = 0.0f;
  ALPHA_BNKE(1) = 1.0f;
  RCH_EVAP_COEF = 0.0f;
  TTCOEF(1);
  const int el[] = {HYD_CHLA, HYD_ORGN, HYD_NH3,  HYD_NO2, HYD_NO3,
                    HYD_ORGP, HYD_MINP, HYD_CBOD, HYD_DOX};
  double in[9] = {}, out[9] = {};
  auto d = [](float v) { return static_cast<double>(v); };
  for (int day = 1; day <= 50; ++day) {
    VAROUTE(HYD_FLOW, 2) = 50000.0f + 20000.0f * static_cast<float>(day % 7);
    for (int k = 0; k < 9; ++k) {
      VAROUTE(el[k], 2) = 1.0f + static_cast<float>((day * (k + 3)) % 11);
      in[k] += d(VAROUTE(el[k], 2));
    }
    try {
      ROUTE();
    } catch (const FatalError& e) {
      FAIL() << e.message;
    }
    for (int k = 0; k < 9; ++k) out[k] += d(VAROUTE(el[k], 3));
  }
  const QualityState q = reach_quality(1);
  for (int k = 0; k < 9; ++k) {
    const double conc = k == 0 ? d(CHLORA(1)) : d(q.c[k]);
    const double stored = conc * d(RCHSTOR(1)) / 1000.0;
    EXPECT_NEAR(out[k] + stored, in[k], 1e-4 * in[k]) << k;
  }
}

// Adds to the working directory's fig.fig, before its finish command, a
// daily save of each store, into rNN.sav (NN the store).
void save_daily_records_of(std::initializer_list<int> stores) {
  namespace fs = std::filesystem;
  std::ifstream in("fig.fig");
  std::vector<std::string> fig;
  for (std::string l; std::getline(in, l);) {
    if (l.rfind(" finish", 0) == 0) {
      int n = 1;
      for (const int store : stores) {
        char line[80];
        std::snprintf(line, sizeof line, " save     %6d%6d%6d%6d%6d", 9, store, ++n, 0, 0);
        fig.emplace_back(line);
        std::snprintf(line, sizeof line, "          r%02d.sav", store);
        fig.emplace_back(line);
      }
    }
    fig.push_back(l);
  }
  in.close();
  fs::remove("fig.fig");
  std::ofstream out("fig.fig");
  for (const auto& l : fig) out << l << '\n';
}

}  // namespace

// The sample at the second formulation over its three years, saving the
// daily records of its reaches (stores 4, 5 and 10): no reach-day with water
// carries more oxygen than saturates water at the temperature its record
// shows (within the print rounding of a tenth of a degree and five digits),
// and the reaches' water does warm and cool with the seasons.
TEST(InstreamRecords, SecondFormulationReachRecordsHoldAtMostSaturation) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("watqual2_records");
  dir.copy_sample();
  fs::current_path(dir.path());
  okav_test::set_file_line("basins.bsn", 63, "               2    | INSTREAM_QUALITY_OPTION");
  save_daily_records_of({4, 5, 10});
  ASSERT_EQ(okav_test::run_program(), 0);
  for (const int store : {4, 5, 10}) {
    SCOPED_TRACE(store);
    char name[16];
    std::snprintf(name, sizeof name, "r%02d.sav", store);
    std::ifstream in(name);
    int wet = 0, over = 0;
    double coldest = 100.0, warmest = -100.0, worst = 0.0;
    std::string first_over;
    for (std::string l; std::getline(in, l);) {
      std::istringstream f(l);
      std::vector<double> v;
      for (double x; f >> x;) v.push_back(x);
      if (v.size() != 21 || !f.eof()) continue;  // day, year, 18 quantities, temperature
      const double water = v[2], dox = v[11], t = v[20];
      if (water <= 100.0) continue;
      ++wet;
      coldest = std::min(coldest, t);
      warmest = std::max(warmest, t);
      const double held = static_cast<double>(oxygen_saturation_stream(static_cast<float>(t))) * water / 1000.0;
      // A tenth of a degree moves saturation by at most 0.2 %.
      worst = std::max(worst, dox / held);
      if (dox > 1.003 * held + 1e-3 && over++ == 0) first_over = l;
    }
    EXPECT_GT(wet, 300);
    EXPECT_EQ(over, 0) << "first: " << first_over << " (worst " << worst << " x saturation)";
    EXPECT_GT(warmest - coldest, 10.0);
    std::printf("store %d: %d wet days, %.1f to %.1f deg C, at most %.4f x saturation\n", store, wet, coldest,
                warmest, worst);
  }
}

// In-stream option 1 (the sample) a reach's water takes each day the stream
// temperature of its subbasin, 0.75 x the mean air over its HRUs + 5 (at
// least 0.1 C): reach 3's daily record (store 10) against subbasin 3's HRUs'
// mean air in their daily records, area-weighted, on every day of the run.
TEST(InstreamRecords, ReachWaterTakesEachDaysStreamTemperature) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("stream_temperature_days");
  dir.copy_sample();
  fs::current_path(dir.path());
  okav_test::set_file_line("file.cio", 59, "               1    | print frequency: 0 monthly, 1 daily, 2 yearly");
  save_daily_records_of({10});
  ASSERT_EQ(okav_test::run_program(), 0);

  // Subbasin 3's HRU records of each day, in day order: area and mean air.
  std::vector<double> stream;
  {
    std::ifstream in("output.hru");
    std::string line;
    std::size_t air_at = std::string::npos;
    while (air_at == std::string::npos && std::getline(in, line)) air_at = line.find("TMP_AVdgC");
    ASSERT_NE(air_at, std::string::npos);
    double weighted = 0.0, area = 0.0;
    int hrus = 0;
    while (std::getline(in, line)) {
      if (line.size() < air_at + 9 || std::stoi(line.substr(19, 5)) != 3) continue;
      const double a = std::stod(line.substr(34, 10));
      weighted += a * std::stod(line.substr(air_at - 1, 10));
      area += a;
      if (++hrus == 3) {  // the subbasin's three HRUs
        stream.push_back(std::max(0.75 * (weighted / area) + 5.0, 0.1));
        weighted = area = 0.0;
        hrus = 0;
      }
    }
  }
  std::vector<double> reach;
  {
    std::ifstream in("r10.sav");
    for (std::string l; std::getline(in, l);) {
      std::istringstream f(l);
      std::vector<double> v;
      for (double x; f >> x;) v.push_back(x);
      if (v.size() == 21 && f.eof()) reach.push_back(v[20]);
    }
  }
  ASSERT_EQ(stream.size(), 1095u);
  ASSERT_EQ(reach.size(), stream.size());
  // The record prints a tenth of a degree, the HRU records a thousandth.
  int off = 0;
  std::string first;
  for (std::size_t d = 0; d < reach.size(); ++d)
    if (std::fabs(reach[d] - stream[d]) > 0.06 && off++ == 0)
      first = "day " + std::to_string(d + 1) + ": " + std::to_string(reach[d]) + " against " +
              std::to_string(stream[d]);
  EXPECT_EQ(off, 0) << "first " << first;
}
