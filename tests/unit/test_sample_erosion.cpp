// Erosion on the sample watershed through its first year: sediment comes
// with surface runoff only, and the particle classes make up the yield.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Year {
  double runoff = 0.0;    // mm generated on the HRU
  double sediment = 0.0;  // t of the sediment yield
  double area = 0.0;      // ha
  int runoff_days = 0;
  int days_with_sediment_without_runoff = 0;
  int days_classes_off = 0;
};

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
float classes(int j) { return SANYLD(j) + SILYLD(j) + CLAYLD(j) + SAGYLD(j) + LAGYLD(j); }

bool classes_off(int j) {
  return std::fabs(classes(j) - SEDYLD(j)) > 1e-5f * SEDYLD(j) + 1e-9f;
}
#endif

TEST(SampleWatershedErosion, SedimentComesWithRunoffAndItsClassesMakeUpTheYield) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_erosion");
  dir.copy_sample();
  dir.enter();
  reset_state();
  static std::map<int, Year> seen;
  seen.clear();
  hru_day_step_probe = [](const char* step) {
    if (YEAR_INDEX != 1) return true;
    const int j = CUR_HRU;
    Year& y = seen[j];
    const std::string s(step);
    if (s == "PERCMAIN") {  // the surface day with its sediment yield is done
      y.area = static_cast<double>(HRU_HA(j));
      y.runoff += static_cast<double>(SURFQ(j));
      y.sediment += static_cast<double>(SEDYLD(j));
      if (SURFQ(j) > 1e-6f) ++y.runoff_days;
      if (SURFQ(j) <= 1e-6f && SEDYLD(j) != 0.0f) ++y.days_with_sediment_without_runoff;
      if (classes_off(j)) ++y.days_classes_off;
    } else if (s == "GWNUTR") {  // with the sediment of lateral and groundwater flow
      if (classes_off(j)) ++y.days_classes_off;
    }
    return true;
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  reset_state();
  EXPECT_EQ(status, 0);
  ASSERT_FALSE(seen.empty());
  int eroding = 0;
  for (const auto& [h, y] : seen) {
    std::printf("HRU %d: %d runoff days, %.1f mm of runoff, %.3f t of sediment (%.2f t/ha)\n", h,
                y.runoff_days, y.runoff, y.sediment, y.area > 0.0 ? y.sediment / y.area : 0.0);
    EXPECT_EQ(y.days_with_sediment_without_runoff, 0) << "HRU " << h;
    EXPECT_EQ(y.days_classes_off, 0) << "HRU " << h;
    if (y.runoff_days > 0) {
      EXPECT_GT(y.sediment, 0.0) << "HRU " << h;
      ++eroding;
    } else {
      EXPECT_EQ(y.sediment, 0.0) << "HRU " << h;
    }
  }
  EXPECT_GT(eroding, 0);
#endif
}

}  // namespace
