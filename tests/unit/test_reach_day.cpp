// The daily reach: Manning's equation and the channel section, the daily
// variable-storage routing, the bank storage and deep recharge of the route
// command, the headwater sediment pass-through, the consumptive withdrawal,
// the outflow record with its print values and monthly sums, and the water
// kept by every reach-day.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/fatal.hpp"
#include "input/qman.hpp"
#include "input/ttcoef.hpp"
#include "routing/channel_section.hpp"
#include "routing/instream_quality.hpp"
#include "routing/reach_day.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class ReachDay : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 4, .subbasin = 3, .reach = 4, .hyd_store = 6, .steps = 4});
    STEPS_PER_DAY = 4;
    TIME_STEP_OPTION = 0;
    CH_ROUTING_OPTION = 0;
    INSTREAM_QUALITY_OPTION = 0;
    HEADWATER_SED_FLAG = 1;
    RCH_EVAP_COEF = 1.0f;
    CHLA_ALGAE_RATIO = 50.0f;  // the basin water-quality reader's default
    CUR_MONTH = 1;
    // Subbasin 1 (half of a 1000 ha watershed) with three HRUs of different
    // sizes drains into reach 1.
    WATERSHED_HA = 1000.0f;
    SUB_FR(1) = 0.5f;
    HRU1(1) = 1;
    HRUTOT(1) = 3;
    HRU_FR(1) = 0.2f;
    HRU_FR(2) = 0.3f;
    HRU_FR(3) = 0.5f;
    channel(1, 2.0f);
    channel(4, 2.0f);  // reach 4 drains no subbasin
    command(1, 2, 3);
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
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
    TTCOEF(r);
  }
  static void command(int reach, int in, int out, float removed = 0.0f) {
    CMD_NUM1 = reach;
    CMD_NUM2 = in;
    CMD_HYD_OUT = out;
    CMD_REAL1 = removed;
  }
  // Routes `inflow` m3 through reach CMD_NUM1 with RTDAY alone.
  static void rtday(float inflow) {
    VAROUTE(HYD_FLOW, CMD_NUM2) = inflow;
    RCHINIT();
    RTDAY();
  }
  static float bankfull_flow() { return CHAN_BANKFULL_Q(1).flow; }
};

// ---- Manning's equation and the section ----

TEST(ReachHydraulics, ManningWithTheExponentOfTheStoredCalibrations) {
  struct Case {
    float area, radius, n, slope, flow;
  };
  const Case cases[] = {
      {1.0f, 8.0f, 1.0f, 1.0f, 3.99945f},  // 8^0.6666, not 4
      {1.0f, 1.0f, 0.05f, 0.0004f, 0.4f},
      {5.0f, 0.0f, 0.03f, 0.001f, 0.0f},  // no hydraulic radius, no flow
  };
  for (const Case& c : cases) EXPECT_NEAR(QMAN(c.area, c.radius, c.n, c.slope), c.flow, 1e-5f);
}

TEST_F(ReachDay, BankfullSectionOfTheWorkedChannel) {
  const BankfullFlow bf = CHAN_BANKFULL_Q(1);
  EXPECT_NEAR(bf.perimeter, 10.472136f, 1e-5f);
  EXPECT_NEAR(bf.radius, 0.763932f, 1e-6f);
  EXPECT_NEAR(bf.flow, 15.101f, 1e-3f);
}

// The bankfull flow follows each channel value it is worked out from,
// however often it was asked for before (a degrading channel changes within
// a run), and comes back with the channel as it was.
TEST_F(ReachDay, BankfullFlowFollowsTheChannelWhenItChanges) {
  const BankfullFlow before = CHAN_BANKFULL_Q(1);
  struct Change {
    const char* what;
    float* value;
    float to;
  };
  const Change changes[] = {{"width", &CH_W(2, 1), 14.0f},   {"depth", &CH_D(1), 1.5f},
                            {"side slope", &CHSIDE(1), 1.0f}, {"roughness", &CH_N(2, 1), 0.03f},
                            {"slope", &CH_S(2, 1), 0.004f}};
  for (const Change& c : changes) {
    const float was = *c.value;
    *c.value = c.to;
    TTCOEF(1);  // the section's bottom width and bankfull area
    const BankfullFlow after = CHAN_BANKFULL_Q(1);
    const float p = PHI(6, 1) + (CH_D(1) + CH_D(1)) * std::sqrt(CHSIDE(1) * CHSIDE(1) + 1.0f);
    EXPECT_EQ(after.perimeter, p) << c.what;
    EXPECT_EQ(after.radius, PHI(1, 1) / p) << c.what;
    EXPECT_EQ(after.flow, QMAN(PHI(1, 1), PHI(1, 1) / p, CH_N(2, 1), CH_S(2, 1))) << c.what;
    EXPECT_NE(after.flow, before.flow) << c.what;
    *c.value = was;
    TTCOEF(1);
    EXPECT_EQ(CHAN_BANKFULL_Q(1).flow, before.flow) << c.what;
  }
}

TEST_F(ReachDay, DepthSearchBoundaries) {
  const float qbf = bankfull_flow();
  // Exactly bankfull: the channel branch, ending within a step of the bank.
  const ChannelDepth at = CHAN_DEPTH_SEARCH(1, qbf, 0.0f);
  EXPECT_FALSE(at.flooded);
  EXPECT_GT(at.depth, 0.99f);
  EXPECT_LT(at.depth, 1.011f);
  // Just above: the floodplain search starts at the bank and takes at least
  // one step. The wide floodplain bottom wets 40 m more perimeter at once, so
  // the flow first falls below bankfull and the flood layer must deepen
  // well beyond one step.
  const ChannelDepth above = CHAN_DEPTH_SEARCH(1, std::nextafter(qbf, 1e9f), 0.0f);
  EXPECT_TRUE(above.flooded);
  EXPECT_GE(above.depth, 1.0f + 0.01f);
  const float e = above.depth - 1.0f;
  EXPECT_NEAR(above.area, 8.0f + (50.0f + 4.0f * e) * e, 1e-4f);
  EXPECT_NEAR(above.perimeter, 10.472136f + 40.0f + 2.0f * e * 4.1231055f, 1e-4f);
  // No water: no step, the area as it was.
  for (float q : {0.0f, -1.0f}) {
    const ChannelDepth none = CHAN_DEPTH_SEARCH(1, q, 3.5f);
    EXPECT_EQ(none.depth, 0.0f);
    EXPECT_EQ(none.perimeter, 0.0f);
    EXPECT_EQ(none.radius, 0.0f);
    EXPECT_EQ(none.area, 3.5f);
  }
}

