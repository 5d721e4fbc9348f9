// Sediment keeps its particle classes on the land and in the channels: the
// classes of every HRU-day's sediment yield (sand, silt, clay, small and
// large aggregates) add up to the yield after every step of the HRU day;
// what a pond, a wetland and a pothole hold and release adds up by class to
// their sediment; every record a command hands on (subbasin, reach,
// reservoir, pond at a reach outlet, sums and transfers) carries classes
// that add up to its sediment; and so does every line of output.sed, of
// every print period. The tolerance is 1e-6 t or 0.1 % of the sediment.
//
// The runs are the sample watershed and its variants, and the sample with
// every store that traps or settles sediment (tests/data/sediment_traps):
// a pond, a wetland and a pothole in HRU 1 (the pond and the wetland on
// every HRU of subbasin 1), a grassed waterway, a fixed-removal practice and
// a vegetative filter strip on HRU 2, retention-irrigation and
// sedimentation-filtration basins in subbasin 1, a detention and a wet pond
// at the outlet of reach 3, and reach 3 routing its sediment by class; run
// on the daily step and on the sub-daily step with sub-daily routing (the
// sub-daily pond, the urban basins and the ponds at the reach outlet work
// there).
//
// The state is read through the HRU day's and the driver's observation
// points (checked builds); the program runs unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

double dbl(float v) { return static_cast<double>(v); }

// How far classes adding up to `classes` lie off a sediment `total` beyond
// the tolerance (1e-6 t or 0.1 %, the larger): 0 when within it.
double beyond(double classes, double total) {
  const double off = std::fabs(classes - total);
  return std::max(0.0, off - std::max(1e-6, 1e-3 * std::fabs(total)));
}
// The relative distance, for the report (sediment of at least 1e-3 t).
double relative(double classes, double total) {
  return std::fabs(total) >= 1e-3 ? std::fabs(classes - total) / std::fabs(total) : 0.0;
}

double yield_classes(int j) {
  return dbl(SANYLD(j)) + dbl(SILYLD(j)) + dbl(CLAYLD(j)) + dbl(SAGYLD(j)) + dbl(LAGYLD(j));
}

struct Finding {
  int hru_day_steps = 0;  // HRU day steps seen
  std::set<long> hru_days;
  std::map<std::string, int> steps_run;  // HRU day steps and commands' routines, by name
  std::map<std::string, int> faults_by_step;  // steps that put the classes off
  double worst_hru = 0.0;                     // largest relative distance after a step
  int pond_days = 0, wetland_days = 0, pothole_days = 0;
  double pond_sed_out = 0.0, wetland_sed_out = 0.0, pothole_sed_out = 0.0;  // t over the run
  int store_faults = 0;
  double worst_store = 0.0;
  int records = 0, record_faults = 0;
  double worst_record = 0.0;
  std::map<int, int> record_faults_by_code;
  int sed_lines = 0, sed_faults = 0, sed_lines_with_classes = 0;
  double worst_sed_line = 0.0;
  std::string first_faults;
  int shown = 0;

  void fault(const std::string& what) {
    if (++shown <= 12) first_faults += "year " + std::to_string(CUR_YEAR) + " day " +
                                       std::to_string(DAY_OF_YEAR) + " " + what + "\n";
  }
};
Finding finding;

// Before each HRU day step: were the classes within the tolerance?
bool within_before = true;

bool before_hru_step(const char*) {
  const int j = CUR_HRU;
  within_before = beyond(yield_classes(j), dbl(SEDYLD(j))) == 0.0;
  return true;
}

void check_store(const std::string& what, int j, double classes, double total) {
  finding.worst_store = std::max(finding.worst_store, relative(classes, total));
  if (beyond(classes, total) > 0.0) {
    ++finding.store_faults;
    std::ostringstream os;
    os << "HRU " << j << " " << what << ": classes " << classes << " sediment " << total;
    finding.fault(os.str());
  }
}

// A fault put in on purpose: on the first HRU-day of this year whose pond
// releases more than 0.01 t, 1 % of the HRU's sediment yield is added to its
// sand after the pond's step (year 0 = none); the HRU and the day it hit.
int spoil_year = 0, spoiled_hru = 0, spoiled_day = 0;

