// Run header of input.std, heads of output.std / output2.std, hyd.out and
// chan.deg headings, and the shared page layouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output_head_fixture.hpp"

using namespace okav;
using okav_test::banner_line;
using okav_test::fixed_page_heading;
using okav_test::fixture_title_block;

namespace {

// Checks byte for byte what STD1 writes at the head of a run's output files. The fixture lets its
// base class prepare the state, then adds a run length, a watershed area and recognisable random
// seeds; its tests set option globals where they need them, call STD1 and read the files back
// through file(). Expected text is put together from shared heading, title and run-length pieces.
// Because STD1 appends to units that are already open, tests that call it in a loop reopen the
// files on every pass. The page layout test stands apart and manages its own state, clock and
// scratch directory.
class Std1Test : public okav_test::OutputHeadTest {
 protected:
  // A skip raised in the base SetUp only returns from that function, so this one has to test
  // IsSkipped() itself before it writes to the state arrays.
  void SetUp() override {
    OutputHeadTest::SetUp();
    if (IsSkipped()) return;
    YEARS_TOTAL = 3;
    WATERSHED_KM2 = 26.0f;
    // Stream k gets seed 1000 * k + 7, such as 3007 for stream 3, so a printed seed tells which
    // stream it came from. IDG starts as the identity, pairing process k with stream k until a
    // test shuffles it.
    for (int k = 1; k <= 9; ++k) {
      IDG(k) = k;
      RNDSEED(k, 1) = 1000 * k + 7;
      RNDSEED(k, 2) = -1;  // only HRU 1's seeds are printed
    }
  }
  // input.std from the line "Precipitation data used in run:" on.
  std::string from_weather_sources() {
    const std::string all = file("input.std");
    const auto at = all.find("         Precipitation data used in run:");
    // EXPECT is used because the fatal ASSERT macros need a function returning void. If the
    // heading is missing, the whole text goes back to the caller, whose comparison then fails and
    // shows it.
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? all : all.substr(at);
  }
};

std::string seed_line(const char* process, int seed) {
  std::string s = std::string("         Initial random number seed: ") + process;
  // The label fills 37 columns, which leaves 18 for the process name before this resize would cut
  // it; the longest in use, "relative humidity", has 17.
  s.resize(55, ' ');
  const std::string v = std::to_string(seed);
  // The subtraction is unsigned and must not pass below zero; a 32-bit int needs at most 11
  // characters, sign included. For 1007 it yields ten blanks, so the value ends in column 70.
  return s + " " + std::string(14 - v.size(), ' ') + v + "\n";
}

// Holds the values SetUp gives YEARS_TOTAL and WATERSHED_KM2, so a test that changes either one
// has to spell out its own lines.
std::string run_length() {
  return "         Number of years in run:    3\n"
         "         Area of watershed:       26.000 km2\n";
}

// A plain TEST without the fixture: it allocates the state itself and writes the three layouts one
// after another into a single file, so their order and the line breaks between them are checked
// too.
TEST(PageLayouts, HeadingShortHeadingAndTitleBlock) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the fixed start-up clock exists in checked builds only";
#else
  struct Case {
    // Order as read_start_clock stores it: year, month, day, an unprinted value, hour, minute,
    // second, and a last value that the page does not show either.
    int clock[8];
    const char* date_time;  // columns 105-127
  };
  // One-digit parts are padded with a blank, not a zero (5 gives " 5"), and midnight shows as 0:
  // 0: 0. The second case has two digits in every part.
  const Case cases[] = {
      {{2012, 5, 7, 0, 9, 5, 3, 0}, " 5/ 7/2012      9: 5: 3"},
      {{2026, 12, 31, -300, 23, 59, 58, 999}, "12/31/2026     23:59:58"},
      {{1999, 1, 1, 0, 0, 0, 0, 0}, " 1/ 1/1999      0: 0: 0"},
  };
  okav_test::ScratchDir dir("page_layouts");
  reset_state();
  okav_test::allocate_state({});
  VERSION_BANNER = "OKAV Nov 14 2012    VER 2012/Rev 582";
  RUN_TITLE = "short";
  for (const Case& c : cases) {
    // The pointer has to be set before read_start_clock(), which fills VALUES from it; the page
    // heading then prints that stored time.
    fixed_start_clock = c.clock;
    read_start_clock();
    {
      // The inner block ends the file object's life before slurp_file reads the page back.
      io::OutFile f;
      f.open_required((dir / "page").string());
      write_page_heading(f);
      write_short_page_heading(f);
      write_title_block(f);
    }
    // The title block is an empty line, then three lines of 84 columns: four blanks and the title
    // padded to 80 (5 characters plus 75 blanks), followed by two blank lines of full width. The
    // short heading is the long one without the date.
    const std::string want = "1\n" + banner_line() + std::string(20, ' ') + c.date_time + "\n" +
                             "1\n" + banner_line() + "\n" + "\n    short" + std::string(75, ' ') +
                             "\n" + std::string(84, ' ') + "\n" + std::string(84, ' ') + "\n";
    EXPECT_EQ(okav_test::slurp_file(dir / "page"), want) << c.date_time;
    // VALUES counts from 1 and the clock array from 0, hence the shift by one.
    EXPECT_EQ(VALUES(4), c.clock[3]);  // stored, never printed
    EXPECT_EQ(VALUES(8), c.clock[7]);
  }
  // A null pointer switches back to the machine's clock, and also drops the reference to the local
  // cases array before it goes out of scope.
  fixed_start_clock = nullptr;
  // Without the test clock the date is the machine's: a plausible year.
  read_start_clock();
  EXPECT_GE(VALUES(1), 2000);
  EXPECT_TRUE(VALUES(2) >= 1 && VALUES(2) <= 12);
  reset_state();
#endif
}

