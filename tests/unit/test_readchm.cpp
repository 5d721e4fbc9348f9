// Soil chemical file: layer records, the percolation coefficient default and
// the pesticide records with their sequence numbers.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_hru_files_support.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(OKAV_TEST_DATA) / "management";
using hrutest::kExamples;

// The 11 lines before the pesticide records: three titles, five layer
// records of zeros, three titles.
std::vector<std::string> chm_head() {
  std::vector<std::string> v = {"title", "title", "title"};
  for (int k = 0; k < 5; ++k) v.push_back("layer record");
  for (int k = 0; k < 3; ++k) v.push_back("title");
  return v;
}

// PEST_USED_COUNT is the next free sequence number, not the number in use: a fresh state holds 1,
// and each newly met pesticide takes the current value and raises it. NPNO maps a sequence number
// to a database id and NOPE maps the id back, so the tests check both directions.
class ReadChm : public hrutest::HruFileTest {
 protected:
  void SetUp() override {
    HruFileTest::SetUp();
    // Twelve layers go past the ten fields of a layer record, and nine database entries make 9 the
    // highest valid pesticide id.
    allocate({.hru = 2, .layer = 12, .pest_use = 5, .pest_db = 9});
    P_PERC_COEF = 10.0f;
    // Working on HRU 2 lets a test see values stored under the wrong HRU, since HRU 1 must keep
    // its zeros.
    CUR_HRU = 2;
  }
  // The result of open is not checked, because one test passes a file that does not exist. READCHM
  // has to close the unit itself, or a second run in the same test would find it still open.
  void run(const fs::path& file) {
    io::CHM_FILE.open(file.string());
    READCHM();
    EXPECT_FALSE(io::CHM_FILE.is_open());
  }
  void run_lines(const std::vector<std::string>& lines) { run(write("test.chm", lines)); }
};

TEST_F(ReadChm, LayerRecordsAndTwoPesticidesNumberedAfterEarlierOnes) {
  // Pesticides 5 and 9 were numbered 1 and 2 by earlier files.
  NPNO(1) = 5;
  NOPE(5) = 1;
  NPNO(2) = 9;
  NOPE(9) = 2;
  // With 1 and 2 taken, 3 is the next free number; the two new pesticides take 3 and 4 and leave
  // the count at 5.
  PEST_USED_COUNT = 3;
  run(kData / "two_pest.chm");

  const int j = 2;
  const float no3[] = {8.0f, 12.34f, 0.0f, 1.0f};  // 1234 without a point has 2 decimals
  const float orgn[] = {1200.0f, 700.0f, 300.0f, 100.0f};
  const float solp[] = {12.0f, 6.0f, 3.0f, 1.0f};
  const float orgp[] = {150.0f, 90.0f, 40.0f, 20.0f};
  for (int l = 1; l <= 4; ++l) {
    EXPECT_FLOAT_EQ(SOL_NO3(l, j), no3[l - 1]) << l;
    EXPECT_FLOAT_EQ(SOL_ORGN(l, j), orgn[l - 1]) << l;
    EXPECT_FLOAT_EQ(SOL_SOLP(l, j), solp[l - 1]) << l;
    EXPECT_FLOAT_EQ(SOL_ORGP(l, j), orgp[l - 1]) << l;
  }
  for (int l = 5; l <= 12; ++l) EXPECT_EQ(SOL_NO3(l, j), 0.0f) << l;
  // 0 and -1 take the basin's coefficient, 0.00001 stays; layers 5-12 (no
  // field, and past the tenth) take it too.
  const float perco[] = {10.0f, 10.0f, 10.0f, 0.00001f};
  for (int l = 1; l <= 4; ++l) EXPECT_FLOAT_EQ(PPERCO_SUB(l, j), perco[l - 1]) << l;
  for (int l = 5; l <= 12; ++l) EXPECT_EQ(PPERCO_SUB(l, j), 10.0f) << l;
  EXPECT_EQ(PPERCO_SUB(1, 1), 0.0f);  // the other HRU is untouched

  // Pesticide 7 (its record goes on over the next line) gets 3, pesticide 3 gets 4.
  EXPECT_EQ(HRUPEST(j), 1);
  EXPECT_EQ(PEST_USED_COUNT, 5);
  EXPECT_EQ(NPNO(3), 7);
  EXPECT_EQ(NPNO(4), 3);
  EXPECT_EQ(NOPE(7), 3);
  EXPECT_EQ(NOPE(3), 4);
  EXPECT_FLOAT_EQ(PLT_PST(3, j), 0.25f);
  EXPECT_FLOAT_EQ(SOL_PST(3, j, 1), 1.5f);
  EXPECT_FLOAT_EQ(PST_ENR(3, j), 0.8f);
  EXPECT_FLOAT_EQ(PLT_PST(4, j), 0.0f);
  EXPECT_FLOAT_EQ(SOL_PST(4, j, 1), 0.4f);
  EXPECT_FLOAT_EQ(PST_ENR(4, j), 0.0f);
  // The soil amount goes into the top layer only; layer 2 stays at zero.
  EXPECT_EQ(SOL_PST(3, j, 2), 0.0f);
}

