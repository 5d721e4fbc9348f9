// HRU general file: the line map of a full and of a short file, every default
// rule at its threshold, the USLE topographic factor, the HRU's area and the
// pothole's initial contents, early ends, unreadable values, mandatory lines
// and the sample watershed's files.
#include <cmath>
#include <map>
#include <utility>

#include "input/input.hpp"
#include "test_hru_files_support.hpp"

namespace okav {
namespace {

using hrutest::contains;
using hrutest::expect_items;
using hrutest::Item;
using hrutest::fatal_message;

// A general file whose every line holds a value of its own (text lines 1, 18
// and 25-27 hold a title), with `changes` replacing lines by number, cut to
// its first `lines` lines.
std::vector<std::string> general_file(const std::map<int, std::string>& changes = {},
                                      int lines = 39) {
  static const char* const values[40] = {
      nullptr, "HRU general file of a test HRU",
      "0.2",   "30.0", "0.05",  "0.14", "2.0",  "500.0", "20.0",  // lines 2-8
      "3.0",   "0.8",  "0.7",   "1500.0", "1.5", "1.2", "0.3", "0.1", "0.05",  // 9-17
      "pothole",                                                   // 18
      "5.0",   "80.0", "20.0",  "500.0", "0.02", "2500.0",          // 19-24
      "further values", "of the", "HRU",                           // 25-27
      "0.6",   "120.0", "1.2",  "0.9",  "0.04", "3000.0", "10.0", "2.0", "15.0",  // 28-36
      "1.5",   "0.01", "0.8"};                                      // 37-39
  return hrutest::numbered_lines(values, lines, changes, [](int k) {
    return k != 1 && k != 18 && (k < 25 || k > 27);
  });
}

class ReadHru : public hrutest::HruFileTest {
 protected:
  // Two subbasins and two HRUs; the file is read for HRU 1 of subbasin 2
  // with the basin's compensation factors and impervious-layer depth.
  void SetUp() override {
    HruFileTest::SetUp();
    allocate({.hru = 2, .subbasin = 2});
    SUB_KM(2) = 5.0f;
    DAY_OF_YEAR = 2;
    CUR_HRU = 1;
    ESCO = 0.9f;
    EPCO = 0.95f;
    DEP_IMP_DEFAULT = 6000.0f;
  }
  void read(const std::vector<std::string>& lines) {
    run_reader(io::HRU_FILE, "test.hru", lines, READHRU);
  }
};

TEST_F(ReadHru, FullFileFillsEveryItemAndDerivesAreaAndPothole) {
  std::vector<std::string> lines = general_file();
  lines.push_back("9.9    | a 40th line is never read");
  read(lines);
  expect_items({
      {"HRU_FR", &HRU_FR, 0.2f},         {"SLSUBBSN", &SLSUBBSN, 30.0f},
      {"HRU_SLP", &HRU_SLP, 0.05f},      {"OV_N", &OV_N, 0.14f},
      {"LAT_TTIME", &LAT_TTIME, 2.0f},   {"LAT_SED", &LAT_SED, 0.5f},
      {"SLSOIL", &SLSOIL, 20.0f},        {"CANMX", &CANMX, 3.0f},
      {"ESCO", &ESCO, 0.8f},             {"EPCO", &EPCO, 0.7f},
      {"RSDIN", &RSDIN, 1500.0f},        {"ERORGN", &ERORGN, 1.5f},
      {"ERORGP", &ERORGP, 1.2f},         {"POT_FR", &POT_FR, 0.3f},
      {"FLD_FR", &FLD_FR, 0.1f},         {"RIP_FR", &RIP_FR, 0.05f},
      {"POT_TILEMM", &POT_TILEMM, 5.0f}, {"POT_VOLXMM", &POT_VOLXMM, 80.0f},
      {"POT_VOLMM", &POT_VOLMM, 20.0f},  {"POT_NSED", &POT_NSED, 500.0f},
      {"POT_NO3L", &POT_NO3L, 0.02f},    {"DEP_IMP", &DEP_IMP, 2500.0f},
      {"EVPOT", &EVPOT, 0.6f},           {"DIS_STREAM", &DIS_STREAM, 120.0f},
      {"CF", &CF, 1.2f},                 {"CFH", &CFH, 0.9f},
      {"CFDEC", &CFDEC, 0.04f},          {"SED_CON", &SED_CON, 3000.0f},
      {"ORGN_CON", &ORGN_CON, 10.0f},    {"ORGP_CON", &ORGP_CON, 2.0f},
      {"SOLN_CON", &SOLN_CON, 15.0f},    {"SOLP_CON", &SOLP_CON, 1.5f},
      {"POT_SOLPL", &POT_SOLPL, 0.01f},  {"POT_K", &POT_K, 0.8f},
      // 5 km2 x 0.2 = 1 km2 = 100 ha.
      {"HRU_KM", &HRU_KM, 1.0f},         {"HRU_HA", &HRU_HA, 100.0f},
      // 20 mm of water; 10 x 20 mm x 100 ha = 20000 m3 at 500 mg/L = 10 t.
      {"POT_VOL", &POT_VOL, 20.0f},      {"POT_SED", &POT_SED, 10.0f},
      {"POT_CLA", &POT_CLA, 10.0f},      {"POT_SAN", &POT_SAN, 0.0f},
      {"POT_SIL", &POT_SIL, 0.0f},       {"POT_SAG", &POT_SAG, 0.0f},
      {"POT_LAG", &POT_LAG, 0.0f},
  });
  // HRU 2 is untouched.
  EXPECT_EQ(HRU_FR(2), 0.0f);
  EXPECT_EQ(POT_K(2), -1.0f);
  EXPECT_FLOAT_EQ(ESCO(2), 0.9f);
}

// An HRU without a pothole (no area draining to one) starts with an empty
// pothole whatever depth and concentration its file gives: nothing would
// ever release that water or its sediment. A pothole of the least area
// keeps them.
TEST_F(ReadHru, PotholeStartsEmptyWhereNoAreaDrainsToIt) {
  // (A fraction below 0 is refused by the reader's limits.)
  read(general_file({{15, "0"}}));
  EXPECT_FLOAT_EQ(POT_VOLMM(1), 20.0f);  // the file's value stays readable
  EXPECT_EQ(POT_VOL(1), 0.0f);
  EXPECT_EQ(POT_SED(1), 0.0f);
  EXPECT_EQ(POT_CLA(1), 0.0f);
  read(general_file({{15, "1e-6"}}));
  EXPECT_FLOAT_EQ(POT_VOL(1), 20.0f);
  EXPECT_FLOAT_EQ(POT_SED(1), 10.0f);
  EXPECT_FLOAT_EQ(POT_CLA(1), 10.0f);
}

TEST_F(ReadHru, EightLineFileGivesTheStartValuesTheirDefaults) {
  // The basin's factors need defaults of their own: ESCO 0 and EPCO above 1.
  ESCO = 0.0f;
  EPCO = 1.5f;
  read(general_file({}, 8));
  expect_items({
      {"HRU_FR", &HRU_FR, 0.2f},      {"SLSOIL", &SLSOIL, 20.0f},
      {"CANMX", &CANMX, 0.0f},        {"RSDIN", &RSDIN, 0.0f},
      {"ERORGN", &ERORGN, 0.0f},      {"ERORGP", &ERORGP, 0.0f},
      {"POT_FR", &POT_FR, 0.0f},      {"SED_CON", &SED_CON, 0.0f},
      {"POT_K", &POT_K, -1.0f},       {"ESCO", &ESCO, 0.95f},
      {"EPCO", &EPCO, 1.0f},          {"DEP_IMP", &DEP_IMP, 6000.0f},
      {"EVPOT", &EVPOT, 0.5f},        {"DIS_STREAM", &DIS_STREAM, 35.0f},
      {"CF", &CF, 1.0f},              {"CFH", &CFH, 1.0f},
      {"CFDEC", &CFDEC, 0.055f},      {"POT_VOL", &POT_VOL, 0.0f},
      {"POT_SED", &POT_SED, 0.0f},    {"POT_CLA", &POT_CLA, 0.0f},
      {"LAT_SED", &LAT_SED, 0.5f},    {"HRU_HA", &HRU_HA, 100.0f},
  });
}

TEST_F(ReadHru, DefaultRulesAtTheirThresholds) {
  struct Case {
    const char* what;
    std::map<int, std::string> changes;
    float basin_esco, basin_epco;
    const Array1<float>* array;
    float expected;
  };
  const std::vector<Case> cases = {
      {"area fraction 0", {{2, "0"}}, 0.9f, 0.95f, &HRU_FR, 0.0000001f},
      {"area fraction 0 gives a tiny area", {{2, "0"}}, 0.9f, 0.95f, &HRU_KM, 5.0e-7f},
      {"a tiny positive fraction is kept", {{2, "1e-8"}}, 0.9f, 0.95f, &HRU_FR, 1.0e-8f},
      {"slope length 0", {{3, "0"}}, 0.9f, 0.95f, &SLSUBBSN, 50.0f},
      {"slope 0", {{4, "0"}}, 0.9f, 0.95f, &HRU_SLP, 0.0001f},
      {"slope at the lower limit", {{4, "0.0001"}}, 0.9f, 0.95f, &HRU_SLP, 0.0001f},
      {"slope just above the lower limit", {{4, "0.00011"}}, 0.9f, 0.95f, &HRU_SLP, 0.00011f},
      {"slope 1", {{4, "1.0"}}, 0.9f, 0.95f, &HRU_SLP, 1.0f},
      {"slope 2.5", {{4, "2.5"}}, 0.9f, 0.95f, &HRU_SLP, 1.0f},
      {"slope just below 1", {{4, "0.999"}}, 0.9f, 0.95f, &HRU_SLP, 0.999f},
      {"lateral slope length 0 takes the slope length", {{8, "0"}}, 0.9f, 0.95f, &SLSOIL, 30.0f},
      {"both slope lengths 0", {{3, "0"}, {8, "0"}}, 0.9f, 0.95f, &SLSOIL, 50.0f},
      {"ESCO at 0.0001 keeps the basin value", {{10, "0.0001"}}, 0.9f, 0.95f, &ESCO, 0.9f},
      {"ESCO 0.00005 keeps the basin value", {{10, "0.00005"}}, 0.9f, 0.95f, &ESCO, 0.9f},
      {"ESCO above 0.0001 replaces it", {{10, "0.00011"}}, 0.9f, 0.95f, &ESCO, 0.00011f},
      {"ESCO 0 over a basin value of 0", {{10, "0"}}, 0.0f, 0.95f, &ESCO, 0.95f},
      {"EPCO at 0.0001 keeps the basin value", {{11, "0.0001"}}, 0.9f, 0.95f, &EPCO, 0.95f},
      {"EPCO 1.5", {{11, "1.5"}}, 0.9f, 0.95f, &EPCO, 1.0f},
      {"EPCO exactly 1", {{11, "1.0"}}, 0.9f, 0.95f, &EPCO, 1.0f},
      {"EPCO 0 over a negative basin value", {{11, "0"}}, 0.9f, -1.0f, &EPCO, 1.0f},
      {"impervious layer 0", {{24, "0"}}, 0.9f, 0.95f, &DEP_IMP, 6000.0f},
      {"impervious layer -1", {{24, "-1"}}, 0.9f, 0.95f, &DEP_IMP, 6000.0f},
      {"pothole evaporation 0", {{28, "0"}}, 0.9f, 0.95f, &EVPOT, 0.5f},
      {"distance to stream 0", {{29, "0"}}, 0.9f, 0.95f, &DIS_STREAM, 35.0f},
      {"CF 0", {{30, "0"}}, 0.9f, 0.95f, &CF, 1.0f},
      {"CFH -2", {{31, "-2"}}, 0.9f, 0.95f, &CFH, 1.0f},
      {"CFDEC 0", {{32, "0"}}, 0.9f, 0.95f, &CFDEC, 0.055f},
      {"POT_K 0 is kept", {{39, "0"}}, 0.9f, 0.95f, &POT_K, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ESCO = c.basin_esco;
    EPCO = c.basin_epco;
    read(general_file(c.changes));
    EXPECT_FLOAT_EQ((*c.array)(1), c.expected);
  }
}

TEST_F(ReadHru, UsleTopographicFactor) {
  // LS = (L / 22.128)^m (65.41 sin^2 t + 4.56 sin t + 0.065), m = 0.6 (1 - exp(-35.835 S)),
  // t = atan S, worked in double precision.
  struct Case {
    const char* slope;
    const char* length;
    float expected;
  };
  const Case cases[] = {
      {"0.05", "30.0", 0.530756f},   // m = 0.49999, sin t = 0.049938
      {"0", "50.0", 0.0655713f},     // slope raised to 0.0001
      {"2.5", "60.0", 65.4878f},     // slope capped at 1: m = 0.6, sin t = 0.7071
      {"0.02", "0", 0.234181f},      // length 0 becomes 50
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.slope) + " m/m over " + c.length + " m");
    read(general_file({{3, c.length}, {4, c.slope}}));
    EXPECT_NEAR(USLE_LS(1), c.expected, 2e-6f * c.expected + 1e-6f);
  }
}

TEST_F(ReadHru, EarlyEndKeepsTheEntryValues) {
  for (int last : {17, 18}) {
    SCOPED_TRACE("file of " + std::to_string(last) + " lines");
    SetUp();  // a fresh state for each length
    read(general_file({}, last));
    expect_items({
        {"CANMX", &CANMX, 3.0f},
        {"RIP_FR", &RIP_FR, 0.05f},
        {"POT_TILEMM", &POT_TILEMM, 0.0f},
        {"POT_VOLMM", &POT_VOLMM, 0.0f},
        {"POT_VOL", &POT_VOL, 0.0f},
        {"DEP_IMP", &DEP_IMP, 6000.0f},
        {"POT_K", &POT_K, -1.0f},
        {"EVPOT", &EVPOT, 0.5f},
    });
  }
}

// An optional value left blank before its description keeps what its item
// holds; one that is no number at all ends the run naming it.
TEST_F(ReadHru, OptionalValueLeftBlankOrNoNumber) {
  RSDIN(1) = 0.0f;
  read(general_file({{12, "          | RSDIN left blank"}}));
  EXPECT_EQ(RSDIN(1), 0.0f);
  EXPECT_FLOAT_EQ(ERORGN(1), 1.5f);
  EXPECT_FLOAT_EQ(POT_K(1), 0.8f);
  open_lines(io::HRU_FILE, "bad.hru", general_file({{12, "plenty"}}));
  const std::string m = fatal_message([] { READHRU(); });
  EXPECT_TRUE(contains(m, "bad.hru, line 12, item RSDIN")) << m;
  EXPECT_TRUE(contains(m, "\"plenty\"")) << m;
  io::HRU_FILE.close();
}

TEST_F(ReadHru, CompensationFactorsAreNotCarriedToTheNextHru) {
  read(general_file({{10, "0.5"}, {11, "0.6"}}));
  CUR_HRU = 2;
  read(general_file({}, 9));
  EXPECT_FLOAT_EQ(ESCO(1), 0.5f);
  EXPECT_FLOAT_EQ(EPCO(1), 0.6f);
  EXPECT_FLOAT_EQ(ESCO(2), 0.9f);
  EXPECT_FLOAT_EQ(EPCO(2), 0.95f);
}

TEST_F(ReadHru, MissingOrUnreadableMandatoryLineEndsTheRun) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    const char* item;
    const char* detail;
  };
  const std::vector<Case> cases = {
      {"empty file", {}, "title", "line 1"},
      {"seven lines", general_file({}, 7), "SLSOIL", "line 8"},
      {"slope is text", general_file({{4, "steep"}}), "HRU_SLP", "steep"},
      // An area beyond the largest real in ha (found by the fuzz target
      // through the pothole's sediment) is refused by name.
      {"area fraction of 10^37", general_file({{2, "1e37"}}), "HRU_FR", "line 2"},
      // Shares above the whole, a negative roughness, a compensation factor
      // above 1: no HRU has them.
      {"area fraction above 1", general_file({{2, "1.01"}}), "HRU_FR", "1.01"},
      {"not-a-number area fraction", general_file({{2, "nan"}}), "HRU_FR", "line 2"},
      {"negative overland roughness", general_file({{5, "-0.1"}}), "OV_N", "line 5"},
      {"soil evaporation compensation above 1", general_file({{10, "1.2"}}), "ESCO", "line 10"},
      // No slope falls below nothing nor is of negative length (0 is none
      // given, and the defaults follow).
      {"negative slope", general_file({{4, "-0.02"}}), "HRU_SLP", "the value -0.02 is negative"},
      {"negative slope length", general_file({{3, "-3"}}), "SLSUBBSN", "line 3"},
      {"negative lateral slope length", general_file({{8, "-1"}}), "SLSOIL", "line 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open_lines(io::HRU_FILE, "bad.hru", c.lines);
    const std::string m = fatal_message([] { READHRU(); });
    EXPECT_TRUE(contains(m, "bad.hru")) << m;
    EXPECT_TRUE(contains(m, c.item)) << m;
    EXPECT_TRUE(contains(m, c.detail)) << m;
    io::HRU_FILE.close();
  }
  // A file that could not be opened reads as empty and is named.
  EXPECT_FALSE(io::HRU_FILE.open((dir_ / "absent.hru").string()));
  const std::string m = fatal_message([] { READHRU(); });
  EXPECT_TRUE(contains(m, "absent.hru")) << m;
}

