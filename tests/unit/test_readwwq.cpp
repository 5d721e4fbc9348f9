// Watershed water-quality file: defaults, the short and absent file, unit
// conversion of the light half-saturation and the sub-daily rate scaling.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/fatal.hpp"
#include "input/basin_inputs.hpp"
#include "io/units.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;
namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(OKAV_TEST_DATA) / "basin";

struct Wwq {
  int growth_option;
  float chla_ratio, n_frac, p_frac, o2_prod, o2_resp, nh3_o2, no2_o2, growth_max, resp_rate,
      par_frac, light_sat, n_halfsat, p_halfsat, ext_base, ext_linear, ext_nonlinear, nh3_pref,
      sub_chla;
};
const Wwq kDefaults = {2,    50.0f,  0.08f, 0.015f, 1.6f,  2.0f,   3.5f,  1.07f, 2.0f, 2.5f,
                       0.3f, 0.045f, 0.02f, 0.025f, 1.0f, 0.03f, 0.054f, 0.5f, 40.0f};

void expect_values(const Wwq& e) {
  EXPECT_EQ(ALGAE_GROWTH_OPTION, e.growth_option);
  EXPECT_EQ(CHLA_ALGAE_RATIO, e.chla_ratio);
  EXPECT_EQ(ALGAE_N_FRAC, e.n_frac);
  EXPECT_EQ(ALGAE_P_FRAC, e.p_frac);
  EXPECT_EQ(ALGAE_O2_PROD, e.o2_prod);
  EXPECT_EQ(ALGAE_O2_RESP, e.o2_resp);
  EXPECT_EQ(NH3_OX_O2, e.nh3_o2);
  EXPECT_EQ(NO2_OX_O2, e.no2_o2);
  EXPECT_FLOAT_EQ(ALGAE_GROWTH_MAX, e.growth_max);
  EXPECT_FLOAT_EQ(ALGAE_RESP_RATE, e.resp_rate);
  EXPECT_EQ(PAR_FRAC, e.par_frac);
  EXPECT_FLOAT_EQ(ALGAE_LIGHT_SAT, e.light_sat);
  EXPECT_EQ(ALGAE_N_HALFSAT, e.n_halfsat);
  EXPECT_EQ(ALGAE_P_HALFSAT, e.p_halfsat);
  EXPECT_EQ(LIGHT_EXT_BASE, e.ext_base);
  EXPECT_EQ(LIGHT_EXT_LINEAR, e.ext_linear);
  EXPECT_EQ(LIGHT_EXT_NONLINEAR, e.ext_nonlinear);
  EXPECT_EQ(ALGAE_NH3_PREF, e.nh3_pref);
  EXPECT_EQ(SUB_CHLA_COEF, e.sub_chla);
}

class ReadWwq : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    scratch_.emplace("readwwq");
    file_ = *scratch_ / "test.wwq";
  }
  void TearDown() override {
    io::WWQ_FILE.close();
    scratch_.reset();
    reset_state();
  }
  // Opens the file as the basin parameter reader leaves it and reads it.
  void run_file(const fs::path& p) {
    ASSERT_TRUE(io::WWQ_FILE.open(p.string()));
    READWWQ();
    EXPECT_FALSE(io::WWQ_FILE.is_open());
  }
  void run_lines(const std::vector<std::string>& lines) {
    {
      std::ofstream out(file_, std::ios::binary);
      for (const auto& l : lines) out << l << '\n';
    }
    run_file(file_);
  }
  std::optional<okav_test::ScratchDir> scratch_;
  fs::path file_;
};

TEST_F(ReadWwq, AbsentFileGivesEveryDefault) {
  for (int option : {0, 1, 2}) {
    reset_state();
    TIME_STEP_OPTION = option;
    READWWQ();  // the basin file named no existing file: nothing is open
    expect_values(kDefaults);
  }
}

TEST_F(ReadWwq, EmptyFileAndSubdailyRouting) {
  run_lines({});
  expect_values(kDefaults);

  reset_state();
  TIME_STEP_OPTION = 3;
  run_lines({});
  Wwq e = kDefaults;
  e.growth_max = 2.0f / 24.0f;
  e.resp_rate = 2.5f / 24.0f;
  expect_values(e);
  EXPECT_NEAR(ALGAE_GROWTH_MAX, 0.0833f, 5e-5f);
  EXPECT_NEAR(ALGAE_RESP_RATE, 0.1042f, 5e-5f);
}

TEST_F(ReadWwq, ShortFileKeepsItsLinesAndDefaultsTheRest) {
  run_file(kData / "short.wwq");  // ends after line 10
  Wwq e = kDefaults;
  e.growth_option = 3;
  e.chla_ratio = 45.0f;
  e.n_frac = 0.07f;
  e.p_frac = 0.02f;
  e.o2_prod = 1.5f;
  e.o2_resp = 1.8f;
  e.nh3_o2 = 3.2f;
  e.no2_o2 = 1.1f;
  expect_values(e);
}

TEST_F(ReadWwq, RulesOfSingleLines) {
  // line 3 = -1 -> 2; line 14 = 1.5 -> 0.09; line 13 left blank -> default,
  // reading goes on with line 14; line 21 on its own line.
  std::vector<std::string> lines = {"title", "99", "-1"};
  for (int k = 4; k <= 12; ++k) lines.push_back("0");
  lines.push_back("          | left blank");
  lines.push_back("1.5");
  for (int k = 15; k <= 20; ++k) lines.push_back("-5");
  lines.push_back("33.0");
  lines.push_back("77.0");  // beyond line 21: never read
  run_lines(lines);
  Wwq e = kDefaults;
  e.light_sat = 1.5f * 0.001f * 60.0f;
  e.sub_chla = 33.0f;
  expect_values(e);
  EXPECT_NEAR(ALGAE_LIGHT_SAT, 0.09f, 1e-7f);

  reset_state();
  run_lines({"title", "0", "4"});
  EXPECT_EQ(ALGAE_GROWTH_OPTION, 4);  // outside the codes, passed on unchanged

  // A value that is no number ends the run naming the file and its line.
  reset_state();
  lines[12] = "a third";
  set_fatal_throws(true);
  std::string m;
  try {
    run_lines(lines);
  } catch (const FatalError& e) {
    m = e.message;
  }
  set_fatal_throws(false);
  EXPECT_NE(m.find("test.wwq, line 13"), std::string::npos) << m;
  EXPECT_NE(m.find("\"a\""), std::string::npos) << m;
}

}  // namespace
