// HRU records of every period: the line layout (identifiers, period field,
// area, the 78 positional value fields, the closing year), the daily values
// and their files by run variant and pass, the binary copy, the monthly,
// yearly and average-annual means, and the soil water by depth of carbon
// model 2.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/summation/hru_record.hpp"
#include "output/record_writers.hpp"
#include "state/modparm.hpp"
#include "output_head_fixture.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class HruRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .subbasin = 1, .layer = 4, .plant_db = 3});
    dir_.enter();
    io::HRU_OUT_FILE.open_required("output.hru");
    io::HRU2_OUT_FILE.open_required("output2.hru");
    io::HRU_BIN_FILE.open_required("outputb.hru");
    HRU_COUNT = 2;
    for (int j = 1; j <= 2; ++j) {
      SUBNUM(j) = "00001";
      HRUNO(j) = j == 1 ? "0001" : "0002";
      HRU_SUB(j) = 1;
      NMGT(j) = 3;
      HRU_KM(j) = 2.5f;
      HRU_HA(j) = 250.0f;
      HRUGIS(j) = 1001;
    }
    CPNM(2) = "CORN";
    IDPLT(1) = 2;
    select_all_values();
    IPDHRU(1) = 1;
    IPDHRU(2) = 2;
    HRU_PRINT_COUNT = 2;
    mark_printed_hrus();
    PASS_INDEX = 1;
    RUN_VARIANT_OPTION = 0;
    DAILY_PRINT_FORCE_FLAG = 0;
    BINARY_OUTPUT_FLAG = 0;
    CUR_YEAR = 2001;
    NOT_LEAP_YEAR_FLAG = 1;
    CALENDAR_DAY = 365;
    CUR_MONTH = 12;
  }
  void TearDown() override {
    io::close_output_units();
    set_fatal_throws(false);
    reset_state();
  }
  static void select_all_values() {
    for (int k = 1; k <= 78; ++k) IPDVAS(k) = k;
    HRU_OUT_COUNT = 78;
  }
  static void select(std::initializer_list<int> codes) {
    int n = 0;
    for (int c : codes) IPDVAS(++n) = c;
    HRU_OUT_COUNT = n;
  }
  std::string file(const std::string& name) {
    io::close_output_units();
    return okav_test::slurp_file(dir_ / name);
  }
  std::vector<std::string> lines(const std::string& name) {
    std::vector<std::string> out;
    std::string all = file(name), l;
    for (char c : all) {
      if (c == '\n') {
        out.push_back(l);
        l.clear();
      } else {
        l += c;
      }
    }
    return out;
  }

  okav_test::ScratchDir dir_{"hru_records"};
};

// The value fields of a line with values k + 0.125 at code k, written by
// hand: 66 F10.3 fields, 67 and 68 after a blank each in E10.5, 69-76 in
// E10.3, 77 and 78 in F10.3.
std::string all_value_fields() {
  std::string s;
  for (int k = 1; k <= 66; ++k) {
    const std::string v = std::to_string(k) + ".125";
    s += std::string(10 - v.size(), ' ') + v;
  }
  s += " .67125E+02 .68125E+02";
  s += " 0.691E+02 0.701E+02 0.711E+02 0.721E+02 0.731E+02 0.741E+02 0.751E+02 0.761E+02";
  s += "    77.125    78.125";
  return s;
}

HruValues numbered_values() {
  HruValues v{};
  for (int k = 1; k <= 78; ++k) v[static_cast<std::size_t>(k)] = static_cast<float>(k) + 0.125f;
  return v;
}

constexpr const char* kHru2 = "NOCR    2 000010002    1    3";  // columns 1-29
constexpr const char* kHru1 = "CORN    1 000010001    1    3";

