// Forecast-period weather statistics: region blocks and the derived wet-day
// values.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

// Each test starts from fresh state in a scratch directory holding fcst.dat, and writes its own
// file there when it needs other input.
class Forecast : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    // Fatal errors become exceptions, so fails() can catch them and read the message.
    set_fatal_throws(true);
    scratch_.emplace("readfcst");
    scratch_->copy(fs::path(OKAV_TEST_DATA) / "weather" / "fcst.dat").enter();
    okav_test::allocate_state({.subbasin = 3});
  }
  void TearDown() override {
    io::close_input_units();
    scratch_.reset();
    set_fatal_throws(false);
    reset_state();
  }
  static void open(const char* name) { ASSERT_TRUE(io::FCST_FILE.open(name)); }
  // Returns the fatal message. If READFCST returns normally, the empty string makes the callers'
  // searches fail as well.
  static std::string fails() {
    try {
      READFCST();
    } catch (const FatalError& e) {
      return e.message;
    }
    ADD_FAILURE() << "READFCST did not end the run";
    return {};
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

TEST_F(Forecast, RegionBlocksWithDerivedWetDays) {
  open("fcst.dat");
  READFCST();
  EXPECT_FALSE(io::FCST_FILE.is_open());

  // Block 1 names region 0, stored as region 1.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(FTMPMX(m, 1), 4.0f + static_cast<float>(m));
    EXPECT_FLOAT_EQ(FTMPMN(m, 1), -6.0f + static_cast<float>(m));
    EXPECT_FLOAT_EQ(FTMPSTDMX(m, 1), 3.0f);
    EXPECT_FLOAT_EQ(FTMPSTDMN(m, 1), 2.5f);
    EXPECT_FLOAT_EQ(FPCP_STAT(m, 2, 1), 4.0f);
  }
  // p1 and p2 are wet-after-dry and wet-after-wet; the wet fraction is wet days over days in the
  // month, and the wet-day mean is the month's rain over its wet days.
  struct Month {
    const char* what;
    int m;
    float p1, p2, wet_fraction, wet_day_mean, skew;
  };
  // With usable probabilities the wet fraction is p1 / (1 - p2 + p1): March gives 0.2 / 0.7 =
  // 0.2857. Otherwise the file's wet-day count sets the fraction f, p1 becomes 0.75 f and p2
  // becomes p1 + 0.25: May gives f = 12 / 31 = 0.387, p1 = 0.290, p2 = 0.540.
  const Month months[] = {
      // no probabilities, no wet days: 0.1 wet day; 20 mm / 0.1
      {"January", 1, 0.75f * 0.1f / 31.0f, 0.75f * 0.1f / 31.0f + 0.25f, 0.1f / 31.0f, 200.0f,
       0.2f},
      // 29 days in every year: 29 x 0.1 / 0.5 = 5.8 wet days; skew -0.5 raised
      {"February", 2, 0.1f, 0.6f, 0.2f, 30.0f / 5.8f, 0.2f},
      // 31 x 0.2 / 0.7 = 8.857 wet days, 62 mm / 8.857 = 7 mm
      {"March", 3, 0.2f, 0.5f, 0.2857143f, 7.0f, 0.2f},
      // equal probabilities: from 10 wet days; skew written as 150 reads 1.5
      {"April", 4, 0.25f, 0.5f, 1.0f / 3.0f, 4.5f, 1.5f},
      // wet-after-dry 0.4 above wet-after-wet 0.3: from 12 wet days
      {"May", 5, 0.75f * 12.0f / 31.0f, 0.75f * 12.0f / 31.0f + 0.25f, 12.0f / 31.0f,
       50.0f / 12.0f, 0.8f},
      // 30 x 0.25 / 0.7 = 10.714 wet days
      {"June", 6, 0.25f, 0.55f, 0.25f / 0.7f, 40.0f / (30.0f * 0.25f / 0.7f), 0.8f},
  };
  for (const auto& c : months) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(FPR_W(1, c.m, 1), c.p1, 1e-6f);
    EXPECT_NEAR(FPR_W(2, c.m, 1), c.p2, 1e-6f);
    EXPECT_NEAR(FPR_W(3, c.m, 1), c.wet_fraction, 1e-5f);
    EXPECT_NEAR(FPCP_STAT(c.m, 1, 1), c.wet_day_mean, 1e-4f);
    EXPECT_FLOAT_EQ(FPCP_STAT(c.m, 3, 1), c.skew);
  }

  // Region 2: 31 x 0.3 / 0.7 wet days in January, 70 mm among them.
  EXPECT_NEAR(FPR_W(3, 1, 2), 0.3f / 0.7f, 1e-6f);
  EXPECT_NEAR(FPCP_STAT(1, 1, 2), 70.0f / (31.0f * 0.3f / 0.7f), 1e-4f);
  EXPECT_FLOAT_EQ(FPCP_STAT(1, 3, 2), 1.2f);
  EXPECT_FLOAT_EQ(FTMPMX(12, 2), 20.0f);

  // Region 3 has no block: all zero.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(FTMPMX(m, 3), 0.0f);
    EXPECT_EQ(FPCP_STAT(m, 1, 3), 0.0f);
    // A block with neither probabilities nor wet days would give 0.1 / 31 in January, as in region
    // 1; exact zero shows that nothing is derived for a region without a block.
    EXPECT_EQ(FPR_W(3, m, 3), 0.0f);
  }
}

