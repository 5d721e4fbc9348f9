// The number fields of the record writers against the writers they
// replaced: every value of a large randomized set and of the edge cases
// (zeros of both signs, subnormals, powers of ten and their neighbours,
// halfway cases of binary fractions and integers, values at the edge of
// each field, NaN and infinities) must give the same bytes, for every width
// and number of decimals the records use.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "io/format.hpp"

namespace reference {

// The field writers as they were before the record fields got their own
// copies (exact integer rounding with a snprintf fallback), kept verbatim.
namespace {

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
#define REF_FAST_ROUNDING 1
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
[[gnu::noinline]] bool round_scaled_wide(std::uint64_t m, int k, int scale, std::uint64_t& q) {
  if (scale > 38 || scale < -38) return false;
  const u128* p10 = pow10_table();
  u128 a = m, b = 1;
  if (scale >= 0) {
    if (bits(a) + bits(p10[scale]) > 127) return false;
    a *= p10[scale];
  } else {
    b = p10[-scale];
  }
  if (k >= 0) {
    if (bits(a) + k > 127) return false;
    a <<= k;
  } else {
    int s = -k;
    if (bits(b) + s > 127) {
      // Divisor beyond 2^127: when the dividend is far smaller the value
      // rounds to zero; otherwise give up.
      if (bits(a) + 2 < bits(b) + s) {
        q = 0;
        return true;
      }
      return false;
    }
    if (b == 1) {
      // A power of two divides by a shift.
      const u128 r = a & ((u128{1} << s) - 1);
      u128 qq = a >> s;
      if (r >= (u128{1} << (s - 1))) ++qq;  // r >= b/2: round half away from zero
      if (qq >> 64) return false;
      q = static_cast<std::uint64_t>(qq);
      return true;
    }
    b <<= s;
  }
  u128 qq = a / b, r = a % b;
  if (r >= b - r) ++qq;  // r >= b/2: round half away from zero
  if (qq >> 64) return false;
  q = static_cast<std::uint64_t>(qq);
  return true;
}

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

inline int u64_digits(std::uint64_t q, char* out) {
  char tmp[24];
  int n = 24;
  while (q >= 100) {
    const auto r = static_cast<std::size_t>(q % 100);
    q /= 100;
    n -= 2;
    std::memcpy(tmp + n, kDigitPairs.v + 2 * r, 2);
  }
  if (q >= 10) {
    n -= 2;
    std::memcpy(tmp + n, kDigitPairs.v + 2 * static_cast<std::size_t>(q), 2);
  } else {
    tmp[--n] = static_cast<char>('0' + q);
  }
  std::memcpy(out, tmp + n, static_cast<std::size_t>(24 - n));
  return 24 - n;
}

// Rounds a digit string in place at `keep` digits with the digits beyond it
// deciding (first beyond >= '5' rounds up: the caller has made sure that the
// digits seen are exact or not a tie).  Returns true on a carry out of the
// first digit (the string becomes 1 followed by zeros).
bool round_digits(char* dig, int keep, bool up) {
  if (!up) return false;
  for (int i = keep - 1; i >= 0; --i) {
    if (dig[i] == '9') {
      dig[i] = '0';
    } else {
      ++dig[i];
      return false;
    }
  }
  if (keep > 0) dig[0] = '1';
  return true;
}

// F form: |x| rounded to d decimals.  Writes all digits (integer part, then
// d fraction digits, at least d+1 digits in all) into dig; returns count.
int f_digits(double ax, int d, char* dig) {
  if (ax == 0.0) {
    std::memset(dig, '0', static_cast<std::size_t>(d + 1));
    return d + 1;
  }
  std::uint64_t m;
  int k;
  decompose(ax, m, k);
#ifdef REF_FAST_ROUNDING
  std::uint64_t q;
  if (round_scaled(m, k, d, q)) {
    char t[24];
    int n = u64_digits(q, t);
    int total = std::max(n, d + 1);
    int pad = total - n;
    std::memset(dig, '0', static_cast<std::size_t>(pad));
    std::memcpy(dig + pad, t, static_cast<std::size_t>(n));
    return total;
  }
#endif
  // Slow exact path.  The exact decimal expansion of M * 2^k has -k
  // fraction digits (k < 0), the last of them a 5: it is a tie at d
  // decimals exactly when it has d + 1 of them.
  int frac_exact = k < 0 ? -k : 0;
  bool tie = frac_exact == d + 1;
  char buf[kDigBuf + 400];
  int prec = tie ? d + 1 : d;
  int len = std::snprintf(buf, sizeof buf, "%.*f", prec, ax);
  if (len <= 0 || len >= static_cast<int>(sizeof buf)) return -1;
  int n = 0;
  for (int i = 0; i < len; ++i)
    if (buf[i] != '.') dig[n++] = buf[i];
  if (tie) {
    --n;  // drop the 5 and round up
    if (round_digits(dig, n, true)) {
      dig[n] = '0';
      dig[0] = '1';
      ++n;
    }
  }
  if (n < d + 1) {  // "%.0f" of 0.3 gives "0"; keep d+1 digits at least
    std::memmove(dig + (d + 1 - n), dig, static_cast<std::size_t>(n));
    std::memset(dig, '0', static_cast<std::size_t>(d + 1 - n));
    n = d + 1;
  }
  return n;
}

#ifdef REF_FAST_ROUNDING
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

// E form: |x| (non-zero) as 0.d1..dd * 10^exp; writes d digits.
void e_digits(double ax, int d, char* dig, int& exp10) {
#ifdef REF_FAST_ROUNDING
  if (d >= 1 && d <= 18) {
    std::uint64_t q;
    if (e_round(ax, d, q, exp10)) {
      u64_digits(q, dig);
      return;
    }
  }
#endif
  // Slow path: d digits and three guard digits; when the guard digits read
  // exactly 500 the exact expansion decides.
  char buf[kDigBuf];
  int len = std::snprintf(buf, sizeof buf, "%.*e", d + 2, ax);
  if (len <= 0 || len >= static_cast<int>(sizeof buf)) {
    std::memset(dig, '9', static_cast<std::size_t>(d));
    exp10 = 999;
    return;
  }
  char g[kDigBuf];
  int n = 0;
  const char* p = buf;
  for (; *p && *p != 'e'; ++p)
    if (*p != '.') g[n++] = *p;
  int e = std::atoi(p + 1);
  bool up;
  if (g[d] == '5' && g[d + 1] == '0' && g[d + 2] == '0') {
    char ex[kDigBuf];
    int lx = std::snprintf(ex, sizeof ex, "%.*e", 800, ax);
    int nx = 0;
    char gx[kDigBuf];
    for (int i = 0; i < lx && ex[i] != 'e'; ++i)
      if (ex[i] != '.') gx[nx++] = ex[i];
    e = std::atoi(std::strchr(ex, 'e') + 1);
    std::memcpy(g, gx, static_cast<std::size_t>(d));
    up = gx[d] >= '5';  // exact digits: 5000... is the tie, rounded away
  } else {
    up = g[d] >= '5';
  }
  if (round_digits(g, d, up)) ++e;
  std::memcpy(dig, g, static_cast<std::size_t>(d));
  exp10 = e + 1;
}

inline void put_stars(std::string& out, int w) { out.append(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

inline void put_field(std::string& out, const char* core, int n, int w) {
  if (w <= 0) {
    out.append(core, static_cast<std::size_t>(n));
  } else if (n > w) {
    put_stars(out, w);
  } else {
    out.append(static_cast<std::size_t>(w - n), ' ');
    out.append(core, static_cast<std::size_t>(n));
  }
}

#ifdef REF_FAST_ROUNDING
// The exponent part of an E or ES field of decimal exponent x, written back
// from p: E+dd for |x| up to 99, else the sign and three digits without the
// E; nullptr when |x| exceeds 999 (the field is asterisks).
inline char* exponent_back(char* p, int x) {
  const int ax10 = x < 0 ? -x : x;
  if (ax10 > 999) return nullptr;
  const char esign = x < 0 ? '-' : '+';
  *--p = static_cast<char>('0' + ax10 % 10);
  *--p = static_cast<char>('0' + ax10 / 10 % 10);
  if (ax10 <= 99) {
    *--p = esign;
    *--p = 'E';
  } else {
    *--p = static_cast<char>('0' + ax10 / 100);
    *--p = esign;
  }
  return p;
}

// The n lowest decimal digits of q, leading zeros included, written back from
// p; q keeps the digits above them.  Values below 2^32 (nearly every printed
// field) divide in 32-bit words, which is cheaper.
inline char* digits_back(char* p, std::uint64_t& q, int n) {
  if (q <= 0xffffffffu) {
    auto v = static_cast<std::uint32_t>(q);
    for (; n >= 2; n -= 2) {
      const std::uint32_t t = v / 100;
      p -= 2;
      std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(v - 100 * t), 2);
      v = t;
    }
    if (n == 1) {
      const std::uint32_t t = v / 10;
      *--p = static_cast<char>('0' + (v - 10 * t));
      v = t;
    }
    q = v;
    return p;
  }
  for (; n >= 2; n -= 2) {
    p -= 2;
    std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(q % 100), 2);
    q /= 100;
  }
  if (n == 1) {
    *--p = static_cast<char>('0' + q % 10);
    q /= 10;
  }
  return p;
}

// Appends the field [p, end) right-justified in w columns (w > 0; the w
// columns before end hold blanks where nothing was written), or asterisks
// when it does not fit.
[[gnu::always_inline]] inline void put_back_field(std::string& out, const char* p, const char* end,
                                                int w) {
  if (end - p > w) return put_stars(out, w);
  out.append(end - w, static_cast<std::size_t>(w));
}
#endif

// NaN and infinities as gfortran writes them.
void put_nonfinite(std::string& out, double v, int w) {
  if (std::isnan(v)) {
    if (w > 0 && w < 3) return put_stars(out, w);
    return put_field(out, "NaN", 3, w);
  }
  bool neg = std::signbit(v);
  if (w <= 0) return neg ? put_field(out, "-Infinity", 9, 0) : put_field(out, "Infinity", 8, 0);
  if (neg) {
    if (w >= 9) return put_field(out, "-Infinity", 9, w);
    if (w >= 4) return put_field(out, "-Inf", 4, w);
  } else {
    if (w >= 8) return put_field(out, "Infinity", 8, w);
    if (w >= 3) return put_field(out, "Inf", 3, w);
  }
  put_stars(out, w);
}

#ifdef REF_FAST_ROUNDING
// The usual F field: the rounded value in one 64-bit integer, its digits
// laid down from the right end of the field, the field appended at once;
// false when the value takes the exact slow path.
[[gnu::always_inline]] inline bool put_f_fast(std::string& out, double ax, bool neg, int w, int d) {
  std::uint64_t q = 0;
  bool have = true;
  if (ax != 0.0) {
    std::uint64_t m;
    int k;
    decompose(ax, m, k);
    have = round_scaled(m, k, d, q);
  }
  if (have) {
    char buf[128];
    std::memset(buf + 64, ' ', 64);  // the blanks of a field of up to 64 columns
    char* const end = buf + sizeof buf;
    char* p = end;
    p = digits_back(p, q, d);
    *--p = '.';
    const bool zero_int = q == 0;
    int ip = 1;
    if (!zero_int) {
      char* const before = p;
      while (q > 0xffffffffu) {
        p -= 2;
        std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(q % 100), 2);
        q /= 100;
      }
      auto v = static_cast<std::uint32_t>(q);  // the rest in 32-bit words
      while (v >= 100) {
        const std::uint32_t t = v / 100;
        p -= 2;
        std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(v - 100 * t), 2);
        v = t;
      }
      if (v >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(v), 2);
      } else {
        *--p = static_cast<char>('0' + v);
      }
      ip = static_cast<int>(before - p);
    }
    // The zero before the point is optional when there are decimals: it
    // is left out when the field is too narrow for it (and in F0.d).
    const int len_with = (neg ? 1 : 0) + ip + 1 + d;
    if (zero_int && (d == 0 || (w > 0 && len_with <= w))) *--p = '0';
    if (neg) *--p = '-';
    const int c = static_cast<int>(end - p);
    if (w <= 0) {
      out.append(p, static_cast<std::size_t>(c));
      return true;
    }
    if (c > w) {
      put_stars(out, w);
      return true;
    }
    out.append(end - w, static_cast<std::size_t>(w));
    return true;
  }
  return false;
}

