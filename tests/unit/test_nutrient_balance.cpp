// The land phase keeps its nitrogen and phosphorus step by step: over every
// HRU-day of the sample watershed and its variants, each routine of the HRU
// day that only moves nutrients between the HRU's pools and the day's paths
// out (mineralisation and immobilisation, nitrification, leaching, uptake and
// growth with the legumes' fixation counted in, leaf fall and dormancy, the sediment-bound loads,
// phosphorus sorption, evaporation carrying nitrate up, the runoff and
// subsurface lags, ponds and filters) leaves their sum unchanged, within
// 1e-4 of what it moved and the rounding of the pools.
// The routines that bring nutrients in or take them out of the land phase
// (fertiliser, manure, grazing and harvest in the operations;
// volatilisation; rain and deposition; septic effluent; the
// aquifer's recharge, decay and groundwater loads; what filter strips,
// buffers, grassed waterways and BMPs trap from the runoff, which may never
// be negative; the share of the
// lateral flow's nitrate removed on its way to the stream, worked out from
// the HRU's distance to it) are listed apart with
// what they brought and took over the run, so the budget of every HRU-day
// is in = out + the change of every pool. The septic biozone's gain on a
// working day is checked against the day's effluent loads (its
// denitrification is a path of the day).
// Pools: the soil layers' nitrate, ammonium, stable and active humus,
// fresh residue and manure nitrogen, and their soluble, active, stable,
// humus, fresh and manure phosphorus; the plant's nitrogen and phosphorus;
// the shallow aquifer's nitrate; the surface-runoff and subsurface lag
// stores. Paths of the day: nitrate in surface runoff, lateral and tile flow
// and groundwater, nitrate percolated below the profile, organic nitrogen
// and phosphorus with sediment, soluble phosphorus in runoff and
// groundwater, mineral phosphorus on sediment, and denitrification.
// The state is read through the subbasin day's step probe; the program runs
// unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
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
double nitrogen_pools(int j) {
  double n = 0.0;
  for (int l = 1; l <= SOL_NLY(j); ++l)
    n += double(SOL_NO3(l, j)) + double(SOL_NH3(l, j)) + double(SOL_ORGN(l, j)) +
         double(SOL_AORGN(l, j)) + double(SOL_FON(l, j)) + double(SOL_MN(l, j));
  n += double(PLANTN(j)) + double(SHALLST_N(j)) + double(SURF_BS(3, j)) + double(SURF_BS(5, j)) +
       double(BSS(2, j)) + double(BSS(4, j));
  return n;
}
double nitrogen_paths(int j) {
  return double(SURQNO3(j)) + double(SEDORGN(j)) + double(LATNO3(j)) + double(TILENO3(j)) +
         double(NO3GW(j)) + double(PERCN(j)) + double(DENITRIF_DAY);
}
double phosphorus_pools(int j) {
  double p = 0.0;
  for (int l = 1; l <= SOL_NLY(j); ++l)
    p += double(SOL_ORGP(l, j)) + double(SOL_FOP(l, j)) + double(SOL_SOLP(l, j)) +
         double(SOL_ACTP(l, j)) + double(SOL_STAP(l, j)) + double(SOL_MP(l, j));
  p += double(PLANTP(j)) + double(SURF_BS(4, j)) + double(SURF_BS(6, j)) + double(SURF_BS(7, j)) +
       double(SURF_BS(8, j));
  return p;
}
double phosphorus_paths(int j) {
  return double(SURQSOLP(j)) + double(SEDORGP(j)) + double(SEDMINPA(j)) + double(SEDMINPS(j)) +
         double(MINPGW(j));
}
// The routines that exchange nutrients with the world outside the land
// phase, and the day's boundaries (the reset clears the day's paths).
// The practices that trap part of the runoff's loads (filter strips,
// buffers, grassed waterways, fixed and urban BMPs): what they trap leaves
// the land phase; they may never add any.
bool traps(const std::string& step) {
  return step == "FILTER" || step == "FILTW" || step == "BUFFER" || step == "GRASS_WWAY" ||
         step == "BMPFIXED" || step == "URB_BMP";
}

