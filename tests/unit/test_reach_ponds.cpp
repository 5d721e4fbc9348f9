// The detention pond and the wet pond at a reach outlet: the wet pond's
// depth, pipe and default design, the detention pond's stages, the start
// dates, every pond-day keeping its water and sediment, and a whole run of
// the sub-daily routing sample with both ponds at the outlet of reach 3.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "input/input.hpp"
#include "routing/ponds.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "output_head_fixture.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class ReachPonds : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 2, .reach = 2, .hyd_store = 4, .steps = 24});
    TIME_STEP_MINUTES = 60;
    STEPS_PER_DAY = 24;
    TIME_STEP_OPTION = 3;
    CUR_YEAR = 2001;
    CUR_MONTH = 6;
    CMD_NUM1 = 1;
    CMD_HYD_OUT = 3;
    CH_S(2, 1) = 0.002f;
    CH_K(2, 1) = 0.5f;
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
  }
  static void steps(float water, float sed) {
    for (int t = 1; t <= 24; ++t) {
      HHVAROUTE(HYD_FLOW, 3, t) = water;
      HHVAROUTE(HYD_SED, 3, t) = sed;
    }
  }
  // A detention pond of one rectangular stage 1 m high with a 2 m weir.
  static void detention_pond() {
    DTP_ONOFF(1) = 1;
    DTP_IYR(1) = 2001;
    DTP_IMO(1) = 6;
    DTP_PARM(1) = 1.0f;
    DTP_NUMSTAGE(1) = 1;
    DTP_NUMWEIR(1) = 1;
    DTP_EVRSV(1) = 0.5f;
    DTP_WEIRTYPE(1, 1) = 1;
    DTP_DEPWEIR(1, 1) = 1.0f;
    DTP_WRWID(1, 1) = 2.0f;
    DTP_CDIS(1, 1) = 0.9f;
    DTP_TOTWRWID(1) = 5.0f;
  }
  // A wet pond with its own dimensions and a pipe.
  static void wet_pond() {
    WTP_ONOFF(1) = 1;
    WTP_IYR(1) = 2001;
    WTP_IMO(1) = 6;
    WTP_DIM(1) = 1;
    WTP_PVOL(1) = 3000.0f;
    WTP_PDEPTH(1) = 2.0f;
    WTP_EXTDEPTH(1) = 1.5f;
    WTP_SDSLOPE(1) = 4.0f;
    WTP_LENWDTH(1) = 2.0f;
    WTP_PDIA(1) = 0.1524f;
    WTP_PLEN(1) = 5.0f;
    WTP_PMANN(1) = 0.012f;
    WTP_PLOSS(1) = 0.1f;
    WTP_K(1) = 0.3f;
    WTP_EVRSV(1) = 0.6f;
    WTP_HYDEFF(1) = 1.5f;
    WTP_DP(1) = 0.02f;
    WTP_SEDE(1) = 5.0f;
    WTP_QI(1) = 3000.0f;
    WTP_SEDI(1) = 20.0f;
  }
};

// ---- the wet pond's shape, pipe and design ----

TEST_F(ReachPonds, DepthPipeAndDesignReferenceValues) {
  int newton = 0;
  EXPECT_NEAR(WPND_DEPTH(1000.0f, 10.0f, 3.0f, 2.0f, &newton), 2.1956f, 1e-4f);
  EXPECT_EQ(newton, 6);
  EXPECT_NEAR(WPND_DEPTH(0.0f, 10.0f, 3.0f, 2.0f), 0.0f, 1e-6f);
  // A large volume ends, at a depth that holds it.
  const double d = WPND_DEPTH(5.0e6f, 10.0f, 3.0f, 2.0f);
  const double held = 2.0 * 100.0 * d + 3.0 * 10.0 * 3.0 * d * d + 4.0 / 3.0 * 9.0 * d * d * d;
  EXPECT_NEAR(held, 5.0e6, 10.0);
  EXPECT_NEAR(PIPE_DISCHARGE(0.1524f, 5.0f, 1.0f, 0.012f, 0.1f), 0.03729f, 5e-5f);

  struct Case {
    float km2, impervious, pool;
  };
  for (const Case c : {Case{1.0f, 0.0f, 3000.0f}, Case{10.0f, 5.0f, 163025.0f}}) {
    SUBDR_KM(3) = c.km2;
    SUBDR_ICKM(3) = c.impervious;
    SUB_CN2(1) = 80.0f;
    wet_pond_default_design(1);
    EXPECT_NEAR(WTP_PVOL(1), c.pool, 2.0f) << c.km2;
  }
  // 1 km2 without impervious area: the water-quality volume of about
  // 1461.5 m3 is raised to 3000 m3; the design storm's runoff routed through
  // the fixed shape and pipe stands about 7.68 m deep, the same every call.
  SUBDR_KM(3) = 1.0f;
  SUBDR_ICKM(3) = 0.0f;
  wet_pond_default_design(1);
  EXPECT_EQ(WTP_PVOL(1), 3000.0f);
  EXPECT_NEAR(default_pond_bottom_width_ft(WTP_PVOL(1)), 11.829f, 5e-4f);
  EXPECT_NEAR(WTP_EXTDEPTH(1), 7.68f, 0.01f);
  EXPECT_EQ(EXT_DPTH(), WTP_EXTDEPTH(1));
  // A curve number of 100 abstracts nothing; one of 0 lets nothing run off;
  // a store without drainage area has no impervious fraction.
  SUB_CN2(1) = 100.0f;
  EXPECT_GT(EXT_DPTH(), WTP_EXTDEPTH(1));
  SUB_CN2(1) = 0.0f;
  EXPECT_NEAR(EXT_DPTH(), 0.0f, 1e-6f);
  SUBDR_KM(3) = 0.0f;
  SUBDR_ICKM(3) = 1.0f;
  wet_pond_default_design(1);
  EXPECT_EQ(WTP_PVOL(1), 3000.0f);
}

TEST_F(ReachPonds, WetPondWithoutRealShapeEndsTheRun) {
  wet_pond();
  EXPECT_GT(wet_pond_bottom_width(1), 0.0f);
  // No depth, or a pool too small for its depth and walls: the set-up of
  // the pond ends the run naming the subbasin and the pond's file.
  struct Case {
    float pool, depth;
  };
  for (const Case c : {Case{3000.0f, 0.0f}, Case{3000.0f, -1.0f}, Case{10.0f, 2.0f}}) {
    SCOPED_TRACE(c.pool);
    wet_pond();
    WTP_PVOL(1) = c.pool;
    WTP_PDEPTH(1) = c.depth;
    EXPECT_EQ(wet_pond_bottom_width(1), 0.0f);
    WTP_FILE_NAME = "sub1.wtp";
    DAY_OF_YEAR = 1;
    const std::string msg = okav_test::fatal_message([] { BMPINIT(); });
    EXPECT_NE(msg.find("sub1.wtp"), std::string::npos) << msg;
    EXPECT_NE(msg.find("the wet pond of subbasin 1 has no real shape"), std::string::npos) << msg;
    EXPECT_NE(okav_test::fatal_message([] { WET_POND(); }).find("subbasin 1"), std::string::npos);
  }
  // A pond designed from its drainage area is not checked before its design.
  wet_pond();
  WTP_DIM(1) = 0;
  WTP_PDEPTH(1) = 0.0f;
  BMPINIT();
}

