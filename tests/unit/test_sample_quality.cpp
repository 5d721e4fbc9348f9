// The water quality of the sample watershed's reaches and lake: the daily
// QUAL2E routine runs every reach-day (one line of output.wql each), and
// the concentrations stay within their limits: none negative, dissolved
// oxygen not above the saturation, algae not above 5000 mg/L, chlorophyll-a
// following the algae; the lake's nutrient pools are never negative and its
// Secchi depth is 0 only on days without phosphorus. The state is read through the driver's step
// probe right after each route command; the program runs unchanged.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Seen {
  int reach_days = 0, faults = 0, days_with_algae = 0, lake_days = 0, lake_days_without_secchi = 0;
  std::string first;
};

Seen& seen() {
  static Seen s;
  return s;
}

// The lake: its pools never negative, its Secchi depth 0 only on a day
// without phosphorus.
void lake_day() {
  Seen& s = seen();
  const int r = CMD_NUM1;
  ++s.lake_days;
  bool ok = true;
  for (float p : {RES_ORGN(r), RES_ORGP(r), RES_NO3(r), RES_NH3(r), RES_NO2(r), RES_SOLP(r)})
    ok = ok && p >= 0.0f;
  const float phosphorus = RES_SOLP(r) + RES_ORGP(r) + RES_SOLP_OUT + RES_ORGP_OUT;
  if (RES_SECI(r) == 0.0f) {
    ++s.lake_days_without_secchi;
    ok = ok && phosphorus * 1.0e6f / (RES_VOL(r) + RES_FLOW_OUT + 1.0f) <= 0.0001f;
  }
  if (!ok && ++s.faults <= 5) {
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " lake: phosphorus " << phosphorus
       << " Secchi " << RES_SECI(r) << "\n";
    s.first += os.str();
  }
}

[[maybe_unused]] void at_end(const char* step) {
  if (std::string(step) == "ROUTRES") lake_day();
  if (std::string(step) != "ROUTE") return;
  Seen& s = seen();
  const int r = CMD_NUM1;
  ++s.reach_days;
  bool ok = RCH_DOX(r) <= DOX_SATURATION && ALGAE(r) <= 5000.0f &&
            CHLORA(r) == ALGAE(r) * CHLA_ALGAE_RATIO / 1000.0f;
  for (float c : {ALGAE(r), ORGANICN(r), AMMONIAN(r), NITRITEN(r), NITRATEN(r), ORGANICP(r),
                  DISOLVP(r), RCH_CBOD(r), RCH_DOX(r)})
    ok = ok && c >= 0.0f;
  if (ALGAE(r) > 0.0f) ++s.days_with_algae;
  if (!ok && ++s.faults <= 5) {
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " reach " << r << ": oxygen "
       << RCH_DOX(r) << " saturation " << DOX_SATURATION << " algae " << ALGAE(r) << "\n";
    s.first += os.str();
  }
}

TEST(SampleWatershedQuality, EveryReachDayStaysWithinItsLimits) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probes exist in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_quality");
  dir.copy_sample();
  fs::current_path(dir.path());
  reset_state();
  seen() = Seen{};
  driver_step_end_probe = at_end;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  driver_step_end_probe = nullptr;
  reset_state();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(seen().reach_days, 3 * 3 * 365);
  EXPECT_EQ(seen().faults, 0) << seen().first;
  EXPECT_GT(seen().days_with_algae, 0);
  EXPECT_EQ(seen().lake_days, 3 * 365);
  EXPECT_LT(seen().lake_days_without_secchi, seen().lake_days);
  // One heading line, then a line of 278 characters for every reach-day.
  std::ifstream wql("output.wql");
  std::string line;
  int lines = 0;
  while (std::getline(wql, line)) {
    if (lines > 0) {
      EXPECT_EQ(line.size(), 278u) << lines;
    }
    ++lines;
  }
  EXPECT_EQ(lines, 1 + 3 * 3 * 365);
#endif
}

}  // namespace