// Urban runoff quality replaces the impervious share of the day's loads by
// the storm loads of the regression or the wash-off of curb solids, which
// build up on the town's surfaces outside the soil pools. The HRU's
// potholes, ponds and wetlands take loads into pools of their own and give
// them back; the land water-balance check closes their water, sediment and
// nutrients on every day they work.
bool exchanges(const std::string& step) {
  static const char* const names[] = {"VARINIT", "SUMV",    "OPERATN", "CONFERT",  "GRAZE",
                                      "NITVOL",  "NRAIN",   "BIOZONE", "GW_NO3",   "GWNUTR",
                                      "URBAN",   "URBANHR", "POTHOLE", "POTHOLEHR", "WETLAN",
                                      "HRUPOND", "HRUPONDHR"};
  for (const char* n : names)
    if (step == n) return true;
  return false;
}

struct Finding {
  int steps_checked = 0, failures = 0;
  double riparian_removal = 0.0;
  int septic_days = 0;
  double fixed = 0.0;  // fixed by legumes
  double n_trapped = 0.0, p_trapped = 0.0;  // by filter strips, waterways and BMPs  // lateral nitrate removed on its way to the stream
  double worst = 0.0;
  std::map<std::string, double> n_exchanged, p_exchanged;  // net over the run (kg/ha, summed over HRUs)
  std::string first_failures;
};
Finding finding;

double n_before = 0.0, p_before = 0.0, n_pools_before = 0.0, p_pools_before = 0.0;

// A leak put in on purpose: in the leaching step of this HRU-day 0.01 kg/ha
// of the surface layer's nitrate vanishes (year 0 = none).
int leak_hru = 0, leak_day = 0, leak_year = 0;

int septic_state = 0;  // the septic system's state as the biozone step begins

bool before(const char*) {
  const int j = CUR_HRU;
  if (j < 1) return true;
  septic_state = ISEP_OPT(j);
  n_pools_before = nitrogen_pools(j);
  p_pools_before = phosphorus_pools(j);
  n_before = n_pools_before + nitrogen_paths(j);
  p_before = p_pools_before + phosphorus_paths(j);
  return true;
}

void after(const char* s) {
  const int j = CUR_HRU;
  if (j < 1) return;
  const std::string step(s);
  if (step == "NLCH" && j == leak_hru && DAY_OF_YEAR == leak_day && CUR_YEAR == leak_year)
    SOL_NO3(1, j) -= 0.01f;
  const double n_pools = nitrogen_pools(j), p_pools = phosphorus_pools(j);
  double dn = n_pools + nitrogen_paths(j) - n_before;
  // Plant growth moves the soil's nitrogen into the plant and adds what a
  // legume fixes: checked as a moving step once the fixation is counted in.
  if (step == "PLANTMOD") {
    dn -= double(NFIX_DAY);
    finding.fixed += double(NFIX_DAY);
  }
  if (step == "NLCH") {
    // The lateral flow's nitrate loses a share on its way to the stream that
    // grows with the HRU's distance to it: a loss of the land phase.
    const double r = std::clamp((2.18 * double(DIS_STREAM(j)) - 8.63) / 100.0, 0.0, 1.0);
    if (r < 1.0) {
      const double lost = double(LATNO3(j)) * r / (1.0 - r);
      dn += lost;
      finding.riparian_removal += lost;
    }
  }
  const double dp = p_pools + phosphorus_paths(j) - p_before;
  // A working septic system brings the day's effluent loads into its
  // biozone; its denitrification is a path of the day. (A failing system's
  // restore empties the biozone's pools: not a load.)
  if (step == "BIOZONE" && septic_state == 1) {
    const int t = ISEP_TYP(j);
    const double to_kg = double(QSTEMM(j)) * 0.01;
    const double n_load = to_kg * (double(SPTNO3CONCS(t)) + double(SPTNO2CONCS(t)) +
                                   double(SPTNH4CONCS(t)) + double(SPTORGNCONCS(t)));
    const double p_load = to_kg * (double(SPTORGPS(t)) + double(SPTMINPS(t)));
    const double allow = 1e-4 * (n_load + p_load) + 8.0 * double(FLT_EPSILON) * (n_pools + p_pools);
    if (std::fabs(dn - n_load) > allow || std::fabs(dp - p_load) > allow) {
      if (++finding.failures <= 10) {
        std::ostringstream os;
        os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j
           << " BIOZONE: effluent loads " << n_load << " N, " << p_load << " P, the biozone gained "
           << dn << " N, " << dp << " P kg/ha\n";
        finding.first_failures += os.str();
      }
    }
    ++finding.septic_days;
  }
  if (traps(step)) {
    finding.n_trapped -= dn;
    finding.p_trapped -= dp;
    const double allow = 8.0 * double(FLT_EPSILON) * (n_pools + p_pools) + 1e-7;
    if (dn > allow || dp > allow) {
      if (++finding.failures <= 10) {
        std::ostringstream os;
        os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " " << step
           << ": trapping added " << dn << " N, " << dp << " P kg/ha\n";
        finding.first_failures += os.str();
      }
    }
    return;
  }
  if (exchanges(step)) {
    finding.n_exchanged[step] += dn;
    finding.p_exchanged[step] += dp;
    return;
  }
  ++finding.steps_checked;
  // What the step moved (the change of the pools), 1e-4 of it, and the
  // single-precision rounding of the pools it touched.
  const double eps = double(FLT_EPSILON);
  const double n_allow = 1e-4 * std::fabs(n_pools - n_pools_before) + 8.0 * eps * n_pools + 1e-7;
  const double p_allow = 1e-4 * std::fabs(p_pools - p_pools_before) + 8.0 * eps * p_pools + 1e-7;
  finding.worst = std::max({finding.worst, std::fabs(dn) / n_allow, std::fabs(dp) / p_allow});
  if (std::fabs(dn) > n_allow || std::fabs(dp) > p_allow) {
    if (++finding.failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " " << step
         << ": nitrogen changed by " << dn << " kg/ha, phosphorus by " << dp << " kg/ha\n";
      finding.first_failures += os.str();
    }
  }
}
#endif

