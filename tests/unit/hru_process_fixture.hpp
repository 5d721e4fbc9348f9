// Set-up shared by the tests of the evaporation, soil-temperature, water-table
// and groundwater steps: one subbasin with one HRU (the current one), three
// soil layers, two pesticides in use, and floating-point traps on as in a
// run. Each test sets by hand the state the step reads.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>

#include "land/hru_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

struct HruProcess : ::testing::Test {
  void SetUp() override {
    okav::reset_state();
    allocate_state({.hru = 1, .subbasin = 1, .layer = 3, .pest_use = 2, .plant_db = 1, .pest_db = 2});
    okav::HRU_COUNT = 1;
    okav::SUBBASIN_COUNT = 1;
    okav::HRU_SUB(1) = 1;
    okav::CUR_HRU = 1;
    okav::HRU_DAFR(1) = 1.0f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    okav::reset_state();
  }
};

}  // namespace okav_test
