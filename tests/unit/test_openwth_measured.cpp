// The measured-weather variant of the sample watershed: the weather files
// that its file.cio names open cleanly and hold one record per simulated day.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/day_inputs.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> read_lines(const fs::path& p) {
  std::ifstream in(p);
  std::vector<std::string> lines;
  for (std::string s; std::getline(in, s);) lines.push_back(s);
  return lines;
}

// First free-format integer of a file.cio line (1-based line number).
int int_at(const std::vector<std::string>& cio, int line) {
  return std::stoi(cio.at(static_cast<std::size_t>(line - 1)));
}
// The 13-column name field j (0-based) of a line.
std::string name_at(const std::vector<std::string>& cio, int line, int j = 0) {
  const std::string& s = cio.at(static_cast<std::size_t>(line - 1));
  const std::size_t start = 13 * static_cast<std::size_t>(j);
  return start < s.size() ? s.substr(start, 13) : std::string();
}

TEST(MeasuredWeatherVariant, WeatherFilesOpenCleanly) {
  const fs::path src = fs::path(OKAV_EXAMPLES) / "measured";
  const auto cio = read_lines(src / "file.cio");
  ASSERT_EQ(cio.size(), 85u);

  reset_state();
  set_fatal_throws(true);
  okav_test::ScratchDir dir("measured");
  dir.copy(src).enter();  // the links of the variant copied as the files they name

  okav_test::allocate_state(
      {.year = int_at(cio, 8) + 2, .gage = std::max(int_at(cio, 19), int_at(cio, 23))});

  // The values that the control-file reader would take from the line map.
  YEARS_TOTAL = int_at(cio, 8);
  CUR_YEAR = int_at(cio, 9);
  PRECIP_SOURCE_OPTION = int_at(cio, 14);
  PRECIP_FILE_COUNT = int_at(cio, 18);
  PRECIP_GAGE_COUNT = int_at(cio, 19);
  PRECIP_GAGES_PER_FILE = int_at(cio, 20);
  TEMP_SOURCE_OPTION = int_at(cio, 21);
  TEMP_FILE_COUNT = int_at(cio, 22);
  TEMP_GAGE_COUNT = int_at(cio, 23);
  TEMP_GAGES_PER_FILE = int_at(cio, 24);
  SOLAR_SOURCE_OPTION = int_at(cio, 25);
  HUMID_SOURCE_OPTION = int_at(cio, 27);
  WIND_SOURCE_OPTION = int_at(cio, 29);
  EXPECT_EQ(PRECIP_SOURCE_OPTION, 1);
  EXPECT_EQ(TEMP_SOURCE_OPTION, 1);
  EXPECT_EQ(PRECIP_GAGE_COUNT, 2);
  EXPECT_EQ(TEMP_GAGE_COUNT, 1);
  for (int i = 1; i <= 18; ++i) {
    RFILE(i) = name_at(cio, 35 + (i - 1) / 6, (i - 1) % 6);
    TFILE(i) = name_at(cio, 39 + (i - 1) / 6, (i - 1) % 6);
  }
  SOLAR_FILE_NAME = name_at(cio, 42);
  HUMID_FILE_NAME = name_at(cio, 43);
  WIND_FILE_NAME = name_at(cio, 44);

  OPENWTH();
  EXPECT_EQ(ELEVP(1), 312);
  EXPECT_EQ(ELEVP(2), 347);
  EXPECT_EQ(ELEVT(1), 330);

  // One record per day of the run, dated in order from its first day.
  int days = 0;
  for (int y = CUR_YEAR; y < CUR_YEAR + YEARS_TOTAL; ++y) days += (y % 4 == 0) ? 366 : 365;
  for (io::InFile* f : {&io::PCP_FILES[0], &io::TMP_FILES[0]}) {
    SCOPED_TRACE(f->name());
    int records = 0;
    std::string line, first;
    while (f->next_line(line)) {
      if (records == 0) first = line.substr(0, 7);
      ++records;
    }
    EXPECT_EQ(first, std::to_string(CUR_YEAR) + "001");
    EXPECT_EQ(records, days);
  }

  // Read to their ends, both files are read again from their first day's
  // record for a next pass.
  EXPECT_EQ(io::day_input_count(), 2u);
  io::rewind_day_inputs();
  for (io::InFile* f : {&io::PCP_FILES[0], &io::TMP_FILES[0]}) {
    ASSERT_TRUE(f->next_line()) << f->name();
    EXPECT_EQ(f->current().substr(0, 7), std::to_string(CUR_YEAR) + "001") << f->name();
    EXPECT_EQ(f->line_number(), 5) << f->name();
  }

  io::close_input_units();
  set_fatal_throws(false);
  reset_state();
}

}  // namespace
