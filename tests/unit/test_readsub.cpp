// Subbasin file: the values of lines 1-52, the HRU list and the order in
// which the HRU and subbasin readers run, the sums and copies after the list,
// the band-fraction line of input.std, the files that must exist, and the
// sample watershed's subbasin files.
//
// The readers READSUB calls are replaced through the reader probe by a
// stand-in that logs the call (reader, current HRU, first line of the file
// open on its unit) and sets the few values READSUB takes from them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "input/readsub.hpp"
#include "io/output_units.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_readfile_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

// The tests stand in for the HRU and subbasin readers through the reader
// probe, which only the checked build compiles in.
#ifdef OKAV_CHECKED
namespace {

const fs::path kData = fs::path(OKAV_TEST_DATA) / "subbasin";

using control_test::lines_of;
using control_test::slurp;
using control_test::write_lines;

// A 13-column file-name field.
std::string field(const std::string& name) {
  std::string f = name;
  f.resize(13, ' ');
  return f;
}

// The unit on which READSUB hands each reader its file.
io::InFile* unit_of(const std::string& reader) {
  static const std::pair<const char*, io::InFile*> units[] = {
      {"READSEPTICBZ", &io::SEP_FILE}, {"READSDR", &io::SDR_FILE}, {"READHRU", &io::HRU_FILE},
      {"READCHM", &io::CHM_FILE},      {"READMGT", &io::MGT_FILE}, {"READSOL", &io::SOL_FILE},
      {"READGW", &io::GW_FILE},        {"READOPS", &io::OPS_FILE}, {"READWGN", &io::WGN_FILE},
      {"READPND", &io::PND_FILE},      {"READWUS", &io::WUS_FILE}, {"READSNO", &io::SNO_FILE}};
  for (const auto& [name, unit] : units)
    if (reader == name) return unit;
  return nullptr;
}

// What the stand-in for the readers saw, and what it does in their place.
struct ReaderLog {
  std::vector<std::string> calls;
  bool five_open_at_readhru = true;  // the five HRU files open together
  std::function<void(const std::string&)> act;
};
ReaderLog* g_log = nullptr;

bool stand_in(const char* reader) {
  const std::string name = reader;
  std::string first = "-";
  if (io::InFile* u = unit_of(name); u && u->is_open() && u->next_line()) first = u->current();
  g_log->calls.push_back(name + " " + std::to_string(CUR_HRU) + " " + first);
  if (name == "READHRU") {
    for (io::InFile* u : {&io::HRU_FILE, &io::CHM_FILE, &io::MGT_FILE, &io::SOL_FILE, &io::GW_FILE})
      if (!u->is_open()) g_log->five_open_at_readhru = false;
    // The fraction the HRU file would give: an equal share of the subbasin,
    // so that the subbasin's fractions add up to 1.
    HRU_FR(CUR_HRU) = 1.0f / static_cast<float>(HRUTOT(DAY_OF_YEAR));
  }
  if (g_log->act) g_log->act(name);
  return true;
}

class ReadSub : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_.emplace("readsub");
    dir_ = scratch_->copy(kData).enter().path();
    set_fatal_throws(true);
    reset_state();
    okav_test::allocate_state({.hru = 8, .subbasin = 3, .routing_unit = 2, .hyd_store = 4,
                               .layer = 4, .urban_db = 1});
    // Basin values as the basin file and the urban database leave them.
    SNOWFALL_TEMP = 1.0f;
    SNOWMELT_TEMP = 0.25f;
    MELT_FACTOR_MAX = 4.5f;
    MELT_FACTOR_MIN = 1.5f;
    SNOWPACK_TEMP_LAG = 1.0f;
    CNCOEF_DEFAULT = 0.7f;
    RE_DEFAULT = 10.0f;
    SDRAIN_DEFAULT = 15000.0f;
    DRAIN_CO_DEFAULT = 10.0f;
    PC_DEFAULT = 1.0f;
    LATKSATF_DEFAULT = 2.0f;
    SSTMAXD_DEFAULT = 20.0f;
    URBNAME(1) = "URMD";
    FIMP(1) = 0.4f;
    ASSERT_TRUE(io::INPUT_STD_FILE.open((dir_ / "input.std").string()));
    log_.act = [this](const std::string& r) { emulate(r); };
    g_log = &log_;
    subbasin_reader_probe = stand_in;
  }
  void TearDown() override {
    subbasin_reader_probe = nullptr;
    g_log = nullptr;
    io::close_input_units();
    io::INPUT_STD_FILE.close();
    set_fatal_throws(false);
    scratch_.reset();
    reset_state();
  }

  // Sets what the readers would set for the HRUs of the fixture: HRU 1 is
  // farmland on 60 % of the subbasin, HRU 2 urban land on 40 % with a deep,
  // permeable, flat soil.
  void emulate(const std::string& r) {
    const int hru = CUR_HRU;
    const int s = DAY_OF_YEAR;
    const bool first = hru == HRU1(s);
    if (r == "READHRU") {
      // (A list of another length shares the subbasin equally.)
      const int n = HRUTOT(s);
      HRU_FR(hru) = n == 2 ? (first ? 0.6f : 0.4f) : 1.0f / static_cast<float>(n);
      HRU_KM(hru) = SUB_KM(s) * HRU_FR(hru);
      HRU_HA(hru) = 100.0f * HRU_KM(hru);
      HRU_SLP(hru) = 0.05f;
    } else if (r == "READMGT") {
      CN2(hru) = first ? 70.0f : 80.0f;
      URBLU(hru) = first ? 0 : 1;
      IURBAN(hru) = first ? 0 : 1;
    } else if (r == "READSOL") {
      SOL_NLY(hru) = 2;
      SOL_Z(1, hru) = 10.0f;
      SOL_Z(2, hru) = 400.0f;
      SOL_K(1, hru) = 1.0f;
    } else if (r == "READSDR") {
      RE(hru) = 25.0f;
    } else if (r == "READWGN") {
      PCPDAYS(s) = 73.0f;
    } else if (r == "READPND") {
      NUM_RI(s) = pond_ri_;
    }
  }

  // Opens `file` and reads it as READFIG does for subbasin s after
  // `hrus_before` HRUs; returns what READFIG would then add to HRU_COUNT.
  int run(const std::string& file, int s = 2, int hrus_before = 3) {
    DAY_OF_YEAR = s;
    SUBGIS(s) = 1000 + s;
    HRU_COUNT = hrus_before;
    CUR_HRU = 0;
    EXPECT_TRUE(io::SUB_FILE.open(file)) << file;
    READSUB();
    EXPECT_FALSE(io::SUB_FILE.is_open());
    EXPECT_EQ(HRU_COUNT, hrus_before);
    return HRUTOT(s);
  }
  // The fixture with some lines (numbered from 1) replaced.
  std::string edited(const std::vector<std::pair<int, std::string>>& edits,
                     const std::string& name = "edited.sub") {
    std::vector<std::string> lines = lines_of(dir_ / "two_hrus.sub");
    for (const auto& [n, text] : edits) lines.at(static_cast<std::size_t>(n - 1)) = text;
    write_lines(dir_ / name, lines);
    return name;
  }
  std::string fatal_message(const std::string& file) {
    try {
      run(file);
    } catch (const FatalError& e) {
      return e.message;
    }
    ADD_FAILURE() << "the run did not end";
    return {};
  }
  std::string input_std() {
    io::INPUT_STD_FILE.close();
    return slurp(dir_ / "input.std");
  }

  std::optional<okav_test::ScratchDir> scratch_;
  fs::path dir_;
  ReaderLog log_;
  int pond_ri_ = 1;
};

