// Writing output: fields as the usual Fortran compilers write them, records,
// unformatted records and the output-name check.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <functional>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "base/fatal.hpp"
#include "io/format.hpp"
#include "io/outfile.hpp"
#include "io_test_util.hpp"

using namespace okav;
using namespace okav::io;
using okav::io::testing::TempDir;

namespace {

std::string F(double v, int w, int d) {
  std::string s;
  put_f(s, v, w, d);
  return s;
}
std::string E(double v, int w, int d, int e = 0) {
  std::string s;
  put_e(s, v, w, d, e);
  return s;
}
std::string I(long long v, int w, int m = -1) {
  std::string s;
  put_i(s, v, w, m);
  return s;
}

}  // namespace

TEST(IoPutF, FieldsAsFortranWritesThem) {
  struct Case {
    double v;
    int w, d;
    const char* out;
  };
  const Case cases[] = {
      {0.5, 4, 3, ".500"},          // optional zero dropped: field too narrow
      {0.5, 5, 3, "0.500"},
      {-0.0004, 6, 3, "-0.000"},    // the sign of a value rounded to zero stays
      {-0.0, 6, 3, "-0.000"},
      {12.0, 4, 0, " 12."},
      {0.0, 4, 0, "  0."},
      {0.4, 3, 0, " 0."},
      {-0.4, 2, 0, "**"},           // no bare "-." for F2.0
      {0.125, 4, 2, "0.13"},        // exact tie: away from zero
      {-0.125, 5, 2, "-0.13"},
      {0.145, 4, 2, "0.14"},        // binary value below the tie
      {2.5, 3, 0, " 3."},
      {-2.5, 3, 0, "-3."},
      {0.125, 3, 2, ".13"},
      {-0.125, 3, 2, "***"},
      {static_cast<double>(9.9995f), 6, 3, "10.000"},  // the float lies above 9.9995
      {9.9995, 6, 3, " 9.999"},     // the double lies below it
      {999.96, 6, 1, "1000.0"},
      {999.96, 5, 1, "*****"},
      {-472.3125, 10, 3, "  -472.313"},
      {1234.5678, 10, 3, "  1234.568"},
      {1.5, 0, 3, "1.500"},         // F0.d: as narrow as possible
      {0.5, 0, 3, ".500"},
      {1e-40, 10, 3, "     0.000"},
      {static_cast<double>(0.1f), 20, 15, "   0.100000001490116"},  // the float's exact value
      {1e300, 10, 2, "**********"},
  };
  for (const Case& c : cases) EXPECT_EQ(F(c.v, c.w, c.d), c.out) << c.v << " F" << c.w << "." << c.d;
  std::string s;
  put_f(s, 1.0e38f, 8, 2);  // float overload
  EXPECT_EQ(s, "********");
}