// The search stops at the first 0.01 m step whose Manning flow carries the
// target: one step less does not.
TEST_F(ReachDay, DepthSearchStopsAtTheFirstStepThatCarriesTheTarget) {
  const float sq5 = std::sqrt(5.0f);
  auto in_bank = [&](float d) {
    const float a = (6.0f + 2.0f * d) * d;
    return QMAN(a, a / (6.0f + 2.0f * d * sq5), 0.014f, 0.001f);
  };
  auto flood = [&](float e) {
    const float a = 8.0f + (50.0f + 4.0f * e) * e;
    return QMAN(a, a / (10.472136f + 40.0f + 2.0f * e * 4.1231055f), 0.014f, 0.001f);
  };
  for (float q : {0.001f, 0.5f, 5.0f, 14.0f, 40.0f, 400.0f}) {
    SCOPED_TRACE(q);
    const ChannelDepth c = CHAN_DEPTH_SEARCH(1, q, 0.0f);
    if (c.flooded) {
      const float e = c.depth - 1.0f;
      EXPECT_GE(flood(e) * 1.0001f, q);
      EXPECT_LT(flood(e - 0.01f), q);
    } else {
      EXPECT_GE(in_bank(c.depth) * 1.0001f, q);
      EXPECT_LT(in_bank(c.depth - 0.01f), q);
    }
    EXPECT_NEAR(c.radius, c.area / c.perimeter, 1e-6f);
  }
}

// The depths searched are the running single-precision sums of 0.01 m
// steps, found without adding them up.
TEST(ReachHydraulics, DepthStepSumsAreTheRunningSums) {
  float d = 0.0f;
  for (int k = 0; k <= 1000000; ++k) {
    if (depth_step_sum(k) != d) {
      FAIL() << "step " << k << ": " << depth_step_sum(k) << " against the running sum " << d;
    }
    d += 0.01f;
  }
}

// The depth search gives, bit for bit, the first step that one-by-one
// stepping reaches, over channels from a ditch to a large river and flows
// from a trickle to a flood far over the floodplain, rising and then falling
// (each search starts from the step the reach's last search found).
TEST_F(ReachDay, DepthSearchMatchesStepByStepOverChannelsAndFlows) {
  auto stepwise = [](int r, float q) {
    const BankfullFlow bf = CHAN_BANKFULL_Q(r);
    const float n = CH_N(2, r), s = CH_S(2, r);
    ChannelDepth c;
    if (q > bf.flow) {
      const float a_bf = PHI(1, r), w = CH_W(2, r);
      float e = 0.0f, flow = bf.flow;
      while (flow < q) {
        e += 0.01f;
        c.area = a_bf + (5.0f * w + 4.0f * e) * e;
        c.perimeter = (bf.perimeter + 4.0f * w) + (e + e) * 4.1231055f;
        c.radius = c.area / c.perimeter;
        flow = QMAN(c.area, c.radius, n, s);
      }
      c.depth = CH_D(r) + e;
    } else {
      const float b = PHI(6, r), z = CHSIDE(r), side = std::sqrt(z * z + 1.0f);
      float d = 0.0f, flow = 0.0f;
      while (flow < q) {
        d += 0.01f;
        c.area = (b + z * d) * d;
        c.perimeter = b + (d + d) * side;
        c.radius = c.area / c.perimeter;
        flow = QMAN(c.area, c.radius, n, s);
      }
      c.depth = d;
    }
    return c;
  };
  struct Channel {
    float width, depth, side, n, slope;
  };
  const Channel channels[] = {
      {0.5f, 0.2f, 1.0f, 0.05f, 0.02f},     // a ditch
      {10.0f, 1.0f, 2.0f, 0.014f, 0.001f},  // the worked channel
      {35.0f, 2.5f, 2.0f, 0.035f, 0.0005f},
      {400.0f, 12.0f, 3.0f, 0.03f, 0.00005f},  // a large lowland river
      {3.0f, 25.0f, 0.05f, 0.04f, 0.001f},     // a gorge far deeper than wide
  };
  int checked = 0;
  for (const Channel& ch : channels) {
    CH_W(2, 1) = ch.width;
    CH_D(1) = ch.depth;
    CHSIDE(1) = ch.side;
    CH_N(2, 1) = ch.n;
    CH_S(2, 1) = ch.slope;
    TTCOEF(1);
    const float qbf = bankfull_flow();
    std::vector<float> flows;
    for (float share = 1e-5f; share < 2e3f; share *= 1.37f)
      for (float q : {share * qbf, std::nextafter(share * qbf, 0.0f)}) flows.push_back(q);
    for (int k = static_cast<int>(flows.size()) - 1; k >= 0; k -= 3) flows.push_back(flows[k]);
    {
      for (float q : flows) {
        const ChannelDepth want = stepwise(1, q);
        const ChannelDepth got = CHAN_DEPTH_SEARCH(1, q, 0.0f);
        ASSERT_EQ(got.depth, want.depth) << ch.width << " m wide, " << q << " m3/s";
        ASSERT_EQ(got.area, want.area);
        ASSERT_EQ(got.perimeter, want.perimeter);
        ASSERT_EQ(got.radius, want.radius);
        ++checked;
      }
    }
  }
  EXPECT_GT(checked, 300);
}