TEST_F(ReadSub, ReadersRunInTheirOrderWithTheirFilesOpen) {
  EXPECT_EQ(run("two_hrus.sub"), 2);
  const std::vector<std::string> expected = {
      "READSEPTICBZ 4 file sep1.sep", "READHRU 4 file h1.hru",   "READCHM 4 file chm1.chm",
      "READMGT 4 file mgt1.mgt",      "READSOL 4 file soil1.sol", "READGW 4 file gw1.gw",
      "READOPS 4 file ops1.ops",      "READSDR 5 file sdr2.sdr",  "READHRU 5 file h2.hru",
      "READCHM 5 file chm2.chm",      "READMGT 5 file mgt2.mgt",  "READSOL 5 file soil2.sol",
      "READGW 5 file gw2.gw",         "READWGN 5 file sub.wgn",   "READPND 5 file sub.pnd",
      "READWUS 5 file sub.wus"};
  EXPECT_EQ(log_.calls, expected);
  EXPECT_TRUE(log_.five_open_at_readhru);
  // Every unit is closed once its reader has returned.
  for (const char* r : {"READSEPTICBZ", "READSDR", "READHRU", "READCHM", "READMGT", "READSOL",
                        "READGW", "READOPS", "READWGN", "READPND", "READWUS"})
    EXPECT_FALSE(unit_of(r)->is_open()) << r;
}