TEST_F(HruRecordTest, LinesOfEveryPeriodForm) {
  const HruValues v = numbered_values();
  std::string line;

  // Day of the year 365 and 2.5 km2 run together in columns 31-44.
  HruPeriod day;
  day.number = 365;
  hru_record_line(line, 2, day, v, false);
  EXPECT_EQ(line, std::string(kHru2) + "  365 .2500E+01" + all_value_fields());
  EXPECT_EQ(line.size(), 826u);
  EXPECT_EQ(line.substr(30, 14), " 365 .2500E+01");
  EXPECT_EQ(line[704], ' ');
  EXPECT_EQ(line[715], ' ');

  HruPeriod dated;
  dated.form = HruPeriod::Dated;
  dated.month = 2;
  dated.day = 29;
  dated.year = 2004;
  hru_record_line(line, 1, dated, v, false);
  EXPECT_EQ(line, std::string(kHru1) + "  2 29 2004  .2500E+01" + all_value_fields());
  EXPECT_EQ(line.size(), 833u);

  // Printed years and the closing year after the last value.
  HruPeriod years;
  years.form = HruPeriod::Years;
  years.years = 3.0f;
  hru_record_line(line, 2, years, v, true);
  EXPECT_EQ(line, std::string(kHru2) + "  3.0 .2500E+01" + all_value_fields() + " 2001");
  EXPECT_EQ(line.size(), 831u);
  // A run of 100 years or more drops the decimal, of 1000 the point: the
  // period keeps its four columns.
  years.years = 100.0f;
  hru_record_line(line, 2, years, v, false);
  EXPECT_EQ(line.substr(29, 6), " 100. ");
  years.years = 1000.0f;
  hru_record_line(line, 2, years, v, false);
  EXPECT_EQ(line.substr(29, 6), " 1000 ");
  years.years = 99.9f;
  hru_record_line(line, 2, years, v, false);
  EXPECT_EQ(line.substr(29, 6), " 99.9 ");

  // A selection takes the fields of its positions: 66 then 1 in F10.3.
  select({66, 1});
  HruPeriod month;
  month.number = 7;
  hru_record_line(line, 2, month, v, false);
  EXPECT_EQ(line, std::string(kHru2) + "    7 .2500E+01    66.125     1.125");
  // Three values with the closing year: values in 45-74, a blank, the year.
  select({67, 1, 2});
  hru_record_line(line, 2, month, v, true);
  EXPECT_EQ(line, std::string(kHru2) + "    7 .2500E+01    67.125     1.125     2.125 2001");
  EXPECT_EQ(line.substr(75, 4), "2001");
}

// A plain-number field holds below a million: a store the inputs let grow
// beyond (a deep aquifer fed by water use for decades) keeps its ten
// columns in E10.3, in the run of fields and alone, the others untouched.
TEST_F(HruRecordTest, ValuesTooWideForF103KeepTheirColumns) {
  HruValues v = numbered_values();
  v[1] = 999999.999f;  // rounds to 1000000.000: eleven columns
  v[2] = 8.3e7f;
  v[66] = -1.5e6f;
  v[77] = 2.0e38f;
  std::string line;
  HruPeriod day;
  day.number = 365;
  hru_record_line(line, 2, day, v, false);
  std::string expected = all_value_fields();
  expected.replace(0, 20, " 0.100E+07 0.830E+08");
  expected.replace(650, 10, "-0.150E+07");
  expected.replace(762, 10, " 0.200E+39");  // after 66 fields of 10 and two of 11
  EXPECT_EQ(line, std::string(kHru2) + "  365 .2500E+01" + expected);
  EXPECT_EQ(line.find('*'), std::string::npos);
  select({77, 2});  // the single-field path
  hru_record_line(line, 2, day, v, false);
  EXPECT_EQ(line, std::string(kHru2) + "  365 .2500E+01 0.200E+39 0.830E+08");
}

