// The number fields of the record writers against the general writers they
// stand in for: every value of a large randomized set and of the edge cases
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

// The general writers of the record I/O layer, which took every field before
// the record fields got writers of their own and still take what those do
// not cover (their own bytes are held by the IoWrite and IoPutF tests).
void put_i(std::string& out, long long v, int w, int m) { okav::io::detail::put_i_general(out, v, w, m); }
void put_f(std::string& out, double v, int w, int d) { okav::io::detail::put_f_general(out, v, w, d); }
void put_e(std::string& out, double v, int w, int d, int e) {
  okav::io::detail::put_e_general(out, v, w, d, e);
}
void put_es(std::string& out, double v, int w, int d) { okav::io::detail::put_es_general(out, v, w, d); }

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
