// Daily channel sediment: the simplified stream-power method (RTSED) with
// its channel degradation, and the four transport-capacity methods by
// particle class (channel at today's depth, shear and erosion potentials,
// take-back of the deposit, settling with the floodplain share, outflow and
// stores), with the sediment every routed reach-day keeps.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "base/fatal.hpp"
#include "input/ttcoef.hpp"
#include "routing/channel_sediment.hpp"
#include "routing/reach_day.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class ChannelSediment : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 2, .reach = 2, .hyd_store = 4, .steps = 2});
    TIME_STEP_OPTION = 0;
    HEADWATER_SED_FLAG = 1;
    CUR_MONTH = 3;
    BAGNOLD_COEF = 1.0e-4f;
    BAGNOLD_EXP = 1.0f;
    CH_PEAK_RATE_ADJ = 1.0f;
    CMD_NUM1 = 1;
    CMD_NUM2 = 2;
    CMD_HYD_OUT = 3;
    CMD_REAL1 = 0.0f;
    // A 10 km reach whose day the flow routing has left: 10 m3/s over 10 m2
    // at 1 m depth, 864,000 m3 leaving and nothing stored.
    CH_L2(1) = 10.0f;
    RCH_FLOW_RATE = 10.0f;
    RCH_FLOW_AREA = 10.0f;
    RCH_DEPTH = 1.0f;
    RCH_FLOW_OUT = 864000.0f;
    RCHSTOR(1) = 0.0f;
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
  }
  static void inflow(float sed) { VAROUTE(HYD_SED, 2) = sed; }
  // Main channel 10 m bottom, 1 m deep banks of side slope 2 (14 m at the
  // top), slope 0.001.
  static void trapezoid() {
    CH_W(2, 1) = 14.0f;
    CH_D(1) = 1.0f;
    CHSIDE(1) = 2.0f;
    CH_S(2, 1) = 0.001f;
    CH_N(2, 1) = 0.03f;
    TTCOEF(1);
  }
};

// ---- Simplified stream power ----

TEST_F(ChannelSediment, StreamPowerDepositionDay) {
  inflow(200.0f);
  RTSED();
  EXPECT_NEAR(DEPCH(1), 13.148f, 1e-3f);
  EXPECT_NEAR(RCHDY(57, 1), 13.148f, 1e-3f);
  EXPECT_NEAR(RCH_SED_OUT, 186.85f, 1e-2f);
  EXPECT_EQ(RCH_SIL_OUT, RCH_SED_OUT);
  for (float v : {RCH_SAN_OUT, RCH_CLA_OUT, RCH_SAG_OUT, RCH_LAG_OUT, RCH_GRA_OUT})
    EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(SEDST(1), 0.0f);
  EXPECT_NEAR(RCHDY(59, 1), 216.26f, 1e-2f);
  EXPECT_EQ(RCHDY(56, 1), 0.0f);
  EXPECT_NEAR(PEAK_FLOW_RATE, 10.0f, 0.0f);
}

TEST_F(ChannelSediment, StreamPowerErosionDayTakesTheDepositThenTheBed) {
  inflow(20.0f);
  DEPCH(1) = 5.0f;
  CH_ERODMO(1, 3) = 0.5f;
  CH_COV2(1) = 0.8f;
  CH_ONCO(1) = 500.0f;
  CH_OPCO(1) = 100.0f;
  RTSED();
  EXPECT_NEAR(RCHDY(56, 1), 1.074f, 1e-3f);
  EXPECT_EQ(DEPCH(1), 0.0f);
  EXPECT_NEAR(RCH_SED_OUT, 26.074f, 1e-3f);
  EXPECT_NEAR(RCHDY(59, 1), 30.18f, 1e-2f);
  EXPECT_NEAR(CH_ORGN(1), 1.074f * 0.5f, 1e-4f);
  EXPECT_NEAR(CH_ORGP(1), 1.074f * 0.1f, 1e-4f);
  // A month without erodibility only takes deposits back.
  DEPCH(1) = 50.0f;
  CUR_MONTH = 4;
  RTSED();
  EXPECT_EQ(RCHDY(56, 1), 0.0f);
  EXPECT_EQ(CH_ORGN(1), 0.0f);
  EXPECT_NEAR(DEPCH(1), 50.0f - 7.685f, 2e-3f);
}