// A flow no depth of water carries (a main channel without slope to speak
// of) ends the run naming the reach instead of searching for ever.
TEST_F(ReachDay, DepthSearchHasABound) {
  CH_S(2, 1) = 1e-38f;
  TTCOEF(1);
  const std::string m = okav_test::fatal_message([] { CHAN_DEPTH_SEARCH(1, 50.0f, 0.0f); });
  EXPECT_NE(m.find("reach 1: no depth up to about 10 km carries the flow"), std::string::npos) << m;
}

// A trickle too slow for its travel time to be a real stays in the reach
// instead of ending the run on an overflow; ordinary velocities keep their
// travel time.
TEST_F(ReachDay, TravelTimeOfATrickle) {
  EXPECT_EQ(CHAN_TRAVEL_TIME(2.0f, 0.5f), 2.0f * 1000.0f / (3600.0f * 0.5f));
  for (float v : {0.0f, 1e-38f, 1e-40f}) EXPECT_EQ(CHAN_TRAVEL_TIME(2.0f, v), MAX_TRAVEL_TIME) << v;
  rtday(1e-36f);
  EXPECT_TRUE(std::isfinite(RCH_TRAVEL_TIME));
  EXPECT_LE(RCH_FLOW_OUT, 1e-36f);
  EXPECT_GE(RCH_FLOW_OUT, 0.0f);
}

