// Muskingum routing of a reach, daily in sub-steps and sub-daily in the
// model's steps: the coefficients, the choice of sub-steps, the first day of
// a pass, the end-of-day rule, and the water every reach-day keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/fatal.hpp"
#include "input/ttcoef.hpp"
#include "routing/channel_section.hpp"
#include "routing/muskingum.hpp"
#include "routing/reach_day.hpp"
#include "routing/routing.hpp"
#include "runs/runs.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class Muskingum : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 2, .reach = 2, .hyd_store = 4, .steps = 48});
    TIME_STEP_MINUTES = 60;
    STEPS_PER_DAY = 24;
    TIME_STEP_OPTION = 0;
    CH_ROUTING_OPTION = 1;
    INSTREAM_QUALITY_OPTION = 0;
    HEADWATER_SED_FLAG = 1;
    RCH_EVAP_COEF = 1.0f;
    MUSKINGUM_WEIGHT_BANKFULL = 0.75f;
    MUSKINGUM_WEIGHT_LOWFLOW = 0.25f;
    MUSKINGUM_X = 0.2f;
    CUR_MONTH = 1;
    YEAR_INDEX = 2;  // not the first day of a pass unless a test says so
    DAY_OF_YEAR = 10;
    FIRST_DAY = 1;
    WATERSHED_HA = 1000.0f;
    SUB_FR(1) = 1.0f;
    HRU1(1) = 1;
    HRUTOT(1) = 1;
    HRU_FR(1) = 1.0f;
    CH_W(2, 1) = 10.0f;
    CH_D(1) = 1.0f;
    CHSIDE(1) = 2.0f;
    CH_N(2, 1) = 0.014f;
    CH_S(2, 1) = 0.001f;
    CH_L2(1) = 10.0f;
    CH_K(2, 1) = 0.0f;
    ALPHA_BNKE(1) = 1.0f;
    TTCOEF(1);
    CMD_NUM1 = 1;
    CMD_NUM2 = 2;
    CMD_HYD_OUT = 3;
    CMD_REAL1 = 0.0f;
  }
  void TearDown() override {
    set_fatal_throws(false);
    reset_state();
  }
  // Storage constant of reach 1 set to k hours.
  static void storage_constant(float k) {
    PHI(10, 1) = k;
    PHI(13, 1) = k;
  }
  static double d(float v) { return static_cast<double>(v); }
};

TEST_F(Muskingum, CoefficientsSumToOneAndTheTextbookCase) {
  const MuskingumCoefficients t = muskingum_coefficients(2.3f, 0.15f, 1.0f);
  EXPECT_NEAR(t.c1, 0.0631, 5e-5);
  EXPECT_NEAR(t.c2, 0.3442, 5e-5);
  EXPECT_NEAR(t.c3, 0.5927, 5e-5);
  for (float k : {0.0f, 0.3f, 2.3f, 40.0f})
    for (float x : {0.05f, 0.2f, 0.5f, 1.0f})
      for (float dt : {0.25f, 1.0f, 6.0f, 24.0f}) {
        const MuskingumCoefficients c = muskingum_coefficients(k, x, dt);
        EXPECT_NEAR(c.c1 + c.c2 + c.c3, 1.0f, 1e-5) << k << " " << x << " " << dt;
      }
  // K near 0: C1 and C2 near 1, C3 near -1.
  const MuskingumCoefficients z = muskingum_coefficients(1.0e-4f, 0.2f, 1.0f);
  EXPECT_NEAR(z.c1, 1.0f, 1e-3);
  EXPECT_NEAR(z.c2, 1.0f, 1e-3);
  EXPECT_NEAR(z.c3, -1.0f, 1e-3);
}

TEST_F(Muskingum, SubStepsChosenByTwiceKTimesOneLessX) {
  struct Case {
    float a;
    int n;
  };
  for (const Case c : {Case{24.0f, 1}, Case{23.9f, 2}, Case{12.0f, 2}, Case{6.0f, 4}, Case{5.9f, 24},
                       Case{0.4f, 24}})
    EXPECT_EQ(muskingum_substeps(c.a / 2.0f, 0.0f), c.n) << c.a;
}

