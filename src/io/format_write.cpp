// Fixed-column records: writing fields exactly as the usual Fortran
// compilers do, with the fast paths of the record fields.
#include "io/format.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/fatal.hpp"
#include "io/decimal_digits.hpp"

namespace okav::io {

namespace {

using namespace decimal;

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

#ifdef OKAV_FAST_ROUNDING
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

// The decimal digits of v written back from p (one digit at least).
[[gnu::always_inline]] inline char* u32_back(char* p, std::uint32_t v) {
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
  return p;
}

#ifdef OKAV_FAST_ROUNDING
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
      p = u32_back(p, static_cast<std::uint32_t>(q));  // the rest in 32-bit words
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

#ifdef OKAV_FAST_ROUNDING
// ---------------------------------------------------------------------------
// The fields of the daily and monthly records (F10.3, E10.5, E12.4, ES15.4,
// I5, ...): one copy per width and decimals, so that the blanks, the digit
// count and the final copy into the line are all of known size.  Each
// returns false for what it does not cover (NaN, infinities, values too
// large for the field, subnormals, the far exponents); the general writers
// above then give the field.
// ---------------------------------------------------------------------------

[[gnu::always_inline]] inline char* u64_back(char* p, std::uint64_t v) {
  while (v > 0xffffffffu) {
    const std::uint64_t t = v / 100;
    p -= 2;
    std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(v - 100 * t), 2);
    v = t;
  }
  return u32_back(p, static_cast<std::uint32_t>(v));
}
// Exactly N digits of v (v < 10^N), leading zeros included, written back from p.
template <int N>
[[gnu::always_inline]] inline char* fixed_back(char* p, std::uint32_t v) {
  for (int n = N; n >= 2; n -= 2) {
    const std::uint32_t t = v / 100;
    p -= 2;
    std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(v - 100 * t), 2);
    v = t;
  }
  if constexpr (N % 2 == 1) *--p = static_cast<char>('0' + v);
  return p;
}

// Appends the W columns before end (blanks where nothing was written), or W
// asterisks when the field [p, end) is wider.
template <int W, class Out>
[[gnu::always_inline]] inline void append_field(Out& out, const char* p, const char* end) {
  if (end - p > W) {
    out.append(static_cast<std::size_t>(W), '*');
    return;
  }
  out.append(end - W, static_cast<std::size_t>(W));
}

// Fw.d: the value rounded to D decimals in one integer, laid down from the
// right; values of W - 1 - D integer digits or more take the general path.
template <int W, int D, class Out = std::string>
[[gnu::always_inline]] inline bool put_f_known(Out& out, double v) {
  static_assert(W >= 2 && W <= 20 && D >= 0 && D <= 9 && W - 1 - D >= 0);
  constexpr double kLimit = pow10_double(W - 1 - D);
  const double ax = std::fabs(v);
  if (!(ax < kLimit)) return false;  // NaN, infinities, asterisks
  const auto b = std::bit_cast<std::uint64_t>(v);
  const bool neg = (b >> 63) != 0;
  const int be = static_cast<int>((b >> 52) & 0x7ff);
  std::uint64_t q = 0;
  // Below 2^-64 (zero and subnormals included) the value rounds to zero.
  if (be >= 1023 - 64) {
    const std::uint64_t m = (b & kFracMask) | kHiddenBit;
    const int e = be - 1075;  // below 64: the value is below 10^19
    if constexpr (D <= 3) {
      // M * 10^D stays below 2^63: one word throughout.
      const std::uint64_t p = m * kPow10U64.v[D];
      if (e >= 0) {
        q = p << e;  // below 10^(W-1)
      } else if (-e <= 64) {
        const std::uint64_t t = p >> (-e - 1);
        q = (t >> 1) + (t & 1);
      }  // else below one half
    } else {
      const u128 p = static_cast<u128>(m) * kPow10U64.v[D];
      if (e >= 0) {
        q = static_cast<std::uint64_t>(p << e);  // below 10^(W-1)
      } else {
        const u128 t = p >> (-e - 1);
        q = static_cast<std::uint64_t>((t >> 1) + (t & 1));
      }
    }
  }
  char buf[48];
  char* const end = buf + sizeof buf;
  std::memset(end - W, ' ', W);
  char* p = end;
  std::uint64_t ip = q;
  if constexpr (D > 0) {
    ip = q / kPow10U64.v[D];
    p = fixed_back<D>(p, static_cast<std::uint32_t>(q - ip * kPow10U64.v[D]));
  }
  *--p = '.';
  if (ip != 0) {
    p = W <= 10 ? u32_back(p, static_cast<std::uint32_t>(ip)) : u64_back(p, ip);
  } else if (D == 0 || (neg ? 1 : 0) + 2 + D <= W) {
    // The zero before the point is left out when the field is too narrow.
    *--p = '0';
  }
  if (neg) *--p = '-';
  append_field<W>(out, p, end);
  return true;
}

