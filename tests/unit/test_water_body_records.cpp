// Water-body records (output.wtr) of every period, the pesticide lines of
// output.pst, the soil-layer lines of output.swr and the soil-nutrient lines
// of output.snu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/summation/water_body_record.hpp"
#include "output/output.hpp"
#include "output/record_writers.hpp"
#include "output_head_fixture.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class WaterBodyRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 3, .subbasin = 1, .layer = 12, .pest_use = 126});
    dir_.enter();
    io::WTR_OUT_FILE.open_required("output.wtr");
    io::PEST_OUT_FILE.open_required("output.pst");
    io::SOIL_WATER_FILE.open_required("output.swr");
    io::SOIL_NUTRIENT_FILE.open_required("output.snu");
    HRU_COUNT = 3;
    for (int j = 1; j <= 3; ++j) {
      SUBNUM(j) = "00001";
      HRUNO(j) = std::string("000") + static_cast<char>('0' + j);
      HRU_SUB(j) = 1;
      NMGT(j) = 3;
      HRU_KM(j) = 2.5f;
      HRU_HA(j) = 250.0f;
    }
    POTHOLE_PRINT_FLAG = 1;
    PESTICIDE_PRINT_FLAG = 1;
    CUR_YEAR = 2001;
    RECORD_MONTH = 7;
  }
  void TearDown() override {
    io::close_output_units();
    set_fatal_throws(false);
    reset_state();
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
  okav_test::ScratchDir dir_{"water_body_records"};
};

std::string f10(const char* s) { return std::string(10 - std::string(s).size(), ' ') + s; }

// A pond of exactly 1 m3 gives no concentrations; 2 kg of organic N in a
// wetland of 1000 m3 gives 2 mg/L. Fractions of 0.01 qualify, 0.0099 not;
// a pothole alone gets every column.
TEST_F(WaterBodyRecordTest, MonthlyRecordsOfTheWaterBodies) {
  PND_FR(1) = 0.01f;
  PND_FR(2) = 0.0099f;
  POT_FR(3) = 0.001f;
  for (int k = 1; k <= 21; ++k) WTRMON(k, 1) = static_cast<float>(k);
  PND_VOL(1) = 1.0f;
  PND_ORGN(1) = 5.0f;
  PND_SECI(1) = 0.5f;
  WET_VOL(1) = 1000.0f;
  WET_ORGN(1) = 2.0f;
  WET_NO3(1) = 0.5f;
  WET_NO3S(1) = 0.25f;
  WET_NO3G(1) = 0.25f;
  WET_SOLP(1) = 0.25f;
  WET_SOLPG(1) = 0.125f;
  WET_PSED(1) = 0.125f;
  HRUMONO(4, 1) = 1.5f;
  HRUMONO(15, 1) = 2.5f;
  HRUMONO(16, 1) = 3.5f;
  POT_VOL(3) = 12.5f;
  POTSA(3) = 0.75f;
  IMPNDMON();
  const auto l = lines("output.wtr");
  ASSERT_EQ(l.size(), 2u);
  const std::string expected =
      std::string("BARR    1 000010001    1    3    7") + f10("2.500") + f10("3.000") +
      f10("4.000") + f10("5.000") + f10("1.000") + f10("2.000") + f10("6.000") + f10("7.000") +
      "0.1000E+01" + f10("0.000") + f10("0.000") + f10("0.000") + f10("0.000") + f10("0.000") +
      f10("0.500") + f10("8.000") + f10("9.000") + f10("10.000") + f10("11.000") + f10("12.000") +
      f10("13.000") + f10("14.000") + "0.1000E+04" + f10("2.000") + f10("1.000") + f10("0.000") +
      f10("0.500") + f10("0.000") + f10("0.000") + f10("15.000") + f10("19.000") + f10("20.000") +
      f10("16.000") + f10("17.000") + f10("18.000") + f10("21.000") + "0.0000E+00" + f10("0.000") +
      f10("1.500") + f10("2.500") + f10("3.500");
  EXPECT_EQ(l[0], expected);
  EXPECT_EQ(l[0].size(), 444u);
  EXPECT_EQ(l[1].size(), 444u);
  EXPECT_EQ(l[1].substr(0, 34), "BARR    3 000010003    1    3    7");
  EXPECT_EQ(l[1].substr(44 + 350, 20), "0.1250E+02     0.750");  // pothole volume and area
}