void after_hru_step(const char* step) {
  const int j = CUR_HRU;
  const std::string s = step;
  if (s == "HRUPOND" && CUR_YEAR == spoil_year && spoiled_day == 0 && PND_SEDOUT_DAY > 0.01f) {
    SANYLD(j) += 0.01f * SEDYLD(j);
    spoiled_hru = j;
    spoiled_day = DAY_OF_YEAR;
  }
  ++finding.hru_day_steps;
  ++finding.steps_run[s];
  finding.hru_days.insert((static_cast<long>(CUR_YEAR) * 1000 + DAY_OF_YEAR) * 10000 + j);
  const double classes = yield_classes(j), total = dbl(SEDYLD(j));
  finding.worst_hru = std::max(finding.worst_hru, relative(classes, total));
  if (within_before && beyond(classes, total) > 0.0) {
    ++finding.faults_by_step[s];
    std::ostringstream os;
    os << "HRU " << j << " after " << s << ": classes " << classes << " sediment yield " << total;
    finding.fault(os.str());
  }
  if ((s == "HRUPOND" || s == "HRUPONDHR") && PND_FR(j) > 0.01f) {
    ++finding.pond_days;
    finding.pond_sed_out += dbl(PND_SEDOUT_DAY);
    check_store("pond outflow", j,
                dbl(PND_SAN_OUT_DAY) + dbl(PND_SIL_OUT_DAY) + dbl(PND_CLA_OUT_DAY) +
                    dbl(PND_SAG_OUT_DAY) + dbl(PND_LAG_OUT_DAY),
                dbl(PND_SEDOUT_DAY));
    const double v = dbl(PND_VOL(j));
    check_store("pond water", j,
                (dbl(PND_SAN(j)) + dbl(PND_SIL(j)) + dbl(PND_CLA(j)) + dbl(PND_SAG(j)) + dbl(PND_LAG(j))) * v,
                dbl(PND_SED(j)) * v);
  }
  if (s == "WETLAN" && WET_FR(j) > 0.0f) {
    ++finding.wetland_days;
    finding.wetland_sed_out += dbl(WET_SEDOUT_DAY);
    const double v = dbl(WET_VOL(j));
    check_store("wetland water", j,
                (dbl(WET_SAN(j)) + dbl(WET_SIL(j)) + dbl(WET_CLA(j)) + dbl(WET_SAG(j)) + dbl(WET_LAG(j))) * v,
                dbl(WET_SED(j)) * v);
  }
  if (s == "POTHOLE") {
    ++finding.pothole_days;
    finding.pothole_sed_out += dbl(POT_SEDOUT_DAY);
    check_store("pothole outflow", j,
                dbl(POT_SAN_OUT_DAY) + dbl(POT_SIL_OUT_DAY) + dbl(POT_CLA_OUT_DAY) +
                    dbl(POT_SAG_OUT_DAY) + dbl(POT_LAG_OUT_DAY),
                dbl(POT_SEDOUT_DAY));
    check_store("pothole water", j,
                dbl(POT_SAN(j)) + dbl(POT_SIL(j)) + dbl(POT_CLA(j)) + dbl(POT_SAG(j)) + dbl(POT_LAG(j)),
                dbl(POT_SED(j)));
  }
}

// The record of store s, written by a command of code `code`.
void check_record(int s, int code) {
  if (s < 1 || s > VAROUTE.ubound(2)) return;
  double classes = 0.0;
  for (int e : {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG, HYD_GRA}) classes += dbl(VAROUTE(e, s));
  const double total = dbl(VAROUTE(HYD_SED, s));
  ++finding.records;
  finding.worst_record = std::max(finding.worst_record, relative(classes, total));
  if (beyond(classes, total) > 0.0) {
    ++finding.record_faults;
    ++finding.record_faults_by_code[code];
    std::ostringstream os;
    os << "record " << s << " of command code " << code << ": classes " << classes << " sediment " << total;
    finding.fault(os.str());
  }
}

