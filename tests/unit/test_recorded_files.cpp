// Recorded inputs read from files day by day: the daily and hourly record
// commands and the sibling model's daily output.
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "io/command_files.hpp"
#include "io/day_inputs.hpp"
#include "routing/oxygen_saturation.hpp"
#include "routing/routing.hpp"
#include "runs/runs.hpp"
#include "store_fixture.hpp"

using namespace okav;
using okav_test::StoreTest;

namespace {

class RecordedFiles : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    scratch_.emplace("recfiles");
    scratch_->enter();
    io::size_command_files(1, 1, 1);
    CUR_YEAR = 2001;
    FIRST_DAY = 32;
    CMD_NUM1 = 1;
    CMD_HYD_OUT = 2;
  }
  void TearDown() override {
    io::close_command_files();
    scratch_.reset();
    StoreTest::TearDown();
  }
  // Writes `heading` heading lines and the records, and opens the file past
  // its heading as the configuration reader leaves it.
  static void file(io::InFile& f, const char* name, int heading,
                   const std::vector<std::string>& records) {
    {
      std::ofstream out(name, std::ios::binary);
      for (int k = 0; k < heading; ++k) out << "heading line " << k + 1 << "\n";
      for (const auto& r : records) out << r << "\n";
    }
    ASSERT_TRUE(f.open(name));
    ASSERT_TRUE(f.skip(heading));
  }
  static void day(int d) { DAY_OF_YEAR = CALENDAR_DAY = d; }
  std::optional<okav_test::ScratchDir> scratch_;
};

// Day, year and 18 loads: water w, sediment w / 1000, the rest k, the
// bacteria b; `extra` after them.
std::string daily(int d, int y, float w, float b = 0.0f, const std::string& extra = "") {
  std::string s = std::to_string(d) + " " + std::to_string(y) + " " + std::to_string(w) + " " +
                  std::to_string(w / 1000.0f);
  for (int k = 3; k <= 18; ++k)
    s += " " + (k == 14 || k == 15 ? std::to_string(b) : std::to_string(k));
  return s + extra;
}
std::string hourly(int d, int y, int step, float w, float b = 0.0f,
                   const std::string& extra = "") {
  std::string s = daily(d, y, w, b, extra);
  const auto blank = s.find(' ', s.find(' ') + 1);
  return s.substr(0, blank) + " " + std::to_string(step) + s.substr(blank);
}

}  // namespace

// The first call passes over the records before the first simulated day;
// later calls take one record a day.
TEST_F(RecordedFiles, DailyRecordsFromTheFirstSimulatedDay) {
  const std::string split = daily(33, 2001, 300.0f);
  const auto cut = split.find(' ', 19);
  file(io::REC_DAY_FILES[0], "rec.day", 6,
       {daily(32, 2000, 1.0f), daily(31, 2001, 2.0f), daily(32, 2001, 2400.0f, 50.0f, " 17.5"),
        split.substr(0, cut), split.substr(cut + 1)});
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 24;
  WSHD_TMPAV_DAY = 8.0f;  // the day's water at 11 deg C
  day(32);
  RECDAY();
  EXPECT_EQ(IFIRSTR(1), 0);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 2400.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SED, 2), 2.4f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SIL, 2), 2.4f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NH3, 2), 6.0f);   // quantity 6
  EXPECT_FLOAT_EQ(VAROUTE(HYD_MINP, 2), 8.0f);  // quantity 8
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 2), 17.5f);  // the temperature the file gives
  EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTP, 2), 50.0f);
  for (int t : {1, 24}) {
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 2, t), 100.0f);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 2, t), 17.5f);
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_BACTP, 2, t), 50.0f);  // a concentration: not divided
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_SIL, 2, t), 0.1f);  // the step's sediment as silt, as the day's
  }
  day(33);
  RECDAY();  // a record over two lines: no temperature of its own
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 300.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_CMTL3, 2), 18.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 2), 11.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 2, 24), 11.0f);
}

