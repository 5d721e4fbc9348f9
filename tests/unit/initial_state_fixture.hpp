// A one-subbasin, two-HRU watershed set by hand for the tests of the derived
// initial state: the state the readers leave once every input is read.
//
// HRU 1: four layers with bottoms at 10, 300, 600 and 1000 mm (a loam over
// a dense clay); HRU 2: two layers at 10 and 500 mm (a sandy loam).  The
// subbasin (10 km2) is split 0.6 / 0.4 between them.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/fatal.hpp"
#include "input/initial_state.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_hru_files_support.hpp"
#include "test_support.hpp"

namespace okav::initest {

struct Layer {
  float z, bd, awc, clay, silt, sand, rock, k, cbn;
};

inline void set_layer(int l, int j, const Layer& v) {
  SOL_Z(l, j) = v.z;
  SOL_BD(l, j) = v.bd;
  SOL_AWC(l, j) = v.awc;
  SOL_CLAY(l, j) = v.clay;
  SOL_SILT(l, j) = v.silt;
  SOL_SAND(l, j) = v.sand;
  SOL_ROCK(l, j) = v.rock;
  SOL_K(l, j) = v.k;
  SOL_CBN(l, j) = v.cbn;
}

class InitialStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 1, .reach = 1, .hyd_store = 4,
                               .layer = 4, .steps = 24, .pest_use = 3, .plant_db = 2,
                               .pest_db = 3});
    PSTFLG.allocate(PEST_DB_MAX);
    set_watershed();
    set_soils();
    set_hrus();
  }
  void TearDown() override {
    PSTFLG.release();
    reset_state();
    set_fatal_throws(false);
  }

  void set_watershed() {
    SUBBASIN_COUNT = 1;
    HRU_COUNT = 2;
    SUB_KM(1) = 10.0f;
    WATERSHED_KM2 = 10.0f;
    HRU1(1) = 1;
    HRUTOT(1) = 2;
    const float fr[2] = {0.6f, 0.4f};
    for (int j = 1; j <= 2; ++j) {
      HRU_SUB(j) = 1;
      HRU_FR(j) = fr[j - 1];
      HRU_KM(j) = SUB_KM(1) * HRU_FR(j);
    }
    CH_N(1, 1) = 0.05f;  // tributary channel
    CH_S(1, 1) = 0.01f;
    SURQ_LAG_COEF = 4.0f;
    P_AVAIL_INDEX = 0.4f;
    ACTIVE_N_FRAC = 0.02f;
    PMIN_MODEL_FLAG = 0;
  }

  void set_soils() {
    SOL_NLY(1) = 4;
    set_layer(1, 1, {10.0f, 1.5f, 0.20f, 20.0f, 40.0f, 35.0f, 10.0f, 20.0f, 2.0f});
    set_layer(2, 1, {300.0f, 1.5f, 0.18f, 20.0f, 40.0f, 40.0f, 5.0f, 20.0f, 2.0f});
    set_layer(3, 1, {600.0f, 2.0f, 0.01f, 40.0f, 30.0f, 30.0f, 0.0f, 2.0f, 0.0f});
    set_layer(4, 1, {1000.0f, 2.0f, 0.30f, 40.0f, 30.0f, 30.0f, 0.0f, 0.5f, 0.0f});
    SOL_CRK(1) = 0.5f;
    USLE_K(1) = 0.3f;
    FFC(1) = 0.6f;

    SOL_NLY(2) = 2;
    set_layer(1, 2, {10.0f, 1.3f, 0.15f, 10.0f, 30.0f, 60.0f, 0.0f, 50.0f, 1.0f});
    set_layer(2, 2, {500.0f, 1.3f, 0.15f, 10.0f, 30.0f, 60.0f, 0.0f, 50.0f, 0.5f});
    SOL_CRK(2) = 0.0f;
    USLE_K(2) = 0.2f;
    FFC(2) = 1.0f;
  }

  void set_hrus() {
    // HRU 1: cropland with drains at 300 mm; HRU 2: open water.
    USLE_P(1) = 0.8f;
    USLE_LS(1) = 1.5f;
    CN2(1) = 75.0f;
    DDRAIN(1) = 300.0f;
    GDRAIN(1) = 24.0f;
    IDPLT(1) = 1;
    BIO_E(1) = 30.0f;
    USLE_P(2) = 1.0f;
    USLE_LS(2) = 1.0f;
    CN2(2) = 35.0f;
    IDPLT(2) = 2;  // BIO_E(2) stays 0: a cover that does not grow
    for (int j = 1; j <= 2; ++j) {
      SLSUBBSN(j) = 50.0f;
      SLSOIL(j) = 50.0f;
      OV_N(j) = 0.1f;
      HRU_SLP(j) = 0.01f;
      CH_L1(j) = 2.0f;  // the subbasin's longest tributary, as stored per HRU
    }
    ALPHA_BF(1) = 0.048f;
    ALPHA_BF(2) = 0.9f;
  }
};

// The message of a run-ending error, as the HRU reader tests take it.
using hrutest::contains;
using hrutest::fatal_message;

}  // namespace okav::initest
