// Watershed configuration file: the command list in both line layouts, the
// flags, comments and the end of the list; the set-up of every command
// (counts, labels, transfer table, drainage areas, files left open, save and
// concentration headings); the bad inputs that end the run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/main.hpp"
#include "input/input.hpp"
#include "io/command_files.hpp"
#include "io/output_units.hpp"
#include "io/day_inputs.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

const fs::path kFixture = fs::path(OKAV_TEST_DATA) / "config" / "watershed";

using control_test::slurp;
using control_test::write_lines;

// A run directory of the test's own, entered, with errors thrown to the test.
class ConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    set_fatal_throws(true);
    scratch_.emplace("readfig");
  }
  void TearDown() override {
    io::close_input_units();
    io::close_output_units();
    reset_state();
    set_fatal_throws(false);
    scratch_.reset();
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

const std::string kSaveHeading =
    " DAY YEAR HR   WATER m^3    SED tons     ORGN kg     ORGP kg    NO3-N kg    NH3-N kg "
    "   NO2-N kg     MINP kg     CBOD kg    DISOX kg     CHLA kg   SOLPST mg   SORPST mg "
    "    BACTP #    BACTLP # CMETAL#1 kg CMETAL#2 kg CMETAL#3 kg   TEMP degC ";
const std::string kConcHeading =
    " Year  Day Step  FLOWm^3/s    SEDmg/L   ORGNmg/L   ORGPmg/L    NO3mg/L    NH3mg/L"
    "    NO2mg/L   MINPmg/L   CBODmg/L  DISOXmg/L   CHLAug/L SOLPSTmg/L SORPSTmg/L"
    "  BACTPct/L BACTLPct/LCMETAL1mg/LCMETAL2mg/LCMETAL3mg/L   TEMPdegC";

// ---------------------------------------------------------------------------
// The fixture configuration read in a copy of the sample watershed, after the
// start-up steps that come before it in a run.

class ConfigFixture : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    scratch_->copy(OKAV_EXAMPLES);
    fs::copy(kFixture, scratch_->path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    scratch_->enter();
    ::testing::internal::CaptureStdout();
    try {
      read_watershed_inputs();
    } catch (const FatalError& e) {
      ::testing::internal::GetCapturedStdout();
      FAIL() << e.message;
    }
    ::testing::internal::GetCapturedStdout();
  }
};