// The HRU's area keeps its ten columns: F10.3 up to a million km2, E10.3
// from there on, as the record's other values.
TEST_F(WaterBodyRecordTest, AreaOfAMillionKm2KeepsItsColumns) {
  PND_FR(1) = 0.5f;
  PND_FR(2) = 0.5f;
  PND_FR(3) = 0.5f;
  HRU_KM(1) = 999999.9375f;
  HRU_KM(2) = 1.5e6f;
  HRU_KM(3) = 1.5e8f;
  IMPNDMON();
  const auto l = lines("output.wtr");
  ASSERT_EQ(l.size(), 3u);
  const char* areas[3] = {"999999.938", " 0.150E+07", " 0.150E+09"};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(l[k].substr(34, 10), areas[k]) << l[k];
    EXPECT_EQ(l[k].size(), 444u);
  }
}

// The daily record: the day's flows as depths over the HRU (the pothole
// inflow in mm as it is), the runoff with the transmission losses, the
// subbasin of the running command; the yearly and average-annual records
// from their sums; nothing without the switch.
TEST_F(WaterBodyRecordTest, DailyYearlyAndAverageAnnualRecords) {
  WET_FR(2) = 0.5f;
  CPNM(1) = "RICE";
  IDPLT(2) = 1;
  CUR_HRU = 2;
  CMD_NUM1 = 4;
  CALENDAR_DAY = 200;
  WET_IN_DAY = 250.0f;  // m3 over 250 ha: 0.1 mm
  WET_SEDIN_DAY = 5.0f;  // t over 250 ha
  POTFLWI(2) = 3.0f;
  SURQ_DAY = 1.0f;
  TLOSS_DAY = 0.5f;
  PLANT_ET_DAY = 2.0f;
  SOIL_ET_DAY = 0.25f;
  IMPNDDAY();
  // The HRU's day ends (its inflow terms cleared) and then the day's
  // commands: the daily line is written at their close.
  POTFLWI(2) = 0.0f;
  close_water_body_day();
  WTRYR(9, 2) = 6.0f;
  HRUYRO(4, 2) = 7.0f;
  IMPNDYR();
  WTRAA(9, 2) = 2.0f;
  HRUAAO(4, 2) = 3.0f;
  IMPNDAA(2.5f);
  POTHOLE_PRINT_FLAG = 0;
  IMPNDDAY();
  IMPNDMON();
  const auto l = lines("output.wtr");
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(l[0].substr(0, 44), "RICE    2 000010002    4    3  200     2.500");
  EXPECT_EQ(l[0].substr(44 + 150, 20), f10("0.100") + f10("0.020"));   // values 16, 17
  EXPECT_EQ(l[0].substr(44 + 290, 10), f10("3.000"));                  // value 30
  EXPECT_EQ(l[0].substr(44 + 370, 30), f10("1.500") + f10("2.000") + f10("0.250"));
  EXPECT_EQ(l[1].substr(0, 44), "RICE    2 000010002    1    3 2001     2.500");
  EXPECT_EQ(l[1].substr(44 + 150, 10), f10("6.000"));
  EXPECT_EQ(l[1].substr(44 + 370, 10), f10("7.000"));  // surface runoff alone
  EXPECT_EQ(l[2].substr(0, 44), "RICE    2 000010002    1    3  2.5     2.500");
  EXPECT_EQ(l[2].substr(44 + 150, 10), f10("2.000"));
  EXPECT_EQ(l[2].substr(44 + 370, 10), f10("3.000"));
}

std::string e16(const char* s) { return std::string(16 - std::string(s).size(), ' ') + s; }

// Pesticide lines of every period with one and two pesticides: E16.4 values
// with a blank between neighbours; no line for an HRU whose loads sum to 0,
// except in the average-annual block.
TEST_F(WaterBodyRecordTest, PesticideLinesOfEveryPeriod) {
  HRUPEST(1) = 1;
  HRUPEST(2) = 1;  // no loads
  PEST_USED_COUNT = 1;
  CALENDAR_DAY = 45;
  HRUPSTD(1, 1, 1) = 12345.6f;
  HRUPSTD(1, 2, 1) = 0.5f;
  PESTDAY();
  PEST_USED_COUNT = 2;
  HRUPSTM(2, 2, 1) = 3.0f;
  PESTMON();
  HRUPSTY(1, 1, 1) = 1.0f;
  PESTYR();
  HRUPSTA(2, 1, 1) = 250.0f;
  PRINTED_YEARS = 2.0f;
  PESTAA();
  PESTICIDE_PRINT_FLAG = 0;
  PESTDAY();
  PESTAA();
  const auto l = lines("output.pst");
  ASSERT_EQ(l.size(), 6u);
  EXPECT_EQ(l[0], " 000010001 2001  45 " + e16("0.1235E+05") + " " + e16("0.5000E+00"));
  EXPECT_EQ(l[0].size(), 19u + 34u);
  EXPECT_EQ(l[1], " 000010001 2001   7 " + e16("0.0000E+00") + " " + e16("0.0000E+00") + " " +
                      e16("0.0000E+00") + " " + e16("0.3000E+01"));
  EXPECT_EQ(l[1].size(), 19u + 68u);
  EXPECT_EQ(l[2], " 000010001 2001     " + e16("0.1000E+01") + " " + e16("0.0000E+00") + " " +
                      e16("0.0000E+00") + " " + e16("0.0000E+00"));
  EXPECT_EQ(l[3], "Average Annual Loadings");
  EXPECT_EQ(l[4], " 000010001   2.     " + e16("0.0000E+00") + " " + e16("0.0000E+00") + " " +
                      e16("0.2500E+03") + " " + e16("0.0000E+00"));
  EXPECT_EQ(l[5], " 000010002   2.     " + e16("0.0000E+00") + " " + e16("0.0000E+00") + " " +
                      e16("0.0000E+00") + " " + e16("0.0000E+00"));
}