TEST_F(ReachDay, SectionRulesSwitchStrictlyAtBankfull) {
  struct Case {
    float depth, top_width, perimeter;
  };
  const Case cases[] = {
      {0.0f, 6.0f, 6.0f},
      {1.0f, 10.0f, 10.472136f},  // bankfull takes the channel's rules
      {1.5f, 54.0f, 10.472136f + 40.0f + 1.0f * 4.1231055f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    EXPECT_FLOAT_EQ(CHAN_TOP_WIDTH(1, c.depth), c.top_width);
    EXPECT_NEAR(CHAN_WETTED_PERIMETER(1, c.depth), c.perimeter, 1e-5f);
  }
  // Depth from area: bankfull area by the channel's root, more by the
  // floodplain's.
  EXPECT_NEAR(CHAN_DEPTH_FROM_AREA(1, 8.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(CHAN_DEPTH_FROM_AREA(1, 8.0f + 26.0f), 1.5f, 1e-5f);
  EXPECT_EQ(CHAN_DEPTH_FROM_AREA(1, 0.0f), 0.0f);
  EXPECT_EQ(chan_hydraulic_radius(1.0f, 0.01f), 0.0f);
  EXPECT_EQ(chan_hydraulic_radius(1.0f, 0.02f), 50.0f);
}

// ---- Daily routing ----

TEST_F(ReachDay, DryReachRoutesNothing) {
  rtday(0.0f);
  for (float v : {RCH_FLOW_OUT, RCH_FLOW_RATE, RCH_DEPTH, RCH_FLOW_AREA, RCH_TRAVEL_TIME,
                  RCH_TRANS_LOSS, RCH_EVAP, RCHSTOR(1), VEL_CHAN(1)})
    EXPECT_EQ(v, 0.0f);
}

TEST_F(ReachDay, ShortReachReleasesAllTheWaterPresent) {
  RCHSTOR(1) = 5000.0f;
  rtday(500000.0f);
  EXPECT_LT(RCH_TRAVEL_TIME, 12.0f);
  EXPECT_EQ(RCH_FLOW_OUT, 505000.0f);
  EXPECT_EQ(RCHSTOR(1), 0.0f);
  EXPECT_EQ(RCH_FLOW_RATE, 505000.0f / 86400.0f);  // the target, not Manning's flow
  EXPECT_EQ(VEL_CHAN(1), RCH_FLOW_RATE / RCH_FLOW_AREA);
  EXPECT_NEAR(RCH_TRAVEL_TIME, 2000.0f / (3600.0f * VEL_CHAN(1)), 1e-5f);
}

TEST_F(ReachDay, RemovedInflowLeavesOnlyTheStoredWater) {
  command(1, 2, 3, 1.0f);
  RCHSTOR(1) = 5000.0f;
  rtday(1.0e6f);
  EXPECT_EQ(RCH_FLOW_RATE, 5000.0f / 86400.0f);
  EXPECT_FLOAT_EQ(RCH_FLOW_OUT + RCHSTOR(1), 5000.0f);
}

// On a 200 km reach the storage coefficient 48 / (2 t + 24) holds water back.
TEST_F(ReachDay, LongReachHoldsWaterBackByTheStorageCoefficient) {
  channel(1, 200.0f);
  const float present = 5.0f * 86400.0f;
  rtday(present);
  const float sc = 48.0f / (2.0f * RCH_TRAVEL_TIME + 24.0f);
  ASSERT_LT(sc, 1.0f);
  EXPECT_NEAR(RCH_FLOW_OUT, sc * present, 0.05f);
  EXPECT_NEAR(RCHSTOR(1), present - RCH_FLOW_OUT, 0.05f);
}

// The loss over the wetted perimeter is shared between storage and
// outflow; a loss larger than the water empties both and skips evaporation.
TEST_F(ReachDay, TransmissionLossSharedAndCapped) {
  channel(1, 200.0f);
  CH_K(2, 1) = 0.5f;
  const float present = 5.0f * 86400.0f;
  rtday(present);
  const float p = 6.0f + 2.0f * RCH_DEPTH * std::sqrt(5.0f);
  const float loss = 24.0f * 0.5f * 200.0f * p;
  EXPECT_NEAR(RCH_TRANS_LOSS, loss, 0.05f);
  const float sc = 48.0f / (2.0f * RCH_TRAVEL_TIME + 24.0f);
  const float out0 = sc * present, store0 = present - out0;
  EXPECT_NEAR(RCHSTOR(1), store0 - loss * store0 / present, 0.1f);
  EXPECT_NEAR(RCH_FLOW_OUT, out0 - loss * out0 / present, 0.1f);

  CH_K(2, 1) = 1.0e6f;
  SUB_PET(1) = 5.0f;
  RCHSTOR(1) = 0.0f;
  rtday(present);
  EXPECT_FLOAT_EQ(RCH_TRANS_LOSS, present);
  EXPECT_EQ(RCH_FLOW_OUT, 0.0f);
  EXPECT_EQ(RCHSTOR(1), 0.0f);
  EXPECT_EQ(RCH_EVAP, 0.0f);
}

// A flood layer thinner than the day's evaporation depth evaporates that
// depth over the bankfull surface (10 m); a deeper one over the floodplain.
TEST_F(ReachDay, EvaporationWidthOnAFloodedReach) {
  const float present = bankfull_flow() * 86400.0f * 1.0001f;
  struct Case {
    float pet;  // mm
    bool bankfull_width;
  };
  for (const Case c : {Case{300.0f, true}, Case{1.0f, false}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.pet);
    SUB_PET(1) = c.pet;
    RCHSTOR(1) = 0.0f;
    rtday(present);
    ASSERT_GT(RCH_DEPTH, 1.0f);
    const float ed = c.pet / 1000.0f;
    if (c.pet > 0.0f) {
      EXPECT_EQ(RCH_DEPTH - 1.0f < ed, c.bankfull_width);
    }
    const float width = c.bankfull_width ? 10.0f : 50.0f + (2.0f * (RCH_DEPTH - 1.0f)) * 4.0f;
    EXPECT_NEAR(RCH_EVAP, ed * 2.0f * 1000.0f * width, 1e-3f);
    EXPECT_NEAR(RCH_FLOW_OUT, present - RCH_EVAP, 0.5f);
  }
}

TEST_F(ReachDay, NoEvaporationWithoutDemandButTheLossIsTaken) {
  CH_K(2, 1) = 1.0f;
  SUB_PET(1) = 0.0f;
  rtday(100000.0f);
  EXPECT_EQ(RCH_EVAP, 0.0f);
  EXPECT_GT(RCH_TRANS_LOSS, 0.0f);
}

// What is left in the reach under 10 m3 leaves with the outflow.
TEST_F(ReachDay, SmallRemnantIsFlushed) {
  channel(1, 200.0f);
  rtday(9.0f);
  EXPECT_EQ(RCHSTOR(1), 0.0f);
  EXPECT_FLOAT_EQ(RCH_FLOW_OUT, 9.0f);
  rtday(40.0f);
  EXPECT_GE(RCHSTOR(1), 10.0f);  // held back by the long reach and kept
}

// ---- The route command: bank storage, deep aquifers, canal ----

TEST_F(ReachDay, TransmissionLossSplitBetweenBankAndDeepAquifers) {
  CH_K(2, 1) = 1.0f;
  for (float frac : {0.0f, 0.5f, 1.0f}) {
    SCOPED_TRACE(frac);
    TLOSS_DEEP_FRAC = frac;
    BANKST(1) = 0.0f;
    RCHSTOR(1) = 0.0f;
    for (int j = 1; j <= 3; ++j) DEEPST(j) = 10.0f;
    VAROUTE(HYD_FLOW, 2) = 100000.0f;
    ROUTE();
    ASSERT_GT(RCH_TRANS_LOSS, 0.0f);
    EXPECT_FLOAT_EQ(BANKST(1), RCH_TRANS_LOSS * (1.0f - frac));
    // Every HRU of the subbasin gains the same depth, whatever its size:
    // 1 mm over the subbasin's 500 ha is 5000 m3.
    const float depth = RCH_TRANS_LOSS * frac / 5000.0f;
    for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(DEEPST(j), 10.0f + depth) << "HRU " << j;
  }
}

TEST_F(ReachDay, ReachWithoutSubbasinHasNoDemandAndNoDeepRecharge) {
  command(4, 2, 3);
  CH_K(2, 4) = 1.0f;
  CH_REVAP(4) = 1.0f;
  SUB_PET(4) = 5.0f;
  TLOSS_DEEP_FRAC = 0.5f;
  BANKST(4) = 50.0f;
  VAROUTE(HYD_FLOW, 2) = 100000.0f;
  ROUTE();
  EXPECT_EQ(PET_DAY, 0.0f);
  EXPECT_EQ(SA_REVAP_DAY, 0.0f);
  EXPECT_EQ(RCH_EVAP, 0.0f);
  ASSERT_GT(RCH_TRANS_LOSS, 0.0f);
  EXPECT_FLOAT_EQ(BANKST(4), 50.0f + RCH_TRANS_LOSS * 0.5f);
  for (int j = 1; j <= 4; ++j) EXPECT_EQ(DEEPST(j), 0.0f);
}

TEST_F(ReachDay, BankRevapAndReturnFlow) {
  CH_REVAP(1) = 1.0f;
  ALPHA_BNKE(1) = 0.9f;
  struct Case {
    float bank, pet, revap, back;
  };
  const Case cases[] = {
      {1000.0f, 0.0f, 0.0f, 1000.0f * (1.0f - 0.9f)},  // no demand: the return takes its share of all
      {1000.0f, 2.0f, 40.0f, 960.0f * (1.0f - 0.9f)},  // 1 x 2 mm x 2 km x 10 m
      {100.0f, 10.0f, 100.0f, 0.0f},                   // revap above the storage empties it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bank);
    BANKST(1) = c.bank;
    SUB_PET(1) = c.pet;
    VAROUTE(HYD_FLOW, 2) = 0.0f;
    ROUTE();
    EXPECT_FLOAT_EQ(SA_REVAP_DAY, c.revap);
    EXPECT_FLOAT_EQ(RCH_BANK_RETURN, c.back);
    EXPECT_FLOAT_EQ(BANKST(1), c.bank - c.revap - c.back);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), c.back);
  }
}

TEST_F(ReachDay, SubDailyBankReturnSharedEquallyOverTheSteps) {
  TIME_STEP_OPTION = 3;
  ALPHA_BNKE(1) = 0.5f;
  BANKST(1) = 800.0f;
  ROUTE();
  EXPECT_EQ(RCH_BANK_RETURN, 400.0f);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(HRTWTR(s), 100.0f) << "step " << s;
}

TEST_F(ReachDay, CanalKeepsItsRoutedOutflow) {
  ICANAL(1) = 1;
  VAROUTE(HYD_FLOW, 2) = 50000.0f;
  ROUTE();
  EXPECT_EQ(RCH_FLOW_OUT, 0.0f);
  EXPECT_EQ(VAROUTE(HYD_FLOW, 3), 0.0f);
  EXPECT_EQ(RCHSTOR(1), 50000.0f);
}

// Over a month of dry days, floods, transfers, a withdrawal and a leaky bed,
// each reach-day keeps its water and the bank storage its share.
TEST_F(ReachDay, EveryReachDayKeepsItsWater) {
  channel(1, 60.0f);
  CH_K(2, 1) = 0.8f;
  CH_REVAP(1) = 0.2f;
  ALPHA_BNKE(1) = 0.95f;
  TLOSS_DEEP_FRAC = 0.3f;
  WURCH(1, 1) = 2.0f;  // 20000 m3 a day
  command(1, 2, 3, 0.1f);
  for (int day = 1; day <= 40; ++day) {
    SCOPED_TRACE(day);
    const float inflow = day % 7 == 0 ? 0.0f : (day % 5 == 0 ? 4.0e6f : 1.0e4f * static_cast<float>(day));
    VAROUTE(HYD_FLOW, 2) = inflow;
    VARTRAN(HYD_FLOW, 1) = day % 3 == 0 ? 7000.0f : 0.0f;
    SUB_PET(1) = static_cast<float>(day % 6);
    const double stor0 = RCHSTOR(1), bank0 = BANKST(1);
    ROUTE();
    const double in = static_cast<double>(VAROUTE(HYD_FLOW, 2)) * 0.9;  // transfers included
    auto d = [](float v) { return static_cast<double>(v); };
    const double before_use =
        in + d(RCH_BANK_RETURN) - d(RCH_EVAP) - d(RCH_TRANS_LOSS) - (d(RCHSTOR(1)) - stor0);
    const double out = VAROUTE(HYD_FLOW, 3);
    const double expect_out = std::max(0.0, before_use - 20000.0);
    const double scale = in + stor0 + 1.0;
    EXPECT_NEAR(out, expect_out, 2e-6 * scale);
    EXPECT_EQ(out, RCH_FLOW_OUT);
    EXPECT_NEAR(d(BANKST(1)), bank0 + d(RCH_TRANS_LOSS) * 0.7 - d(RCH_BANK_RETURN) - d(SA_REVAP_DAY),
                2e-6 * scale);
    EXPECT_GE(RCHSTOR(1), 0.0f);
  }
}

// ---- Headwater pass-through ----

// The sediment of a headwater reach leaves with the water that leaves it:
// the share of the day's outflow in the water out and held on, the rest
// waiting in the reach's store with its water. A canal that keeps its
// routed water and lets only its bank return go holds nearly all.
TEST_F(ReachDay, HeadwaterSedimentLeavesOnlyWithItsWater) {
  HEADWATER_SED_FLAG = 0;
  command(1, 1, 3, 0.25f);
  const int classes[] = {HYD_SED, HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA};
  float* const out[] = {&RCH_SED_OUT, &RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT,
                        &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT};
  auto day = [&](float water, float sed) {
    VAROUTE(HYD_FLOW, 1) = water;
    for (int k = 0; k < 7; ++k) VAROUTE(classes[k], 1) = sed * static_cast<float>(k + 1);
    ROUTE();
  };
  // A flowing day: the day's sediment leaves in the share of the water
  // that leaves.
  RCHSTOR(1) = 0.0f;
  day(10000.0f, 4.0f);
  ASSERT_GT(RCH_FLOW_OUT, 0.0f);
  const float held = RCHSTOR(1), share = RCH_FLOW_OUT / (RCH_FLOW_OUT + held);
  for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(*out[k], 3.0f * static_cast<float>(k + 1) * share) << k;
  EXPECT_FLOAT_EQ(SEDST(1), 3.0f * (1.0f - share));
  // No water: nothing leaves, the reach holds the sediment ...
  const float before = SEDST(1);
  day(0.0f, 2.0f);
  for (int k = 0; k < 7; ++k) EXPECT_EQ(*out[k], 0.0f) << k;
  EXPECT_FLOAT_EQ(SEDST(1), before + 1.5f);
  // ... and hands it on with the water of the next days.
  for (int d = 0; d < 30; ++d) day(10000.0f, 0.0f);
  EXPECT_LT(SEDST(1), 1.0e-3f);

  // A canal holding 2500 m3 receives 10000 m3 carrying 4 t (3 t after the
  // command's quarter) and keeps all it routes: 10000 m3 held, only the
  // bank return of 100 m3 leaves, with 3 t + 1 t held x 100 / 10100.
  ICANAL(1) = 1;
  RCHSTOR(1) = 2500.0f;
  SEDST(1) = 1.0f;
  SANST(1) = SILST(1) = CLAST(1) = SAGST(1) = LAGST(1) = GRAST(1) = 0.0f;
  BANKST(1) = 200.0f;
  ALPHA_BNKE(1) = 0.5f;
  day(10000.0f, 4.0f);
  EXPECT_FLOAT_EQ(RCH_FLOW_OUT, 100.0f);
  EXPECT_FLOAT_EQ(RCHSTOR(1), 10000.0f);
  EXPECT_FLOAT_EQ(RCH_SED_OUT, 4.0f * 100.0f / 10100.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SED, 3), RCH_SED_OUT);
  for (int k = 1; k < 7; ++k) EXPECT_FLOAT_EQ(*out[k], 3.0f * static_cast<float>(k + 1) * 100.0f / 10100.0f) << k;
  // in = out + kept; nothing deposits on a pass-through.
  EXPECT_NEAR(SEDST(1) + RCH_SED_OUT, 4.0f, 1e-6f);
  EXPECT_EQ(RCHDY(57, 1), 0.0f);
  ICANAL(1) = 0;
  // With the flag set the sediment routine of the reach runs instead: with
  // no transport capacity (no coefficient) part of the sediment settles.
  HEADWATER_SED_FLAG = 1;
  day(10000.0f, 4.0f);
  EXPECT_GT(RCHDY(57, 1), 0.0f);
  EXPECT_LT(RCH_SED_OUT, 3.0f);
}

