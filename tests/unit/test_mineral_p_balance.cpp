// The soil's mineral phosphorus pools on the sample watershed, step by step
// of every HRU day: what the steps that move phosphorus between the labile,
// active and stable pools (the mineral phosphorus equilibrium and a working
// septic system's biozone) change in each pool is what they book in the
// day's labile-to-active and active-to-stable flows, which the HRU records
// and the watershed totals carry.  So the records show the net flow between
// the pools, on the drain-field HRU too.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "sample_probe_run.hpp"
#include "state/modparm.hpp"

using namespace okav;

namespace {
#ifdef OKAV_CHECKED

struct Pools {
  double labile = 0.0, active = 0.0, stable = 0.0;
};
Pools pools(int j) {
  Pools p;
  for (int l = 1; l <= SOL_NLY(j); ++l) {
    p.labile += double(SOL_SOLP(l, j));
    p.active += double(SOL_ACTP(l, j));
    p.stable += double(SOL_STAP(l, j));
  }
  return p;
}

struct Finding {
  int steps = 0, septic_days = 0, failures = 0;
  double sorbed = 0.0;         // booked by the biozone, labile to active (kg/ha)
  double booked_wshd = 0.0;    // the same weighted by the HRUs' shares of the watershed
  std::string first_failures;
};
Finding finding;

Pools before_pools;
double lab_act0 = 0.0, act_sta0 = 0.0, wshd0 = 0.0;
bool septic_working = false;

bool moves_mineral_p(const std::string& step) {
  return step == "PMINRL" || step == "PMINRL2" || step == "BIOZONE";
}

bool before(const char* s) {
  const int j = CUR_HRU;
  if (j < 1 || !moves_mineral_p(s)) return true;
  before_pools = pools(j);
  lab_act0 = double(LAB_TO_ACT_P_DAY);
  act_sta0 = double(ACT_TO_STA_P_DAY);
  wshd0 = double(WSHD_ACT_SOL_P_FLOW);
  septic_working = ISEP_OPT(j) == 1;
  return true;
}

void after(const char* s) {
  const int j = CUR_HRU;
  const std::string step(s);
  if (j < 1 || !moves_mineral_p(step)) return;
  // A failing system's restore empties the biozone: no move between pools.
  if (step == "BIOZONE" && !septic_working) return;
  const Pools now = pools(j);
  const double la = double(LAB_TO_ACT_P_DAY) - lab_act0;
  const double as = double(ACT_TO_STA_P_DAY) - act_sta0;
  const double d_lab = now.labile - before_pools.labile;
  const double d_act = now.active - before_pools.active;
  const double d_sta = now.stable - before_pools.stable;
  // What the step moves into the pools from outside them: the mineral
  // phosphorus of the septic effluent.
  double received = 0.0;
  if (step == "BIOZONE") {
    received = double(QSTEMM(j)) * 0.01 * double(SPTMINPS(ISEP_TYP(j)));
    finding.sorbed += la;
    finding.booked_wshd += double(WSHD_ACT_SOL_P_FLOW) - wshd0;
    ++finding.septic_days;
  }
  ++finding.steps;
  const double eps = double(FLT_EPSILON);
  const double allow = 8.0 * eps * (now.labile + now.active + now.stable) +
                       1e-4 * (std::fabs(la) + std::fabs(as)) + 1e-7;
  const double miss_lab = d_lab - (received - la);
  const double miss_act = d_act - (la - as);
  const double miss_sta = d_sta - as;
  if (std::fabs(miss_lab) > allow || std::fabs(miss_act) > allow ||
      std::fabs(miss_sta) > allow) {
    if (++finding.failures <= 10) {
      std::ostringstream os;
      os << "year " << CUR_YEAR << " day " << DAY_OF_YEAR << " HRU " << j << " " << step
         << ": labile, active, stable changed by " << d_lab << ", " << d_act << ", " << d_sta
         << " kg/ha; booked labile to active " << la << ", active to stable " << as << "\n";
      finding.first_failures += os.str();
    }
  }
}

// The sample under the dynamic sorption model of mineral phosphorus.
void dynamic_p_model() {
  okav_test::replace_in_input("basins.bsn", "               1    | PMIN_MODEL_FLAG",
                              "               0    | PMIN_MODEL_FLAG");
}
#endif

TEST(MineralPBalance, EveryMoveBetweenThePoolsIsBooked) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  for (const bool dynamic : {false, true}) {
    SCOPED_TRACE(dynamic ? "dynamic sorption" : "fixed availability index");
    finding = Finding{};
    okav_test::run_sample_with_step_probes("mineral_p_balance", "", before, after,
                                           dynamic ? dynamic_p_model : nullptr);
    std::printf("%d steps checked, %d septic days; the biozone sorbed %.4f kg/ha\n",
                finding.steps, finding.septic_days, finding.sorbed);
    EXPECT_GT(finding.steps, 10000);
    EXPECT_GT(finding.septic_days, 300);
    EXPECT_EQ(finding.failures, 0) << finding.first_failures;
    // The drain field's sorption runs and joins the watershed total by the
    // HRU's share of the watershed.
    EXPECT_GT(finding.sorbed, 1.0);
    EXPECT_GT(finding.booked_wshd, 0.0);
  }
#endif
}

}  // namespace