TEST_F(ReadSub, SubbasinValuesAndTheirDefaults) {
  WATERSHED_KM2 = 10.0f;
  run("two_hrus.sub");
  const int s = 2;
  EXPECT_FLOAT_EQ(SUB_KM(s), 6.4f);
  EXPECT_FLOAT_EQ(SUB_LAT(s), 42.1f);
  EXPECT_FLOAT_EQ(SUB_ELEV(s), 310.0f);
  EXPECT_EQ(IRGAGE(s), 2);
  EXPECT_EQ(ITGAGE(s), 3);
  EXPECT_EQ(ISGAGE(s), 4);
  EXPECT_EQ(IHGAGE(s), 5);
  EXPECT_EQ(IWGAGE(s), 6);
  EXPECT_EQ(FCST_REG(s), 1);  // read as -3
  EXPECT_FLOAT_EQ(ELEVB(3, s), 400.0f);
  EXPECT_FLOAT_EQ(ELEVB_FR(2, s), 0.3f);
  EXPECT_FLOAT_EQ(TLAPS(s), -6.5f);
  EXPECT_FLOAT_EQ(PLAPS(s), 36.5f / 73.0f);  // per precipitation day
  EXPECT_FLOAT_EQ(CH_S(1, s), 0.0001f);      // read as 0
  EXPECT_FLOAT_EQ(CH_W(1, s), 3.0f);
  EXPECT_FLOAT_EQ(CH_K(1, s), 1.5f);
  EXPECT_FLOAT_EQ(CH_N(1, s), 0.005f);  // read as 0.004
  EXPECT_FLOAT_EQ(CO2(s), 330.0f);      // read as 0
  // Months 1-6 and 7-12 come from their own lines; fields 7-10 are not used.
  for (int m = 1; m <= 12; ++m) {
    EXPECT_FLOAT_EQ(RFINC(s, m), static_cast<float>(m)) << m;
    EXPECT_NEAR(TMPINC(s, m), 0.1f * static_cast<float>(m), 1e-5f) << m;
    EXPECT_NEAR(RADINC(s, m), 0.2f * static_cast<float>(m), 1e-5f) << m;
    EXPECT_NEAR(HUMINC(s, m), 0.01f * static_cast<float>(m), 1e-6f) << m;
  }
  // Line 3 is a text line in the usual layout.
  EXPECT_FLOAT_EQ(HARG_PETCO(s), 0.0023f);
  EXPECT_FLOAT_EQ(CNCOEF_SUB(s), 0.7f);
  for (int b = 1; b <= 10; ++b) {
    EXPECT_EQ(SUB_SFTMP(b, s), SNOWFALL_TEMP);
    EXPECT_EQ(SUB_SMTMP(b, s), SNOWMELT_TEMP);
    EXPECT_EQ(SUB_SMFMX(b, s), MELT_FACTOR_MAX);
    EXPECT_EQ(SUB_SMFMN(b, s), MELT_FACTOR_MIN);
    EXPECT_EQ(SUB_TIMP(b, s), SNOWPACK_TEMP_LAG);
  }
  EXPECT_EQ(WATERSHED_KM2, 10.0f + 6.4f);
  EXPECT_EQ(DRATIO(s), 0.42f * std::pow(6.4f, -0.125f));
  // The weather-generator file named in capitals was opened in lower case.
  EXPECT_EQ(io::WGN_FILE.name(), "sub.wgn");
}