// The exponent of an E or ES field written back from p: E+dd up to 99, else
// the sign and three digits without the E (|x| <= 999).
[[gnu::always_inline]] inline char* exp_back(char* p, int x) {
  const char esign = x < 0 ? '-' : '+';
  const int ax10 = x < 0 ? -x : x;
  if (ax10 <= 99) {
    p -= 2;
    std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(ax10), 2);
    *--p = esign;
    *--p = 'E';
  } else {
    p -= 2;
    std::memcpy(p, kDigitPairs.v + 2 * static_cast<std::size_t>(ax10 % 100), 2);
    *--p = static_cast<char>('0' + ax10 / 100);
    *--p = esign;
  }
  return p;
}

// Ew.d with the default exponent: 0.ddddE+xx, the zero dropped when the
// field is too narrow; zero is 0.000E+00 (with the sign of a negative zero).
template <int W, int D, class Out = std::string>
[[gnu::always_inline]] inline bool put_e_known(Out& out, double v) {
  static_assert(W >= 1 && W <= 40 && D >= 1 && D <= 9);
  const auto b = std::bit_cast<std::uint64_t>(v);
  const int be = static_cast<int>((b >> 52) & 0x7ff);
  const bool neg = (b >> 63) != 0;
  std::uint64_t q = 0;
  int x = 0;
  if ((b << 1) != 0) {
    if (be == 0 || be == 0x7ff) return false;  // subnormals, NaN, infinities
    if (!sig_digits<D>(b, be, std::fabs(v), q, x)) return false;
  }
  char buf[64];
  char* const end = buf + sizeof buf;
  std::memset(end - W, ' ', W);
  char* p = exp_back(end, x);
  p = fixed_back<D>(p, static_cast<std::uint32_t>(q));
  *--p = '.';
  if ((neg ? 1 : 0) + 1 + (end - p) <= W) *--p = '0';
  if (neg) *--p = '-';
  append_field<W>(out, p, end);
  return true;
}

// ESw.d: d.dddE+xx, zero 0.000E+00 (a negative zero without its sign).
template <int W, int D, class Out = std::string>
[[gnu::always_inline]] inline bool put_es_known(Out& out, double v) {
  static_assert(W >= 1 && W <= 40 && D >= 0 && D <= 8);
  const auto b = std::bit_cast<std::uint64_t>(v);
  const int be = static_cast<int>((b >> 52) & 0x7ff);
  bool neg = false;
  std::uint64_t q = 0;
  int x = 1;
  if ((b << 1) != 0) {
    if (be == 0 || be == 0x7ff) return false;  // subnormals, NaN, infinities
    if (!sig_digits<D + 1>(b, be, std::fabs(v), q, x)) return false;
    neg = (b >> 63) != 0;
  }
  char buf[64];
  char* const end = buf + sizeof buf;
  std::memset(end - W, ' ', W);
  char* p = exp_back(end, x - 1);
  std::uint64_t lead = q;
  if constexpr (D > 0) {
    lead = q / kPow10U64.v[D];
    const std::uint64_t rest = q - lead * kPow10U64.v[D];
    p = fixed_back<D>(p, static_cast<std::uint32_t>(rest));
  }
  *--p = '.';
  *--p = static_cast<char>('0' + lead);
  if (neg) *--p = '-';
  append_field<W>(out, p, end);
  return true;
}

// The columns before the digits, "  0." and " -0.", and the exponents
// E-39 .. E+39 of an E field, four characters each.
struct SingleLead {
  char v[8] = {' ', ' ', '0', '.', ' ', '-', '0', '.'};
};
constexpr SingleLead kSingleLead;
struct SingleExponent {
  char v[4 * 79];
  constexpr SingleExponent() : v() {
    for (int x = -39; x <= 39; ++x) {
      char* e = v + 4 * (x + 39);
      const int a = x < 0 ? -x : x;
      e[0] = 'E';
      e[1] = x < 0 ? '-' : '+';
      e[2] = static_cast<char>('0' + a / 10);
      e[3] = static_cast<char>('0' + a % 10);
    }
  }
};
constexpr SingleExponent kSingleExponent;