// Weights are shared out by their sum, so 3 and 1 weigh like 0.75 and 0.25.
TEST_F(Muskingum, WeightsNormalisedInBothMethods) {
  PHI(10, 1) = 8.0f;
  PHI(13, 1) = 4.0f;
  const float k = muskingum_storage_constant(1);
  EXPECT_FLOAT_EQ(k, 7.0f);
  MUSKINGUM_WEIGHT_BANKFULL = 3.0f;
  MUSKINGUM_WEIGHT_LOWFLOW = 1.0f;
  EXPECT_FLOAT_EQ(muskingum_storage_constant(1), k);
}

TEST_F(Muskingum, DrySubStepsRouteNothing) {
  FLWIN(1) = 500.0f;
  FLWOUT(1) = 500.0f;
  RCHINIT();
  RTMUSK();
  EXPECT_EQ(RCH_FLOW_OUT, 0.0f);
  EXPECT_EQ(RCHSTOR(1), 0.0f);
  EXPECT_EQ(FLWIN(1), 0.0f);
  EXPECT_EQ(FLWOUT(1), 0.0f);
  EXPECT_EQ(RCH_DEPTH, 0.0f);
  EXPECT_EQ(VEL_CHAN(1), 0.0f);
}

// An outflow above the water present is cut to that water.
TEST_F(Muskingum, OutflowNeverAboveTheWaterPresent) {
  storage_constant(30.0f);  // one 24 h step, C3 well above 0
  FLWIN(1) = 1.0e6f;
  FLWOUT(1) = 1.0e6f;
  RCHSTOR(1) = 2000.0f;
  VAROUTE(HYD_FLOW, 2) = 1000.0f;
  RCHINIT();
  RTMUSK();
  EXPECT_EQ(RCH_FLOW_OUT, 3000.0f);
  EXPECT_EQ(RCHSTOR(1), 0.0f);
}

// On the first day of a pass every sub-step with water starts from the
// stored water; the day's outflow follows the recurrence by hand.
TEST_F(Muskingum, FirstDayStartsEverySubStepFromTheStore) {
  storage_constant(4.0f);  // 2K(1 - X) = 6.4 h: four 6 h sub-steps
  YEAR_INDEX = 1;
  DAY_OF_YEAR = FIRST_DAY = 1;
  RCHSTOR(1) = 50000.0f;
  VAROUTE(HYD_FLOW, 2) = 80000.0f;
  const MuskingumCoefficients c = muskingum_coefficients(4.0f, 0.2f, 6.0f);
  float s = 50000.0f, out = 0.0f;
  for (int k = 0; k < 4; ++k) {
    float o = c.c1 * 20000.0f + c.c2 * s + c.c3 * s;
    o = std::min(std::max(o, 0.0f), 20000.0f + s);
    s = s + 20000.0f - o;
    out += o;
  }
  RCHINIT();
  RTMUSK();
  EXPECT_FLOAT_EQ(RCH_FLOW_OUT, out);
  EXPECT_FLOAT_EQ(RCHSTOR(1), s);
  EXPECT_EQ(FLWIN(1), 20000.0f);
}

// The transmission loss and the evaporation of a day are those of its
// sub-steps: 24 one-hour sub-steps on a leaky reach lose 24 times what one
// hour at the same depth loses, and evaporate a 24th of the day's depth each.
TEST_F(Muskingum, DaysLossesAreTheSumOfItsSubSteps) {
  storage_constant(0.5f);  // 24 sub-steps
  CH_K(2, 1) = 1.0f;
  SUB_PET(1) = 2.4f;
  VAROUTE(HYD_FLOW, 2) = 0.0f;
  RCHSTOR(1) = 0.0f;
  RCHINIT();
  RTMUSK();
  EXPECT_EQ(RCH_TRANS_LOSS, 0.0f);
  // A steady day after a steady day: every sub-step has the same water, so
  // each loses the same.
  for (int day = 0; day < 6; ++day) {
    VAROUTE(HYD_FLOW, 2) = 24.0f * 3600.0f * 5.0f;
    RCHINIT();
    RTMUSK();
  }
  const float perimeter = CHAN_WETTED_PERIMETER(1, RCH_DEPTH);
  EXPECT_NEAR(RCH_TRANS_LOSS, 24.0f * 1.0f * 10.0f * perimeter, 0.002f * RCH_TRANS_LOSS);
  const float width = CHAN_TOP_WIDTH(1, RCH_DEPTH);
  EXPECT_NEAR(RCH_EVAP, 24.0f * (2.4f / 1000.0f / 24.0f) * 10000.0f * width, 0.002f * RCH_EVAP);
}