TEST(IoPutE, FieldsAsFortranWritesThem) {
  struct Case {
    double v;
    int w, d, e;
    const char* out;
  };
  const Case cases[] = {
      {1234.5, 10, 4, 0, "0.1235E+04"},     // exact tie: away from zero
      {-1234.5, 10, 4, 0, "-.1235E+04"},    // optional zero dropped
      {1234.5, 9, 4, 0, ".1235E+04"},
      {-1234.5, 9, 4, 0, "*********"},
      {0.0, 10, 4, 0, "0.0000E+00"},
      {-0.0, 10, 4, 0, "-.0000E+00"},
      {0.0, 9, 4, 0, ".0000E+00"},
      {-0.0, 9, 4, 0, "*********"},
      {0.0, 8, 4, 0, "********"},
      {9.99996, 10, 4, 0, "0.1000E+02"},    // rounding carries into the exponent
      {0.125, 10, 2, 0, "  0.13E+00"},
      {125.0, 10, 2, 0, "  0.13E+03"},
      {135.0, 10, 2, 0, "  0.14E+03"},
      {1.0e100, 12, 4, 0, "  0.1000+101"},  // three-digit exponent without the E
      {1.0e-100, 12, 4, 0, "  0.1000E-99"},
      {1.0e-100, 12, 4, 3, " 0.1000E-099"},
      {1.0e-9, 12, 4, 1, "   0.1000E-8"},
      {1.0e-10, 12, 4, 1, "   0.1000E-9"},
      {1.0e-11, 12, 4, 1, "************"},  // exponent does not fit E1
      {static_cast<double>(3.4028235e38f), 12, 4, 0, "  0.3403E+39"},
      {static_cast<double>(1.4e-45f), 12, 4, 0, "  0.1401E-44"},
      {0.0001234567, 16, 4, 0, "      0.1235E-03"},
      {1e6, 10, 5, 0, ".10000E+07"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(E(c.v, c.w, c.d, c.e), c.out) << c.v << " E" << c.w << "." << c.d;
}

TEST(IoPutNumbers, IntegersAndNonFinite) {
  EXPECT_EQ(I(123456, 4), "****");
  EXPECT_EQ(I(7, 4, 3), " 007");
  EXPECT_EQ(I(-7, 4, 3), "-007");
  EXPECT_EQ(I(7, 5, 5), "00007");
  EXPECT_EQ(I(0, 4, 0), "    ");  // Iw.0 writes zero as blanks
  EXPECT_EQ(I(0, 4, 2), "  00");
  EXPECT_EQ(I(-42, 0), "-42");
  EXPECT_EQ(I(-1000, 4), "****");
  EXPECT_EQ(I(0, 3), "  0");
  EXPECT_EQ(I(-5, 2, 2), "**");
  EXPECT_EQ(I(1234567, 9), "  1234567");
  EXPECT_EQ(I(std::numeric_limits<long long>::min(), 20), "-9223372036854775808");

  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Formatting must not raise a trapped floating-point exception.
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  std::string got[12] = {F(nan, 3, 1), F(nan, 2, 1),  F(inf, 8, 1),  F(inf, 9, 1),
                         F(-inf, 8, 1), F(-inf, 9, 1), F(inf, 3, 1),  F(-inf, 3, 1),
                         F(-inf, 4, 1), E(nan, 10, 4), E(-inf, 10, 4), F(inf, 2, 1)};
  std::string huge = F(1.7e308, 12, 2) + E(1.7e308, 12, 4) + F(5e-324, 8, 2) + E(5e-324, 12, 4);
  fedisableexcept(FE_ALL_EXCEPT);
  const char* want[12] = {"NaN",  "**",        "Infinity",   " Infinity", "    -Inf", "-Infinity",
                          "Inf",  "***",       "-Inf",       "       NaN", " -Infinity", "**"};
  for (int k = 0; k < 12; ++k) EXPECT_EQ(got[k], want[k]) << k;
  EXPECT_EQ(huge, "************  0.1700+309    0.00  0.4941-323");
}

// The record fields that widen where an F field cannot hold the value: a
// value the F field certainly holds is written at once, any other goes the
// F field's way and, where that gives asterisks, takes the same columns in
// its exponent form (or, for years, fewer decimals). At the edges of what
// each field holds, and for NaN and the infinities, both ways give the same
// bytes.
TEST(IoPutWidened, FieldsKeepTheirBytesAtTheEdgesOfWhatTheyHold) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    char kind;  // e: put_f_else_e, s: put_f_else_es, y: put_years
    float v;
    int w, d;
    const char* out;
  };
  const Case cases[] = {
      {'e', 899999.9f, 10, 3, "899999.875"},   // just below 0.9 x 10^6: at once
      {'e', 999999.9f, 10, 3, "999999.875"},   // above it, the F field still holds it
      {'e', 1.0e6f, 10, 3, " 0.100E+07"},
      {'e', -89999.99f, 10, 3, "-89999.992"},
      {'e', -99999.99f, 10, 3, "-99999.992"},
      {'e', -99999.9999f, 10, 3, "-0.100E+06"},  // rounds to -100000.000: eleven columns
      {'e', -1.0e5f, 10, 2, "-100000.00"},
      {'e', nan, 10, 3, "       NaN"},
      {'e', -inf, 10, 3, " -Infinity"},
      {'s', 99999.99f, 8, 2, "99999.99"},      // above 0.9 x 10^5, just fits
      {'s', 1.0795e5f, 8, 2, "1.08E+05"},
      {'s', -1.0e4f, 8, 2, "-1.0E+04"},
      {'y', 89.9f, 4, 1, "89.9"},
      {'y', 99.9f, 4, 1, "99.9"},
      {'y', 100.0f, 4, 1, "100."},
      {'y', 1000.0f, 4, 1, "1000"},
      {'y', 999.9f, 5, 1, "999.9"},
  };
  for (const Case& c : cases) {
    std::string got;
    if (c.kind == 'e') put_f_else_e(got, c.v, c.w, c.d, 3);
    if (c.kind == 's') put_f_else_es(got, c.v, c.w, c.d, 2, 1);
    if (c.kind == 'y') put_years(got, c.v, c.w);
    EXPECT_EQ(got, c.out) << c.kind << " " << c.v;
  }
  // Every float around the edges of the fields the records use, both ways.
  const struct {
    int w, d;
  } fields[] = {{10, 3}, {10, 2}, {8, 2}, {8, 1}, {4, 1}, {5, 1}, {12, 3}};
  for (const auto& f : fields) {
    std::vector<float> values{0.0f, -0.0f, nan, inf, -inf};
    for (double p = 1.0; p <= 1e10; p *= 10.0)
      for (const double edge : {p, 0.9 * p, p - 0.5 * std::pow(10.0, -f.d)})
        for (const double sign : {1.0, -1.0}) {
          float x = static_cast<float>(sign * edge);
          for (int k = 0; k < 40; ++k) x = std::nextafter(x, -inf);
          for (int k = 0; k < 80; ++k, x = std::nextafter(x, inf)) values.push_back(x);
        }
    for (const float x : values) {
      std::string at_once, widened;
      put_f_else_e(at_once, x, f.w, f.d, 3);
      detail::put_f_else_e_wide(widened, x, f.w, f.d, 3);
      ASSERT_EQ(at_once, widened) << x << " F" << f.w << "." << f.d;
      at_once.clear();
      widened.clear();
      put_f_else_es(at_once, x, f.w, f.d, 2, 1);
      detail::put_f_else_es_wide(widened, x, f.w, f.d, 2, 1);
      ASSERT_EQ(at_once, widened) << x << " F" << f.w << "." << f.d;
      if (f.d != 1 || !(x >= 0.0f)) continue;
      at_once.clear();
      widened.clear();
      put_years(at_once, x, f.w);
      detail::put_years_wide(widened, x, f.w);
      ASSERT_EQ(at_once, widened) << x << " years in " << f.w;
    }
  }
}

