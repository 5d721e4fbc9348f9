// Four single-precision values worked on at once. Each lane is the same IEEE
// operation on the same operands, in the same order, as one value at a time,
// so a loop written with these gives the bits of the plain loop.
#pragma once

#include <cstring>

#include <emmintrin.h>

namespace okav::four {

using F4 = float __attribute__((vector_size(16)));

inline F4 load(const float* p) {
  F4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(float* p, F4 v) { std::memcpy(p, &v, sizeof v); }
inline F4 splat(float x) { return F4{x, x, x, x}; }

// to[0..n) = from[0..n) and p[0..n) = 0, written out here (four at a time
// and a remainder of at most three) rather than as a library call, which
// costs more than the copy for the few steps of a day.
inline void copy(float* to, const float* from, int n) {
  int k = 0;
  for (; k + 4 <= n; k += 4) store(to + k, load(from + k));
  switch (n - k) {
    case 3: to[k + 2] = from[k + 2]; [[fallthrough]];
    case 2: to[k + 1] = from[k + 1]; [[fallthrough]];
    case 1: to[k] = from[k]; [[fallthrough]];
    default: break;
  }
}
inline void zero(float* p, int n) {
  int k = 0;
  for (; k + 4 <= n; k += 4) store(p + k, F4{});
  switch (n - k) {
    case 3: p[k + 2] = 0.0f; [[fallthrough]];
    case 2: p[k + 1] = 0.0f; [[fallthrough]];
    case 1: p[k] = 0.0f; [[fallthrough]];
    default: break;
  }
}

// std::max(v, 0.0f) in each lane: a value below 0 becomes 0; -0 and a value
// that is not a number stay as they are.
inline F4 max_zero(F4 v) {
  const F4 zero{};
  return v < zero ? zero : v;
}
// std::max(0.0f, v) in each lane: a value above 0 stays, anything else (-0,
// not a number) becomes 0.
inline F4 zero_max(F4 v) {
  const F4 zero{};
  return zero < v ? v : zero;
}
// A lane below `low` becomes 0; a value that is not a number stays.
inline F4 drop_below(F4 v, float low) {
  const F4 zero{};
  return v < splat(low) ? zero : v;
}
// Whether any lane is other than 0 (a value that is not a number counts).
inline bool any_nonzero(F4 v) {
  const auto m = v != F4{};
  F4 bits;
  std::memcpy(&bits, &m, sizeof bits);
  return _mm_movemask_ps(bits) != 0;
}

// Whether every lane is at least 0 (-0 is; a value that is not a number is
// not).
inline bool all_at_least_zero(F4 v) {
  const auto m = v >= F4{};
  F4 bits;
  std::memcpy(&bits, &m, sizeof bits);
  return _mm_movemask_ps(bits) == 0xF;
}
// Whether any lane is other than +0 bit for bit (-0 counts).
inline bool any_bits(F4 v) {
  const __m128i b = _mm_castps_si128(v);
  return _mm_movemask_epi8(_mm_cmpeq_epi32(b, _mm_setzero_si128())) != 0xFFFF;
}

}  // namespace okav::four