// ---- the detention pond ----

TEST_F(ReachPonds, DetentionPondStages) {
  detention_pond();
  const float step_s = 3600.0f;
  // One step of water in the pond, the surface within the stage: the weir
  // formula over the depth of the pool.
  for (const float inflow : {2.0f, 40.0f}) {
    SCOPED_TRACE(inflow);
    DTP_IVOL(1) = 0.0f;
    DTP_ISED(1) = 0.0f;
    steps(0.0f, 0.0f);
    HHVAROUTE(HYD_FLOW, 3, 1) = inflow;
    DET_POND();
    const float d = 1.0f * std::pow(3.0f * inflow * 0.002f / 3.14159f, 0.33333f);
    ASSERT_LE(d, 1.0f);
    const float weir = 0.9f * 1.84f * 2.0f * std::sqrt(d) * d * step_s;
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 3, 1), std::min(weir, inflow));
  }
  // Water above all stages: the orifice of the stage and the spillway.
  DTP_IVOL(1) = 0.0f;
  steps(0.0f, 0.0f);
  HHVAROUTE(HYD_FLOW, 3, 1) = 5000.0f;
  HHVAROUTE(HYD_SED, 3, 1) = 2.0f;
  DET_POND();
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 3, 1), 5000.0f);  // more than the water: all of it leaves
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_SED, 3, 1), 2.0f);
  EXPECT_EQ(DTP_IVOL(1), 0.0f);
  EXPECT_EQ(DTP_ISED(1), 0.0f);
  // Water above all stages, in a one-minute step that does not empty the
  // pool: the stage's orifice under the head to its centre and the spillway
  // over the depth above the stage, the user relation left unused.
  TIME_STEP_MINUTES = 1;
  DTP_STAGDIS(1) = 1;
  DTP_RELTYPE(1) = 2;
  DTP_COEF1(1) = 100.0f;
  DTP_IVOL(1) = 0.0f;
  steps(0.0f, 0.0f);
  HHVAROUTE(HYD_FLOW, 3, 1) = 1767.0f;
  DET_POND();
  {
    const float above = 1.0f * std::pow(3.0f * 1767.0f * 0.002f / 3.14159f, 0.33333f) - 1.0f;
    ASSERT_GT(above, 0.4f);
    const float orifice = 0.9f * 0.6f * (1.0f * 2.0f) * std::sqrt((above + 0.5f) * 19.6f) * 60.0f;
    const float spillway = 0.9f * 1.84f * 5.0f * std::sqrt(above) * above * 60.0f;
    EXPECT_NEAR(HHVAROUTE(HYD_FLOW, 3, 1), orifice + spillway, 1e-3f);
    EXPECT_LT(HHVAROUTE(HYD_FLOW, 3, 1), 1767.0f);
  }
  TIME_STEP_MINUTES = 60;
  // A user relation with a negative flow releases nothing; a code outside 1
  // to 5 likewise.
  for (int code : {2, 9}) {
    DTP_STAGDIS(1) = 1;
    DTP_RELTYPE(1) = code;
    DTP_COEF1(1) = -3.0f;
    DTP_IVOL(1) = 0.0f;
    steps(0.0f, 0.0f);
    HHVAROUTE(HYD_FLOW, 3, 1) = 30.0f;
    DET_POND();
    EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, 1), 0.0f) << code;
    EXPECT_GT(DTP_IVOL(1), 20.0f) << code;  // held back, less its seepage
    EXPECT_LE(DTP_IVOL(1), 30.0f) << code;
  }
}

// The water a pond releases holds at most the oxygen of saturated water
// at its temperature: 9.0924 mg/L at 20 deg C, so a step's 100 kg in 5000
// m3 that leaves whole the detention pond carries 45.462 kg (40 kg pass as
// they came); each step of the wet pond carries the saturation of the water
// it releases.
TEST_F(ReachPonds, PondsReleaseAtMostSaturatedWater) {
  const float saturation = 9.0924f;  // mg/L at 20 deg C
  detention_pond();
  DTP_IVOL(1) = 0.0f;
  steps(0.0f, 0.0f);
  HHVAROUTE(HYD_FLOW, 3, 1) = 5000.0f;
  for (int t = 1; t <= 24; ++t) HHVAROUTE(HYD_TEMP, 3, t) = 20.0f;
  HHVAROUTE(HYD_DOX, 3, 1) = 100.0f;
  DET_POND();
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 3, 1), 5000.0f);
  EXPECT_NEAR(HHVAROUTE(HYD_DOX, 3, 1), 45.462f, 1e-3f);
  // Below saturation the oxygen passes as it came.
  DTP_IVOL(1) = 0.0f;
  steps(0.0f, 0.0f);
  HHVAROUTE(HYD_FLOW, 3, 1) = 5000.0f;
  HHVAROUTE(HYD_DOX, 3, 1) = 40.0f;
  DET_POND();
  EXPECT_EQ(HHVAROUTE(HYD_DOX, 3, 1), 40.0f);

  wet_pond();
  steps(50.0f, 0.01f);
  for (int t = 1; t <= 24; ++t) {
    HHVAROUTE(HYD_TEMP, 3, t) = 20.0f;
    HHVAROUTE(HYD_DOX, 3, t) = 100.0f;
  }
  WET_POND();
  for (int t = 1; t <= 24; ++t) {
    const float released = HHVAROUTE(HYD_FLOW, 3, t);
    ASSERT_LT(released, 10000.0f) << t;  // 100 kg is more than saturated water holds
    const float held = saturation * released / 1000.0f;
    EXPECT_NEAR(HHVAROUTE(HYD_DOX, 3, t), held, 1e-5f * held + 1e-7f) << t;
  }
}

// ---- the loads a pond holds with its water ----