TEST(IoPutA, Texts) {
  std::string s;
  put_a(s, "abcdef", 3);
  put_a(s, "|");
  put_a(s, "ab", 8);
  put_x(s, 2);
  put_a(s, Text<5>("sub").view());
  EXPECT_EQ(s, "abc|      ab  sub  ");
}

TEST(IoFormat, RecordsReversionAndLiterals) {
  EXPECT_EQ(fmt_write(Format("(2i4)"), 1, 2, 3, 4, 5), "   1   2\n   3   4\n   5");
  EXPECT_EQ(fmt_write(Format("(i2,2(i3,i4))"), 1, 2, 3, 4, 5, 6, 7, 8),
            " 1  2   3  4   5\n  6   7  8");  // reverts to the last group
  EXPECT_EQ(fmt_write(Format("(i2,\"x\",2(i3,'y'))"), 1, 2, 3, 4, 5, 6, 7, 8),
            " 1x  2y  3y\n  4y  5y\n  6y  7y\n  8y");  // literal after the last item
  EXPECT_EQ(fmt_write(Format("(i4,/,i4)"), 1, 2), "   1\n   2");
  EXPECT_EQ(fmt_write(Format("(i4,3(1x,e10.4))"), 1, 2.0f), "   1 0.2000E+01");  // no trailing X
  EXPECT_EQ(fmt_write(Format("(a,5x)"), "ab"), "ab");
  EXPECT_EQ(fmt_write(Format("(t10,i4,'|')"), 5), "            5|");
  EXPECT_EQ(fmt_write(Format("(i4,t3,i4)"), 1234, 56), "12  56");  // T back overwrites
  EXPECT_EQ(fmt_write(Format("('REACH ',i4,1x,a5,f8.3)"), 7, Text<5>("00007"), 1.25f),
            "REACH    7 00007   1.250");
  EXPECT_EQ(fmt_write(Format("(' Executing year ',i4)")), " Executing year ");
  EXPECT_EQ(fmt_write(Format(" ( 3X , 'it''s' ) ")), "   it's");
  EXPECT_EQ(fmt_write(Format("(i5.5,i4.4)"), 7, 3), "000070003");
  EXPECT_EQ(fmt_write(Format("(2/,i1)"), 3), "\n\n3");
  // A value of the wrong kind for its field shows as asterisks.
  EXPECT_EQ(fmt_write(Format("(i3,f4.1,a2)"), 1.5f, "x", 3), "*********");
  Format big("(i5,1x,a5,a4,1x,500e12.4)");
  EXPECT_EQ(big.reversion_point(), 0);
  EXPECT_EQ(big.data_count(), 503);
}