// The usual E field, laid down from its right end and appended once (zero
// is 0.000E+00); false when the value takes the exact slow path.
[[gnu::always_inline]] inline bool put_e_fast(std::string& out, double ax, bool neg, int w, int d) {
  std::uint64_t q = 0;
  int x = 0;
  if (ax != 0.0 && !e_round(ax, d, q, x)) return false;
  char buf[128];
  std::memset(buf + 64, ' ', 64);  // the blanks of a field of up to 64 columns
  char* const end = buf + sizeof buf;
  char* p = exponent_back(end, x);
  if (!p) {
    put_stars(out, w);
    return true;
  }
  p = digits_back(p, q, d);
  *--p = '.';
  // The zero before the point is left out when the field is too narrow.
  if ((neg ? 1 : 0) + 1 + (end - p) <= w) *--p = '0';
  if (neg) *--p = '-';
  put_back_field(out, p, end, w);
  return true;
}

// The usual ES field, laid down the same way (zero is 0.000E+00: x = 1
// gives the exponent 0); false when the value takes the exact slow path.
[[gnu::always_inline]] inline bool put_es_fast(std::string& out, double ax, bool neg, int w, int d) {
  std::uint64_t q = 0;
  int x = 1;
  if (ax != 0.0 && !e_round(ax, d + 1, q, x)) return false;
  char buf[128];
  std::memset(buf + 64, ' ', 64);  // the blanks of a field of up to 64 columns
  char* const end = buf + sizeof buf;
  char* p = exponent_back(end, x - 1);
  if (!p) {
    put_stars(out, w);
    return true;
  }
  p = digits_back(p, q, d);
  *--p = '.';
  *--p = static_cast<char>('0' + q);
  if (neg) *--p = '-';
  put_back_field(out, p, end, w);
  return true;
}
#endif

}  // namespace

