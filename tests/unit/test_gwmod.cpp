// Shallow and deep aquifers: recharge delay, deep share, return flow, revap,
// their thresholds, the recession and the water balance over long runs.
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Gwmod : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    GW_DELAYE(1) = std::exp(-1.0f / 31.0f);
    RCHRG_DP(1) = 0.05f;
    ALPHA_BFE(1) = std::exp(-0.048f);
    ALPHA_BFE_D(1) = std::exp(-0.01f);
    GWQMN(1) = 0.0f;
    GW_REVAP(1) = 0.0f;
    REVAPMN(1) = 1.0f;
    SHALLST(1) = 0.0f;
    DEEPST(1) = 0.0f;
  }
  // One HRU day of the aquifers, after the daily resets.
  void day(float perc, float pet = 0.0f, float tloss = 0.0f) {
    DA_RCHG_DAY = 0.0f;
    SA_REVAP_DAY = 0.0f;
    SEPBTM(1) = perc;
    PET_DAY = pet;
    TLOSS_DAY = tloss;
    GWMOD();
    GWMOD_DEEP();
  }
};

TEST_F(Gwmod, RevapAndReturnFlowAboveTheirThresholds) {
  // 10 mm in the aquifer, no recharge; yesterday's return flow of 4 mm
  // holds (no recession); revap of 3 mm asked for.
  SHALLST(1) = 10.0f;
  ALPHA_BFE(1) = 1.0f;
  GW_Q(1) = 4.0f;
  REVAPMN(1) = 8.0f;
  GWQMN(1) = 5.0f;
  GW_REVAP(1) = 0.5f;
  day(0.0f, 6.0f);
  EXPECT_EQ(SA_REVAP_DAY, 2.0f);  // only what lay above 8 mm
  EXPECT_EQ(GW_Q(1), 3.0f);       // only what lay above 5 mm after the revap
  EXPECT_EQ(SHALLST(1), 5.0f);

  // Below the revap threshold: no revap whatever the demand.
  SHALLST(1) = 7.0f;
  GW_Q(1) = 0.0f;
  day(0.0f, 20.0f);
  EXPECT_EQ(SA_REVAP_DAY, 0.0f);
  EXPECT_EQ(SHALLST(1), 7.0f);
}

TEST_F(Gwmod, StorageAtTheReturnFlowThresholdGivesNone) {
  // The test after the recharge is strict: at exactly the threshold no
  // return flow, and the recession starts again from 0.
  RCHRG_DP(1) = 0.0f;
  GW_DELAYE(1) = 0.0f;
  SHALLST(1) = 4.0f;
  GWQMN(1) = 5.0f;
  GW_Q(1) = 2.0f;
  day(1.0f);
  EXPECT_EQ(SHALLST(1), 5.0f);
  EXPECT_EQ(GW_Q(1), 0.0f);
  // Next day 1 mm more: above the threshold, the flow starts from 0 and is
  // fed by today's recharge.
  day(1.0f);
  const float a = ALPHA_BFE(1);
  EXPECT_FLOAT_EQ(GW_Q(1), 1.0f * (1.0f - a));
  EXPECT_FLOAT_EQ(SHALLST(1), 6.0f - (1.0f - a));
}

TEST_F(Gwmod, RechargeDelayAndRoutedWater) {
  // Without new input the delayed recharge falls by the retention factor
  // each day and becomes exactly 0 once below 1e-6 mm.
  GW_DELAYE(1) = 0.5f;
  RCHRG(1) = 1e-5f;
  day(0.0f);
  EXPECT_FLOAT_EQ(RCHRG(1), 5e-6f);
  for (int d = 0; d < 3; ++d) day(0.0f);
  EXPECT_EQ(RCHRG(1), 0.0f);

  // The shortest delay (0.1 day) passes practically the whole day's input
  // on, percolation, routed groundwater and transmission losses alike.
  SetUp();
  GW_DELAYE(1) = std::exp(-1.0f / 0.1f);
  GWQ_RU(1) = 2.0f;
  day(5.0f, 0.0f, 1.0f);
  EXPECT_NEAR(RCHRG(1), 8.0f, 1e-3f);
  EXPECT_EQ(GWQ_RU(1), 0.0f);
  EXPECT_NEAR(DA_RCHG_DAY, 0.4f, 1e-4f);
  day(0.0f);  // routed water counts once
  EXPECT_LT(RCHRG(1), 1e-3f);
}