// One set of pesticide records with the state expected after it. The vectors npno, plant and soil
// run in parallel, indexed by sequence number minus 1.
struct PestCase {
  const char* name;
  std::vector<std::string> records;
  int hrupest;
  int used_after;            // PEST_USED_COUNT after the call (1 before)
  std::vector<int> npno;     // NPNO(1..)
  std::vector<float> plant;  // PLT_PST(k, 2) for k = 1..
  std::vector<float> soil;   // SOL_PST(k, 2, 1)
};

TEST_F(ReadChm, PesticideRecordCases) {
  // Records are read by value, not by line. With "8 1.0" the soil amount 2 and the next value 0.3
  // come from the following line, whose rest is dropped; "3" then starts a new record, and the end
  // of the file leaves its amounts at zero.
  const PestCase cases[] = {
      {"last record cut short by the end", {"5 1.5"}, 1, 2, {5}, {1.5f}, {0.0f}},
      {"same id twice: the second replaces", {"4 1 2 0", "4 3 0.5 0"}, 1, 2, {4}, {3.0f}, {0.5f}},
      {"id 0 and a negative id are passed over", {"0 1 1 1", "-2 1 1 1", "6 0.1 0.2 0"}, 1, 2,
       {6}, {0.1f}, {0.2f}},
      {"an id with one amount takes the next line's first values", {"8 1.0", "2 0.3 0.7", "3"},
       1, 3, {8, 3}, {1.0f, 0.0f}, {2.0f, 0.0f}},
      {"blank lines only", {"", ""}, 0, 1, {}, {}, {}},
      {"no record at all", {}, 0, 1, {}, {}, {}},
  };
  for (const PestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without a fresh state the numbering would go on from the previous case and each expected
    // NPNO index would be off.
    reset_state();
    okav_test::allocate_state({.hru = 2, .layer = 3, .pest_use = 5, .pest_db = 9});
    CUR_HRU = 2;
    std::vector<std::string> lines = chm_head();
    lines.insert(lines.end(), c.records.begin(), c.records.end());
    run_lines(lines);
    EXPECT_EQ(HRUPEST(2), c.hrupest);
    EXPECT_EQ(PEST_USED_COUNT, c.used_after);
    // Cases that expect no pesticide skip this loop and rest on HRUPEST and the count alone.
    for (std::size_t k = 0; k < c.npno.size(); ++k) {
      const int n = static_cast<int>(k) + 1;
      EXPECT_EQ(NPNO(n), c.npno[k]) << n;
      EXPECT_EQ(NOPE(c.npno[k]), n);
      EXPECT_FLOAT_EQ(PLT_PST(n, 2), c.plant[k]) << n;
      EXPECT_FLOAT_EQ(SOL_PST(n, 2, 1), c.soil[k]) << n;
    }
  }
}

