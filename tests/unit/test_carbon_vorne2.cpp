// Soil carbon model 2: the decomposition factors of a layer, the N:C ratios
// of the pools formed, the day of a layer (its nitrogen, phosphorus and
// carbon kept, respired or moved to the mineral pools), the organic matter
// carried off with sediment and water (ORGNCOKAV2), and the sample
// watershed run under the model with every call balanced.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "hru_process_fixture.hpp"
#include "land/nutrients/carbon_vorne2.hpp"
#include "land/subbasin_day.hpp"

using namespace okav;

namespace {

// The sum of single-precision values, taken in double.
double dsum(std::initializer_list<float> values) {
  double s = 0.0;
  for (float v : values) s += static_cast<double>(v);
  return s;
}

// One HRU of three layers with bottoms at 10, 100 and 300 mm (room for a
// fourth), thawed at 35 degrees C and at field capacity.
struct Carbon2 : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    reset_state();
    okav_test::allocate_state({.hru = 1, .subbasin = 1, .layer = 4});
    HRU_COUNT = 1;
    SUBBASIN_COUNT = 1;
    HRU_SUB(1) = 1;
    CUR_HRU = 1;
    HRU_DAFR(1) = 1.0f;
    SOL_NLY(1) = 3;
    const float z[] = {10.0f, 100.0f, 300.0f};
    for (int l = 1; l <= 3; ++l) {
      SOL_Z(l, 1) = z[l - 1];
      SOL_BD(l, 1) = 1.4f;
      SOL_CLAY(l, 1) = 20.0f;
      SOL_SAND(l, 1) = 40.0f;
      SOL_FC(l, 1) = 20.0f;
      SOL_ST(l, 1) = 20.0f;
      SOL_WPMM(l, 1) = 10.0f;
      SOL_UL(l, 1) = 40.0f;
      SOL_POR(l, 1) = 0.45f;
      SOL_TMP(l, 1) = 35.0f;
      SOL_CBN(l, 1) = 1.5f;
      SOL_NO3(l, 1) = 20.0f;
      SOL_NH3(l, 1) = 2.0f;
      SOL_ORGP(l, 1) = 300.0f;
      SOL_FOP(l, 1) = 5.0f;
      SOL_SOLP(l, 1) = 10.0f;
      // Litter of C:N 40 (structural) and 10 (metabolic), biomass C:N 8,
      // slow and passive humus C:N 10.
      SOL_LS(l, 1) = 1000.0f;
      SOL_LSL(l, 1) = 100.0f;
      SOL_LSC(l, 1) = 420.0f;
      SOL_LSLC(l, 1) = 42.0f;
      SOL_LSLNC(l, 1) = 378.0f;
      SOL_LSN(l, 1) = 10.5f;
      SOL_LM(l, 1) = 500.0f;
      SOL_LMC(l, 1) = 210.0f;
      SOL_LMN(l, 1) = 21.0f;
      SOL_RSD(l, 1) = 1500.0f;
      SOL_BMC(l, 1) = 400.0f;
      SOL_BMN(l, 1) = 50.0f;
      SOL_HSC(l, 1) = 8000.0f;
      SOL_HSN(l, 1) = 800.0f;
      SOL_HPC(l, 1) = 20000.0f;
      SOL_HPN(l, 1) = 2000.0f;
    }
    DENIT_RATE_COEF = 1.4f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 0;
  }
  static double nitrogen(int l) {
    double s = 0.0;
    for (float v : {SOL_LSN(l, 1), SOL_LMN(l, 1), SOL_BMN(l, 1), SOL_HSN(l, 1), SOL_HPN(l, 1),
                    SOL_NO3(l, 1), SOL_NH3(l, 1)})
      s += static_cast<double>(v);
    return s;
  }
  static double phosphorus(int l) {
    return dsum({SOL_ORGP(l, 1), SOL_FOP(l, 1), SOL_SOLP(l, 1)});
  }
  static double carbon(int l) {
    double s = 0.0;
    for (float v : {SOL_LSC(l, 1), SOL_LMC(l, 1), SOL_BMC(l, 1), SOL_HSC(l, 1), SOL_HPC(l, 1)})
      s += static_cast<double>(v);
    return s;
  }
};