// A command's record is complete when the next command starts, or the day's
// command list ends.
int open_command = 0;
void before_driver_step(const char* step) {
  ++finding.steps_run[step];
  if (CUR_COMMAND != open_command || std::string(step) == "WRITED") {
    if (open_command >= 1 && open_command <= ICODES.extent(1) && ICODES(open_command) != 0)
      check_record(IHOUTS(open_command), ICODES(open_command));
    open_command = std::string(step) == "WRITED" ? 0 : CUR_COMMAND;
  }
}

// Every line of output.sed: the classes in and out add up to the sediment in
// and out. Values are printed to 4 significant digits, so a value adds its
// rounding to the tolerance.
void check_sediment_file(const std::filesystem::path& file) {
  std::ifstream in(file);
  ASSERT_TRUE(in.good()) << file;
  std::string line;
  std::getline(in, line);  // heading
  while (std::getline(in, line)) {
    if (line.rfind("REACH", 0) != 0) continue;
    std::istringstream ls(line.substr(25));
    std::vector<double> v;
    for (double x; ls >> x;) v.push_back(x);
    ASSERT_GE(v.size(), 15u) << line;
    ++finding.sed_lines;
    for (int side = 0; side < 2; ++side) {
      const double total = v[static_cast<std::size_t>(1 + side)];
      double classes = 0.0, printed = 0.0;
      for (int c = 0; c < 6; ++c) {
        const double x = v[static_cast<std::size_t>(3 + 2 * c + side)];
        classes += x;
        printed += 5e-4 * std::fabs(x);
      }
      if (classes == 0.0 && v[4] == 0.0) continue;  // a reach without class routing prints none
      if (side == 0) ++finding.sed_lines_with_classes;
      finding.worst_sed_line = std::max(finding.worst_sed_line, relative(classes, total));
      if (beyond(classes, total) > printed + 5e-4 * std::fabs(total)) {
        ++finding.sed_faults;
        if (++finding.shown <= 12) finding.first_faults += "output.sed: " + line + "\n";
      }
    }
  }
}

// Runs the sample, in its subdirectory `variant`, with the files of the
// fixture directory `overlay` (if any) replacing the sample's, under the
// watch.
Finding run_watched(const std::string& variant, const std::string& overlay) {
  namespace fs = std::filesystem;
  finding = Finding{};
  open_command = 0;
  okav_test::ScratchDir dir("sediment_classes");
  dir.copy_sample();
  fs::current_path(dir.path() / variant);
  if (!overlay.empty())
    for (const auto& f : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / overlay)) {
      fs::remove(f.path().filename());  // a link to the sample's file is replaced
      fs::copy_file(f.path(), f.path().filename());
    }
  reset_state();
  hru_day_step_probe = before_hru_step;
  hru_day_step_end_probe = after_hru_step;
  driver_step_probe = before_driver_step;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  hru_day_step_end_probe = nullptr;
  driver_step_probe = nullptr;
  reset_state();
  EXPECT_EQ(status, 0) << variant << " " << overlay;
  check_sediment_file(fs::current_path() / "output.sed");
  return finding;
}

std::string faults_by_step(const Finding& f) {
  std::string s;
  for (const auto& [step, n] : f.faults_by_step) s += " " + step + ":" + std::to_string(n);
  for (const auto& [code, n] : f.record_faults_by_code)
    s += " code" + std::to_string(code) + ":" + std::to_string(n);
  return s;
}

void report(const std::string& name, const Finding& f) {
  std::printf("[%s] %zu HRU-days (%d steps), worst %.3g; ponds %d days (%.4g t out), wetlands %d (%.4g t), "
              "potholes %d (%.4g t), worst store %.3g; %d records, worst %.3g; output.sed %d lines "
              "(%d with classes), worst %.3g\n",
              name.c_str(), f.hru_days.size(), f.hru_day_steps, f.worst_hru, f.pond_days, f.pond_sed_out,
              f.wetland_days, f.wetland_sed_out, f.pothole_days, f.pothole_sed_out, f.worst_store, f.records,
              f.worst_record, f.sed_lines, f.sed_lines_with_classes, f.worst_sed_line);
}

#endif  // OKAV_CHECKED

