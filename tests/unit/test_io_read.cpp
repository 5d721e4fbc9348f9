// Reading input files: lines, free-format values and fixed columns.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <functional>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "io/format.hpp"
#include "io/infile.hpp"
#include "io/listread.hpp"
#include "io_test_util.hpp"

using namespace okav;
using namespace okav::io;
using okav::io::testing::TempDir;

namespace {

std::string fatal_message(const std::function<void()>& fn) {
  set_fatal_throws(true);
  try {
    fn();
  } catch (const FatalError& e) {
    set_fatal_throws(false);
    return e.message;
  }
  set_fatal_throws(false);
  return "(no fatal error)";
}

}  // namespace

// ---------------------------------------------------------------------------
// Lines
// ---------------------------------------------------------------------------

TEST(IoInFile, LinesCrLfPushBackSkipRewind) {
  TempDir dir;
  std::string longline(200000, 'x');
  std::string p = dir.file("a.txt", "title\r\n  1.5  | value\r\n\r\n" + longline + "\nlast");
  InFile f;
  ASSERT_TRUE(f.open(p));
  EXPECT_EQ(f.line_number(), 0);
  std::string s;
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, "title");  // CR stripped
  ASSERT_TRUE(f.next_line());
  EXPECT_EQ(f.current(), "  1.5  | value");
  EXPECT_EQ(f.line_number(), 2);
  f.push_back();
  EXPECT_EQ(f.line_number(), 1);
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, "  1.5  | value");
  EXPECT_EQ(f.line_number(), 2);
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, "");  // a blank line is a line
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, longline);
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, "last");  // last line without a line end
  EXPECT_EQ(f.line_number(), 5);
  EXPECT_FALSE(f.next_line(s));
  EXPECT_EQ(f.current(), "last");  // stays in hand at the end
  f.push_back();
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, "last");

  ASSERT_TRUE(f.rewind_and_skip(2));
  EXPECT_EQ(f.line_number(), 2);
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, "");
  EXPECT_FALSE(f.rewind_and_skip(6));  // the file ends first
  f.rewind();
  ASSERT_TRUE(f.next_line(s));
  EXPECT_EQ(s, "title");
}

