// Reservoir file: the defaults of an empty file, the volume defaults and the
// cap, the surface-area relation, settling, the watershed totals, the
// monthly outflow table, the daily outflow file left open, and the errors of
// missing outflow files and of sub-daily routing without a step.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input.hpp"
#include "io/day_inputs.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_channel_support.hpp"

using namespace okav;
using okav::chantest::fatal_message;
using okav::chantest::kReservoirData;

namespace {

// A reservoir file of 40 lines: zeros, blank names and headings.
std::vector<std::string> res_lines() {
  std::vector<std::string> l(40, "0");
  l[0] = "Reservoir";
  for (int n : {15, 17, 19, 21, 28, 30, 33, 35}) l[n - 1] = "Heading";  // text lines
  for (int n : {16, 18, 20, 22, 29, 31, 34, 36}) l[n - 1] = "0 0 0 0 0 0";
  l[23] = "";  // line 24: monthly outflow file name
  l[31] = "";  // line 32: daily outflow file name
  return l;
}

class ReadRes : public chantest::ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    // Two reservoirs; five simulated years (seven yearly records kept).
    okav_test::allocate_state({.reservoir = 2, .year = 7, .steps = 24});
    YEARS_TOTAL = 5;
    STEPS_PER_DAY = 0;
  }
  // Opens the reservoir file into its unit as the configuration reader does
  // and reads it for reservoir r.
  void run_file(const std::string& path, int r = 2) {
    DAY_OF_YEAR = r;
    io::RES_FILE.open(path);
    READRES();
    EXPECT_FALSE(io::RES_FILE.is_open());
  }
  // Writes the lines with line n (1-based) of each pair replaced.
  void run_lines(std::vector<std::pair<int, std::string>> set, int r = 2) {
    std::vector<std::string> l = res_lines();
    for (auto& [n, text] : set) l.at(static_cast<std::size_t>(n - 1)) = text;
    write("test.res", l);
    run_file("test.res", r);
  }
};

TEST_F(ReadRes, EmptyFileGivesAReservoirOfDefaults) {
  for (const char* file : {"empty.res", "title"}) {
    SCOPED_TRACE(file);
    reset_state();
    okav_test::allocate_state({.reservoir = 2, .year = 7});
    if (std::string(file) == "title") {
      write("title.res", {"Reservoir title only"});
      run_file("title.res");
    } else {
      run_file((kReservoirData / file).string());
    }
    const int r = 2;
    EXPECT_EQ(RES_SUB(r), 1);
    EXPECT_EQ(MORES(r), 0);
    EXPECT_EQ(IYRES(r), 0);
    EXPECT_EQ(NDTARGR(r), 15);
    EXPECT_EQ(RES_PVOL(r), 6.0e8f);
    EXPECT_EQ(RES_EVOL(r), 66600.0f * 10000.0f);
    EXPECT_EQ(RES_PSA(r), 4800.0f);
    EXPECT_EQ(RES_ESA(r), 7200.0f);
    EXPECT_EQ(RES_VOL(r), 0.0f);
    EXPECT_EQ(EVRSV(r), 0.6f);
    EXPECT_EQ(IRESCO(r), 0);
    EXPECT_EQ(STARG_FPS(r), 1.0f);
    EXPECT_EQ(OFLOWMN_FPS(r), 0.0f);
    EXPECT_EQ(BR2(r), 0.9f);
    EXPECT_NEAR(BR1(r), 2.587e-5f, 0.001e-5f);
    EXPECT_FLOAT_EQ(BR1(r), std::pow(4800.0f / 6.0e8f, 0.9f));
    EXPECT_NEAR(VELSETLR(r), 0.9864f, 1e-6f);
    EXPECT_NEAR(SED_STLR(r), 0.1588f, 1e-4f);
    EXPECT_FLOAT_EQ(SED_STLR(r), std::exp(-0.184f * 10.0f));
    EXPECT_EQ(RES_READ_COUNT, 1.0f);
    EXPECT_EQ(WSHD_RES_VOL_INIT, 0.0f);
    EXPECT_EQ(WSHD_RES_SED_INIT, 0.0f);
    // Reservoir 1 is not touched.
    EXPECT_EQ(RES_SUB(1), 0);
    EXPECT_EQ(RES_PVOL(1), 0.0f);
  }
}

