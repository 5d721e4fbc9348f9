// The sample watershed and its variants, every day: each subbasin's outflow
// record carries exactly what its HRUs yield: the area-weighted water of
// their yields, the sum of their sediment and of their nutrient loads. In
// the sub-daily variants the step records hold the day's water less what the
// unit hydrograph moved past midnight plus what earlier days moved into
// today, and the day's loads, oxygen and bacteria whatever water they hold.
// Water flowing in summer is never near freezing, and the land's oxygen
// demand does not depend on whether the channels route by steps.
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
  int summer_wet = 0, summer_cold = 0;  // June to August days with water; below 1 deg C
  double cbod = 0;                      // the subbasins' oxygen demand over the run (kg)
  double day_classes = 0, step_classes = 0;  // sediment in particle classes over the run (t)
  std::map<int, double> carried;  // subbasin -> runoff kept past midnight (mm)
  std::string first_fault;
};
#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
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
  if (CUR_MONTH >= 6 && CUR_MONTH <= 8 && VAROUTE(HYD_FLOW, out) > 0.0f) {
    ++s.summer_wet;
    if (VAROUTE(HYD_TEMP, out) < 1.0f) ++s.summer_cold;
  }
  s.cbod += d(VAROUTE(HYD_CBOD, out));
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

  // The steps that carry water carry the day's loads; steps without water
  // carry none.
  bool wet_steps = false;
  double step_counts[2] = {0, 0};
  for (int k = 1; k <= STEPS_PER_DAY; ++k) {
    const double w = d(HHVAROUTE(HYD_FLOW, out, k));
    wet_steps = wet_steps || w > 0.0;
    step_counts[0] += d(HHVAROUTE(HYD_BACTP, out, k)) * w;
    step_counts[1] += d(HHVAROUTE(HYD_BACTLP, out, k)) * w;
  }
  const struct {
    const char* name;
    int e;
  } loads[] = {{"step organic N", HYD_ORGN}, {"step organic P", HYD_ORGP}, {"step nitrate", HYD_NO3},
               {"step soluble P", HYD_MINP}, {"step chlorophyll-a", HYD_CHLA},
               {"step CBOD", HYD_CBOD},      {"step oxygen", HYD_DOX}};
  for (const auto& l : loads) {
    double sum = 0;
    for (int k = 1; k <= STEPS_PER_DAY; ++k) sum += d(HHVAROUTE(l.e, out, k));
    check(l.name, static_cast<float>(sum), wet_steps ? d(VAROUTE(l.e, out)) : 0.0);
  }
  // The steps' sediment in the day's particle classes, in the day's
  // proportions on a day with sediment; over the run they add up to the
  // days' classes.
  const double day_sed = d(VAROUTE(HYD_SED, out));
  double day_classes = 0;
  for (int c = HYD_SAN; c <= HYD_LAG; ++c) day_classes += d(VAROUTE(c, out));
  s.day_classes += day_classes;
  for (int k = 1; k <= STEPS_PER_DAY; ++k) {
    double classes = 0;
    for (int c = HYD_SAN; c <= HYD_LAG; ++c) classes += d(HHVAROUTE(c, out, k));
    s.step_classes += classes;
    const bool wet = HHVAROUTE(HYD_FLOW, out, k) > 0.0f;
    check("step particle classes", static_cast<float>(classes),
          wet && day_sed > 0.0 ? d(HHVAROUTE(HYD_SED, out, k)) * day_classes / day_sed : 0.0);
  }
  const double day_water = d(VAROUTE(HYD_FLOW, out));
  check("step bacteria", static_cast<float>(step_counts[0]),
        wet_steps ? d(VAROUTE(HYD_BACTP, out)) * day_water : 0.0);
  check("step less persistent bacteria", static_cast<float>(step_counts[1]),
        wet_steps ? d(VAROUTE(HYD_BACTLP, out)) * day_water : 0.0);
}
#endif

TEST(SampleWatershedSubbasins, OutflowRecordsCarryTheirHrusYields) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the driver's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  std::map<std::string, double> cbod;
  for (const char* variant : {"", "measured", "subdaily", "routing"}) {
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
    if (std::string(variant) == "subdaily" || std::string(variant) == "routing") {
      EXPECT_EQ(seen().step_days, seen().records);
      EXPECT_GE(seen().carried_days, 5);  // runoff late in a day reaches the next
      EXPECT_NEAR(seen().step_classes, seen().day_classes, 0.005 * seen().day_classes);
    }
    EXPECT_GT(seen().summer_wet, 100);
    EXPECT_EQ(seen().summer_cold, 0);
    cbod[variant] = seen().cbod;
  }
  // The same land, rain and erosion with the channels routed by steps: the
  // oxygen demand of the water the land yields comes with the sediment it
  // yields, the steps' overland-flow erosion, which in the sample erodes far
  // more than the day's soil loss.
  EXPECT_GT(cbod["subdaily"], 0.0);
  EXPECT_GT(cbod["routing"], 2.0 * cbod["subdaily"]);
#endif
}

}  // namespace
