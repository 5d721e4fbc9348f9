// Atmospheric deposition: basin defaults, the one-set layout and the monthly
// series layout with its calendar alignment.
#include <gtest/gtest.h>

#include <cstdio>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

class Deposition : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("atmodep");
    for (const char* f : {"dep_one.dat", "dep_month.dat", "dep_early.dat"})
      scratch_->copy(fs::path(OKAV_TEST_DATA) / "weather" / f);
    scratch_->enter();
  }
  void TearDown() override {
    scratch_.reset();
    set_fatal_throws(false);
    reset_state();
  }
  static void allocate(int subbasins) {
    okav_test::allocate_state({.subbasin = subbasins, .year = 5});
    SUBBASIN_COUNT = subbasins;
    RAIN_NO3_CONC = 1.0f;
    YEARS_TOTAL = 3;
    CUR_YEAR = 2005;
    BEGIN_DAY = 1;
  }
  static std::string fails() {
    try {
      READATMODEP();
    } catch (const FatalError& e) {
      return e.message;
    }
    ADD_FAILURE() << "READATMODEP did not end the run";
    return {};
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

TEST_F(Deposition, NoFileGivesTheBasinNitrateAndNothingElse) {
  allocate(3);
  RAMMO_SUB(2) = 9.0f;  // whatever was there before
  READATMODEP();
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(RCN_SUB(k), 1.0f);
    EXPECT_EQ(RAMMO_SUB(k), 0.0f);
    EXPECT_EQ(DRYDEP_NH4(k), 0.0f);
    EXPECT_EQ(DRYDEP_NO3(k), 0.0f);
  }
  EXPECT_EQ(DEP_FIRST_MONTH, 0);
}

// The one-set layout's bounds: 100 mg/L in rain, 1825 kg/ha a year dry
// (5 kg/ha a day); the values at the bounds are taken.
TEST_F(Deposition, OneSetValuesBeyondWhatAirDepositsEndTheRun) {
  allocate(1);
  ATMO_DEP_OPTION = 0;
  DEP_FILE_NAME = "dep_set.dat";
  const std::string titles = "t\nt\nt\nt\nt\n";
  std::ofstream("dep_set.dat") << titles << "       1   100.000   100.000  1825.000  1825.000\n";
  READATMODEP();
  EXPECT_EQ(DRYDEP_NO3(1), 1825.0f);
  std::ofstream("dep_set.dat") << titles << "       1     0.500     1.000  1826.000     1.000\n";
  std::string msg = fails();
  EXPECT_NE(msg.find("dep_set.dat, line 6, item DRYDEP_NH4"), std::string::npos) << msg;
  std::ofstream("dep_set.dat") << titles << "       1   100.100     1.000\n";
  msg = fails();
  EXPECT_NE(msg.find("line 6, item RAMMO_SUB"), std::string::npos) << msg;
}

