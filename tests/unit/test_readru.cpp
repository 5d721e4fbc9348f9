// Routing-unit file: the unit's values, the overland slope length default,
// the HRU shares under their watershed HRU numbers and the weighted
// erodibility; the bad HRU lines.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

using control_test::write_lines;

class ReadRu : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("readru");
    scratch_->enter();
    // Subbasin 1 holds HRUs 1-4, subbasin 2 HRUs 5-7.
    okav_test::allocate_state({.hru = 7, .subbasin = 2, .routing_unit = 3});
    HRU1(1) = 1;
    HRUTOT(1) = 4;
    HRU1(2) = 5;
    HRUTOT(2) = 3;
    const float k[] = {0.4f, 0.4f, 0.4f, 0.4f, 0.30f, 0.20f, 0.10f};
    for (int j = 1; j <= 7; ++j) USLE_K(j) = k[j - 1];
  }
  void TearDown() override {
    io::close_input_units();
    reset_state();
    set_fatal_throws(false);
    scratch_.reset();
  }
  void run(int subbasin, int unit, const std::vector<std::string>& lines) {
    write_lines("unit.ru", lines);
    io::RU_FILE.open("unit.ru");
    CUR_SUBBASIN = subbasin;
    CUR_ROUTING_UNIT = unit;
    READRU();
    io::RU_FILE.close();
  }
  std::string fails(int subbasin, int unit, const std::vector<std::string>& lines) {
    try {
      run(subbasin, unit, lines);
    } catch (const FatalError& e) {
      return e.message;
    }
    return "";
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

std::vector<std::string> unit_file(const std::string& slope_length,
                                   const std::vector<std::string>& hru_lines) {
  std::vector<std::string> v = {"routing unit", "0.25  | sediment transport coefficient",
                                "3.5   | drainage area km2", slope_length + " | slope length",
                                "0.08  | slope"};
  for (int k = 5; k <= 10; ++k) v.push_back(std::to_string(k) + "  | value not used");
  v.insert(v.end(), hru_lines.begin(), hru_lines.end());
  return v;
}

TEST_F(ReadRu, ValuesSharesAndErodibility) {
  run(2, 2, unit_file("120.0", {"5 0.2 first HRU of the unit", "6, 0.5", "7", "0.3", "9 0.9 not read"}));
  EXPECT_EQ(RU_KTC(2, 2), 0.25f);
  EXPECT_EQ(DARU_KM(2, 2), 3.5f);
  EXPECT_EQ(RU_OVSL(2, 2), 120.0f);
  EXPECT_EQ(RU_OVS(2, 2), 0.08f);
  // Subbasin 2's HRUs are watershed HRUs 5, 6 and 7.
  EXPECT_EQ(HRU_RUFR(2, 5), 0.2f);
  EXPECT_EQ(HRU_RUFR(2, 6), 0.5f);
  EXPECT_EQ(HRU_RUFR(2, 7), 0.3f);
  EXPECT_EQ(HRU_RUFR(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(RU_K(2, 2), 0.19f);  // 0.2 x 0.30 + 0.5 x 0.20 + 0.3 x 0.10
  EXPECT_EQ(RU_K(2, 2), 0.2f * 0.30f + 0.5f * 0.20f + 0.3f * 0.10f);
  EXPECT_EQ(RU_KTC(1, 2), 0.0f);  // only the pair (2, 2) changes
}

TEST_F(ReadRu, SlopeLengthDefault) {
  struct Case {
    const char* value;
    float expected;
  };
  for (const Case c :
       {Case{"0", 50.0f}, Case{"0.000001", 0.000001f}, Case{"     | left blank", 50.0f}}) {
    SCOPED_TRACE(c.value);
    run(1, 1, unit_file(c.value, {"1 0.25", "2 0.25", "3 0.25", "4 0.25"}));
    EXPECT_EQ(RU_OVSL(1, 1), c.expected);
    EXPECT_EQ(RU_OVS(1, 1), 0.08f);  // a value left blank does not stop the reading
  }
  // A value that is no number ends the run naming its line.
  const std::string word = fails(1, 1, unit_file("abc", {"1 0.25", "2 0.25", "3 0.25", "4 0.25"}));
  EXPECT_NE(word.find("\"abc\""), std::string::npos) << word;
  EXPECT_NE(word.find("cannot be read"), std::string::npos) << word;
  // A file that ends after value 2: the rest are 0, the slope length 50;
  // with no HRU in the subbasin no HRU line is needed.
  HRUTOT(1) = 0;
  run(1, 1, {"title", "0.5", "2.0"});
  EXPECT_EQ(DARU_KM(1, 1), 2.0f);
  EXPECT_EQ(RU_OVSL(1, 1), 50.0f);
  EXPECT_EQ(RU_OVS(1, 1), 0.0f);
  EXPECT_EQ(RU_K(1, 1), 0.0f);
  // No slope is of negative length.
  HRUTOT(1) = 4;
  const std::string m = fails(1, 1, unit_file("-3", {"1 0.25", "2 0.25", "3 0.25", "4 0.25"}));
  EXPECT_NE(m.find("item RU_OVSL: the value -3 is negative"), std::string::npos) << m;
}

// One unit number in two subbasins: each subbasin keeps its own shares.
TEST_F(ReadRu, SameUnitInTwoSubbasinsKeepsBothShares) {
  run(1, 1, unit_file("60", {"1 0.1", "2 0.2", "3 0.3", "4 0.4"}));
  run(2, 1, unit_file("60", {"5 0.6", "6 0.3", "7 0.1"}));
  const float first[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.3f, 0.1f};
  for (int j = 1; j <= 7; ++j) EXPECT_EQ(HRU_RUFR(1, j), first[j - 1]) << "HRU " << j;
  EXPECT_EQ(RU_K(1, 1), 0.1f * 0.4f + 0.2f * 0.4f + 0.3f * 0.4f + 0.4f * 0.4f);
  EXPECT_EQ(RU_K(2, 1), 0.6f * 0.30f + 0.3f * 0.20f + 0.1f * 0.10f);
}

// The unit's part on an HRU (share times the unit's 3.5 km2) lies within
// the HRU, up to 1 % over for rounded shares.
TEST_F(ReadRu, UnitPartLargerThanItsHruEndsTheRun) {
  HRU_KM(5) = 0.7f;
  HRU_KM(6) = 1.75f;
  HRU_KM(7) = 1.05f;
  run(2, 1, unit_file("60", {"5 0.2", "6 0.505", "7 0.295"}));  // 1.7675 km2 on 1.75
  EXPECT_EQ(HRU_RUFR(1, 6), 0.505f);
  const std::string m = fails(2, 1, unit_file("60", {"5 0.3", "6 0.5", "7 0.2"}));
  EXPECT_NE(m.find("unit.ru, line 12"), std::string::npos) << m;
  EXPECT_NE(m.find("1.05 km2 on HRU 5, whose area is 0.7"), std::string::npos) << m;
}

// HRU lines numbered within the subbasin name the same HRUs; shares off
// 1 by up to 0.01 are rounding.
TEST_F(ReadRu, HruNumbersOfTheSubbasinAndRoundedSharesPass) {
  run(2, 1, unit_file("60", {"1 0.2", "2 0.5", "3 0.309"}));
  EXPECT_EQ(HRU_RUFR(1, 7), 0.309f);
  run(2, 1, unit_file("60", {"5 0.2", "6 0.5", "7 0.291"}));
  EXPECT_EQ(HRU_RUFR(1, 7), 0.291f);
}

// A unit whose shares are all 0 holds no HRU, with an area or none: it
// weights no erodibility.
TEST_F(ReadRu, UnitHoldingNoHruPasses) {
  run(2, 1, unit_file("60", {"5 0", "6 0", "7 0"}));
  EXPECT_EQ(RU_K(2, 1), 0.0f);
  EXPECT_EQ(DARU_KM(2, 1), 3.5f);
  std::vector<std::string> no_area = unit_file("60", {"5 0", "6 0", "7 0"});
  no_area[2] = "0     | drainage area km2";
  run(2, 2, no_area);
  EXPECT_EQ(DARU_KM(2, 2), 0.0f);
  EXPECT_EQ(HRU_RUFR(2, 6), 0.0f);
}

TEST_F(ReadRu, BadHruLinesEndTheRun) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"file ends among the HRU lines", unit_file("60", {"5 0.2", "6 0.5"}),
       {"unit.ru, line 14", "HRU share of the routing unit"}},
      {"share unreadable", unit_file("60", {"5 0.2", "6 half", "7 0.3"}),
       {"unit.ru, line 13", "half"}},
      {"file ends before the HRU lines", {"title", "0.5"}, {"unit.ru, line 3"}},
      // A share of an HRU is a part of it: 0 to 1.
      {"share above 1", unit_file("60", {"5 0.2", "6 1.5", "7 0.3"}),
       {"unit.ru, line 13", "1.5", "0 to 1"}},
      {"negative share", unit_file("60", {"5 -0.2", "6 0.5", "7 0.3"}),
       {"unit.ru, line 12", "-0.2"}},
      // The share goes by position: a line must name its position's HRU.
      {"two lines swapped", unit_file("60", {"6 0.5", "5 0.2", "7 0.3"}),
       {"unit.ru, line 12", "HRU number of the routing unit", "HRU 6", "HRU 5"}},
      {"an HRU of another subbasin", unit_file("60", {"5 0.2", "6 0.5", "4 0.3"}),
       {"unit.ru, line 14", "HRU 4", "HRU 7"}},
      // The unit lies wholly in its HRUs.
      {"shares adding up to 0.98", unit_file("60", {"5 0.2", "6 0.48", "7 0.3"}),
       {"unit.ru, line 14", "routing unit 1 of subbasin 2", "lines 12 to 14", "0.9800"}},
      {"shares adding up to 1.5", unit_file("60", {"5 0.2", "6 1.0", "7 0.3"}),
       {"unit.ru, line 14", "1.5000", "within 0.01"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string m = fails(2, 1, c.lines);
    for (const std::string& part : c.message) EXPECT_NE(m.find(part), std::string::npos) << m;
  }
  EXPECT_NE(fails(2, 4, unit_file("60", {})).find("routing units"), std::string::npos);
  io::RU_FILE.open("missing.ru");
  CUR_SUBBASIN = 1;
  CUR_ROUTING_UNIT = 1;
  try {
    READRU();
    ADD_FAILURE() << "a missing file with HRU lines to read must end the run";
  } catch (const FatalError& e) {
    EXPECT_NE(e.message.find("missing.ru"), std::string::npos) << e.message;
  }
}

}  // namespace
