// Elevation-band snow file: the band layout, files that end early, damaged
// fields, the basin values in place of values of zero or less, the missing
// file, and the sample watershed's file.
#include <gtest/gtest.h>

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

// The five band arrays in file order, with their basin values of the tests.
struct Param {
  Array2<float>* a;
  float basin;
};
std::vector<Param> params() {
  return {{&SUB_SFTMP, 1.25f}, {&SUB_SMTMP, 0.75f}, {&SUB_SMFMX, 4.5f}, {&SUB_SMFMN, 2.5f},
          {&SUB_TIMP, 0.6f}};
}

// A value line: each text right-justified in its 8 columns.
std::string bands(const std::vector<std::string>& v) {
  std::string line;
  for (const std::string& t : v) line += std::string(8 - t.size(), ' ') + t;
  return line;
}

// The basin values: snowfall and melt temperatures, melt factors, lag factor.
void set_basin(float sftmp, float smtmp, float smfmx, float smfmn, float timp) {
  SNOWFALL_TEMP = sftmp;
  SNOWMELT_TEMP = smtmp;
  MELT_FACTOR_MAX = smfmx;
  MELT_FACTOR_MIN = smfmn;
  SNOWPACK_TEMP_LAG = timp;
}

class ReadSno : public okav_test::InputScratchTest {
 protected:
  ReadSno() : InputScratchTest("readsno") {}
  void SetUp() override {
    InputScratchTest::SetUp();
    okav_test::allocate_state({.subbasin = 2});
    set_basin(1.25f, 0.75f, 4.5f, 2.5f, 0.6f);
    DAY_OF_YEAR = 2;
  }
  void read(const std::string& text) {
    std::ofstream("sub2.sno", std::ios::binary) << text;
    ASSERT_TRUE(io::SNO_FILE.open("sub2.sno"));
    READSNO();
  }
};

const std::string kTitle = "Snow bands of subbasin 2\n";

// Expected value of parameter p (0-4) in band b, or the basin value when absent.
using Expect = std::vector<std::vector<float>>;  // [param][band-1], empty = all basin

void check(const Expect& want) {
  const auto ps = params();
  for (std::size_t p = 0; p < ps.size(); ++p)
    for (int b = 1; b <= 10; ++b) {
      const float w = p < want.size() && !want[p].empty() ? want[p][static_cast<std::size_t>(b - 1)]
                                                          : ps[p].basin;
      EXPECT_FLOAT_EQ((*ps[p].a)(b, 2), w) << "parameter " << p + 1 << " band " << b;
      EXPECT_FLOAT_EQ((*ps[p].a)(b, 1), 0.0f) << "the other subbasin is untouched";
    }
}

