// Subbasin pond and wetland file: files that end early, the defaults and
// conversions, the particle-diameter line, the copy into every HRU of the
// subbasin, damaged fractions and the BMP file names.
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

// The 57 records of a pond file, one value per record (texts as lines).
std::vector<std::string> full_records() {
  std::vector<std::string> r = {"Test pond file", "Pond"};
  // Records 3-24: the pond values.
  const char* pond[] = {"0.5",  "0.8",  "1.2", "1.5",  "2.5",  "1.0", "400", "100",
                        "0.2",  "4",    "6",   "20",   "365",  "730", "36.5", "73",
                        "2.0",  "3.0",  "2.0", "0.5",  "1.5",  "0.25"};
  for (const char* v : pond) r.push_back(std::string("   ") + v + "    | value");
  r.push_back("      20.0    | particle diameter (um)");
  r.push_back("    4    | IPND1");
  r.push_back("    9    | IPND2");
  r.push_back("Wetland");
  const char* wet[] = {"0.3", "2.0", "3.0", "0",   "0",   "0",   "50",  "20",  "0.1", "365",
                       "0",   "0",   "0",   "0.5", "0.7", "1.0", "0.1", "0.2", "0.3", "0.8",
                       "0.9"};
  for (const char* v : wet) r.push_back(std::string("   ") + v + "    | value");
  for (const char* h : {"Detention ponds", "Wet ponds", "Retention-irrigation basins",
                        "Sedimentation-filtration basins"}) {
    r.push_back(h);
    r.push_back("             | file name");
  }
  return r;
}

std::string join(const std::vector<std::string>& lines, std::size_t count) {
  std::string t;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) t += lines[i] + "\n";
  return t;
}

class ReadPnd : public okav_test::InputScratchTest {
 protected:
  ReadPnd() : InputScratchTest("readpnd") {}
  void SetUp() override {
    InputScratchTest::SetUp();
    // Subbasin 1 has HRUs 1-2, subbasin 2 HRUs 3-4; HRU 5 belongs to no one.
    okav_test::allocate_state({.hru = 5, .subbasin = 2});
    HRUTOT(1) = 2;
    HRUTOT(2) = 2;
  }
  void read(const std::string& text, int s = 1, int before = 0) {
    std::ofstream("sub.pnd", std::ios::binary) << text;
    ASSERT_TRUE(io::PND_FILE.open("sub.pnd"));
    DAY_OF_YEAR = s;
    HRU_COUNT = before;
    READPND();
    EXPECT_FALSE(io::PND_FILE.is_open());
  }
};

// The defaults of a file that gave nothing for the item.
void expect_defaults(int j) {
  EXPECT_EQ(NDTARG(j), 15);
  EXPECT_FLOAT_EQ(CHLAP(j), 1.0f);
  EXPECT_FLOAT_EQ(CHLAW(j), 1.0f);
  EXPECT_FLOAT_EQ(SECCIP(j), 1.0f);
  EXPECT_FLOAT_EQ(SECCIW(j), 1.0f);
  EXPECT_FLOAT_EQ(EVPND(j), 0.6f);
  EXPECT_FLOAT_EQ(EVWET(j), 0.6f);
}

