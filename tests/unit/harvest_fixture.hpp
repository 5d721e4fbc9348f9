// Set-up shared by the harvest and kill tests: HRU 1 of a one-HRU
// watershed (the whole of it) with two soil layers, bottoms at 106 and
// 1000 mm, whose roots reach 1000 mm so that 0.6 of them lie in layer 1;
// plant 1 of the database on it, past the warm-up year, one pesticide in
// use, floating-point traps on as in a run.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>
#include <vector>

#include "land/management/harvest.hpp"
#include "land/management/operations.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

struct Harvest : ::testing::Test {
  void SetUp() override {
    okav::reset_state();
    allocate_state({.hru = 1, .layer = 2, .pest_use = 1, .plant_db = 2});
    using namespace okav;
    HRU_COUNT = 1;
    CUR_HRU = 1;
    IDPLT(1) = 1;
    IGRO(1) = 1;
    ICR(1) = 1;
    HRU_DAFR(1) = 1.0f;
    SOL_NLY(1) = 2;
    SOL_Z(1, 1) = 105.97f;
    SOL_Z(2, 1) = 1000.0f;
    STSOL_RD(1) = 1000.0f;
    PEST_USED_COUNT = 1;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    okav::reset_state();
  }

  // The root shares of the layers as the operations will find them.
  static std::vector<float> root_shares() {
    using namespace okav;
    ROOTFR();
    std::vector<float> f = {0.0f, RTFR(1), RTFR(2)};
    RTFR = 0.0f;
    return f;
  }

  // Nitrogen and phosphorus of plant, soil organic pools and removed yield
  // (the HRU is the whole watershed).
  static float nitrogen() {
    using namespace okav;
    return PLANTN(1) + SOL_FON(1, 1) + SOL_FON(2, 1) + WSHD_N_REMOVED;
  }
  static float phosphorus() {
    using namespace okav;
    return PLANTP(1) + SOL_FOP(1, 1) + SOL_FOP(2, 1) + WSHD_P_REMOVED;
  }
  static bool root_shares_clear() {
    for (int l = 1; l <= okav::RTFR.ubound(1); ++l)
      if (okav::RTFR(l) != 0.0f) return false;
    return true;
  }
};

}  // namespace okav_test