// Files saved by other editors: a UTF-8 byte-order mark before the first
// line, old Macintosh line ends (a lone CR) and mixtures of the three line
// ends, also where a CR LF pair falls across the read buffer's boundary.
TEST(IoInFile, ByteOrderMarkAndEveryLineEnd) {
  TempDir dir;
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  };
  // The CR is the last byte of the first buffer load.
  const std::string pad(InFile::kReadBuffer - 1, 'p');
  // Lines of every length cut across several buffer loads.
  std::string many_text;
  std::vector<std::string> many_lines;
  for (int k = 0; many_text.size() < 3 * InFile::kReadBuffer; ++k) {
    many_lines.push_back(std::string(static_cast<std::size_t>(k % 97), 'x') + std::to_string(k));
    many_text += many_lines.back() + (k % 2 ? "\r\n" : "\n");
  }
  const Case cases[] = {
      {"byte-order mark", "\xEF\xBB\xBF   12 | id\nnext", {"   12 | id", "next"}},
      {"mark on an empty file", "\xEF\xBB\xBF", {}},
      {"lone CR", "a\rb\r\rc", {"a", "b", "", "c"}},
      {"mixed ends", "a\r\nb\nc\rd\r\n", {"a", "b", "c", "d"}},
      {"CR LF across the buffer", pad + "\r\nz\n", {pad, "z"}},
      {"CR at the buffer end then a line", pad + "\ry", {pad, "y"}},
      {"a lone CR ends a small file", "a\r", {"a"}},
      {"lines across several loads", many_text, many_lines},
      {"a mark inside the file stays", "a\n\xEF\xBB\xBF" "b", {"a", "\xEF\xBB\xBF" "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string p = dir.file("e.txt", c.text);
    InFile f;
    ASSERT_TRUE(f.open(p));
    std::vector<std::string> got;
    std::string s;
    while (f.next_line(s)) got.push_back(s);
    EXPECT_EQ(got, c.lines);
    EXPECT_EQ(f.line_number(), static_cast<int>(c.lines.size()));
    // Rewinding skips the mark again.
    if (!c.lines.empty()) {
      f.rewind();
      ASSERT_TRUE(f.next_line(s));
      EXPECT_EQ(s, c.lines[0]);
    }
  }
}

TEST(IoInFile, OpeningNeverCreates) {
  TempDir dir;
  std::string p = dir.path("missing.dat");
  InFile f;
  EXPECT_FALSE(f.open(p));
  EXPECT_FALSE(f.is_open());
  EXPECT_FALSE(std::filesystem::exists(p));
  EXPECT_FALSE(f.open(dir.path("")));  // a directory is not an input file
  std::string m = fatal_message([&] { f.open_required(p, "basin parameter file"); });
  EXPECT_NE(m.find("missing.dat"), std::string::npos) << m;
  EXPECT_NE(m.find("basin parameter file"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists(p));
}

TEST(IoInFile, OnlyRegularFilesOpen) {
  // A device such as /dev/zero would deliver one endless line.
  InFile f;
  if (std::filesystem::exists("/dev/zero")) {
    EXPECT_FALSE(f.open("/dev/zero"));
  }
  if (std::filesystem::exists("/dev/null")) {
    EXPECT_FALSE(f.open("/dev/null"));
  }
  TempDir dir;
  std::filesystem::create_directory(dir.path("sub.dat"));
  EXPECT_FALSE(f.open(dir.path("sub.dat")));
  std::string m = fatal_message([&] { f.open_required(dir.path("sub.dat"), "subbasin file"); });
  EXPECT_NE(m.find("sub.dat"), std::string::npos) << m;
  EXPECT_NE(m.find("subbasin file"), std::string::npos) << m;
}

TEST(IoInFile, OverlongLineEndsRunNamingFileAndLine) {
  // A file without line ends (a binary file named by mistake) is refused
  // rather than read whole into one line; a line of exactly the limit reads.
  TempDir dir;
  const std::size_t limit = std::size_t{1} << 24;
  InFile f;
  ASSERT_TRUE(f.open(dir.file("big.pcp", "title\n" + std::string(limit, '7') + "\n" +
                                              std::string(limit + 1, '8'))));
  ASSERT_TRUE(f.next_line());
  ASSERT_TRUE(f.next_line());
  EXPECT_EQ(f.current().size(), limit);
  std::string m = fatal_message([&] { f.next_line(); });
  EXPECT_NE(m.find("big.pcp"), std::string::npos) << m;
  EXPECT_NE(m.find("line 3"), std::string::npos) << m;
}

TEST(IoInFile, MoveKeepsPosition) {
  TempDir dir;
  InFile a;
  ASSERT_TRUE(a.open(dir.file("m.txt", "1\n2\n3\n")));
  ASSERT_TRUE(a.next_line());
  InFile b(std::move(a));
  EXPECT_FALSE(a.is_open());
  ASSERT_TRUE(b.next_line());
  EXPECT_EQ(b.current(), "2");
  EXPECT_EQ(b.line_number(), 2);
}

// ---------------------------------------------------------------------------
// Free format
// ---------------------------------------------------------------------------

TEST(IoListRead, RealsRoundCorrectly) {
  struct Case {
    const char* text;
    float expect;
  };
  const Case cases[] = {
      {"1.5D-3", 1.5e-3f},     {"-.5", -0.5f},       {"+3", 3.0f},
      {"2.", 2.0f},            {"1.5e+2", 150.0f},   {"1.5-3", 1.5e-3f},
      {"7E2", 700.0f},         {"0.1", 0.1f},        {"1e-50", 0.0f},
      {"00012.50", 12.5f},     {"3.4028235e38", 3.4028235e38f},
      // Halfway between two floats in decimal but not as the double nearest
      // to it: a double rounded to float twice would give the other float.
      {"1.00000005960464477539062500000001", 1.0000001f},
      {"0.000000000000000000000000000000000000000000001401298464324817", 1.4e-45f},
  };
  for (const Case& c : cases) {
    float v = -99.0f;
    EXPECT_EQ(read_list_str(c.text, v), ReadResult::Ok) << c.text;
    EXPECT_EQ(v, c.expect) << c.text;
  }
  // Double rounding trap: this decimal lies just above the midpoint of two
  // floats while its nearest double is the midpoint itself.
  float v = 0.0f;
  ASSERT_EQ(read_list_str("1.000000059604644775390625000000001", v), ReadResult::Ok);
  EXPECT_EQ(v, std::nextafter(1.0f, 2.0f));
  double dv = 0.0;
  ASSERT_EQ(read_list_str("0.1D0", dv), ReadResult::Ok);
  EXPECT_EQ(dv, 0.1);
}

// A text that names no number (NaN, infinity in any spelling) is no value
// in any layout: no reader can take a NaN or an infinity from a file.
TEST(IoListRead, NotANumberTextsAreRefused) {
  for (const char* text : {"NaN", "nan", "-NaN", "nan(0x1)", "Inf", "-inf", "+Infinity", "INF",
                           "1.#INF", "1.#QNAN", "0x1p3"}) {
    float v = 7.0f;
    EXPECT_EQ(read_list_str(text, v), ReadResult::Bad) << text;
    EXPECT_EQ(v, 7.0f) << text;
    double dv = 7.0;
    EXPECT_EQ(read_list_str(text, dv), ReadResult::Bad) << text;
    static const Format f103("(f10.3)");
    float fv = 7.0f;
    EXPECT_EQ(read_fmt_str(text, f103, fv), ReadResult::Bad) << text;
  }
}

TEST(IoListRead, RecordRules) {
  // Each case reads three integers starting from 7, 7, 7.
  struct Case {
    const char* text;
    ReadResult result;
    int a, b, c;
  };
  const Case cases[] = {
      {"1 2 3 | description 4 5", ReadResult::Ok, 1, 2, 3},
      {"1, 2 ,3", ReadResult::Ok, 1, 2, 3},
      {"1,2,3", ReadResult::Ok, 1, 2, 3},   // a comma separates values
      {"1,2,3 4", ReadResult::Ok, 1, 2, 3}, // integers have no decimal comma
      {"1\t2 ,3", ReadResult::Ok, 1, 2, 3},
      {"1,,3", ReadResult::Ok, 1, 7, 3},      // null value
      {",5", ReadResult::End, 7, 5, 7},        // leading null; string ends
      {"1 2/ 3", ReadResult::Ok, 1, 2, 7},    // slash ends the record
      {"1/", ReadResult::Ok, 1, 7, 7},
      {"3*4", ReadResult::Ok, 4, 4, 4},       // repeat
      {"2*4 9", ReadResult::Ok, 4, 4, 9},
      {"2* 9", ReadResult::Ok, 7, 7, 9},      // r* alone: r null values
      {"5*1", ReadResult::Ok, 1, 1, 1},       // excess repeats ignored
      {"1 1.5 3", ReadResult::Bad, 1, 7, 7},  // integer given a real
      {"1 2. 3", ReadResult::Bad, 1, 7, 7},
      {"1 abc 3", ReadResult::Bad, 1, 7, 7},
      {"1 99999999999 3", ReadResult::Bad, 1, 7, 7},
      {"0*1", ReadResult::Bad, 7, 7, 7},
      {"-2 +3 -0", ReadResult::Ok, -2, 3, 0},
      {"", ReadResult::End, 7, 7, 7},
  };
  for (const Case& c : cases) {
    int a = 7, b = 7, d = 7;
    EXPECT_EQ(read_list_str(c.text, a, b, d), c.result) << c.text;
    EXPECT_EQ(a, c.a) << c.text;
    EXPECT_EQ(b, c.b) << c.text;
    EXPECT_EQ(d, c.c) << c.text;
  }
}

TEST(IoListRead, TextsQuotedOrWords) {
  Text<13> name;
  std::string s;
  int n = 0;
  ASSERT_EQ(read_list_str("  'my file.dat' 12 \"it''s\"", name, n, s), ReadResult::Ok);
  EXPECT_EQ(name.view(), "my file.dat  ");
  EXPECT_EQ(n, 12);
  EXPECT_EQ(s, "it''s");  // doubled quotes of the other kind are kept
  ASSERT_EQ(read_list_str("'it''s' word,next", s, name), ReadResult::Ok);
  EXPECT_EQ(s, "it's");
  EXPECT_EQ(name, "word");
  int bad = -1;
  ReadTarget t[] = {target(n)};
  EXPECT_EQ(read_list_targets_str("'12'", t, 1, &bad), ReadResult::Bad);
  EXPECT_EQ(bad, 0);
}

TEST(IoListRead, ValuesSpillOntoLaterLinesAndSkipDescription) {
  TempDir dir;
  InFile f;
  ASSERT_TRUE(f.open(dir.file("l.txt",
                              "   10    | IPRINT: print code\n"
                              "\n"
                              "  \r\n"
                              "  0.25   | value after blank lines\n"
                              "1 2 3\n"
                              "4,\n"
                              ",6 7 8 rest\n"
                              "9\n")));
  int i = 0;
  float r = 0.0f;
  ASSERT_EQ(read_list(f, i), ReadResult::Ok);
  EXPECT_EQ(i, 10);
  ASSERT_EQ(read_list(f, r), ReadResult::Ok);  // blank lines supply none
  EXPECT_EQ(r, 0.25f);
  EXPECT_EQ(f.line_number(), 4);
  int v[7] = {0, 0, 0, 0, -1, 0, 0};
  ASSERT_EQ(read_list(f, v[0], v[1], v[2], v[3], v[4], v[5], v[6]), ReadResult::Ok);
  const int want[7] = {1, 2, 3, 4, -1, 6, 7};  // "4," then "," is a null value
  for (int k = 0; k < 7; ++k) EXPECT_EQ(v[k], want[k]) << k;
  ASSERT_EQ(read_list(f, i), ReadResult::Ok);  // "8 rest" was passed over
  EXPECT_EQ(i, 9);
  i = 5;
  EXPECT_EQ(read_list_optional(f, i), ReadResult::End);
  EXPECT_EQ(i, 5);  // keeps its default at the end of the file
}

// The lines the items of a read stood on belong to the file read: they move
// with it, and a file opened later in the same object (or at the same
// address) never takes them for its own; it names its current line.
TEST(IoListRead, ItemLinesStayWithTheFileRead) {
  TempDir dir;
  InFile f;
  ASSERT_TRUE(f.open(dir.file("a.txt", "1\n2\n3\n")));
  int a = 0, b = 0, c = 0;
  ASSERT_EQ(read_list(f, a, b, c), ReadResult::Ok);
  EXPECT_EQ(item_line(f, 0), 1);
  EXPECT_EQ(item_line(f, 2), 3);
  EXPECT_EQ(item_line(f, 3), 3);  // beyond the read: the current line
  InFile g(std::move(f));
  EXPECT_EQ(item_line(g, 0), 1);
  EXPECT_EQ(item_line(g, 1), 2);
  EXPECT_EQ(item_line(f, 0), 0);
  ASSERT_TRUE(f.open(dir.file("b.txt", "x\ny\nz\nw\n")));
  ASSERT_TRUE(f.skip(4));
  EXPECT_EQ(item_line(f, 0), 4);
  g.close();
  ASSERT_TRUE(g.open(dir.file("c.txt", "p\nq\n")));
  ASSERT_TRUE(g.next_line());
  EXPECT_EQ(item_line(g, 0), 1);
  EXPECT_EQ(item_line(g, 2), 1);
}

TEST(IoListRead, OptionalTailKeepsDefaults) {
  TempDir dir;
  InFile f;
  ASSERT_TRUE(f.open(dir.file("t.txt", "  3 | first\n  x | unreadable\n")));
  int a = -1, b = -1, c = -1;
  EXPECT_EQ(read_list_optional(f, a), ReadResult::Ok);
  EXPECT_EQ(read_list_optional(f, b), ReadResult::Bad);
  EXPECT_EQ(read_list_optional(f, c), ReadResult::End);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(c, -1);
}

TEST(IoListRead, RequiredReadsNameFileLineAndItem) {
  TempDir dir;
  std::string p = dir.file("basins.bsn", "title\n  1.5 | SFTMP\n  oops | SMTMP\n");
  InFile f;
  ASSERT_TRUE(f.open(p));
  ASSERT_TRUE(f.skip(1));
  float a = 0.0f, b = 0.0f;
  read_list_required(f, "SFTMP", a);
  EXPECT_EQ(a, 1.5f);
  std::string m = fatal_message([&] { read_list_required(f, "SMTMP", b); });
  EXPECT_NE(m.find("basins.bsn"), std::string::npos) << m;
  EXPECT_NE(m.find("line 3"), std::string::npos) << m;
  EXPECT_NE(m.find("SMTMP"), std::string::npos) << m;
  EXPECT_NE(m.find("oops"), std::string::npos) << m;
  // An unreadable value is shown clipped, with control characters visible.
  InFile g;
  ASSERT_TRUE(g.open(dir.file("nul.bsn", std::string("  1\0", 4) + std::string(5000, 'x') + "\n")));
  std::string mg = fatal_message([&] { read_list_required(g, "SFTMP", a); });
  EXPECT_NE(mg.find("nul.bsn, line 1"), std::string::npos) << mg;
  EXPECT_NE(mg.find("\"1?xxx"), std::string::npos) << mg;
  EXPECT_EQ(mg.find('\0'), std::string::npos);
  EXPECT_LT(mg.size(), 240u) << mg;
  EXPECT_NE(mg.find("; write a number (as 0.35"), std::string::npos) << mg;
  m = fatal_message([&] { read_list_required(f, "TIMP", b); });
  EXPECT_NE(m.find("line 4"), std::string::npos) << m;
  EXPECT_NE(m.find("TIMP"), std::string::npos) << m;
  EXPECT_NE(m.find("ends"), std::string::npos) << m;
}

// ---------------------------------------------------------------------------
// Fixed columns
// ---------------------------------------------------------------------------

TEST(IoFmtRead, NumericFields) {
  struct Case {
    const char* fmt;
    const char* line;
    ReadResult result;
    float x;
    int n;
  };
  const Case cases[] = {
      {"(f8.2,i4)", "       5   7", ReadResult::Ok, 0.05f, 7},  // implied decimals
      {"(f8.2,i4)", "    1234  12", ReadResult::Ok, 12.34f, 12},
      {"(f8.2,i4)", "   12.5  12", ReadResult::Ok, 12.5f, 12},   // point as written; padding
      {"(f8.2,i4)", "   12.5 1 2", ReadResult::Bad, 12.5f, -9},  // a blank inside a number
      {"(f8.2,i4)", " 1 2.5  ", ReadResult::Bad, -9.0f, -9},     // ... is no number
      {"(f8.2,i4)", "  12.5  ", ReadResult::Ok, 12.5f, 0},       // field past the line end: 0
      {"(f8.2,i4)", "  12,5     1", ReadResult::Bad, -9.0f, -9},  // a decimal comma
      {"(f8.2,i4)", "  - 12.5+  1", ReadResult::Ok, -12.5f, 1},  // a sign, blanks, digits
      {"(f8.2,i4)", " -  1 25   1", ReadResult::Bad, -9.0f, -9},  // ... then a blank inside
      {"(f8.2,i4)", "", ReadResult::Ok, 0.0f, 0},
      {"(f8.2,i4)", " -1.5E2   -3", ReadResult::Ok, -150.0f, -3},
      {"(f8.2,i4)", "   15D-1", ReadResult::Ok, 0.015f, 0},
      {"(f8.2,i4)", "  .     -", ReadResult::Bad, -9.0f, -9},       // nothing but a point ...
      {"(f8.2,i4)", "        -", ReadResult::Bad, 0.0f, -9},        // ... or a sign is no number
      {"(f8.2,i4)", "    +   ", ReadResult::Bad, -9.0f, -9},     // implied decimals, then exponent
      {"(e10.4,i4)", "0.1235E+04", ReadResult::Ok, 1235.0f, 0},
      {"(f8.2,i4)", "     1.5 1.5", ReadResult::Bad, 1.5f, -9},  // integer given a real
      {"(f8.2,i4)", "    abc    1", ReadResult::Bad, -9.0f, -9},
      {"(1x,f3.1,2x,i2)", "x 25xx 4", ReadResult::Ok, 2.5f, 4},
      {"(t5,i2,tl4,f2.0)", "12345678", ReadResult::Ok, 34.0f, 56},
  };
  for (const Case& c : cases) {
    float x = -9.0f;
    int n = -9;
    Format fmt(c.fmt);
    // Both the order (real, integer) of the descriptors and of the items.
    if (std::strstr(c.fmt, "t5")) {
      EXPECT_EQ(read_fmt_str(c.line, fmt, n, x), c.result) << c.fmt << " " << c.line;
    } else {
      EXPECT_EQ(read_fmt_str(c.line, fmt, x, n), c.result) << c.fmt << " " << c.line;
    }
    EXPECT_EQ(x, c.x) << c.fmt << " [" << c.line << "]";
    EXPECT_EQ(n, c.n) << c.fmt << " [" << c.line << "]";
  }
}

TEST(IoFmtRead, TextFields) {
  Text<4> crop;
  Text<13> file;
  std::string rest;
  Format fmt("(a4,1x,a13,a)");
  ASSERT_EQ(read_fmt_str("CORN hru1.mgt     extra", fmt, crop, file, rest), ReadResult::Ok);
  EXPECT_EQ(crop, "CORN");
  EXPECT_EQ(file.view(), "hru1.mgt     ");
  EXPECT_EQ(rest, "extra");
  ASSERT_EQ(read_fmt_str("AB", fmt, crop, file, rest), ReadResult::Ok);
  EXPECT_EQ(crop.view(), "AB  ");  // short line: blanks
  EXPECT_TRUE(file.blank());
  Text<3> t3;
  ASSERT_EQ(read_fmt_str("abcdef", Format("(a6)"), t3), ReadResult::Ok);
  EXPECT_EQ(t3, "def");  // a field wider than the text keeps its right end
}

TEST(IoFmtRead, ReversionSlashAndEnd) {
  TempDir dir;
  InFile f;
  ASSERT_TRUE(f.open(dir.file("w.txt",
                              "1990001  1.0  2.0\r\n"
                              "  3.0  4.0\n"
                              "head\n"
                              "  77\n"
                              "   8\n")));
  int date = 0;
  float v[4] = {};
  Format daily("(i7,2f5.1)");
  // Items outrun the format: it reverts to its start on the next line.
  Format rev("(i7,(2f5.1))");
  ASSERT_EQ(read_fmt(f, rev, date, v[0], v[1], v[2], v[3]), ReadResult::Ok);
  EXPECT_EQ(date, 1990001);
  EXPECT_EQ(v[0], 1.0f);
  EXPECT_EQ(v[1], 2.0f);
  EXPECT_EQ(v[2], 3.0f);
  EXPECT_EQ(v[3], 4.0f);
  EXPECT_EQ(f.line_number(), 2);
  int a = 0, b = 0;
  ASSERT_EQ(read_fmt(f, Format("(/i4)"), a), ReadResult::Ok);  // '/' skips "head"
  EXPECT_EQ(a, 77);
  a = b = -1;
  EXPECT_EQ(read_fmt(f, Format("(i4/i4)"), a, b), ReadResult::End);  // ends after "   8"
  EXPECT_EQ(a, 8);
  EXPECT_EQ(b, -1);
  EXPECT_EQ(read_fmt(f, daily, date, v[0], v[1]), ReadResult::End);
  std::string m = fatal_message([&] { read_fmt_required(f, "daily record", daily, date, v[0]); });
  EXPECT_NE(m.find("w.txt"), std::string::npos) << m;
  EXPECT_NE(m.find("daily record"), std::string::npos) << m;
}

TEST(IoFmtRead, ReadingNeverTrapsOnHugeValues) {
  // The run traps floating-point overflow; a huge value in an input file
  // must be refused, not end the run with a floating-point error.
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  float x = 1.0f;
  double y = 1.0;
  ReadResult r1 = read_list_str("1e39", x);
  ReadResult r2 = read_list_str("-1e400", y);
  ReadResult r3 = read_fmt_str(" 9e99", Format("(f5.0)"), x);
  ReadResult r4 = read_list_str("1e-400", y);
  // Just past the largest float (it would round to infinity), exponents
  // beyond any integer, a zero with a huge exponent, an implied-decimal
  // field that overflows, and a subnormal.
  struct Case {
    const char* text;
    ReadResult result;
    float value;
  };
  const Case cases[] = {
      {"3.4028236e38", ReadResult::Bad, 1.0f},     {"1e+99999999999", ReadResult::Bad, 1.0f},
      {"-1e99999999999", ReadResult::Bad, 1.0f},   {"1e-99999999999", ReadResult::Ok, 0.0f},
      {"0e999999999999", ReadResult::Ok, 0.0f},    {"3.4028235e38", ReadResult::Ok, 3.4028235e38f},
      {"1e-40", ReadResult::Ok, 1e-40f},
  };
  ReadResult got[std::size(cases)];
  float val[std::size(cases)];
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    val[k] = 1.0f;
    got[k] = read_list_str(cases[k].text, val[k]);
  }
  float fx = 1.0f;
  ReadResult r5 = read_fmt_str("99999e36", Format("(f8.2)"), fx);
  fedisableexcept(FE_ALL_EXCEPT);
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    EXPECT_EQ(got[k], cases[k].result) << cases[k].text;
    EXPECT_EQ(val[k], cases[k].value) << cases[k].text;
  }
  EXPECT_EQ(r5, ReadResult::Bad);
  EXPECT_EQ(r1, ReadResult::Bad);
  EXPECT_EQ(r2, ReadResult::Bad);
  EXPECT_EQ(r3, ReadResult::Bad);
  EXPECT_EQ(r4, ReadResult::Ok);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(x, 1.0f);
}

