// Subbasin records of every period: the daily record from the day's totals
// (loads per hectare of the subbasin), its dated form and binary copy, and
// the monthly, yearly and average-annual records from the period sums.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <fstream>
#include <map>
#include <tuple>
#include <sstream>
#include <vector>

#include "driver/main.hpp"

#include "io/output_units.hpp"
#include "land/summation/sub_record.hpp"
#include "output/record_writers.hpp"
#include "output_head_fixture.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class SubRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 2});
    dir_.enter();
    io::SUB_OUT_FILE.open_required("output.sub");
    io::SUB_BIN_FILE.open_required("outputb.sub");
    SUBBASIN_COUNT = 2;
    HRU_COUNT = 2;
    HRU_SUB(1) = 2;  // the commands run subbasin 2, then 1
    HRU_SUB(2) = 1;
    SUBGIS(1) = 1;
    SUBGIS(2) = 20002;
    SUB_KM(1) = 12.5f;
    SUB_KM(2) = 1.0f;
    WATERSHED_HA = 2000.0f;
    SUB_FR(1) = 0.5f;  // 1000 ha
    SUB_FR(2) = 0.05f;  // 100 ha
    select_all();
    CALENDAR_DAY = 7;
    CUR_MONTH = 1;
    CUR_YEAR = 2001;
    NOT_LEAP_YEAR_FLAG = 1;
    DAILY_PRINT_FORCE_FLAG = 0;
    BINARY_OUTPUT_FLAG = 0;
  }
  void TearDown() override {
    io::close_output_units();
    set_fatal_throws(false);
    reset_state();
  }
  static void select_all() {
    for (int k = 1; k <= 22; ++k) IPDVAB(k) = k;
    SUB_OUT_COUNT = 22;
  }
  static void select(std::initializer_list<int> codes) {
    IPDVAB.fill(0);
    int n = 0;
    for (int c : codes) IPDVAB(++n) = c;
    SUB_OUT_COUNT = n;
  }
  std::string file(const std::string& name) {
    io::close_output_units();
    return okav_test::slurp_file(dir_ / name);
  }
  // The day totals of subbasin 1 that print k / 2 at code k (code 19: 0).
  static void day_totals_of_subbasin_one() {
    const int s = 1;
    SUB_SUBP(s) = 0.5f;
    SUB_SNOM(s) = 1.0f;
    SUB_PET(s) = 1.5f;
    SUB_ETDAY(s) = 2.0f;
    SUB_SW(s) = 2.5f;
    SUB_SEP(s) = 3.0f;
    SUB_QD(s) = 3.5f;
    SUB_GWQ(s) = 4.0f;
    SUB_WYLD(s) = 4.5f;
    SUB_SEDY(s) = 5000.0f;  // t over 1000 ha
    SUB_YORGN(s) = 5.5f;
    SUB_YORGP(s) = 6.0f;
    SUB_NO3(s) = 6.5f;
    SUB_SOLP(s) = 7.0f;
    SUB_SEDPA(s) = 3.5f;
    SUB_SEDPS(s) = 4.0f;
    SUB_LATQ(s) = 8.0f;
    SUB_LATNO3(s) = 8.5f;
    SUB_GWNO3(s) = 9.0f;
    SUB_CHL(s) = 0.0f;
    SUB_CBOD(s) = 10000.0f;  // kg over 1000 ha
    SUB_DOX(s) = 10500.0f;
    SUB_TILENO3(s) = 11.0f;
  }

  okav_test::ScratchDir dir_{"sub_records"};
};

constexpr const char* kDailyValues =
    " 0.500E+00 0.100E+01 0.150E+01 0.200E+01 0.250E+01 0.300E+01 0.350E+01 0.400E+01"
    " 0.450E+01 0.500E+01 0.550E+01 0.600E+01 0.650E+01 0.700E+01 0.750E+01 0.800E+01"
    " 0.850E+01 0.900E+01 .00000E+00 0.100E+02 0.105E+02 0.110E+02";

// Plain and dated daily records with all 22 values; the records of a day
// follow the order of the subbasin commands.
TEST_F(SubRecordTest, DailyRecordsOfTheDay) {
  day_totals_of_subbasin_one();
  SUB_SEDY(2) = 50.0f;  // t over 100 ha
  CUR_HRU = 1;          // subbasin 2 first
  SUBDAY();
  CUR_HRU = 2;
  SUBDAY();
  DAILY_PRINT_FORCE_FLAG = 1;
  CALENDAR_DAY = 60;
  CUR_MONTH = 2;
  CUR_YEAR = 2004;
  NOT_LEAP_YEAR_FLAG = 0;
  SUBDAY();
  std::vector<std::string> l;
  std::string all = file("output.sub"), cur;
  for (char c : all) {
    if (c == '\n') {
      l.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 34), "BIGSUB   2    20002    7 .1000E+01");
  EXPECT_EQ(l[0].substr(34 + 90, 10), " 0.500E+00");  // 50 t over 100 ha
  EXPECT_EQ(l[1], std::string("BIGSUB   1        1    7 .1250E+02") + kDailyValues);
  EXPECT_EQ(l[1].size(), 255u);
  EXPECT_EQ(l[2], std::string("BIGSUB   1        1  2 29 2004  .1250E+02") + kDailyValues);
}