// A day without outflow or depth keeps what arrives in the suspended store
// (the days without water to speak of do the same).
TEST_F(ChannelSediment, DryAndStandingWaterDaysKeepTheInflow) {
  struct Case {
    float flow_out, depth, stored;
  };
  for (const Case c :
       {Case{0.0f, 1.0f, 0.0f}, Case{864000.0f, 0.0f, 0.0f}, Case{0.004f, 0.2f, 0.006f}}) {
    SEDST(1) = 1.0f;
    DEPCH(1) = 2.0f;
    RCH_FLOW_OUT = c.flow_out;
    RCH_DEPTH = c.depth;
    RCHSTOR(1) = c.stored;
    CMD_REAL1 = 0.25f;
    inflow(4.0f);
    RTSED();
    EXPECT_FLOAT_EQ(SEDST(1), 4.0f);
    EXPECT_EQ(DEPCH(1), 2.0f);
    EXPECT_EQ(RCH_SED_OUT, 0.0f);
  }
}

TEST_F(ChannelSediment, ChannelDegradationDeepensWidensAndFlattens) {
  CH_DEGRADE_FLAG = 1;
  trapezoid();
  CH_D(1) = 2.0f;
  CH_DI(1) = 2.0f;
  CH_SI(1) = 0.001f;
  CH_LI(1) = 10.0f;
  CH_WDR(1) = 3.5f;
  CH_COV1(1) = 0.5f;
  degrade_channel(1, 1400000.0f);
  EXPECT_EQ(CH_D(1), 2.0f);
  const float bankfull_area = PHI(1, 1);
  degrade_channel(1, 1500000.0f);
  EXPECT_NEAR(CH_D(1), 2.1793f, 1e-4f);
  EXPECT_NEAR(CH_W(2, 1), 7.6276f, 1e-4f);
  EXPECT_NEAR(CH_S(2, 1), 0.00098207f, 1e-8f);
  EXPECT_NE(PHI(1, 1), bankfull_area);  // coefficients rebuilt
  // The slope never falls below 0.0001; the last deepening may pass the
  // fall of the reach, and then no more is applied.
  CH_LI(1) = 0.01f;  // a fall of 0.01 m as first read
  CH_S(2, 1) = 0.0001f;
  CH_D(1) = 2.0f + 0.009f;
  degrade_channel(1, 2.0e6f);
  EXPECT_GT(CH_D(1) - CH_DI(1), 0.01f);
  EXPECT_EQ(CH_S(2, 1), 0.0001f);
  const float d = CH_D(1);
  degrade_channel(1, 2.0e6f);
  EXPECT_EQ(CH_D(1), d);
  CH_DEGRADE_FLAG = 2;
  CH_D(1) = 2.0f;
  degrade_channel(1, 2.0e6f);
  EXPECT_EQ(CH_D(1), 2.0f);
}

// ---- The family frame ----

TEST_F(ChannelSediment, ChannelAtDepthInBankAndAboveBankfull) {
  trapezoid();
  RCH_FLOW_AREA = 12.0f;
  const ChannelAtDepth c = channel_at_depth(1);
  EXPECT_NEAR(c.bank_perimeter, 4.4721f, 1e-4f);
  EXPECT_NEAR(c.bank_shear_percent, 27.81f, 1e-2f);
  EXPECT_FLOAT_EQ(c.top_width, 14.0f);
  EXPECT_NEAR(c.bank_shear, 7.312f, 1e-3f);
  EXPECT_NEAR(c.bed_shear, 8.490f, 1e-3f);
  EXPECT_EQ(c.floodplain_fraction, 0.0f);
  EXPECT_EQ(c.bank_wet_height, 1.0f);
  EXPECT_NEAR(c.hydraulic_radius, 12.0f / 14.4721f, 1e-5f);

  CH_W(2, 1) = 8.0f;
  PHI(1, 1) = 10.0f;
  RCH_DEPTH = 1.5f;
  RCH_FLOW_AREA = 20.0f;
  const ChannelAtDepth f = channel_at_depth(1);
  EXPECT_FLOAT_EQ(f.top_width, 44.0f);
  EXPECT_NEAR(f.floodplain_fraction, 0.3f, 1e-6f);
  EXPECT_EQ(f.bank_wet_height, 1.0f);
  RCH_FLOW_AREA = 13.0f;  // less than the column over the channel
  EXPECT_EQ(channel_at_depth(1).floodplain_fraction, 0.0f);
}

