// Reach records of every period: the daily layouts (day of year, calendar
// date, with the closing year, sub-daily steps), the daily values (totals,
// nitrate concentration, the log rule), the binary copy, the files by run
// variant and pass, and the monthly, yearly and average-annual means.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "output_head_fixture.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class ReachRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.subbasin = 2, .reach = 2, .reservoir = 1, .steps = 24});
    dir_.enter();
    open_files();
    SUBBASIN_COUNT = 2;
    SUBGIS(1) = 1;
    SUBGIS(2) = 20002;
    RCH_DAKM(1) = 12.5f;
    RCH_DAKM(2) = 100.0f;
    select_all();
    PASS_INDEX = 1;
    RUN_VARIANT_OPTION = 0;
    PRINT_FREQ_OPTION = 1;
    TIME_STEP_OPTION = 0;
    CUR_YEAR = 2001;
    NOT_LEAP_YEAR_FLAG = 1;
    CALENDAR_DAY = 60;
    CUR_MONTH = 3;
  }
  void TearDown() override {
    io::close_output_units();
    set_fatal_throws(false);
    reset_state();
  }
  static void open_files() {
    io::RCH_OUT_FILE.open_required("output.rch");
    io::RCH2_OUT_FILE.open_required("output2.rch");
    io::RCH_BIN_FILE.open_required("outputb.rch");
    io::SED_OUT_FILE.open_required("output.sed");
    io::RSV_OUT_FILE.open_required("output.rsv");
    io::RSV2_OUT_FILE.open_required("output2.rsv");
    io::VELOCITY_FILE.open_required("output.vel");
    io::DEPTH_FILE.open_required("output.dep");
  }
  static void select_all() {
    for (int k = 1; k <= 45; ++k) IPDVAR(k) = k;
    REACH_OUT_COUNT = 45;
  }
  static void select(std::initializer_list<int> codes) {
    int n = 0;
    for (int c : codes) IPDVAR(++n) = c;
    REACH_OUT_COUNT = n;
  }
  std::vector<std::string> lines(const std::string& name) {
    io::close_output_units();
    std::vector<std::string> out;
    std::string l;
    for (char c : okav_test::slurp_file(dir_ / name)) {
      if (c == '\n') {
        out.push_back(l);
        l.clear();
      } else {
        l += c;
      }
    }
    return out;
  }
  okav_test::ScratchDir dir_{"reach_records"};
};

// E12.4 of a whole number below 100, written by hand: "  0.d000E+01" or
// "  0.dd00E+02".
std::string e12_whole(int k) {
  const std::string d = std::to_string(k);
  return "  0." + d + std::string(4 - d.size(), '0') + (k < 10 ? "E+01" : "E+02");
}

// The daily values of reach 1 that print element k at code k (1-42), the
// totals 54 and 30 and the nitrate concentration 13 / (2 x 86.4).
std::string all_daily_values() {
  std::string s;
  for (int k = 1; k <= 42; ++k) s += e12_whole(k);
  return s + e12_whole(54) + e12_whole(30) + "  0.7523E-01";
}

TEST_F(ReachRecordTest, DailyLayoutsWithEveryValue) {
  for (int k = 1; k <= 42; ++k) RCHDY(k, 1) = static_cast<float>(k);
  struct Case {
    int variant, force, time_step, print;
    const char* file;
    const char* head;  // columns 1 to the area's end
    std::size_t size;
  };
  const Case cases[] = {
      {0, 0, 0, 1, "output.rch", "REACH    1        1    60  0.1250E+02", 577},
      {0, 1, 0, 1, "output.rch", "REACH    1        1   3  1 2001   0.1250E+02", 584},
      {2, 0, 0, 1, "output.rch", "REACH    1        1    60  0.1250E+02", 582},
      {2, 1, 0, 1, "output.rch", "REACH    1        1  3  1 2001   0.1250E+02", 588},
  };
  for (const Case& c : cases) {
    open_files();
    RUN_VARIANT_OPTION = c.variant;
    DAILY_PRINT_FORCE_FLAG = c.force;
    RCHDAY();
    const auto l = lines(c.file);
    ASSERT_EQ(l.size(), 2u) << c.size;
    EXPECT_EQ(l[0], c.head + all_daily_values() + (c.variant == 2 ? " 2001" : "")) << c.size;
    EXPECT_EQ(l[0].size(), c.size);
    // A reach no command routed prints zeros behind its GIS code and area.
    EXPECT_EQ(l[1].substr(0, 19), "REACH    2    20002");
    EXPECT_EQ(l[1].substr(std::string(c.head).size(), 12), "  0.0000E+00");
  }
  // Sub-daily steps: 24 records a reach and day, step numbers 1-24, the
  // step's values; nothing binary.
  open_files();
  RUN_VARIANT_OPTION = 0;
  DAILY_PRINT_FORCE_FLAG = 0;
  BINARY_OUTPUT_FLAG = 1;
  TIME_STEP_OPTION = 3;
  PRINT_FREQ_OPTION = 3;
  STEPS_PER_DAY = 24;
  RCHHR(2, 1, 24) = 5.0f;
  RCHDAY();
  const auto l = lines("output.rch");
  ASSERT_EQ(l.size(), 48u);
  EXPECT_EQ(l[23].substr(0, 55), "REACH    1        1    60    24  0.1250E+02  0.0000E+00");
  EXPECT_EQ(l[23].substr(55, 24), "  0.5000E+01  0.0000E+00");
  EXPECT_EQ(l[23].size(), 583u);
  EXPECT_EQ(l[24].substr(0, 31), "REACH    2    20002    60     1");
  EXPECT_EQ(lines("outputb.rch").size(), 0u);
}

