// Seeding of the weather-generator streams of every HRU.
#include <gtest/gtest.h>

#include "base/random.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

using namespace okav;

namespace {
struct Streams : ::testing::Test {
  void SetUp() override {
    reset_state();
    HRU_MAX = 3;
    RNDSEED.allocate(10, HRU_MAX);
    IDG.allocate(9);
    RND2.allocate(HRU_MAX);
    RND3.allocate(HRU_MAX);
    RND8.allocate(HRU_MAX);
    RND9.allocate(HRU_MAX);
  }
  void TearDown() override { reset_state(); }
};
}  // namespace

TEST_F(Streams, BuiltInSeedsWithCycleCodeZero) {
  RNG_CYCLE_CODE = 0;
  GCYCL();
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(IDG(k), k);
  for (int j = 1; j <= HRU_MAX; ++j) {
    EXPECT_EQ(RNDSEED(2, j), 1948832765);
    EXPECT_FLOAT_EQ(RND2(j), 0.9074960f);
    EXPECT_EQ(RNDSEED(10, j), 1094585182);
    EXPECT_EQ(RNDSEED(1, j), 748932582);
    EXPECT_EQ(RNDSEED(7, j), 1767585417);
  }
}

TEST_F(Streams, CyclingShufflesTheSlots) {
  const int expected1[9] = {5, 8, 3, 9, 4, 7, 6, 2, 1};
  const int expected2[9] = {6, 7, 1, 3, 8, 4, 9, 5, 2};
  RNG_CYCLE_CODE = 1;
  GCYCL();
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(IDG(k), expected1[k - 1]);
  // HRU 2 keeps the built-in seeds except the four streams primed by one draw.
  EXPECT_EQ(RNDSEED(4, 2), 67377721);
  EXPECT_EQ(RNDSEED(9, 2), 392682216);
  EXPECT_EQ(RNDSEED(10, 2), 1767585417);
  int s = 1631331038;
  AUNIF(s);
  EXPECT_EQ(RNDSEED(3, 2), s);
  EXPECT_NE(RNDSEED(4, 1), RNDSEED(4, 2));

  // A second call rebuilds the same streams whatever was drawn in between.
  const int seed_before = RNDSEED(IDG(1), 1);
  AUNIF(RNDSEED(IDG(1), 1));
  GCYCL();
  EXPECT_EQ(RNDSEED(IDG(1), 1), seed_before);

  RNG_CYCLE_CODE = 2;
  GCYCL();
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(IDG(k), expected2[k - 1]);
}

TEST_F(Streams, NegativeCycleCodeDrawsOncePerSlot) {
  // No extra draws: slot i of HRU 1 is the re-seeding stream after i draws,
  // whatever the (negative) code, and the shuffle takes the nine draws after.
  const int expected_idg[9] = {7, 6, 3, 9, 2, 5, 1, 4, 8};
  for (int code : {-1, -5}) {
    RNG_CYCLE_CODE = code;
    GCYCL();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(IDG(k), expected_idg[k - 1]) << "code " << code;
    int x = 64298628;
    for (int i = 1; i <= 9; ++i) {
      AUNIF(x);
      int start = x;
      // The four primed streams (slots 6, 3, 4, 8) are one step further on.
      if (i == 6 || i == 3 || i == 4 || i == 8) AUNIF(start);
      EXPECT_EQ(RNDSEED(i, 1), start) << "code " << code << " slot " << i;
    }
    EXPECT_EQ(RNDSEED(1, 1), 482766355);
    EXPECT_EQ(RNDSEED(5, 1), 878219346);
    EXPECT_EQ(RNDSEED(10, 1), 878219346);  // a copy of slot IDG(6) = 5
    EXPECT_EQ(RNDSEED(5, 2), 366304404);  // other HRUs keep the built-in seeds
  }
}

TEST_F(Streams, CycledSeedsBelongToTheFirstHruOnly) {
  for (int code : {0, 1, 2, -1, 7}) {
    RNG_CYCLE_CODE = code;
    GCYCL();
    for (int j = 1; j <= HRU_MAX; ++j)
      for (int slot = 1; slot <= 10; ++slot) EXPECT_NE(RNDSEED(slot, j), 0) << code << " " << slot << " " << j;
    for (int slot = 1; slot <= 10; ++slot) {
      EXPECT_EQ(RNDSEED(slot, 2), RNDSEED(slot, 3)) << code << " " << slot;
      if (code != 0) {
        EXPECT_NE(RNDSEED(slot, 1), RNDSEED(slot, 2)) << code << " " << slot;
      }
    }
    // Slot 10 starts where the irrigation stream starts.
    for (int j = 1; j <= HRU_MAX; ++j) EXPECT_EQ(RNDSEED(10, j), RNDSEED(IDG(6), j)) << code;
  }
}
