// The output periods: the daily watershed line and the month's sums, the
// month end (day counts, monthly line, roll-over), the year end (gate,
// yearly row, channel dimensions, roll-up) and the end of a pass (printed
// years, averages, hyd.out, okav.qst, septic.out); and whole runs of the
// sample watershed whose rows must add up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "driver/main.hpp"
#include "output_head_fixture.hpp"

using namespace okav;

namespace {

class PeriodTest : public okav_test::OutputHeadTest {
 protected:
  void SetUp() override {
    OutputHeadTest::SetUp();
    if (IsSkipped()) return;
    io::FORECAST_OUT_FILE.open_required("okav.qst");
    io::SEPTIC_OUT_FILE.open_required("septic.out");
    PASS_INDEX = 1;
    WATERSHED_HA = 1000.0f;
    YEARS_TOTAL = 3;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    CUR_YEAR = 2001;
    NOT_LEAP_YEAR_FLAG = 1;
    PRINT_FREQ_OPTION = 1;
  }
  // Sets WSHDDAYO (or another 113-element sum) to the preloaded values.
  static void preload(Array1<float>& a, float base) {
    const int idx[] = {1, 3, 4, 104, 5, 109, 7, 108, 6, 12, 42, 45, 46, 44, 40, 43, 41, 111};
    float v = base;
    for (int k : idx) {
      a(k) = v;
      v += 1.25f;
    }
    a(35) = 250.5f;
  }
};

// Value order of the preloaded sums: base, base + 1.25, ...; soil water apart.
std::string row(int period, const std::vector<const char*>& v) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%5d", period);
  std::string s = buf;
  for (size_t i = 0; i < v.size(); ++i) {
    if (i == 15) s += ' ';
    s += std::string(8 - std::strlen(v[i]), ' ') + v[i];
  }
  return s + "\n";
}

// A day of 50 t of sediment on 1000 ha prints 0.05 t/ha; the month's sums
// receive every value, sediment over the area plus 1e-6.
TEST_F(PeriodTest, DailyLineAndMonthlySums) {
  if (IsSkipped()) return;
  CALENDAR_DAY = 45;
  preload(WSHDDAYO, 1.0f);
  WSHDDAYO(12) = 50.0f;
  WSHDMONO(1) = 10.0f;
  WSHDMONO(12) = 0.5f;
  WPSTDAYO(1, 3) = 2.0f;
  HRUPSTD(1, 2, 3) = 4.0f;
  WRITED();
  EXPECT_EQ(WSHDMONO(1), 11.0f);
  EXPECT_EQ(WSHDMONO(12), 0.5f + 50.0f / (1000.0f + 1e-6f));
  EXPECT_EQ(WSHDMONO(35), 250.5f);
  EXPECT_EQ(WPSTMONO(1, 3), 2.0f);
  EXPECT_EQ(HRUPSTM(1, 2, 3), 4.0f);
  EXPECT_EQ(file("output.std"),
            row(45, {"1.00", "2.25", "3.50", "4.75", "6.00", "7.25", "250.50", "8.50", "9.75",
                     "11.00", "0.05", "13.50", "14.75", "16.00", "17.25", "18.50", "19.75",
                     "21.00", "22.25"}));
  EXPECT_EQ(file("output2.std"), "");
}

// Which days write the daily line, and where.
TEST_F(PeriodTest, DailyLineByFrequencyPassAndArea) {
  if (IsSkipped()) return;
  struct Case {
    int freq, pass, variant;
    float area;
    bool first, second, summed;
  };
  const Case cases[] = {
      {1, 1, 0, 1000.0f, true, false, true},   {3, 1, 0, 1000.0f, true, false, true},
      {0, 1, 0, 1000.0f, false, false, true},  {2, 1, 0, 1000.0f, false, false, true},
      {1, 2, 1, 1000.0f, false, true, true},   {1, 2, 0, 1000.0f, false, false, true},
      {1, 1, 0, 0.0f, false, false, false},    {0, 1, 0, 0.0f, false, false, true},
  };
  for (const Case& c : cases) {
    io::OUTPUT_STD_FILE.open_required("output.std");
    io::OUTPUT2_STD_FILE.open_required("output2.std");
    PRINT_FREQ_OPTION = c.freq;
    PASS_INDEX = c.pass;
    RUN_VARIANT_OPTION = c.variant;
    WATERSHED_HA = c.area;
    WSHDMONO.fill(0.0f);
    WSHDDAYO.fill(0.0f);
    WSHDDAYO(1) = 3.0f;
    CALENDAR_DAY = 7;
    WRITED();
    EXPECT_EQ(file("output.std").size(), c.first ? 159u : 0u) << c.freq << c.pass << c.area;
    EXPECT_EQ(file("output2.std").size(), c.second ? 159u : 0u) << c.freq << c.pass;
    EXPECT_EQ(WSHDMONO(1), c.summed ? 3.0f : 0.0f) << c.freq << c.area;
  }
}