// One step into a pond that holds water with loads already: the step's
// nitrate and bacteria join those held and the pool is mixed, so the
// release, and the water left behind, have the pool's concentration: 15 kg
// of nitrate in 1,100 m3 for the detention pond (10 kg in 1,000 m3 held and
// 5 kg in the 100 m3 that came in), 130 kg in 5,000 m3 for the wet pond (30
// kg in 3,000 m3 and 100 kg in 2,000 m3); bacteria 2e9 in the same pools.
// No rain and no evaporation; the seepage takes its share of the loads. A
// one-minute step, in which neither pond lets out most of its water.
TEST_F(ReachPonds, PondsReleaseTheirLoadsAtThePoolsConcentration) {
  detention_pond();
  wet_pond();
  STEPS_PER_DAY = 1;
  TIME_STEP_MINUTES = 1;
  PET_DAY = 0.0f;
  SUB_PET(1) = 0.0f;
  SUB_SUBP_DT(1, 1) = 0.0f;
  SUB_HHWTMP(1, 1) = 15.0f;
  struct Case {
    const char* name;
    bool detention;
    float held_water, held_no3, in_water, in_no3;
  };
  for (const Case c : {Case{"detention pond", true, 1000.0f, 10.0f, 100.0f, 5.0f},
                       Case{"wet pond", false, 3000.0f, 30.0f, 2000.0f, 100.0f}}) {
    SCOPED_TRACE(c.name);
    Array2<float>& held = c.detention ? DTP_LOADS : WTP_LOADS;
    DTP_IVOL(1) = c.held_water;
    DTP_ISED(1) = 0.0f;
    WTP_QI(1) = c.held_water;
    WTP_SEDI(1) = 0.0f;
    for (const int k : kPondLoadElements) held(k, 1) = 0.0f;
    held(HYD_NO3, 1) = c.held_no3;
    held(HYD_BACTP, 1) = 1.0e9f;
    for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) HHVAROUTE(k, 3, 1) = 0.0f;
    HHVAROUTE(HYD_TEMP, 3, 1) = 15.0f;
    HHVAROUTE(HYD_FLOW, 3, 1) = c.in_water;
    HHVAROUTE(HYD_NO3, 3, 1) = c.in_no3;
    HHVAROUTE(HYD_BACTP, 3, 1) = 1.0e9f / c.in_water;  // per m3
    const PondDay p = c.detention ? detention_pond_day() : wet_pond_day();
    const double pool = static_cast<double>(c.held_water + c.in_water);
    const double no3_conc = static_cast<double>(c.held_no3 + c.in_no3) / pool;  // kg/m3
    const double released = static_cast<double>(HHVAROUTE(HYD_FLOW, 3, 1));
    ASSERT_GT(released, 1.0);
    ASSERT_LT(released, 0.9 * pool);  // the pond holds most of the pool
    ASSERT_GT(p.seepage, 0.0);
    EXPECT_NEAR(static_cast<double>(HHVAROUTE(HYD_NO3, 3, 1)) / released, no3_conc, 1e-6 * no3_conc);
    EXPECT_NEAR(static_cast<double>(HHVAROUTE(HYD_BACTP, 3, 1)), 2.0e9 / pool, 1e-5 * 2.0e9 / pool);
    const double held_water = static_cast<double>(c.detention ? DTP_IVOL(1) : WTP_QI(1));
    EXPECT_NEAR(held_water, pool - released - p.seepage, 1e-6 * pool);
    EXPECT_NEAR(static_cast<double>(held(HYD_NO3, 1)) / held_water, no3_conc, 1e-5 * no3_conc);
    EXPECT_NEAR(p.load_lost[HYD_NO3], no3_conc * p.seepage, 1e-5 * no3_conc * p.seepage);
    // The day's record is the step's release.
    EXPECT_EQ(VAROUTE(HYD_FLOW, 3), HHVAROUTE(HYD_FLOW, 3, 1));
    EXPECT_EQ(VAROUTE(HYD_NO3, 3), HHVAROUTE(HYD_NO3, 3, 1));
  }
}

// A day on which a pond releases no water hands on no load, in its steps
// or its day, whatever the reach brought: the pond holds the loads with
// the water, less the share its seepage takes into the bed. The detention
// pond's user relation that gives a negative flow, and the wet pond filled
// only to its permanent pool, release nothing.
TEST_F(ReachPonds, NoLoadsLeaveAPondWithoutWater) {
  detention_pond();
  wet_pond();
  DTP_STAGDIS(1) = 1;
  DTP_RELTYPE(1) = 2;
  DTP_COEF1(1) = -3.0f;
  for (int t = 1; t <= 24; ++t) SUB_HHWTMP(1, t) = 15.0f;
  for (const bool detention : {true, false}) {
    SCOPED_TRACE(detention ? "detention pond" : "wet pond");
    Array2<float>& held = detention ? DTP_LOADS : WTP_LOADS;
    DTP_IVOL(1) = 0.0f;
    WTP_QI(1) = 2900.0f;
    for (const int k : kPondLoadElements) held(k, 1) = 0.0f;
    for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) VAROUTE(k, 3) = 0.0f;
    for (int t = 1; t <= 24; ++t) {
      for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) HHVAROUTE(k, 3, t) = 0.0f;
      HHVAROUTE(HYD_TEMP, 3, t) = 15.0f;
      HHVAROUTE(HYD_FLOW, 3, t) = 2.0f;
      HHVAROUTE(HYD_SED, 3, t) = 0.001f;
      for (const int k : kPondLoadElements) HHVAROUTE(k, 3, t) = is_bacteria_element(k) ? 500.0f : 0.01f;
      VAROUTE(HYD_FLOW, 3) += 2.0f;
      for (const int k : kPondLoadElements) VAROUTE(k, 3) += is_bacteria_element(k) ? 0.0f : 0.01f;
    }
    VAROUTE(HYD_BACTP, 3) = VAROUTE(HYD_BACTLP, 3) = 500.0f;
    const PondDay p = detention ? detention_pond_day() : wet_pond_day();
    ASSERT_EQ(p.release, 0.0);
    EXPECT_EQ(VAROUTE(HYD_FLOW, 3), 0.0f);
    for (const int k : kPondLoadElements) {
      SCOPED_TRACE(k);
      EXPECT_EQ(VAROUTE(k, 3), 0.0f);
      for (int t = 1; t <= 24; ++t) EXPECT_EQ(HHVAROUTE(k, 3, t), 0.0f) << t;
      EXPECT_GT(held(k, 1), 0.0f);
      const double in = is_bacteria_element(k) ? 24.0 * 500.0 * 2.0 : 24.0 * 0.01;
      EXPECT_NEAR(p.load_in[static_cast<std::size_t>(k)], in, 1e-5 * in);
      const auto u = static_cast<std::size_t>(k);
      EXPECT_NEAR(static_cast<double>(held(k, 1)) + p.load_lost[u] + p.load_settled[u], in, 1e-5 * in);
    }
  }
}

// The loads the sediment carries (organic N and P, sorbed pesticide, oxygen
// demand) are shared out as the pool's sediment is: a storm step into the
// wet pond, which settles much of its sediment, releases and traps each of
// them in the sediment's shares (of 2 t held and 6 t brought), while the
// nitrate leaves in the water's share and none of it settles.
TEST_F(ReachPonds, SedimentBorneLoadsSettleWithTheSedimentTheWetPondTraps) {
  wet_pond();
  STEPS_PER_DAY = 1;
  SUB_PET(1) = 0.0f;
  SUB_SUBP_DT(1, 1) = 0.0f;
  SUB_HHWTMP(1, 1) = 15.0f;
  WTP_QI(1) = 4000.0f;
  WTP_SEDI(1) = 500.0f;  // 2 t in 4000 m3
  for (const int k : kPondLoadElements) WTP_LOADS(k, 1) = 0.0f;
  for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) HHVAROUTE(k, 3, 1) = 0.0f;
  HHVAROUTE(HYD_TEMP, 3, 1) = 15.0f;
  HHVAROUTE(HYD_FLOW, 3, 1) = 3000.0f;
  HHVAROUTE(HYD_SED, 3, 1) = 6.0f;
  const int borne[] = {HYD_ORGN, HYD_ORGP, HYD_SORPST, HYD_CBOD};
  for (const int k : borne) {
    WTP_LOADS(k, 1) = 1.0f;
    HHVAROUTE(k, 3, 1) = 5.0f;
  }
  WTP_LOADS(HYD_NO3, 1) = 1.0f;
  HHVAROUTE(HYD_NO3, 3, 1) = 5.0f;
  const PondDay p = wet_pond_day();
  const double sed_pool = p.sed_in + p.sed_before;
  ASSERT_NEAR(sed_pool, 8.0, 1e-5);
  const double sed_settled = sed_pool - p.sed_out - p.sed_after;
  ASSERT_GT(p.sed_out, 0.001 * sed_pool);
  ASSERT_GT(sed_settled, 0.1 * sed_pool);
  for (const int k : borne) {
    SCOPED_TRACE(k);
    const auto u = static_cast<std::size_t>(k);
    EXPECT_NEAR(p.load_out[u] / 6.0, p.sed_out / sed_pool, 1e-5);
    EXPECT_NEAR(p.load_settled[u] / 6.0, sed_settled / sed_pool, 1e-5);
    EXPECT_NEAR(p.load_after[u] / 6.0, p.sed_after / sed_pool, 1e-5);
    EXPECT_EQ(p.load_lost[u], 0.0);  // the seepage takes water, not sediment
  }
  const double water_pool = p.inflow + p.held_before;
  const auto no3 = static_cast<std::size_t>(HYD_NO3);
  EXPECT_EQ(p.load_settled[no3], 0.0);
  EXPECT_NEAR(p.load_out[no3] / 6.0, p.release / water_pool, 1e-5);
  EXPECT_NEAR(p.load_lost[no3] / 6.0, p.seepage / water_pool, 1e-5);
}