TEST_F(ReadSub, HruNumbersSumsAndCopies) {
  run("two_hrus.sub");
  const int s = 2;
  EXPECT_EQ(HRU1(s), 4);
  EXPECT_EQ(HRUTOT(s), 2);
  for (int j = 1; j <= 2; ++j) {
    const int hru = 3 + j;
    EXPECT_EQ(HRU_SUB(hru), s);
    EXPECT_EQ(HRU_SEQ(hru), j);
    EXPECT_EQ(HRUGIS(hru), 1002);
    EXPECT_EQ(SNOEB(1, hru), 10.0f);
    EXPECT_EQ(SNOEB(3, hru), 30.0f);
    EXPECT_EQ(SNOEB(4, hru), 0.0f);
    EXPECT_EQ(SNO_HRU(hru), 4.0f);
    EXPECT_EQ(CH_L1(hru), 2.5f);
  }
  // Septic file named for HRU 4 only.
  EXPECT_EQ(ISEP_HRU(4), 1);
  EXPECT_EQ(ISEP_HRU(5), 0);
  // HRU 5 carries landscape-routing flag 5: unit 2.
  EXPECT_EQ(ILS2(4), 0);
  EXPECT_EQ(ILS2(5), 5);
  EXPECT_EQ(ILS2FLAG(s), 1);
  const float a4 = 0.6f * 6.4f, a5 = 0.4f * 6.4f;
  EXPECT_EQ(DARU_KM(s, 1), a4);
  EXPECT_EQ(DARU_KM(s, 2), a5);
  EXPECT_EQ(HRU_RUFR(1, 4), 1.0f);
  EXPECT_EQ(HRU_RUFR(2, 4), 0.0f);
  EXPECT_EQ(HRU_RUFR(2, 5), 1.0f);
  EXPECT_EQ(HRU_RUFR(1, 5), 0.0f);
  EXPECT_EQ(SUB_CN2(s), 70.0f * 0.6f + 80.0f * 0.4f);
  // Urban HRU 5 drains to the BMPs; its impervious area goes to the subbasin.
  EXPECT_EQ(BMPDRAIN(4), 0);
  EXPECT_EQ(BMPDRAIN(5), 1);
  EXPECT_EQ(SUB_HA_URB(s), 100.0f * a5);
  EXPECT_EQ(SUB_HA_IMP(s), 100.0f * a5 * 0.4f);
  EXPECT_EQ(SUBDR_ICKM(s), a5 * 0.4f);
  // Tile-drain values of 0 take the basin defaults; HRU 5's drain file gave RE.
  EXPECT_EQ(RE(4), 10.0f);
  EXPECT_EQ(RE(5), 25.0f);
  for (int hru : {4, 5}) {
    EXPECT_EQ(SDRAIN(hru), 15000.0f);
    EXPECT_EQ(DRAIN_CO(hru), 10.0f);
    EXPECT_EQ(PC(hru), 1.0f);
    EXPECT_EQ(LATKSATF(hru), 2.0f);
    EXPECT_EQ(SSTMAXD(hru), 20.0f);
  }
  // The pond file gave the subbasin a retention-irrigation pond: the deep,
  // permeable, flat urban HRU is irrigated over its pervious area.
  EXPECT_EQ(RI_LUFLG(4), 0);
  EXPECT_EQ(RI_LUFLG(5), 1);
  EXPECT_EQ(RI_SUBKM(s), a5 * (1.0f - 0.4f));
}