void put_i(std::string& out, long long v, int w, int m) {
  char core[48];
  int n = 0;
  unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                               : static_cast<unsigned long long>(v);
#ifdef REF_FAST_ROUNDING
  // The usual field, laid down from its right end and appended once.
  if (w > 0 && w <= 64 && m <= 40) {
    char buf[128];
    std::memset(buf + 64, ' ', 64);  // the blanks of a field of up to 64 columns
    char* const end = buf + sizeof buf;
    char* p = end;
    if (!(m == 0 && v == 0)) {  // Iw.0 writes zero as blanks
      while (a >= 100) {
        p -= 2;
        std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(a % 100), 2);
        a /= 100;
      }
      if (a >= 10) {
        p -= 2;
        std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(a), 2);
      } else {
        *--p = static_cast<char>('0' + a);
      }
      while (end - p < m) *--p = '0';
    }
    if (v < 0) *--p = '-';
    return put_back_field(out, p, end, w);
  }
#endif
  if (v < 0) core[n++] = '-';
  if (m == 0 && v == 0) {
    // Iw.0 writes zero as blanks.
  } else {
    char t[24];
    int nd = 0;
    do {
      t[nd++] = static_cast<char>('0' + a % 10);
      a /= 10;
    } while (a);
    int zeros = m > nd ? m - nd : 0;
    if (zeros > 40) return put_stars(out, w);
    for (int i = 0; i < zeros; ++i) core[n++] = '0';
    for (int i = nd - 1; i >= 0; --i) core[n++] = t[i];
  }
  if (m > 40 && w > 0) return put_stars(out, w);
  put_field(out, core, n, w);
}

