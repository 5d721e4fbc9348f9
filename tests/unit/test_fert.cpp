// Fertiliser: the scheduled application and its split over the two top
// layers, the bacteria, continuous fertilisation of the surface layer with
// its period, automatic nitrogen fertilisation with its limits, and the
// lines both write to the management log.
#include <gtest/gtest.h>

#include <cfenv>
#include <fstream>
#include <string>
#include <vector>

#include "io/output_units.hpp"
#include "land/hru_day.hpp"
#include "land/management/operations.hpp"
#include "land/plants/plant_growth.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

double d(float x) { return static_cast<double>(x); }

// The entries of the sample watershed's fertiliser database (fert.dat):
// mineral N, mineral P, organic N, organic P, ammonium share, persistent
// bacteria, partition coefficient.
struct Entry {
  const char* name;
  float minn, minp, orgn, orgp, nh3, bactp, kd;
};
const Entry SAMPLE[] = {
    {"Elem-N", 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {"Elem-P", 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
    {"Urea", 0.46f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    {"11-52-00", 0.11f, 0.227f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f},
    {"DairyFM", 0.007f, 0.005f, 0.031f, 0.003f, 0.99f, 1.0e7f, 0.9f},
    {"BeefFM", 0.01f, 0.004f, 0.03f, 0.007f, 0.99f, 2.5e7f, 0.9f},
};

// HRU 1 of subbasin 2 with three layers; fertiliser entry 1 set per test.
struct Fertiliser : ::testing::Test {
  okav_test::ScratchDir dir{"fert"};
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 1, .layer = 3, .fert_db = 2});
    dir.enter();
    CUR_HRU = 1;
    SOL_NLY(1) = 3;
    HRU_DAFR(1) = 0.5f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
    MANURE_BACT_FRAC = 0.15f;
    SUBNUM(1) = "00002";
    HRUNO(1) = "0003";
    CUR_YEAR = 2002;
    CUR_MONTH = 6;
    CALENDAR_DAY = 160;
    PHUBASE(1) = 0.4f;
    PHUACC(1) = 0.3f;
    SOL_SW(1) = 120.5f;
    BIO_MS(1) = 1500.0f;
    SOL_RSD(1, 1) = 800.0f;
    SOL_SUMNO3(1) = 40.0f;
    SOL_SUMSOLP(1) = 9.25f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    io::MGT_OUT_FILE.close();
    reset_state();
  }
  static void entry(const Entry& e) {
    FMINN(1) = e.minn;
    FMINP(1) = e.minp;
    FORGN(1) = e.orgn;
    FORGP(1) = e.orgp;
    FNH3N(1) = e.nh3;
    BACTPDB(1) = e.bactp;
    BACTKDDB(1) = e.kd;
  }
  // Nitrogen and phosphorus the soil holds, counting each pool once (under
  // soil carbon model 2 SOL_AORGN and SOL_FON are copies of humus and litter).
  static double soil_n() {
    double s = 0.0;
    for (int l = 1; l <= 3; ++l) {
      s += d(SOL_NO3(l, 1)) + d(SOL_NH3(l, 1)) + d(SOL_MN(l, 1));
      if (CARBON_OPTION == 2)
        s += d(SOL_HSN(l, 1)) + d(SOL_LMN(l, 1)) + d(SOL_LSN(l, 1));
      else
        s += d(SOL_FON(l, 1)) + d(SOL_AORGN(l, 1));
    }
    return s;
  }
  static double soil_p() {
    double s = 0.0;
    for (int l = 1; l <= 3; ++l)
      s += d(SOL_SOLP(l, 1)) + d(SOL_FOP(l, 1)) + d(SOL_ORGP(l, 1)) + d(SOL_MP(l, 1));
    return s;
  }
  static std::vector<std::string> log_lines() {
    io::MGT_OUT_FILE.flush();
    std::ifstream in("output.mgt");
    std::vector<std::string> lines;
    for (std::string s; std::getline(in, s);) lines.push_back(s);
    return lines;
  }
};

}  // namespace

