// Daily summation of an HRU's day: the HRU monthly sums column by column, the
// pond, wetland and pothole sums, the watershed totals of the day and their
// not-a-number reset, the forecast-period totals, the pesticide loads, the
// warm-up gate, and the sums over a whole run of the sample watershed.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "driver/main.hpp"
#include "land/hru_day.hpp"
#include "land/subbasin_day.hpp"
#include "land/summation/watershed_day_entries.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

// Two HRUs of one subbasin, a quarter and three quarters of the watershed,
// two pesticides in use; a summed year of the first pass outside a forecast.
struct Sumv : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 2, .subbasin = 1, .layer = 4, .pest_use = 2, .plant_db = 1, .pest_db = 2});
    HRU_COUNT = 2;
    SUBBASIN_COUNT = 1;
    for (int j = 1; j <= 2; ++j) HRU_SUB(j) = 1;
    HRU_HA(1) = 2.0f;
    HRU_HA(2) = 10.0f;
    HRU_DAFR(1) = 0.25f;
    HRU_DAFR(2) = 0.75f;
    PEST_USED_COUNT = 2;
    YEAR_INDEX = 1;
    SKIP_YEARS = 0;
    PASS_INDEX = 1;
    FORECAST_ACTIVE_FLAG = 0;
    CUR_HRU = 1;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  void sum(int j) {
    CUR_HRU = j;
    SUMV();
  }
};

// A distinct, exactly representable daily value for source number i.
float v(int i) { return 1.0f + 0.25f * static_cast<float>(i); }

// Every daily quantity the HRU monthly sums read, each set to its own value,
// so that a quantity added to the wrong column shows.
void set_hru_day_values(int j) {
  int i = 0;
  for (float* p : {&SNOFALL_DAY, &SNOMELT_DAY, &SURQ_DAY, &SA_REVAP_DAY, &DA_RCHG_DAY, &AET_DAY,
                   &TLOSS_DAY, &PLANT_ET_DAY, &SOIL_ET_DAY, &NCFRT_DAY, &PCFRT_DAY, &PET_DAY,
                   &NGRZ_DAY, &PGRZ_DAY, &NAUTO_DAY, &PAUTO_DAY, &LAB_TO_ACT_P_DAY,
                   &ACT_TO_STA_P_DAY, &N_APP_DAY, &P_APP_DAY, &NFIX_DAY, &DENITRIF_DAY,
                   &HUMUS_MIN_N_DAY, &ACT_TO_STA_N_DAY, &HUMUS_MIN_P_DAY, &FRESH_MIN_N_DAY,
                   &FRESH_MIN_P_DAY, &NRAIN_DAY, &USLE_LOSS_DAY, &QTILE_DAY, &BACTP_SURQ_DAY,
                   &BACTP_SED_DAY, &BACTLP_SURQ_DAY, &BACTLP_SED_DAY, &SUBLIM_DAY, &LATQ_GEN_DAY,
                   &QTILE_GEN_DAY})
    *p = v(++i);
  // TMPAV is a plain array, the others arrays of the HRU day: one list of both.
  for (Array1<float>* a : std::initializer_list<Array1<float>*>{
           &SUBP, &LATQ, &GW_Q, &RCHRG, &QDR, &SEPBTM, &SEDYLD, &SURFQ, &CNDAY,
           &SOL_CNSW, &SHALLIRR, &DEEPIRR, &SEDORGN, &SEDORGP, &SURQNO3, &LATNO3,
           &SURQSOLP, &NPLNT, &PERCN, &PPLNT, &TMX, &TMN, &TMPAV, &HRU_RA, &NO3GW,
           &MINPGW, &SEDMINPA, &SEDMINPS, &TILENO3, &GW_QDEEP, &SOL_SW})
    (*a)(j) = v(++i);
  SOL_TMP(1, j) = -7.0f;  // the 10 mm surface layer is not summed
  SOL_TMP(2, j) = v(++i);
  STRSW(j) = 0.25f;
  STRSTMP(j) = 1.0f;
  STRSN(j) = 0.0f;
  STRSP(j) = 0.75f;
}

