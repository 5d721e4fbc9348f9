// Whole runs of the sample watershed with the HRU day's step probes set
// (checked builds), shared by the balance checks that watch every HRU-day.
#pragma once

#ifdef OKAV_CHECKED

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "land/subbasin_day.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

// Replaces the one occurrence of `from` in the input file `name` of the
// working directory by `to` (a variant's change to a scratch copy).
inline void replace_in_input(const std::string& name, const std::string& from,
                             const std::string& to) {
  std::ifstream in(name);
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  std::string s = text.str();
  const auto at = s.find(from);
  ASSERT_NE(at, std::string::npos) << name << ": " << from;
  ASSERT_EQ(s.find(from, at + 1), std::string::npos) << name << ": " << from;
  s.replace(at, from.size(), to);
  std::ofstream(name) << s;
}

// Runs the program in a scratch copy of the sample watershed, in its
// subdirectory `variant` ("" for the sample itself), with `before` and
// `after` called around every step of every HRU day; the console output is
// swallowed, the exit status must be 0, and the state is reset before and
// after. `prepare`, when given, runs in the scratch copy first (to change
// an input of the copy).
inline void run_sample_with_step_probes(const char* tag, const std::string& variant,
                                        bool (*before)(const char*),
                                        void (*after)(const char*),
                                        void (*prepare)() = nullptr) {
  ScratchDir dir(tag);
  dir.copy_sample();
  std::filesystem::current_path(dir.path() / variant);
  if (prepare != nullptr) prepare();
  okav::reset_state();
  okav::hru_day_step_probe = before;
  okav::hru_day_step_end_probe = after;
  testing::internal::CaptureStdout();
  const int status = okav::MAIN__();
  testing::internal::GetCapturedStdout();
  okav::hru_day_step_probe = nullptr;
  okav::hru_day_step_end_probe = nullptr;
  EXPECT_EQ(status, 0);
  okav::reset_state();
}

}  // namespace okav_test

#endif
