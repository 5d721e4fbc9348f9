// The start-up of the sample watershed up to the derived initial state: the
// inputs read as a run reads them, then the derivation, and a few derived
// values of the watershed and of HRU 1 against values worked by hand from
// the sample's files.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "base/fatal.hpp"
#include "driver/main.hpp"
#include "input/basin_inputs.hpp"
#include "input/input.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav {
namespace {

class SampleStartup : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("sample_startup");
    scratch_->copy(OKAV_EXAMPLES).enter();
    ::testing::internal::CaptureStdout();
    try {
      read_watershed_inputs();
      READATMODEP();
      READINPT();
    } catch (const FatalError& e) {
      ::testing::internal::GetCapturedStdout();
      FAIL() << e.message;
    }
    ::testing::internal::GetCapturedStdout();
  }
  void TearDown() override {
    io::close_input_units();
    io::close_output_units();
    scratch_.reset();
    reset_state();
    set_fatal_throws(false);
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

TEST_F(SampleStartup, WatershedAreasAndDrainageAreas) {
  // Subbasins of 12.5, 8 and 5.5 km2.
  EXPECT_FLOAT_EQ(WATERSHED_HA, 2600.0f);
  EXPECT_NEAR(SUB_FR(1), 12.5f / 26.0f, 1e-6f);
  EXPECT_NEAR(SUB_FR(3), 5.5f / 26.0f, 1e-6f);
  // Reaches 1 and 2 drain their subbasins; reach 3 everything (the sewage
  // works' constant load brings no area of its own).
  EXPECT_FLOAT_EQ(RCH_DAKM(1), 12.5f);
  EXPECT_FLOAT_EQ(RCH_DAKM(2), 8.0f);
  EXPECT_FLOAT_EQ(RCH_DAKM(3), 26.0f);
  // Reach 1 gives no bank-storage constant: that of subbasin 1's aquifer;
  // reach 2 keeps its own.
  EXPECT_FLOAT_EQ(ALPHA_BNK(1), 0.048f);
  EXPECT_FLOAT_EQ(ALPHA_BNK(2), 0.05f);
  EXPECT_NEAR(ALPHA_BNKE(1), 0.9531338f, 1e-6f);
  double hru_sum = 0.0;
  for (int j = 1; j <= HRU_COUNT; ++j) hru_sum += static_cast<double>(HRU_DAFR(j));
  EXPECT_EQ(HRU_COUNT, 12);
  EXPECT_NEAR(hru_sum, 1.0, 1e-5);
}

TEST_F(SampleStartup, DerivedValuesOfHru1) {
  // Silt loam under a 10 mm surface layer: bottoms 10, 300, 800, 1500 mm,
  // available water 0.2, 0.2, 0.18, 0.16, no layer at its porosity limit.
  EXPECT_EQ(SOL_NLY(1), 4);
  EXPECT_NEAR(SOL_SUMFC(1), 262.0f, 1e-3f);
  EXPECT_NEAR(SOL_SUMUL(1), 458.3509f, 1e-3f);
  // 859.5 mm of mean yearly precipitation: 38.9 % of field capacity.
  EXPECT_NEAR(FFC(1), 0.388976f, 1e-5f);
  EXPECT_NEAR(SOL_SW(1), 101.9118f, 1e-3f);
  EXPECT_EQ(SOL_ROCK(1, 1), 1.0f);  // a rock-free surface
  // Curve number 78 of the corn-soybean management.
  EXPECT_EQ(CN2(1), 78.0f);
  EXPECT_NEAR(CN1(1), 60.4753f, 1e-3f);
  EXPECT_NEAR(CN3(1), 90.4454f, 1e-3f);
  EXPECT_NEAR(SCI(1), 149.4055f, 1e-2f);
  // 30 % of subbasin 1: a share of 0.144 of the watershed and 1.26 km of the
  // 4.2 km tributary.
  EXPECT_NEAR(HRU_DAFR(1), 0.1442308f, 1e-6f);
  EXPECT_NEAR(CH_L1(1), 1.26f, 1e-5f);
  EXPECT_NEAR(T_OV(1), 0.644664f, 1e-5f);
  EXPECT_NEAR(TCONC(1), 1.038428f, 1e-5f);
  EXPECT_NEAR(DR_SUB(1), 0.765126f, 1e-5f);
  EXPECT_NEAR(BRT(1), 0.978762f, 1e-5f);
  // Lateral flow over 60 m through the 12 mm/h layers: 52 days.
  EXPECT_NEAR(LAT_TTIME(1), 0.0190470f, 1e-6f);
  EXPECT_EQ(LDRAIN(1), 0);
  EXPECT_EQ(TILE_TTIME(1), 0.0f);
  // No diversion limit given: the field capacity; summer stock watering of
  // subbasin 1 (0.02, 0.03, 0.02 x 10^4 m3/day in July to September).
  EXPECT_EQ(DIVMAX(1), SOL_SUMFC(1));
  EXPECT_NEAR(WUSHAL(7, 1), 0.006f, 1e-7f);
  EXPECT_NEAR(WUSHAL(8, 1), 0.009f, 1e-7f);
  EXPECT_EQ(WUSHAL(10, 1), 0.0f);
}

}  // namespace
}  // namespace okav