TEST_F(ChannelSediment, BankErosionPotentialOfOneFace) {
  CH_BNK_KD(1) = 0.2f;
  TC_BNK(1) = 5.0f;
  CH_L2(1) = 1.0f;
  CHSIDE(1) = 2.0f;
  CH_BNK_BD(1) = 1.4f;
  EXPECT_NEAR(bank_erosion_potential(1, 10.0f, 1.0f), 270.47f, 1e-2f);
  EXPECT_EQ(bank_erosion_potential(1, 4.0f, 1.0f), 0.0f);  // below the critical shear
}

TEST_F(ChannelSediment, DepositTakenBackThenBanksAndBed) {
  CH_BNK_SAN(1) = 0.5f;
  CH_BNK_SIL(1) = 0.5f;
  CH_BED_CLA(1) = 0.25f;
  CH_BED_GRA(1) = 0.75f;
  // 7 t of excess on 2 t of sand, potentials 4 and 6 t.
  DEPCH(1) = 2.0f;
  DEPSANCH(1) = 2.0f;
  ChannelErosion e = erode_channel(1, 7.0f, 4.0f, 6.0f);
  EXPECT_FLOAT_EQ(e.reentrained, 2.0f);
  EXPECT_FLOAT_EQ(e.reentrained_cls[0], 2.0f);
  EXPECT_FLOAT_EQ(e.bank, 2.0f);
  EXPECT_FLOAT_EQ(e.bed, 3.0f);
  EXPECT_FLOAT_EQ(e.bank_cls[0], 1.0f);
  EXPECT_FLOAT_EQ(e.bank_cls[1], 1.0f);
  EXPECT_FLOAT_EQ(e.bed_cls[2], 0.75f);
  EXPECT_FLOAT_EQ(e.bed_cls[5], 2.25f);
  EXPECT_EQ(DEPCH(1), 0.0f);
  EXPECT_EQ(DEPSANCH(1), 0.0f);
  // 20 t with no deposit: the full potentials, the rest unspent.
  e = erode_channel(1, 20.0f, 4.0f, 6.0f);
  EXPECT_FLOAT_EQ(e.bank, 4.0f);
  EXPECT_FLOAT_EQ(e.bed, 6.0f);
  // 3.5 t from 2 t of clay and 3 t of silt: finest first, no erosion.
  DEPCH(1) = 5.0f;
  DEPCLACH(1) = 2.0f;
  DEPSILCH(1) = 3.0f;
  e = erode_channel(1, 3.5f, 4.0f, 6.0f);
  EXPECT_FLOAT_EQ(e.reentrained, 3.5f);
  EXPECT_FLOAT_EQ(e.reentrained_cls[2], 2.0f);
  EXPECT_FLOAT_EQ(e.reentrained_cls[1], 1.5f);
  EXPECT_EQ(e.bank, 0.0f);
  EXPECT_EQ(e.bed, 0.0f);
  EXPECT_EQ(DEPCLACH(1), 0.0f);
  EXPECT_FLOAT_EQ(DEPSILCH(1), 1.5f);
  EXPECT_FLOAT_EQ(DEPCH(1), 1.5f);
  // A deposit left below 1e-6 t is cleared with its classes.
  DEPCH(1) = 1.0f;
  DEPSAGCH(1) = 1.0f;
  e = erode_channel(1, 1.0f - 5.0e-7f, 0.0f, 0.0f);
  EXPECT_EQ(DEPCH(1), 0.0f);
  EXPECT_EQ(DEPSAGCH(1), 0.0f);
}

