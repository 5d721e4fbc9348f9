// Detention-pond and wet-pond files of a subbasin and their set-up at
// start-up: opening sizes from design flows, the defaults, lists of stage
// values continued over lines, bad values and files that end early.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_input_scratch.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

TEST(EstOpeningSizes, OrificeAndWeirFromTheirDesignFlow) {
  float q = 1.0f, d = 0.0f, cd = 1.0f;
  EST_ORFDIM(q, d, cd);
  EXPECT_NEAR(d, 0.8558f, 1e-4f);
  float r = 2.0f, w = 0.0f, h = 0.0f;
  EST_WEIRDIM(r, q, w, h, cd);
  EXPECT_NEAR(w, 1.1877f, 1e-4f);
  EXPECT_NEAR(h, 0.5938f, 1e-4f);
  // No size from a flow, ratio or factor of 0 or below.
  struct Case {
    float flow, ratio, factor;
  };
  for (const Case c : {Case{0.0f, 2.0f, 1.0f}, Case{-1.0f, 2.0f, 1.0f}, Case{1.0f, 0.0f, 1.0f},
                       Case{1.0f, 2.0f, 0.0f}, Case{1.0f, -2.0f, 1.0f}}) {
    float flow = c.flow, ratio = c.ratio, factor = c.factor;
    d = w = h = 9.0f;
    EST_WEIRDIM(ratio, flow, w, h, factor);
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(h, 0.0f);
    if (c.ratio == 2.0f) {
      EST_ORFDIM(flow, d, factor);
      EXPECT_EQ(d, 0.0f);
    }
  }
}

// A pond file of zeros naming the four BMP files (blank names stay blank).
std::string pond_file(const std::string& dtp, const std::string& wtp, const std::string& ri = "",
                      const std::string& sf = "") {
  std::string t = "Pond file\nPond\n";
  for (int k = 3; k <= 24; ++k) t += "0   | value\n";
  t += "Inputs used in\n0\n0\nWetland\n";
  for (int k = 29; k <= 49; ++k) t += "0   | value\n";
  const std::string names[] = {dtp, wtp, ri, sf};
  for (const std::string& n : names) t += "Heading\n" + (n + std::string(13, ' ')).substr(0, 13) + "| name\n";
  return t;
}

// A detention-pond file: records 2-16 as given, then the ten stage lists.
std::string detention_file(int onoff, int imo, int iyr, int numweir, int numstage,
                           const std::vector<std::string>& lists) {
  std::string t = "Detention pond\n";
  const std::string singles[] = {std::to_string(onoff), std::to_string(imo), std::to_string(iyr),
                                 "0.5", std::to_string(numweir), std::to_string(numstage),
                                 "1.0", "3.0", "0", "1", "0", "0", "0", "0", "0"};
  for (const std::string& v : singles) t += v + "    | value\n";
  for (const std::string& l : lists) t += l + "\n";
  return t;
}

class BmpFiles : public okav_test::InputScratchTest {
 protected:
  BmpFiles() : InputScratchTest("bmpinit") {}
  void SetUp() override {
    InputScratchTest::SetUp();
    okav_test::allocate_state({.hru = 1, .subbasin = 2, .hyd_store = 2});
    HRUTOT(1) = 1;
    SUB_KM(1) = 2.0f;
    TIME_STEP_OPTION = 3;
    TIME_STEP_MINUTES = 15;
    CUR_YEAR = 2001;
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
  }
  void read_pond(const std::string& text) {
    write("sub1.pnd", text);
    ASSERT_TRUE(io::PND_FILE.open("sub1.pnd"));
    DAY_OF_YEAR = 1;
    HRU_COUNT = 0;
    READPND();
  }
};

