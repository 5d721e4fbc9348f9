// Starting seeds of the random-number streams of every HRU.
#include <cstdint>

#include "base/random.hpp"
#include "land/land.hpp"
#include "state/modparm.hpp"

namespace okav {

namespace {
// Built-in seeds of slots 1 to 9.
constexpr int builtin_seeds[9] = {748932582, 1985072130, 1631331038, 67377721, 366304404,
                                  1094585182, 1767585417, 1980520317, 392682216};
// Start of the private stream that re-seeds and shuffles the slots.
constexpr int reseed_start = 64298628;
}  // namespace

void GCYCL() {
  for (int k = 1; k <= 9; ++k) IDG(k) = k;

  for (int j = 1; j <= HRU_MAX; ++j)
    for (int i = 1; i <= 9; ++i) RNDSEED(i, j) = builtin_seeds[i - 1];

  int x = reseed_start;
  if (RNG_CYCLE_CODE != 0) {
    // 100 x code as a 32-bit product (wrapping like the 32-bit arithmetic of
    // the stream, without overflowing in C++).
    const auto wide = static_cast<std::int64_t>(RNG_CYCLE_CODE) * 100;
    const auto draws_scale = static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
    for (int i = 1; i <= 9; ++i) {
      const float u = AUNIF(x);
      const float draws = static_cast<float>(draws_scale) * u;
      // A product of 2^31 (possible only for a code near 21.5 million) has no
      // 32-bit value: take the largest.
      const int n = draws >= 2147483648.0f ? 2147483647 : static_cast<int>(draws);
      for (int m = 0; m < n; ++m) AUNIF(x);
      RNDSEED(i, 1) = x;
    }
    for (int i = 9; i >= 1; --i) {
      const int t = IDG(i);
      const float u = AUNIF(x);
      int m = static_cast<int>(static_cast<float>(i) * u + 1.0f);
      // A draw of exactly 1.0 would point one past the slots being shuffled.
      if (m > i) m = i;
      IDG(i) = IDG(m);
      IDG(m) = t;
    }
  }

  for (int j = 1; j <= HRU_MAX; ++j) RNDSEED(10, j) = RNDSEED(IDG(6), j);

  for (int j = 1; j <= HRU_MAX; ++j) {
    RND2(j) = AUNIF(RNDSEED(IDG(2), j));
    RND3(j) = AUNIF(RNDSEED(IDG(3), j));
    RND8(j) = AUNIF(RNDSEED(IDG(8), j));
    RND9(j) = AUNIF(RNDSEED(IDG(9), j));
  }
}

}  // namespace okav
