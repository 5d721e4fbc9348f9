// Measured precipitation: the daily and the sub-daily step layouts, gages
// split across a file, missing days and the date error lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "io/output_units.hpp"
#include "land/weather/weather.hpp"
#include "state/zero.hpp"
#include "test_weather_support.hpp"

using namespace okav;
using okav_test::open_weather;

namespace {

class MeasuredPrecip : public okav_test::WeatherTest {};

TEST_F(MeasuredPrecip, OneGageWithAMissingDay) {
  make_watershed({1, 1, 2});
  PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
  open_weather(io::PCP_FILES[0], "pmeas_gap.pcp", 4);

  // Day 1: the file starts before the run; the search finds 2005 day 1.
  PMEAS();
  EXPECT_EQ(IFIRSTPCP(1), 0);
  for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(SUBP(j), 10.0f) << j;
  // Day 2: -99.0 is missing; each subbasin's first HRU draws once and the
  // subbasin's other HRUs take its depth without drawing.
  DAY_OF_YEAR = 2;
  const int seed_dry = RNDSEED(IDG(1), 2);
  const int seed_amount = RNDSEED(IDG(3), 2);
  PMEAS();
  EXPECT_EQ(SUBP(2), SUBP(1));
  EXPECT_EQ(RNDSEED(IDG(1), 2), seed_dry);
  EXPECT_EQ(RNDSEED(IDG(3), 2), seed_amount);
  // Day 3: a value without a point has one implied decimal.
  DAY_OF_YEAR = 3;
  PMEAS();
  for (int j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(SUBP(j), 12.5f) << j;
  // Day 4: the file holds fewer days than the run.
  DAY_OF_YEAR = 4;
  const std::string m = okav_test::fatal_of([] { PMEAS(); });
  EXPECT_NE(m.find("pmeas_gap.pcp, line 10"), std::string::npos) << m;
  EXPECT_NE(m.find("year 2005, day 4"), std::string::npos) << m;
}

TEST_F(MeasuredPrecip, TwoGagesInOneFile) {
  make_watershed({1, 2, 2}, {.gage = 2});
  PRECIP_FILE_COUNT = 1;
  PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 2;
  IRGAGE(2) = 2;
  open_weather(io::PCP_FILES[0], "pmeas_two.pcp", 4);
  PMEAS();
  EXPECT_FLOAT_EQ(SUBP(1), 1.5f);
  EXPECT_FLOAT_EQ(SUBP(2), 20.0f);
  EXPECT_FLOAT_EQ(SUBP(3), 20.0f);
  DAY_OF_YEAR = 2;
  PMEAS();
  EXPECT_FLOAT_EQ(SUBP(2), 0.3f);
  EXPECT_FLOAT_EQ(SUBP(3), 0.3f);
}

TEST_F(MeasuredPrecip, GagesSplitAcrossFiles) {
  make_watershed({1, 2}, {.gage = 3});
  // Two gages per file, three in all: file 2 holds gage 3 only.
  PRECIP_FILE_COUNT = 2;
  PRECIP_GAGE_COUNT = 3;
  PRECIP_GAGES_PER_FILE = 2;
  IRGAGE(1) = 2;
  IRGAGE(2) = 3;
  open_weather(io::PCP_FILES[0], "pmeas_two.pcp", 4);
  open_weather(io::PCP_FILES[1], "pmeas_gap.pcp", 4);
  PMEAS();
  EXPECT_FLOAT_EQ(SUBP(1), 20.0f);
  EXPECT_FLOAT_EQ(SUBP(2), 10.0f);
}

TEST_F(MeasuredPrecip, DailyDepthSpreadOverStepsUnderOptionOne) {
  make_watershed({1, 1}, {.steps = 24});
  hourly_steps();
  TIME_STEP_OPTION = 1;
  PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
  open_weather(io::PCP_FILES[0], "pmeas_gap.pcp", 4);
  PMEAS();
  for (int j = 1; j <= 2; ++j) {
    float sum = 0.0f;
    for (int k = 1; k <= 24; ++k) sum += RAINSUB(j, k);
    EXPECT_NEAR(sum, 10.0f, 1e-4f) << j;
    EXPECT_GT(RAINSUB(j, 1), 0.0f);
  }
  // A generated day is spread too (when the generator gives rain).
  DAY_OF_YEAR = 2;
  clear_items(RAINSUB);
  PMEAS();
  for (int j = 1; j <= 2; ++j) {
    float sum = 0.0f;
    for (int k = 1; k <= 24; ++k) sum += RAINSUB(j, k);
    EXPECT_NEAR(sum, SUBP(j) >= 0.01f ? SUBP(j) : 0.0f, 1e-4f) << j;
  }
}

TEST_F(MeasuredPrecip, StepLayout) {
  make_watershed({1, 1}, {.steps = 24});
  hourly_steps();
  TIME_STEP_OPTION = 2;
  PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
  open_weather(io::PCP_FILES[0], "pmeas_steps.pcp", 4);
  okav_test::ScratchDir dir("pmeas");
  ASSERT_TRUE(io::INPUT_STD_FILE.open((dir / "input.std").string()));

  // Day 1: the search passes over the daily line of the day before; 24 step
  // lines of 0.50 mm.
  PMEAS();
  for (int j = 1; j <= 2; ++j) {
    EXPECT_FLOAT_EQ(SUBP(j), 12.0f);
    for (int k = 1; k <= 24; ++k) EXPECT_FLOAT_EQ(RAINSUB(j, k), 0.5f) << k;
  }
  // Day 2: four steps of 1.25 mm (no point, two implied decimals).
  DAY_OF_YEAR = 2;
  PMEAS();
  EXPECT_FLOAT_EQ(SUBP(1), 5.0f);
  EXPECT_FLOAT_EQ(RAINSUB(1, 4), 1.25f);
  EXPECT_FLOAT_EQ(RAINSUB(2, 5), 0.0f);
  // Day 3: a daily line: the day value, no step values.
  DAY_OF_YEAR = 3;
  clear_items(RAINSUB);
  PMEAS();
  EXPECT_FLOAT_EQ(SUBP(2), 12.5f);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(RAINSUB(2, k), 0.0f);
  // Day 4: every step missing: the day is generated and its depth spread
  // over the steps; no missing mark is left in a step.
  DAY_OF_YEAR = 4;
  PMEAS();
  EXPECT_EQ(SUBP(2), SUBP(1));
  for (int j = 1; j <= 2; ++j) {
    float sum = 0.0f;
    for (int k = 1; k <= 24; ++k) {
      EXPECT_GE(RAINSUB(j, k), 0.0f);
      sum += RAINSUB(j, k);
    }
    EXPECT_NEAR(sum, SUBP(j) >= 0.01f ? SUBP(j) : 0.0f, 1e-4f);
  }
  io::INPUT_STD_FILE.close();
  std::ifstream in(dir / "input.std");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "");  // every line was dated on its day
}

// After the first day a record dated another day (a day left out, a line
// out of order) ends the run naming the file, the line, the record's date
// and the day simulated; the step layout first writes its error line.
TEST_F(MeasuredPrecip, RecordOfAnotherDayEndsTheRun) {
  okav_test::ScratchDir dir("pmeas");
  std::ifstream steps_in(okav_test::weather_fixture("pmeas_steps.pcp"));
  std::stringstream steps;
  steps << steps_in.rdbuf();
  std::string misdated = steps.str();
  const std::size_t at = misdated.find("200500207:00");
  ASSERT_NE(at, std::string::npos);
  misdated.replace(at, 7, "2005003");  // line 37: a step of day 3 among day 2's
  std::ofstream(dir / "misdated.pcp") << misdated;
  std::ofstream(dir / "gap.pcp") << "Precipitation (mm)\nLati 41.0\nLong -93.0\nElev 300\n"
                                    "2005001 10.0\n2005003  2.0\n";
  std::ofstream(dir / "undated.pcp") << "Precipitation (mm)\nLati 41.0\nLong -93.0\nElev 300\n"
                                        "        10.0\n         2.0\n";
  struct Case {
    const char* file;
    int time_step_option;
    const char* expect;  // the line; "" when the file is taken in order
  };
  const Case cases[] = {
      {"misdated.pcp", 2, "misdated.pcp, line 37"},
      {"gap.pcp", 0, "gap.pcp, line 6"},
      {"undated.pcp", 0, ""},  // no dates: one record a day, in order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    make_watershed({1, 1}, {.steps = 24});
    hourly_steps();
    TIME_STEP_OPTION = c.time_step_option;
    PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
    io::PCP_FILES[0].close();
    ASSERT_TRUE(io::PCP_FILES[0].open((dir / c.file).string()));
    ASSERT_TRUE(io::PCP_FILES[0].skip(4));
    ASSERT_TRUE(io::INPUT_STD_FILE.open((dir / "input.std").string()));
    PMEAS();
    DAY_OF_YEAR = 2;
    if (*c.expect == '\0') {
      PMEAS();
      EXPECT_FLOAT_EQ(SUBP(1), 2.0f);
      io::INPUT_STD_FILE.close();
      continue;
    }
    const std::string m = okav_test::fatal_of([] { PMEAS(); });
    EXPECT_NE(m.find(c.expect), std::string::npos) << m;
    EXPECT_NE(m.find("dated year 2005, day 3"), std::string::npos) << m;
    EXPECT_NE(m.find("simulated is year 2005, day 2"), std::string::npos) << m;
    io::INPUT_STD_FILE.close();
    std::ifstream in(dir / "input.std");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), c.time_step_option == 2
                              ? "          ERROR: Precipitation data dates do not match for "
                                "simulation year: 2005 and julian date:   2\n"
                              : "");
  }
}

