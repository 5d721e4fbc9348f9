// Soil carbon model 1 (CARBON): its rate and factor functions, the daily
// decomposition of humus, residue and manure in a soil layer with the
// nitrogen and phosphorus limits, the pool floors, the profile carbon totals
// and the daily carbon file.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/main.hpp"
#include "hru_process_fixture.hpp"
#include "land/subbasin_day.hpp"
#include "io/output_units.hpp"
#include "land/nutrients/carbon.hpp"

using namespace okav;

namespace {

// ---- the rate and factor functions ----

TEST(CarbonFunctions, FixedPointsOfTheFactors) {
  struct Case {
    const char* what;
    float got, want, tol;
  };
  auto fwf = [](float fc, float sw, float wp) { return FWF(fc, sw, wp); };
  auto fof = [](float a, float p) { return FOF(a, p); };
  auto fcgd = [](float t) { return FCGD(t); };
  auto fcx = [](float clay) { return FCX(clay); };
  auto fhc = [](float clay, float c, float cx) { return FHC(clay, c, cx); };
  auto fcnnew = [](float no3, float m, float r, float r0) { return FCNNEW(no3, m, r, r0); };
  const Case cases[] = {
      // Water: 0.4 at the wilting point, 0.7 half way to field capacity, 1 at
      // and above it.
      {"FWF at the wilting point", fwf(30.0f, 10.0f, 10.0f), 0.08704f, 1e-6f},
      {"FWF half way", fwf(30.0f, 20.0f, 10.0f), 0.52822f, 1e-6f},
      {"FWF at field capacity", fwf(30.0f, 30.0f, 10.0f), 1.0f, 0.0f},
      {"FWF above field capacity", fwf(30.0f, 35.0f, 10.0f), 1.0f, 0.0f},
      {"FWF dry", fwf(30.0f, 0.0f, 10.0f), 0.0f, 0.0f},
      // Aeration: 0.5 without air, 0.958 at 10 % air, 1 when air fills the pores.
      {"FOF no air", fof(0.0f, 0.5f), 0.5f, 0.0f},
      {"FOF 10 % air", fof(0.1f, 0.5f), 0.958f, 5e-4f},
      {"FOF all pores", fof(0.5f, 0.5f), 1.0f, 0.0f},
      {"FOF 10 % pores full of air", fof(0.1f, 0.1f), 1.0f, 0.0f},
      // Temperature: cardinal points -5, 35 and 50 degrees C.
      {"FCGD -5", fcgd(-5.0f), 0.0f, 0.0f},
      {"FCGD 0", fcgd(0.0f), 0.0130f, 5e-5f},
      {"FCGD 20", fcgd(20.0f), 0.571f, 5e-4f},
      {"FCGD 35", fcgd(35.0f), 1.0f, 0.0f},
      {"FCGD 45", fcgd(45.0f), 0.604f, 5e-4f},
      {"FCGD 50", fcgd(50.0f), 0.0f, 0.0f},
      {"FCGD 55", fcgd(55.0f), 0.0f, 0.0f},
      // Carbon saturation, humification and the C:N ratio of new humus.
      {"FCX no clay", fcx(0.0f), 2.11f, 0.0f},
      {"FCX 40 % clay", fcx(40.0f), 3.61f, 1e-6f},
      {"FHC at saturation", fhc(20.0f, 2.86f, 2.86f), 0.0f, 0.0f},
      {"FHC above saturation", fhc(20.0f, 3.0f, 2.86f), 0.0f, 0.0f},
      {"FHC half saturated", fhc(20.0f, 1.43f, 2.86f), 0.1476972f, 1e-6f},
      {"FCNNEW nitrate-free, ratio at the reference", fcnnew(0.0f, 1e6f, 110.0f, 110.0f), 11.25f, 0.0f},
      // A pool without nitrogen (the largest ratio) and a nitrate-rich layer
      // give the ends of the range, 14 and 8.5 + 5.5 / 2.
      {"FCNNEW no nitrogen in the pool", fcnnew(0.0f, 1e6f, 3.4e38f, 55.0f), 14.0f, 0.0f},
      {"FCNNEW nitrate-rich", fcnnew(1e30f, 1e6f, 3.4e38f, 55.0f), 11.25f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(c.got, c.want, c.tol);
  }
}

TEST(CarbonFunctions, TillageFactorDecaysWithWetness) {
  struct Case {
    float f, sw, sat, f_after, factor;
  };
  const Case cases[] = {
      {0.0f, 100.0f, 200.0f, 0.0f, 1.0f},   // never tilled
      {2.0f, 0.0f, 200.0f, 2.0f, 3.0f},     // dry soil: no decay
      {2.0f, 100.0f, 200.0f, 1.98f, 2.98f}, // half saturated: 1 %
      {2.0f, 200.0f, 200.0f, 1.96f, 2.96f}, // saturated: 2 %
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sw);
    float f = c.f, sw = c.sw, sat = c.sat;
    EXPECT_FLOAT_EQ(FTILF(f, sw, sat), c.factor);
    EXPECT_FLOAT_EQ(f, c.f_after);
  }
  // Humus decomposition at saturation content is the plain daily rate.
  float c = 2.86f, cx = 2.86f, k = 0.073f, tf = 2.0f, cs = 0.5f, h = 1000.0f;
  EXPECT_FLOAT_EQ(FSOL_CDEC(c, cx, k, tf, cs, h), 0.073f / 365.0f * 2.0f * 0.5f * 1000.0f);
}

TEST(CarbonFunctions, NetMineralisationLimits) {
  struct Case {
    const char* what;
    float decomp, ratio, new_ratio, coef, pool, avail, c_frac;
    float net, decomp_after, fraction;
  };
  // 100 kg/ha of residue (43 kg C) of C:N 20, humifying 0.1 at C:N 10:
  // 43 x (1/20 - 0.01) = 1.72 kg N released.  Of C:N 86, humifying all
  // its carbon at C:N 10, it binds 43 x (0.1 - 1/86) = 3.8 kg N.
  const Case cases[] = {
      {"release", 100.0f, 20.0f, 10.0f, 0.1f, 1000.0f, 0.0f, 0.43f, 1.72f, 100.0f, 0.1f},
      {"immobilisation within the mineral N", 100.0f, 86.0f, 10.0f, 1.0f, 1000.0f, 5.0f, 0.43f,
       43.0f * (1.0f / 86.0f - 0.1f), 100.0f, 0.1f},
      {"immobilisation beyond it", 100.0f, 86.0f, 10.0f, 1.0f, 1000.0f, 0.5f, 0.43f, -0.5f,
       0.5f / 0.43f / (0.1f - 1.0f / 86.0f), 0.5f / 0.43f / (0.1f - 1.0f / 86.0f) / 1000.0f},
      {"no mineral N", 100.0f, 86.0f, 10.0f, 1.0f, 1000.0f, 0.0f, 0.43f, 0.0f, 0.0f, 0.0f},
      // A net of exactly 0 (pool and humus at one ratio) with nothing
      // available limits nothing.
      {"net 0, nothing available", 100.0f, 10.0f, 10.0f, 1.0f, 1000.0f, 0.0f, 1.0f, 0.0f, 100.0f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float d = c.decomp, r = c.ratio, rn = c.new_ratio, h = c.coef, fr = -1.0f, p = c.pool,
          a = c.avail, fc = c.c_frac;
    const float net = FNETMIN(d, r, rn, h, fr, p, a, fc);
    EXPECT_NEAR(net, c.net, 1e-5f);
    EXPECT_NEAR(d, c.decomp_after, 1e-4f);
    EXPECT_NEAR(fr, c.fraction, 1e-7f);
  }
}

// ---- one HRU's day ----

// One HRU of three layers (10, 290 and 700 mm) of a loam with 20 % clay and
// 1.43 % humus carbon (C:N 11, C:P 110 in layer 2).  Layer 2 is at 35 degrees
// C and wetter than field capacity with nearly all its pores full of air, so
// it decomposes at the full rate (DECOMP_F exactly 1) and denitrifies
// nothing; it drives the surface layer.  Layer 3 is frozen.
struct Carbon : okav_test::HruProcess {
  static constexpr float mass2 = 3.77e6f;  // soil mass of layer 2 (kg/ha)
  void SetUp() override {
    HruProcess::SetUp();
    SOL_NLY(1) = 3;
    const float z[] = {10.0f, 300.0f, 1000.0f};
    for (int k = 1; k <= 3; ++k) {
      SOL_Z(k, 1) = z[k - 1];
      SOL_BD(k, 1) = 1.3f;
      SOL_CLAY(k, 1) = 20.0f;
      SOL_CBN(k, 1) = 1.43f;
      SOL_N(k, 1) = 0.13f;
      SOL_ORGP(k, 1) = 490.1f * (z[k - 1] - (k > 1 ? z[k - 2] : 0.0f)) / 290.0f;
      SOL_FC(k, 1) = 1.0f;
      SOL_WPMM(k, 1) = 1.0f;
      SOL_ST(k, 1) = 2.0f;
      SOL_UL(k, 1) = 200.0f;
      SOL_POR(k, 1) = 0.5f;
      SOL_TMP(k, 1) = 35.0f;
      SOL_NO3(k, 1) = 50.0f;
      SOL_NH3(k, 1) = 5.0f;
      SOL_SOLP(k, 1) = 20.0f;
    }
    // The surface layer's own temperature is below 0: layer 2 drives it.
    SOL_TMP(1, 1) = -3.0f;
    SOL_TMP(3, 1) = -1.0f;
    CF(1) = 1.0f;
    CFH(1) = 1.0f;
    CFDEC(1) = 0.055f;
    DENIT_RATE_COEF = 1.4f;
    YEAR_INDEX = 1;  // the first year of a run without warm-up
    SKIP_YEARS = 0;
  }
  static float hum_c(int k) { return carbon_soil_mass(k, 1) * SOL_CBN(k, 1) / 100.0f; }
  static double nitrogen(int k) {
    double sum = static_cast<double>(carbon_soil_mass(k, 1)) * static_cast<double>(SOL_N(k, 1)) / 100.0;
    for (float v : {SOL_FON(k, 1), SOL_MN(k, 1), SOL_NH3(k, 1), SOL_NO3(k, 1)}) sum += static_cast<double>(v);
    return sum;
  }
  static double phosphorus(int k) {
    double sum = 0.0;
    for (float v : {SOL_ORGP(k, 1), SOL_FOP(k, 1), SOL_MP(k, 1), SOL_SOLP(k, 1)}) sum += static_cast<double>(v);
    return sum;
  }
  // Runs the day and checks what holds in every processed layer: nitrogen
  // and phosphorus kept (less the day's denitrification), humus nitrogen
  // equal in its two forms, humus carbon changed by humified less
  // decomposed carbon, every pool finite.
  void run_and_check_layer2(float humified_c = 0.0f) {
    const double n0 = nitrogen(2), p0 = phosphorus(2);
    const float c0 = hum_c(2);
    const float decomposed = 0.055f / 365.0f * std::sqrt(SOL_CBN(2, 1) / 2.86f) * c0;
    CARBON();
    EXPECT_NEAR(nitrogen(2), n0, 1e-3);
    EXPECT_NEAR(phosphorus(2), p0, 1e-4);
    EXPECT_NEAR(SOL_ORGN(2, 1), SOL_N(2, 1) * carbon_soil_mass(2, 1) / 100.0f, 1e-3f);
    EXPECT_NEAR(hum_c(2) - c0, humified_c - decomposed, 0.01f);
    for (LayerTable<float> a : std::initializer_list<LayerTable<float>>{&SOL_CBN, &SOL_N, &SOL_ORGN, &SOL_ORGP, &SOL_RSD, &SOL_FON, &SOL_FOP,
                             &SOL_MC, &SOL_MN, &SOL_MP, &SOL_NO3, &SOL_NH3, &SOL_SOLP})
      EXPECT_TRUE(std::isfinite((*a)(2, 1)));
  }
};

TEST_F(Carbon, TheLayerDecomposesAtTheFullRate) {
  float fc = 2.0f, sw = 3.0f, wp = 1.0f, air = 0.5f * (1.0f - 3.0f / 201.0f), por = 0.5f, t = 35.0f;
  EXPECT_EQ(FWF(fc, sw, wp) * FOF(air, por) * FCGD(t), 1.0f);
  EXPECT_FLOAT_EQ(carbon_soil_mass(2, 1), mass2);
}

TEST_F(Carbon, HumusOnly) {
  // No residue and no manure: humus carbon 53911 kg C/ha decomposes
  // 0.055 / 365 x sqrt(1.43 / 2.86) x 53911 = 5.74424 kg C/ha and frees
  // 5.74424 / 11 of nitrogen to ammonium and 5.74424 / 110 of phosphorus.
  const float cbn3 = SOL_CBN(3, 1), no3 = SOL_NO3(2, 1), orgp = SOL_ORGP(2, 1);
  run_and_check_layer2();
  const float d = 5.744235f;
  EXPECT_NEAR(SOL_CBN(2, 1), 1.43f - 100.0f * d / mass2, 1e-6f);
  EXPECT_NEAR(SOL_NH3(2, 1), 5.0f + d / 11.0f, 1e-4f);
  EXPECT_NEAR(SOL_ORGP(2, 1), orgp - d / 110.0f, 1e-4f);
  EXPECT_NEAR(SOL_SOLP(2, 1), 20.0f + d / 110.0f, 1e-5f);
  EXPECT_EQ(SOL_NO3(2, 1), no3);
  EXPECT_EQ(DENITRIF_DAY, 0.0f);
  // The empty fresh pools of the processed layers are raised to their
  // floors; the frozen layer keeps its pools as they were.
  EXPECT_EQ(SOL_RSD(2, 1), 1e-10f);
  EXPECT_EQ(SOL_MP(1, 1), 1e-12f);
  EXPECT_EQ(SOL_RSD(3, 1), 0.0f);
  EXPECT_EQ(SOL_CBN(3, 1), cbn3);
  // The surface layer is processed too, and the totals take all layers.
  EXPECT_LT(SOL_CBN(1, 1), 1.43f);
  EXPECT_FLOAT_EQ(CMUP_KGH(1), hum_c(1));
  EXPECT_FLOAT_EQ(CMTOT_KGH(1), hum_c(1) + hum_c(2) + hum_c(3));
}

TEST_F(Carbon, ResidueDecomposesFivePercentADay) {
  // 1000 kg/ha of residue (C:N 43, C:P 215) with ample mineral N and P:
  // 50 kg/ha decompose and 0.14770 x 21.5 = 3.1755 kg C/ha become humus.
  SOL_RSD(2, 1) = 1000.0f;
  SOL_FON(2, 1) = 10.0f;
  SOL_FOP(2, 1) = 2.0f;
  run_and_check_layer2(3.175490f);
  EXPECT_FLOAT_EQ(SOL_RSD(2, 1), 950.0f);
  EXPECT_FLOAT_EQ(SOL_FON(2, 1), 9.5f);
  EXPECT_FLOAT_EQ(SOL_FOP(2, 1), 1.9f);
  // The residue releases 21.5 x (1/43 - 0.14770 / 8.6841) = 0.13428 kg
  // N/ha, the humus 0.52220.
  EXPECT_NEAR(SOL_NH3(2, 1), 5.0f + 0.134283f + 0.522203f, 1e-4f);
  EXPECT_NEAR(WSHD_FRESH_MIN_N, 0.134283f, 1e-5f);
}

TEST_F(Carbon, ManureDecomposesTwoAndAHalfPercentADay) {
  SOL_MC(2, 1) = 1000.0f;
  SOL_MN(2, 1) = 50.0f;
  SOL_MP(2, 1) = 10.0f;
  run_and_check_layer2(1.6f * 0.1476972f * 25.0f);
  EXPECT_FLOAT_EQ(SOL_MC(2, 1), 975.0f);
  EXPECT_FLOAT_EQ(SOL_MN(2, 1), 48.75f);
}

TEST_F(Carbon, PoolsAtTheThresholdDoNotDecompose) {
  // Residue and manure of exactly 1e-5: only the humus works; the pools are
  // above their floors and stay as they are.
  SOL_RSD(2, 1) = SOL_MC(2, 1) = 1e-5f;
  SOL_FON(2, 1) = SOL_MN(2, 1) = 1e-6f;
  SOL_FOP(2, 1) = SOL_MP(2, 1) = 1e-7f;
  run_and_check_layer2();
  EXPECT_EQ(SOL_RSD(2, 1), 1e-5f);
  EXPECT_EQ(SOL_MC(2, 1), 1e-5f);
  EXPECT_EQ(SOL_FON(2, 1), 1e-6f);
  EXPECT_EQ(WSHD_FRESH_MIN_N, 0.0f);
  EXPECT_EQ(WSHD_FRESH_MIN_P, 0.0f);
}

TEST_F(Carbon, NitrogenAndPhosphorusLimits) {
  // Residue of C:N 430 binds 0.178 kg N/ha at the full rate, manure of C:N
  // 100 binds 0.039; residue with C:P 43000 binds 0.0284 kg P/ha, manure of
  // C:P 10000 binds 0.0102.
  struct Case {
    const char* what;
    float fon, mn, fop, mp, no3, nh3, solp;
    float net_n, net_p;  // the day's net of the fresh pools, where limited
  };
  const Case cases[] = {
      {"residue alone beyond the mineral N", 1.0f, 0.0f, 2.0f, 0.0f, 0.1f, 0.05f, 20.0f, -0.15f, 0.0f},
      {"both within, together beyond the mineral N", 1.0f, 2.0f, 2.0f, 2.0f, 0.1f, 0.1f, 20.0f, -0.2f, 0.0f},
      {"both within, together beyond the labile P", 10.0f, 10.0f, 0.01f, 0.02f, 50.0f, 5.0f, 0.03f, 0.0f, -0.03f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_RSD(2, 1) = 1000.0f;
    SOL_FON(2, 1) = c.fon;
    SOL_FOP(2, 1) = c.fop;
    if (c.mn > 0.0f) {
      SOL_MC(2, 1) = 200.0f;
      SOL_MN(2, 1) = c.mn;
      SOL_MP(2, 1) = c.mp;
    }
    SOL_NO3(2, 1) = c.no3;
    SOL_NH3(2, 1) = c.nh3;
    SOL_SOLP(2, 1) = c.solp;
    const float humified_max = 0.1476972f * (21.5f + 1.6f * 5.0f);
    const double n0 = nitrogen(2), p0 = phosphorus(2);
    CARBON();
    EXPECT_NEAR(nitrogen(2), n0, 1e-3);
    EXPECT_NEAR(phosphorus(2), p0, 1e-4);
    // Cut back: less than the full 5 % of the residue decomposed.
    EXPECT_GT(SOL_RSD(2, 1), 950.0f);
    EXPECT_LT(SOL_RSD(2, 1), 1000.0f);
    EXPECT_LT(hum_c(2) - (53911.0f - 5.744235f), humified_max);
    if (c.net_n < 0.0f) {
      EXPECT_NEAR(WSHD_FRESH_MIN_N, c.net_n, 1e-6f);
      // All the mineral N is taken; the humus release is what ammonium holds.
      EXPECT_LE(SOL_NO3(2, 1), 1e-6f);
      EXPECT_NEAR(SOL_NH3(2, 1), 0.522203f, 1e-5f);
    }
    if (c.net_p < 0.0f) {
      EXPECT_NEAR(WSHD_FRESH_MIN_P, c.net_p, 1e-6f);
      EXPECT_NEAR(SOL_SOLP(2, 1), 0.0522203f, 1e-6f);
    }
  }
}

// The humus phosphorus the day releases is booked in the HRU's day every
// year, in the watershed's total only once the warm-up years are over.
TEST_F(Carbon, WatershedHumusPhosphorusCountsThePrintedYearsOnly) {
  struct Case {
    int skip, year;
    bool booked;
  };
  for (const Case c : {Case{1, 1, false}, Case{2, 2, false}, Case{1, 2, true}, Case{0, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "warm-up " << c.skip << " year " << c.year);
    SetUp();
    SKIP_YEARS = c.skip;
    YEAR_INDEX = c.year;
    CARBON();
    ASSERT_GT(HUMUS_MIN_P_DAY, 0.0f);
    EXPECT_EQ(WSHD_HUMUS_MIN_P, c.booked ? HUMUS_MIN_P_DAY * HRU_DAFR(1) : 0.0f);
  }
}

TEST_F(Carbon, HumusWithoutNitrogenOrPhosphorusStaysFinite) {
  // Humus without nitrogen (or phosphorus) has an infinite C:N (C:P): its
  // decomposition frees none of it and new humus binds none; a layer
  // without humus carbon binds no phosphorus either.
  struct Case {
    const char* what;
    float cbn, n, orgp;
    bool n_released, p_released;
  };
  const Case cases[] = {
      {"no humus nitrogen", 1.43f, 0.0f, 490.1f, false, true},
      {"no humus phosphorus", 1.43f, 0.13f, 0.0f, true, false},
      {"no humus carbon, nitrogen or phosphorus", 0.0f, 0.0f, 0.0f, false, false},
      {"no humus carbon", 0.0f, 0.13f, 490.1f, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_CBN(2, 1) = c.cbn;
    SOL_N(2, 1) = c.n;
    SOL_ORGP(2, 1) = c.orgp;
    SOL_RSD(2, 1) = 1000.0f;
    SOL_FON(2, 1) = 10.0f;
    SOL_FOP(2, 1) = 2.0f;
    const float orgp0 = SOL_ORGP(2, 1);
    // Humified carbon from the residue: the coefficient of a layer at 0 or
    // at half its saturation content.
    const float coef = c.cbn > 0.0f ? 0.1476972f : 0.1500416f;
    run_and_check_layer2(coef * 21.5f);
    EXPECT_EQ(SOL_ORGP(2, 1) != orgp0, c.p_released);
    if (!c.p_released) {
      EXPECT_EQ(SOL_ORGP(2, 1), orgp0);
    }
    if (c.n == 0.0f) {
      // The new humus holds the nitrogen of the humified residue carbon.
      EXPECT_GT(SOL_N(2, 1), 0.0f);
    }
    // What the fresh residue releases reaches the mineral pools in full; the
    // humus adds its share only where it holds the nutrient.
    const float humus_n = SOL_NH3(2, 1) - 5.0f - WSHD_FRESH_MIN_N;
    const float humus_p = SOL_SOLP(2, 1) - 20.0f - WSHD_FRESH_MIN_P;
    EXPECT_EQ(humus_n > 1e-3f, c.n_released) << humus_n;
    EXPECT_EQ(humus_p > 1e-4f, c.p_released) << humus_p;
    // Both moves into the labile pool are booked in the HRU's day: over
    // the profile, the labile pools gained what the day books.
    double labile_gain = 0.0;
    for (int k = 1; k <= SOL_NLY(1); ++k) labile_gain += static_cast<double>(SOL_SOLP(k, 1)) - 20.0;
    EXPECT_NEAR(static_cast<double>(FRESH_MIN_P_DAY) + static_cast<double>(HUMUS_MIN_P_DAY), labile_gain, 1e-4);
    EXPECT_EQ(FRESH_MIN_P_DAY, WSHD_FRESH_MIN_P);
    EXPECT_EQ(WSHD_HUMUS_MIN_P, HUMUS_MIN_P_DAY);
    if (!c.n_released) {
      EXPECT_NEAR(humus_n, 0.0f, 1e-5f);
    }
    if (!c.p_released) {
      EXPECT_NEAR(humus_p, 0.0f, 1e-5f);
    }
  }
}

TEST_F(Carbon, FreshPoolsWithoutNitrogenOrPhosphorus) {
  // Residue and manure that hold no nitrogen and no phosphorus (infinite
  // ratios) release none: the humus they form binds it from the mineral
  // pools, and every pool stays finite.
  SOL_RSD(2, 1) = 1000.0f;
  SOL_MC(2, 1) = 200.0f;
  const float mineral_n = SOL_NO3(2, 1) + SOL_NH3(2, 1);
  run_and_check_layer2(0.1476972f * (21.5f + 1.6f * 5.0f));
  EXPECT_LT(WSHD_FRESH_MIN_N, 0.0f);
  EXPECT_LT(WSHD_FRESH_MIN_P, 0.0f);
  EXPECT_LT(SOL_NO3(2, 1) + SOL_NH3(2, 1), mineral_n + 0.522203f);
}

TEST_F(Carbon, PoolFloors) {
  // Pools exactly at their floors stay there; nitrate that ends the day at
  // 0 holds the nitrate floor.
  SOL_RSD(2, 1) = 1e-10f;
  SOL_FON(2, 1) = 1e-11f;
  SOL_FOP(2, 1) = 1e-12f;
  SOL_MC(2, 1) = 1e-10f;
  SOL_MN(2, 1) = 1e-11f;
  SOL_MP(2, 1) = 1e-12f;
  SOL_NO3(2, 1) = 0.0f;
  CARBON();
  EXPECT_EQ(SOL_RSD(2, 1), 1e-10f);
  EXPECT_EQ(SOL_FON(2, 1), 1e-11f);
  EXPECT_EQ(SOL_FOP(2, 1), 1e-12f);
  EXPECT_EQ(SOL_MC(2, 1), 1e-10f);
  EXPECT_EQ(SOL_MN(2, 1), 1e-11f);
  EXPECT_EQ(SOL_MP(2, 1), 1e-12f);
  EXPECT_EQ(SOL_NO3(2, 1), 1e-12f);
}

TEST_F(Carbon, WhichLayersAreProcessed) {
  // Whether layers 1 and 2 decompose (their residue shrinks) by the state
  // of layer 2, which drives both; a one-layer profile drives its surface
  // layer from itself; a layer without soil mass is left alone.
  struct Case {
    const char* what;
    int nly;
    float tmp2, st2, bd2, tmp1;
    bool layer1;  // layer 2 is never processed here
  };
  const Case cases[] = {
      {"layer 2 at 0 degrees C", 3, 0.0f, 2.0f, 1.3f, 20.0f, false},
      {"layer 2 without water", 3, 35.0f, 0.0f, 1.3f, 20.0f, false},
      {"layer 2 without soil mass", 3, 35.0f, 2.0f, 0.0f, 20.0f, true},
      {"one layer, warm", 1, 0.0f, 0.0f, 1.3f, 20.0f, true},
      {"one layer, frozen", 1, 35.0f, 2.0f, 1.3f, 0.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_NLY(1) = c.nly;
    SOL_TMP(1, 1) = c.tmp1;
    SOL_TMP(2, 1) = c.tmp2;
    SOL_ST(2, 1) = c.st2;
    SOL_BD(2, 1) = c.bd2;
    for (int k = 1; k <= 2; ++k) {
      SOL_RSD(k, 1) = 1000.0f;
      SOL_FON(k, 1) = 10.0f;
      SOL_FOP(k, 1) = 2.0f;
      TILLAGEF(k, 1) = 1.0f;
    }
    CARBON();
    EXPECT_EQ(SOL_RSD(1, 1) < 1000.0f, c.layer1);
    EXPECT_EQ(TILLAGEF(1, 1) < 1.0f, c.layer1);
    EXPECT_EQ(SOL_RSD(2, 1), 1000.0f);
    EXPECT_EQ(TILLAGEF(2, 1), 1.0f);
    EXPECT_TRUE(std::isfinite(CMTOT_KGH(1)));
  }
}

TEST(CarbonMineralNitrogen, ReleasesFirstThenResidueThenManure) {
  struct Case {
    const char* what;
    float rsd, man, nh3, no3, nh3_after, no3_after;
  };
  const Case cases[] = {
      {"residue takes more than the ammonium", -5.0f, 0.0f, 3.0f, 10.0f, 0.0f, 8.0f},
      {"residue releases, manure takes it and more", 2.0f, -3.0f, 0.5f, 10.0f, 0.0f, 9.5f},
      {"immobilisation equal to the ammonium", -3.0f, 0.0f, 3.0f, 10.0f, 0.0f, 10.0f},
      {"within the ammonium", -1.0f, -1.0f, 3.0f, 10.0f, 1.0f, 10.0f},
      {"nets of 0", 0.0f, 0.0f, 3.0f, 10.0f, 3.0f, 10.0f},
  };
  okav::reset_state();
  okav_test::allocate_state({.hru = 1, .layer = 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SOL_NH3(1, 1) = c.nh3;
    SOL_NO3(1, 1) = c.no3;
    // The humus release of 0.25 comes last: none of it is immobilised.
    carbon_mineral_nitrogen(1, 1, c.rsd, c.man, 0.25f);
    EXPECT_FLOAT_EQ(SOL_NH3(1, 1), c.nh3_after + 0.25f);
    EXPECT_FLOAT_EQ(SOL_NO3(1, 1), c.no3_after);
  }
  okav::reset_state();
}

TEST_F(Carbon, Denitrification) {
  // Layer 2 at 35 degrees C (factor 1), 1.43 % carbon, 50 kg N/ha of
  // nitrate: at 10 % air-filled pores it loses 50 x (1 - exp(-1.4 x
  // 1.43 / 98.65625)); just above 10 % nothing; wetter than saturation counts
  // as no air (void factor 1), and the layer never gains nitrate.
  struct Case {
    const char* what;
    float st, loss;
  };
  const Case cases[] = {
      {"10 % air", 159.0f, 50.0f * (1.0f - std::exp(-1.4f * 1.43f / 98.65625f))},
      {"just above 10 % air", 158.9f, 0.0f},
      {"above saturation", 200.5f, 50.0f * (1.0f - std::exp(-1.4f * 1.43f))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    SOL_UL(2, 1) = 199.0f;
    SOL_ST(2, 1) = c.st;
    CARBON();
    EXPECT_NEAR(SOL_NO3(2, 1), 50.0f - c.loss, 1e-4f);
    // The surface layer, driven by layer 2, loses as much of its own nitrate.
    EXPECT_NEAR(DENITRIF_DAY, 2.0f * c.loss, 2e-4f);
    EXPECT_GE(DENITRIF_DAY, 0.0f);
    EXPECT_NEAR(WSHD_DENITRIF, DENITRIF_DAY, 1e-6f);
  }
}

}  // namespace

namespace {

// Two HRUs of two layers (10 and 250 mm of soil of bulk density 1), their
// second layer at 0 degrees C so that nothing decomposes, over three days.
// HRU 2 has no surface carbon until the third day and gets no line before
// it; on the third day HRU 1's residue (12 000 000 kg/ha) does not fit its
// field.
TEST(CarbonProfileFile, DailyLinesOfTwoHrus) {
  okav::reset_state();
  okav_test::allocate_state({.hru = 2, .layer = 2});
  HRU_COUNT = 2;
  for (int j = 1; j <= 2; ++j) {
    SOL_NLY(j) = 2;
    SOL_Z(1, j) = 10.0f;
    SOL_Z(2, j) = 260.0f;
    SOL_BD(1, j) = SOL_BD(2, j) = 1.0f;
    SOL_CBN(2, j) = 1.0f;
    SOL_TMP(1, j) = 5.0f;
    SOL_ST(1, j) = SOL_ST(2, j) = 10.0f;
    HRU_DAFR(j) = 0.5f;
  }
  SOL_CBN(1, 1) = 2.0f;
  SOL_RSD(1, 1) = 1234.5f;
  SOL_RSD(2, 1) = 0.25f;
  SOL_MC(1, 1) = 12.125f;

  okav_test::ScratchDir dir;
  dir.enter();
  io::open_carbon_profile_model1();
  CUR_YEAR = 2004;
  for (int day : {1, 200, 366}) {
    DAY_OF_YEAR = day;
    if (day == 366) {
      SOL_CBN(1, 2) = 0.5f;
      SOL_RSD(1, 1) = 1.2e7f;
    }
    for (int j = 1; j <= 2; ++j) {
      CUR_HRU = j;
      CARBON();
    }
    EXPECT_FLOAT_EQ(CMUP_KGH(1), 2000.0f);
    EXPECT_FLOAT_EQ(CMTOT_KGH(1), 27000.0f);
    EXPECT_FLOAT_EQ(CMUP_KGH(2), day == 366 ? 500.0f : 0.0f);
    EXPECT_FLOAT_EQ(CMTOT_KGH(2), day == 366 ? 25500.0f : 0.0f);
  }
  io::CARBON_PROFILE_FILE.close();
  // Nothing was processed: no pool was floored, no total moved.
  EXPECT_EQ(SOL_MC(2, 1), 0.0f);
  EXPECT_EQ(WSHD_FRESH_MIN_N, 0.0f);

  auto slurp = [](const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  };
  EXPECT_EQ(slurp(dir / "cokav_profile.txt"),
            slurp(std::filesystem::path(OKAV_TEST_DATA) / "carbon" / "cokav_profile.txt"));
  okav::reset_state();
}

}  // namespace

namespace {

#ifdef OKAV_CHECKED
// Around every call of the carbon model in a run: the profile's nitrogen
// (humus, residue, manure, ammonium, nitrate) and phosphorus (humus,
// residue, manure, labile) before it, and what the call must keep.
struct CarbonWatch {
  int calls = 0, failures = 0, processed_days = 0;
  double n_before = 0.0, p_before = 0.0, denitrified_before = 0.0, rsd_before = 0.0;
  int hru = 0;
  std::string first;
} carbon_watch;

double profile_n(int j) {
  double sum = 0.0;
  for (int k = 1; k <= SOL_NLY(j); ++k) {
    sum += static_cast<double>(carbon_soil_mass(k, j)) * static_cast<double>(SOL_N(k, j)) / 100.0;
    for (float v : {SOL_FON(k, j), SOL_MN(k, j), SOL_NH3(k, j), SOL_NO3(k, j)})
      sum += static_cast<double>(v);
  }
  return sum;
}
double profile_p(int j) {
  double sum = 0.0;
  for (int k = 1; k <= SOL_NLY(j); ++k)
    for (float v : {SOL_ORGP(k, j), SOL_FOP(k, j), SOL_MP(k, j), SOL_SOLP(k, j)})
      sum += static_cast<double>(v);
  return sum;
}
double profile_rsd(int j) {
  double sum = 0.0;
  for (int k = 1; k <= SOL_NLY(j); ++k) sum += static_cast<double>(SOL_RSD(k, j));
  return sum;
}

bool watch_carbon(const char* step) {
  const std::string name = step;
  CarbonWatch& w = carbon_watch;
  const int j = CUR_HRU;
  if (name == "CARBON") {
    ++w.calls;
    w.hru = j;
    w.n_before = profile_n(j);
    w.p_before = profile_p(j);
    w.rsd_before = profile_rsd(j);
    w.denitrified_before = static_cast<double>(DENITRIF_DAY);
  } else if (name == "NITVOL" && w.hru == j) {
    w.hru = 0;
    const double denitrified = static_cast<double>(DENITRIF_DAY) - w.denitrified_before;
    const double dn = profile_n(j) + denitrified - w.n_before;
    const double dp = profile_p(j) - w.p_before;
    if (profile_rsd(j) != w.rsd_before) ++w.processed_days;
    if (!(std::fabs(dn) <= 1e-6 * w.n_before + 1e-4) || !(std::fabs(dp) <= 1e-6 * w.p_before + 1e-5) ||
        !std::isfinite(CMTOT_KGH(j))) {
      if (w.failures++ < 5)
        w.first += "year " + std::to_string(CUR_YEAR) + " day " + std::to_string(DAY_OF_YEAR) +
                   " HRU " + std::to_string(j) + ": N " + std::to_string(dn) + " P " +
                   std::to_string(dp) + "\n";
    }
  }
  return true;
}
#endif

// The sample watershed under carbon model 1: every HRU-day of three years
// keeps the profile's nitrogen (less what is denitrified) and phosphorus
// through the carbon model, and gets its line in the daily carbon file.
TEST(CarbonSample, EveryHruDayKeepsItsNitrogenAndPhosphorus) {
#ifndef OKAV_CHECKED
  GTEST_SKIP() << "the subbasin day's step probe exists in checked builds only";
#else
  namespace fs = std::filesystem;
  okav_test::ScratchDir dir("carbon_sample");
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
    bsn.replace(at, off.size(), "               1    | CARBON_OPTION");
    std::ofstream("basins.bsn", std::ios::binary) << bsn;
  }
  carbon_watch = CarbonWatch{};
  reset_state();
  hru_day_step_probe = watch_carbon;
  testing::internal::CaptureStdout();
  const int status = MAIN__();
  testing::internal::GetCapturedStdout();
  hru_day_step_probe = nullptr;
  reset_state();
  EXPECT_EQ(status, 0);
  EXPECT_EQ(carbon_watch.calls, 12 * 3 * 365);
  EXPECT_EQ(carbon_watch.failures, 0) << carbon_watch.first;
  // The soil is thawed and moist on most days.
  EXPECT_GT(carbon_watch.processed_days, carbon_watch.calls / 2);
  std::ifstream lines("cokav_profile.txt");
  int count = 0;
  for (std::string line; std::getline(lines, line);) ++count;
  EXPECT_EQ(count, 1 + carbon_watch.calls);
#endif
}

}  // namespace
