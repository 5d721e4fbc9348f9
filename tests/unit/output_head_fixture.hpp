// Shared set-up of the tests of the run header, the yearly page and the
// input summaries: a small state, the banner and a title, a fixed start-up
// clock (so whole files compare byte for byte) and the text output files
// open in a scratch directory.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "io/output_units.hpp"
#include "output/output.hpp"
#include "output/page_heading.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

namespace okav_test {

// 7 May 2012, 9 h 5 min 3 s, two hours east of UTC, 250 ms.
inline constexpr int kFixedClock[8] = {2012, 5, 7, 120, 9, 5, 3, 250};

inline std::string slurp_file(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The banner line of the page headings: columns 1-84.
inline std::string banner_line() {
  return "    " + std::string("OKAV Nov 14 2012    VER 2012/Rev 582") + std::string(44, ' ');
}

class OutputHeadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    using namespace okav;
#ifndef OKAV_CHECKED
    GTEST_SKIP() << "the fixed start-up clock exists in checked builds only";
#else
    reset_state();
    set_fatal_throws(true);
    allocate_state({.hru = 3, .subbasin = 2, .reach = 2, .plant_db = 2});
    VERSION_BANNER = "OKAV Nov 14 2012    VER 2012/Rev 582";
    RUN_TITLE = std::string("Test basin") + std::string(70, ' ') + "second title line";
    fixed_start_clock = kFixedClock;
    dir_.enter();
    io::INPUT_STD_FILE.open_required("input.std");
    io::OUTPUT_STD_FILE.open_required("output.std");
    io::OUTPUT2_STD_FILE.open_required("output2.std");
    io::HYD_OUT_FILE.open_required("hyd.out");
    io::CHAN_DEG_FILE.open_required("chan.deg");
#endif
  }
  void TearDown() override {
    using namespace okav;
#ifdef OKAV_CHECKED
    fixed_start_clock = nullptr;
#endif
    io::close_output_units();
    set_fatal_throws(false);
    reset_state();
  }
  // Closes every output file and returns the bytes of `name`.
  std::string file(const std::string& name) {
    okav::io::close_output_units();
    return slurp_file(dir_ / name);
  }

  ScratchDir dir_{"output_head"};
};

// The page heading's two lines at 7 May 2012, 9:05:03.
inline std::string fixed_page_heading() {
  return "1\n" + banner_line() + std::string(20, ' ') + " 5/ 7/2012      9: 5: 3\n";
}

// The title block of the fixture's title.
inline std::string fixture_title_block() {
  return "\n    Test basin" + std::string(70, ' ') + "\n    second title line" +
         std::string(63, ' ') + "\n" + std::string(84, ' ') + "\n";
}

}  // namespace okav_test
