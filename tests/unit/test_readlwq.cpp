// Lake water-quality file and the lake defaults: the worked conversions, the
// empty, missing and short files, the bed pesticide formed with the default
// active depth, a lake read twice, and the sample watershed's reservoir.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_channel_support.hpp"

using namespace okav;
using okav::chantest::fatal_message;
using okav::chantest::kReservoirData;

namespace {

class ReadLwq : public chantest::ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    okav_test::allocate_state({.reservoir = 2});
    // The reservoir as its reservoir file leaves it: 2e6 m3.
    for (int r = 1; r <= 2; ++r) {
      RES_VOL(r) = 2.0e6f;
      BR1(r) = 0.001f;
      BR2(r) = 0.9f;
    }
  }
  // The lake file's reading (when `path` is given) and the defaults, as the
  // configuration reader runs them for reservoir r.
  void run(const std::string& path, int r = 2) {
    DAY_OF_YEAR = r;
    if (!path.empty()) {
      io::LWQ_FILE.open(path);
      READLWQ();
      EXPECT_FALSE(io::LWQ_FILE.is_open());
    }
    LWQDEF();
  }
  static float area(int r) { return BR1(r) * std::pow(RES_VOL(r), BR2(r)); }
};

TEST_F(ReadLwq, WorkedConversions) {
  run((kReservoirData / "worked.lwq").string());
  const int r = 2;
  EXPECT_EQ(IRES1(r), 5);
  EXPECT_EQ(IRES2(r), 10);
  EXPECT_FLOAT_EQ(PSETLR(1, r), 0.1f);
  EXPECT_FLOAT_EQ(PSETLR(2, r), 0.05f);
  EXPECT_FLOAT_EQ(NSETLR(1, r), 0.02f);
  EXPECT_FLOAT_EQ(NSETLR(2, r), 0.01f);
  EXPECT_EQ(CHLAR(r), 1.0f);
  EXPECT_EQ(SECCIR(r), 0.000002f);
  EXPECT_FLOAT_EQ(RES_NO3(r), 5000.0f);
  EXPECT_FLOAT_EQ(RES_ORGP(r), 200.0f);
  EXPECT_FLOAT_EQ(RES_SOLP(r), 400.0f);
  EXPECT_FLOAT_EQ(RES_ORGN(r), 600.0f);
  EXPECT_FLOAT_EQ(RES_NH3(r), 800.0f);
  EXPECT_FLOAT_EQ(RES_NO2(r), 100.0f);
  EXPECT_EQ(LKPST_CONC(r), 4.0f);
  EXPECT_EQ(LKPST_REA(r), 0.007f);
  EXPECT_EQ(LKPST_KOC(r), 0.0f);
  EXPECT_EQ(LKPST_MIX(r), 0.002f);
  EXPECT_EQ(LKSPST_ACT(r), 0.05f);
  EXPECT_FLOAT_EQ(LKPST_MASS(r), 8.0e6f);
  EXPECT_EQ(LKSPST_MASS(r), 10.0f * 0.05f * area(r) * 10000.0f);
  // The other reservoir is untouched.
  EXPECT_EQ(IRES1(1), 0);
  EXPECT_EQ(RES_NO3(1), 0.0f);
  EXPECT_EQ(CHLAR(1), 0.0f);
}

TEST_F(ReadLwq, EmptyOrMissingFileEqualsNoFile) {
  run((kReservoirData / "empty.lwq").string(), 1);
  run("", 2);
  for (int r = 1; r <= 2; ++r) {
    SCOPED_TRACE("reservoir " + std::to_string(r));
    EXPECT_EQ(IRES1(r), 0);
    EXPECT_EQ(IRES2(r), 0);
    EXPECT_EQ(PSETLR(1, r), 0.0f);
    EXPECT_EQ(NSETLR(2, r), 0.0f);
    EXPECT_EQ(CHLAR(r), 1.0f);
    EXPECT_EQ(SECCIR(r), 1.0f);
    const float defaults[] = {0.0f,   0.007f, 0.01f, 0.0f,   1.0f, 0.002f,
                              0.001f, 0.0f,   0.05f, 0.002f, 0.03f};
    const float got[] = {LKPST_CONC(r), LKPST_REA(r),  LKPST_VOL(r), LKPST_KOC(r),
                         LKPST_STL(r),  LKPST_RSP(r),  LKPST_MIX(r), LKSPST_CONC(r),
                         LKSPST_REA(r), LKSPST_BRY(r), LKSPST_ACT(r)};
    for (int k = 0; k < 11; ++k) EXPECT_EQ(got[k], defaults[k]) << "parameter " << k + 3;
    EXPECT_EQ(RES_NO3(r), 0.0f);
    EXPECT_EQ(LKPST_MASS(r), 0.0f);
    EXPECT_EQ(LKSPST_MASS(r), 0.0f);
  }
  // A lake file name that names no file: the defaults, and no file is made.
  run("nosuch.lwq", 2);
  EXPECT_EQ(LKSPST_ACT(2), 0.03f);
  EXPECT_FALSE(std::filesystem::exists("nosuch.lwq"));
}

