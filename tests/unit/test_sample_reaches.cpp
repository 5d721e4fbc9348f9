// The sample watershed's three reaches route every day of the run, daily,
// with measured weather, with irrigation from a reach and in sub-daily
// steps, by variable storage and by Muskingum, and every reach-day keeps its
// water: inflow (with transfers) and bank return flow equal outflow,
// evaporation, transmission loss, withdrawal, irrigation and the change of
// the water held in the reach. The state is read through the driver's step
// probe just before and after each route command; the program runs
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "land/management/irrigation.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Seen {
  std::map<int, int> days;  // route days of each reach
  int faults = 0;
  int reach_days_with_loss = 0;
  int irrigation_days = 0;
  double delivered_before = 0.0;  // irrigation waiting on the HRUs, as water taken (m3)
  std::string first;
};

// Line n (from 1) of a copied input file replaced.
[[maybe_unused]] void set_file_line(const std::string& name, int n, const std::string& text) {
  std::ifstream in(name);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  in.close();
  lines.at(static_cast<std::size_t>(n - 1)) = text;
  std::ofstream out(name, std::ios::trunc);
  for (const auto& l : lines) out << l << '\n';
}

Seen& seen() {
  static Seen s;
  return s;
}

// The irrigation waiting on the HRUs or held in their potholes, as the water
// taken from a source to give it (m3).
double irrigation_taken() {
  double m3 = 0.0;
  for (int k = 1; k <= HRU_COUNT; ++k)
    m3 += (static_cast<double>(AIRD(k)) + static_cast<double>(QIRD(k)) +
           static_cast<double>(POT_VOL(k))) *
          10.0 * static_cast<double>(HRU_HA(k)) /
          static_cast<double>(delivery_efficiency(IRR_EFF(k)));
  return m3;
}

[[maybe_unused]] void probe(const char* step) {
  if (std::string(step) == "ROUTE") seen().delivered_before = irrigation_taken();
  // SUMHYD follows every route command (the sample's reaches have no ponds).
  if (std::string(step) != "SUMHYD" || CMD_CODE != 2) return;
  Seen& s = seen();
  const int r = CMD_NUM1;
  ++s.days[r];
  auto d = [](float v) { return static_cast<double>(v); };
  double in = d(VAROUTE(HYD_FLOW, CMD_NUM2)) * (1.0 - d(CMD_REAL1));
  if (TIME_STEP_OPTION >= 3) {
    // Routed step by step, the reach takes its inflow from the step records,
    // whose water the unit hydrograph of a subbasin spreads into the next day.
    double steps = 0.0;
    for (int k = 1; k <= STEPS_PER_DAY; ++k) steps += d(HHVAROUTE(HYD_FLOW, CMD_NUM2, k));
    in = steps * (1.0 - d(CMD_REAL1));
  }
  const double before_use = in + d(RCH_BANK_RETURN) - d(RCH_EVAP) - d(RCH_TRANS_LOSS) -
                            (d(RCHSTOR(r)) - d(RCH_STOR_START));
  const double irrigation = irrigation_taken() - s.delivered_before;
  if (irrigation > 0.0) ++s.irrigation_days;
  const double use = d(WURCH(CUR_MONTH, r)) * 10000.0 + irrigation;
  const double expected = std::max(0.0, before_use - use);
  const double allowance = 1e-5 * (in + d(RCH_STOR_START) + d(RCH_BANK_RETURN)) + 1e-3;
  if (RCH_TRANS_LOSS > 0.0f) ++s.reach_days_with_loss;
  const bool record = VAROUTE(HYD_FLOW, CMD_HYD_OUT) == RCH_FLOW_OUT;
  if (std::fabs(d(RCH_FLOW_OUT) - expected) > allowance || !record || RCHSTOR(r) < 0.0f ||
      BANKST(r) < 0.0f) {
    if (++s.faults <= 5) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " reach " << r << ": in " << in
         << " out " << RCH_FLOW_OUT << " expected " << expected << " record "
         << VAROUTE(HYD_FLOW, CMD_HYD_OUT) << "\n";
      s.first += os.str();
    }
  }
}

TEST(SampleWatershedReaches, RouteEveryDayAndKeepTheirWater) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  struct Case {
    const char* variant;
    int days;
    bool muskingum = false;
  };
  for (const Case c : {Case{"", 3 * 365}, Case{"measured", 2 * 365}, Case{"transfer", 3 * 365},
                       Case{"routing", 2 * 365}, Case{"", 3 * 365, true}, Case{"routing", 2 * 365, true}}) {
    SCOPED_TRACE(std::string(c.variant) + (c.muskingum ? " (Muskingum)" : ""));
    okav_test::ScratchDir dir("sample_reaches");
    dir.copy_sample();
    fs::current_path(dir.path() / c.variant);
    if (c.muskingum) set_file_line("basins.bsn", 58, "               1    | CH_ROUTING_OPTION");
    reset_state();
    seen() = Seen{};
    driver_step_probe = probe;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    driver_step_probe = nullptr;
    reset_state();
    EXPECT_EQ(status, 0);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(seen().days[r], c.days) << "reach " << r;
    EXPECT_EQ(seen().faults, 0) << seen().first;
    // The sewage works' water on reach 3 sinks through its bed.
    EXPECT_GT(seen().reach_days_with_loss, c.days / 2);
    // The transfer variant's corn draws on reach 3.
    if (std::string(c.variant) == "transfer") {
      EXPECT_GT(seen().irrigation_days, 0);
    } else {
      EXPECT_EQ(seen().irrigation_days, 0);
    }
  }
#endif
}

}  // namespace