void put_f(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) return put_nonfinite(out, v, w);
  if (d < 0 || d > 400) return put_stars(out, w);
  bool neg = std::signbit(v);
  double ax = std::fabs(v);
  // Too large for the field whatever its decimals: no need to expand.
  if (w > 0 && ax >= 1e300) return put_stars(out, w);
#ifdef REF_FAST_ROUNDING
  // The usual field (d <= 24, w <= 64); the three decimals of most record
  // fields get their own copy, the divisions by powers of ten known.
  if (d <= 24 && w <= 64 && (d == 3 ? put_f_fast(out, ax, neg, w, 3) : put_f_fast(out, ax, neg, w, d)))
    return;
#endif
  char dig[kDigBuf + 400];
  int n = f_digits(ax, d, dig);
  if (n < 0) return put_stars(out, w);
  int ip = n - d;  // integer digits (at least 1; "0" when below 1)
  char core[kDigBuf + 420];
  int c = 0;
  if (neg) core[c++] = '-';
  bool zero_int = ip == 1 && dig[0] == '0';
  // The zero before the point is optional when there are decimals: it is
  // left out when the field is too narrow for it (and in F0.d).
  int len_with = (neg ? 1 : 0) + ip + 1 + d;
  bool keep_zero = !zero_int || d == 0 || (w > 0 && len_with <= w);
  if (keep_zero) {
    std::memcpy(core + c, dig, static_cast<std::size_t>(ip));
    c += ip;
  }
  core[c++] = '.';
  std::memcpy(core + c, dig + ip, static_cast<std::size_t>(d));
  c += d;
  put_field(out, core, c, w);
}

