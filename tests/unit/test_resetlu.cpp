// Land-use update of the day: new fractions, areas and watershed fractions,
// the withdrawals and pond and wetland values brought to the new fraction
// (twice without compounding), the fraction floor, bad land-use files, and
// updates applied by the day loop from a table, the sample's included.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "driver/driver.hpp"
#include "driver_fixture.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_input_scratch.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

// A land-use file: its title and one line per HRU (number, fraction).
std::string land_use(const std::vector<std::string>& fractions) {
  std::string text = "new land use\n";
  for (std::size_t j = 0; j < fractions.size(); ++j)
    text += "  " + std::to_string(j + 1) + "  " + fractions[j] + "  | HRU\n";
  return text;
}

// Subbasin 1 of 100 km2 holds HRUs 1 and 2 (fractions 0.4 and 0.6),
// subbasin 2 of 20 km2 holds HRU 3 (the whole of it); the HRU values that
// follow the fraction hold their start-up shares.
void set_watershed() {
  HRU_COUNT = 3;
  SUB_KM(1) = 100.0f;
  SUB_KM(2) = 20.0f;
  WATERSHED_KM2 = 120.0f;
  const int sub[] = {1, 1, 2};
  const float fr[] = {0.4f, 0.6f, 1.0f};
  SUB_WUPND(5, 1) = 2.0f;
  SUB_WUSHAL(7, 1) = -0.3f;
  SUB_WUDEEP(12, 2) = 0.7f;
  for (int j = 1; j <= 3; ++j) {
    HRU_SUB(j) = sub[j - 1];
    HRU_FR(j) = fr[j - 1];
    HRU_KM(j) = SUB_KM(HRU_SUB(j)) * HRU_FR(j);
    HRU_HA(j) = 100.0f * HRU_KM(j);
    for (int m = 1; m <= 12; ++m) {
      WUPND(m, j) = SUB_WUPND(m, HRU_SUB(j)) * HRU_FR(j);
      WUSHAL(m, j) = SUB_WUSHAL(m, HRU_SUB(j)) * HRU_FR(j);
      WUDEEP(m, j) = SUB_WUDEEP(m, HRU_SUB(j)) * HRU_FR(j);
    }
    // The subbasin's pond and wetland: areas 10 and 15 ha, volumes 8000 and
    // 12000 m3, 6000 m3 held; areas 4 and 6 ha, volumes 2000 and 3000 m3,
    // 2500 m3 held.
    PND_PSA(j) = 10.0f * fr[j - 1];
    PND_ESA(j) = 15.0f * fr[j - 1];
    PND_PVOL(j) = 8000.0f * fr[j - 1];
    PND_EVOL(j) = 12000.0f * fr[j - 1];
    PND_VOL(j) = 6000.0f * fr[j - 1];
    WET_NSA(j) = 4.0f * fr[j - 1];
    WET_MXSA(j) = 6.0f * fr[j - 1];
    WET_NVOL(j) = 2000.0f * fr[j - 1];
    WET_MXVOL(j) = 3000.0f * fr[j - 1];
    WET_VOL(j) = 2500.0f * fr[j - 1];
  }
}

class ResetLu : public okav_test::InputScratchTest {
 protected:
  ResetLu() : InputScratchTest("resetlu") {}
  void SetUp() override {
    InputScratchTest::SetUp();
    okav_test::allocate_state({.hru = 3, .subbasin = 2});
    set_watershed();
  }
  void apply(int n, const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
    FNAME(n) = name;
    LU_UPDATE_NEXT = n;
    RESETLU();
  }
  std::string fatal_of(const std::string& text) {
    return okav_test::fatal_of([&] { apply(1, "lu.dat", text); });
  }
};