// 126 pesticides take two lines: 250 values, then the last pesticide's two
// from column 1.
TEST_F(WaterBodyRecordTest, PesticideLinesGoOnAfter250Values) {
  HRUPEST(3) = 1;
  PEST_USED_COUNT = 126;
  HRUPSTY(126, 2, 3) = 2.0f;
  HRUPSTY(1, 1, 3) = 1.0f;
  PESTYR();
  const auto l = lines("output.pst");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].size(), 19u + 250u * 17u);
  EXPECT_EQ(l[0].substr(0, 36), " 000010003 2001     " + e16("0.1000E+01"));
  EXPECT_EQ(l[1], e16("0.0000E+00") + " " + e16("0.2000E+01"));
}

// Soil water of every layer, twelve of them: 16 + 12 x 12 characters.
TEST_F(WaterBodyRecordTest, SoilWaterLines) {
  HRU_COUNT = 2;
  CALENDAR_DAY = 123;
  SOL_NLY(1) = 12;
  for (int l = 1; l <= 12; ++l) SOL_ST(l, 1) = static_cast<float>(l) * 1.5f;
  SOL_NLY(2) = 1;
  SOL_ST(1, 2) = 0.25f;
  SWRDAY();
  const auto l = lines("output.swr");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].size(), 160u);
  EXPECT_EQ(l[0].substr(0, 40), "  123 000010001   0.1500E+01  0.3000E+01");
  EXPECT_EQ(l[0].substr(148), "  0.1800E+02");
  EXPECT_EQ(l[1], "  123 000010002   0.2500E+00");
}

// Soil nutrients by carbon model: the organic N of model 0 (humic), 1
// (layer organic N), 2 (slow plus passive humus) and none for another
// value; an HRU without layers prints its residue and zero sums.
TEST_F(WaterBodyRecordTest, SoilNutrientLinesByCarbonModel) {
  HRU_COUNT = 2;
  DAY_OF_YEAR = 9;
  SOL_NLY(1) = 2;
  for (int l = 1; l <= 2; ++l) {
    SOL_SOLP(l, 1) = 1.0f;
    SOL_NO3(l, 1) = 2.0f;
    SOL_ORGN(l, 1) = 100.0f;
    SOL_N(l, 1) = 10.0f;
    SOL_HSN(l, 1) = 20.0f;
    SOL_HPN(l, 1) = 30.0f;
    SOL_ORGP(l, 1) = 4.0f;
  }
  SOL_RSD(1, 1) = 1500.0f;  // kg/ha: 1.5 t/ha
  CNDAY(1) = 75.0f;
  SOL_RSD(1, 2) = 250.0f;
  const char* orgn[] = {"200.00", "20.00", "100.00", "0.00"};
  for (int opt : {0, 1, 2, 3}) {
    CARBON_OPTION = opt;
    SOIL_WRITE();
  }
  const auto l = lines("output.snu");
  ASSERT_EQ(l.size(), 8u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(l[2 * static_cast<std::size_t>(i)],
              "SNU      9 000010001 " + f10("1.50") + f10("2.00") + f10("4.00") + f10(orgn[i]) +
                  f10("8.00") + f10("75.00"))
        << i;
    EXPECT_EQ(l[2 * static_cast<std::size_t>(i) + 1],
              "SNU      9 000010002 " + f10("0.25") + f10("0.00") + f10("0.00") + f10("0.00") +
                  f10("0.00") + f10("0.00"));
  }
}

}  // namespace

