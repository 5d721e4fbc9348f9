// With sub-daily channel routing a reach's day is the sum of its steps:
// every reach-day of the sub-daily routing sample (and its variants), the
// outflow loads of the reach's daily record (organic N and P, nitrate,
// ammonium, nitrite, soluble P, chlorophyll-a, CBOD, oxygen and pesticide,
// and the water and sediment) equal the sums of the loads of the steps the
// in-stream routines sent on, and its inflow loads equal the sums of the
// inflow steps they mixed. The one place where a store's day and its steps
// part is the subbasin: its unit hydrograph moves runoff (with the loads in
// it) past midnight into the next day's steps, while the day's record keeps
// it. That difference is carried store by store: an add command passes on
// the sum of its inputs' differences, a recorded input and a reach have none.
// The state is read after each command through the driver's observation
// point (checked builds); the program runs unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "sample_variant.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

// A quantity of the daily reach record: its element of the hydrograph record
// and the RCHDY rows of its inflow and outflow (water in m3/s).
struct Column {
  const char* name;
  int element;
  int in_row, out_row;
};

constexpr int kColumns = 13;
const std::array<Column, kColumns> kReachColumns = {{
    {"water", HYD_FLOW, 1, 2},           {"sediment", HYD_SED, 5, 6},
    {"organic N", HYD_ORGN, 8, 9},       {"organic P", HYD_ORGP, 10, 11},
    {"nitrate", HYD_NO3, 12, 13},        {"ammonium", HYD_NH3, 14, 15},
    {"nitrite", HYD_NO2, 16, 17},        {"soluble P", HYD_MINP, 18, 19},
    {"chlorophyll-a", HYD_CHLA, 20, 21}, {"CBOD", HYD_CBOD, 22, 23},
    {"oxygen", HYD_DOX, 24, 25},         {"dissolved pesticide", HYD_SOLPST, 26, 27},
    {"sorbed pesticide", HYD_SORPST, 28, 29},
}};

// A store's day against its steps: the daily record less the sum of the
// steps, and the sum of the magnitudes the rounding scales with.
struct Gap {
  std::array<double, kColumns> d{}, size{};
};

Gap gap_of(int store) {
  Gap g;
  const int n = std::min(STEPS_PER_DAY, HHVAROUTE.extent(3));
  for (int c = 0; c < kColumns; ++c) {
    const int e = kReachColumns[static_cast<std::size_t>(c)].element;
    double steps = 0.0, size = std::fabs(static_cast<double>(VAROUTE(e, store)));
    for (int s = 1; s <= n; ++s) {
      steps += static_cast<double>(HHVAROUTE(e, store, s));
      size += std::fabs(static_cast<double>(HHVAROUTE(e, store, s)));
    }
    g.d[static_cast<std::size_t>(c)] = static_cast<double>(VAROUTE(e, store)) - steps;
    g.size[static_cast<std::size_t>(c)] = size;
  }
  return g;
}

double step_sum(int store, int e) {
  double sum = 0.0;
  for (int s = 1; s <= std::min(STEPS_PER_DAY, HHVAROUTE.extent(3)); ++s)
    sum += static_cast<double>(HHVAROUTE(e, store, s));
  return sum;
}

struct StepLoadCheck {
  int reach_days = 0;
  int faults = 0;
  int mixed_days = 0;      // reach-days whose steps sent nitrate and oxygen on
  int flowing_days = 0;    // reach-days whose steps sent water on
  int pesticide_days = 0;  // reach-days whose steps sent pesticide on
  int carried_days = 0;    // reach-days whose inflow's day and steps part by runoff moved past midnight
  std::map<std::string, int> kinds;  // faults by quantity and side
  std::string report;

  // Within the rounding of float sums over the day's steps.
  static bool near(double a, double b, double size) { return std::fabs(a - b) <= 2e-6 * size + 1e-9; }

