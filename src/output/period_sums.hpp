// Element-wise operations over whole output sums, as allocated (every
// element, used or not), in any memory layout of the state arrays.  Those of
// the period ends (add_whole_changed, divide_whole, zero_whole) store only the
// elements whose bits change, so the sums of objects that never carry a value
// (slots not in use, HRUs without ponds) stay on pages that were never
// written and take no memory; the daily sums (add_whole) store plainly.
#pragma once

#include <cstring>
#include <type_traits>
#include <utility>

#include "state/array.hpp"
#include "state/store_changed.hpp"

namespace okav {

namespace period_sums_detail {
// The state array type an array derives from (its element type, rank and
// layout), found by the conversion to its base.
template <class T, int R, class L>
std::type_identity<Array<T, R, L>> array_base_of(const Array<T, R, L>&);
template <class A>
using ArrayBase = typename decltype(array_base_of(std::declval<const A&>()))::type;
template <class T, int R, class L>
constexpr int rank_of(const Array<T, R, L>*) {
  return R;
}
}  // namespace period_sums_detail

// Arrays whose sums are added object by object: one element type, rank and
// layout.
template <class A, class B>
concept SummableArrays = std::is_same_v<period_sums_detail::ArrayBase<A>, period_sums_detail::ArrayBase<B>>;

// to(e) += from(e) for every element, object by object: both arrays have
// the same element type, rank and layout (checked when compiled) and the
// same bounds in every dimension (a pair that differs ends the run naming
// the array summed into).  Reals are added four at a time (each sum the
// same single-precision addition as one at a time).  Either may be an array
// of the HRU day.  kChangedOnly: an element is stored only where its bits
// change.
template <bool kChangedOnly, class A, class B>
  requires SummableArrays<A, B>
void add_whole_stored(A& to, const B& from) {
  using Base = period_sums_detail::ArrayBase<A>;
  constexpr int rank = period_sums_detail::rank_of(static_cast<const Base*>(nullptr));
  for (int d = 1; d <= rank; ++d)
    if (to.lbound(d) != from.lbound(d) || to.ubound(d) != from.ubound(d))
      array_bounds_failure(to.name(), 0, nullptr, nullptr, nullptr);
  const int n = to.objects();
  const std::size_t m = to.object_size();
  for (int o = 0; o < n; ++o) {
    auto* t = to.object_values(o);
    const auto* f = from.object_values(o);
    std::size_t i = 0;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*t)>, float>) {
      using Four = float __attribute__((vector_size(16)));
      for (; i + 4 <= m; i += 4) {
        Four a, b;
        std::memcpy(&a, t + i, sizeof a);
        std::memcpy(&b, f + i, sizeof b);
        const Four sum = a + b;
        if (!kChangedOnly || std::memcmp(&sum, &a, sizeof a) != 0)
          std::memcpy(t + i, &sum, sizeof sum);
      }
    }
    for (; i < m; ++i) {
      if constexpr (kChangedOnly) store_changed(t[i], t[i] + f[i]);
      else t[i] += f[i];
    }
  }
}

// The daily sums: every element stored.
template <class A, class B>
  requires SummableArrays<A, B>
void add_whole(A& to, const B& from) {
  add_whole_stored<false>(to, from);
}

// The sums of the period ends: only the elements whose bits change stored.
template <class A, class B>
  requires SummableArrays<A, B>
void add_whole_changed(A& to, const B& from) {
  add_whole_stored<true>(to, from);
}

// The same sums of the period ends between arrays of one shape laid out
// differently (a year's HRU sums kept kind by kind, the month's in the HRU
// day's blocks): element by element, each the same single-precision
// addition, stored only where its bits change.
template <class A, class B>
void add_whole_changed_by_index(A& to, const B& from) {
  for (int d = 1; d <= 2; ++d)
    if (to.lbound(d) != from.lbound(d) || to.ubound(d) != from.ubound(d))
      array_bounds_failure(to.name(), 0, nullptr, nullptr, nullptr);
  for (int k = to.lbound(1); k <= to.ubound(1); ++k)
    for (int j = to.lbound(2); j <= to.ubound(2); ++j) store_changed(to(k, j), to(k, j) + from(k, j));
}

// a(e) = a(e) / by for every element.
template <class A>
void divide_whole(A& a, float by) {
  const int n = a.objects();
  const std::size_t m = a.object_size();
  for (int o = 0; o < n; ++o) {
    auto* p = a.object_values(o);
    for (std::size_t i = 0; i < m; ++i) store_changed(p[i], p[i] / by);
  }
}

// a(e) = 0 for every element (numbers).
template <class A>
void zero_whole(A& a) {
  const int n = a.objects();
  const std::size_t m = a.object_size();
  for (int o = 0; o < n; ++o)
    clear_bytes_keeping_zero_pages(reinterpret_cast<unsigned char*>(a.object_values(o)),
                                   m * sizeof(*a.object_values(o)));
}

}  // namespace okav
