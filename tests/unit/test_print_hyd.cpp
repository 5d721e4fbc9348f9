// Sub-daily water volumes of the printing commands in hourq.out.
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "driver/driver.hpp"
#include "io/output_units.hpp"
#include "routing/routing.hpp"
#include "store_fixture.hpp"

using namespace okav;
using okav_test::StoreTest;

namespace {

class HourlyPrint : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    scratch_.emplace("hourq");
    scratch_->enter();
    ASSERT_TRUE(io::HOURLY_HYD_FILE.open("hourq.out"));
    HOURLY_PRINT_FLAG = 1;
    CUR_YEAR = 1987;
    DAY_OF_YEAR = 213;
    TIME_STEP_OPTION = 3;
  }
  void TearDown() override {
    io::HOURLY_HYD_FILE.close();
    scratch_.reset();
    StoreTest::TearDown();
  }
  static std::string written() {
    io::HOURLY_HYD_FILE.close();
    std::ifstream in("hourq.out", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Two add commands, both printing: store 3 = 1 + 2, then store 4 = 3 + 5.
  static void two_adds() {
    COMMAND_COUNT = 2;
    ICODES(1) = 5;
    IHOUTS(1) = 3;
    INUM1S(1) = 1;
    INUM2S(1) = 2;
    ICODES(2) = 5;
    IHOUTS(2) = 4;
    INUM1S(2) = 3;
    INUM2S(2) = 5;
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

// Year, day, step and store in fields of 6, a blank, the volume as .ddddd
// with its exponent and no leading 0.
std::string line(int step, int store, const char* volume) {
  std::string s = "  1987   213";
  std::string k = std::to_string(step), h = std::to_string(store);
  s += std::string(6 - k.size(), ' ') + k + std::string(6 - h.size(), ' ') + h + " " + volume;
  return s + "\n";
}

}  // namespace

TEST_F(HourlyPrint, TwoAddCommandsAt24Steps) {
  two_adds();
  step(1, 1, {{HYD_FLOW, 1234.5f}});
  step(1, 2, {{HYD_FLOW, 0.0123f}});
  step(2, 2, {{HYD_FLOW, -1.0f}});  // 0.0123 - 1: a negative step volume
  step(1, 24, {{HYD_FLOW, 99999.0f}});
  step(5, 24, {{HYD_FLOW, 0.5f}});  // store 4: 99999.5
  step(1, 25, {{HYD_FLOW, 7.0f}});  // beyond the day's steps: never printed
  COMMAND();
  std::string expect;
  for (int store : {3, 4}) {
    expect += line(1, store, ".12345E+04");
    expect += line(2, store, "**********");
    for (int k = 3; k <= 23; ++k) expect += line(k, store, ".00000E+00");
    expect += line(24, store, store == 3 ? ".99999E+05" : ".10000E+06");  // 99999.5 rounds up
  }
  EXPECT_EQ(written(), expect);
}

TEST_F(HourlyPrint, TwoAddCommandsAt96Steps) {
  STEPS_PER_DAY = 96;
  two_adds();
  step(1, 96, {{HYD_FLOW, 0.000012345f}});
  step(5, 95, {{HYD_FLOW, 5.0e6f}});
  COMMAND();
  std::string expect;
  for (int store : {3, 4})
    for (int k = 1; k <= 96; ++k)
      expect += line(k, store,
                     k == 96   ? ".12345E-04"
                     : k == 95 && store == 4 ? ".50000E+07"
                                              : ".00000E+00");
  EXPECT_EQ(written(), expect);
}

// Nothing is written with hourly printing off or without sub-daily steps.
TEST_F(HourlyPrint, NothingWithoutPrintingOrSteps) {
  step(3, 1, {{HYD_FLOW, 1.0f}});
  CMD_HYD_OUT = 3;
  for (int flag : {0, -1}) {
    HOURLY_PRINT_FLAG = flag;
    PRINT_HYD();
  }
  HOURLY_PRINT_FLAG = 1;
  STEPS_PER_DAY = 0;
  PRINT_HYD();
  EXPECT_EQ(written(), "");
}