// For every fertiliser of the sample and every carbon model, each of the
// three kinds of application puts into the soil pools exactly the nitrogen
// and phosphorus it records as applied, and the watershed totals count it
// weighted by the HRU's share of the watershed.
TEST_F(Fertiliser, AppliedNutrientsReachThePools) {
  enum Kind { SCHEDULED, CONTINUOUS, AUTOMATIC };
  for (const Entry& e : SAMPLE) {
    for (const int carbon : {0, 1, 2}) {
      for (const Kind kind : {SCHEDULED, CONTINUOUS, AUTOMATIC}) {
        SCOPED_TRACE(std::string(e.name) + " carbon " + std::to_string(carbon) + " kind " +
                     std::to_string(kind));
        SetUp();
        entry(e);
        CARBON_OPTION = carbon;
        float n_day = 0.0f, p_day = 0.0f;
        if (kind == SCHEDULED) {
          OP_FERT_ID = 1;
          OP_FERT_KG = 200.0f;
          OP_FERT_SURFACE = 0.2f;
          FERT();
          n_day = N_APP_DAY;
          p_day = P_APP_DAY;
          EXPECT_FLOAT_EQ(FERT_NO3_APP + FERT_NH3_APP + FERT_ORGN_APP, n_day);
          EXPECT_FLOAT_EQ(FERT_MINP_APP + FERT_ORGP_APP, p_day);
        } else if (kind == CONTINUOUS) {
          CFRT_ID(1) = 1.0f;
          CFRT_KG(1) = 200.0f;
          IFRT_FREQ(1) = 2;
          IDAY_FERT(1) = 2;
          FERT_DAYS(1) = 5;
          ICFRT(1) = 1;
          NDCFRT(1) = 2;
          CONFERT();
          n_day = NCFRT_DAY;
          p_day = PCFRT_DAY;
        } else {
          if (e.minn <= 0.0001f) continue;  // no mineral N: nothing to apply
          IAFRTTYP(1) = 1;
          NSTRESS(1) = 1;
          AUTO_NSTRS(1) = 0.9f;
          STRSN(1) = 0.5f;
          STRSP(1) = 1.0f;
          AUTO_NAPP(1) = 60.0f;
          AUTO_NYR(1) = 300.0f;
          AFRT_SURFACE(1) = 0.8f;
          PHUACC(1) = 0.25f;
          ANFERT();
          n_day = NAUTO_DAY;
          p_day = PAUTO_DAY;
          EXPECT_NEAR(NAUTO_DAY, 45.0f + 45.0f / e.minn * e.orgn, 1e-3f);
        }
        EXPECT_GT(n_day + p_day, 0.0f);
        EXPECT_NEAR(soil_n(), d(n_day), 1e-5 * d(n_day) + 1e-6);
        EXPECT_NEAR(soil_p(), d(p_day), 1e-5 * d(p_day) + 1e-6);
        EXPECT_NEAR(WSHD_FERT_N, 0.5f * n_day, 1e-5f * n_day);
        EXPECT_NEAR(WSHD_FERT_P, 0.5f * p_day, 1e-5f * p_day);
        EXPECT_NEAR(WSHD_FERT_NO3 + WSHD_FERT_NH3 + WSHD_FERT_ORGN, WSHD_FERT_N, 1e-5f * n_day);
        EXPECT_NEAR(WSHD_FERT_MINP + WSHD_FERT_ORGP, WSHD_FERT_P, 1e-5f * p_day + 1e-7f);
      }
    }
  }
}