TEST_F(ReadRes, VolumeDefaultsCapAndSurfaceArea) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> lines;
    float pvol, evol, vol;  // m3
  };
  const Case cases[] = {
      {"principal from the emergency volume", {{6, "500"}}, 450.0e4f, 500.0e4f, 0.0f},
      {"both volumes 0", {}, 60000.0e4f, 66600.0e4f, 0.0f},
      {"initial volume capped", {{6, "200"}, {8, "100"}, {9, "150"}}, 100.0e4f, 200.0e4f, 1.1e6f},
      {"initial volume below the cap",
       {{6, "200"}, {8, "100"}, {9, "105"}},
       100.0e4f,
       200.0e4f,
       105.0e4f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run_lines(c.lines);
    EXPECT_EQ(RES_PVOL(2), c.pvol);
    EXPECT_EQ(RES_EVOL(2), c.evol);
    EXPECT_FLOAT_EQ(RES_VOL(2), c.vol);
  }

  // Two spillway points: the power of the volume ratio that gives the area ratio.
  run_lines({{5, "60"}, {6, "120"}, {7, "45"}, {8, "80"}});
  const float l = std::log10(120.0e4f) - std::log10(80.0e4f);
  const float a = std::log10(60.0f) - std::log10(45.0f);
  EXPECT_FLOAT_EQ(BR2(2), a / l);
  EXPECT_NEAR(BR2(2), 0.7095f, 1e-4f);
  EXPECT_FLOAT_EQ(BR1(2), std::pow(60.0f / 120.0e4f, BR2(2)));
  // Emergency area not above the principal one: the principal point alone.
  run_lines({{5, "45"}, {6, "120"}, {7, "45"}, {8, "80"}});
  EXPECT_EQ(BR2(2), 0.9f);
  EXPECT_FLOAT_EQ(BR1(2), std::pow(45.0f / 80.0e4f, 0.9f));
  // Volumes whose logarithms differ by 1e-4 or less: the area term over
  // 0.001 (over the volume term it would be about 5, capped at 0.9).
  run_lines({{5, "50.05"}, {6, "100.02"}, {7, "50"}, {8, "100"}});
  EXPECT_NEAR(BR2(2), (std::log10(50.05f) - std::log10(50.0f)) / 0.001f, 1e-3f);
  EXPECT_NEAR(BR2(2), 0.4341f, 1e-3f);
  EXPECT_FLOAT_EQ(BR1(2), std::pow(50.05f / 100.02e4f, BR2(2)));
}

TEST_F(ReadRes, UnitsSettlingAndWatershedTotals) {
  run_lines({{6, "600"},
             {8, "500"},
             {9, "500"},
             {10, "20"},
             {11, "5"},
             {12, "20"},
             {16, "1 2 3 | first half of the year"},
             {23, "0.5"},
             {29, "10 0 0 0 0 20"},
             {34, "0.5 0 0 0 0 0"},
             {39, "0.01"},
             {40, "0.8"}},
            1);
  EXPECT_EQ(RES_VOL(1), 5.0e6f);
  EXPECT_EQ(RES_SED(1), 20.0f * 1.0e-6f);
  EXPECT_EQ(RES_SIL(1), RES_SED(1));
  EXPECT_EQ(RES_SAN(1), 0.0f);
  EXPECT_EQ(RES_NSED(1), 5.0f * 1.0e-6f);
  EXPECT_FLOAT_EQ(VELSETLR(1), 9864.0f * 0.02f * 0.02f);
  EXPECT_FLOAT_EQ(SED_STLR(1), std::exp(-0.184f * 20.0f));
  // A six-value line that holds three values: the rest keep 0.
  EXPECT_EQ(OFLOWMX(1, 1), 86400.0f);
  EXPECT_EQ(OFLOWMX(3, 1), 3.0f * 86400.0f);
  EXPECT_EQ(OFLOWMX(4, 1), 0.0f);
  EXPECT_EQ(RES_RR(1), 0.5f * 86400.0f);
  EXPECT_EQ(STARG(1, 1), 10.0e4f);
  EXPECT_EQ(STARG(6, 1), 20.0e4f);
  EXPECT_EQ(WURESN(1, 1), 5000.0f);
  EXPECT_EQ(OFLOWMN_FPS(1), 0.01f * 500.0e4f);
  EXPECT_EQ(STARG_FPS(1), 0.8f);
  EXPECT_FLOAT_EQ(WSHD_RES_VOL_INIT, 5.0e6f);
  EXPECT_FLOAT_EQ(WSHD_RES_SED_INIT, 100.0f);
  // A second reservoir adds to the totals.
  run_lines({{8, "100"}, {9, "50"}, {10, "10"}}, 2);
  EXPECT_EQ(RES_READ_COUNT, 2.0f);
  EXPECT_FLOAT_EQ(WSHD_RES_VOL_INIT, 5.5e6f);
  EXPECT_FLOAT_EQ(WSHD_RES_SED_INIT, 105.0f);

  // The target fraction of method 4: below 1e-6 (negative too) becomes 1.
  for (const char* v : {"0", "-0.5", "0.0000009"}) {
    run_lines({{40, v}});
    EXPECT_EQ(STARG_FPS(2), 1.0f) << v;
  }
}

