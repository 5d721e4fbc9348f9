// Clearing of the model state after allocation and its non-zero start values,
// run by ALLOCATE_PARMS in this order, once per program run.  Each routine sets
// its share of the state: numbers to 0, texts to blanks, arrays over their whole
// allocated extent (never over a capacity scalar), and then its start values.
#pragma once

#include <algorithm>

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
int placed_objects(X&) { return 0; }
template <class T, int R, class L>
int placed_objects(Array<T, R, L>& a) { return a.placed() ? a.objects() : 0; }
template <class X>
void clear_object(X&, int) {}
template <class T, int R, class L>
void clear_object(Array<T, R, L>& a, int o) {
  if (a.placed() && o < a.objects()) a.fill_object(o, T{});
}
template <class T, int N>
void clear_one(Table<T, N>& t) { t.fill(T{}); }
template <class T>
void clear_one(RaggedArray<T>& a) { a.fill(T{}); }
}  // namespace zero_detail

// Sets every item named to 0 (numbers) or blanks (texts): scalars, whole arrays
// over their allocated extents and whole fixed tables.
// Arrays placed in a block of per-object values (state/hru_day_block.hpp) are
// cleared together, object by object, so the block is walked once.
template <class... Items>
void clear_items(Items&... items) {
  (zero_detail::clear_one(items), ...);
  int objects = 0;
  ((objects = std::max(objects, zero_detail::placed_objects(items))), ...);
  for (int o = 0; o < objects; ++o) (zero_detail::clear_object(items, o), ...);
}

}  // namespace okav
