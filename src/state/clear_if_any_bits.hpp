// Clearing a table that mostly stays empty without writing it.
#pragma once

#include <cstddef>

#include "base/four.hpp"
#include "state/array.hpp"
#include "state/zero.hpp"

namespace okav {

// Every element of an array of reals set to +0; an array in storage of its
// own is written only when some element holds other bits, so that a table
// a watershed never fills (urban practices, pumping ponds) stays on pages
// that were never written.
template <class A>
void clear_if_any_bits(A& a) {
  if (a.placed()) {
    clear_items(a);
    return;
  }
  float* const p = a.data();
  const std::size_t n = a.size();
  if (p != nullptr && n > 0 && four::any_bits_in(p, static_cast<int>(n))) a.fill(0.0f);
}

}  // namespace okav