// Under 10 m3 at the end of a day leaves with the outflow; 10 m3 stays.
TEST_F(Muskingum, EndOfDayRemnant) {
  storage_constant(0.05f);  // C3 near -1: a large previous outflow holds the water back
  for (int method = 0; method < 2; ++method) {
    TIME_STEP_OPTION = method == 0 ? 0 : 3;
    for (float stored : {9.9f, 10.0f}) {
      SCOPED_TRACE(std::to_string(method) + ": " + std::to_string(stored));
      RCHSTOR(1) = stored;
      FLWIN(1) = 0.0f;
      FLWOUT(1) = 1.0e6f;
      VAROUTE(HYD_FLOW, 2) = 0.0f;
      RCHINIT();
      if (method == 0) RTMUSK(); else RTHMUSK();
      if (stored < 10.0f) {
        EXPECT_FLOAT_EQ(RCH_FLOW_OUT, stored);
        EXPECT_EQ(RCHSTOR(1), 0.0f);
      } else {
        EXPECT_EQ(RCH_FLOW_OUT, 0.0f);
        EXPECT_EQ(RCHSTOR(1), stored);
      }
    }
  }
}

// The first step of a pass takes the stored water for the previous inflow
// and outflow, with nothing added: an empty reach releases C1 x q.
TEST_F(Muskingum, SubDailyFirstStepOfAPass) {
  TIME_STEP_OPTION = 3;
  storage_constant(2.0f);
  YEAR_INDEX = 1;
  DAY_OF_YEAR = FIRST_DAY = 1;
  HHVAROUTE(HYD_FLOW, 2, 1) = 1000.0f;
  RCHINIT();
  RTHMUSK();
  const MuskingumCoefficients c = muskingum_coefficients(2.0f, 0.2f, 1.0f);
  EXPECT_FLOAT_EQ(HRTWTR(1), c.c1 * 1000.0f);
}

TEST_F(Muskingum, ARepeatedPassStartsWithoutCarryOver) {
  FLWIN(1) = 12.0f;
  FLWOUT(1) = 34.0f;
  restore_channels_reservoirs();  // the channel share of REWIND_INIT
  EXPECT_EQ(FLWIN(1), 0.0f);
  EXPECT_EQ(FLWOUT(1), 0.0f);
}

// Over days of changing flow on a leaky reach, each reach-day of both
// methods keeps its water.
TEST_F(Muskingum, EveryReachDayKeepsItsWater) {
  CH_K(2, 1) = 3.0f;
  CMD_REAL1 = 0.1f;
  for (int method = 0; method < 2; ++method) {
    TIME_STEP_OPTION = method == 0 ? 0 : 3;
    for (float k : {0.3f, 5.0f, 9.0f, 20.0f}) {
      storage_constant(k);
      RCHSTOR(1) = 0.0f;
      FLWIN(1) = FLWOUT(1) = 0.0f;
      for (int day = 1; day <= 15; ++day) {
        SCOPED_TRACE("method " + std::to_string(method) + " K " + std::to_string(k) + " day " +
                     std::to_string(day));
        YEAR_INDEX = 1;
        DAY_OF_YEAR = day;
        SUB_PET(1) = static_cast<float>(day % 4) * 2.0f;
        double in = 0;
        if (method == 0) {
          const float w = day % 5 == 0 ? 0.0f : (day % 3 == 0 ? 3.0e6f : 2.0e4f);
          VAROUTE(HYD_FLOW, 2) = w;
          in = d(w) * 0.9;
        } else {
          for (int s = 1; s <= 24; ++s) {
            const float w = day % 5 == 0 ? 0.0f : (day % 3 == 0 && s > 6 && s < 12 ? 3.0e5f : 900.0f);
            HHVAROUTE(HYD_FLOW, 2, s) = w;
            in += d(w) * 0.9;
          }
        }
        const double stor0 = RCHSTOR(1);
        RCHINIT();
        if (method == 0) RTMUSK(); else RTHMUSK();
        EXPECT_NEAR(in, d(RCH_FLOW_OUT) + d(RCH_EVAP) + d(RCH_TRANS_LOSS) + d(RCHSTOR(1)) - stor0,
                    1e-5 * (in + stor0 + 1.0));
        EXPECT_GE(RCHSTOR(1), 0.0f);
        EXPECT_GE(RCH_FLOW_OUT, 0.0f);
      }
    }
  }
}

}  // namespace