void put_e(std::string& out, double v, int w, int d, int e) {
  if (!std::isfinite(v)) return put_nonfinite(out, v, w);
  if (d < 0 || d > 400) return put_stars(out, w);
  bool neg = std::signbit(v);
  double ax = std::fabs(v);
#ifdef REF_FAST_ROUNDING
  // The usual field (1 <= d <= 18, 0 < w <= 64, the default exponent); the
  // decimals of the record fields get their own copies.
  if (e == 0 && d >= 1 && d <= 18 && w > 0 && w <= 64) {
    const bool done = d == 4   ? put_e_fast(out, ax, neg, w, 4)
                      : d == 3 ? put_e_fast(out, ax, neg, w, 3)
                      : d == 5 ? put_e_fast(out, ax, neg, w, 5)
                               : put_e_fast(out, ax, neg, w, d);
    if (done) return;
  }
#endif
  char dig[kDigBuf];
  int x = 0;
  if (ax == 0.0) {
    std::memset(dig, '0', static_cast<std::size_t>(d));
  } else if (d == 0) {
    // Ew.0 has no digits to show; only the exponent (of one rounded digit).
    char one[2];
    e_digits(ax, 1, one, x);
  } else {
    e_digits(ax, d, dig, x);
  }
  char core[kDigBuf + 20];
  int c = 0;
  if (neg) core[c++] = '-';
  int ax10 = x < 0 ? -x : x;
  char esign = x < 0 ? '-' : '+';
  char ebuf[16];
  int ne = 0;
  if (e > 0) {
    char t[12];
    int nt = 0;
    int a = ax10;
    do {
      t[nt++] = static_cast<char>('0' + a % 10);
      a /= 10;
    } while (a);
    if (nt > e) return put_stars(out, w);
    ebuf[ne++] = 'E';
    ebuf[ne++] = esign;
    for (int i = nt; i < e; ++i) ebuf[ne++] = '0';
    for (int i = nt - 1; i >= 0; --i) ebuf[ne++] = t[i];
  } else if (ax10 <= 99) {
    ebuf[ne++] = 'E';
    ebuf[ne++] = esign;
    ebuf[ne++] = static_cast<char>('0' + ax10 / 10);
    ebuf[ne++] = static_cast<char>('0' + ax10 % 10);
  } else if (ax10 <= 999) {
    ebuf[ne++] = esign;
    ebuf[ne++] = static_cast<char>('0' + ax10 / 100);
    ebuf[ne++] = static_cast<char>('0' + ax10 / 10 % 10);
    ebuf[ne++] = static_cast<char>('0' + ax10 % 10);
  } else {
    return put_stars(out, w);
  }
  int len_with = (neg ? 1 : 0) + 2 + d + ne;
  if (w <= 0 || len_with <= w) core[c++] = '0';
  core[c++] = '.';
  std::memcpy(core + c, dig, static_cast<std::size_t>(d));
  c += d;
  std::memcpy(core + c, ebuf, static_cast<std::size_t>(ne));
  c += ne;
  put_field(out, core, c, w);
}

void put_es(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) return put_nonfinite(out, v, w);
  if (d < 0 || d > 400) return put_stars(out, w);
  const bool neg = std::signbit(v) && v != 0.0;
  const double ax = std::fabs(v);
#ifdef REF_FAST_ROUNDING
  // The usual field (d <= 17, 0 < w <= 64); the four decimals of the record
  // fields get their own copy.
  if (d <= 17 && w > 0 && w <= 64 &&
      (d == 4 ? put_es_fast(out, ax, neg, w, 4) : put_es_fast(out, ax, neg, w, d)))
    return;
