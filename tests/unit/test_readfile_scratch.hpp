// A scratch run directory for the control-file and sizing tests: a copy of a
// fixture directory made the working directory for the test's lifetime.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace control_test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline std::vector<std::string> lines_of(const fs::path& p) {
  std::vector<std::string> v;
  std::ifstream in(p);
  for (std::string l; std::getline(in, l);) v.push_back(l);
  return v;
}

inline void write_lines(const fs::path& p, const std::vector<std::string>& v) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  for (const auto& l : v) out << l << '\n';
}

class ScratchRun : public ::testing::Test {
 protected:
  void SetUp() override { okav::reset_state(); okav::set_fatal_throws(true); }
  void TearDown() override {
    okav::io::close_input_units();
    okav::io::close_output_units();
    okav::reset_state();
    okav::set_fatal_throws(false);
    scratch_.reset();  // back to the working directory of the start, directory removed
  }
  // Copies tests/data/control/<fixture> into a fresh directory and enters it.
  void enter(const std::string& fixture) {
    scratch_.emplace("control");
    scratch_->copy(fs::path(OKAV_TEST_DATA) / "control" / fixture).enter();
  }
  // Replaces line n (1-based) of a file of the run directory.
  void set_line(const std::string& file, int n, const std::string& text) {
    auto v = lines_of(file);
    v.at(static_cast<std::size_t>(n - 1)) = text;
    write_lines(file, v);
  }
  // Keeps the first n lines of a file.
  void truncate(const std::string& file, int n) {
    auto v = lines_of(file);
    v.resize(static_cast<std::size_t>(n));
    write_lines(file, v);
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

}  // namespace control_test
