// Pesticide on the HRU: single applications (incorporated or sprayed),
// continuous applications, and burning of the plant cover.
#include <cfenv>
#include <fstream>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// HRU 1 with four layers (bottoms 10, 300, 600, 1000 mm); pesticide 2 of the
// database is the first in use and reaches the field at 0.8 of its amount.
struct Pesticide : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 1, .layer = 4, .pest_use = 2, .pest_db = 3});
    CUR_HRU = 1;
    SOL_NLY(1) = 4;
    const float z[] = {10.0f, 300.0f, 600.0f, 1000.0f};
    for (int l = 1; l <= 4; ++l) SOL_Z(l, 1) = z[l - 1];
    NOPE(2) = 1;
    NPNO(1) = 2;
    PEST_USED_COUNT = 1;
    AP_EF(2) = 0.8f;
    HRU_DAFR(1) = 0.25f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    io::MGT_OUT_FILE.close();
    reset_state();
  }
  static float soil_total() {
    float s = 0.0f;
    for (int l = 1; l <= 4; ++l) s += SOL_PST(1, 1, l);
    return s;
  }
  static void clear_pools() {
    PLT_PST(1, 1) = 0.0f;
    for (int l = 1; l <= 4; ++l) SOL_PST(1, 1, l) = 0.0f;
    WSHD_PSTAP(1) = 0.0f;
  }
};

}  // namespace

TEST_F(Pesticide, FoliageFractionOfTheLeafArea) {
  const struct {
    float lai, fraction;
  } cases[] = {{0.0f, 0.0f},      {0.5f, 0.0260f}, {1.0f, 0.1623f}, {1.5f, 0.4737f},
               {2.0f, 0.7853f},   {3.0f, 0.9479f}, {4.0f, 0.9502f}, {8.0f, 0.9502f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lai);
    EXPECT_NEAR(pesticide_foliage_fraction(c.lai), c.fraction, 5e-5f);
  }
  EXPECT_EQ(pesticide_foliage_fraction(0.0f), 0.0f);  // the small negative value floored
  EXPECT_LT(pesticide_foliage_fraction(50.0f), 0.9502f);
}

// Where the dose goes: the layer that holds the depth (top included, bottom
// not), the deepest layer at or below the profile's bottom, or the foliage
// and the surface layer when sprayed.  What is applied is what the pools
// gain, and the watershed total counts it once the warm-up years are over.
TEST_F(Pesticide, ApplicationGoesIntoOnePoolAndIsCounted) {
  const struct {
    float depth, lai;
    int layer;           // 0: sprayed
    float foliage_share;
  } cases[] = {
      {0.0f, 0.0f, 0, 0.0f},     {0.0f, 4.0f, 0, 0.9502f}, {-3.0f, 3.0f, 0, 0.9479f},
      {1e-6f, 4.0f, 0, 0.9502f}, {2e-6f, 4.0f, 1, 0.0f},   {5.0f, 4.0f, 1, 0.0f},
      {10.0f, 0.0f, 2, 0.0f},    {300.0f, 0.0f, 3, 0.0f},  {450.0f, 0.0f, 3, 0.0f},
      {999.0f, 0.0f, 4, 0.0f},   {1000.0f, 0.0f, 4, 0.0f}, {1500.0f, 0.0f, 4, 0.0f},
  };
  OP_PEST_ID = 2;
  OP_PEST_KG = 2.5f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.depth);
    clear_pools();
    SOL_PST(1, 1, 2) = 0.5f;  // what the layer held before
    OP_PEST_DEPTH = c.depth;
    LAIDAY(1) = c.lai;
    APPLY();
    const float applied = 2.5f * 0.8f;
    EXPECT_FLOAT_EQ(PLT_PST(1, 1) + soil_total() - 0.5f, applied);
    if (c.layer == 0) {
      EXPECT_NEAR(PLT_PST(1, 1), c.foliage_share * applied, 1e-4f);
      EXPECT_FLOAT_EQ(PLT_PST(1, 1) + SOL_PST(1, 1, 1), applied);
    } else {
      EXPECT_EQ(PLT_PST(1, 1), 0.0f);
      const float before = c.layer == 2 ? 0.5f : 0.0f;
      EXPECT_FLOAT_EQ(SOL_PST(1, 1, c.layer), before + applied);
    }
    EXPECT_EQ(WSHD_PSTAP(1), applied * 0.25f);
  }
  // In a warm-up year the pools gain, the watershed total does not.
  clear_pools();
  YEAR_INDEX = 1;
  OP_PEST_DEPTH = 0.0f;
  APPLY();
  EXPECT_FLOAT_EQ(PLT_PST(1, 1) + soil_total(), 2.0f);
  EXPECT_EQ(WSHD_PSTAP(1), 0.0f);
}