// The daily values from the HRU's day: the harvest yield is taken once, the
// lateral nitrate stands in codes 55 and 76, value 70 is 0, the lateral flow
// reaching the channel (78) is LATQ as the lag released it and the pond and
// wetland left it, their captures not taken a second time, and the lateral
// and tile flow from the profile (20, 74) are what the profile gave before
// the lag (the captures already in, not added again).
TEST_F(HruRecordTest, DailyValuesAndTheYieldOfTheDay) {
  select({66, 29, 55, 76, 60, 78, 64, 53, 70, 20, 74});
  CUR_HRU = 2;
  YIELD_DAY = 800.0f;
  SEDYLD(2) = 50.0f;  // t over 250 ha
  LATNO3(2) = 1.5f;
  STRSW(2) = 0.75f;
  LATQ(2) = 10.0f;
  PND_LATQ_CAPT_DAY = 2.0f;
  WET_LATQ_CAPT_DAY = 0.5f;
  LATQ_GEN_DAY = 14.0f;
  QTILE_DAY = 3.0f;
  QTILE_GEN_DAY = 4.25f;
  BIO_MS(2) = 1234.0f;
  SEDMINPA(2) = 0.25f;
  SEDMINPS(2) = 0.5f;
  HRUDAY();
  EXPECT_EQ(YIELD_DAY, 0.0f);
  HRUDAY();
  const auto l = lines("output.hru");
  ASSERT_EQ(l.size(), 2u);
  const std::string head = std::string(kHru2) + "  365 .2500E+01";
  EXPECT_EQ(l[0], head +
                      "     0.800     0.200     1.500     1.500     0.250    10.000     1.234"
                      "     0.750     0.000    14.000     4.250");
  EXPECT_EQ(l[1].substr(44, 10), "     0.000");
  // An HRU outside the print list gets no record and keeps its yield.
  IPDHRU(1) = 1;
  HRU_PRINT_COUNT = 1;
  mark_printed_hrus();
  io::HRU_OUT_FILE.open_required("output.hru");
  YIELD_DAY = 800.0f;
  HRUDAY();
  EXPECT_EQ(YIELD_DAY, 800.0f);
  EXPECT_EQ(file("output.hru"), "");
}

// The daily record by run variant, pass and the dated-form switch; the
// binary copy in pass 1 of run variant 0 only.
TEST_F(HruRecordTest, DailyFilesByVariantPassAndForm) {
  struct Case {
    int variant, pass, force;
    const char* first;   // the line's columns 30-44 in output.hru, "" for none
    const char* second;  // the same in output2.hru
    bool binary;
    bool year;
  };
  const Case cases[] = {
      {0, 1, 0, "  365 .2500E+01", "", true, false},
      {0, 1, 1, " 12 31 2001  .2500E+01", "", true, false},
      {0, 1, 2, "", "", true, false},
      {0, 2, 0, "", "", false, false},
      {1, 1, 1, "", "  365 .2500E+01", false, false},
      {1, 2, 0, "", "  365 .2500E+01", false, false},
      {2, 1, 0, "  365 .2500E+01", "", false, true},
      {2, 1, 1, " 12 31 2001  .2500E+01", "", false, true},
      {2, 1, 3, "", "", false, false},
      {2, 2, 0, "", "", false, false},
      {3, 1, 0, "", "", false, false},
  };
  select({1});
  CUR_HRU = 2;
  SUBP(2) = 12.5f;
  BINARY_OUTPUT_FLAG = 1;
  for (const Case& c : cases) {
    io::HRU_OUT_FILE.open_required("output.hru");
    io::HRU2_OUT_FILE.open_required("output2.hru");
    io::HRU_BIN_FILE.open_required("outputb.hru");
    RUN_VARIANT_OPTION = c.variant;
    PASS_INDEX = c.pass;
    DAILY_PRINT_FORCE_FLAG = c.force;
    HRUDAY();
    const std::string one = file("output.hru");
    const std::string two = file("output2.hru");
    const std::string bin = file("outputb.hru");
    auto expect = [&](const char* period) {
      if (*period == 0) return std::string();
      return std::string(kHru2).substr(0, 29) + period + "    12.500" + (c.year ? " 2001" : "") + "\n";
    };
    const std::string tag = std::to_string(c.variant) + "/" + std::to_string(c.pass) + "/" +
                            std::to_string(c.force);
    EXPECT_EQ(one, expect(c.first)) << tag;
    EXPECT_EQ(two, expect(c.second)) << tag;
    EXPECT_EQ(bin.size(), c.binary ? 36u : 0u) << tag;
  }
}