// Day counts of the month closed.
TEST_F(PeriodTest, DaysOfTheMonthClosed) {
  if (IsSkipped()) return;
  struct Case {
    int month, next_month, not_leap, begin, end_day, day, counter, year_index, want;
  };
  const Case cases[] = {
      {1, 2, 1, 1, 365, 31, 1, 1, 31},     // January
      {2, 3, 1, 1, 365, 59, 2, 1, 28},     // February of a common year
      {2, 3, 0, 1, 366, 60, 2, 1, 29},     // and of a leap year
      {4, 5, 1, 1, 365, 120, 4, 1, 30},    // April
      {3, 4, 1, 60, 365, 90, 1, 1, 31},    // the run starts on 1 March
      {1, 2, 1, 10, 365, 31, 1, 1, 22},    // the run starts on 10 January
      {6, 6, 1, 1, 166, 166, 6, 3, 15},    // the run ends on 15 June
      {1, 1, 1, 10, 20, 20, 1, 3, 11},     // a run of 10 to 20 January
      {12, 1, 1, 1, 365, 365, 12, 3, 31},  // the run ends on 31 December
  };
  // Daily printing: the year end keeps the month's count.
  PRINT_FREQ_OPTION = 1;
  for (const Case& c : cases) {
    RECORD_MONTH = c.month;
    CUR_MONTH = c.next_month;
    NOT_LEAP_YEAR_FLAG = c.not_leap;
    BEGIN_DAY = c.begin;
    END_DAY = c.end_day;
    DAY_OF_YEAR = c.day;
    MONTH_COUNTER = c.counter;
    YEAR_INDEX = c.year_index;
    WSHDMONO(8) = 62.0f;
    WRITEM();
    EXPECT_EQ(PERIOD_DAY_COUNT, c.want) << c.month << " " << c.begin << " " << c.day;
    EXPECT_EQ(WSHDMONO(8), 0.0f);  // cleared after its mean went into the year
  }
}

// A day inside a month changes nothing; a month end writes its line, takes
// the temperature means, adds to the monthly basin table, rolls the sums
// over into the year and clears them.
TEST_F(PeriodTest, MonthEndLineRollOverAndClearing) {
  if (IsSkipped()) return;
  PRINT_FREQ_OPTION = 0;
  RECORD_MONTH = 4;
  CUR_MONTH = 4;
  DAY_OF_YEAR = 100;
  MONTH_COUNTER = 4;
  BEGIN_DAY = 1;
  END_DAY = 365;
  PERIOD_DAY_COUNT = -5;
  preload(WSHDMONO, 2.0f);
  WRITEM();
  EXPECT_EQ(PERIOD_DAY_COUNT, -5);
  EXPECT_EQ(WSHDMONO(1), 2.0f);

  CUR_MONTH = 5;
  DAY_OF_YEAR = 120;
  WSHDDAYO(35) = 77.0f;  // the month's last day's soil water, not its sum
  WSHDMONO(8) = 600.0f;
  WSHDMONO(9) = 150.0f;
  WSHDMONO(39) = 5.0f;
  WSHDYRO(1) = 1.0f;
  HRUMONO(3, 2) = 4.0f;
  RESOUTM(41, 1) = 6.0f;
  WRITEM();
  EXPECT_EQ(PERIOD_DAY_COUNT, 30);
  EXPECT_EQ(WSHDYRO(8), 20.0f);
  EXPECT_EQ(WSHDYRO(9), 5.0f);
  EXPECT_EQ(WSHDYRO(1), 3.0f);
  EXPECT_EQ(HRUYRO(3, 2), 4.0f);
  EXPECT_EQ(RESOUTY(41, 1), 6.0f);
  const float aamon[] = {2.0f, 5.0f, 3.25f, 4.5f, 12.0f, 9.5f, 13.25f, 10.75f};
  for (int c = 1; c <= 8; ++c) EXPECT_EQ(WSHD_AAMON(4, c), aamon[c - 1]) << c;
  for (int k = 1; k <= 113; ++k) ASSERT_EQ(WSHDMONO(k), 0.0f) << k;
  EXPECT_EQ(HRUMONO(3, 2), 0.0f);
  EXPECT_EQ(RESOUTM(41, 1), 0.0f);
  EXPECT_EQ(file("output.std"),
            row(4, {"2.00", "3.25", "4.50", "5.75", "7.00", "8.25", "77.00", "9.50", "10.75",
                    "12.00", "13.25", "14.50", "15.75", "17.00", "18.25", "19.50", "20.75",
                    "22.00", "23.25"}));
  EXPECT_EQ(file("chan.deg"), "");  // no year end
}