TEST_F(ChannelSediment, SettledFractionsAtOneKilometre) {
  struct Case {
    float fall, fraction;
  };
  const Case cases[] = {
      {0.45666668f, 1.0f},    {0.028541667f, 1.0f},       {0.0045666667f, 0.99192f},
      {1.0275e-4f, 0.10273f}, {1.1416666e-5f, 0.011972f}, {4.5666673e-7f, 4.8167e-4f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(settled_fraction(1.0f, c.fall, 1.0f, 1.0f), c.fraction, c.fraction * 2e-4f)
        << c.fall;
  EXPECT_EQ(settled_fraction(0.0f, 0.45666668f, 1.0f, 1.0f), 0.0f);
  EXPECT_EQ(settled_fraction(1.0f, 0.45666668f, 0.0f, 1.0f), 1.0f);  // still water settles all
}

// ---- Transport capacities ----

TEST_F(ChannelSediment, BagnoldAndKodatieCapacities) {
  auto excess = [](float conc_max, float water, float sed) {
    return water * (conc_max - sed / water);
  };
  BAGNOLD_EXP = 1.5f;
  EXPECT_NEAR(excess(bagnold_capacity(2.0f), 50000.0f, 5.0f), 9.142f, 1e-3f);
  BAGNOLD_EXP = 1.0f;
  EXPECT_NEAR(excess(bagnold_capacity(1.5f), 50000.0f, 5.0f), 2.5f, 1e-4f);
  struct Case {
    float d50, conc, excess;
  };
  const Case cases[] = {
      {30.0f, 0.05230f, -1.0f}, {500.0f, 0.009283f, 908.3f}, {5000.0f, 1.990e-4f, -0.0987f}};
  for (const Case& c : cases) {
    const float conc = kodatie_capacity(c.d50, 1.2f, 0.8f, 0.002f, 14.0f, 10.0f, 100000.0f);
    EXPECT_NEAR(conc, c.conc, c.conc * 1e-3f) << c.d50;
    if (c.excess != -1.0f) {
      EXPECT_NEAR(excess(conc, 100000.0f, 20.0f), c.excess,
                  std::fmax(1e-3f, std::fabs(c.excess) * 1e-3f))
          << c.d50;
    }
  }
  // Class 1 ignores the slope; the class bounds belong to the lower class.
  EXPECT_EQ(kodatie_capacity(30.0f, 1.2f, 0.8f, 0.004f, 14.0f, 10.0f, 100000.0f),
            kodatie_capacity(30.0f, 1.2f, 0.8f, 0.002f, 14.0f, 10.0f, 100000.0f));
  EXPECT_EQ(kodatie_capacity(50.0f, 1.2f, 0.8f, 0.004f, 14.0f, 10.0f, 1.0f),
            kodatie_capacity(50.0f, 1.2f, 0.8f, 0.002f, 14.0f, 10.0f, 1.0f));
  EXPECT_NE(kodatie_capacity(51.0f, 1.2f, 0.8f, 0.004f, 14.0f, 10.0f, 1.0f),
            kodatie_capacity(51.0f, 1.2f, 0.8f, 0.002f, 14.0f, 10.0f, 1.0f));
}

TEST_F(ChannelSediment, MolinasWuAndYangCapacities) {
  const float mw = molinas_wu_capacity_ppm(500.0f, 1.2f, 0.8f);
  EXPECT_NEAR(mw, 1431.0f, 2.0f);
  EXPECT_NEAR(100000.0f * (capacity_from_ppm(mw) - 20.0f / 100000.0f), 123.2f, 0.2f);
  EXPECT_EQ(molinas_wu_capacity_ppm(500.0f, 0.0f, 0.8f), 0.0f);
  const float sand = yang_capacity_ppm(500.0f, 1.2f, 0.7f, 0.002f);
  EXPECT_NEAR(sand, 3700.0f, 10.0f);
  EXPECT_NEAR(100000.0f * (capacity_from_ppm(sand) - 20.0f / 100000.0f), 350.8f, 1.0f);
  const float gravel = yang_capacity_ppm(5000.0f, 1.2f, 0.7f, 0.002f);
  EXPECT_NEAR(gravel, 0.1601f, 1e-3f);
  EXPECT_NEAR(100000.0f * (capacity_from_ppm(gravel) - 20.0f / 100000.0f), -19.98f, 1e-2f);
  EXPECT_FLOAT_EQ(capacity_from_ppm(1.0e6f), 2.65f);
}

// The fine beds that would give more than all sediment are held at 1e6 ppm,
// never a negative capacity; a flow as deep as the median grain has none.
TEST_F(ChannelSediment, MendedCapacitiesOfFineBeds) {
  EXPECT_FLOAT_EQ(capacity_from_ppm(molinas_wu_capacity_ppm(10.0f, 2.0f, 1.0f)), 2.65f);
  EXPECT_FLOAT_EQ(capacity_from_ppm(yang_capacity_ppm(20.0f, 0.5f, 0.3f, 0.0005f)), 2.65f);
  EXPECT_FLOAT_EQ(capacity_from_ppm(3.653e6f), 2.65f);
  EXPECT_EQ(molinas_wu_capacity_ppm(500.0f, 1.2f, 500.0e-6f), 0.0f);
  EXPECT_FLOAT_EQ(capacity_from_ppm(molinas_wu_capacity_ppm(500.0f, 5.0f, 500.5e-6f)), 2.65f);
}

// The mended dry day of the family: total and classes wait in the reach.
TEST_F(ChannelSediment, FamilyDryDayKeepsTheInflowByClass) {
  trapezoid();
  CH_EQN(1) = 1;
  RCH_FLOW_OUT = 0.0f;
  const int el[] = {HYD_SED, HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA};
  for (int k = 0; k < 7; ++k) VAROUTE(el[k], 2) = static_cast<float>(k + 1);
  SILST(1) = 1.0f;
  for (auto f : {RTSED_BAGNOLD, RTSED_KODATIE, RTSED_MOLINAS_WU, RTSED_YANGSAND}) {
    SEDST(1) = SANST(1) = CLAST(1) = SAGST(1) = LAGST(1) = GRAST(1) = 0.0f;
    SILST(1) = 1.0f;
    f();
    EXPECT_EQ(SEDST(1), 1.0f);
    EXPECT_EQ(SANST(1), 2.0f);
    EXPECT_EQ(SILST(1), 4.0f);
    EXPECT_EQ(GRAST(1), 7.0f);
    EXPECT_EQ(RCH_SED_OUT, 0.0f);
  }
}

// Classes that add up to far more than the sediment the reach holds (an
// inflow record whose classes drifted from its total) settle no more than
// that sediment, with every method: the bed never gains sediment from
// nowhere, and the deposit's classes add up to the deposit.
TEST_F(ChannelSediment, SettlingByClassNeverDepositsMoreThanTheReachHolds) {
  trapezoid();
  for (auto f : {RTSED_BAGNOLD, RTSED_KODATIE, RTSED_MOLINAS_WU, RTSED_YANGSAND}) {
    DEPCH(1) = DEPFP(1) = SEDST(1) = 0.0f;
    DEPGRACH(1) = DEPSANCH(1) = DEPSILCH(1) = DEPCLACH(1) = DEPSILFP(1) = DEPCLAFP(1) = 0.0f;
    SANST(1) = SILST(1) = CLAST(1) = SAGST(1) = LAGST(1) = GRAST(1) = 0.0f;
    inflow(1.0f);
    VAROUTE(HYD_GRA, 2) = 30.0f;  // settles whole at 1 m/s
    VAROUTE(HYD_SAN, 2) = 8.0f;
    f();
    const float deposited = DEPCH(1) + DEPFP(1);
    EXPECT_GT(deposited, 0.5f);
    EXPECT_LE(deposited, 1.0f * (1.0f + 1e-6f));
    EXPECT_GE(RCH_SED_OUT, 0.0f);
    EXPECT_NEAR(DEPGRACH(1) + DEPSANCH(1) + DEPSILCH(1) + DEPCLACH(1) + DEPSILFP(1) + DEPCLAFP(1),
                deposited, 1e-6f);
  }
}

// Every routed reach-day keeps its sediment, in total and by class, with
// every method: inflow + bank and bed erosion = outflow + change of the
// suspended stores + change of the channel and floodplain deposits.
TEST_F(ChannelSediment, EveryMethodKeepsItsSedimentDayByDay) {
  trapezoid();
  CH_L2(1) = 3.0f;
  CH_K(2, 1) = 0.0f;
  ALPHA_BNKE(1) = 1.0f;
  CH_BNK_KD(1) = 0.3f;
  CH_BED_KD(1) = 0.2f;
  TC_BNK(1) = 0.5f;
  TC_BED(1) = 0.5f;
  CH_BNK_BD(1) = 1.4f;
  CH_BED_BD(1) = 1.5f;
  CH_BNK_SAN(1) = 0.4f;
  CH_BNK_SIL(1) = 0.3f;
  CH_BNK_CLA(1) = 0.2f;
  CH_BNK_GRA(1) = 0.1f;
  CH_BED_SAN(1) = 0.7f;
  CH_BED_SIL(1) = 0.1f;
  CH_BED_CLA(1) = 0.1f;
  CH_BED_GRA(1) = 0.1f;
  CH_BED_D50(1) = 300.0f;
  CH_ERODMO(1, 3) = 0.6f;
  CH_COV2(1) = 0.5f;
  const int el[] = {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA};
  float* const st[] = {&SANST(1), &SILST(1), &CLAST(1), &SAGST(1), &LAGST(1), &GRAST(1)};
  float* const dep[] = {&DEPSANCH(1), &DEPSILCH(1), &DEPCLACH(1),
                        &DEPSAGCH(1), &DEPLAGCH(1), &DEPGRACH(1)};
  float* const out[] = {&RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT,
                        &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT};
  auto d = [](float v) { return static_cast<double>(v); };
  for (int method = 0; method <= 4; ++method) {
    CH_EQN(1) = method;
    for (int day = 1; day <= 60; ++day) {
      SCOPED_TRACE(testing::Message() << "method " << method << " day " << day);
      const float water =
          day % 9 == 0 ? 0.0f : (day % 4 == 0 ? 3.0e6f : 2.0e4f * static_cast<float>(day));
      VAROUTE(HYD_FLOW, 2) = water;
      const float sed = static_cast<float>((day * 37) % 23) * 0.5f;
      VAROUTE(HYD_SED, 2) = sed;
      const float share[] = {0.3f, 0.3f, 0.2f, 0.1f, 0.05f, 0.05f};
      for (int k = 0; k < 6; ++k) VAROUTE(el[k], 2) = sed * share[k];
      const double st0 = d(SEDST(1)), dep0 = d(DEPCH(1)) + d(DEPFP(1));
      double cst0[6], cdep0[6];
      for (int k = 0; k < 6; ++k) {
        cst0[k] = d(*st[k]);
        cdep0[k] = d(*dep[k]) + (k == 1 ? d(DEPSILFP(1)) : k == 2 ? d(DEPCLAFP(1)) : 0.0);
      }
      ROUTE();
      const double eroded = d(RCHDY(55, 1)) + d(RCHDY(56, 1));
      const double lhs = d(sed) + eroded;
      const double rhs = d(RCH_SED_OUT) + d(SEDST(1)) - st0 + d(DEPCH(1)) + d(DEPFP(1)) - dep0;
      const double scale = d(sed) + st0 + dep0 + eroded;
      EXPECT_NEAR(lhs, rhs, 4e-6 + 1e-6 * scale);
      if (method == 0) continue;
      for (int k = 0; k < 6; ++k) {
        const double cin = d(sed * share[k]);
        const double dep1 = d(*dep[k]) + (k == 1 ? d(DEPSILFP(1)) : k == 2 ? d(DEPCLAFP(1)) : 0.0);
        // Bank and bed erosion by class from the day's fractions.
        const double bank = d(RCHDY(55, 1)), bed = d(RCHDY(56, 1));
        const float bnk[] = {CH_BNK_SAN(1), CH_BNK_SIL(1), CH_BNK_CLA(1),
                             0.0f,          0.0f,          CH_BNK_GRA(1)};
        const float bdf[] = {CH_BED_SAN(1), CH_BED_SIL(1), CH_BED_CLA(1),
                             0.0f,          0.0f,          CH_BED_GRA(1)};
        const double ce = bank * d(bnk[k]) + bed * d(bdf[k]);
        EXPECT_NEAR(cin + ce, d(*out[k]) + d(*st[k]) - cst0[k] + dep1 - cdep0[k],
                    4e-6 + 1e-6 * (scale + cst0[k] + cdep0[k]))
            << "class " << k;
      }
    }
  }
}

}  // namespace
