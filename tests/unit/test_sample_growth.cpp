// Plants of the sample watershed through a growing season: the pastures and
// the deciduous forest that grow from the start of the run reach a plausible
// leaf area and biomass by late summer, with the sample's own weather, soils
// and plants.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Plant {
  float lai = 0.0f;
  float biomass = 0.0f;
  float lai_peak = 0.0f;
  float biomass_1_july = 0.0f;
  int plant = 0;
};

TEST(SampleWatershedGrowth, PasturesAndForestGrowThroughTheFirstSummer) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_growth");
  dir.copy_sample();
  dir.enter();
  reset_state();
  static std::map<int, Plant> seen;
  seen.clear();
  // The plant day has run when the nitrogen step that follows it starts.
  hru_day_step_probe = [](const char* step) {
    if (std::string(step) == "NITVOL" && YEAR_INDEX == 1) {
      Plant& p = seen[CUR_HRU];
      p.plant = IDPLT(CUR_HRU);
      if (LAIDAY(CUR_HRU) > p.lai_peak) p.lai_peak = LAIDAY(CUR_HRU);
      if (DAY_OF_YEAR == 182) p.biomass_1_july = BIO_MS(CUR_HRU);
      if (DAY_OF_YEAR == 243) {  // 31 August 2001
        p.lai = LAIDAY(CUR_HRU);
        p.biomass = BIO_MS(CUR_HRU);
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
  // HRUs 3 and 8 are pasture (plant 4) on silt loam and clay loam, growing
  // from the start of the run.
  for (int h : {3, 8}) {
    const Plant& p = seen[h];
    std::printf("HRU %d plant %d: 31 August leaf area %.2f (season peak %.2f), biomass %.0f kg/ha\n",
                h, p.plant, static_cast<double>(p.lai), static_cast<double>(p.lai_peak),
                static_cast<double>(p.biomass));
    EXPECT_EQ(p.plant, 4) << "HRU " << h;
    EXPECT_GT(p.lai, 1.0f) << "HRU " << h;        // above its leaf area at the start
    EXPECT_LT(p.lai_peak, 4.0f) << "HRU " << h;   // the plant's largest leaf area
    // Grazed for 60 days from 1 May and cut on 15 June, the pasture grows
    // back over July and August, beyond its 1000 kg/ha of the start.
    EXPECT_GT(p.biomass, 1000.0f) << "HRU " << h;
    EXPECT_GT(p.biomass, p.biomass_1_july + 300.0f) << "HRU " << h;
    // HRU 8's pasture grows over the septic drain field, whose effluent
    // nitrogen its roots reach: it is never short of nitrogen.
    EXPECT_LT(p.biomass, h == 8 ? 30000.0f : 15000.0f) << "HRU " << h;
  }
  // HRU 4 is deciduous forest (plant 5), mature from the start: it sheds its
  // leaves on the first day (3500 of its 5000 kg/ha stay), leafs out after
  // its winter dormancy and must not be held at its minimum leaf area by a
  // nutrient stress all summer.
  const Plant& f = seen[4];
  std::printf("HRU 4 plant %d: 31 August leaf area %.2f (season peak %.2f), biomass %.0f kg/ha\n",
              f.plant, static_cast<double>(f.lai), static_cast<double>(f.lai_peak),
              static_cast<double>(f.biomass));
  EXPECT_EQ(f.plant, 5);
  EXPECT_GT(f.lai, 2.0f);           // well above its minimum of 0.75
  EXPECT_LE(f.lai_peak, 5.0f);      // the stand's largest leaf area
  EXPECT_GT(f.biomass, 7000.0f);    // at least doubled from 3500 kg/ha
  EXPECT_LT(f.biomass, 30000.0f);   // one season's growth, far below the stand cap
#endif
}

}  // namespace