TEST_F(Sumv, HruMonthlyColumnsHoldTheirQuantities) {
  set_hru_day_values(1);
  HRUMONO(22, 1) = 4.0f;  // irrigation, added by the irrigation step
  // Lateral flow the HRU's pond and wetland captured: already out of LATQ
  // (column 71, reaching the channel), and in the flow the profile gave
  // before the lag (LATQ_GEN_DAY, column 5), so not added again.
  PND_LATQ_CAPT_DAY = 0.5f;
  WET_LATQ_CAPT_DAY = 0.25f;
  sum(1);
  struct Col {
    int k;
    float expected;
  };
  const Col cols[] = {
      {1, SUBP(1)},          {2, SNOFALL_DAY},      {3, SNOMELT_DAY},       {4, SURQ_DAY},
      {5, LATQ_GEN_DAY},      {6, GW_Q(1)},          {7, SA_REVAP_DAY},      {8, DA_RCHG_DAY},
      {9, RCHRG(1)},         {10, QDR(1)},          {11, SEPBTM(1)},        {12, AET_DAY},
      {13, TLOSS_DAY},       {14, SEDYLD(1) / 2.0f}, {15, PLANT_ET_DAY},    {16, SOIL_ET_DAY},
      {17, NCFRT_DAY},       {18, PCFRT_DAY},       {19, SURFQ(1)},         {20, CNDAY(1)},
      {21, SOL_CNSW(1)},     {22, 4.0f},            {23, SHALLIRR(1)},      {24, DEEPIRR(1)},
      {25, PET_DAY},         {26, NGRZ_DAY},        {27, PGRZ_DAY},         {28, NAUTO_DAY},
      {29, PAUTO_DAY},       {30, SOL_TMP(2, 1)},   {31, 0.75f},            {32, 0.0f},
      {33, 1.0f},            {34, 0.25f},           {35, SEDORGN(1)},       {36, SEDORGP(1)},
      {37, SURQNO3(1)},      {38, LATNO3(1)},       {39, SURQSOLP(1)},      {40, NPLNT(1)},
      {41, PERCN(1)},        {42, PPLNT(1)},        {43, LAB_TO_ACT_P_DAY}, {44, ACT_TO_STA_P_DAY},
      {45, N_APP_DAY},       {46, P_APP_DAY},       {47, NFIX_DAY},         {48, DENITRIF_DAY},
      {49, HUMUS_MIN_N_DAY}, {50, ACT_TO_STA_N_DAY}, {51, HUMUS_MIN_P_DAY}, {52, FRESH_MIN_N_DAY},
      {53, FRESH_MIN_P_DAY}, {54, NRAIN_DAY},       {55, TMX(1)},           {56, TMN(1)},
      {57, TMPAV(1)},        {58, HRU_RA(1)},       {59, 0.0f},             {60, 0.0f},
      {61, USLE_LOSS_DAY},   {62, QTILE_GEN_DAY},    {63, BACTP_SURQ_DAY + BACTP_SED_DAY},
      {64, BACTLP_SURQ_DAY + BACTLP_SED_DAY},       {65, NO3GW(1)},         {66, MINPGW(1)},
      {67, SEDMINPA(1) + SEDMINPS(1)},              {68, TILENO3(1)},       {69, LATNO3(1)},
      {70, GW_QDEEP(1)},     {71, LATQ(1)}, {72, 0.0f},             {73, 0.0f},
  };
  ASSERT_EQ(std::size(cols), 73u);
  for (const Col& c : cols) EXPECT_EQ(HRUMONO(c.k, 1), c.expected) << "column " << c.k;
  // The other HRU's row is untouched.
  for (int k = 1; k <= 73; ++k) EXPECT_EQ(HRUMONO(k, 2), 0.0f) << "column " << k;
}