// Seepage that reached the HRU since its last recharge (its wetland's and
// pond's of its last day, its subbasin's reservoir's) joins today's recharge
// input once, through the delay, whatever the day's own wetland value holds.
TEST_F(Gwmod, YesterdaysWetlandSeepageJoinsTheRechargeOnce) {
  GW_DELAYE(1) = 0.25f;
  SEEP_CARRY(1) = 2.0f;
  WET_SEEP_MM_DAY = 7.0f;  // another HRU's value of its own day: not taken
  day(1.0f);
  EXPECT_FLOAT_EQ(RCHRG(1), 0.75f * 3.0f);
  EXPECT_EQ(SEEP_CARRY(1), 0.0f);
  day(0.0f);
  EXPECT_FLOAT_EQ(RCHRG(1), 0.25f * 0.75f * 3.0f);
}

// A reservoir seeping 1 mm a day over the HRU for 60 days, no other
// recharge: the water passes the delay and the deep split, and the shallow
// share returns to the channel over the following months. The storage
// above the threshold levels off while the seepage lasts and drains after,
// so over three years the return flow gives back the shallow share of the
// seepage (60 x 0.95 mm) less what the storage still holds.
TEST_F(Gwmod, SeepageReturnsAsGroundwaterFlowOverTheFollowingMonths) {
  SHALLST(1) = 20.0f;
  GWQMN(1) = 20.0f;
  double returned = 0.0, deep = 0.0;
  float storage_day_50 = 0.0f, flow_day_60 = 0.0f, flow_day_150 = 0.0f;
  for (int d = 1; d <= 3 * 365; ++d) {
    if (d <= 60) SEEP_CARRY(1) += 1.0f;
    day(0.0f);
    EXPECT_EQ(SEEP_CARRY(1), 0.0f);
    returned += static_cast<double>(GW_Q(1));
    deep += static_cast<double>(DA_RCHG_DAY);
    if (d == 50) storage_day_50 = SHALLST(1);
    if (d == 60) flow_day_60 = GW_Q(1);
    if (d == 150) flow_day_150 = GW_Q(1);
  }
  // The first day's return flow is small: the delay holds the seepage back.
  EXPECT_GT(flow_day_60, 0.4f);
  EXPECT_GT(flow_day_150, 0.01f);  // three months after the seepage ended
  EXPECT_LT(storage_day_50, 20.0f + 60.0f * 0.95f);
  EXPECT_LT(SHALLST(1) - 20.0f, 0.01f);  // drained back to the threshold
  EXPECT_NEAR(deep, 60.0 * 0.05, 0.01);
  EXPECT_NEAR(returned, 60.0 * 0.95 - (static_cast<double>(SHALLST(1)) - 20.0), 0.01);
}

TEST_F(Gwmod, NoDeepShareLetsTheDeepReturnFlowDecay) {
  RCHRG_DP(1) = 0.0f;
  DEEPST(1) = 100.0f;
  GW_QDEEP(1) = 1.0f;
  day(10.0f);
  EXPECT_EQ(DA_RCHG_DAY, 0.0f);
  EXPECT_FLOAT_EQ(GW_QDEEP(1), ALPHA_BFE_D(1));
  EXPECT_FLOAT_EQ(DEEPST(1), 100.0f - ALPHA_BFE_D(1));
}

