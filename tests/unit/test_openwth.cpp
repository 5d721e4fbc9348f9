// Opening of the measured-weather files: header lines, gage elevations,
// blank and missing names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

// Runs each case in a fresh temporary directory holding copies of the
// weather fixtures, with a cleared and allocated model state.
class OpenWeather : public ::testing::Test {
 protected:
  // The options set here make precipitation and temperature measured (1), so an unnamed counted
  // file is fatal for them, while solar, humidity and wind start as generated (2) and may stay
  // unnamed.
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("openwth");
    scratch_->copy(fs::path(OKAV_TEST_DATA) / "weather").enter();

    okav_test::allocate_state({.gage = 15});
    PRECIP_SOURCE_OPTION = 1;
    TEMP_SOURCE_OPTION = 1;
    SOLAR_SOURCE_OPTION = 2;
    HUMID_SOURCE_OPTION = 2;
    WIND_SOURCE_OPTION = 2;
  }
  // Input units are closed before the scratch directory is dropped, because their files live in it
  // and an open file can block removal on some platforms.
  void TearDown() override {
    io::close_input_units();
    scratch_.reset();
    set_fatal_throws(false);
    reset_state();
  }
  // Runs OPENWTH expecting the run to end; returns the message.
  static std::string open_fails() {
    // Relies on SetUp having called set_fatal_throws(true), which lets a fatal error arrive here
    // as an exception.
    try {
      OPENWTH();
    } catch (const FatalError& e) {
      return e.message;
    }
    // Records a failure without stopping the test; the empty string then also fails the caller's
    // search for expected text.
    ADD_FAILURE() << "OPENWTH did not end the run";
    return {};
  }
  static std::string next_record(io::InFile& f) {
    std::string line;
    EXPECT_TRUE(f.next_line(line)) << f.name();
    return line;
  }
  static void write_file(const std::string& name, const std::string& text) {
    // The temporary stream is destroyed at the end of the statement, so the text is flushed and
    // closed before OPENWTH reads it.
    std::ofstream(name) << text;
  }

  std::optional<okav_test::ScratchDir> scratch_;
};

// Names go to RFILE from index 1. Entries past the end of the list keep their earlier value, so a
// count larger than the list leaves those files as they were.
void set_precip(int files, int per_file, int total, std::vector<const char*> names) {
  PRECIP_FILE_COUNT = files;
  PRECIP_GAGES_PER_FILE = per_file;
  PRECIP_GAGE_COUNT = total;
  for (std::size_t i = 0; i < names.size(); ++i) RFILE(static_cast<int>(i) + 1) = names[i];
}

TEST_F(OpenWeather, TwoPrecipitationFilesOfTenGagesFifteenInAll) {
  set_precip(2, 10, 15, {"pcp1.pcp", "pcp2.pcp"});
  TEMP_FILE_COUNT = 1; TEMP_GAGES_PER_FILE = 10; TEMP_GAGE_COUNT = 3;
  TFILE(1) = "tmp1.tmp";
  OPENWTH();

  // File 1 fills gages 1 to 10. File 2 starts at gage 11, and the total of 15 limits it to its
  // first five elevations.
  const int expected[15] = {101, 202, 303, 404, 505, 606, 707, 808, 909, 1010,
                            1101, 1202, 1303, 1404, 1505};
  for (int g = 1; g <= 15; ++g) EXPECT_EQ(ELEVP(g), expected[g - 1]) << "gage " << g;
  EXPECT_EQ(ELEVT(1), 150);
  EXPECT_EQ(ELEVT(2), 275);
  EXPECT_EQ(ELEVT(3), -12);
  for (int g = 4; g <= 15; ++g) EXPECT_EQ(ELEVT(g), 0);

  // Each file stands at its first daily record.
  EXPECT_EQ(next_record(io::PCP_FILES[0]).substr(0, 12), "2005001  0.1");
  // Twelve characters cover the seven-digit date and the first five-column value.
  EXPECT_EQ(next_record(io::PCP_FILES[1]).substr(0, 12), "2005001  1.0");
  EXPECT_EQ(next_record(io::TMP_FILES[0]).substr(0, 12), "2005001 12.5");
  // PCP_FILES counts from 0 while RFILE counts from 1, so index 2 is a third file, beyond the two
  // counted.
  EXPECT_FALSE(io::PCP_FILES[2].is_open());
  EXPECT_FALSE(io::SLR_FILE.is_open());
}