TEST_F(Deposition, OneSetFileShorterThanTheWatershed) {
  allocate(5);
  DEP_FILE_NAME = "dep_one.dat";
  ATMO_DEP_OPTION = 0;
  READATMODEP();
  struct Row { float nh4, no3, dry_nh4, dry_no3; };
  const Row expected[5] = {
      {0.5f, 1.2f, 2.0f, 3.5f},   // four fields
      {1.5f, 0.8f, 0.0f, 0.0f},   // 1500 without a point; two fields only
      {0.3f, 0.9f, 0.0f, 4.0f},   // third field blank: 0, the fourth read
      {0.0f, 1.0f, 0.0f, 0.0f},   // beyond the end of the file: defaults
      {0.0f, 1.0f, 0.0f, 0.0f},
  };
  for (int k = 1; k <= 5; ++k) {
    SCOPED_TRACE("subbasin " + std::to_string(k));
    EXPECT_FLOAT_EQ(RAMMO_SUB(k), expected[k - 1].nh4);
    EXPECT_FLOAT_EQ(RCN_SUB(k), expected[k - 1].no3);
    EXPECT_FLOAT_EQ(DRYDEP_NH4(k), expected[k - 1].dry_nh4);
    EXPECT_FLOAT_EQ(DRYDEP_NO3(k), expected[k - 1].dry_no3);
  }
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(RCN_MO(1, k), 0.0f);
  // A field that is no number is refused naming the line, the item and the
  // text, whichever field it is.
  std::string base;
  {
    std::ifstream in("dep_one.dat", std::ios::binary);
    base.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  struct Bad {
    const char* line;
    const char* item;
    const char* shown;
  };
  const Bad bad[] = {{"       3     0.300     0.900       abc     4.000", "DRYDEP_NH4", "\"abc\""},
                     {"       3       nan     0.900", "RAMMO_SUB", "\"nan\""},
                     {"       3     0.300    9.0e0x", "RCN_SUB", "\"9.0e0x\""}};
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.line);
    std::string text = base;
    const std::string blank_line = "       3     0.300     0.900               4.000";
    text.replace(text.find(blank_line), blank_line.size(), b.line);
    std::ofstream("dep_one.dat", std::ios::binary) << text;
    const std::string msg = fails();
    EXPECT_NE(msg.find("dep_one.dat, line 8"), std::string::npos) << msg;
    EXPECT_NE(msg.find(b.item), std::string::npos) << msg;
    EXPECT_NE(msg.find(b.shown), std::string::npos) << msg;
  }
}

TEST_F(Deposition, ThreeYearMonthlySeries) {
  for (int option : {1, 2}) {
    SCOPED_TRACE("deposition option " + std::to_string(option));
    reset_state();
    allocate(2);
    DEP_FILE_NAME = "dep_month.dat";
    ATMO_DEP_OPTION = option;
    READATMODEP();
    EXPECT_EQ(DEP_FIRST_MONTH, 1);
    EXPECT_EQ(DEP_FIRST_YEAR, 2005);
    for (int k = 1; k <= 2; ++k) {
      for (int m = 1; m <= 36; ++m) {
        EXPECT_FLOAT_EQ(RAMMO_MO(m, k), static_cast<float>(k) + 0.01f * static_cast<float>(m));
        EXPECT_FLOAT_EQ(RCN_MO(m, k), 0.5f + 0.01f * static_cast<float>(m));
        EXPECT_FLOAT_EQ(DRYDEP_NH4_MO(m, k), 0.001f * static_cast<float>(m));
        EXPECT_FLOAT_EQ(DRYDEP_NO3_MO(m, k), 0.002f * static_cast<float>(m));
      }
      EXPECT_EQ(RAMMO_MO(37, k), 0.0f);
      // The one-set values keep the basin defaults.
      EXPECT_EQ(RCN_SUB(k), 1.0f);
      EXPECT_EQ(RAMMO_SUB(k), 0.0f);
    }
  }
}

TEST_F(Deposition, SeriesStartingBeforeTheRunCoversItsLastMonth) {
  // The series starts in January 2004, the run in January 2005: the run's
  // months are series months 13..48, and all of them are read.
  allocate(1);
  DEP_FILE_NAME = "dep_early.dat";
  ATMO_DEP_OPTION = 1;
  READATMODEP();
  EXPECT_EQ(DEP_FIRST_YEAR, 2004);
  EXPECT_FLOAT_EQ(RAMMO_MO(13, 1), 0.13f);
  EXPECT_FLOAT_EQ(RAMMO_MO(48, 1), 0.48f);
  EXPECT_FLOAT_EQ(DRYDEP_NO3_MO(48, 1), 3.48f);
  EXPECT_EQ(RAMMO_MO(49, 1), 0.0f);
}

// Five title lines, the start line, then the given series lines.
void write_series_file(const std::string& start, const std::string& body) {
  std::ofstream out("dep_bad.dat");
  for (int n = 0; n < 5; ++n) out << "title\n";
  out << start << "\n" << body;
}
std::string series_lines(int lines, int values) {
  std::string s;
  for (int l = 0; l < lines; ++l) {
    for (int m = 0; m < values; ++m) s += "     1.000";
    s += "\n";
  }
  return s;
}