// All options 0 and the default seeds: the whole of every file STD1 writes.
TEST_F(Std1Test, RunHeaderWithEveryOptionZero) {
  STD1();
  // With IDG as the identity the nine processes appear in stream order, so the seeds run from 1007
  // up to 9007.
  std::string seeds = seed_line("wet/dry day prob", 1007) + seed_line("radiation", 2007) +
                      seed_line("precipitation", 3007) + seed_line("0.5 hr rainfall", 4007) +
                      seed_line("wind speed", 5007) + seed_line("irrigation", 6007) +
                      seed_line("relative humidity", 7007) + seed_line("max temperature", 8007) +
                      seed_line("min temperature", 9007);
  // The same head opens input.std and makes up the whole of output.std.
  const std::string head = fixed_page_heading() + fixture_title_block() + run_length();
  EXPECT_EQ(file("input.std"),
            head +
                "         Random number generator cycles: 0, use default numbers\n"
                "\n" +
                seeds +
                "\n"
                "         Precipitation data used in run:\n"
                "\n"
                "         Temperature data used in run:\n"
                "\n"
                "         PET method used: Priestley-Taylor\n"
                "\n"
                "         Rainfall/Runoff/Routing Option:\n"
                "          Daily rainfall data\n"
                "          Runoff estimated with curve number method\n"
                "          Daily stream routing\n"
                "           Variable Storage routing method\n"
                "           Channel dimensions remain constant\n"
                "           Subbasin algae/CBOD loadings not modeled\n"
                "           In-stream nutrient transformations not modeled\n");
  EXPECT_EQ(file("output.std"), head);
  EXPECT_EQ(file("output2.std"), "");  // a plain run leaves the second set alone
  // The heading line is built from start columns counted from 1: the text is padded to col - 1 and
  // the name appended, so "ic" begins in column 11 after ten characters.
  std::string hyd = "  icode";
  const std::vector<std::pair<int, const char*>> cols = {
      {11, "ic"},          {14, "inum1"},     {20, "inum2"},       {26, "inum3"},
      {34, "subed"},       {41, "recmonps"},  {50, "reccnstps"},   {61, "flow(m^3)"},
      {73, "sed(t)"},      {85, "orgn(kg)"},  {97, "orgp(kg)"},    {109, "nitrate(kg)"},
      {121, "sol.p(kg)"},  {133, "sol.pst(mg)"}, {145, "sor.pst(mg)"}};
  for (const auto& [col, text] : cols) {
    hyd.resize(static_cast<size_t>(col - 1), ' ');
    hyd += text;
  }
  // Guards the expected text itself: resize would silently cut a name if a start column were too
  // small. The last name starts in column 145 and has 11 characters, which ends the line at 155.
  ASSERT_EQ(hyd.size(), 155u);
  EXPECT_EQ(file("hyd.out"), hyd + "\n");
  EXPECT_EQ(file("chan.deg"),
            "\n Initial Dimen Channel Dimensions \n Reach    Depth (m)  Width (m)  Slope (m/m)\n");
}

