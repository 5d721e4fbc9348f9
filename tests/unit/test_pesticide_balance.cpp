// The land phase keeps its pesticide: over every HRU-day of the sample
// watershed and its variants, the pesticide applied equals what decayed on
// the foliage, in the soil and in the surface-runoff lag store, plus what
// left the HRU in each path (dissolved in surface runoff, sorbed to the
// sediment, in lateral flow, percolated below the profile) plus the change
// of the foliage, soil-layer and lag-store pools, within 1e-4 of the day's
// throughput.
// Each application is measured as it happens: what reaches the foliage and
// the soil is the amount of the operation times the application
// efficiency; a harvest takes the yield's share of the foliage's pesticide
// off the HRU with the yield, and filter strips, buffers, grassed
// waterways and BMPs trap part of the runoff's (out paths of their own,
// never negative). The decay of the day is what the decay step and the lag step
// take from the pools; every other step of the day (leaching, the sediment
// loads, wash-off, tillage, harvest and kill, filter strips, ponds) moves
// pesticide between the pools and the paths without losing any.
// The state is read through the subbasin day's and the scheduler's step
// probes; the program runs unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <map>
#include <string>

#include "driver/main.hpp"
#include "land/management/operations.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "sample_probe_run.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED

int pesticides() { return std::min(PEST_USED_COUNT, PLT_PST.ubound(1)); }

// Every pesticide the HRU holds or lost today (kg/ha): foliage, soil
// layers, the surface-runoff (dissolved and sorbed) and lateral-flow lag
// stores, what its pond, wetland and pothole hold, and the paths out of the
// day.
struct Account {
  double pools = 0.0;
  double paths = 0.0;
};

Account account(int j) {
  Account a;
  for (int k = 1; k <= pesticides(); ++k) {
    a.pools += double(PLT_PST(k, j));
    for (int l = 1; l <= SOL_NLY(j); ++l) a.pools += double(SOL_PST(k, j, l));
    a.pools += double(PST_LAG(k, 1, j)) + double(PST_LAG(k, 2, j)) + double(PST_LAG(k, 3, j));
    // what the HRU's pond, wetland and pothole hold, dissolved and sorbed
    if (k <= HELD_PST.ubound(1))
      for (int m = 1; m <= 6; ++m) a.pools += double(HELD_PST(k, m, j));
    a.paths += double(PST_SURQ(k, j)) + double(PST_SED(k, j)) + double(LAT_PST(k)) +
               double(PSTSOL(k));
  }
  return a;
}
double total(const Account& a) { return a.pools + a.paths; }

struct Finding {
  int hru_days = 0, applications = 0;
  int failures = 0, application_failures = 0;
  double applied = 0.0, decayed = 0.0, harvested = 0.0, trapped = 0.0, left = 0.0;
  double worst = 0.0;
  std::string first_failures;
};
Finding finding;
std::map<std::string, double> step_changes;  // diagnostics
double any_step_start = 0.0;

struct DayWatch {
  bool open = false;
  Account start;
  double applied = 0.0;
  double decayed = 0.0;
  double harvested = 0.0;   // removed with the harvested yield
  double trapped = 0.0;     // trapped by filter strips, waterways and BMPs
  double step_start = 0.0;  // the account as a decaying step begins
} watch;

// A leak put in on purpose: on the first HRU-day from this day of this year
// on whose soil holds more than 0.02 kg/ha of a pesticide, 0.01 kg/ha of it
// vanishes in the leaching step (year 0 = none); the HRU and day.
int leak_day = 0, leak_year = 0, leaked_hru = 0, leaked_day = 0;

void fail(const std::string& text) {
  if (++finding.failures <= 10) finding.first_failures += text;
}

// The steps that decay pesticide: the foliage and soil, the surface-runoff
// lag store (at the main channel's rates) and the lateral-flow lag store (at
// the soil's rate).
bool decaying(const std::string& step) {
  return step == "DECAY" || step == "SURFSTOR" || step == "SUBSTOR";
}

// A harvest takes the yield's share of the pesticide on the foliage off the
// HRU: measured as it happens, it can be no more than the foliage held.
bool measure_harvest(void (*routine)()) {
  const int j = CUR_HRU;
  double foliage = 0.0;
  for (int k = 1; k <= pesticides(); ++k) foliage += double(PLT_PST(k, j));
  const double before = total(account(j));
  routine();
  const double removed = before - total(account(j));
  watch.harvested += removed;
  if (removed < -1e-9 || removed > foliage * (1.0 + 1e-6) + 1e-9) {
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": harvest removed "
       << removed << " kg/ha of pesticide, the foliage held " << foliage << " kg/ha\n";
    fail(os.str());
  }
  return false;
}

// The practices that trap part of the runoff's loads: what they trap leaves
// the HRU (an out path of its own); they may never add any.
bool traps(const std::string& step) {
  return step == "FILTER" || step == "FILTW" || step == "BUFFER" || step == "GRASS_WWAY" ||
         step == "BMPFIXED" || step == "URB_BMP";
}