// When the year-end driver acts, and what it writes and clears.
TEST_F(PeriodTest, YearEndGate) {
  if (IsSkipped()) return;
  struct Case {
    int record_month, cur_month, day, end_day, year_index;
    bool acts;
  };
  const Case cases[] = {
      {1, 2, 31, 365, 3, false},   // after 31 January
      {12, 1, 365, 365, 1, true},  // after 31 December of a year before the last
      {12, 1, 365, 365, 3, true},  // after 31 December ending the run
      {12, 1, 365, 0, 3, true},    // the run's last year runs to its end
      {6, 7, 181, 181, 3, true},   // after 30 June ending the run
      {6, 7, 181, 181, 2, false},  // 30 June of an earlier year
      {6, 6, 166, 166, 3, true},   // 15 June ending the run
  };
  PRINT_FREQ_OPTION = 2;
  for (const Case& c : cases) {
    io::OUTPUT_STD_FILE.open_required("output.std");
    RECORD_MONTH = c.record_month;
    CUR_MONTH = c.cur_month;
    DAY_OF_YEAR = c.day;
    END_DAY = c.end_day;
    YEAR_INDEX = c.year_index;
    WSHDYRO(1) = 5.0f;
    WSHDAAO(1) = 0.0f;
    WRITEA();
    const std::string out = file("output.std");
    EXPECT_EQ(out.size(), c.acts ? 160u : 0u) << c.record_month << " " << c.day;
    EXPECT_EQ(WSHDYRO(1), c.acts ? 0.0f : 5.0f);
    EXPECT_EQ(WSHDAAO(1), c.acts ? 5.0f : 0.0f);
  }
}

// The yearly row: an empty line, then the year and its sums; the soil water
// of the last day; then the channel dimensions under degradation.
TEST_F(PeriodTest, YearlyRowAndChannelDimensions) {
  if (IsSkipped()) return;
  PRINT_FREQ_OPTION = 0;
  RECORD_MONTH = 12;
  CUR_MONTH = 1;
  DAY_OF_YEAR = 365;
  FIRST_DAY = 100;
  CUR_YEAR = 2007;
  CH_DEGRADE_FLAG = 1;
  REACH_COUNT = 2;
  CH_D(1) = 1.5f;
  CH_W(2, 1) = 20.0f;
  CH_S(2, 1) = 0.001f;
  CH_D(2) = 0.25f;
  CH_W(2, 2) = 7.125f;
  CH_S(2, 2) = 0.00004f;
  HRU_COUNT = 2;
  LAI_YRMX(2) = 3.0f;
  LAI_AAMX(2) = 4.0f;
  YLDANU(1) = 2.5f;
  preload(WSHDYRO, 812.3f);
  WSHDDAYO(35) = 100.0f;
  WRITEA();
  EXPECT_EQ(PERIOD_DAY_COUNT, 266);
  EXPECT_EQ(LAI_AAMX(2), 7.0f);
  EXPECT_EQ(YLDAA(1), 2.5f);
  EXPECT_EQ(WSHDAAO(1), 812.3f);
  EXPECT_EQ(file("output.std"),
            "\n" + row(2007, {"812.30", "813.55", "814.80", "816.05", "817.30", "818.55",
                              "100.00", "819.80", "821.05", "822.30", "823.55", "824.80",
                              "826.05", "827.30", "828.55", "829.80", "831.05", "832.30",
                              "833.55"}));
  EXPECT_EQ(file("chan.deg"),
            "\n Year End 2007 Channel Dimensions \n"
            " Reach    Depth (m)  Width (m)  Slope (m/m)\n"
            "   1      1.5000     20.0000      0.0010\n"
            "   2      0.2500      7.1250      0.0000\n");
  for (int k = 1; k <= 113; ++k) ASSERT_EQ(WSHDYRO(k), 0.0f) << k;
}