TEST_F(BmpFiles, DetentionStagesDesignFlowsAndSizes) {
  // Three stages of two openings: design flows 1, 3 and 6 m3/s (the third
  // list continued on a second line), a weir given by ratio and depth, an
  // orifice and a weir to size.
  write("sub1.dtp", detention_file(1, 0, 0, 2, 3,
                                   {"1 1 2      | weir type", "1 0 0  | weir dim",
                                    "3 2", "0.5 | ratio", "0.5 0 0", "0 0.3 0.3", "0 0 0", "1 3 6",
                                    "1 1 1", "2 10 100", "0 0 0"}));
  read_pond(pond_file("sub1.dtp", ""));
  EXPECT_EQ(DTP_ONOFF(1), 1);
  EXPECT_EQ(DTP_IMO(1), 1);
  EXPECT_EQ(DTP_IYR(1), 2001);
  EXPECT_FLOAT_EQ(DTP_FLOWRATE(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(DTP_FLOWRATE(1, 2), 1.0f);
  EXPECT_FLOAT_EQ(DTP_FLOWRATE(1, 3), 2.0f);
  EXPECT_FLOAT_EQ(DTP_WDRATIO(1, 3), 0.5f);
  // Stage 1 given: width 3 x 0.5.
  EXPECT_FLOAT_EQ(DTP_WRWID(1, 1), 1.5f);
  // Stage 2 sized as a weir of ratio 2 for 1 m3/s, stage 3 as an orifice for 2.
  EXPECT_NEAR(DTP_WRWID(1, 2), 1.1877f, 1e-4f);
  EXPECT_NEAR(DTP_DEPWEIR(1, 2), 0.5938f, 1e-4f);
  float q = 2.0f, d = 0.0f, cd = 1.0f;
  EST_ORFDIM(q, d, cd);
  EXPECT_FLOAT_EQ(DTP_DIAWEIR(1, 3), d);
  EXPECT_FLOAT_EQ(DTP_RETPERD(1, 3), 100.0f);
}

TEST_F(BmpFiles, DetentionDefaultsAndTheStartYear) {
  struct Case {
    int iyr_in, iyr_out, imo_in, imo_out;
  };
  for (const Case c : {Case{0, 2001, 0, 1}, Case{1000, 2001, 13, 13}, Case{1001, 1001, 5, 5}}) {
    SCOPED_TRACE(c.iyr_in);
    write("sub1.dtp", detention_file(1, c.imo_in, c.iyr_in, 0, 0,
                                     std::vector<std::string>(10, "0")));
    read_pond(pond_file("sub1.dtp", ""));
    EXPECT_EQ(DTP_IYR(1), c.iyr_out);
    EXPECT_EQ(DTP_IMO(1), c.imo_out);
    EXPECT_EQ(DTP_NUMSTAGE(1), 2);  // none given: two stages
    EXPECT_EQ(DTP_NUMWEIR(1), 1);
  }
  // Switched off: read but nothing defaulted or sized.
  write("sub1.dtp", detention_file(0, 0, 0, 0, 0, std::vector<std::string>(10, "0")));
  DTP_IYR(1) = 0;
  DTP_NUMSTAGE(1) = 0;
  read_pond(pond_file("sub1.dtp", ""));
  EXPECT_EQ(DTP_IYR(1), 0);
  EXPECT_EQ(DTP_NUMSTAGE(1), 0);
}

TEST_F(BmpFiles, MissingDesignFlowFromTheDesignStormOverTheSubbasin) {
  // 50 mm on the subbasin's 2 km2 at 15-minute steps: 500 x 50 x 2 / 900.
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 1,
                                   {"2", "0", "0", "0", "0", "0", "0", "1", "10", "50"}));
  read_pond(pond_file("sub1.dtp", ""));
  EXPECT_NEAR(DTP_FLOWRATE(1, 1), 55.5556f, 1e-3f);
  float q = DTP_FLOWRATE(1, 1), d = 0.0f, cd = 1.0f;
  EST_ORFDIM(q, d, cd);
  EXPECT_FLOAT_EQ(DTP_DIAWEIR(1, 1), d);
}

TEST_F(BmpFiles, NegativeDesignFlowIsReportedOnTheConsole) {
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 1,
                                   {"1", "0", "2", "0", "0", "0", "0", "1", "10", "-5"}));
  testing::internal::CaptureStdout();
  read_pond(pond_file("sub1.dtp", ""));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Error.. Could not estimate emergency spillway volume\n"), std::string::npos);
  EXPECT_NE(out.find("Please enter necessary data in *.pnd input file\n"), std::string::npos);
  EXPECT_NE(out.find("for subbasin : 1\n"), std::string::npos) << out;
  // The negative flow sizes no opening.
  EXPECT_LT(DTP_FLOWRATE(1, 1), 0.0f);
  EXPECT_EQ(DTP_WRWID(1, 1), 0.0f);
}