#endif
  // d + 1 significant digits: the first before the point, d after it.
  char dig[kDigBuf + 1];
  int x = 1;  // exponent of the 0.ddd form; the d.ddd form has x - 1
  if (ax == 0.0) {
    std::memset(dig, '0', static_cast<std::size_t>(d + 1));
  } else {
    e_digits(ax, d + 1, dig, x);
  }
  const int ex = ax == 0.0 ? 0 : x - 1;
  const int aex = ex < 0 ? -ex : ex;
  char core[kDigBuf + 20];
  int c = 0;
  if (neg) core[c++] = '-';
  core[c++] = dig[0];
  core[c++] = '.';
  std::memcpy(core + c, dig + 1, static_cast<std::size_t>(d));
  c += d;
  const char esign = ex < 0 ? '-' : '+';
  if (aex <= 99) {
    core[c++] = 'E';
    core[c++] = esign;
    core[c++] = static_cast<char>('0' + aex / 10);
    core[c++] = static_cast<char>('0' + aex % 10);
  } else if (aex <= 999) {
    core[c++] = esign;
    core[c++] = static_cast<char>('0' + aex / 100);
    core[c++] = static_cast<char>('0' + aex / 10 % 10);
    core[c++] = static_cast<char>('0' + aex % 10);
  } else {
    return put_stars(out, w);
  }
  put_field(out, core, c, w);
}


}  // namespace reference

namespace {

// A small, fast generator: the same values on every run.
struct Rng {
  std::uint64_t s;
  std::uint64_t next() {
    s += 0x9e3779b97f4a7c15ULL;
    std::uint64_t z = s;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
};

double from_bits(std::uint64_t b) { return std::bit_cast<double>(b); }
double from_float_bits(std::uint32_t b) { return static_cast<double>(std::bit_cast<float>(b)); }

// How many random values each field sees; OKAV_FIELD_CHECK_SCALE multiplies
// it for a long run by hand.
int scale() {
  const char* s = std::getenv("OKAV_FIELD_CHECK_SCALE");
  const int k = s ? std::atoi(s) : 1;
  return k >= 1 ? k : 1;
}

// The edge cases every field sees.
std::vector<double> edge_values() {
  std::vector<double> v = {0.0,
                           -0.0,
                           std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN(),
                           -std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::denorm_min(),
                           -std::numeric_limits<double>::denorm_min(),
                           std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           static_cast<double>(std::numeric_limits<float>::denorm_min()),
                           static_cast<double>(std::numeric_limits<float>::min()),
                           static_cast<double>(std::numeric_limits<float>::max()),
                           1e300,
                           -1e300,
                           9.9999999e299};
  // Powers of ten, as doubles and as floats, and the neighbours of each.
  for (int k = -50; k <= 50; ++k) {
    const double p = std::pow(10.0, k);
    const double pf = static_cast<double>(static_cast<float>(p));
    for (double x : {p, pf}) {
      for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e308),
                       static_cast<double>(std::nextafter(static_cast<float>(x), 0.0f)),
                       static_cast<double>(std::nextafter(static_cast<float>(x), 1e30f))}) {
        v.push_back(y);
        v.push_back(-y);
      }
    }
  }
  // Values that round up to the next power of ten at some digit count
  // (9.9995, 0.99999995, 999999.9995, ...) and those just beside them.
  for (int k = -20; k <= 20; ++k) {
    for (int n = 1; n <= 10; ++n) {
      const double x = (1.0 - 0.5 * std::pow(10.0, -n)) * std::pow(10.0, k);
      for (double y : {x, std::nextafter(x, 0.0), std::nextafter(x, 1e308),
                       static_cast<double>(static_cast<float>(x))}) {
        v.push_back(y);
        v.push_back(-y);
      }
    }
  }
  // Halfway cases: binary fractions j / 2^k (exact ties of F fields) and
  // integers and half-integers (exact ties of E fields).
  for (int k = 0; k <= 12; ++k)
    for (int j = 1; j <= 400; j += 1) v.push_back(std::ldexp(static_cast<double>(j), -k));
  for (double base : {1.0, 10.0, 100.0, 1000.0, 1e4, 1e5, 1e6, 1e7, 1e8}) {
    for (int j = 0; j <= 200; ++j) {
      v.push_back(base * 10.0 * j + 5.0 * base);
      v.push_back(12345.0 * base + 0.5 * base);
      v.push_back(j * base + 0.5);
    }
  }
  return v;
}

struct Field {
  char kind;  // 'F', 'E', 'S' (ES) or 'I'
  int w, d;
};