TEST_F(Sumv, HruMonthlySumsAddDayAfterDayWithTheirSigns) {
  // A month of 30 days at half water stress, a mean air temperature of
  // -2 degrees C, 3 t of sediment a day from the 2 ha HRU and an
  // active-to-labile phosphorus transfer.
  for (int d = 0; d < 30; ++d) {
    STRSW(1) = 0.5f;
    STRSTMP(1) = STRSN(1) = STRSP(1) = 1.0f;
    TMPAV(1) = -2.0f;
    SEDYLD(1) = 3.0f;
    LAB_TO_ACT_P_DAY = -0.5f;
    sum(1);
  }
  EXPECT_EQ(HRUMONO(31, 1), 15.0f);
  EXPECT_EQ(HRUMONO(32, 1), 0.0f);
  EXPECT_EQ(HRUMONO(57, 1), -60.0f);
  EXPECT_EQ(HRUMONO(14, 1), 45.0f);  // 1.5 t/ha a day
  EXPECT_EQ(HRUMONO(43, 1), -15.0f);
}

TEST_F(Sumv, WaterBodySumsAreDepthsAndMassesPerHectareOfTheHru) {
  // HRU 2 of 10 ha: 1 mm over it is 100 m3.
  int i = 0;
  for (float* p : {&PND_EVAP_DAY, &PND_SEEP_DAY, &PND_PCP_DAY, &PND_IN_DAY, &PND_SEDIN_DAY,
                   &PND_OUT_DAY, &PND_SEDOUT_DAY, &WET_PCP_DAY, &WET_IN_DAY, &WET_SEDIN_DAY,
                   &WET_EVAP_DAY, &WET_SEEP_DAY, &WET_OUT_DAY, &WET_SEDOUT_DAY, &POT_PCP_DAY,
                   &POT_EVAP_DAY, &POT_SEEP_DAY, &POT_OUT_DAY})
    *p = 100.0f * v(++i);
  POTFLWI(2) = 4.0f;
  POTSEDI(2) = 30.0f;
  POT_SEDOUT_DAY = 5.0f;
  sum(2);
  // Columns 1 to 18 follow the order of the daily values above: water
  // volumes divided by 100 m3/mm, sediment masses by 10 ha, pothole depths
  // as they are.
  const bool mass[] = {false, false, false, false, true, false, true, false, false,
                       true,  false, false, false, true, false, false, false, false};
  for (int k = 1; k <= 18; ++k) {
    const float day = 100.0f * v(k);
    const float expected = k >= 15 ? day : mass[k - 1] ? day / 10.0f : day / 100.0f;
    EXPECT_EQ(WTRMON(k, 2), expected) << "column " << k;
  }
  EXPECT_EQ(WTRMON(19, 2), 4.0f);
  EXPECT_EQ(WTRMON(20, 2), 3.0f);
  EXPECT_EQ(WTRMON(21, 2), 0.5f);
  for (int k = 22; k <= 40; ++k) EXPECT_EQ(WTRMON(k, 2), 0.0f) << "column " << k;

  // The worked cases: 500 m3 into the pond of a 10 ha HRU is 5 mm; 3 t of
  // sediment out of the wetland of a 2 ha HRU is 1.5 t/ha.
  WTRMON.fill(0.0f);
  for (float* p : {&PND_EVAP_DAY, &PND_SEEP_DAY, &PND_PCP_DAY, &PND_SEDIN_DAY, &PND_OUT_DAY,
                   &PND_SEDOUT_DAY, &WET_PCP_DAY, &WET_IN_DAY, &WET_SEDIN_DAY, &WET_EVAP_DAY,
                   &WET_SEEP_DAY, &WET_OUT_DAY, &POT_PCP_DAY, &POT_EVAP_DAY, &POT_SEEP_DAY,
                   &POT_OUT_DAY, &POT_SEDOUT_DAY})
    *p = 0.0f;
  POTFLWI(2) = POTSEDI(2) = 0.0f;
  PND_IN_DAY = 500.0f;
  WET_SEDOUT_DAY = 0.0f;
  sum(2);
  EXPECT_EQ(WTRMON(4, 2), 5.0f);
  PND_IN_DAY = 0.0f;
  WET_SEDOUT_DAY = 3.0f;
  sum(1);
  EXPECT_EQ(WTRMON(14, 1), 1.5f);
}

