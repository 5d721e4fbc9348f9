// Calendar helpers (day of year, month, day of month) and file-name case.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/caps.hpp"
#include "driver/driver.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"

using namespace okav;

namespace {

class Calendar : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    NDAYS.allocate(13);
    const int ndays[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
    for (int m = 1; m <= 13; ++m) NDAYS(m) = ndays[m - 1];
  }
  void TearDown() override { reset_state(); }

  static int month_of(int day, int not_leap) {
    NOT_LEAP_YEAR_FLAG = not_leap;
    CALENDAR_DAY = day;
    CUR_MONTH = -7;
    XMON();
    return CUR_MONTH;
  }
};

// Every day of a leap and of a common year against the month lengths.
TEST_F(Calendar, EveryDayOfLeapAndCommonYear) {
  for (int not_leap : {0, 1}) {
    SCOPED_TRACE(not_leap ? "common year" : "leap year");
    const int lengths[12] = {31, not_leap ? 28 : 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int day = 0;
    for (int m = 1; m <= 12; ++m) {
      for (int dom = 1; dom <= lengths[m - 1]; ++dom) {
        ++day;
        ASSERT_EQ(month_of(day, not_leap), m) << "day " << day;
        ASSERT_EQ(ICL(day), dom) << "day " << day;
        // Dates from input files always count a common year.
        const int common_day = (not_leap == 0 && m > 2) ? day - 1 : day;
        ASSERT_EQ(JDT(NDAYS, dom, m), common_day) << "month " << m << " day " << dom;
      }
    }
    EXPECT_EQ(day, 366 - not_leap);
  }
}

TEST_F(Calendar, DaysOutsideTheYear) {
  struct Case {
    int day, not_leap, month, day_of_month;
  };
  const Case cases[] = {
      {0, 1, 1, 0},      {-5, 0, 1, -5},    {366, 1, 1, 366},  {367, 0, 1, 367},
      {365, 1, 12, 31},  {366, 0, 12, 31},  {60, 1, 3, 1},     {60, 0, 2, 29},
      {59, 1, 2, 28},    {1000, 1, 1, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("day " + std::to_string(c.day) + " not leap " + std::to_string(c.not_leap));
    EXPECT_EQ(month_of(c.day, c.not_leap), c.month);
    EXPECT_EQ(ICL(c.day), c.day_of_month);
  }
}

TEST_F(Calendar, JdtMonthsAndEdges) {
  EXPECT_EQ(JDT(NDAYS, 29, 2), 60);
  EXPECT_EQ(JDT(NDAYS, 1, 3), 60);
  EXPECT_EQ(JDT(NDAYS, 28, 2), 59);
  EXPECT_EQ(JDT(NDAYS, 31, 12), 365);
  EXPECT_EQ(JDT(NDAYS, 1, 1), 1);
  for (int day : {0, 1, 15, 31, 99}) EXPECT_EQ(JDT(NDAYS, day, 0), 0);
  // Month 13 counts from the table's last entry; months beyond the table give
  // no date rather than reading past it.
  EXPECT_EQ(JDT(NDAYS, 1, 13), 366);
  EXPECT_EQ(JDT(NDAYS, 5, 14), 0);
  EXPECT_EQ(JDT(NDAYS, 5, -1), 0);
}

TEST(Caps, LowerCaseAndLeftAdjust) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases13[] = {
      {"  MYBSN.BSN  ", "mybsn.bsn    "},
      {"             ", "             "},
      {"basins.bsn   ", "basins.bsn   "},
      {" My File.TXT ", "my file.txt  "},
      {"ABCDEFGHIJKLM", "abcdefghijklm"},
      {"            Z", "z            "},
      {"@[`{AZaz09_-.", "@[`{azaz09_-."},
      {"\xC3\x84X\xC3\x9F.DAT    ", "\xC3\x84x\xC3\x9f.dat    "},
  };
  for (const Case& c : cases13) {
    SCOPED_TRACE(c.in);
    std::string s(c.in);
    ASSERT_EQ(s.size(), 13u);
    CAPS(s.data(), 13);
    EXPECT_EQ(s, c.out);
  }
  // A text of its own length, as the subbasin reader passes an 80-character one.
  Text<80> t("    SUB/PONDS 01.PND");
  CAPS(t);
  EXPECT_EQ(t.view(), std::string("sub/ponds 01.pnd") + std::string(64, ' '));
  // Only the given length is touched.
  char buf[] = "  AB|CD";
  CAPS(buf, 4);
  EXPECT_STREQ(buf, "ab  |CD");
}

// A name field as it is opened: the tabs, carriage returns and blanks after
// the name taken off, then lower case and left-adjusted; a field that opens
// as written is left alone.  The name as written for a refusal comes from
// the field, without what stands before and after the name.
TEST(Caps, NameFieldsOpenedAndQuotedAsWritten) {
  struct Case {
    const char* field;   // 13 columns as written
    const char* opened;  // the name opened, trimmed
    const char* quoted;  // quoted_name_as_written(opened, field)
  } cases[] = {
      {"sub1.wus     ", "sub1.wus", "\"sub1.wus\""},
      {"             ", "", "\"\""},
      {"SUB1.WUS     ", "sub1.wus", "\"SUB1.WUS\" (opened as \"sub1.wus\")"},
      {"sub1.wus\t    ", "sub1.wus", "\"sub1.wus\""},
      {"sub1.wus \t\r  ", "sub1.wus", "\"sub1.wus\""},
      {"  sub1.wus   ", "sub1.wus", "\"sub1.wus\""},  // leading blanks are no part of it
      {"  Sub1.wus\t  ", "sub1.wus", "\"Sub1.wus\" (opened as \"sub1.wus\")"},
      {"\t\t           ", "", "\"\""},
      {"sub\t1.wus    ", "sub\t1.wus", "\"sub\t1.wus\""},  // a tab inside stays
      {"fig one.fig  ", "fig one.fig", "\"fig one.fig\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Text<13> name(c.field);
    CAPS(name);
    EXPECT_EQ(name.trimmed(), c.opened);
    // The same as the tabs taken off, then the plain CAPS.
    Text<13> slow(c.field);
    drop_trailing_space(slow.c, 13);
    CAPS(slow.c, 13);
    EXPECT_EQ(name.view(), slow.view());
    EXPECT_EQ(quoted_name_as_written(name.trimmed(), Text<13>(c.field).view()), c.quoted);
  }
  // A field cut short by the line's end, or by a NUL, as a text field reads it.
  EXPECT_EQ(quoted_name_as_written("sub1.wus", "SUB1.WUS"),
            "\"SUB1.WUS\" (opened as \"sub1.wus\")");
  EXPECT_EQ(quoted_name_as_written("sub1.wus", std::string_view("SUB1.WUS\0xy", 11)),
            "\"SUB1.WUS\" (opened as \"sub1.wus\")");
  // A name of file.cio is noted as written for the later refusals that name
  // its file alone; the notes belong to the run.
  forget_names_as_written();
  Text<13> plant("  PLANT.DAT\t ");
  CAPS_noting_written(plant);
  EXPECT_EQ(plant.trimmed(), "plant.dat");
  EXPECT_EQ(quoted_name_as_written("plant.dat"), "\"PLANT.DAT\" (opened as \"plant.dat\")");
  Text<13> other("SUB2.WUS");
  CAPS(other);
  EXPECT_EQ(quoted_name_as_written("sub2.wus"), "\"sub2.wus\"");
  forget_names_as_written();
  EXPECT_EQ(quoted_name_as_written("plant.dat"), "\"plant.dat\"");
}

}  // namespace
