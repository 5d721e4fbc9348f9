// Subbasin water-use file: the line map, files that end early, the field
// layout, damaged fields, the copy into every HRU of the subbasin, a
// subbasin without HRUs, and the sample watershed's files.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_input_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

using Months = std::array<float, 12>;

// A value line: each text right-justified in its 10 columns.
std::string months(const std::vector<std::string>& v) {
  std::string line;
  for (const std::string& t : v) line += std::string(10 - t.size(), ' ') + t;
  return line + "\n";
}
const std::string kTitles = "Water use of the test subbasin\nline 2\nline 3\n";
const std::string kSix = months({"1.0", "2.0", "3.0", "4.0", "5.0", "6.0"});
const std::string kSeven = months({"7.0", "8.0", "9.0", "10.0", "11.0", "12.0"});
const Months kOneToTwelve = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
const Months kZero = {};

class ReadWus : public okav_test::InputScratchTest {
 protected:
  ReadWus() : InputScratchTest("readwus") {}
  void SetUp() override {
    InputScratchTest::SetUp();
    // Subbasin 1 has HRUs 1-2, subbasin 2 HRUs 3-5; HRU 6 belongs to no one.
    okav_test::allocate_state({.hru = 6, .subbasin = 2, .reach = 2});
    HRUTOT(1) = 2;
    HRUTOT(2) = 3;
  }
  // Reads `text` as the file of subbasin s whose HRUs follow HRU `before`.
  void read(const std::string& text, int s, int before) {
    std::ofstream("sub.wus", std::ios::binary) << text;
    ASSERT_TRUE(io::WUS_FILE.open("sub.wus"));
    DAY_OF_YEAR = s;
    HRU_COUNT = before;
    READWUS();
    EXPECT_FALSE(io::WUS_FILE.is_open());
  }
};

void expect_months(const Array2<float>& a, int col, const Months& want, const char* what) {
  for (int m = 1; m <= 12; ++m)
    EXPECT_FLOAT_EQ(a(m, col), want[static_cast<std::size_t>(m - 1)])
        << what << " month " << m << " column " << col;
}

// A field that is not a number is refused naming its source, month and
// text.
TEST_F(ReadWus, UnreadableMonthIsRefused) {
  const struct {
    std::string text, where, value;
  } damaged[] = {
      {kTitles + months({"1.0", "x", "3.0"}) + kSeven, "line 4, item WUPND, month 2: columns 11-20",
       "x"},
      {kTitles + kSix + kSeven + months({"1.0", "2.0", "3.0", "4.", "5..", "6"}) + kSeven,
       "line 6, item WURCH, month 5: columns 41-50", "5.."},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.where);
    const std::string m = okav_test::fatal_of([&] { read(d.text, 2, 2); });
    EXPECT_NE(m.find(d.where), std::string::npos) << m;
    EXPECT_NE(m.find("\"" + d.value + "\""), std::string::npos) << m;
  }
}