// What follows a record's 18 quantities on its line: a number is the water's
// temperature (floored as every record's), anything else leaves the day's.
TEST_F(RecordedFiles, DailyRecordsOwnTemperature) {
  const struct Case {
    float water;
    const char* extra;
    float want;
  } cases[] = {
      {50.0f, " 17.5", 17.5f},           // a save file's last column
      {50.0f, "   4.0 mill outfall", 4.0f},
      {50.0f, " -3.0", 0.1f},            // floored
      {50.0f, "", 11.0f},                // none: the day's
      {50.0f, "  mill outfall", 11.0f},  // a description
      {0.0f, " 17.5", 0.1f},             // no water: the floor
  };
  std::vector<std::string> lines;
  int d = 32;
  for (const Case& c : cases) lines.push_back(daily(d++, 2001, c.water, 0.0f, c.extra));
  file(io::REC_DAY_FILES[0], "rec.day", 6, lines);
  WSHD_TMPAV_DAY = 8.0f;
  d = 32;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    day(d++);
    RECDAY();
    EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), c.water);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_CMTL3, 2), 18.0f);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 2), c.want);
  }
  // A number beyond 100 degrees is no water temperature.
  io::close_command_files();
  io::size_command_files(1, 1, 1);
  file(io::REC_DAY_FILES[0], "hot.day", 6, {daily(32, 2001, 50.0f, 0.0f, " 150.0")});
  day(32);
  IFIRSTR(1) = 1;
  const std::string m = okav_test::fatal_message([] { RECDAY(); });
  EXPECT_NE(m.find("hot.day"), std::string::npos) << m;
  EXPECT_NE(m.find("line 7"), std::string::npos) << m;
  EXPECT_NE(m.find("water temperature"), std::string::npos) << m;
  EXPECT_NE(m.find("150"), std::string::npos) << m;
}

// A record without a date stops the search; once positioned, a dated record
// must carry the simulated day; the end of the file ends the run. Each
// message names the file and the line.
TEST_F(RecordedFiles, DailyRecordSearchAndDateErrors) {
  file(io::REC_DAY_FILES[0], "rec.day", 6,
       {daily(0, 0, 5.0f), daily(0, 0, 6.0f), daily(33, 2001, 7.0f), daily(35, 2001, 8.0f)});
  day(32);
  RECDAY();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 5.0f);
  day(33);
  RECDAY();  // no date: taken as it comes
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 6.0f);
  day(34);
  std::string m = okav_test::fatal_message([] { RECDAY(); });
  EXPECT_NE(m.find("rec.day"), std::string::npos) << m;
  EXPECT_NE(m.find("line 9"), std::string::npos) << m;
  EXPECT_NE(m.find("day 33 of 2001"), std::string::npos) << m;
  EXPECT_NE(m.find("day 34 of 2001"), std::string::npos) << m;
  day(35);
  RECDAY();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 8.0f);
  day(36);
  m = okav_test::fatal_message([] { RECDAY(); });
  EXPECT_NE(m.find("rec.day"), std::string::npos) << m;
  EXPECT_NE(m.find("daily record"), std::string::npos) << m;
}

TEST_F(RecordedFiles, DailySearchPastTheEndOfTheFile) {
  file(io::REC_DAY_FILES[0], "rec.day", 6, {daily(31, 2001, 1.0f), daily(33, 2001, 1.0f)});
  day(32);
  const std::string m = okav_test::fatal_message([] { RECDAY(); });
  EXPECT_NE(m.find("rec.day"), std::string::npos) << m;
}

// Hourly records: one per step whatever the time-step option; the day sums
// the loads and takes the water-weighted mean of the bacteria.
TEST_F(RecordedFiles, HourlyRecordsMakeTheDay) {
  STEPS_PER_DAY = 2;
  TIME_STEP_OPTION = 0;
  file(io::REC_HOUR_FILES[0], "rec.hr", 6,
       {hourly(31, 2001, 0, 9.0f), hourly(31, 2001, 1, 9.0f), hourly(32, 2001, 0, 100.0f, 10.0f),
        hourly(32, 2001, 1, 300.0f, 20.0f, " 12.0"), hourly(33, 2001, 0, 0.05f, 10.0f),
        hourly(33, 2001, 1, 0.05f, 20.0f), hourly(34, 2001, 0, 1.0f),
        hourly(35, 2001, 1, 1.0f)});
  distinct_steps(2, 900.0f);
  WSHD_TMPAV_DAY = 20.0f;  // the day's water at 20 deg C
  day(32);
  RECHOUR();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 400.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SED, 2), 0.4f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SIL, 2), 0.4f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NO2, 2), 14.0f);  // quantity 7, twice
  EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTP, 2), 17.5f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 2, 2), 300.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_BACTLP, 2, 2), 20.0f);
  // Each step's sediment is its silt, as the day's.
  for (int t : {1, 2}) EXPECT_EQ(HHVAROUTE(HYD_SIL, 2, t), HHVAROUTE(HYD_SED, 2, t));
  EXPECT_GT(HHVAROUTE(HYD_SIL, 2, 1) + HHVAROUTE(HYD_SIL, 2, 2), 0.0f);
  // Step 1 at the day's 20 deg C, step 2 at the 12 deg C its record gives;
  // the day their water-weighted mean.
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 2, 1), 20.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_TEMP, 2, 2), 12.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 2), (100.0f * 20.0f + 300.0f * 12.0f) / 400.0f);
  // 10 kg of oxygen in each step is far above saturation: each step holds
  // saturation at its own temperature, the day their sum.
  const float held1 = oxygen_saturation_stream(20.0f) * 100.0f / 1000.0f;
  const float held2 = oxygen_saturation_stream(12.0f) * 300.0f / 1000.0f;
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_DOX, 2, 1), held1);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_DOX, 2, 2), held2);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_DOX, 2), held1 + held2);
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 2, 3), 900.0f + static_cast<float>(HYD_FLOW + 300));
  day(33);
  RECHOUR();  // 0.1 m3 in the day: no bacteria
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 0.1f);
  EXPECT_EQ(VAROUTE(HYD_BACTP, 2), 0.0f);
  EXPECT_FLOAT_EQ(HHVAROUTE(HYD_BACTP, 2, 1), 10.0f);
  day(34);
  const std::string m = okav_test::fatal_message([] { RECHOUR(); });
  EXPECT_NE(m.find("rec.hr"), std::string::npos) << m;
  EXPECT_NE(m.find("line 14"), std::string::npos) << m;
}