TEST_F(ReadChm, RecordsBeyondTheCountedPesticidesAreNotRead) {
  reset_state();
  // Here pest_use is the limit under test: it sets how many records the reader goes through,
  // whether or not a record yields a pesticide.
  okav_test::allocate_state({.hru = 2, .layer = 3, .pest_use = 2, .pest_db = 9});
  CUR_HRU = 2;
  std::vector<std::string> lines = chm_head();
  // Two iterations: the id-0 record uses one, pesticide 4 the other; 5 is never read.
  for (const char* r : {"0 1 1 1", "4 1 1 1", "5 1 1 1"}) lines.push_back(r);
  run_lines(lines);
  EXPECT_EQ(NPNO(1), 4);
  EXPECT_EQ(NOPE(5), 0);
  EXPECT_EQ(PEST_USED_COUNT, 2);
}

TEST_F(ReadChm, EmptyOrMissingFileGivesOnlyTheCoefficientDefault) {
  for (const char* name : {"empty.chm", "missing.chm"}) {
    SCOPED_TRACE(name);
    // Three lines end the file within the titles, before a layer record; missing.chm is never
    // written, so its open fails.
    if (std::string(name) == "empty.chm") write(name, {"only", "three", "titles"});
    // Clears the defaults set by the previous pass, which would otherwise satisfy the check below
    // by themselves.
    PPERCO_SUB = 0.0f;
    run(dir_ / name);
    for (int l = 1; l <= 12; ++l) EXPECT_EQ(PPERCO_SUB(l, 2), 10.0f);
    EXPECT_EQ(SOL_NO3(1, 2), 0.0f);
    EXPECT_EQ(HRUPEST(2), 0);
    EXPECT_EQ(PEST_USED_COUNT, 1);
  }
}

TEST_F(ReadChm, UnreadableLayerFieldIsRefused) {
  std::vector<std::string> lines = {"t", "t", "t"};
  lines.push_back(std::string(27, ' ') + "        1.00        2.00        x.xx        4.00");
  const std::string m = hrutest::fatal_message([&] { run_lines(lines); });
  EXPECT_NE(m.find("test.chm, line 4, item SOL_NO3: field 3 of"), std::string::npos) << m;
  EXPECT_NE(m.find("\"x.xx\""), std::string::npos) << m;
}

TEST_F(ReadChm, PesticideOutsideTheDatabaseEndsTheRunNamingTheFile) {
  std::vector<std::string> lines = chm_head();
  // Id 12 is past the nine database entries allocated in SetUp, so it has no place in NOPE.
  lines.push_back("12 1 1 1");
  const std::string m = hrutest::fatal_message([&] { run_lines(lines); });
  EXPECT_TRUE(hrutest::contains(m, "test.chm")) << m;
  EXPECT_TRUE(hrutest::contains(m, "12")) << m;
}

TEST_F(ReadChm, SampleWatershedFiles) {
  run(kExamples / "crop.chm");
  EXPECT_FLOAT_EQ(SOL_NO3(1, 2), 8.0f);
  EXPECT_FLOAT_EQ(SOL_ORGN(4, 2), 100.0f);
  EXPECT_EQ(HRUPEST(2), 1);
  EXPECT_EQ(NPNO(1), 1);
  EXPECT_FLOAT_EQ(SOL_PST(1, 2, 1), 0.5f);
  // The second file is read into the same state. It adds no pesticide, so the count stays at the 2
  // left by crop.chm.
  CUR_HRU = 1;
  run(kExamples / "plain.chm");
  EXPECT_FLOAT_EQ(SOL_SOLP(1, 1), 5.0f);
  EXPECT_EQ(HRUPEST(1), 0);
  EXPECT_EQ(PEST_USED_COUNT, 2);
  EXPECT_EQ(PPERCO_SUB(12, 1), 10.0f);
}

}  // namespace