// A number past a field's edge, in a column no field reads, is refused
// where the characters there change the value the field holds; zeros after
// its decimals leave it as it is.  A digit, point or sign in a name's last
// column that touches the number field after it is the number's first
// character; a name ending in a digit before a blank is a name.
TEST(IoFmtRead, SpilledCharactersRefusedWhereTheyChangeTheValue) {
  // A name in columns 1-4, a 6-column number in 5-10, column 11 unread,
  // a 3-column number in 12-14.
  const FieldSpan spans[] = {{1, 4, "NAME", false}, {5, 10, "VALUE"}, {12, 14, "COUNT"}};
  struct Case {
    const char* line;
    const char* refusal;  // a text of the message, or nullptr when taken
  } cases[] = {
      {"Corn 41.63   7", nullptr},
      {"Corn 41.630  7", nullptr},                          // a zero past the decimals
      {"Corn 41.6300 7", "COUNT: the number \"41.6300\""},  // the second zero is COUNT's
      {"Corn 41.635  7", "VALUE: the number \"41.635\" is written across the edge"},
      {"Corn41.635   7", nullptr},                          // within the field
      {"Corn 41.6 7   ", "COUNT: the number \"7\""},        // COUNT's whole number moved out
      {"Corn  41630  7", "into column 11"},                 // a digit before the point
      {"Corn  41.6e  7", "into column 11"},                 // an exponent
      {"Corn  41.6-  7", "into column 11"},                 // a sign
      {"Corn  1.0e3  7", "into column 11"},                 // the exponent's digits
      {"Corn 1.0e3   7", nullptr},
      {"Corn 41.63  7 ", nullptr},
      {"Cor441.63    7", "VALUE: the number \"441.63\" begins in column 4"},
      {"Cor.5        7", "VALUE: the number \".5\" begins in column 4"},
      {"Cor-5        7", "the name (columns 1-4) reads \"Cor-\""},
      {"Cor4  41.6   7", nullptr},  // a name ending in a digit before a blank
      {"Cor4         7", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string m = fatal_message(
        [&] { refuse_spilled_values("table.dat", 3, c.line, spans, 3); });
    if (c.refusal) {
      EXPECT_NE(m.find("table.dat, line 3"), std::string::npos) << m;
      EXPECT_NE(m.find(c.refusal), std::string::npos) << m;
    } else {
      EXPECT_EQ(m, "(no fatal error)");
    }
  }
  // The same rules through a layout, and the quick look of a layout whose
  // numbers stand right-aligned.
  static const Format layout("(a4,f6.2,1x,i3)");
  EXPECT_EQ(fatal_message([] { refuse_spilled_fields("t.dat", 1, "Corn 41.630  7", layout, "V", 3); }),
            "(no fatal error)");
  EXPECT_NE(fatal_message([] { refuse_spilled_fields("t.dat", 1, "Cor441.63    7", layout, "V", 3); })
                .find("begins in column 4"),
            std::string::npos);
  static const Format numbers("(2x,f6.2,1x,f6.2)");
  EXPECT_FALSE(fields_spilled("   41.63  12.50", numbers, 2));
  EXPECT_FALSE(fields_spilled("   41.630 12.50", numbers, 2));
  EXPECT_TRUE(fields_spilled("   41.635 12.50", numbers, 2));
  EXPECT_TRUE(fields_spilled(" 541.63   12.50", numbers, 2));
  EXPECT_TRUE(fields_spilled("   41.63  12.505", numbers, 2));
  EXPECT_FALSE(fields_spilled("   41.63  12.505", numbers, 1));  // the second value not read
  EXPECT_FALSE(fields_spilled("   41.63  12.", numbers, 2));  // the line ends within the field
}

// The look at a field's edges that lets a reader skip the whole check:
// wherever it passes a numeric field, the check never names that field,
// and a line whose numeric fields all pass is never refused.  Lines drawn
// from the characters that matter at an edge, over a layout with a name, an
// unread column and adjoining fields.
TEST(IoFmtRead, FieldsPassingTheEdgeLookAreNeverNamed) {
  const FieldSpan spans[] = {{1, 4, "NAME", false}, {5, 10, "VALUE"}, {12, 14, "COUNT"},
                             {15, 17, "NEXT"}};
  const char alphabet[] = " 1.-e0a:";
  std::mt19937 draw(175);
  int refused = 0;
  for (int k = 0; k < 20000; ++k) {
    std::string line(static_cast<std::size_t>(draw() % 20), ' ');
    for (char& ch : line) ch = alphabet[draw() % (sizeof alphabet - 1)];
    bool all_quiet = true;
    std::vector<std::string> quiet;
    for (const FieldSpan& s : spans) {
      if (!s.numeric) continue;
      if (field_edges_quiet(line, s.first, s.last))
        quiet.push_back("item " + std::string(s.item) + ":");
      else
        all_quiet = false;
    }
    const std::string m =
        fatal_message([&] { refuse_spilled_values("t.dat", 1, line, spans, 4); });
    if (m == "(no fatal error)") continue;
    ++refused;
    SCOPED_TRACE("\"" + line + "\": " + m);
    EXPECT_FALSE(all_quiet);
    for (const std::string& q : quiet) EXPECT_EQ(m.find(q), std::string::npos);
  }
  EXPECT_GT(refused, 1000);  // the draw reaches the refusals
}
