// Shared set-up of the run-driver tests: a small allocated state, the
// calendar table, and a recorder of the steps the driver takes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.hpp"
#include "base/fatal.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

// One step of the driver as the probe saw it, with the run position.
struct Step {
  std::string name;
  int year_index, year, day, month, record_month, calendar_day;
  int hru, force_hu, command, code, precip_source;
};

inline std::vector<Step>& recorded_steps() {
  static std::vector<Step> steps;
  return steps;
}

inline void record_step(const char* name) {
  using namespace okav;
  recorded_steps().push_back({name, YEAR_INDEX, CUR_YEAR, DAY_OF_YEAR, CUR_MONTH, RECORD_MONTH,
                              CALENDAR_DAY, CUR_HRU, FORCE_HU_OPS_FLAG, CUR_COMMAND, CMD_CODE,
                              PRECIP_SOURCE_OPTION});
}

inline std::vector<Step> steps_named(const std::string& name) {
  std::vector<Step> out;
  for (const Step& s : recorded_steps())
    if (s.name == name) out.push_back(s);
  return out;
}

// A state with 3 HRU slots, 2 subbasins, a few stores and schedule entries,
// the cumulative day table and the start values the run relies on.
class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace okav;
#ifndef OKAV_CHECKED
    GTEST_SKIP() << "the driver's step probe exists in checked builds only";
#else
    reset_state();
    set_fatal_throws(true);
    allocate_state({.hru = 3, .subbasin = 2, .reach = 3, .routing_unit = 4, .hyd_store = 16, .layer = 4, .year = 7,
                    .steps = 3, .mgt_ops = 4, .pest_use = 2, .plant_db = 3, .ulvo = 1});
    const int ndays[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
    for (int m = 1; m <= 13; ++m) NDAYS(m) = ndays[m - 1];
    LU_UPDATE_NEXT = 1;
    DEPOSITION_FIRST_YEAR_FLAG = 1;
    NOP.fill(1);
    GCYCL();  // the random streams that generated weather draws from, as start-up seeds them
    recorded_steps().clear();
    driver_step_probe = record_step;
#endif
  }
  void TearDown() override {
    using namespace okav;
#ifdef OKAV_CHECKED
    driver_step_probe = nullptr;
#endif
    set_fatal_throws(false);
    reset_state();
  }

  // A run of `years` years from `first_year`, with first and last day.
  static void set_run(int years, int first_year, int begin_day, int end_day) {
    okav::YEARS_TOTAL = years;
    okav::CUR_YEAR = first_year;
    okav::BEGIN_DAY = begin_day;
    okav::END_DAY = end_day;
    okav::PRECIP_SOURCE_OPTION = 2;
  }
};

}  // namespace okav_test
