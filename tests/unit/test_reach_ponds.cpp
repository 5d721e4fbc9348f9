// The detention pond and the wet pond at a reach outlet: the wet pond's
// depth, pipe and default design, the detention pond's stages, the start
// dates, and every pond-day keeping its water and sediment.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "routing/ponds.hpp"
#include "routing/routing.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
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
  EXPECT_NEAR(WPND_DEPTH(1000.0f, 10.0f, 3.0f, 2.0f), 2.1956f, 1e-4f);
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
  WTP_PDEPTH(1) = 0.0f;
  try {
    WET_POND();
    FAIL() << "a pond without depth was built";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("subbasin 1"), std::string::npos) << e.message;
  }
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

// ---- every pond-day keeps its water and sediment ----

TEST_F(ReachPonds, EveryPondDayKeepsItsWaterAndSediment) {
  detention_pond();
  wet_pond();
  DTP_NUMSTAGE(1) = 2;
  DTP_WEIRTYPE(1, 2) = 2;
  DTP_DIAWEIR(1, 2) = 0.3f;
  DTP_ADDON(1, 2) = 0.1f;
  DTP_CDIS(1, 2) = 0.8f;
  auto d = [](float v) { return static_cast<double>(v); };
  for (int day = 1; day <= 30; ++day) {
    SCOPED_TRACE(day);
    PET_DAY = static_cast<float>(day % 6);
    SUB_PET(1) = PET_DAY;
    for (int t = 1; t <= 24; ++t) {
      const bool storm = day % 7 == 3 && t >= 8 && t <= 14;
      HHVAROUTE(HYD_FLOW, 3, t) = day % 9 == 0 ? 0.0f : (storm ? 30000.0f : 200.0f);
      HHVAROUTE(HYD_SED, 3, t) = storm ? 3.0f : 0.01f;
      SUB_SUBP_DT(1, t) = storm ? 4.0f : 0.0f;
      SUB_HHWTMP(1, t) = 15.0f;
    }
    for (int pond = 0; pond < 2; ++pond) {
      const PondDay p = pond == 0 ? detention_pond_day() : wet_pond_day();
      ASSERT_TRUE(p.operated);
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
}

}  // namespace