// A storm step that lifts the wet pond above its largest volume: the water
// above it leaves with its own share of the step's sediment, and so with
// the same share of each of the step's loads; the rest joins the pool. A
// clear pool (5 mg/L) holding 50 kg of each load and a muddy inflow (2000
// mg/L) bringing 5 kg: no load leaves above the higher of the pool's and
// the inflow's concentrations (carried at the pool's ratio to its
// sediment, the excess's storm sediment took the pool's sediment-borne
// loads with it at about 15 times the pool's concentration).
TEST_F(ReachPonds, WaterAboveTheWetPondsLargestVolumePassesWithItsOwnLoads) {
  wet_pond();
  STEPS_PER_DAY = 1;
  SUB_PET(1) = 0.0f;
  SUB_SUBP_DT(1, 1) = 0.0f;
  SUB_HHWTMP(1, 1) = 15.0f;
  const float w = wet_pond_bottom_width(1);
  const float r = WTP_LENWDTH(1), z = WTP_SDSLOPE(1);
  const float dmax = WTP_PDEPTH(1) + WTP_EXTDEPTH(1);
  const float vmax = r * w * w * dmax + z * w * (r + 1.0f) * dmax * dmax + 4.0f / 3.0f * z * z * dmax * dmax * dmax;
  const float held_water = vmax - 500.0f, in_water = 3000.0f;
  WTP_QI(1) = held_water;
  WTP_SEDI(1) = 5.0f;
  for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) HHVAROUTE(k, 3, 1) = 0.0f;
  HHVAROUTE(HYD_TEMP, 3, 1) = 15.0f;
  HHVAROUTE(HYD_FLOW, 3, 1) = in_water;
  HHVAROUTE(HYD_SED, 3, 1) = 6.0f;
  const int loads[] = {HYD_ORGN, HYD_ORGP, HYD_SORPST, HYD_CBOD, HYD_NO3, HYD_CMTL1};
  for (const int k : kPondLoadElements) WTP_LOADS(k, 1) = 0.0f;
  for (const int k : loads) {
    WTP_LOADS(k, 1) = 50.0f;
    HHVAROUTE(k, 3, 1) = 5.0f;
  }
  const PondDay p = wet_pond_day();
  const double passed = static_cast<double>(held_water + in_water - vmax);
  ASSERT_GT(p.release, passed);
  ASSERT_GT(p.sed_out, 0.5 * 6.0 * passed / static_cast<double>(in_water));
  const double highest = std::max(50.0 / static_cast<double>(held_water), 5.0 / static_cast<double>(in_water));
  for (const int k : loads) {
    SCOPED_TRACE(k);
    const auto u = static_cast<std::size_t>(k);
    EXPECT_LE(p.load_out[u] / p.release, highest * (1.0 + 1e-5));
    // what passes is the step's own share; what the release takes of the pool
    // comes on top
    EXPECT_GE(p.load_out[u], 5.0 * passed / static_cast<double>(in_water) * (1.0 - 1e-5));
    EXPECT_NEAR(p.load_in[u] + p.load_before[u],
                p.load_out[u] + p.load_lost[u] + p.load_settled[u] + p.load_after[u], 1e-5 * 55.0);
  }
}

// A detention pond that dries keeps its sediment on its bed, and the loads
// that sediment carries with it; the next water hands both on together.
// The nitrate of the water that dried is left on the bed. The first day's
// stage relation releases nothing and the evaporation takes the 5 m3; the
// second day's weir lets a clean 1000 m3 out whole.
TEST_F(ReachPonds, ADriedDetentionPondKeepsItsSedimentBorneLoadsWithItsSediment) {
  detention_pond();
  STEPS_PER_DAY = 1;
  SUB_SUBP_DT(1, 1) = 0.0f;
  DTP_IVOL(1) = 0.0f;
  DTP_ISED(1) = 0.0f;
  for (const int k : kPondLoadElements) DTP_LOADS(k, 1) = 0.0f;
  for (int day = 1; day <= 2; ++day) {
    SCOPED_TRACE(day);
    for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) HHVAROUTE(k, 3, 1) = VAROUTE(k, 3) = 0.0f;
    HHVAROUTE(HYD_TEMP, 3, 1) = 15.0f;
    DTP_STAGDIS(1) = day == 1 ? 1 : 0;
    DTP_RELTYPE(1) = 2;
    DTP_COEF1(1) = -3.0f;
    PET_DAY = day == 1 ? 1000.0f : 0.0f;
    HHVAROUTE(HYD_FLOW, 3, 1) = day == 1 ? 5.0f : 1000.0f;
    if (day == 1) {
      HHVAROUTE(HYD_SED, 3, 1) = 0.5f;
      HHVAROUTE(HYD_ORGN, 3, 1) = 1.0f;
      HHVAROUTE(HYD_NO3, 3, 1) = 1.0f;
    }
    const PondDay p = detention_pond_day();
    if (day == 1) {
      ASSERT_EQ(DTP_IVOL(1), 0.0f);
      EXPECT_FLOAT_EQ(DTP_ISED(1), 0.5f);
      EXPECT_FLOAT_EQ(DTP_LOADS(HYD_ORGN, 1), 1.0f);
      EXPECT_EQ(DTP_LOADS(HYD_NO3, 1), 0.0f);
      EXPECT_EQ(VAROUTE(HYD_ORGN, 3), 0.0f);
    } else {
      ASSERT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), 1000.0f);
      EXPECT_FLOAT_EQ(VAROUTE(HYD_SED, 3), 0.5f);
      EXPECT_FLOAT_EQ(VAROUTE(HYD_ORGN, 3), 1.0f);
      EXPECT_EQ(p.load_settled[HYD_ORGN], 0.0);
      EXPECT_EQ(DTP_LOADS(HYD_ORGN, 1), 0.0f);
    }
  }
}

