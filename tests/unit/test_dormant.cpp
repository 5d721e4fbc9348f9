// Dormancy of the plant and its lines in the management log.
#include <fstream>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/management/mgt_log.hpp"
#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;
using okav_test::ScratchDir;

namespace {
// A plant on a short day (11 h against a shortest day of 10 h and a margin
// of 1.5 h), the management log open in a scratch directory.
struct Dormancy : PlantDay {
  ScratchDir dir{"dormant"};
  void SetUp() override {
    PlantDay::SetUp();
    dir.enter();
    io::MGT_OUT_FILE.open("output.mgt");
    MGT_OUTPUT_FLAG = 1;
    SUBNUM(1) = "00001";
    HRUNO(1) = "0001";
    CUR_YEAR = 2001;
    CUR_MONTH = 10;
    CALENDAR_DAY = 290;
    CPNM(1) = "ALFA";
    DAYLMN(1) = 10.0f;
    DORMHR(1) = 1.5f;
    DAYL(1) = 11.0f;
    BIO_MS(1) = 2000.0f;
    PLANTN(1) = 40.0f;
    PLANTP(1) = 4.0f;
    PHUACC(1) = 0.5f;
    STRSW(1) = 0.4f;
    SOL_RSD(1, 1) = 100.0f;
    SOL_NO3(1, 1) = 10.0f;
    SOL_NH3(1, 1) = 2.0f;
    BM_DIEOFF(1) = 0.3f;
    BIO_LEAF(1) = 0.3f;
    ALAI_MIN(1) = 0.75f;
    LAIDAY(1) = 3.0f;
    LAIMXFR(1) = 0.9f;
  }
  void TearDown() override {
    io::MGT_OUT_FILE.close();
    PlantDay::TearDown();
  }
  std::vector<std::string> log_lines() {
    io::MGT_OUT_FILE.flush();
    std::ifstream in("output.mgt");
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);) lines.push_back(s);
    return lines;
  }
};
// The management-log line of the alfalfa's start of dormancy on day 290:
// heat units 0 after the die-off or the leaf fall.
const std::string kStartDormLine =
    "00001 0001  2001    10   290           ALFA     START-DORM      0.00      0.00"
    "      0.00   1400.00    700.00      0.00      0.00";

}  // namespace

TEST_F(Dormancy, ClassActionsOnAShortDay) {
  struct Case {
    int idc;
    float phuacc;
    int idorm;   // flag after the call
    float bio;   // biomass after the call
    bool line;   // a start-of-dormancy line
  } cases[] = {
      {1, 0.5f, 0, 2000.0f, false}, {4, 0.5f, 0, 2000.0f, false}, {2, 0.5f, 1, 2000.0f, true},
      {5, 0.5f, 1, 2000.0f, true},  {2, 0.75f, 0, 2000.0f, true}, {3, 0.5f, 1, 1400.0f, true},
      {6, 0.5f, 1, 1400.0f, true},  {7, 0.5f, 1, 1400.0f, true},  {8, 0.5f, 0, 2000.0f, true},
      {0, 0.5f, 0, 2000.0f, true},
  };
  std::size_t written = 0;
  for (const Case& c : cases) {
    IDC(1) = c.idc;
    IDORM(1) = 0;
    BIO_MS(1) = 2000.0f;
    PHUACC(1) = c.phuacc;
    DORMANT();
    EXPECT_EQ(IDORM(1), c.idorm) << c.idc;
    EXPECT_FLOAT_EQ(BIO_MS(1), c.bio) << c.idc;
    if (c.line) ++written;
    EXPECT_EQ(log_lines().size(), written) << c.idc;
  }
}

