// The sample watershed's variants as the test script derives them: a
// directory of the sample, a fixture directory whose files replace some of
// its inputs, and lines of its inputs replaced, set up in a scratch copy.
#pragma once

#include <gtest/gtest.h>

#include <cfenv>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "driver/main.hpp"
#include "state/registry.hpp"

namespace okav_test {

// Replaces line n (1-based) of the input file `name` of the working
// directory.
inline void set_file_line(const std::string& name, int n, const std::string& text) {
  std::ifstream in(name);
  std::vector<std::string> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  in.close();
  lines.at(static_cast<std::size_t>(n - 1)) = text;
  std::filesystem::remove(name);  // a link to the sample's file is replaced by a copy
  std::ofstream out(name, std::ios::trunc);
  for (const auto& l : lines) out << l << '\n';
}

// Runs the program in the working directory as a user runs it, its screen
// output kept from the test's, from a fresh state and leaving one; the run
// traps floating-point faults, so the tests after it start as a fresh
// process does. Returns the program's exit status.
inline int run_program() {
  okav::reset_state();
  testing::internal::CaptureStdout();
  const int status = okav::MAIN__();
  testing::internal::GetCapturedStdout();
  okav::reset_state();
  fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  return status;
}

struct Variant {
  std::string dir;
  std::vector<std::pair<std::string, std::pair<int, std::string>>> edits;  // file, line, text
  std::string name;
  std::string overlay = {};  // a fixture directory whose files replace the variant's
};

#if defined(OKAV_TEST_DATA)
// In a scratch copy of the sample (the working directory), enters the
// variant's directory and makes its changes.
inline void derive_variant(const Variant& v) {
  namespace fs = std::filesystem;
  fs::current_path(fs::current_path() / v.dir);
  if (!v.overlay.empty())
    for (const auto& f : fs::directory_iterator(fs::path(OKAV_TEST_DATA) / v.overlay)) {
      fs::remove(f.path().filename());  // a link to the sample's file is replaced
      fs::copy_file(f.path(), f.path().filename());
    }
  for (const auto& [file, edit] : v.edits) set_file_line(file, edit.first, edit.second);
}
#endif

}  // namespace okav_test