// A subbasin without area prints zeros in its per-hectare columns.
TEST_F(SubRecordTest, SubbasinWithoutArea) {
  SUB_FR(1) = 0.0f;
  SUB_SEDY(1) = 50.0f;
  SUB_CBOD(1) = 3.0f;
  SUB_SUBP(1) = 2.0f;
  select({10, 20, 1});
  CUR_HRU = 2;
  SUBDAY();
  EXPECT_EQ(file("output.sub"), "BIGSUB   1        1    7 .1250E+02 0.000E+00 0.000E+00 0.200E+01\n");
}

// Selections: the i-th value takes the i-th field whatever its code.
TEST_F(SubRecordTest, SelectionsOfEveryPeriod) {
  day_totals_of_subbasin_one();
  CUR_HRU = 2;
  select({19, 1});
  SUBDAY();
  select({9, 1});
  RECORD_MONTH = 7;
  SUBMONO(4, 1) = 18.25f;
  SUBMONO(1, 1) = 85.25f;
  SUBMON();
  select({22, 5});
  SUBYRO(18, 1) = 1.5f;
  SUBYR();
  select({1});
  SUBAAO(1, 1) = 950.0f;
  SUBAA(9.5f);
  SUBAA(100.0f);
  EXPECT_EQ(file("output.sub"),
            "BIGSUB   1        1    7 .1250E+02 0.000E+00 0.500E+00\n"
            "BIGSUB   1        1    7 .1250E+02    18.250    85.250\n"
            "BIGSUB   2    20002    7 .1000E+01     0.000     0.000\n"
            "BIGSUB   1        1 2001 .1250E+02     1.500     2.500\n"
            "BIGSUB   2    20002 2001 .1000E+01     0.000     0.000\n"
            "BIGSUB   1        1  9.5 .1250E+02   950.000\n"
            "BIGSUB   2    20002  9.5 .1000E+01     0.000\n"
            "BIGSUB   1        1 100. .1250E+02   950.000\n"  // 100 years: no decimal
            "BIGSUB   2    20002 100. .1000E+01     0.000\n");
}

// Monthly, yearly and average-annual records with every value: F10.3 for
// 1-18, zeros in 19-21, the soil water as the state of the last day.
TEST_F(SubRecordTest, PeriodRecordsWithEveryValue) {
  for (int k = 1; k <= 18; ++k) SUBMONO(k, 1) = static_cast<float>(k);
  SUB_SW(1) = 100.0f;
  RECORD_MONTH = 3;
  SUBMON();
  const std::string all = file("output.sub");
  const std::string first = all.substr(0, all.find('\n'));
  EXPECT_EQ(first,
            "BIGSUB   1        1    3 .1250E+02     1.000     2.000     5.000     6.000   100.000"
            "    13.000     3.000    12.000     4.000     7.000     8.000     9.000    10.000"
            "    11.000    14.000    15.000    16.000    17.000 .00000E+00 0.000E+00 0.000E+00"
            " 0.180E+02");
  EXPECT_EQ(first.size(), 255u);
}

// outputb.sub: subbasin, GIS code, day of year, area and the values, framed
// by the record length; the dated text form still gives the day of year,
// and a text switch of 2 leaves only the binary record.
TEST_F(SubRecordTest, BinaryRecords) {
  BINARY_OUTPUT_FLAG = 1;
  select({1, 9});
  SUB_SUBP(1) = 3.0f;
  SUB_WYLD(1) = 0.25f;
  CUR_HRU = 2;
  DAILY_PRINT_FORCE_FLAG = 1;
  CALENDAR_DAY = 60;
  CUR_MONTH = 2;
  NOT_LEAP_YEAR_FLAG = 0;
  SUBDAY();
  DAILY_PRINT_FORCE_FLAG = 2;
  SUBDAY();
  EXPECT_EQ(file("output.sub").size(), 62u);
  const std::string b = file("outputb.sub");
  ASSERT_EQ(b.size(), 2u * (8u + 24u));
  auto i32 = [&](std::size_t at) {
    std::int32_t v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  };
  auto f32 = [&](std::size_t at) {
    float v;
    std::memcpy(&v, b.data() + at, 4);
    return v;
  };
  for (std::size_t r = 0; r < 2; ++r) {
    const std::size_t o = r * 32;
    EXPECT_EQ(i32(o), 24);
    EXPECT_EQ(i32(o + 4), 1);
    EXPECT_EQ(i32(o + 8), 1);
    EXPECT_EQ(i32(o + 12), 60);
    EXPECT_EQ(f32(o + 16), 12.5f);
    EXPECT_EQ(f32(o + 20), 3.0f);
    EXPECT_EQ(f32(o + 24), 0.25f);
    EXPECT_EQ(i32(o + 28), 24);
  }
}

}  // namespace

// ---- Whole runs of the sample watershed ----