TEST_F(Dormancy, StartTestIsStrictAndTheEndTestIncludesEquality) {
  IDC(1) = 2;
  DAYL(1) = 11.5f;  // 11.5 - 1.5 = 10: not shorter than the shortest day
  DORMANT();
  EXPECT_EQ(IDORM(1), 0);
  EXPECT_TRUE(log_lines().empty());

  // Dormant on a day of exactly the threshold: dormancy ends, heat units restart.
  IDORM(1) = 1;
  DORMANT();
  EXPECT_EQ(IDORM(1), 0);
  EXPECT_EQ(PHUACC(1), 0.0f);
  ASSERT_EQ(log_lines().size(), 1u);
  EXPECT_EQ(log_lines()[0].substr(28, 30), "           ALFA       END-DORM");

  // A perennial's heat units stay at the end of dormancy as its start left
  // them; days that stay short change nothing.
  IDC(1) = 6;
  IDORM(1) = 1;
  PHUACC(1) = 0.4f;
  DAYL(1) = 11.0f;
  DORMANT();
  EXPECT_EQ(IDORM(1), 1);
  EXPECT_EQ(BIO_MS(1), 2000.0f);  // no second die-off
  EXPECT_EQ(log_lines().size(), 1u);
  DAYL(1) = 12.0f;
  DORMANT();
  EXPECT_EQ(IDORM(1), 0);
  EXPECT_FLOAT_EQ(PHUACC(1), 0.4f);
}

TEST_F(Dormancy, DieOffToTheSurface) {
  IDC(1) = 3;
  CARBON_OPTION = 0;
  DORMANT();
  EXPECT_FLOAT_EQ(BIO_MS(1), 1400.0f);
  EXPECT_FLOAT_EQ(PLANTN(1), 28.0f);
  EXPECT_FLOAT_EQ(PLANTP(1), 2.8f);
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 700.0f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 12.0f);
  EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 1.2f);
  EXPECT_FLOAT_EQ(BIO_HV(1, 1), 600.0f);
  EXPECT_FLOAT_EQ(BIO_YRMS(1), 0.6f);
  EXPECT_EQ(STRSW(1), 1.0f);
  EXPECT_EQ(SOL_NO3(1, 1), 10.0f);  // the litter pools belong to carbon model 2
  EXPECT_EQ(SOL_LM(1, 1), 0.0f);
  EXPECT_EQ(RSDC_D(1), 0.0f);
  EXPECT_EQ(LAIDAY(1), 3.0f);
  // Its next season starts from nothing, as a tree's does at its leaf fall,
  // and the line shows the state after the die-off.
  EXPECT_EQ(PHUACC(1), 0.0f);
  EXPECT_EQ(LAIMXFR(1), 0.0f);
  const auto lines = log_lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], kStartDormLine);

  // The whole plant dies off with all its nutrients.
  IDORM(1) = 0;
  BM_DIEOFF(1) = 1.0f;
  DORMANT();
  EXPECT_EQ(BIO_MS(1), 0.0f);
  EXPECT_EQ(PLANTN(1), 0.0f);
  EXPECT_EQ(PLANTP(1), 0.0f);
}

TEST_F(Dormancy, DieOffIntoTheLitterOfCarbonModelTwo) {
  IDC(1) = 3;
  CARBON_OPTION = 2;
  DORMANT();
  // 600 kg/ha at half maturity: lignin fraction 0.01, ratio 0.5, metabolic share 0.7.
  EXPECT_NEAR(RSDC_D(1), 252.0f, 1e-3f);
  EXPECT_NEAR(SOL_LM(1, 1), 420.0f, 1e-3f);
  EXPECT_NEAR(SOL_LS(1, 1), 180.0f, 1e-3f);
  EXPECT_NEAR(SOL_LSL(1, 1), 5.9999f, 1e-3f);
  EXPECT_NEAR(SOL_LSC(1, 1), 75.6f, 1e-3f);
  EXPECT_NEAR(SOL_LSLC(1, 1), 2.51996f, 1e-4f);
  EXPECT_NEAR(SOL_LSLNC(1, 1), 75.6f - 2.51996f, 1e-3f);
  EXPECT_NEAR(SOL_LSN(1, 1), 0.504f, 1e-5f);
  EXPECT_NEAR(SOL_LMN(1, 1), 12.096f, 1e-4f);
  EXPECT_NEAR(SOL_LMC(1, 1), 176.4f, 1e-3f);
  EXPECT_FLOAT_EQ(SOL_NO3(1, 1), 9.5f);
  EXPECT_FLOAT_EQ(SOL_NH3(1, 1), 1.9f);
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 700.0f);
  // The dying nitrogen is in the litter: it does not enter the fresh pool too.
  EXPECT_EQ(SOL_FON(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 1.2f);
  // Nitrogen balance: plant loss plus 5 % of the mineral nitrogen.
  EXPECT_NEAR(SOL_LSN(1, 1) + SOL_LMN(1, 1), 12.0f + 0.6f, 1e-4f);
}

