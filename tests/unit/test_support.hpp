// Set-up shared by the unit tests: a small model state sized by a set of
// capacities, and a scratch directory of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/fatal.hpp"
#include "state/capacities.hpp"
#include "state/registry.hpp"

namespace okav_test {

// Every capacity of the model state. The defaults give the smallest state
// that most readers run in: one of each object, three years, two sub-daily
// steps, two crop-sequence slots, no septic database and no sibling-model
// series. Override fields with designated initialisers, in declaration
// order: allocate_state({.hru = 3, .gage = 15}).
struct Capacities {
  int hru = 1;           // HRU_MAX
  int subbasin = 1;      // SUBBASIN_MAX
  int reach = 1;         // REACH_MAX
  int reservoir = 1;     // RESERVOIR_MAX
  int routing_unit = 1;  // ROUTING_UNIT_MAX
  int hyd_store = 1;     // HYD_STORE_MAX
  int layer = 1;         // LAYER_MAX
  int year = 3;          // YEAR_MAX
  int steps = 2;         // STEPS_PER_DAY
  int crop_seq = 2;      // CROP_SEQ_MAX
  int mgt_ops = 1;       // MGT_OPS_MAX
  int pest_use = 1;      // PEST_USE_MAX
  int gage = 1;          // GAGE_MAX
  int plant_db = 1;      // PLANT_DB_MAX
  int urban_db = 1;      // URBAN_DB_MAX
  int fert_db = 1;       // FERT_DB_MAX
  int pest_db = 1;       // PEST_DB_MAX
  int till_db = 1;       // TILL_DB_MAX
  int septic_db = 0;     // SEPTIC_DB_MAX
  int rechour = 1;       // RECHOUR_MAX
  int recday = 1;        // RECDAY_MAX
  int recmon = 1;        // RECMON_MAX
  int recyear = 1;       // RECYEAR_MAX
  int reccnst = 1;       // RECCNST_MAX
  int ulvo = 0;          // ULVO_REC_MAX
};

// Sets every capacity scalar of the state; allocates nothing.
inline void set_capacities(const Capacities& c) {
  using namespace okav;
  HRU_MAX = c.hru;
  SUBBASIN_MAX = c.subbasin;
  REACH_MAX = c.reach;
  RESERVOIR_MAX = c.reservoir;
  ROUTING_UNIT_MAX = c.routing_unit;
  HYD_STORE_MAX = c.hyd_store;
  LAYER_MAX = c.layer;
  YEAR_MAX = c.year;
  STEPS_PER_DAY = c.steps;
  CROP_SEQ_MAX = c.crop_seq;
  MGT_OPS_MAX = c.mgt_ops;
  PEST_USE_MAX = c.pest_use;
  GAGE_MAX = c.gage;
  PLANT_DB_MAX = c.plant_db;
  URBAN_DB_MAX = c.urban_db;
  FERT_DB_MAX = c.fert_db;
  PEST_DB_MAX = c.pest_db;
  TILL_DB_MAX = c.till_db;
  SEPTIC_DB_MAX = c.septic_db;
  RECHOUR_MAX = c.rechour;
  RECDAY_MAX = c.recday;
  RECMON_MAX = c.recmon;
  RECYEAR_MAX = c.recyear;
  RECCNST_MAX = c.reccnst;
  ULVO_REC_MAX = c.ulvo;
}

// Sets the capacities and allocates and clears the state as start-up does.
inline void allocate_state(const Capacities& c) {
  set_capacities(c);
  okav::ALLOCATE_PARMS();
}

// Runs `read`, which must end the run (with fatal errors thrown, as the
// reader tests set them), and returns the run's message.
template <class F>
std::string fatal_message(F read) {
  try {
    read();
  } catch (const okav::FatalError& e) {
    return e.message;
  }
  ADD_FAILURE() << "the run did not end";
  return {};
}

// A directory of the test's own under the system temporary directory, named
// after the process, the running test and a counter, so that tests run in
// parallel (one process each) or one after another never share one. The
// destructor restores the working directory found at construction and
// removes the directory with everything in it.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag = "scratch") : home_(std::filesystem::current_path()) {
    static int counter = 0;
    std::string test = "notest";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
      test = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& ch : test)  // parameterised tests have '/' in their names
      if (ch == '/') ch = '_';
    const std::string stem = "okav_" + tag + "_" + std::to_string(::getpid()) + "_" + test + "_";
    // A directory left by an earlier process of the same id is not reused.
    do {
      path_ = std::filesystem::temp_directory_path() / (stem + std::to_string(++counter));
    } while (!std::filesystem::create_directory(path_));
  }
  ~ScratchDir() {
    std::error_code ec;
    std::filesystem::current_path(home_, ec);
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  // Copies a fixture file into the directory under its own name, or the
  // contents of a fixture directory (recursively, following symbolic links
  // unless the options say otherwise).
  ScratchDir& copy(const std::filesystem::path& from,
                   std::filesystem::copy_options options =
                       std::filesystem::copy_options::recursive) {
    if (std::filesystem::is_directory(from))
      std::filesystem::copy(from, path_, options);
    else
      std::filesystem::copy_file(from, path_ / from.filename());
    return *this;
  }
#ifdef OKAV_EXAMPLES
  // Copies the sample watershed with its variants, whose shared inputs stay
  // links to the main sample's files.
  ScratchDir& copy_sample() {
    return copy(OKAV_EXAMPLES, std::filesystem::copy_options::recursive |
                                   std::filesystem::copy_options::copy_symlinks);
  }
#endif
  // Makes the directory the working directory.
  ScratchDir& enter() {
    std::filesystem::current_path(path_);
    return *this;
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path home_;
  std::filesystem::path path_;
};

// Sets every element of the numeric state item `name` to a non-zero value
// (reals to `real`, integers to `integer`), wherever its elements lie.
inline void spoil(const char* name, float real = 5.5f, int integer = 5) {
  const okav::ItemInfo* it = okav::state_registry().find(name);
  ASSERT_NE(it, nullptr) << name;
  ASSERT_GT(it->count, 0u) << name;
  for (std::size_t k = 0; k < it->count; ++k) {
    void* p = okav::item_element(*it, k);
    if (it->type == okav::ElemType::Real) std::memcpy(p, &real, sizeof real);
    else if (it->type == okav::ElemType::Int) std::memcpy(p, &integer, sizeof integer);
  }
}

}  // namespace okav_test
