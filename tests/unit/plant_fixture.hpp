// Set-up shared by the plant-growth tests: one subbasin with two HRUs of
// four soil layers (bottoms at 10, 300, 600 and 1000 mm), two plant types,
// HRU 1 current, and floating-point traps on as in a run.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

struct PlantDay : ::testing::Test {
  void SetUp() override {
    okav::reset_state();
    allocate_state({.hru = 2, .subbasin = 1, .layer = 4, .plant_db = 2});
    using namespace okav;
    HRU_COUNT = 2;
    SUBBASIN_COUNT = 1;
    CUR_HRU = 1;
    for (int j = 1; j <= 2; ++j) {
      HRU_SUB(j) = 1;
      IDPLT(j) = 1;
      IGRO(j) = 1;
      ICR(j) = 1;
      HRU_DAFR(j) = 0.5f;
      SOL_NLY(j) = 4;
      const float z[] = {10.0f, 300.0f, 600.0f, 1000.0f};
      for (int l = 1; l <= 4; ++l) SOL_Z(l, j) = z[l - 1];
    }
    N_UPTAKE_DIST = 20.0f;
    N_UPTAKE_NORM = 1.0f - std::exp(-20.0f);
    P_UPTAKE_DIST = 20.0f;
    P_UPTAKE_NORM = 1.0f - std::exp(-20.0f);
    WATER_UPTAKE_DIST = 10.0f;
    WATER_UPTAKE_NORM = 1.0f - std::exp(-10.0f);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    okav::reset_state();
  }
};

}  // namespace okav_test