TEST_F(Carbon2, LayerTillageFactors) {
  SOL_NLY(1) = 4;
  SOL_Z(4, 1) = 600.0f;
  TILLAGE_SWITCH(1) = 1;
  struct Case {
    float depth;
    int days;
    float want[4];
  };
  const Case cases[] = {
      {150.0f, 0, {1.6f, 1.6f, 1.15f, 1.0f}},
      {150.0f, 30, {1.6f, 1.6f, 1.15f, 1.0f}},
      {100.0f, 5, {1.6f, 1.6f, 1.0f, 1.0f}},  // the depth at a layer's bottom
      {150.0f, 31, {1.0f, 1.0f, 1.0f, 1.0f}},  // the period is over
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth + c.days);
    TILLAGE_DEPTH(1) = c.depth;
    TILLAGE_DAYS(1) = c.days;
    for (int l = 1; l <= 4; ++l) EXPECT_FLOAT_EQ(carbon2_layer_tillage_factor(l, 1), c.want[l - 1]) << l;
  }
  TILLAGE_SWITCH(1) = 0;
  TILLAGE_DAYS(1) = 0;
  EXPECT_EQ(carbon2_layer_tillage_factor(1, 1), 1.0f);
}

TEST_F(Carbon2, MoistureDepthFactorsAndControl) {
  struct Case {
    const char* what;
    float got, want, tol;
  };
  float tf = 0.0f;
  const float shallow_control = carbon2_decomposition_control(1, 1, tf);
  TILLAGE_SWITCH(1) = 1;
  TILLAGE_DEPTH(1) = 50.0f;
  const float tilled_control = carbon2_decomposition_control(1, 1, tf);
  const Case cases[] = {
      {"moisture at field capacity", carbon2_moisture_factor(20.0f, 20.0f), 1.0f, 0.0f},
      {"moisture above field capacity", carbon2_moisture_factor(30.0f, 20.0f), 1.0f, 0.0f},
      {"moisture at a quarter of it", carbon2_moisture_factor(5.0f, 20.0f), 0.55f, 1e-6f},
      {"moisture almost dry", carbon2_moisture_factor(1e-9f, 20.0f), 0.1f, 1e-4f},
      {"moisture without field capacity", carbon2_moisture_factor(5.0f, 0.0f), 1.0f, 0.0f},
      {"depth 0", carbon2_depth_factor(0.0f), 1.0f, 0.0f},
      {"depth 250", carbon2_depth_factor(250.0f), 1.0f, 1e-3f},
      {"depth 300", carbon2_depth_factor(300.0f), 0.997f, 5e-4f},
      {"depth 400", carbon2_depth_factor(400.0f), 0.96f, 5e-3f},
      {"depth 500", carbon2_depth_factor(500.0f), 0.67f, 5e-3f},
      {"depth 600", carbon2_depth_factor(600.0f), 0.28f, 5e-3f},
      {"depth 700", carbon2_depth_factor(700.0f), 0.207f, 5e-4f},
      {"depth 780", carbon2_depth_factor(780.0f), 0.2f, 1e-3f},
      {"depth 5000", carbon2_depth_factor(5000.0f), 0.2f, 1e-7f},
      // The surface layer takes the mid-depth of layer 2.
      {"surface mid-depth", carbon2_reference_mid_depth(1, 1), 55.0f, 0.0f},
      {"layer 3 mid-depth", carbon2_reference_mid_depth(3, 1), 200.0f, 0.0f},
      {"control at 35 C, field capacity, shallow", shallow_control, 0.9f, 1e-5f},
      {"the same in a tillage period", tilled_control, 1.44f, 1e-5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.got, c.want, c.tol);
  }
  // A profile of one layer takes its own mid-depth.
  SOL_NLY(1) = 1;
  EXPECT_EQ(carbon2_reference_mid_depth(1, 1), 5.0f);
  // At 50 degrees C nothing decomposes.
  SOL_TMP(1, 1) = 50.0f;
  EXPECT_EQ(carbon2_decomposition_control(1, 1, tf), 0.0f);
  EXPECT_EQ(tf, 0.0f);
}

