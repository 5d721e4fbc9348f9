// The number fields, the record fields' own writers and the general writers
// alike, against an independent reference built on the C library's correctly
// rounded conversions and the edit descriptors' rules: every value of a
// large randomized set and of the edge cases (zeros of both signs,
// subnormals, powers of ten and their neighbours, halfway cases of binary
// fractions and integers, values at the edge of each field, NaN and
// infinities) must give the same bytes, for every width and number of
// decimals the records use.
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

namespace oracle {

// An independent reference for the fixed-width fields, written from the
// edit descriptors' rules on the C library's correctly rounded conversions
// (printf's %.*f and %.*E), sharing no digit code with the writers under
// test. The library rounds an exact tie to even; the fields round it away
// from zero: a tie is found from the exact expansion (a double's decimal
// expansion ends within 1100 places) and rounded up here.

// w asterisks (one for a zero width).
std::string stars(int w) { return std::string(static_cast<std::size_t>(w > 0 ? w : 1), '*'); }

// The core right-justified in w columns, or asterisks when it is wider.
std::string field(const std::string& core, int w) {
  if (w <= 0) return core;
  if (static_cast<int>(core.size()) > w) return stars(w);
  return std::string(static_cast<std::size_t>(w) - core.size(), ' ') + core;
}

std::string printed(const char* form, int precision, double x) {
  char buf[2200];
  const int n = std::snprintf(buf, sizeof buf, form, precision, x);
  if (n <= 0 || n >= static_cast<int>(sizeof buf)) return std::string();
  return std::string(buf, static_cast<std::size_t>(n));
}

// Adds one to the last digit of a string of digits (a point may stand among
// them); true when the carry runs out of the first digit ("9.99" -> "0.00").
bool add_one_last(std::string& s) {
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] == '9') {
      s[i] = '0';
    } else {
      ++s[i];
      return false;
    }
  }
  return true;
}

// Whether the exact digits of `exact` after the position `at` (an index into
// it, not counting an exponent) read 5 followed by zeros only.
bool tie_after(const std::string& exact, std::size_t at) {
  std::size_t end = exact.find('E');
  if (end == std::string::npos) end = exact.size();
  if (at >= end || exact[at] != '5') return false;
  for (std::size_t i = at + 1; i < end; ++i)
    if (exact[i] != '0') return false;
  return true;
}

std::string nonfinite(double v, int w) {
  if (std::isnan(v)) return w > 0 && w < 3 ? stars(w) : field("NaN", w);
  const bool neg = std::signbit(v);
  if (w <= 0) return neg ? "-Infinity" : "Infinity";
  if (neg) return w >= 9 ? field("-Infinity", w) : w >= 4 ? field("-Inf", w) : stars(w);
  return w >= 8 ? field("Infinity", w) : w >= 3 ? field("Inf", w) : stars(w);
}

// Fw.d: the magnitude rounded to d decimals, ties away from zero; a minus
// sign whenever the sign bit is set (-0.000 included); the zero before the
// point left out when the field is too narrow for it.
std::string f(double v, int w, int d) {
  if (!std::isfinite(v)) return nonfinite(v, w);
  const bool neg = std::signbit(v);
  const double a = std::fabs(v);
  std::string r = printed("%.*f", d, a);
  // A tie shows as a 5 in place d + 1 with nothing after it.
  const std::string next = printed("%.*f", d + 1, a);
  if (!next.empty() && next.back() == '5') {
    const std::string exact = printed("%.*f", 1100, a);
    const std::size_t point = exact.find('.');
    if (tie_after(exact, point + 1 + static_cast<std::size_t>(d))) {
      r = exact.substr(0, d > 0 ? point + 1 + static_cast<std::size_t>(d) : point);
      if (add_one_last(r)) r.insert(r.begin(), '1');
    }
  }
  if (r.empty()) return stars(w);
  if (d == 0) r += '.';
  std::string core = neg ? "-" : "";
  if (r.compare(0, 2, "0.") == 0 && d > 0 && !(static_cast<int>(core.size() + r.size()) <= w))
    r.erase(0, 1);
  return field(core + r, w);
}

// The significant digits of |v| rounded to n digits, ties away from zero, and
// the decimal exponent of the first: |v| = d.ddd x 10^x.
void significant(double a, int n, std::string& digits, int& x) {
  const std::string r = printed("%.*E", n - 1, a);
  std::string mant = r.substr(0, r.find('E'));
  x = std::atoi(r.c_str() + r.find('E') + 1);
  const std::string next = printed("%.*E", n, a);
  if (next[next.find('E') - 1] == '5') {
    const std::string exact = printed("%.*E", 1100, a);
    // Place n + 1 of the exact digits: past the first digit and the point.
    if (tie_after(exact, static_cast<std::size_t>(n) + 1)) {
      mant = exact.substr(0, n > 1 ? static_cast<std::size_t>(n) + 1 : 1);
      x = std::atoi(exact.c_str() + exact.find('E') + 1);
      if (add_one_last(mant)) {
        mant = "1" + mant.substr(1);
        ++x;
      }
    }
  }
  digits.clear();
  for (const char c : mant)
    if (c != '.') digits += c;
}

