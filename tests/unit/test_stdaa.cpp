// The end-of-pass summary: the opening page, the irrigation table, the
// plant values by crop in both summary files and the HRU statistics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "output/record_writers.hpp"
#include "output_head_fixture.hpp"
#include "state/modparm.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class StdaaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    okav_test::allocate_state({.hru = 2, .crop_seq = 7, .plant_db = 7});
    dir_.enter();
    io::OUTPUT_STD_FILE.open_required("output.std");
    io::OUTPUT2_STD_FILE.open_required("output2.std");
    VERSION_BANNER = "OKAV test";
    RUN_TITLE = "Title one";
    HRU_COUNT = 2;
    const char* crops[] = {"CORN", "SOYB", "WWHT", "ALFA", "PAST", "FRSD", "RICE"};
    for (int k = 1; k <= 7; ++k) {
      CPNM(k) = crops[k - 1];
      IDPLROT(k, 1) = k;
      YLDN(k, 1) = 1000.0f * static_cast<float>(k) + 0.375f;
      BIO_AAHV(k, 1) = k == 7 ? 0.0f : 2500.0f;  // crop 7 never harvested
    }
    MCRHRU(1) = 7;
    HRU_SUB(1) = 3;
    AAIRR(1) = 150.5f;
    IRN(1) = 1;
    AAIRR(2) = 0.0001f;  // not above 0.0001 mm: no line
    SNAM(1) = "SILTLOAM_DEEP";
    SNAM(2) = "SAND";
    HRU_KM(1) = 1.5f;
    CN2(1) = 75.0f;
    // Lateral flow from the profile 12 mm, of which the pond and wetland
    // took 2: the table's lateral flow is the 10 mm reaching the channel.
    HRUAAO(5, 1) = 12.0f;
    HRUAAO(71, 1) = 10.0f;
    HRUAAO(6, 1) = 2.5f;
    HRUAAO(37, 1) = 1.25f;
    HRUAAO(38, 1) = 1.0f;
    YLDAA(1) = 4.5f;
    HRUAAO(4, 1) = 33.0f;
    PASS_INDEX = 1;
  }
  void TearDown() override {
    io::close_output_units();
    set_fatal_throws(false);
    reset_state();
  }
  std::string file(const std::string& name) {
    io::close_output_units();
    return okav_test::slurp_file(dir_ / name);
  }
  okav_test::ScratchDir dir_{"stdaa"};
};

std::string heading_lines() {
  const std::string banner = "    OKAV test" + std::string(71, ' ') + "\n";
  const std::string title1 = "    Title one" + std::string(71, ' ') + "\n";
  const std::string blank_title = "    " + std::string(80, ' ') + "\n";
  return "1\n" + banner + "\n" + title1 + blank_title + blank_title;
}

const char* const kStatisticsHead =
    "\n    HRU STATISTICS\n\n                AVE ANNUAL VALUES\n\n"
    "   HRU  SUB  SOIL       AREAkm2    CN     AWCmm   USLE_LS  IRRmm  AUTONkh AUTOPkh  MIXEF PRECmm"
    " SURQGENmm   GWQmm    ETmm   SEDth  NO3kgh  ORGNkgh BIOMth   YLDth  SURQmm\n";

const char* const kStatistics =
    "      1   3   SILTLOAM   .150E+01   75.00    0.00    0.00    0.00    0.00    0.00    0.00"
    "    0.00    0.00   12.50    0.00    0.00    2.25    0.00    0.00    4.50   33.00\n"
    "      2   0   SAND       .000E+00    0.00    0.00    0.00    0.00    0.00    0.00    0.00"
    "    0.00    0.00    0.00    0.00    0.00    0.00    0.00    0.00    0.00    0.00\n";