TEST_F(OpenWeather, ElevationLineLayouts) {
  struct Case {
    const char* what;
    const char* file;
    int time_step_option, per_file, total;
    std::vector<int> elev;
  };
  // Fields are five columns wide, so the same header line gives 999, 350 when read from column 8,
  // but 350, 420 from column 13. Options 0 and 1 take the daily layout, 2 and 3 the sub-daily one.
  const Case cases[] = {
      {"daily layout reads from column 8", "pcp_sub.pcp", 0, 2, 2, {999, 350}},
      {"Green-Ampt daily rainfall is daily", "pcp_sub.pcp", 1, 2, 2, {999, 350}},
      {"sub-daily layout reads from column 13", "pcp_sub.pcp", 2, 2, 2, {350, 420}},
      {"sub-daily routing too", "pcp_sub.pcp", 3, 3, 3, {350, 420, 0}},
      {"a short line leaves the later gages at 0", "pcp_short.pcp", 0, 10, 10,
       {310, 320, 330, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the previous case's elevations, which could otherwise pass for values read now or
    // hide a gage left unset.
    ELEVP = 0;
    io::close_input_units();
    TIME_STEP_OPTION = c.time_step_option;
    set_precip(1, c.per_file, c.total, {c.file});
    OPENWTH();
    for (std::size_t g = 0; g < c.elev.size(); ++g)
      EXPECT_EQ(ELEVP(static_cast<int>(g) + 1), c.elev[g]) << "gage " << g + 1;
    // All four header lines are consumed, leaving the next read at the first data record.
    EXPECT_EQ(io::PCP_FILES[0].line_number(), 4);
  }

  // Sub-daily rainfall leaves the temperature layout as it is.
  io::close_input_units();
  TIME_STEP_OPTION = 2;
  // With no precipitation file counted, only the temperature file is read. Starting at column 13
  // would make gage 1 read 275 instead of 150.
  set_precip(0, 10, 0, {});
  TEMP_FILE_COUNT = 1; TEMP_GAGES_PER_FILE = 10; TEMP_GAGE_COUNT = 3;
  TFILE(1) = "tmp1.tmp";
  OPENWTH();
  EXPECT_EQ(ELEVT(1), 150);
  EXPECT_EQ(ELEVT(2), 275);
  EXPECT_EQ(ELEVT(3), -12);
}

TEST_F(OpenWeather, FileBeyondTheGageTotalIsOpenedButStoresNothing) {
  // With ten gages per file, file 2 would begin at gage 11, already past the total of 10. Its
  // header must still be skipped, as the last check shows.
  set_precip(2, 10, 10, {"pcp1.pcp", "pcp2.pcp"});
  GAGE_MAX = 15;
  OPENWTH();
  EXPECT_EQ(ELEVP(10), 1010);
  for (int g = 11; g <= 15; ++g) EXPECT_EQ(ELEVP(g), 0);
  EXPECT_EQ(next_record(io::PCP_FILES[1]).substr(0, 12), "2005001  1.0");
}

TEST_F(OpenWeather, SingleFilesOpenedPastTheirTitleWhateverTheSource) {
  PRECIP_SOURCE_OPTION = 2;
  TEMP_SOURCE_OPTION = 2;
  // The solar, humidity and wind options are still 2 from SetUp, so a name alone is enough to get
  // a file opened.
  SOLAR_FILE_NAME = "slr.slr";
  HUMID_FILE_NAME = "hmd.hmd";
  WIND_FILE_NAME = "wnd.wnd";
  PET_FILE_NAME = "pet.pet";
  OPENWTH();
  EXPECT_EQ(next_record(io::SLR_FILE), "2005001  12.500");
  EXPECT_EQ(next_record(io::HMD_FILE), "2005001   0.650");
  EXPECT_EQ(next_record(io::WND_FILE), "2005001   2.300");
  EXPECT_EQ(next_record(io::PET_FILE), "2005001 2.1");
  for (int g = 1; g <= GAGE_MAX; ++g) {
    EXPECT_EQ(ELEVP(g), 0);
    EXPECT_EQ(ELEVT(g), 0);
  }
}

TEST_F(OpenWeather, BlankNameSkippedOnlyWhileTheWeatherIsGenerated) {
  // Generated precipitation: file 1 unnamed, file 2 fills its own gages.
  PRECIP_SOURCE_OPTION = 2;
  // The skipped file keeps its share of the numbering: file 2 still starts at gage 11, not at gage
  // 1.
  set_precip(2, 10, 15, {"", "pcp2.pcp"});
  OPENWTH();
  EXPECT_FALSE(io::PCP_FILES[0].is_open());
  for (int g = 1; g <= 10; ++g) EXPECT_EQ(ELEVP(g), 0);
  EXPECT_EQ(ELEVP(11), 1101);
  EXPECT_EQ(ELEVP(15), 1505);

  // Measured precipitation: the unnamed counted file ends the run.
  io::close_input_units();
  PRECIP_SOURCE_OPTION = 1;
  std::string msg = open_fails();
  EXPECT_NE(msg.find("precipitation file 1"), std::string::npos) << msg;
  EXPECT_NE(msg.find("blank"), std::string::npos) << msg;

  // The same for temperature and for a measured solar radiation file.
  io::close_input_units();
  // Dropping the precipitation count to 0 keeps its blank first name from ending the run before
  // temperature is reached.
  set_precip(0, 10, 0, {});
  TEMP_FILE_COUNT = 2; TEMP_GAGES_PER_FILE = 1; TEMP_GAGE_COUNT = 2;
  // Only the first of two counted names is set, so file 2 is the one reported.
  TFILE(1) = "tmp1.tmp";
  msg = open_fails();
  EXPECT_NE(msg.find("temperature file 2"), std::string::npos) << msg;

  io::close_input_units();
  // Removes the temperature failure so that the unnamed solar file is what ends the run.
  TEMP_FILE_COUNT = 0;
  SOLAR_SOURCE_OPTION = 1;
  msg = open_fails();
  EXPECT_NE(msg.find("solar radiation"), std::string::npos) << msg;
}

TEST_F(OpenWeather, BadFilesEndTheRun) {
  write_file("short.pcp", "title\nlat\n");
  // In five-column fields from column 8 the first elevation, 101, is valid and the second, 2x2, is
  // not; a total of 3 makes the reader reach it.
  write_file("badelev.pcp", "title\nlat\nlong\nElev     101  2x2  303\n");
  struct Case {
    const char* what;
    int files, per_file, total;
    const char* name;
    const char* expect;  // in the message
  };
  // The capacity case asks for 20 gages where SetUp allocated 15. The last case names only file 1
  // of 19, yet the message must give the limit of 18.
  const Case cases[] = {
      {"missing file", 1, 10, 10, "nosuch.pcp", "nosuch.pcp"},
      {"header cut short", 1, 10, 10, "short.pcp", "short.pcp"},
      {"elevation that is not an integer", 1, 10, 3, "badelev.pcp", "badelev.pcp"},
      {"gage range beyond the capacity", 1, 20, 20, "pcp1.pcp", "gage"},
      {"more than 18 files", 19, 1, 19, "pcp1.pcp", "18"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A failed case can leave its file open, since the error may come partway through the header.
    io::close_input_units();
    set_precip(c.files, c.per_file, c.total, {c.name});
    const std::string msg = open_fails();
    EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
  }
}

}  // namespace