TEST_F(Carbon2, NcRatiosOfTheNewPools) {
  struct Case {
    const char* what;
    int layer;
    float litter_n, rsd, mineral_n, mass;
    float micro, slow, passive;
  };
  const Case cases[] = {
      // Surface: residue nitrogen above 2 %, at most 0.01 %, in between (1 %).
      {"rich residue", 1, 30.0f, 1000.0f, 0.0f, 1.4e5f, 0.1f, 0.1f / 1.5f, 0.1f},
      {"no litter nitrogen", 1, 0.0f, 1000.0f, 0.0f, 1.4e5f, 0.05f, 0.05f / 1.25f, 0.1f},
      {"1 % residue nitrogen", 1, 10.0f, 1000.0f, 0.0f, 1.4e5f, 1.0f / (20.05f - 5.0251f * 0.99999f),
       0.0f, 0.1f},
      // Deeper: 7.15 mg/kg takes the formulas, above it the constants.
      {"7.15 mg/kg", 2, 0.0f, 0.0f, 7.15f, 1.0e6f, 1.0f / (15.0f - 1.678f * 7.15f),
       1.0f / (20.0f - 1.119f * 7.15f), 1.0f / (10.0f - 0.42f * 7.15f)},
      {"7.16 mg/kg", 2, 0.0f, 0.0f, 7.16f, 1.0e6f, 0.33f, 0.083f, 0.143f},
      {"no mineral nitrogen", 2, 0.0f, 0.0f, 0.0f, 1.0e6f, 1.0f / 15.0f, 1.0f / 20.0f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOL_LSN(1, 1) = c.litter_n / 2.0f;
    SOL_LMN(1, 1) = c.litter_n / 2.0f;
    SOL_RSD(1, 1) = c.rsd;
    const Carbon2NcRatios r = carbon2_new_nc_ratios(c.layer, 1, c.mineral_n, c.mass);
    EXPECT_NEAR(r.micro, c.micro, 1e-6f);
    if (c.slow > 0.0f) {
      EXPECT_NEAR(r.slow, c.slow, 1e-6f);
    } else {
      EXPECT_NEAR(r.slow, r.micro / (5.0f * r.micro + 1.0f), 1e-7f);
    }
    EXPECT_NEAR(r.passive, c.passive, 1e-6f);
  }
}

// Every admitted layer keeps its nitrogen (less what is denitrified, which
// the day's total receives) and its phosphorus, and loses exactly the carbon
// it respires; a tilled, a nitrogen-starved, a waterlogged and a
// litter-free layer alike.
TEST_F(Carbon2, EveryLayerKeepsNitrogenPhosphorusAndRespiresItsCarbonLoss) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"as set up", [] {}},
      {"in a tillage period", [] {
         TILLAGE_SWITCH(1) = 1;
         TILLAGE_DEPTH(1) = 150.0f;
       }},
      {"without mineral nitrogen, with nitrogen-poor litter", [] {
         for (int l = 1; l <= 3; ++l) {
           SOL_NO3(l, 1) = 0.0f;
           SOL_NH3(l, 1) = 0.0f;
           SOL_LSN(l, 1) = 0.01f;
           SOL_LMN(l, 1) = 0.01f;
           SOL_BMN(l, 1) = 5.0f;
           SOL_HSN(l, 1) = 100.0f;
           SOL_HPN(l, 1) = 250.0f;
         }
       }},
      {"waterlogged (wetter than saturation)", [] {
         for (int l = 1; l <= 3; ++l) SOL_ST(l, 1) = 45.0f;
       }},
      {"no litter", [] {
         for (int l = 1; l <= 3; ++l)
           for (LayerTable<float> a : std::initializer_list<LayerTable<float>>{&SOL_LS, &SOL_LSL, &SOL_LSC, &SOL_LSLC, &SOL_LSLNC, &SOL_LSN,
                                    &SOL_LM, &SOL_LMC, &SOL_LMN, &SOL_RSD, &SOL_FOP})
             (*a)(l, 1) = 0.0f;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    c.set();
    double n0[4], p0[4], c0[4];
    for (int l = 1; l <= 3; ++l) {
      n0[l] = nitrogen(l);
      p0[l] = phosphorus(l);
      c0[l] = carbon(l);
    }
    DENITRIF_DAY = 0.0f;
    CARBON_VORNE2();
    double respired = 0.0;
    for (int l = 1; l <= 3; ++l) {
      SCOPED_TRACE(l);
      respired += static_cast<double>(SOL_RSPC(l, 1));
      EXPECT_NEAR(phosphorus(l), p0[l], 1e-4);
      EXPECT_NEAR(carbon(l), c0[l] - static_cast<double>(SOL_RSPC(l, 1)), 2e-3 + 1e-6 * c0[l]);
      EXPECT_GT(SOL_RSPC(l, 1), 0.0f);
      // The derived soil values follow the pools.
      EXPECT_EQ(SOL_RSD(l, 1), SOL_LS(l, 1) + SOL_LM(l, 1));
      EXPECT_EQ(SOL_ORGN(l, 1), SOL_HPN(l, 1));
      EXPECT_EQ(SOL_AORGN(l, 1), SOL_HSN(l, 1));
      const double cbn = 100.0 * carbon(l) / static_cast<double>(carbon2_soil_mass(l, 1));
      EXPECT_NEAR(SOL_CBN(l, 1), cbn, 2e-6 * cbn);
    }
    double n_after = 0.0, n_before = 0.0;
    for (int l = 1; l <= 3; ++l) {
      n_after += nitrogen(l);
      n_before += n0[l];
    }
    // The 0.001 floors of the litter nitrogen may add at most 0.002 a layer.
    const bool floors = std::string(c.what).find("litter") != std::string::npos;
    EXPECT_NEAR(n_after + static_cast<double>(DENITRIF_DAY), n_before, 1e-6 * n_before + 3 * 2e-3) << "floors " << floors;
    if (!floors) {
      EXPECT_NEAR(n_after + static_cast<double>(DENITRIF_DAY), n_before, 1e-6 * n_before + 1e-4);
    }
    EXPECT_NEAR(RSPC_D(1), respired, 1e-3);
    EXPECT_EQ(TILLAGE_FACTOR(1), TILLAGE_SWITCH(1) == 1 ? 1.6f : 1.0f);
    RSPC_D(1) = 0.0f;
  }
}