TEST_F(StdaaTest, FirstPassSummaryBlocks) {
  STDAA();
  const std::string g = "  Yld =";
  // The HRU blocks; the watershed blocks that follow are tested below.
  const std::string out = file("output.std");
  const std::string hru_blocks =
            heading_lines() + "    FINAL VALUES\n\n" +
                // Irrigation table
                "\n\n                    IRRIGATION - AVE. ANNUAL\n"
                "             HRU          NO.OF            VOLUME\n"
                "             NO.       APPLICATIONS      APPLIED(MM)\n\n"
                "                1            1              150.500\n" +
                // Plant values: six crops, then the seventh from column 1
                heading_lines() + std::string(44, ' ') + "Average Plant Values (kg/ha)\n\n" +
                "  HRU       1 SUB   3 CORN" + g + "  1000.4 BIOM =   2500.0  SOYB" + g +
                "  2000.4 BIOM =   2500.0  WWHT" + g + "  3000.4 BIOM =   2500.0  ALFA" + g +
                "  4000.4 BIOM =   2500.0  PAST" + g + "  5000.4 BIOM =   2500.0  FRSD" + g +
                "  6000.4 BIOM =   2500.0\n" + "RICE" + g + "  7000.4 BIOM =      0.0\n" +
                "  HRU       2 BARE\n" + kStatisticsHead + kStatistics;
  EXPECT_EQ(out.substr(0, hru_blocks.size()), hru_blocks);
  EXPECT_EQ(out.substr(hru_blocks.size(), 4), "\n\n\n ");
  EXPECT_EQ(file("output2.std"), "");
}

// The second pass of a two-pass run: output2.std, the short plant lines.
TEST_F(StdaaTest, SecondSetShortPlantLines) {
  PASS_INDEX = 2;
  RUN_VARIANT_OPTION = 1;
  AAIRR(1) = 0.0f;
  AAIRR(2) = 0.0f;  // nobody irrigated: no irrigation table
  STDAA();
  EXPECT_EQ(file("output.std"), "");
  const std::string out = file("output2.std");
  const std::string hru_blocks =
            heading_lines() + "    FINAL VALUES\n\n" + heading_lines() + std::string(44, ' ') +
                "Average Plant Values (kg/ha)\n\n" +
                " HRU      1 CORN  1000.4  2500.0  SOYB  2000.4  2500.0  WWHT  3000.4  2500.0  ALFA"
                "  4000.4  2500.0  PAST  5000.4  2500.0  FRSD  6000.4  2500.0\n"
                "RICE  7000.4     0.0\n  HRU       2 BARE\n" +
                kStatisticsHead + kStatistics;
  EXPECT_EQ(out.substr(0, hru_blocks.size()), hru_blocks);
  // A later forecast pass writes no summary.
  io::OUTPUT_STD_FILE.open_required("output.std");
  io::OUTPUT2_STD_FILE.open_required("output2.std");
  RUN_VARIANT_OPTION = 0;
  STDAA();
  EXPECT_EQ(file("output.std") + file("output2.std"), "");
}

}  // namespace

