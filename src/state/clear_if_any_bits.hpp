// Clearing a table that mostly stays empty without writing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "base/four.hpp"
#include "state/array.hpp"
#include "state/zero.hpp"

namespace okav {

// Every element of an array of reals set to +0; an array in storage of its
// own is written only when some element holds other bits, so that a table
// a watershed never fills (urban practices, pumping ponds) stays on pages
// that were never written.
// Whether any of v[0..n) is other than +0 bit for bit: sixteen values a
// pass, for the long tables tested each morning.
inline bool any_bits_in_table(const float* v, std::size_t n) {
  using U4 = std::uint32_t __attribute__((vector_size(16)));
  U4 a0{}, a1{}, a2{}, a3{};
  std::size_t k = 0;
  for (; k + 16 <= n; k += 16) {
    U4 b0, b1, b2, b3;
    std::memcpy(&b0, v + k, sizeof b0);
    std::memcpy(&b1, v + k + 4, sizeof b1);
    std::memcpy(&b2, v + k + 8, sizeof b2);
    std::memcpy(&b3, v + k + 12, sizeof b3);
    a0 |= b0;
    a1 |= b1;
    a2 |= b2;
    a3 |= b3;
  }
  a0 |= (a1 | a2) | a3;
  four::F4 lanes;
  std::memcpy(&lanes, &a0, sizeof lanes);
  return four::any_bits(lanes) || (k < n && four::any_bits_in(v + k, static_cast<int>(n - k)));
}

template <class A>
void clear_if_any_bits(A& a) {
  if (a.placed()) {
    clear_items(a);
    return;
  }
  float* const p = a.data();
  const std::size_t n = a.size();
  if (p != nullptr && n > 0 && any_bits_in_table(p, n)) a.fill(0.0f);
}

}  // namespace okav
