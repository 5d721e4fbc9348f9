// Four single-precision values worked on at once. Each lane is the same IEEE
// operation on the same operands, in the same order, as one value at a time,
// so a loop written with these gives the bits of the plain loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace okav::four {

using F4 = float __attribute__((vector_size(16)));

inline F4 load(const float* p) {
  F4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store(float* p, F4 v) { std::memcpy(p, &v, sizeof v); }
inline F4 splat(float x) { return F4{x, x, x, x}; }

// to[0..n) = from[0..n) (not overlapping) and p[0..n) = 0: the few values
// of a daily run's steps written out here, where a library call would cost
// more than the copy; longer runs through the library.
inline void copy(float* to, const float* from, int n) {
  if (n > 4) {
    std::memcpy(to, from, static_cast<std::size_t>(n) * sizeof(float));
    return;
  }
  switch (n) {
    case 4: to[3] = from[3]; [[fallthrough]];
    case 3: to[2] = from[2]; [[fallthrough]];
    case 2: to[1] = from[1]; [[fallthrough]];
    case 1: to[0] = from[0]; [[fallthrough]];
    default: break;
  }
}
// Two to four values are cleared by two 8-byte stores that overlap where
// n < 4 (cheaper than a jump to the count's case), one by a store of its
// own.
[[gnu::always_inline]] inline void zero(float* p, int n) {
  if (n > 4) {
    std::memset(p, 0, static_cast<std::size_t>(n) * sizeof(float));
  } else if (n >= 2) {
    const std::uint64_t none = 0;
    std::memcpy(p, &none, sizeof none);
    std::memcpy(p + (n - 2), &none, sizeof none);
  } else if (n == 1) {
    p[0] = 0.0f;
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
// The lane tests lane by lane, for a processor without SSE2; the same
// answers as the SSE2 forms below, which they stand in for there.
namespace lanes {
// Whether any lane is other than 0 (a value that is not a number counts).
inline bool any_nonzero(F4 v) {
  const auto m = v != F4{};
  return (m[0] | m[1] | m[2] | m[3]) != 0;
}
// Whether every lane is at least 0 (-0 is; a value that is not a number is
// not).
inline bool all_at_least_zero(F4 v) {
  const auto m = v >= F4{};
  return (m[0] & m[1] & m[2] & m[3]) != 0;
}
// Whether any lane is other than +0 bit for bit (-0 counts).
inline bool any_bits(F4 v) {
  std::uint32_t b[4];
  std::memcpy(b, &v, sizeof b);
  return (b[0] | b[1] | b[2] | b[3]) != 0;
}
}  // namespace lanes

#if defined(__SSE2__)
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
#else
inline bool any_nonzero(F4 v) { return lanes::any_nonzero(v); }
inline bool all_at_least_zero(F4 v) { return lanes::all_at_least_zero(v); }
inline bool any_bits(F4 v) { return lanes::any_bits(v); }
#endif

// Whether any of v[0..n) is other than +0 bit for bit (-0 counts): the bits
// of every four are or-ed together and tested once.
inline bool any_bits_in(const float* v, int n) {
  using U4 = std::uint32_t __attribute__((vector_size(16)));
  U4 all{};
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    U4 b;
    std::memcpy(&b, v + k, sizeof b);
    all |= b;
  }
  std::uint32_t rest = 0u;
  for (; k < n; ++k) {
    std::uint32_t b;
    std::memcpy(&b, v + k, sizeof b);
    rest |= b;
  }
  F4 lanes_or;
  std::memcpy(&lanes_or, &all, sizeof lanes_or);
  return rest != 0u || any_bits(lanes_or);
}

}  // namespace okav::four
