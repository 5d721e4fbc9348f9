// Set-up shared by the weather-generator tests: a small state with two
// subbasins of one HRU each, hourly sub-daily steps, the streams seeded as at start-up without
// cycling, and floating-point traps on as in a run.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>

#include "land/land.hpp"
#include "land/weather/weather.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

struct WeatherGen : ::testing::Test {
  void SetUp() override {
    okav::reset_state();
    allocate_state({.hru = 2, .subbasin = 2, .steps = 24});
    okav::HRU_COUNT = 2;
    okav::SUBBASIN_COUNT = 2;
    okav::HRU_SUB(1) = 1;
    okav::HRU_SUB(2) = 2;
    okav::CUR_MONTH = 1;
    okav::STEPS_PER_DAY = 24;  // the clearing leaves 0, as before the control file is read
    okav::TIME_STEP_MINUTES = 60;
    okav::RNG_CYCLE_CODE = 0;
    okav::GCYCL();
    // Invalid operations, divisions by zero and overflows end a run.
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    okav::reset_state();
  }
};

// A seed whose next draw is exactly 1.0.
inline constexpr int seed_before_one = 1510662174;

}  // namespace okav_test
