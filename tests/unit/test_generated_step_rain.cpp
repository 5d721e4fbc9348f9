// Generated precipitation on a sub-daily step layout: the sub-daily sample
// watershed (hourly step records, Green and Ampt runoff) on the day its
// record is missing, and run with generated precipitation throughout. The
// generated daily depth reaches the steps of every HRU, adding up to the
// day's depth, and the day's rain runs off. The state is read through the
// subbasin day's step probe; the program runs unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

// What the HRU-days of a run showed.
struct StepRain {
  int wet_hru_days = 0;      // land HRU-days with at least 0.01 mm of precipitation
  int unspread_days = 0;     // of those, days whose steps do not add up to the depth
  double runoff = 0.0;       // the land's runoff of the run (mm, summed over HRU-days)
  double day_rain = 0.0;     // on the watched day: precipitation of every HRU (mm)
  double day_runoff = 0.0;   // and their runoff (mm)
  std::string first_unspread;
};

StepRain seen;
int watched_year = 0, watched_day = 0;
float day_subp = 0.0f;

bool watch_step(const char* step) {
  const std::string name(step);
  const int j = CUR_HRU;
  if (name == "SURFACE") {
    // The step rain the surface day starts from, as the daily reset copied it.
    day_subp = SUBP(j);
    if (day_subp < 0.01f) return true;
    ++seen.wet_hru_days;
    double steps = 0.0;
    for (int k = 2; k <= std::min(STEPS_PER_DAY + 1, PRECIPDT.ubound(1)); ++k) steps += static_cast<double>(PRECIPDT(k));
    const double depth = day_subp;
    if (std::fabs(steps - depth) > 1e-4 * depth + 1e-5) {
      if (++seen.unspread_days <= 5) {
        std::ostringstream os;
        os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": " << day_subp
           << " mm, steps " << steps << " mm\n";
        seen.first_unspread += os.str();
      }
    }
  } else if (name == "PERCMAIN") {
    seen.runoff += static_cast<double>(SURFQ(j));
    if (CUR_YEAR == watched_year && DAY_OF_YEAR == watched_day) {
      seen.day_rain += static_cast<double>(day_subp);
      seen.day_runoff += static_cast<double>(SURFQ(j));
    }
  } else if (name == "VARINIT") {
    day_subp = 0.0f;
  }
  return true;
}

// Runs the sub-daily sample with line 14 of its control file (the
// precipitation source) set to `source`.
StepRain run_subdaily(int source) {
  namespace fs = std::filesystem;
  seen = StepRain{};
  okav_test::ScratchDir dir("generated_step_rain");
  dir.copy_sample();
  const fs::path cio = dir.path() / "subdaily" / "file.cio";
  std::string text;
  {
    std::ifstream in(cio);
    std::ostringstream out;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
      if (n == 14) line = "               " + std::to_string(source) + "    | precipitation source";
      out << line << '\n';
    }
    text = out.str();
  }
  std::ofstream(cio) << text;
  fs::current_path(dir.path() / "subdaily");
  reset_state();
  hru_day_step_probe = watch_step;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  EXPECT_EQ(status, 0);
  reset_state();
  return seen;
}

#endif

// Day 200 of 2002 is missing whole in the sample's hourly record: the
// generator's depth is spread over the hours and runs off.
TEST(GeneratedStepRain, MissingDayOfTheSubdailySampleRunsOff) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  watched_year = 2002;
  watched_day = 200;
  const StepRain r = run_subdaily(1);
  EXPECT_EQ(r.unspread_days, 0) << r.first_unspread;
  EXPECT_GT(r.day_rain, 0.0);
  EXPECT_GT(r.day_runoff, 0.0);
  EXPECT_LT(r.day_runoff, r.day_rain);
#endif
}

// Generated precipitation throughout, as in a forecast period: every wet
// HRU-day has its depth in its steps, and the land runs off.
TEST(GeneratedStepRain, GeneratedThroughoutSpreadsEveryWetDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  watched_year = watched_day = 0;
  const StepRain r = run_subdaily(2);
  EXPECT_GT(r.wet_hru_days, 100);
  EXPECT_EQ(r.unspread_days, 0) << r.first_unspread;
  EXPECT_GT(r.runoff, 0.0);
#endif
}

}  // namespace