std::string write_new(const Field& f, double v) {
  std::string s = "ab";  // fields append to what the line holds
  switch (f.kind) {
    case 'F': okav::io::put_f(s, v, f.w, f.d); break;
    case 'E': okav::io::put_e(s, v, f.w, f.d); break;
    case 'S': okav::io::put_es(s, v, f.w, f.d); break;
    default: okav::io::put_i(s, static_cast<long long>(v), f.w); break;
  }
  return s;
}
std::string write_ref(const Field& f, double v) {
  std::string s = "ab";
  switch (f.kind) {
    case 'F': reference::put_f(s, v, f.w, f.d); break;
    case 'E': reference::put_e(s, v, f.w, f.d, 0); break;
    case 'S': reference::put_es(s, v, f.w, f.d); break;
    default: reference::put_i(s, static_cast<long long>(v), f.w, -1); break;
  }
  return s;
}

// Runs one field over a set of values; stops at the first few mismatches.
void check(const Field& f, const std::vector<double>& values) {
  int bad = 0;
  for (const double v : values) {
    const std::string got = write_new(f, v), want = write_ref(f, v);
    if (got != want) {
      ADD_FAILURE() << f.kind << f.w << "." << f.d << " of " << std::hexfloat << v
                    << std::defaultfloat << " (" << v << "): '" << got << "' wanted '" << want
                    << "'";
      if (++bad >= 5) return;
    }
  }
}

// Random values: float bit patterns of every exponent (what the records
// print), and doubles over the magnitudes of the daily balances and beyond.
std::vector<double> random_values(std::uint64_t seed, int n) {
  Rng r{seed};
  std::vector<double> v;
  v.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const std::uint64_t x = r.next();
    switch (i % 4) {
      case 0:  // any float that is not NaN or infinite
        v.push_back(from_float_bits((static_cast<std::uint32_t>(x) % 0x7f800000u) |
                                    (static_cast<std::uint32_t>(x >> 32) & 0x80000000u)));
        break;
      case 1: {  // floats from about 1e-12 to 1e12
        const std::uint32_t e = 87u + static_cast<std::uint32_t>((x >> 40) % 80u);
        v.push_back(from_float_bits(e << 23 | (static_cast<std::uint32_t>(x) & 0x807fffffu)));
        break;
      }
      case 2: {  // doubles from about 1e-20 to 1e20
        const std::uint64_t e = 957u + (x >> 52) % 134u;
        v.push_back(from_bits(e << 52 | (x & 0x800fffffffffffffULL)));
        break;
      }
      default:  // any double bit pattern
        v.push_back(from_bits(x));
        break;
    }
  }
  return v;
}

// The fields that have their own fast copies, and the integer widths.
const Field kRecordFields[] = {{'F', 10, 3}, {'F', 10, 2}, {'F', 8, 3}, {'F', 8, 2},
                               {'F', 12, 4}, {'F', 16, 3}, {'E', 10, 3}, {'E', 10, 4},
                               {'E', 10, 5}, {'E', 12, 4}, {'S', 15, 4}};

}  // namespace

TEST(IoWriteFields, RecordFieldsKeepTheirBytes) {
  const std::vector<double> edges = edge_values();
  const std::vector<double> random = random_values(20261227, 120000 * scale());
  for (const Field& f : kRecordFields) {
    check(f, edges);
    check(f, random);
  }
}

// Every other width and number of decimals the outputs use, and the
// narrow fields where the zero before the point or the field itself goes.
TEST(IoWriteFields, OtherFieldsKeepTheirBytes) {
  const std::vector<double> edges = edge_values();
  const std::vector<double> random = random_values(77, 12000 * scale());
  const Field others[] = {
      {'F', 4, 0},  {'F', 4, 1},  {'F', 4, 2},  {'F', 5, 1},  {'F', 5, 2},  {'F', 5, 3},
      {'F', 6, 1},  {'F', 6, 2},  {'F', 6, 3},  {'F', 7, 1},  {'F', 7, 2},  {'F', 7, 3},
      {'F', 8, 1},  {'F', 8, 4},  {'F', 9, 2},  {'F', 9, 3},  {'F', 10, 1}, {'F', 11, 1},
      {'F', 11, 2}, {'F', 11, 3}, {'F', 12, 2}, {'F', 12, 3}, {'F', 13, 3}, {'F', 14, 2},
      {'F', 14, 3}, {'F', 15, 3}, {'F', 15, 4}, {'F', 3, 3},  {'F', 2, 1},  {'E', 14, 6},
      {'E', 9, 5},  {'E', 8, 3},  {'S', 9, 4},  {'S', 12, 4}, {'S', 14, 6}};
  for (const Field& f : others) {
    check(f, edges);
    check(f, random);
  }
}