// 864 kg of nitrate in 100 m3/s is 0.1 mg/L; the log switch prints the
// outflow as 2 and leaves the concentration; 0.001 m3/s gives none.
TEST_F(ReachRecordTest, DailyNitrateConcentrationAndTheLogRule) {
  select({2, 13, 45, 1});
  RCHDY(1, 1) = 1.0f;
  RCHDY(2, 1) = 100.0f;
  RCHDY(13, 1) = 864.0f;
  RCHDY(2, 2) = 0.001f;
  RCHDY(13, 2) = 864.0f;
  RCHDAY();
  LOG_FLOW_PRINT_FLAG = 1;
  RCHDAY();
  const auto l = lines("output.rch");
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[0].substr(37), "  0.1000E+03  0.8640E+03  0.1000E+00  0.1000E+01");
  EXPECT_EQ(l[1].substr(37), "  0.1000E-02  0.8640E+03  0.0000E+00  0.0000E+00");
  EXPECT_EQ(l[2].substr(37), "  0.2000E+01  0.8640E+03  0.1000E+00  0.0000E+00");
  EXPECT_EQ(l[3].substr(37), "  0.0000E+00  0.8640E+03  0.0000E+00  0.0000E+00");
}

// The daily record by run variant, pass and the dated-form switch; the
// binary copy in pass 1 of run variant 0 only, 16 + 4n data bytes.
TEST_F(ReachRecordTest, DailyFilesByVariantAndPassAndTheBinaryCopy) {
  struct Case {
    int variant, pass, force;
    std::size_t first, second, binary;  // lines of output.rch, output2.rch; binary bytes
  };
  const Case cases[] = {
      {0, 1, 0, 2, 0, 2 * 32}, {0, 1, 1, 2, 0, 2 * 32}, {0, 1, 2, 0, 0, 2 * 32},
      {0, 2, 0, 0, 0, 0},      {1, 1, 1, 0, 2, 0},      {1, 2, 0, 0, 2, 0},
      {2, 1, 0, 2, 0, 0},      {2, 1, 3, 0, 0, 0},      {2, 2, 0, 0, 0, 0},
  };
  select({2, 1});
  BINARY_OUTPUT_FLAG = 1;
  RCHDY(2, 1) = 3.5f;
  for (const Case& c : cases) {
    open_files();
    RUN_VARIANT_OPTION = c.variant;
    PASS_INDEX = c.pass;
    DAILY_PRINT_FORCE_FLAG = c.force;
    RCHDAY();
    const std::string tag = std::to_string(c.variant) + "/" + std::to_string(c.pass) + "/" +
                            std::to_string(c.force);
    EXPECT_EQ(lines("output.rch").size(), c.first) << tag;
    EXPECT_EQ(lines("output2.rch").size(), c.second) << tag;
    io::close_output_units();
    const std::string b = okav_test::slurp_file(dir_ / "outputb.rch");
    ASSERT_EQ(b.size(), c.binary) << tag;
    if (b.empty()) continue;
    std::int32_t n[4];
    float f[3];
    std::memcpy(n, b.data(), 16);
    std::memcpy(f, b.data() + 16, 12);
    EXPECT_EQ(n[0], 24);
    EXPECT_EQ(n[1], 1);
    EXPECT_EQ(n[2], 1);
    EXPECT_EQ(n[3], 60);
    EXPECT_EQ(f[0], 12.5f);
    EXPECT_EQ(f[1], 3.5f);
    EXPECT_EQ(f[2], 0.0f);
  }
}