// The exponent part: E and two digits up to 99, the sign and three digits
// without the E up to 999; with e digits asked for, E and exactly e digits.
// Empty when the exponent does not fit.
std::string exponent(int x, int e) {
  const char sign = x < 0 ? '-' : '+';
  const int ax = x < 0 ? -x : x;
  const std::string digits = std::to_string(ax);
  if (e > 0) {
    if (static_cast<int>(digits.size()) > e) return std::string();
    return std::string("E") + sign + std::string(static_cast<std::size_t>(e) - digits.size(), '0') +
           digits;
  }
  if (ax <= 99) return std::string("E") + sign + (ax < 10 ? "0" : "") + digits;
  if (ax <= 999) return std::string(1, sign) + digits;
  return std::string();
}

// Ew.d (Ew.dEe): 0.d1..dd x 10^x; zero is 0.000E+00; a minus sign whenever
// the sign bit is set; the zero before the point left out when the field is
// too narrow for it.
std::string e(double v, int w, int d, int ee) {
  if (!std::isfinite(v)) return nonfinite(v, w);
  const bool neg = std::signbit(v);
  const double a = std::fabs(v);
  std::string digits(static_cast<std::size_t>(d), '0');
  int x = 0;
  if (a != 0.0) {
    std::string s;
    int c = 0;
    significant(a, d > 0 ? d : 1, s, c);
    if (d > 0) digits = s;
    x = c + 1;
  }
  const std::string ex = exponent(x, ee);
  if (ex.empty()) return stars(w);
  std::string core = std::string(neg ? "-" : "") + "0." + digits + ex;
  if (w > 0 && static_cast<int>(core.size()) > w) core.erase(neg ? 1 : 0, 1);
  return field(core, w);
}

// ESw.d: d1.d2..d(d+1) x 10^x; zero is 0.000E+00, without a sign.
std::string es(double v, int w, int d) {
  if (!std::isfinite(v)) return nonfinite(v, w);
  const bool neg = std::signbit(v) && v != 0.0;
  const double a = std::fabs(v);
  std::string digits(static_cast<std::size_t>(d) + 1, '0');
  int x = 0;
  if (a != 0.0) significant(a, d + 1, digits, x);
  const std::string ex = exponent(x, 0);
  if (ex.empty()) return stars(w);
  return field(std::string(neg ? "-" : "") + digits.substr(0, 1) + "." + digits.substr(1) + ex, w);
}

// Iw and Iw.m: at least m digits (zeros in front); Iw.0 writes zero as
// blanks.
std::string i(long long v, int w, int m) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%lld", v);
  std::string digits = buf[0] == '-' ? buf + 1 : buf;
  if (m == 0 && v == 0) digits.clear();
  if (m > 0 && static_cast<int>(digits.size()) < m)
    digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
  return field((v < 0 ? "-" : "") + digits, w);
}

}  // namespace oracle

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
  int w, d;   // width; decimals (I: least digits, -1 none)
  int e = 0;  // exponent digits of E (0: the default form)
};

std::string write_new(const Field& f, double v) {
  std::string s = "ab";  // fields append to what the line holds
  switch (f.kind) {
    case 'F': okav::io::put_f(s, v, f.w, f.d); break;
    case 'E': okav::io::put_e(s, v, f.w, f.d, f.e); break;
    case 'S': okav::io::put_es(s, v, f.w, f.d); break;
    default: okav::io::put_i(s, static_cast<long long>(v), f.w, f.d); break;
  }
  return s;
}
std::string write_general(const Field& f, double v) {
  std::string s = "ab";
  switch (f.kind) {
    case 'F': okav::io::detail::put_f_general(s, v, f.w, f.d); break;
    case 'E': okav::io::detail::put_e_general(s, v, f.w, f.d, f.e); break;
    case 'S': okav::io::detail::put_es_general(s, v, f.w, f.d); break;
    default: okav::io::detail::put_i_general(s, static_cast<long long>(v), f.w, f.d); break;
  }
  return s;
}
std::string write_ref(const Field& f, double v) {
  switch (f.kind) {
    case 'F': return "ab" + oracle::f(v, f.w, f.d);
    case 'E': return "ab" + oracle::e(v, f.w, f.d, f.e);
    case 'S': return "ab" + oracle::es(v, f.w, f.d);
    default: return "ab" + oracle::i(static_cast<long long>(v), f.w, f.d);
  }
}

std::string name(const Field& f) {
  std::string n = f.kind == 'S' ? "ES" : std::string(1, f.kind);
  n += std::to_string(f.w);
  if (f.kind != 'I' || f.d >= 0) n += "." + std::to_string(f.d);
  if (f.e > 0) n += "E" + std::to_string(f.e);
  return n;
}

