// Save and save-concentration files: the exact lines of a store, and a save
// file read back by the record commands of a later run.
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "io/command_files.hpp"
#include "routing/routing.hpp"
#include "store_fixture.hpp"

using namespace okav;
using okav_test::StoreTest;

namespace {

class SaveFiles : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    scratch_.emplace("save");
    scratch_->enter();
    io::size_command_files(1, 1, 0);
    ASSERT_TRUE(io::SAVE_FILES[0].open("out.sav"));
    ASSERT_TRUE(io::CONC_FILES[0].open("out.con"));
    CUR_YEAR = 2001;
    DAY_OF_YEAR = CALENDAR_DAY = 1;
    YEAR_INDEX = 1;
    CMD_HYD_OUT = 2;
    CMD_NUM1 = 1;
  }
  void TearDown() override {
    io::close_command_files();
    scratch_.reset();
    StoreTest::TearDown();
  }
  static std::string written(io::OutFile& f, const char* name) {
    f.close();
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

std::string times(const std::string& s, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) out += s;
  return out;
}

// Water 1234.5, sediment -1234.5, the rest 0; temperature `temp`.
void saved_record(float* at, float temp) {
  for (int e = 1; e <= 33; ++e) at[e] = 0.0f;
  at[HYD_FLOW] = 1234.5f;
  at[HYD_SED] = -1234.5f;
  at[HYD_TEMP] = temp;
}

}  // namespace

TEST_F(SaveFiles, DailyStepAndCommaLines) {
  float rec[34];
  saved_record(rec, 1.0e9f);
  for (int e = 1; e <= 33; ++e) VAROUTE(e, 2) = rec[e];
  saved_record(rec, 20.5f);
  STEPS_PER_DAY = 101;  // room for 97 steps: the count is bounded by the stores
  for (int t = 1; t <= 97; ++t)
    for (int e = 1; e <= 33; ++e) HHVAROUTE(e, 2, t) = rec[e];
  const std::string loads = "0.12345E+04 -.12345E+04 " + times("0.00000E+00 ", 16);
  const std::string commas = "0.12345E+04,-.12345E+04," + times("0.00000E+00,", 16);

  // Daily lines whenever step lines are not asked for under sub-daily routing.
  for (int option : {0, 2, 3}) {
    TIME_STEP_OPTION = option;
    CMD_NUM2 = option == 3 ? 0 : 1;
    CMD_NUM3 = 0;
    SAVE();
  }
  CMD_NUM3 = 1;
  SAVE();
  std::string expect = times("   1 2001    " + loads + "***********\n", 3);
  expect += commas + "***********\n";
  EXPECT_EQ(written(io::SAVE_FILES[0], "out.sav"), expect);

  ASSERT_TRUE(io::SAVE_FILES[0].open("steps.sav"));
  TIME_STEP_OPTION = 3;
  CMD_NUM2 = 1;
  CMD_NUM3 = 0;
  SAVE();
  CMD_NUM3 = 1;
  STEPS_PER_DAY = 1;
  SAVE();
  expect.clear();
  for (int t = 0; t < 97; ++t) {
    const std::string step = t < 10 ? " " + std::to_string(t) : t < 100 ? std::to_string(t) : "**";
    expect += "   1 2001 " + step + " " + loads + "       20.5\n";
  }
  expect += commas + "       20.5\n";
  EXPECT_EQ(written(io::SAVE_FILES[0], "steps.sav"), expect);
}

TEST_F(SaveFiles, StepNumberHundredIsTwoAsterisks) {
  reset_state();
  okav_test::allocate_state({.hyd_store = 3, .steps = 102});
  io::size_command_files(1, 1, 0);
  ASSERT_TRUE(io::SAVE_FILES[0].open("many.sav"));
  CMD_HYD_OUT = 2;
  CMD_NUM1 = 1;
  CMD_NUM2 = 1;
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 101;
  CUR_YEAR = 2001;
  CALENDAR_DAY = 1;
  SAVE();
  const std::string all = written(io::SAVE_FILES[0], "many.sav");
  const std::string last = all.substr(all.rfind('\n', all.size() - 2) + 1);
  EXPECT_EQ(last.substr(0, 13), "   1 2001 ** ");
  EXPECT_EQ(last.size(), 241u);
}

// The save of a file number without a file writes nothing.
TEST_F(SaveFiles, FileNumbersWithoutAFile) {
  for (int n : {0, 11, -1}) {
    CMD_NUM1 = n;
    SAVE();
  }
  for (int n : {0, 51, -1}) {
    CMD_NUM1 = n;
    SAVECONC();
  }
  EXPECT_EQ(written(io::SAVE_FILES[0], "out.sav"), "");
  EXPECT_EQ(written(io::CONC_FILES[0], "out.con"), "");
}

