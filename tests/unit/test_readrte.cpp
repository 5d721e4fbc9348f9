// Reach routing file: the required part, the defaults and limits of a short
// file, every line of a full one, the particle classes, the monthly line,
// the early end of the file, and the errors of a missing, short or
// dimensionless reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "base/caps.hpp"
#include "input/input.hpp"
#include "input/ttcoef.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_channel_support.hpp"

using namespace okav;
using okav::chantest::fatal_message;
using okav::chantest::kReachData;

namespace {

// The seven required values of the eight-line case, after the title.
const std::vector<std::string> kRequired = {"Reach", "10.0", "1.0", "0.001",
                                            "5.0",   "0.05", "0.5", "0.5"};

class ReadRte : public chantest::ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    // Three subbasins and two route commands: reaches 1 to 4 fit the tables.
    okav_test::allocate_state({.subbasin = 3, .reach = 3});
    CH_ONCO_DEFAULT = 5.0f;
    CH_OPCO_DEFAULT = 3.0f;
    config_at_line(12);
  }
  // Opens the file into the reach unit as the configuration reader does and
  // reads it for reach r.
  void run_file(const std::string& path, int r = 2) {
    CUR_REACH = r;
    ASSERT_TRUE(io::RTE_FILE.open(path));
    READRTE();
    EXPECT_FALSE(io::RTE_FILE.is_open());
  }
  void run_lines(const std::vector<std::string>& lines, int r = 2) {
    write("test.rte", lines);
    run_file("test.rte", r);
  }
};

TEST_F(ReadRte, EightLinesGiveTheDefaults) {
  run_file((kReachData / "eight.rte").string());
  const int r = 2;
  EXPECT_EQ(CH_W(2, r), 10.0f);
  EXPECT_EQ(CH_D(r), 1.0f);
  EXPECT_EQ(CH_S(2, r), 0.001f);
  EXPECT_EQ(CH_L2(r), 5.0f);
  EXPECT_EQ(CH_N(2, r), 0.05f);
  EXPECT_EQ(CH_K(2, r), 0.5f);
  EXPECT_EQ(CH_EQN(r), 0);
  EXPECT_EQ(CH_COV1(r), 0.5f);
  EXPECT_EQ(CH_COV2(r), 0.0f);
  EXPECT_EQ(CH_WDR(r), 3.5f);
  EXPECT_EQ(CHSIDE(r), 2.0f);
  EXPECT_EQ(ALPHA_BNK(r), 0.0f);
  EXPECT_EQ(ICANAL(r), 0);
  EXPECT_EQ(CH_BNK_CLA(r), 0.15f);
  EXPECT_EQ(CH_BNK_SIL(r), 0.65f);
  EXPECT_EQ(CH_BNK_SAN(r), 0.15f);
  EXPECT_EQ(CH_BNK_GRA(r), 0.05f);
  EXPECT_EQ(CH_BED_CLA(r), 0.15f);
  EXPECT_EQ(CH_BED_SIL(r), 0.15f);
  EXPECT_EQ(CH_BED_SAN(r), 0.65f);
  EXPECT_EQ(CH_BED_GRA(r), 0.05f);
  EXPECT_EQ(CH_BNK_D50(r), 50.0f);
  EXPECT_EQ(CH_BED_D50(r), 500.0f);
  EXPECT_EQ(CH_BNK_BD(r), 1.40f);
  EXPECT_EQ(CH_BED_BD(r), 1.50f);
  EXPECT_NEAR(TC_BNK(r), 20.2712f * 0.5f, 1e-4f);
  EXPECT_EQ(TC_BED(r), 0.0f);
  EXPECT_NEAR(CH_BNK_KD(r), 0.06282f, 1e-5f);
  EXPECT_EQ(CH_BED_KD(r), 0.2f);
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(CH_ERODMO(r, m), 0.5f) << "month " << m;
  EXPECT_EQ(CH_ONCO(r), 5.0f);
  EXPECT_EQ(CH_OPCO(r), 3.0f);
  EXPECT_EQ(CH_DI(r), 1.0f);
  EXPECT_EQ(CH_LI(r), 5.0f);
  EXPECT_EQ(CH_SI(r), 0.001f);
  EXPECT_EQ(CH_WI(r), 10.0f);
  // The other reaches are untouched.
  for (int k : {1, 3, 4}) {
    EXPECT_EQ(CH_W(2, k), 0.0f);
    EXPECT_EQ(TC_BNK(k), 0.0f);
    EXPECT_EQ(CH_ERODMO(k, 1), 0.0f);
    EXPECT_EQ(CH_WDR(k), 0.0f);
  }
}