TEST_F(ReadSub, RetentionIrrigationNeedsPondsAndAnIrrigableType) {
  pond_ri_ = 0;
  run("two_hrus.sub");
  EXPECT_EQ(RI_LUFLG(5), 0);
  EXPECT_EQ(RI_SUBKM(2), 0.0f);

  reset_state();
  okav_test::allocate_state({.hru = 8, .subbasin = 3, .routing_unit = 2, .hyd_store = 4,
                             .layer = 4, .urban_db = 1});
  URBNAME(1) = "URMD";
  FIMP(1) = 0.4f;
  pond_ri_ = 1;
  log_.act = [this](const std::string& r) {
    emulate(r);
    if (r == "READPND") {
      NUM_NOIRR(DAY_OF_YEAR) = 2;
      RI_NIRR(DAY_OF_YEAR, 2) = "URMD";
    }
  };
  run("two_hrus.sub");
  EXPECT_EQ(RI_LUFLG(5), 0);
  EXPECT_EQ(RI_SUBKM(2), 0.0f);
}

TEST_F(ReadSub, NoDrainListEndsAtItsFirstBlank) {
  struct Case {
    std::vector<const char*> list;
    int bmpdrain;
  };
  const Case cases[] = {{{"URLD", "URMD"}, 0}, {{"    ", "URMD"}, 1}, {{"URLD"}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list.size() > 1 ? c.list[1] : c.list[0]);
    LU_NODRAIN.fill(Text<4>());
    for (std::size_t k = 0; k < c.list.size(); ++k)
      LU_NODRAIN(static_cast<int>(k) + 1) = c.list[k];
    SUB_HA_URB(2) = 0.0f;
    SUB_HA_IMP(2) = 0.0f;
    run("two_hrus.sub");
    EXPECT_EQ(BMPDRAIN(5), c.bmpdrain);
    EXPECT_EQ(SUB_HA_URB(2) > 0.0f, c.bmpdrain == 1);
    EXPECT_EQ(SUB_HA_IMP(2) > 0.0f, c.bmpdrain == 1);
  }
}

TEST_F(ReadSub, BandFractionsShortOfTheWholeAreWrittenToInputStd) {
  const std::string error_line =
      "ERROR: Elevation Band Fractions in Subbasin    2 do not add up to 100% of subbasin area!\n";
  struct Case {
    const char* fractions;
    bool reported;
  };
  const Case cases[] = {
      {"     0.3     0.3     0.3", true},   // 0.9
      {"     0.5     0.6", false},          // 1.1
      {"     1.0", false},                  // the whole subbasin
      {"", false},                          // no bands
      {"     0.5     0.4     0.1", false},  // 1.0 in single precision
  };
  std::string expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fractions);
    run(edited({{18, c.fractions}}));
    if (c.reported) expected += error_line;
  }
  EXPECT_EQ(input_std(), expected);
  EXPECT_FLOAT_EQ(ELEVB_FR(1, 2), 0.5f);  // nothing is changed
}

TEST_F(ReadSub, LineThirtyFourNamesTheSnowFileUnlessBlankOrClimateChange) {
  std::ofstream(dir_ / "climate change") << "file climate change\n";
  struct Case {
    const char* line;
    const char* snow_call;  // nullptr: no snow file read
  };
  const Case cases[] = {
      {"Climate Change", nullptr},
      {"Climate Change      ", nullptr},
      {"", nullptr},
      {"          ", nullptr},
      {"climate change", "READSNO 0 file climate change"},
      {" Climate Change", "READSNO 0 file climate change"},
      {"  Snow.SNO", "READSNO 0 file snow.sno"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.line + "\"");
    log_.calls.clear();
    run(edited({{34, c.line}}));
    ASSERT_FALSE(log_.calls.empty());
    if (c.snow_call) {
      // Read at once, before the HRU list.
      EXPECT_EQ(log_.calls.front(), c.snow_call);
      EXPECT_FALSE(io::SNO_FILE.is_open());
    } else {
      EXPECT_EQ(log_.calls.front(), "READSEPTICBZ 4 file sep1.sep");
    }
  }
}