TEST_F(Forecast, NegativeRegionAndRepeatedRegion) {
  // A block is a heading line, a region line and ten lines of twelve six-column values; only the
  // first value line, the maximum temperature, differs between these blocks.
  auto block = [](const char* region, const char* tmax) {
    std::string b = std::string("block\n") + region + "\n";
    for (int m = 0; m < 12; ++m) b += tmax;
    b += "\n";
    for (int l = 0; l < 9; ++l) b += "  0.30  0.30  0.30  0.30  0.30  0.30  0.30  0.30  0.30  0.30  0.30  0.30\n";
    return b;
  };
  // The temporary stream closes at the end of the statement, so the text is written out before the
  // reader opens the file. The 3 counts blocks, not distinct regions.
  std::ofstream("regions.dat") << "title\n     3\n" + block("    -3", "  1.00") +
                                      block("     3", "  3.00") + block("     3", "  4.00");
  open("regions.dat");
  READFCST();
  // Region -3 is stored as region 1, just as region 0 is.
  EXPECT_FLOAT_EQ(FTMPMX(1, 1), 1.0f);
  // Of two blocks for region 3 the later one wins: 4, not 3.
  EXPECT_FLOAT_EQ(FTMPMX(12, 3), 4.0f);
  EXPECT_EQ(FTMPMX(1, 2), 0.0f);
}

TEST_F(Forecast, NoBlocks) {
  // A count of zero is accepted: the unit is still closed and the regions keep their zeros.
  std::ofstream("none.dat") << "Forecast statistics\n     0\n";
  open("none.dat");
  READFCST();
  EXPECT_FALSE(io::FCST_FILE.is_open());
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(FPR_W(3, 1, r), 0.0f);
}

TEST_F(Forecast, ProbabilitiesThatLeaveNoDryState) {
  // Wet-after-wet exactly 1 above wet-after-dry: the chain never leaves the
  // wet state; the month gets the smallest wet-day count instead of a
  // division by zero.
  std::string text = "title\n     1\nblock\n     1\n";
  for (int l = 0; l < 7; ++l) text += "  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00\n";
  text += "  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25  0.25\n";
  // 0.25 and 1.25 are exact in binary, so 1 - 1.25 + 0.25 is exactly zero.
  text += "  1.25  1.25  1.25  1.25  1.25  1.25  1.25  1.25  1.25  1.25  1.25  1.25\n";
  text += "  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00  5.00\n";
  std::ofstream("odd.dat") << text;
  open("odd.dat");
  READFCST();
  EXPECT_FLOAT_EQ(FPR_W(3, 1, 1), 0.001f / 31.0f);
  EXPECT_FLOAT_EQ(FPCP_STAT(1, 1, 1), 1.0f / 0.001f);
}

TEST_F(Forecast, BadFilesEndTheRun) {
  const std::string line12 = "  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00  1.00\n";
  std::string block = "block\n     1\n";
  for (int l = 0; l < 10; ++l) block += line12;
  struct Case {
    const char* what;
    std::string text;
    const char* expect;
  };
  // The first case must name the offending region, the others the file. In the second, the count
  // promises two blocks but the second stops after one of its ten value lines.
  const Case cases[] = {
      {"region beyond the subbasin capacity", "t\n     1\nblock\n     4\n" + line12, "4"},
      {"file ending inside a block", "t\n     2\n" + block + "block\n     2\n" + line12, "bad.dat"},
      {"a value that is not a number", "t\n     1\nblock\n     1\n  1.00  abcd\n", "bad.dat"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    io::close_input_units();
    std::ofstream("bad.dat") << c.text;
    open("bad.dat");
    const std::string msg = fails();
    EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
  }

  // A named file that the control-file reader could not open is named in
  // the message.
  io::close_input_units();
  // The unit keeps the name after a failed open, and READFCST puts it in its message.
  ASSERT_FALSE(io::FCST_FILE.open("gone.dat"));
  const std::string msg = fails();
  EXPECT_NE(msg.find("gone.dat"), std::string::npos) << msg;
}

}  // namespace