// ---- Consumptive withdrawal ----

TEST_F(ReachDay, WithdrawalTakesFromTheOutflowAndScalesItsSediment) {
  struct Case {
    float outflow, use_1e4, sed, out, sed_out;
  };
  const Case cases[] = {
      {1000.0f, 0.0f, 5e-7f, 1000.0f, 5e-7f},   // nothing taken: the sediment stays, however small
      {40000.0f, 2.0f, 0.8f, 20000.0f, 0.4f},   // half the water, half the sediment
      {10000.0f, 2.0f, 0.8f, 0.0f, 0.0f},       // more than flows
      {0.01f, 5e-7f, 0.8f, 0.005f, 0.8f},       // a trace of outflow: sediment not rescaled
      {0.01f, 2.0f, 0.8f, 0.0f, 0.0f},          // a trace taken whole: its sediment with it
      {400000.0f, 39.9999f, 0.2f, 1.0f, 0.0f},  // the rest carries under 1e-6 t: cleared
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outflow);
    WURCH(1, 1) = c.use_1e4;
    RCH_FLOW_OUT = c.outflow;
    RCH_SED_OUT = c.sed;
    RCH_SAN_OUT = RCH_GRA_OUT = c.sed / 2.0f;
    RCHUSE();
    EXPECT_NEAR(RCH_FLOW_OUT, c.out, 0.01f);
    EXPECT_FLOAT_EQ(RCH_SED_OUT, c.sed_out);
    EXPECT_FLOAT_EQ(RCH_SAN_OUT, c.sed_out / 2.0f);
    EXPECT_FLOAT_EQ(RCH_GRA_OUT, c.sed_out / 2.0f);
  }
}

