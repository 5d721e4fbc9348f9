// Set-up shared by the tests of readers that read one file from a unit: a
// cleared state, fatal errors thrown, and a scratch directory of the test's
// own as the working directory, where the test writes the file.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "base/fatal.hpp"
#include "io/units.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

class InputScratchTest : public ::testing::Test {
 protected:
  explicit InputScratchTest(std::string tag) : tag_(std::move(tag)) {}
  void SetUp() override {
    okav::reset_state();
    okav::set_fatal_throws(true);
    scratch_.emplace(tag_);
    scratch_->enter();
  }
  void TearDown() override {
    okav::io::close_input_units();
    scratch_.reset();  // back to the working directory of the start, directory removed
    okav::set_fatal_throws(false);
    okav::reset_state();
  }
  std::optional<ScratchDir> scratch_;

 private:
  std::string tag_;
};

// Runs `read`, which must end the run, and returns the message.
template <class F>
std::string fatal_of(F read) {
  try {
    read();
  } catch (const okav::FatalError& e) {
    return e.message;
  }
  ADD_FAILURE() << "the run was not ended";
  return {};
}

}  // namespace okav_test
