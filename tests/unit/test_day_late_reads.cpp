// Commands that read a store whose writer stands later in the configuration
// list read that writer's record of the day before: the drainage areas they
// carry are those of list order, however far the late reads chain; a ring of
// stores that the late reads close is refused, naming the lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/main.hpp"
#include "io/units.hpp"
#include "io/output_units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "edited_copy.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

using edited_copy::lines_of;
using edited_copy::write_lines;

// The sample's configuration with every add and route command in reverse
// order, so that each reads the stores it takes a day late (lines 12-20).
std::vector<std::string> reversed_sample_fig() {
  const std::vector<std::string> plain = lines_of(fs::path(OKAV_EXAMPLES) / "fig.fig");
  EXPECT_EQ(plain[13].substr(0, 34), " add           5     6     4     5");
  EXPECT_EQ(plain[19].substr(0, 34), " route         2    10     3     9");
  std::vector<std::string> fig(plain.begin(), plain.begin() + 9);
  for (int k : {16, 17, 20, 21, 19, 18, 14, 12, 13, 10, 11}) fig.push_back(plain[k - 1]);
  fig.insert(fig.end(), plain.begin() + 21, plain.end());
  return fig;
}

// Runs the program on a copy of the sample whose configuration is `fig`;
// the message of the run's end ("" when it ran through) and the screen.
struct Outcome {
  std::string message, screen;
};
Outcome run_sample(const okav_test::ScratchDir& dir, const std::vector<std::string>& fig) {
  write_lines(dir / "fig.fig", fig);
  const fs::path home = fs::current_path();
  fs::current_path(dir.path());
  reset_state();
  set_fatal_throws(true);
  Outcome r;
  testing::internal::CaptureStdout();
  try {
    MAIN__();
  } catch (const FatalError& e) {
    r.message = e.message;
  }
  r.screen = testing::internal::GetCapturedStdout();
  io::close_input_units();
  io::close_output_units();
  set_fatal_throws(false);
  reset_state();
  fs::current_path(home);
  return r;
}

