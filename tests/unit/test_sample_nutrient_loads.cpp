// Nutrients carried off the land on the sample watershed through its first
// year: on every HRU day the soil loses exactly what the water and the
// sediment carry away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Tally for one HRU. The _off counts and negative must end at zero; the counts of days with a load
// are later summed over the HRUs, to prove that the balances were not met merely because nothing
// moved. The doubles add up the loads in kg/ha.
struct Days {
  int nitrate_off = 0, solp_off = 0, sed_n_off = 0, sed_p_off = 0, negative = 0;
  int runoff_nitrate = 0, leached_nitrate = 0, sediment_n = 0, sediment_p = 0;
  double surqno3 = 0.0, percn = 0.0, sedorgn = 0.0, sedp = 0.0;
};

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
float profile(const Array2<float>& pool, int j) {
  float sum = 0.0f;
  for (int l = 1; l <= SOL_NLY(j); ++l) sum += pool(l, j);
  return sum;
}
// Top layer only, as is layer1_p: the sediment loads are balanced against layer 1, not the whole
// profile.
float organic_n(int j) { return SOL_ORGN(1, j) + SOL_AORGN(1, j) + SOL_FON(1, j); }
float layer1_p(int j) {
  return SOL_ORGP(1, j) + SOL_FOP(1, j) + SOL_MP(1, j) + SOL_ACTP(1, j) + SOL_STAP(1, j);
}
// The tolerance grows with the pool, since rounding in the difference of two large floats follows
// their size and not the loss. A pool of 100 allows 2e-4 + 1e-5 = 2.1e-4.
bool off(float loss, float load, float scale) {
  return std::fabs(loss - load) > 2e-6f * scale + 1e-5f;
}
#endif

TEST(SampleWatershedNutrientLoads, SoilLosesWhatWaterAndSedimentCarryAway) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_nutrient_loads");
  dir.copy_sample();
  dir.enter();
  reset_state();
  // Static because the probe lambda captures nothing. They outlive the test body, so they are
  // reset by hand before the run.
  static std::map<int, Days> seen;
  static float before_no3, before_solp, before_n, before_p;
  static bool sediment_p_pending;
  static bool solp_pending;
  seen.clear();
  sediment_p_pending = false;
  solp_pending = false;
  // The probe sees the state before the named step acts, so a step's loss is measured at a later
  // step's call: ORGN stores the nitrogen pool and PSED compares it.
  hru_day_step_probe = [](const char* step) {
    if (YEAR_INDEX != 1) return true;
    const int j = CUR_HRU;
    Days& d = seen[j];
    const std::string s(step);
    if (s == "ORGN") {
      before_n = organic_n(j);
    } else if (s == "PSED") {
      if (off(before_n - organic_n(j), SEDORGN(j), before_n)) ++d.sed_n_off;
      if (SEDORGN(j) > 0.0f) ++d.sediment_n;
      d.sedorgn += static_cast<double>(SEDORGN(j));
      before_p = layer1_p(j);
      // Lets NRAIN close only a balance that PSED opened, never one against a stale before_p.
      sediment_p_pending = true;
    } else if (s == "NRAIN" && sediment_p_pending) {
      sediment_p_pending = false;
      const float loads = SEDORGP(j) + SEDMINPA(j) + SEDMINPS(j);
      if (off(before_p - layer1_p(j), loads, before_p)) ++d.sed_p_off;
      if (loads > 0.0f) ++d.sediment_p;
      d.sedp += static_cast<double>(loads);
    } else if (s == "NLCH") {
      before_no3 = profile(SOL_NO3, j);
    } else if (s == "SOLP") {
      // LATNO3 is already cut by this fraction, so dividing by what remains restores the amount
      // that left the soil. With DIS_STREAM at 30, removed is 0.5677 and a LATNO3 of 1 stands for
      // about 2.31.
      float removed = std::clamp((2.18f * DIS_STREAM(j) - 8.63f) / 100.0f, 0.0f, 1.0f);
      const float loads = SURQNO3(j) + TILENO3(j) + PERCN(j) + LATNO3(j) / (1.0f - removed);
      // Near full removal the division loses its meaning (at 1 it divides by zero), so that day's
      // balance is skipped.
      if (removed < 0.99f && off(before_no3 - profile(SOL_NO3, j), loads, before_no3)) ++d.nitrate_off;
      for (int l = 1; l <= SOL_NLY(j); ++l)
        if (SOL_NO3(l, j) < 0.0f) ++d.negative;
      if (SURQNO3(j) > 0.0f) ++d.runoff_nitrate;
      if (PERCN(j) > 0.0f) ++d.leached_nitrate;
      d.surqno3 += static_cast<double>(SURQNO3(j));
      d.percn += static_cast<double>(PERCN(j));
      before_solp = profile(SOL_SOLP, j);
      solp_pending = true;
    } else if (solp_pending && (s == "BACTERIA" || s == "URBAN" || s == "URBANHR" ||
                                s == "LATSED" || s == "GWNUTR")) {
      // The first step after the phosphorus step (the bacteria step, or the
      // next one where the day leaves that out).
      solp_pending = false;
      // Without tile flow out of a layer above the bottom one, the profile
      // loses the runoff's phosphorus only (and its leached phosphorus when it
      // has a single layer).
      const int n = SOL_NLY(j);
      const bool tile = LDRAIN(j) >= 2 && LDRAIN(j) <= n - 1 && LDRAIN(j) != I_SEP(j) && QTILE_DAY > 0.0f;
      const float loss = before_solp - profile(SOL_SOLP, j);
      const float loads = SURQSOLP(j) + (n == 1 ? PERCP(j) : 0.0f);
      // Tile flow takes phosphorus that loads does not include, so only a lower bound holds then:
      // a loss of 0.05 against loads of 0.02 passes with tile flow.
      if (tile ? loss < loads - 1e-5f : off(loss, loads, before_solp)) ++d.solp_off;
      for (int l = 1; l <= n; ++l)
        if (SOL_SOLP(l, j) < 0.0f) ++d.negative;
    }
    return true;
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  // Detached before the assertions, because a failing ASSERT returns at once and would leave the
  // probe installed for later tests.
  hru_day_step_probe = nullptr;
  reset_state();
  EXPECT_EQ(status, 0);
  // An empty map would let the loop below pass without checking anything.
  ASSERT_FALSE(seen.empty());
  int runoff_nitrate = 0, leached = 0, sediment_n = 0, sediment_p = 0;
  for (const auto& [h, d] : seen) {
    std::printf("HRU %d: nitrate %.3f kg/ha in runoff, %.3f leached; on sediment %.3f kg N/ha, %.3f kg P/ha\n",
                h, d.surqno3, d.percn, d.sedorgn, d.sedp);
    EXPECT_EQ(d.nitrate_off, 0) << "HRU " << h;
    EXPECT_EQ(d.solp_off, 0) << "HRU " << h;
    EXPECT_EQ(d.sed_n_off, 0) << "HRU " << h;
    EXPECT_EQ(d.sed_p_off, 0) << "HRU " << h;
    EXPECT_EQ(d.negative, 0) << "HRU " << h;
    runoff_nitrate += d.runoff_nitrate;
    leached += d.leached_nitrate;
    sediment_n += d.sediment_n;
    sediment_p += d.sediment_p;
  }
  // Summed over the HRUs, since a single one may have no such day.
  EXPECT_GT(runoff_nitrate, 0);
  EXPECT_GT(leached, 0);
  EXPECT_GT(sediment_n, 0);
  EXPECT_GT(sediment_p, 0);
#endif
}

}  // namespace