// Ew.d of a single-precision value, laid down in the W columns at p: the
// 24-bit significand scaled by a power of ten in one 64-bit integer (rounded
// half away from zero), the columns at fixed places.  W >= D + 7, so the
// field always holds the sign, the zero before the point and the exponent
// E+dd (|exponent| <= 39 for every normal single).  The bytes of
// put_e_known; false, with nothing written, for subnormals, NaN, infinities
// and values below 10^(D - 13).
template <int W, int D>
[[gnu::always_inline]] inline bool put_e_single(char* p, float v) {
  static_assert(D >= 1 && D <= 5 && W >= D + 7 && W <= 40);
  const auto b = std::bit_cast<std::uint32_t>(v);
  const int be = static_cast<int>((b >> 23) & 0xff);
  std::uint64_t q = 0;
  int x = 0;
  if ((b << 1) != 0) {
    if (be == 0 || be == 0xff) return false;  // subnormals, NaN, infinities
    const std::uint64_t m = (b & 0x7fffffu) | 0x800000u;
    const int e = be - 150;  // |v| = m * 2^e
    // |v| lies in [2^(be-127), 2^(be-126)): its decimal exponent is that of
    // the octave's start or one more.
    x = kSingleDecades.x[be] + (m >= kSingleDecades.from[be] ? 1 : 0);  // 10^(x-1) <= |v| < 10^x
    const int s = D - x;
    if (s >= 0) {
      // |v| < 10^D: e <= -7 and, for s <= 12, m * 10^s < 2^64 and -e <= 64.
      if (s > 12) return false;
      const std::uint64_t t = (m * kPow10U64.v[s]) >> (-e - 1);
      q = (t >> 1) + (t & 1);  // the bit below the last kept one rounds up
    } else {
      if (e > 40) return false;  // m * 2^e would leave 64 bits
      // Below 2^64: 10^-s < 10^20.
      std::uint64_t a = m, d = kPow10U64.v[-s];
      if (e >= 0) {
        a <<= e;
      } else {
        d <<= -e;  // |v| < 2^24 and >= 10: 10^-s < 10^8, -e <= 20
      }
      const std::uint64_t qq = a / d, r = a - qq * d;
      q = qq + (r >= d - r ? 1 : 0);  // r >= d/2: half away from zero
    }
    if (q >= kPow10U64.v[D]) {  // rounded up to the next power of ten
      q = kPow10U64.v[D - 1];
      ++x;
    }
  }
  // Blanks, the sign or a blank and "0.", then the digits and the exponent.
  const char* const lead = kSingleLead.v + 4 * (b >> 31);
  if constexpr (W - D - 7 >= 1) {
    std::memset(p, ' ', W - D - 8);
    std::memcpy(p + (W - D - 8), lead, 4);
  } else {
    std::memcpy(p, lead + 1, 3);
  }
  fixed_back<D>(p + (W - 4), static_cast<std::uint32_t>(q));
  std::memcpy(p + (W - 4), kSingleExponent.v + 4 * (x + 39), 4);
  return true;
}

// The general writers (below), for what the record fields leave.
void put_i_any(std::string& out, long long v, int w, int m);
void put_f_any(std::string& out, double v, int w, int d);
void put_e_any(std::string& out, double v, int w, int d, int e);
void put_es_any(std::string& out, double v, int w, int d);

// One function per record field: the dispatch below jumps to it.
template <int W, int D>
[[gnu::noinline]] void put_f_field(std::string& out, double v) {
  if (!put_f_known<W, D>(out, v)) put_f_any(out, v, W, D);
}
template <int W, int D>
[[gnu::noinline]] void put_e_field(std::string& out, double v) {
  if (!put_e_known<W, D>(out, v)) put_e_any(out, v, W, D, 0);
}
template <int W, int D>
[[gnu::noinline]] void put_es_field(std::string& out, double v) {
  if (!put_es_known<W, D>(out, v)) put_es_any(out, v, W, D);
}