// A file with two records a day read on four steps runs ahead of the
// calendar: the first record of the next day ends the run.
TEST_F(RecordedFiles, HourlyFileWithFewerStepsThanTheRun) {
  STEPS_PER_DAY = 4;
  file(io::REC_HOUR_FILES[0], "rec.hr", 6,
       {hourly(0, 0, 0, 1.0f), hourly(32, 2001, 1, 1.0f), hourly(33, 2001, 0, 1.0f),
        hourly(33, 2001, 1, 1.0f)});
  day(32);
  const std::string m = okav_test::fatal_message([] { RECHOUR(); });
  EXPECT_NE(m.find("line 9"), std::string::npos) << m;
  EXPECT_NE(m.find("day 33 of 2001"), std::string::npos) << m;
}

// The sibling model: a gap gives empty days, a date given twice is used
// once, the records before the first day are dropped.
TEST_F(RecordedFiles, SiblingModelDays) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  file(io::ULVO_FILES[0], "ulvo.day", 9,
       {"31 2001 9 9 9 9 9 9", "32 2001 400 4 1 2 3 4", "33 2001 8 0 0 0 0 0",
        "33 2001 7 0 0 0 0 0", "37 2001 6 0 0 0 0 0", "38 2001 0 0 0 0 0 0"});
  struct Day {
    int d;
    float water;
  } days[] = {{32, 400.0f}, {33, 8.0f}, {34, 0.0f}, {35, 0.0f}, {36, 0.0f}, {37, 6.0f}};
  for (const Day& d : days) {
    SCOPED_TRACE(d.d);
    distinct(2, 100.0f);
    day(d.d);
    ULVO_DAY();
    EXPECT_EQ(VAROUTE(HYD_FLOW, 2), d.water);
    EXPECT_EQ(HHVAROUTE(HYD_FLOW, 2, 4), d.water / 4.0f);
    EXPECT_EQ(VAROUTE(HYD_SIL, 2), 0.0f);
    EXPECT_EQ(VAROUTE(HYD_SOLPST, 2), 0.0f);
  }
  day(32);  // the first day's other amounts
  IFIRSTA(1) = 1;
  ASSERT_TRUE(io::ULVO_FILES[0].rewind_and_skip(9));
  ULVO_DAY();
  EXPECT_EQ(VAROUTE(HYD_SED, 2), 4.0f);
  EXPECT_EQ(VAROUTE(HYD_MINP, 2), 4.0f);
  EXPECT_EQ(HHVAROUTE(HYD_ORGN, 2, 1), 0.25f);
  // A file that begins after the first day is read to its end.
  day(30);
  FIRST_DAY = 30;
  IFIRSTA(1) = 1;
  ASSERT_TRUE(io::ULVO_FILES[0].rewind_and_skip(9));
  const std::string m = okav_test::fatal_message([] { ULVO_DAY(); });
  EXPECT_NE(m.find("ulvo.day"), std::string::npos) << m;
}

