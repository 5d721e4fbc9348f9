// Shared set-up of the reference-database reader tests: capacities, state
// allocation, small input files written into a scratch directory, and the
// fixed-column layout helpers used to build records.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "driver/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "input/db_reader_tables.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

namespace okav::dbtest {

struct Caps {
  int plant = 1, till = 1, pest = 1, fert = 1, urban = 1, septic = 0;
};

class DbTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    dir_ =
        std::filesystem::path(::testing::TempDir()) /
        ("okav_db_" + std::to_string(::getpid()) + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    cwd_ = std::filesystem::current_path();
  }
  void TearDown() override {
    io::close_input_units();
    std::filesystem::current_path(cwd_);
    reset_state();
    set_fatal_throws(false);
    std::filesystem::remove_all(dir_);
  }

  // Sets every capacity (the databases' as given, the others to 1) and
  // allocates the model state.
  void allocate(const Caps& c) {
    HRU_MAX = SUBBASIN_MAX = REACH_MAX = RESERVOIR_MAX = ROUTING_UNIT_MAX = HYD_STORE_MAX = 1;
    LAYER_MAX = YEAR_MAX = STEPS_PER_DAY = CROP_SEQ_MAX = MGT_OPS_MAX = PEST_USE_MAX = 1;
    GAGE_MAX = RECHOUR_MAX = RECDAY_MAX = RECMON_MAX = RECYEAR_MAX = RECCNST_MAX = 1;
    ULVO_REC_MAX = 0;
    PLANT_DB_MAX = c.plant;
    TILL_DB_MAX = c.till;
    PEST_DB_MAX = c.pest;
    FERT_DB_MAX = c.fert;
    URBAN_DB_MAX = c.urban;
    SEPTIC_DB_MAX = c.septic;
    ALLOCATE_PARMS();
    ROUTED_PEST = 0;
    ROUTED_PEST_SOLUBILITY = 0.0f;
    RESIDUE_DECAY_COEF = 0.0f;
    SEPTIC_DB_NAME = "";
  }

  // Writes `text` to a file of the scratch directory and returns its path.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Writes the file and opens it into `unit` as the control-file reader does.
  void open_unit(io::InFile& unit, const std::string& name, const std::string& text) {
    ASSERT_TRUE(unit.open(write(name, text)));
  }
  std::string missing_path(const std::string& name) const { return (dir_ / name).string(); }

  std::filesystem::path dir_;
  std::filesystem::path cwd_;
};

// Runs `read` and returns the message of the fatal error it must raise.
template <class F>
std::string fatal_message(F read) {
  try {
    read();
  } catch (const FatalError& e) {
    return e.message;
  }
  ADD_FAILURE() << "the reader did not end the run";
  return {};
}

// Fixed-column field helpers: right-justified numbers, left-justified texts.
inline std::string fnum(double v, int w, int d) {
  char b[64];
  std::snprintf(b, sizeof b, "%*.*f", w, d, v);
  return b;
}
inline std::string inum(long v, int w) {
  char b[64];
  std::snprintf(b, sizeof b, "%*ld", w, v);
  return b;
}
inline std::string rj(const std::string& s, int w) {
  return s.size() >= static_cast<std::size_t>(w) ? s : std::string(w - s.size(), ' ') + s;
}
inline std::string lj(const std::string& s, int w) {
  return s.size() >= static_cast<std::size_t>(w) ? s.substr(0, w)
                                                 : s + std::string(w - s.size(), ' ');
}
inline std::string blanks(int n) { return std::string(n, ' '); }

inline std::string examples(const std::string& name) {
  return std::string(OKAV_EXAMPLES) + "/" + name;
}

}  // namespace okav::dbtest
