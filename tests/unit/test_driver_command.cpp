// The daily routing-command dispatcher.
#include <fstream>
#include <string>
#include <vector>

#include "driver_fixture.hpp"
#include "io/command_files.hpp"

using namespace okav;
using okav_test::DriverTest;
using okav_test::recorded_steps;
using okav_test::steps_named;

namespace {

void set_command(int i, int code, int out, int n1 = 0, int n2 = 0, int n3 = 0, float r = 0.0f,
                 int n4 = 0, int n5 = 0, int n6 = 0, int n7 = 0, int n8 = 0) {
  ICODES(i) = code;
  IHOUTS(i) = out;
  INUM1S(i) = n1;
  INUM2S(i) = n2;
  INUM3S(i) = n3;
  RNUM1S(i) = r;
  INUM4S(i) = n4;
  INUM5S(i) = n5;
  INUM6S(i) = n6;
  INUM7S(i) = n7;
  INUM8S(i) = n8;
}

std::vector<std::string> names() {
  std::vector<std::string> out;
  for (const auto& s : recorded_steps()) out.push_back(s.name);
  return out;
}

TEST_F(DriverTest, DispatchTable) {
  using V = std::vector<std::string>;
  struct Case {
    int code;
    V calls;
  };
  const Case cases[] = {
      {0, {}},
      {1, {"SUBBASIN", "PRINT_HYD"}},
      {2, {"ROUTE", "SUMHYD", "PRINT_HYD"}},
      {3, {"ROUTRES", "SUMHYD"}},
      {4, {"TRANSFER"}},
      {5, {"ADDH", "SUMHYD", "PRINT_HYD"}},
      {6, {"RECHOUR", "SUMHYD", "PRINT_HYD"}},
      {7, {"RECMON", "SUMHYD"}},
      {8, {"RECYEAR", "SUMHYD"}},
      {9, {"SAVE"}},
      {10, {"RECDAY", "SUMHYD"}},
      {11, {"RECCNST", "SUMHYD"}},
      {12, {"STRUCTURE"}},
      {13, {"ULVO_DAY"}},
      {14, {"SAVECONC"}},
      {15, {}},
      {16, {}},
      {17, {"ROUTEUNIT", "SUMHYD"}},
      {18, {"ROUTELS", "SUMHYD"}},
      {19, {}},
      {-1, {}},
  };
  // A simulated day, 1 January 2001, and the files of the recorded-input
  // commands with records of that day (three steps a day).
  YEAR_INDEX = 1;
  CUR_MONTH = 1;
  CUR_YEAR = 2001;
  FIRST_DAY = DAY_OF_YEAR = CALENDAR_DAY = 1;
  RES_SUB(1) = 1;  // the reservoir reader puts every reservoir in a subbasin
  okav_test::ScratchDir dir("dispatch");
  dir.enter();
  const auto write = [](const char* name, int heading, const std::string& record, int records) {
    std::ofstream out(name);
    for (int k = 0; k < heading; ++k) out << "heading\n";
    for (int k = 0; k < records; ++k) out << record << "\n";
  };
  write("rec.hr", 6, "1 2001 0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", 3);
  write("rec.day", 6, "1 2001 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", 1);
  write("ulvo.day", 9, "1 2001 1 2 3 4 5 6", 2);
  io::size_command_files(1, 1, 1);
  ASSERT_TRUE(io::REC_HOUR_FILES[0].open("rec.hr") && io::REC_HOUR_FILES[0].skip(6));
  ASSERT_TRUE(io::REC_DAY_FILES[0].open("rec.day") && io::REC_DAY_FILES[0].skip(6));
  ASSERT_TRUE(io::ULVO_FILES[0].open("ulvo.day") && io::ULVO_FILES[0].skip(9));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    recorded_steps().clear();
    COMMAND_COUNT = 2;
    // A transfer always names a transfer number of its table (the reader
    // refuses any other).
    set_command(1, c.code, 3, 1, 2, 0, 0.0f, 0, c.code == 4 ? 1 : 0);
    set_command(2, 9, 4);
    COMMAND();
    V expected = c.calls;
    if (c.code != 0) expected.push_back("SAVE");  // the list goes on after the command
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(CUR_COMMAND, c.code == 0 ? 1 : 2);
  }
  io::close_command_files();
}

// The routed record of a subbasin with landscape routing follows its day,
// before the store is printed; a subbasin without it, or one outside the
// subbasin tables, has none.
TEST_F(DriverTest, SubbasinCommandRunsTheLandscapeRoutingChain) {
  struct Case {
    int subbasin, routed;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {1, 1, {"SUBBASIN", "LANDSCAPE_ROUTING_CHAIN", "PRINT_HYD"}},
      {2, 2, {"SUBBASIN", "LANDSCAPE_ROUTING_CHAIN", "PRINT_HYD"}},
      {1, 0, {"SUBBASIN", "PRINT_HYD"}},
      {3, 1, {"SUBBASIN", "PRINT_HYD"}},
      {0, 1, {"SUBBASIN", "PRINT_HYD"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.subbasin) + " " + std::to_string(c.routed));
    recorded_steps().clear();
    ILS2FLAG = c.routed;
    COMMAND_COUNT = 1;
    set_command(1, 1, 3, c.subbasin);
    COMMAND();
    EXPECT_EQ(names(), c.calls);
    for (const auto& s : steps_named("LANDSCAPE_ROUTING_CHAIN")) EXPECT_EQ(s.command, 1);
  }
}