namespace {

// The watershed blocks after the HRU statistics: every line of the monthly
// table, stress days, water balance, impounded water, nutrients, bacteria
// and septic loads, written by hand for a few values.
TEST_F(StdaaTest, WatershedBlocks) {
  for (int k = 1; k <= 8; ++k) WSHD_AAMON(1, k) = 10.0f * static_cast<float>(k) + 0.5f;
  WSHD_WSTRESS_DAYS = 12.5f;
  WSHDAAO(1) = 812.25f;
  WSHDAAO(108) = 1.05075e3f;
  WSHD_SEPTIC_INFLOW = 1.5f;
  WSHDAAO(12) = 0.125f;
  WSHD_POT_EVAP = 2.5f;
  WSHDAAO(40) = 3.25f;
  WSHD_ACT_SOL_P_FLOW = 123.5f;
  WSHD_ORGP_FINAL = 456.75f;
  WSHD_NO3_EVAP_UP = 0.5f;
  WSHD_BACTP_SURQ = 1234.5f;
  WSHD_SEPTIC_BOD = 9.25f;
  AAIRR(1) = 0.0f;
  STDAA();
  std::vector<std::string> l;
  {
    std::string all = file("output.std"), cur;
    for (char c : all) {
      if (c == '\n') {
        l.push_back(cur);
        cur.clear();
      } else {
        cur += c;
      }
    }
  }
  std::size_t i = 0;
  while (i < l.size() && l[i].find("AVE MONTHLY BASIN VALUES") == std::string::npos) ++i;
  ASSERT_GE(i, 3u);
  const std::vector<std::string> tail(l.begin() + static_cast<long>(i - 3), l.end());
  const std::string z = "     0.00";
  std::vector<std::string> expected = {
      "", "", "",
      "                AVE MONTHLY BASIN VALUES",
      "                   SNOW                      WATER               SED",
      "  MON     RAIN     FALL   SURF Q    LAT Q    YIELD       ET    YIELD      PET",
      "          (MM)     (MM)     (MM)     (MM)     (MM)     (MM)   (T/HA)     (MM)",
      "    1    10.50    20.50    30.50    40.50    50.50    60.50    70.50    80.50"};
  for (int m = 2; m <= 12; ++m)
    expected.push_back("   " + std::string(m < 10 ? " " : "") + std::to_string(m) + z + z + z + z + z +
                       z + z + z);
  const std::vector<std::string> rest = {
      "",
      "     AVE ANNUAL BASIN STRESS DAYS",
      "               WATER STRESS DAYS =    12.50",
      "               TEMPERATURE STRESS DAYS =     0.00",
      "               NITROGEN STRESS DAYS =     0.00",
      "               PHOSPHORUS STRESS DAYS =     0.00",
      "               AERATION STRESS DAYS =     0.00"};
  expected.insert(expected.end(), rest.begin(), rest.end());
  // The water-balance page.
  const std::string banner = "    OKAV test" + std::string(71, ' ');
  const std::string title1 = "    Title one" + std::string(71, ' ');
  const std::string blank_title = "    " + std::string(80, ' ');
  const std::string p(14, ' ');
  const std::vector<std::string> page = {"1", banner, "", title1, blank_title, blank_title};
  expected.insert(expected.end(), page.begin(), page.end());
  const std::vector<std::string> water = {
      "         AVE ANNUAL BASIN VALUES",
      "",
      p + "PRECIP =    812.3 MM",  // a tie rounds away from zero
      p + "SNOW FALL =    0.00 MM",
      p + "SNOW MELT =     0.00 MM",
      p + "SUBLIMATION =     0.00 MM",
      p + "SURFACE RUNOFF Q =     0.00 MM",
      p + "LATERAL SOIL Q =    0.00 MM",
      p + "TILE Q =     0.00 MM",
      p + "GROUNDWATER (SHAL AQ) Q =     0.00 MM",
      p + "GROUNDWATER (DEEP AQ) Q =     0.00 MM",
      p + "REVAP (SHAL AQ => SOIL/PLANTS) =    0.00 MM",
      p + "DEEP AQ RECHARGE =     0.00 MM",
      p + "TOTAL AQ RECHARGE =    0.00 MM",
      p + "TOTAL WATER YLD =     0.00 MM",
      p + "PERCOLATION OUT OF SOIL =    0.00 MM",
      p + "ET =      0.0 MM",
      p + "PET =   1050.8MM",
      p + "TRANSMISSION LOSSES =     0.00 MM",
      p + "SEPTIC INFLOW =       1.50 MM",
      p + "TOTAL SEDIMENT LOADING =     0.125 T/HA",
      p + "TILE FROM IMPOUNDED WATER =     0.000 (MM)",
      p + "EVAPORATION FROM IMPOUNDED WATER =     2.500 (MM)",
      p + "SEEPAGE INTO SOIL FROM IMPOUNDED WATER =    0.000 (MM)",
      p + "OVERFLOW FROM IMPOUNDED WATER =    0.000 (MM)"};
  expected.insert(expected.end(), water.begin(), water.end());
  expected.insert(expected.end(), page.begin(), page.end());
  expected.push_back(p + "AVE ANNUAL BASIN VALUES");
  expected.push_back("");
  expected.push_back("");
  expected.push_back(p + "NUTRIENTS");
  ASSERT_GE(tail.size(), expected.size() + 41);
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(tail[k], expected[k]) << k;
  const std::string n(19, ' ');
  const std::size_t nut = expected.size();
  EXPECT_EQ(tail[nut], n + "ORGANIC N =     3.250 (KG/HA)");
  EXPECT_EQ(tail[nut + 11], n + "ACTIVE TO SOLUTION P FLOW =       123.500 (KG/HA)");
  EXPECT_EQ(tail[nut + 13], n + "N FERTILIZER APPLIED =     0.000 (KG/HA)");
  EXPECT_EQ(tail[nut + 23], n + "INITIAL NO3 IN SOIL =       0.000 (KG/HA)");
  EXPECT_EQ(tail[nut + 24], n + "FINAL NO3 IN SOIL =         0.000 (KG/HA)");
  EXPECT_EQ(tail[nut + 30], n + "FINAL ORG P IN SOIL =     456.750 (KG/HA)");
  EXPECT_EQ(tail[nut + 40], n + "NO3 EVAP-LAYER 2 TO 1 =    0.500");
  const std::vector<std::string> last(tail.begin() + static_cast<long>(nut + 41), tail.end());
  ASSERT_EQ(last.size(), 1u + 10u + 1u + 8u);
  EXPECT_EQ(last[0], "");
  EXPECT_EQ(last[1], n + "DIE-GRO P Q =       0.0 (No/HA)");
  EXPECT_EQ(last[5], n + "BACT P RUNOFF =   1234.5 (No/HA)");
  EXPECT_EQ(last[10], n + "BACT LP INCORP =      0.0 (No/HA)");
  EXPECT_EQ(last[11], "");
  EXPECT_EQ(last[12], n + "NITRATE SEPTIC =         0.00 (kg/ha)");
  EXPECT_EQ(last[19], n + "BOD SEPTIC =         9.25 (kg/ha)");
}

// A bacteria total keeps its eight columns: F8.1 while it fits, exponent
// form beyond (three digits, two when negative), never asterisks.
TEST_F(StdaaTest, BacteriaTotalsTooLargeForF81KeepTheirColumns) {
  struct Case {
    float* total;
    float value;
    const char* line;
  };
  const Case cases[] = {
      {&WSHD_BACTP_DIEGRO_Q, 999999.9f, "DIE-GRO P Q =  999999.9 (No/HA)"},
      {&WSHD_BACTLP_DIEGRO_Q, 2.374e7f, "DIE-GRO LP Q =  2.37E+07 (No/HA)"},
      {&WSHD_BACTP_DIEGRO_SED, -99999.9f, "DIE-GRO P SED = -99999.9 (No/HA)"},
      {&WSHD_BACTLP_DIEGRO_SED, -2.38e11f, "DIE-GRO LP SED = -2.4E+11 (No/HA)"},
      {&WSHD_BACTP_SURQ, 1.0e6f, "BACT P RUNOFF = 1.00E+06 (No/HA)"},
      {&WSHD_BACTLP_INCORP, 3.0e38f, "BACT LP INCORP = 3.00E+38 (No/HA)"},
  };
  for (const Case& c : cases) *c.total = c.value;
  STDAA();
  const std::string out = file("output.std");
  for (const Case& c : cases) {
    const std::string line = "\n" + std::string(19, ' ') + c.line + "\n";
    EXPECT_NE(out.find(line), std::string::npos) << c.line;
  }
  EXPECT_EQ(out.find('*'), std::string::npos);
}

// An HRU statistics field keeps its eight columns: F8.2 while it fits,
// exponent form beyond (three digits, two when negative).  A septic
// biozone's effluent (IRRmm, up to a metre a day) and the groundwater of
// the HRUs a large lake seeps into (GWQmm) pass 1e5 mm a year.
TEST_F(StdaaTest, HruStatisticsTooLargeForF82KeepTheirColumns) {
  HRUAAO(22, 1) = 1.0795e5f;  // IRRmm: 295.75 mm a day
  HRUAAO(71, 1) = 99999.99f;  // GWQmm: lateral flow reaching the channel plus
                               // groundwater flow, just fits
  HRUAAO(6, 1) = 0.0f;
  HRUAAO(12, 1) = -1.0e4f;    // ETmm: below F8.2's -9999.99
  HRUAAO(4, 1) = 2.5e38f;     // SURQmm
  STDAA();
  const std::string out = file("output.std");
  const std::string row =
      "      1   3   SILTLOAM   .150E+01   75.00    0.00    0.001.08E+05    0.00    0.00    0.00"
      "    0.00    0.0099999.99-1.0E+04    0.00    2.25    0.00    0.00    4.502.50E+38\n";
  EXPECT_NE(out.find(kStatisticsHead + row), std::string::npos) << out;
  EXPECT_EQ(out.find('*'), std::string::npos);
}

}  // namespace