TEST_F(MeasuredPrecip, StepLayoutNeedsASubDailyStep) {
  make_watershed({1});
  STEPS_PER_DAY = 0;
  TIME_STEP_OPTION = 3;
  const std::string m = okav_test::fatal_of([] { PMEAS(); });
  EXPECT_NE(m.find("no sub-daily time step"), std::string::npos) << m;
}

TEST_F(MeasuredPrecip, NoFileGivesDryDays) {
  make_watershed({1, 1});
  PRECIP_FILE_COUNT = 0;
  PMEAS();
  EXPECT_EQ(SUBP(1), 0.0f);
  EXPECT_EQ(SUBP(2), 0.0f);
}

}  // namespace

namespace {

// The measured-weather variant of the sample watershed: its precipitation
// and temperature files give one record to every day of the run.
TEST_F(MeasuredPrecip, SampleWatershedFilesReadEveryDay) {
  make_watershed({1, 2}, {.gage = 2});
  PRECIP_FILE_COUNT = 1;
  PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 2;
  TEMP_FILE_COUNT = TEMP_GAGE_COUNT = TEMP_GAGES_PER_FILE = 1;
  IRGAGE(2) = 2;
  const auto dir = std::filesystem::path(OKAV_EXAMPLES) / "measured";
  ASSERT_TRUE(io::PCP_FILES[0].open((dir / "pcp1.pcp").string()));
  ASSERT_TRUE(io::TMP_FILES[0].open((dir / "tmp1.tmp").string()));
  io::PCP_FILES[0].skip(4);
  io::TMP_FILES[0].skip(4);
  int days = 0;
  for (int year = 2005; year <= 2006; ++year) {
    CUR_YEAR = year;
    for (int day = 1; day <= 365; ++day, ++days) {
      DAY_OF_YEAR = day;
      PMEAS();
      TMEAS();
      if (days == 0) {
        EXPECT_EQ(SUBP(1), 0.0f);
        EXPECT_FLOAT_EQ(TMX(1), 2.9f);
        EXPECT_FLOAT_EQ(TMN(2), -10.1f);
      }
      ASSERT_GE(SUBP(1), 0.0f) << year << " " << day;
      ASSERT_GE(SUBP(2), 0.0f) << year << " " << day;
    }
  }
  EXPECT_EQ(days, 730);
  // Last day, 2006 day 365.
  EXPECT_FLOAT_EQ(SUBP(1), 5.5f);
  EXPECT_FLOAT_EQ(SUBP(2), 6.6f);
  EXPECT_FLOAT_EQ(TMX(2), 3.0f);
  EXPECT_FALSE(io::PCP_FILES[0].next_line());
  EXPECT_FALSE(io::TMP_FILES[0].next_line());
}

}  // namespace