TEST_F(ReadHru, SampleWatershedFiles) {
  const std::vector<hrutest::SampleHru> hrus = hrutest::sample_hrus();
  ASSERT_EQ(hrus.size(), 12u);
  reset_state();
  allocate({.hru = 12, .subbasin = 3});
  ESCO = 0.95f;
  EPCO = 1.0f;
  DEP_IMP_DEFAULT = 6000.0f;
  std::map<int, float> fraction, area;
  for (const hrutest::SampleHru& s : hrus) {
    SCOPED_TRACE(s.general);
    SUB_KM(s.subbasin) = s.sub_km;
    DAY_OF_YEAR = s.subbasin;
    CUR_HRU = s.hru;
    ASSERT_TRUE(io::HRU_FILE.open((hrutest::kExamples / s.general).string()));
    READHRU();
    EXPECT_FALSE(io::HRU_FILE.is_open());
    EXPECT_GT(USLE_LS(s.hru), 0.0f);
    EXPECT_GT(ESCO(s.hru), 0.0f);
    EXPECT_LE(EPCO(s.hru), 1.0f);
    fraction[s.subbasin] += HRU_FR(s.hru);
    area[s.subbasin] += HRU_KM(s.hru);
  }
  // Each subbasin's HRUs cover it.
  for (int s = 1; s <= 3; ++s) {
    EXPECT_NEAR(fraction[s], 1.0f, 1e-5f) << "subbasin " << s;
    EXPECT_NEAR(area[s], SUB_KM(s), 1e-4f * SUB_KM(s)) << "subbasin " << s;
  }
}

}  // namespace
}  // namespace okav
