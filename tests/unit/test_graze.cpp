// Grazing: eating and trampling down to the plant's minimum, the trampled
// biomass in the surface residue and litter, the manure's nutrients and
// bacteria, leaf area and yield, the end of the period; and sixty days of
// grazing on the sample watershed's pasture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "driver/main.hpp"
#include "land/hru_day.hpp"
#include "land/management/operations.hpp"
#include "land/subbasin_day.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

#ifdef OKAV_CHECKED  // helpers of the tests that need the checked build's probes
double d(float x) { return static_cast<double>(x); }
#endif

// HRU 1 with two layers, a plant of 400 kg/ha that keeps 250, and manure
// entry 2 of the fertiliser database.
struct Grazing : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 1, .layer = 2, .crop_seq = 2, .fert_db = 2});
    CUR_HRU = 1;
    SOL_NLY(1) = 2;
    SOL_Z(1, 1) = 10.0f;
    SOL_Z(2, 1) = 300.0f;
    BIO_MS(1) = 400.0f;
    BIO_MIN(1) = 250.0f;
    BIO_EAT(1) = 100.0f;
    BIO_TRMP(1) = 50.0f;
    MANURE_ID(1) = 2;
    MANURE_KG(1) = 0.0f;
    PLANTN(1) = 8.0f;
    PLANTP(1) = 1.0f;
    PLTFR_N(1) = 0.02f;
    PLTFR_P(1) = 0.002f;
    LAIDAY(1) = 2.0f;
    PHUACC(1) = 0.6f;
    SOL_RSD(1, 1) = 1000.0f;
    ICR(1) = 1;
    IGRZ(1) = 1;
    GRZ_DAYS(1) = 10;
    HRU_DAFR(1) = 0.5f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
    MANURE_BACT_FRAC = 0.15f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  // The manure entry of the examples: 3 % mineral N (60 % ammonium), 2 %
  // organic N, 1 % mineral and 0.5 % organic P.
  static void manure_entry() {
    FMINN(2) = 0.03f;
    FNH3N(2) = 0.6f;
    FORGN(2) = 0.02f;
    FMINP(2) = 0.01f;
    FORGP(2) = 0.005f;
  }
};

}  // namespace

// 100 eaten and 50 trampled from 400 kg/ha: the leaf area and heat units
// shrink to 250/400, the yield gains 150, the residue 50 with its nutrients.
TEST_F(Grazing, EatenTrampledAndYield) {
  GRAZE();
  EXPECT_EQ(BIO_MS(1), 250.0f);
  EXPECT_FLOAT_EQ(LAIDAY(1), 1.25f);
  EXPECT_FLOAT_EQ(PHUACC(1), 0.375f);
  EXPECT_FLOAT_EQ(YLDKG(1, 1), 150.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 1050.0f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 0.1f);
  EXPECT_FLOAT_EQ(PLANTN(1), 8.0f - 3.0f);
  EXPECT_FLOAT_EQ(PLANTP(1), 1.0f - 0.3f);
  EXPECT_EQ(EMITC_D(1), 0.0f);  // carbon model 0
  EXPECT_EQ(RSDC_D(1), 0.0f);
  EXPECT_EQ(IGRZ(1), 1);

  // A warm-up year: the plant and residue change alike, the yield does not.
  SetUp();
  YEAR_INDEX = 1;
  GRAZE();
  EXPECT_EQ(BIO_MS(1), 250.0f);
  EXPECT_EQ(YLDKG(1, 1), 0.0f);
}

