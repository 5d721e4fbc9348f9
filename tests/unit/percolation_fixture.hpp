// Set-up shared by the soil-water tests: one HRU with a four-layer profile
// (bottoms at 10, 300, 1000 and 2000 mm, all above freezing), one septic
// database entry, and floating-point traps on as in a run.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>

#include "land/hru_day.hpp"
#include "land/soil/percolation.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

struct SoilWater : ::testing::Test {
  static constexpr int j = 1;
  static constexpr int layers = 4;

  void SetUp() override {
    okav::reset_state();
    allocate_state({.layer = 6, .septic_db = 1});
    using namespace okav;
    CUR_HRU = j;
    SOL_NLY(j) = layers;
    const float z[layers] = {10.0f, 300.0f, 1000.0f, 2000.0f};
    const float fc[layers] = {2.0f, 45.0f, 100.0f, 140.0f};
    const float ul[layers] = {4.0f, 90.0f, 180.0f, 260.0f};
    const float k[layers] = {20.0f, 15.0f, 8.0f, 4.0f};
    for (int l = 1; l <= layers; ++l) {
      SOL_Z(l, j) = z[l - 1];
      SOL_FC(l, j) = fc[l - 1];
      SOL_UL(l, j) = ul[l - 1];
      SOL_K(l, j) = k[l - 1];
      SOL_ST(l, j) = fc[l - 1];
      SOL_TMP(l, j) = 10.0f;
    }
    SOL_SUMFC(j) = 287.0f;
    SOL_SUMUL(j) = 534.0f;
    HRU_SLP(j) = 0.05f;
    SLSOIL(j) = 30.0f;
    DEP_IMP(j) = 6000.0f;
    HRU_HA(j) = 10.0f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    okav::reset_state();
  }

  // Drains 1000 mm deep, 15 m apart, of 20 mm radius, carrying at most 50 mm
  // a day, with the layers' own conductivity sideways.
  static void drain_field() {
    using namespace okav;
    DDRAIN(j) = 1000.0f;
    SDRAIN(j) = 15000.0f;
    RE(j) = 20.0f;
    DRAIN_CO(j) = 50.0f;
    LATKSATF(j) = 1.0f;
  }

  // Water held by the profile's layers (mm).
  static float stored() {
    float s = 0.0f;
    for (int l = 1; l <= layers; ++l) s += okav::SOL_ST(l, j);
    return s;
  }
};

}  // namespace okav_test