// Doses of a continuous period: its first step applies, then every
// interval's day up to its length; a period with no length or no interval
// that could end it ends with its first dose.
TEST_F(Pesticide, ContinuousApplicationDoses) {
  const struct {
    int interval, length;
    std::vector<int> dose_days;
  } cases[] = {
      {3, 10, {1, 4, 7, 10}}, {3, 9, {1, 4, 7}}, {1, 5, {1, 2, 3, 4, 5}}, {5, 12, {1, 6, 11}},
      {0, 10, {1}},           {-2, 4, {1}},      {2, 0, {1}},             {1, -1, {1}},
  };
  LAIDAY(1) = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.interval) + " " + std::to_string(c.length));
    clear_pools();
    // What the code-15 operation leaves.
    CPST_ID(1) = 2.0f;
    CPST_KG(1) = 0.5f;
    IPST_FREQ(1) = c.interval;
    PEST_DAYS(1) = c.length;
    ICPST(1) = 1;
    NDCPST(1) = 0;
    IDAY_PEST(1) = c.interval;
    std::vector<int> doses;
    for (int day = 1; day <= 40 && ICPST(1) == 1; ++day) {
      const float before = SOL_PST(1, 1, 1);
      NDCPST(1) += 1;
      CONAPPLY();
      if (SOL_PST(1, 1, 1) > before) doses.push_back(day);
    }
    EXPECT_EQ(doses, c.dose_days);
    EXPECT_EQ(ICPST(1), 0);
    EXPECT_EQ(NDCPST(1), 0);
    EXPECT_EQ(IDAY_PEST(1), 0);
    const float applied = 0.5f * 0.8f * static_cast<float>(c.dose_days.size());
    EXPECT_FLOAT_EQ(SOL_PST(1, 1, 1), applied);
    EXPECT_FLOAT_EQ(WSHD_PSTAP(1), applied * 0.25f);
  }
}

// The dose's log line: its columns stand three to the right of the other
// operations' lines, with the amount before the efficiency and no name.
TEST_F(Pesticide, ContinuousDoseLogLine) {
  okav_test::ScratchDir dir("conapply");
  dir.enter();
  ASSERT_TRUE(io::MGT_OUT_FILE.open("output.mgt"));
  MGT_OUTPUT_FLAG = 1;
  SUBNUM(1) = "00012";
  HRUNO(1) = "0007";
  CUR_YEAR = 2004;
  CUR_MONTH = 7;
  CALENDAR_DAY = 190;
  PHUBASE(1) = 0.5f;
  PHUACC(1) = 0.25f;
  SOL_SW(1) = 88.5f;
  BIO_MS(1) = 1234.5f;
  SOL_RSD(1, 1) = 10000000.0f;  // too wide for its field
  SOL_SUMNO3(1) = 20.0f;
  SOL_SUMSOLP(1) = 3.75f;
  LAIDAY(1) = 2.0f;
  CPST_ID(1) = 2.0f;
  CPST_KG(1) = 0.45f;
  IPST_FREQ(1) = 2;
  PEST_DAYS(1) = 3;
  ICPST(1) = 1;
  IDAY_PEST(1) = 2;
  NDCPST(1) = 1;
  CONAPPLY();  // a dose
  NDCPST(1) = 2;
  CONAPPLY();  // none
  io::MGT_OUT_FILE.close();
  std::ifstream in("output.mgt");
  std::vector<std::string> lines;
  for (std::string s; std::getline(in, s);) lines.push_back(s);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "00012    0007  2004     7   190" + std::string(21, ' ') + "CONT PEST"
                      "      0.50      0.25     88.50   1234.50**********     20.00      3.75"
                      "                          0.45");
  EXPECT_EQ(lines[0].size(), 161u);
}

TEST_F(Pesticide, BurningKeepsItsShareAndTheFieldsPhosphorus) {
  const struct {
    int carbon_option;
    float keep;
  } cases[] = {{2, 0.25f}, {0, 0.25f}, {2, 1.0f}, {2, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.carbon_option) + " " + std::to_string(c.keep));
    CARBON_OPTION = c.carbon_option;
    OP_BURN_FRAC = c.keep;
    BIO_MS(1) = 4000.0f;
    PLANTN(1) = 60.0f;
    PLANTP(1) = 8.0f;
    SOL_ORGP(1, 1) = 1.0f;
    SOL_FOP(1, 1) = 2.0f;
    SOL_RSD(1, 1) = 2000.0f;
    SOL_FON(1, 1) = 20.0f;
    SOL_AORGN(1, 1) = 40.0f;
    SOL_ORGN(1, 1) = 80.0f;
    SOL_LM(1, 1) = 100.0f;
    SOL_LSL(1, 1) = 30.0f;
    SOL_ORGN(2, 1) = 500.0f;
    EMITC_D(1) = 0.0f;
    LAIDAY(1) = 2.0f;
    BURNOP();
    const float f = c.keep;
    EXPECT_EQ(BIO_MS(1), 4000.0f * f);
    EXPECT_EQ(PLANTN(1), 60.0f * f);
    EXPECT_EQ(PLANTP(1), 8.0f * f);
    EXPECT_EQ(SOL_ORGP(1, 1), 1.0f + 8.0f * (1.0f - f));
    EXPECT_EQ(PLANTP(1) + SOL_ORGP(1, 1) + SOL_FOP(1, 1), 11.0f);  // phosphorus stays
    EXPECT_EQ(SOL_RSD(1, 1), 2000.0f * f);
    EXPECT_EQ(SOL_FON(1, 1), 20.0f * f);
    EXPECT_EQ(SOL_AORGN(1, 1), 40.0f * f);
    EXPECT_EQ(SOL_ORGN(1, 1), 80.0f * f);
    EXPECT_EQ(SOL_ORGN(2, 1), 500.0f);
    EXPECT_EQ(LAIDAY(1), 2.0f);
    const bool litter = c.carbon_option == 2;
    EXPECT_EQ(SOL_LM(1, 1), litter ? 100.0f * f : 100.0f);
    EXPECT_EQ(SOL_LSL(1, 1), litter ? 30.0f * f : 30.0f);
    EXPECT_EQ(EMITC_D(1), litter ? 6000.0f * (1.0f - f) : 0.0f);
  }
}
