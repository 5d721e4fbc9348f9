// The memo of std::exp: every argument, new or met again, and whatever it
// shares a slot with, gives exactly the bits of std::exp.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/exp_memo.hpp"

using namespace okav;

namespace {

std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

}  // namespace

TEST(ExpMemo, GivesTheBitsOfExpForNewRepeatedAndCollidingArguments) {
  // A two-slot memo: the layer-depth terms of a deep profile, the zero the
  // slots start with, its negative twin and a tiny argument crowd the slots,
  // so arguments keep replacing one another and coming back.
  ExpMemo<1> memo;
  std::vector<float> args = {0.0f, -0.0f, 1e-10f, -1e-10f};
  for (float z = 10.0f; z <= 2000.0f; z += 97.5f) args.push_back(2.374f - 0.00713f * z);
  args.push_back(-0.693f * (500.0f - 25.0f) / 25.0f);  // a capped carbon ratio
  for (int pass = 0; pass < 3; ++pass)
    for (float x : args) ASSERT_EQ(bits(memo(x)), bits(std::exp(x))) << "argument " << x << ", pass " << pass;
}