TEST_F(SaveFiles, ConcentrationLines) {
  const std::string zeros = times("  0.000E+00", 19);
  // A day without water: a line of zeros.
  TIME_STEP_OPTION = 0;
  VAROUTE(HYD_FLOW, 2) = 0.1f;
  VAROUTE(HYD_SED, 2) = 5.0f;
  SAVECONC();
  // A day of 86400 m3: 1 m3/s; 0.0864 t sediment, 1 mg/L; bacteria as stored.
  VAROUTE(HYD_FLOW, 2) = 86400.0f;
  VAROUTE(HYD_SED, 2) = 0.0864f;
  VAROUTE(HYD_BACTP, 2) = 123.4f;
  VAROUTE(HYD_TEMP, 2) = -0.5f;
  SAVECONC();
  // Steps of 60 minutes with 3600 m3 and 0.0036 t: 1 m3/s, 1 mg/L; the
  // step's bacteria concentration as it stands; a step of 0.001 m3 is dry.
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 2;
  TIME_STEP_MINUTES = 60;
  CMD_NUM2 = 1;
  step(2, 1, {{HYD_FLOW, 3600.0f}, {HYD_SED, 0.0036f}, {HYD_BACTP, 123.4f}, {HYD_TEMP, -0.5f}});
  step(2, 2, {{HYD_FLOW, 0.001f}, {HYD_SED, 1.0f}});
  SAVECONC();
  SKIP_YEARS = 1;  // no step lines in a warm-up year
  SAVECONC();
  const std::string values = "  0.100E+01  0.100E+01" + times("  0.000E+00", 11) +
                             "  0.123E+03" + times("  0.000E+00", 4) + " -0.500E+00";
  EXPECT_EQ(written(io::CONC_FILES[0], "out.con"),
            " 2001    1      0" + zeros + "\n" + " 2001    1      0" + values + "\n" +
                " 2001    1    0" + values + "\n" + " 2001    1    1" + zeros + "\n");
}

// Daily lines under sub-daily routing: the day rebuilt from the steps for
// the line (loads summed, temperature and bacteria water-weighted), while
// the store keeps its own record.
TEST_F(SaveFiles, ConcentrationOfADayRebuiltFromItsSteps) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 2;
  CMD_NUM2 = 0;
  distinct(2, 0.0f);
  step(2, 1, {{HYD_FLOW, 21600.0f}, {HYD_NO3, 10.0f}, {HYD_BACTP, 100.0f}, {HYD_TEMP, 10.0f}});
  step(2, 2, {{HYD_FLOW, 64800.0f}, {HYD_NO3, 76.4f}, {HYD_BACTP, 200.0f}, {HYD_TEMP, 20.0f}});
  SAVECONC();
  for (int e = 1; e <= 33; ++e) EXPECT_EQ(VAROUTE(e, 2), static_cast<float>(e)) << e;
  // 86400 m3: 1 m3/s; 86.4 kg nitrate, 1 mg/L; bacteria 175, temperature 17.5
  EXPECT_EQ(written(io::CONC_FILES[0], "out.con"),
            " 2001    1      0  0.100E+01" + times("  0.000E+00", 3) + "  0.100E+01" +
                times("  0.000E+00", 8) + "  0.175E+03" + times("  0.000E+00", 4) +
                "  0.175E+02\n");
}

// A daily save file read back by the daily record command, a step save file
// by the hourly one: the same loads to five significant digits.
TEST_F(SaveFiles, SaveFilesReadBackAsRecordedInputs) {
  const auto write_heading = [](io::OutFile& f) {
    for (int k = 0; k < 3; ++k) f.write_line(std::string(80, ' '));
    f.write_line("");
    f.write_line("");
    f.write_line(" DAY YEAR HR ");
  };
  // Large and small loads alike (a recorded load is never negative).
  const auto load = [](int e, int d, int t) {
    return static_cast<float>(e * 1111 + d * 7 + t) / 3.0f * (e % 2 == 0 ? 1.0f : 1.0e-3f);
  };
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 3;
  ASSERT_TRUE(io::SAVE_FILES[1].open("steps.sav"));
  write_heading(io::SAVE_FILES[0]);
  write_heading(io::SAVE_FILES[1]);
  for (int d = 1; d <= 3; ++d) {
    DAY_OF_YEAR = CALENDAR_DAY = d;
    for (int e = 1; e <= 33; ++e) {
      VAROUTE(e, 2) = load(e, d, 0);
      for (int t = 1; t <= 3; ++t) HHVAROUTE(e, 2, t) = load(e, d, t);
    }
    VAROUTE(HYD_FLOW, 2) = HHVAROUTE(HYD_FLOW, 2, 1) = 1.0e5f;  // water to weigh the bacteria by
    CMD_NUM1 = 1;
    CMD_NUM2 = 0;
    SAVE();
    CMD_NUM1 = 2;
    CMD_NUM2 = 1;
    SAVE();
  }
  io::close_command_files();
  io::size_command_files(1, 1, 0);
  ASSERT_TRUE(io::REC_DAY_FILES[0].open("out.sav") && io::REC_DAY_FILES[0].skip(6));
  ASSERT_TRUE(io::REC_HOUR_FILES[0].open("steps.sav") && io::REC_HOUR_FILES[0].skip(6));
  FIRST_DAY = 1;
  CMD_NUM1 = 1;
  const int loads[] = {HYD_FLOW, HYD_SED,   HYD_ORGN,   HYD_ORGP,  HYD_NO3,   HYD_NH3,
                       HYD_NO2,  HYD_MINP,  HYD_CBOD,   HYD_DOX,   HYD_CHLA,  HYD_SOLPST,
                       HYD_SORPST, HYD_BACTP, HYD_BACTLP, HYD_CMTL1, HYD_CMTL2, HYD_CMTL3};
  for (int d = 1; d <= 3; ++d) {
    SCOPED_TRACE(d);
    DAY_OF_YEAR = CALENDAR_DAY = d;
    CMD_HYD_OUT = 3;
    RECDAY();
    CMD_HYD_OUT = 4;
    RECHOUR();
    for (int e : loads) {
      const float day = e == HYD_FLOW ? 1.0e5f : load(e, d, 0);
      EXPECT_NEAR(VAROUTE(e, 3), day, std::fabs(day) * 5e-5f) << "element " << e;
      for (int t = 1; t <= 3; ++t) {
        const float step = e == HYD_FLOW && t == 1 ? 1.0e5f : load(e, d, t);
        EXPECT_NEAR(HHVAROUTE(e, 4, t), step, std::fabs(step) * 5e-5f) << e << " step " << t;
      }
    }
  }
}