// A fitted F field keeps its columns for every value: what fits Fw.d is
// written as Fw.d writes it, a wider value sheds decimals, then takes the
// columns in ES form with as many decimals as they hold.
TEST(IoFormat, FittedFieldsKeepTheirColumns) {
  struct Case {
    double v;
    int w, d;
    const char* out;
  };
  const Case cases[] = {
      {9999.94, 6, 1, "9999.9"},    // fits: as F6.1
      {-999.94, 6, 1, "-999.9"},
      {24281.3, 6, 1, "24281."},    // F6.0
      {99999.4, 6, 1, "99999."},
      {100000.0, 6, 1, "1.E+05"},   // ES6.0
      {-12345.6, 6, 1, "******"},   // beyond F6.0, and no negative ES form fits 6 columns
      {99999999.99, 11, 2, "99999999.99"},
      {1.0e8, 11, 2, "100000000.0"},  // F11.1
      {1.5e10, 11, 2, "1.50000E+10"},  // ES11.5
      {-1.5e10, 11, 2, "-1.5000E+10"},  // ES11.4
      {4.0e7, 12, 4, "40000000.000"},  // F12.3
      {1.0e6, 7, 2, "1.0E+06"},     // ES7.1
  };
  for (const Case& c : cases) {
    std::string got;
    put_f_fitted(got, c.v, c.w, c.d);
    EXPECT_EQ(got, c.out) << c.v << " F" << c.w << "." << c.d;
    // The same through a fitted format, between other fields.
    const std::string fmt = "(i2,f" + std::to_string(c.w) + "." + std::to_string(c.d) + ",i2)";
    EXPECT_EQ(fmt_write_fitted(Format(fmt), 1, c.v, 2), std::string(" 1") + c.out + " 2") << c.v;
  }
  // A plain format writes the asterisks the fitted one avoids.
  EXPECT_EQ(fmt_write(Format("(f6.1)"), 24281.3f), "******");
}

TEST(IoFormat, BadFormatTextEndsTheRun) {
  set_fatal_throws(true);
  for (const char* bad : {"(i4", "(q4)", "(f8)", "('abc)", "(i4))"}) {
    bool threw = false;
    try {
      Format f(bad);
    } catch (const FatalError&) {
      threw = true;
    }
    EXPECT_TRUE(threw) << bad;
  }
  bool threw = false;
  try {
    fmt_write(Format("('no fields')"), 1);
  } catch (const FatalError&) {
    threw = true;
  }
  EXPECT_TRUE(threw);
  set_fatal_throws(false);
}

TEST(IoOutFile, TextRecordsAndFraming) {
  TempDir dir;
  {
    OutFile o;
    ASSERT_TRUE(o.open(dir.path("output.std")));
    o.write_line(" Title");
    o.write_fmt(Format("(a4,2f6.2)"), "HRU1", 1.0f, 2.5f);
    o.write("x");
    o.write_fmt(Format("(2i2)"), 1, 2, 3);
  }
  EXPECT_EQ(TempDir::slurp(dir.path("output.std")), " Title\nHRU1  1.00  2.50\nx 1 2\n 3\n");

  {
    BinFile b;
    ASSERT_TRUE(b.open(dir.path("outputb.hru")));
    b.add(258);
    b.add(1.0f);
    b.add("ab");
    b.end_record();
    b.write_record(nullptr, 0);
    b.add(-1);
    b.add(2.0);
    b.end_record();
  }
  std::string bin = TempDir::slurp(dir.path("outputb.hru"));
  const unsigned char want[] = {10, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0x80, 0x3f, 'a', 'b', 10, 0, 0, 0,
                                0, 0, 0, 0, 0, 0, 0, 0,
                                12, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0, 0, 0, 0, 0, 0, 0, 0x40,
                                12, 0, 0, 0};
  ASSERT_EQ(bin.size(), sizeof want);
  EXPECT_EQ(std::memcmp(bin.data(), want, sizeof want), 0);
}