// An HRU whose pond, wetland and pothole terms are all zeros (of either sign)
// leaves every water-body sum as it was; any one term that is not a zero,
// however small, reaches the sums.
TEST_F(Sumv, WaterBodySumsSeeEveryTermThatIsNotAZero) {
  const auto terms = [] {
    return std::vector<float*>{&PND_EVAP_DAY,   &PND_SEEP_DAY,    &PND_PCP_DAY,  &PND_IN_DAY,
                               &PND_SEDIN_DAY,  &PND_OUT_DAY,     &PND_SEDOUT_DAY,
                               &PND_SEDSETL_DAY, &WET_PCP_DAY,    &WET_IN_DAY,   &WET_SEDIN_DAY,
                               &WET_EVAP_DAY,   &WET_SEEP_DAY,    &WET_OUT_DAY,  &WET_SEDOUT_DAY,
                               &WET_SEDSETL_DAY, &POT_PCP_DAY,    &POT_EVAP_DAY, &POT_SEEP_DAY,
                               &POT_OUT_DAY,    &POT_SEDOUT_DAY,  &POTFLWI(1),   &POTSEDI(1)};
  };
  const auto tables = [] {
    std::vector<float> t;
    for (int k = 1; k <= 40; ++k) t.push_back(WTRMON(k, 1));
    for (int k = 1; k <= static_cast<int>(WSHDDAYO.size()); ++k) t.push_back(WSHDDAYO(k));
    return t;
  };
  const auto same_bits = [](const std::vector<float>& a, const std::vector<float>& b) {
    return std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
  };
  const std::size_t n = terms().size();
  for (std::size_t t = 0; t <= n; ++t) {
    SCOPED_TRACE(t);
    SetUp();
    WTRMON.fill(0.0f);  // positive zeros, which a negative zero added would keep
    WSHDDAYO.fill(0.0f);
    for (float* p : terms()) *p = -0.0f;
    if (t < n) *terms()[t] = 1e-30f;  // t == n: all zeros
    const std::vector<float> before = tables();
    sum(1);
    const std::vector<float> after = tables();
    // The HRU's own entries (precipitation and the like) change anyway:
    // compare the water-body columns and entries 13-28 and 33 only.
    std::vector<float> wb_before(before.begin(), before.begin() + 40);
    std::vector<float> wb_after(after.begin(), after.begin() + 40);
    for (int k : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 33}) {
      wb_before.push_back(before[40 + k - 1]);
      wb_after.push_back(after[40 + k - 1]);
    }
    EXPECT_EQ(same_bits(wb_before, wb_after), t == n);
  }
}