TEST_F(ReadPnd, FullFileIsCopiedIntoEveryHruOfTheSubbasinOnly) {
  HRUTOT(2) = 2;
  PND_FR(5) = -7.0f;
  read(join(full_records(), 57), 2, 2);
  for (int j : {3, 4}) {
    SCOPED_TRACE(j);
    EXPECT_FLOAT_EQ(PND_FR(j), 0.5f);
    EXPECT_FLOAT_EQ(PND_PSA(j), 0.8f);
    EXPECT_FLOAT_EQ(PND_PVOL(j), 1.2f);
    EXPECT_FLOAT_EQ(PND_ESA(j), 1.5f);
    EXPECT_FLOAT_EQ(PND_EVOL(j), 2.5f);
    EXPECT_FLOAT_EQ(PND_VOL(j), 1.0f);
    EXPECT_FLOAT_EQ(PND_SED(j), 400.0f);
    EXPECT_FLOAT_EQ(PND_NSED(j), 100.0f);
    EXPECT_FLOAT_EQ(PND_K(j), 0.2f);
    EXPECT_EQ(IFLOD1(j), 4);
    EXPECT_EQ(IFLOD2(j), 6);
    EXPECT_EQ(NDTARG(j), 20);
    // Settling rates in m/day.
    EXPECT_FLOAT_EQ(PSETLP(1, j), 1.0f);
    EXPECT_FLOAT_EQ(PSETLP(2, j), 2.0f);
    EXPECT_FLOAT_EQ(NSETLP(1, j), 0.1f);
    EXPECT_FLOAT_EQ(NSETLP(2, j), 0.2f);
    EXPECT_FLOAT_EQ(CHLAP(j), 2.0f);
    EXPECT_FLOAT_EQ(SECCIP(j), 3.0f);
    // Nutrients stay concentrations until the HRU start-up.
    EXPECT_FLOAT_EQ(PND_NO3(j), 2.0f);
    EXPECT_FLOAT_EQ(PND_SOLP(j), 0.5f);
    EXPECT_FLOAT_EQ(PND_ORGN(j), 1.5f);
    EXPECT_FLOAT_EQ(PND_ORGP(j), 0.25f);
    EXPECT_FLOAT_EQ(VELSETLP(j), 3.9456f);
    EXPECT_EQ(IPND1(j), 4);
    EXPECT_EQ(IPND2(j), 9);
    EXPECT_FLOAT_EQ(WET_FR(j), 0.3f);
    EXPECT_FLOAT_EQ(WET_NSA(j), 2.0f);
    EXPECT_FLOAT_EQ(WET_NVOL(j), 3.0f);
    EXPECT_FLOAT_EQ(WET_MXSA(j), 0.0f);
    EXPECT_FLOAT_EQ(WET_MXVOL(j), 0.0f);
    EXPECT_FLOAT_EQ(WET_VOL(j), 0.0f);
    EXPECT_FLOAT_EQ(WET_SED(j), 50.0f);
    EXPECT_FLOAT_EQ(WET_NSED(j), 20.0f);
    EXPECT_FLOAT_EQ(WET_K(j), 0.1f);
    EXPECT_FLOAT_EQ(PSETLW(1, j), 1.0f);
    EXPECT_FLOAT_EQ(PSETLW(2, j), 0.0f);
    EXPECT_FLOAT_EQ(CHLAW(j), 0.5f);
    EXPECT_FLOAT_EQ(SECCIW(j), 0.7f);
    EXPECT_FLOAT_EQ(WET_NO3(j), 1.0f);
    EXPECT_FLOAT_EQ(WET_SOLP(j), 0.1f);
    EXPECT_FLOAT_EQ(WET_ORGN(j), 0.2f);
    EXPECT_FLOAT_EQ(WET_ORGP(j), 0.3f);
    EXPECT_FLOAT_EQ(EVPND(j), 0.8f);
    EXPECT_FLOAT_EQ(EVWET(j), 0.9f);
  }
  // HRUs of other subbasins are not touched.
  EXPECT_FLOAT_EQ(PND_FR(1), 0.0f);
  EXPECT_EQ(NDTARG(1), 0);
  EXPECT_FLOAT_EQ(PND_FR(5), -7.0f);
  EXPECT_TRUE(DTP_FILE_NAME.blank());
}

TEST_F(ReadPnd, FilesEndingEarly) {
  const auto rec = full_records();
  // Empty: no pond, no wetland, the defaults and the 10 um velocity.
  read("");
  for (int j : {1, 2}) {
    SCOPED_TRACE(j);
    expect_defaults(j);
    EXPECT_FLOAT_EQ(PND_FR(j), 0.0f);
    EXPECT_FLOAT_EQ(PND_PVOL(j), 0.0f);
    EXPECT_FLOAT_EQ(WET_NVOL(j), 0.0f);
    EXPECT_FLOAT_EQ(VELSETLP(j), 0.9864f);
  }
  // Ends after record 27: the pond as read, the wetland only defaults.
  reset_state();
  okav_test::allocate_state({.hru = 5, .subbasin = 2});
  HRUTOT(1) = 2;
  WTP_FILE_NAME = "old.wtp";
  read(join(rec, 27));
  EXPECT_FLOAT_EQ(PND_FR(2), 0.5f);
  EXPECT_EQ(IPND2(2), 9);
  EXPECT_EQ(NDTARG(2), 20);
  EXPECT_FLOAT_EQ(WET_FR(2), 0.0f);
  EXPECT_FLOAT_EQ(WET_NSA(2), 0.0f);
  EXPECT_FLOAT_EQ(WET_NO3(2), 0.0f);
  EXPECT_FLOAT_EQ(CHLAW(2), 1.0f);
  EXPECT_FLOAT_EQ(SECCIW(2), 1.0f);
  EXPECT_FLOAT_EQ(EVPND(2), 0.6f);
  EXPECT_FLOAT_EQ(EVWET(2), 0.6f);
  EXPECT_TRUE(WTP_FILE_NAME.blank());  // names of an earlier subbasin do not survive
}

