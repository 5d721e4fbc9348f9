// The surface-runoff lag of sediment on the sample watershed: what enters an
// HRU's lag store leaves it or stays in it, day by day and step by step, and
// the runoff quality is formed on every day with a water yield.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Lag {
  double in = 0.0;     // t of sediment entering the store
  double out = 0.0;    // t released
  double first = -1.0; // store before the first day seen
  double last = 0.0;   // store after the last day seen
  int days = 0;
};

struct Seen {
  std::map<int, Lag> hru;
  int yield_days = 0;   // HRU days with water yield
  int oxygen_days = 0;  // ... whose runoff quality was formed
  int subdaily_days = 0;
  double most_held = 0.0;  // t, the largest store after a day
};

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
Seen& seen() {
  static Seen s;
  return s;
}

int steps() { return std::min(STEPS_PER_DAY, HHSURF_BS.ubound(3)); }

double store(int j) {
  if (TIME_STEP_OPTION >= 3) return steps() >= 1 ? static_cast<double>(HHSURF_BS(2, j, steps())) : 0.0;
  return static_cast<double>(SURF_BS(2, j));
}

double day_in(int j) {
  if (TIME_STEP_OPTION < 3) return static_cast<double>(SEDYLD(j));
  double sum = 0.0;
  for (int k = 1; k <= steps(); ++k) sum += static_cast<double>(HHSEDY(j, k));
  return sum;
}

// With the channels routed by steps, what joins the day's sediment yield
// after the lag, unlagged: an urban HRU's wash-off solids and the sediment
// of the lateral and groundwater flow.
double day_unlagged(int j) {
  if (TIME_STEP_OPTION < 3) return 0.0;
  double sum = 0.0;
  if (URBLU(j) > 0)
    for (int k = 1; k <= std::min(STEPS_PER_DAY, UBNTSS.ubound(1)); ++k) sum += static_cast<double>(UBNTSS(k));
  const float lateral = (LATQ(j) + GW_Q(j)) * HRU_KM(j) * LAT_SED(j);
  return sum + static_cast<double>(std::max(lateral, 0.0f));
}

bool probe(const char* step) {
  const int j = CUR_HRU;
  const std::string s(step);
  Lag& l = seen().hru[j];
  if (s == "SURFSTOR") {
    if (l.first < 0.0) l.first = store(j);
    l.in += day_in(j) + day_unlagged(j);
    ++l.days;
    if (TIME_STEP_OPTION >= 3) ++seen().subdaily_days;
  } else if (s == "SUBSTOR") {
    l.out += static_cast<double>(SEDYLD(j));
    l.last = store(j);
    seen().most_held = std::max(seen().most_held, l.last);
  } else if (s == "WETLAN") {
    if (QDR(j) > 1e-4f) {
      ++seen().yield_days;
      // A heavy oxygen demand can leave no dissolved oxygen; the saturation
      // of the day's runoff is always set.
      if (DOX_SATURATION > 0.0f && CBODU(j) >= 0.0f) ++seen().oxygen_days;
    }
  }
  return true;
}

void set_time_step_option(const std::filesystem::path& bsn, int option) {
  std::ifstream in(bsn);
  std::stringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  const std::string key = "    | TIME_STEP_OPTION";
  const auto at = s.find(key);
  ASSERT_NE(at, std::string::npos);
  s[at - 1] = static_cast<char>('0' + option);
  std::ofstream(bsn) << s;
}
#endif