TEST_F(ReachPonds, PondsStartAtTheirDate) {
  detention_pond();
  wet_pond();
  struct Case {
    int year, month;
    bool works;
  };
  for (const Case c : {Case{2000, 12, false}, Case{2001, 5, false}, Case{2001, 6, true}, Case{2002, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.year) + "/" + std::to_string(c.month));
    CUR_YEAR = c.year;
    CUR_MONTH = c.month;
    DTP_IVOL(1) = 0.0f;
    WTP_QI(1) = 3000.0f;
    steps(50.0f, 0.01f);
    EXPECT_EQ(detention_pond_day().operated, c.works);
    EXPECT_EQ(wet_pond_day().operated, c.works);
    if (!c.works) {
      EXPECT_EQ(HHVAROUTE(HYD_FLOW, 3, 5), 50.0f);
      EXPECT_EQ(DTP_IVOL(1), 0.0f);
      EXPECT_EQ(WTP_QI(1), 3000.0f);
    }
  }
}

// Rain and evaporation change the wet pond's water, not its sediment: the
// rain joins the pool clean and the evaporated water leaves its sediment.
TEST_F(ReachPonds, RainAndEvaporationLeaveTheWetPondsSediment) {
  wet_pond();
  WTP_SEDE(1) = 0.0f;
  STEPS_PER_DAY = 1;
  struct Case {
    float rain, pet;
  };
  PondDay dry;
  for (const Case c : {Case{0.0f, 0.0f}, Case{10.0f, 0.0f}, Case{0.0f, 8.0f}}) {
    SCOPED_TRACE(std::to_string(c.rain) + " mm rain, " + std::to_string(c.pet) + " mm demand");
    WTP_QI(1) = 3500.0f;
    WTP_SEDI(1) = 20.0f;
    steps(100.0f, 0.004f);
    SUB_SUBP_DT(1, 1) = c.rain;
    SUB_PET(1) = c.pet;
    SUB_HHWTMP(1, 1) = 15.0f;
    const PondDay p = wet_pond_day();
    if (c.rain == 0.0f && c.pet == 0.0f) {
      dry = p;
      continue;
    }
    EXPECT_GT(std::fabs(p.held_after - dry.held_after), 1.0);
    EXPECT_NEAR(p.sed_after + p.sed_out, dry.sed_after + dry.sed_out, 1e-9);
    EXPECT_GE(p.sed_in + p.sed_before - p.sed_out - p.sed_after, 0.0);
  }
}

// The equilibrium concentration is where the wet pond's settling stops:
// water bringing less sediment keeps what it brought, whether the step
// releases (through the pipe) or holds still, and the pond's concentration
// for the next day stays the pool's; a pool above it settles down to it,
// never below. No seepage, rain or evaporation: the pool of 2 mg/L (4000 m3
// holding 8 kg and 3000 m3 bringing 6 kg) releases and keeps 2 mg/L, the
// 14 kg whole.
TEST_F(ReachPonds, WetPondSettlesDownToItsEquilibriumAndAddsNone) {
  wet_pond();
  WTP_SEDE(1) = 50.0f;
  WTP_K(1) = 0.0f;
  STEPS_PER_DAY = 1;
  SUB_PET(1) = 0.0f;
  SUB_SUBP_DT(1, 1) = 0.0f;
  SUB_HHWTMP(1, 1) = 15.0f;
  struct Case {
    float held, held_mg_l, inflow, inflow_t, grain_mm;
    bool releases;
    float conc;  // the released and held water's concentration (mg/L)
  };
  const Case cases[] = {
      {4000.0f, 2.0f, 3000.0f, 0.006f, 0.02f, true, 2.0f},
      {3000.0f, 2.0f, 10.0f, 0.00002f, 0.02f, false, 2.0f},
      // 60 mg/L over 7000 m3 and coarse grains that settle nearly all:
      // down to 50 mg/L.
      {4000.0f, 60.0f, 3000.0f, 0.18f, 2.0f, true, 50.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held << " m3 at " << c.held_mg_l << " mg/L, " << c.inflow << " m3 in");
    WTP_QI(1) = c.held;
    WTP_SEDI(1) = c.held_mg_l;
    WTP_DP(1) = c.grain_mm;
    steps(c.inflow, c.inflow_t);
    const PondDay p = wet_pond_day();
    ASSERT_EQ(p.release > 0.0, c.releases);
    const double held_t = static_cast<double>(c.held) * static_cast<double>(c.held_mg_l) * 1e-6;
    const double pool = held_t + static_cast<double>(c.inflow_t);
    const double conc = c.conc;
    EXPECT_NEAR(p.sed_before + p.sed_in, pool, 1e-7);
    EXPECT_NEAR(p.sed_out, conc * 1e-6 * p.release, 1e-6 * p.sed_out + 1e-9);
    EXPECT_NEAR(WTP_SEDI(1), c.conc, 1e-4f * c.conc);
    EXPECT_NEAR(p.sed_after, conc * 1e-6 * p.held_after, 1e-5 * p.sed_after);
    EXPECT_LE(p.sed_out + p.sed_after, pool * (1.0 + 1e-6));
    if (c.conc == c.held_mg_l) {
      EXPECT_NEAR(p.sed_out + p.sed_after, pool, 1e-6 * pool);
    }
  }
}

// A wet pond that rain has lifted above its largest volume spills, with a
// step's inflow, more water than that inflow brought: the inflow leaves with
// its sediment and the rest of the spill at the pool's concentration, so the
// pond lets out no more sediment, nor loads on it, than came in and it held,
// and keeps none below nothing.
TEST_F(ReachPonds, AWetPondAboveItsLargestVolumeSpillsNoMoreThanItHolds) {
  wet_pond();
  STEPS_PER_DAY = 1;
  SUB_PET(1) = 0.0f;
  SUB_SUBP_DT(1, 1) = 0.0f;
  SUB_HHWTMP(1, 1) = 15.0f;
  struct Case {
    float held, inflow, inflow_t;
  };
  // Held far above and just above the largest volume; an inflow of clean
  // and of muddy water.
  const Case cases[] = {{50000.0f, 100.0f, 0.5f}, {50000.0f, 100.0f, 0.0f}, {12000.0f, 500.0f, 0.2f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.held << " m3 held, " << c.inflow << " m3 with " << c.inflow_t << " t in");
    WTP_QI(1) = c.held;
    WTP_SEDI(1) = 20.0f;
    for (const int k : kPondLoadElements) WTP_LOADS(k, 1) = 0.0f;
    WTP_LOADS(HYD_ORGN, 1) = 2.0f;
    steps(c.inflow, c.inflow_t);
    HHVAROUTE(HYD_TEMP, 3, 1) = 15.0f;
    for (const int k : kPondLoadElements) HHVAROUTE(k, 3, 1) = 0.0f;
    HHVAROUTE(HYD_ORGN, 3, 1) = 1.0f;
    const PondDay p = wet_pond_day();
    ASSERT_GT(p.release, static_cast<double>(c.inflow));  // the pond spilled more than came in
    const double pool = p.sed_before + p.sed_in;
    EXPECT_GE(p.sed_after, 0.0);
    EXPECT_LE(p.sed_out + p.sed_after, pool * (1.0 + 1e-6) + 1e-9);
    const auto n = static_cast<std::size_t>(HYD_ORGN);
    EXPECT_GE(p.load_after[n], 0.0);
    EXPECT_GE(p.load_settled[n], 0.0);
    EXPECT_LE(p.load_out[n], (p.load_in[n] + p.load_before[n]) * (1.0 + 1e-6));
    EXPECT_NEAR(p.load_in[n] + p.load_before[n], p.load_out[n] + p.load_lost[n] + p.load_settled[n] + p.load_after[n],
                1e-5);
    EXPECT_GE(WTP_SEDI(1), 0.0f);
  }
}