// outputb.hru: the record framed by its length, five integers, the area and
// the selected values.
TEST_F(HruRecordTest, BinaryRecordBytes) {
  select({66, 1});
  BINARY_OUTPUT_FLAG = 1;
  CUR_HRU = 2;
  SUBP(2) = 12.5f;
  YIELD_DAY = 800.0f;
  HRUDAY();
  const std::string b = file("outputb.hru");
  ASSERT_EQ(b.size(), 40u);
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
  EXPECT_EQ(i32(0), 32);
  EXPECT_EQ(i32(4), 2);
  EXPECT_EQ(i32(8), 1001);
  EXPECT_EQ(i32(12), 1);
  EXPECT_EQ(i32(16), 3);
  EXPECT_EQ(i32(20), 365);
  EXPECT_EQ(f32(24), 2.5f);
  EXPECT_EQ(f32(28), 0.8f);
  EXPECT_EQ(f32(32), 12.5f);
  EXPECT_EQ(i32(36), 32);
}

// The monthly means over the calendar length of the month, whatever part
// of it the run covered.
TEST_F(HruRecordTest, MonthlyMeansOverTheCalendarMonth) {
  struct Case {
    int month, not_leap, days;
  };
  const Case cases[] = {{2, 1, 28}, {2, 0, 29}, {4, 1, 30}, {7, 1, 31}, {1, 1, 31}};
  select({7, 23, 8, 66, 1});
  for (const Case& c : cases) {
    io::HRU_OUT_FILE.open_required("output.hru");
    RECORD_MONTH = c.month;
    NOT_LEAP_YEAR_FLAG = c.not_leap;
    PERIOD_DAY_COUNT = 12;  // a month the run entered on the 20th: not looked at
    HRUMONO(21, 2) = 10.0f * static_cast<float>(c.days);
    HRUMONO(20, 2) = 75.0f * static_cast<float>(c.days);
    HRUMONO(1, 2) = 85.25f;
    SOL_SW(2) = 123.0f;
    BIO_MS(2) = 5000.0f;
    RWT(2) = 0.2f;
    HVSTIADJ(2) = 0.5f;
    HRUMON();
    const auto l = lines("output.hru");
    ASSERT_EQ(l.size(), 2u);
    char period[5];
    std::snprintf(period, sizeof period, "%4d", c.month);
    EXPECT_EQ(l[1], std::string(kHru2) + " " + period +
                        " .2500E+01    10.000    75.000   123.000     2.000    85.250")
        << c.month;
  }
}

// Yearly means over the calendar year; the values of the year's plants.
TEST_F(HruRecordTest, YearlyRecordsOfAPartYear) {
  select({25, 64, 65, 66, 55, 76});
  IPDHRU(1) = 2;
  HRU_PRINT_COUNT = 1;
  mark_printed_hrus();
  HRUYRO(55, 2) = 20.0f * 184.0f;
  HRUYRO(38, 2) = 4.5f;
  HRUYRO(69, 2) = 4.5f;
  BIO_YRMS(2) = 7.5f;
  LAI_YRMX(2) = 3.25f;
  YLDANU(2) = 2.125f;
  HRUYR();
  EXPECT_EQ(file("output.hru"), std::string(kHru2) +
                                    " 2001 .2500E+01    10.082     7.500     3.250     2.125"
                                    "     4.500     4.500\n");
}

// Average-annual means over 365.4 days, to output2.hru in every pass of a
// two-pass run, with the closing year in run variant 2.
TEST_F(HruRecordTest, AverageAnnualRecords) {
  select({24, 66});
  HRUAAO(57, 1) = 3654.0f;
  YLDAA(1) = 1.5f;
  const float years = 3.0f;
  HRUAA(years);
  RUN_VARIANT_OPTION = 1;
  PASS_INDEX = 2;
  HRUAA(years);
  RUN_VARIANT_OPTION = 2;
  HRUAA(years);  // a later pass of variant 2: none
  PASS_INDEX = 1;
  CUR_YEAR = 2004;
  HRUAA(years);
  const std::string one = file("output.hru"), two = file("output2.hru");
  const std::string a = std::string(kHru1) + "  3.0 .2500E+01    10.000     1.500";
  const std::string b = std::string(kHru2) + "  3.0 .2500E+01     0.000     0.000";
  EXPECT_EQ(one, a + "\n" + b + "\n" + a + " 2004\n" + b + " 2004\n");
  EXPECT_EQ(two, a + "\n" + b + "\n");
}