TEST_F(Carbon2, DenitrificationInAWaterloggedLayerAndItsTotal) {
  // Wetter than saturation: the air-filled share counts as 0 (void factor 1).
  SOL_ST(2, 1) = 45.0f;
  SOL_TMP(1, 1) = -1.0f;
  SOL_TMP(3, 1) = -1.0f;
  const float no3 = SOL_NO3(2, 1);
  const float want = no3 * (1.0f - std::exp(-1.4f * 1.0f * 1.0f * 1.5f));
  HRU_DAFR(1) = 0.5f;
  CARBON_VORNE2();
  EXPECT_NEAR(DENITRIF_DAY, want, 1e-5f);
  EXPECT_NEAR(WSHD_DENITRIF, 0.5f * want, 1e-5f);
  // Frozen layers keep everything.
  EXPECT_EQ(SOL_NO3(1, 1), 20.0f);
  EXPECT_EQ(SOL_LSC(3, 1), 420.0f);
  EXPECT_EQ(SOL_RSPC(3, 1), 0.0f);
}

TEST_F(Carbon2, NitrogenLimitedAndUnlimitedMineralisation) {
  SOL_NLY(1) = 1;
  // Nitrogen-poor litter and no nitrogen to spare: nitrate ends at 1e-10
  // and the net immobilisation is minus the nitrate it held; ammonium is
  // not drawn on.
  SOL_LSN(1, 1) = 0.01f;
  SOL_LMN(1, 1) = 0.01f;
  SOL_BMN(1, 1) = 5.0f;
  SOL_HSN(1, 1) = 100.0f;
  SOL_HPN(1, 1) = 250.0f;
  SOL_NO3(1, 1) = 0.05f;
  SOL_NH3(1, 1) = 0.02f;
  CARBON_VORNE2();
  EXPECT_EQ(SOL_NO3(1, 1), 1e-10f);
  EXPECT_EQ(SOL_NH3(1, 1), 0.02f);
  EXPECT_FLOAT_EQ(SOL_RNMN(1, 1), -0.05f);
  EXPECT_FLOAT_EQ(HUMUS_MIN_N_DAY, -0.05f);

  // Nitrogen-rich pools: a net release to ammonium, nitrate unchanged.
  SetUp();
  SOL_NLY(1) = 1;
  SOL_LSN(1, 1) = 40.0f;
  SOL_LMN(1, 1) = 40.0f;
  SOL_BMN(1, 1) = 100.0f;
  HUMUS_MIN_N_DAY = 0.0f;
  CARBON_VORNE2();
  EXPECT_GT(SOL_RNMN(1, 1), 0.0f);
  EXPECT_EQ(SOL_NO3(1, 1), 20.0f);
  EXPECT_FLOAT_EQ(SOL_NH3(1, 1), 2.0f + SOL_RNMN(1, 1));
  EXPECT_FLOAT_EQ(HUMUS_MIN_N_DAY, SOL_RNMN(1, 1));
}

