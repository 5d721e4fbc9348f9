// Recorded-load files (monthly, yearly and constant): the search for the
// first simulated year, filling by position up to the tables' extent,
// records over several lines, unreadable values, and the files that end the
// run (missing first year, a month or year left out, a short constant file).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

using control_test::write_lines;

std::vector<std::string> titles() { return std::vector<std::string>(6, "title line"); }

// A monthly record whose flow tells its place: year x 100 + month.
std::string month_record(int month, int year) {
  std::string r = std::to_string(month) + " " + std::to_string(year) + " " +
                  std::to_string(year * 100 + month);
  for (int k = 2; k <= 18; ++k) r += " " + std::to_string(k);
  return r;
}
std::string year_record(int year) {
  std::string r = std::to_string(year) + " " + std::to_string(year - 1900);
  for (int k = 2; k <= 18; ++k) r += " " + std::to_string(k) + ".5";
  return r;
}

class RecordedLoads : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("recorded_loads");
    scratch_->enter();
    // One simulated year: the tables hold three years.
    okav_test::allocate_state({.year = 3, .recmon = 2, .recyear = 2, .reccnst = 2});
    YEARS_TOTAL = 1;
    CUR_YEAR = 2001;
  }
  void TearDown() override {
    io::close_input_units();
    reset_state();
    set_fatal_throws(false);
    scratch_.reset();
  }
  void run(void (*reader)(), int series, const std::vector<std::string>& lines) {
    write_lines("loads.txt", lines);
    io::REC_FILE.open("loads.txt");
    DAY_OF_YEAR = series;
    reader();
    EXPECT_FALSE(io::REC_FILE.is_open());
    EXPECT_EQ(DAY_OF_YEAR, series);
  }
  std::string fails(void (*reader)(), int series, const std::vector<std::string>& lines) {
    try {
      run(reader, series, lines);
    } catch (const FatalError& e) {
      return e.message;
    }
    return "";
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

TEST_F(RecordedLoads, MonthlyFromJanuaryOfTheFirstYear) {
  std::vector<std::string> v = titles();
  for (int y = 1997; y <= 2000; ++y)
    for (int m = 1; m <= 12; ++m) v.push_back(month_record(m, y));  // passed over
  for (int y = 2001; y <= 2004; ++y)
    for (int m = 1; m <= 12; ++m) v.push_back(month_record(m, y));
  v.push_back("not read: the tables end with 2003");
  run(READMON, 2, v);
  for (int y = 1; y <= 3; ++y)
    for (int m = 1; m <= 12; ++m)
      EXPECT_EQ(FLOMON(2, y, m), static_cast<float>((2000 + y) * 100 + m)) << y << " " << m;
  EXPECT_EQ(SEDMON(2, 1, 1), 2.0f);
  EXPECT_EQ(CMTL3MON(2, 3, 12), 18.0f);
  EXPECT_EQ(FLOMON(1, 1, 1), 0.0f);
}

TEST_F(RecordedLoads, MonthlyShortFileAndRecordOverTwoLines) {
  std::vector<std::string> v = titles();
  v.push_back(month_record(1, 2001));
  // A record over two lines; the rest of its second line is passed over.
  v.push_back("2 2001 200102 2 3 4 5 6 7 8 9");
  v.push_back("10 11 12 13 14 15 16 17 18   rest of the line ignored");
  v.push_back(month_record(3, 2001));
  v.push_back(month_record(4, 2001));
  END_DAY = 120;  // the run ends on 30 April, with the file's last month
  run(READMON, 1, v);
  EXPECT_EQ(FLOMON(1, 1, 2), 200102.0f);
  EXPECT_EQ(CMTL3MON(1, 1, 2), 18.0f);
  EXPECT_EQ(FLOMON(1, 1, 3), 200103.0f);
  EXPECT_EQ(SEDMON(1, 1, 3), 2.0f);
  EXPECT_EQ(FLOMON(1, 1, 4), 200104.0f);
  EXPECT_EQ(FLOMON(1, 1, 5), 0.0f);  // after the end of the file
  // A run to the year's end needs May on: the file that ends in April is
  // refused, naming the line after its last and the month it lacks.
  END_DAY = 0;
  const std::string short_file = fails(READMON, 1, v);
  EXPECT_NE(short_file.find("line 12"), std::string::npos) << short_file;
  EXPECT_NE(short_file.find("ends before the record of month 5 of 2001"), std::string::npos)
      << short_file;
  // A file of the title lines alone holds no record of the first year.
  EXPECT_NE(fails(READMON, 1, titles()).find("no record of the first simulated year 2001"),
            std::string::npos);
}

// A value that is no number, in any record read (one passed over before the
// first simulated year, the first year's, a later one, the second line of a
// record), in any of its forms, ends the run naming the file, the line and
// the value: stored as 0 it would take no water or load for its month or
// year, and the records after it could not be told apart.
TEST_F(RecordedLoads, NoNumberEndsTheRunNamingFileLineAndItem) {
  struct Place {
    const char* what;
    void (*reader)();
    int series;
    std::vector<std::string> records;  // after the titles; "@" marks the value
    int line;
    const char* item;
  };
  const std::string two_lines_head = "3 2001 200103 2 3 4 5 6 7 8 9";
  const Place places[] = {
      {"monthly flow of April", READMON, 1,
       {month_record(1, 2001), month_record(2, 2001), month_record(3, 2001),
        "4 2001 @ 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"},
       10, "item monthly record, flow:"},
      {"monthly year of a record passed over", READMON, 1,
       {month_record(12, 2000).replace(3, 4, "@"), month_record(1, 2001)}, 7,
       "item monthly record, year:"},
      {"monthly metal 3 on a record's second line", READMON, 1,
       {month_record(1, 2001), month_record(2, 2001), two_lines_head,
        "10 11 12 13 14 15 16 17 @"},
       10, "item monthly record, metal 3:"},
      {"yearly sediment of the second year", READYR, 1,
       {year_record(2001), "2002 102 @ 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"}, 8,
       "item yearly record, sediment:"},
      {"yearly flow of a year passed over", READYR, 1,
       {"1999 @ 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", year_record(2001)}, 7,
       "item yearly record, flow:"},
  };
  const char* forms[] = {"abc", "'", "\"12\"", "nan", "inf", "-Infinity"};
  for (const Place& p : places)
    for (const char* form : forms) {
      SCOPED_TRACE(std::string(p.what) + " as " + form);
      std::vector<std::string> v = titles();
      for (std::string r : p.records) {
        const std::size_t at = r.find('@');
        if (at != std::string::npos) r.replace(at, 1, form);
        v.push_back(r);
      }
      const std::string m = fails(p.reader, p.series, v);
      EXPECT_NE(m.find("loads.txt, line " + std::to_string(p.line) + ","), std::string::npos)
          << m;
      EXPECT_NE(m.find(p.item), std::string::npos) << m;
      EXPECT_NE(m.find("cannot be read"), std::string::npos) << m;
      io::REC_FILE.close();
    }
}

TEST_F(RecordedLoads, YearlyFromTheFirstYear) {
  std::vector<std::string> v = titles();
  for (int y = 1995; y <= 2006; ++y) v.push_back(year_record(y));
  run(READYR, 2, v);
  EXPECT_EQ(FLOYR(2, 1), 101.0f);
  EXPECT_EQ(FLOYR(2, 2), 102.0f);
  EXPECT_EQ(FLOYR(2, 3), 103.0f);
  EXPECT_EQ(SEDYR(2, 1), 2.5f);
  EXPECT_EQ(CMTL3YR(2, 3), 18.5f);
  EXPECT_EQ(FLOYR(1, 1), 0.0f);
}

TEST_F(RecordedLoads, ConstantOverTwoLines) {
  std::vector<std::string> v = titles();
  v.push_back("1500.0 0.05 4.5 1.2 18.0 3.0 0.3 2.1 22.5");
  v.push_back("12.0 0.1 0.2 0.3 1e3 2e3 0.4 0.5 0.6   text after the 18th value");
  run(READCNST, 2, v);
  EXPECT_EQ(FLOCNST(2), 1500.0f);
  EXPECT_EQ(SEDCNST(2), 0.05f);
  EXPECT_EQ(CBODCNST(2), 22.5f);
  EXPECT_EQ(DISOXCNST(2), 12.0f);
  EXPECT_EQ(BACTPCNST(2), 1000.0f);
  EXPECT_EQ(BACTLPCNST(2), 2000.0f);
  EXPECT_EQ(CMTL3CNST(2), 0.6f);
  EXPECT_EQ(FLOCNST(1), 0.0f);
}

TEST_F(RecordedLoads, BadFilesEndTheRun) {
  auto with = [](std::vector<std::string> records) {
    std::vector<std::string> v = titles();
    v.insert(v.end(), records.begin(), records.end());
    return v;
  };
  struct Case {
    const char* what;
    void (*reader)();
    int series;
    std::vector<std::string> lines;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"monthly: no record of the first year", READMON, 1,
       with({month_record(1, 1999), month_record(1, 2002)}),
       {"loads.txt", "no record of the first simulated year 2001"}},
      {"monthly: the first year starts in April", READMON, 1,
       with({month_record(12, 2000), month_record(4, 2001)}),
       {"loads.txt, line 8", "month 1 of 2001 is missing", "month 4 of 2001"}},
      {"monthly: a month left out", READMON, 1,
       with({month_record(1, 2001), month_record(2, 2001), month_record(4, 2001)}),
       {"loads.txt, line 9", "month 3 of 2001 is missing"}},
      {"monthly: a year left out", READMON, 1,
       with([] {
         std::vector<std::string> r;
         for (int m = 1; m <= 12; ++m) r.push_back(month_record(m, 2001));
         r.push_back(month_record(1, 2003));
         return r;
       }()),
       {"month 1 of 2002 is missing"}},
      {"yearly: no record of the first year", READYR, 1, with({year_record(2003)}),
       {"no record of the first simulated year 2001"}},
      {"yearly: a year left out", READYR, 1, with({year_record(2001), year_record(2003)}),
       {"loads.txt, line 8", "2002 is missing"}},
      {"constant: only the titles", READCNST, 1, titles(), {"loads.txt, line 7", "constant loads"}},
      {"constant: 17 values", READCNST, 1, with({"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17"}),
       {"value 18 of 18"}},
      {"constant: a value that is not a number", READCNST, 1,
       with({"1 2 3 4 5 six 7 8 9 10 11 12 13 14 15 16 17 18"}), {"loads.txt, line 7", "six"}},
      {"five title lines", READYR, 1, {"1", "2", "3", "4", "5"}, {"fewer than 6 title lines"}},
      {"series outside the table", READCNST, 3, with({"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"}),
       {"FLOCNST", "id 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string m = fails(c.reader, c.series, c.lines);
    ASSERT_FALSE(m.empty());
    for (const std::string& part : c.message) EXPECT_NE(m.find(part), std::string::npos) << m;
    io::REC_FILE.close();
  }
  for (void (*reader)() : {READMON, READYR, READCNST}) {
    io::REC_FILE.open("missing.cst");
    DAY_OF_YEAR = 1;
    try {
      reader();
      ADD_FAILURE() << "a missing file must end the run";
    } catch (const FatalError& e) {
      EXPECT_NE(e.message.find("missing.cst"), std::string::npos) << e.message;
    }
  }
}

// The sample watershed's sewage works.
TEST_F(RecordedLoads, SampleSewageWorks) {
  io::REC_FILE.open((std::filesystem::path(OKAV_EXAMPLES) / "sewage.cst").string());
  DAY_OF_YEAR = 1;
  READCNST();
  EXPECT_EQ(FLOCNST(1), 1500.0f);
  EXPECT_EQ(NO3CNST(1), 18.0f);
  EXPECT_EQ(DISOXCNST(1), 12.0f);
  EXPECT_EQ(CMTL3CNST(1), 0.0f);
}

}  // namespace
