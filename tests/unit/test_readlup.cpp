// Land-use update table: the fixed columns, dates, numbering, the end of the
// table, the missing table, bad records, and the sample watershed's table.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_input_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

// One record: number, month, day, year in 5 columns each, a blank, the name.
std::string rec(int n, int month, int day, int year, const std::string& name) {
  char buf[64];
  // The widths are minimums, so rec(2, 3, 1, 2004, ...) gives "    2    3    1 2004 " and then the
  // name. A number of more than five characters would push the later columns to the right.
  std::snprintf(buf, sizeof buf, "%5d%5d%5d%5d %-13s", n, month, day, year, name.c_str());
  return std::string(buf) + "\n";
}

// Each test gets its own state and writes its table as lup.dat through read(). The run is set to
// 2001-2010, because the reader judges the dates against the run as well as against the calendar.
class ReadLup : public okav_test::InputScratchTest {
 protected:
  ReadLup() : InputScratchTest("readlup") {}
  void SetUp() override {
    InputScratchTest::SetUp();
    okav_test::allocate_state({});
    CUR_YEAR = 2001;  // the run's years, which dated updates must fall in
    YEARS_TOTAL = 10;
  }
  // Writes lup.dat, opens it as the control-file reader does, reads it.
  void read(const std::string& text) {
    // The stream is a temporary that is destroyed at the end of this statement. The text is
    // therefore flushed and the file closed before the unit opens it on the next line.
    std::ofstream("lup.dat", std::ios::binary) << text;
    io::LUP_FILE.open("lup.dat");
    READLUP();
  }
  std::string fatal_of(const std::string& text) {
    return okav_test::fatal_of([&] { read(text); });
  }
};

// An expected row of the table: the update number, which is also the index into the arrays, the
// day of the year rather than month and day, the year, and the file name.
struct Entry {
  int n, day, year;
  const char* name;
};

// Checks the whole table, not just the wanted rows: every number from 1 to 100 missing from the
// list must still have day 0, year 0 and a blank name. A record stored under a wrong number thus
// fails too.
void expect_table(const std::vector<Entry>& want) {
  // 101 flags let the update numbers 1 to 100 index directly; flag 0 stays unused.
  std::vector<bool> seen(101, false);
  for (const Entry& e : want) {
    SCOPED_TRACE(e.n);
    seen[static_cast<std::size_t>(e.n)] = true;
    EXPECT_EQ(IDA_LUP(e.n), e.day);
    EXPECT_EQ(IYR_LUP(e.n), e.year);
    EXPECT_EQ(FNAME(e.n).str(), e.name);
  }
  for (int n = 1; n <= 100; ++n) {
    if (seen[static_cast<std::size_t>(n)]) continue;
    EXPECT_EQ(IDA_LUP(n), 0) << n;
    EXPECT_EQ(IYR_LUP(n), 0) << n;
    EXPECT_TRUE(FNAME(n).blank()) << n;
  }
}

TEST_F(ReadLup, TableLayouts) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Entry> want;
  };
  // Days are counted with a February of 28 days even in leap years: 1 March 2004 is 31 + 28 + 1 =
  // 60, the same day as 29 February 2004 (31 + 29), and 31 December is 365. 15 June is 151 + 15 =
  // 166.
  const std::vector<Case> cases = {
      {"two updates, the first in the run's first year",
       rec(1, 6, 15, 2005, "lu2005.dat") + rec(2, 3, 1, 2004, "Lu2004.DAT"),
       {{1, 166, 2005, "lu2005.dat"}, {2, 60, 2004, "Lu2004.DAT"}}},
      {"stored by number, the later of two with the same number kept, up to 100",
       rec(4, 1, 31, 2003, "d.dat") + rec(1, 2, 29, 2004, "a.dat") + rec(4, 12, 31, 2003, "e.dat") +
           rec(100, 1, 1, 2010, "z.dat"),
       {{1, 60, 2004, "a.dat"}, {4, 365, 2003, "e.dat"}, {100, 1, 2010, "z.dat"}}},
      {"number 0 ends the table", rec(1, 1, 5, 2001, "a.dat") + rec(0, 1, 6, 2001, "b.dat") +
                                      rec(2, 1, 7, 2001, "c.dat"),
       {{1, 5, 2001, "a.dat"}}},
      {"a blank line ends the table", rec(1, 1, 5, 2001, "a.dat") + "\n" +
                                          rec(2, 1, 7, 2001, "c.dat"),
       {{1, 5, 2001, "a.dat"}}},
      {"an empty table", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetUp runs once for the test, not once per case. Without this clearing, rows such as 4 and
    // 100 of the second case would remain and fail the check for unused numbers in the cases after
    // it.
    IDA_LUP.fill(0);
    IYR_LUP.fill(0);
    FNAME.fill(Text<17>());
    read(c.text);
    expect_table(c.want);
    EXPECT_FALSE(io::LUP_FILE.is_open());
  }
}

TEST_F(ReadLup, MissingTableMeansNoUpdates) {
  // The failed open leaves the unit closed, and READLUP must then return with the table untouched
  // instead of ending the run.
  EXPECT_FALSE(io::LUP_FILE.open("lup.dat"));
  READLUP();
  expect_table({});
}