[[maybe_unused]] Finding run_with_watch(const std::string& variant) {
#ifdef OKAV_CHECKED
  finding = Finding{};
  okav_test::run_sample_with_step_probes("nutrient_balance", variant, before, after);
  return finding;
#else
  (void)variant;
  return Finding{};
#endif
}

TEST(NutrientBalance, FindsNitrateLostOnOneHruDay) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  leak_hru = 5;
  leak_day = 200;
  leak_year = 2002;
  const Finding f = run_with_watch("");
  leak_year = 0;
  EXPECT_EQ(f.failures, 1) << f.first_failures;
  EXPECT_NE(f.first_failures.find("year 2002 day 200 HRU 5 NLCH:"), std::string::npos)
      << f.first_failures;
#endif
}

TEST(NutrientBalance, EveryStepOfEveryHruDayKeepsWhatItOnlyMoves) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  for (const char* variant : {"", "measured", "subdaily"}) {
    SCOPED_TRACE(variant);
    const Finding f = run_with_watch(variant);
    EXPECT_GT(f.steps_checked, 100000);
    EXPECT_EQ(f.failures, 0) << f.first_failures;
    // Fertiliser and manure, rain and the septic effluent bring nitrogen in.
    EXPECT_GT(f.n_exchanged.at("NRAIN"), 0.0);
    EXPECT_GT(f.n_exchanged.at("BIOZONE"), 0.0);
    EXPECT_GT(f.septic_days, 300);
    EXPECT_GT(f.fixed, 0.0);  // the soybean fixes nitrogen
    std::printf("[%s] %d steps checked; worst %.3g of the allowance; lateral nitrate removed on "
                "its way to the stream %.4f kg/ha, fixed %.4f kg/ha, trapped by filters, "
                "waterways and BMPs %.4f N %.4f P kg/ha\n",
                variant, f.steps_checked, f.worst, f.riparian_removal, f.fixed, f.n_trapped,
                f.p_trapped);
    for (const auto& [step, n] : f.n_exchanged)
      std::printf("  %-10s nitrogen %12.4f phosphorus %12.4f kg/ha (summed over HRUs)\n",
                  step.c_str(), n, f.p_exchanged.at(step));
  }
#endif
}

}  // namespace