// With sub-daily routing the steps give up the withdrawal in proportion to
// their outflow and keep summing to the day's outflow.
TEST_F(ReachDay, SubDailyWithdrawalKeepsTheStepsSummingToTheDay) {
  TIME_STEP_OPTION = 3;
  WURCH(1, 1) = 1.0f;  // 10000 m3
  const float steps[] = {1000.0f, 0.0f, 15000.0f, 4000.0f};
  for (int s = 1; s <= 4; ++s) {
    HRTWTR(s) = steps[s - 1];
    HSEDYLD(s) = 0.1f;
  }
  RCH_FLOW_OUT = 20000.0f;
  RCH_SED_OUT = 0.4f;
  RCHUSE();
  EXPECT_EQ(RCH_FLOW_OUT, 10000.0f);
  float sum = 0.0f;
  for (int s = 1; s <= 4; ++s) {
    EXPECT_FLOAT_EQ(HRTWTR(s), steps[s - 1] / 2.0f);
    sum += HRTWTR(s);
  }
  EXPECT_FLOAT_EQ(sum, RCH_FLOW_OUT);
  EXPECT_FLOAT_EQ(HSEDYLD(1), 0.05f);
  EXPECT_EQ(HSEDYLD(2), 0.0f);  // a step without outflow carries no sediment
  EXPECT_FLOAT_EQ(RCH_SED_OUT, 0.2f);
}

// A withdrawal that takes the whole of a trace of outflow, routed in steps,
// leaves no step with sediment (the trace is below the outflow whose
// sediment is rescaled).
TEST_F(ReachDay, SubDailyWithdrawalOfATraceTakesItsSediment) {
  TIME_STEP_OPTION = 3;
  WURCH(1, 1) = 0.045f;  // 450 m3 a day
  for (int s = 1; s <= 4; ++s) {
    HRTWTR(s) = 0.002f;
    HSEDYLD(s) = 7e-7f;
  }
  RCH_FLOW_OUT = 0.008f;
  RCH_SED_OUT = 2.8e-6f;
  RCH_SIL_OUT = 2.8e-6f;
  RCHUSE();
  EXPECT_EQ(RCH_FLOW_OUT, 0.0f);
  EXPECT_EQ(RCH_SED_OUT, 0.0f);
  EXPECT_EQ(RCH_SIL_OUT, 0.0f);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(HRTWTR(s), 0.0f);
    EXPECT_EQ(HSEDYLD(s), 0.0f);
  }
}

// ---- Start of the day and the outflow record ----

TEST_F(ReachDay, StartOfDayTakesTransfersAndClearsTheOutput) {
  // A day routed in steps comes first (a daily run clears the reach's step
  // values once after such a day, whatever runs this process made before).
  TIME_STEP_OPTION = 3;
  RCHINIT();
  TIME_STEP_OPTION = 0;
  for (int k = 1; k <= 33; ++k) {
    VAROUTE(k, 2) = 1.0f;
    VARTRAN(k, 1) = 2.0f;
    VAROUTE(k, 3) = 9.0f;
    HHVAROUTE(k, 3, 1) = 9.0f;
  }
  HRTWTR(4) = HSORPST(2) = RCH_EVAP = PST_BURY = 5.0f;
  RCHSTOR(1) = 123.0f;
  SUB_PET(1) = 4.0f;
  RCHINIT();
  // The temperature mixes by water too, and the slot is emptied whole.
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 2), (1.0f * 1.0f + 2.0f * 2.0f) / 3.0f);
  EXPECT_EQ(VARTRAN(HYD_TEMP, 1), 0.0f);
  for (int k = 2; k <= 33; ++k) {
    // Loads add up; bacteria (per m3) mix by water: (1 x 1 + 2 x 2) / 3.
    const bool bacteria = k == HYD_BACTP || k == HYD_BACTLP;
    EXPECT_FLOAT_EQ(VAROUTE(k, 2), bacteria ? 5.0f / 3.0f : 3.0f) << k;
    EXPECT_EQ(VARTRAN(k, 1), 0.0f) << k;
  }
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(VAROUTE(k, 3), 0.0f) << k;
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, 1), 9.0f);  // daily routing leaves the step records
  for (float v : {HRTWTR(4), HSORPST(2), RCH_EVAP, PST_BURY}) EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(PET_DAY, 4.0f);
  EXPECT_EQ(RCH_STOR_START, 123.0f);
  TIME_STEP_OPTION = 3;
  RCHINIT();
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, 1), 0.0f);
}

