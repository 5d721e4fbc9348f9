// Ten years of the sample watershed (its generated weather): every plant has
// its growing season every year. On every HRU whose plant lives on from year
// to year (perennial grasses, the lawn, the forest) the year's largest leaf
// area rises above the plant's dormant minimum and the plant takes up
// nitrogen, every year; every HRU whose schedule plants crops sows and
// harvests a yield every year, and the cut pasture yields every year. The
// state is read through the subbasin day's and the management operations'
// step probes; the program runs unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "land/management/operations.hpp"
#include "sample_probe_run.hpp"
#include "state/modparm.hpp"

using namespace okav;

namespace {
#ifdef OKAV_CHECKED
constexpr int kFirstYear = 2001;
constexpr int kYears = 10;

struct Season {
  float lai_max = 0.0f;   // the year's largest leaf area index
  float lai_min = 0.0f;   // the plant's dormant minimum
  double n_uptake = 0.0;  // nitrogen taken up, fixation included (kg/ha)
  double yield = 0.0;     // harvested (kg/ha)
  int plantings = 0, harvests = 0;
  bool lives_on = true;   // a perennial or tree on every day of the year
  int land_cover = 0;     // land-cover class of the plant (7: trees)
};
std::map<int, std::map<int, Season>> seasons;  // HRU, year

bool before(const char*) { return true; }

void after(const char* s) {
  const int j = CUR_HRU;
  if (j < 1) return;
  const std::string step(s);
  Season& y = seasons[j][CUR_YEAR];
  if (step == "PLANTMOD") {
    y.n_uptake += double(NPLNT(j));
  } else if (step == "OPERATN") {
    y.yield += double(YIELD_DAY);
  } else if (step == "SUMV") {
    const int p = IDPLT(j);
    const int c = p >= 1 ? IDC(p) : 0;
    y.lives_on = y.lives_on && IGRO(j) == 1 && (c == 3 || c == 6 || c == 7);
    if (p >= 1) y.lai_min = ALAI_MIN(p);
    y.land_cover = c;
    y.lai_max = std::max(y.lai_max, LAI_YRMX(j));
  }
}

bool operation(const char* r) {
  const int j = CUR_HRU;
  if (j < 1) return true;
  const std::string routine(r);
  Season& y = seasons[j][CUR_YEAR];
  if (routine == "PLANTOP") ++y.plantings;
  if (routine == "HARVKILLOP" || routine == "HARVESTOP" || routine == "HARVGRAINOP") ++y.harvests;
  return true;
}

// The sample's forests standing at 120 t/ha from the start: a mature stand.
void mature_forest() {
  okav_test::replace_in_input("forest.mgt", "         5000.00    | BIO_MS",
                              "       120000.00    | BIO_MS");
}

void ten_years() {
  okav_test::replace_in_input("file.cio", "               3    | years simulated",
                              "              10    | years simulated");
}
#endif

TEST(PlantSeasons, EveryPlantGrowsEveryYearOverTenYears) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  seasons.clear();
  management_step_probe = operation;
  okav_test::run_sample_with_step_probes("plant_seasons", "", before, after, ten_years);
  management_step_probe = nullptr;
  ASSERT_EQ(seasons.size(), 12u);
  int perennials = 0, cropped = 0, cut = 0;
  for (const auto& [j, by_year] : seasons) {
    SCOPED_TRACE("HRU " + std::to_string(j));
    ASSERT_EQ(by_year.size(), std::size_t(kYears));
    bool lives_on = true, sown = false, harvested = false;
    for (const auto& [year, y] : by_year) {
      lives_on = lives_on && y.lives_on;
      sown = sown || y.plantings > 0;
      harvested = harvested || y.harvests > 0;
    }
    std::printf("HRU %2d %s:", j, lives_on ? "perennial" : "crops    ");
    for (const auto& [year, y] : by_year)
      std::printf(" %4.2f/%5.1f/%5.1f", double(y.lai_max), y.n_uptake, y.yield / 1000.0);
    std::printf("  (largest LAI / N uptake kg/ha / yield t/ha by year)\n");
    perennials += lives_on;
    cropped += sown;
    cut += lives_on && harvested;
    for (int year = kFirstYear; year < kFirstYear + kYears; ++year) {
      SCOPED_TRACE(year);
      const Season& y = by_year.at(year);
      if (lives_on) {
        EXPECT_GT(y.lai_max, y.lai_min);
        EXPECT_GT(y.n_uptake, 0.0);
      }
      if (sown) {
        EXPECT_GE(y.plantings, 1);
        EXPECT_GE(y.harvests, 1);
        EXPECT_GT(y.yield, 0.0);
        EXPECT_GT(y.n_uptake, 0.0);
      }
      // A perennial that is cut yields every year.
      if (lives_on && harvested) {
        EXPECT_GT(y.yield, 0.0);
      }
    }
  }
  // The sample's pastures, lawn and forest; its rotations.
  EXPECT_GE(perennials, 4);
  EXPECT_GE(cropped, 4);
  EXPECT_GE(cut, 2);
#endif
}

// A mature forest holds the nitrogen and phosphorus of its 120 t/ha from the
// start: it leaves out in its first season as it does in the years after,
// instead of waiting, starved of nitrogen, at its dormant leaf area until the
// soil has filled it.
TEST(PlantSeasons, MatureForestLeavesOutInItsFirstSeason) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  seasons.clear();
  okav_test::run_sample_with_step_probes("mature_forest", "", before, after, mature_forest);
  int forests = 0;
  for (const auto& [j, by_year] : seasons) {
    ASSERT_EQ(by_year.size(), 3u);
    const Season& first = by_year.at(kFirstYear);
    const Season& second = by_year.at(kFirstYear + 1);
    if (!first.lives_on || first.land_cover != 7) continue;
    SCOPED_TRACE("HRU " + std::to_string(j));
    ++forests;
    std::printf("HRU %2d: largest LAI %.2f, %.2f; N uptake %.1f, %.1f kg/ha (years 1, 2)\n", j,
                double(first.lai_max), double(second.lai_max), first.n_uptake, second.n_uptake);
    EXPECT_GT(first.lai_max, first.lai_min + 2.0f);
    EXPECT_GT(first.lai_max, 0.8f * second.lai_max);
  }
  EXPECT_EQ(forests, 3);
#endif
}

}  // namespace
