// Exact decimal rounding of doubles: a value rounded half away from zero to
// a number of decimals (F form) or of significant digits (E form), in 64-
// and 128-bit integers where the numbers fit them and through the C
// library's exact expansion where they do not; the field writers
// (format_write.cpp) lay the digits out.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace okav::io::decimal {

// Decimal digits of a rounded value: value = 0.digits * 10^exp10 (E form),
// or digits with `frac` of them after the point (F form).
constexpr int kDigBuf = 1200;

// |x| = M * 2^k with M odd (x finite, non-zero), read off the bits of the
// double: the significand with its hidden bit (none for a subnormal) and the
// binary exponent.
inline void decompose(double x, std::uint64_t& m, int& k) {
  const auto b = std::bit_cast<std::uint64_t>(x);
  const int biased = static_cast<int>((b >> 52) & 0x7ff);
  m = b & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) {
    k = -1074;
  } else {
    m |= std::uint64_t{1} << 52;
    k = biased - 1075;
  }
  int tz = __builtin_ctzll(m);
  m >>= tz;
  k += tz;
}

// The fast exact rounding works in 128-bit integers where the compiler has
// them (64-bit targets); elsewhere every field takes the exact slow path,
// which gives the same digits.
#if defined(__SIZEOF_INT128__)
#define OKAV_FAST_ROUNDING 1
using u128 = unsigned __int128;

inline int bits(u128 v) {
  std::uint64_t hi = static_cast<std::uint64_t>(v >> 64);
  if (hi) return 128 - __builtin_clzll(hi);
  std::uint64_t lo = static_cast<std::uint64_t>(v);
  return lo ? 64 - __builtin_clzll(lo) : 0;
}

struct Pow10 {
  u128 v[39];
  constexpr Pow10() : v() {
    v[0] = 1;
    for (int i = 1; i < 39; ++i) v[i] = v[i - 1] * 10;
  }
};
constexpr Pow10 kPow10;
inline const u128* pow10_table() { return kPow10.v; }

// q = round(M * 2^k * 10^scale), ties away from zero, in exact 128-bit
// integer arithmetic; false when the numbers are too large for 128 bits (the
// caller then takes the slow exact path).
bool round_scaled_wide(std::uint64_t m, int k, int scale, std::uint64_t& q);

// The same rounding; most printed values (single-precision reals, a few
// decimals) fit in 64-bit words throughout and take this path, inlined into
// every field writer, the others the 128-bit one.
[[gnu::always_inline]] inline bool round_scaled(std::uint64_t m, int k, int scale,
                                                std::uint64_t& q) {
  if (scale >= -19 && scale <= 19 && k > -64 && k < 64) {
    const std::uint64_t p = static_cast<std::uint64_t>(pow10_table()[scale < 0 ? -scale : scale]);
    std::uint64_t a = m;
    if (scale >= 0 && __builtin_mul_overflow(a, p, &a)) return round_scaled_wide(m, k, scale, q);
    if (k > 0 && (a >> (64 - k)) != 0) return round_scaled_wide(m, k, scale, q);
    if (scale >= 0) {
      if (k >= 0) {
        q = a << k;
        return true;
      }
      const int s = -k;
      const std::uint64_t r = a & ((std::uint64_t{1} << s) - 1);
      std::uint64_t qq = a >> s;
      if (r >= (std::uint64_t{1} << (s - 1))) ++qq;  // r >= b/2: round half away from zero
      q = qq;
      return true;
    }
    std::uint64_t b = p;
    if (k >= 0) {
      a <<= k;
    } else {
      const int s = -k;
      if ((b >> (64 - s)) != 0) return round_scaled_wide(m, k, scale, q);
      b <<= s;
    }
    std::uint64_t qq = a / b;
    const std::uint64_t r = a % b;
    if (r >= b - r) ++qq;  // r >= b/2: round half away from zero
    q = qq;
    return true;
  }
  return round_scaled_wide(m, k, scale, q);
}