// The check names the step, the HRU and the day of a class put off by 1 %.
TEST(SedimentClasses, FindsAClassPutOffOnOneHruDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  spoil_year = 2002;
  spoiled_day = 0;
  const Finding f = run_watched("", "sediment_traps");
  spoil_year = 0;
  ASSERT_GT(spoiled_day, 0);
  // The first fault is the pond's step of that HRU-day; what the HRU's
  // pothole took of the spoiled classes may come back on later days.
  EXPECT_EQ(f.faults_by_step.count("HRUPOND") ? f.faults_by_step.at("HRUPOND") : 0, 1)
      << faults_by_step(f) << "\n" << f.first_faults;
  EXPECT_EQ(f.first_faults.rfind("year 2002 day " + std::to_string(spoiled_day) + " HRU " +
                                     std::to_string(spoiled_hru) + " after HRUPOND:",
                                 0),
            0u)
      << f.first_faults;
  EXPECT_GT(f.record_faults, 0);  // the subbasin's record and those below it
#endif
}

TEST(SedimentClasses, AddUpInEveryStoreThatTrapsSedimentDailyAndSubDaily) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  struct Case {
    const char* variant;
    const char* name;
  };
  for (const Case c : {Case{"", "daily"}, Case{"routing", "sub-daily routing"}}) {
    SCOPED_TRACE(c.name);
    const Finding f = run_watched(c.variant, "sediment_traps");
    report(std::string("every trap, ") + c.name, f);
    EXPECT_GT(f.hru_days.size(), 700u);
    // The pond, the wetland and the pothole work and release sediment.
    EXPECT_GT(f.pond_days, 700);
    EXPECT_GT(f.wetland_days, 700);
    EXPECT_GT(f.pothole_days, 700);
    EXPECT_GT(f.pond_sed_out, 0.0);
    EXPECT_GT(f.wetland_sed_out, 0.0);
    EXPECT_GT(f.pothole_sed_out, 0.0);
    EXPECT_GT(f.sed_lines_with_classes, 0);
    // The strip, the waterway and the fixed removal work on HRU 2 from
    // 2001; the ponds at the outlet of reach 3 work with sub-daily routing.
    std::vector<std::string> steps = {"FILTER", "GRASS_WWAY", "BMPFIXED"};
    if (std::string(c.variant) == "routing") steps.insert(steps.end(), {"DET_POND", "WET_POND"});
    for (const std::string& step : steps)
      EXPECT_GT(f.steps_run.count(step) ? f.steps_run.at(step) : 0, 300) << step;
    EXPECT_EQ(f.store_faults, 0) << f.first_faults;
    EXPECT_TRUE(f.faults_by_step.empty()) << faults_by_step(f) << "\n" << f.first_faults;
    EXPECT_EQ(f.record_faults, 0) << faults_by_step(f) << "\n" << f.first_faults;
    EXPECT_EQ(f.sed_faults, 0) << f.first_faults;
  }
#endif
}

TEST(SedimentClasses, AddUpOverTheSampleAndItsVariants) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the observation points exist in checked builds only";
#else
  struct Case {
    const char* variant;
    const char* overlay;
    const char* name;
  };
  for (const Case c : {Case{"", "", "sample"}, Case{"measured", "", "measured weather"},
                       Case{"subdaily", "", "sub-daily rainfall"}, Case{"routing", "", "sub-daily routing"},
                       Case{"transfer", "", "transfers"}, Case{"landscape", "", "landscape routing units"},
                       Case{"routing", "bmp_units", "urban basins"},
                       Case{"routing", "reach_ponds", "ponds at a reach outlet"},
                       Case{"", "reservoir_reach", "reach routing by class"}}) {
    SCOPED_TRACE(c.name);
    const Finding f = run_watched(c.variant, c.overlay);
    report(c.name, f);
    EXPECT_GT(f.hru_days.size(), 700u);
    EXPECT_EQ(f.store_faults, 0) << f.first_faults;
    EXPECT_TRUE(f.faults_by_step.empty()) << faults_by_step(f) << "\n" << f.first_faults;
    EXPECT_EQ(f.record_faults, 0) << faults_by_step(f) << "\n" << f.first_faults;
    EXPECT_EQ(f.sed_faults, 0) << f.first_faults;
  }
#endif
}

}  // namespace
