// Urban land-type database reader: two-line entries, the defaults and limits
// of the stored values, end-of-database rules and the sample database.
#include "test_readdb_support.hpp"

namespace okav {
namespace {

using dbtest::DbTest;
using dbtest::fnum;
using dbtest::inum;
using dbtest::lj;

// Line 1: id 1-3, code 5-8, description 9-64, FIMP 65-72, FCIMP 73-80.
std::string urban_line1(long id, const std::string& code, const std::string& fimp,
                        const std::string& fcimp) {
  // Widths add up to 80: id 3, one blank, code 4, description 56, then 8 + 8. The two fractions
  // come in as text, not numbers, so that a test can leave a field blank or put letters in it.
  return inum(id, 3) + " " + lj(code, 4) + lj(" description", 56) + dbtest::rj(fimp, 8) +
         dbtest::rj(fcimp, 8);
}
// Line 2: seven f8.3 fields from column 5, then the curve number in 61-66 (f6.1).
std::string urban_line2(std::initializer_list<std::string> seven, const std::string& cn) {
  // The four blanks fill columns 1-4. The curve number lands in 61-66 only when all seven values
  // are given, since 4 + 7 * 8 = 60. An empty list with an empty curve number leaves just a short
  // line of blanks.
  std::string s = "    ";
  for (const std::string& v : seven) s += dbtest::rj(v, 8);
  return s + dbtest::rj(cn, 6);
}
std::string entry(long id, const std::string& code, const std::string& fimp,
                  const std::string& fcimp, std::initializer_list<std::string> seven,
                  const std::string& cn) {
  return urban_line1(id, code, fimp, fcimp) + "\n" + urban_line2(seven, cn) + "\n";
}

class ReadUrban : public DbTest {};

// Every number in the entry is different, so a value read from the wrong columns or stored in the
// wrong table fails a check.
TEST_F(ReadUrban, FullEntry) {
  allocate({.urban = 1});
  open_unit(io::URBAN_DB_FILE, "urban.dat",
            entry(1, "URHD", "0.600", "0.440",
                  {"0.240", "0.180", "225.000", "0.750", "550.000", "223.000", "7.200"}, "96.5"));
  READURBAN();
  EXPECT_EQ(URBNAME(1).view(), "URHD");
  EXPECT_FLOAT_EQ(FIMP(1), 0.60f);
  EXPECT_FLOAT_EQ(FCIMP(1), 0.44f);
  EXPECT_FLOAT_EQ(CURBDEN(1), 0.24f);
  EXPECT_FLOAT_EQ(URBCOEF(1), 0.18f);
  EXPECT_FLOAT_EQ(DIRTMX(1), 225.0f);
  EXPECT_FLOAT_EQ(THALF(1), 0.75f);
  EXPECT_FLOAT_EQ(TNCONC(1), 550.0f);
  EXPECT_FLOAT_EQ(TPCONC(1), 223.0f);
  EXPECT_FLOAT_EQ(TNO3CONC(1), 7.2f);
  EXPECT_FLOAT_EQ(URBCN2(1), 96.5f);
  EXPECT_FALSE(io::URBAN_DB_FILE.is_open());
}

TEST_F(ReadUrban, DefaultsAndLimits) {
  struct Case {
    const char* what;
    std::string fimp, fcimp, dirtmx, thalf, cn;
    float want_fimp, want_fcimp, want_dirtmx, want_thalf, want_cn;
  };
  // Both ends of the fractions are covered: a blank FIMP gives 0.05, while 1.0 and 1.5 both give
  // 0.99, so the upper limit already applies at exactly 1. A blank half time and one of -2.0 both
  // end as 1.0.
  const std::vector<Case> cases = {
      {"blank fields", "", "", "", "", "", 0.05f, 0.05f, 1000.0f, 1.0f, 98.0f},
      {"fractions of 1 and more, negative half time", "1.0", "1.5", "100.0", "-2.0", "98.0", 0.99f,
       0.99f, 100.0f, 1.0f, 98.0f},
      {"fractions inside the range", "0.4", "0.3", "50.0", "3.0", "90.0", 0.4f, 0.3f, 50.0f, 3.0f,
       90.0f},
      // 98 without a decimal point in a field of 1 decimal reads 9.8 and is kept.
      {"curve number without a decimal point", "0.4", "0.3", "50.0", "3.0", "98", 0.4f, 0.3f, 50.0f,
       3.0f, 9.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what the previous case stored; without it a value left over could pass for a default.
    reset_state();
    allocate({.urban = 1});
    // DIRTMX and THALF are the third and fourth of the seven fields; the other five stay blank.
    open_unit(io::URBAN_DB_FILE, "urban.dat",
              entry(1, "UTST", c.fimp, c.fcimp, {"", "", c.dirtmx, c.thalf, "", "", ""}, c.cn));
    READURBAN();
    EXPECT_FLOAT_EQ(FIMP(1), c.want_fimp);
    EXPECT_FLOAT_EQ(FCIMP(1), c.want_fcimp);
    EXPECT_FLOAT_EQ(DIRTMX(1), c.want_dirtmx);
    EXPECT_FLOAT_EQ(THALF(1), c.want_thalf);
    EXPECT_FLOAT_EQ(URBCN2(1), c.want_cn);
    // No default for the curb density, the wash-off coefficient and the concentrations.
    EXPECT_EQ(CURBDEN(1), 0.0f);
    EXPECT_EQ(URBCOEF(1), 0.0f);
    EXPECT_EQ(TNCONC(1), 0.0f);
  }
}

TEST_F(ReadUrban, EndOfDatabase) {
  const std::string e1 =
      entry(1, "UONE", "0.5", "0.5", {"1", "1", "1", "1", "1", "1", "1"}, "90.0");
  const std::string e3 =
      entry(3, "UTRE", "0.5", "0.5", {"1", "1", "1", "1", "1", "1", "1"}, "90.0");
  struct Case {
    const char* what;
    std::string text;
    bool has3;
  };
  // In the second case the first line of entry 3 is present with FIMP 0.5, yet nothing of it may
  // be stored. In the last two cases a complete entry 3 follows the end mark and must stay unread.
  const std::vector<Case> cases = {
      {"ids in any order", e3 + e1, true},
      {"a last entry without its second line", e1 + urban_line1(3, "UTRE", "0.5", "0.5") + "\n",
       false},
      {"a zero id", e1 + entry(0, "ZERO", "", "", {}, "") + e3, false},
      {"a blank line", e1 + "\n\n" + e3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    allocate({.urban = 3});
    open_unit(io::URBAN_DB_FILE, "urban.dat", c.text);
    READURBAN();
    EXPECT_EQ(URBNAME(1).str(), "UONE");
    EXPECT_FLOAT_EQ(URBCN2(1), 90.0f);
    EXPECT_TRUE(URBNAME(2).blank());
    // Exactly 0 shows an untouched entry: one read with a blank FIMP would hold the default 0.05.
    EXPECT_EQ(FIMP(2), 0.0f);
    EXPECT_EQ(URBNAME(3).str(), c.has3 ? "UTRE" : "");
    EXPECT_EQ(FIMP(3), c.has3 ? 0.5f : 0.0f);
  }
}

TEST_F(ReadUrban, DamagedFieldIsRefused) {
  // FCIMP is not a number, letters stand in the id columns: each refused
  // naming the line, the item and the text.
  const std::string e1 =
      entry(1, "UONE", "0.5", "0.5", {"1", "1", "1", "1", "1", "1", "1"}, "90.0");
  const struct {
    std::string text, where, value;
  } damaged[] = {
      {entry(1, "UBAD", "0.3", "x.y", {"0.2", "0.1", "50.0", "2.0", "1", "1", "1"}, "90.0"),
       "urban.dat, line 1, item FCIMP: columns 73-80", "x.y"},
      {e1 + entry(0, "ZERO", "", "", {}, "").replace(0, 3, "abc"),
       "urban.dat, line 3, item ID: columns 1-3", "abc"},
  };
  for (const auto& d : damaged) {
    SCOPED_TRACE(d.where);
    reset_state();
    allocate({.urban = 2});
    open_unit(io::URBAN_DB_FILE, "urban.dat", d.text);
    const std::string m = dbtest::fatal_message([] { READURBAN(); });
    EXPECT_NE(m.find(d.where), std::string::npos) << m;
    EXPECT_NE(m.find("\"" + d.value + "\""), std::string::npos) << m;
  }
}

TEST_F(ReadUrban, IdOutsideTheTablesEndsTheRun) {
  // The 3-column id field cannot hold 1000 or more; a negative id and an id
  // above the capacity counted at start-up are refused.
  struct Case {
    long id;
    int cap;
    const char* table;
  };
  // With a capacity of 1000 the id -1 is refused for its sign alone; with a capacity of 2 the id 3
  // is one too high. The two refusals are told apart by the text expected in the message.
  for (const Case& c : {Case{-1, 1000, "URBNAME"}, Case{3, 2, "urban database"}}) {
    SCOPED_TRACE(c.id);
    reset_state();
    allocate({.urban = c.cap});
    // The values can stay blank because blank fields are accepted, which leaves the id as the
    // reason for the refusal.
    open_unit(io::URBAN_DB_FILE, "urban.dat", entry(c.id, "UX", "", "", {}, ""));
    const std::string m = dbtest::fatal_message([] { READURBAN(); });
    EXPECT_NE(m.find(c.table), std::string::npos) << m;
    EXPECT_NE(m.find("id " + std::to_string(c.id)), std::string::npos) << m;
  }
}

TEST_F(ReadUrban, MissingFileEndsTheRunNamingIt) {
  expect_missing_file_named(io::URBAN_DB_FILE, "urbn.dat", "urban database", 53, [] { READURBAN(); });
}

TEST_F(ReadUrban, SampleDatabase) {
  allocate({.urban = 2});
  // ASSERT ends the test here if the sample cannot be opened, since the checks below depend on its
  // data.
  ASSERT_TRUE(io::URBAN_DB_FILE.open(dbtest::examples("urban.dat")));
  READURBAN();
  EXPECT_EQ(URBNAME(1).str(), "URHD");
  EXPECT_FLOAT_EQ(FIMP(1), 0.60f);
  EXPECT_FLOAT_EQ(FCIMP(1), 0.44f);
  EXPECT_FLOAT_EQ(DIRTMX(1), 225.0f);
  EXPECT_FLOAT_EQ(URBCN2(1), 98.0f);
  EXPECT_EQ(URBNAME(2).str(), "UCOM");
  EXPECT_FLOAT_EQ(FIMP(2), 0.67f);
  EXPECT_FLOAT_EQ(TNO3CONC(2), 7.2f);
}

}  // namespace
}  // namespace okav
