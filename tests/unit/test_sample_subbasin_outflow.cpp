// The sample watershed and its variants, every day: each subbasin's outflow
// record carries exactly what its HRUs yield: the area-weighted water of
// their yields, the sum of their sediment and of their nutrient loads. In
// the sub-daily variant the step records hold the day's water less what the
// unit hydrograph moved past midnight plus what earlier days moved into
// today.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "driver/driver.hpp"
#include "driver/main.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

struct Seen {
  int records = 0, wet = 0, faults = 0;
  int step_days = 0, carried_days = 0;
  std::map<int, double> carried;  // subbasin -> runoff kept past midnight (mm)
  std::string first_fault;
};
Seen& seen() {
  static Seen s;
  return s;
}

bool close(float got, double want) {
  return std::fabs(static_cast<double>(got) - want) <=
         1e-5 * std::max(std::fabs(want), static_cast<double>(std::fabs(got))) + 1e-6;
}

void check(const char* what, float got, double want) {
  if (close(got, want)) return;
  Seen& s = seen();
  if (s.faults++ == 0)
    s.first_fault = std::string(what) + " of subbasin " + std::to_string(CMD_NUM1) + " on day " +
                    std::to_string(DAY_OF_YEAR) + ": " + std::to_string(got) + " vs " +
                    std::to_string(want);
}

void probe(const char* step) {
  if (std::string(step) != "PRINT_HYD" || CMD_CODE != 1) return;
  const int sb = CMD_NUM1;
  if (ILS2FLAG(sb) >= 1) return;  // the landscape routing builds that record
  const int out = CMD_HYD_OUT;
  Seen& s = seen();
  const double sub_ha = static_cast<double>(WATERSHED_HA) * static_cast<double>(SUB_FR(sb));
  double water = 0, sed = 0, orgn = 0, orgp = 0, no3 = 0, minp = 0;
  auto d = [](float v) { return static_cast<double>(v); };
  for (int j = HRU1(sb); j < HRU1(sb) + HRUTOT(sb); ++j) {
    const double ha = d(HRU_FR(j)) * sub_ha;
    water += d(QDR(j)) * ha * 10.0;
    sed += d(SEDYLD(j));
    orgn += d(SEDORGN(j)) * ha;
    orgp += (d(SEDORGP(j)) + d(SEDMINPA(j)) + d(SEDMINPS(j))) * ha;
    no3 += (d(SURQNO3(j)) + d(LATNO3(j)) + d(TILENO3(j)) + d(NO3GW(j))) * ha;
    minp += (d(SURQSOLP(j)) + d(MINPGW(j))) * ha;
  }
  ++s.records;
  if (VAROUTE(HYD_FLOW, out) > 0.0f) ++s.wet;
  check("water", VAROUTE(HYD_FLOW, out), water);
  check("sediment", VAROUTE(HYD_SED, out), sed);
  check("organic N", VAROUTE(HYD_ORGN, out), orgn);
  check("organic P", VAROUTE(HYD_ORGP, out), orgp);
  check("nitrate", VAROUTE(HYD_NO3, out), no3);
  check("soluble P", VAROUTE(HYD_MINP, out), minp);

  if (TIME_STEP_OPTION < 2) return;
  double steps = 0, kept = 0;
  for (int k = 1; k <= STEPS_PER_DAY; ++k) steps += d(HHVAROUTE(HYD_FLOW, out, k));
  for (int k = 1; k <= ITB(sb); ++k) kept += d(HQDSAVE(sb, k));
  const double arrived = s.carried[sb];
  s.carried[sb] = kept;
  ++s.step_days;
  if (arrived > 0.01) ++s.carried_days;
  check("step water", static_cast<float>(steps),
        d(VAROUTE(HYD_FLOW, out)) + (arrived - kept) * sub_ha * 10.0);
}

TEST(SampleWatershedSubbasins, OutflowRecordsCarryTheirHrusYields) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  for (const char* variant : {"", "measured", "subdaily"}) {
    SCOPED_TRACE(variant);
    okav_test::ScratchDir dir("sample_subbasin_outflow");
    dir.copy_sample();
    fs::current_path(dir.path() / variant);
    reset_state();
    seen() = Seen{};
    driver_step_probe = probe;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    driver_step_probe = nullptr;
    reset_state();
    EXPECT_EQ(status, 0);
    EXPECT_GT(seen().records, 365);
    EXPECT_GT(seen().wet, seen().records / 2);  // the subbasins yield water
    EXPECT_EQ(seen().faults, 0) << seen().first_fault;
    if (std::string(variant) == "subdaily") {
      EXPECT_EQ(seen().step_days, seen().records);
      EXPECT_GE(seen().carried_days, 5);  // runoff late in a day reaches the next
    }
  }
#endif
}

}  // namespace
