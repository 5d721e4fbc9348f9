// Sizing pre-pass: capacities counted from a fixture watershed.
#include <limits>
#include <gtest/gtest.h>

#include "driver/driver.hpp"
#include "state/modparm.hpp"
#include "state/ragged.hpp"
#include <algorithm>
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
using control_test::ScratchRun;

namespace {

class Sizing : public ScratchRun {
 protected:
  void SetUp() override {
    ScratchRun::SetUp();
    enter("prepass");
  }
  std::string fatal_message() {
    try {
      GETALLO();
    } catch (const FatalError& e) {
      return e.message;
    }
    ADD_FAILURE() << "the pre-pass did not end the run";
    return "";
  }
};

TEST_F(Sizing, FixtureWatershed) {
  GETALLO();
  EXPECT_EQ(HRU_MAX, 8);         // 3 + 5 (the second file lists only 3 of its 5 HRUs)
  EXPECT_EQ(SIZING_FIRST_HRU, 9);
  EXPECT_EQ(SUBBASIN_MAX, 2);    // the subbasin after the finish command is not counted
  EXPECT_EQ(REACH_MAX, 2);
  EXPECT_EQ(RESERVOIR_MAX, 1);
  EXPECT_EQ(RECMON_MAX, 6);      // first numbers 5 then 1
  EXPECT_EQ(RECHOUR_MAX, 1);
  EXPECT_EQ(RECDAY_MAX, 1);
  EXPECT_EQ(RECYEAR_MAX, 1);
  EXPECT_EQ(RECCNST_MAX, 1);
  EXPECT_EQ(ULVO_REC_MAX, 0);
  EXPECT_EQ(SAVE_CMD_COUNT, 3);
  EXPECT_EQ(TRANSFER_CMD_COUNT, 1);
  EXPECT_EQ(HYD_STORE_MAX, 45);  // 40 + 3 saves + 1 transfer + 1
  EXPECT_EQ(ROUTING_UNIT_MAX, 1);
  EXPECT_EQ(LANDSCAPE_ROUTING_FLAG, 0);
  EXPECT_EQ(LAYER_MAX, 10);      // six layers + 4
  EXPECT_EQ(MGT_OPS_MAX, 1001);  // 1200 operation lines count as 1000
  EXPECT_EQ(CROP_SEQ_MAX, 4);    // three plantings in one file
  EXPECT_EQ(YEAR_MAX, 5);
  EXPECT_EQ(STEPS_PER_DAY, 2);
  EXPECT_EQ(GAGE_MAX, 30);       // precipitation 30, temperature 12
  EXPECT_EQ(PLANT_DB_MAX, 7);    // id 0 does not stop the scan; the cut last entry is not counted
  EXPECT_EQ(URBAN_DB_MAX, 3);
  EXPECT_EQ(SEPTIC_DB_MAX, 0);   // no septic database named
  EXPECT_EQ(FERT_DB_MAX, 12);
  EXPECT_EQ(PEST_DB_MAX, 10);
  EXPECT_EQ(TILL_DB_MAX, 4);
  ASSERT_TRUE(PSTFLG.allocated());
  ASSERT_EQ(PSTFLG.extent(1), 10);
  for (int i = 1; i <= 10; ++i)
    EXPECT_EQ(PSTFLG(i), (i == 5 || i == 7 || i == 9) ? 1 : 0) << "pesticide " << i;
  EXPECT_EQ(PEST_USE_MAX, 4);
  // Each HRU's own share of the schedule and rotation tables: the long
  // schedule sizes only its own HRU.
  ASSERT_EQ(MGT_SCHEDULE_SHAPE.length.size(), 9u);
  ASSERT_EQ(CROP_SEQ_SHAPE.length.size(), 9u);
  ASSERT_EQ(PRACTICE_SHAPE.length.size(), 9u);
  const auto& ops = MGT_SCHEDULE_SHAPE.length;
  EXPECT_EQ(*std::max_element(ops.begin() + 1, ops.end()), MGT_OPS_MAX);
  EXPECT_LT(*std::min_element(ops.begin() + 1, ops.end()), MGT_OPS_MAX);
  const auto& crops = CROP_SEQ_SHAPE.length;
  EXPECT_EQ(*std::max_element(crops.begin() + 1, crops.end()), CROP_SEQ_MAX);
  for (std::size_t h = 1; h < crops.size(); ++h) EXPECT_GE(crops[h], 2) << "HRU " << h;
}

TEST_F(Sizing, SepticDatabaseFromTheTail) {
  std::filesystem::rename("tail.cio", "file.cio");
  GETALLO();
  EXPECT_EQ(SEPTIC_DB_MAX, 5);
  control_test::write_lines("sept.dat", {"t1", "t2", "t3", "t4"});
  reset_state();
  GETALLO();
  EXPECT_EQ(SEPTIC_DB_MAX, 1);  // title lines only
  control_test::write_lines("sept.dat", {"t1", "t2"});
  reset_state();
  EXPECT_NE(fatal_message().find("sept.dat"), std::string::npos);
}

TEST_F(Sizing, SubDailyStepCapacity) {
  struct Case {
    int step, option, capacity;
  };
  const Case cases[] = {{60, 0, 25}, {0, 0, 2}, {7, 0, 206}, {15, 0, 97},
                        {60, 1, 24}, {0, 1, 24}, {90, 1, 24},
                        {30, 1, 49}};  // an option-1 run with half-hour steps still fits
  for (const Case& c : cases) {
    set_line("file.cio", 15, std::to_string(c.step) + "  | IDT");
    set_line("basin.bsn", 18, std::to_string(c.option) + "  | IEVENT");
    reset_state();
    GETALLO();
    EXPECT_EQ(STEPS_PER_DAY, c.capacity) << "step " << c.step << " option " << c.option;
  }
}

TEST_F(Sizing, GageCapacityCoversDerivedTotals) {
  // Two precipitation files, totals left at 0: 10 gages per file and 20 in all.
  set_line("file.cio", 18, "2 | NRGAGE");
  set_line("file.cio", 19, "0 | NRTOT");
  set_line("file.cio", 20, "0 | NRGFIL");
  set_line("file.cio", 23, "0 | NTTOT");
  GETALLO();
  EXPECT_EQ(GAGE_MAX, 20);
  // Three temperature files at 12 per file, total left at 0: 36.
  set_line("file.cio", 22, "3 | NTGAGE");
  set_line("file.cio", 24, "12 | NTGFIL");
  reset_state();
  GETALLO();
  EXPECT_EQ(GAGE_MAX, 36);
  // Every total 0 and no files: 1.
  set_line("file.cio", 18, "0 | NRGAGE");
  set_line("file.cio", 22, "0 | NTGAGE");
  reset_state();
  GETALLO();
  EXPECT_EQ(GAGE_MAX, 1);
}

TEST_F(Sizing, LandscapeRoutingRaisesStoresAndUnits) {
  auto sub = control_test::lines_of("a.sub");
  sub.at(63) = sub.at(63).substr(0, 104) + "     1";  // flag of the third HRU
  control_test::write_lines("a.sub", sub);
  GETALLO();
  EXPECT_EQ(LANDSCAPE_ROUTING_FLAG, 1);
  EXPECT_EQ(ROUTING_UNIT_MAX, 4);       // 2 x 2 subbasins
  EXPECT_EQ(HYD_STORE_MAX, 45 + 12);    // + 6 x 2 subbasins
}

TEST_F(Sizing, SoilWithoutDepthsIsSizedAsTheReaderDefault) {
  // A first depth of 0.001 mm or less gives the soil reader's default profile of
  // 10 layers, which must fit.
  set_line("six.sol", 8, " Depth                [mm]:      0.0005");
  GETALLO();
  EXPECT_EQ(LAYER_MAX, 14);
}

TEST_F(Sizing, EmptyConfigurationCounts) {
  control_test::write_lines("fixture.fig", {"* nothing but the finish line", ""});
  GETALLO();
  EXPECT_EQ(HRU_MAX, 1);
  EXPECT_EQ(SUBBASIN_MAX, 1);
  EXPECT_EQ(REACH_MAX, 1);
  EXPECT_EQ(RESERVOIR_MAX, 1);
  EXPECT_EQ(HYD_STORE_MAX, 2);  // store 1 (at least) + 1
  EXPECT_EQ(CROP_SEQ_MAX, 2);
  EXPECT_EQ(LAYER_MAX, 4);
  EXPECT_EQ(MGT_OPS_MAX, 0);
  EXPECT_EQ(PEST_USE_MAX, 1);
}

TEST_F(Sizing, CommandsWithoutStoresStillFitTheList) {
  std::vector<std::string> fig;
  for (int k = 0; k < 5; ++k) fig.push_back(" struct       12     0     0     0     0");
  fig.push_back(" finish        0     0     0     0     0");
  control_test::write_lines("fixture.fig", fig);
  GETALLO();
  EXPECT_EQ(HYD_STORE_MAX, 6);  // six commands; the store rule alone gives 2
}

// The list ends at its finish command: with command lines after it (a code
// mistyped 0) the screen says at the finish's line how many lines are not
// read; after a finish followed by comments and blank lines only, or a
// blank code (which the configuration reader refuses), it says nothing.
TEST_F(Sizing, AFinishBeforeFurtherCommandsIsSaidAtItsLine) {
  struct Case {
    const char* what;
    std::vector<std::string> tail;  // lines after the structure command
    const char* said;               // nullptr: nothing
  };
  const char* const finish = " finish        0     0     0     0     0";
  const Case cases[] = {
      {"a command after the finish", {finish, " add           5     4     1     2"},
       " fixture.fig, line 2: the finish command (code 0) ends the list here: the 1 line after "
       "it is not read, and no command of it runs"},
      {"commands among comments after the finish",
       {finish, "* the end", "", " save          9     1     1", "          x.sav"},
       " fixture.fig, line 2: the finish command (code 0) ends the list here: the 4 lines "
       "after it are not read, and no command of them runs"},
      {"only comments and blank lines after the finish", {finish, "* the end", ""}, nullptr},
      {"a blank code before a further command", {"  blank", " add           5     4     1     2"},
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    std::vector<std::string> fig{" struct       12     1     0     0     0"};
    fig.insert(fig.end(), c.tail.begin(), c.tail.end());
    control_test::write_lines("fixture.fig", fig);
    ::testing::internal::CaptureStdout();
    GETALLO();
    const std::string console = ::testing::internal::GetCapturedStdout();
    if (c.said) {
      EXPECT_NE(console.find(c.said), std::string::npos) << console;
    } else {
      EXPECT_EQ(console.find("finish"), std::string::npos) << console;
    }
    EXPECT_EQ(HYD_STORE_MAX, 2);  // the commands after the end are not counted
  }
}

TEST_F(Sizing, OnlyTheCountedCommandFieldsAreRead) {
  // Alternative layout: a real in columns 40-47 whose sign stands in column 40,
  // and text in the columns of the second number that the pre-pass leaves alone.
  control_test::write_lines("fixture.fig",
                            {" route         2     3     1     1    1-1234.56",
                             "          r1.rte       r1.swq",
                             " recday       10     7     4    xx",
                             "          rec4.dat",
                             " finish        0     0     0     0     0"});
  GETALLO();
  EXPECT_EQ(REACH_MAX, 2);
  EXPECT_EQ(RECDAY_MAX, 4);
  EXPECT_EQ(HYD_STORE_MAX, 8);  // store 7 + 1
  control_test::write_lines("fixture.fig", {" route         2    x3     1     1     0"});
  reset_state();
  EXPECT_NE(fatal_message().find("fixture.fig"), std::string::npos);
}

TEST_F(Sizing, InputErrorsEndTheRunNamingTheFile) {
  struct Case {
    const char* what;
    const char* file;
    int keep;  // lines kept (0: file removed)
    const char* expect;
  };
  const Case cases[] = {
      {"short control file", "file.cio", 40, "file.cio"},
      {"configuration without finish", "fixture.fig", 20, "fixture.fig"},
      {"short subbasin file", "a.sub", 55, "a.sub"},
      {"short soil file", "three.sol", 7, "three.sol"},
      {"short management file", "one.mgt", 29, "one.mgt"},
      {"missing soil file", "six.sol", 0, "six.sol"},
      {"missing basin file", "basin.bsn", 0, "basin.bsn"},
      {"missing configuration file", "fixture.fig", 0, "fixture.fig"},
      {"missing subbasin file", "b.sub", 0, "b.sub"},
      {"missing management file", "one.mgt", 0, "one.mgt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string saved = control_test::slurp(c.file);
    if (c.keep == 0)
      std::filesystem::remove(c.file);
    else
      truncate(c.file, c.keep);
    reset_state();
    EXPECT_NE(fatal_message().find(c.expect), std::string::npos);
    std::ofstream(c.file, std::ios::binary | std::ios::trunc) << saved;
  }
  set_line("file.cio", 8, "three | NBYR");
  reset_state();
  const std::string m = fatal_message();
  EXPECT_NE(m.find("file.cio"), std::string::npos);
  EXPECT_NE(m.find("line 8"), std::string::npos);
}

TEST_F(Sizing, PesticideBeyondTheDatabase) {
  auto chm = control_test::lines_of("seven.chm");
  chm.push_back("        11           0.00           0.00           0.00");
  control_test::write_lines("seven.chm", chm);
  const std::string m = fatal_message();
  EXPECT_NE(m.find("PSTFLG"), std::string::npos);
  EXPECT_NE(m.find("11"), std::string::npos);
}

// The sample watershed of examples/, once its basin file and databases are there.
TEST(SizingSample, WillowCreek) {
  namespace fs = std::filesystem;
  const fs::path sample(OKAV_EXAMPLES);
  for (const char* f : {"basins.bsn", "plant.dat", "till.dat", "pest.dat", "fert.dat", "urban.dat"})
    if (!fs::exists(sample / f)) GTEST_SKIP() << "the sample has no " << f << " yet";
  {
    okav_test::ScratchDir dir("sizing_sample");
    dir.copy(sample).enter();
    reset_state();
    GETALLO();
  }  // back in the working directory of the start, the copy removed
  EXPECT_EQ(HRU_MAX, 12);
  EXPECT_EQ(SUBBASIN_MAX, 3);
  EXPECT_EQ(REACH_MAX, 4);
  EXPECT_EQ(RESERVOIR_MAX, 1);
  EXPECT_EQ(RECCNST_MAX, 1);
  EXPECT_EQ(HYD_STORE_MAX, 13);  // largest store 11 + one save + 1
  EXPECT_EQ(LAYER_MAX, 8);      // four layers of the clay loam + 4
  EXPECT_EQ(MGT_OPS_MAX, 13);   // twelve operation lines of the corn-soybean rotation + 1
  EXPECT_EQ(CROP_SEQ_MAX, 3);   // two plantings
  EXPECT_EQ(PEST_USE_MAX, 2);   // atrazine
  EXPECT_EQ(YEAR_MAX, 5);
  EXPECT_EQ(GAGE_MAX, 1);
  EXPECT_GE(SEPTIC_DB_MAX, 1);
  reset_state();
}

}  // namespace

namespace {
// Gage totals derived from gages per file x files never overflow.
TEST(GageTotals, ProductOfAbsurdCountsIsHeld) {
  EXPECT_EQ(okav::gage_product(10, 2), 20);
  EXPECT_EQ(okav::gage_product(2000000000, 2), std::numeric_limits<int>::max());
  EXPECT_EQ(okav::gage_product(2000000000, -2), std::numeric_limits<int>::min());
}
}  // namespace