TEST_F(Carbon2, SkippedLayersWarmUpYearsAndTheTillageFactor) {
  // Every layer frozen or dry: only the tillage factor is written.
  SOL_TMP(1, 1) = 0.0f;
  SOL_ST(2, 1) = 0.0f;
  SOL_TMP(3, 1) = -2.0f;
  TILLAGE_SWITCH(1) = 1;
  TILLAGE_DAYS(1) = 12;
  TILLAGE_FACTOR(1) = 0.0f;
  CARBON_VORNE2();
  EXPECT_EQ(TILLAGE_FACTOR(1), 1.6f);
  for (int l = 1; l <= 3; ++l) {
    EXPECT_EQ(SOL_LSC(l, 1), 420.0f);
    EXPECT_EQ(SOL_NO3(l, 1), 20.0f);
    EXPECT_EQ(SOL_ORGP(l, 1), 300.0f);
  }
  EXPECT_EQ(RSPC_D(1), 0.0f);

  // A warm-up year changes the pools and the respiration, no total.
  SetUp();
  YEAR_INDEX = 1;
  SKIP_YEARS = 1;
  SOL_ST(2, 1) = 45.0f;  // denitrifies
  CARBON_VORNE2();
  EXPECT_GT(RSPC_D(1), 0.0f);
  EXPECT_LT(SOL_NO3(2, 1), 20.0f);
  for (float v : {HUMUS_MIN_N_DAY, ACT_TO_STA_N_DAY, HUMUS_MIN_P_DAY, FRESH_MIN_N_DAY,
                  FRESH_MIN_P_DAY, DENITRIF_DAY, WSHD_HUMUS_MIN_N, WSHD_ACT_TO_STA_N,
                  WSHD_HUMUS_MIN_P, WSHD_FRESH_MIN_N, WSHD_FRESH_MIN_P, WSHD_DENITRIF})
    EXPECT_EQ(v, 0.0f);
  // The first year past it counts.
  YEAR_INDEX = 2;
  CARBON_VORNE2();
  EXPECT_GT(FRESH_MIN_N_DAY, 0.0f);
  EXPECT_GT(HUMUS_MIN_P_DAY, 0.0f);
  EXPECT_GT(FRESH_MIN_P_DAY, 0.0f);
  EXPECT_GT(ACT_TO_STA_N_DAY, 0.0f);
}

// ---- ORGNCOKAV2 ----

// The worked case: a surface layer and a layer 2 as given, a layer 3 below.
struct Carbon2Loss : Carbon2 {
  void SetUp() override {
    Carbon2::SetUp();
    SOL_Z(2, 1) = 300.0f;
    SOL_Z(3, 1) = 600.0f;
    HRU_HA(1) = 10.0f;
    ERORGN(1) = 0.0f;
    ENRICH_RATIO_DAY = 2.0f;
    SOL_ROCK(1, 1) = 0.0f;
    // Surface layer pools as the sediment step leaves them with no sediment.
    SOL_BMC(1, 1) = 50.0f;
    SOL_LSC(1, 1) = 100.0f;
    SOL_LSLC(1, 1) = 10.0f;
    SOL_LMC(1, 1) = 50.0f;
    SOL_HPC(1, 1) = 2000.0f;
    SOL_HSC(1, 1) = 800.0f;
    SOL_POR(1, 1) = 0.5f;
    SOL_WPMM(1, 1) = 1.0f;
    SURFQ(1) = 10.0f;
    SOL_PRK(1, 1) = 5.0f;
    FLAT(1, 1) = 1.0f;
    SEDYLD(1) = 0.0f;
    // Layer 2: 30000 kg C/ha of litter and humus.
    SOL_BMC(2, 1) = 20.0f;
    SOL_LSC(2, 1) = 1000.0f;
    SOL_LMC(2, 1) = 1000.0f;
    SOL_HPC(2, 1) = 20000.0f;
    SOL_HSC(2, 1) = 8000.0f;
    SOL_POR(2, 1) = 0.45f;
    SOL_WPMM(2, 1) = 40.0f;
    SOL_PRK(2, 1) = 4.0f;
    FLAT(2, 1) = 1.0f;
    // Layer 3 has no water leaving: what arrives stays.
    SOL_BMC(3, 1) = 30.0f;
    SOL_PRK(3, 1) = 0.0f;
    FLAT(3, 1) = 0.0f;
  }
  static double organic_n1() {
    return dsum({SOL_LSN(1, 1), SOL_LMN(1, 1), SOL_HPN(1, 1), SOL_HSN(1, 1)});
  }
  static double profile_c() {
    double s = 0.0;
    for (int l = 1; l <= SOL_NLY(1); ++l) s += carbon(l);
    return s;
  }
};