// A ring of stores closed by reads of the day before would carry water round
// for ever: it is refused at the late read that closes it, naming that line
// and its writer's, before any result file is made.  Late reads that close
// no ring are passed over.
TEST(DayLateReads, ARingOfStoresIsRefusedNamingTheLines) {
  struct Case {
    const char* what;
    std::vector<std::string> fig;
    std::vector<std::string> message;
  };
  std::vector<std::string> plain = lines_of(fs::path(OKAV_EXAMPLES) / "fig.fig");
  ASSERT_EQ(plain[17].substr(0, 34), " add           5     8     6     7");
  // The sewage load's add reads reach 3's outflow instead: store 10, which
  // the route of line 20 fills from store 9, which the add of line 19 fills
  // from store 8.
  plain[17] = " add           5     8     6    10     0";
  std::vector<std::string> reversed = reversed_sample_fig();
  ASSERT_EQ(reversed[18].substr(0, 34), " route         2     4     1     1");
  // Reach 1 fed by store 9 of the add of line 14, which reads store 8 of
  // line 15, store 6 of line 16 and so reach 1's own store 4.
  reversed[18] = " route         2     4     1     9     0 0.000";
  const Case cases[] = {
      {"one late read closing a ring of three stores", plain,
       {"fig.fig, line 18", "second number",
        "add command: it reads hydrograph store 10 a day late from the route command of line 20",
        "the stores form a ring"}},
      {"a ring of late reads, after a late read outside it", reversed,
       {"fig.fig, line 14", "first number",
        "add command: it reads hydrograph store 8 a day late from the add command of line 15",
        "the stores form a ring"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    okav_test::ScratchDir dir("day_late");
    dir.copy_sample();
    const Outcome r = run_sample(dir, c.fig);
    ASSERT_FALSE(r.message.empty()) << r.screen;
    for (const std::string& part : c.message)
      EXPECT_NE(r.message.find(part), std::string::npos) << r.message;
    for (const char* made : {"output.rch", "output.std", "outlet.sav"})
      EXPECT_FALSE(fs::exists(dir / made)) << made;
  }
}

// The configuration's own drainage areas (which size wet ponds and scale
// landscape routing): a subbasin's, a routing unit's and a sum read a day
// late take the area of their later writer, and a store written again later
// in the list keeps, for the commands between, the area of its writer
// before them.  A sample copy with its own routing-unit file.
TEST(DayLateReads, SetUpAreasOfLateReadsAreThoseOfTheirWriters) {
  okav_test::ScratchDir dir("day_late");
  dir.copy_sample();
  write_lines(dir / "late.ru",
              {"routing unit 1 of subbasin 1", "0.35    | value 1", "2.5    | value 2",
               "40    | value 3", "0.04    | value 4", "1    | value 5", "2    | value 6",
               "3    | value 7", "4    | value 8", "5    | value 9", "6    | value 10",
               "1 0.2   share of HRU 1", "2 0.3   share of HRU 2", "3 0.1   share of HRU 3",
               "4 0.25   share of HRU 4", "5 0.15   share of HRU 5"});
  const std::vector<std::string> fig = {
      "* day-late reads of stores written again along the list",
      " subbasin      1     1     1     0     0 0.000        1",
      "          sub1.sub",
      " subbasin      1     2     2     0     0 0.000        2",
      "          sub2.sub",
      " add           5     4     3     1     0",  // store 3 a day late
      " subbasin      1     3     3     0     0 0.000        3",
      "          sub3.sub",
      " add           5     5     1     2     0",
      " add           5     1     2     3     0",  // store 1 written again
      " rtunit       17     6     1     1",
      "          late.ru",
      " landscape    18     8     1     7     1 1.000",  // store 7 a day late
      " add           5     7     6     2     0",
      " add           5     6     2     2     0",  // store 6 written again
      " finish        0     0     0     0     0"};

  // The impervious areas the subbasin files give, read in list order.
  const fs::path home = fs::current_path();
  dir.enter();
  float impervious[4] = {};
  reset_state();
  set_fatal_throws(true);
  testing::internal::CaptureStdout();
  std::string m;
  try {
    read_watershed_inputs();
    for (int s = 1; s <= 3; ++s) impervious[s] = SUBDR_ICKM(s);
  } catch (const FatalError& e) {
    m = e.message;
  }
  io::close_input_units();
  io::close_output_units();
  reset_state();
  write_lines(dir / "fig.fig", fig);
  try {
    read_watershed_inputs();
  } catch (const FatalError& e) {
    m += e.message;
  }
  const std::string screen = testing::internal::GetCapturedStdout();
  ASSERT_EQ(m, "") << screen;
  EXPECT_NE(screen.find("fig.fig, line 6: the add command reads hydrograph store 3 a day late"),
            std::string::npos)
      << screen;
  const float s1 = SUB_KM(1), s2 = SUB_KM(2), s3 = SUB_KM(3);
  EXPECT_EQ(s1, 12.5f);
  EXPECT_EQ(s2, 8.0f);
  EXPECT_EQ(s3, 5.5f);
  EXPECT_EQ(DARU_KM(1, 1), 2.5f);
  struct Area {
    int store;
    float km, impervious_km;
  };
  const Area areas[] = {
      {4, s3 + s1, impervious[3] + impervious[1]},  // subbasin 1's store as it stood
      {5, s1 + s2, impervious[1] + impervious[2]},
      {1, s2 + s3, impervious[2] + impervious[3]},
      {7, 2.5f + s2, impervious[2]},  // the routing unit's store as it stood
      {6, s2 + s2, impervious[2] + impervious[2]},
      {8, 2.5f + s2, 0.0f},  // the landscape routing of store 7
  };
  for (const Area& a : areas) {
    EXPECT_EQ(SUBDR_KM(a.store), a.km) << "store " << a.store;
    EXPECT_EQ(SUBDR_ICKM(a.store), a.impervious_km) << "store " << a.store;
  }
  EXPECT_EQ(RU_A(1, 1), (2.5f + s2) * 100.0f / 40.0f);
  io::close_input_units();
  io::close_output_units();
  set_fatal_throws(false);
  reset_state();
  fs::current_path(home);
}

// The drainage area of each reach as the reach records print it
// (output.rch and output.sed): with every add and route command reversed,
// reach 3 reads the sum of the whole watershed through four late reads and
// still prints the watershed's 26 km2, reaches 1 and 2 their subbasins'.
TEST(DayLateReads, AReversedListPrintsTheReachAreasOfListOrder) {
  okav_test::ScratchDir dir("day_late");
  dir.copy_sample();
  const Outcome r = run_sample(dir, reversed_sample_fig());
  ASSERT_EQ(r.message, "") << r.screen;
  EXPECT_NE(r.screen.find("fig.fig, line 12: the route command reads hydrograph store 9 a day "
                          "late: the add command of line 14"),
            std::string::npos)
      << r.screen;
  const std::string expected[] = {"", "0.1250E+02", "0.8000E+01", "0.2600E+02"};
  for (const char* file : {"output.rch", "output.sed"}) {
    SCOPED_TRACE(file);
    int records = 0;
    for (const std::string& l : lines_of(dir / file)) {
      if (l.rfind("REACH", 0) != 0) continue;
      std::istringstream in(l);
      std::string tag, period, area;
      int reach = 0, gis = 0;
      in >> tag >> reach >> gis >> period >> area;
      ASSERT_TRUE(reach >= 1 && reach <= 3) << l;
      EXPECT_EQ(area, expected[reach]) << l;
      ++records;
    }
    EXPECT_GT(records, 100);
  }
}

}  // namespace