TEST_F(ReadPnd, VolumeCapsAndDefaults) {
  struct Case {
    const char* what;
    const char *pvol, *vol, *nvol, *wvol;
    float want_vol, want_wvol;
  };
  const Case cases[] = {
      {"both above their bounds", "5", "6", "4", "6", 5.0f, 3.8f},
      {"equal to the bounds", "5", "5", "4", "4", 5.0f, 4.0f},
      {"below the bounds", "5", "2", "4", "1", 2.0f, 1.0f},
      {"no bounding volume: the initial water is kept", "0", "6", "0", "6", 6.0f, 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto rec = full_records();
    rec[4] = c.pvol;
    rec[7] = c.vol;
    rec[30] = c.nvol;
    rec[33] = c.wvol;
    read(join(rec, 57));
    EXPECT_FLOAT_EQ(PND_VOL(1), c.want_vol);
    EXPECT_FLOAT_EQ(WET_VOL(2), c.want_wvol);
  }
  // Zero or negative coefficients take their defaults.
  auto rec = full_records();
  rec[13] = "0";
  rec[18] = "-1";
  rec[19] = "0";
  rec[41] = "0";
  rec[42] = "-2";
  rec[47] = "0";
  rec[48] = "-0.1";
  read(join(rec, 57));
  expect_defaults(1);
}

TEST_F(ReadPnd, ParticleDiameterLine) {
  struct Case {
    const char* what;
    std::string line;
    float want;
  };
  const Case cases[] = {
      {"blank", "", 0.9864f},
      {"blanks only", "                    ", 0.9864f},
      {"the heading text", "Inputs used in", 0.9864f},
      {"the heading text and blanks", "Inputs used in       ", 0.9864f},
      {"10 um", "10.0  | diameter", 0.9864f},
      {"20 um", "20", 3.9456f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each after a subbasin that gave 20 um: no velocity is carried over.
    auto rec = full_records();
    read(join(rec, 57), 1, 0);
    ASSERT_FLOAT_EQ(VELSETLP(1), 3.9456f);
    rec[24] = c.line;
    read(join(rec, 57), 2, 2);
    EXPECT_FLOAT_EQ(VELSETLP(3), c.want);
    EXPECT_FLOAT_EQ(VELSETLP(4), c.want);
    EXPECT_EQ(IPND1(3), 4);  // the next record is still record 26
  }
  // "Inputs used in" with more words is no heading but a diameter line, and
  // a diameter that is no number (a word, nan, inf) ends the run naming the
  // line and its text, as does a diameter whose velocity would overflow.
  struct Refused {
    const char* line;
    const char* shown;
  };
  const Refused refused[] = {{"Inputs used in POND", "\"Inputs\""},
                             {"median diameter", "\"median\""},
                             {"   nan    | diameter", "\"nan\""},
                             {"   inf    | diameter", "\"inf\""},
                             {"1e30", "too large"}};
  for (const Refused& c : refused) {
    SCOPED_TRACE(c.line);
    auto rec = full_records();
    rec[24] = c.line;
    const std::string msg = okav_test::fatal_of([&] { read(join(rec, 57)); });
    EXPECT_NE(msg.find("sub.pnd, line 25"), std::string::npos) << msg;
    EXPECT_NE(msg.find("particle diameter"), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.shown), std::string::npos) << msg;
  }
}

TEST_F(ReadPnd, RunVariantTwoClearsTheWetlandFraction) {
  RUN_VARIANT_OPTION = 2;
  read(join(full_records(), 57));
  EXPECT_FLOAT_EQ(WET_FR(1), 0.0f);
  EXPECT_FLOAT_EQ(WET_NVOL(1), 3.0f);
  EXPECT_FLOAT_EQ(PND_FR(1), 0.5f);
}

TEST_F(ReadPnd, SharesOutsideZeroToOneEndTheRun) {
  struct Case {
    std::size_t rec;
    const char* value;
    const char* item;
  };
  const Case cases[] = {{2, "1.5", "PND_FR"}, {2, "-0.1", "PND_FR"}, {28, "2", "WET_FR"},
                        {28, "-1", "WET_FR"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    auto rec = full_records();
    rec[c.rec] = c.value;
    const std::string msg = okav_test::fatal_of([&] { read(join(rec, 57)); });
    EXPECT_NE(msg.find("sub.pnd, line " + std::to_string(c.rec + 1)), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.item), std::string::npos) << msg;
    EXPECT_NE(msg.find(c.value), std::string::npos) << msg;
    EXPECT_NE(msg.find("0 to 1"), std::string::npos) << msg;
  }
  // The bounds themselves are shares.
  auto rec = full_records();
  rec[2] = "1";
  rec[28] = "0";
  read(join(rec, 57));
  EXPECT_FLOAT_EQ(PND_FR(1), 1.0f);
}

// A value that is no number ends the run naming the file, its line and the
// text; one left blank before its description keeps what the item holds.
TEST_F(ReadPnd, ValueThatIsNoNumberEndsTheRun) {
  for (const char* word : {"abc", "nan", "inf"}) {
    SCOPED_TRACE(word);
    auto rec = full_records();
    rec[2] = word;
    const std::string msg = okav_test::fatal_of([&] { read(join(rec, 57)); });
    EXPECT_NE(msg.find("sub.pnd, line 3,"), std::string::npos) << msg;
    EXPECT_NE(msg.find(std::string("\"") + word + "\""), std::string::npos) << msg;
  }
  auto rec = full_records();
  rec[2] = "        | PND_FR left blank";
  read(join(rec, 57));
  EXPECT_FLOAT_EQ(PND_FR(1), 0.0f);
}

TEST_F(ReadPnd, BmpFileNames) {
  auto rec = full_records();
  rec[52] = "sub1.wtp     | wet ponds";
  rec[54] = "sub1.ri      | retention-irrigation";
  // Below sub-daily routing the names are read but no file is opened.
  TIME_STEP_OPTION = 2;
  read(join(rec, 57));
  EXPECT_TRUE(DTP_FILE_NAME.blank());
  EXPECT_EQ(WTP_FILE_NAME, "sub1.wtp");
  EXPECT_EQ(RI_FILE_NAME, "sub1.ri");
  EXPECT_TRUE(SF_FILE_NAME.blank());
  // With it a named file that cannot be opened ends the run at its line
  // (after a complete wet-pond file: one that ends early ends the chain).
  TIME_STEP_OPTION = 3;
  std::string wet_pond = "Wet pond\n";
  for (int k = 2; k <= 28; ++k) wet_pond += "0\n";
  std::ofstream("sub1.wtp") << wet_pond;
  const std::string msg = okav_test::fatal_of([&] { read(join(rec, 57)); });
  EXPECT_NE(msg.find("sub.pnd, line 55"), std::string::npos) << msg;
  EXPECT_NE(msg.find("sub1.ri"), std::string::npos) << msg;
  std::ofstream("sub1.ri") << "";
  read(join(rec, 57));
  EXPECT_FLOAT_EQ(PND_FR(2), 0.5f);
}

// The two lines of a sedimentation-filtration file that are read and not
// kept (17 and 25) refuse a value that is no number as every other line of
// the file does: the file is malformed.
TEST_F(ReadPnd, SedimentationFiltrationLinesNotKeptRefuseWords) {
  auto rec = full_records();
  rec[56] = "sub1.sf      | sedimentation-filtration";
  TIME_STEP_OPTION = 3;
  for (int line : {17, 25}) {
    for (const char* word : {"abc", "nan"}) {
      SCOPED_TRACE(std::to_string(line) + ": " + word);
      std::string sf = "Sedimentation-filtration units\n1\nunit 1\n";
      for (int k = 4; k <= 32; ++k) sf += (k == line ? std::string(word) : "1") + "\n";
      std::ofstream("sub1.sf") << sf;
      const std::string msg = okav_test::fatal_of([&] { read(join(rec, 57)); });
      EXPECT_NE(msg.find("sub1.sf, line " + std::to_string(line) + ","), std::string::npos)
          << msg;
      EXPECT_NE(msg.find("read and not kept"), std::string::npos) << msg;
      EXPECT_NE(msg.find(std::string("\"") + word + "\""), std::string::npos) << msg;
    }
  }
}

}  // namespace