#endif  // __SIZEOF_INT128__

// The decimal digits of 00..99, two at a time.
struct DigitPairs {
  char v[200];
  constexpr DigitPairs() : v() {
    for (int i = 0; i < 100; ++i) {
      v[2 * i] = static_cast<char>('0' + i / 10);
      v[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
  }
};
constexpr DigitPairs kDigitPairs;

// F form: |x| rounded to d decimals.  Writes all digits (integer part, then
// d fraction digits, at least d+1 digits in all) into dig; returns count.
int f_digits(double ax, int d, char* dig);

// E form: |x| (non-zero) as 0.d1..dd * 10^exp; writes d digits.
void e_digits(double ax, int d, char* dig, int& exp10);

#ifdef OKAV_FAST_ROUNDING
// The smallest double at or above 10^n, n = kTenFirst..kTenLast (the range of
// single-precision reals and a little beyond): a value at or above it is at
// least 10^n.
constexpr int kTenFirst = -45;
constexpr int kTenLast = 39;
constexpr double kTenAtLeast[kTenLast - kTenFirst + 1] = {
    0x1.6d601ad376abap-150, 0x1.c8b8218854568p-147, 0x1.1d7314f534b61p-143,
    0x1.64cfda3281e39p-140, 0x1.be03d0bf225c7p-137, 0x1.16c262777579dp-133,
    0x1.5c72fb1552d84p-130, 0x1.b38fb9daa78e5p-127, 0x1.1039d428a8b8fp-123,
    0x1.54484932d2e73p-120, 0x1.a95a5b7f87a0fp-117, 0x1.09d8792fb4c4ap-113,
    0x1.4c4e977ba1f5cp-110, 0x1.9f623d5a8a733p-107, 0x1.039d665896880p-103,
    0x1.4484bfeebc2a0p-100, 0x1.95a5efea6b348p-97, 0x1.fb0f6be50601ap-94,
    0x1.3ce9a36f23c10p-90, 0x1.8c240c4aecb14p-87, 0x1.ef2d0f5da7dd9p-84, 0x1.357c299a88ea8p-80,
    0x1.82db34012b252p-77, 0x1.e392010175ee6p-74, 0x1.2e3b40a0e9b50p-70, 0x1.79ca10c924224p-67,
    0x1.d83c94fb6d2adp-64, 0x1.2725dd1d243acp-60, 0x1.70ef54646d497p-57, 0x1.cd2b297d889bdp-54,
    0x1.203af9ee75616p-50, 0x1.6849b86a12b9cp-47, 0x1.c25c268497682p-44, 0x1.19799812dea12p-40,
    0x1.5fd7fe1796496p-37, 0x1.b7cdfd9d7bdbbp-34, 0x1.12e0be826d695p-30, 0x1.5798ee2308c3ap-27,
    0x1.ad7f29abcaf49p-24, 0x1.0c6f7a0b5ed8ep-20, 0x1.4f8b588e368f1p-17, 0x1.a36e2eb1c432dp-14,
    0x1.0624dd2f1a9fcp-10, 0x1.47ae147ae147bp-7, 0x1.999999999999ap-4, 0x1.0000000000000p+0,
    0x1.4000000000000p+3, 0x1.9000000000000p+6, 0x1.f400000000000p+9, 0x1.3880000000000p+13,
    0x1.86a0000000000p+16, 0x1.e848000000000p+19, 0x1.312d000000000p+23, 0x1.7d78400000000p+26,
    0x1.dcd6500000000p+29, 0x1.2a05f20000000p+33, 0x1.74876e8000000p+36, 0x1.d1a94a2000000p+39,
    0x1.2309ce5400000p+43, 0x1.6bcc41e900000p+46, 0x1.c6bf526340000p+49, 0x1.1c37937e08000p+53,
    0x1.6345785d8a000p+56, 0x1.bc16d674ec800p+59, 0x1.158e460913d00p+63, 0x1.5af1d78b58c40p+66,
    0x1.b1ae4d6e2ef50p+69, 0x1.0f0cf064dd592p+73, 0x1.52d02c7e14af7p+76, 0x1.a784379d99db5p+79,
    0x1.08b2a2c280291p+83, 0x1.4adf4b7320335p+86, 0x1.9d971e4fe8402p+89, 0x1.027e72f1f1282p+93,
    0x1.431e0fae6d722p+96, 0x1.93e5939a08ceap+99, 0x1.f8def8808b025p+102,
    0x1.3b8b5b5056e17p+106, 0x1.8a6e32246c99dp+109, 0x1.ed09bead87c04p+112,
    0x1.3426172c74d83p+116, 0x1.812f9cf7920e3p+119, 0x1.e17b84357691cp+122,
    0x1.2ced32a16a1b2p+126, 0x1.78287f49c4a1ep+129};

// E form in integers: |x| (non-zero) as q * 10^(exp10 - d) with q of exactly
// d digits (1 <= d <= 18); false when the numbers are too large for the
// integer rounding.
[[gnu::always_inline]] inline bool e_round(double ax, int d, std::uint64_t& q, int& exp10) {
  std::uint64_t m;
  int k;
  decompose(ax, m, k);
  // Estimate the exponent, then correct it by at most one step each way.
  // ax lies in [2^(e2-1), 2^e2); floor((e2 - 1) log10 2) in integers
  // (exact over every exponent a double has).
  const int e2 = 64 - __builtin_clzll(m) + k;
  int est = ((e2 - 1) * 78913 >> 18) + 1;
  // The binary range may hold a power of ten: at or above it the exponent is
  // one more (a value just above a power of ten that is not a double may
  // still start one low; the search below corrects it).
  if (est >= kTenFirst && est <= kTenLast && ax >= kTenAtLeast[est - kTenFirst]) ++est;
  const std::uint64_t lo = static_cast<std::uint64_t>(pow10_table()[d - 1]);
  const std::uint64_t hi = static_cast<std::uint64_t>(pow10_table()[d]);
  for (int tries = 0; tries < 3; ++tries) {
    if (!round_scaled(m, k, d - est, q)) return false;
    if (q >= hi) {
      if (q == hi) {  // rounded up to the next power of ten
        q = lo;
        exp10 = est + 1;
        return true;
      }
      ++est;
      continue;
    }
    if (q < lo) {
      --est;
      continue;
    }
    exp10 = est;
    return true;
  }
  return false;
}
#endif

#ifdef OKAV_FAST_ROUNDING
constexpr std::uint64_t kFracMask = (std::uint64_t{1} << 52) - 1;
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << 52;

constexpr std::uint64_t pow10_u64(int n) {
  std::uint64_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}
constexpr double pow10_double(int n) {
  double p = 1.0;
  for (int i = 0; i < n; ++i) p *= 10.0;  // exact up to 10^22
  return p;
}
struct Pow10U64 {
  std::uint64_t v[20];
  constexpr Pow10U64() : v() {
    for (int i = 0; i < 20; ++i) v[i] = pow10_u64(i);
  }
};
constexpr Pow10U64 kPow10U64;

// q = round(M * 2^e * 10^s), ties away from zero, for M < 2^53; false when
// the numbers leave the 128-bit product or the 64-bit quotient.
[[gnu::always_inline]] inline bool round_scaled_small(std::uint64_t m, int e, int s,
                                                      std::uint64_t& q) {
  if (s >= 0) {
    if (s > 19) return false;
    // The binary zeros at the end of M (29 at least for a single-precision
    // value) go into the exponent; the product then mostly fits one word.
    const int tz = __builtin_ctzll(m);
    const std::uint64_t ms = m >> tz;
    const int es = e + tz;
    std::uint64_t p64;
    if (es < 0 && !__builtin_mul_overflow(ms, kPow10U64.v[s], &p64)) {
      const int sh = -es;
      if (sh > 64) {  // below one half
        q = 0;
        return true;
      }
      const std::uint64_t t = p64 >> (sh - 1);
      q = (t >> 1) + (t & 1);
      return true;
    }
    const u128 p = static_cast<u128>(m) * kPow10U64.v[s];  // below 2^117
    if (e >= 0) {
      if (e > 10) return false;
      const u128 t = p << e;
      if (t >> 64) return false;
      q = static_cast<std::uint64_t>(t);
      return true;
    }
    const int sh = -e;
    if (sh > 117) return false;
    // The bit below the last kept one decides: set, the rest is at least
    // one half and the value rounds up.
    const u128 t = p >> (sh - 1);
    const u128 r = (t >> 1) + (t & 1);
    if (r >> 64) return false;
    q = static_cast<std::uint64_t>(r);
    return true;
  }
  if (s < -19) return false;
  std::uint64_t a = m, b = kPow10U64.v[-s];
  if (e >= 0) {
    if (e > 10) return false;
    a <<= e;
  } else {
    const int sh = -e;
    if (sh > 63 || (b >> (64 - sh)) != 0) return false;
    b <<= sh;
  }
  const std::uint64_t qq = a / b, r = a - qq * b;
  q = qq + (r >= b - r ? 1 : 0);  // r >= b/2: half away from zero
  return true;
}

// N significant digits of |v| (v finite, normal, non-zero): q with
// 10^(N-1) <= q < 10^N and |v| ~ 0.q * 10^x; false outside the exponents
// of the power table or the integer rounding.
template <int N>
[[gnu::always_inline]] inline bool sig_digits(std::uint64_t b, int be, double ax, std::uint64_t& q,
                                              int& x) {
  // floor(log10 ax) is that of 2^(be - 1023) or one more.
  int est = ((be - 1023) * 78913) >> 18;
  if (est + 1 < kTenFirst || est + 1 > kTenLast) return false;
  if (ax >= kTenAtLeast[est + 1 - kTenFirst]) ++est;
  x = est + 1;  // 10^(x-1) <= ax < 10^x
  if (!round_scaled_small((b & kFracMask) | kHiddenBit, be - 1075, N - x, q)) return false;
  constexpr std::uint64_t kLo = pow10_u64(N - 1), kHi = pow10_u64(N);
  if (q >= kHi) {
    if (q != kHi) return false;
    q = kLo;  // rounded up to the next power of ten
    ++x;
  }
  return q >= kLo;
}

// For each biased exponent of a single (1..254), the decimal exponent x of
// the octave's start (10^(x-1) <= 2^(be-127) < 10^x) and the significand
// (hidden bit included) from which on the value is at least 10^x, 2^24 when
// the octave holds no power of ten: a value m * 2^(be-150) has the decimal
// exponent x, or x + 1 from that significand on.
struct SingleDecades {
  signed char x[256];
  std::uint32_t from[256];
  constexpr SingleDecades() : x(), from() {
    for (int be = 1; be <= 254; ++be) {
      const int est = ((be - 127) * 78913) >> 18;  // floor(log10 2^(be-127))
      x[be] = static_cast<signed char>(est + 1);
      // 2^(150 - be) exactly, so that 10^(est+1) (its smallest double at or
      // above) becomes a count of significand units.
      double scale = 1.0;
      for (int k = 0; k < 150 - be; ++k) scale *= 2.0;
      for (int k = 0; k < be - 150; ++k) scale *= 0.5;
      const double units = kTenAtLeast[est + 1 - kTenFirst] * scale;
      const auto whole = static_cast<std::uint64_t>(units);
      const std::uint64_t at_least = whole + (static_cast<double>(whole) < units ? 1 : 0);
      from[be] = at_least < (std::uint64_t{1} << 24) ? static_cast<std::uint32_t>(at_least)
                                                     : std::uint32_t{1} << 24;
    }
  }
};
constexpr SingleDecades kSingleDecades;
#endif  // OKAV_FAST_ROUNDING

}  // namespace okav::io::decimal
