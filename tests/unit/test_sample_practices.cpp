// The conservation practices through whole runs of the sample watershed,
// given all six practices: HRU 2 gets a grassed waterway and a
// fixed-percentage practice from March 2001, a vegetative filter strip from
// June 2002 and concentration caps; the soybean-corn fields (HRUs 2 and 7)
// an edge-of-field strip of 5 m, so the simple strip and the riparian buffer
// act until the vegetative strip takes over.  On every day each practice
// runs, no water amount changes, no load grows or turns negative and the
// particle classes add up to the sediment yield before and after; the
// watershed bacteria totals are those of the run without the strips less
// what the strips removed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

// Replaces line `n` (1-based) of a file.
void replace_line(const std::string& name, int n, const std::string& text) {
  std::ifstream in(name);
  std::vector<std::string> lines;
  for (std::string s; std::getline(in, s);) lines.push_back(s);
  in.close();
  lines.at(static_cast<std::size_t>(n - 1)) = text;
  std::ofstream out(name);
  for (const std::string& s : lines) out << s << '\n';
}

void give_strips(const char* mgt = "soycorn.mgt") {
  replace_line(mgt, 14, "           5.000    | FILTERW: width of the filter strip at the field edge (m)");
}

void give_practices() {
  std::ofstream("h2.ops")
      << "Willow Creek HRU 2: waterway, fixed removal, contouring, filter strip\n"
      << "  3  1     2001  7    1   0   0.35      0.00500   0.50    10.00000     0.30   0.01  0.00\n"
      << "  3  1     2001 10    1   0  10.00     10.00000  10.00     0.00000    10.00  10.00 10.00\n"
      << "  5  1     2002  3    0   0   0.00     74.00000   0.60     0.00000     0.00   0.00  0.00\n"
      << "  6  1     2002  4    1   0  40.00      0.50000   0.25     0.00000     0.00   0.00  0.00\n";
  // Caps in mg/L: sediment, organic N, attached P, soluble N, soluble P.
  replace_line("h2.hru", 33, "       3000.0000    | SED_CON: cap on the outflow sediment (mg/L)");
  replace_line("h2.hru", 34, "          2.0000    | ORGN_CON: cap on the outflow organic N (mg/L)");
  replace_line("h2.hru", 35, "          0.3000    | ORGP_CON: cap on the outflow organic P (mg/L)");
  replace_line("h2.hru", 36, "          4.0000    | SOLN_CON: cap on the outflow soluble N (mg/L)");
  replace_line("h2.hru", 37, "          0.5000    | SOLP_CON: cap on the outflow soluble P (mg/L)");
}

const char* const kPractices[] = {"FILTER", "FILTW", "BUFFER", "GRASS_WWAY", "BMPFIXED", "URB_BMP"};

bool is_practice(const std::string& step) {
  for (const char* p : kPractices)
    if (step == p) return true;
  return false;
}

// What a practice may not change (water) and what it may only cut (loads).
struct Snapshot {
  std::vector<float> water, loads;
  float sedyld = 0.0f, classes = 0.0f;
  float bact[4] = {};
};

Snapshot take() {
  const int j = CUR_HRU;
  Snapshot s;
  s.water = {SURFQ(j), SURQ_DAY, LATQ(j), GW_Q(j), QTILE_DAY, GW_QDEEP(j), QDR(j), SOL_SW(j)};
  s.loads = {SEDYLD(j),  SANYLD(j),  SILYLD(j),   CLAYLD(j), SAGYLD(j),       LAGYLD(j),
             SEDORGN(j), SURQNO3(j), LATNO3(j),   NO3GW(j),  SEDORGP(j),      SEDMINPA(j),
             SEDMINPS(j), SURQSOLP(j), MINPGW(j), BACTP_SURQ_DAY, BACTLP_SURQ_DAY, BACTP_SED_DAY,
             BACTLP_SED_DAY};
  for (int k = 1; k <= PEST_USED_COUNT; ++k) {
    s.loads.push_back(PST_SURQ(k, j));
    s.loads.push_back(PST_SED(k, j));
  }
  s.sedyld = SEDYLD(j);
  s.classes = SANYLD(j) + SILYLD(j) + CLAYLD(j) + SAGYLD(j) + LAGYLD(j);
  s.bact[0] = BACTP_SURQ_DAY;
  s.bact[1] = BACTLP_SURQ_DAY;
  s.bact[2] = BACTP_SED_DAY;
  s.bact[3] = BACTLP_SED_DAY;
  return s;
}