// ---- Whole runs of the sample watershed ----

#ifdef OKAV_CHECKED
#include <fstream>
#include <sstream>

#include "driver/main.hpp"

namespace {

class SampleWaterBodyRecordsTest : public ::testing::Test {
 protected:
  // Runs a copy of the sample in `dir` with the pond, soil-water,
  // soil-nutrient and pesticide switches on and file.cio's run variant
  // `variant`.
  void run(okav_test::ScratchDir& dir, int variant) {
    dir.copy_sample();
    std::string cio = okav_test::slurp_file(dir / "file.cio");
    for (const auto& [line, value] : {std::pair{55, variant}, {62, 1}, {75, 1}, {76, 1}, {84, 1}}) {
      std::size_t at = 0;
      for (int l = 1; l < line; ++l) at = cio.find('\n', at) + 1;
      cio.replace(at, 16, std::string(15, ' ') + std::to_string(value));
    }
    std::ofstream(dir / "file.cio", std::ios::binary) << cio;
    // A pond that 5 % of subbasin 1's HRUs drain to (lines 3-8: share,
    // areas and volumes at the principal and emergency spillways, start
    // volume).
    std::string pnd = okav_test::slurp_file(dir / "sub1.pnd");
    const char* pond[] = {"0.050", "1.000", "1.000", "2.000", "2.000", "0.500"};
    for (int line = 3; line <= 8; ++line) {
      std::size_t at = 0;
      for (int l = 1; l < line; ++l) at = pnd.find('\n', at) + 1;
      pnd.replace(at, 16, std::string("           ") + pond[line - 3]);
    }
    std::ofstream(dir / "sub1.pnd", std::ios::binary) << pnd;
    dir.enter();
    reset_state();
    fixed_start_clock = okav_test::kFixedClock;
    testing::internal::CaptureStdout();
    status_ = MAIN__();
    testing::internal::GetCapturedStdout();
    fixed_start_clock = nullptr;
    reset_state();
  }
  static std::vector<std::string> lines(okav_test::ScratchDir& dir, const std::string& name) {
    std::vector<std::string> out;
    std::istringstream in(okav_test::slurp_file(dir / name));
    std::string l;
    while (std::getline(in, l)) out.push_back(l);
    return out;
  }
  okav_test::ScratchDir one_{"sample_wtr_records"};
  okav_test::ScratchDir two_{"sample_wtr_records"};
  int status_ = -1;
};

TEST_F(SampleWaterBodyRecordsTest, SwitchesOnWriteTheFilesAndTwoPassesAppend) {
  run(one_, 0);
  ASSERT_EQ(status_, 0);
  run(two_, 1);
  ASSERT_EQ(status_, 0);
  // Each file: its heading once, then the records of each pass, the first
  // pass's as the single run wrote them. The second pass writes as many
  // monthly water-body records (its daily lines cover the leap year 2004,
  // its pesticide lines the months with loads).
  struct File {
    const char* name;
    bool (*first_record)(const std::string&);
  };
  const File files[] = {
      {"output.wtr", [](const std::string& l) { return l.size() == 444 && std::isdigit(static_cast<unsigned char>(l[8])) != 0; }},
      {"output.pst", [](const std::string& l) { return l.rfind(" 00001", 0) == 0; }},
      {"output.swr", [](const std::string& l) { return l.rfind("    1 00001", 0) == 0; }},
      {"output.snu", [](const std::string& l) { return l.rfind("SNU   ", 0) == 0; }},
  };
  for (const File& f : files) {
    const auto a = lines(one_, f.name);
    const auto b = lines(two_, f.name);
    const auto first = std::find_if(a.begin(), a.end(), f.first_record);
    ASSERT_NE(first, a.end()) << f.name;
    const std::size_t heading = static_cast<std::size_t>(first - a.begin());
    ASSERT_GT(b.size(), a.size()) << f.name;
    if (std::string(f.name) == "output.wtr") {
      EXPECT_EQ(b.size() - heading, 2 * (a.size() - heading));
    }
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin())) << f.name;
    EXPECT_TRUE(f.first_record(b[a.size()])) << f.name;
  }
  // The monthly water-body records of every HRU with a water body: 444
  // characters each.
  std::size_t records = 0;
  for (const std::string& l : lines(one_, "output.wtr"))
    if (l.size() == 444) ++records;
  EXPECT_GT(records, 0u);
  const auto pst = lines(two_, "output.pst");
  EXPECT_EQ(std::count(pst.begin(), pst.end(), "Average Annual Loadings"), 2);
}

}  // namespace
#endif