// ---- Whole runs of the sample watershed ----

#ifdef OKAV_CHECKED
#include <fstream>
#include <map>
#include <sstream>

#include "driver/main.hpp"

namespace {

// The yearly rows of the sample summed over its three printed years give
// the average-annual water balance times the years.
TEST(SampleSummary, YearlyRowsAddUpToTheAverageAnnualBalance) {
  okav_test::ScratchDir dir("sample_summary");
  dir.copy_sample();
  dir.enter();
  reset_state();
  fixed_start_clock = okav_test::kFixedClock;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  fixed_start_clock = nullptr;
  reset_state();
  ASSERT_EQ(status, 0);
  std::istringstream in(okav_test::slurp_file(dir / "output.std"));
  std::string l;
  // Columns of the yearly rows: precipitation, surface runoff, lateral
  // flow, percolation, ET, PET, water yield.
  const int columns[] = {0, 1, 2, 4, 7, 8, 9};
  double sums[7] = {};
  int years = 0;
  std::map<std::string, double> balance;
  const char* const names[] = {"PRECIP = ", "SURFACE RUNOFF Q = ", "LATERAL SOIL Q =",
                               "PERCOLATION OUT OF SOIL =", "ET = ", "PET = ",
                               "TOTAL WATER YLD = "};
  while (std::getline(in, l)) {
    if (l.size() == 158 && l.find("TILENO3") == std::string::npos &&
        l.find("(mm)") == std::string::npos && std::stoi(l.substr(0, 5)) > 366) {
      ++years;
      for (int c = 0; c < 7; ++c) {
        const std::size_t col = 5 + 8 * static_cast<std::size_t>(columns[c]);
        sums[c] += std::stod(l.substr(col, 8));
      }
    }
    for (const char* n : names)
      if (l.rfind(std::string(14, ' ') + n, 0) == 0)
        balance[n] = std::stod(l.substr(14 + std::string(n).size(), 8));
  }
  ASSERT_EQ(years, 3);
  ASSERT_EQ(balance.size(), 7u);
  for (int c = 0; c < 7; ++c) {
    // Yearly rows in F8.2; precipitation, ET and PET of the balance in F8.1.
    const double tolerance = 0.005 * years + (c == 0 || c == 4 || c == 5 ? 0.05 : 0.005) * years;
    EXPECT_NEAR(sums[c], balance[names[c]] * years, tolerance) << names[c];
  }
  EXPECT_GT(sums[0], 0.0);
}

}  // namespace
#endif
