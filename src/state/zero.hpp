// Clearing of the model state after allocation and its non-zero start values,
// run by ALLOCATE_PARMS in this order, once per program run.  Each routine sets
// its share of the state: numbers to 0, texts to blanks, arrays over their whole
// allocated extent (never over a capacity scalar), and then its start values.
#pragma once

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
void clear_one(Array<T, R, L>& a) { a.fill(T{}); }
template <class T, int N>
void clear_one(Table<T, N>& t) { t.fill(T{}); }
template <class T>
void clear_one(RaggedArray<T>& a) { a.fill(T{}); }
}  // namespace zero_detail

// Sets every item named to 0 (numbers) or blanks (texts): scalars, whole arrays
// over their allocated extents and whole fixed tables.
template <class... Items>
void clear_items(Items&... items) {
  (zero_detail::clear_one(items), ...);
}

}  // namespace okav
