// With the channels routed by steps (time-step option 3) the sediment an HRU
// yields is its steps' overland erosion, and the loads on that sediment are
// taken from the soil with it: on no HRU-day and no subbasin-day of the
// sample's sub-daily routing variant, under each soil carbon model and with
// the steps eroding by rain splash alone, do the organic N and P and the
// mineral P on sediment come to more than a tenth of the sediment's mass (a
// soil holds a few tenths of a per cent of them, enriched a few times).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sample_variant.hpp"
#include "test_support.hpp"

namespace {

#ifdef OKAV_EXAMPLES
// The columns (first, width) of the fields headed `names` in a record file
// whose heading line holds `mark`: each field ends where its heading does,
// ten characters wide.
std::vector<std::pair<std::size_t, std::size_t>> fields(const std::string& heading,
                                                         const std::vector<std::string>& names) {
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (const std::string& n : names) {
    const std::size_t at = heading.find(n);
    EXPECT_NE(at, std::string::npos) << n;
    if (at == std::string::npos) return {};
    out.push_back({at + n.size() - 10, 10});
  }
  return out;
}

// The most a printed value can be: the value and half its last digit (a
// value printed with an exponent is 0 only when it is 0).
double printed_above(const std::string& text) {
  const double v = std::strtod(text.c_str(), nullptr);
  const std::size_t dot = text.find('.');
  const std::size_t e = text.find_first_of("Ee");
  if (dot == std::string::npos) return v;
  if (e == std::string::npos) {
    const std::size_t digits = text.find_last_not_of(' ') - dot;
    return v + 0.5 * std::pow(10.0, -static_cast<double>(digits));
  }
  if (v == 0.0) return 0.0;
  const int exponent = std::atoi(text.c_str() + e + 1);
  return v + 0.5 * std::pow(10.0, static_cast<double>(exponent) - static_cast<double>(e - dot - 1));
}

struct Count {
  int records = 0;         // records read
  int over = 0;            // records whose loads exceed a tenth of their sediment
  double orgn = 0.0;       // the organic N of all records read (kg/ha summed)
  std::string first;       // the first record over
};

// Reads the records of `file` (lines beginning `lead` after a heading line
// holding SYLDt/ha) and counts those whose organic N and P and sediment P
// exceed a tenth of the most their printed sediment can be.
Count read_law(const char* file, const char* lead) {
  Count c;
  std::ifstream in(file);
  std::vector<std::pair<std::size_t, std::size_t>> at;
  for (std::string l; std::getline(in, l);) {
    if (at.empty()) {
      if (l.find("SYLDt/ha") != std::string::npos)
        at = fields(l, {"SYLDt/ha", "ORGNkg/ha", "ORGPkg/ha", "SEDPkg/ha"});
      continue;
    }
    if (l.rfind(lead, 0) != 0 || l.size() < at[3].first + 10) continue;
    const double sed = printed_above(l.substr(at[0].first, 10));
    double carried = 0.0;
    for (int k = 1; k <= 3; ++k) carried += std::strtod(l.substr(at[k].first, 10).c_str(), nullptr);
    c.orgn += std::strtod(l.substr(at[1].first, 10).c_str(), nullptr);
    ++c.records;
    if (carried > 100.0 * sed + 1e-6) {
      if (c.over++ == 0) c.first = l.substr(0, 40) + ": " + std::to_string(carried) + " kg/ha on " +
                                   l.substr(at[0].first, 10) + " t/ha";
    }
  }
  return c;
}
#endif

TEST(StepSedimentLoads, NoLoadOnSedimentLeavesWithoutItsSediment) {
#ifndef OKAV_EXAMPLES
  GTEST_SKIP() << "the sample watershed is not at hand";
#else
  struct Case {
    const char* name;
    const char* carbon;  // the soil carbon model
    bool splash_only;    // overland-flow detachment coefficient 0
  };
  for (const Case c : {Case{"carbon model 0", "0", false}, Case{"carbon model 1", "1", false},
                       Case{"carbon model 2", "2", false},
                       Case{"steps eroding by rain splash alone", "0", true}}) {
    SCOPED_TRACE(c.name);
    okav_test::ScratchDir dir("step_sediment_loads");
    dir.copy_sample();
    std::filesystem::current_path(dir.path() / "routing");
    // Lines 103 and 112 of the basin file.
    okav_test::set_file_line("basins.bsn", 103,
                             std::string("               ") + c.carbon + "    | CARBON_OPTION");
    if (c.splash_only)
      okav_test::set_file_line("basins.bsn", 112, "           0.000    | OVR_DETACH_COEF");
    ASSERT_EQ(okav_test::run_program(), 0);
    const Count hru = read_law("output.hru", "");
    const Count sub = read_law("output.sub", "BIGSUB");
    EXPECT_EQ(hru.records, 12 * 2 * 365);  // every HRU-day of the two years
    EXPECT_EQ(sub.records, 3 * 2 * 365);
    EXPECT_EQ(hru.over, 0) << hru.first;
    EXPECT_EQ(sub.over, 0) << sub.first;
    // The steps do erode, and carry organic N with their sediment.
    EXPECT_GT(hru.orgn, 0.1);
    EXPECT_GT(sub.orgn, 0.1);
    std::filesystem::current_path(dir.path());
  }
#endif
}

}  // namespace