TEST_F(ResetLu, NewFractionsAreasAndShares) {
  apply(1, "lu1.dat", land_use({"0.25", "0.75", "1.0"}));
  const float fr[] = {0.25f, 0.75f, 1.0f};
  const float km[] = {25.0f, 75.0f, 20.0f};
  for (int j = 1; j <= 3; ++j) {
    SCOPED_TRACE(j);
    EXPECT_FLOAT_EQ(HRU_FR(j), fr[j - 1]);
    EXPECT_FLOAT_EQ(HRU_KM(j), km[j - 1]);
    EXPECT_FLOAT_EQ(HRU_HA(j), 100.0f * km[j - 1]);
    EXPECT_FLOAT_EQ(HRU_DAFR(j), km[j - 1] / 120.0f);
    EXPECT_FLOAT_EQ(PND_PSA(j), 10.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(PND_ESA(j), 15.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(PND_PVOL(j), 8000.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(PND_EVOL(j), 12000.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(PND_VOL(j), 6000.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(WET_NSA(j), 4.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(WET_MXSA(j), 6.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(WET_NVOL(j), 2000.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(WET_MXVOL(j), 3000.0f * fr[j - 1]);
    EXPECT_FLOAT_EQ(WET_VOL(j), 2500.0f * fr[j - 1]);
  }
  // The shares of the two HRUs of subbasin 1 still add up to its pond.
  EXPECT_FLOAT_EQ(PND_PVOL(1) + PND_PVOL(2), 8000.0f);
  EXPECT_EQ(WUPND(5, 1), 2.0f * 0.25f);
  EXPECT_EQ(WUPND(5, 2), 2.0f * 0.75f);
  EXPECT_EQ(WUSHAL(7, 2), -0.3f * 0.75f);  // an added recharge keeps its sign
  EXPECT_EQ(WUDEEP(12, 3), 0.7f);
  EXPECT_EQ(WUPND(4, 1), 0.0f);
}

// A second update scales the withdrawals from the subbasin's values again:
// each is the subbasin's value times the latest fraction, not a product of
// every fraction the HRU has had.
TEST_F(ResetLu, TwoUpdatesDoNotCompound) {
  apply(1, "lu1.dat", land_use({"0.1", "0.9", "1.0"}));
  apply(2, "lu2.dat", land_use({"0.3", "0.7", "1.0"}));
  EXPECT_EQ(WUPND(5, 1), 2.0f * 0.3f);
  EXPECT_EQ(WUPND(5, 2), 2.0f * 0.7f);
  EXPECT_EQ(WUSHAL(7, 1), -0.3f * 0.3f);
  EXPECT_FLOAT_EQ(PND_PSA(1), 3.0f);
  EXPECT_FLOAT_EQ(WET_VOL(2), 2500.0f * 0.7f);
  // Each update reads its file from the start, also the same file again.
  apply(3, "lu1.dat", land_use({"0.1", "0.9", "1.0"}));
  EXPECT_EQ(WUPND(5, 1), 2.0f * 0.1f);
  EXPECT_FLOAT_EQ(HRU_KM(2), 90.0f);
}

// The routing units of routing-unit files hold parts of their HRUs' areas:
// an HRU whose area changes changes its part in each unit alike, so a unit
// routes the water of the land its HRUs have (its area, the shares and the
// erodibility follow); a unit whose HRUs keep their areas stays as it was.
TEST_F(ResetLu, RoutingUnitsFollowTheirHrusAreas) {
  okav_test::allocate_state({.hru = 3, .subbasin = 2, .routing_unit = 2});
  set_watershed();
  HRU1(1) = 1;
  HRUTOT(1) = 2;
  HRU1(2) = 3;
  HRUTOT(2) = 1;
  USLE_K(1) = 0.2f;
  USLE_K(2) = 0.4f;
  // Unit 1 of subbasin 1: half of HRU 1 (20 km2) and half of HRU 2 (30 km2);
  // unit 2: 10 km2 of HRU 2; unit 1 of subbasin 2: all of HRU 3.
  DARU_KM(1, 1) = 50.0f;
  HRU_RUFR(1, 1) = 0.4f;
  HRU_RUFR(1, 2) = 0.6f;
  DARU_KM(1, 2) = 10.0f;
  HRU_RUFR(2, 2) = 1.0f;
  DARU_KM(2, 1) = 20.0f;
  HRU_RUFR(1, 3) = 1.0f;
  RU_K(2, 1) = 0.3f;
  apply(1, "lu1.dat", land_use({"0.25", "0.75", "1.0"}));
  // HRU 1 keeps 12.5 km2 in unit 1, HRU 2 37.5 km2 in unit 1, 12.5 in unit 2.
  EXPECT_FLOAT_EQ(DARU_KM(1, 1), 50.0f);
  EXPECT_FLOAT_EQ(HRU_RUFR(1, 1), 0.25f);
  EXPECT_FLOAT_EQ(HRU_RUFR(1, 2), 0.75f);
  EXPECT_FLOAT_EQ(RU_K(1, 1), 0.25f * 0.2f + 0.75f * 0.4f);
  EXPECT_FLOAT_EQ(DARU_KM(1, 2), 12.5f);
  EXPECT_FLOAT_EQ(HRU_RUFR(2, 2), 1.0f);
  EXPECT_EQ(HRU_RUFR(2, 1), 0.0f);
  EXPECT_EQ(DARU_KM(2, 1), 20.0f);
  EXPECT_EQ(HRU_RUFR(1, 3), 1.0f);
  EXPECT_EQ(RU_K(2, 1), 0.3f);
  // No unit holds more of an HRU than the HRU has.
  for (int j = 1; j <= 2; ++j) {
    SCOPED_TRACE(j);
    EXPECT_LE(HRU_RUFR(1, j) * DARU_KM(1, 1) + HRU_RUFR(2, j) * DARU_KM(1, 2),
              HRU_KM(j) * 1.000001f);
  }
}

// An HRU whose subbasin's other HRUs take the whole area keeps the least
// fraction, and its shares of the subbasin's values with it.
TEST_F(ResetLu, FractionsBelowTheFloorTakeIt) {
  for (const char* low : {"-0.2", "1.0e-9", "0", "1.0e-7"}) {
    SCOPED_TRACE(low);
    set_watershed();
    apply(1, "lu1.dat", land_use({low, "1.0", "1.0"}));
    EXPECT_EQ(HRU_FR(1), 1.0e-7f);
    EXPECT_FLOAT_EQ(HRU_KM(1), 100.0f * 1.0e-7f);
    EXPECT_EQ(WUPND(5, 1), 2.0f * 1.0e-7f);
    EXPECT_FLOAT_EQ(PND_PVOL(1), 8000.0f * 1.0e-7f);
  }
}

// The new fractions of a subbasin's HRUs add up to 1 within 0.01: a table
// that loses or makes land is refused naming the file, the subbasin and the
// sum, and changes nothing.
TEST_F(ResetLu, SubbasinFractionsThatDoNotAddUpToOne) {
  struct Case {
    std::vector<std::string> fractions;
    std::vector<std::string> needles;
  };
  const std::vector<Case> cases = {
      {{"0.4", "0.7", "1.0"}, {"lu.dat, line 2", "subbasin 1", "add up to 1.1000"}},
      {{"0.3", "0.3", "1.0"}, {"lu.dat, line 2", "subbasin 1", "add up to 0.6000"}},
      {{"0.4", "0.6", "0.98"}, {"lu.dat, line 4", "subbasin 2", "add up to 0.9800"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.needles.back());
    const std::string msg = fatal_of(land_use(c.fractions));
    for (const std::string& n : c.needles) EXPECT_NE(msg.find(n), std::string::npos) << msg;
    EXPECT_FLOAT_EQ(HRU_FR(1), 0.4f);
    EXPECT_FLOAT_EQ(HRU_FR(3), 1.0f);
  }
  // Sums within 0.01 of 1 are taken.
  apply(1, "lu1.dat", land_use({"0.405", "0.6", "0.991"}));
  EXPECT_FLOAT_EQ(HRU_FR(1), 0.405f);
  EXPECT_FLOAT_EQ(HRU_FR(3), 0.991f);
}

TEST_F(ResetLu, BadLandUseFilesEndTheRunAndChangeNothing) {
  struct Case {
    const char* what;
    std::string text;
    std::vector<std::string> needles;
  };
  const std::vector<Case> cases = {
      {"empty file", "", {"lu.dat", "empty"}},
      {"ends before the last HRU", land_use({"0.5", "0.5"}), {"lu.dat", "HRU 3", "line 4"}},
      {"title only", "new land use\n", {"lu.dat", "HRU 1"}},
      {"a line with one number", land_use({"0.5", "", "1.0"}), {"lu.dat", "HRU 2", "line 3"}},
      {"a fraction that is not a number", land_use({"0.5", "half", "1.0"}),
       {"lu.dat", "HRU 2", "line 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string msg = fatal_of(c.text);
    for (const std::string& n : c.needles) EXPECT_NE(msg.find(n), std::string::npos) << msg;
    EXPECT_FLOAT_EQ(HRU_FR(1), 0.4f);
    EXPECT_FLOAT_EQ(HRU_FR(2), 0.6f);
    EXPECT_FLOAT_EQ(WUPND(5, 1), 0.8f);
  }
  // A missing file is refused at the line of the table that names it.
  FNAME(1) = "gone.dat";
  LUP_LINE(1) = 4;
  LU_UPDATE_NEXT = 1;
  const std::string msg = okav_test::fatal_of([] { RESETLU(); });
  EXPECT_NE(msg.find("gone.dat"), std::string::npos) << msg;
  EXPECT_NE(msg.find("lup.dat, line 4"), std::string::npos) << msg;
}

// The day loop applies the table's updates on their dates: one in the run's
// first year, one in the next.
class ResetLuInRun : public okav_test::DriverTest {
 protected:
  void TearDown() override {
    io::close_input_units();
    scratch_.reset();
    DriverTest::TearDown();
  }
  std::optional<okav_test::ScratchDir> scratch_;
};

TEST_F(ResetLuInRun, UpdatesFromTheTableApplyOnTheirDays) {
  scratch_.emplace("resetlu_run");
  scratch_->enter();
  set_watershed();
  std::ofstream("lup.dat") << "    1    1    5 2001 lu2001.dat\n"
                              "    2    2   10 2002 lu2002.dat\n";
  std::ofstream("lu2001.dat") << land_use({"0.5", "0.5", "1.0"});
  std::ofstream("lu2002.dat") << land_use({"0.2", "0.8", "1.0"});
  set_run(2, 2001, 1, 365);  // file.cio is read before the table
  io::LUP_FILE.open("lup.dat");
  READLUP();
  testing::internal::CaptureStdout();
  SIMULATE();
  testing::internal::GetCapturedStdout();
  const auto lu = okav_test::steps_named("RESETLU");
  ASSERT_EQ(lu.size(), 2u);
  EXPECT_EQ(lu[0].year, 2001);
  EXPECT_EQ(lu[0].day, 5);
  EXPECT_EQ(lu[1].year, 2002);
  EXPECT_EQ(lu[1].day, 41);
  EXPECT_EQ(LU_UPDATE_NEXT, 3);
  EXPECT_FLOAT_EQ(HRU_FR(1), 0.2f);
  EXPECT_FLOAT_EQ(HRU_KM(2), 80.0f);
  EXPECT_EQ(WUPND(5, 1), 2.0f * 0.2f);
}

// The sample watershed's update: its land-use file gives every one of the
// twelve HRUs a fraction, those of each subbasin adding up to 1.
TEST_F(ResetLu, SampleWatershedUpdate) {
  reset_state();
  okav_test::allocate_state({.hru = 12, .subbasin = 3});
  for (const char* f : {"lup.dat", "lu2002.dat"}) fs::copy_file(fs::path(OKAV_EXAMPLES) / f, f);
  CUR_YEAR = 2001;  // the sample's years
  YEARS_TOTAL = 3;
  io::LUP_FILE.open("lup.dat");
  READLUP();
  const int counts[] = {5, 4, 3};
  int j = 0;
  for (int s = 1; s <= 3; ++s) {
    SUB_KM(s) = 10.0f;
    for (int k = 0; k < counts[s - 1]; ++k) HRU_SUB(++j) = s;
  }
  HRU_COUNT = 12;
  WATERSHED_KM2 = 30.0f;
  LU_UPDATE_NEXT = 1;
  RESETLU();
  float sum[4] = {};
  for (int h = 1; h <= 12; ++h) sum[HRU_SUB(h)] += HRU_FR(h);
  for (int s = 1; s <= 3; ++s) EXPECT_NEAR(sum[s], 1.0f, 1.0e-6f) << s;
  EXPECT_FLOAT_EQ(HRU_FR(2), 0.30f);
  EXPECT_FLOAT_EQ(HRU_FR(3), 0.15f);
}

}  // namespace