TEST_F(Gwmod, DeepAquiferGivesNoMoreThanItHolds) {
  // A nearly empty deep aquifer returns what it holds and ends at 0.
  DEEPST(1) = 1.0f;
  GW_QDEEP(1) = 5.0f;
  RCHRG_DP(1) = 0.0f;
  day(0.0f);
  EXPECT_EQ(GW_QDEEP(1), 1.0f);
  EXPECT_EQ(DEEPST(1), 0.0f);
  day(0.0f);
  EXPECT_EQ(GW_QDEEP(1), 0.0f);
  EXPECT_EQ(DEEPST(1), 0.0f);
  // One overdrawn by withdrawals returns nothing and is not refilled.
  DEEPST(1) = -2.0f;
  GW_QDEEP(1) = 3.0f;
  day(0.0f);
  EXPECT_EQ(GW_QDEEP(1), 0.0f);
  EXPECT_EQ(DEEPST(1), -2.0f);
}

TEST_F(Gwmod, ThousandDayRecessionFromAFullAquifer) {
  // No recharge: both return flows recede as Q0 exp(-alpha t) day by day,
  // and each aquifer loses exactly what it returns.
  const double alpha = 0.048, alpha_d = 0.01;
  SHALLST(1) = 1000.0f;
  DEEPST(1) = 1000.0f;
  GW_Q(1) = 5.0f;
  GW_QDEEP(1) = 2.0f;
  double out = 0.0, out_d = 0.0;
  for (int t = 1; t <= 1000; ++t) {
    day(0.0f);
    const double expected = 5.0 * std::exp(-alpha * t);
    const double expected_d = 2.0 * std::exp(-alpha_d * t);
    ASSERT_NEAR(GW_Q(1), expected, 2e-4 * expected) << t;
    ASSERT_NEAR(GW_QDEEP(1), expected_d, 2e-4 * expected_d) << t;
    out += static_cast<double>(GW_Q(1));
    out_d += static_cast<double>(GW_QDEEP(1));
  }
  EXPECT_NEAR(static_cast<double>(SHALLST(1)) + out, 1000.0, 5e-3);
  EXPECT_NEAR(static_cast<double>(DEEPST(1)) + out_d, 1000.0, 5e-3);
  EXPECT_EQ(RCHRG(1), 0.0f);
}

TEST_F(Gwmod, WaterBalanceOverARun) {
  // Varying percolation and demand with both thresholds in play: what
  // entered the delay equals what the aquifers returned, lost by revap and
  // still hold (the delay's own store being d / (1 - d) of its last output).
  GWQMN(1) = 20.0f;
  REVAPMN(1) = 10.0f;
  GW_REVAP(1) = 0.1f;
  SHALLST(1) = 30.0f;
  DEEPST(1) = 50.0f;
  const double d = static_cast<double>(GW_DELAYE(1));
  double in = 0.0, shallow_out = 0.0, deep_in = 0.0, deep_out = 0.0;
  for (int t = 1; t <= 1500; ++t) {
    const float perc = (t % 90) < 40 ? 3.0f + static_cast<float>(t % 5) : 0.0f;
    const float pet = 1.0f + static_cast<float>(t % 11) * 0.5f;
    day(perc, pet);
    in += static_cast<double>(perc);
    shallow_out += static_cast<double>(GW_Q(1)) + static_cast<double>(SA_REVAP_DAY);
    deep_in += static_cast<double>(DA_RCHG_DAY);
    deep_out += static_cast<double>(GW_QDEEP(1));
    ASSERT_GE(SHALLST(1), std::min(30.0f, 10.0f) - 1e-4f) << t;
    ASSERT_GE(DEEPST(1), 0.0f) << t;
  }
  const double delay_store = static_cast<double>(RCHRG(1)) * d / (1.0 - d);
  const double held =
      (static_cast<double>(SHALLST(1)) - 30.0) + (static_cast<double>(DEEPST(1)) - 50.0) + delay_store;
  EXPECT_NEAR(in, held + shallow_out + deep_out, 1e-4 * in);
  EXPECT_NEAR(static_cast<double>(DEEPST(1)), 50.0 + deep_in - deep_out, 5e-3);
  EXPECT_GT(shallow_out, 0.0);
}

}  // namespace