// A reach holds its metals with its water, one mixed pool over the day: the
// water that leaves it as outflow and the water lost through its bed take
// their shares, the evaporated water leaves its metal behind, and a day
// without outflow hands on none. Four days of 6 kg of metal 1 brought with
// 1000 m3: the reach fills (200 m3 evaporate), lets out half its 800 m3 and
// loses a quarter through its bed, dries by evaporation keeping its metal on
// its bed, and hands that on with the next, clean water; a day that ends
// with half a cubic metre in the reach keeps that water's share of the 1 kg
// brought with 2 m3.
TEST_F(ReachDay, AReachHoldsItsMetalsWithItsWater) {
  struct Day {
    float start, in, metal_in, out, evap, end;
    float released, held;
  };
  const Day days[] = {
      {0.0f, 1000.0f, 6.0f, 0.0f, 200.0f, 800.0f, 0.0f, 6.0f},
      {800.0f, 0.0f, 0.0f, 400.0f, 0.0f, 200.0f, 3.0f, 1.5f},
      {200.0f, 0.0f, 0.0f, 0.0f, 200.0f, 0.0f, 0.0f, 1.5f},
      {0.0f, 1000.0f, 0.0f, 1000.0f, 0.0f, 0.0f, 1.5f, 0.0f},
      {0.0f, 2.0f, 1.0f, 1.5f, 0.0f, 0.5f, 0.75f, 0.25f},
  };
  RCH_METALS(1, 1) = 0.0f;
  int n = 0;
  for (const Day& d : days) {
    SCOPED_TRACE(++n);
    RCH_STOR_START = d.start;
    VAROUTE(HYD_FLOW, 2) = d.in;
    VAROUTE(HYD_CMTL1, 2) = d.metal_in;
    RCH_FLOW_OUT = d.out;
    RCH_EVAP = d.evap;
    RCHSTOR(1) = d.end;
    RTOUT();
    EXPECT_FLOAT_EQ(VAROUTE(HYD_CMTL1, 3), d.released);
    EXPECT_FLOAT_EQ(RCH_METALS(1, 1), d.held);
  }
}

TEST_F(ReachDay, OutflowRecordLoadsTemperatureAndMetals) {
  command(1, 2, 3, 0.25f);
  RCH_FLOW_OUT = 1000.0f;
  ORGANICN(1) = 2.0f;
  CH_ORGN(1) = 0.5f;
  NITRATEN(1) = 1.5f;
  PST_SOL_OUT = 3.0f;
  RCH_BACTP(1) = 77.0f;
  VAROUTE(HYD_CMTL1, 2) = 8.0f;
  VAROUTE(HYD_SURQ, 2) = 500.0f;
  // Air temperatures of the subbasin's HRUs, weighted 0.2, 0.3, 0.5.
  TMPAV(1) = 10.0f;
  TMPAV(2) = 20.0f;
  TMPAV(3) = 30.0f;
  TMPAV(4) = -40.0f;  // another subbasin's HRU plays no part
  RTOUT();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 0.75f * 23.0f + 5.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_ORGN, 3), 2.5f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NO3, 3), 1.5f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SOLPST, 3), 3000.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_CMTL1, 3), 6.0f);
  EXPECT_EQ(VAROUTE(HYD_BACTP, 3), 77.0f);
  EXPECT_EQ(VAROUTE(HYD_SURQ, 3), 0.0f);

  // No water: loads vanish but the channel erosion and the bacteria stay;
  // a cold day's air (-2.5 deg C by 0.75 x air + 5) gives water at the floor
  // of 0.1 deg C; a reach without subbasin 5 deg C.
  RCH_FLOW_OUT = 0.0f;
  for (int j = 1; j <= 3; ++j) TMPAV(j) = -10.0f;
  // Another day: the subbasin's stream temperature is worked out anew.
  for (int s = SUB_STREAM_TMP.lbound(1); s <= SUB_STREAM_TMP.ubound(1); ++s) SUB_STREAM_TMP(s) = 0.0f;
  RTOUT();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_ORGN, 3), 0.5f);
  EXPECT_EQ(VAROUTE(HYD_NO3, 3), 0.0f);
  EXPECT_EQ(VAROUTE(HYD_BACTP, 3), 77.0f);
  EXPECT_EQ(VAROUTE(HYD_TEMP, 3), 0.1f);
  command(4, 2, 3);
  RTOUT();
  EXPECT_EQ(VAROUTE(HYD_TEMP, 3), 5.0f);
}

// The water temperature of reach outflow (0.75 x the weighted air
// temperature + 5) never goes below 0.1 deg C, the temperature the in-stream
// kinetics take too; above it nothing changes. With sub-daily routing every
// step record, with or without water, carries the day's temperature.
TEST_F(ReachDay, OutflowTemperatureHasTheFloorOfWaterInDayAndSteps) {
  const struct {
    float air, water;
  } cases[] = {
      {20.0f, 20.0f}, {-6.0f, 0.5f}, {-6.5f, 0.125f}, {-6.6f, 0.1f}, {-6.8f, 0.1f}, {-30.0f, 0.1f},
  };
  for (int option : {0, 3}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.air);
      TIME_STEP_OPTION = option;
      for (int j = 1; j <= 3; ++j) TMPAV(j) = c.air;
      // Each case is a day of its own: its stream temperature is worked out anew.
      for (int s = SUB_STREAM_TMP.lbound(1); s <= SUB_STREAM_TMP.ubound(1); ++s) SUB_STREAM_TMP(s) = 0.0f;
      for (int s = 1; s <= 4; ++s) HRTWTR(s) = s == 2 ? 0.0f : 500.0f;
      RCH_FLOW_OUT = 1500.0f;
      EXPECT_FLOAT_EQ(subbasin_stream_temperature(1), c.water);
      EXPECT_EQ(reach_water_temperature(1), subbasin_stream_temperature(1));
      RTOUT();
      EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), c.water);
      if (option != 3) continue;
      for (int s = 1; s <= 4; ++s) EXPECT_EQ(HHVAROUTE(HYD_TEMP, 3, s), VAROUTE(HYD_TEMP, 3)) << s;
    }
  }
}