// Runs one field over a set of values, through the writer the records call
// and through the general writer; stops at the first few mismatches.
void check(const Field& f, const std::vector<double>& values) {
  int bad = 0;
  for (const double v : values) {
    const std::string want = write_ref(f, v);
    for (const bool general : {false, true}) {
      const std::string got = general ? write_general(f, v) : write_new(f, v);
      if (got != want) {
        ADD_FAILURE() << (general ? "general " : "") << name(f) << " of " << std::hexfloat << v
                      << std::defaultfloat << " (" << v << "): '" << got << "' wanted '" << want
                      << "'";
        if (++bad >= 5) return;
      }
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
      {'E', 9, 5},  {'E', 8, 3},  {'S', 9, 4},  {'S', 12, 4}, {'S', 14, 6},
      // Exponents of a given number of digits.
      {'E', 12, 4, 3}, {'E', 11, 4, 2}, {'E', 10, 3, 1}};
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
  for (int w : {2, 3, 4, 5, 6, 7, 8, 10, 14}) check({'I', w, -1}, values);
  // Least digits: zeros in front, and Iw.0 writes zero as blanks.
  for (const Field f : {Field{'I', 6, 3}, Field{'I', 5, 0}, Field{'I', 8, 8}}) check(f, values);
  // The extreme integers.
  for (const long long v : {std::numeric_limits<long long>::min(),
                            std::numeric_limits<long long>::max(), -1LL, 0LL}) {
    for (int w : {4, 5, 6, 8, 20, 24}) {
      std::string got, general;
      okav::io::put_i(got, v, w);
      okav::io::detail::put_i_general(general, v, w, -1);
      EXPECT_EQ(got, oracle::i(v, w, -1)) << v << " I" << w;
      EXPECT_EQ(general, oracle::i(v, w, -1)) << v << " I" << w;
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

// The E fields of single-precision runs (the daily quality and HRU lines)
// against the general writer, over a table of floats rather than samples:
// every binary exponent with mantissas at both ends and spread between,
// both signs; the floats next to each power of ten; exact ties of the last
// digit on both sides of the point (integers ending in 5 or 50, binary
// fractions); the values that round up to the next power of ten; zeros,
// subnormals, the largest float, NaN and infinities in the middle of runs.
TEST(IoWriteFields, SingleRunsMatchTheGeneralWriter) {
  std::vector<float> values = {0.0f, -0.0f, std::numeric_limits<float>::denorm_min(),
                               -std::numeric_limits<float>::min(),
                               std::numeric_limits<float>::max(),
                               std::numeric_limits<float>::quiet_NaN(),
                               -std::numeric_limits<float>::infinity(), 9.9995f, 99995.0f,
                               0.99995f, 9.9994999f, 999.95f, 0.00099995f};
  for (std::uint32_t be = 0; be <= 255; ++be)
    for (std::uint32_t m = 0; m <= 0x7fffffu; m += m < 16 || m > 0x7fffefu ? 1u : 65521u)
      for (const std::uint32_t sign : {0u, 0x80000000u})
        values.push_back(std::bit_cast<float>(sign | be << 23 | m));
  for (int n = -45; n <= 38; ++n) {
    const float p = std::strtof(("1e" + std::to_string(n)).c_str(), nullptr);
    for (float v = p, k = 0; k < 3; ++k) v = std::nextafter(v, 0.0f), values.push_back(v);
    for (float v = p, k = 0; k < 3; ++k) values.push_back(v), v = std::nextafter(v, std::numeric_limits<float>::infinity());
  }
  for (int n = 0; n < 20000; n += 7) {
    values.push_back(static_cast<float>(10 * n + 5));
    values.push_back(static_cast<float>(100 * n + 50));
    values.push_back(-static_cast<float>(1000 * n + 500));
  }
  for (int j = 1; j <= 40; ++j)
    for (int k = 1; k < 64; k += 2) values.push_back(std::ldexp(static_cast<float>(k), -j));
  const Field fields[] = {{'E', 12, 4}, {'E', 10, 3}};
  for (const Field& f : fields) {
    int bad = 0;
    for (std::size_t at = 0; at < values.size() && bad < 5; at += 22) {
      const int n = static_cast<int>(std::min<std::size_t>(22, values.size() - at));
      std::string got = "REACH", want = "REACH";
      okav::io::put_e_fields(got, values.data() + at, n, f.w, f.d);
      for (int i = 0; i < n; ++i)
        okav::io::detail::put_e_general(want, values[at + static_cast<std::size_t>(i)], f.w, f.d, 0);
      if (got != want) {
        ADD_FAILURE() << name(f) << " run from " << at << ": '" << got << "' wanted '" << want << "'";
        ++bad;
      }
    }
  }
}
