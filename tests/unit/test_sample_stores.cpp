// The hydrograph stores of the sample watershed through its run: each day
// every add command's store holds the water of its two inputs, and every
// summed store's run sums are the sums of its daily records.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Seen {
  std::map<int, std::array<float, 8>> sums;  // store -> the sums taken so far this pass
  int adds = 0, wet_adds = 0, add_faults = 0, sum_faults = 0;
  int sewage_days = 0, sewage_faults = 0;  // the sewage works' constant source
};
#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
Seen& seen() {
  static Seen s;
  return s;
}

void probe(const char* step) {
  Seen& s = seen();
  const std::string name = step;
  if (name == "SUMHYD") {
    const int out = CMD_HYD_OUT;
    if (CMD_CODE == 11) {  // 1500 m3 a day from the sewage works
      ++s.sewage_days;
      if (VAROUTE(HYD_FLOW, out) != 1500.0f) ++s.sewage_faults;
    }
    if (CMD_CODE == 5) {  // the add has just run
      ++s.adds;
      const float water = VAROUTE(HYD_FLOW, CMD_NUM1) + VAROUTE(HYD_FLOW, CMD_NUM2);
      if (water > 0.0f) ++s.wet_adds;
      if (VAROUTE(HYD_FLOW, out) != (water < 0.0f ? 0.0f : water)) ++s.add_faults;
      for (int e = HYD_SURQ; e <= HYD_SPARE33; ++e)
        if ((CMD_NUM1 != out && VAROUTE(e, CMD_NUM1) != 0.0f) ||
            (CMD_NUM2 != out && VAROUTE(e, CMD_NUM2) != 0.0f))
          ++s.add_faults;
    }
    static constexpr int kElements[8] = {HYD_FLOW, HYD_SED,  HYD_ORGN,   HYD_ORGP,
                                         HYD_NO3,  HYD_MINP, HYD_SOLPST, HYD_SORPST};
    std::array<float, 8>& sums = s.sums[out];
    for (int k = 0; k < 8; ++k) sums[k] += VAROUTE(kElements[k], out);
  } else if (name == "WRITEAA") {
    for (auto& [store, sums] : s.sums)
      for (int k = 0; k < 8; ++k)
        if (SHYD(k + 1, store) != sums[k]) ++s.sum_faults;
    const std::array<float, 8>& sewage = s.sums[7];  // store 7 of the sample
    if (sewage[0] != 1500.0f * static_cast<float>(s.sewage_days)) ++s.sewage_faults;
  } else if (name == "REWIND_INIT") {
    s.sums.clear();
  }
}
#endif

TEST(SampleWatershedStores, AddsAndRunSumsEveryDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  for (const char* variant : {"", "subdaily"}) {
    SCOPED_TRACE(variant);
    okav_test::ScratchDir dir("sample_stores");
    dir.copy_sample();
    fs::current_path(dir.path() / variant);
    reset_state();
    seen() = Seen{};
    driver_step_probe = probe;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    driver_step_probe = nullptr;
    reset_state();
    EXPECT_EQ(status, 0);
    EXPECT_GT(seen().adds, 3 * 365);  // three add commands a day
    EXPECT_GT(seen().wet_adds, seen().adds / 2);  // the subbasins' water arrives
    EXPECT_EQ(seen().add_faults, 0);
    EXPECT_EQ(seen().sum_faults, 0);
    EXPECT_FALSE(seen().sums.empty());
    EXPECT_GE(seen().sewage_days, 2 * 365);  // every day of the run
    EXPECT_EQ(seen().sewage_faults, 0);
  }
#endif
}

}  // namespace
