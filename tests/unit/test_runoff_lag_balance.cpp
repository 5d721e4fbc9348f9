// The surface-runoff lag keeps what the runoff carries: over every HRU-day of
// the sample watershed and its variants, the sediment (and each particle
// class), the sediment-bound and dissolved nitrogen and phosphorus, and each
// pesticide (dissolved and sorbed) that the day's runoff brings to the lag
// stores equal what leaves the HRU today plus the change of the store (plus,
// for pesticides, what decays in the store at the rates of the subbasin's
// main channel), within 1e-4 of the day's throughput.
// The stores never fall below their floors (1e-9 of sediment and nutrients,
// 1e-6 t of a particle class): what a floor adds is within the allowance.
// The state is read through the subbasin day's step probe around the lag
// step; the program runs unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "sample_probe_run.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

// One lagged quantity: today's load before the lag (what joins the store),
// the store, and after the lag today's release.
struct Lagged {
  const char* name;
  float& (*load)(int j);
  float& (*store)(int j);
};

float& sed_load(int j) { return SEDYLD(j); }
float& sed_store(int j) { return SURF_BS(2, j); }
float& orgn_load(int j) { return SEDORGN(j); }
float& orgn_store(int j) { return SURF_BS(3, j); }
float& orgp_load(int j) { return SEDORGP(j); }
float& orgp_store(int j) { return SURF_BS(4, j); }
float& no3_load(int j) { return SURQNO3(j); }
float& no3_store(int j) { return SURF_BS(5, j); }
float& solp_load(int j) { return SURQSOLP(j); }
float& solp_store(int j) { return SURF_BS(6, j); }
float& minpa_load(int j) { return SEDMINPA(j); }
float& minpa_store(int j) { return SURF_BS(7, j); }
float& minps_load(int j) { return SEDMINPS(j); }
float& minps_store(int j) { return SURF_BS(8, j); }
float& san_load(int j) { return SANYLD(j); }
float& san_store(int j) { return SURF_BS(13, j); }
float& sil_load(int j) { return SILYLD(j); }
float& sil_store(int j) { return SURF_BS(14, j); }
float& cla_load(int j) { return CLAYLD(j); }
float& cla_store(int j) { return SURF_BS(15, j); }
float& sag_load(int j) { return SAGYLD(j); }
float& sag_store(int j) { return SURF_BS(16, j); }
float& lag_load(int j) { return LAGYLD(j); }
float& lag_store(int j) { return SURF_BS(17, j); }

const Lagged lagged[] = {
    {"sediment", sed_load, sed_store},
    {"organic nitrogen", orgn_load, orgn_store},
    {"organic phosphorus", orgp_load, orgp_store},
    {"nitrate", no3_load, no3_store},
    {"soluble phosphorus", solp_load, solp_store},
    {"active mineral phosphorus on sediment", minpa_load, minpa_store},
    {"stable mineral phosphorus on sediment", minps_load, minps_store},
    {"sand", san_load, san_store},
    {"silt", sil_load, sil_store},
    {"clay", cla_load, cla_store},
    {"small aggregates", sag_load, sag_store},
    {"large aggregates", lag_load, lag_store},
};
constexpr int kLagged = static_cast<int>(std::size(lagged));

struct Finding {
  int hru_days = 0;
  int failures = 0;
  double worst = 0.0;           // largest error relative to the allowance
  double joined[kLagged] = {};  // what the runoff brought to each store over the run
  double pesticide_joined = 0.0, pesticide_decayed = 0.0;
  std::string first_failures;
};
Finding finding;

// The quantities as the lag step begins.
struct Before {
  double load[kLagged] = {};
  double store[kLagged] = {};
  std::vector<double> pst_load;                 // by pesticide, dissolved and sorbed
  std::vector<double> pst_water, pst_bed;       // the store by pesticide and phase
} before;

// A leak put in on purpose: on the first HRU-day from this day of this year
// on whose lag store holds more than 0.02 kg/ha of organic nitrogen,
// 0.01 kg/ha of it vanishes in the lag step (year 0 = none); the HRU and
// the day it happened.
int leak_day = 0, leak_year = 0, leaked_hru = 0, leaked_day = 0;

int pesticides() {
  return std::min(PEST_USED_COUNT, std::min(PST_LAG.ubound(1), PST_SURQ.ubound(1)));
}

// The sub-daily sediment lag (routing by steps) keeps its store by steps.
bool sediment_by_steps() { return TIME_STEP_OPTION >= 3; }
int steps() { return std::min(STEPS_PER_DAY, std::min(HHSURF_BS.ubound(3), HHSEDY.ubound(2))); }

double sediment_load(int j) {
  if (!sediment_by_steps()) return SEDYLD(j);
  double s = 0.0;
  for (int k = 1; k <= steps(); ++k) s += double(HHSEDY(j, k));
  return s;
}
double sediment_store(int j) {
  if (!sediment_by_steps()) return SURF_BS(2, j);
  return steps() >= 1 ? double(HHSURF_BS(2, j, steps())) : 0.0;
}

bool before_step(const char* step) {
  if (std::string(step) != "SURFSTOR") return true;
  const int j = CUR_HRU;
  for (int q = 0; q < kLagged; ++q) {
    before.load[q] = lagged[q].load(j);
    before.store[q] = lagged[q].store(j);
  }
  before.load[0] = sediment_load(j);
  before.store[0] = sediment_store(j);
  before.pst_load.clear();
  before.pst_water.clear();
  before.pst_bed.clear();
  if (HRUPEST(j) == 1)
    for (int k = 1; k <= pesticides(); ++k) {
      before.pst_load.push_back(double(PST_SURQ(k, j)) + double(PST_SED(k, j)));
      before.pst_water.push_back(PST_LAG(k, 1, j));
      before.pst_bed.push_back(PST_LAG(k, 2, j));
    }
  return true;
}

