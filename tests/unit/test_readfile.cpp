// Master control file: values, defaults, output selection and the files opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <vector>

#include "base/random.hpp"
#include "driver/driver.hpp"
#include "state/modparm.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
using control_test::ScratchRun;
namespace fs = std::filesystem;

namespace {

const char* always_opened[] = {"input.std", "output.std", "output.hru", "output.pst",
                               "output.sub", "output.rch", "output.rsv", "output.sed",
                               "bmp-sedfil.out", "bmp-ri.out", "rch.dat", "hru.dat",
                               "sub.dat", "rsv.dat", "hyd.out", "chan.deg", "okav.qst",
                               "septic.out"};
const char* on_request[] = {"output.snu", "output.snw", "outputb.hru", "outputb.sub",
                            "outputb.rch", "output.wql", "hourq.out", "output.swr",
                            "output.vel", "output.dep", "output.mgt", "output.wtr",
                            "output.pot"};
const char* second_set[] = {"output2.std", "output2.rch", "output2.hru", "output2.rsv"};

class ControlFile : public ScratchRun {
 protected:
  void SetUp() override {
    ScratchRun::SetUp();
    enter("prepass");
  }
  // Sizing, allocation and the control file, as at start-up; the output files
  // are closed afterwards so their bytes can be compared.
  void start() {
    reset_state();
    GETALLO();
    ALLOCATE_PARMS();
    STEPS_PER_DAY = 0;  // the run value as the clearing after allocation leaves it
    READFILE();
    io::close_output_units();
  }
  std::string fatal_message() {
    try {
      start();
    } catch (const FatalError& e) {
      return e.message;
    }
    ADD_FAILURE() << "the control-file reader did not end the run";
    return "";
  }
  void expect_heading(const char* file) {
    EXPECT_EQ(control_test::slurp(file),
              control_test::slurp(fs::path(OKAV_TEST_DATA) / "control" / "headings" / file))
        << file;
  }
};

TEST_F(ControlFile, SeventyOneLines) {
  start();
  EXPECT_EQ(YEARS_TOTAL, 3);
  EXPECT_EQ(CUR_YEAR, 1990);
  EXPECT_EQ(BEGIN_DAY, 0);
  EXPECT_EQ(END_DAY, 0);
  EXPECT_EQ(RUN_TITLE.view().substr(0, 14), "Sizing fixture");
  EXPECT_EQ(PRECIP_SOURCE_OPTION, 2);
  EXPECT_EQ(STEPS_PER_DAY, 0);
  EXPECT_EQ(PRECIP_GAGE_COUNT, 30);
  EXPECT_EQ(PRECIP_GAGES_PER_FILE, 10);
  EXPECT_EQ(TEMP_GAGE_COUNT, 12);
  EXPECT_EQ(FORECAST_PASSES, 1);
  EXPECT_FLOAT_EQ(RAIN_AMOUNT_EXP, 1.3f);
  EXPECT_EQ(RAIN_AMOUNT_SCALE, 0.0f);  // skewed distribution: no scale estimated

  // Output selection: 6, 2, 9; every subbasin and HRU variable; HRUs 3 and 1.
  EXPECT_EQ(REACH_OUT_COUNT, 3);
  EXPECT_EQ(IPDVAR(1), 6);
  EXPECT_EQ(IPDVAR(2), 2);
  EXPECT_EQ(IPDVAR(3), 9);
  EXPECT_EQ(IPDVAR(4), 0);
  EXPECT_EQ(SUB_OUT_COUNT, 22);
  for (int i = 1; i <= 22; ++i) EXPECT_EQ(IPDVAB(i), i);
  EXPECT_EQ(HRU_OUT_COUNT, 78);
  for (int i = 1; i <= 78; ++i) EXPECT_EQ(IPDVAS(i), i);
  EXPECT_EQ(HRU_PRINT_COUNT, 2);
  EXPECT_EQ(IPDHRU(1), 3);
  EXPECT_EQ(IPDHRU(2), 1);

  // The tail is absent: every switch 0, every name blank.
  for (int v : {HOURLY_PRINT_FLAG, SOIL_WATER_PRINT_FLAG, SOIL_NUTRIENT_PRINT_FLAG,
                HEADWATER_SED_FLAG, BINARY_OUTPUT_FLAG, WQ_PRINT_FLAG, VELOCITY_PRINT_FLAG,
                SNOWBAND_PRINT_FLAG, MGT_OUTPUT_FLAG, POTHOLE_PRINT_FLAG, DAILY_PRINT_FORCE_FLAG})
    EXPECT_EQ(v, 0);
  EXPECT_TRUE(DEP_FILE_NAME.blank());
  EXPECT_TRUE(SEPTIC_DB_NAME.blank());

  // Streams seeded with the built-in seeds.
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(IDG(k), k);
  EXPECT_FLOAT_EQ(RND2(HRU_MAX), 0.9074960f);

  // Start-up inputs left open for their readers; names lower-cased and left-adjusted.
  EXPECT_TRUE(io::FIG_FILE.is_open());
  EXPECT_TRUE(io::BSN_FILE.is_open());
  EXPECT_TRUE(io::PLANT_DB_FILE.is_open());
  EXPECT_TRUE(io::TILL_DB_FILE.is_open());
  EXPECT_TRUE(io::PEST_DB_FILE.is_open());
  EXPECT_TRUE(io::FERT_DB_FILE.is_open());
  EXPECT_TRUE(io::URBAN_DB_FILE.is_open());
  EXPECT_FALSE(io::FCST_FILE.is_open());
  EXPECT_TRUE(io::LUP_FILE.is_open());

  for (const char* f : always_opened) EXPECT_TRUE(fs::exists(f)) << f;
  for (const char* f : on_request) EXPECT_FALSE(fs::exists(f)) << f;
  for (const char* f : second_set) EXPECT_FALSE(fs::exists(f)) << f;
  for (const char* f : {"output.sed", "bmp-sedfil.out", "bmp-ri.out", "septic.out"})
    expect_heading(f);
  EXPECT_EQ(fs::file_size("input.std"), 0u);
  EXPECT_EQ(fs::file_size("output.hru"), 0u);
}

TEST_F(ControlFile, EightyFiveLinesWithEveryTailSwitch) {
  fs::rename("tail.cio", "file.cio");
  start();
  EXPECT_EQ(DEP_FILE_NAME, "ATMO.dep");  // kept as written
  EXPECT_EQ(SEPTIC_DB_NAME, "sept.dat");
  EXPECT_EQ(HOURLY_PRINT_FLAG, 2);
  EXPECT_EQ(SOIL_WATER_PRINT_FLAG, 2);
  EXPECT_EQ(SOIL_NUTRIENT_PRINT_FLAG, 1);
  EXPECT_EQ(HEADWATER_SED_FLAG, 1);
  EXPECT_EQ(BINARY_OUTPUT_FLAG, 1);
  EXPECT_EQ(WQ_PRINT_FLAG, 1);
  EXPECT_EQ(VELOCITY_PRINT_FLAG, 1);
  EXPECT_EQ(SNOWBAND_PRINT_FLAG, 1);
  EXPECT_EQ(MGT_OUTPUT_FLAG, 1);
  EXPECT_EQ(POTHOLE_PRINT_FLAG, 1);
  EXPECT_EQ(DAILY_PRINT_FORCE_FLAG, 1);
  EXPECT_EQ(PRINT_FREQ_OPTION, 1);
  for (const char* f : always_opened) EXPECT_TRUE(fs::exists(f)) << f;
  for (const char* f : on_request) EXPECT_TRUE(fs::exists(f)) << f;
  for (const char* f : second_set) EXPECT_FALSE(fs::exists(f)) << f;
  for (const char* f : {"output.snu", "output.snw", "output.sed", "bmp-sedfil.out", "bmp-ri.out",
                        "output.wql", "hourq.out", "output.swr", "output.vel", "output.dep",
                        "output.mgt", "output.pot", "septic.out"})
    expect_heading(f);
  for (const char* f : {"outputb.hru", "outputb.sub", "outputb.rch", "output.wtr"})
    EXPECT_EQ(fs::file_size(f), 0u) << f;
}

// The switches tested "above 0" (lines 74 and 75) take 2 as on; those
// tested "equal to 1" take 0 or 1 only, and 2, which would switch nothing,
// is refused at its line; run variant 2 opens no second output set.
TEST_F(ControlFile, SwitchesOfTwoAndTheSecondOutputSet) {
  fs::rename("tail.cio", "file.cio");
  const int equal_to_one[] = {76, 79, 80, 81, 82, 83, 84, 85};
  for (int line : equal_to_one) set_line("file.cio", line, "0 | switch");
  for (int line : {74, 75}) set_line("file.cio", line, "2 | switch");
  set_line("file.cio", 59, "2 | IPRINT");
  set_line("file.cio", 55, "2 | ISPROJ");
  start();
  EXPECT_EQ(PRINT_FREQ_OPTION, 2);
  for (const char* f : on_request) {
    const bool opened = std::string(f) == "hourq.out" || std::string(f) == "output.swr";
    EXPECT_EQ(fs::exists(f), opened) << f;
  }
  for (const char* f : second_set) EXPECT_FALSE(fs::exists(f)) << f;
  for (int line : equal_to_one) {
    SCOPED_TRACE(line);
    set_line("file.cio", line, "2 | switch");
    const std::string m = fatal_message();
    EXPECT_NE(m.find("file.cio, line " + std::to_string(line) + ", item "), std::string::npos) << m;
    EXPECT_NE(m.find("the value 2 means nothing here: the values allowed are 0 to 1"),
              std::string::npos)
        << m;
    set_line("file.cio", line, "0 | switch");
  }

  set_line("file.cio", 55, "1 | ISPROJ");
  for (const char* f : on_request) fs::remove(f);
  start();
  for (const char* f : second_set) EXPECT_TRUE(fs::exists(f)) << f;
}

TEST_F(ControlFile, TailCutAfterLineSeventyTwo) {
  fs::rename("tail.cio", "file.cio");
  truncate("file.cio", 72);
  start();
  EXPECT_TRUE(DEP_FILE_NAME.blank());
  EXPECT_TRUE(SEPTIC_DB_NAME.blank());
  EXPECT_EQ(HOURLY_PRINT_FLAG, 0);
  EXPECT_TRUE(io::LUP_FILE.is_open());
  for (const char* f : on_request) EXPECT_FALSE(fs::exists(f)) << f;
}

TEST_F(ControlFile, SelectionLists) {
  std::string all_zero;
  for (int k = 0; k < 20; ++k) all_zero += "   0";
  // A list of `entries` I4 fields starting with `head`.
  auto padded = [&](std::string head, std::size_t entries) {
    return head + all_zero.substr(head.size(), 4 * entries - head.size());
  };
  set_line("file.cio", 65, "   0   7   3" + all_zero.substr(12));
  set_line("file.cio", 71, all_zero);
  start();
  EXPECT_EQ(REACH_OUT_COUNT, 45);
  for (int i = 1; i <= 45; ++i) EXPECT_EQ(IPDVAR(i), i);
  EXPECT_EQ(HRU_PRINT_COUNT, HRU_MAX);
  for (int i = 1; i <= HRU_MAX; ++i) EXPECT_EQ(IPDHRU(i), i);

  // Entries after the last selected code are not consulted.
  set_line("file.cio", 65, "   6   9  -2" + all_zero.substr(12));
  start();
  EXPECT_EQ(REACH_OUT_COUNT, 2);
  EXPECT_EQ(IPDVAR(1), 6);
  EXPECT_EQ(IPDVAR(2), 9);

  // HRU lists: the count of positive numbers, and the first that many
  // entries consulted as read.
  struct HruCase {
    const char* list;
    int count;
    std::vector<int> printed;
  };
  for (const HruCase& c : {HruCase{"   3   0   1", 2, {3}}, HruCase{"   2  -1   3   0   1", 3, {2, 3}},
                           HruCase{"   1   3   1", 3, {1, 3}}}) {
    set_line("file.cio", 71, padded(c.list, 20));
    start();
    EXPECT_EQ(HRU_PRINT_COUNT, c.count) << c.list;
    for (int j = 1; j <= HRU_MAX; ++j) {
      const bool listed = std::find(c.printed.begin(), c.printed.end(), j) != c.printed.end();
      EXPECT_EQ(hru_printed(j), listed) << c.list << ": HRU " << j;
    }
  }
  set_line("file.cio", 71, "   3   1" + all_zero.substr(8));

  // A column-code list with a zero or negative code before its last selected
  // code names no column for that place: the run ends naming the line.
  for (const auto& [line, list] : {std::pair{65, "   6   0   9"}, {67, "   4  -1   5"},
                                   {69, "   7   8   0   0   2"}}) {
    const std::size_t entries = line == 67 ? 15 : 20;
    set_line("file.cio", line, padded(list, entries));
    const std::string m = fatal_message();
    EXPECT_NE(m.find("line " + std::to_string(line)), std::string::npos) << m;
    EXPECT_NE(m.find("file.cio"), std::string::npos) << m;
    set_line("file.cio", line, padded("", entries));
  }

  // Codes beyond the heading tables and HRUs beyond the watershed are refused.
  set_line("file.cio", 65, "   6  46" + all_zero.substr(8));
  std::string m = fatal_message();
  EXPECT_NE(m.find("line 65"), std::string::npos) << m;
  set_line("file.cio", 65, "   6" + all_zero.substr(4));
  set_line("file.cio", 71, "   9" + all_zero.substr(4));
  m = fatal_message();
  EXPECT_NE(m.find("line 71"), std::string::npos) << m;
}

TEST_F(ControlFile, GageTotalsLeftAtZero) {
  set_line("file.cio", 18, "2 | NRGAGE");
  set_line("file.cio", 19, "0 | NRTOT");
  set_line("file.cio", 20, "0 | NRGFIL");
  set_line("file.cio", 22, "3 | NTGAGE");
  set_line("file.cio", 23, "0 | NTTOT");
  set_line("file.cio", 24, "0 | NTGFIL");
  start();
  EXPECT_EQ(PRECIP_GAGES_PER_FILE, 10);
  EXPECT_EQ(PRECIP_GAGE_COUNT, 20);
  EXPECT_EQ(TEMP_GAGES_PER_FILE, 10);
  EXPECT_EQ(TEMP_GAGE_COUNT, 30);
  EXPECT_GE(GAGE_MAX, 30);  // the capacity covers the totals the readers use
}

TEST_F(ControlFile, SubDailyStep) {
  for (auto [step, steps] : {std::pair{60, 24}, {7, 205}, {0, 0}, {-5, 0}}) {
    set_line("file.cio", 15, std::to_string(step) + " | IDT");
    start();
    EXPECT_EQ(TIME_STEP_MINUTES, step);
    EXPECT_EQ(STEPS_PER_DAY, steps) << "step " << step;
  }
}

TEST_F(ControlFile, MixedExponentialRainScale) {
  set_line("file.cio", 16, "1 | IDIST");
  set_line("file.cio", 17, "0.0 | REXP");
  start();
  EXPECT_FLOAT_EQ(RAIN_AMOUNT_EXP, 1.3f);
  EXPECT_NEAR(RAIN_AMOUNT_SCALE, 0.874919f, 1e-4f);
  // The estimate draws from a copy: the stored stream stays one draw past its
  // built-in seed, where the seeding left it.
  int s = 1631331038;
  AUNIF(s);
  EXPECT_EQ(RNDSEED(IDG(3), 1), s);

  set_line("file.cio", 17, "1.0 | REXP");
  start();
  EXPECT_NEAR(RAIN_AMOUNT_SCALE, 1.017195f, 1e-4f);  // the mean of -ln u is 1

  set_line("file.cio", 16, "0 | IDIST");
  set_line("file.cio", 17, "0.0 | REXP");
  start();
  EXPECT_EQ(RAIN_AMOUNT_EXP, 0.0f);
  EXPECT_EQ(RAIN_AMOUNT_SCALE, 0.0f);
}

TEST_F(ControlFile, RainScaleOfAnOverflowingSumIsZero) {
  // Exponents whose powers of -ln u exceed the single-precision range: the
  // estimate gives 0 with overflow trapped, as in a run, and no trap fires.
  // (Cycling code 1: the first draw above 1 is 3.17, whose log times 3e38 is
  // itself beyond the range.)
  set_line("file.cio", 13, "1 | IGEN");
  set_line("file.cio", 16, "1 | IDIST");
  for (const char* e : {"60.0", "3.0e38"}) {
    set_line("file.cio", 17, std::string(e) + " | REXP");
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    start();
    fedisableexcept(FE_ALL_EXCEPT);
    EXPECT_EQ(RAIN_AMOUNT_SCALE, 0.0f) << e;
  }
}

TEST_F(ControlFile, ForecastPasses) {
  struct Case {
    int year, day, passes;
    const char* file;
    int year_after, day_after, passes_after;
  };
  const Case cases[] = {{2005, 200, 0, "fcst.dat", 2005, 200, 1},
                        {0, 200, 5, "fcst.dat", 0, 200, 1},
                        {2005, 200, 5, "", 0, 0, 5},
                        {2005, 200, 5, "FCST.dat", 2005, 200, 5}};
  control_test::write_lines("fcst.dat", {"forecast statistics"});
  for (const Case& c : cases) {
    set_line("file.cio", 31, std::to_string(c.year) + " | FCSTYR");
    set_line("file.cio", 32, std::to_string(c.day) + " | FCSTDAY");
    set_line("file.cio", 33, std::to_string(c.passes) + " | FCSTCYCLES");
    set_line("file.cio", 45, c.file);
    start();
    EXPECT_EQ(FORECAST_YEAR, c.year_after);
    EXPECT_EQ(FORECAST_DAY, c.day_after);
    EXPECT_EQ(FORECAST_PASSES, c.passes_after);
    EXPECT_EQ(io::FCST_FILE.is_open(), *c.file != '\0') << c.file;
    io::close_input_units();
  }
}

TEST_F(ControlFile, WeatherFileNamesSixToALine) {
  // Names in columns 1-13, 14-26, ..., 66-78; the counted ones lower-cased and
  // left-adjusted, the others kept as read.
  set_line("file.cio", 18, "8 | NRGAGE");
  set_line("file.cio", 22, "2 | NTGAGE");
  set_line("file.cio", 35, "P1.PCP        P2.PCP       P3.PCP       P4.PCP       P5.PCP"
                           "       P6.PCP");
  set_line("file.cio", 36, "  P7.PCP     P8.PCP       P9.PCP");
  set_line("file.cio", 39, "T1.TMP       T2.TMP       T3.TMP");
  set_line("file.cio", 42, " Solar.SLR   | solar");
  start();
  const char* rain[] = {"p1.pcp", "p2.pcp", "p3.pcp", "p4.pcp", "p5.pcp", "p6.pcp",
                        "p7.pcp", "p8.pcp", "P9.PCP"};
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(RFILE(i), rain[i - 1]) << i;
  EXPECT_TRUE(RFILE(10).blank());
  EXPECT_EQ(TFILE(1), "t1.tmp");
  EXPECT_EQ(TFILE(2), "t2.tmp");
  EXPECT_EQ(TFILE(3), "T3.TMP");
  EXPECT_EQ(SOLAR_FILE_NAME, "solar.slr");
  EXPECT_EQ(PRECIP_GAGE_COUNT, 30);  // as written on line 19
}

TEST(CarbonProfileHeading, SoilCarbonModelOne) {
  okav_test::ScratchDir dir("carbon_profile");
  dir.enter();
  io::open_carbon_profile_model1();
  io::close_output_units();
  EXPECT_EQ(control_test::slurp("cokav_profile.txt"),
            control_test::slurp(fs::path(OKAV_TEST_DATA) / "control" / "headings" /
                                "cokav_profile.txt"));
}

TEST_F(ControlFile, MandatoryLinesEndTheRunNamingLineAndItem) {
  // Sizing needs only lines 1-53; the full reader needs 71.
  truncate("file.cio", 60);
  std::string m = fatal_message();
  EXPECT_NE(m.find("file.cio"), std::string::npos) << m;
  EXPECT_NE(m.find("line 61"), std::string::npos) << m;
  EXPECT_NE(m.find("log-flow printing"), std::string::npos) << m;

  fs::copy_file("tail.cio", "file.cio", fs::copy_options::overwrite_existing);
  set_line("file.cio", 56, "stop | ICLB");
  m = fatal_message();
  EXPECT_NE(m.find("line 56"), std::string::npos) << m;
  EXPECT_NE(m.find("start-up-only switch"), std::string::npos) << m;

  fs::copy_file("tail.cio", "file.cio", fs::copy_options::overwrite_existing);
  set_line("file.cio", 18, "19 | NRGAGE");
  m = fatal_message();
  EXPECT_NE(m.find("line 18"), std::string::npos) << m;
}

}  // namespace