TEST_F(ReadRte, FullFileWithBlankMonthlyLineAndATransportMethod) {
  run_file((kReachData / "full25.rte").string(), 4);
  const int r = 4;
  EXPECT_EQ(CH_S(2, r), 0.0001f);
  EXPECT_EQ(CH_SI(r), 0.0001f);
  EXPECT_EQ(CH_N(2, r), 0.70f);
  EXPECT_EQ(CH_EQN(r), 2);
  EXPECT_EQ(CH_COV1(r), 25.0f);
  EXPECT_EQ(CH_COV2(r), 1.0f);
  EXPECT_EQ(CH_WDR(r), 3.5f);
  EXPECT_EQ(ALPHA_BNK(r), 0.08f);
  EXPECT_EQ(ICANAL(r), 1);
  EXPECT_EQ(CH_ONCO(r), 12.0f);
  EXPECT_EQ(CH_OPCO(r), 4.0f);
  EXPECT_EQ(CHSIDE(r), 2.0f);
  EXPECT_EQ(CH_BNK_BD(r), 1.6f);
  EXPECT_EQ(CH_BED_BD(r), 1.5f);
  // Bank 2000.5 um: gravel; bed 5 um: clay.
  EXPECT_EQ(CH_BNK_GRA(r), 0.65f);
  EXPECT_EQ(CH_BNK_CLA(r), 0.05f);
  EXPECT_EQ(CH_BED_CLA(r), 0.65f);
  EXPECT_EQ(CH_BED_SIL(r), 0.15f);
  // A critical shear stress given stays; the erodibility follows from it.
  EXPECT_EQ(TC_BNK(r), 5.0f);
  EXPECT_NEAR(CH_BNK_KD(r), 0.08944f, 1e-5f);
  // The bed's from its 80 % silt and clay, times CH_COV2 = 1.
  EXPECT_NEAR(TC_BED(r), 20.2712f, 1e-4f);
  EXPECT_EQ(CH_BED_KD(r), 0.3f);
  // Blank line 24: every month takes the erodibility factor.
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(CH_ERODMO(r, m), 25.0f) << "month " << m;
}