// ---- every pond-day keeps its water, sediment and loads ----

// Thirty days of storms and dry days through both ponds: each pond-day's
// water and sediment close, and each of its loads closes as what came in
// and what it held before against what it released, what it lost (seepage,
// a dried bed, oxygen to the air) and what it holds after, the day and the
// thirty days alike.
TEST_F(ReachPonds, EveryPondDayKeepsItsWaterAndSediment) {
  detention_pond();
  wet_pond();
  DTP_NUMSTAGE(1) = 2;
  DTP_WEIRTYPE(1, 2) = 2;
  DTP_DIAWEIR(1, 2) = 0.3f;
  DTP_ADDON(1, 2) = 0.1f;
  DTP_CDIS(1, 2) = 0.8f;
  auto d = [](float v) { return static_cast<double>(v); };
  std::array<PondLoads, 2> run_before{}, last_after{}, most_held{}, run_in{}, run_out{};
  for (int day = 1; day <= 30; ++day) {
    SCOPED_TRACE(day);
    PET_DAY = static_cast<float>(day % 6);
    SUB_PET(1) = PET_DAY;
    for (int t = 1; t <= 24; ++t) {
      const bool storm = day % 7 == 3 && t >= 8 && t <= 14;
      HHVAROUTE(HYD_FLOW, 3, t) = day % 9 == 0 ? 0.0f : (storm ? 30000.0f : 200.0f);
      HHVAROUTE(HYD_SED, 3, t) = storm ? 3.0f : 0.01f;
      HHVAROUTE(HYD_TEMP, 3, t) = 15.0f;
      for (const int k : kPondLoadElements)
        HHVAROUTE(k, 3, t) = is_bacteria_element(k) ? 800.0f : (storm ? 40.0f : 0.05f);
      SUB_SUBP_DT(1, t) = storm ? 4.0f : 0.0f;
      SUB_HHWTMP(1, t) = 15.0f;
    }
    for (int pond = 0; pond < 2; ++pond) {
      const PondDay p = pond == 0 ? detention_pond_day() : wet_pond_day();
      ASSERT_TRUE(p.operated);
      PondLoads& first = run_before[static_cast<std::size_t>(pond)];
      if (day == 1) first = p.load_before;
      else EXPECT_EQ(p.load_before, last_after[static_cast<std::size_t>(pond)]);
      last_after[static_cast<std::size_t>(pond)] = p.load_after;
      for (const int k : kPondLoadElements) {
        double& most = most_held[static_cast<std::size_t>(pond)][static_cast<std::size_t>(k)];
        most = std::max(most, p.load_after[static_cast<std::size_t>(k)]);
      }
      for (const int k : kPondLoadElements) {
        const auto u = static_cast<std::size_t>(k);
        const double in = p.load_in[u] + p.load_before[u];
        EXPECT_NEAR(in, p.load_out[u] + p.load_lost[u] + p.load_settled[u] + p.load_after[u], 1e-5 * in)
            << pond << " " << k;
        EXPECT_GE(p.load_lost[u], 0.0);
        run_in[static_cast<std::size_t>(pond)][u] += p.load_in[u];
        run_out[static_cast<std::size_t>(pond)][u] += p.load_out[u] + p.load_lost[u] + p.load_settled[u];
      }
      const double scale = p.inflow + p.held_before + p.rain + 1.0;
      EXPECT_NEAR(p.inflow + p.rain - p.release - p.evaporation - p.seepage,
                  p.held_after - p.held_before, 2e-6 * scale)
          << (pond == 0 ? "detention" : "wet");
      const double settled = p.sed_in + p.sed_before - p.sed_out - p.sed_after;
      if (pond == 0)
        EXPECT_NEAR(settled, 0.0, 1e-6 + 1e-6 * (p.sed_in + p.sed_before));
      else
        EXPECT_GE(settled, -1e-6);
    }
    EXPECT_GE(d(DTP_IVOL(1)), 0.0);
    EXPECT_GE(d(WTP_QI(1)), 0.0);
  }
  for (int pond = 0; pond < 2; ++pond)
    for (const int k : kPondLoadElements) {
      const auto u = static_cast<std::size_t>(k);
      const auto q = static_cast<std::size_t>(pond);
      const double in = run_in[q][u] + run_before[q][u];
      // The wet pond holds loads with its water; the detention pond lets
      // all of a step's water out through its stages.
      if (pond == 1) {
        EXPECT_GT(most_held[q][u], 0.0) << k;
      }
      EXPECT_NEAR(in, run_out[q][u] + last_after[q][u], 1e-5 * in) << pond << " " << k;
    }
}

// ---- the store's day is the day its steps release ----

