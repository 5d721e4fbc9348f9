// Tile-drain file: groups of a title and six values repeated to the end of
// the file, the last value read winning, early ends at any line, and the
// sample watershed's file.
#include "input/input.hpp"
#include "test_hru_files_support.hpp"

namespace okav {
namespace {

class ReadSdr : public hrutest::HruFileTest {
 protected:
  void SetUp() override {
    HruFileTest::SetUp();
    allocate({.hru = 2});
    CUR_HRU = 2;
  }
};

std::vector<std::string> group(const char* title, std::vector<std::string> values) {
  std::vector<std::string> v = {title};
  for (const std::string& x : values) v.push_back(x + "    | drain value");
  return v;
}
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(ReadSdr, GroupsToTheEndOfTheFile) {
  const std::vector<std::string> first = group("drains", {"20", "15000", "10", "1", "1.5", "12"});
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    float expected[6];  // RE, SDRAIN, DRAIN_CO, PC, LATKSATF, SSTMAXD
  };
  const std::vector<Case> cases = {
      {"empty file", {}, {9, 9, 9, 9, 9, 9}},
      {"title and three values", group("drains", {"20", "15000", "10"}), {20, 15000, 10, 9, 9, 9}},
      {"one group", first, {20, 15000, 10, 1, 1.5f, 12}},
      {"two groups: the second wins",
       first + group("replaced", {"25", "12000", "8", "2", "0.5", "6"}),
       {25, 12000, 8, 2, 0.5f, 6}},
      {"a group, then a title and two values",
       first + group("partly replaced", {"25", "12000"}),
       {25, 12000, 10, 1, 1.5f, 12}},
      {"no title: each value moves up one item",
       std::vector<std::string>(first.begin() + 1, first.end()),
       {15000, 10, 1, 1.5f, 12, 9}},
      {"a blank line after a group is the next title", first + std::vector<std::string>{""},
       {20, 15000, 10, 1, 1.5f, 12}},
      {"zero and negative values are stored as read",
       group("drains", {"0", "-1", "0", "-2", "0", "-3"}), {0, -1, 0, -2, 0, -3}},
      {"a value left blank is passed over",
       group("drains", {"20", "      | SDRAIN", "10", "1", "1.5", "12"}), {20, 9, 10, 1, 1.5f, 12}},
  };
  Array1<float>* items[6] = {&RE, &SDRAIN, &DRAIN_CO, &PC, &LATKSATF, &SSTMAXD};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (Array1<float>* a : items) (*a)(2) = 9.0f;  // values held before the call
    run_reader(io::SDR_FILE, "test.sdr", c.lines, READSDR);
    for (int k = 0; k < 6; ++k) {
      EXPECT_FLOAT_EQ((*items[k])(2), c.expected[k]) << items[k]->name();
      EXPECT_EQ((*items[k])(1), 0.0f) << "HRU 1 is untouched";
    }
  }
}

// A drain value that is no number ends the run naming the file, the line
// and the item.
TEST_F(ReadSdr, ValueThatIsNoNumberEndsTheRun) {
  open_lines(io::SDR_FILE, "bad.sdr", group("drains", {"20", "wide", "10", "1", "1.5", "12"}));
  const std::string m = hrutest::fatal_message([] { READSDR(); });
  EXPECT_NE(m.find("bad.sdr, line 3, item SDRAIN"), std::string::npos) << m;
  EXPECT_NE(m.find("\"wide\""), std::string::npos) << m;
  io::SDR_FILE.close();
}

TEST_F(ReadSdr, SampleWatershedFile) {
  ASSERT_TRUE(io::SDR_FILE.open((hrutest::kExamples / "h6.sdr").string()));
  READSDR();
  EXPECT_FALSE(io::SDR_FILE.is_open());
  EXPECT_FLOAT_EQ(RE(2), 20.0f);
  EXPECT_FLOAT_EQ(SDRAIN(2), 15000.0f);
  EXPECT_FLOAT_EQ(DRAIN_CO(2), 10.0f);
  EXPECT_FLOAT_EQ(PC(2), 0.0f);
  EXPECT_FLOAT_EQ(LATKSATF(2), 1.5f);
  EXPECT_FLOAT_EQ(SSTMAXD(2), 12.0f);
}

}  // namespace
}  // namespace okav