TEST_F(ConfigFixture, CommandListCountsLabelsAndTransfers) {
  struct Row {
    int code, store, n1, n2, n3;
  };
  const Row rows[] = {
      {1, 2, 2, 0, 0},   {1, 1, 1, 0, 0},   {17, 3, 1, 1, 0},  {17, 4, 1, 2, 0},
      {2, 5, 1, 3, 1},   {2, 6, 2, 2, 4},   {5, 7, 5, 4, 0},   {18, 8, 1, 7, 1},
      {3, 9, 1, 6, 0},   {3, 10, 2, 9, 0},  {4, 1, 1, 0, 2},   {7, 11, 2, 0, 0},
      {8, 12, 1, 0, 0},  {11, 13, 1, 0, 0}, {10, 14, 1, 0, 0}, {6, 15, 1, 0, 0},
      {13, 16, 1, 0, 0}, {9, 10, 1, 0, 0},  {9, 7, 2, 0, 1},   {14, 10, 3, 0, 0},
      {12, 17, 6, 0, 0}, {0, 0, 0, 0, 0}};
  const int count = static_cast<int>(std::size(rows));
  // The finish command is stored; the subbasin command after it is not read.
  ASSERT_EQ(COMMAND_COUNT, count);
  EXPECT_EQ(CUR_COMMAND, count);
  EXPECT_EQ(SUBBASIN_MAX, 2);
  for (int n = 1; n <= count; ++n) {
    SCOPED_TRACE("command " + std::to_string(n));
    const Row& r = rows[n - 1];
    EXPECT_EQ(ICODES(n), r.code);
    EXPECT_EQ(IHOUTS(n), r.store);
    EXPECT_EQ(INUM1S(n), r.n1);
    EXPECT_EQ(INUM2S(n), r.n2);
    EXPECT_EQ(INUM3S(n), r.n3);  // route 1 had 0 there: its reach number
    EXPECT_EQ(INUM6S(n), n == 8 ? 1 : 0);
    EXPECT_EQ(INUM7S(n), 0);
    EXPECT_EQ(INUM8S(n), n == 8 ? 0 : 1);
  }
  EXPECT_EQ(RNUM1S(5), 0.5f);   // 500 without a decimal point
  EXPECT_EQ(RNUM1S(6), 0.25f);  // written with its point
  EXPECT_EQ(RNUM1S(8), 0.3f);
  EXPECT_EQ(RNUM1S(21), 0.8f);
  EXPECT_EQ(INUM4S(11), 1);
  EXPECT_EQ(INUM5S(11), 3);

  EXPECT_EQ(SUBBASIN_COUNT, 2);
  EXPECT_EQ(REACH_COUNT, 2);
  EXPECT_EQ(RESERVOIR_COUNT, 2);
  EXPECT_EQ(HRU_COUNT, HRUTOT(1) + HRUTOT(2));
  EXPECT_EQ(SUBGIS(2), 202);
  EXPECT_EQ(SUBGIS(1), 101);
  EXPECT_EQ(SUBED(2), 202);
  EXPECT_EQ(SUBED(1), 101);
  EXPECT_EQ(MO_TRANSB(3), 5);
  EXPECT_EQ(MO_TRANSE(3), 9);
  EXPECT_EQ(IH_TRAN(3), 5);
  // Labels as written before the name is lower-cased.
  EXPECT_EQ(RECMONPS(11).view(), "Plant1    ");
  EXPECT_EQ(RECCNSTPS(13).view(), "TOWN      ");
  EXPECT_TRUE(RECMONPS(13).blank());
  // The last object numbers read stay in the current-object registers.
  EXPECT_EQ(DAY_OF_YEAR, 1);
  EXPECT_EQ(CUR_REACH, 2);
  EXPECT_EQ(CUR_ROUTING_UNIT, 1);
  EXPECT_EQ(CUR_SUBBASIN, 2);
  EXPECT_EQ(CALENDAR_DAY, 1);
  EXPECT_EQ(CUR_MONTH, 1);
}

TEST_F(ConfigFixture, DrainageAreasAndRoutingUnits) {
  // Routing units: value 3 of ru1 is 0 and becomes 50; the two units of
  // number 1 keep their own values.
  EXPECT_EQ(RU_KTC(1, 1), 0.35f);
  EXPECT_EQ(DARU_KM(1, 1), 2.5f);
  EXPECT_EQ(RU_OVSL(1, 1), 50.0f);
  EXPECT_EQ(RU_OVS(1, 1), 0.04f);
  EXPECT_EQ(DARU_KM(2, 1), 1.5f);
  EXPECT_EQ(RU_OVSL(2, 1), 40.0f);
  const float share1[] = {0.2f, 0.3f, 0.1f, 0.25f, 0.15f};
  const float share2[] = {0.4f, 0.6f, 0.0f, 0.0f};
  for (int s : {1, 2}) {
    float k_sum = 0.0f;
    for (int k = 1; k <= HRUTOT(s); ++k) {
      const int j = HRU1(s) + k - 1;
      const float share = s == 1 ? share1[k - 1] : share2[k - 1];
      EXPECT_EQ(HRU_RUFR(1, j), share) << "subbasin " << s << " HRU " << j;
      k_sum += USLE_K(j) * share;
    }
    EXPECT_EQ(RU_K(s, 1), k_sum);
  }

  const float sub1 = SUB_KM(1), sub2 = SUB_KM(2);
  EXPECT_EQ(SUBDR_KM(2), sub2);
  EXPECT_EQ(SUBDR_KM(1), sub1);
  EXPECT_EQ(SUBDR_KM(3), 2.5f);  // routing units
  EXPECT_EQ(SUBDR_KM(4), 1.5f);
  // Route of reach 1 fed by store 3: the reach's own store 1 plus store 3.
  EXPECT_EQ(SUBDR_KM(5), sub1 + 2.5f);
  EXPECT_EQ(SUBDR_ICKM(5), SUBDR_ICKM(1) + SUBDR_ICKM(3));
  // Route of reach 2 fed by store 2: store 2 alone, not twice.
  EXPECT_EQ(SUBDR_KM(6), sub2);
  EXPECT_EQ(SUBDR_ICKM(6), SUBDR_ICKM(2));
  EXPECT_EQ(SUBDR_KM(7), SUBDR_KM(5) + 1.5f);  // add 5 + 4
  EXPECT_EQ(SUBDR_ICKM(7), SUBDR_ICKM(5) + SUBDR_ICKM(4));
  EXPECT_EQ(SUBDR_KM(8), SUBDR_KM(7));  // landscape routing of store 7
  EXPECT_EQ(RU_A(1, 1), SUBDR_KM(8) * 100.0f / 50.0f);
  // Reservoirs, recorded inputs and structures give their stores no area.
  for (int h = 9; h <= 17; ++h) EXPECT_EQ(SUBDR_KM(h), 0.0f) << "store " << h;
}