// Iw: digits and sign laid down from the right.
template <int W>
[[gnu::always_inline]] inline void put_i_known(std::string& out, long long v) {
  static_assert(W >= 1 && W <= 24);
  char buf[48];
  char* const end = buf + sizeof buf;
  std::memset(end - W, ' ', W);
  const unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                     : static_cast<unsigned long long>(v);
  char* p = u64_back(end, a);
  if (v < 0) *--p = '-';
  append_field<W>(out, p, end);
}
template <int W>
[[gnu::noinline]] void put_i_field(std::string& out, long long v) {
  put_i_known<W>(out, v);
}
#endif  // OKAV_FAST_ROUNDING

[[gnu::noinline]] void put_i_any(std::string& out, long long v, int w, int m) {
  char core[48];
  int n = 0;
  unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                               : static_cast<unsigned long long>(v);
#ifdef OKAV_FAST_ROUNDING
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

[[gnu::noinline]] void put_f_any(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) return put_nonfinite(out, v, w);
  if (d < 0 || d > 400) return put_stars(out, w);
  bool neg = std::signbit(v);
  double ax = std::fabs(v);
  // Too large for the field whatever its decimals: no need to expand.
  if (w > 0 && ax >= 1e300) return put_stars(out, w);
#ifdef OKAV_FAST_ROUNDING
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

[[gnu::noinline]] void put_e_any(std::string& out, double v, int w, int d, int e) {
  if (!std::isfinite(v)) return put_nonfinite(out, v, w);
  if (d < 0 || d > 400) return put_stars(out, w);
  bool neg = std::signbit(v);
  double ax = std::fabs(v);
#ifdef OKAV_FAST_ROUNDING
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

[[gnu::noinline]] void put_es_any(std::string& out, double v, int w, int d) {
  if (!std::isfinite(v)) return put_nonfinite(out, v, w);
  if (d < 0 || d > 400) return put_stars(out, w);
  const bool neg = std::signbit(v) && v != 0.0;
  const double ax = std::fabs(v);
#ifdef OKAV_FAST_ROUNDING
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

}  // namespace

namespace detail {
void put_i_general(std::string& out, long long v, int w, int m) { put_i_any(out, v, w, m); }
void put_f_general(std::string& out, double v, int w, int d) { put_f_any(out, v, w, d); }
void put_e_general(std::string& out, double v, int w, int d, int e) { put_e_any(out, v, w, d, e); }
void put_es_general(std::string& out, double v, int w, int d) { put_es_any(out, v, w, d); }
}  // namespace detail

// The record fields take their own copies; every other field (and what
// those do not cover) the general writers.
void put_i(std::string& out, long long v, int w, int m) {
#ifdef OKAV_FAST_ROUNDING
  if (m < 0) {
    switch (w) {
      case 4: return put_i_field<4>(out, v);
      case 5: return put_i_field<5>(out, v);
      case 6: return put_i_field<6>(out, v);
      case 8: return put_i_field<8>(out, v);
      default: break;
    }
  }
#endif
  put_i_any(out, v, w, m);
}

void put_f(std::string& out, double v, int w, int d) {
#ifdef OKAV_FAST_ROUNDING
  if (w == 10) {
    if (d == 3) return put_f_field<10, 3>(out, v);
    if (d == 2) return put_f_field<10, 2>(out, v);
  } else if (w == 8) {
    if (d == 3) return put_f_field<8, 3>(out, v);
    if (d == 2) return put_f_field<8, 2>(out, v);
  } else if (w == 12 && d == 4) {
    return put_f_field<12, 4>(out, v);
  } else if (w == 16 && d == 3) {
    return put_f_field<16, 3>(out, v);
  }
#endif
  put_f_any(out, v, w, d);
}

void put_e(std::string& out, double v, int w, int d, int e) {
#ifdef OKAV_FAST_ROUNDING
  if (e == 0) {
    if (w == 10) {
      if (d == 3) return put_e_field<10, 3>(out, v);
      if (d == 5) return put_e_field<10, 5>(out, v);
      if (d == 4) return put_e_field<10, 4>(out, v);
    } else if (w == 12 && d == 4) {
      return put_e_field<12, 4>(out, v);
    }
  }
#endif
  put_e_any(out, v, w, d, e);
}

void put_es(std::string& out, double v, int w, int d) {
#ifdef OKAV_FAST_ROUNDING
  if (w == 15 && d == 4) return put_es_field<15, 4>(out, v);
#endif
  put_es_any(out, v, w, d);
}

#ifdef OKAV_FAST_ROUNDING
namespace {

// Lays fields down through a pointer into room already made in the line.
struct FieldCursor {
  char* p;
  void append(const char* s, std::size_t n) {
    std::memcpy(p, s, n);
    p += n;
  }
  void append(std::size_t n, char c) {
    std::memset(p, c, n);
    p += n;
  }
};

// n fields of W columns: the room for all of them is made once and the
// record fields' writers lay them down in it.  A value they do not cover
// (they write nothing then) ends the run of fields: the line is cut back to
// it and the rest go through the single-field writer.
template <int W, class T, class Known, class Single>
[[gnu::always_inline]] inline void put_run(std::string& out, const T* v, int n, Known known,
                                           Single single) {
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(n) * W);
  FieldCursor c{out.data() + start};
  for (int i = 0; i < n; ++i) {
    if (!known(c, static_cast<double>(v[i]))) {
      out.resize(static_cast<std::size_t>(c.p - out.data()));
      for (; i < n; ++i) single(out, v[i]);
      return;
    }
  }
}

}  // namespace
#endif

#ifdef OKAV_FAST_ROUNDING
namespace {

enum class FieldKind { F, E, ES };

// A run of n like fields of W columns and D decimals through the record
// fields' own writer of the kind, the single-field writer taking what that
// one does not cover.
template <FieldKind K, int W, int D, class T>
[[gnu::always_inline]] inline void put_run_of(std::string& out, const T* v, int n) {
  put_run<W>(
      out, v, n,
      [](FieldCursor& c, double x) {
        if constexpr (K == FieldKind::F) return put_f_known<W, D>(c, x);
        else if constexpr (K == FieldKind::E) return put_e_known<W, D>(c, x);
        else return put_es_known<W, D>(c, x);
      },
      [](std::string& o, T x) {
        if constexpr (K == FieldKind::F) put_f(o, x, W, D);
        else if constexpr (K == FieldKind::E) put_e(o, x, W, D);
        else put_es(o, x, W, D);
      });
}

}  // namespace
#endif

void put_f_fields(std::string& out, const float* v, int n, int w, int d) {
#ifdef OKAV_FAST_ROUNDING
  if (w == 10 && d == 3) return put_run_of<FieldKind::F, 10, 3>(out, v, n);
#endif
  for (int i = 0; i < n; ++i) put_f(out, v[i], w, d);
}

#ifdef OKAV_FAST_ROUNDING
namespace {

// A run of n Ew.d fields of single-precision values: the room for all of
// them made once, each laid down in its W columns; a value the
// single-precision writer does not cover takes the record field's writer,
// and from one that writer does not cover either on, the single-field
// writer.
template <int W, int D>
void put_e_single_run(std::string& out, const float* v, int n) {
  const std::size_t start = out.size();
  out.resize(start + static_cast<std::size_t>(n) * W);
  char* p = out.data() + start;
  for (int i = 0; i < n; ++i, p += W) {
    if (put_e_single<W, D>(p, v[i])) continue;
    FieldCursor c{p};
    if (put_e_known<W, D>(c, static_cast<double>(v[i]))) continue;
    out.resize(static_cast<std::size_t>(p - out.data()));
    for (; i < n; ++i) put_e(out, v[i], W, D);
    return;
  }
}

}  // namespace
#endif

void put_e_fields(std::string& out, const float* v, int n, int w, int d) {
#ifdef OKAV_FAST_ROUNDING
  if (w == 12 && d == 4) return put_e_single_run<12, 4>(out, v, n);
  if (w == 10 && d == 3) return put_e_single_run<10, 3>(out, v, n);
#endif
  for (int i = 0; i < n; ++i) put_e(out, v[i], w, d);
}

void put_es_fields(std::string& out, const double* v, int n, int w, int d) {
#ifdef OKAV_FAST_ROUNDING
  if (w == 15 && d == 4) return put_run_of<FieldKind::ES, 15, 4>(out, v, n);
#endif
  for (int i = 0; i < n; ++i) put_es(out, v[i], w, d);
}

void put_a(std::string& out, std::string_view s, int w) {
  if (w <= 0) {
    out.append(s.data(), s.size());
  } else if (static_cast<int>(s.size()) >= w) {
    out.append(s.data(), static_cast<std::size_t>(w));
  } else {
    out.append(static_cast<std::size_t>(w) - s.size(), ' ');
    out.append(s.data(), s.size());
  }
}

void put_x(std::string& out, int n) {
  if (n > 0) out.append(static_cast<std::size_t>(n), ' ');
}

namespace {

// Writes one data item with its descriptor at the end of out.
void put_item(std::string& out, const EditDesc& d, const WriteItem& it, bool fitted) {
  switch (d.kind) {
    case EditDesc::I:
      if (it.kind == WriteItem::Int) return put_i(out, it.i, d.w, d.d);
      return put_stars(out, d.w);
    case EditDesc::F: {
      if (it.kind == WriteItem::Str) return put_stars(out, d.w);
      const double v = it.kind == WriteItem::Int ? static_cast<double>(it.i) : it.r;
      return fitted ? put_f_fitted(out, v, d.w, d.d) : put_f(out, v, d.w, d.d);
    }
    case EditDesc::E:
      if (it.kind == WriteItem::Str) return put_stars(out, d.w);
      if (d.sci)
        return put_es(out, it.kind == WriteItem::Int ? static_cast<double>(it.i) : it.r, d.w,
                      d.d);
      return put_e(out, it.kind == WriteItem::Int ? static_cast<double>(it.i) : it.r, d.w, d.d,
                   d.e);
    case EditDesc::A:
      if (it.kind == WriteItem::Str) return put_a(out, it.s, d.w);
      return put_stars(out, d.w);
    default:
      return;
  }
}

void format_record(std::string& out, const Format& fmt, const WriteItem* items, int n,
                   bool fitted) {
  const std::vector<EditDesc>& ds = fmt.descs();
  const std::size_t nd = ds.size();
  if (n > 0 && !fmt.reversion_has_data())
    fatal("internal error: a format without data fields for its items");
  std::size_t rec = out.size();  // start of the current record in out
  std::size_t pos = 0;           // column (0-based) where the next field goes
  int k = 0;
  std::size_t i = 0;
  // Fields go at column pos: columns skipped by X or T become blanks only
  // when something is written after them; a field placed back inside the
  // record by T or TL overwrites what is there.
  auto write_at = [&](auto&& emit) {
    std::size_t len = out.size() - rec;
    if (pos >= len) {
      out.append(pos - len, ' ');
      std::size_t before = out.size();
      emit(out);
      pos += out.size() - before;
      return;
    }
    static thread_local std::string scratch;
    scratch.clear();
    emit(scratch);
    std::size_t at = rec + pos;
    for (std::size_t j = 0; j < scratch.size(); ++j) {
      if (at + j < out.size()) out[at + j] = scratch[j];
      else out.push_back(scratch[j]);
    }
    pos += scratch.size();
  };
  for (;;) {
    if (i == nd) {
      if (k >= n) break;
      out.push_back('\n');  // format reversion: a new record
      rec = out.size();
      pos = 0;
      i = static_cast<std::size_t>(fmt.reversion_point());
      continue;
    }
    const EditDesc& d = ds[i];
    switch (d.kind) {
      case EditDesc::I:
      case EditDesc::F:
      case EditDesc::E:
      case EditDesc::A: {
        if (k >= n) return;
        const WriteItem& it = items[k];
        write_at([&](std::string& o) { put_item(o, d, it, fitted); });
        ++k;
        break;
      }
      case EditDesc::Lit:
        write_at([&](std::string& o) { o.append(d.lit); });
        break;
      case EditDesc::X:
      case EditDesc::TR:
        pos += static_cast<std::size_t>(d.w);
        break;
      case EditDesc::T:
        pos = d.w > 0 ? static_cast<std::size_t>(d.w - 1) : 0;
        break;
      case EditDesc::TL:
        pos = pos > static_cast<std::size_t>(d.w) ? pos - static_cast<std::size_t>(d.w) : 0;
        break;
      case EditDesc::Slash:
        out.push_back('\n');
        rec = out.size();
        pos = 0;
        break;
    }
    ++i;
  }
}

}  // namespace

void format_items(std::string& out, const Format& fmt, const WriteItem* items, int n) {
  format_record(out, fmt, items, n, false);
}

void format_items_fitted(std::string& out, const Format& fmt, const WriteItem* items, int n) {
  format_record(out, fmt, items, n, true);
}

}  // namespace okav::io
