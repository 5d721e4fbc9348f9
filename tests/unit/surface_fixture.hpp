// Set-up shared by the tests of the surface day: one HRU in one subbasin
// with three soil layers, 24 sub-daily steps, one plant and one urban type,
// the state set by hand; floating-point traps on and run-ending errors
// thrown, as a run would end on them.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>

#include "base/fatal.hpp"
#include "land/surface/surface_steps.hpp"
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
    okav::CMD_NUM1 = 1;  // the HRU's subbasin, as the subbasin command sets it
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
  // The same snow parameters in every band: snowfall below 0 degC, melt
  // above 0.5 degC, the pack following the air at once.
  static void band_parameters(float melt_max, float melt_min) {
    for (int b = 1; b <= 10; ++b) {
      okav::SUB_SFTMP(b, 1) = 0.0f;
      okav::SUB_SMTMP(b, 1) = 0.5f;
      okav::SUB_SMFMX(b, 1) = melt_max;
      okav::SUB_SMFMN(b, 1) = melt_min;
      okav::SUB_TIMP(b, 1) = 1.0f;
    }
  }
  // Three bands of 30, 40 and 30 % of subbasin 1; band 4 has no area, so
  // band 5 beyond it is not used.
  static void three_bands() {
    const float elev[] = {500.0f, 800.0f, 1100.0f};
    const float fr[] = {0.3f, 0.4f, 0.3f};
    for (int b = 1; b <= 3; ++b) {
      okav::ELEVB(b, 1) = elev[b - 1];
      okav::ELEVB_FR(b, 1) = fr[b - 1];
    }
    okav::ELEVB(4, 1) = 1400.0f;
    okav::ELEVB_FR(4, 1) = 0.0f;
    okav::ELEVB_FR(5, 1) = 0.2f;
  }
  // The worked three-band day of HRU j (melt factor 4.5): band 1 melts all
  // of its 20 mm, band 2 melts 9 of its 30 mm, band 3 gets 14 mm of snow on
  // its 40 mm; band 4, beyond the bands, holds 5 mm.
  static void three_band_day(int j) {
    using namespace okav;
    SNOEB(1, j) = 20.0f;
    SNOEB(2, j) = 30.0f;
    SNOEB(3, j) = 40.0f;
    SNOEB(4, j) = 5.0f;
    // (mean, maximum, precipitation) of each band
    TAVBAND(1, j) = 4.0f;  TMXBAND(1, j) = 9.0f;  PCPBAND(1, j) = 10.0f;
    TAVBAND(2, j) = 1.0f;  TMXBAND(2, j) = 4.0f;  PCPBAND(2, j) = 12.0f;
    TAVBAND(3, j) = -3.0f; TMXBAND(3, j) = 2.0f;  PCPBAND(3, j) = 14.0f;
    TAVBAND(4, j) = 9.0f;  TMXBAND(4, j) = 15.0f; PCPBAND(4, j) = 16.0f;
  }
  static float step_sum() {
    float s = 0.0f;
    for (int k = 1; k <= okav::PRECIPDT.ubound(1); ++k) s += okav::PRECIPDT(k);
    return s;
  }
};

}  // namespace okav_test