TEST_F(ConfigFixture, RecordedLoadSeries) {
  // Monthly series 2: the records of 2000 are passed over; 2001 to 2003,
  // the run's years, fill year indexes 1 to 3; year 4 on stays 0.
  EXPECT_EQ(FLOMON(2, 1, 1), 1001.0f);
  EXPECT_EQ(FLOMON(2, 1, 12), 1012.0f);
  EXPECT_EQ(FLOMON(2, 2, 1), 2001.0f);
  EXPECT_EQ(FLOMON(2, 2, 12), 2012.0f);
  EXPECT_EQ(FLOMON(2, 3, 1), 3001.0f);
  EXPECT_EQ(FLOMON(2, 4, 1), 0.0f);
  EXPECT_EQ(SEDMON(2, 1, 1), 1.5f);
  EXPECT_EQ(CMTL3MON(2, 2, 7), 17.5f);
  EXPECT_EQ(FLOMON(1, 1, 1), 0.0f);
  // Yearly series 1: 2001 to 2005 (years + 2); 2006 is not read.
  for (int y = 1; y <= 5; ++y) EXPECT_EQ(FLOYR(1, y), static_cast<float>(10 + y));
  EXPECT_EQ(SEDYR(1, 3), 0.25f);
  // Constant series 1, read over two lines.
  EXPECT_EQ(FLOCNST(1), 100.0f);
  EXPECT_EQ(SEDCNST(1), 0.5f);
  EXPECT_EQ(DISOXCNST(1), 8.0f);
  EXPECT_EQ(CMTL3CNST(1), 16.5f);
}

TEST_F(ConfigFixture, FilesLeftOpenAndHeadings) {
  EXPECT_FALSE(io::FIG_FILE.is_open());
  EXPECT_FALSE(io::RU_FILE.is_open());
  EXPECT_FALSE(io::REC_FILE.is_open());
  // Daily inputs wait at their first data record.
  for (io::InFile* f : {&io::REC_DAY_FILES.at(0), &io::REC_HOUR_FILES.at(0), &io::ULVO_FILES.at(0)}) {
    ASSERT_TRUE(f->is_open());
    ASSERT_TRUE(f->next_line());
    EXPECT_EQ(f->current(), "first data record") << f->name();
  }
  // A next pass reads each again from its first data record.
  io::rewind_day_inputs();
  for (io::InFile* f : {&io::REC_DAY_FILES.at(0), &io::REC_HOUR_FILES.at(0), &io::ULVO_FILES.at(0)}) {
    ASSERT_TRUE(f->next_line());
    EXPECT_EQ(f->current(), "first data record") << f->name();
  }
  ASSERT_TRUE(io::SAVE_FILES[0].is_open());
  ASSERT_TRUE(io::SAVE_FILES[1].is_open());
  ASSERT_TRUE(io::CONC_FILES[2].is_open());
  io::close_command_files();

  // The run title: lines 3 to 5 of file.cio, each 80 characters.
  std::ifstream cio("file.cio");
  std::string line, title;
  for (int k = 1; k <= 5 && std::getline(cio, line); ++k) {
    if (k < 3) continue;
    line.resize(80, ' ');
    title += line + "\n";
  }
  ASSERT_EQ(kSaveHeading.size(), 241u);
  ASSERT_EQ(kConcHeading.size(), 224u);
  EXPECT_EQ(slurp("lake.sav"), title + "\n\n" + kSaveHeading + "\n");
  EXPECT_EQ(slurp("mid.sav"), "2001 1 1, Point Discharge File created with Save Comand\n");
  EXPECT_EQ(slurp("lake.cnc"), title + "\n\n" + kConcHeading + "\n");
}