  // `daily` is what the day holds, `expected` what the steps make of it.
  void compare(const std::string& kind, double daily, double expected, double size) {
    if (near(daily, expected, size)) return;
    ++kinds[kind];
    if (++faults > 6) return;
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " command " << CUR_COMMAND << " (store "
       << CMD_HYD_OUT << "): " << kind << ": " << daily << " by the day, " << expected << " by the steps\n";
    report += os.str();
  }

  // An extra action at the observation point before a step, for the test
  // that spoils a step record.
  std::function<void(const std::string&)> spoiler;

  void after(const std::string& step) {
    if (step == "ROUTE") after_route();
    else if (step == "ADDH") passed_on({CMD_NUM1, CMD_NUM2}, "add");
    else if (step == "RECCNST" || step == "RECDAY" || step == "RECMON" || step == "RECYEAR")
      passed_on({}, "recorded input");
    else if (CMD_HYD_OUT >= 1 && CMD_HYD_OUT <= VAROUTE.ubound(2) && step != "SUMHYD" && step != "PRINT_HYD")
      carried_[CMD_HYD_OUT] = gap_of(CMD_HYD_OUT);  // a store's own difference (subbasin, ponds, lake)
  }

  // The output store's difference is the sum of its inputs' differences.
  void passed_on(const std::vector<int>& inputs, const std::string& what) {
    const Gap out = gap_of(CMD_HYD_OUT);
    for (int c = 0; c < kColumns; ++c) {
      const auto k = static_cast<std::size_t>(c);
      double expected = 0.0;
      for (int in : inputs) expected += carried_[in].d[k];
      compare("day less steps of the " + what + ", " + kReachColumns[k].name, out.d[k], expected, out.size[k]);
    }
    carried_[CMD_HYD_OUT] = out;
  }

  void after_route() {
    ++reach_days;
    const int r = CMD_NUM1, in = CMD_NUM2, out = CMD_HYD_OUT;
    const double kept = static_cast<double>(1.0f - CMD_REAL1);
    const Gap& held = carried_[in];
    const Gap own = gap_of(out);
    for (int c = 0; c < kColumns; ++c) {
      const auto k = static_cast<std::size_t>(c);
      const Column& col = kReachColumns[k];
      const double scale = col.element == HYD_FLOW ? 86400.0 : 1.0;  // m3/s of the day
      const double in_day = static_cast<double>(RCHDY(col.in_row, r)) * scale;
      const double out_day = static_cast<double>(RCHDY(col.out_row, r)) * scale;
      const double in_steps = step_sum(in, col.element) * kept;
      const double out_steps = step_sum(out, col.element);
      compare(std::string(col.name) + " in", in_day, in_steps + held.d[k] * kept, held.size[k] + std::fabs(in_day));
      compare(std::string(col.name) + " out", out_day, out_steps, own.size[k] + std::fabs(out_day));
      compare(std::string(col.name) + " out of the record", static_cast<double>(VAROUTE(col.element, out)),
              out_steps, own.size[k]);
    }
    carried_[out] = own;
    if (std::fabs(held.d[0]) > 1.0) ++carried_days;  // more than 1 m3 of water
    if (step_sum(out, HYD_NO3) > 0.0 && step_sum(out, HYD_DOX) > 0.0) ++mixed_days;
    if (step_sum(out, HYD_FLOW) > 0.0) ++flowing_days;
    if (step_sum(out, HYD_SOLPST) + step_sum(out, HYD_SORPST) > 0.0) ++pesticide_days;
  }

 private:
  std::map<int, Gap> carried_;  // by store: what its day holds beyond its steps
};

StepLoadCheck*& current() {
  static StepLoadCheck* c = nullptr;
  return c;
}
void after(const char* step) { current()->after(step); }
void before(const char* step) {
  if (current()->spoiler) current()->spoiler(step);
}

using okav_test::set_file_line;

struct Variant {
  std::string name;
  std::vector<std::pair<int, std::string>> basin_edits;  // line of basins.bsn, text
};

