// Bacteria and temperature of the water the sample watershed hands to its
// channels, over the sample's three years of grazed and manured land: every
// bacterium the HRUs release reaches the subbasins' records, the reaches
// hand on no more than they receive, the lake's outlet carries a good part
// of what the land released, and the town's constant sewage load carries
// water of the season's temperature.
#include <gtest/gtest.h>

#include <string>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Tally {
  double released = 0.0;    // by the HRUs, as they leave them (count)
  double received = 0.0;    // by the channels in the subbasins' records (count)
  double reach_in = 0.0;    // the outlet reach's inflow (count)
  double reach_out = 0.0;   // its outflow
  double lake_out = 0.0;    // the lake's release at the watershed outlet
  long recorded = 0, recorded_cold = 0;
  float recorded_coldest = 1.0e9f;
  double summer_sum = 0.0;  // the sewage water's temperature in July and August
  int summer_days = 0;
};
#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
Tally& tally() {
  static Tally t;
  return t;
}

double count_in(int s) {
  return static_cast<double>(VAROUTE(HYD_BACTP, s) + VAROUTE(HYD_BACTLP, s)) *
         static_cast<double>(VAROUTE(HYD_FLOW, s));
}

// The HRU's day values are final when it adds its day to its subbasin.
bool hru_step(const char* step) {
  if (std::string(step) == "VIRTUAL") {
    const int j = CUR_HRU;
    const double per_m2 = static_cast<double>(BACTP_SURQ_DAY) +
                          static_cast<double>(BACTP_SED_DAY) +
                          static_cast<double>(BACTLP_SURQ_DAY) +
                          static_cast<double>(BACTLP_SED_DAY);
    tally().released += per_m2 * static_cast<double>(HRU_HA(j)) * 1.0e4;
  }
  return true;
}

void command_step(const char* step) {
  const std::string name = step;
  Tally& t = tally();
  if (name == "PRINT_HYD" && CMD_CODE == 1) t.received += count_in(CMD_HYD_OUT);
  if (name == "ROUTE" && CMD_NUM1 == 3) t.reach_in += count_in(CMD_NUM2);
  if (name != "SUMHYD") return;
  if (CMD_CODE == 2 && CMD_NUM1 == 3) t.reach_out += count_in(CMD_HYD_OUT);
  if (CMD_CODE == 3) t.lake_out += count_in(CMD_HYD_OUT);
  if (CMD_CODE == 11) {
    const float temp = VAROUTE(HYD_TEMP, CMD_HYD_OUT);
    ++t.recorded;
    if (VAROUTE(HYD_FLOW, CMD_HYD_OUT) > 0.0f && !(temp >= 0.1f)) ++t.recorded_cold;
    if (temp < t.recorded_coldest) t.recorded_coldest = temp;
    if (CUR_MONTH == 7 || CUR_MONTH == 8) {
      t.summer_sum += static_cast<double>(temp);
      ++t.summer_days;
    }
  }
}
#endif

TEST(StreamBacteria, LandReleaseReachesTheOutletAndRecordedWaterHasTheSeasonsTemperature) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  okav_test::ScratchDir dir("stream_bacteria");
  dir.copy_sample();
  dir.enter();
  reset_state();
  tally() = Tally{};
  hru_day_step_probe = hru_step;
  driver_step_probe = command_step;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  driver_step_probe = nullptr;
  reset_state();
  ASSERT_EQ(status, 0);

  const Tally& t = tally();
  // Manure and grazing: some 1e12 bacteria leave the land over the run.
  EXPECT_GT(t.released, 1.0e11);
  // Every one the land releases is in the water its subbasin hands on.
  EXPECT_NEAR(t.received, t.released, 1.0e-3 * t.released);
  // The reaches let bacteria die off and make none; the lake at the outlet
  // hands on a good part of what the land released.
  EXPECT_GT(t.reach_in, 0.0);
  EXPECT_LE(t.reach_out, t.reach_in * (1.0 + 1.0e-5));
  EXPECT_GE(t.lake_out, 0.1 * t.released) << "outlet " << t.lake_out << " of " << t.released;

  // The sewage works' water: a temperature every day, never below 0.1
  // deg C, a summer one in July and August.
  EXPECT_EQ(t.recorded, 3 * 365);
  EXPECT_EQ(t.recorded_cold, 0) << "coldest " << t.recorded_coldest;
  ASSERT_EQ(t.summer_days, 3 * 62);
  const double summer = t.summer_sum / t.summer_days;
  EXPECT_GT(summer, 15.0);
  EXPECT_LT(summer, 30.0);
#endif
}

}  // namespace
