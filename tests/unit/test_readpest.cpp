// Pesticide database reader: record layout, one-day decay factors, the routed
// pesticide's solubility, end-of-database rules and the sample database.
#include <cmath>

#include "test_readdb_support.hpp"

namespace okav {
namespace {

using dbtest::DbTest;
using dbtest::fnum;
using dbtest::inum;
using dbtest::lj;

// id 1-3, name 4-20, SKOC 21-30 (f10.1), wash-off 31-35 (f5.2), foliar and
// soil half-lives 36-43, 44-51 (f8.1), application efficiency 52-56 (f5.2),
// solubility 57-67 (f11.3).
std::string pest_line(long id, const std::string& name, double koc, double wof, double hf,
                      double hs, double ap, double ws) {
  // The widths add up to 67 characters. Tests that overwrite a field count from 0, so wash-off
  // starts at offset 30 and the soil half-life at 43. A replacement must be as long as its field
  // or every later column shifts.
  return inum(id, 3) + lj(name, 17) + fnum(koc, 10, 1) + fnum(wof, 5, 2) + fnum(hf, 8, 1) +
         fnum(hs, 8, 1) + fnum(ap, 5, 2) + fnum(ws, 11, 3);
}

class ReadPest : public DbTest {};

TEST_F(ReadPest, FullRecordWithDecayFactors) {
  allocate({.pest = 2});
  open_unit(io::PEST_DB_FILE, "pest.dat",
            pest_line(1, "Atrazine", 100.0, 0.45, 5.0, 60.0, 0.75, 33.0) + "\n" +
                pest_line(2, "long pesticide name", 24000.0, 0.6, 0.0, 10.0, 0.8, 12000.0) + "\n");
  READPEST();
  EXPECT_EQ(PNAME(1).view(), "Atrazine         ");
  EXPECT_FLOAT_EQ(SKOC(1), 100.0f);
  EXPECT_FLOAT_EQ(PST_WOF(1), 0.45f);
  EXPECT_FLOAT_EQ(HLIFE_F(1), 5.0f);
  EXPECT_FLOAT_EQ(HLIFE_S(1), 60.0f);
  EXPECT_FLOAT_EQ(AP_EF(1), 0.75f);
  EXPECT_FLOAT_EQ(PST_WSOL(1), 33.0f);
  // The factor is exp(-0.693 / half-life) with the rounded 0.693, not ln 2; the expected value has
  // to use the same constant to match.
  EXPECT_FLOAT_EQ(DECAY_F(1), std::exp(-0.693f / 5.0f));
  EXPECT_FLOAT_EQ(DECAY_S(1), std::exp(-0.693f / 60.0f));
  // The name takes exactly its 17 columns.
  EXPECT_EQ(PNAME(2).view(), "long pesticide na");
  EXPECT_FLOAT_EQ(SKOC(2), 24000.0f);
  // A foliar half-life of 0 leaves nothing after a day; 10 days in the soil leave 0.93305.
  EXPECT_EQ(DECAY_F(2), 0.0f);
  EXPECT_NEAR(DECAY_S(2), 0.93305f, 5e-6f);
  // No routed pesticide is chosen here, so the solubilities of 33 and 12000 that were read must
  // not reach this value.
  EXPECT_EQ(ROUTED_PEST_SOLUBILITY, 0.0f);
  EXPECT_FALSE(io::PEST_DB_FILE.is_open());
}

TEST_F(ReadPest, DecayFactorOfOneDayHalfLifeAndNegativeHalfLife) {
  allocate({.pest = 2});
  // With one decimal 1e-35 would be written as 0.0, so the eight characters of the soil half-life
  // are overwritten with the exponent form.
  open_unit(io::PEST_DB_FILE, "pest.dat",
            pest_line(1, "one day", 1, 0, 1.0, -4.0, 0, 1) + "\n" +
                pest_line(2, "tiny", 1, 0, 0.0, 0.0, 0, 1).replace(43, 8, "  1e-35 ") + "\n");
  READPEST();
  // exp(-0.693) is 0.500074. The tolerance is tight enough to fail an exact 0.5.
  EXPECT_NEAR(DECAY_F(1), 0.50007f, 5e-6f);
  // Put into the formula, a half-life of -4 would give exp(0.173) = 1.19, a growing residue; it
  // has to count as no residue instead.
  EXPECT_EQ(DECAY_S(1), 0.0f);
  // A vanishing half-life leaves nothing after a day (and does not overflow).
  EXPECT_EQ(DECAY_S(2), 0.0f);
}

TEST_F(ReadPest, RoutedPesticideSolubilityInMgPerM3) {
  struct Case {
    int routed;
    float want;
  };
  // Pesticide 4 has 1.5 in its record, which becomes 1.5 * 1000 = 1500. Choice 0 means none, and 3
  // fits the tables but has no record, so both give 0.
  for (const Case& c : {Case{4, 1500.0f}, Case{0, 0.0f}, Case{3, 0.0f}}) {
    SCOPED_TRACE(c.routed);
    // Without the reset the 1500 of the first case could survive into the cases that expect 0.
    reset_state();
    allocate({.pest = 4});
    ROUTED_PEST = c.routed;
    open_unit(io::PEST_DB_FILE, "pest.dat",
              pest_line(1, "one", 10, 0.5, 5, 5, 0.75, 7.0) + "\n" +
                  pest_line(4, "four", 10, 0.5, 5, 5, 0.75, 1.5) + "\n");
    READPEST();
    EXPECT_FLOAT_EQ(ROUTED_PEST_SOLUBILITY, c.want);
  }
}

// In an f5.2 field a number without a point has its last two digits taken as decimals, so "    5"
// is 0.05. A written point overrides this, so "  0.5" stays 0.5.
TEST_F(ReadPest, ImpliedDecimalsOfTheWashOffField) {
  allocate({.pest = 2});
  std::string a = pest_line(1, "digit", 10, 0, 5, 5, 0.75, 1);
  a.replace(30, 5, "    5");
  std::string b = pest_line(2, "point", 10, 0, 5, 5, 0.75, 1);
  b.replace(30, 5, "  0.5");
  open_unit(io::PEST_DB_FILE, "pest.dat", a + "\n" + b + "\n");
  READPEST();
  EXPECT_FLOAT_EQ(PST_WOF(1), 0.05f);
  EXPECT_FLOAT_EQ(PST_WOF(2), 0.5f);
}

TEST_F(ReadPest, EndOfDatabaseDamagedRecordsAndRange) {
  allocate({.pest = 3});
  // A damaged soil half-life is refused naming the line, the item and the
  // text.
  std::string damaged = pest_line(1, "damaged", 50, 0.3, 4, 0, 0.7, 9);
  damaged.replace(43, 8, "  abc   ");
  open_unit(io::PEST_DB_FILE, "pest.dat",
            pest_line(2, "two", 1, 0.1, 2, 2, 0.5, 3) + "\n" + damaged + "\n");
  const std::string unread = dbtest::fatal_message([] { READPEST(); });
  // The message counts columns from 1, so offset 43 is reported as column 44, and the damaged
  // record is the second line of the file.
  EXPECT_NE(unread.find("pest.dat, line 2, item HLIFE_S: columns 44-51"), std::string::npos)
      << unread;
  EXPECT_NE(unread.find("\"abc\""), std::string::npos) << unread;
  // An id of 0 ends the database.
  reset_state();
  allocate({.pest = 3});
  open_unit(io::PEST_DB_FILE, "pest.dat",
            pest_line(2, "two", 1, 0.1, 2, 2, 0.5, 3) + "\n" + "  0 end of the database\n" +
                pest_line(3, "three", 1, 1, 1, 1, 1, 1) + "\n");
  // Pesticide 3 has a valid record and room in the tables, so its empty entry can only come from
  // reading having stopped at the id 0.
  READPEST();
  EXPECT_EQ(PNAME(2).str(), "two");
  EXPECT_TRUE(PNAME(3).blank());
  EXPECT_EQ(SKOC(3), 0.0f);

  reset_state();
  allocate({.pest = 300});
  open_unit(io::PEST_DB_FILE, "pest.dat", pest_line(301, "x", 1, 1, 1, 1, 1, 1) + "\n");
  const std::string m = dbtest::fatal_message([] { READPEST(); });
  EXPECT_NE(m.find("PNAME"), std::string::npos) << m;
  EXPECT_NE(m.find("301"), std::string::npos) << m;
}

TEST_F(ReadPest, MissingFileEndsTheRunNamingIt) {
  expect_missing_file_named(io::PEST_DB_FILE, "pest.dta", "pesticide database", 51, [] { READPEST(); });
}

TEST_F(ReadPest, SampleDatabase) {
  allocate({.pest = 2});
  ROUTED_PEST = 1;
  ASSERT_TRUE(io::PEST_DB_FILE.open(dbtest::examples("pest.dat")));
  READPEST();
  EXPECT_EQ(PNAME(1).str(), "Atrazine");
  EXPECT_FLOAT_EQ(SKOC(1), 100.0f);
  EXPECT_FLOAT_EQ(HLIFE_S(1), 60.0f);
  EXPECT_FLOAT_EQ(PST_WSOL(1), 33.0f);
  EXPECT_FLOAT_EQ(ROUTED_PEST_SOLUBILITY, 33000.0f);
  EXPECT_EQ(PNAME(2).str(), "Glyphosate");
  EXPECT_FLOAT_EQ(SKOC(2), 24000.0f);
  EXPECT_FLOAT_EQ(PST_WSOL(2), 12000.0f);
  // The foliar half-life of 3 days is checked through its factor, exp(-0.231) = 0.794.
  EXPECT_FLOAT_EQ(DECAY_F(2), std::exp(-0.693f / 3.0f));
}

}  // namespace
}  // namespace okav
