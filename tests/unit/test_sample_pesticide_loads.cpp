// Pesticide on the sample watershed, whose cropland starts with pesticide in
// the soil and receives one application in the corn year: on every HRU day
// the foliage and the soil profile lose exactly what runoff, lateral flow,
// percolation below the profile and sediment carry away and what decays.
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

struct Days {
  int off = 0, negative = 0, runoff = 0, lateral = 0, leached = 0, sediment = 0, decayed = 0, applied = 0;
  double surq = 0.0, sed = 0.0, decay = 0.0;
};

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
// Pesticide k on the foliage and in the soil profile of HRU j.
float held(int k, int j) {
  float sum = PLT_PST(k, j);
  for (int l = 1; l <= SOL_NLY(j); ++l) sum += SOL_PST(k, j, l);
  return sum;
}
#endif

TEST(SampleWatershedPesticideLoads, ProfileLosesWhatWaterSedimentAndDecayTake) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_pesticide_loads");
  dir.copy_sample();
  dir.enter();
  reset_state();
  static std::map<int, Days> seen;
  static std::map<int, float> last_held;  // what each HRU held at the end of its last day
  static float before[8];
  static double decayed_before[8];
  static bool pending;
  seen.clear();
  last_held.clear();
  pending = false;
  hru_day_step_probe = [](const char* step) {
    const int j = CUR_HRU;
    const std::string s(step);
    if (HRUPEST(j) == 0 || PEST_USED_COUNT < 1) return true;
    Days& d = seen[j];
    if (s == "GWMOD_DEEP") {
      for (int k = 1; k <= PEST_USED_COUNT && k <= 8; ++k) {
        before[k - 1] = held(k, j);
        decayed_before[k - 1] = static_cast<double>(WSHD_PSTDG(k));
      }
      if (last_held.count(j) && before[0] > last_held[j] + 0.1f) ++d.applied;
      pending = true;
    } else if (s == "NRAIN" && pending) {
      pending = false;
      for (int k = 1; k <= PEST_USED_COUNT && k <= 8; ++k) {
        const float now = held(k, j);
        const double decay =
            (static_cast<double>(WSHD_PSTDG(k)) - decayed_before[k - 1]) / static_cast<double>(HRU_DAFR(j));
        const double loads = static_cast<double>(PST_SURQ(k, j)) + static_cast<double>(LAT_PST(k)) +
                             static_cast<double>(PSTSOL(k)) + static_cast<double>(PST_SED(k, j)) + decay;
        const double loss = static_cast<double>(before[k - 1]) - static_cast<double>(now);
        const double scale = static_cast<double>(before[k - 1]) + static_cast<double>(WSHD_PSTDG(k)) /
                                                                      static_cast<double>(HRU_DAFR(j));
        if (std::fabs(loss - loads) > 2e-6 * scale + 1e-6) ++d.off;
        for (int l = 1; l <= SOL_NLY(j); ++l)
          if (SOL_PST(k, j, l) < 0.0f) ++d.negative;
        if (PLT_PST(k, j) < 0.0f) ++d.negative;
        if (PST_SURQ(k, j) > 0.0f) ++d.runoff;
        if (LAT_PST(k) > 0.0f) ++d.lateral;
        if (PSTSOL(k) > 0.0f) ++d.leached;
        if (PST_SED(k, j) > 0.0f) ++d.sediment;
        if (decay > 0.0) ++d.decayed;
        d.surq += static_cast<double>(PST_SURQ(k, j));
        d.sed += static_cast<double>(PST_SED(k, j));
        d.decay += decay;
        if (k == 1) last_held[j] = now;
      }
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
  Days all;
  for (const auto& [h, d] : seen) {
    std::printf("HRU %d: pesticide %.5f kg/ha in runoff, %.5f on sediment, %.5f decayed; "
                "%d days with lateral flow, %d leached below the profile, %d applications\n",
                h, d.surq, d.sed, d.decay, d.lateral, d.leached, d.applied);
    EXPECT_EQ(d.off, 0) << "HRU " << h;
    EXPECT_EQ(d.negative, 0) << "HRU " << h;
    all.runoff += d.runoff;
    all.sediment += d.sediment;
    all.decayed += d.decayed;
    all.applied += d.applied;
    all.lateral += d.lateral;
    all.leached += d.leached;
  }
  EXPECT_GT(all.runoff, 0);
  EXPECT_GT(all.sediment, 0);
  EXPECT_GT(all.decayed, 0);
  EXPECT_GT(all.applied, 0);
  EXPECT_GT(all.lateral, 0);
  EXPECT_GT(all.leached, 0);
#endif
}

}  // namespace