namespace {

#ifdef OKAV_CHECKED
// Runs a copy of the sample with file.cio lines set to values (the first
// field of each line given) and reads the records it wrote.
class SampleSubRecordsTest : public ::testing::Test {
 protected:
  void run(okav_test::ScratchDir& dir_, std::initializer_list<std::pair<int, int>> settings) {
    dir_.copy_sample();
    std::string cio = okav_test::slurp_file(dir_ / "file.cio");
    for (const auto& [line, value] : settings) {
      std::size_t at = 0;
      for (int l = 1; l < line; ++l) at = cio.find('\n', at) + 1;
      cio.replace(at, 16, std::string(15, ' ') + std::to_string(value));
    }
    std::ofstream(dir_ / "file.cio", std::ios::binary) << cio;
    dir_.enter();
    reset_state();
    fixed_start_clock = okav_test::kFixedClock;
    testing::internal::CaptureStdout();
    status_ = MAIN__();
    testing::internal::GetCapturedStdout();
    fixed_start_clock = nullptr;
    reset_state();
  }
  static std::vector<std::string> records(okav_test::ScratchDir& dir_, const std::string& name,
                                          const std::string& prefix) {
    std::vector<std::string> out;
    std::istringstream in(okav_test::slurp_file(dir_ / name));
    std::string l;
    while (std::getline(in, l))
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
  okav_test::ScratchDir one_{"sample_sub_records"};
  okav_test::ScratchDir two_{"sample_sub_records"};
  int status_ = -1;
};

// Monthly printing: each subbasin's monthly precipitation is its HRUs'
// monthly precipitation weighted by their share of the subbasin's area.
TEST_F(SampleSubRecordsTest, MonthlyPrecipitationOfTheHrus) {
  run(one_, {});
  ASSERT_EQ(status_, 0);
  const auto subs = records(one_, "output.sub", "BIGSUB");
  // The HRU records: an HRU number in columns 5-9, a month, year or printed
  // years in 31-34.
  std::vector<std::string> hrus;
  for (const std::string& l : records(one_, "output.hru", "")) {
    if (l.size() >= 54 && l.rfind("LULC", 0) != 0 && std::isdigit(static_cast<unsigned char>(l[8])))
      hrus.push_back(l);
  }
  ASSERT_FALSE(subs.empty());
  // Records of one subbasin and period are told apart by their occurrence
  // (the year they belong to); the average-annual ones are left out.
  std::map<std::tuple<int, int, int>, std::pair<double, int>> hru_rain;  // weighted sum, HRUs
  std::map<std::pair<int, int>, int> seen;                              // (HRU, period)
  std::map<int, double> hru_km;
  for (const std::string& r : hrus) {
    if (r.substr(30, 4).find('.') != std::string::npos) continue;
    const int j = std::stoi(r.substr(4, 5));
    const int period = std::stoi(r.substr(30, 4));
    const int k = seen[{j, period}]++;
    auto& [sum, n] = hru_rain[{std::stoi(r.substr(19, 5)), period, k}];
    sum += std::stod(r.substr(34, 10)) * std::stod(r.substr(44, 10));
    ++n;
  }
  std::map<std::pair<int, int>, int> sub_seen;
  int checked = 0;
  for (const std::string& s : subs) {
    if (s.substr(20, 4).find('.') != std::string::npos) continue;
    const int sub = std::stoi(s.substr(6, 4));
    const int period = std::stoi(s.substr(20, 4));
    const int k = sub_seen[{sub, period}]++;
    const double sub_km = std::stod(s.substr(24, 10));
    const auto it = hru_rain.find({sub, period, k});
    ASSERT_NE(it, hru_rain.end()) << s;
    // The printed depths carry three decimals, the printed areas four
    // significant digits (each area within 5e-4 of its value).
    const double weighted = it->second.first / sub_km;
    EXPECT_NEAR(std::stod(s.substr(34, 10)), weighted,
                0.001 * (it->second.second + 1) + 1.0e-3 * weighted)
        << s;
    ++checked;
  }
  EXPECT_EQ(checked, 3 * 13 * 3);  // three subbasins, 12 months and the year, three years
}

// Two passes append both passes' subbasin records to output.sub.
TEST_F(SampleSubRecordsTest, TwoPassesWriteBothSets) {
  run(two_, {{55, 1}});
  ASSERT_EQ(status_, 0);
  const auto two = records(two_, "output.sub", "BIGSUB");
  run(one_, {});
  ASSERT_EQ(status_, 0);
  const auto one = records(one_, "output.sub", "BIGSUB");
  ASSERT_FALSE(one.empty());
  ASSERT_EQ(two.size(), 2 * one.size());
  // The first pass is the single run; the second repeats its records'
  // subbasins and areas after it (its years follow the first pass's).
  for (std::size_t i = 0; i < one.size(); ++i) {
    EXPECT_EQ(two[i], one[i]);
    EXPECT_EQ(two[one.size() + i].substr(0, 20), one[i].substr(0, 20));
    EXPECT_EQ(two[one.size() + i].substr(24, 10), one[i].substr(24, 10));
  }
}
#endif

}  // namespace