TEST_F(Carbon2Loss, WorkedCaseOfBothLayers) {
  int sel = 0;
  // An eroded share of 0.01 of the 140 t/ha surface layer: 1.4 t/ha.
  SEDYLD(1) = 0.01f * 140.0f * 10.0f;
  SOL_BD(1, 1) = 1.4f;
  // Pools before erosion such that 0.99 of them are the worked values.
  for (Array2<float>* a : {&SOL_LSC, &SOL_LMC, &SOL_HPC, &SOL_HSC, &SOL_LSLC})
    (*a)(1, 1) = (*a)(1, 1) / 0.99f;
  const float carbon_before_erosion = SOL_LSC(1, 1) + SOL_LMC(1, 1) + SOL_HPC(1, 1) + SOL_HSC(1, 1);
  ORGNCOKAV2(sel);
  EXPECT_NEAR(SOL_WOC(1, 1), 3000.0f, 0.01f);
  EXPECT_NEAR(SOL_BMC(1, 1), 46.97f, 0.005f);
  EXPECT_NEAR(SURFQC_D(1), 1.221f, 5e-4f);
  EXPECT_NEAR(SOL_LATC(1, 1), 0.1221f, 5e-5f);
  EXPECT_NEAR(SOL_PERCC(1, 1), 1.221f, 5e-4f);
  EXPECT_NEAR(SEDC_D(1), 0.01f * carbon_before_erosion + 0.4681f, 1e-3f);
  EXPECT_NEAR(SOL_LSLNC(1, 1), SOL_LSC(1, 1) - SOL_LSLC(1, 1), 0.0f);
  // Layer 2: 21.22 available, 0.03430 leached, a fifth of it lateral.
  EXPECT_NEAR(SOL_LATC(2, 1), 0.006861f, 5e-6f);
  EXPECT_NEAR(SOL_PERCC(2, 1), 0.02744f, 5e-6f);
  EXPECT_NEAR(SOL_BMC(2, 1), 21.19f, 0.005f);
  // Only the percolating part reaches layer 3, which leaches nothing.
  EXPECT_NEAR(SOL_BMC(3, 1), 30.0f + SOL_PERCC(2, 1), 1e-5f);
  EXPECT_EQ(SOL_PERCC(3, 1), 0.0f);
  EXPECT_NEAR(LATC_D(1), SOL_LATC(1, 1) + SOL_LATC(2, 1), 1e-7f);
  EXPECT_NEAR(PERCC_D(1), SOL_PERCC(2, 1), 1e-7f);
}