// Cycled seeds: the cycle code as I4 and HRU 1's seed of the stream each
// process was shuffled onto.
TEST_F(Std1Test, CycledSeedsFollowTheShuffledStreams) {
  RNG_CYCLE_CODE = 5;
  // A permutation of 1 to 9, read as process to stream: the first process is on stream 4 and so
  // prints 4007, the second on stream 9 prints 9007.
  const int shuffled[9] = {4, 9, 1, 7, 2, 8, 3, 6, 5};
  for (int k = 1; k <= 9; ++k) IDG(k) = shuffled[k - 1];
  STD1();
  const std::string all = file("input.std");
  const std::string want = "         Random number generator cycles:    5\n\n" +
                           seed_line("wet/dry day prob", 4007) + seed_line("radiation", 9007) +
                           seed_line("precipitation", 1007) + seed_line("0.5 hr rainfall", 7007) +
                           seed_line("wind speed", 2007) + seed_line("irrigation", 8007) +
                           seed_line("relative humidity", 3007) +
                           seed_line("max temperature", 6007) + seed_line("min temperature", 5007);
  // Searching for the run length and the seed lines as one string proves that they follow each
  // other directly.
  EXPECT_NE(all.find(run_length() + want), std::string::npos) << all;
}

// A cycle code of more than four digits ends its line with the digits it
// needs (I4 holds 9999 at most); a watershed of 1e8 km2 or more keeps the
// area's twelve columns, in input.std and output.std alike.
TEST_F(Std1Test, WideCycleCodeAndWatershedArea) {
  const std::pair<int, const char*> codes[] = {
      {9999, "9999"}, {10000, "10000"}, {100000, "100000"}};
  for (const auto& [code, shown] : codes) {
    // Fresh files for each code, so that a match, above all of the area line that is the same in
    // every pass, comes from this call of STD1.
    io::close_output_units();
    for (auto [f, name] : {std::pair{&io::INPUT_STD_FILE, "input.std"},
                           {&io::OUTPUT_STD_FILE, "output.std"},
                           {&io::OUTPUT2_STD_FILE, "output2.std"},
                           {&io::HYD_OUT_FILE, "hyd.out"}, {&io::CHAN_DEG_FILE, "chan.deg"}})
      f->open_required(name);
    RNG_CYCLE_CODE = code;
    // With three decimals 150000000.000 would need 13 columns; dropping one decimal brings it back
    // to twelve. The value is exact as a float, so no rounding blurs the digits.
    WATERSHED_KM2 = 1.5e8f;
    STD1();
    // The newlines on both sides force a match of the complete line, so 10000 cannot be found
    // inside 100000.
    const std::string line = std::string("\n         Random number generator cycles: ") + shown + "\n";
    EXPECT_NE(file("input.std").find(line), std::string::npos) << file("input.std");
    for (const char* name : {"input.std", "output.std"})
      EXPECT_NE(file(name).find("\n         Area of watershed: 150000000.00 km2\n"),
                std::string::npos)
          << file(name);
  }
}

