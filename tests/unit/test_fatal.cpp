// Ending a run: the messages of a fatal input error and of a trapped
// floating-point exception, which names where the run stood.
#include <gtest/gtest.h>

#include "base/fatal.hpp"
#include "io/infile.hpp"
#include "io_test_util.hpp"
#include "state/modparm.hpp"
#include "state/run_position.hpp"

using namespace okav;

namespace {

// Registers current_run_position as the source that run_position() asks, then fills the globals
// behind its text. A zero stands for a value not set.
void set_position(int year_index, int year, int day, int hru, int command, int code) {
  set_run_position_source(current_run_position);
  YEAR_INDEX = year_index;
  CUR_YEAR = year;
  DAY_OF_YEAR = day;
  CUR_HRU = hru;
  CUR_COMMAND = command;
  CMD_CODE = code;
}

TEST(FatalMessages, InputErrorsNameFileLineAndItem) {
  // Fatal errors now throw FatalError instead of ending the process, so the message can be
  // compared here.
  set_fatal_throws(true);
  try {
    fatal_input("file.cio", 8, "number of years to simulate", "not an integer");
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "input file file.cio, line 8, item number of years to simulate: not an integer");
  }
  try {
    // Id 5001 is one past the upper bound of 5000.
    fatal_range("plant.dat", 12, "id", "CPNM", 5001, 1, 5000);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "input file plant.dat, line 12, item id: id 5001 lies outside the table CPNM (1 to "
              "5000)");
  }
  try {
    // Line number 0 drops the "line N" part from the message.
    fatal_range("fig.fig", 0, "first number", "reaches", 9, 1, 3);
    FAIL();
  } catch (const FatalError& e) {
    EXPECT_EQ(e.message,
              "input file fig.fig, item first number: id 9 lies outside the table reaches (1 to 3)");
  }
  // The switch outlives this test, and the death tests below need a fault to exit.
  set_fatal_throws(false);
}

TEST(FatalMessages, PositionLeavesOutWhatIsNotSet) {
  set_position(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(run_position(), "");
  set_position(2, 2002, 45, 7, 3, 1);
  EXPECT_EQ(run_position(), "year 2 (2002), day 45, HRU 7, command 3 (code 1)");
  set_position(0, 0, 12, 0, 0, 0);  // before the run the day counter counts objects
  EXPECT_EQ(run_position(), "");
  set_position(0, 0, 0, 0, 0, 0);
}

// Volatile operands keep the compiler from folding the arithmetic, so the fault happens at run
// time.
volatile float g_zero = 0.0f;
// Below the float maximum of about 3.4e38, but its square, about 9e76, overflows.
volatile float g_big = 3.0e38f;

TEST(FatalTrapsDeathTest, FloatingPointFaultsEndTheRunNamingThePosition) {
  struct Case {
    const char* what;
    void (*fault)();
    // A regular expression searched for in the child's error output, hence the escaped
    // parentheses; a leading part of the text is enough.
    const char* message;
  };
  const Case cases[] = {
      {"division by zero", [] { volatile float r = 1.0f / g_zero; (void)r; },
       "floating-point division by zero in year 2 \\(2002\\), day 45, HRU 7, command 3 \\(code 1\\)"},
      {"overflow", [] { volatile float r = g_big * g_big; (void)r; },
       "floating-point overflow in year 2"},
      {"invalid operation", [] { volatile float r = g_zero / g_zero; (void)r; },
       "floating-point invalid operation in year 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The block runs in a child process, so the traps and the position set there never reach the
    // parent. A fault that did not trap would run off the block's end and fail the test.
    EXPECT_EXIT(
        {
          set_position(2, 2002, 45, 7, 3, 1);
          install_fp_traps();
          c.fault();
        },
        testing::ExitedWithCode(FATAL_EXIT_STATUS), c.message);
  }
}

// At start-up a trap names the input file being read and its last line read,
// so that a value out of range in an input can be found.
TEST(FatalTrapsDeathTest, StartUpTrapNamesTheInputBeingRead) {
  okav::io::testing::TempDir dir;
  const std::string p = dir.file("plant.dat", "   1  CORN\n  1.0e38\n");
  EXPECT_EXIT(
      {
        set_position(0, 0, 0, 0, 0, 0);
        okav::io::InFile f;
        if (!f.open(p)) std::_Exit(9);
        std::string line;
        f.next_line(line);
        f.next_line(line);
        install_fp_traps();
        volatile float r = g_big * g_big;
        (void)r;
      },
      testing::ExitedWithCode(FATAL_EXIT_STATUS),
      "floating-point overflow while reading input file .*plant.dat, line 2");
}

}  // namespace
