// Element-wise operations over whole output sums, as allocated (every
// element, used or not), in any memory layout of the state arrays.
#pragma once

#include "state/array.hpp"

namespace okav {

// to(e) += from(e) for every element; both arrays have the same extents.
template <class A>
void add_whole(A& to, const A& from) {
  const int n = to.objects();
  const std::size_t m = to.object_size();
  for (int o = 0; o < n; ++o) {
    auto* t = to.object_values(o);
    const auto* f = from.object_values(o);
    for (std::size_t i = 0; i < m; ++i) t[i] += f[i];
  }
}

// a(e) = a(e) / by for every element.
template <class A>
void divide_whole(A& a, float by) {
  const int n = a.objects();
  const std::size_t m = a.object_size();
  for (int o = 0; o < n; ++o) {
    auto* p = a.object_values(o);
    for (std::size_t i = 0; i < m; ++i) p[i] = p[i] / by;
  }
}

}  // namespace okav