// Printed years of a pass.
TEST_F(PeriodTest, PrintedYears) {
  if (IsSkipped()) return;
  struct Case {
    int years, skip, begin, end_day, not_leap;
    float want;
  };
  const Case cases[] = {
      {3, 1, 1, 365, 1, 2.0f},                        // one warm-up year
      {2, 0, 182, 366, 0, 185.0f / 366.0f + 1.0f},    // late start, leap last year
      {1, 0, 182, 200, 1, 184.0f / 365.0f},           // one year: the first-year fraction only
      {3, 0, 0, 0, 1, 3.0f},                          // whole years
      {3, 0, 1, 100, 1, 2.0f + 100.0f / 365.0f},      // early end
  };
  for (const Case& c : cases) {
    YEARS_TOTAL = c.years;
    SKIP_YEARS = c.skip;
    BEGIN_DAY = c.begin;
    END_DAY = c.end_day;
    NOT_LEAP_YEAR_FLAG = c.not_leap;
    WRITEAA();
    EXPECT_FLOAT_EQ(PRINTED_YEARS, c.want) << c.years << " " << c.begin;
  }
}

// Every year a warm-up year: nothing is converted or written.
TEST_F(PeriodTest, AllWarmUpYearsWriteNothing) {
  if (IsSkipped()) return;
  YEARS_TOTAL = 2;
  SKIP_YEARS = 2;
  HRUAAO(1, 1) = 9.0f;
  WRITEAA();
  EXPECT_EQ(PRINTED_YEARS, 0.0f);
  EXPECT_EQ(HRUAAO(1, 1), 9.0f);
  EXPECT_EQ(file("septic.out"), "");
  EXPECT_EQ(file("hyd.out"), "");
}