namespace {

// The sub-daily variant of the sample watershed: its hourly precipitation
// file (daily lines on dry days, 24 hour lines on wet ones, some hours and
// one whole day missing) gives every day of the run its record in order,
// without a date error; a missing day is generated and spread over the hours.
TEST_F(MeasuredPrecip, SubdailySampleFileReadEveryDay) {
  make_watershed({1, 2}, {.steps = 24});
  hourly_steps();
  TIME_STEP_OPTION = 2;
  PRECIP_FILE_COUNT = PRECIP_GAGE_COUNT = PRECIP_GAGES_PER_FILE = 1;
  TEMP_FILE_COUNT = TEMP_GAGE_COUNT = TEMP_GAGES_PER_FILE = 1;
  const auto src = std::filesystem::path(OKAV_EXAMPLES) / "subdaily";
  ASSERT_TRUE(io::PCP_FILES[0].open((src / "pcp1.pcp").string()));
  ASSERT_TRUE(io::TMP_FILES[0].open((src / "tmp1.tmp").string()));
  io::PCP_FILES[0].skip(4);
  io::TMP_FILES[0].skip(4);
  okav_test::ScratchDir dir("pmeas_subdaily");
  ASSERT_TRUE(io::INPUT_STD_FILE.open((dir / "input.std").string()));
  int days = 0;
  for (int year = 2001; year <= 2002; ++year) {
    CUR_YEAR = year;
    for (int day = 1; day <= 365; ++day, ++days) {
      DAY_OF_YEAR = day;
      clear_items(RAINSUB);
      PMEAS();
      TMEAS();
      for (int j = 1; j <= 2; ++j) {
        ASSERT_GE(SUBP(j), 0.0f) << year << " " << day;
        float sum = 0.0f;
        for (int k = 1; k <= 24; ++k) {
          ASSERT_GE(RAINSUB(j, k), 0.0f) << year << " " << day << " " << k;
          sum += RAINSUB(j, k);
        }
        EXPECT_NEAR(sum, SUBP(j) >= 0.01f ? SUBP(j) : 0.0f, 1e-3f) << year << " " << day;
      }
      // Day 6 of 2001: four wet hours, 1.16 + 0.42 + 0.93 + 0.82 mm.
      if (year == 2001 && day == 6) {
        EXPECT_NEAR(SUBP(1), 3.33f, 1e-5f);
        EXPECT_FLOAT_EQ(RAINSUB(2, 10), 1.16f);
        EXPECT_FLOAT_EQ(RAINSUB(2, 13), 0.82f);
      }
    }
  }
  EXPECT_EQ(days, 730);
  EXPECT_FLOAT_EQ(TMX(1), 5.6f);
  EXPECT_FLOAT_EQ(TMN(2), -2.4f);
  EXPECT_FALSE(io::PCP_FILES[0].next_line());
  EXPECT_FALSE(io::TMP_FILES[0].next_line());
  io::INPUT_STD_FILE.close();
  std::ifstream in(dir / "input.std");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str().find("ERROR"), std::string::npos) << text.str();
}

}  // namespace
