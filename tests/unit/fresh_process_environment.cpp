// Every test starts in the process environment that a test process of its
// own starts in, so that the test program gives the same results run whole
// in one process as one test at a time: the tests that run the program in
// the process leave its floating-point traps on, and a test that fails
// before its tear-down may leave fatal errors throwing or a derivation note
// set. A test that wants any of these sets it itself.
#include <gtest/gtest.h>

#include <cfenv>

#include "base/fatal.hpp"

namespace {

class FreshProcessEnvironment : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    fedisableexcept(FE_ALL_EXCEPT);
    std::feclearexcept(FE_ALL_EXCEPT);
    okav::set_fatal_throws(false);
    okav::set_derivation_note(nullptr);
  }
};

[[maybe_unused]] const bool installed = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessEnvironment);
  return true;
}();

}  // namespace
