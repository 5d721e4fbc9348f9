// Tillage database reader: record layout, end-of-database rules, ids out of
// range, damaged records, and the sample database.
#include "test_readdb_support.hpp"

namespace okav {
namespace {

using dbtest::blanks;
using dbtest::DbTest;
using dbtest::fnum;
using dbtest::inum;
using dbtest::lj;

// One tillage record in its columns: id 1-4, name 8-15, values 24-31, 40-47, 56-63.
std::string till_line(long id, const std::string& name, double eff, double dep, double rr) {
  return inum(id, 4) + blanks(3) + lj(name, 8) + blanks(8) + fnum(eff, 8, 3) + blanks(8) +
         fnum(dep, 8, 3) + blanks(8) + fnum(rr, 8, 3);
}

class ReadTill : public DbTest {};

TEST_F(ReadTill, FullRecordIsStoredAsReadAndFileIsClosed) {
  allocate({.till = 2});
  // Values are stored as read, the mixing efficiency of 1 included.
  open_unit(io::TILL_DB_FILE, "till.dat",
            till_line(1, "MLDBOARD", 0.95, 150.0, 50.0) + "\n" +
                till_line(2, "ZEROMIX", 1.0, 0.0, 0.0) + "\n");
  READTILL();
  EXPECT_EQ(TILLNM(1).view(), "MLDBOARD");
  EXPECT_FLOAT_EQ(EFFMIX(1), 0.95f);
  EXPECT_FLOAT_EQ(DEPTIL(1), 150.0f);
  EXPECT_FLOAT_EQ(RANRNS(1), 50.0f);
  EXPECT_EQ(TILLNM(2).view(), "ZEROMIX ");
  EXPECT_FLOAT_EQ(EFFMIX(2), 1.0f);
  EXPECT_FLOAT_EQ(DEPTIL(2), 0.0f);
  EXPECT_FALSE(io::TILL_DB_FILE.is_open());

  // A mixing efficiency above 1 mixes more than the layer holds.
  reset_state();
  allocate({.till = 2});
  open_unit(io::TILL_DB_FILE, "till.dat",
            till_line(1, "MLDBOARD", 0.95, 150.0, 50.0) + "\n" +
                till_line(2, "OVERMIX", 1.25, 0.0, 0.0) + "\n");
  const std::string m = dbtest::fatal_message([] { READTILL(); });
  EXPECT_NE(m.find("till.dat, line 2"), std::string::npos) << m;
  EXPECT_NE(m.find("EFFMIX"), std::string::npos) << m;
}

TEST_F(ReadTill, EntryLayoutRules) {
  struct Case {
    const char* what;
    std::string text;
    int cap;
    // expected name and DEPTIL per id 1..cap ("" = untouched entry)
    std::vector<std::pair<std::string, float>> want;
  };
  auto L = [](long id, const char* n, double dep) {
    return till_line(id, n, 0.5, dep, 1.0) + "\n";
  };
  std::string one_to_five, six_to_nine;
  for (int i = 1; i <= 5; ++i) one_to_five += L(i, ("T" + std::to_string(i)).c_str(), 10.0 * i);
  for (int i = 6; i <= 9; ++i) six_to_nine += L(i, ("T" + std::to_string(i)).c_str(), 10.0 * i);
  const std::vector<Case> cases = {
      {"a blank line ends the database",
       one_to_five + "\n" + six_to_nine,
       9,
       {{"T1", 10},
        {"T2", 20},
        {"T3", 30},
        {"T4", 40},
        {"T5", 50},
        {"", 0},
        {"", 0},
        {"", 0},
        {"", 0}}},
      {"a zero id ends the database",
       L(1, "A", 1) + L(0, "ZERO", 9) + L(2, "B", 2),
       2,
       {{"A", 1}, {"", 0}}},
      {"a later record with the same id replaces the earlier",
       L(1, "FIRST", 1) + L(1, "SECOND", 2),
       1,
       {{"SECOND", 2}}},
      {"ids in any order",
       L(3, "C", 3) + L(1, "A", 1) + L(2, "B", 2),
       3,
       {{"A", 1}, {"B", 2}, {"C", 3}}},
      {"a file without a last line end", till_line(1, "A", 0.5, 7.0, 1.0), 1, {{"A", 7}}},
      {"an empty file", "", 2, {{"", 0}, {"", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    allocate({.till = c.cap});
    open_unit(io::TILL_DB_FILE, "till.dat", c.text);
    READTILL();
    for (int id = 1; id <= c.cap; ++id) {
      EXPECT_EQ(TILLNM(id).str(), c.want[id - 1].first) << "id " << id;
      EXPECT_FLOAT_EQ(DEPTIL(id), c.want[id - 1].second) << "id " << id;
    }
  }
}

TEST_F(ReadTill, DamagedAndShortRecords) {
  // A mixing depth that is not a number, letters in the id columns: each
  // refused naming the line, the item and the text.
  std::string damaged = till_line(1, "BAD", 0.4, 0.0, 0.0);
  damaged.replace(39, 8, "   12x.5");
  const struct {
    std::string text, where, value;
  } refused[] = {
      {till_line(3, "GOOD", 0.2, 75.0, 5.0) + "\n" + damaged + "\n",
       "till.dat, line 2, item DEPTIL: columns 40-47", "12x.5"},
      {till_line(1, "A", 0.5, 1.0, 1.0) + "\n  x1   NOTANID\n", "till.dat, line 2, item ID: columns 1-4",
       "x1"},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.where);
    reset_state();
    allocate({.till = 3});
    open_unit(io::TILL_DB_FILE, "till.dat", r.text);
    const std::string m = dbtest::fatal_message([] { READTILL(); });
    EXPECT_NE(m.find(r.where), std::string::npos) << m;
    EXPECT_NE(m.find("\"" + r.value + "\""), std::string::npos) << m;
  }
  // Record 2 ends after the name: every value 0.  Record 3 follows unharmed.
  reset_state();
  allocate({.till = 3});
  open_unit(io::TILL_DB_FILE, "till.dat",
            inum(2, 4) + "   SHORT\n" + till_line(3, "GOOD", 0.2, 75.0, 5.0) + "\n");
  READTILL();
  EXPECT_EQ(TILLNM(2).str(), "SHORT");
  EXPECT_FLOAT_EQ(EFFMIX(2), 0.0f);
  EXPECT_EQ(TILLNM(3).str(), "GOOD");
  EXPECT_FLOAT_EQ(DEPTIL(3), 75.0f);
}

TEST_F(ReadTill, ImpliedDecimalsAndBlanksAroundAndInsideFields) {
  allocate({.till = 1});
  // 950 without a decimal point in an f8.3 field is 0.950; blanks around a
  // number are padding.
  std::string line = till_line(1, "DISK", 0.0, 0.0, 0.0);
  line.replace(23, 8, "     950");
  line.replace(39, 8, " 125.0  ");
  open_unit(io::TILL_DB_FILE, "till.dat", line + "\n");
  READTILL();
  EXPECT_FLOAT_EQ(EFFMIX(1), 0.95f);
  EXPECT_FLOAT_EQ(DEPTIL(1), 125.0f);
  // A blank between its digits is a number written across its columns'
  // edge: refused, naming the file, the line and the columns.
  reset_state();
  allocate({.till = 1});
  line.replace(39, 8, " 1 2 5.0");
  open_unit(io::TILL_DB_FILE, "till.dat", line + "\n");
  const std::string m = dbtest::fatal_message([] { READTILL(); });
  EXPECT_NE(m.find("till.dat, line 1"), std::string::npos) << m;
  EXPECT_NE(m.find("columns 40-47 hold \" 1 2 5.0\""), std::string::npos) << m;
}

TEST_F(ReadTill, IdOutsideTheTablesEndsTheRun) {
  for (long id : {551L, -3L}) {
    SCOPED_TRACE(id);
    reset_state();
    allocate({.till = 551});
    open_unit(io::TILL_DB_FILE, "till.dat", till_line(id, "X", 0.1, 1.0, 1.0) + "\n");
    const std::string m = dbtest::fatal_message([] { READTILL(); });
    EXPECT_NE(m.find("TILLNM"), std::string::npos) << m;
    EXPECT_NE(m.find(std::to_string(id)), std::string::npos) << m;
  }
  // An id above the capacity counted at start-up is refused as well.
  reset_state();
  allocate({.till = 2});
  open_unit(io::TILL_DB_FILE, "till.dat", till_line(3, "X", 0.1, 1.0, 1.0) + "\n");
  const std::string m = dbtest::fatal_message([] { READTILL(); });
  EXPECT_NE(m.find("id 3"), std::string::npos) << m;
}

TEST_F(ReadTill, MissingFileEndsTheRunNamingIt) {
  expect_missing_file_named(io::TILL_DB_FILE, "tilage.dat", "tillage database", 50, [] { READTILL(); });
}

TEST_F(ReadTill, SampleDatabase) {
  allocate({.till = 2});
  ASSERT_TRUE(io::TILL_DB_FILE.open(dbtest::examples("till.dat")));
  READTILL();
  EXPECT_EQ(TILLNM(1).str(), "MLDBOARD");
  EXPECT_FLOAT_EQ(EFFMIX(1), 0.95f);
  EXPECT_FLOAT_EQ(DEPTIL(1), 150.0f);
  EXPECT_EQ(TILLNM(2).str(), "FLDCULT");
  EXPECT_FLOAT_EQ(EFFMIX(2), 0.30f);
  EXPECT_FLOAT_EQ(DEPTIL(2), 100.0f);
  EXPECT_FLOAT_EQ(RANRNS(2), 20.0f);
}

}  // namespace
}  // namespace okav
