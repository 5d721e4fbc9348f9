// Yearly page of the watershed summary: its bytes, the file each pass
// writes it to, and the pages of whole runs of the sample watershed.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "output_head_fixture.hpp"

using namespace okav;
using okav_test::banner_line;
using okav_test::fixture_title_block;

namespace {

// Text at the given columns (1-based), blanks between.
std::string at_columns(std::initializer_list<std::pair<int, const char*>> items) {
  std::string s;
  for (const auto& [col, text] : items) {
    s.resize(static_cast<size_t>(col - 1), ' ');
    s += text;
  }
  return s + "\n";
}

std::string year_page(int year) {
  std::string y = std::to_string(year);
  return "1\n" + banner_line() + "\n" + fixture_title_block() +
         "Annual Summary for Watershed in year " + std::string(4 - y.size(), ' ') + y +
         " of simulation\n\n" +
         at_columns({{1, "UNIT"}, {41, "PERCO"}, {50, "TILE"}, {81, "WATER"}, {91, "SED"},
                     {99, "NO3"}, {107, "NO3"}, {115, "NO3"}, {123, "NO3"}, {134, "N"},
                     {142, "P"}, {150, "P"}}) +
         at_columns({{1, "TIME"},     {10, "PREC"},     {18, "SURQ"},     {26, "LATQ"},
                     {35, "GWQ"},     {42, "LATE"},     {53, "Q"},        {59, "SW"},
                     {68, "ET"},      {75, "PET"},      {81, "YIELD"},    {89, "YIELD"},
                     {98, "SURQ"},    {106, "LATQ"},    {114, "PERC"},    {122, "CROP"},
                     {128, "ORGANIC"}, {136, "SOLUBLE"}, {144, "ORGANIC"}, {152, "TILENO3"}}) +
         at_columns({{10, "(mm)"}, {18, "(mm)"}, {26, "(mm)"}, {34, "(mm)"}, {42, "(mm)"},
                     {50, "(mm)"}, {58, "(mm)"}, {66, "(mm)"}, {74, "(mm)"}, {82, "(mm)"},
                     {90, "(mm)"},
                     {97, "------------------(kg nutrient/ha)--------------------"},
                     {152, "(kg/ha)"}});
}

using Std3Test = okav_test::OutputHeadTest;

TEST_F(Std3Test, PageOfYearThree) {
  PASS_INDEX = 1;
  YEAR_INDEX = 3;
  STD3();
  const std::string page = file("output.std");
  EXPECT_EQ(page, year_page(3));
  // The three label lines are 150, 158 and 158 characters long.
  std::istringstream lines(page.substr(page.find("UNIT")));
  std::string l;
  for (size_t want : {150u, 158u, 158u}) {
    std::getline(lines, l);
    EXPECT_EQ(l.size(), want);
  }
  EXPECT_EQ(file("output2.std"), "");
}

// Which file a pass's page goes to.
TEST_F(Std3Test, FileOfEachPass) {
  struct Case {
    int pass, variant;
    bool first_set, second_set;
  };
  const Case cases[] = {
      {1, 0, true, false},   // plain run
      {1, 1, true, false},   // first pass of a run made twice
      {2, 1, false, true},   // its second pass
      {2, 0, false, false},  // later pass of a forecast run
      {3, 2, false, false},
  };
  for (const Case& c : cases) {
    io::OUTPUT_STD_FILE.open_required("output.std");
    io::OUTPUT2_STD_FILE.open_required("output2.std");
    PASS_INDEX = c.pass;
    RUN_VARIANT_OPTION = c.variant;
    YEAR_INDEX = 1;
    STD3();
    EXPECT_EQ(file("output.std"), c.first_set ? year_page(1) : "") << c.pass << " " << c.variant;
    EXPECT_EQ(file("output2.std"), c.second_set ? year_page(1) : "") << c.pass << " " << c.variant;
  }
}

// ---- Whole runs of the sample watershed ----

// Runs the program in a copy of the sample with the start-up clock fixed,
// after replacing the value of the file.cio lines whose comments are given.
class SampleRunTest : public ::testing::Test {
 protected:
  void run(std::initializer_list<std::pair<const char*, int>> settings) {
#ifndef OKAV_CHECKED
    GTEST_SKIP() << "the fixed start-up clock exists in checked builds only";
#else
    namespace fs = std::filesystem;
    dir_.copy(OKAV_EXAMPLES, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    std::string cio = okav_test::slurp_file(dir_ / "file.cio");
    for (const auto& [comment, value] : settings) {
      const auto at = cio.find(comment);
      ASSERT_NE(at, std::string::npos) << comment;
      const auto start = cio.rfind('\n', at) + 1;
      const std::string v = std::to_string(value);
      // The value stands right-adjusted in the first 16 columns.
      cio.replace(start, 16, std::string(16 - v.size(), ' ') + v);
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
#endif
  }
  std::string out(const std::string& name) { return okav_test::slurp_file(dir_ / name); }
  static int pages(const std::string& text) {
    int n = 0;
    for (auto at = text.find("\nAnnual Summary for Watershed in year "); at != std::string::npos;
         at = text.find("\nAnnual Summary for Watershed in year ", at + 1))
      ++n;
    return n;
  }

  okav_test::ScratchDir dir_{"sample_pages"};
  int status_ = -1;
};

// The sample's run header, subbasin summary and initial channel dimensions,
// written by hand from its inputs; one yearly page for each of its 3 years.
TEST_F(SampleRunTest, RunHeaderSubbasinSummaryAndChannelDimensions) {
  run({});
  if (IsSkipped()) return;
  ASSERT_EQ(status_, 0);
  const std::string head = okav_test::slurp_file(std::string(OKAV_TEST_DATA) +
                                                 "/output/sample_input_std_head.txt");
  const std::string input_std = out("input.std");
  EXPECT_EQ(input_std.substr(0, head.size()), head);
  EXPECT_EQ(input_std.substr(head.size(), 27), "\n         HRU Input Summary");
  const std::string chan =
      okav_test::slurp_file(std::string(OKAV_TEST_DATA) + "/output/sample_chan_deg.txt");
  EXPECT_EQ(out("chan.deg").substr(0, chan.size()), chan);
  const std::string output_std = out("output.std");
  EXPECT_EQ(output_std.substr(0, 129), input_std.substr(0, 129));  // the same page heading
  EXPECT_EQ(pages(output_std), 3);
  EXPECT_NE(output_std.find("Annual Summary for Watershed in year    3 of simulation"),
            std::string::npos);
  // Every record file is headed under the same page heading.
  for (const char* name : {"output.hru", "output.sub", "output.rch", "output.rsv"})
    EXPECT_EQ(out(name).substr(0, 129), input_std.substr(0, 129)) << name;
  EXPECT_NE(out("output.hru").find("\n\n\nLULC  HRU       GIS  SUB  MGT  MON   AREAkm2  PRECIPmm"),
            std::string::npos);
  EXPECT_EQ(out("rsv.dat").substr(0, 37), "  FLOW_INcms              38      12\n");
}

// Warm-up years keep their pages; a second pass writes its own to output2.std.
TEST_F(SampleRunTest, WarmUpYearsAndASecondPass) {
  run({{"| warm-up years not printed", 2}, {"| run variant", 1}});
  if (IsSkipped()) return;
  ASSERT_EQ(status_, 0);
  const std::string cio = out("file.cio");
  ASSERT_NE(cio.find("\n               2    | warm-up years not printed"), std::string::npos);
  ASSERT_NE(cio.find("\n               1    | run variant"), std::string::npos);
  const std::string first = out("output.std");
  const std::string second = out("output2.std");
  EXPECT_EQ(pages(first), 3);
  EXPECT_EQ(pages(second), 3);
  // The two warm-up pages follow each other with nothing between them.
  const auto year1 = first.find("Annual Summary for Watershed in year    1");
  const auto year2 = first.find("Annual Summary for Watershed in year    2");
  ASSERT_NE(year1, std::string::npos);
  ASSERT_NE(year2, std::string::npos);
  const std::string between = first.substr(year1, year2 - year1);
  EXPECT_EQ(between.find("TILENO3"), between.rfind("TILENO3"));
  EXPECT_NE(between.find("(kg/ha)\n1\n"), std::string::npos);
  // output2.std opens as output.std does, start-up date included.
  const auto head = first.find("\nAnnual Summary");
  EXPECT_EQ(second.substr(0, head), first.substr(0, head));
}

// A start-up-only run has the run header and the heads, and no yearly page.
TEST_F(SampleRunTest, StartUpOnlyRunWritesNoYearlyPage) {
  run({{"| start-up-only switch", 4}});
  if (IsSkipped()) return;
  ASSERT_EQ(status_, 0);
  const std::string head = okav_test::slurp_file(std::string(OKAV_TEST_DATA) +
                                                 "/output/sample_input_std_head.txt");
  EXPECT_EQ(out("input.std").substr(0, head.size()), head);
  const std::string output_std = out("output.std");
  EXPECT_EQ(pages(output_std), 0);
  EXPECT_NE(output_std.find("         Area of watershed:       26.000 km2\n"), std::string::npos);
  EXPECT_EQ(out("hyd.out").substr(0, 7), "  icode");
}

}  // namespace