TEST_F(Deposition, MonthlySeriesThatCannotServeTheRun) {
  struct Case {
    const char* what;
    const char* start;
    std::string body;
    int years, begin_day;
    const char* expect;  // besides the file name, in the message
  };
  const Case cases[] = {
      {"series starting after the run's first month", "     2  2005", series_lines(4, 36), 3, 1,
       "after"},
      {"April series, run starting on 11 March", "     4  2005", series_lines(4, 36), 3, 70,
       "after"},
      {"month outside 1-12", "    13  2004", series_lines(4, 36), 3, 1, "month"},
      {"run longer than 50 years", "     1  2005", series_lines(4, 1), 51, 1, "600"},
      {"run's last month beyond the table", "     1  1955", series_lines(4, 36), 3, 1, "600"},
      {"file ends before the fourth series line", "     1  2005", series_lines(3, 36), 3, 1,
       "nitrate"},
      {"value that is not a number", "     1  2005", "     1.000     x.000\n", 3, 1, "ammonium"},
      {"first month that is no number", "   abc  2005", series_lines(4, 36), 3, 1,
       "first month and year of the deposition series: field 1 of 2 cannot be read: \"abc\""},
      {"first year written with a point", "     1 2005.", series_lines(4, 36), 3, 1,
       "the value \"2005.\" is no whole number"},
      // Beyond what air deposits: 5 kg/ha a day dry, 100 mg/L in rain.
      {"dry deposition of 5.001 kg/ha a day", "     1  2005",
       series_lines(2, 36) + "     5.001" + series_lines(2, 36).substr(10), 3, 1,
       "dry deposition of ammonium of subbasin 1, month 1: the value 5.001 lies outside 0 to 5"},
      {"rain of 100.5 mg/L nitrate", "     1  2005",
       series_lines(1, 36) + "   100.500" + series_lines(3, 36).substr(10), 3, 1,
       "nitrate concentration of rain of subbasin 1, month 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    allocate(1);
    YEARS_TOTAL = c.years;
    BEGIN_DAY = c.begin_day;
    ATMO_DEP_OPTION = 1;
    DEP_FILE_NAME = "dep_bad.dat";
    write_series_file(c.start, c.body);
    const std::string msg = fails();
    EXPECT_NE(msg.find("dep_bad.dat"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.expect), std::string::npos) << msg;
  }
}

TEST_F(Deposition, SeriesStartingInTheRunsFirstMonthMidYear) {
  // A run starting on day 100 of 2005 (April) with a series from April 2005:
  // the run's last month, December 2007, is series month 33.
  allocate(1);
  BEGIN_DAY = 100;
  DEP_FILE_NAME = "dep_bad.dat";
  ATMO_DEP_OPTION = 1;
  // Each value tells its month: m mg/L in rain, m/10 kg/ha a day dry.
  std::string body;
  for (int l = 0; l < 4; ++l) {
    for (int m = 1; m <= 36; ++m) {
      char field[16];
      std::snprintf(field, sizeof field, "%10.3f", l < 2 ? m : m / 10.0);
      body += field;
    }
    body += "\n";
  }
  write_series_file("     4  2005", body);
  READATMODEP();
  EXPECT_EQ(DEP_FIRST_MONTH, 4);
  EXPECT_FLOAT_EQ(RCN_MO(33, 1), 33.0f);
  EXPECT_FLOAT_EQ(RCN_MO(36, 1), 36.0f);
}

TEST_F(Deposition, MissingOrShortFileEndsTheRun) {
  allocate(1);
  ATMO_DEP_OPTION = 0;
  DEP_FILE_NAME = "Dep_Gone.dat";  // opened as written, capitals included
  std::string msg = fails();
  EXPECT_NE(msg.find("Dep_Gone.dat"), std::string::npos) << msg;
  std::ofstream("dep_short.dat") << "title\ntitle\n";
  DEP_FILE_NAME = "dep_short.dat";
  msg = fails();
  EXPECT_NE(msg.find("dep_short.dat"), std::string::npos) << msg;
}

}  // namespace