// At the minimum biomass nothing is removed; eating that would go below it
// stops there and leaves nothing to trample; a plant of 1 kg/ha or less
// leaves a leaf area of 0.05; a plant short of nitrogen or phosphorus ends at
// 0, and the trampled mass takes to the residue no more of either than the
// plant held after eating.
TEST_F(Grazing, MinimumBiomass) {
  const struct {
    const char* name;
    float biomass, minimum, eat, trample, plant_n, plant_p;
    float biomass_after, residue_gain, lai_after, plant_n_after, plant_p_after, fon_gain, fop_gain;
  } cases[] = {
      {"at the minimum", 250.0f, 250.0f, 100.0f, 50.0f, 8.0f, 1.0f,
       250.0f, 0.0f, 2.0f, 8.0f, 1.0f, 0.0f, 0.0f},
      {"eating stops at it", 300.0f, 250.0f, 100.0f, 50.0f, 8.0f, 1.0f,
       250.0f, 0.0f, 2.0f * 250.0f / 300.0f, 7.0f, 0.9f, 0.0f, 0.0f},
      {"trampling stops at it", 400.0f, 250.0f, 100.0f, 80.0f, 8.0f, 1.0f,
       250.0f, 50.0f, 1.25f, 5.0f, 0.7f, 1.0f, 0.1f},
      {"whole plant", 400.0f, 0.0f, 300.0f, 200.0f, 8.0f, 1.0f,
       0.0f, 100.0f, 0.0f, 0.0f, 0.2f, 2.0f, 0.2f},
      {"tiny plant", 0.8f, 0.0f, 0.5f, 0.0f, 8.0f, 1.0f,
       0.3f, 0.0f, 0.05f, 7.99f, 0.999f, 0.0f, 0.0f},
      {"no nitrogen left to trample", 400.0f, 250.0f, 100.0f, 50.0f, 1.0f, 1.0f,
       250.0f, 50.0f, 1.25f, 0.0f, 0.7f, 0.0f, 0.1f},
      {"part of the trampled nitrogen", 400.0f, 250.0f, 100.0f, 50.0f, 2.5f, 1.0f,
       250.0f, 50.0f, 1.25f, 0.0f, 0.7f, 0.5f, 0.1f},
      {"part of the trampled phosphorus", 400.0f, 250.0f, 100.0f, 50.0f, 8.0f, 0.25f,
       250.0f, 50.0f, 1.25f, 5.0f, 0.0f, 1.0f, 0.05f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    BIO_MS(1) = c.biomass;
    BIO_MIN(1) = c.minimum;
    BIO_EAT(1) = c.eat;
    BIO_TRMP(1) = c.trample;
    PLANTN(1) = c.plant_n;
    PLANTP(1) = c.plant_p;
    NDEAT(1) = 10;
    GRAZE();
    EXPECT_FLOAT_EQ(BIO_MS(1), c.biomass_after);
    EXPECT_FLOAT_EQ(SOL_RSD(1, 1) - 1000.0f, c.residue_gain);
    EXPECT_FLOAT_EQ(LAIDAY(1), c.lai_after);
    EXPECT_NEAR(PLANTN(1), c.plant_n_after, 1e-5f);
    EXPECT_NEAR(PLANTP(1), c.plant_p_after, 1e-6f);
    EXPECT_NEAR(SOL_FON(1, 1), c.fon_gain, 1e-6f);
    EXPECT_NEAR(SOL_FOP(1, 1), c.fop_gain, 1e-7f);
    EXPECT_FLOAT_EQ(YLDKG(1, 1), c.biomass - c.biomass_after);
    EXPECT_EQ(IGRZ(1), 0);  // the count reached the length all the same
  }
}

// Manure of 100 kg/ha by carbon model: what the surface layer gains.
TEST_F(Grazing, ManureByCarbonModel) {
  struct Gain {
    LayerTable<float> pool;
    float amount;
  };
  const struct {
    int carbon;
    std::vector<Gain> gains;
  } cases[] = {
      {0, {{&SOL_NO3, 1.2f}, {&SOL_NH3, 1.8f}, {&SOL_FON, 2.0f}, {&SOL_SOLP, 1.0f}, {&SOL_FOP, 0.5f}}},
      {1, {{&SOL_NO3, 1.2f}, {&SOL_NH3, 1.8f}, {&SOL_MN, 2.0f}, {&SOL_MP, 0.5f}, {&SOL_MC, 20.0f},
           {&SOL_SOLP, 1.0f}, {&SOL_FON, 0.0f}, {&SOL_FOP, 0.0f}}},
      {2, {{&SOL_NO3, 1.2f}, {&SOL_NH3, 1.8f}, {&SOL_SOLP, 1.0f}, {&SOL_FOP, 0.5f},
           {&SOL_LMC, 24.5f}, {&SOL_LM, 70.0f}, {&SOL_LMN, 1.4f}, {&SOL_LSN, 0.6f},
           {&SOL_LSC, 10.5f}, {&SOL_LSLC, 1.8375f}, {&SOL_LSLNC, 8.6625f}, {&SOL_LS, 30.0f},
           {&SOL_LSL, 5.25f}, {&SOL_FON, 2.0f}}},
      {3, {{&SOL_NO3, 0.0f}, {&SOL_FON, 0.0f}, {&SOL_SOLP, 0.0f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.carbon);
    SetUp();
    manure_entry();
    CARBON_OPTION = c.carbon;
    BIO_TRMP(1) = 0.0f;  // nothing trampled: the manure alone
    MANURE_KG(1) = 100.0f;
    SOL_FON(1, 1) = 7.0f;  // replaced under carbon model 2
    GRAZE();
    for (const auto& g : c.gains) {
      const float base = g.pool == &SOL_FON ? 7.0f : 0.0f;
      EXPECT_NEAR((*g.pool)(1, 1) - (c.carbon == 2 && g.pool == &SOL_FON ? 0.0f : base), g.amount,
                  1e-5f);
      EXPECT_EQ((*g.pool)(2, 1), 0.0f);
    }
    // The totals count the manure under every model.
    EXPECT_FLOAT_EQ(NGRZ_DAY, 5.0f);
    EXPECT_FLOAT_EQ(PGRZ_DAY, 1.5f);
    EXPECT_FLOAT_EQ(WSHD_FERT_N, 2.5f);
    EXPECT_FLOAT_EQ(WSHD_FERT_NO3, 0.6f);
    EXPECT_FLOAT_EQ(WSHD_FERT_NH3, 0.9f);
    EXPECT_FLOAT_EQ(WSHD_FERT_ORGP, 0.25f);
  }

  // Without a manure entry the animals leave none, and nothing is counted.
  SetUp();
  manure_entry();
  MANURE_ID(1) = 0;
  MANURE_KG(1) = 100.0f;
  GRAZE();
  EXPECT_EQ(SOL_NO3(1, 1), 0.0f);
  EXPECT_EQ(NGRZ_DAY, 0.0f);
  EXPECT_EQ(WSHD_FERT_N, 0.0f);
  EXPECT_EQ(BIO_MS(1), 250.0f);
}

// Trampling under carbon model 2: 1000 kg/ha at full maturity with 1 % N,
// from a plant of 3000 kg/ha holding 30 kg/ha.
TEST_F(Grazing, TrampledLitterOfCarbonModel2) {
  // A day of trampling 1000 kg/ha (nothing eaten) of a 3000 kg/ha plant over
  // 20 kg/ha nitrate and 4 kg/ha ammonium in the surface layer.
  auto trample = [this](float plant_n, float n_fraction, float maturity) {
    SetUp();
    CARBON_OPTION = 2;
    BIO_MS(1) = 3000.0f;
    BIO_MIN(1) = 0.0f;
    BIO_EAT(1) = 0.0f;
    BIO_TRMP(1) = 1000.0f;
    PLANTN(1) = plant_n;
    PLTFR_N(1) = n_fraction;
    PHUACC(1) = maturity;
    SOL_NO3(1, 1) = 20.0f;
    SOL_NH3(1, 1) = 4.0f;
    GRAZE();
  };
  trample(30.0f, 0.01f, 1.0f);
  EXPECT_NEAR(SOL_LM(1, 1), 671.80f, 0.01f);
  EXPECT_NEAR(SOL_LS(1, 1), 328.20f, 0.01f);
  EXPECT_NEAR(SOL_LSL(1, 1), 98.999f, 0.001f);
  EXPECT_NEAR(SOL_LSC(1, 1), 137.84f, 0.01f);
  EXPECT_NEAR(SOL_LSLC(1, 1), 41.58f, 0.01f);
  EXPECT_FLOAT_EQ(SOL_LSLNC(1, 1), SOL_LSC(1, 1) - SOL_LSLC(1, 1));
  EXPECT_NEAR(SOL_LSN(1, 1), 0.91896f, 1e-4f);
  EXPECT_NEAR(SOL_LMN(1, 1), 10.281f, 1e-3f);
  EXPECT_NEAR(SOL_LMC(1, 1), 282.16f, 0.01f);
  EXPECT_FLOAT_EQ(SOL_NO3(1, 1), 19.0f);
  EXPECT_FLOAT_EQ(SOL_NH3(1, 1), 3.8f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 10.0f);
  EXPECT_FLOAT_EQ(PLANTN(1), 20.0f);
  EXPECT_FLOAT_EQ(RSDC_D(1), 1000.0f);

  // A plant holding only 4 kg/ha: the litter gets those 4 and the 5 % of
  // the mineral nitrogen, no more.
  trample(4.0f, 0.01f, 1.0f);
  EXPECT_EQ(PLANTN(1), 0.0f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 4.0f);
  EXPECT_NEAR(SOL_LMN(1, 1) + SOL_LSN(1, 1), 4.0f + 0.05f * 24.0f, 1e-5f);
  EXPECT_FLOAT_EQ(SOL_NO3(1, 1) + SOL_NH3(1, 1), 0.95f * 24.0f);

  // A plant without nitrogen at half maturity: the structural litter takes
  // the 5 % of the mineral nitrogen.
  trample(8.0f, 0.0f, 0.5f);
  EXPECT_NEAR(SOL_LM(1, 1), 10.0f, 1e-3f);
  EXPECT_NEAR(SOL_LS(1, 1), 990.0f, 1e-2f);
  EXPECT_NEAR(SOL_LSN(1, 1), 1.2f, 1e-5f);
  EXPECT_EQ(SOL_LMN(1, 1), 1e-25f);
}

// The bacteria of 1000 kg/ha of manure on two days, and on a leafy plant.
TEST_F(Grazing, ManureBacteriaOverTwoDays) {
  BIO_MS(1) = 5000.0f;
  BIO_EAT(1) = 10.0f;
  BIO_TRMP(1) = 0.0f;
  MANURE_KG(1) = 1000.0f;
  BACTPDB(2) = 1000.0f;
  BACTKDDB(2) = 0.9f;
  LAIDAY(1) = 0.0f;
  GRAZE();
  EXPECT_FLOAT_EQ(BACTPQ(1), 13500.0f);
  EXPECT_FLOAT_EQ(BACTPS(1), 1500.0f);
  EXPECT_EQ(BACTP_PLT(1), 0.0f);
  LAIDAY(1) = 0.0f;
  GRAZE();
  // The second day adds its manure's bacteria to the first day's.
  EXPECT_FLOAT_EQ(BACTPQ(1), 27000.0f);
  EXPECT_FLOAT_EQ(BACTPS(1), 3000.0f);

  SetUp();
  BIO_MS(1) = 5000.0f;
  MANURE_KG(1) = 1000.0f;
  BACTPDB(2) = 1000.0f;
  BACTKDDB(2) = 0.9f;
  LAIDAY(1) = 2.0f;
  GRAZE();
  EXPECT_NEAR(BACTP_PLT(1), 11779.0f, 2.0f);
  EXPECT_NEAR(BACTPQ(1) / 0.9f, 3221.0f, 2.0f);
}

// Calls of a period by its length: the operation's own call (count 0),
// then one a day; a negative length ends after the first.
TEST_F(Grazing, PeriodEnds) {
  const struct {
    int days, calls;
  } cases[] = {{0, 1}, {1, 2}, {3, 4}, {-2, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.days);
    SetUp();
    BIO_MS(1) = 1.0e6f;
    GRZ_DAYS(1) = c.days;
    NDEAT(1) = 0;
    int calls = 0;
    GRAZE();
    ++calls;
    while (IGRZ(1) == 1 && calls < 100) {
      NDEAT(1) += 1;
      GRAZE();
      ++calls;
    }
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(NDEAT(1), 0);
  }
}

// Sixty days of grazing on the sample's pasture: every grazing day removes
// what is eaten and trampled and no more, the trampled part reaches the
// residue with the nutrients the plant held after eating (at most its share
// at the plant's fractions), the plant loses just what was eaten and
// trampled, and the manure's nitrogen and phosphorus reach the soil pools.
TEST(SampleWatershedGrazing, PastureGrazedSixtyDays) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the step probes exist in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("sample_graze");
  dir.copy_sample();
  dir.enter();
  reset_state();
  struct Tally {
    int calls = 0, grazing_days = 0, short_of_nitrogen = 0;
    double worst_biomass = 0.0, worst_n = 0.0, worst_p = 0.0, worst_plant = 0.0, manure_n = 0.0;
  };
  static std::map<int, Tally> tally;
  tally.clear();
  static auto graze_checked = [] {
    const int j = CUR_HRU;
    const float bio = BIO_MS(j), rsd = SOL_RSD(1, j);
    const auto soil_n = [j] {
      return d(SOL_NO3(1, j)) + d(SOL_NH3(1, j)) + d(SOL_FON(1, j)) + d(SOL_MN(1, j));
    };
    const auto soil_p = [j] { return d(SOL_SOLP(1, j)) + d(SOL_FOP(1, j)) + d(SOL_MP(1, j)); };
    const double n0 = soil_n(), p0 = soil_p();
    const float pltfr_n = PLTFR_N(j), pltfr_p = PLTFR_P(j);
    const double plant_n0 = d(PLANTN(j)), plant_p0 = d(PLANTP(j));
    const float ngrz = NGRZ_DAY;
    GRAZE();
    Tally& t = tally[j];
    ++t.calls;
    if (!(bio > BIO_MIN(j))) return;
    ++t.grazing_days;
    const double eaten = std::min(d(BIO_EAT(j)), d(bio) - d(BIO_MIN(j)));
    const double trampled = d(SOL_RSD(1, j)) - d(rsd);
    t.worst_biomass = std::max(t.worst_biomass, std::fabs(d(bio) - (eaten + trampled + d(BIO_MS(j)))));
    const int e = MANURE_ID(j);
    const double m = d(MANURE_KG(j));
    const double manure_n = m * (d(FMINN(e)) + d(FORGN(e)));
    const double manure_p = m * (d(FMINP(e)) + d(FORGP(e)));
    // What the animals eat leaves; the trampled share follows from what is
    // left in the plant.
    const double eaten_n = std::min(eaten * d(pltfr_n), plant_n0);
    const double eaten_p = std::min(eaten * d(pltfr_p), plant_p0);
    const double trampled_n = std::min(trampled * d(pltfr_n), plant_n0 - eaten_n);
    const double trampled_p = std::min(trampled * d(pltfr_p), plant_p0 - eaten_p);
    t.worst_n = std::max(t.worst_n, std::fabs(soil_n() - n0 - trampled_n - manure_n));
    t.worst_p = std::max(t.worst_p, std::fabs(soil_p() - p0 - trampled_p - manure_p));
    // The plant's loss, within the single-precision rounding of its pools.
    const double eps = 4.0 * double(FLT_EPSILON);
    t.worst_plant = std::max(
        {t.worst_plant,
         std::fabs(plant_n0 - d(PLANTN(j)) - eaten_n - trampled_n) / (eps * plant_n0 + 1e-6),
         std::fabs(plant_p0 - d(PLANTP(j)) - eaten_p - trampled_p) / (eps * plant_p0 + 1e-7)});
    if (trampled * d(pltfr_n) > plant_n0 - eaten_n + 1e-6) ++t.short_of_nitrogen;
    t.manure_n += d(NGRZ_DAY) - d(ngrz);
  };
  management_step_probe = [](const char* routine) {
    if (std::string(routine) != "GRAZE") return true;
    graze_checked();
    return false;
  };
  hru_day_step_probe = [](const char* step) {
    if (std::string(step) != "GRAZE") return true;
    graze_checked();
    return false;
  };
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  management_step_probe = nullptr;
  ASSERT_EQ(status, 0);
  ASSERT_EQ(tally.size(), 2u);  // the two pasture HRUs
  int short_days = 0;
  for (const auto& [h, t] : tally) {
    std::printf("HRU %d: %d grazing days, %d of them trampling more nitrogen than the plant held\n",
                h, t.grazing_days, t.short_of_nitrogen);
    short_days += t.short_of_nitrogen;
  }
  // The plant's nitrogen runs out on some days: the trampling stops at it.
  EXPECT_GT(short_days, 0);
  for (const auto& [h, t] : tally) {
    SCOPED_TRACE(h);
    // 60 days a year from 1 May, the first day called twice.
    EXPECT_EQ(t.calls % 61, 0);
    EXPECT_GT(t.grazing_days, 0);
    EXPECT_LT(t.worst_biomass, 1e-3);
    EXPECT_LT(t.worst_n, 1e-4);
    EXPECT_LT(t.worst_p, 1e-4);
    EXPECT_LT(t.worst_plant, 1.0);
    EXPECT_GT(t.manure_n, 0.0);
  }
  reset_state();
#endif
}