// Monthly records by run variant and pass: the first pass of run variant 1
// writes to output2.hru, and no later pass writes any, whatever the variant.
TEST_F(HruRecordTest, MonthlyFilesByVariantAndPass) {
  struct Case {
    int variant, pass;
    std::size_t first, second;  // records in output.hru and output2.hru
  };
  const Case cases[] = {{0, 1, 2, 0}, {0, 2, 0, 0}, {1, 1, 0, 2}, {1, 2, 0, 0},
                        {2, 1, 2, 0}, {2, 2, 0, 0}, {3, 1, 0, 0}};
  select({1});
  RECORD_MONTH = 3;
  for (const Case& c : cases) {
    io::HRU_OUT_FILE.open_required("output.hru");
    io::HRU2_OUT_FILE.open_required("output2.hru");
    RUN_VARIANT_OPTION = c.variant;
    PASS_INDEX = c.pass;
    HRUMON();
    const std::string tag = std::to_string(c.variant) + "/" + std::to_string(c.pass);
    EXPECT_EQ(lines("output.hru").size(), c.first) << tag;
    EXPECT_EQ(lines("output2.hru").size(), c.second) << tag;
  }
}

// Soil water by depth: each layer's part of an interval holds its share of
// the layer's water; the interval's value is the thickness-weighted mean.
TEST_F(HruRecordTest, SoilWaterByDepthIntervals) {
  const int j = 1;
  SOL_NLY(j) = 3;
  const float z[] = {10.0f, 150.0f, 350.0f};
  const float water[] = {4.0f, 28.0f, 200.0f};  // SOL_ST + SOL_WPMM of each layer
  for (int l = 1; l <= 3; ++l) {
    SOL_Z(l, j) = z[l - 1];
    SOL_WPMM(l, j) = 1.0f;
    SOL_ST(l, j) = water[l - 1] - 1.0f;
    SOL_UL(l, j) = 2.0f * water[l - 1] - 1.0f;  // half saturated
    SOL_POR(l, j) = 0.5f;
  }
  SoilWaterByDepth d;
  soil_water_by_depth(j, d);
  EXPECT_EQ(d.soilwater[1], 4.0f);
  EXPECT_EQ(d.wfsc[1], 0.25f);
  // 10-100 mm: 90 of the 140 mm of layer 2.
  EXPECT_FLOAT_EQ(d.soilwater[2], 28.0f * 90.0f / 140.0f);
  // 100-200 mm: 50 mm of layer 2 (10 mm) and the first 50 mm of layer 3 (50 mm).
  EXPECT_FLOAT_EQ(d.soilwater[3], 30.0f);
  // The layer from 150 to 350 mm spans 200-300 (100 of its 200 mm) and ends
  // with 50 mm in 300-400.
  EXPECT_FLOAT_EQ(d.soilwater[4], 100.0f);
  EXPECT_FLOAT_EQ(d.soilwater[5], 50.0f);
  for (int k = 2; k <= 5; ++k) EXPECT_FLOAT_EQ(d.wfsc[static_cast<std::size_t>(k)], 0.25f) << k;
  for (int k = 6; k <= 11; ++k) {
    EXPECT_EQ(d.soilwater[static_cast<std::size_t>(k)], 0.0f) << k;
    EXPECT_EQ(d.wfsc[static_cast<std::size_t>(k)], 0.0f) << k;
  }

  // Two 50 mm parts holding 14 and 16 mm give 15. A layer without water at
  // saturation adds nothing to the porosity term.
  SOL_Z(2, j) = 150.0f;
  SOL_Z(3, j) = 250.0f;
  SOL_ST(2, j) = 14.0f * 140.0f / 50.0f - 1.0f;
  SOL_ST(3, j) = 32.0f - 1.0f;
  SOL_UL(3, j) = -1.0f;
  soil_water_by_depth(j, d);
  EXPECT_FLOAT_EQ(d.soilwater[3], 15.0f);
  // Layer 2's part is 0.7 saturated (14 of 20 mm), porosity 0.5, over half
  // of the interval.
  EXPECT_FLOAT_EQ(d.wfsc[3], 0.175f);

  // Only the surface layer: intervals 2-11 stay 0; a surface layer without
  // water at saturation gives 0.
  SOL_NLY(j) = 1;
  SOL_UL(1, j) = -1.0f;
  soil_water_by_depth(j, d);
  EXPECT_EQ(d.soilwater[1], 4.0f);
  EXPECT_EQ(d.wfsc[1], 0.0f);
  for (int k = 2; k <= 11; ++k) EXPECT_EQ(d.soilwater[static_cast<std::size_t>(k)], 0.0f);
}