// One optional line given, the others left out or 0.
TEST_F(ReadRte, DefaultsAndLimitsTable) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;  // full file
    float (*value)();                // element of reach 2 checked
    float expected;
  };
  auto line = [](int n, const std::string& v) {  // lines 1-n: required values, then zeros, v on n
    std::vector<std::string> l = kRequired;
    while (static_cast<int>(l.size()) < n - 1) l.push_back("0");
    l.push_back(v);
    return l;
  };
  auto req = [](int n, const std::string& v) {
    std::vector<std::string> l = kRequired;
    l.at(static_cast<std::size_t>(n - 1)) = v;
    return l;
  };
  const Case cases[] = {
      {"n 0.005 rises to 0.01", req(6, "0.005"), [] { return CH_N(2, 2); }, 0.01f},
      {"n 0.9 falls to 0.70", req(6, "0.9"), [] { return CH_N(2, 2); }, 0.70f},
      {"n 0.70 stays 0.70", req(6, "0.70"), [] { return CH_N(2, 2); }, 0.70f},
      {"n 0.05 unchanged", req(6, "0.05"), [] { return CH_N(2, 2); }, 0.05f},
      {"slope 0", req(4, "0"), [] { return CH_S(2, 2); }, 0.0001f},
      {"kept dimensions take the defaulted slope", req(4, "0"), [] { return CH_SI(2); },
       0.0001f},
      {"length 0", req(5, "0"), [] { return CH_L2(2); }, 0.001f},
      {"stream power: factor 3 limited to 1", req(8, "3"), [] { return CH_COV1(2); }, 1.0f},
      {"stream power: negative factor to 0", req(8, "-2"), [] { return CH_COV1(2); }, 0.0f},
      {"bank 5 um: clay class", line(20, "5"), [] { return CH_BNK_CLA(2); }, 0.65f},
      {"bank 5.01 um: silt class", line(20, "5.01"), [] { return CH_BNK_SIL(2); }, 0.65f},
      {"bank 2000 um: sand class", line(20, "2000"), [] { return CH_BNK_SAN(2); }, 0.65f},
      {"bank 2000.5 um: gravel class", line(20, "2000.5"), [] { return CH_BNK_GRA(2); }, 0.65f},
      {"bank 20000 um capped", line(20, "20000"), [] { return CH_BNK_D50(2); }, 10000.0f},
      {"bank 20000 um: gravel class", line(20, "20000"), [] { return CH_BNK_GRA(2); }, 0.65f},
      {"gravel bank: critical shear 4.5908 x factor", line(20, "3000"), [] { return TC_BNK(2); },
       4.5908f * 0.5f},
      {"positive bank shear kept", line(22, "5.0"), [] { return TC_BNK(2); }, 5.0f},
      {"bed default: 7.3252 x cover factor", line(9, "0.4"), [] { return TC_BED(2); },
       7.3252f * 0.4f},
      {"tiny side slope", line(15, "0.000001"), [] { return CHSIDE(2); }, 2.0f},
      {"side slope given", line(15, "1.5"), [] { return CHSIDE(2); }, 1.5f},
      {"text after the value ignored", line(10, "4.5  | CH_WDR, 7 words 8"),
       [] { return CH_WDR(2); }, 4.5f},
      {"optional line left blank keeps its value", line(10, "   | CH_WDR"),
       [] { return CH_WDR(2); }, 3.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_state();
    okav_test::allocate_state({.subbasin = 3, .reach = 3});
    run_lines(c.lines);
    EXPECT_NEAR(c.value(), c.expected, 1e-4f * std::max(1.0f, c.expected));
  }
}

TEST_F(ReadRte, MethodAndFactorLimits) {
  struct Case {
    const char* method;
    const char* cov1;
    int eqn;
    float cov1_stored;
  };
  const Case cases[] = {
      {"-3", "0.5", 0, 0.5f}, {"2", "0", 2, 1.0f}, {"2", "40", 2, 25.0f},
      {"0", "3", 0, 1.0f},    {"1", "7", 1, 7.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("method ") + c.method + ", factor " + c.cov1);
    reset_state();
    okav_test::allocate_state({.subbasin = 3, .reach = 3});
    std::vector<std::string> l = kRequired;
    l[7] = c.cov1;
    l.resize(23, "0");
    l.push_back("");  // line 24
    l.push_back(c.method);
    run_lines(l);
    EXPECT_EQ(CH_EQN(2), c.eqn);
    EXPECT_EQ(CH_COV1(2), c.cov1_stored);
    EXPECT_EQ(CH_ERODMO(2, 7), c.cov1_stored);
  }
}

TEST_F(ReadRte, MonthlyLineInFixedColumns) {
  std::vector<std::string> l = kRequired;
  l.resize(23, "0");
  // One non-zero field, written without a decimal point (two implied
  // decimals): every month keeps what the line gives, the zeros included.
  l.push_back("     0   150     0");
  l.push_back("0");
  run_lines(l);
  EXPECT_EQ(CH_ERODMO(2, 1), 0.0f);
  EXPECT_FLOAT_EQ(CH_ERODMO(2, 2), 1.5f);
  for (int m = 3; m <= 12; ++m) EXPECT_EQ(CH_ERODMO(2, m), 0.0f) << "month " << m;

  // A field that cannot be read is refused naming its month and text.
  reset_state();
  okav_test::allocate_state({.subbasin = 3, .reach = 3});
  l[23] = "  0.20  0.30   abc  0.50";
  l[24] = "1";
  const std::string m = fatal_message([&] { run_lines(l); });
  EXPECT_NE(m.find("line 24"), std::string::npos) << m;
  EXPECT_NE(m.find("CH_ERODMO(3): columns 13-18"), std::string::npos) << m;
  EXPECT_NE(m.find("\"abc\""), std::string::npos) << m;
}