TEST_F(Dormancy, NoBiomassUnderCarbonModelTwo) {
  CARBON_OPTION = 2;
  PHUACC(1) = 0.0f;
  DIEOFF_TO_RESIDUE(0.0f, 0.0f, 0.0f, LigninBasis::whole_mass);
  EXPECT_EQ(SOL_LM(1, 1), 0.0f);
  EXPECT_EQ(SOL_LS(1, 1), 0.0f);
  EXPECT_NEAR(SOL_LMN(1, 1), 0.6f, 1e-6f);  // below the structural need of 0
  EXPECT_EQ(SOL_LSN(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(SOL_NO3(1, 1), 9.5f);

  // Litter nitrogen below the structural need: all of it is structural.
  SOL_NO3(1, 1) = 0.0f;
  SOL_NH3(1, 1) = 0.0f;
  SOL_LMN(1, 1) = 0.0f;
  DIEOFF_TO_RESIDUE(1000.0f, 0.0f, 0.0f, LigninBasis::whole_mass);
  EXPECT_EQ(SOL_LSN(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(SOL_LMN(1, 1), 1e-25f);
}

TEST_F(Dormancy, LeafFallOfTrees) {
  IDC(1) = 7;
  CARBON_OPTION = 0;
  PLTFR_N(1) = 0.01f;
  PLTFR_P(1) = 0.001f;
  NCROPS(1, 1) = 2;
  DORMANT();
  EXPECT_EQ(IDORM(1), 1);
  EXPECT_FLOAT_EQ(BIO_MS(1), 1400.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 700.0f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 6.0f);
  EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 0.6f);
  EXPECT_FLOAT_EQ(PLANTN(1), 34.0f);
  EXPECT_FLOAT_EQ(PLANTP(1), 3.4f);
  EXPECT_FLOAT_EQ(BIO_HV(1, 1), 2000.0f);  // the whole standing biomass
  EXPECT_FLOAT_EQ(BIO_YRMS(1), 2.0f);
  EXPECT_EQ(NCROPS(1, 1), 3);
  EXPECT_EQ(STRSW(1), 1.0f);
  EXPECT_EQ(LAIDAY(1), 0.75f);
  EXPECT_EQ(PHUACC(1), 0.0f);
  EXPECT_EQ(LAIMXFR(1), 0.0f);
  // The line shows the state after the leaf fall.
  const auto lines = log_lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], kStartDormLine);
  EXPECT_EQ(lines[0].size(), 128u);
}

TEST_F(Dormancy, LeafFallKeepsPlantNutrientsAtLeastZero) {
  IDC(1) = 7;
  CARBON_OPTION = 0;
  PLTFR_N(1) = 0.1f;   // 60 kg N/ha in the leaves of a plant that holds 40
  PLTFR_P(1) = 0.01f;  // 6 kg P/ha against 4
  DORMANT();
  EXPECT_EQ(PLANTN(1), 0.0f);
  EXPECT_EQ(PLANTP(1), 0.0f);
  // The litter gets what the plant held, no more: nothing is created.
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 40.0f);
  EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 4.0f);

  // Leaves without mass: nothing shed, the season restarts all the same.
  IDORM(1) = 0;
  BIO_LEAF(1) = 0.0f;
  PHUACC(1) = 0.6f;
  DORMANT();
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 700.0f);
  EXPECT_FLOAT_EQ(BIO_MS(1), 1400.0f);
  EXPECT_EQ(PHUACC(1), 0.0f);
}