// Between passes the files are read again from the first simulated day.
TEST_F(RecordedFiles, RepeatedPassReadsAgain) {
  file(io::REC_DAY_FILES[0], "rec.day", 6, {daily(32, 2001, 1.0f), daily(33, 2001, 2.0f)});
  io::note_day_input(io::DayInput::RecordedDaily, 1, 6);  // as its command's opener does
  STOREINITIAL();
  day(32);
  RECDAY();
  day(33);
  RECDAY();
  REWIND_INIT();
  EXPECT_EQ(IFIRSTR(1), 1);
  day(32);
  RECDAY();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 1.0f);
}

// The start-up check reads each noted file as its command will over the
// run's days (32 to 34 of 2001): what it accepts the days read without a
// word, and what it refuses names the file, the line and the day lacking.
TEST_F(RecordedFiles, StartUpCheckReadsTheRunsDaysAsTheCommandsDo) {
  YEARS_TOTAL = 1;
  BEGIN_DAY = 32;
  END_DAY = 34;
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 2;
  struct Case {
    const char* what;
    io::DayInput kind;
    std::vector<std::string> records;
    std::vector<std::string> refused;  // empty: accepted
  };
  const std::vector<Case> cases = {
      {"daily records of every day after an earlier one", io::DayInput::RecordedDaily,
       {daily(31, 2001, 9.0f), daily(32, 2001, 1.0f), daily(33, 2001, 2.0f),
        daily(34, 2001, 3.0f)},
       {}},
      {"daily records that stop a day early", io::DayInput::RecordedDaily,
       {daily(32, 2001, 1.0f), daily(33, 2001, 2.0f)},
       {"rec.day, line 9", "the record of year 2001, day 34", "file.cio lines 8 to 11"}},
      {"a daily record of another day", io::DayInput::RecordedDaily,
       {daily(32, 2001, 1.0f), daily(34, 2001, 2.0f), daily(35, 2001, 3.0f)},
       {"rec.day, line 8", "dated day 34 of 2001 where day 33 of 2001"}},
      {"a daily record with a negative load of the last day", io::DayInput::RecordedDaily,
       {daily(32, 2001, 1.0f), daily(33, 2001, 2.0f), daily(34, 2001, -3.0f)},
       {"rec.day, line 9", "flow"}},
      {"two step records a day", io::DayInput::RecordedSubDaily,
       {hourly(32, 2001, 1, 1.0f), hourly(32, 2001, 2, 1.0f), hourly(33, 2001, 1, 1.0f),
        hourly(33, 2001, 2, 1.0f), hourly(34, 2001, 1, 1.0f), hourly(34, 2001, 2, 1.0f)},
       {}},
      {"a day with one step record of two", io::DayInput::RecordedSubDaily,
       {hourly(32, 2001, 1, 1.0f), hourly(32, 2001, 2, 1.0f), hourly(33, 2001, 1, 1.0f),
        hourly(34, 2001, 1, 1.0f), hourly(34, 2001, 2, 1.0f)},
       {"rec.hr, line 10", "dated day 34 of 2001 where day 33 of 2001"}},
      {"sibling records with a gap, the last of the run's last day", io::DayInput::SiblingDaily,
       {"32 2001 4 0 0 0 0 0", "34 2001 6 0 0 0 0 0"},
       {}},
      {"sibling records that end before the run's last day", io::DayInput::SiblingDaily,
       {"32 2001 4 0 0 0 0 0", "33 2001 6 0 0 0 0 0"},
       {"ulvo.day, line 12", "a record of year 2001, day 34 or of a later day"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool sibling = c.kind == io::DayInput::SiblingDaily;
    const bool steps = c.kind == io::DayInput::RecordedSubDaily;
    io::InFile& f = sibling ? io::ULVO_FILES[0]
                            : steps ? io::REC_HOUR_FILES[0] : io::REC_DAY_FILES[0];
    const int heading = sibling ? 9 : 6;
    f.close();
    file(f, sibling ? "ulvo.day" : steps ? "rec.hr" : "rec.day", heading, c.records);
    io::note_day_input(c.kind, 1, heading);
    if (c.refused.empty()) {
      check_day_records();
      // The days read as the check did, the last one included.
      IFIRSTA(1) = IFIRSTR(1) = IFIRSTHR(1) = 1;
      for (int d = 32; d <= 34; ++d) {
        day(d);
        if (sibling) ULVO_DAY();
        else if (steps) RECHOUR();
        else RECDAY();
      }
    } else {
      const std::string m = okav_test::fatal_message([] { check_day_records(); });
      for (const std::string& text : c.refused)
        EXPECT_NE(m.find(text), std::string::npos) << "\"" << text << "\" not in: " << m;
    }
    io::forget_day_inputs();
  }
}