TEST(IoWriteFields, IntegersKeepTheirBytes) {
  std::vector<double> values;
  Rng r{5};
  for (int i = 0; i < 20000 * scale(); ++i) {
    const std::uint64_t x = r.next();
    const int digits = static_cast<int>(x % 16);  // every digit count up to 15
    double v = std::floor(std::ldexp(static_cast<double>(x >> 11), -53) * std::pow(10.0, digits));
    values.push_back((x >> 10) & 1 ? -v : v);
  }
  for (double p = 1.0; p <= 1e15; p *= 10.0)
    for (double v : {p - 1.0, p, -p, 1.0 - p}) values.push_back(v);
  values.push_back(0.0);
  for (int w : {2, 3, 4, 5, 6, 7, 8, 10, 14}) check({'I', w, 0}, values);
  // The extreme integers.
  for (const long long v : {std::numeric_limits<long long>::min(),
                            std::numeric_limits<long long>::max(), -1LL, 0LL}) {
    for (int w : {4, 5, 6, 8, 20, 24}) {
      std::string got, want;
      okav::io::put_i(got, v, w);
      reference::put_i(want, v, w, -1);
      EXPECT_EQ(got, want) << v << " I" << w;
    }
  }
}

// A run of like fields written at once gives the bytes of the fields written
// one by one, whatever the run's length, what the line held before, and
// where in the run a value the record fields leave to the general writers
// (NaN, infinities, a value too large for the field) falls, and whether a
// value repeats the one before it.
TEST(IoWriteFields, RunsOfFieldsKeepTheirBytes) {
  std::vector<double> all = edge_values();
  const std::vector<double> random = random_values(31, 20000 * scale());
  all.insert(all.end(), random.begin(), random.end());
  std::vector<double> values;
  for (std::size_t i = 0; i < all.size(); ++i) {
    values.push_back(all[i]);
    if (i % 3 == 0) values.push_back(all[i]);  // a repeat, in the run or at its start
    if (i % 7 == 0) values.push_back(0.0);
  }
  std::vector<float> floats;
  for (const double v : values) {
    // Only what a float holds (no overflow on the narrowing).
    if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())) && !std::isnan(v) &&
        !std::isinf(v))
      continue;
    floats.push_back(static_cast<float>(v));
  }
  const Field runs[] = {{'F', 10, 3}, {'F', 8, 2}, {'E', 12, 4}, {'E', 10, 3},
                        {'E', 10, 5}, {'S', 15, 4}, {'S', 12, 4}};
  for (const Field& f : runs) {
    int bad = 0;
    std::size_t at = 0;
    for (int len = 1; at < values.size() && bad < 5; len = len % 23 + 1) {
      const int n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(len),
                                                           (f.kind == 'S' ? values.size() : floats.size()) - at));
      if (n <= 0) break;
      std::string got = "REACH", want = "REACH";
      if (f.kind == 'S') {
        okav::io::put_es_fields(got, values.data() + at, n, f.w, f.d);
        for (int i = 0; i < n; ++i) okav::io::put_es(want, values[at + static_cast<std::size_t>(i)], f.w, f.d);
      } else if (f.kind == 'F') {
        okav::io::put_f_fields(got, floats.data() + at, n, f.w, f.d);
        for (int i = 0; i < n; ++i) okav::io::put_f(want, floats[at + static_cast<std::size_t>(i)], f.w, f.d);
      } else {
        okav::io::put_e_fields(got, floats.data() + at, n, f.w, f.d);
        for (int i = 0; i < n; ++i) okav::io::put_e(want, floats[at + static_cast<std::size_t>(i)], f.w, f.d);
      }
      if (got != want) {
        ADD_FAILURE() << f.kind << f.w << "." << f.d << " run of " << n << " from " << at << ": '"
                      << got << "' wanted '" << want << "'";
        ++bad;
      }
      at += static_cast<std::size_t>(n);
    }
  }
}
