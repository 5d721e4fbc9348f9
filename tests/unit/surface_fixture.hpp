// Set-up shared by the tests of the surface day: one HRU in one subbasin
// with three soil layers, 24 sub-daily steps, one plant and one urban type,
// the state set by hand; floating-point traps on and run-ending errors
// thrown, as a run would end on them.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>

#include "base/fatal.hpp"
#include "land/surface_steps.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

struct SurfaceDay : ::testing::Test {
  void SetUp() override {
    okav::reset_state();
    allocate_state({.hru = 1, .subbasin = 1, .layer = 3, .steps = 24});
    okav::HRU_COUNT = 1;
    okav::SUBBASIN_COUNT = 1;
    okav::HRU_SUB(1) = 1;
    okav::CUR_HRU = 1;
    okav::HRU_KM(1) = 1.0f;
    okav::STEPS_PER_DAY = 0;
    okav::TIME_STEP_OPTION = 0;
    okav::set_fatal_throws(true);
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    okav::set_fatal_throws(false);
    okav::reset_state();
  }

  // Sub-daily rain of `steps` steps of `minutes` each; the day's total goes
  // to PRECIP_DAY and SUBP as the HRU's daily reset leaves them.
  static void subdaily(int option, int minutes, int steps) {
    okav::TIME_STEP_OPTION = option;
    okav::TIME_STEP_MINUTES = minutes;
    okav::STEPS_PER_DAY = steps;
  }
  static float step_sum() {
    float s = 0.0f;
    for (int k = 1; k <= okav::PRECIPDT.ubound(1); ++k) s += okav::PRECIPDT(k);
    return s;
  }
};

}  // namespace okav_test
