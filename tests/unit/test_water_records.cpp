// Water in every record is water: over runs of the sample watershed and its
// variants, every hydrograph record a command writes (subbasins, routing
// units, landscape routing, reaches with their outlet ponds, reservoirs,
// recorded inputs, adds),
// day and step, carries water of at least 0.1 deg C and no more oxygen than
// saturation at its temperature allows; the lake releases less oxygen demand
// than it receives; every reach that receives water receives oxygen with it,
// those fed by routing units too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/oxygen_saturation.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Watch {
  long records = 0, cold = 0, supersaturated = 0;
  float coldest = 1.0e9f, highest_ratio = 0.0f;
  std::string worst;
  double lake_in = 0.0, lake_out = 0.0;
  int lake_days = 0;
  std::map<int, std::pair<int, int>> reach_inflow;  // reach -> (wet days, of them without oxygen)
};
Watch& watch() {
  static Watch w;
  return w;
}

// One record: element e through `at`.
template <class At>
void check(At at, const char* what) {
  Watch& w = watch();
  ++w.records;
  const float t = at(HYD_TEMP);
  if (t < w.coldest) w.coldest = t;
  if (!(t >= 0.1f)) ++w.cold;
  const float water = at(HYD_FLOW);
  // Concentrations of a trace of water say nothing.
  if (!(water > 1.0f)) return;
  const float conc = 1000.0f * at(HYD_DOX) / water;
  const float ratio = conc / oxygen_saturation_stream(t);
  if (ratio > w.highest_ratio) {
    w.highest_ratio = ratio;
    std::ostringstream s;
    s << what << " of command " << CUR_COMMAND << " (code " << CMD_CODE << ") on day "
      << CALENDAR_DAY << " of " << CUR_YEAR << ": " << conc << " mg/L at " << t << " deg C";
    w.worst = s.str();
  }
  if (ratio > 1.01f) ++w.supersaturated;
}

void check_store(int s) {
  check([s](int e) { return VAROUTE(e, s); }, "day record");
  if (TIME_STEP_OPTION <= 2) return;
  const int n = hydrograph_step_count();
  for (int k = 1; k <= n; ++k) check([s, k](int e) { return HHVAROUTE(e, s, k); }, "step record");
}

void probe(const char* step) {
  const std::string name = step;
  Watch& w = watch();
  if (name == "SUMHYD") check_store(CMD_HYD_OUT);
  // A subbasin's record (after its landscape routing, when it has one).
  if (name == "PRINT_HYD" && CMD_CODE == 1) check_store(CMD_HYD_OUT);
  if (name == "ROUTE" && VAROUTE(HYD_FLOW, CMD_NUM2) > 1.0f) {
    auto& [wet, without] = w.reach_inflow[CMD_NUM1];
    ++wet;
    if (!(VAROUTE(HYD_DOX, CMD_NUM2) > 0.0f)) ++without;
  }
}

void end_probe(const char* step) {
  if (std::string(step) != "ROUTRES") return;
  Watch& w = watch();
  ++w.lake_days;
  w.lake_in += static_cast<double>(VAROUTE(HYD_CBOD, CMD_NUM2));
  w.lake_out += static_cast<double>(VAROUTE(HYD_CBOD, CMD_HYD_OUT));
}

// Line 8 of file.cio: the years simulated (a link to another file.cio is
// replaced by a file of its own).
void set_years(const std::filesystem::path& cio, int years) {
  std::ifstream in(cio);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  in.close();
  ASSERT_GT(lines.size(), 8u);
  std::string& l = lines[7];  // the number right-aligned in its field
  const std::size_t first = l.find_first_not_of(' ');
  ASSERT_NE(first, std::string::npos);
  const std::size_t end = l.find_first_not_of("0123456789", first);
  ASSERT_NE(end, std::string::npos);
  const std::string n = std::to_string(years);
  ASSERT_LE(n.size(), end);
  l = std::string(end - n.size(), ' ') + n + l.substr(end);
  std::filesystem::remove(cio);
  std::ofstream out(cio);
  for (const std::string& k : lines) out << k << '\n';
}

TEST(WaterRecords, EveryRecordHoldsWaterAboveFreezingAndAtMostSaturated) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probes exist in checked builds only";
#else
  namespace fs = std::filesystem;
  // Variant, years (0: its own; measured weather ends after its years), and
  // whether it holds the lake.
  const struct {
    const char* dir;
    int years;
  } variants[] = {{"", 10},      {"transfer", 10}, {"landscape", 10}, {"measured", 0},
                  {"subdaily", 0}, {"routing", 0},  {"ponds", 0}};
  for (const auto& v : variants) {
    SCOPED_TRACE(v.dir);
    okav_test::ScratchDir dir("water_records");
    dir.copy_sample();
    fs::path run = dir.path() / v.dir;
    if (std::string(v.dir) == "ponds") {
      // The sub-daily routing variant with a detention pond and a wet pond
      // at the outlet of reach 3.
      run = dir.path() / "routing";
      for (const auto& f : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / "reach_ponds")) {
        fs::remove(run / f.path().filename());
        fs::copy_file(f.path(), run / f.path().filename());
      }
    }
    if (v.years > 0) set_years(run / "file.cio", v.years);
    fs::current_path(run);
    reset_state();
    watch() = Watch{};
    driver_step_probe = probe;
    driver_step_end_probe = end_probe;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    driver_step_probe = nullptr;
    driver_step_end_probe = nullptr;
    reset_state();
    ASSERT_EQ(status, 0);
    const Watch& w = watch();
    EXPECT_GT(w.records, 7 * 365);
    EXPECT_EQ(w.cold, 0) << "coldest " << w.coldest;
    EXPECT_GE(w.coldest, 0.1f);
    EXPECT_EQ(w.supersaturated, 0) << "highest " << w.highest_ratio << " x saturation, " << w.worst;
    // The lake, with weeks of residence, lets part of its demand decay.
    EXPECT_GT(w.lake_days, 365);
    EXPECT_GT(w.lake_out, 0.0);
    EXPECT_LT(w.lake_out, w.lake_in);
    // Every reach receives oxygen with its water, every day.
    EXPECT_EQ(w.reach_inflow.size(), 3u);
    for (const auto& [reach, days] : w.reach_inflow) {
      EXPECT_GT(days.first, 300) << "reach " << reach;
      EXPECT_EQ(days.second, 0) << "reach " << reach;
    }
  }
#endif
}

}  // namespace