TEST_F(Sumv, WatershedTotalsWeightDepthsByAreaAndAddMassesAndVolumesPlain) {
  HRU_DAFR(1) = 0.4f;
  HRU_DAFR(2) = 0.6f;
  set_hru_day_values(1);
  SUBP(1) = 10.0f;
  // The pond and wetland terms of the day, each its own value.
  float* const plain[] = {&PND_SEDIN_DAY, &PND_SEDOUT_DAY, &PND_SEDSETL_DAY, &WET_SEDIN_DAY,
                          &WET_SEDOUT_DAY, &WET_SEDSETL_DAY, &PND_EVAP_DAY, &PND_SEEP_DAY,
                          &PND_PCP_DAY, &PND_IN_DAY, &PND_OUT_DAY, &WET_EVAP_DAY, &WET_SEEP_DAY,
                          &WET_PCP_DAY, &WET_IN_DAY, &WET_OUT_DAY};
  for (int i = 0; i < 16; ++i) *plain[i] = 10.0f * v(i);
  sum(1);
  // Sediment (t), and the pond and wetland masses and volumes (entries 13 to
  // 28), whatever the HRU's area or share.
  EXPECT_EQ(WSHDDAYO(12), SEDYLD(1));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(WSHDDAYO(13 + i), 10.0f * v(i)) << "entry " << 13 + i;
  EXPECT_EQ(WSHDDAYO(33), PND_IN_DAY - PND_OUT_DAY);
  // Every weighted entry holds its daily value times the HRU's share.
  const float fr = 0.4f;
  struct Entry {
    int k;
    float day;
  };
  const Entry weighted[] = {
      {1, SUBP(1)},       {3, SURFQ(1)},      {4, LATQ(1)},      {5, SEPBTM(1)},
      {6, QDR(1)},        {7, AET_DAY},       {8, TMX(1)},       {9, TMN(1)},
      {35, SOL_SW(1)},    {36, SNOMELT_DAY},  {37, SUBLIM_DAY},  {38, TLOSS_DAY},
      {39, SNOFALL_DAY},  {40, SEDORGN(1)},   {41, SEDORGP(1)},  {42, SURQNO3(1)},
      {43, SURQSOLP(1)},  {44, NPLNT(1)},     {45, LATNO3(1)},   {46, PERCN(1)},
      {104, GW_Q(1)},     {105, SA_REVAP_DAY}, {106, DA_RCHG_DAY}, {107, RCHRG(1)},
      {108, PET_DAY},     {109, QTILE_DAY},   {110, NO3GW(1)},   {111, TILENO3(1)},
      {113, GW_QDEEP(1)},
  };
  for (const Entry& e : weighted) EXPECT_EQ(WSHDDAYO(e.k), e.day * fr) << "entry " << e.k;
  // Entries the HRUs do not fill stay 0.
  for (int k : {2, 10, 11, 29, 30, 31, 32, 34, 47, 75, 103, 112})
    EXPECT_EQ(WSHDDAYO(k), 0.0f) << "entry " << k;
  // An HRU day of values other than 0 fills exactly the entries listed as
  // the HRUs' (those the not-a-number pass is laid out from).
  std::vector<int> filled;
  for (int k = 1; k <= static_cast<int>(WSHDDAYO.size()); ++k)
    if (WSHDDAYO(k) != 0.0f) filled.push_back(k);
  EXPECT_EQ(filled, std::vector<int>(std::begin(watershed_day::HRU_ENTRIES),
                                     std::end(watershed_day::HRU_ENTRIES)));

  // 10 mm on the 0.4 HRU and 5 mm on the 0.6 HRU: 7 mm over the watershed.
  // A pond that takes 100 m3 and releases 120 m3 lowers entry 33 by 20.
  const float net = WSHDDAYO(33);
  SUBP(2) = 5.0f;
  SEDYLD(2) = 3.0f;
  for (float* p : plain) *p = 0.0f;
  PND_IN_DAY = 100.0f;
  PND_OUT_DAY = 120.0f;
  sum(2);
  EXPECT_EQ(WSHDDAYO(1), 7.0f);
  EXPECT_EQ(WSHDDAYO(12), SEDYLD(1) + 3.0f);
  EXPECT_EQ(WSHDDAYO(33), net - 20.0f);
}

TEST_F(Sumv, ANotANumberEntryStartsAgainFromZeroWithoutTrapping) {
  // Entry 34 was spoiled by a reservoir earlier in the day's list.
  WSHDDAYO(34) = std::numeric_limits<float>::quiet_NaN();
  WSHDDAYO(11) = std::numeric_limits<float>::infinity();
  SUBP(1) = 8.0f;
  SURFQ(1) = std::numeric_limits<float>::quiet_NaN();
  LATQ(1) = 4.0f;
  sum(1);
  EXPECT_EQ(WSHDDAYO(3), 0.0f);
  EXPECT_EQ(WSHDDAYO(34), 0.0f);
  EXPECT_EQ(WSHDDAYO(11), std::numeric_limits<float>::infinity());  // not a NaN: kept
  EXPECT_EQ(WSHDDAYO(1), 2.0f);
  EXPECT_EQ(WSHDDAYO(4), 1.0f);
  // The next HRU adds to the reset entry from 0.
  SUBP(2) = 0.0f;
  SURFQ(2) = 2.0f;
  LATQ(2) = 0.0f;
  sum(2);
  EXPECT_EQ(WSHDDAYO(3), 1.5f);
  EXPECT_EQ(WSHDDAYO(1), 2.0f);
  // The HRU's own monthly column keeps what it was given.
  EXPECT_TRUE(std::isnan(HRUMONO(19, 1)));
}

