// Harvests of the sample watershed through a whole run: every crop of the
// corn-soybean rotations is harvested and killed on its date with a
// positive yield, and the pastures are cut twice a year.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "driver/main.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// (HRU, calendar year, day of the year, routine, plant)
using Harvest = std::tuple<int, int, int, std::string, int>;

std::vector<Harvest> harvests;
std::vector<float> yields;
std::vector<float> residue_gain;

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
bool harvest_routine(const std::string& r) {
  return r == "HARVKILLOP" || r == "HARVESTOP" || r == "HARVGRAINOP" || r == "KILLOP";
}
#endif

}  // namespace

TEST(SampleWatershedHarvest, EveryCropHarvestedOnItsDateWithAYield) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_harvest");
  dir.copy_sample();
  dir.enter();
  reset_state();
  harvests.clear();
  yields.clear();
  residue_gain.clear();
  // The test carries out each harvest itself to see its yield.
  management_step_probe = [](const char* routine) {
    const std::string r = routine;
    if (!harvest_routine(r)) return true;
    const int j = CUR_HRU;
    harvests.push_back({j, CUR_YEAR, CALENDAR_DAY, r, IDPLT(j)});
    const float rsd = SOL_RSD(1, j);
    if (r == "HARVKILLOP") HARVKILLOP();
    if (r == "HARVESTOP") HARVESTOP();
    if (r == "HARVGRAINOP") HARVGRAINOP();
    if (r == "KILLOP") KILLOP();
    yields.push_back(YIELD_DAY);
    residue_gain.push_back(SOL_RSD(1, j) - rsd);
    EXPECT_EQ(BIO_MS(j) > 0.0f, r == "HARVESTOP" || r == "HARVGRAINOP");
    return false;
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  management_step_probe = nullptr;
  reset_state();
  ASSERT_EQ(status, 0);

  std::vector<Harvest> want;
  for (int h : {1, 2, 6, 7, 10}) {
    const bool corn_first = h == 1 || h == 6 || h == 10;
    for (int year = 2001; year <= 2003; ++year) {
      const bool corn = corn_first == (year != 2002);
      want.push_back({h, year, corn ? 288 : 278, "HARVKILLOP", corn ? 1 : 2});
    }
  }
  for (int h : {3, 8})
    for (int year = 2001; year <= 2003; ++year)
      for (int day : {166, 244}) want.push_back({h, year, day, "HARVESTOP", 4});
  std::sort(want.begin(), want.end());
  std::vector<Harvest> got = harvests;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  for (std::size_t i = 0; i < harvests.size(); ++i) {
    const auto& [h, year, day, routine, plant] = harvests[i];
    SCOPED_TRACE("HRU " + std::to_string(h) + " " + std::to_string(year) + " day " +
                 std::to_string(day));
    EXPECT_GT(yields[i], 0.0f);
    EXPECT_GT(residue_gain[i], 0.0f);
  }
#endif
}