// The scheduled split: the surface fraction into layer 1, the rest into
// layer 2; organic matter by carbon model; under model 2 the litter and the
// humus each receive half the organic nitrogen.
TEST_F(Fertiliser, ScheduledSplit) {
  const Entry e = {"test", 0.2f, 0.1f, 0.05f, 0.02f, 0.25f, 0.0f, 0.0f};
  entry(e);
  OP_FERT_ID = 1;
  OP_FERT_KG = 100.0f;
  OP_FERT_SURFACE = 0.2f;
  FERT();
  EXPECT_FLOAT_EQ(SOL_NO3(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(SOL_NO3(2, 1), 12.0f);
  EXPECT_FLOAT_EQ(SOL_NH3(2, 1), 4.0f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(SOL_AORGN(2, 1), 2.0f);
  EXPECT_FLOAT_EQ(SOL_ORGP(2, 1), 0.8f);
  EXPECT_FLOAT_EQ(SOL_SOLP(1, 1), 2.0f);
  EXPECT_EQ(SOL_NO3(3, 1), 0.0f);

  SetUp();
  entry(e);
  CARBON_OPTION = 1;
  OP_FERT_ID = 1;
  OP_FERT_KG = 100.0f;
  OP_FERT_SURFACE = 1.0f;
  FERT();
  EXPECT_FLOAT_EQ(SOL_MC(1, 1), 50.0f);
  EXPECT_FLOAT_EQ(SOL_MN(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(SOL_MP(1, 1), 2.0f);
  EXPECT_EQ(SOL_NO3(2, 1), 0.0f);
  EXPECT_EQ(SOL_FON(1, 1), 0.0f);

  SetUp();
  entry(e);
  CARBON_OPTION = 2;
  OP_FERT_ID = 1;
  OP_FERT_KG = 100.0f;
  OP_FERT_SURFACE = 1.0f;
  FERT();
  EXPECT_FLOAT_EQ(SOL_HSN(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(SOL_AORGN(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(SOL_LMN(1, 1), 1.75f);  // 0.7 of the litter's half
  EXPECT_FLOAT_EQ(SOL_LSN(1, 1), 0.75f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 2.5f);
  EXPECT_FLOAT_EQ(SOL_LM(1, 1), 70.0f);
  EXPECT_FLOAT_EQ(SOL_LS(1, 1), 30.0f);
  EXPECT_FLOAT_EQ(SOL_LSL(1, 1), 5.25f);
  EXPECT_EQ(SOL_LMC(1, 1), 0.0f);  // the applied material carries no carbon
  EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(SOL_ORGP(1, 1), 1.0f);

  // Warm-up year: pools and day totals as ever, no watershed total.
  SetUp();
  entry(e);
  YEAR_INDEX = 1;
  OP_FERT_ID = 1;
  OP_FERT_KG = 100.0f;
  OP_FERT_SURFACE = 0.2f;
  FERT();
  EXPECT_FLOAT_EQ(N_APP_DAY, 25.0f);
  EXPECT_EQ(WSHD_FERT_N, 0.0f);
}

// Bacteria: the foliage share by leaf area; the applied soil share split by
// the partition coefficient and added to what the pools held, which an
// amount of 0 leaves as it was.
TEST_F(Fertiliser, Bacteria) {
  BACTPDB(1) = 1000.0f;
  BACTLPDB(1) = 500.0f;
  BACTKDDB(1) = 0.9f;
  const struct {
    float lai, amount, kd;
    float pq, ps, plt;
  } cases[] = {
      {0.0f, 1000.0f, 0.9f, 100.0f + 0.9f * 15000.0f, 50.0f + 0.1f * 15000.0f, 0.0f},
      {0.0f, 0.0f, 0.9f, 100.0f, 50.0f, 0.0f},
      {0.0f, 1000.0f, 1.0f, 15100.0f, 50.0f, 0.0f},
      {0.0f, 1000.0f, 0.0f, 100.0f, 15050.0f, 0.0f},
      {2.0f, 1000.0f, 0.9f, 100.0f + 0.9f * 15000.0f * (1.0f - 0.78528f),
       50.0f + 0.1f * 15000.0f * (1.0f - 0.78528f), 15000.0f * 0.78528f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.amount);
    BACTPQ(1) = 100.0f;
    BACTPS(1) = 50.0f;
    BACTP_PLT(1) = 0.0f;
    BACTKDDB(1) = c.kd;
    LAIDAY(1) = c.lai;
    FERT_BACT(1, 1, c.amount);
    EXPECT_NEAR(BACTPQ(1), c.pq, 2e-4f * c.pq + 1e-3f);
    EXPECT_NEAR(BACTPS(1), c.ps, 2e-4f * c.ps + 1e-3f);
    EXPECT_NEAR(BACTP_PLT(1), c.plt, 2e-4f * c.plt + 1e-3f);
  }
}

// Continuous fertilisation of 50 kg/ha under carbon models 0 and 1, and of
// 100 kg/ha under model 2: all of it into the surface layer.
TEST_F(Fertiliser, ContinuousSplit) {
  for (const int carbon : {0, 1}) {
    SCOPED_TRACE(carbon);
    SetUp();
    entry({"test", 0.2f, 0.1f, 0.05f, 0.02f, 0.25f, 0.0f, 0.0f});
    CARBON_OPTION = carbon;
    CFRT_ID(1) = 1.0f;
    CFRT_KG(1) = 50.0f;
    ICFRT(1) = 1;
    FERT_DAYS(1) = 10;
    NDCFRT(1) = 2;
    CONFERT();  // interval 0 = counter 0: an application day
    EXPECT_FLOAT_EQ(SOL_NO3(1, 1), 7.5f);
    EXPECT_FLOAT_EQ(SOL_NH3(1, 1), 2.5f);
    EXPECT_FLOAT_EQ(SOL_FON(1, 1), 2.5f);
    EXPECT_FLOAT_EQ(SOL_SOLP(1, 1), 5.0f);
    EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 1.0f);
    EXPECT_FLOAT_EQ(NCFRT_DAY, 12.5f);
    EXPECT_FLOAT_EQ(PCFRT_DAY, 6.0f);
    EXPECT_EQ(SOL_NO3(2, 1), 0.0f);
    EXPECT_EQ(SOL_MN(1, 1), 0.0f);
  }
  SetUp();
  entry({"test", 0.1f, 0.0f, 0.02f, 0.0f, 0.0f, 0.0f, 0.0f});
  CARBON_OPTION = 2;
  CFRT_ID(1) = 1.0f;
  CFRT_KG(1) = 100.0f;
  ICFRT(1) = 1;
  FERT_DAYS(1) = 10;
  NDCFRT(1) = 2;
  SOL_FON(1, 1) = 9.0f;
  CONFERT();
  EXPECT_FLOAT_EQ(SOL_LMC(1, 1), 24.5f);
  EXPECT_FLOAT_EQ(SOL_LM(1, 1), 70.0f);
  EXPECT_FLOAT_EQ(SOL_LMN(1, 1), 1.4f);
  EXPECT_FLOAT_EQ(SOL_LSN(1, 1), 0.6f);
  EXPECT_FLOAT_EQ(SOL_LSC(1, 1), 10.5f);
  EXPECT_FLOAT_EQ(SOL_LSLC(1, 1), 1.8375f);
  EXPECT_FLOAT_EQ(SOL_LSLNC(1, 1), 8.6625f);
  EXPECT_FLOAT_EQ(SOL_LS(1, 1), 30.0f);
  EXPECT_FLOAT_EQ(SOL_LSL(1, 1), 5.25f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 2.0f);
  EXPECT_EQ(SOL_HSN(1, 1), 0.0f);
  EXPECT_EQ(SOL_ORGP(1, 1), 0.0f);

  // A carbon model of 3: no soil pool, but the day values.
  SetUp();
  entry({"test", 0.2f, 0.1f, 0.05f, 0.02f, 0.25f, 0.0f, 0.0f});
  CARBON_OPTION = 3;
  CFRT_ID(1) = 1.0f;
  CFRT_KG(1) = 50.0f;
  FERT_DAYS(1) = 10;
  NDCFRT(1) = 2;
  CONFERT();
  EXPECT_EQ(SOL_NO3(1, 1), 0.0f);
  EXPECT_FLOAT_EQ(NCFRT_DAY, 12.5f);
}

// The period: which calls apply and when it ends, the day driver adding 1
// to the day count (first seen 2) before each call.  A length or interval
// of 0 or less ends it after its first application.
TEST_F(Fertiliser, ContinuousPeriod) {
  const struct {
    int interval, length;
    std::vector<int> applied;  // call numbers that apply
    int calls;
  } cases[] = {
      {3, 8, {1, 4, 7}, 7}, {1, 5, {1, 2, 3, 4}, 4}, {2, 2, {1}, 1},
      {0, 10, {1}, 1},      {-1, 10, {1}, 1},        {2, 0, {1}, 1},
      {2, -3, {1}, 1},      {2, 1, {1}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.interval) + "/" + std::to_string(c.length));
    SetUp();
    entry({"test", 0.2f, 0.1f, 0.05f, 0.02f, 0.25f, 0.0f, 0.0f});
    CFRT_ID(1) = 1.0f;
    CFRT_KG(1) = 10.0f;
    IFRT_FREQ(1) = c.interval;
    FERT_DAYS(1) = c.length;
    ICFRT(1) = 1;
    NDCFRT(1) = 1;
    IDAY_FERT(1) = c.interval;
    std::vector<int> applied;
    int calls = 0;
    while (ICFRT(1) == 1 && calls < 50) {
      NDCFRT(1) += 1;
      NCFRT_DAY = 0.0f;
      CONFERT();
      ++calls;
      if (NCFRT_DAY > 0.0f) applied.push_back(calls);
    }
    EXPECT_EQ(applied, c.applied);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(NDCFRT(1), 0);
    EXPECT_EQ(IDAY_FERT(1), 0);
  }

  // An amount of 0 touches no pool, but the day is an application day.
  SetUp();
  BACTPQ(1) = 100.0f;
  BACTKDDB(1) = 0.5f;
  CFRT_ID(1) = 1.0f;
  IFRT_FREQ(1) = 3;
  IDAY_FERT(1) = 3;
  FERT_DAYS(1) = 10;
  NDCFRT(1) = 2;
  CONFERT();
  EXPECT_EQ(BACTPQ(1), 100.0f);
  EXPECT_EQ(IDAY_FERT(1), 1);
}

// Automatic fertilisation: the trigger, the two dose methods, the limit of
// one application and of the year, the phosphorus of a stressed plant.
TEST_F(Fertiliser, AutomaticDose) {
  const struct {
    const char* name;
    int method;  // NSTRESS
    float strsn, strsp, phu, napp, nyr, applied_before, target;
    float dose, anano3, minp;  // minp: mineral P per kg of fertiliser
  } cases[] = {
      {"stress equal to the threshold", 1, 0.8f, 1.0f, 0.0f, 50.0f, 300.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"heat units", 1, 0.5f, 1.0f, 0.4f, 50.0f, 300.0f, 0.0f, 0.0f, 30.0f, 30.0f, 0.1f},
      {"heat units at maturity", 1, 0.5f, 1.0f, 1.0f, 50.0f, 300.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {"the year's limit: 90 + 30 gives 10", 1, 0.5f, 1.0f, 0.4f, 30.0f / 0.6f, 100.0f, 90.0f, 0.0f,
       10.0f, 100.0f, 0.1f},
      {"exactly to the limit", 1, 0.5f, 1.0f, 0.4f, 50.0f, 120.0f, 90.0f, 0.0f, 30.0f, 120.0f, 0.1f},
      {"limit already reached", 1, 0.5f, 1.0f, 0.4f, 50.0f, 80.0f, 90.0f, 0.0f, 0.0f, 80.0f, 0.0f},
      {"yield target", 0, 0.5f, 1.0f, 0.0f, 50.0f, 300.0f, 0.0f, 100.0f, 40.0f, 40.0f, 0.1f},
      {"yield target capped", 0, 0.5f, 1.0f, 0.0f, 50.0f, 300.0f, 0.0f, 200.0f, 50.0f, 50.0f, 0.1f},
      {"yield target met", 0, 0.5f, 1.0f, 0.0f, 50.0f, 300.0f, 0.0f, 50.0f, 0.0f, 0.0f, 0.0f},
      {"phosphorus stress at 0.75", 1, 0.5f, 0.75f, 0.4f, 50.0f, 300.0f, 0.0f, 0.0f, 30.0f, 30.0f,
       0.2f / 7.0f},
      {"a dose too small to apply is counted", 1, 0.5f, 1.0f, 0.9999999f, 5.0f, 300.0f, 0.0f, 0.0f,
       0.0f, 5.0f * (1.0f - 0.9999999f), 0.0f},
      {"no phosphorus stress at 0.7501", 1, 0.5f, 0.7501f, 0.4f, 50.0f, 300.0f, 0.0f, 0.0f, 30.0f,
       30.0f, 0.1f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    entry({"test", 0.2f, 0.1f, 0.0f, 0.0f, 0.25f, 0.0f, 0.0f});
    IAFRTTYP(1) = 1;
    NSTRESS(1) = c.method;
    AUTO_NSTRS(1) = 0.8f;
    STRSN(1) = c.strsn;
    STRSP(1) = c.strsp;
    PHUACC(1) = c.phu;
    AUTO_NAPP(1) = c.napp;
    AUTO_NYR(1) = c.nyr;
    ANANO3(1) = c.applied_before;
    AFRT_SURFACE(1) = 0.8f;
    TNYLDA(1) = c.target;
    SOL_NO3(3, 1) = 30.0f;  // the whole profile counts
    PLANTN(1) = 30.0f;
    ANFERT();
    const float mineral_n = SOL_NO3(1, 1) + SOL_NO3(2, 1) + SOL_NO3(3, 1) - 30.0f + SOL_NH3(1, 1) +
                            SOL_NH3(2, 1);
    EXPECT_NEAR(mineral_n, c.dose, 1e-4f);
    EXPECT_NEAR(NAUTO_DAY, c.dose, 1e-4f);
    EXPECT_FLOAT_EQ(ANANO3(1), c.anano3);
    const float amount = c.dose / 0.2f;
    EXPECT_NEAR(SOL_SOLP(1, 1) + SOL_SOLP(2, 1), amount * c.minp, 1e-4f);
    EXPECT_NEAR(SOL_NO3(1, 1) + SOL_NH3(1, 1), 0.8f * c.dose, 1e-4f);  // the surface share
  }
}

// The lines of continuous and automatic fertilisation in the management log.
TEST_F(Fertiliser, LogLines) {
  MGT_OUTPUT_FLAG = 1;
  ASSERT_TRUE(io::MGT_OUT_FILE.open("output.mgt"));
  entry({"test", 0.2f, 0.1f, 0.05f, 0.02f, 0.25f, 0.0f, 0.0f});
  CFRT_ID(1) = 1.0f;
  CFRT_KG(1) = 50.0f;
  FERT_DAYS(1) = 10;
  NDCFRT(1) = 2;
  CONFERT();
  IAFRTTYP(1) = 1;
  NSTRESS(1) = 1;
  AUTO_NSTRS(1) = 0.8f;
  STRSN(1) = 0.5f;
  STRSP(1) = 0.5f;
  AUTO_NAPP(1) = 50.0f;
  AUTO_NYR(1) = 300.0f;
  AFRT_SURFACE(1) = 0.8f;
  ANFERT();  // 35 kg N/ha: 175 kg/ha of fertiliser
  const std::string start = "00002 0003  2002     6   160" + std::string(15, ' ');
  const std::string values =
      "      0.40      0.30    120.50   1500.00    800.00     40.00      9.25" +
      std::string(20, ' ');
  const std::vector<std::string> lines = log_lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], start + "      CONT FERT" + values + "     50.00");
  EXPECT_EQ(lines[1], start + "       AUTOFERT" + values + "    175.00" + std::string(10, ' ') +
                          "     26.25      8.75      8.75      5.00      3.50");
  EXPECT_EQ(lines[0].size(), 158u);
  EXPECT_EQ(lines[1].size(), 218u);
}