TEST_F(ReadRes, FileEndingInsideASixValueLine) {
  std::vector<std::string> l = res_lines();
  l.resize(21);          // up to the heading of line 21
  l.push_back("4 5 6");  // the file ends inside line 22
  write("short.res", l);
  run_file("short.res");
  EXPECT_EQ(OFLOWMN(7, 2), 4.0f * 86400.0f);
  EXPECT_EQ(OFLOWMN(9, 2), 6.0f * 86400.0f);
  EXPECT_EQ(OFLOWMN(10, 2), 0.0f);
  EXPECT_EQ(RES_RR(2), 0.0f);
  EXPECT_EQ(EVRSV(2), 0.6f);
}

TEST_F(ReadRes, SubDailySettling) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 24;
  run_lines({});
  EXPECT_NEAR(SED_STLR(2), 0.9262f, 1e-4f);
  EXPECT_FLOAT_EQ(SED_STLR(2), std::exp(-0.184f * 10.0f / 24.0f));
  // Sub-daily routing chosen without a sub-daily step in file.cio.
  STEPS_PER_DAY = 0;
  const std::string m = fatal_message([this] { run_lines({}); });
  EXPECT_NE(m.find("reservoir 2 (test.res)"), std::string::npos) << m;
  EXPECT_NE(m.find("sub-daily time step"), std::string::npos) << m;
}

TEST_F(ReadRes, MonthlyOutflowTable) {
  copy(kReservoirData / "flow2yr.mon");
  // Two years of records for a run of two years.
  YEARS_TOTAL = 2;
  run_file((kReservoirData / "monthly.res").string());
  const int r = 2;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(RES_OUT(r, m, 1), static_cast<float>(m) * 86400.0f) << "month " << m;
    EXPECT_EQ(RES_OUT(r, m, 2), (m <= 6 ? 0.5f : 0.25f) * 86400.0f) << "month " << m;
    for (int y = 3; y <= 7; ++y) EXPECT_EQ(RES_OUT(r, m, y), 0.0f);
  }
  // The same records for a run of five years from 2001 lack 2003 on, which
  // the lake would take as no outflow at all.
  YEARS_TOTAL = 5;
  CUR_YEAR = 2001;
  const std::string short_table =
      okav_test::fatal_message([&] { run_file((kReservoirData / "monthly.res").string()); });
  EXPECT_NE(short_table.find("flow2yr.mon, line 5"), std::string::npos) << short_table;
  EXPECT_NE(short_table.find("outflow of month 1 of 2003 (reservoir 2)"), std::string::npos)
      << short_table;
  io::RES_FILE.close();
  CUR_YEAR = 0;
  EXPECT_EQ(RES_PVOL(r), 100.0e4f);
  // The daily outflow file of line 32 is not opened by method 1.
  EXPECT_FALSE(io::reservoir_daily_outflow_file(r).is_open());

  // Twenty yearly records in a five-year run: years 1 to 7 are read.
  std::vector<std::string> mon = {"Monthly outflow"};
  for (int y = 1; y <= 20; ++y) mon.push_back(std::to_string(y) + " 0 0 0 0 0 0 0 0 0 0 0");
  write("flow2yr.mon", mon);
  run_file((kReservoirData / "monthly.res").string());
  EXPECT_EQ(RES_OUT(r, 1, 7), 7.0f * 86400.0f);
  EXPECT_EQ(RES_OUT(r, 1, 2), 2.0f * 86400.0f);
  EXPECT_EQ(RES_OUT(r, 2, 2), 0.0f);
}