// A value that is not a number at any place of the watershed table that the
// pass looks through (the windows holding every entry the day writes: the
// HRUs' entries and the reservoirs' 11 and 34), in any lane of a window, is
// found and reset, and the other entries keep what they hold.
TEST_F(Sumv, ANotANumberIsFoundAtEveryPlaceOfTheTable) {
  const int n = static_cast<int>(WSHDDAYO.size());
  ASSERT_EQ(n, watershed_day::ENTRIES);
  for (int bad = 1; bad <= n; ++bad) {
    if (!watershed_day::scanned(bad)) continue;  // written by nothing during the day
    for (int k = 1; k <= n; ++k) WSHDDAYO(k) = 0.5f;
    WSHDDAYO(bad) = std::numeric_limits<float>::quiet_NaN();
    sum(1);  // an HRU whose day adds only zeros
    for (int k = 1; k <= n; ++k)
      ASSERT_EQ(WSHDDAYO(k), k == bad ? 0.0f : 0.5f) << "not a number at " << bad << ", entry " << k;
  }
}

// Which totals one HRU-day of 10 mm changes, by warm-up, pass and forecast.
TEST_F(Sumv, WarmUpPassAndForecastChooseTheTotals) {
  struct Case {
    const char* what;
    int year, pass, forecast;
    bool hru_sums, watershed, forecast_sums;
  };
  const Case cases[] = {
      {"warm-up year", 2, 1, 0, false, false, false},
      {"warm-up year of a forecast", 2, 1, 1, false, false, false},
      {"first summed year", 3, 1, 0, true, true, false},
      {"second pass", 3, 2, 0, true, true, false},
      {"forecast, first pass", 3, 1, 1, true, false, true},
      {"forecast, third pass", 3, 3, 1, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SKIP_YEARS = 2;
    YEAR_INDEX = c.year;
    PASS_INDEX = c.pass;
    FORECAST_ACTIVE_FLAG = c.forecast;
    HRUMONO.fill(0.0f);
    WTRMON.fill(0.0f);
    WSHDDAYO.fill(0.0f);
    FCSTAAO.fill(0.0f);
    HRUPSTD.fill(0.0f);
    WPSTDAYO.fill(0.0f);
    FCST_DAY_COUNT = 0;
    SUBP(1) = 10.0f;
    PND_PCP_DAY = 20.0f;
    HRUPEST(1) = 1;
    PST_SURQ(1, 1) = 0.001f;
    sum(1);
    const float hru = c.hru_sums ? 1.0f : 0.0f;
    EXPECT_EQ(HRUMONO(1, 1), 10.0f * hru);
    EXPECT_EQ(WTRMON(3, 1), 1.0f * hru);
    // The HRU's pesticide loads go on to its subbasin in every year.
    EXPECT_GT(HRUPSTD(1, 1, 1), 0.0f);
    EXPECT_EQ(WPSTDAYO(1, 1) > 0.0f, c.hru_sums);
    EXPECT_EQ(WSHDDAYO(1), c.watershed ? 2.5f : 0.0f);
    EXPECT_EQ(WSHDDAYO(21), c.watershed ? 20.0f : 0.0f);
    EXPECT_EQ(FCSTAAO(1), c.forecast_sums ? 2.5f : 0.0f);
    EXPECT_EQ(FCST_DAY_COUNT, c.forecast_sums ? 1 : 0);
  }
}

TEST_F(Sumv, ForecastTotalsAreAreaWeightedDepthsAndCountDaysAtTheFirstHru) {
  FORECAST_ACTIVE_FLAG = 1;
  HRU_DAFR(1) = 0.4f;
  HRU_DAFR(2) = 0.6f;
  // Precipitation 10 and 5 mm: 7 mm over the watershed. HRU 2 has 3 mm of
  // runoff reaching the channel and 1 mm of transmission losses.
  SUBP(1) = 10.0f;
  sum(1);
  SUBP(2) = 5.0f;
  SURQ_DAY = 3.0f;
  TLOSS_DAY = 1.0f;
  sum(2);
  EXPECT_EQ(FCSTAAO(1), 7.0f);
  EXPECT_EQ(FCSTAAO(5), 4.0f * 0.6f);
  EXPECT_EQ(FCSTAAO(16), 0.6f);
  EXPECT_EQ(FCST_DAY_COUNT, 1);
  for (int k = 1; k <= 113; ++k) EXPECT_EQ(WSHDDAYO(k), 0.0f) << "entry " << k;

  // Each of the 16 entries takes its own quantity, times the HRU's share.
  FCSTAAO.fill(0.0f);
  set_hru_day_values(2);
  SUBLIM_DAY = 9.5f;
  sum(2);
  const float day[] = {SUBP(2),      SNOFALL_DAY, SNOMELT_DAY, SUBLIM_DAY,
                       SURQ_DAY + TLOSS_DAY,      LATQ(2),     QTILE_DAY,  GW_Q(2),
                       SA_REVAP_DAY, DA_RCHG_DAY, RCHRG(2),    QDR(2),     SEPBTM(2),
                       AET_DAY,      PET_DAY,     TLOSS_DAY};
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(FCSTAAO(k), day[k - 1] * 0.6f) << "entry " << k;
  EXPECT_EQ(FCST_DAY_COUNT, 1);  // only HRU 1 counts the day

  // A second forecast day.
  sum(1);
  EXPECT_EQ(FCST_DAY_COUNT, 2);
}

TEST_F(Sumv, PesticideLoadsInMgAndWatershedLossesPerHectare) {
  // The 2 ha HRU 1 is a twentieth of the watershed.
  HRU_DAFR(1) = 0.05f;
  HRUPEST(1) = 1;
  PST_SURQ(1, 1) = 0.001f;
  PST_SED(1, 1) = 0.0005f;
  LAT_PST(1) = 0.004f;
  PSTSOL(1) = 0.002f;
  // Pesticide 2 is in use but was never applied here.
  sum(1);
  EXPECT_FLOAT_EQ(HRUPSTD(1, 1, 1), 2000.0f);
  EXPECT_EQ(HRUPSTD(1, 1, 1), 0.001f * 1.0e6f * 2.0f);
  EXPECT_FLOAT_EQ(HRUPSTD(1, 2, 1), 1000.0f);
  EXPECT_FLOAT_EQ(HRUPSTD(1, 4, 1), 8000.0f);
  EXPECT_EQ(HRUPSTD(1, 3, 1), 0.0f);
  EXPECT_FLOAT_EQ(WPSTDAYO(1, 1), 50.0f);
  EXPECT_FLOAT_EQ(WPSTDAYO(1, 2), 25.0f);
  EXPECT_FLOAT_EQ(WPSTDAYO(1, 3), 0.0001f);  // kg/ha: not scaled
  EXPECT_FLOAT_EQ(WPSTDAYO(1, 4), 0.0002f);
  EXPECT_EQ(WPSTDAYO(1, 5), 0.0f);
  for (int f = 1; f <= 4; ++f) EXPECT_EQ(HRUPSTD(2, f, 1), 0.0f) << "form " << f;
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(WPSTDAYO(2, f), 0.0f) << "form " << f;

  // The loads are set, not added: summing the HRU again gives the same load,
  // while the watershed losses grow by the HRU's share.
  sum(1);
  EXPECT_FLOAT_EQ(HRUPSTD(1, 1, 1), 2000.0f);
  EXPECT_FLOAT_EQ(WPSTDAYO(1, 1), 100.0f);
}

TEST_F(Sumv, NoPesticideLoadsWithoutPesticides) {
  PST_SURQ(1, 1) = PST_SURQ(1, 2) = 0.001f;
  LAT_PST(1) = 0.004f;
  PSTSOL(1) = 0.002f;
  HRUPEST(1) = 1;
  HRUPEST(2) = 0;
  sum(2);  // an HRU that uses none
  PEST_USED_COUNT = 0;
  sum(1);  // a run that uses none
  for (int j = 1; j <= 2; ++j)
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(HRUPSTD(1, f, j), 0.0f);
  for (int f = 1; f <= 5; ++f) EXPECT_EQ(WPSTDAYO(1, f), 0.0f);
}

#ifdef OKAV_CHECKED

// A run of the sample watershed, watched at every HRU-day's summation: each
// summation adds exactly the day's values to the HRU's monthly columns, and
// after each HRU the watershed's precipitation is the area-weighted sum of the
// HRUs' precipitation so far that day.
struct SampleWatch {
  int summed = 0;
  int failures = 0;
  std::string first;
  int j = 0;
  std::vector<float> before;
  std::vector<float> expected;
  float day_precip = 0.0f;
  double day_weight = 0.0;
  int day = -1;
  int mean_failures = 0;
  double precip_total = 0.0;
};
SampleWatch watch;

// The daily values of columns 1 to 13 and 19 (water) and 55 to 58 (weather).
std::vector<float> day_values(int j) {
  return {SUBP(j), SNOFALL_DAY, SNOMELT_DAY, SURQ_DAY, LATQ_GEN_DAY, GW_Q(j), SA_REVAP_DAY,
          DA_RCHG_DAY, RCHRG(j), QDR(j), SEPBTM(j), AET_DAY, TLOSS_DAY, SURFQ(j),
          TMX(j), TMN(j), TMPAV(j), HRU_RA(j)};
}
const int kWatched[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 55, 56, 57, 58};

void fail(const std::string& what) {
  if (watch.failures++ == 0)
    watch.first = "year " + std::to_string(CUR_YEAR) + " day " + std::to_string(DAY_OF_YEAR) +
                  " HRU " + std::to_string(watch.j) + ": " + what;
}

bool watch_sumv(const char* step) {
  const std::string name = step;
  if (name == "SUMV") {
    watch.j = CUR_HRU;
    const int today = CUR_YEAR * 1000 + DAY_OF_YEAR;
    if (today != watch.day) {
      // The HRUs of the day before made up the whole watershed.
      if (watch.day != -1 && std::fabs(watch.day_weight - 1.0) > 1e-6) ++watch.mean_failures;
      watch.day = today;
      watch.day_precip = 0.0f;
      watch.day_weight = 0.0;
    }
    watch.before.clear();
    for (int k : kWatched) watch.before.push_back(HRUMONO(k, CUR_HRU));
    watch.expected = day_values(CUR_HRU);
    watch.day_precip += SUBP(CUR_HRU) * HRU_DAFR(CUR_HRU);
    watch.day_weight += static_cast<double>(HRU_DAFR(CUR_HRU));
  } else if (name == "VIRTUAL") {
    ++watch.summed;
    for (std::size_t i = 0; i < std::size(kWatched); ++i)
      if (HRUMONO(kWatched[i], watch.j) != watch.before[i] + watch.expected[i])
        fail("column " + std::to_string(kWatched[i]));
    if (WSHDDAYO(1) != watch.day_precip) fail("watershed precipitation");
    watch.precip_total += static_cast<double>(SUBP(watch.j));
  }
  return true;
}

TEST(SumvSample, EveryHruDayAddsItsValuesAndTheWatershedPrecipitationIsTheAreaWeightedMean) {
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sumv_sample");
  dir.copy_sample();
  fs::current_path(dir.path());
  reset_state();
  watch = SampleWatch{};
  hru_day_step_probe = watch_sumv;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  EXPECT_EQ(status, 0);
  reset_state();
  EXPECT_EQ(watch.summed, 12 * 3 * 365);
  EXPECT_EQ(watch.failures, 0) << watch.first;
  EXPECT_EQ(watch.mean_failures, 0);
  EXPECT_GT(watch.precip_total, 0.0);
}

#endif

}  // namespace
