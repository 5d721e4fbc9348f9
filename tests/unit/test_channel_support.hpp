// Shared set-up of the reach, reservoir and lake reader tests: a model state
// sized for a few reaches and reservoirs, input files written into a scratch
// directory, and the hand-over of a file as the configuration reader makes it
// (opened into its unit, the configuration file standing at the command's
// continuation line).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav::chantest {

namespace fs = std::filesystem;

inline const fs::path kReachData = fs::path(OKAV_TEST_DATA) / "reach";
inline const fs::path kReservoirData = fs::path(OKAV_TEST_DATA) / "reservoir";

using okav_test::fatal_message;

class ChannelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("chan");
    scratch_->enter();
  }
  void TearDown() override {
    io::close_input_units();
    set_fatal_throws(false);
    scratch_.reset();  // back to the working directory of the start, directory removed
    reset_state();
  }

  // Writes the lines (each ended by a line feed) into the scratch directory.
  static void write(const std::string& name, const std::vector<std::string>& lines) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) out << l << '\n';
  }
  void copy(const fs::path& from) { scratch_->copy(from); }

  // The configuration file at its line n (the continuation line of the
  // command whose files are read), as the configuration reader leaves it.
  static void config_at_line(int n) {
    write("fig.fig", std::vector<std::string>(static_cast<std::size_t>(n), " route"));
    ASSERT_TRUE(io::FIG_FILE.open("fig.fig"));
    ASSERT_TRUE(io::FIG_FILE.skip(n));
  }

  std::optional<okav_test::ScratchDir> scratch_;
};

}  // namespace okav::chantest