// HRU 1's carbon lines follow its record in every pass, also when no record
// is written; other HRUs and other carbon models write none.
TEST_F(HruRecordTest, CarbonLinesOfHruOne) {
  io::CARBON_PROFILE_FILE.open_required("cokav_profile.txt");
  io::CARBON_DAILY_FILE.open_required("cokav_daily.txt");
  CARBON_OPTION = 2;
  DAY_OF_YEAR = 365;
  SOL_NLY(1) = 2;
  SOL_Z(1, 1) = 10.0f;
  SOL_Z(2, 1) = 110.0f;
  SOL_BD(1, 1) = 1.5f;
  SOL_BD(2, 1) = 1.0f;
  SOL_ROCK(2, 1) = 50.0f;
  SOL_LSC(2, 1) = 2.0f;
  SOL_HPC(2, 1) = 3.0f;
  SOL_NO3(1, 1) = 1.0f;
  SOL_NH3(2, 1) = 0.5f;
  SOL_ST(1, 1) = 3.0f;
  SOL_WPMM(1, 1) = 1.0f;
  SOL_UL(1, 1) = 7.0f;
  SOL_POR(1, 1) = 0.5f;
  BIO_MS(1) = 1000.0f;
  AET_DAY = 2.5f;
  PASS_INDEX = 2;  // a forecast pass: no record, the carbon lines still
  CUR_HRU = 1;
  HRUDAY();
  CUR_HRU = 2;
  HRUDAY();
  CARBON_OPTION = 0;
  CUR_HRU = 1;
  HRUDAY();
  EXPECT_EQ(file("output.hru"), "");
  const auto prof = lines("cokav_profile.txt");
  ASSERT_EQ(prof.size(), 2u);
  auto f16 = [](const char* s) { return std::string(16 - std::strlen(s), ' ') + s; };
  EXPECT_EQ(prof[0], "2001 365 1       1" + f16("150000.000") + f16("0.000") + f16("0.000") +
                         f16("0.000") + f16("0.000") + f16("0.000") + f16("0.000") + f16("0.000") +
                         f16("0.000") + f16("0.000") + f16("0.000") + f16("0.000") + f16("0.000") +
                         f16("0.000") + f16("0.000") + f16("1.000") + f16("0.000") + f16("0.000") +
                         f16("0.000"));
  EXPECT_EQ(prof[1].substr(0, 18 + 16 * 3), "2001 365 2       1" + f16("500000.000") +
                                                f16("5.000") + f16("0.000"));
  const auto daily = lines("cokav_daily.txt");
  ASSERT_EQ(daily.size(), 1u);
  EXPECT_EQ(daily[0].size(), 16u + 47u * 16u);
  EXPECT_EQ(daily[0].substr(0, 16), "2001 365       1");
  EXPECT_EQ(daily[0].substr(16 + 11 * 16, 16), f16("650000.000"));  // 12: soil mass
  EXPECT_EQ(daily[0].substr(16 + 19 * 16, 16), f16("420.000"));     // 20: plant carbon
  EXPECT_EQ(daily[0].substr(16 + 21 * 16, 16), f16("1.500"));       // 22: mineral N
  EXPECT_EQ(daily[0].substr(16 + 23 * 16, 16), f16("2.500"));       // 24: AET
  EXPECT_EQ(daily[0].substr(16 + 25 * 16, 16), f16("4.000"));       // 26: water 0-10 mm
  EXPECT_EQ(daily[0].substr(16 + 36 * 16, 16), f16("0.250"));       // 37: its porosity term
}

}  // namespace
