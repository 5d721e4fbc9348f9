// A farmstead septic system whose effluent carries much suspended solids
// (28,000 mg/L): the plaque clogs its biozone in the second year, the
// system fails, its effluent stands in the biozone, and seventy days after
// the effluent first overflowed the system is restored with a clean biozone.
// The whole program runs on the fixture watershed (three years, the first a
// warm-up year) and septic.out is checked: its two heading lines, a normal
// record, the failure day's (saturation cut to field capacity) and the
// first record after the restore, byte for byte; no record on the warm-up
// year or on a failing day; the year of the first failure at the end.
// Across every active day of the biozone after the warm-up its nitrogen and
// phosphorus change by the day's effluent loads less its denitrification
// and what moved to the layer below.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

namespace fs = std::filesystem;

#ifdef OKAV_CHECKED

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

// Nitrogen and phosphorus of layer l of HRU j (kg/ha).
double nitrogen(int l, int j) {
  return double(SOL_NO3(l, j)) + double(SOL_NH3(l, j)) + double(SOL_ORGN(l, j)) +
         double(SOL_FON(l, j));
}
double phosphorus(int l, int j) {
  return double(SOL_SOLP(l, j)) + double(SOL_ACTP(l, j)) + double(SOL_ORGP(l, j)) +
         double(SOL_FOP(l, j));
}

struct BiozoneWatch {
  bool active = false;  // the system works as the day's call begins
  double n = 0.0, p = 0.0, n_below = 0.0, p_below = 0.0, denitrified = 0.0;
  int checked = 0, failures = 0;
  std::string first_failures;
} bz_watch;

bool before_step(const char* step) {
  if (std::string(step) != "BIOZONE") return true;
  const int j = CUR_HRU, l = I_SEP(j);
  bz_watch.active = ISEP_OPT(j) == 1 && SKIP_YEARS < YEAR_INDEX;
  bz_watch.n = nitrogen(l, j);
  bz_watch.p = phosphorus(l, j);
  bz_watch.n_below = l < SOL_NLY(j) ? nitrogen(l + 1, j) : 0.0;
  bz_watch.p_below = l < SOL_NLY(j) ? phosphorus(l + 1, j) : 0.0;
  bz_watch.denitrified = DENITRIF_DAY;
  return true;
}

void after_step(const char* step) {
  if (std::string(step) != "BIOZONE" || !bz_watch.active) return;
  const int j = CUR_HRU, l = I_SEP(j), t = ISEP_TYP(j);
  // Effluent loads (kg/ha): QSTEMM mm of effluent carrying mg/L.
  const double to_kg = double(QSTEMM(j)) * 0.01;
  const double n_load = to_kg * (double(SPTNO3CONCS(t)) + double(SPTNO2CONCS(t)) +
                                 double(SPTNH4CONCS(t)) + double(SPTORGNCONCS(t)));
  const double p_load = to_kg * (double(SPTORGPS(t)) + double(SPTMINPS(t)));
  const double denitrified = double(DENITRIF_DAY) - bz_watch.denitrified;
  const double moved_n = (l < SOL_NLY(j) ? nitrogen(l + 1, j) : 0.0) - bz_watch.n_below;
  const double moved_p = (l < SOL_NLY(j) ? phosphorus(l + 1, j) : 0.0) - bz_watch.p_below;
  const double n_error = nitrogen(l, j) - bz_watch.n - (n_load - denitrified - moved_n);
  const double p_error = phosphorus(l, j) - bz_watch.p - (p_load - moved_p);
  ++bz_watch.checked;
  if (std::fabs(n_error) > 1e-4 * (n_load + bz_watch.n) + 1e-6 ||
      std::fabs(p_error) > 1e-4 * (p_load + bz_watch.p) + 1e-6) {
    if (++bz_watch.failures <= 5) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << ": nitrogen error " << n_error
         << " kg/ha, phosphorus error " << p_error << " kg/ha\n";
      bz_watch.first_failures += os.str();
    }
  }
}

#endif

TEST(SepticFailure, BiozoneClogsInTheSecondYearAndIsRestored) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  okav_test::ScratchDir dir("septic_failure");
  dir.copy(fs::path(OKAV_TEST_DATA) / "septic_failure");
  dir.enter();
  bz_watch = BiozoneWatch{};
  reset_state();
  hru_day_step_probe = before_step;
  hru_day_step_end_probe = after_step;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  hru_day_step_end_probe = nullptr;
  reset_state();
  ASSERT_EQ(status, 0);

  const std::vector<std::string> out = lines_of(slurp(dir / "septic.out"));
  const std::vector<std::string> expected = lines_of(slurp(dir / "septic.expected"));
  ASSERT_EQ(expected.size(), 5u);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], expected[0]);
  EXPECT_EQ(out[1], expected[1]);

  // The records: every one 270 columns wide, dated in 2002 or 2003, one a
  // day except for the failing days 211 to 288 of 2002.
  int records = 0, previous = 0, matched = 0;
  std::vector<int> gaps;
  size_t k = 2;
  for (; k < out.size() && out[k].size() == 270; ++k) {
    const int year = std::stoi(out[k].substr(5, 5));
    const int day = std::stoi(out[k].substr(10, 5));
    EXPECT_TRUE(year == 2002 || year == 2003) << out[k].substr(0, 15);
    const int date = (year - 2002) * 365 + day;
    if (previous > 0 && date != previous + 1) gaps.push_back(previous);
    previous = date;
    ++records;
    for (size_t e = 2; e < expected.size(); ++e) {
      if (out[k].substr(0, 15) == expected[e].substr(0, 15)) {
        EXPECT_EQ(out[k], expected[e]);
        ++matched;
      }
    }
  }
  EXPECT_EQ(matched, 3);
  EXPECT_EQ(records, 2 * 365 - 78);
  EXPECT_EQ(gaps, std::vector<int>{210});
  // The failure day: saturation equals field capacity (columns 46-60 and 76-90).
  const std::string& fail_day = expected[3];
  EXPECT_EQ(fail_day.substr(10, 5), "  210");
  EXPECT_EQ(fail_day.substr(45, 15), fail_day.substr(75, 15));
  // After the restore the biozone starts clean: no ammonium at the start.
  EXPECT_EQ(expected[4].substr(10, 5), "  289");
  EXPECT_EQ(expected[4].substr(90, 15), "     0.0000E+00");

  // The end-of-run section gives the year of the first failure: day 210 of
  // the second simulated year.
  std::string tail;
  for (; k < out.size(); ++k) tail += out[k] + "\n";
  EXPECT_NE(tail.find("    1  1.575"), std::string::npos) << tail;

  EXPECT_GT(bz_watch.checked, 600);
  std::printf("%d active biozone days checked\n", bz_watch.checked);
  EXPECT_EQ(bz_watch.failures, 0) << bz_watch.first_failures;
#endif
}

}  // namespace