// After the ponds the store's daily record holds what its steps hand on:
// the water, sediment, nitrate and oxygen summed, the sediment in the
// classes of the reach's outflow (silt when the reach brought none), the
// bacteria at the steps' water-weighted mean; the ponds hold back part of
// the reach's nitrate with the water they hold.
TEST_F(ReachPonds, TheStoresDayIsWhatThePondsStepsRelease) {
  detention_pond();
  wet_pond();
  struct Case {
    const char* name;
    bool detention, wet;
    float reach_sed;   // t over the day
    float silt_share;  // of the reach's sediment; the rest is clay
  };
  const Case cases[] = {
      {"detention pond", true, false, 0.24f, 0.75f},
      {"wet pond", false, true, 0.24f, 0.75f},
      {"both ponds", true, true, 0.24f, 0.5f},
      {"a trace of sediment from the reach", true, true, 1e-40f, 1.0f},
      {"no sediment from the reach", true, false, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DTP_IVOL(1) = 5000.0f;
    DTP_ISED(1) = 2.0f;
    WTP_QI(1) = 3000.0f;
    WTP_SEDI(1) = 20.0f;
    for (int k = HYD_TEMP; k <= HYD_SPARE33; ++k) VAROUTE(k, 3) = 0.0f;
    for (int t = 1; t <= 24; ++t) {
      const float w = 60.0f * static_cast<float>(t % 5 + 1);
      HHVAROUTE(HYD_TEMP, 3, t) = 20.0f;
      HHVAROUTE(HYD_FLOW, 3, t) = w;
      HHVAROUTE(HYD_SED, 3, t) = c.reach_sed / 24.0f;
      HHVAROUTE(HYD_SIL, 3, t) = c.reach_sed / 24.0f * c.silt_share;
      HHVAROUTE(HYD_CLA, 3, t) = c.reach_sed / 24.0f * (1.0f - c.silt_share);
      HHVAROUTE(HYD_NO3, 3, t) = 0.1f;
      HHVAROUTE(HYD_DOX, 3, t) = 0.5f;
      HHVAROUTE(HYD_BACTP, 3, t) = 100.0f + static_cast<float>(t);
      HHVAROUTE(HYD_BACTLP, 3, t) = 10.0f + static_cast<float>(t);
      VAROUTE(HYD_FLOW, 3) += w;
      VAROUTE(HYD_NO3, 3) += 0.1f;
      VAROUTE(HYD_DOX, 3) += 0.5f;
    }
    const float reach_water = VAROUTE(HYD_FLOW, 3);
    const float reach_no3 = VAROUTE(HYD_NO3, 3);
    VAROUTE(HYD_SED, 3) = c.reach_sed;
    VAROUTE(HYD_SIL, 3) = c.reach_sed * c.silt_share;
    VAROUTE(HYD_CLA, 3) = c.reach_sed - VAROUTE(HYD_SIL, 3);
    VAROUTE(HYD_BACTP, 3) = 112.0f;
    VAROUTE(HYD_BACTLP, 3) = 22.0f;
    if (c.detention) DET_POND();
    if (c.wet) WET_POND();
    float water = 0.0f, sed = 0.0f, no3 = 0.0f, dox = 0.0f, bactp = 0.0f, bactlp = 0.0f;
    for (int t = 1; t <= 24; ++t) {
      const float w = HHVAROUTE(HYD_FLOW, 3, t);
      water += w;
      sed += HHVAROUTE(HYD_SED, 3, t);
      no3 += HHVAROUTE(HYD_NO3, 3, t);
      dox += HHVAROUTE(HYD_DOX, 3, t);
      bactp += HHVAROUTE(HYD_BACTP, 3, t) * w;
      bactlp += HHVAROUTE(HYD_BACTLP, 3, t) * w;
    }
    ASSERT_GT(water, 0.0f);
    EXPECT_NE(water, reach_water);  // the ponds hold back or release
    EXPECT_EQ(VAROUTE(HYD_FLOW, 3), water);
    EXPECT_EQ(VAROUTE(HYD_SED, 3), sed);
    EXPECT_EQ(VAROUTE(HYD_DOX, 3), dox);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTP, 3), bactp / water);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTLP, 3), bactlp / water);
    EXPECT_EQ(VAROUTE(HYD_NO3, 3), no3);
    EXPECT_LE(no3, reach_no3);
    if (c.wet) {
      EXPECT_LT(no3, reach_no3);  // the detention pond empties in its first step
    }
    float classes = 0.0f;
    for (int k = HYD_SAN; k <= HYD_GRA; ++k) {
      EXPECT_TRUE(std::isfinite(VAROUTE(k, 3))) << k;
      classes += VAROUTE(k, 3);
    }
    EXPECT_NEAR(classes, sed, 1e-6f * sed);
    const float silt = c.reach_sed > 0.0f ? c.silt_share : 1.0f;
    EXPECT_NEAR(VAROUTE(HYD_SIL, 3), silt * sed, 1e-6f * sed);
    EXPECT_NEAR(VAROUTE(HYD_CLA, 3), (1.0f - silt) * sed, 1e-6f * sed);
    // The steps' classes are the day's, each in the shape of the steps'
    // released sediment.
    for (int k = HYD_SAN; k <= HYD_GRA; ++k) {
      float steps = 0.0f;
      for (int t = 1; t <= 24; ++t) steps += HHVAROUTE(k, 3, t);
      EXPECT_NEAR(steps, VAROUTE(k, 3), 1e-6f * sed) << k;
    }
    for (int t = 1; t <= 24; ++t)
      EXPECT_NEAR(HHVAROUTE(HYD_SIL, 3, t), silt * HHVAROUTE(HYD_SED, 3, t), 1e-6f * sed) << t;
  }
}

// ---- a whole run with both ponds at the outlet of reach 3 ----

#ifdef OKAV_CHECKED

