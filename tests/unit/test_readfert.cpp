// Fertiliser database reader: record layout (note the 8-column persistent
// bacteria field and the two 11-column fields without implied decimals),
// end-of-database rules and the sample database.
#include "test_readdb_support.hpp"

namespace okav {
namespace {

using dbtest::DbTest;
using dbtest::fnum;
using dbtest::inum;
using dbtest::lj;

// id 1-4, name 6-13, six f8.3 fields 14-61, two f11.0 fields 62-72, 73-83.
std::string fert_line(long id, const std::string& name, std::initializer_list<double> v6,
                      const std::string& lp, const std::string& kd) {
  // The columns add up as 4 + 1 + 8 + 6 x 8 + 2 x 11 = 83. The last two fields come in as text, so
  // a test can write them with or without a decimal point; callers add the line break.
  std::string s = inum(id, 4) + " " + lj(name, 8);
  for (double x : v6) s += fnum(x, 8, 3);
  return s + dbtest::rj(lp, 11) + dbtest::rj(kd, 11);
}

class ReadFert : public DbTest {};

TEST_F(ReadFert, FullRecord) {
  allocate({.fert = 1});
  open_unit(
      io::FERT_DB_FILE, "fert.dat",
      fert_line(1, "DairyFM", {0.007, 0.005, 0.031, 0.003, 0.99, 12.5}, "10000000", "0.9") + "\n");
  READFERT();
  // view() keeps the blank that pads the name to eight columns; str(), used further down, drops
  // such padding.
  EXPECT_EQ(FERTNM(1).view(), "DairyFM ");
  // The eight numbers in the record all differ, so two swapped fields would be noticed.
  EXPECT_FLOAT_EQ(FMINN(1), 0.007f);
  EXPECT_FLOAT_EQ(FMINP(1), 0.005f);
  EXPECT_FLOAT_EQ(FORGN(1), 0.031f);
  EXPECT_FLOAT_EQ(FORGP(1), 0.003f);
  EXPECT_FLOAT_EQ(FNH3N(1), 0.99f);
  EXPECT_FLOAT_EQ(BACTPDB(1), 12.5f);
  EXPECT_FLOAT_EQ(BACTLPDB(1), 1.0e7f);
  EXPECT_FLOAT_EQ(BACTKDDB(1), 0.9f);
  EXPECT_FALSE(io::FERT_DB_FILE.is_open());
}

TEST_F(ReadFert, FieldWidthsDecimalsAndShortLines) {
  struct Case {
    const char* what;
    std::string line;
    float bactp, bactlp, bactkd;
  };
  // The cut at 53 keeps the id, the name and the first five numbers (13 + 5 x 8), so each case
  // supplies the text from column 54 on.
  const std::string head = fert_line(1, "F", {0.1, 0.2, 0.3, 0.4, 0.5, 0.0}, "", "").substr(0, 53);
  // 1250 in the 8-column field reads as 1250 / 1000 = 1.25, while 250 in an 11-column field stays
  // 250. Fields beyond the end of a line read as zero, and a field cut short is read from the
  // columns present, so .5 gives 0.5.
  const std::vector<Case> cases = {
      // 8 columns with 3 implied decimals, then 11 columns without.
      {"digits without a decimal point",
       head + "    1250" + dbtest::rj("250", 11) + dbtest::rj("1", 11), 1.25f, 250.0f, 1.0f},
      {"a line that ends after column 61", head + "   3.000", 3.0f, 0.0f, 0.0f},
      {"a line that ends inside the last field", head + "   3.000" + dbtest::rj("40", 11) + "  .5",
       3.0f, 40.0f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without a fresh state, the 250 from the first case could still be in BACTLPDB when the
    // shorter line is read.
    reset_state();
    allocate({.fert = 1});
    open_unit(io::FERT_DB_FILE, "fert.dat", c.line + "\n");
    READFERT();
    EXPECT_FLOAT_EQ(FNH3N(1), 0.5f);
    EXPECT_FLOAT_EQ(BACTPDB(1), c.bactp);
    EXPECT_FLOAT_EQ(BACTLPDB(1), c.bactlp);
    EXPECT_FLOAT_EQ(BACTKDDB(1), c.bactkd);
  }
}

TEST_F(ReadFert, EndOfDatabaseAndRange) {
  allocate({.fert = 3});
  open_unit(io::FERT_DB_FILE, "fert.dat",
            fert_line(2, "Urea", {0.46, 0, 0, 0, 1, 0}, "0", "0") + "\n" +
                "   0 end of the table\n" + fert_line(3, "late", {1, 0, 0, 0, 0, 0}, "0", "0") +
                "\n");
  READFERT();
  // Records are stored under their id, not their position in the file: the first line has id 2, so
  // entry 1 stays blank.
  EXPECT_TRUE(FERTNM(1).blank());
  EXPECT_EQ(FERTNM(2).str(), "Urea");
  EXPECT_FLOAT_EQ(FMINN(2), 0.46f);
  // The line with id 0 ends the table, so the well-formed record with id 3 after it is not stored.
  EXPECT_TRUE(FERTNM(3).blank());
  EXPECT_EQ(FMINN(3), 0.0f);

  // Letters in the id columns are no end of the table: refused.
  reset_state();
  allocate({.fert = 3});
  open_unit(io::FERT_DB_FILE, "fert.dat",
            fert_line(2, "Urea", {0.46, 0, 0, 0, 1, 0}, "0", "0") + "\n" +
                "abcd not a fertiliser id\n");
  const std::string unread = dbtest::fatal_message([] { READFERT(); });
  EXPECT_NE(unread.find("fert.dat, line 2, item ID: columns 1-4"), std::string::npos) << unread;
  EXPECT_NE(unread.find("\"abcd\""), std::string::npos) << unread;

  reset_state();
  allocate({.fert = 200});
  // The id is one past the capacity of 200; the message must name both the array and the id.
  open_unit(io::FERT_DB_FILE, "fert.dat", fert_line(201, "x", {0, 0, 0, 0, 0, 0}, "0", "0") + "\n");
  const std::string m = dbtest::fatal_message([] { READFERT(); });
  EXPECT_NE(m.find("FERTNM"), std::string::npos) << m;
  EXPECT_NE(m.find("201"), std::string::npos) << m;
}

TEST_F(ReadFert, MissingFileEndsTheRunNamingIt) {
  expect_missing_file_named(io::FERT_DB_FILE, "fert.dat", "fertiliser database", 52, [] { READFERT(); });
}

TEST_F(ReadFert, SampleDatabase) {
  allocate({.fert = 6});
  ASSERT_TRUE(io::FERT_DB_FILE.open(dbtest::examples("fert.dat")));
  READFERT();
  EXPECT_EQ(FERTNM(1).str(), "Elem-N");
  EXPECT_FLOAT_EQ(FMINN(1), 1.0f);
  // This name starts with digits, yet it must be kept as text and not run into the id before it.
  EXPECT_EQ(FERTNM(4).str(), "11-52-00");
  EXPECT_FLOAT_EQ(FMINN(4), 0.11f);
  EXPECT_FLOAT_EQ(FMINP(4), 0.227f);
  EXPECT_FLOAT_EQ(FNH3N(4), 1.0f);
  EXPECT_EQ(FERTNM(5).str(), "DairyFM");
  EXPECT_FLOAT_EQ(FORGN(5), 0.031f);
  EXPECT_FLOAT_EQ(BACTLPDB(5), 1.0e7f);
  EXPECT_FLOAT_EQ(BACTKDDB(5), 0.9f);
  EXPECT_EQ(FERTNM(6).str(), "BeefFM");
  EXPECT_FLOAT_EQ(BACTLPDB(6), 2.5e7f);
}

}  // namespace
}  // namespace okav