// ---------------------------------------------------------------------------
// Configuration files read directly into a small state.

class FigLines : public ConfigTest {
 protected:
  void SetUp() override {
    ConfigTest::SetUp();
    scratch_->enter();
    okav_test::allocate_state({.hru = 2, .subbasin = 2, .reach = 2, .reservoir = 1,
                               .routing_unit = 2, .hyd_store = 8, .reccnst = 2, .ulvo = 1});
    CUR_YEAR = 2001;
    YEARS_TOTAL = 1;
  }
  void run(const std::vector<std::string>& lines) {
    write_lines("test.fig", lines);
    io::FIG_FILE.open("test.fig");
    ::testing::internal::CaptureStdout();
    try {
      READFIG();
    } catch (...) {
      console_ = ::testing::internal::GetCapturedStdout();
      throw;
    }
    console_ = ::testing::internal::GetCapturedStdout();
  }
  // The message of the run's end, or "" when the file was read.
  std::string fails(const std::vector<std::string>& lines) {
    try {
      run(lines);
    } catch (const FatalError& e) {
      return e.message;
    }
    return "";
  }
  void constant_file(const std::string& name) {
    std::vector<std::string> v(6, "title");
    v.push_back("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18");
    write_lines(name, v);
  }
  std::string console_;
};

const char* const kFinish = " finish        0     0     0     0     0";

TEST_F(FigLines, FieldsAndFlagsOfBothLayouts) {
  struct Case {
    int variant;
    const char* line;
    float real;
    int num3, num4, num5, flag6, flag7, flag8;
  };
  const Case cases[] = {
      {0, " x             5     1     2     3     0   500        7  4  1     0", 0.5f, 0, 7, 4, 1, 0, 0},
      {0, " x             5     1     2     3     0  0.50", 0.5f, 0, 0, 0, 0, 0, 1},
      {0, " x             5     1     2     3     0", 0.0f, 0, 0, 0, 0, 0, 1},
      // The digit in the middle column of a flag field is not the flag.
      {0, " x             5     1     2     3     0 1.000        0  0 1  1  0 ", 1.0f, 0, 0, 0, 0, 0, 1},
      {0, " x             5     1     2     3     9 -2.50      -12 99  1  1  0", -2.5f, 9, -12, 99, 1, 1, 0},
      // Alternative layout: 5-column third number, real without implied
      // decimals, no fifth number, flags as blank.
      {2, " x             5     1     2     3    1     2.5       6  1  1  0", 2.5f, 1, 6, 0, 0, 0, 1},
      {2, " x             5     1     2     3    1      25", 25.0f, 1, 0, 0, 0, 0, 1},
  };
  // Each line is an add of stores 2 and 3 into store 1, which two
  // constant series before it fill.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    reset_state();
    okav_test::allocate_state({.hyd_store = 4, .reccnst = 2});
    RUN_VARIANT_OPTION = c.variant;
    constant_file("ok.cst");
    run({" reccnst      11     2     1", "          ok.cst", " reccnst      11     3     2",
         "          ok.cst", c.line, kFinish});
    ASSERT_EQ(COMMAND_COUNT, 4);
    const int n = 3;
    EXPECT_EQ(ICODES(n), 5);
    EXPECT_EQ(IHOUTS(n), 1);
    EXPECT_EQ(INUM1S(n), 2);
    EXPECT_EQ(INUM2S(n), 3);
    EXPECT_EQ(INUM3S(n), c.num3);
    EXPECT_EQ(RNUM1S(n), c.real);
    EXPECT_EQ(INUM4S(n), c.num4);
    EXPECT_EQ(INUM5S(n), c.num5);
    EXPECT_EQ(INUM6S(n), c.flag6);
    EXPECT_EQ(INUM7S(n), c.flag7);
    EXPECT_EQ(INUM8S(n), c.flag8);
  }
}

