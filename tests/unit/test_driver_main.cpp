// The program entry: banner, identifiers, passes and the end of a run.
#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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
// The run's closing lines: where the results are and the reference that says
// what they hold, a blank line and the completion line, the console's last.
const char* const kCompletion =
    " Result files are in this directory; okavsim's docs/outputs.md says what they hold\n"
    "\n Execution successfully completed \n";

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
// simulated year and the closing lines, exit status 0, and nothing else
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

// The lines of a file.
std::vector<std::string> lines_of(const std::filesystem::path& p) {
  std::vector<std::string> v;
  std::ifstream in(p);
  for (std::string line; std::getline(in, line);) v.push_back(line);
  return v;
}

// The rows of output.rch that are not average-annual rows (whose period
// field holds the number of years averaged, "1.0" in a one-year run): the
// months and the year's summary.
std::vector<std::string> reach_rows(const std::filesystem::path& p, std::size_t limit) {
  std::vector<std::string> rows;
  for (const std::string& line : lines_of(p)) {
    if (rows.size() == limit) break;
    if (line.rfind("REACH ", 0) != 0) continue;
    std::istringstream fields(line);
    std::string tag, rch, gis, period;
    fields >> tag >> rch >> gis >> period;
    if (period != "1.0") rows.push_back(line);
  }
  return rows;
}

// A run cut to its first year (file.cio line 8 set to 1) with the land-use
// updates and practices of the full run, which in the sample fall in later
// years and in its measured variant in the first: the run completes, and its
// management log and its monthly and yearly reach records are those of the
// full run's first year, so the updates and practices of that year come as
// in the full run and the later ones are passed over.
TEST(ProgramRun, SampleCutToItsFirstYear) {
  namespace fs = std::filesystem;
  for (const char* variant : {"", "measured"}) {
    SCOPED_TRACE(variant);
    okav_test::ScratchDir full("run_full"), cut("run_cut");
    full.copy_sample();
    cut.copy_sample();
    auto cio = lines_of(cut / variant / "file.cio");
    ASSERT_GE(cio.size(), 8u);
    cio[7] = "               1    | years simulated";
    {
      std::ofstream out(cut / variant / "file.cio", std::ios::binary | std::ios::trunc);
      for (const std::string& line : cio) out << line << "\n";
    }
    for (const okav_test::ScratchDir* d : {&full, &cut}) {
      const std::string cmd = "cd '" + (*d / variant).string() + "' && '" + OKAV_PROGRAM +
                              "' > console.txt 2> errors.txt";
      const int status = std::system(cmd.c_str());
      ASSERT_TRUE(WIFEXITED(status));
      std::ifstream errors(*d / variant / "errors.txt");
      std::stringstream text;
      text << errors.rdbuf();
      ASSERT_EQ(WEXITSTATUS(status), 0) << text.str();
    }
    const auto console = lines_of(cut / variant / "console.txt");
    EXPECT_EQ(std::count(console.begin(), console.end(), "  Executing year    1"), 1);
    EXPECT_EQ(std::count_if(console.begin(), console.end(),
                            [](const std::string& l) { return l.rfind("  Executing", 0) == 0; }),
              1);
    // The management log of the cut run is the head of the full run's.
    const auto log_cut = lines_of(cut / variant / "output.mgt");
    const auto log_full = lines_of(full / variant / "output.mgt");
    ASSERT_GT(log_cut.size(), 4u);
    ASSERT_GT(log_full.size(), log_cut.size());
    EXPECT_TRUE(std::equal(log_cut.begin(), log_cut.end(), log_full.begin()));
    const auto rows_cut = reach_rows(cut / variant / "output.rch", SIZE_MAX);
    ASSERT_GE(rows_cut.size(), 13u);  // 12 months and the year of every reach
    EXPECT_EQ(rows_cut, reach_rows(full / variant / "output.rch", rows_cut.size()));
  }
}

}  // namespace

namespace {

// The text of a file ("" when it is missing).
std::string text_of(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The command line: --help (or -h) prints the usage line and the references
// of the results and the inputs, and --version the version, both with exit
// status 0; any other argument, or more than one, is
// refused with the usage line on the error stream and exit status 2.  In
// every case nothing runs: started in a copy of the sample watershed, the
// program leaves its files as they were and writes no result file.
TEST(ProgramRun, CommandLineArguments) {
  namespace fs = std::filesystem;
  const std::string usage =
      "usage: okavsim    (run in a directory that holds file.cio and the input files it "
      "names; the result files are written into that directory)\n";
  struct Case {
    const char* args;
    int status;
    std::string out, err;
  };
  const std::string help =
      usage +
      "in okavsim's source tree (the checkout this program was built from, not the run "
      "directory):\n"
      "  docs/outputs.md: what every result file and column holds (open output.std first)\n"
      "  docs/inputs.md: every input file, line by line and column by column\n";
  const Case cases[] = {
      {"--help", 0, help, ""},
      {"-h", 0, help, ""},
      {"--version", 0, "okavsim OKAV2012 Rev. 582\n", ""},
      {"foo", 2, "", "okavsim: unknown argument \"foo\"\n" + usage},
      {"--versio", 2, "", "okavsim: unknown argument \"--versio\"\n" + usage},
      {"''", 2, "", "okavsim: unknown argument \"\"\n" + usage},
      {"--help foo", 2, "", "okavsim: unknown argument \"foo\"\n" + usage},
      {"foo --help", 2, "", "okavsim: unknown argument \"foo\"\n" + usage},
      {"--version --help", 2, "", "okavsim: one argument at most (--help or --version)\n" + usage},
  };
  okav_test::ScratchDir dir("command_line");
  dir.copy_sample();
  std::vector<fs::path> before;
  for (const auto& e : fs::directory_iterator(dir.path())) before.push_back(e.path().filename());
  std::sort(before.begin(), before.end());
  const fs::path out = fs::temp_directory_path() / ("okav_cl_out_" + std::to_string(::getpid()));
  const fs::path err = fs::temp_directory_path() / ("okav_cl_err_" + std::to_string(::getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const std::string cmd = "cd '" + dir.path().string() + "' && '" + OKAV_PROGRAM + "' " +
                            c.args + " > '" + out.string() + "' 2> '" + err.string() + "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_EQ(text_of(out), c.out);
    EXPECT_EQ(text_of(err), c.err);
    std::vector<fs::path> after;
    for (const auto& e : fs::directory_iterator(dir.path())) after.push_back(e.path().filename());
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, before) << "the program wrote into the run directory";
  }
  fs::remove(out);
  fs::remove(err);
}

}  // namespace