TEST_F(ReadLwq, ShortFiles) {
  // Ends after line 25 with a bed concentration of 10: the bed pesticide is
  // formed with the default active depth of 0.03 m.
  std::vector<std::string> l = {"Lake", "Heading", "0", "0", "0", "0", "0", "0",        "0",
                                "0",    "0",       "0", "0", "0", "0", "0", "Pesticide"};
  l.insert(l.end(), {"0", "0", "0", "0", "0", "0", "0", "10"});
  ASSERT_EQ(l.size(), 25u);
  write("short.lwq", l);
  run("short.lwq");
  EXPECT_EQ(LKSPST_CONC(2), 10.0f);
  EXPECT_EQ(LKSPST_ACT(2), 0.03f);
  EXPECT_EQ(LKSPST_MASS(2), 10.0f * 0.03f * area(2) * 10000.0f);
  EXPECT_GT(LKSPST_MASS(2), 0.0f);

  // Ends after line 10: no nutrients, the pesticide defaults.
  l.resize(10);
  l[4] = "73";  // PSETLR(1)
  write("short.lwq", l);
  run("short.lwq", 1);
  EXPECT_FLOAT_EQ(PSETLR(1, 1), 0.2f);
  EXPECT_EQ(RES_NO3(1), 0.0f);
  EXPECT_EQ(RES_ORGN(1), 0.0f);
  EXPECT_EQ(LKPST_STL(1), 1.0f);
  EXPECT_EQ(LKSPST_MASS(1), 0.0f);
}

TEST_F(ReadLwq, NegativeConcentrationGivesNoNegativeMass) {
  std::vector<std::string> l(28, "0");
  l[16] = "Pesticide";
  l[17] = "-5";   // LKPST_CONC
  l[24] = "-10";  // LKSPST_CONC
  write("neg.lwq", l);
  run("neg.lwq");
  EXPECT_EQ(LKPST_CONC(2), 0.0f);
  EXPECT_EQ(LKPST_MASS(2), 0.0f);
  EXPECT_EQ(LKSPST_MASS(2), 0.0f);
}

TEST_F(ReadLwq, LakeWithoutWaterHasNoArea) {
  // A reservoir file giving a negative initial volume: no surface area (the
  // power of a negative volume would be an invalid operation) and no bed
  // pesticide, with the run's floating-point traps on.
  RES_VOL(2) = -5.0f;
  std::vector<std::string> l(28, "0");
  l[16] = "Pesticide";
  l[24] = "10";  // LKSPST_CONC
  write("dry.lwq", l);
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  run("dry.lwq");
  fedisableexcept(FE_ALL_EXCEPT);
  EXPECT_EQ(LKSPST_MASS(2), 0.0f);
}

TEST_F(ReadLwq, LakeReadTwiceIsConvertedOnce) {
  run((kReservoirData / "worked.lwq").string());
  write("four.lwq", {"Lake", "Heading", "6", "9"});
  run("four.lwq");
  EXPECT_EQ(IRES1(2), 6);
  EXPECT_EQ(PSETLR(1, 2), 0.0f);
  EXPECT_EQ(RES_NO3(2), 0.0f);
  EXPECT_EQ(LKPST_MASS(2), 0.0f);
  EXPECT_EQ(LKPST_REA(2), 0.007f);
}

TEST_F(ReadLwq, ReservoirBeyondTheTables) {
  write("test.lwq", {"Lake"});
  const std::string m = fatal_message([this] { run("test.lwq", 3); });
  EXPECT_NE(m.find("input file test.lwq, item first number (lake water-quality file test.lwq): "
                   "id 3 lies outside the table"),
            std::string::npos)
      << m;
}

// The sample watershed's reservoir and lake files, read as the reservoir
// command hands them over.
TEST_F(ReadLwq, SampleWatershedReservoir) {
  const std::filesystem::path ex(OKAV_EXAMPLES);
  copy(ex / "res1.res");
  copy(ex / "res1.lwq");
  reset_state();
  okav_test::allocate_state({.reservoir = 1});
  YEARS_TOTAL = 3;
  DAY_OF_YEAR = 1;
  ASSERT_TRUE(io::RES_FILE.open("res1.res"));
  READRES();
  ASSERT_TRUE(io::LWQ_FILE.open("res1.lwq"));
  READLWQ();
  LWQDEF();
  EXPECT_EQ(RES_SUB(1), 3);
  EXPECT_EQ(IYRES(1), 2001);
  EXPECT_EQ(IRESCO(1), 0);
  EXPECT_EQ(RES_PVOL(1), 80.0e4f);
  EXPECT_EQ(RES_EVOL(1), 120.0e4f);
  EXPECT_EQ(RES_VOL(1), 70.0e4f);
  EXPECT_EQ(RES_RR(1), 0.8f * 86400.0f);
  EXPECT_FLOAT_EQ(WURESN(6, 1), 200.0f);
  EXPECT_LT(BR2(1), 0.9f);
  EXPECT_GT(BR2(1), 0.0f);
  // The relation's coefficient is the area-to-volume quotient raised to the
  // power, so at the emergency volume it gives the emergency area raised to
  // the power (the form the stored reservoirs are calibrated on).
  EXPECT_NEAR(BR2(1), std::log10(60.0f / 45.0f) / std::log10(120.0f / 80.0f), 1e-5f);
  EXPECT_NEAR(BR1(1) * std::pow(RES_EVOL(1), BR2(1)), std::pow(60.0f, BR2(1)), 1e-3f);
  EXPECT_FLOAT_EQ(RES_NO3(1), 1.2f * 70.0e4f / 1000.0f);
  EXPECT_FLOAT_EQ(PSETLR(1, 1), 10.0f / 365.0f);
  EXPECT_EQ(IRES2(1), 10);
  EXPECT_FLOAT_EQ(WSHD_RES_SED_INIT, 35.0f);
}

}  // namespace