bool adds_up(float classes, float sedyld) {
  return std::fabs(classes - sedyld) <= 1e-4f * sedyld + 1e-7f;
}

struct Record {
  Snapshot before;
  std::map<std::string, int> acted;  // practice -> days it changed a load
  int faults = 0;
  std::string first_fault;
  double removed[4] = {};  // bacteria the strips removed, weighted by area
  float totals[4] = {};
};
Record rec;

void fault(const std::string& what) {
  if (rec.faults++ == 0)
    rec.first_fault = what + " (HRU " + std::to_string(CUR_HRU) + ", year " + std::to_string(CUR_YEAR) +
                      ", day " + std::to_string(CALENDAR_DAY) + ")";
}

int run(bool strips, bool practices, const char* strip_mgt = "soycorn.mgt") {
  okav_test::ScratchDir dir("sample_practices");
  dir.copy_sample();
  dir.enter();
  if (strips) give_strips(strip_mgt);
  if (practices) give_practices();
  reset_state();
  rec = Record{};
  hru_day_step_probe = [](const char* step) {
    if (is_practice(step)) rec.before = take();
    return true;
  };
  hru_day_step_end_probe = [](const char* name) {
    const std::string step = name;
    if (step == "VIRTUAL") {
      // The run totals as the land phase leaves them (the end of the run
      // turns them into yearly means).
      rec.totals[0] = WSHD_BACTP_SURQ;
      rec.totals[1] = WSHD_BACTLP_SURQ;
      rec.totals[2] = WSHD_BACTP_SED;
      rec.totals[3] = WSHD_BACTLP_SED;
    }
    if (!is_practice(step)) return;
    const Snapshot after = take();
    const Snapshot& b = rec.before;
    for (std::size_t k = 0; k < b.water.size(); ++k)
      if (after.water[k] != b.water[k]) fault(step + " changed water amount " + std::to_string(k));
    bool changed = false;
    for (std::size_t k = 0; k < b.loads.size(); ++k) {
      if (after.loads[k] > b.loads[k]) fault(step + " raised load " + std::to_string(k));
      if (after.loads[k] < 0.0f) fault(step + " made load " + std::to_string(k) + " negative");
      if (after.loads[k] != b.loads[k]) changed = true;
    }
    if (adds_up(b.classes, b.sedyld) && !adds_up(after.classes, after.sedyld))
      fault(step + " parted the classes from the sediment yield");
    if (changed) rec.acted[step] += 1;
    if ((step == "FILTER" || step == "FILTW") && YEAR_INDEX > SKIP_YEARS)
      for (int k = 0; k < 4; ++k)
        rec.removed[k] += static_cast<double>(b.bact[k] - after.bact[k]) * static_cast<double>(HRU_DAFR(CUR_HRU));
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  hru_day_step_end_probe = nullptr;
  reset_state();
  return status;
}

#endif

}  // namespace

TEST(SampleWatershedPractices, AllSixCutLoadsOnlyAndKeepTheClasses) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  ASSERT_EQ(run(true, true), 0);
  EXPECT_EQ(rec.faults, 0) << rec.first_fault;
  for (const char* p : kPractices) EXPECT_GT(rec.acted[p], 0) << p << " never cut a load";
#endif
}

TEST(SampleWatershedPractices, StripsTakeWhatTheyRemoveFromTheBacteriaTotals) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  // The grazed pastures carry bacteria.
  ASSERT_EQ(run(false, false), 0);
  float without[4];
  for (int k = 0; k < 4; ++k) without[k] = rec.totals[k];
  ASSERT_EQ(run(true, false, "pasture.mgt"), 0);
  // The pastures' persistent bacteria are none; the less persistent ones
  // are cut.
  EXPECT_GT(rec.removed[1], 0.0);
  EXPECT_GT(rec.removed[3], 0.0);
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const double want = static_cast<double>(without[k]) - rec.removed[k];
    EXPECT_NEAR(rec.totals[k], want, 1e-4 * std::fabs(static_cast<double>(without[k])) + 1e-3);
  }
#endif
}