// Two commands naming one recorded daily file: the file is read again for a
// next pass once per command and stands after its headings.
TEST_F(FigLines, OneDailyFileOfTwoCommandsRewoundForEach) {
  std::vector<std::string> day(6, "heading");
  day.push_back("   1 2001  first");
  day.push_back("   2 2001  second");
  write_lines("gauge.day", day);
  run({" recday       10     1     1", "          gauge.day", " recday       10     2     1",
       "          gauge.day", kFinish});
  EXPECT_EQ(io::day_input_count(), 2u);
  io::InFile& f = io::REC_DAY_FILES.at(0);
  ASSERT_TRUE(f.skip(2));
  io::rewind_day_inputs();
  ASSERT_TRUE(f.next_line());
  EXPECT_EQ(f.current(), "   1 2001  first");
}

TEST_F(FigLines, CommentsAndTheEndOfTheList) {
  // A line whose code columns are blank (here a comment not in column 1)
  // reads as the finish command; with only comments and blank lines after
  // it, it ends the list.
  constant_file("ok.cst");
  run({"* comment", "*", "* another", " a            11     1     1", "          ok.cst",
       " b             5     3     1     1", " * note", "* after the end", ""});
  ASSERT_EQ(COMMAND_COUNT, 3);
  EXPECT_EQ(ICODES(2), 5);
  EXPECT_EQ(IHOUTS(2), 3);
  EXPECT_EQ(ICODES(3), 0);
  EXPECT_FALSE(io::FIG_FILE.is_open());
  // Code 0 written ends the list, whatever follows.
  run({" a            11     1     1", "          ok.cst", kFinish,
       " add           5     4     1     2"});
  ASSERT_EQ(COMMAND_COUNT, 2);
  EXPECT_EQ(SUBDR_KM(4), 0.0f);  // the add after the end is not read
}

// A blank code with command lines after it (a code lost or shifted out of
// its columns) would end the routing there and leave the later commands
// unrun: refused at its line, naming the line of the next command.
TEST_F(FigLines, BlankCodeBeforeFurtherCommandsEndsTheRun) {
  constant_file("ok.cst");
  const std::string m = fails({" a            11     1     1", "          ok.cst", " * note",
                               "* comment", "", " add           5     4     1     2", kFinish});
  EXPECT_NE(m.find("test.fig, line 3, item command code"), std::string::npos) << m;
  EXPECT_NE(m.find("line 6"), std::string::npos) << m;
  EXPECT_NE(m.find("columns 11-16"), std::string::npos) << m;
}

TEST_F(FigLines, OneLineSaveHeaderDates) {
  struct Case {
    int begin_day;
    const char* header;
    int month;
    int day;  // the simulated day of the year the date stands for
  };
  // 2001 is not a leap year: day 60 is 1 March; a start day below 1 is day 1.
  const Case cases[] = {{1, "2001 1 1", 1, 1},
                        {60, "2001 3 1", 3, 60},
                        {70, "2001 311", 3, 70},
                        {0, "2001 1 1", 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.begin_day);
    BEGIN_DAY = c.begin_day;
    constant_file("ok.cst");
    run({" reccnst      11     1     1", "          ok.cst", " save          9     1    10     0     1",
         "          point.sav", kFinish});
    io::close_command_files();
    EXPECT_EQ(slurp("point.sav"),
              std::string(c.header) + ", Point Discharge File created with Save Comand\n");
    EXPECT_EQ(CALENDAR_DAY, c.day);
    EXPECT_EQ(CUR_MONTH, c.month);
  }
}

