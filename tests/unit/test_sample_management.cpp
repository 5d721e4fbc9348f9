// The management schedules of the sample watershed through whole runs: the
// crops of the corn-soybean rotations are planted on their dates year after
// year and grow, also in a run that starts after mid-year.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "driver/main.hpp"
#include "land/management/operations.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// (HRU, calendar year, day of the year, plant)
using Planting = std::tuple<int, int, int, int>;

#ifdef OKAV_CHECKED  // the step probes
std::vector<Planting> plantings;
// First day of leaf area after each planting: (HRU, year, day) of the planting.
std::map<std::tuple<int, int, int>, int> leaf_day;

// Runs the sample from `first_day`, recording every planting and the first
// day the new plant shows leaf area.
int run_sample(int first_day) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_mgt");
  dir.copy_sample();
  dir.enter();
  if (first_day != 1) {
    std::ifstream in("file.cio");
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);) lines.push_back(s);
    in.close();
    lines[9] = std::to_string(first_day) + " | first day of the first year";
    std::ofstream out("file.cio");
    for (const std::string& s : lines) out << s << '\n';
  }
  reset_state();
  plantings.clear();
  leaf_day.clear();
  static std::map<int, std::tuple<int, int, int>> last_planting;
  last_planting.clear();
  management_step_probe = [](const char* routine) {
    if (std::string(routine) == "PLANTOP") {
      plantings.push_back({CUR_HRU, CUR_YEAR, CALENDAR_DAY, IDPLT(CUR_HRU)});
      last_planting[CUR_HRU] = {CUR_HRU, CUR_YEAR, CALENDAR_DAY};
    }
    return true;
  };
  // The plant day has run when the nitrogen step that follows it starts.
  hru_day_step_probe = [](const char* step) {
    if (std::string(step) == "NITVOL") {
      const auto it = last_planting.find(CUR_HRU);
      if (it != last_planting.end() && LAIDAY(CUR_HRU) > 0.0f && !leaf_day.count(it->second))
        leaf_day[it->second] = DAY_OF_YEAR;
    }
    return true;
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  management_step_probe = nullptr;
  reset_state();
  return status;
}
#endif

}  // namespace

// HRUs 1, 6 and 10 grow corn (plant 1, 5 May) and soybean (plant 2,
// 15 May) in turn from corn; HRUs 2 and 7 from soybean.
TEST(SampleWatershedManagement, RotationsPlantedOnTheirDatesAndGrow) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  ASSERT_EQ(run_sample(1), 0);
  std::vector<Planting> want;
  for (int h : {1, 2, 6, 7, 10}) {
    const bool corn_first = h == 1 || h == 6 || h == 10;
    for (int year = 2001; year <= 2003; ++year) {
      const bool corn = corn_first == (year != 2002);
      want.push_back({h, year, corn ? 125 : 135, corn ? 1 : 2});
    }
  }
  std::vector<Planting> got = plantings;
  std::sort(got.begin(), got.end());
  EXPECT_EQ(got, want);
  for (const auto& [h, year, day, plant] : plantings) {
    SCOPED_TRACE("HRU " + std::to_string(h) + " " + std::to_string(year));
    const auto it = leaf_day.find({h, year, day});
    ASSERT_NE(it, leaf_day.end()) << "no leaf area after planting";
    EXPECT_LE(it->second - day, 30);
  }
#endif
}

// A run that starts on day 200 misses the first year's dates; the schedule
// year still closes at every year end, the pointer steps past the missed
// tillage, and each rotation goes on from there in the following years.
TEST(SampleWatershedManagement, RunStartingAfterMidYearClosesEveryYear) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  ASSERT_EQ(run_sample(200), 0);
  std::vector<Planting> got = plantings;
  std::sort(got.begin(), got.end());
  const std::vector<Planting> want = {
      {1, 2002, 125, 1}, {1, 2003, 135, 2}, {2, 2002, 135, 2}, {2, 2003, 125, 1},
      {6, 2002, 125, 1}, {6, 2003, 135, 2}, {7, 2002, 135, 2}, {7, 2003, 125, 1},
      {10, 2002, 125, 1}, {10, 2003, 135, 2}};
  EXPECT_EQ(got, want);
#endif
}