TEST_F(ReadSub, AlternativeLineThreeSetsEveryBandBeforeTheBasinDefaults) {
  RUN_VARIANT_OPTION = 2;
  run("two_hrus.sub");
  const int s = 2;
  EXPECT_FLOAT_EQ(HARG_PETCO(s), 0.003f);
  EXPECT_FLOAT_EQ(CNCOEF_SUB(s), 1.2f);
  for (int b = 1; b <= 10; ++b) {
    EXPECT_FLOAT_EQ(SUB_SMFMX(b, s), 3.5f);
    EXPECT_FLOAT_EQ(SUB_SMFMN(b, s), 2.5f);
    EXPECT_EQ(SUB_SFTMP(b, s), SNOWFALL_TEMP);  // -1.5 is below 1e-6
    EXPECT_FLOAT_EQ(SUB_SMTMP(b, s), 0.5f);
    EXPECT_FLOAT_EQ(SUB_TIMP(b, s), 0.8f);
  }

  // The limits of the two coefficients: 1e-6 stays for the Hargreaves
  // coefficient (below 1e-6 is replaced), goes for the curve-number one.
  run(edited({{3, "1.000E-61E-6   3.500   2.500  -1.500   0.500   0.800"}}));
  EXPECT_EQ(HARG_PETCO(s), 1.0e-6f);
  EXPECT_EQ(CNCOEF_SUB(s), 0.7f);
}

TEST_F(ReadSub, ChannelRoughnessAndAreaLimits) {
  struct Case {
    const char* ch_n;
    float expected;
  };
  const Case roughness[] = {{"0.004", 0.005f}, {"0.0051", 0.0051f}, {"0.7", 0.7f}, {"0.75", 0.7f}};
  for (const Case& c : roughness) {
    run(edited({{29, c.ch_n}}));
    EXPECT_EQ(CH_N(1, 2), c.expected) << c.ch_n;
  }
  run(edited({{2, "1.0"}}));
  EXPECT_FLOAT_EQ(DRATIO(2), 0.42f);
  run(edited({{2, "0.002"}}));
  EXPECT_EQ(DRATIO(2), 0.9f);  // 0.913 before the cap
}

TEST_F(ReadSub, HrusAreNumberedInTheOrderTheSubbasinsAreRead) {
  // Subbasins 3, 1 and 2 with 2, 4 and 1 HRUs, read in that order.
  const std::string hru_line = field("h1.hru") + field("mgt1.mgt") + field("soil1.sol") +
                               field("chm1.chm") + field("gw1.gw");
  std::vector<std::string> head = lines_of(dir_ / "two_hrus.sub");
  head.resize(61);
  int count = 0;
  for (auto [s, n] : {std::pair{3, 2}, std::pair{1, 4}, std::pair{2, 1}}) {
    std::vector<std::string> lines = head;
    lines[52] = std::to_string(n) + "    | HRUTOT";
    for (int j = 0; j < n; ++j) lines.push_back(hru_line);
    write_lines(dir_ / "list.sub", lines);
    count += run("list.sub", s, count);
  }
  EXPECT_EQ(count, 7);
  EXPECT_EQ(HRU1(3), 1);
  EXPECT_EQ(HRU1(1), 3);
  EXPECT_EQ(HRU1(2), 7);
  EXPECT_EQ(HRU_SEQ(5), 3);
  EXPECT_EQ(HRU_SUB(5), 1);
  EXPECT_EQ(HRU_SUB(7), 2);
  EXPECT_EQ(ILS2FLAG(1), 0);  // no flag: no landscape shares
  EXPECT_EQ(HRU_RUFR(1, 3), 0.0f);
}