// Leaf fall moves nitrogen and phosphorus from the plant to the litter (and,
// under carbon model 2, 5 % of the surface layer's mineral nitrogen with
// them): plant and soil together keep what they held, whether the leaves'
// share is below or above what the plant holds.
TEST_F(Dormancy, LeafFallCreatesNoNutrients) {
  struct Case {
    int carbon;
    float n_frac, p_frac;  // 0.01 / 0.001: 6 and 0.6 kg/ha; 0.1 / 0.01: 60 and 6
  };
  for (const Case c : {Case{0, 0.01f, 0.001f}, Case{0, 0.1f, 0.01f}, Case{2, 0.01f, 0.001f},
                       Case{2, 0.1f, 0.01f}}) {
    IDC(1) = 7;
    CARBON_OPTION = c.carbon;
    PLTFR_N(1) = c.n_frac;
    PLTFR_P(1) = c.p_frac;
    auto nitrogen = [] {
      return PLANTN(1) + SOL_FON(1, 1) + SOL_LMN(1, 1) + SOL_LSN(1, 1) + SOL_NO3(1, 1) +
             SOL_NH3(1, 1);
    };
    auto phosphorus = [] { return PLANTP(1) + SOL_FOP(1, 1); };
    const float n0 = nitrogen(), p0 = phosphorus();
    DORMANT();
    EXPECT_NEAR(nitrogen(), n0, 1e-4f) << c.carbon << ' ' << c.n_frac;
    EXPECT_NEAR(phosphorus(), p0, 1e-5f) << c.carbon << ' ' << c.n_frac;
    EXPECT_GE(PLANTN(1), 0.0f);
    EXPECT_GE(PLANTP(1), 0.0f);
    TearDown();  // a fresh plant for the next case
    SetUp();
  }
}

TEST_F(Dormancy, LeafFallLigninOnTheStructuralShare) {
  IDC(1) = 7;
  CARBON_OPTION = 2;
  BIO_MS(1) = 5000.0f;
  PLTFR_N(1) = 0.01f;
  PHUACC(1) = 0.9f;
  DORMANT();
  EXPECT_NEAR(SOL_LSL(1, 1), 46.7346f, 2e-3f);
  EXPECT_NEAR(SOL_LSLC(1, 1), 19.6285f, 1e-3f);
}

TEST_F(Dormancy, NoLogWhenSwitchedOff) {
  MGT_OUTPUT_FLAG = 0;
  IDC(1) = 2;
  DORMANT();
  EXPECT_EQ(IDORM(1), 1);
  EXPECT_TRUE(log_lines().empty());
}

TEST_F(Dormancy, LogLineColumnsAndSlots) {
  PHUBASE(1) = 0.456f;
  PHUACC(1) = 1.2345f;
  SOL_SW(1) = 123.456f;
  BIO_MS(1) = 1.0e7f;  // too wide for F10.2: the same columns in E10.3
  SOL_SUMNO3(1) = -5.5f;
  SOL_SUMSOLP(1) = 7.125f;
  std::string line;
  mgt_log_begin(line, 1, "A-FERTILISER-NAME", " PLANT");
  EXPECT_EQ(line,
            "00001 0001  2001    10   290A-FERTILISER-NA          PLANT      0.46      1.23"
            "    123.46 0.100E+08    100.00     -5.50      7.13");
  mgt_log_slot(line, 3, 12.5f);
  mgt_log_slot(line, 10, 4);
  EXPECT_EQ(line.size(), 225u);
  EXPECT_EQ(line.substr(128, 20), std::string(20, ' '));
  EXPECT_EQ(line.substr(148, 10), "     12.50");
  EXPECT_EQ(line.substr(218), "      4");
}