void report(int j, const char* what, double in, double out, double change, double error) {
  if (++finding.failures <= 10) {
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " " << what
       << ": joined " << in << " left " << out << " store change " << change << " error "
       << error << "\n";
    finding.first_failures += os.str();
  }
}

void after_step(const char* step) {
  if (std::string(step) != "SURFSTOR") return;
  const int j = CUR_HRU;
  if (CUR_YEAR == leak_year && DAY_OF_YEAR >= leak_day && leaked_day == 0 &&
      SURF_BS(3, j) > 0.02f) {
    SURF_BS(3, j) -= 0.01f;
    leaked_hru = j;
    leaked_day = DAY_OF_YEAR;
  }
  ++finding.hru_days;
  for (int q = 0; q < kLagged; ++q) {
    const double in = before.load[q];
    const double out = q == 0 ? double(SEDYLD(j)) : double(lagged[q].load(j));
    const double now = q == 0 ? sediment_store(j) : double(lagged[q].store(j));
    const double change = now - before.store[q];
    const double error = in - out - change;
    // 1e-4 of the day's throughput, the floor of the store (what it may
    // add) and the single-precision rounding of the store.
    const double floor = q >= 7 ? 1e-6 : 1e-9;
    const double allowance = 1e-4 * (in + out) + floor +
                             4.0 * double(FLT_EPSILON) * (std::fabs(now) + before.store[q]);
    finding.joined[q] += in;
    finding.worst = std::max(finding.worst, std::fabs(error) / allowance);
    if (std::fabs(error) > allowance) report(j, lagged[q].name, in, out, change, error);
  }
  if (HRUPEST(j) != 1) return;
  // Pesticide in the store decays at the main channel's rates; the store
  // drops amounts below 1e-10 kg/ha.
  const int s = CMD_NUM1;
  const bool reach = s >= CHPST_REA.lbound(1) && s <= CHPST_REA.ubound(1) &&
                     s >= SEDPST_REA.lbound(1) && s <= SEDPST_REA.ubound(1);
  for (int k = 1; k <= pesticides() && static_cast<size_t>(k) <= before.pst_load.size(); ++k) {
    const auto i = static_cast<size_t>(k - 1);
    const double keep_water = reach ? double(std::exp(-CHPST_REA(s))) : 1.0;
    const double keep_bed = reach ? double(std::exp(-SEDPST_REA(s))) : 1.0;
    const double held = before.pst_water[i] + before.pst_bed[i];
    const double decayed = before.pst_water[i] * (1.0 - keep_water) + before.pst_bed[i] * (1.0 - keep_bed);
    const double in = before.pst_load[i];
    const double out = double(PST_SURQ(k, j)) + double(PST_SED(k, j));
    const double now = double(PST_LAG(k, 1, j)) + double(PST_LAG(k, 2, j));
    const double change = now - held;
    const double error = in - out - decayed - change;
    finding.pesticide_joined += in;
    finding.pesticide_decayed += decayed;
    // The store drops an amount below 1e-10 kg/ha of a phase.
    const double allowance = 1e-4 * (in + out + decayed) + 2e-10 +
                             4.0 * double(FLT_EPSILON) * (now + held);
    finding.worst = std::max(finding.worst, std::fabs(error) / allowance);
    if (std::fabs(error) > allowance) report(j, "pesticide", in, out, change, error);
  }
}

#endif

#ifdef OKAV_CHECKED
Finding run_with_watch(const std::string& variant) {
  finding = Finding{};
  okav_test::run_sample_with_step_probes("runoff_lag", variant, before_step, after_step);
  return finding;
}
#endif

// The check sees a small leak on the one HRU-day it happens.
TEST(RunoffLagBalance, FindsNitrogenLostOnOneHruDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  leak_day = 200;
  leak_year = 2002;
  leaked_day = 0;
  const Finding f = run_with_watch("");
  leak_year = 0;
  ASSERT_GT(leaked_day, 0);
  EXPECT_EQ(f.failures, 1) << f.first_failures;
  EXPECT_NE(f.first_failures.find("year 2002 day " + std::to_string(leaked_day) + " HRU " +
                                  std::to_string(leaked_hru) + " organic nitrogen:"),
            std::string::npos)
      << f.first_failures;
#endif
}

TEST(RunoffLagBalance, EveryHruDayOfTheSampleAndItsVariantsKeepsWhatTheRunoffCarries) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  struct Case {
    const char* variant;
    int days;
  };
  for (const Case c : {Case{"", 3 * 365}, Case{"measured", 2 * 365}, Case{"subdaily", 2 * 365}}) {
    SCOPED_TRACE(c.variant);
    const Finding f = run_with_watch(c.variant);
    EXPECT_GT(f.hru_days, 10 * c.days);  // every land HRU-day
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    // The sample's runoff carries sediment, nutrients and pesticide.
    EXPECT_GT(f.joined[0], 0.0);
    EXPECT_GT(f.joined[1], 0.0);
    EXPECT_GT(f.joined[3], 0.0);
    EXPECT_GT(f.pesticide_joined, 0.0);
    std::printf("[%s] %d HRU-days; worst %.3g of the allowance; pesticide joined %.4g kg/ha, "
                "decayed in the store %.4g kg/ha\n",
                c.variant, f.hru_days, f.worst, f.pesticide_joined, f.pesticide_decayed);
    for (int q = 0; q < kLagged; ++q)
      std::printf("  %-40s %12.4f\n", lagged[q].name, f.joined[q]);
  }
#endif
}

}  // namespace
