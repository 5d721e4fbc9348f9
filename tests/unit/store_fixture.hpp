// Shared set-up of the hydrograph-store command tests: a state with a few
// stores and room for 96 sub-daily steps, and helpers that fill records.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "base/fatal.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

namespace okav_test {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    okav::reset_state();
    okav::set_fatal_throws(true);
    allocate_state({.hyd_store = 6, .steps = 97, .ulvo = 1});
    okav::STEPS_PER_DAY = 24;
    okav::TIME_STEP_OPTION = 0;
  }
  void TearDown() override {
    okav::set_fatal_throws(false);
    okav::reset_state();
  }

  // Element e of a store's daily record gets the value paired with it.
  static void day(int store, std::initializer_list<std::pair<int, float>> values) {
    for (const auto& [e, v] : values) okav::VAROUTE(e, store) = v;
  }
  static void step(int store, int k, std::initializer_list<std::pair<int, float>> values) {
    for (const auto& [e, v] : values) okav::HHVAROUTE(e, store, k) = v;
  }
  // Every element e of the daily record set to base + e (a record whose
  // elements can be told apart), steps likewise with base + 100 k.
  static void distinct(int store, float base) {
    for (int e = 1; e <= 33; ++e) okav::VAROUTE(e, store) = base + static_cast<float>(e);
  }
  static void distinct_steps(int store, float base) {
    for (int k = 1; k <= okav::HHVAROUTE.extent(3); ++k)
      for (int e = 1; e <= 33; ++e)
        okav::HHVAROUTE(e, store, k) = base + static_cast<float>(e + 100 * k);
  }
};

}  // namespace okav_test