bool before_management(const char* routine) {
  const std::string name(routine);
  if (name == "HARVKILLOP") return measure_harvest(HARVKILLOP);
  if (name == "HARVESTOP") return measure_harvest(HARVESTOP);
  if (name == "HARVGRAINOP") return measure_harvest(HARVGRAINOP);
  if (name != "APPLY") return true;
  const int j = CUR_HRU;
  const double expected = double(OP_PEST_KG * AP_EF(OP_PEST_ID));
  const double before = total(account(j));
  APPLY();
  const double got = total(account(j)) - before;
  ++finding.applications;
  watch.applied += expected;
  if (std::fabs(got - expected) > 1e-5 * expected + 1e-9) {
    ++finding.application_failures;
    std::ostringstream os;
    os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": application of "
       << expected << " kg/ha added " << got << " kg/ha\n";
    fail(os.str());
  }
  return false;
}

bool before_step(const char* step) {
  const std::string name(step);
  const int j = CUR_HRU;
  any_step_start = watch.open ? total(account(j)) : 0.0;
  if (decaying(name) || traps(name) || name == "CONAPPLY") {
    watch.step_start = total(account(j));
  } else if (name == "SUMV" && watch.open) {
    watch.open = false;
    const Account end = account(j);
    const double in = watch.applied;
    const double out = watch.decayed + watch.harvested + watch.trapped + end.paths;
    const double change = end.pools - watch.start.pools;
    const double error = in - out - change;
    const double allowance = 1e-4 * (in + out) +
                             8.0 * double(FLT_EPSILON) * (end.pools + watch.start.pools) + 1e-9;
    ++finding.hru_days;
    finding.applied += in;
    finding.decayed += watch.decayed;
    finding.harvested += watch.harvested;
    finding.trapped += watch.trapped;
    finding.left += end.paths;
    finding.worst = std::max(finding.worst, std::fabs(error) / allowance);
    if (std::fabs(error) > allowance) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << ": applied " << in
         << " decayed " << watch.decayed << " harvested " << watch.harvested << " left " << end.paths << " pools "
         << watch.start.pools << "->" << end.pools << " error " << error << "\n";
      fail(os.str());
    }
  }
  return true;
}

void after_step(const char* step) {
  const std::string name(step);
  const int j = CUR_HRU;
  if (watch.open && traps(name)) {
    const double trapped = watch.step_start - total(account(j));
    watch.trapped += trapped;
    if (trapped < -1e-9) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " " << name
         << ": trapping added " << -trapped << " kg/ha of pesticide\n";
      fail(os.str());
    }
  }
  // A continuous application is an input, measured as it lands.
  if (watch.open && name == "CONAPPLY") {
    const double added = total(account(j)) - watch.step_start;
    watch.applied += added;
    if (added < -1e-9) fail("continuous application took pesticide away\n");
  }
  if (watch.open && !decaying(name) && !traps(name) && name != "CONAPPLY") {
    const double c = total(account(j)) - any_step_start;
    if (c != 0.0) step_changes[name] += c;
  }
  if (name == "VARINIT") {
    watch = DayWatch{};
    watch.open = true;
    watch.start = account(j);
    // The day's paths start empty: what the reset left is no load of today.
    watch.start.paths = 0.0;
  } else if (decaying(name)) {
    watch.decayed += watch.step_start - total(account(j));
  } else if (name == "PESTLCH" && CUR_YEAR == leak_year && DAY_OF_YEAR >= leak_day &&
             leaked_day == 0) {
    for (int k = 1; k <= pesticides(); ++k)
      if (SOL_PST(k, j, 1) > 0.02f) {
        SOL_PST(k, j, 1) -= 0.01f;
        leaked_hru = j;
        leaked_day = DAY_OF_YEAR;
        break;
      }
  }
}

#endif

#ifdef OKAV_CHECKED
Finding run_with_watch(const std::string& variant) {
  finding = Finding{};
  watch = DayWatch{};
  management_step_probe = before_management;
  okav_test::run_sample_with_step_probes("pesticide_balance", variant, before_step, after_step);
  management_step_probe = nullptr;
  return finding;
}
#endif

TEST(PesticideBalance, FindsPesticideLostOnOneHruDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  leak_day = 100;
  leak_year = 2002;
  leaked_day = 0;
  const Finding f = run_with_watch("");
  leak_year = 0;
  ASSERT_GT(leaked_day, 0);
  EXPECT_EQ(f.failures, 1) << f.first_failures;
  EXPECT_NE(f.first_failures.find("year 2002 day " + std::to_string(leaked_day) + " HRU " +
                                  std::to_string(leaked_hru) + ":"),
            std::string::npos)
      << f.first_failures;
#endif
}

TEST(PesticideBalance, EveryHruDayOfTheSampleAndItsVariantsKeepsItsPesticide) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  for (const char* variant : {"", "measured", "subdaily"}) {
    SCOPED_TRACE(variant);
    const Finding f = run_with_watch(variant);
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    for (const auto& [n, c] : step_changes) std::printf("  step %s changed the account by %.6g\n", n.c_str(), c);
    step_changes.clear();
    EXPECT_EQ(f.application_failures, 0);
    // The corn's atrazine is applied, decays and leaves in runoff.
    EXPECT_GT(f.applications, 0);
    EXPECT_GT(f.applied, 0.0);
    EXPECT_GT(f.decayed, 0.0);
    EXPECT_GT(f.left, 0.0);
    std::printf("[%s] %d HRU-days, %d applications: applied %.4f, decayed %.4f, harvested %.3g, "
                "trapped %.3g, left %.5f kg/ha (summed over HRUs); worst %.3g of the allowance\n",
                variant, f.hru_days, f.applications, f.applied, f.decayed, f.harvested, f.trapped,
                f.left, f.worst);
  }
#endif
}

}  // namespace