TEST(SampleWatershedRunoffLag, SedimentEnteringTheLagLeavesOrStays) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  struct Variant {
    const char* dir;
    int option;  // -1: as the sample has it
  };
  for (const Variant v : {Variant{"", -1}, Variant{"measured", -1}, Variant{"subdaily", -1},
                          Variant{"subdaily", 3}}) {
    SCOPED_TRACE(testing::Message() << "variant '" << v.dir << "' option " << v.option);
    okav_test::ScratchDir dir("sample_runoff_lag");
    dir.copy_sample();
    fs::current_path(dir.path() / v.dir);
    if (v.option >= 0) set_time_step_option("basins.bsn", v.option);
    reset_state();
    seen() = Seen{};
    hru_day_step_probe = probe;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    hru_day_step_probe = nullptr;
    reset_state();
    EXPECT_EQ(status, 0);
    ASSERT_FALSE(seen().hru.empty());
    double eroded = 0.0;
    for (const auto& [h, l] : seen().hru) {
      if (l.days == 0) continue;
      eroded += l.in;
      // The daily store's floor of 1e-9 t may add that much on a day.
      EXPECT_NEAR(l.in + l.first, l.out + l.last, 1e-5 * l.in + 1e-9 * l.days) << "HRU " << h;
    }
    EXPECT_GT(eroded, 0.0);
    EXPECT_GT(seen().most_held, 1e-3);  // the sediment is held back
    if (v.option == 3) {
      EXPECT_GT(seen().subdaily_days, 0);
    }
    EXPECT_GT(seen().yield_days, 0);
    EXPECT_EQ(seen().oxygen_days, seen().yield_days);
  }
#endif
}

// The numbers of the record lines of a result file that begin with `tag`
// (the first word), one vector of numbers a line.
std::vector<std::vector<double>> records(const std::string& file, const std::string& tag) {
  std::vector<std::vector<double>> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first != tag) continue;
    std::vector<double> v;
    for (double x; words >> x;) v.push_back(x);
    out.push_back(v);
  }
  return out;
}

// Days without runoff carry no runoff loads: in the sub-daily variants (the
// water lagged step by step, and routed by day or by step) no subbasin-day
// without surface runoff and water yield hands on organic or mineral
// nitrogen or phosphorus (above 1e-8 kg/ha, a few times the lag stores'
// floors), and no reach takes in sediment or those loads on a day no water
// flows in (above a tenth of a gram, or of a kilogram of sediment).
TEST(SampleWatershedRunoffLag, SubDailyDaysWithoutRunoffHandOnNoLoads) {
  namespace fs = std::filesystem;
  for (const char* variant : {"subdaily", "routing"}) {
    SCOPED_TRACE(variant);
    okav_test::ScratchDir dir("sample_dry_days");
    dir.copy_sample();
    fs::current_path(dir.path() / variant);
    reset_state();
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    reset_state();
    ASSERT_EQ(status, 0);
    // output.sub after the word BIGSUB: subbasin, GIS, day, area, ... SURQmm
    // (10), WYLDmm (12), then ORGN, ORGP, NSURQ, SOLP, SEDP (14-18).
    int dry = 0, wet = 0;
    for (const auto& r : records("output.sub", "BIGSUB")) {
      ASSERT_GE(r.size(), 19u);
      if (r[10] != 0.0 || r[12] != 0.0) {
        ++wet;
        continue;
      }
      ++dry;
      for (std::size_t i = 14; i <= 18; ++i)
        EXPECT_LE(r[i], 1e-8) << "subbasin " << r[0] << " day " << r[2] << ", column " << i + 2;
    }
    // output.rch after the word REACH: reach, GIS, day, area, FLOW_INcms (4),
    // SED_INtons (8), ORGN_INkg (11), ORGP_INkg (13), NO3_INkg (15),
    // NH4_INkg (17), NO2_INkg (19), MINP_INkg (21).
    int still = 0;
    for (const auto& r : records("output.rch", "REACH")) {
      ASSERT_GE(r.size(), 22u);
      if (r[4] != 0.0) continue;
      ++still;
      for (std::size_t i : {8, 11, 13, 15, 17, 19, 21})
        EXPECT_LE(r[i], 1e-4) << "reach " << r[0] << " day " << r[2] << ", column " << i + 2;
    }
    EXPECT_GT(dry, 30);
    EXPECT_GT(wet, 100);
    EXPECT_GT(still, 30);
  }
}

}  // namespace
