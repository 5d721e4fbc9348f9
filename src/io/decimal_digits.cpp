// Exact decimal rounding of doubles (see decimal_digits.hpp): the 128-bit
// rounding and the digit strings of the general field writers.
#include "io/decimal_digits.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace okav::io::decimal {

#ifdef OKAV_FAST_ROUNDING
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
#endif

namespace {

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

}  // namespace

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
#ifdef OKAV_FAST_ROUNDING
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

// E form: |x| (non-zero) as 0.d1..dd * 10^exp; writes d digits.
void e_digits(double ax, int d, char* dig, int& exp10) {
#ifdef OKAV_FAST_ROUNDING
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

}  // namespace okav::io::decimal