TEST_F(FigLines, SeriesLabelsFromTheNameAsWritten) {
  struct Case {
    const char* field;  // columns 11-23
    const char* file;
    const char* label;
  };
  const Case cases[] = {{"Plant1.cst", "plant1.cst", "Plant1    "},
                        {"abcdefghijkl", "abcdefghijkl", "          "},
                        {"abcdefghijk.m", "abcdefghijk.m", "abcdefghij"},
                        {".cst", ".cst", "          "},
                        {"  Mill.cst", "mill.cst", "  Mill    "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    constant_file(c.file);
    run({" reccnst      11     3     2", std::string("          ") + c.field, kFinish});
    EXPECT_EQ(RECCNSTPS(3).view(), c.label);
    EXPECT_EQ(FLOCNST(2), 1.0f);
  }
}

TEST_F(FigLines, BadInputEndsTheRunNamingFileLineAndItem) {
  write_lines("short.day", {"1", "2", "3"});
  constant_file("ok.cst");
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> message;
  };
  const Case cases[] = {
      {"end of file before the finish command",
       {"* only a comment", " a            11     1     1", "          ok.cst"},
       {"test.fig, line 4", "finish command", "code 0"}},
      {"a code above those of the commands", {" b            25     2", kFinish},
       {"test.fig, line 1", "command code", "the value 25 lies outside 0 to 18"}},
      {"code 15, which runs nothing", {" b            15     2", kFinish},
       {"test.fig, line 1", "command code", "the value 15 names no command"}},
      {"code 16, which runs nothing", {" b            16     2", kFinish},
       {"test.fig, line 1", "command code", "the value 16 names no command"}},
      // A route whose code is mistyped as one without a continuation line:
      // its file-name line is then read as a command line.
      {"a route typed as an add",
       {" a            11     1     1", "          ok.cst", " route         5     3     1     1",
        "          a.rte        a.swq", kFinish},
       {"test.fig, line 3", "command code", "code 5 (the add command) takes no continuation line",
        "line 4", "columns 11-16 must hold an integer"}},
      {"a negative code", {" c            -3    99     9", kFinish},
       {"test.fig, line 1", "command code", "the value -3 lies outside 0 to 18"}},
      {"an add reading a store no command of the list writes",
       {" reccnst      11     1     1", "          ok.cst", " add           5     3     1     2",
        kFinish},
       {"test.fig, line 3", "second number", "hydrograph store 2",
        "no command of the list writes"}},
      {"a save of a store that no command writes",
       {" save          9     1     1", "          a.sav", " reccnst      11     2     1",
        "          ok.cst", kFinish},
       {"test.fig, line 1", "hydrograph store", "save command", "hydrograph store 1"}},
      {"a save named like an input kind",
       {" reccnst      11     1     1", "          ok.cst", " save          9     1     1",
        "          a.hru", kFinish},
       {"test.fig, line 4", "save file 1", "the extension .hru"}},
      {"a recorded-load file name of 14 characters",
       {" reccnst      11     1     1", "          mill_loads.cst", kFinish},
       {"test.fig, line 2", "recorded-load file", "\"mill_loads.cst\"", "columns 11-23"}},
      {"transfer without a transfer number",
       {" transfer      4     1     1     0     2 5.000        1", "           5   9  12", kFinish},
       {"test.fig, line 1", "fifth number", "0 lies outside the transfer numbers (1 to 100)"}},
      {"transfer from a reach whose route command does not fill its store",
       {" transfer      4     1     1     0     2 0.500        1  3", "           5   9  12", kFinish},
       {"test.fig, line 1", "source store", "not the output store of a route command of reach 1"}},
      {"transfer from a reservoir outside the table",
       {" transfer      4     2   999     0     2 0.500        1  3", "           5   9  12", kFinish},
       {"test.fig, line 1", "first number", "999 lies outside the reservoirs"}},
      {"transfer to a destination outside the table",
       {" transfer      4     2     1     0  9999 0.500        1  3", "           5   9  12", kFinish},
       {"test.fig, line 1", "third number", "9999 lies outside the transfer destinations"}},
      {"transfer months unreadable",
       {" transfer      4     1     1     0     2 0.500        1  3", "          may sep", kFinish},
       {"test.fig, line 2", "MO_TRANSB", "columns 11-14", "\"may\""}},
      {"transfer month written out of its columns, leaving its point in them",
       {" transfer      4     1     1     0     2 0.500        1  3", "         2.   8   4", kFinish},
       {"test.fig, line 2", "MO_TRANSB", "columns 11-14", "\".\""}},
      {"transfer month written across its columns' edge",
       {" transfer      4     1     1     0     2 0.500        1  3", "          6  +8   4", kFinish},
       {"test.fig, line 2", "item MO_TRANSB", "columns 11-14 hold \"6  +\"", "a blank inside"}},
      {"transfer store written with a point",
       {" transfer      4     1     1     0     2 0.500        1  3", "           5   9  2.", kFinish},
       {"test.fig, line 2", "IH_TRAN", "\"2.\" is no whole number"}},
      {"save number 0", {" save          9     1     0", "          a.sav", kFinish},
       {"test.fig, line 1", "first number", "outside the save files (1 to 10)"}},
      {"save number 11", {" save          9     1    11", "          a.sav", kFinish},
       {"outside the save files (1 to 10)"}},
      {"concentration number 51", {" conc         14     1    51", "          a.cnc", kFinish},
       {"outside the concentration files (1 to 50)"}},
      {"save name outside the run directory",
       {" reccnst      11     1     1", "          ok.cst", " save          9     1     1",
        "          ../a.sav", kFinish},
       {"refused"}},
      {"routing unit before its subbasin",
       {" rtunit       17     1     1     2", "          ru.ru", kFinish},
       {"test.fig, line 1", "second number", "subbasin 2"}},
      {"landscape routing over a unit without a routing-unit file",
       {" reccnst      11     1     1", "          ok.cst",
        " ls           18     4     1     1     2 0.500", kFinish},
       {"test.fig, line 3", "overland slope length"}},
      {"unreadable code", {" add          x5     3     1     2", kFinish},
       {"test.fig, line 1", "command code", "columns 11-16", "x5"}},
      {"unreadable real", {" add           5     3     1     2     0 0.5.1", kFinish},
       {"test.fig, line 1", "real argument", "columns 41-46"}},
      {"route removing more than its inflow",
       {" route         2     3     1     2     0 1.500", "          a.rte     a.swq", kFinish},
       {"test.fig, line 1", "real argument", "between 0 and 1"}},
      {"route removing a negative share",
       {" route         2     3     1     2     0-0.200", "          a.rte     a.swq", kFinish},
       {"test.fig, line 1", "real argument", "between 0 and 1"}},
      {"end of file on a continuation line", {" reccnst      11     1     1"},
       {"test.fig, line 2", "continuation line"}},
      {"store outside the table", {" add           5    99     1     2", kFinish},
       {"test.fig, line 1", "hydrograph store", "99 lies outside the hydrograph stores (1 to 8)"}},
      {"series outside the table", {" reccnst      11     1     3", "          ok.cst", kFinish},
       {"test.fig, line 1", "constant record series (1 to 2)"}},
      {"recorded daily file with 3 heading lines",
       {" recday       10     1     1", "          short.day", kFinish},
       {"short.day", "fewer than 6 heading lines"}},
      {"recorded daily file missing", {" recday       10     1     1", "          none.day", kFinish},
       {"none.day", "line 2 of test.fig cannot be opened"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    okav_test::allocate_state({.subbasin = 2, .routing_unit = 2, .hyd_store = 8, .reccnst = 2});
    const std::string m = fails(c.lines);
    ASSERT_FALSE(m.empty());
    for (const std::string& part : c.message) EXPECT_NE(m.find(part), std::string::npos) << m;
    io::close_input_units();
  }
}

}  // namespace