TEST_F(ReachDay, PrintValuesSedimentConcentrationBedPesticideAndDiffusionSign) {
  struct Case {
    float water, sed, conc;
  };
  const Case cases[] = {
      {0.01f, 0.001f, 0.0f}, {0.0101f, 0.001f, 99009.9f}, {1.0f, 1.0f, 200000.0f}, {5.0f, 1.0f, 200000.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.water);
    RCH_FLOW_OUT = c.water;
    RCH_SED_OUT = c.sed;
    RTOUT();
    EXPECT_NEAR(RCHDY(7, 1), c.conc, 0.1f);
  }
  CH_L2(1) = 2.0f;
  SEDPST_ACT(1) = 0.03f;
  SEDPST_CONC(1) = 2.0f;
  for (float diffuse : {5.0f, -5.0f, 0.0f}) {
    PST_DIFFUSE = diffuse;
    RTOUT();
    EXPECT_FLOAT_EQ(RCHDY(37, 1), 1200.0f);
    EXPECT_EQ(RCHDY(34, 1), -diffuse);
    EXPECT_FALSE(std::signbit(RCHDY(34, 1)) && diffuse == 0.0f);
  }
  // The inflow rows take the share the command keeps.
  command(1, 2, 3, 0.25f);
  VAROUTE(HYD_FLOW, 2) = 86400.0f;
  RTOUT();
  EXPECT_FLOAT_EQ(RCHDY(1, 1), 0.75f);
}

TEST_F(ReachDay, SedimentClassRowsFollowTheSedimentMethod) {
  command(1, 2, 3, 0.25f);
  VAROUTE(HYD_SED, 2) = 20.0f;
  VAROUTE(HYD_SAN, 2) = 10.0f;
  VAROUTE(HYD_CLA, 2) = 4.0f;
  RCH_SED_OUT = 6.0f;
  RCH_CLA_OUT = 2.0f;
  CH_EQN(1) = 2;
  RTOUT();
  EXPECT_FLOAT_EQ(RCHDY(43, 1), 7.5f);
  EXPECT_FLOAT_EQ(RCHDY(47, 1), 3.0f);
  EXPECT_FLOAT_EQ(RCHDY(48, 1), 2.0f);
  EXPECT_EQ(RCHDY(45, 1), 0.0f);
  CH_EQN(1) = 0;
  RTOUT();
  EXPECT_FLOAT_EQ(RCHDY(45, 1), 15.0f);
  EXPECT_FLOAT_EQ(RCHDY(46, 1), 6.0f);
  for (int k : {43, 44, 47, 48, 49, 50, 51, 52, 53, 54}) EXPECT_EQ(RCHDY(k, 1), 0.0f) << k;
}

// Each monthly row sums its daily row; the bed pesticide (row 37) and rows
// 59-62 take nothing.
TEST_F(ReachDay, MonthlySumsMapTheDailyRows) {
  CH_EQN(1) = 1;
  for (int k = 1; k <= 33; ++k) VAROUTE(k, 2) = static_cast<float>(k);
  RCH_FLOW_OUT = 86400.0f;
  RCH_EVAP = 2.0f * 86400.0f;
  RCH_TRANS_LOSS = 3.0f * 86400.0f;
  RCH_SED_OUT = 4.0f;
  PST_REACT = 30.0f;
  PST_VOLAT = 31.0f;
  PST_SETTLE = 32.0f;
  PST_RESUSP = 33.0f;
  PST_DIFFUSE = -34.0f;
  PST_REACT_BED = 35.0f;
  PST_BURY = 36.0f;
  SEDPST_CONC(1) = SEDPST_ACT(1) = 1.0f;
  // Distinct concentrations and class outflows, so that each out row differs.
  float c = 0.1f;
  for (Array1<float>* a : {&ORGANICN, &ORGANICP, &NITRATEN, &DISOLVP, &CHLORA, &AMMONIAN,
                           &NITRITEN, &RCH_CBOD, &RCH_DOX, &RCH_BACTP, &RCH_BACTLP}) {
    (*a)(1) = c;
    c += 0.1f;
  }
  PST_SOL_OUT = 0.011f;
  PST_SORB_OUT = 0.012f;
  for (float* v : {&RCH_SAN_OUT, &RCH_SIL_OUT, &RCH_CLA_OUT, &RCH_SAG_OUT, &RCH_LAG_OUT, &RCH_GRA_OUT}) {
    *v = c;
    c += 0.1f;
  }
  for (int k = 55; k <= 59; ++k) RCHDY(k, 1) = static_cast<float>(k);
  RTOUT();
  const int daily_of_month[58] = {1,  2,  5,  6,  7,  8,  9,  10, 11, 3,  4,  40, 41, 42, 12,
                                  13, 18, 19, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 20,
                                  21, 14, 15, 16, 17, 22, 23, 24, 25, 38, 39, 43, 44, 45, 46,
                                  47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59};
  bool seen_bed = false;
  for (int k = 1; k <= 58; ++k) {
    EXPECT_EQ(RCHMONO(k, 1), RCHDY(daily_of_month[k - 1], 1)) << "monthly row " << k;
    if (RCHMONO(k, 1) == RCHDY(37, 1)) seen_bed = true;
  }
  EXPECT_FALSE(seen_bed);
  for (int k = 59; k <= 62; ++k) EXPECT_EQ(RCHMONO(k, 1), 0.0f);
  for (int k = 1; k <= 62; ++k) EXPECT_EQ(RCHMONO(k, 2), 0.0f);
  // A second day adds to the sums.
  RTOUT();
  EXPECT_EQ(RCHMONO(10, 1), 2.0f * RCHDY(3, 1));
}

}  // namespace