// Monthly means over the month's days; yearly means over the simulated days
// of the year, taken once in place; average-annual values as they stand.
TEST_F(ReachRecordTest, MonthlyYearlyAndAverageAnnualRecords) {
  select({2, 7, 43, 37, 45});
  RCHMONO(2, 1) = 310.0f;
  RCHMONO(5, 1) = 62.0f;
  RCHMONO(7, 1) = 1.0f;
  RCHMONO(16, 1) = 2.0f;
  RCHMONO(35, 1) = 3.0f;
  RCHMONO(33, 1) = 4.0f;
  RCHDY(37, 1) = 9.0f;
  RECORD_MONTH = 7;
  RCHMON(31);
  LOG_FLOW_PRINT_FLAG = 1;
  RCHMON(31);
  LOG_FLOW_PRINT_FLAG = 0;
  FIRST_DAY = 91;
  DAY_OF_YEAR = 365;
  RCHYRO(2, 1) = 2750.0f;
  RCHYRO(5, 1) = 550.0f;
  RCHYR();
  EXPECT_EQ(PERIOD_DAY_COUNT, 275);
  EXPECT_EQ(RCHYRO(2, 1), 10.0f);
  EXPECT_EQ(RCHYRO(5, 1), 2.0f);
  RCHAAO(2, 1) = 4.0f;
  RCHAA(12.26f);
  const auto l = lines("output.rch");
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], "REACH    1        1     7  0.1250E+02  0.1000E+02  0.2000E+01  0.1000E+02"
                  "  0.9000E+01  0.0000E+00");
  EXPECT_EQ(l[2].substr(37, 12), "  0.1000E+01");
  EXPECT_EQ(l[4], "REACH    1        1  2001  0.1250E+02  0.1000E+02  0.2000E+01  0.0000E+00"
                  "  0.9000E+01  0.0000E+00");
  EXPECT_EQ(l[6].substr(0, 49), "REACH    1        1  12.3  0.1250E+02  0.4000E+01");
  EXPECT_EQ(l[7].substr(0, 37), "REACH    2    20002  12.3  0.1000E+03");
}

// Sediment records of every period: 20 values, 265 characters; the monthly
// record shows the month's mean suspended solids and leaves the month's sum
// for the year, whose mean is taken in place.
TEST_F(ReachRecordTest, SedimentRecordsOfEveryPeriod) {
  RCHDY(5, 1) = 5.0f;
  RCHDY(6, 1) = 6.0f;
  for (int k = 43; k <= 59; ++k) RCHDY(k, 1) = static_cast<float>(k);
  RSEDAY();
  RCHMONO(3, 1) = 7.0f;
  RCHMONO(58, 1) = 310.0f;
  RECORD_MONTH = 7;
  RSEDMON(31);
  EXPECT_EQ(RCHMONO(58, 1), 310.0f);
  RCHYRO(58, 1) = 550.0f;
  PERIOD_DAY_COUNT = 275;
  RSEDYR();
  EXPECT_EQ(RCHYRO(58, 1), 2.0f);
  RCHAAO(4, 2) = 3.0f;
  RSEDAA(12.26f);
  const auto l = lines("output.sed");
  ASSERT_EQ(l.size(), 8u);
  std::string day = "REACH    1        1    60  0.1250E+02" + e12_whole(5) + e12_whole(6);
  for (int k = 43; k <= 59; ++k) day += e12_whole(k);
  EXPECT_EQ(l[0], day);
  EXPECT_EQ(l[0].size(), 265u);
  EXPECT_EQ(l[2].substr(0, 49), "REACH    1        1     7  0.1250E+02" + e12_whole(7));
  EXPECT_EQ(l[2].substr(253), e12_whole(10));
  EXPECT_EQ(l[4].substr(0, 25), "REACH    1        1  2001");
  EXPECT_EQ(l[4].substr(253), e12_whole(2));
  EXPECT_EQ(l[7].substr(0, 61), "REACH    2    20002  12.3  0.1000E+03  0.0000E+00" + e12_whole(3));
  EXPECT_EQ(l[7].size(), 265u);
}