TEST_F(ReadSub, NoHrusStillRunsTheSubbasinReaders) {
  std::vector<std::string> lines = lines_of(dir_ / "two_hrus.sub");
  lines.resize(61);
  lines[52] = "0";
  write_lines(dir_ / "empty_list.sub", lines);
  EXPECT_EQ(run("empty_list.sub"), 0);
  EXPECT_EQ(HRU1(2), 0);
  const std::vector<std::string> expected = {"READWGN 0 file sub.wgn", "READPND 0 file sub.pnd",
                                             "READWUS 0 file sub.wus"};
  EXPECT_EQ(log_.calls, expected);
  EXPECT_EQ(input_std().empty(), false);  // the 0.9 fractions are still checked
}

TEST_F(ReadSub, NegativeFlagIsNoLandscapeRouting) {
  std::string line2 = lines_of(dir_ / "two_hrus.sub")[62];
  line2.replace(104, 6, "    -1");
  run(edited({{63, line2}}));
  EXPECT_EQ(ILS2(5), -1);
  EXPECT_EQ(ILS2FLAG(2), 0);
  EXPECT_EQ(DARU_KM(2, 2), 0.0f);
  EXPECT_EQ(DARU_KM(2, 1), 0.6f * 6.4f + 0.4f * 6.4f);
}

TEST_F(ReadSub, BlankPondAndWaterUseNamesMeanNone) {
  run(edited({{31, "             | no ponds"}, {33, ""}}));
  const std::vector<std::string> tail = {log_.calls.end() - 3, log_.calls.end()};
  const std::vector<std::string> expected = {"READWGN 5 file sub.wgn", "READPND 5 -",
                                             "READWUS 5 -"};
  EXPECT_EQ(tail, expected);
}