// A measured month that is no number, on a year's one line or on the second
// line of a year over two, in any of its forms, ends the run naming the
// file, the line and the month: read as nothing, the lake would release no
// water from that month on.
TEST_F(ReadRes, MonthlyOutflowNoNumberEndsTheRun) {
  YEARS_TOTAL = 2;
  struct Place {
    int line;  // of the outflow file
    const char* text;
    const char* item;
  };
  const Place places[] = {
      {2, " 1.0 2.0 3.0 @ 5.0 6.0 7.0 8.0 9.0 10.0 11.0 12.0", "item monthly outflow, month 4:"},
      {4, " 0.25 0.25 @ 0.25 0.25 0.25", "item monthly outflow, month 9:"},
  };
  for (const Place& p : places)
    for (const char* form : {"abc", "'", "nan", "inf", "-Infinity"}) {
      SCOPED_TRACE(std::string(p.item) + " as " + form);
      std::vector<std::string> mon = {"Monthly outflow", " 1 2 3 4 5 6 7 8 9 10 11 12",
                                      " 0.5 0.5 0.5 0.5 0.5 0.5", " 0.25 0.25 0.25 0.25 0.25 0.25"};
      std::string t = p.text;
      t.replace(t.find('@'), 1, form);
      mon[static_cast<std::size_t>(p.line - 1)] = t;
      write("flow2yr.mon", mon);
      const std::string m =
          fatal_message([&] { run_file((kReservoirData / "monthly.res").string()); });
      EXPECT_NE(m.find("flow2yr.mon, line " + std::to_string(p.line) + ","), std::string::npos)
          << m;
      EXPECT_NE(m.find(p.item), std::string::npos) << m;
      io::RES_FILE.close();
    }
}

TEST_F(ReadRes, DailyOutflowFileLeftOpenPastItsFirstLine) {
  copy(kReservoirData / "dayflow.txt");
  run_file((kReservoirData / "daily.res").string());
  io::InFile& f = io::reservoir_daily_outflow_file(2);
  ASSERT_TRUE(f.is_open());
  EXPECT_EQ(f.name(), "dayflow.txt");
  ASSERT_TRUE(f.next_line());
  EXPECT_EQ(f.current(), "   1.500");
  EXPECT_EQ(f.line_number(), 2);
  // A next pass reads it again from its first day's outflow.
  ASSERT_TRUE(f.next_line());
  io::rewind_day_inputs();
  ASSERT_TRUE(f.next_line());
  EXPECT_EQ(f.current(), "   1.500");
  EXPECT_EQ(f.line_number(), 2);
  // The monthly table of line 24 is not read by method 3.
  EXPECT_EQ(RES_OUT(2, 1, 1), 0.0f);
}

TEST_F(ReadRes, OtherMethodsOpenNoOutflowFile) {
  copy(kReservoirData / "dayflow.txt");
  copy(kReservoirData / "flow2yr.mon");
  for (const char* method : {"0", "2", "4"}) {
    run_lines({{14, method}, {24, "flow2yr.mon"}, {32, "dayflow.txt"}});
    EXPECT_FALSE(io::reservoir_daily_outflow_file(2).is_open()) << method;
    EXPECT_EQ(RES_OUT(2, 1, 1), 0.0f) << method;
  }
}

