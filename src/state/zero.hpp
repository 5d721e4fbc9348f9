// Clearing of the model state after allocation and its non-zero start values,
// run by ALLOCATE_PARMS in this order, once per program run.  Each routine sets
// its share of the state: numbers to 0, texts to blanks, arrays over their whole
// allocated extent (never over a capacity scalar), and then its start values.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "state/array.hpp"
#include "state/ragged.hpp"
#include "base/text.hpp"

namespace okav {

void ZERO0();
void ZERO1();
void ZERO2();
void ZEROINI();
void ZERO_URBN();

namespace zero_detail {
inline void clear_one(int& v) { v = 0; }
inline void clear_one(float& v) { v = 0.0f; }
inline void clear_one(double& v) { v = 0.0; }
template <int N>
void clear_one(Text<N>& t) { t.assign(std::string_view{}); }
template <class T, int R, class L>
void clear_one(Array<T, R, L>& a) {
  if (!a.placed()) a.fill(T{});
}
// Arrays placed in a block of per-object values are cleared object by object.
template <class X>
int objects_of(X&) { return 0; }
template <class T, int R, class L>
int objects_of(Array<T, R, L>& a) { return a.allocated() ? a.objects() : 0; }
template <class X>
void clear_object(X&, int) {}
template <class T, int R, class L>
void clear_object(Array<T, R, L>& a, int o) {
  if (a.placed() && o < a.objects()) a.fill_object(o, T{});
}
// Where object 0's values of a placed array of numbers lie in the block, and
// the bytes from one object's values to the next; arrays of one block share
// the stride, so object o's values of all of them lie o strides further on.
struct NoEach {
  void operator()(int) const {}
};
struct Span {
  unsigned char* first;
  std::size_t bytes, stride;
  int objects;
};
// The spans in address order (a few dozen at most: insertion).
inline void sort_spans(Span* spans, int n) {
  for (int k = 1; k < n; ++k) {
    const Span s = spans[k];
    int m = k;
    for (; m > 0 && s.first < spans[m - 1].first; --m) spans[m] = spans[m - 1];
    spans[m] = s;
  }
}
template <class X>
bool placed_span(X&, Span*, int&) { return true; }
template <class T, int R, class L>
bool placed_span(Array<T, R, L>& a, Span* spans, int& n) {
  if (!a.placed() || a.objects() < 1) return true;
  if constexpr (!std::is_arithmetic_v<T>) {
    return false;
  } else {
    // An object's layers in layer records lie apart: no stretch.
    if (a.strided()) return false;
    unsigned char* first = reinterpret_cast<unsigned char*>(a.object_values(0));
    const std::size_t stride = a.objects() > 1
        ? static_cast<std::size_t>(reinterpret_cast<unsigned char*>(a.object_values(1)) - first)
        : 0;
    spans[n++] = {first, a.object_size() * sizeof(T), stride, a.objects()};
    return true;
  }
}
// An array of the HRU day (HruArray, HruValue) takes the Array forms above (the fallbacks for
// items other than arrays would otherwise match it first).
template <class T, int R, class L>
int objects_of(HruArray<T, R, L>& a) { return objects_of(static_cast<Array<T, R, L>&>(a)); }
template <class T, int R, class L>
void clear_object(HruArray<T, R, L>& a, int o) { clear_object(static_cast<Array<T, R, L>&>(a), o); }
template <class T, int R, class L>
bool placed_span(HruArray<T, R, L>& a, Span* spans, int& n) {
  return placed_span(static_cast<Array<T, R, L>&>(a), spans, n);
}
template <auto M>
int objects_of(HruValue<M>& a) { return objects_of(a.as_array()); }
template <auto M>
void clear_object(HruValue<M>& a, int o) { clear_object(a.as_array(), o); }
template <auto M>
bool placed_span(HruValue<M>& a, Span* spans, int& n) { return placed_span(a.as_array(), spans, n); }
template <class T, int N>
void clear_one(Table<T, N>& t) { t.fill(T{}); }
template <class T>
void clear_one(RaggedArray<T>& a) { a.fill(T{}); }
}  // namespace zero_detail

// Sets every item named to 0 (numbers) or blanks (texts): scalars, whole arrays
// over their allocated extents and whole fixed tables.
// Arrays placed in a block of per-object values (state/hru_day_block.hpp) are
// cleared together, object by object, so the block is walked once; their
// values that lie next to one another in an object's block are cleared as
// one stretch.  `each_object(o)`, for o = 1 .. the objects of the first
// allocated array named, is called right after object o's values are
// cleared, so that other work on the same objects shares the one walk (the
// arrays not placed are cleared whole before it).
template <class F, class... Items>
void clear_items_each(F each_object, Items&... items) {
  using namespace zero_detail;
  (clear_one(items), ...);
  int objects = 0;
  ((objects = std::max(objects, objects_of(items))), ...);
  int offered = 0;
  ((offered = offered == 0 && objects_of(items) > 0 ? objects_of(items) : offered), ...);
  Span spans[sizeof...(Items) > 0 ? sizeof...(Items) : 1];
  int n = 0;
  bool as_spans = true;
  ((as_spans = placed_span(items, spans, n) && as_spans), ...);
  for (int k = 1; k < n && as_spans; ++k)
    as_spans = spans[k].stride == spans[0].stride && spans[k].objects == spans[0].objects;
  // One item gives at most one span: nothing to sort or join.
  if (sizeof...(Items) > 1 && as_spans && n > 1) {
    sort_spans(spans, n);
    int m = 0;
    for (int k = 1; k < n; ++k) {
      if (spans[m].first + spans[m].bytes == spans[k].first)
        spans[m].bytes += spans[k].bytes;
      else
        spans[++m] = spans[k];
    }
    n = m + 1;
  }
  if constexpr (std::is_same_v<F, NoEach>) {
    if (as_spans && n == 0) return;
  }
  for (int o = 0; o < objects; ++o) {
    if (!as_spans) {
      (clear_object(items, o), ...);
    } else if (o < (n > 0 ? spans[0].objects : 0)) {
      const std::size_t at = static_cast<std::size_t>(o) * spans[0].stride;
      for (int k = 0; k < n; ++k) std::memset(spans[k].first + at, 0, spans[k].bytes);
    }
    if (o < offered) each_object(o + 1);
  }
}

template <class... Items>
void clear_items(Items&... items) {
  clear_items_each(zero_detail::NoEach{}, items...);
}

// The stretches of object values that a grouped clear of arrays placed in one
// block walks, found once so that one object's values can be cleared at a
// time, inside another walk over the objects.  `usable` only when every array
// named is placed in the same block (otherwise each is cleared by its own
// object values); the arrays must not move between finding and clearing.
struct ObjectStretches {
  static constexpr int MAX = 64;
  zero_detail::Span spans[MAX];
  int n = 0;
  bool usable = false;
};
template <class... Items>
void find_object_stretches(ObjectStretches& s, Items&... items) {
  using namespace zero_detail;
  static_assert(sizeof...(Items) <= ObjectStretches::MAX);
  s.n = 0;
  bool as_spans = true;
  ((as_spans = placed_span(items, s.spans, s.n) && as_spans), ...);
  as_spans = as_spans && s.n == static_cast<int>(sizeof...(Items));
  for (int k = 1; k < s.n && as_spans; ++k)
    as_spans = s.spans[k].stride == s.spans[0].stride && s.spans[k].objects == s.spans[0].objects;
  s.usable = as_spans && s.n > 0;
  if (!s.usable) return;
  sort_spans(s.spans, s.n);
  int m = 0;
  for (int k = 1; k < s.n; ++k) {
    if (s.spans[m].first + s.spans[m].bytes == s.spans[k].first)
      s.spans[m].bytes += s.spans[k].bytes;
    else
      s.spans[++m] = s.spans[k];
  }
  s.n = m + 1;
}
// Clears object o (0-based) of the arrays whose stretches were found.
inline void clear_object_stretches(const ObjectStretches& s, int o) {
  if (o < 0 || o >= s.spans[0].objects) return;
  const std::size_t at = static_cast<std::size_t>(o) * s.spans[0].stride;
  for (int k = 0; k < s.n; ++k) std::memset(s.spans[k].first + at, 0, s.spans[k].bytes);
}
// Clears object o (0-based) of each array named, wherever it lies.
template <class... Items>
void clear_object_values(int o, Items&... items) {
  ((o >= 0 && o < zero_detail::objects_of(items) ? items.fill_object(o, {}) : void()), ...);
}

}  // namespace okav