std::string read_file(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The water of every step of store 10 (reach 3's outflow) by year, day and
// step: as the reach left it, after the ponds, and as hourq.out prints it.
struct StoreSteps {
  std::map<std::vector<int>, float> routed, released;
  std::map<std::vector<int>, double> printed;
  std::string rch, other_hourly;  // output.rch, and hourq.out without store 10
  // The loads of the ponds over the run, by pond: in, out, lost, held at
  // the start and at the end, settled; and their sediment (t): in, out, held
  // at the start and at the end.
  std::map<std::string, std::array<PondLoads, 6>> loads;
  std::map<std::string, std::array<double, 4>> sediment;
  // The highest concentration of each load that has entered the ponds so
  // far (as step_concentration), and the highest ratio of a step's release
  // to it.
  PondLoads entered{};
  double worst_ratio = 0.0;
  int days_with_loads_and_no_water = 0;
};

StoreSteps*& steps_seen() {
  static StoreSteps* s = nullptr;
  return s;
}

// The concentration of load k in step t of store 10 (kg/m3; bacteria per
// m3), the sediment-borne loads in the sediment that carries them (kg/t).
double step_concentration(int k, int t) {
  const double v = static_cast<double>(HHVAROUTE(k, 10, t));
  if (is_bacteria_element(k)) return v;
  if (is_sediment_borne_element(k)) {
    const double sed = static_cast<double>(HHVAROUTE(HYD_SED, 10, t));
    return sed > 0.0 ? v / sed : 0.0;
  }
  return v / static_cast<double>(HHVAROUTE(HYD_FLOW, 10, t));
}

void note_store_10(const char* step) {
  const std::string s = step;
  if (CMD_NUM1 != 3 || CMD_CODE != 2 || CMD_HYD_OUT != 10) return;
  StoreSteps& seen = *steps_seen();
  auto* into = s == "ROUTE" ? &seen.routed : s == "SUMHYD" ? &seen.released : nullptr;
  if (!into) return;
  for (int t = 1; t <= STEPS_PER_DAY; ++t) {
    (*into)[{CUR_YEAR, DAY_OF_YEAR, t}] = HHVAROUTE(HYD_FLOW, 10, t);
    if (!(HHVAROUTE(HYD_FLOW, 10, t) > 0.0f)) continue;
    for (const int k : kPondLoadElements) {
      const auto u = static_cast<std::size_t>(k);
      const double c = step_concentration(k, t);
      if (into == &seen.routed) seen.entered[u] = std::max(seen.entered[u], c);
      else if (seen.entered[u] > 0.0) seen.worst_ratio = std::max(seen.worst_ratio, c / seen.entered[u]);
    }
  }
  if (into == &seen.released && !(VAROUTE(HYD_FLOW, 10) > 0.0f)) {
    bool loads = VAROUTE(HYD_SED, 10) > 0.0f;
    for (const int k : kPondLoadElements) loads = loads || VAROUTE(k, 10) > 0.0f;
    if (loads) ++seen.days_with_loads_and_no_water;
  }
}

void note_pond_day(const char* pond, const PondDay& day) {
  auto [at, first] = steps_seen()->loads.try_emplace(pond);
  std::array<PondLoads, 6>& run = at->second;
  for (const int k : kPondLoadElements) {
    const auto u = static_cast<std::size_t>(k);
    run[0][u] += day.load_in[u];
    run[1][u] += day.load_out[u];
    run[2][u] += day.load_lost[u];
    if (first) run[3][u] = day.load_before[u];
    run[4][u] = day.load_after[u];
    run[5][u] += day.load_settled[u];
  }
  std::array<double, 4>& sed = steps_seen()->sediment[pond];
  sed[0] += day.sed_in;
  sed[1] += day.sed_out;
  if (first) sed[2] = day.sed_before;
  sed[3] = day.sed_after;
}

// Runs the sub-daily routing sample with the fixture's inputs; with the
// ponds off, subbasin 3's pond file names no BMP file.
StoreSteps run_with_ponds(bool ponds) {
  namespace fs = std::filesystem;
  StoreSteps seen;
  okav_test::ScratchDir dir("reach_ponds_run");
  dir.copy_sample();
  fs::current_path(dir.path() / "routing");
  for (const auto& f : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / "reach_ponds")) {
    fs::remove(f.path().filename());
    fs::copy_file(f.path(), f.path().filename());
  }
  if (!ponds) {
    fs::remove("sub3.pnd");
    fs::copy_file(fs::path(OKAV_EXAMPLES) / "sub3.pnd", "sub3.pnd");
  }
  reset_state();
  steps_seen() = &seen;
  driver_step_end_probe = note_store_10;
  pond_day_probe = note_pond_day;
  fixed_start_clock = okav_test::kFixedClock;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  fixed_start_clock = nullptr;
  driver_step_end_probe = nullptr;
  pond_day_probe = nullptr;
  steps_seen() = nullptr;
  EXPECT_EQ(WTP_ONOFF(3), ponds ? 1 : 0);
  EXPECT_EQ(DTP_ONOFF(3), ponds ? 1 : 0);
  reset_state();
  EXPECT_EQ(status, 0);
  seen.rch = read_file("output.rch");
  std::istringstream hourly(read_file("hourq.out"));
  for (std::string line; std::getline(hourly, line);) {
    int year = 0, day = 0, step = 0, store = 0;
    double water = 0.0;
    if (std::sscanf(line.c_str(), "%d %d %d %d %lf", &year, &day, &step, &store, &water) != 5 || store != 10)
      seen.other_hourly += line + "\n";
    else
      seen.printed[{year, day, step}] = water;
  }
  return seen;
}

#endif  // OKAV_CHECKED

// With the ponds the reach's step records carry their release, which
// hourq.out prints; the reach's own routing, its daily records in
// output.rch and every other store's steps are the same as without them.
TEST(ReachPondsRun, HourlyRecordsCarryThePondsReleaseAndTheReachsDailyRecordsDoNot) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  const StoreSteps with = run_with_ponds(true);
  const StoreSteps without = run_with_ponds(false);
  ASSERT_EQ(with.printed.size(), 2u * 365u * 24u);
  ASSERT_EQ(with.released.size(), with.printed.size());
  EXPECT_GT(with.rch.size(), 100000u);
  EXPECT_TRUE(with.rch == without.rch) << "output.rch differs";
  EXPECT_TRUE(with.other_hourly == without.other_hourly) << "hourq.out differs outside store 10";
  EXPECT_TRUE(with.routed == without.routed) << "the reach's routing differs";
  int changed = 0, before_detention = 0;
  double routed_total = 0.0, released_total = 0.0;
  for (const auto& [key, released] : with.released) {
    const double printed = with.printed.at(key);
    // hourq.out prints five significant digits of the pond's release.
    EXPECT_NEAR(printed, static_cast<double>(released), 5e-5 * static_cast<double>(released) + 1e-30)
        << key[0] << " " << key[1] << " " << key[2];
    EXPECT_NEAR(without.printed.at(key), static_cast<double>(without.routed.at(key)),
                5e-5 * static_cast<double>(without.routed.at(key)) + 1e-30);
    if (released != with.routed.at(key)) ++changed;
    if (key[0] == 2001 && key[1] < 91 && released != with.routed.at(key)) ++before_detention;
    routed_total += static_cast<double>(with.routed.at(key));
    released_total += static_cast<double>(released);
  }
  // The ponds hold back and release on most steps; the wet pond works from
  // January, the detention pond from April.
  EXPECT_GT(changed, 365 * 24);
  EXPECT_GT(before_detention, 0);
  // Over two years the ponds pass on most of the water, less their losses
  // (evaporation and seepage take some 13 % of the sample's flow at reach
  // 3) and what they hold at the end.
  EXPECT_LT(released_total, routed_total);
  EXPECT_GT(released_total, 0.8 * routed_total);
#endif
}

// Over the run the ponds hand on no load in a day without water, release
// no load above the highest concentration that has entered them (the
// evaporation may concentrate it a little), and each load closes: what came
// in and what a pond held at its start is what it released, lost, settled
// and holds at the end. The sediment-borne loads settle with the sediment
// each pond traps, the dissolved ones not at all: the detention pond traps
// none, the wet pond most of what its first two years bring; step by step
// the loads settle in the sediment's share, and over the run their own
// timing (the sewage works' organic N and P come with little sediment at
// low flow) keeps their shares within 0.2 of the sediment's.
TEST(ReachPondsRun, PondsReleaseTheirLoadsWithTheirWaterAndKeepThem) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  const StoreSteps with = run_with_ponds(true);
  EXPECT_EQ(with.days_with_loads_and_no_water, 0);
  EXPECT_LE(with.worst_ratio, 1.05);
  ASSERT_EQ(with.loads.size(), 2u);
  for (const auto& [pond, run] : with.loads)
    for (const int k : kPondLoadElements) {
      const auto u = static_cast<std::size_t>(k);
      const double in = run[0][u] + run[3][u];
      // The sample routes nutrients, chlorophyll-a, oxygen demand and
      // oxygen through the ponds; no pesticide, persistent bacteria or metal.
      if (k != HYD_SOLPST && k != HYD_SORPST && k <= HYD_DOX) {
        EXPECT_GT(run[0][u], 0.0) << pond << " " << k;
      }
      EXPECT_NEAR(in, run[1][u] + run[2][u] + run[4][u] + run[5][u], 1e-5 * in) << pond << " " << k;
    }
  for (const auto& [pond, sed] : with.sediment) {
    const double sed_in = sed[0] + sed[2];
    ASSERT_GT(sed_in, 0.0) << pond;
    const double trapped = (sed_in - sed[1] - sed[3]) / sed_in;
    const bool wet = pond == std::string("WET_POND");
    if (wet) {
      EXPECT_GT(trapped, 0.5);
    } else {
      EXPECT_NEAR(trapped, 0.0, 1e-4);
    }
    const std::array<PondLoads, 6>& run = with.loads.at(pond);
    for (const int k : kPondLoadElements) {
      const auto u = static_cast<std::size_t>(k);
      const double share = run[5][u] / (run[0][u] + run[3][u] + 1e-30);
      if (is_sediment_borne_element(k) && k != HYD_SORPST) {
        EXPECT_NEAR(share, trapped, 0.2) << pond << " " << k;
      } else {
        EXPECT_EQ(run[5][u], 0.0) << pond << " " << k;
      }
    }
  }
#endif
}

}  // namespace