// A number written across the last field's edge into column 61, which no
// field reads, is refused naming its source and month, whatever the other
// fields of the line hold (left-aligned numbers, blank fields), and so is a
// last field left blank beside a digit there; numbers that only stand
// otherwise in their fields run.
TEST_F(ReadWus, NumberAcrossTheLastEdgeNamesItsMonth) {
  // Months 7-9: a number left-aligned in its field, a blank field, a number
  // right-aligned; months 10-11 right-aligned.
  const std::string lead = "1.0       " + std::string(10, ' ') + "       3.0" +
                           "       4.0" + "       5.0";
  const struct {
    std::string line;
    const char* refusal;  // nullptr: the line runs
  } cases[] = {
      {lead + "     0.0006", "line 5, item WUPND, month 12: the number \"0.0006\""},
      {lead + std::string(10, ' ') + "6", "line 5, item WUPND, month 12"},
      {lead + "   6.0    ", nullptr},
      {lead + "       6.0", nullptr},
      {lead + "      6.00" + "0", nullptr},  // a zero past the decimals
      {lead + "       6.0" + "5", "line 5, item WUPND, month 12: the number \"6.05\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string text = kTitles + kSix + c.line + "\n";
    if (c.refusal) {
      const std::string m = okav_test::fatal_of([&] { read(text, 2, 2); });
      EXPECT_NE(m.find(c.refusal), std::string::npos) << m;
    } else {
      read(text, 2, 2);
    }
  }
}

TEST_F(ReadWus, FileLayoutsAndEarlyEnds) {
  struct Case {
    const char* what;
    std::string text;
    Months pond, reach, shallow, deep;
  };
  const Months kept = {-9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9, -9};
  const Months reach_half = {1, 2, 3, 4, 5, 6, -9, -9, -9, -9, -9, -9};
  const std::vector<Case> cases = {
      {"all eleven lines; a twelfth is not read",
       kTitles + kSix + kSeven + kSix + kSeven + kSix + kSeven + kSix + kSeven + kSix,
       kOneToTwelve, kOneToTwelve, kOneToTwelve, kOneToTwelve},
      {"titles only: the reach keeps its months", kTitles, kZero, kept, kZero, kZero},
      {"empty file", "", kZero, kept, kZero, kZero},
      {"ends after six lines", kTitles + kSix + kSeven + kSix, kOneToTwelve, reach_half, kZero,
       kZero},
      {"short lines, digits without a point are tenths, columns past 60 ignored",
       kTitles + "      12.5\n" + months({"125", "125.0", "", "-4.5"}) +
           months({"1", "2", "3", "4", "5", "6", "99.0"}) + "\n" + months({"-0.5"}),
       {12.5f, 0, 0, 0, 0, 0, 12.5f, 125.0f, 0, -4.5f, 0, 0},
       {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0, 0, 0, 0, 0, 0},
       {-0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
       kZero},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WURCH.fill(-9.0f);
    WUPND.fill(-1.0f);
    WUSHAL.fill(-1.0f);
    WUDEEP.fill(-1.0f);
    read(c.text, 2, 2);
    for (int h = 3; h <= 5; ++h) {
      expect_months(WUPND, h, c.pond, "pond");
      expect_months(WUSHAL, h, c.shallow, "shallow");
      expect_months(WUDEEP, h, c.deep, "deep");
    }
    expect_months(SUB_WUPND, 2, c.pond, "subbasin pond");
    expect_months(SUB_WUSHAL, 2, c.shallow, "subbasin shallow");
    expect_months(SUB_WUDEEP, 2, c.deep, "subbasin deep");
    expect_months(WURCH, 2, c.reach, "reach");
    EXPECT_EQ(CUR_HRU, 5);
    // HRUs of other subbasins and the other reach are untouched.
    for (int h : {1, 2, 6}) EXPECT_FLOAT_EQ(WUPND(1, h), -1.0f);
    EXPECT_FLOAT_EQ(WURCH(1, 1), -9.0f);
  }
}

TEST_F(ReadWus, SubbasinWithoutHrusStoresOnlyItsReach) {
  HRUTOT(1) = 0;
  WUPND.fill(-1.0f);
  CUR_HRU = 4;
  read(kTitles + kSix + kSeven + kSix + kSeven + kSix + kSeven, 1, 0);
  expect_months(WURCH, 1, kOneToTwelve, "reach");
  expect_months(SUB_WUSHAL, 1, kOneToTwelve, "subbasin shallow");
  for (int h = 1; h <= 6; ++h) EXPECT_FLOAT_EQ(WUPND(1, h), -1.0f);
  EXPECT_EQ(CUR_HRU, 4);
}

TEST_F(ReadWus, MissingFileIsReadAsEmptyWithAWarning) {
  WURCH(1, 2) = 3.0f;
  EXPECT_FALSE(io::WUS_FILE.open("nothere.wus"));
  DAY_OF_YEAR = 2;
  HRU_COUNT = 2;
  testing::internal::CaptureStdout();
  READWUS();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("nothere.wus"), std::string::npos) << out;
  EXPECT_FLOAT_EQ(WURCH(1, 2), 3.0f);
  EXPECT_FLOAT_EQ(WUPND(1, 3), 0.0f);
}

TEST_F(ReadWus, SampleWatershedFiles) {
  reset_state();
  okav_test::allocate_state({.hru = 12, .subbasin = 3, .reach = 3});
  HRUTOT(1) = 5;
  HRUTOT(2) = 4;
  HRUTOT(3) = 3;
  for (int s = 1; s <= 3; ++s) {
    const std::string name = "sub" + std::to_string(s) + ".wus";
    fs::copy_file(fs::path(OKAV_EXAMPLES) / name, name);
    ASSERT_TRUE(io::WUS_FILE.open(name));
    DAY_OF_YEAR = s;
    READWUS();
    HRU_COUNT += HRUTOT(s);
  }
  // Subbasin 1 waters stock from the shallow aquifer in July to September.
  for (int h = 1; h <= 5; ++h) {
    EXPECT_FLOAT_EQ(WUSHAL(7, h), 0.02f);
    EXPECT_FLOAT_EQ(WUSHAL(8, h), 0.03f);
    EXPECT_FLOAT_EQ(WUSHAL(10, h), 0.0f);
  }
  EXPECT_FLOAT_EQ(WUSHAL(8, 6), 0.0f);
  // Subbasin 3's town takes its supply from reach 3.
  EXPECT_FLOAT_EQ(WURCH(1, 3), 0.05f);
  EXPECT_FLOAT_EQ(WURCH(9, 3), 0.055f);
  EXPECT_FLOAT_EQ(WURCH(9, 1), 0.0f);
}

}  // namespace