TEST_F(ReadSub, BadOrMissingInputEndsTheRunNamingFileAndLine) {
  std::string drain = lines_of(dir_ / "two_hrus.sub")[62];
  std::string flag = drain;
  flag.replace(104, 6, "   yes");
  std::vector<std::string> short_file = lines_of(dir_ / "two_hrus.sub");
  short_file.resize(40);
  write_lines(dir_ / "short.sub", short_file);
  std::vector<std::string> short_list = lines_of(dir_ / "two_hrus.sub");
  short_list.resize(62);
  write_lines(dir_ / "short_list.sub", short_list);
  std::filesystem::remove(dir_ / "sdr2.sdr");

  struct Case {
    std::string file;
    std::vector<std::string> parts;
  };
  const Case cases[] = {
      {edited({{2, "0.000"}}, "a.sub"), {"a.sub, line 2", "SUB_KM", "greater than 0"}},
      {edited({{2, "-4"}}, "b.sub"), {"b.sub, line 2", "SUB_KM"}},
      {edited({{12, "nowhere.wgn"}}, "c.sub"), {"c.sub, line 12", "\"nowhere.wgn\""}},
      {edited({{12, "  "}}, "d.sub"), {"d.sub, line 12", "weather-generator file"}},
      {edited({{31, "nowhere.pnd"}}, "e.sub"), {"e.sub, line 31", "\"nowhere.pnd\""}},
      {edited({{33, "nowhere.wus"}}, "f.sub"), {"f.sub, line 33", "\"nowhere.wus\""}},
      {edited({{34, "nowhere.sno"}}, "g.sub"), {"g.sub, line 34", "\"nowhere.sno\""}},
      {edited({{62, field("h1.hru") + field("") + field("") + field("") + field("") +
                        field("") + field("Nowhere.SEP")}},
              "h.sub"),
       {"h.sub, line 62", "septic system file", "\"nowhere.sep\""}},
      {"two_hrus.sub", {"two_hrus.sub, line 63", "tile-drain file", "\"sdr2.sdr\""}},
      {edited({{62, field("h1.hru") + field("mgt1.mgt") + field("soil1.sol") +
                        field("chm1.chm") + field("gw1.gw") + field("nowhere.ops")}},
              "i.sub"),
       {"i.sub, line 62", "scheduled-practice file"}},
      // One of the files every HRU has: named but missing, or not named.
      {edited({{62, field("h1.hru") + field("mgt1.mgt") + field("soil1.sol") +
                        field("nowhere.chm") + field("gw1.gw")}},
              "n.sub"),
       {"n.sub, line 62", "soil chemical file", "\"nowhere.chm\""}},
      {edited({{62, field("h1.hru") + field("mgt1.mgt") + field("") + field("chm1.chm") +
                        field("gw1.gw")}},
              "o.sub"),
       {"o.sub, line 62", "soil file", "names no soil file"}},
      {edited({{62, field("nowhere.hru") + field("mgt1.mgt") + field("soil1.sol") +
                        field("chm1.chm") + field("gw1.gw")}},
              "p.sub"),
       {"p.sub, line 62", "HRU file", "\"nowhere.hru\" cannot be opened"}},
      {edited({{63, flag}}, "j.sub"), {"j.sub, line 63", "landscape-routing flag"}},
      {edited({{26, "steep"}}, "k.sub"), {"k.sub, line 26", "CH_S"}},
      {edited({{16, "   300.0   abc"}}, "l.sub"), {"l.sub, line 16", "ELEVB"}},
      {edited({{53, "-1"}}, "m.sub"), {"m.sub, line 53", "HRUTOT"}},
      {"short.sub", {"short.sub, line 41"}},
      {"short_list.sub", {"short_list.sub, line 63", "HRU line"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string m = fatal_message(c.file);
    for (const std::string& p : c.parts) EXPECT_NE(m.find(p), std::string::npos) << m;
    io::close_input_units();
  }
}

// The sample watershed's subbasin files (and those of its measured-weather
// variant), read in the order of the configuration file: every file they name
// exists and is handed to its reader.
class ReadSubSample : public ::testing::TestWithParam<const char*> {};

TEST_P(ReadSubSample, SubbasinsNameEveryFileTheyNeed) {
  okav_test::ScratchDir scratch("readsub_sample");
  scratch.copy(fs::path(OKAV_EXAMPLES) / GetParam()).enter();
  set_fatal_throws(true);
  reset_state();
  okav_test::allocate_state({.hru = 12, .subbasin = 3, .routing_unit = 1, .hyd_store = 9,
                             .layer = 8, .urban_db = 1});
  ReaderLog log;
  log.act = [&](const std::string& r) {
    const io::InFile* u = unit_of(r);
    if (!u->is_open()) ADD_FAILURE() << r << " of HRU " << CUR_HRU << ": " << u->name();
  };
  g_log = &log;
  subbasin_reader_probe = stand_in;
  int count = 0;
  for (int s = 1; s <= 3; ++s) {
    DAY_OF_YEAR = s;
    HRU_COUNT = count;
    ASSERT_TRUE(io::SUB_FILE.open("sub" + std::to_string(s) + ".sub"));
    READSUB();
    count += HRUTOT(s);
  }
  subbasin_reader_probe = nullptr;
  g_log = nullptr;
  // The five files of every HRU and the three of every subbasin.
  auto calls_of = [&](const std::string& r) {
    return std::count_if(log.calls.begin(), log.calls.end(),
                         [&](const std::string& c) { return c.rfind(r + " ", 0) == 0; });
  };
  for (const char* r : {"READHRU", "READCHM", "READMGT", "READSOL", "READGW"})
    EXPECT_EQ(calls_of(r), 12) << r;
  for (const char* r : {"READWGN", "READPND", "READWUS"}) EXPECT_EQ(calls_of(r), 3) << r;
  EXPECT_EQ(count, 12);
  EXPECT_EQ(HRU1(2), 6);
  EXPECT_EQ(HRU1(3), 10);
  EXPECT_EQ(HRU_SUB(12), 3);
  EXPECT_FLOAT_EQ(WATERSHED_KM2, 12.5f + 8.0f + 5.5f);
  io::close_input_units();
  set_fatal_throws(false);
  reset_state();
}

INSTANTIATE_TEST_SUITE_P(Sample, ReadSubSample, ::testing::Values(".", "measured"));

}  // namespace
#endif