// Reservoir records: means over the period's days (a run entering January
// on the 20th divides by 12), totals, the end-of-period state, the month the
// reservoir starts to operate, the yearly means taken in place.
TEST_F(ReachRecordTest, ReservoirRecords) {
  RESERVOIR_COUNT = 1;
  IYRES(1) = 2005;
  MORES(1) = 7;
  RES_VOL(1) = 5000.0f;
  CUR_YEAR = 2005;
  PERIOD_DAY_COUNT = 30;
  RECORD_MONTH = 6;
  RESOUTM(19, 1) = 300.0f;  // 10 m3 of rain on each of 30 days
  RESMON();                  // before the reservoir operates: none
  RECORD_MONTH = 7;
  RESMON();
  CUR_YEAR = 2006;
  RECORD_MONTH = 1;
  PERIOD_DAY_COUNT = 12;
  RESOUTM(1, 1) = 12.0f * 1000.0f;  // a steady 1000 m3/s
  RESMON();
  PERIOD_DAY_COUNT = 365;
  RESOUTY(1, 1) = 10.0f * 184.0f;  // 10 m3/s on 184 days of the year
  RESOUTY(3, 1) = 8.0f;
  RUN_VARIANT_OPTION = 2;
  RESYR();
  EXPECT_FLOAT_EQ(RESOUTY(1, 1), 1840.0f / 365.0f);
  EXPECT_EQ(RESOUTY(3, 1), 8.0f);  // a total stays
  const auto l = lines("output.rsv");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 67), "RES          1    7  0.5000E+04  0.0000E+00  0.0000E+00  0.3000E+03");
  EXPECT_EQ(l[0].size(), 511u);
  EXPECT_EQ(l[1].substr(0, 43), "RES          1    1  0.5000E+04  0.1000E+04");
  EXPECT_EQ(l[2].substr(0, 43), "RES          1 2006  0.5000E+04  0.5041E+01");
  EXPECT_EQ(l[2].substr(91, 12), "  0.8000E+01");  // sediment in: value 7
  EXPECT_EQ(l[2].size(), 516u);
  EXPECT_EQ(l[2].substr(511), " 2006");
}

// Velocity and depth lines: day, year and one F12.4 field per reach.
TEST_F(ReachRecordTest, VelocityAndDepthLines) {
  REACH_COUNT = 2;
  VEL_CHAN(1) = 1.5f;
  DEP_CHAN(2) = 0.25f;
  VELDAY();
  EXPECT_EQ(lines("output.vel"), std::vector<std::string>{"   60 2001      1.5000      0.0000"});
  EXPECT_EQ(lines("output.dep"), std::vector<std::string>{"   60 2001      0.0000      0.2500"});
}

}  // namespace

// ---- Whole runs of the sample watershed ----

#ifdef OKAV_CHECKED
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "driver/main.hpp"

namespace {

// The reach records of a copy of the sample printing at `frequency`.
std::vector<std::string> sample_reach_records(int frequency) {
  okav_test::ScratchDir dir("sample_reach_records");
  dir.copy_sample();
  std::string cio = okav_test::slurp_file(dir / "file.cio");
  std::size_t at = 0;
  for (int l = 1; l < 59; ++l) at = cio.find('\n', at) + 1;
  cio.replace(at, 16, std::string(15, ' ') + std::to_string(frequency));
  std::ofstream(dir / "file.cio", std::ios::binary) << cio;
  dir.enter();
  reset_state();
  fixed_start_clock = okav_test::kFixedClock;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  fixed_start_clock = nullptr;
  reset_state();
  EXPECT_EQ(status, 0);
  std::vector<std::string> out;
  std::istringstream in(okav_test::slurp_file(dir / "output.rch"));
  std::string l;
  while (std::getline(in, l))
    if (l.rfind("REACH ", 0) == 0) out.push_back(l);
  return out;
}

// Each year's mean outflow of a reach is the mean of its daily outflows.
TEST(SampleReachRecords, YearlyOutflowIsTheMeanOfTheDays) {
  const auto daily = sample_reach_records(1);
  const auto yearly = sample_reach_records(2);
  ASSERT_FALSE(daily.empty());
  // (reach, year index) -> sum of the daily outflows and days.
  std::map<std::pair<int, int>, std::pair<double, int>> days;
  std::map<int, int> year_of_reach, last_day;
  for (const std::string& l : daily) {
    const int reach = std::stoi(l.substr(6, 4));
    const int day = std::stoi(l.substr(20, 5));
    if (day < last_day[reach]) ++year_of_reach[reach];
    last_day[reach] = day;
    auto& [sum, n] = days[{reach, year_of_reach[reach]}];
    sum += std::stod(l.substr(49, 12));
    ++n;
  }
  std::map<int, int> seen;
  int checked = 0;
  double flow = 0.0;
  for (const std::string& l : yearly) {
    if (l.substr(20, 5).find('.') != std::string::npos) continue;  // average-annual
    const int reach = std::stoi(l.substr(6, 4));
    const auto it = days.find({reach, seen[reach]++});
    ASSERT_NE(it, days.end()) << l;
    const double mean = it->second.first / it->second.second;
    const double printed = std::stod(l.substr(49, 12));
    EXPECT_NEAR(printed, mean, 1e-3 * std::fabs(mean) + 1e-6) << l;
    flow += printed;
    ++checked;
  }
  EXPECT_EQ(checked, 9);  // three reaches, three years
  EXPECT_GT(flow, 0.0);
}

}  // namespace
#endif