TEST_F(BmpFiles, WetPondDefaults) {
  write("sub1.wtp", "Wet pond\n1    | WTP_ONOFF\n");
  read_pond(pond_file("", "sub1.wtp"));
  EXPECT_EQ(WTP_ONOFF(1), 1);
  EXPECT_EQ(WTP_IMO(1), 1);
  EXPECT_EQ(WTP_IYR(1), 2001);
  EXPECT_FLOAT_EQ(WTP_K(1), 0.01f);
  EXPECT_FLOAT_EQ(WTP_EVRSV(1), 0.01f);
  EXPECT_FLOAT_EQ(WTP_SDSLOPE(1), 3.0f);
  EXPECT_FLOAT_EQ(WTP_LENWDTH(1), 2.0f);
  EXPECT_FLOAT_EQ(WTP_PDIA(1), 0.1524f);
  EXPECT_FLOAT_EQ(WTP_PLEN(1), 2.0f);
  EXPECT_FLOAT_EQ(WTP_PMANN(1), 0.012f);
  EXPECT_FLOAT_EQ(WTP_PLOSS(1), 0.0f);
  EXPECT_EQ(WTP_DIM(1), 0);
  EXPECT_EQ(WTP_STAGDIS(1), 0);
  // Bounds of values given: evaporation 1.2 to 0.99, pipe loss -0.5 to 0.
  std::string t = "Wet pond\n1\n3\n1999\n0.5\n1.2\n";
  for (int k = 7; k <= 27; ++k) t += "0\n";
  t += "-0.5\n";
  write("sub1.wtp", t);
  read_pond(pond_file("", "sub1.wtp"));
  EXPECT_FLOAT_EQ(WTP_EVRSV(1), 0.99f);
  EXPECT_FLOAT_EQ(WTP_PLOSS(1), 0.0f);
  EXPECT_EQ(WTP_IYR(1), 1999);
  EXPECT_EQ(WTP_IMO(1), 3);
}

TEST_F(BmpFiles, ABadValueEndsItsFieldOnly) {
  // The ratio list holds a word at stage 2: stage 1 is read, stage 2 keeps
  // 0, and the depths come from the next line.
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 2,
                                   {"1 1", "1 1", "3 x", "0.5 0.7", "0 0", "0 0", "1 3", "1 1",
                                    "2 2", "0 0"}));
  read_pond(pond_file("sub1.dtp", ""));
  EXPECT_FLOAT_EQ(DTP_WDRATIO(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(DTP_WDRATIO(1, 2), 0.0f);
  EXPECT_FLOAT_EQ(DTP_DEPWEIR(1, 2), 0.7f);
  EXPECT_FLOAT_EQ(DTP_WRWID(1, 1), 1.5f);
}

TEST_F(BmpFiles, AFileEndingEarlyEndsTheChain) {
  // The detention-pond file ends in its stage lists: the wet pond named
  // after it is not read, yet the pond's set-up still runs.
  write("sub1.dtp", detention_file(1, 0, 0, 1, 2, {"1 1", "1 1"}));
  write("sub1.wtp", "Wet pond\n1    | WTP_ONOFF\n");
  read_pond(pond_file("sub1.dtp", "sub1.wtp"));
  EXPECT_EQ(WTP_ONOFF(1), 0);
  EXPECT_EQ(DTP_IYR(1), 2001);
  // Complete, the wet pond follows; below option 3 nothing is set up, and
  // below sub-daily routing nothing is read.
  write("sub1.dtp", detention_file(1, 0, 0, 1, 1, std::vector<std::string>(10, "0")));
  read_pond(pond_file("sub1.dtp", "sub1.wtp"));
  EXPECT_EQ(WTP_ONOFF(1), 1);
  EXPECT_EQ(WTP_IYR(1), 2001);
}

TEST_F(BmpFiles, BelowOptionThreeNothingIsSetUp) {
  write("sub1.wtp", "Wet pond\n1    | WTP_ONOFF\n");
  TIME_STEP_OPTION = 2;
  read_pond(pond_file("", "sub1.wtp"));
  EXPECT_EQ(WTP_ONOFF(1), 0);
  TIME_STEP_OPTION = 4;  // read, not set up
  read_pond(pond_file("", "sub1.wtp"));
  EXPECT_EQ(WTP_ONOFF(1), 1);
  EXPECT_EQ(WTP_IYR(1), 0);
}

TEST_F(BmpFiles, MoreThanTenStagesEndTheRun) {
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 11, std::vector<std::string>(10, "1")));
  const std::string msg = okav_test::fatal_of([&] { read_pond(pond_file("sub1.dtp", "")); });
  EXPECT_NE(msg.find("sub1.dtp"), std::string::npos) << msg;
  EXPECT_NE(msg.find("line 7"), std::string::npos) << msg;
  EXPECT_NE(msg.find("DTP_NUMSTAGE"), std::string::npos) << msg;
}

}  // namespace