TEST_F(ReadLup, BadRecordsEndTheRun) {
  struct Case {
    const char* what;
    std::string text;
    // Text the message must contain besides the file name: the refused number, the line, or the
    // item at fault.
    const char* needle;
  };
  // Number -1 is refused, whereas 0 quietly ends a table. A date must exist in the calendar even
  // if it never comes: 31 April 2011 is refused although the run ends in 2010.
  const std::vector<Case> cases = {
      {"number above the table", rec(1, 1, 1, 2001, "a.dat") + rec(101, 1, 1, 2001, "b.dat"),
       "101"},
      {"negative number", rec(-1, 1, 1, 2001, "a.dat"), "-1"},
      {"letters in the number", "   a1    1    1 2001 a.dat\n", "line 1"},
      {"letters in the year", rec(1, 1, 1, 2001, "a.dat") + "    2    1    1 20x1 a.dat\n",
       "line 2"},
      {"month 13", rec(1, 13, 1, 2001, "a.dat"), "month"},
      {"month 0", rec(1, 0, 1, 2001, "a.dat"), "month"},
      {"30 February", rec(1, 2, 30, 2002, "a.dat"), "day of the update"},
      {"day 0", rec(1, 4, 0, 2002, "a.dat"), "day of the update"},
      {"day 32", rec(1, 1, 32, 2002, "a.dat"), "day of the update"},
      {"31 April after the run", rec(1, 4, 31, 2011, "a.dat"), "day of the update"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string msg = fatal_of(c.text);
    EXPECT_NE(msg.find("lup.dat"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.needle), std::string::npos) << msg;
  }
}

// Updates dated outside the run (2001-2010, here from day 100 of 2001 to day
// 300 of 2010): one after the run never comes and is kept as read; one before
// it is past, and refused only where a later-numbered update falls within the
// run, which the day loop, taking the updates in number order, would hold
// back for good.
TEST_F(ReadLup, DatesBeforeOrAfterTheRun) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<Entry> want;           // accepted: the table
    std::vector<std::string> refused;  // refused: what the message names
  };
  // The cases sit on the run's edges: 1 November is day 305, past the last day 300, while 27
  // October is day 273 + 27 = 300 and still within the run. 1 March is day 60, before the first
  // day 100, which is 10 April (90 + 10).
  const std::vector<Case> cases = {
      {"after the run's years", rec(1, 6, 15, 2005, "a.dat") + rec(2, 1, 1, 2011, "b.dat"),
       {{1, 166, 2005, "a.dat"}, {2, 1, 2011, "b.dat"}}, {}},
      {"before the run, the last update", rec(1, 6, 15, 2005, "a.dat") + rec(2, 6, 1, 1990, "b.dat"),
       {{1, 166, 2005, "a.dat"}, {2, 152, 1990, "b.dat"}}, {}},
      {"before the run, then after its last day",
       rec(1, 6, 1, 2000, "a.dat") + rec(2, 11, 1, 2010, "b.dat"),
       {{1, 152, 2000, "a.dat"}, {2, 305, 2010, "b.dat"}}, {}},
      {"before the run, then on its last day",
       rec(1, 6, 1, 2000, "a.dat") + rec(2, 10, 27, 2010, "b.dat"), {},
       {"line 1", "year of the update", "year 2000 lies before the run's first year, 2001",
        "update 2 (line 2)"}},
      {"numbers in another order than the lines, with a gap of no date",
       rec(3, 6, 1, 2005, "c.dat") + rec(1, 6, 1, 1999, "a.dat"), {},
       {"line 2", "update 3 (line 1)"}},
      {"before the first day, then on it",
       rec(1, 3, 1, 2001, "a.dat") + rec(2, 4, 10, 2001, "b.dat"), {},
       {"line 1", "day of the update", "day 60 of 2001 lies before the run's first day, 100",
        "update 2 (line 2)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IDA_LUP.fill(0);
    IYR_LUP.fill(0);
    FNAME.fill(Text<17>());
    BEGIN_DAY = 100;
    END_DAY = 300;
    // An empty list of refusals marks a case the reader must accept. Refused cases leave the
    // wanted table empty, and only their message is checked.
    if (c.refused.empty()) {
      read(c.text);
      expect_table(c.want);
      continue;
    }
    const std::string msg = fatal_of(c.text);
    EXPECT_NE(msg.find("lup.dat"), std::string::npos) << msg;
    // One message must hold all the pieces, so that it names both the past update and the later
    // one it would hold back.
    for (const std::string& needle : c.refused)
      EXPECT_NE(msg.find(needle), std::string::npos) << needle << " in " << msg;
  }
}

// The sample holds a single update, 15 June 2002 (day 166), which falls within the years set by
// SetUp. The other 99 numbers must stay empty.
TEST_F(ReadLup, SampleWatershedTable) {
  fs::copy_file(fs::path(OKAV_EXAMPLES) / "lup.dat", "lup.dat");
  io::LUP_FILE.open("lup.dat");
  READLUP();
  expect_table({{1, 166, 2002, "lu2002.dat"}});
}

}  // namespace
