// Septic system file: a full file with its scalings and effluent depth, a
// file without a septic system, early ends, the scaled coefficients and
// defaults at their thresholds, the start year, the files that end the run
// and the sample watershed's file.
#include <map>

#include "input/db_reader_tables.hpp"
#include "input/input.hpp"
#include "test_hru_files_support.hpp"

namespace okav {
namespace {

using hrutest::contains;
using hrutest::expect_items;
using hrutest::Item;
using hrutest::fatal_message;

// A septic file: title and lines 2-28, with `changes` replacing lines by
// number, cut to its first `lines` lines.
std::vector<std::string> septic_file(const std::map<int, std::string>& changes = {},
                                     int lines = 28) {
  static const char* const values[29] = {
      nullptr, "septic system of a test HRU",
      "2",    "0",     "1",    "2.0",  "4.0",   "60",   "400.0", "30.0",  // 2-9
      "150",  "3",     "900.0", "8.0", "0.5",   "25.0", "0.8",   "0.2",   // 10-17
      "0.15", "2.5",   "1.2",  "0.04", "1.4",   "7.5",  "0.5",            // 18-24
      "110.0", "700.0", "0.05", "2.5"};                                   // 25-28
  return hrutest::numbered_lines(values, lines, changes, hrutest::after_title);
}

// Database values are set straight into the arrays, so these tests do not depend on the septic
// database reader. Several tests call SetUp again inside their loop to give each case newly
// allocated and seeded state.
class ReadSepticbz : public hrutest::HruFileTest {
 protected:
  // A septic database of two types; type 2 gives 0.2 m3 a day per unit of
  // capacity.  The first simulated year is 1995.
  void SetUp() override {
    HruFileTest::SetUp();
    allocate({.hru = 2, .septic_db = 2});
    // The two types give different flows so that a mix-up of types shows: with capacity 2.0 and
    // area 4.0, type 1 gives 150 mm a day and type 2 gives 100 mm.
    SPTQS(1) = 0.3f;
    SPTQS(2) = 0.2f;
    SPTNAMES.mark_read(1);
    SPTNAMES.mark_read(2);
    SEPTIC_DB_NAME = "septwq.dat";  // named on file.cio line 78
    CUR_YEAR = 1995;
    CUR_HRU = 1;
    ISEP_HRU(1) = 1;
  }
  void read(const std::vector<std::string>& lines) {
    run_reader(io::SEP_FILE, "test.sep", lines, READSEPTICBZ);
  }
  // The reader runs inside a lambda without captures because it takes its input from global state:
  // the open unit, the current HRU and the database arrays. The file name given here is the one
  // the messages are expected to contain.
  std::string read_fatal(const std::vector<std::string>& lines) {
    open_lines(io::SEP_FILE, "bad.sep", lines);
    return fatal_message([] { READSEPTICBZ(); });
  }
};

TEST_F(ReadSepticbz, FullFile) {
  std::vector<std::string> lines = septic_file();
  lines.push_back("line 29 is never read");
  read(lines);
  expect_items(
      {
          {"SEP_CAP", &SEP_CAP, 2.0f},          {"BZ_AREA", &BZ_AREA, 4.0f},
          {"BZ_Z", &BZ_Z, 400.0f},              {"BZ_THK", &BZ_THK, 30.0f},
          {"BIO_BD", &BIO_BD, 900.0f},          {"COEFF_BOD_DC", &COEFF_BOD_DC, 8.0f},
          {"COEFF_BOD_CONV", &COEFF_BOD_CONV, 0.5f},
          {"COEFF_FC1", &COEFF_FC1, 25.0f},     {"COEFF_FC2", &COEFF_FC2, 0.8f},
          {"COEFF_FECAL", &COEFF_FECAL, 0.2f},  {"COEFF_PLQ", &COEFF_PLQ, 0.15f},
          // Given in 100 (1000) times the units kept.
          {"COEFF_MRT", &COEFF_MRT, 0.025f},    {"COEFF_RSP", &COEFF_RSP, 0.012f},
          {"COEFF_SLG1", &COEFF_SLG1, 4.0e-5f}, {"COEFF_SLG2", &COEFF_SLG2, 1.4f},
          {"COEFF_NITR", &COEFF_NITR, 0.075f},  {"COEFF_DENITR", &COEFF_DENITR, 0.005f},
          {"COEFF_PDISTRB", &COEFF_PDISTRB, 110.0f},
          {"COEFF_PSORPMAX", &COEFF_PSORPMAX, 700.0f},
          {"COEFF_SOLPSLP", &COEFF_SOLPSLP, 0.05f},
          {"COEFF_SOLPINTC", &COEFF_SOLPINTC, 2.5f},
          // 0.2 m3/day x 2 / 4 m2 = 0.1 m = 100 mm a day.
          {"QSTEMM", &QSTEMM, 100.0f},
      },
      {
          {"ISEP_TYP", &ISEP_TYP, 2},        {"ISEP_IYR", &ISEP_IYR, 1995},
          {"ISEP_OPT", &ISEP_OPT, 1},        {"ISEP_TFAIL", &ISEP_TFAIL, 60},
          {"SEP_STRM_DIST", &SEP_STRM_DIST, 150}, {"SEP_DEN", &SEP_DEN, 3},
          {"ISEP_HRU", &ISEP_HRU, 1},
      });
}

TEST_F(ReadSepticbz, TypeBelowOneMeansNoSepticSystem) {
  // The third text leaves the value columns blank before the bar; a blank type counts as 0, in
  // contrast to a word such as "none", which is refused.
  for (const char* type : {"0", "-1", "     | no septic system"}) {
    SCOPED_TRACE(type);
    SetUp();
    read(septic_file({{2, type}}));
    expect_items({{"QSTEMM", &QSTEMM, 0.0f}, {"BZ_Z", &BZ_Z, 0.0f}, {"COEFF_MRT", &COEFF_MRT, 0.0f},
                  {"SEP_CAP", &SEP_CAP, 0.0f}},
                 {{"ISEP_OPT", &ISEP_OPT, 0}, {"ISEP_IYR", &ISEP_IYR, 0}});
  }
}

TEST_F(ReadSepticbz, EndAfterTheBiozoneAreaGivesTheDefaults) {
  // Six lines are the shortest file accepted for a simulated system: the flow needs the type, the
  // capacity and the area, here 0.2 x 2 / 4 = 0.1 m, or 100 mm. The remaining coefficients then
  // take defaults, which are already in the units kept and must not be scaled again. The failure
  // time, stream distance, density and phosphorus coefficients have no default and stay 0.
  read(septic_file({}, 6));
  expect_items({{"QSTEMM", &QSTEMM, 100.0f},       {"BZ_Z", &BZ_Z, 500.0f},
                {"BZ_THK", &BZ_THK, 20.0f},        {"BIO_BD", &BIO_BD, 1000.0f},
                {"COEFF_BOD_DC", &COEFF_BOD_DC, 9.33f},
                {"COEFF_BOD_CONV", &COEFF_BOD_CONV, 0.42f},
                {"COEFF_FC1", &COEFF_FC1, 30.0f},  {"COEFF_FC2", &COEFF_FC2, 0.7f},
                {"COEFF_FECAL", &COEFF_FECAL, 0.11f},
                {"COEFF_PLQ", &COEFF_PLQ, 0.1f},   {"COEFF_MRT", &COEFF_MRT, 0.025f},
                {"COEFF_RSP", &COEFF_RSP, 0.0156f}, {"COEFF_SLG1", &COEFF_SLG1, 4.0e-8f},
                {"COEFF_SLG2", &COEFF_SLG2, 1.5f}, {"COEFF_NITR", &COEFF_NITR, 0.086f},
                {"COEFF_DENITR", &COEFF_DENITR, 0.00432f},
                {"COEFF_PDISTRB", &COEFF_PDISTRB, 0.0f},
                {"COEFF_SOLPINTC", &COEFF_SOLPINTC, 0.0f}},
               {{"ISEP_TFAIL", &ISEP_TFAIL, 0}, {"SEP_STRM_DIST", &SEP_STRM_DIST, 0},
                {"SEP_DEN", &SEP_DEN, 0}, {"ISEP_IYR", &ISEP_IYR, 1995}});
}

TEST_F(ReadSepticbz, ScalingsAndDefaultsAtTheirThresholds) {
  struct Case {
    const char* what;
    std::map<int, std::string> changes;
    // Points at the global array object, not at its values, so it stays usable when SetUp
    // allocates the array again before each case.
    const Array1<float>* array;
    float expected;
  };
  // The test against 1e-6 comes after the scaling. Mortality 0.00005 is above 1e-6 as given but
  // becomes 5e-7 when divided by 100, so the default 0.025 replaces it; respiration 0.00011
  // becomes 1.1e-6 and stands. A value equal to the threshold also takes the default, as the
  // biozone depth of 0.000001 shows. Sloughing is divided by 1000, not 100, so 0.0005 falls to
  // 5e-7 and is replaced.
  const std::vector<Case> cases = {
      {"mortality 0", {{19, "0"}}, &COEFF_MRT, 0.025f},
      {"mortality scaling to 5e-7", {{19, "0.00005"}}, &COEFF_MRT, 0.025f},
      {"respiration scaling above 1e-6", {{20, "0.00011"}}, &COEFF_RSP, 0.0000011f},
      {"sloughing 0.04", {{21, "0.04"}}, &COEFF_SLG1, 4.0e-5f},
      {"sloughing scaling to 5e-7", {{21, "0.0005"}}, &COEFF_SLG1, 4.0e-8f},
      {"nitrification negative", {{23, "-1"}}, &COEFF_NITR, 0.086f},
      {"denitrification 0", {{24, "0"}}, &COEFF_DENITR, 0.00432f},
      {"biozone depth -5", {{8, "-5"}}, &BZ_Z, 500.0f},
      {"biozone depth at 1e-6", {{8, "0.000001"}}, &BZ_Z, 500.0f},
      {"biozone thickness 0.5", {{9, "0.5"}}, &BZ_THK, 0.5f},
      {"biomass density 0", {{12, "0"}}, &BIO_BD, 1000.0f},
      {"sloughing exponent 0", {{22, "0"}}, &COEFF_SLG2, 1.5f},
      {"phosphorus coefficients get no default", {{25, "0"}}, &COEFF_PDISTRB, 0.0f},
      {"BOD decay left blank takes the default", {{13, "       | COEFF_BOD_DC"}}, &COEFF_BOD_DC,
       9.33f},
      {"type 1 of the database", {{2, "1"}}, &QSTEMM, 150.0f},  // 0.3 x 2 / 4 m3/m2/day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a value stored by the previous case could satisfy the check of the next one.
    SetUp();
    read(septic_file(c.changes));
    EXPECT_FLOAT_EQ((*c.array)(1), c.expected);
  }
}

TEST_F(ReadSepticbz, StartYear) {
  // Only 0 is replaced by the current year, 1995. Given years are kept on either side of it: 1980
  // is not raised to the start of the simulation and 2001 is not lowered to it.
  const std::pair<const char*, int> cases[] = {{"0", 1995}, {"1980", 1980}, {"2001", 2001}};
  for (const auto& [given, expected] : cases) {
    SCOPED_TRACE(given);
    SetUp();
    read(septic_file({{3, given}}));
    EXPECT_EQ(ISEP_IYR(1), expected);
  }
}

TEST_F(ReadSepticbz, SystemNotSimulatedNeedsNoBiozoneArea) {
  // With option 0 the flow is not worked out, so the area of 0 is neither refused nor divided by.
  // The same area with option 1 ends the run in BadFilesEndTheRun.
  read(septic_file({{4, "0"}, {6, "0"}}));
  EXPECT_EQ(ISEP_OPT(1), 0);
  EXPECT_EQ(QSTEMM(1), 0.0f);
  EXPECT_FLOAT_EQ(COEFF_MRT(1), 0.025f);  // stored and defaulted all the same
  EXPECT_FLOAT_EQ(BZ_THK(1), 30.0f);
}

TEST_F(ReadSepticbz, BadFilesEndTheRun) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    // Each fragment is searched for separately, so the wording between them may change, but the
    // file, item, line or value that a user needs to find the fault must stay in the message.
    std::vector<const char*> parts;  // of the message
  };
  // A file may end early only once the area has been read: cut to 0, 1 or 5 lines it is refused,
  // while 6 lines are accepted above. The area must be above zero for option 2 as well as for
  // option 1.
  const std::vector<Case> cases = {
      {"empty file", {}, {"bad.sep", "title", "line 1"}},
      {"ends after its title", septic_file({}, 1), {"bad.sep", "ISEP_TYP", "line 2"}},
      {"type beyond the database", septic_file({{2, "3"}}), {"bad.sep", "septic", "id 3", "1 to 2"}},
      {"biozone area 0", septic_file({{6, "0"}}), {"bad.sep", "BZ_AREA", "line 6", "is 0 m2"}},
      {"biozone area negative, failing system", septic_file({{4, "2"}, {6, "-4"}}),
       {"bad.sep", "BZ_AREA", "is -4 m2"}},
      {"file ends before the biozone area", septic_file({}, 5),
       {"bad.sep", "BZ_AREA", "ends before it"}},
      {"type written as a word", septic_file({{2, "none"}}),
       {"bad.sep, line 2, item ISEP_TYP", "\"none\""}},
      {"BOD decay that is no number", septic_file({{13, "fast"}}),
       {"bad.sep, line 13, item COEFF_BOD_DC", "\"fast\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const std::string m = read_fatal(c.lines);
    for (const char* p : c.parts) EXPECT_TRUE(contains(m, p)) << p << " in: " << m;
  }
}

// Without a septic database (file.cio ending before line 78, or the line
// blank) a septic type is refused as the missing line 78, which the
// watershed needs, naming the septic file's line that gives the type.
TEST_F(ReadSepticbz, WithoutASepticDatabaseTheControlFileLacksLine78) {
  // SetUp has already provided a database of two types and its name, so the state is cleared
  // first. The current HRU has to be set again afterwards because the reader uses it to choose the
  // entry to fill and to name in the message.
  reset_state();
  allocate({.hru = 1, .septic_db = 0});
  CUR_HRU = 1;
  const std::string m = read_fatal(septic_file({{2, "1"}}));
  EXPECT_TRUE(contains(m, "input file file.cio, line 78, item septic database")) << m;
  EXPECT_TRUE(contains(m, "bad.sep line 2 gives HRU 1 septic type 1")) << m;
}

TEST_F(ReadSepticbz, SampleWatershedFile) {
  // The sample's septic database: type 1 gives 0.227 m3 a day per person.
  SPTQS(1) = 0.227f;
  // An assertion rather than an expectation: if the sample cannot be opened, there is no point in
  // running the reader on it.
  ASSERT_TRUE(io::SEP_FILE.open((hrutest::kExamples / "h8.sep").string()));
  READSEPTICBZ();
  EXPECT_FALSE(io::SEP_FILE.is_open());
  EXPECT_EQ(ISEP_TYP(1), 1);
  EXPECT_EQ(ISEP_OPT(1), 1);
  EXPECT_EQ(ISEP_IYR(1), 1995);
  EXPECT_FLOAT_EQ(QSTEMM(1), 9.08f);  // 0.227 x 4 persons / 100 m2, in mm
  EXPECT_FLOAT_EQ(COEFF_MRT(1), 0.025f);
  EXPECT_FLOAT_EQ(COEFF_SLG1(1), 4.0e-8f);
}

}  // namespace
}  // namespace okav