TEST_F(ReadRte, FileEndingAfterLine21) {
  std::vector<std::string> l = kRequired;
  l.resize(17, "0");
  l.push_back("0.000001");  // line 18: bank erodibility not given
  l.push_back("0.4");       // line 19: bed erodibility given
  l.push_back("0");
  l.push_back("0");  // line 21
  run_lines(l);
  EXPECT_NEAR(TC_BNK(2), 20.2712f * 0.5f, 1e-4f);
  EXPECT_EQ(TC_BED(2), 0.0f);
  EXPECT_NEAR(CH_BNK_KD(2), 0.06282f, 1e-5f);
  EXPECT_EQ(CH_BED_KD(2), 0.4f);
  EXPECT_EQ(CH_ERODMO(2, 12), 0.5f);
  EXPECT_EQ(CH_EQN(2), 0);
}

TEST_F(ReadRte, ErrorsNameTheFileAndTheLine) {
  // A reach file that does not exist: the unit stays closed.
  CUR_REACH = 2;
  EXPECT_FALSE(io::RTE_FILE.open("nosuch.rte"));
  std::string m = fatal_message([] { READRTE(); });
  EXPECT_NE(m.find("nosuch.rte"), std::string::npos) << m;
  EXPECT_NE(m.find("line 12 of fig.fig"), std::string::npos) << m;

  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* expect;
  };
  std::vector<std::string> seven = kRequired;
  seven.pop_back();
  std::vector<std::string> bad = kRequired;
  bad[3] = "0.00l";
  std::vector<std::string> no_width = kRequired;
  no_width[1] = "0";
  std::vector<std::string> no_depth = kRequired;
  no_depth[2] = "-1.0";
  std::vector<std::string> uphill = kRequired;
  uphill[3] = "-0.01";
  std::vector<std::string> wordy = kRequired;
  wordy.push_back("0");
  wordy.push_back("x4.5");
  const Case cases[] = {
      {"empty file", {}, "test.rte, line 1, item title"},
      {"ends before line 8", seven, "test.rte, line 8, item CH_COV1"},
      {"unreadable slope", bad, "test.rte, line 4, item CH_S(2)"},
      {"width 0", no_width, "test.rte, line 2, item CH_W(2)"},
      {"negative depth", no_depth, "test.rte, line 3, item CH_D"},
      {"negative slope", uphill, "test.rte, line 4, item CH_S(2): the value -0.01 is negative"},
      {"optional value no number", wordy, "test.rte, line 10, item CH_WDR: the value cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    write("test.rte", c.lines);
    ASSERT_TRUE(io::RTE_FILE.open("test.rte"));
    m = fatal_message([] { READRTE(); });
    EXPECT_NE(m.find(c.expect), std::string::npos) << m;
  }

  // A reach number beyond the reach tables (1 to 4 here).
  CUR_REACH = 5;
  write("test.rte", kRequired);
  ASSERT_TRUE(io::RTE_FILE.open("test.rte"));
  m = fatal_message([] { READRTE(); });
  EXPECT_NE(m.find("item first number (reach routing file test.rte): id 5 lies outside the table"),
            std::string::npos)
      << m;
  EXPECT_NE(m.find("(1 to 4)"), std::string::npos) << m;
}

