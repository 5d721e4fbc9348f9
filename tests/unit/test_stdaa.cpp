// The end-of-pass summary: the opening page, the irrigation table, the
// plant values by crop in both summary files and the HRU statistics.
#include <gtest/gtest.h>

#include <string>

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
    HRUAAO(5, 1) = 10.0f;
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
  EXPECT_EQ(file("output.std"),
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
                "  HRU       2 BARE\n" + kStatisticsHead + kStatistics);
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
  EXPECT_EQ(file("output2.std"),
            heading_lines() + "    FINAL VALUES\n\n" + heading_lines() + std::string(44, ' ') +
                "Average Plant Values (kg/ha)\n\n" +
                " HRU      1 CORN  1000.4  2500.0  SOYB  2000.4  2500.0  WWHT  3000.4  2500.0  ALFA"
                "  4000.4  2500.0  PAST  5000.4  2500.0  FRSD  6000.4  2500.0\n"
                "RICE  7000.4     0.0\n  HRU       2 BARE\n" +
                kStatisticsHead + kStatistics);
  // A later forecast pass writes no summary.
  io::OUTPUT_STD_FILE.open_required("output.std");
  io::OUTPUT2_STD_FILE.open_required("output2.std");
  RUN_VARIANT_OPTION = 0;
  STDAA();
  EXPECT_EQ(file("output.std") + file("output2.std"), "");
}

}  // namespace
