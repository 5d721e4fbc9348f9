// Stream water-quality file: the defaults of an empty, missing or short
// file, the two default thresholds, the hourly rates of sub-daily routing,
// and a reach read twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "input/input.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "test_channel_support.hpp"

using namespace okav;
using okav::chantest::fatal_message;
using okav::chantest::kReachData;

namespace {

// The 27 values of one reach, in file order.
struct Swq {
  float v[27];
};
Swq values_of(int r) {
  Array1<float>* a[27] = {
      &RS1,       &RS2,       &RS3,         &RS4,        &RS5,        &RS6,       &RS7,
      &RK1,       &RK2,       &RK3,         &RK4,        &RK5,        &RK6,       &BC1,
      &BC2,       &BC3,       &BC4,         &CHPST_REA,  &CHPST_VOL,  &CHPST_KOC, &CHPST_STL,
      &CHPST_RSP, &CHPST_MIX, &SEDPST_CONC, &SEDPST_REA, &SEDPST_BRY, &SEDPST_ACT};
  Swq s{};
  for (int k = 0; k < 27; ++k) s.v[k] = (*a[k])(r);
  return s;
}
const char* const kNames[27] = {
    "RS1",       "RS2",       "RS3",         "RS4",        "RS5",        "RS6",       "RS7",
    "RK1",       "RK2",       "RK3",         "RK4",        "RK5",        "RK6",       "BC1",
    "BC2",       "BC3",       "BC4",         "CHPST_REA",  "CHPST_VOL",  "CHPST_KOC", "CHPST_STL",
    "CHPST_RSP", "CHPST_MIX", "SEDPST_CONC", "SEDPST_REA", "SEDPST_BRY", "SEDPST_ACT"};

const Swq kDefaults = {{1.0f,  0.05f, 0.5f, 0.05f,  0.05f,  0.0f, 0.0f,  1.71f,  1.0f,
                        0.0f,  2.0f,  0.0f, 0.0f,   0.55f,  1.1f, 0.21f, 0.35f,  0.007f,
                        0.01f, 0.0f,  1.0f, 0.002f, 0.001f, 0.0f, 0.05f, 0.002f, 0.03f}};

// The same values with the 13 rate constants per hour.
Swq hourly(Swq s) {
  for (int k : {0, 1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 15, 16}) s.v[k] = s.v[k] / 24.0f;
  return s;
}

void expect_values(int r, const Swq& e) {
  const Swq got = values_of(r);
  for (int k = 0; k < 27; ++k) EXPECT_EQ(got.v[k], e.v[k]) << kNames[k];
}

class ReadSwq : public chantest::ChannelTest {
 protected:
  void SetUp() override {
    ChannelTest::SetUp();
    okav_test::allocate_state({.subbasin = 3, .reach = 3});
  }
  // Opens the file into the unit as the configuration reader does (a file
  // that does not exist leaves it closed) and reads it for reach r.
  void run_file(const std::string& path, int r = 3) {
    CUR_REACH = r;
    io::SWQ_FILE.open(path);
    READSWQ();
    EXPECT_FALSE(io::SWQ_FILE.is_open());
  }
};

TEST_F(ReadSwq, EmptyAndMissingFilesGiveTheDefaults) {
  for (int option : {0, 3}) {
    SCOPED_TRACE("TIME_STEP_OPTION " + std::to_string(option));
    TIME_STEP_OPTION = option;
    run_file((kReachData / "empty.swq").string(), 2);
    run_file("nosuch.swq", 3);
    const Swq e = option == 3 ? hourly(kDefaults) : kDefaults;
    expect_values(2, e);
    expect_values(3, e);
    EXPECT_FALSE(std::filesystem::exists("nosuch.swq"));
    // Reach 1 is not touched.
    EXPECT_EQ(RS1(1), 0.0f);
    EXPECT_EQ(SEDPST_ACT(1), 0.0f);
  }
  // The worked hourly values.
  EXPECT_NEAR(RS1(3), 0.0416667f, 1e-7f);
  EXPECT_NEAR(RK1(3), 0.07125f, 1e-7f);
  EXPECT_NEAR(RK4(3), 0.0833333f, 1e-7f);
  EXPECT_NEAR(BC1(3), 0.0229167f, 1e-7f);
  EXPECT_EQ(RK3(3), 0.0f);
  EXPECT_EQ(CHPST_REA(3), 0.007f);
}

TEST_F(ReadSwq, ShortFileKeepsWhatItGives) {
  run_file((kReachData / "short.swq").string());
  Swq e = kDefaults;
  e.v[0] = 0.8f;        // RS1
  e.v[3] = 0.0000005f;  // RS4: only the pesticide values use the 1e-6 threshold
  e.v[4] = 0.07f;       // RS5
  e.v[5] = 9.0f;        // RS6, RS7 kept for the reach
  e.v[6] = 9.0f;
  e.v[7] = 2.0f;  // RK1
  e.v[8] = 0.2f;  // RK2, followed by a description
  expect_values(3, e);
}

TEST_F(ReadSwq, FullFileDailyAndSubDaily) {
  Swq e = {{0.8f,  0.04f, 0.4f, 0.06f,  0.07f,  1.0f,  1.0f,  2.0f,   2.5f,
            -0.2f, 1.5f,  1.0f, 1.0f,   0.55f,  1.1f,  0.3f,  0.4f,   0.007f,
            0.02f, 0.0f,  0.9f, 0.004f, 0.003f, 25.0f, 0.06f, 0.005f, 0.03f}};
  run_file((kReachData / "full.swq").string());
  expect_values(3, e);
  TIME_STEP_OPTION = 3;
  run_file((kReachData / "full.swq").string());
  expect_values(3, hourly(e));
  EXPECT_FLOAT_EQ(RK3(3), -0.2f / 24.0f);
}

TEST_F(ReadSwq, ReachReadTwiceIsConvertedOnce) {
  TIME_STEP_OPTION = 3;
  run_file((kReachData / "full.swq").string());
  run_file((kReachData / "short.swq").string());
  // RK4 is not in the short file: the default, once per hour, not the first
  // file's value divided again.
  EXPECT_EQ(RK4(3), 2.0f / 24.0f);
  EXPECT_EQ(RK3(3), 0.0f);
  EXPECT_EQ(SEDPST_CONC(3), 0.0f);
  EXPECT_EQ(RS1(3), 0.8f / 24.0f);
}

TEST_F(ReadSwq, ReachBeyondTheTables) {
  const std::string m = fatal_message([this] { run_file("nosuch.swq", 5); });
  EXPECT_NE(m.find("nosuch.swq): id 5 lies outside the table"), std::string::npos) << m;
  EXPECT_NE(m.find("item first number"), std::string::npos) << m;
}

}  // namespace