// The option lines from the weather sources on, by option values.
TEST_F(Std1Test, OptionLines) {
  struct Case {
    const char* what;
    // The cases fill these by position, so a new option must be added at the same place in every
    // case.
    int precip, temp, minutes, pet, step, routing, degrade, algae, instream, crack;
    const char* lines;
  };
  // Together the cases cover both sides of each on/off flag. In the fourth, the PET line vanishes
  // along with the empty line after it, while the three section headings remain.
  const Case cases[] = {
      {"measured daily, every option 1", 1, 1, 0, 1, 1, 1, 1, 1, 1, 1,
       "         Precipitation data used in run:\n"
       "          Multiple gages read for watershed\n"
       "             Daily rainfall data used\n"
       "\n"
       "         Temperature data used in run:\n"
       "          Multiple gages read for watershed\n"
       "\n"
       "         PET method used: Penman-Monteith\n"
       "\n"
       "         Rainfall/Runoff/Routing Option:\n"
       "          Daily rainfall data\n"
       "          Runoff estimated with Green & Ampt method\n"
       "          Daily stream routing\n"
       "           Muskingum routing method\n"
       "           Channel dimensions change due to deposition/degradation\n"
       "           Subbasin algae/CBOD loadings modeled\n"
       "           In-stream nutrient transformations modeled using QUAL2E equations\n"
       "\n"
       "         Crack flow modeled\n"},
      {"measured sub-daily, 60-minute step", 1, 2, 60, 2, 2, 0, 0, 0, 0, 0,
       "         Precipitation data used in run:\n"
       "          Multiple gages read for watershed\n"
       "             Subdaily rainfall data used, summarized every 60min\n"
       "\n"
       "         Temperature data used in run:\n"
       "          Multiple gages simulated for watershed\n"
       "\n"
       "         PET method used: Hargreaves\n"
       "\n"
       "         Rainfall/Runoff/Routing Option:\n"
       "          Subdaily rainfall data\n"
       "          Runoff estimated with Green & Ampt method\n"
       "          Daily stream routing\n"
       "           Variable Storage routing method\n"
       "           Channel dimensions remain constant\n"
       "           Subbasin algae/CBOD loadings not modeled\n"
       "           In-stream nutrient transformations not modeled\n"},
      {"120-minute step: two asterisks; hourly routing", 1, 2, 120, 3, 3, 0, 0, 0, 0, 0,
       "         Precipitation data used in run:\n"
       "          Multiple gages read for watershed\n"
       "             Subdaily rainfall data used, summarized every **min\n"
       "\n"
       "         Temperature data used in run:\n"
       "          Multiple gages simulated for watershed\n"
       "\n"
       "         PET method used: read in values\n"
       "\n"
       "         Rainfall/Runoff/Routing Option:\n"
       "          Subdaily rainfall data\n"
       "          Runoff estimated with Green & Ampt method\n"
       "          Hourly stream routing\n"
       "           Variable Storage routing method\n"
       "           Channel dimensions remain constant\n"
       "           Subbasin algae/CBOD loadings not modeled\n"
       "           In-stream nutrient transformations not modeled\n"},
      {"codes outside the lists write no line", 3, 0, 0, 4, 4, 2, 2, -1, 2, 2,
       "         Precipitation data used in run:\n"
       "\n"
       "         Temperature data used in run:\n"
       "\n"
       "         Rainfall/Runoff/Routing Option:\n"},
      {"in-stream option 2 alone missing", 2, 2, 0, 0, 0, 0, 0, 0, 2, 0,
       "         Precipitation data used in run:\n"
       "          Multiple gages simulated for watershed\n"
       "\n"
       "         Temperature data used in run:\n"
       "          Multiple gages simulated for watershed\n"
       "\n"
       "         PET method used: Priestley-Taylor\n"
       "\n"
       "         Rainfall/Runoff/Routing Option:\n"
       "          Daily rainfall data\n"
       "          Runoff estimated with curve number method\n"
       "          Daily stream routing\n"
       "           Variable Storage routing method\n"
       "           Channel dimensions remain constant\n"
       "           Subbasin algae/CBOD loadings not modeled\n"},
  };
  for (const Case& c : cases) {
    // Reopened for each case, because from_weather_sources() cuts at the first heading it finds
    // and would otherwise return the text of an earlier case.
    io::INPUT_STD_FILE.open_required("input.std");
    PRECIP_SOURCE_OPTION = c.precip;
    TEMP_SOURCE_OPTION = c.temp;
    TIME_STEP_MINUTES = c.minutes;
    PET_METHOD_OPTION = c.pet;
    TIME_STEP_OPTION = c.step;
    CH_ROUTING_OPTION = c.routing;
    CH_DEGRADE_FLAG = c.degrade;
    SUB_ALGAE_CBOD_FLAG = c.algae;
    INSTREAM_QUALITY_OPTION = c.instream;
    CRACK_FLOW_FLAG = c.crack;
    STD1();
    // Compares everything to the end of the file, so an extra or misplaced option line fails as
    // surely as a missing one.
    EXPECT_EQ(from_weather_sources(), c.lines) << c.what;
  }
}

// A run made twice: output2.std opens exactly as output.std, date included.
TEST_F(Std1Test, SecondOutputSetOfARunMadeTwice) {
  RUN_VARIANT_OPTION = 1;
  STD1();
  const std::string head = fixed_page_heading() + fixture_title_block() + run_length();
  EXPECT_EQ(file("output.std"), head);
  EXPECT_EQ(file("output2.std"), head);
}

// STD1 appends: an error line a reader wrote to input.std stays before it.
TEST_F(Std1Test, RunHeaderFollowsEarlierInputLines) {
  io::INPUT_STD_FILE.write_line("elevation band fractions of subbasin 2 do not add up to 1");
  STD1();
  const std::string all = file("input.std");
  // rfind with position 0 can match only at the start of the text, which makes this a prefix test:
  // 0 on success, npos otherwise.
  EXPECT_EQ(all.rfind("elevation band fractions of subbasin 2 do not add up to 1\n" +
                          fixed_page_heading(),
                      0),
            0u);
}

}  // namespace