// Averages of a pass of 3 printed years: irrigation counts truncated,
// yields per harvest, February over 29-day months, sediment and water of
// the water bodies per area; hyd.out, okav.qst and septic.out records.
TEST_F(PeriodTest, EndOfPassAveragesAndRecords) {
  if (IsSkipped()) return;
  okav_test::allocate_state({.hru = 3, .subbasin = 2, .reach = 2, .hyd_store = 3, .layer = 2, .plant_db = 2});
  YEARS_TOTAL = 3;
  SKIP_YEARS = 0;
  BEGIN_DAY = 1;
  END_DAY = 365;
  NOT_LEAP_YEAR_FLAG = 1;
  WATERSHED_HA = 50.0f;
  PRINT_FREQ_OPTION = 1;
  HRU_COUNT = 3;
  IRN(1) = 4;
  MCRHRU(2) = 1;
  NCROPS(1, 2) = 3;
  YLDKG(1, 2) = 9000.0f;
  BIO_HV(1, 2) = 600.0f;
  MCRHRU(3) = 1;
  NCROPS(1, 3) = 0;
  YLDN(1, 3) = 7.0f;
  NDMO(2) = 113;
  WSHD_AAMON(2, 1) = 113.0f;
  WSHDAAO(1) = 1500.0f;
  WSHDAAO(11) = 300.0f;
  WSHDAAO(20) = 3000.0f;
  HRUAAO(4, 1) = 6.0f;
  WSHD_SEPTIC_NO3 = 9.0f;
  // Store 2 of a subbasin command, store 3 of a monthly recorded input.
  ICODES(1) = 1;
  IHOUTS(1) = 2;
  INUM1S(1) = 1;
  SUBED(2) = 1010;
  ICODES(2) = 7;
  IHOUTS(2) = 3;
  INUM1S(2) = 1;
  RECMONPS(3) = "inflow";
  SHYD(1, 3) = 12345.678f;
  SHYD(2, 3) = 0.5f;
  // A forecast switched on that simulated no day writes no forecast line.
  FORECAST_ACTIVE_FLAG = 1;
  FCST_DAY_COUNT = 0;
  // Septic systems: HRU 1 did not fail, HRU 3 failed after 1.25 years.
  ISEP_OPT(1) = 1;
  ISEP_OPT(3) = 2;
  FAILYR(3) = 1.25f;
  WRITEAA();
  EXPECT_EQ(PRINTED_YEARS, 3.0f);
  EXPECT_EQ(IRN(1), 1);
  EXPECT_EQ(YLDN(1, 2), 3000.0f);
  EXPECT_EQ(BIO_AAHV(1, 2), 200.0f);
  EXPECT_EQ(YLDN(1, 3), 0.0f);
  EXPECT_EQ(WSHD_AAMON(2, 1), 113.0f / (113.0f / 29.0f));
  EXPECT_EQ(WSHDAAO(1), 500.0f);
  EXPECT_EQ(WSHDAAO(11), 2.0f);            // t/ha
  EXPECT_EQ(WSHDAAO(20), 1000.0f / 500.0f);  // mm
  EXPECT_EQ(HRUAAO(4, 1), 2.0f);
  EXPECT_EQ(WSHD_SEPTIC_NO3, 0.0f);  // cleared after the summary read it
  const std::string blank10(10, ' ');
  EXPECT_EQ(file("hyd.out"),
            "       1        2        1        0        0     1010 " + blank10 + " " + blank10 +
                "   0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"
                "  0.0000E+00  0.0000E+00\n"
                "       7        3        1        0        0        0 inflow     " + blank10 +
                "   0.1235E+05  0.5000E+00  0.0000E+00  0.0000E+00  0.0000E+00  0.0000E+00"
                "  0.0000E+00  0.0000E+00\n");
  EXPECT_EQ(file("okav.qst"), "");
  EXPECT_EQ(file("septic.out"),
            std::string(20, ' ') + "Year the first failure occured\n\n  HRU Failyr\n"
                                   "    1No Fail\n    3  1.250\n");
}

// A forecast in the pass: the watershed's sums stop at the forecast start
// and are averaged over the printed years before it.
TEST_F(PeriodTest, WatershedAveragesStopAtTheForecastStart) {
  if (IsSkipped()) return;
  YEARS_TOTAL = 2;
  BEGIN_DAY = 1;
  END_DAY = 365;
  FORECAST_ACTIVE_FLAG = 1;
  FCST_DAY_COUNT = 73;  // a fifth of the last year
  PASS_INDEX = 2;
  FCSTAAO(1) = 123.456f;
  FCSTAAO(16) = -0.5f;
  WSHDAAO(1) = 1800.0f;
  HRUAAO(1, 1) = 1800.0f;
  WRITEAA();
  EXPECT_EQ(PRINTED_YEARS, 2.0f);
  EXPECT_EQ(HRUAAO(1, 1), 900.0f);
  EXPECT_EQ(WSHDAAO(1), 1800.0f / (2.0f - 73.0f / 365.0f));
  // The forecast line of the pass: its number and the forecast days' sums.
  std::string qst = "   2   0.123456E+03";
  for (int k = 2; k <= 15; ++k) qst += "   0.000000E+00";
  qst += "  -0.500000E+00\n";
  EXPECT_EQ(file("okav.qst"), qst);
  // A forecast over every printed day leaves the empty totals as they are.
  YEARS_TOTAL = 1;
  FCST_DAY_COUNT = 365;
  WSHDAAO.fill(0.0f);
  WRITEAA();
  EXPECT_EQ(WSHDAAO(1), 0.0f);
}

}  // namespace

// ---- Whole runs of the sample watershed ----

class SamplePeriodsTest : public ::testing::Test {
 public:
  struct Row {
    int period;
    std::vector<double> v;  // the 19 values
  };

