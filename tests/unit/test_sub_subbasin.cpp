// The subbasin's dry time, free impervious depression storage and the
// pumping schedule of its retention-irrigation ponds.
#include <gtest/gtest.h>

#include <vector>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Subbasin 2 of two, whose first HRU is HRU 3; hourly steps.
class DryTime : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 3, .subbasin = 2, .steps = 24});
    HRU_SUB(1) = HRU_SUB(2) = 1;
    HRU_SUB(3) = 2;
    CUR_HRU = 3;
    TIME_STEP_MINUTES = 60;
    STEPS_PER_DAY = 24;
    URBAN_ABSTR_MAX = 2.0f;
    URBAN_ABSTR = 2.0f;
  }
  void TearDown() override { reset_state(); }

  static std::vector<float> dry_hours(int s) {
    std::vector<float> out;
    for (int k = 0; k <= 24; ++k) out.push_back(HRNOPCP(s, k));
    return out;
  }
};

TEST_F(DryTime, WetDayThenDryDay) {
  // Step 3 at 1.03 mm is wet; step 5 at 1.02 mm (0.017 mm per minute) is dry.
  RAINSUB(3, 3) = 1.03f;
  RAINSUB(3, 5) = 1.02f;
  RAINSUB(1, 10) = 50.0f;  // rain on another subbasin's HRU does not count
  SUB_SUBBASIN();
  std::vector<float> wet = {100, 101, 102, 0};  // the run starts 100 hours dry
  for (int k = 4; k <= 24; ++k) wet.push_back(static_cast<float>(k - 3));
  EXPECT_EQ(dry_hours(2), wet);
  EXPECT_EQ(dry_hours(1), std::vector<float>(25, 100.0f));

  RAINSUB = 0.0f;
  SUB_SUBBASIN();
  std::vector<float> dry = {21};  // carried from the end of the wet day
  for (int k = 1; k <= 24; ++k) dry.push_back(static_cast<float>(21 + k));
  EXPECT_EQ(dry_hours(2), dry);
}

TEST_F(DryTime, QuarterHourStepsCountQuartersOfAnHour) {
  reset_state();
  okav_test::allocate_state({.hru = 1, .steps = 96});
  HRU_SUB(1) = 1;
  CUR_HRU = 1;
  TIME_STEP_MINUTES = 15;
  STEPS_PER_DAY = 96;
  RAINSUB(1, 1) = 1.0f;  // 0.067 mm per minute
  SUB_SUBBASIN();
  EXPECT_EQ(HRNOPCP(1, 1), 0.0f);
  EXPECT_EQ(HRNOPCP(1, 5), 1.0f);
  EXPECT_EQ(HRNOPCP(1, 96), 23.75f);
}

TEST_F(DryTime, DepressionStorageOnImperviousArea) {
  PET_DAY = 2.4f;  // 0.1 mm per step
  URBAN_ABSTR = 1.95f;
  SUB_SUBBASIN();  // a dry day refills it, never above its maximum
  EXPECT_EQ(URBAN_ABSTR, 2.0f);

  RAINSUB(3, 24) = 5.0f;  // more rain than it can hold
  SUB_SUBBASIN();
  EXPECT_EQ(URBAN_ABSTR, 0.0f);

  RAINSUB = 0.0f;
  RAINSUB(3, 1) = 1.5f;
  PET_DAY = 0.24f;
  URBAN_ABSTR = 2.0f;
  SUB_SUBBASIN();  // 0.5 mm left after step 1, then 23 steps of 0.01 mm
  EXPECT_NEAR(URBAN_ABSTR, 0.73f, 1e-5f);
}