TEST_F(DriverTest, RouteCommandRunsTheReachPonds) {
  struct Case {
    int detention, wet;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {1, 1, {"ROUTE", "DET_POND", "WET_POND", "SUMHYD", "PRINT_HYD"}},
      {1, 0, {"ROUTE", "DET_POND", "SUMHYD", "PRINT_HYD"}},
      {0, 1, {"ROUTE", "WET_POND", "SUMHYD", "PRINT_HYD"}},
      {2, -1, {"ROUTE", "SUMHYD", "PRINT_HYD"}},
  };
  CUR_MONTH = 1;  // a simulated day always has its month
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.detention) + " " + std::to_string(c.wet));
    recorded_steps().clear();
    COMMAND_COUNT = 1;
    set_command(1, 2, 5, 3, 1, 0, 0.25f);
    DTP_ONOFF(3) = c.detention;
    WTP_ONOFF(3) = c.wet;
    COMMAND();
    EXPECT_EQ(names(), c.calls);
  }
  // A reach number outside the tables ends the run in the route command,
  // before any pond.
  recorded_steps().clear();
  set_command(1, 2, 5, 99);
  const std::string m = okav_test::fatal_message([] { COMMAND(); });
  EXPECT_NE(m.find("reach 99"), std::string::npos) << m;
  EXPECT_EQ(names(), (std::vector<std::string>{"ROUTE"}));
}

TEST_F(DriverTest, ListEndsAtTheFirstEndCommand) {
  COMMAND_COUNT = 5;
  set_command(1, 5, 3, 1, 2);
  set_command(2, 5, 4, 3, 1);
  set_command(3, 0, 0);
  set_command(4, 5, 5, 4, 1);
  set_command(5, 9, 6);
  COMMAND();
  EXPECT_EQ(steps_named("ADDH").size(), 2u);
  EXPECT_TRUE(steps_named("SAVE").empty());
  EXPECT_EQ(CUR_COMMAND, 3);
  EXPECT_EQ(CMD_CODE, 0);
  // Every day the list starts again from its first command.
  recorded_steps().clear();
  COMMAND();
  EXPECT_EQ(steps_named("ADDH")[0].command, 1);
}

TEST_F(DriverTest, RegistersHoldEachCommandsOwnValues) {
  COMMAND_COUNT = 3;
  set_command(1, 18, 7, 2, 3, 1, 0.5f, 4, 5, 6, 7, 0);  // third flag field asks for tile flow
  set_command(2, 4, 6, 1, 0, 2, 0.75f, 3, 8, 0, 0, 0);
  set_command(3, 12, 5, 6, 0, 0, 0.0f, 0, 0, 0, 0, 1);
  struct Seen {
    int code, out, n1, n2, n3, n4, n5, n6, n7, n8;
    float r;
  };
  static std::vector<Seen> seen;
  seen.clear();
#ifdef OKAV_CHECKED
  driver_step_probe = [](const char* step) {
    const std::string s(step);
    if (s == "ROUTELS" || s == "TRANSFER" || s == "STRUCTURE")
      seen.push_back({CMD_CODE, CMD_HYD_OUT, CMD_NUM1, CMD_NUM2, CMD_NUM3, CMD_NUM4, CMD_NUM5,
                      CMD_NUM6, CMD_NUM7, CMD_NUM8, CMD_REAL1});
  };
#endif
  COMMAND();
  ASSERT_EQ(seen.size(), 3u);
  // Landscape routing never routes tile flow from the command list.
  EXPECT_EQ(seen[0].code, 18);
  EXPECT_EQ(seen[0].out, 7);
  EXPECT_EQ(seen[0].n1, 2);
  EXPECT_EQ(seen[0].n2, 3);
  EXPECT_EQ(seen[0].n3, 1);
  EXPECT_EQ(seen[0].n4, 4);
  EXPECT_EQ(seen[0].n5, 5);
  EXPECT_EQ(seen[0].n6, 6);
  EXPECT_EQ(seen[0].n7, 7);
  EXPECT_EQ(seen[0].n8, 1);
  EXPECT_EQ(seen[0].r, 0.5f);
  // The switches of a later command are its own, not the previous one's.
  EXPECT_EQ(seen[1].code, 4);
  EXPECT_EQ(seen[1].n3, 2);
  EXPECT_EQ(seen[1].n5, 8);
  EXPECT_EQ(seen[1].n6, 0);
  EXPECT_EQ(seen[1].n7, 0);
  EXPECT_EQ(seen[1].n8, 0);
  EXPECT_EQ(seen[1].r, 0.75f);
  EXPECT_EQ(seen[2].code, 12);
  EXPECT_EQ(seen[2].n1, 6);
  EXPECT_EQ(seen[2].n8, 1);
  EXPECT_EQ(seen[2].r, 0.0f);
  EXPECT_EQ(CUR_COMMAND, 3);
}

TEST_F(DriverTest, CommandListLongerThanItsTableStopsAtTheTable) {
  COMMAND_COUNT = 50;  // the list table holds HYD_STORE_MAX = 8 entries
  for (int i = 1; i <= 8; ++i) set_command(i, 9, i);
  COMMAND();
  EXPECT_EQ(steps_named("SAVE").size(), 8u);
}

}  // namespace