TEST(IoOutFile, RunDirectoryNames) {
  EXPECT_EQ(run_dir_output_name("sav1.out     ", "save command"), "sav1.out");
  EXPECT_EQ(run_dir_output_name("out/sav..1", "save command"), "out/sav..1");
  EXPECT_EQ(run_dir_output_name("", "save command"), "");
  set_fatal_throws(true);
  // What follows a NUL never reaches the file system: "a/.." is what it sees.
  EXPECT_EQ(run_dir_output_name(std::string("sav1.out\0/../x", 15), "save command"), "sav1.out");
  for (std::string bad : {std::string("/tmp/x.out"), std::string("../x.out"),
                          std::string("a/../../x"), std::string(".."), std::string("a/.."),
                          std::string("..\\x.out"), std::string("a/..\0x", 6)}) {
    std::string m;
    try {
      run_dir_output_name(bad, "save command 3");
    } catch (const FatalError& e) {
      m = e.message;
    }
    EXPECT_NE(m.find("save command 3"), std::string::npos) << bad << ": " << m;
  }
  std::string m;
  try {
    OutFile o;
    o.open_required("/nonexistent-dir/x.out");
  } catch (const FatalError& e) {
    m = e.message;
  }
  EXPECT_NE(m.find("x.out"), std::string::npos) << m;
  set_fatal_throws(false);
}

// The scientific field: one non-zero digit before the point, five
// significant digits, a three-digit exponent without its E.
TEST(IoWrite, ScientificField) {
  struct Case {
    double v;
    const char* want;
  };
  const Case cases[] = {
      {0.5, "     5.0000E-01"},        {-1234.5, "    -1.2345E+03"},
      {0.0, "     0.0000E+00"},        {-0.0, "     0.0000E+00"},
      {1.5e-120, "     1.5000-120"},   {-2.0e150, "    -2.0000+150"},
      {9.99996, "     1.0000E+01"},    {1.0, "     1.0000E+00"},
      {123456.0, "     1.2346E+05"},   {1e-5, "     1.0000E-05"},
  };
  for (const Case& c : cases) {
    std::string s;
    put_es(s, c.v, 15, 4);
    EXPECT_EQ(s, c.want) << c.v;
  }
  // Single-precision values are written from their own value; the ES
  // descriptor of a format gives the same field.
  std::string s;
  put_es(s, 0.1f, 15, 4);
  EXPECT_EQ(s, "     1.0000E-01");
  EXPECT_EQ(fmt_write(Format("(i5,2es15.4)"), 7, 0.5, -1234.5),
            "    7     5.0000E-01    -1.2345E+03");
  // Too narrow a field is asterisks.
  s.clear();
  put_es(s, -1234.5, 8, 4);
  EXPECT_EQ(s, "********");
  s.clear();
  put_es(s, -0.0, 10, 4);
  EXPECT_EQ(s, "0.0000E+00");
  s.clear();
  put_es(s, 0.0, 9, 4);
  EXPECT_EQ(s, "*********");
}

