// Detention-pond and wet-pond files of a subbasin and their set-up at
// start-up: opening sizes from design flows, the defaults, lists of stage
// values continued over lines, bad values and files that end early.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/main.hpp"
#include "input/input.hpp"
#include "io/output_units.hpp"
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

TEST_F(BmpFiles, AStageValueThatIsNoNumberEndsTheRun) {
  // The ratio list holds a word at stage 2: read as nothing, the weir of
  // stage 2 would have no width-to-depth ratio the file gives.
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 2,
                                   {"1 1", "1 1", "3 x", "0.5 0.7", "0 0", "0 0", "1 3", "1 1",
                                    "2 2", "0 0"}));
  const std::string m = okav_test::fatal_message([&] { read_pond(pond_file("sub1.dtp", "")); });
  EXPECT_NE(m.find("sub1.dtp, line 19, item stage value"), std::string::npos) << m;
  EXPECT_NE(m.find("\"x\""), std::string::npos) << m;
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

// Values that would carry a flow or size beyond the largest real end the
// run naming the file and the item, instead of trapping.
TEST_F(BmpFiles, ValuesSizingBeyondTheLargestRealEndTheRun) {
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 1,
                                   {"1", "0", "0", "0", "0", "0", "0", "1", "10", "1e38"}));
  std::string msg = okav_test::fatal_of([&] { read_pond(pond_file("sub1.dtp", "")); });
  EXPECT_NE(msg.find("sub1.dtp"), std::string::npos) << msg;
  EXPECT_NE(msg.find("DTP_PCPRET"), std::string::npos) << msg;
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 1,
                                   {"1", "0", "1e30", "0", "0", "0", "1", "1", "10", "0"}));
  msg = okav_test::fatal_of([&] { read_pond(pond_file("sub1.dtp", "")); });
  EXPECT_NE(msg.find("DTP_WDRATIO"), std::string::npos) << msg;
}

TEST_F(BmpFiles, MoreThanTenStagesEndTheRun) {
  write("sub1.dtp", detention_file(1, 1, 2001, 1, 11, std::vector<std::string>(10, "1")));
  const std::string msg = okav_test::fatal_of([&] { read_pond(pond_file("sub1.dtp", "")); });
  EXPECT_NE(msg.find("sub1.dtp"), std::string::npos) << msg;
  EXPECT_NE(msg.find("line 7"), std::string::npos) << msg;
  EXPECT_NE(msg.find("DTP_NUMSTAGE"), std::string::npos) << msg;
}

// ---- retention-irrigation basins and sedimentation-filtration units ----

// A retention-irrigation file of n basins: the land-type line, then the ten
// fields, each a line of values.
std::string ri_file(int n, const std::string& names, const std::vector<std::string>& fields) {
  std::string t = "Retention-irrigation basins\n" + std::to_string(n) + "    | NUM_RI\n" + names +
                  "\nheading\n";
  for (const std::string& l : fields) t += l + "\n";
  return t;
}

// A sedimentation-filtration file of n units with the 29 fields.
std::string sf_file(int n, const std::vector<std::string>& fields) {
  std::string t = "Sed-fil units\n" + std::to_string(n) + "    | NUM_SF\nheading\n";
  for (const std::string& l : fields) t += l + "\n";
  return t;
}

std::string slurp(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream b;
  b << in.rdbuf();
  return b.str();
}

class UrbanBasins : public BmpFiles {
 protected:
  void SetUp() override {
    BmpFiles::SetUp();
    // 20 ha of the subbasin's 50 ha of urban land draining to the BMPs are
    // impervious.
    SUB_HA_IMP(1) = 20.0f;
    SUB_HA_URB(1) = 50.0f;
    ASSERT_TRUE(io::RI_BMP_FILE.open("bmp-ri.out"));
    ASSERT_TRUE(io::SEDFIL_BMP_FILE.open("bmp-sedfil.out"));
  }
  void TearDown() override {
    io::RI_BMP_FILE.close();
    io::SEDFIL_BMP_FILE.close();
    BmpFiles::TearDown();
  }
  // The pond file naming the retention-irrigation and sed-fil files given.
  void read_basins(const std::string& ri, const std::string& sf) {
    if (!ri.empty()) write("sub1.ri", ri);
    if (!sf.empty()) write("sub1.sf", sf);
    read_pond(pond_file("", "", ri.empty() ? "" : "sub1.ri", sf.empty() ? "" : "sub1.sf"));
  }
  std::string ri_out() {
    io::RI_BMP_FILE.close();
    return slurp("bmp-ri.out");
  }
  std::string sf_out() {
    io::SEDFIL_BMP_FILE.close();
    return slurp("bmp-sedfil.out");
  }
};