// What leaves the pools is what the day's values report, the nitrogen with
// sediment and the carbon with sediment, runoff, lateral flow and out of the
// bottom layer (and the sliver the split guard leaves unreported).
TEST_F(Carbon2Loss, WhatLeavesThePoolsIsWhatIsReported) {
  struct Case {
    const char* what;
    float sedyld, flat3, prk3;
  };
  const Case cases[] = {
      {"no sediment", 0.0f, 0.0f, 0.0f},
      {"some sediment, water out of the bottom", 500.0f, 2.0f, 3.0f},
      {"more sediment than 0.9 of the layer", 1.0e5f, 0.0f, 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SEDYLD(1) = c.sedyld;
    FLAT(3, 1) = c.flat3;
    SOL_PRK(3, 1) = c.prk3;
    const double n0 = organic_n1(), c0 = profile_c();
    int sel = 0;
    ORGNCOKAV2(sel);
    EXPECT_NEAR(n0 - organic_n1(), SEDORGN(1), 1e-6 * n0);
    const double reported = dsum({SEDC_D(1), SURFQC_D(1), LATC_D(1), SOL_PERCC(3, 1)});
    const double sliver = dsum({SURFQC_D(1), SOL_LATC(1, 1)}) * 1e-6 / dsum({SURFQ(1), FLAT(1, 1)});
    EXPECT_NEAR(c0 - profile_c(), reported + sliver, 1e-6 * c0);
    for (int l = 1; l <= 3; ++l) EXPECT_GE(SOL_BMC(l, 1), 0.0f);
  }
}

TEST_F(Carbon2Loss, LargeSedimentTakesNoMoreNitrogenThanTheLayerHolds) {
  // 2000 t of sediment from 10 ha at enrichment 3.5: far more nitrogen than
  // the surface layer holds.
  SEDYLD(1) = 2000.0f;
  ENRICH_RATIO_DAY = 3.5f;
  const double n0 = organic_n1();
  int sel = 0;
  ORGNCOKAV2(sel);
  EXPECT_NEAR(SEDORGN(1), n0, 1e-4);
  for (float v : {SOL_LSN(1, 1), SOL_LMN(1, 1), SOL_HPN(1, 1), SOL_HSN(1, 1)}) EXPECT_EQ(v, 0.0f);
  // A tenth of the litter and humus carbon and mass remains.
  EXPECT_NEAR(SOL_HPC(1, 1), 200.0f, 1e-3f);
  EXPECT_NEAR(SOL_LS(1, 1), 100.0f, 1e-3f);
}

TEST_F(Carbon2Loss, NothingErodesFromASurfaceWithoutSoilOrAnHruWithoutArea) {
  struct Case {
    const char* what;
    void (*set)();
  };
  const Case cases[] = {
      {"no bulk density", [] { SOL_BD(1, 1) = 0.0f; }},
      {"all rock", [] { SOL_ROCK(1, 1) = 100.0f; }},
      {"no thickness", [] { SOL_Z(1, 1) = 0.0f; }},
      {"no area", [] { HRU_HA(1) = 0.0f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SEDYLD(1) = 50.0f;
    c.set();
    const double n0 = organic_n1();
    int sel = 0;
    ORGNCOKAV2(sel);
    EXPECT_EQ(SEDORGN(1), 0.0f);
    EXPECT_EQ(organic_n1(), n0);
    EXPECT_EQ(SOL_HPC(1, 1), 2000.0f);
    // Biomass carbon still moves with the water (the pore term may be
    // floored), never with sediment.
    EXPECT_EQ(SEDC_D(1), 0.0f);
  }
}

TEST_F(Carbon2Loss, ThresholdsOfTheBiomassCarbonLosses) {
  int sel = 0;
  // Surface biomass carbon at 0.01: nothing leaves it, the deeper layers
  // still leach what they hold.
  SOL_BMC(1, 1) = 0.01f;
  SOL_WOC(1, 1) = -1.0f;
  ORGNCOKAV2(sel);
  EXPECT_EQ(SOL_WOC(1, 1), -1.0f);
  EXPECT_EQ(SURFQC_D(1), 0.0f);
  EXPECT_EQ(SOL_LATC(1, 1), 0.0f);
  EXPECT_EQ(SOL_PERCC(1, 1), 0.0f);
  EXPECT_GT(SOL_PERCC(2, 1), 0.0f);

  // A deeper layer whose retention is 0 or less leaches nothing; one with
  // 0.0099 kg C/ha available keeps it.
  SetUp();
  SOL_WPMM(2, 1) = 5000.0f;
  SOL_BMC(1, 1) = 0.0f;
  SOL_BMC(3, 1) = 0.0099f;
  SOL_PRK(3, 1) = 5.0f;
  ORGNCOKAV2(sel);
  EXPECT_EQ(SOL_BMC(2, 1), 20.0f);
  EXPECT_EQ(SOL_PERCC(2, 1), 0.0f);
  EXPECT_EQ(SOL_LATC(2, 1), 0.0f);
  EXPECT_EQ(SOL_BMC(3, 1), 0.0099f);
  EXPECT_EQ(PERCC_D(1), 0.0f);

  // Almost no runoff and no lateral flow: half of the carbon that left
  // with runoff is reported, the rest is the split guard's sliver.
  SetUp();
  SURFQ(1) = 1e-6f;
  FLAT(1, 1) = 0.0f;
  ORGNCOKAV2(sel);
  const float runoff_c = 0.5f * (SOL_PERCC(1, 1) / SOL_PRK(1, 1)) * SURFQ(1);
  EXPECT_GT(runoff_c, 0.0f);
  EXPECT_NEAR(SURFQC_D(1), 0.5f * runoff_c, 1e-3f * runoff_c);
  EXPECT_EQ(SOL_LATC(1, 1), 0.0f);
}

// ---- the sample watershed under carbon model 2 ----

#ifdef OKAV_CHECKED
double layer_n(int l, int j) {
  double s = 0.0;
  for (float v : {SOL_LSN(l, j), SOL_LMN(l, j), SOL_BMN(l, j), SOL_HSN(l, j), SOL_HPN(l, j),
                  SOL_NO3(l, j), SOL_NH3(l, j)})
    s += static_cast<double>(v);
  return s;
}
double layer_p(int l, int j) {
  return dsum({SOL_ORGP(l, j), SOL_FOP(l, j), SOL_SOLP(l, j)});
}
double layer_c(int l, int j) {
  double s = 0.0;
  for (float v : {SOL_LSC(l, j), SOL_LMC(l, j), SOL_BMC(l, j), SOL_HSC(l, j), SOL_HPC(l, j)})
    s += static_cast<double>(v);
  return s;
}

// Around each call of the two routines: the profile's nitrogen, phosphorus
// and carbon before it, and what the call must account for.
struct Carbon2Watch {
  int decompositions = 0, losses = 0, failures = 0, sediment_days = 0;
  double n = 0.0, p = 0.0, c = 0.0, denitrified = 0.0, respired = 0.0, surface_n = 0.0;
  int hru = 0;
  std::string first;
} watch;

double profile(double (*of)(int, int), int j) {
  double s = 0.0;
  for (int l = 1; l <= SOL_NLY(j); ++l) s += of(l, j);
  return s;
}

void fail(const std::string& what) {
  if (watch.failures++ < 5)
    watch.first += "year " + std::to_string(CUR_YEAR) + " day " + std::to_string(DAY_OF_YEAR) +
                   " HRU " + std::to_string(CUR_HRU) + ": " + what + "\n";
}

bool watch_carbon2(const char* step) {
  const std::string name = step;
  const int j = CUR_HRU;
  if (name == "CARBON_VORNE2" || name == "ORGNCOKAV2") {
    watch.hru = j;
    watch.n = profile(layer_n, j);
    watch.p = profile(layer_p, j);
    watch.c = profile(layer_c, j);
    watch.denitrified = DENITRIF_DAY;
    watch.respired = RSPC_D(j);
    watch.surface_n = dsum({SOL_LSN(1, j), SOL_LMN(1, j), SOL_HPN(1, j), SOL_HSN(1, j)});
  }
  if (name == "NITVOL" && watch.hru == j) {
    // After the decomposition: nitrogen kept less the denitrified (the
    // litter floors may add 0.001 a pool), phosphorus kept, carbon less
    // the respired.
    ++watch.decompositions;
    watch.hru = 0;
    const double dn = profile(layer_n, j) + (static_cast<double>(DENITRIF_DAY) - watch.denitrified) - watch.n;
    const double dp = profile(layer_p, j) - watch.p;
    const double dc = profile(layer_c, j) + (static_cast<double>(RSPC_D(j)) - watch.respired) - watch.c;
    if (std::fabs(dn) > 2e-6 * watch.n + 2e-3 * SOL_NLY(j)) fail("N " + std::to_string(dn));
    if (std::fabs(dp) > 2e-6 * watch.p + 1e-4) fail("P " + std::to_string(dp));
    if (std::fabs(dc) > 2e-6 * watch.c + 1e-3) fail("C " + std::to_string(dc));
  }
  if (name == "PSED" && watch.hru == j) {
    ++watch.losses;
    watch.hru = 0;
    if (SEDORGN(j) > 0.0f) ++watch.sediment_days;
    const double surface_n = dsum({SOL_LSN(1, j), SOL_LMN(1, j), SOL_HPN(1, j), SOL_HSN(1, j)});
    if (std::fabs(watch.surface_n - surface_n - static_cast<double>(SEDORGN(j))) > 2e-6 * watch.surface_n + 1e-6)
      fail("sediment N");
    const int nly = SOL_NLY(j);
    const double sliver = dsum({SURFQC_D(j), SOL_LATC(1, j)}) * 1e-6 / dsum({SURFQ(j), FLAT(1, j)});
    const double out = dsum({SEDC_D(j), SURFQC_D(j), LATC_D(j), SOL_PERCC(nly, j)}) + sliver;
    const double dc = watch.c - profile(layer_c, j) - out;
    if (std::fabs(dc) > 2e-6 * watch.c + 1e-4) fail("carbon carried " + std::to_string(dc));
    if (std::fabs(watch.n - profile(layer_n, j) - static_cast<double>(SEDORGN(j))) > 2e-6 * watch.n + 1e-5)
      fail("N carried");
  }
  return true;
}
#endif

// The sample watershed under carbon model 2: it runs, and every call of the
// decomposition and of the losses with sediment and water over three years
// balances its nitrogen, phosphorus and carbon.
TEST(Carbon2Sample, EveryCallBalancesItsNitrogenPhosphorusAndCarbon) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  okav_test::ScratchDir dir("carbon2_sample");
  dir.copy_sample();
  dir.enter();
  {
    std::ifstream in("basins.bsn");
    std::stringstream text;
    text << in.rdbuf();
    std::string bsn = text.str();
    const std::string off = "               0    | CARBON_OPTION";
    const auto at = bsn.find(off);
    ASSERT_NE(at, std::string::npos);
    bsn.replace(at, off.size(), "               2    | CARBON_OPTION");
    std::ofstream("basins.bsn", std::ios::binary) << bsn;
  }
  watch = Carbon2Watch{};
  reset_state();
  hru_day_step_probe = watch_carbon2;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  reset_state();
  EXPECT_EQ(status, 0);
  EXPECT_GT(watch.decompositions, 3 * 365);
  EXPECT_GT(watch.losses, 0);
  EXPECT_GT(watch.sediment_days, 0);
  EXPECT_EQ(watch.failures, 0) << watch.first;
  std::printf("%d decomposition calls, %d loss calls (%d with sediment nitrogen)\n",
              watch.decompositions, watch.losses, watch.sediment_days);
#endif
}

}  // namespace