namespace {

// The field of F and E descriptors built from the exact decimal expansion of
// the value (the C library prints every digit of a double when asked for
// enough of them), rounded half away from zero: a reference that shares
// nothing with the writer's integer rounding.
std::string exact_digits(double ax, int& point) {
  std::vector<char> buf(1500);
  std::snprintf(buf.data(), buf.size(), "%.1100f", ax);
  std::string all;
  point = -1;
  for (const char* p = buf.data(); *p; ++p) {
    if (*p == '.') point = static_cast<int>(all.size());
    else all.push_back(*p);
  }
  return all;  // digits; `point` integer digits before the point
}

// Rounds the digit string to its first n digits, half away from zero; true
// on a carry out of the first digit.
bool round_at(std::string& dig, std::size_t n) {
  const bool up = n < dig.size() && dig[n] >= '5';
  dig.resize(n);
  if (!up) return false;
  for (std::size_t i = n; i-- > 0;) {
    if (dig[i] != '9') {
      ++dig[i];
      return false;
    }
    dig[i] = '0';
  }
  dig.insert(dig.begin(), '1');
  return true;
}

std::string fit(const std::string& core, int w) {
  if (static_cast<int>(core.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - core.size(), ' ') + core;
}

std::string ref_f(double v, int w, int d) {
  int point = 0;
  std::string dig = exact_digits(std::fabs(v), point);
  round_at(dig, static_cast<std::size_t>(point + d));
  const std::size_t ip = dig.size() - static_cast<std::size_t>(d);
  std::string ipart = dig.substr(0, ip), fpart = dig.substr(ip);
  while (ipart.size() > 1 && ipart[0] == '0') ipart.erase(0, 1);
  const std::string sign = std::signbit(v) ? "-" : "";
  std::string core = sign + ipart + "." + fpart;
  if (ipart == "0" && d > 0 && static_cast<int>(core.size()) > w) core = sign + "." + fpart;
  return fit(core, w);
}

// E (0.ddd) and ES (d.ddd) fields of a non-zero value with a two-digit exponent.
std::string ref_e(double v, int w, int d, bool sci) {
  int point = 0;
  std::string dig = exact_digits(std::fabs(v), point);
  std::size_t lead = dig.find_first_not_of('0');
  int x = point - static_cast<int>(lead);  // value = 0.dig[lead..] * 10^x
  dig.erase(0, lead);
  const int n = sci ? d + 1 : d;
  if (round_at(dig, static_cast<std::size_t>(n))) {
    dig.pop_back();
    ++x;
  }
  const int ex = sci ? x - 1 : x;
  char e[16];
  std::snprintf(e, sizeof e, "E%c%02d", ex < 0 ? '-' : '+', ex < 0 ? -ex : ex);
  const std::string sign = std::signbit(v) ? "-" : "";
  std::string core = sci ? sign + dig.substr(0, 1) + "." + dig.substr(1) + e
                         : sign + "0." + dig + e;
  if (!sci && static_cast<int>(core.size()) > w) core = sign + "." + dig + e;
  return fit(core, w);
}

}  // namespace

// The record fields of single-precision values over the magnitudes that the
// water, sediment, nutrient and bacteria records print, with the halfway
// cases of binary fractions among them, against the exact expansion.
TEST(IoWrite, RealFieldsMatchTheExactExpansion) {
  std::vector<float> values = {0.0625f, 0.0005f, 2.5f, 0.125f, 1023.9995f, 99999.9995f,
                               0.9995f, 1.0e-4f, 8.0e6f, 1.0f, 0.5f, 1.0e9f};
  std::uint32_t r = 12345u;
  for (int i = 0; i < 4000; ++i) {
    r = r * 1664525u + 1013904223u;
    // Exponents from about 1e-9 to 1e11, any significand, either sign.
    const std::uint32_t bits = ((97u + (r >> 8) % 70u) << 23) | (r & 0x7fffffu) | (r & 0x80000000u);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    values.push_back(f);
  }
  for (const float f : values) {
    const double v = static_cast<double>(f);
    for (const auto& [w, d] : {std::pair{10, 3}, {8, 2}, {12, 5}, {6, 0}, {5, 3}, {16, 10}}) {
      ASSERT_EQ(F(v, w, d), ref_f(v, w, d)) << f << " F" << w << "." << d;
    }
    if (f == 0.0f || std::fabs(v) < 1e-90 || std::fabs(v) > 1e90) continue;
    ASSERT_EQ(E(v, 10, 3), ref_e(v, 10, 3, false)) << f;
    ASSERT_EQ(E(v, 10, 5), ref_e(v, 10, 5, false)) << f;
    ASSERT_EQ(E(v, 12, 4), ref_e(v, 12, 4, false)) << f;
    std::string s;
    put_es(s, v, 15, 4);
    ASSERT_EQ(s, ref_e(v, 15, 4, true)) << f;
  }
}