TEST_F(UrbanBasins, RetentionIrrigationSizedFromTheUrbanArea) {
  // D = 1.8 x 20 / 50 + 0.6 = 1.32 in; V = 1.32 / 12 x 50 x 0.5 x 107639.1
  // cubic feet; the file's drawdown, seepage and evaporation are replaced.
  read_basins(ri_file(1, "", {"0.5", "0", "4", "2005", "0", "0", "10", "5", "24", "0.2"}), "");
  EXPECT_EQ(NUM_RI(1), 1);
  EXPECT_NEAR(RI_VOL(1, 1), 8382.05f, 0.01f);
  EXPECT_FLOAT_EQ(RI_DEP(1, 1), 1.5f);
  EXPECT_NEAR(RI_SA(1, 1), 5588.03f, 0.01f);
  EXPECT_FLOAT_EQ(RI_DD(1, 1), 60.0f);
  EXPECT_FLOAT_EQ(RI_K(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(RI_EVRSV(1, 1), 0.6f);
  EXPECT_FLOAT_EQ(RI_NDT(1, 1), 192.0f);
  EXPECT_NEAR(RI_PUMPV(1, 1), 43.66f, 0.005f);
  EXPECT_FLOAT_EQ(RI_IM(1, 1), 4.0f);
  EXPECT_FLOAT_EQ(RI_IY(1, 1), 2005.0f);
  EXPECT_FLOAT_EQ(RI_QI(1, 1), 10.0f);
  EXPECT_EQ(ri_out(),
            "Subbasin #:    1\n" + std::string(46, ' ') + "\n"
            "     RI #:    1\n"
            "   Total volume =    8382.0 m^3\n"
            "   Surface area =    5588.0 m^2\n"
            "  Drawdown time =      60.0 hr\n" +
                std::string(17, ' ') + "\n");
}

TEST_F(UrbanBasins, RetentionIrrigationFromTheFile) {
  // Basin 1 from the file (depth 0.8 raised to 1, area and volume kept),
  // basin 2 without a share (passed over), basin 3 from the file with no
  // area (the design volume at 1.5 m) and a drawdown of 12 h (one step).
  read_basins(ri_file(3, "RESL, COMM  UIDU",
                      {"0.5 0 0.2", "1 1 1", "13 5 -1", "999 0 1000", "500 0 0", "400 0 0",
                       "0 0 0", "0 0 0", "0 0 12", "0 0 0"}),
              "");
  EXPECT_EQ(NUM_NOIRR(1), 3);
  EXPECT_EQ(RI_NIRR(1, 1), "RESL");
  EXPECT_EQ(RI_NIRR(1, 2), "COMM");
  EXPECT_EQ(RI_NIRR(1, 3), "UIDU");
  EXPECT_FLOAT_EQ(RI_SA(1, 1), 500.0f);
  EXPECT_FLOAT_EQ(RI_VOL(1, 1), 400.0f);
  EXPECT_FLOAT_EQ(RI_DEP(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(RI_DD(1, 1), 72.0f);
  EXPECT_FLOAT_EQ(RI_K(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(RI_EVRSV(1, 1), 0.1f);
  EXPECT_FLOAT_EQ(RI_IM(1, 1), 1.0f);  // 13
  EXPECT_FLOAT_EQ(RI_IY(1, 1), 2001.0f);  // 999
  EXPECT_FLOAT_EQ(RI_NDT(1, 2), 0.0f);  // passed over
  EXPECT_FLOAT_EQ(RI_IY(1, 2), 0.0f);
  const float v3 = 1.32f / 12.0f * 50.0f * 0.2f * 107639.1f * 0.028317f;
  EXPECT_NEAR(RI_VOL(1, 3), v3, 1e-3f);
  EXPECT_NEAR(RI_SA(1, 3), v3 / 1.5f, 1e-3f);
  EXPECT_NEAR(RI_DEP(1, 3), 1.5f, 1e-6f);
  EXPECT_FLOAT_EQ(RI_NDT(1, 3), 1.0f);
  EXPECT_FLOAT_EQ(RI_PUMPV(1, 3), RI_VOL(1, 3));
  EXPECT_FLOAT_EQ(RI_IM(1, 3), 1.0f);  // -1
  EXPECT_FLOAT_EQ(RI_IY(1, 3), 1000.0f);
  // Two records, each with its subbasin heading.
  const std::string out = ri_out();
  EXPECT_NE(out.find("     RI #:    1\n"), std::string::npos);
  EXPECT_EQ(out.find("     RI #:    2\n"), std::string::npos);
  EXPECT_NE(out.find("     RI #:    3\n"), std::string::npos);
  EXPECT_EQ(out.find("Subbasin #:"), 0u);
  EXPECT_NE(out.find("Subbasin #:", 1), std::string::npos);
}

TEST_F(UrbanBasins, NamesOfTheLandTypesNotIrrigated) {
  for (const auto& [line, count] : std::vector<std::pair<std::string, int>>{
           {"", 0}, {"R", 0}, {"RE", 1}, {"  RESL ,COMM", 2}, {"RESLX,,COMM,", 3}}) {
    SCOPED_TRACE(line);
    NUM_NOIRR(1) = 0;
    read_basins(ri_file(0, line, std::vector<std::string>(10, "0")), "");
    EXPECT_EQ(NUM_NOIRR(1), count);
  }
  EXPECT_EQ(RI_NIRR(1, 1), "RESL");  // the first four characters
  std::string many;
  for (int k = 0; k < 31; ++k) many += "UR" + std::to_string(k % 10) + " ";
  const std::string msg = okav_test::fatal_of(
      [&] { read_basins(ri_file(0, many, std::vector<std::string>(10, "0")), ""); });
  EXPECT_NE(msg.find("sub1.ri, line 3"), std::string::npos) << msg;
  EXPECT_NE(msg.find("RI_NIRR"), std::string::npos) << msg;
}

TEST_F(UrbanBasins, SharesOfBothGroupsTogetherAtMostTheWhole) {
  struct Case {
    std::string ri, sf;
    int ri_n, sf_n;
    float total;  // 0: no warning
  };
  const Case cases[] = {
      {"0.8 0.4", "", 2, 0, 1.2f},
      {"0.2 0.3", "0.7 0.8", 2, 2, 2.0f},
      {"0.5 0.5", "", 2, 0, 0.0f},  // exactly the whole
      {"0.4", "0.6", 1, 1, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ri + " | " + c.sf);
    std::vector<std::string> ri(10, c.ri_n == 2 ? "0 0" : "0"), sf(29, c.sf_n == 2 ? "0 0" : "0");
    ri[0] = c.ri;
    ri[1] = c.ri_n == 2 ? "1 1" : "1";
    ri[4] = ri[5] = c.ri_n == 2 ? "100 100" : "100";
    sf[0] = c.sf;
    testing::internal::CaptureStdout();
    read_basins(ri_file(c.ri_n, "", ri), c.sf_n > 0 ? sf_file(c.sf_n, sf) : "");
    const std::string out = testing::internal::GetCapturedStdout();
    std::istringstream in_ri(c.ri), in_sf(c.sf);
    const float d = c.total > 0.0f ? c.total : 1.0f;
    for (int k = 1; k <= c.ri_n; ++k) {
      float v;
      in_ri >> v;
      EXPECT_NEAR(RI_FR(1, k), v / d, 1e-6f) << k;
    }
    for (int k = 1; k <= c.sf_n; ++k) {
      float v;
      in_sf >> v;
      EXPECT_NEAR(SF_FR(1, k), v / d, 1e-6f) << k;
    }
    if (c.total > 0.0f) {
      EXPECT_NE(out.find("Urban BMP Warning!!\n"), std::string::npos) << out;
      EXPECT_NE(out.find("In subbasin 1\n"), std::string::npos) << out;
      EXPECT_NE(out.find("The fraction runoff draining to urban BMPs\n"), std::string::npos);
      EXPECT_NE(out.find(" are larger than one, so the fraction values\n"), std::string::npos);
      EXPECT_NE(out.find(" were automatically reassigned\n"), std::string::npos);
    } else {
      EXPECT_EQ(out.find("The fraction runoff"), std::string::npos) << out;
    }
    NUM_SF(1) = 0;
    SF_FR(1, 1) = SF_FR(1, 2) = 0.0f;
  }
}

TEST_F(UrbanBasins, SedFilFullTypeSizedAutomatically) {
  // D = 20 / 50 + 0.5 - 0.2 = 0.7 in; V = 0.7 / 12 x 25 x 107639.1 cubic
  // feet; pond 4445.02 m3 over 2963.35 m2 with a 141.9 mm pipe; filter
  // V / 16.32 x 0.093 = 894.52 m2 with a 78.0 mm pipe.
  std::vector<std::string> sf(29, "0");
  sf[0] = "0.5";
  sf[1] = "1";
  read_basins("", sf_file(1, sf));
  EXPECT_NEAR(SP_PVOL(1, 1), 4445.02f, 0.01f);
  EXPECT_NEAR(SP_SA(1, 1), 2963.35f, 0.01f);
  EXPECT_NEAR(SP_PD(1, 1), 141.897f, 0.001f);
  EXPECT_NEAR(FT_SA(1, 1), 894.519f, 0.001f);
  EXPECT_NEAR(FT_PD(1, 1), 77.9608f, 0.001f);
  EXPECT_FLOAT_EQ(FT_FSA(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(FT_DEP(1, 1), 420.0f);
  EXPECT_FLOAT_EQ(FT_H(1, 1), 1200.0f);
  EXPECT_FLOAT_EQ(FT_K(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(FT_DP(1, 1), 0.02f);
  EXPECT_FLOAT_EQ(FT_DC(1, 1), 0.762f);
  EXPECT_FLOAT_EQ(FT_POR(1, 1), 0.45f);  // given as 0
  EXPECT_FLOAT_EQ(TSS_DEN(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(FT_ALP(1, 1), 0.1f);
  EXPECT_FLOAT_EQ(SF_IM(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(SF_IY(1, 1), 2001.0f);
  EXPECT_EQ(SF_PTP(1, 1), 0);
  const std::string blanks17(17, ' ');
  EXPECT_EQ(sf_out(),
            "Subbasin #:    1\n" + std::string(46, ' ') + "\n"
            "SED-FIL #:    1\n"
            "This SED-FIL size is automatically          estimated\n"
            "           Full type sed-fil selected\n"
            "Sedimentation pond\n"
            "   Total volume =    4445.0 m^3\n"
            "   Surface area =    2963.3 m^2\n"
            " Drain Pipe Dia =     141.9 mm\n" +
                blanks17 + "\n" +
                "Sand Filter\n"
                "   Surface area =     894.5 m^2\n"
                "    Max ponding =    1200.0 mm\n"
                "   Filter depth =     420.0 mm\n"
                " Drain Pipe Dia =      78.0 mm\n" +
                blanks17 + "\n");
}

TEST_F(UrbanBasins, SedFilFromTheFileWithTheTypeLineAndThePipeCheck) {
  // Three units; the type line "1, 0, 0" gives unit 1 type 1 and the
  // others 0; the given pipes: the filter's 200 mm above the pond's 100 mm
  // is lowered to it with the warning.
  std::vector<std::string> sf(29, "0 0 0");
  sf[0] = "0.2 0.2 0.2";
  sf[1] = "1, 0, 0";
  sf[2] = "1 1 1";
  sf[6] = "100 100 100";   // SP_SA
  sf[7] = "150 150 150";   // SP_PVOL
  sf[8] = "1 1 1";         // SP_QFG
  sf[9] = "100 100 100";   // SP_PD
  sf[16] = "50 50 50";     // FT_SA
  sf[18] = "1 1 1";        // FT_QFG
  sf[19] = "200 20 20";    // FT_PD
  sf[26] = "0.3 0 0";      // FT_POR
  testing::internal::CaptureStdout();
  read_basins("", sf_file(3, sf));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(SF_TYP(1, 1), 1);
  EXPECT_EQ(SF_TYP(1, 2), 0);
  EXPECT_EQ(SF_TYP(1, 3), 0);
  EXPECT_EQ(SF_DIM(1, 2), 1);  // read from the next line
  EXPECT_FLOAT_EQ(FT_PD(1, 1), 100.0f);
  EXPECT_FLOAT_EQ(FT_PD(1, 2), 20.0f);
  EXPECT_FLOAT_EQ(FT_POR(1, 1), 0.3f);
  EXPECT_FLOAT_EQ(FT_POR(1, 2), 0.45f);
  EXPECT_FLOAT_EQ(FT_H(1, 1), 1200.0f);
  EXPECT_FLOAT_EQ(FT_FSA(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(FT_FSA(1, 2), 0.85f);
  EXPECT_NE(out.find("Urban BMP Warning!!\n In subbasin 1\n The outlet pipe diameter for sandfilter is\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("larger than that for sedimentation basin.\n"), std::string::npos);
  EXPECT_NE(out.find("corrected to the pipe size of the \n"), std::string::npos);
  EXPECT_NE(out.find("sedimentation basin.\n"), std::string::npos);
  // One warning only: units 2 and 3 have the smaller filter pipe.
  EXPECT_EQ(out.find("Urban BMP Warning!!", out.find("Urban BMP Warning!!") + 1), std::string::npos);
  const std::string rec = sf_out();
  EXPECT_NE(rec.find("           Full type sed-fil selected\n"), std::string::npos);
  EXPECT_NE(rec.find("           Sedimentation pond only selected\n"), std::string::npos);

  // A type written with a point ("2.5") is no type: refused at its line (5),
  // never read as the default type.
  sf[1] = "1, 2.5, 3";
  okav::set_fatal_throws(true);
  try {
    read_basins("", sf_file(3, sf));
    ADD_FAILURE() << "a type of 2.5 was read";
  } catch (const okav::FatalError& e) {
    EXPECT_NE(e.message.find("sub1.sf, line 5"), std::string::npos) << e.message;
    EXPECT_NE(e.message.find("\"2.5\" is no whole number: the layout holds an integer there, "
                             "written without a point"),
              std::string::npos)
        << e.message;
  }
  okav::set_fatal_throws(false);
}

TEST_F(UrbanBasins, FilterWithoutAPondKeepsItsOwnDrainPipe) {
  // A filter-only unit sized automatically: the filter takes the whole
  // design volume over 4445.02 m2 and drains through its own 173.8 mm pipe;
  // there is no pond whose pipe could limit it (it was lowered to 0 and the
  // filter never drained).
  std::vector<std::string> sf(29, "0");
  sf[0] = "0.5";
  sf[1] = "2";
  testing::internal::CaptureStdout();
  read_basins("", sf_file(1, sf));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NEAR(FT_SA(1, 1), 4445.02f, 0.01f);
  EXPECT_NEAR(FT_PD(1, 1), 173.79f, 0.01f);
  EXPECT_EQ(out.find("Urban BMP Warning!!"), std::string::npos) << out;
}

TEST_F(UrbanBasins, NoUrbanAreaSizesOnADesignDepthOfZero) {
  SUB_HA_IMP(1) = 0.0f;
  SUB_HA_URB(1) = 0.0f;
  std::vector<std::string> sf(29, "0");
  sf[0] = "0.5";
  sf[1] = "1";
  read_basins(ri_file(1, "", {"0.5", "1", "0", "0", "0", "0", "0", "0", "0", "0"}), sf_file(1, sf));
  EXPECT_EQ(RI_VOL(1, 1), 0.0f);
  EXPECT_EQ(RI_SA(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(RI_DEP(1, 1), 1.0f);
  EXPECT_EQ(RI_PUMPV(1, 1), 0.0f);
  EXPECT_EQ(SP_PVOL(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(SP_PD(1, 1), 10.0f);
  EXPECT_EQ(FT_PD(1, 1), 0.0f);
}

TEST_F(UrbanBasins, TooManyBasinsOrUnitsEndTheRun) {
  std::string msg = okav_test::fatal_of(
      [&] { read_basins(ri_file(11, "", std::vector<std::string>(10, "0")), ""); });
  EXPECT_NE(msg.find("sub1.ri, line 2"), std::string::npos) << msg;
  EXPECT_NE(msg.find("NUM_RI"), std::string::npos) << msg;
  msg = okav_test::fatal_of([&] { read_basins("", sf_file(11, std::vector<std::string>(29, "0"))); });
  EXPECT_NE(msg.find("sub1.sf, line 2"), std::string::npos) << msg;
  EXPECT_NE(msg.find("NUM_SF"), std::string::npos) << msg;
}

TEST_F(UrbanBasins, RetentionIrrigationFileEndingEarlyEndsTheChain) {
  std::vector<std::string> sf(29, "0");
  sf[0] = "0.5";
  read_basins(ri_file(1, "", {"0.5", "0"}), sf_file(1, sf));
  EXPECT_EQ(NUM_RI(1), 1);
  EXPECT_FLOAT_EQ(RI_FR(1, 1), 0.5f);
  EXPECT_EQ(NUM_SF(1), 0);  // not read
  EXPECT_NEAR(RI_VOL(1, 1), 8382.05f, 0.01f);  // sized all the same
}

}  // namespace

namespace {

// Replaces line `line` of `file` (a link to the shared sample file) by `text`.
void replace_line(const std::filesystem::path& file, int line, const std::string& text) {
  std::ifstream in(file);
  std::stringstream out;
  std::string l;
  for (int n = 1; std::getline(in, l); ++n) out << (n == line ? text : l) << '\n';
  in.close();
  std::filesystem::remove(file);
  std::ofstream(file) << out.str();
}

// The sub-daily sample at option 3 with subbasin 1 naming all four BMP
// files runs: the configuration blocks follow the titles of the two files,
// and the shares of its basins and unit (1.2 together) are warned about.
TEST(BmpStartUp, SampleAtOptionThreeNamingAllFourFiles) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("bmp_startup");
  dir.copy_sample();
  const fs::path sub = dir.path() / "subdaily";
  replace_line(sub / "basins.bsn", 18,
               "               3    | TIME_STEP_OPTION : rainfall/runoff/routing option (0: daily rainfall, curve number)");
  const fs::path data = fs::path(OKAV_EXAMPLES) / ".." / "tests" / "data" / "bmp";
  fs::remove(sub / "sub1.pnd");
  for (const char* f : {"sub1.pnd", "sub1.dtp", "sub1.wtp", "sub1.ri", "sub1.sf"})
    fs::copy_file(data / f, sub / f);
  fs::current_path(sub);
  reset_state();
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  const std::string console = testing::internal::GetCapturedStdout();
  reset_state();
  ASSERT_EQ(status, 0) << console;
  EXPECT_NE(console.find(" Urban BMP Warning!!\n In subbasin 1\n The fraction runoff draining to urban BMPs\n"),
            std::string::npos)
      << console;
  const std::string ri = slurp("bmp-ri.out");
  const std::string title = std::string(5, ' ') + "Retention-Irrigation Basins Configuration\n" +
                            std::string(46, ' ') + "\n";
  EXPECT_EQ(ri.rfind(title + "Subbasin #:    1\n" + std::string(46, ' ') + "\n     RI #:    1\n", 0), 0u)
      << ri;
  EXPECT_NE(ri.find("     RI #:    2\n   Total volume =     400.0 m^3\n   Surface area =     500.0 m^2\n"
                    "  Drawdown time =      72.0 hr\n"),
            std::string::npos)
      << ri;
  const std::string sf = slurp("bmp-sedfil.out");
  EXPECT_EQ(sf.rfind(std::string(18, ' ') + "Sed-Fil Basins Configuration\n" + std::string(46, ' ') +
                         "\nSubbasin #:    1\n" + std::string(46, ' ') +
                         "\nSED-FIL #:    1\nThis SED-FIL size is automatically          estimated\n"
                         "           Full type sed-fil selected\nSedimentation pond\n",
                     0),
            0u)
      << sf;
}

}  // namespace