TEST_F(ReadRes, MissingOutflowFilesEndTheRun) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, std::string>> lines;
    const char* expect;
  };
  const Case cases[] = {
      {"monthly file missing",
       {{14, "1"}, {24, "NoSuch.mon"}},
       "test.res, line 24, item monthly outflow file: the monthly outflow file \"nosuch.mon\""},
      {"monthly name blank", {{14, "1"}}, "the monthly outflow file (blank) cannot be opened"},
      {"daily file missing",
       {{14, "3"}, {32, " nosuch.day"}},
       "test.res, line 32, item daily outflow file: the daily outflow file \"nosuch.day\""},
      {"daily name blank", {{14, "3"}}, "the daily outflow file (blank) cannot be opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string m = fatal_message([&] { run_lines(c.lines); });
    EXPECT_NE(m.find(c.expect), std::string::npos) << m;
  }
  // An outflow file without its first line.
  write("none.mon", {});
  const std::string m = fatal_message([this] { run_lines({{14, "1"}, {24, "none.mon"}}); });
  EXPECT_NE(m.find("input file none.mon, line 1"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists("nosuch.mon"));
}

TEST_F(ReadRes, ReservoirBeyondTheTables) {
  write("test.res", res_lines());
  const std::string m = fatal_message([this] { run_file("test.res", 3); });
  EXPECT_NE(m.find("input file test.res, item first number (reservoir file test.res): id 3 lies "
                   "outside the table"),
            std::string::npos)
      << m;
}

}  // namespace

namespace {

// Sizes far beyond any reservoir (a damaged file) end the run naming the
// value instead of overflowing the unit conversions.
TEST_F(ReadRes, SizesBeyondAnyReservoirEndTheRun) {
  struct Case {
    int line;
    const char* item;
  };
  for (const Case c : {Case{6, "RES_EVOL"}, Case{8, "RES_PVOL"}, Case{9, "RES_VOL"}}) {
    SCOPED_TRACE(c.item);
    std::vector<std::string> l = res_lines();
    l.at(static_cast<std::size_t>(c.line - 1)) = "1.0E36";
    write("test.res", l);
    const std::string m = fatal_message([this] { run_file("test.res"); });
    EXPECT_NE(m.find("test.res"), std::string::npos) << m;
    EXPECT_NE(m.find(c.item), std::string::npos) << m;
  }
}

// A whole-number line holding a number with a point or an exponent is no
// reservoir file's (a reach file's first lines are reals): refused at its
// line.  A value that is no number at all is refused at its line too (read
// as nothing, it would leave the reservoir at a value the file does not
// give); a value left blank keeps its default, and the default area it
// leaves says so when a later check names it.
TEST_F(ReadRes, WholeNumberLinesHoldWholeNumbers) {
  struct Case {
    int line;
    const char* text;
    const char* item;
  };
  for (const Case c : {Case{2, "9.000    | CH_W(2)", "RES_SUB"}, Case{3, "1.", "MORES"},
                       Case{14, "1e0", "IRESCO"}, Case{27, "15.5", "NDTARGR"}}) {
    SCOPED_TRACE(c.item);
    const std::string m = fatal_message([&] { run_lines({{c.line, c.text}}); });
    EXPECT_NE(m.find("test.res, line " + std::to_string(c.line)), std::string::npos) << m;
    EXPECT_NE(m.find(c.item), std::string::npos) << m;
    EXPECT_NE(m.find("no whole number"), std::string::npos) << m;
  }
  struct Word {
    int line;
    const char* text;
    const char* item;
  };
  for (const Word w : {Word{2, "three", "RES_SUB"}, Word{5, "sixty hectares", "RES_ESA"},
                       Word{9, "nan", "RES_VOL"}, Word{16, "0 0 inf 0 0 0", "OFLOWMX, months 1-6"},
                       Word{34, "'12.5' 0 0 0 0 0", "WURESN, months 1-6"}}) {
    SCOPED_TRACE(w.item);
    const std::string m = fatal_message([&] { run_lines({{w.line, w.text}}); });
    EXPECT_NE(m.find("test.res, line " + std::to_string(w.line)), std::string::npos) << m;
    EXPECT_NE(m.find(std::string("item ") + w.item), std::string::npos) << m;
    EXPECT_NE(m.find("cannot be read"), std::string::npos) << m;
  }
  run_lines({{5, "             | RES_ESA left blank"}});
  EXPECT_EQ(RES_ESA(2), 7200.0f);
  const std::string place = reservoir_value_place(2, "RES_ESA");
  EXPECT_NE(place.find("RES_ESA taken by default: line 5 of test.res gives no number above 0"),
            std::string::npos)
      << place;
  write("title.res", {"Reservoir title only"});
  run_file("title.res");
  EXPECT_NE(reservoir_value_place(2, "RES_PSA").find("title.res ends at line 1"),
            std::string::npos);
}

}  // namespace