TEST_F(DryTime, PumpingScheduleOfRetentionIrrigationPonds) {
  RAINSUB(3, 3) = 1.03f;
  RI_FR(2, 1) = 0.5f;
  NUM_RI(2) = 2;
  RI_QI(2, 1) = 100.0f;
  RI_PUMPV(2, 1) = 10.0f;
  RI_QLOSS(1, 1) = 1.0f;
  RI_QLOSS(1, 2) = 0.5f;
  RI_FR(2, 2) = 0.5f;
  RI_QI(2, 2) = 5.0f;  // less than one step's pumping
  RI_PUMPV(2, 2) = 10.0f;
  RI_PMPVOL = 99.0f;   // yesterday's schedule of another subbasin
  RI_TOTPVOL = 99.0f;
  SUB_SUBBASIN();
  // Pond 1 pumps in the dry steps 1 and 2, stops at the wet step 3, and
  // starts again at step 16, the first with more than 12 dry hours, until
  // its projected volume is spent in step 20.
  std::vector<float> pond1, pond2, total;
  for (int k = 1; k <= 24; ++k) {
    pond1.push_back(RI_PMPVOL(1, k));
    pond2.push_back(RI_PMPVOL(2, k));
    total.push_back(RI_TOTPVOL(k));
  }
  std::vector<float> want1(24, 0.0f), want2(24, 0.0f), want_total(24, 0.0f);
  for (int k : {1, 2, 16, 17, 18, 19, 20}) want1[k - 1] = 10.0f;
  want2[0] = 5.0f;
  for (int k = 0; k < 24; ++k) want_total[k] = want1[k] + want2[k];
  EXPECT_EQ(pond1, want1);
  EXPECT_EQ(pond2, want2);
  EXPECT_EQ(total, want_total);
  for (int i = 3; i <= 10; ++i)
    for (int k = 1; k <= 24; ++k) EXPECT_EQ(RI_PMPVOL(i, k), 0.0f);
}

TEST_F(DryTime, NoPumpingOnADayThePondsRest) {
  // A dry day ending more than 96 hours after the last rainy step: the
  // ponds are not run, so none is planned to give water.
  RAINSUB = 0.0f;
  RI_FR(2, 1) = 1.0f;
  NUM_RI(2) = 1;
  RI_QI(2, 1) = 100.0f;
  RI_PUMPV(2, 1) = 10.0f;
  SUB_SUBBASIN();
  ASSERT_GE(HRNOPCP(2, 24), 96.0f);
  EXPECT_TRUE(item_is_clear(*state_registry().find("RI_PMPVOL")));
  EXPECT_TRUE(item_is_clear(*state_registry().find("RI_TOTPVOL")));
}

TEST_F(DryTime, NoPumpingFromAPondThatIsNotRun) {
  // Pond 1 takes no share of the runoff, pond 2 starts working next month;
  // neither is run today, so neither may water the HRUs. Pond 3 works.
  RAINSUB(3, 3) = 1.03f;  // a wet step: the ponds work today
  CUR_YEAR = 2001;
  CUR_MONTH = 6;
  NUM_RI(2) = 3;
  RI_FR(2, 2) = 0.5f;
  RI_IY(2, 2) = 2001.0f;
  RI_IM(2, 2) = 7.0f;
  RI_FR(2, 3) = 0.5f;
  RI_IY(2, 3) = 2001.0f;
  RI_IM(2, 3) = 6.0f;
  for (int i = 1; i <= 3; ++i) {
    RI_QI(2, i) = 100.0f;
    RI_PUMPV(2, i) = 10.0f;
  }
  SUB_SUBBASIN();
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(RI_PMPVOL(1, k), 0.0f) << k;
    EXPECT_EQ(RI_PMPVOL(2, k), 0.0f) << k;
    EXPECT_EQ(RI_TOTPVOL(k), RI_PMPVOL(3, k)) << k;
  }
  EXPECT_EQ(RI_PMPVOL(3, 1), 10.0f);
}

TEST_F(DryTime, NoPumpingWithoutRoutedRunoffOrWithoutSteps) {
  NUM_RI(2) = 1;
  RI_QI(2, 1) = 100.0f;
  RI_PUMPV(2, 1) = 10.0f;
  SUB_SUBBASIN();  // no urban runoff routed to the ponds
  EXPECT_TRUE(item_is_clear(*state_registry().find("RI_PMPVOL")));
  EXPECT_TRUE(item_is_clear(*state_registry().find("RI_TOTPVOL")));

  // A day without sub-daily steps only clears the schedule.
  RI_FR(2, 1) = 1.0f;
  STEPS_PER_DAY = 0;
  TIME_STEP_MINUTES = 0;
  RI_PMPVOL = 3.0f;
  RI_TOTPVOL = 3.0f;
  const auto before = dry_hours(2);
  URBAN_ABSTR = 1.0f;
  PET_DAY = 5.0f;
  SUB_SUBBASIN();
  EXPECT_EQ(dry_hours(2), before);
  EXPECT_EQ(URBAN_ABSTR, 1.0f);
  EXPECT_TRUE(item_is_clear(*state_registry().find("RI_PMPVOL")));
  EXPECT_TRUE(item_is_clear(*state_registry().find("RI_TOTPVOL")));
}

}  // namespace