 protected:
  // Runs a copy of the sample with the print frequency given.
  void run(int print_frequency) {
#ifndef OKAV_CHECKED
    GTEST_SKIP() << "the fixed start-up clock exists in checked builds only";
#else
    status_ = run_in(dir_, print_frequency);
#endif
  }

#ifdef OKAV_CHECKED
  // Runs the sample in `dir` with the print frequency given, after
  // `prepare` (when given) has changed the copy; the exit status.
  static int run_in(okav_test::ScratchDir& dir, int print_frequency,
                    void (*prepare)(const std::filesystem::path&) = nullptr) {
    namespace fs = std::filesystem;
    dir.copy(OKAV_EXAMPLES, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    if (prepare != nullptr) prepare(dir.path());
    std::string cio = okav_test::slurp_file(dir / "file.cio");
    const auto at = cio.find("| print frequency");
    EXPECT_NE(at, std::string::npos);
    if (at == std::string::npos) return -1;
    const auto start = cio.rfind('\n', at) + 1;
    cio.replace(start, 16, std::string(15, ' ') + std::to_string(print_frequency));
    std::ofstream(dir / "file.cio", std::ios::binary) << cio;
    dir.enter();
    reset_state();
    fixed_start_clock = okav_test::kFixedClock;
    testing::internal::CaptureStdout();
    const int status = MAIN__();
    testing::internal::GetCapturedStdout();
    fixed_start_clock = nullptr;
    reset_state();
    return status;
  }
#endif

  // The watershed rows of each yearly page of output.std.
  std::vector<std::vector<Row>> pages() {
    std::vector<std::vector<Row>> out;
    std::istringstream in(okav_test::slurp_file(dir_ / "output.std"));
    std::string l;
    while (std::getline(in, l)) {
      if (l.rfind("Annual Summary for Watershed in year ", 0) == 0) {
        out.emplace_back();
        continue;
      }
      if (out.empty() || l.size() != 158 || l.find("TILENO3") != std::string::npos ||
          l.find("(mm)") != std::string::npos)
        continue;
      Row r;
      r.period = std::stoi(l.substr(0, 5));
      for (int i = 0; i < 19; ++i) {
        const size_t col = 5 + 8 * static_cast<size_t>(i) + (i >= 15 ? 1 : 0);
        r.v.push_back(std::stod(l.substr(col, 8)));
      }
      out.back().push_back(r);
    }
    return out;
  }

  okav_test::ScratchDir dir_{"sample_periods"};
  int status_ = -1;
};

constexpr int kSoilWater = 6;  // the soil-water column among the 19 values

// Each group of rows adds up to the row that closes it, within the printed
// rounding; the soil water is the last row's.
void expect_sum(const std::vector<SamplePeriodsTest::Row>& parts,
                const SamplePeriodsTest::Row& total) {
  ASSERT_FALSE(parts.empty());
  for (int i = 0; i < 19; ++i) {
    if (i == kSoilWater) {
      EXPECT_EQ(total.v[i], parts.back().v[i]) << total.period;
      continue;
    }
    double s = 0.0;
    for (const auto& p : parts) s += p.v[i];
    EXPECT_NEAR(total.v[i], s, 0.005 * static_cast<double>(parts.size() + 1))
        << "row " << total.period << " column " << i;
  }
}

TEST_F(SamplePeriodsTest, MonthlyRowsAddUpToTheYear) {
  run(0);
  if (IsSkipped()) return;
  ASSERT_EQ(status_, 0);
  const auto p = pages();
  ASSERT_EQ(p.size(), 3u);
  double rain = 0.0;
  for (size_t y = 0; y < p.size(); ++y) {
    ASSERT_EQ(p[y].size(), 13u) << "year " << y + 1;
    for (int m = 0; m < 12; ++m) EXPECT_EQ(p[y][m].period, m + 1);
    EXPECT_EQ(p[y][12].period, 2001 + static_cast<int>(y));
    expect_sum({p[y].begin(), p[y].begin() + 12}, p[y][12]);
    rain += p[y][12].v[0];
  }
  EXPECT_GT(rain, 0.0);
}

TEST_F(SamplePeriodsTest, DailyRowsAddUpToTheirMonth) {
  run(1);
  if (IsSkipped()) return;
  ASSERT_EQ(status_, 0);
  const auto p = pages();
  ASSERT_EQ(p.size(), 3u);
  for (size_t y = 0; y < p.size(); ++y) {
    std::vector<Row> days, months;
    int day = 0;
    for (const Row& r : p[y]) {
      if (r.period > 366) {  // the yearly row
        EXPECT_EQ(months.size(), 12u);
        expect_sum(months, r);
      } else if (r.period == day + 1) {  // the next day
        day = r.period;
        days.push_back(r);
      } else {  // a month's row after its last day
        EXPECT_EQ(r.period, static_cast<int>(months.size()) + 1);
        expect_sum(days, r);
        months.push_back(r);
        days.clear();
      }
    }
    EXPECT_EQ(day, 365) << "year " << y + 1;
    EXPECT_TRUE(days.empty());
  }
}

#ifdef OKAV_CHECKED
namespace {

// The reach sediment records of output.sed: reach number and period field,
// with the suspended-solids column, in file order.
struct SedimentRecord {
  int reach;
  std::string period;
  std::string tss;
};

std::vector<SedimentRecord> sediment_records(const std::filesystem::path& file) {
  std::vector<SedimentRecord> out;
  std::istringstream in(okav_test::slurp_file(file));
  std::string l;
  while (std::getline(in, l)) {
    if (l.rfind("REACH ", 0) != 0 || l.size() != 265) continue;
    out.push_back({std::stoi(l.substr(6, 4)), l.substr(20, 5), l.substr(253, 12)});
  }
  return out;
}

// The HRU records of output.hru with all 78 values: HRU number, period
// field, and the values of columns 20 (all lateral flow) and 78 (lateral
// flow less what ponds and wetlands captured), in file order.
struct HruRecord {
  int hru;
  std::string period;
  double latq, latq_left;
};

std::vector<HruRecord> hru_records(const std::filesystem::path& file) {
  std::vector<HruRecord> out;
  std::istringstream in(okav_test::slurp_file(file));
  std::string l;
  while (std::getline(in, l)) {
    if (l.size() != 826 || l.find_first_not_of(" 0123456789", 29) != 34) continue;
    out.push_back({std::stoi(l.substr(4, 5)), l.substr(29, 5), std::stod(l.substr(234, 10)),
                   std::stod(l.substr(816, 10))});
  }
  return out;
}

}  // namespace

// Gives every HRU of subbasin 2 a pond draining 40 % and a wetland draining
// 30 % of its area: they capture more lateral flow than they leave.
static void add_ponds_and_wetlands(const std::filesystem::path& dir) {
  const std::pair<const char*, const char*> values[] = {
      {"PND_FR", "0.400"},   {"PND_PSA", "2.000"},  {"PND_PVOL", "3.000"},
      {"PND_ESA", "4.000"},  {"PND_EVOL", "6.000"}, {"PND_VOL", "2.000"},
      {"PND_K", "0.500"},    {"WET_FR", "0.300"},   {"WET_NSA", "1.000"},
      {"WET_NVOL", "1.000"}, {"WET_MXSA", "2.000"}, {"WET_MXVOL", "3.000"},
      {"WET_VOL", "1.000"}};
  const std::filesystem::path file = dir / "sub2.pnd";
  std::istringstream in(okav_test::slurp_file(file));
  std::string out, l;
  while (std::getline(in, l)) {
    for (const auto& [item, value] : values)
      if (l.find(std::string("| ") + item + ":") != std::string::npos)
        l = std::string(16 - std::string(value).size(), ' ') + value + l.substr(16);
    out += l + "\n";
  }
  std::filesystem::remove(file);
  std::ofstream(file, std::ios::binary) << out;
}
#endif

// An HRU's lateral flow reaching the channel, after its pond's and
// wetland's capture: never negative, and the month prints the sum of the
// days.
TEST_F(SamplePeriodsTest, LateralFlowLeftByPondsAddsUpToTheMonth) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the fixed start-up clock exists in checked builds only";
#else
  status_ = run_in(dir_, 0, add_ponds_and_wetlands);
  ASSERT_EQ(status_, 0);
  okav_test::ScratchDir daily("sample_periods");
  ASSERT_EQ(run_in(daily, 1, add_ponds_and_wetlands), 0);
  // Daily sums by HRU, year and month (the sample's years have 365 days).
  static constexpr int month_end[] = {31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
  std::map<std::tuple<int, int, int>, std::pair<double, int>> days;
  std::map<int, int> year, last_day;
  for (const auto& r : hru_records(daily / "output.hru")) {
    const int day = std::stoi(r.period);
    if (day <= last_day[r.hru]) ++year[r.hru];
    last_day[r.hru] = day;
    const int month = static_cast<int>(std::lower_bound(std::begin(month_end), std::end(month_end), day) -
                                       std::begin(month_end)) + 1;
    auto& d = days[{r.hru, year[r.hru], month}];
    d.first += r.latq_left;
    d.second += 1;
    // The captures are out of the day's lateral flow once: never below 0.
    EXPECT_GE(r.latq_left, 0.0) << "HRU " << r.hru << " day " << day;
  }
  std::map<int, int> month_year, last_month;
  int months = 0;
  for (const auto& r : hru_records(dir_ / "output.hru")) {
    const int month = std::stoi(r.period);
    if (month > 12) continue;  // a yearly record
    if (month <= last_month[r.hru]) ++month_year[r.hru];
    last_month[r.hru] = month;
    const auto it = days.find({r.hru, month_year[r.hru], month});
    ASSERT_NE(it, days.end()) << "HRU " << r.hru << " month " << month;
    EXPECT_NEAR(r.latq_left, it->second.first, 0.0005 * (it->second.second + 1))
        << "HRU " << r.hru << " year " << month_year[r.hru] + 1 << " month " << month;
    ++months;
  }
  EXPECT_EQ(months, 3 * 12 * static_cast<int>(last_day.size()));
#endif
}

// The yearly and average-annual suspended solids are the same under monthly
// and yearly printing, and each year's value is the mean of the daily values
// that daily printing shows; the average annual is the mean of the years.
TEST_F(SamplePeriodsTest, SuspendedSolidsOfTheYearWhateverThePrintFrequency) {
  run(0);
  if (IsSkipped()) return;
  ASSERT_EQ(status_, 0);
#ifdef OKAV_CHECKED
  okav_test::ScratchDir yearly("sample_periods"), daily("sample_periods");
  ASSERT_EQ(run_in(yearly, 2), 0);
  ASSERT_EQ(run_in(daily, 1), 0);

  // Yearly ("2001") and average-annual ("  3.0") records by reach and period.
  auto long_periods = [](const std::vector<SedimentRecord>& r) {
    std::map<std::pair<int, std::string>, std::string> out;
    for (const auto& x : r)
      if (x.period.find('.') != std::string::npos || std::stoi(x.period) > 366)
        out[{x.reach, x.period}] = x.tss;
    return out;
  };
  const auto monthly = long_periods(sediment_records(dir_ / "output.sed"));
  EXPECT_EQ(monthly, long_periods(sediment_records(yearly / "output.sed")));

  // Each reach's daily values, year by year.
  std::map<int, std::vector<std::vector<double>>> days;
  std::map<int, int> last_day;
  for (const auto& x : sediment_records(daily / "output.sed")) {
    const int day = std::stoi(x.period);
    auto& years = days[x.reach];
    if (years.empty() || day <= last_day[x.reach]) years.emplace_back();
    last_day[x.reach] = day;
    years.back().push_back(std::stod(x.tss));
  }
  ASSERT_FALSE(days.empty());
  double largest = 0.0;
  for (const auto& [reach, years] : days) {
    ASSERT_EQ(years.size(), 3u) << "reach " << reach;
    double years_sum = 0.0;
    for (std::size_t y = 0; y < years.size(); ++y) {
      double sum = 0.0;
      for (double v : years[y]) sum += v;
      const double mean = sum / static_cast<double>(years[y].size());
      const auto it = monthly.find({reach, std::to_string(2001 + y).insert(0, 1, ' ')});
      ASSERT_NE(it, monthly.end()) << "reach " << reach << " year " << y + 1;
      const double printed = std::stod(it->second);
      EXPECT_NEAR(printed, mean, 1.5e-3 * mean + 1e-9) << "reach " << reach << " year " << y + 1;
      years_sum += printed;
      largest = std::max(largest, printed);
    }
    const auto aa = monthly.find({reach, "  3.0"});
    ASSERT_NE(aa, monthly.end()) << "reach " << reach;
    EXPECT_NEAR(std::stod(aa->second), years_sum / 3.0, 1.5e-3 * years_sum / 3.0 + 1e-9)
        << "reach " << reach;
  }
  EXPECT_GT(largest, 1.0);  // the sample's reaches carry sediment
#endif
}
