// Set-up shared by the tests of the daily weather: a small watershed whose
// HRUs are given to subbasins by hand, its random streams seeded, and the
// measured-weather files opened from the test fixtures past their headers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "base/fatal.hpp"
#include "io/units.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_input_scratch.hpp"
#include "test_support.hpp"

namespace okav_test {

inline std::filesystem::path weather_fixture(const std::string& name) {
  return std::filesystem::path(OKAV_TEST_DATA) / "weather" / name;
}

// Opens a fixture on a weather unit and passes over its header lines, as the
// start-up opening of the measured-weather files does.
inline void open_weather(okav::io::InFile& f, const std::string& name, int header_lines) {
  f.close();
  ASSERT_TRUE(f.open(weather_fixture(name).string())) << name;
  ASSERT_TRUE(f.skip(header_lines)) << name;
}

// A state of HRUs in the given subbasins (HRU j in subs[j - 1]), the run
// standing on 1 January 2005, every weather source switched off and the
// random streams at their start.
class WeatherTest : public ::testing::Test {
 protected:
  void make_watershed(std::initializer_list<int> subs, Capacities c = {}) {
    using namespace okav;
    reset_state();
    set_fatal_throws(true);
    int nsub = 1;
    for (int s : subs) nsub = std::max(nsub, s);
    c.hru = static_cast<int>(subs.size());
    c.subbasin = nsub;
    allocate_state(c);
    HRU_COUNT = c.hru;
    int j = 1;
    for (int s : subs) HRU_SUB(j++) = s;
    for (int s = 1; s <= nsub; ++s) IRGAGE(s) = ITGAGE(s) = ISGAGE(s) = IHGAGE(s) = IWGAGE(s) = 1;
    CUR_YEAR = 2005;
    FIRST_DAY = 1;
    DAY_OF_YEAR = 1;
    CUR_MONTH = 1;
    PRECIP_SOURCE_OPTION = TEMP_SOURCE_OPTION = SOLAR_SOURCE_OPTION = 0;
    HUMID_SOURCE_OPTION = WIND_SOURCE_OPTION = 0;
    GCYCL();
  }
  void TearDown() override {
    okav::io::close_input_units();
    okav::set_fatal_throws(false);
    okav::reset_state();
  }
  // Hour-long sub-daily steps (the state allocated with 24 steps or more),
  // a time of concentration of 2 h in every HRU and a mean half-hour rain
  // fraction of 0.3 in every month of subbasin 1.
  static void hourly_steps() {
    using namespace okav;
    STEPS_PER_DAY = 24;
    TIME_STEP_MINUTES = 60;
    for (int j = 1; j <= HRU_COUNT; ++j) TCONC(j) = 2.0f;
    for (int m = 1; m <= 12; ++m) AMP_R(m, 1) = 0.3f;
  }
};

}  // namespace okav_test