StepLoadCheck run_checked(const Variant& v, std::function<void(const std::string&)> spoiler = nullptr) {
  StepLoadCheck check;
  check.spoiler = std::move(spoiler);
  okav_test::ScratchDir dir("reach_step_loads");
  dir.copy_sample();
  std::filesystem::current_path(dir.path() / "routing");
  for (const auto& [line, text] : v.basin_edits) set_file_line("basins.bsn", line, text);
  reset_state();
  current() = &check;
  driver_step_probe = before;
  driver_step_end_probe = after;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  driver_step_probe = nullptr;
  driver_step_end_probe = nullptr;
  current() = nullptr;
  EXPECT_GE(TIME_STEP_OPTION, 3) << v.name;
  reset_state();
  EXPECT_EQ(status, 0) << v.name;
  return check;
}

// Atrazine, which the cropland carries and is sprayed with, is routed.
const std::pair<int, std::string> kRoutedPesticide = {67, "               1    | ROUTED_PEST"};

#endif  // OKAV_CHECKED

TEST(ReachStepLoads, DailyLoadsOfEveryReachAreTheSumsOfItsSteps) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  const auto pesticide = kRoutedPesticide;
  const std::vector<Variant> variants = {
      {"kinetics step by step", {pesticide}},
      {"mixing without transformations", {pesticide, {63, "               0    | INSTREAM_QUALITY_OPTION"}}},
      {"Muskingum steps", {pesticide, {58, "               1    | CH_ROUTING_OPTION"}}},
  };
  for (const Variant& v : variants) {
    SCOPED_TRACE(v.name);
    const StepLoadCheck c = run_checked(v);
    EXPECT_GT(c.reach_days, 3 * 365);
    std::string kinds;
    for (const auto& [k, count] : c.kinds) kinds += "  " + k + ": " + std::to_string(count) + " reach-days\n";
    EXPECT_EQ(c.faults, 0) << c.report << kinds;
    // The step routines did run: nearly every reach-day sends water on, a
    // third of them nitrate and oxygen too (the headwaters' clean base flow
    // between storms carries no nitrate), and the pesticide reaches the
    // channels on some; and some reaches received runoff their subbasin
    // moved past midnight.
    EXPECT_GT(c.flowing_days, c.reach_days * 9 / 10);
    EXPECT_GT(c.mixed_days, c.reach_days / 3);
    std::printf("[%s] %d reach-days, %d sending water on, %d nitrate and oxygen\n", v.name.c_str(), c.reach_days,
                c.flowing_days, c.mixed_days);
    EXPECT_GT(c.pesticide_days, 0);
    EXPECT_GT(c.carried_days, 0);
  }
#endif
}

// A step record spoiled on one day fails the check on that day, naming the
// quantity: a reach's inflow step (the reach's day no longer matches what it
// mixed) and an add command's input step (its output's day no longer carries
// its inputs' differences).
TEST(ReachStepLoads, ASpoiledStepRecordFailsTheCheckAndIsNamed) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  struct Case {
    const char* step;     // before this step of the command list
    int e;  // the spoiled element of step 12
    const char* named;
  };
  for (const Case c : {Case{"ROUTE", HYD_NO3, "nitrate in"},
                       Case{"ADDH", HYD_CBOD, "day less steps of the add, CBOD"}}) {
    SCOPED_TRACE(c.named);
    bool done = false;
    auto spoiler = [&](const std::string& step) {
      if (done || step != c.step || CUR_YEAR != 2002 || DAY_OF_YEAR != 100) return;
      done = true;
      const int store = std::string(c.step) == "ROUTE" ? CMD_NUM2 : CMD_NUM1;
      HHVAROUTE(c.e, store, 12) += 1.0f;
    };
    const StepLoadCheck check = run_checked({"spoiled", {kRoutedPesticide}}, spoiler);
    EXPECT_TRUE(done);
    EXPECT_GE(check.faults, 1);
    EXPECT_NE(check.report.find("year 2002 day 100"), std::string::npos) << check.report;
    EXPECT_NE(check.report.find(c.named), std::string::npos) << check.report;
  }
#endif
}

}  // namespace
