// The program entry: banner, identifiers, passes and the end of a run.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "driver_fixture.hpp"
#include "test_support.hpp"

using namespace okav;
using okav_test::DriverTest;
using okav_test::steps_named;

namespace {

const char* const kBanner =
    "                OKAV2012               \n"
    "               Rev. 582               \n"
    "                                      \n"
    "               PC Version             \n"
    " Program reading from file.cio . . . executing\n"
    "\n";
const char* const kCompletion = "\n Execution successfully completed \n";

TEST(ProgramEntry, BannerAndCompletionLines) {
  testing::internal::CaptureStdout();
  write_banner();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kBanner);
  testing::internal::CaptureStdout();
  end_of_run();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), kCompletion);
}

TEST_F(DriverTest, IdentifierTextsOfEveryHruSlot) {
  HRU_MAX = 3;  // the slots of the allocated arrays
  HRU_SUB(1) = 12;
  HRU_SEQ(1) = 3;
  HRU_SUB(2) = 123456;  // does not fit: asterisks
  HRU_SEQ(2) = 10000;
  HRU_SUB(3) = -1;
  HRU_SEQ(3) = 9999;
  build_hru_identifiers();
  EXPECT_EQ(SUBNUM(1).view(), "00012");
  EXPECT_EQ(HRUNO(1).view(), "0003");
  EXPECT_EQ(SUBNUM(2).view(), "*****");
  EXPECT_EQ(HRUNO(2).view(), "****");
  EXPECT_EQ(SUBNUM(3).view(), "*****");
  EXPECT_EQ(HRUNO(3).view(), "9999");
  HRU_SUB(2) = 99999;
  HRU_SEQ(2) = 0;  // a slot without an HRU
  build_hru_identifiers();
  EXPECT_EQ(SUBNUM(2).view(), "99999");
  EXPECT_EQ(HRUNO(2).view(), "0000");
}

TEST_F(DriverTest, NumberOfPassesAndWhatEachPassRuns) {
  struct Case {
    const char* what;
    int variant, forecast_passes, calib;
    int passes;
    bool stored;
    int simulated;
  };
  const Case cases[] = {
      {"normal run", 0, 1, 0, 1, false, 1},
      {"no forecast passes", 0, 0, 0, 1, false, 1},
      {"run twice", 1, 1, 0, 2, true, 2},
      {"run twice wins over forecast passes", 1, 5, 0, 2, true, 2},
      {"forecast passes", 2, 3, 0, 3, true, 3},
      {"start-up only", 0, 1, 4, 1, false, 0},
      {"start-up only still stores", 1, 1, 4, 2, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    okav_test::recorded_steps().clear();
    RUN_VARIANT_OPTION = c.variant;
    FORECAST_PASSES = c.forecast_passes;
    CALIB_OPTION = c.calib;
    PASS_INDEX = 0;
    IVAR_ORIG = 0;
    set_run(1, 2001, 1, 2);
    testing::internal::CaptureStdout();
    decide_passes();
    run_passes();
    const std::string console = testing::internal::GetCapturedStdout();
    EXPECT_EQ(PASS_COUNT, c.passes);
    EXPECT_EQ(steps_named("STOREINITIAL").size(), c.stored ? 1u : 0u);
    // A run of one pass stores nothing: the stored first year stays 0.
    EXPECT_EQ(IVAR_ORIG(1), c.stored ? 2001 : 0);
    const auto sim = steps_named("SIMULATE");
    ASSERT_EQ(static_cast<int>(sim.size()), c.simulated);
    std::string lines;
    for (int k = 0; k < c.simulated; ++k) lines += "  Executing year    1\n";
    EXPECT_EQ(console, lines);
    // Each pass ends with its summaries; the initial state comes back
    // between passes only.
    EXPECT_EQ(static_cast<int>(steps_named("FINALBAL").size()), c.simulated);
    EXPECT_EQ(static_cast<int>(steps_named("WRITEAA").size()), c.simulated);
    EXPECT_EQ(static_cast<int>(steps_named("PESTW").size()), c.simulated);
    EXPECT_EQ(static_cast<int>(steps_named("REWIND_INIT").size()),
              c.simulated > 0 ? c.simulated - 1 : 0);
    EXPECT_EQ(PASS_INDEX, c.simulated);
  }
  // The order within and between passes.
  okav_test::recorded_steps().clear();
  RUN_VARIANT_OPTION = 1;
  CALIB_OPTION = 0;
  set_run(0, 2001, 0, 0);
  decide_passes();
  run_passes();
  std::string order;
  for (const auto& s : okav_test::recorded_steps()) order += s.name + " ";
  EXPECT_EQ(order,
            "STOREINITIAL SIMULATE FINALBAL WRITEAA PESTW REWIND_INIT "
            "SIMULATE FINALBAL WRITEAA PESTW ");
}

// Runs the program in a copy of the sample watershed, in its subdirectory
// `variant` ("" for the sample itself), and returns its console output;
// `input_errors` counts the lines of input.std that report an error.
std::string run_program(const std::string& variant, int& status, int& input_errors) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("driver_run");
  dir.copy_sample();
  const fs::path run = dir / variant;
  const std::string cmd =
      "cd '" + run.string() + "' && '" + OKAV_PROGRAM + "' > console.txt 2> errors.txt";
  status = std::system(cmd.c_str());
  input_errors = 0;
  std::ifstream summary(run / "input.std");
  for (std::string line; std::getline(summary, line);)
    if (line.find("ERROR") != std::string::npos) ++input_errors;
  std::ifstream in(run / "console.txt");
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The program started in a run directory: the banner, one progress line per
// simulated year and the completion line, exit status 0, and nothing else
// (no warning) on the console nor an error line in input.std; for the sample
// watershed and its measured-weather and sub-daily variants.
TEST(ProgramRun, BannerYearsAndCompletion) {
  struct Case {
    const char* variant;
    int years;
  };
  for (const Case c : {Case{"", 3}, Case{"measured", 2}, Case{"subdaily", 2}}) {
    SCOPED_TRACE(c.variant);
    int status = -1;
    int input_errors = -1;
    const std::string console = run_program(c.variant, status, input_errors);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    ASSERT_GE(console.size(), std::string(kBanner).size());
    EXPECT_EQ(console.substr(0, std::string(kBanner).size()), kBanner);
    ASSERT_GE(console.size(), std::string(kCompletion).size());
    EXPECT_EQ(console.substr(console.size() - std::string(kCompletion).size()), kCompletion);
    // The year lines count up from 1 without a gap.
    // The year lines count up from 1 without a gap; between the banner and
    // the completion line only they and blank lines stand.
    const std::size_t banner = std::string(kBanner).size();
    const std::size_t completion = std::string(kCompletion).size();
    std::istringstream lines(console.size() >= banner + completion
                                 ? console.substr(banner, console.size() - banner - completion)
                                 : std::string());
    std::string line;
    int years = 0;
    while (std::getline(lines, line)) {
      if (line.rfind("  Executing year ", 0) == 0) {
        char expected[32];
        std::snprintf(expected, sizeof expected, "  Executing year %4d", years + 1);
        EXPECT_EQ(line, expected);
        ++years;
      } else {
        EXPECT_EQ(line, "") << "unexpected console line";
      }
    }
    EXPECT_EQ(years, c.years);
    EXPECT_EQ(input_errors, 0);
  }
}

}  // namespace