TEST_F(ReadSno, LinesAndFallbacks) {
  const float B0 = 1.25f, B1 = 0.75f, B2 = 4.5f, B3 = 2.5f, B4 = 0.6f;
  struct Case {
    const char* what;
    std::string text;
    Expect want;
  };
  const std::vector<Case> cases = {
      {"title only: every value is the basin's", kTitle, {}},
      {"only line 2: a positive value stands, a negative and blanks take the basin value",
       kTitle + bands({"1.0", "-1.5"}) + "\n",
       {{1.0f, B0, B0, B0, B0, B0, B0, B0, B0, B0}}},
      {"all five lines, digits without a point take three decimals",
       kTitle + bands({"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0"}) +
           "\n" + bands({"0.5", "0.25"}) + "\n" + bands({"1500", "-2"}) + "\n" +
           bands({"1.5", "", "2.0"}) + "\n" + bands({"0.5", "0.9"}) + "\n",
       {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
        {0.5f, 0.25f, B1, B1, B1, B1, B1, B1, B1, B1},
        {1.5f, B2, B2, B2, B2, B2, B2, B2, B2, B2},
        {1.5f, B3, 2.0f, B3, B3, B3, B3, B3, B3, B3},
        {0.5f, 0.9f, B4, B4, B4, B4, B4, B4, B4, B4}}},
      {"a blank line is read as a line; columns after 80 and line 7 are not read",
       kTitle + "\n" + bands({"0.5"}) + std::string(72, ' ') + "comment 99.0\n" +
           bands({"5.0"}) + "\n" + bands({"3.0"}) + "\n" + bands({"0.5"}) + "\n" +
           bands({"9.0"}) + "\n",
       {{},
        {0.5f, B1, B1, B1, B1, B1, B1, B1, B1, B1},
        {5.0f, B2, B2, B2, B2, B2, B2, B2, B2, B2},
        {3.0f, B3, B3, B3, B3, B3, B3, B3, B3, B3},
        {0.5f, B4, B4, B4, B4, B4, B4, B4, B4, B4}}},
      {"an exponent is read; 1.0E-7 is above zero and stands",
       kTitle + bands({"2.5E-1", "1.0E-7"}) + "\n",
       {{0.25f, 1.0e-7f, B0, B0, B0, B0, B0, B0, B0, B0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const Param& p : params()) p.a->fill(0.0f);
    read(c.text);
    check(c.want);
    EXPECT_FALSE(io::SNO_FILE.is_open());
  }
}

// Values the subbasin file gave before (its one-band line with the run
// variant that has one) stay where the snow file does not reach them.
// A value that is no number is refused naming its line, item and band.
TEST_F(ReadSno, UnreadableBandIsRefused) {
  const std::string m = okav_test::fatal_of(
      [&] { read(kTitle + bands({"0.5"}) + "\n" + bands({"0.2", "0.4", "x", "0.8"}) + "\n"); });
  EXPECT_NE(m.find("line 3, item SUB_SMTMP, band 3: columns 17-24"), std::string::npos) << m;
  EXPECT_NE(m.find("\"x\""), std::string::npos) << m;
}

TEST_F(ReadSno, LinesNotReachedKeepEarlierValues) {
  for (const Param& p : params())
    for (int b = 1; b <= 10; ++b) (*p.a)(b, 2) = 3.0f;
  SUB_SMFMX(4, 2) = -1.0f;
  // Ends after line 3.
  read(kTitle + bands({"0.5"}) + "\n" + bands({"0.2", "0.4"}) + "\n");
  const float B0 = 1.25f;
  const Expect want = {{0.5f, B0, B0, B0, B0, B0, B0, B0, B0, B0},
                       {0.2f, 0.4f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f},
                       {3, 3, 3, 4.5f, 3, 3, 3, 3, 3, 3},
                       {3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
                       {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}};
  check(want);
}

TEST_F(ReadSno, MissingOrEmptyFileEndsTheRun) {
  EXPECT_FALSE(io::SNO_FILE.open("nothere.sno"));
  std::string msg = okav_test::fatal_of([] { READSNO(); });
  EXPECT_NE(msg.find("nothere.sno"), std::string::npos) << msg;
  msg = okav_test::fatal_of([&] { read(""); });
  EXPECT_NE(msg.find("sub2.sno"), std::string::npos) << msg;
  EXPECT_NE(msg.find("empty"), std::string::npos) << msg;
}

TEST_F(ReadSno, SampleWatershedBands) {
  fs::copy_file(fs::path(OKAV_EXAMPLES) / "sub3.sno", "sub3.sno");
  reset_state();
  okav_test::allocate_state({.subbasin = 3});
  set_basin(1.0f, 0.5f, 4.5f, 4.5f, 1.0f);  // the sample's basin file
  DAY_OF_YEAR = 3;
  ASSERT_TRUE(io::SNO_FILE.open("sub3.sno"));
  READSNO();
  EXPECT_FLOAT_EQ(SUB_SFTMP(2, 3), 0.8f);
  EXPECT_FLOAT_EQ(SUB_SMTMP(3, 3), 0.1f);
  EXPECT_FLOAT_EQ(SUB_SMFMX(1, 3), 4.5f);
  EXPECT_FLOAT_EQ(SUB_SMFMN(3, 3), 1.3f);
  EXPECT_FLOAT_EQ(SUB_TIMP(2, 3), 0.8f);
  // Bands 4 to 10 are not used by the subbasin and hold the basin values.
  EXPECT_FLOAT_EQ(SUB_SFTMP(4, 3), 1.0f);
  EXPECT_FLOAT_EQ(SUB_TIMP(10, 3), 1.0f);
}

}  // namespace