// The route command hands its reach over: the reach numbered like the third
// subbasin fits the reach tables although the watershed routes only one reach.
TEST_F(ReadRte, RouteCommandOfAReachNumberedLikeItsSubbasin) {
  reset_state();
  okav_test::allocate_state({.subbasin = 3, .reach = 2, .hyd_store = 8, .reccnst = 1});
  io::FIG_FILE.close();
  copy(kReachData / "eight.rte");
  // Constant loads fill store 1, which the route takes in.
  write("in.cst", {"t", "t", "t", "t", "t", "t", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18"});
  const std::string loads[] = {" reccnst      11     1     1", "          in.cst"};
  write("test.fig", {loads[0], loads[1], " route         2     4     3     1     0 0.000",
                     "          Eight.RTE", " finish        0     0     0     0     0"});
  ASSERT_TRUE(io::FIG_FILE.open("test.fig"));
  READFIG();
  EXPECT_EQ(REACH_COUNT, 1);
  EXPECT_EQ(CH_W(2, 3), 10.0f);
  EXPECT_EQ(CH_WDR(3), 3.5f);
  EXPECT_EQ(RS1(3), 1.0f);  // no water-quality file named: the defaults

  // A water-quality file named but missing is no file of defaults: the run
  // ends naming it and the line, and nothing is created under its name.
  reset_state();
  okav_test::allocate_state({.subbasin = 3, .reach = 2, .hyd_store = 8, .reccnst = 1});
  io::FIG_FILE.close();
  write("test.fig", {loads[0], loads[1], " route         2     4     3     1     0 0.000",
                     "          Eight.RTE    nosuch.swq", " finish        0     0     0     0     0"});
  ASSERT_TRUE(io::FIG_FILE.open("test.fig"));
  const std::string m = fatal_message([] { READFIG(); });
  EXPECT_NE(m.find("test.fig, line 4"), std::string::npos) << m;
  EXPECT_NE(m.find("nosuch.swq"), std::string::npos) << m;
  EXPECT_FALSE(std::filesystem::exists("nosuch.swq"));
}

// The sample watershed's route commands: each continuation line names the
// reach routing and stream water-quality files in columns 11-23 and 24-36,
// and both are read for the command's reach, whose coefficients follow.
TEST_F(ReadRte, SampleWatershedReaches) {
  const std::filesystem::path ex(OKAV_EXAMPLES);
  io::FIG_FILE.close();
  std::filesystem::remove("fig.fig");  // the stand-in of the set-up
  copy(ex / "fig.fig");
  for (const char* kind : {".rte", ".swq"})
    for (int k = 1; k <= 3; ++k) copy(ex / ("reach" + std::to_string(k) + kind));
  reset_state();
  okav_test::allocate_state({.subbasin = 3, .reach = 4});
  ASSERT_TRUE(io::FIG_FILE.open("fig.fig"));
  int routes = 0;
  while (io::FIG_FILE.next_line()) {
    const std::string cmd = io::FIG_FILE.current();
    if (cmd.rfind(" route", 0) != 0) continue;
    const int reach = std::stoi(cmd.substr(22, 6));
    ASSERT_TRUE(io::FIG_FILE.next_line());
    Text<13> rte, swq;
    rte = io::FIG_FILE.current().substr(10, 13);
    swq = io::FIG_FILE.current().substr(23, 13);
    CAPS(rte);
    CAPS(swq);
    CUR_REACH = reach;
    ASSERT_TRUE(io::RTE_FILE.open(rte.str())) << rte.str();
    ASSERT_TRUE(io::SWQ_FILE.open(swq.str())) << swq.str();
    READRTE();
    READSWQ();
    TTCOEF(reach);
    ++routes;
    SCOPED_TRACE("reach " + std::to_string(reach));
    EXPECT_GT(CH_W(2, reach), 0.0f);
    EXPECT_GT(PHI(5, reach), 0.0f);
    EXPECT_GT(PHI(13, reach), PHI(10, reach));
    EXPECT_GT(RS1(reach), 0.0f);
    EXPECT_GT(SEDPST_ACT(reach), 0.0f);
  }
  EXPECT_EQ(routes, 3);
  EXPECT_EQ(CH_W(2, 1), 9.0f);
  EXPECT_EQ(CH_L2(3), 6.4f);
  EXPECT_FLOAT_EQ(CH_ERODMO(2, 5), 0.5f);
  EXPECT_EQ(CH_ERODMO(1, 5), 0.3f);  // blank monthly factors: CH_COV1
  EXPECT_EQ(CH_BNK_BD(3), 1.40f);
  EXPECT_EQ(RK2(2), 2.5f);
  EXPECT_EQ(RK2(1), 1.0f);  // 0 in the file: the default
}

}  // namespace
