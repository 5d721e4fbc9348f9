// Landscape routing: the outflow record of a routing unit, and the routing
// of such a record across the HRUs of a receiving unit (run-on that soaks in
// or fills a pothole, sediment up to the unit's capacity with its nutrients,
// lateral flow into the layers, groundwater for the aquifers).
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <vector>

#include "land/hru_day.hpp"
#include "routing/hydrograph_steps.hpp"
#include "routing/routing.hpp"
#include "state/hru_runon.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

class LandscapeRouting : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_state();
    okav_test::allocate_state(
        {.hru = 3, .subbasin = 1, .routing_unit = 3, .hyd_store = 8, .layer = 6, .steps = 4, .septic_db = 1});
    HRU1(1) = 1;
    HRUTOT(1) = 3;
    SUB_KM(1) = 1.0f;
    for (int j = 1; j <= 3; ++j) {
      soil(j);
      HRU_FR(j) = 1.0f / 3.0f;
      HRU_KM(j) = 1.0f / 3.0f;
    }
    CMD_NUM1 = 2;    // receiving unit
    CMD_NUM2 = 1;    // inflow store
    CMD_NUM3 = 1;    // receiving subbasin
    CMD_HYD_OUT = 2;
    CMD_REAL1 = 1.0f;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  // A four-layer profile (bottoms at 10, 300, 1000 and 2000 mm) at field
  // capacity.
  static void soil(int j) {
    SOL_NLY(j) = 4;
    const float z[4] = {10.0f, 300.0f, 1000.0f, 2000.0f};
    const float fc[4] = {2.0f, 45.0f, 100.0f, 140.0f};
    const float ul[4] = {4.0f, 90.0f, 180.0f, 260.0f};
    const float k[4] = {20.0f, 15.0f, 8.0f, 4.0f};
    for (int l = 1; l <= 4; ++l) {
      SOL_Z(l, j) = z[l - 1];
      SOL_FC(l, j) = fc[l - 1];
      SOL_UL(l, j) = ul[l - 1];
      SOL_K(l, j) = k[l - 1];
      SOL_ST(l, j) = fc[l - 1];
      SOL_TMP(l, j) = 10.0f;
    }
    SOL_SUMFC(j) = 287.0f;
    SOL_SUMUL(j) = 534.0f;
    HRU_SLP(j) = 0.05f;
    SLSOIL(j) = 30.0f;
    DEP_IMP(j) = 6000.0f;
    HRU_HA(j) = 100.0f / 3.0f;
    OV_N(j) = 0.1f;
    SLSUBBSN(j) = 50.0f;
  }
  // Unit 2 of subbasin 1 made of the given shares of HRUs 1..3.
  static void unit(float km2, float s1, float s2, float s3) {
    DARU_KM(1, 2) = km2;
    HRU_RUFR(2, 1) = s1;
    HRU_RUFR(2, 2) = s2;
    HRU_RUFR(2, 3) = s3;
  }
  // The command list of subbasin 1 alone, HRU 1 in unit 1 and HRUs 2 and 3
  // (flagged) in unit 2.
  static void chain_of_subbasin_1() {
    COMMAND_COUNT = 2;  // the subbasin command and the finish command
    ICODES(1) = 1;
    IHOUTS(1) = 1;
    INUM1S(1) = 1;
    ICODES(2) = 0;
    ILS2(2) = ILS2(3) = 1;
    ILS2FLAG(1) = 1;
  }
  // Store s's steps carry its day: every amount sums to the day's, and the
  // bacteria counts (per m3 times the step's water) to the day's count,
  // each within 1e-5 of it.
  static void expect_steps_carry_day(int s) {
    SCOPED_TRACE(testing::Message() << "store " << s);
    const int n = hydrograph_step_count();
    ASSERT_GE(n, 1);
    for (int e = HYD_FLOW; e <= HYD_SPARE33; ++e) {
      const bool bacteria = e == HYD_BACTP || e == HYD_BACTLP;
      const auto d = [](float v) { return static_cast<double>(v); };
      double day = d(VAROUTE(e, s)), steps = 0.0;
      if (bacteria) day *= d(VAROUTE(HYD_FLOW, s));
      for (int k = 1; k <= n; ++k) steps += d(HHVAROUTE(e, s, k)) * (bacteria ? d(HHVAROUTE(HYD_FLOW, s, k)) : 1.0);
      EXPECT_NEAR(steps, day, 1e-5 * std::fabs(day)) << "element " << e;
    }
  }
  // Element e of store s's steps as shares of its day.
  static std::vector<float> step_shares(int e, int s) {
    std::vector<float> v;
    for (int k = 1; k <= hydrograph_step_count(); ++k) v.push_back(HHVAROUTE(e, s, k) / VAROUTE(e, s));
    return v;
  }
  static double soil_water(int j) {
    double w = 0.0;
    for (int l = 1; l <= SOL_NLY(j); ++l) w += static_cast<double>(SOL_ST(l, j));
    return w;
  }
};

// ---- the routing unit's record ----

TEST_F(LandscapeRouting, UnitRecordFromItsHrus) {
  // A 2 ha unit that lies wholly in HRU 2: 1 mm of water yield is 20 m3,
  // 0.5 kg/ha of organic nitrogen 1 kg.
  CMD_NUM1 = 2;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 3;
  unit(0.02f, 0.0f, 1.0f, 0.0f);
  QDR(2) = 1.0f;
  SEDORGN(2) = 0.5f;
  SEDYLD(2) = 0.9f;
  TMPAV(2) = 10.0f;
  USLE_CFAC(2) = 0.2f;
  ROUTEUNIT();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 3), 20.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_ORGN, 3), 1.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 12.5f);
  EXPECT_FLOAT_EQ(RU_C(1, 2), 0.2f);
  // 2 ha of a 33.3 ha HRU bring 6 % of its sediment.
  EXPECT_NEAR(VAROUTE(HYD_SED, 3), 0.9f * 2.0f / (100.0f / 3.0f), 1e-6f);

  // Two contributing HRUs, the second without water: the temperature is the
  // flow-weighted one, that of HRU 2's water.
  unit(0.2f, 0.0f, 0.5f, 0.5f);
  TMPAV(3) = 20.0f;
  ROUTEUNIT();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 12.5f);
  // Without water at all, the last contributing HRU's.
  QDR(2) = 0.0f;
  ROUTEUNIT();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 3), 20.0f);

  // A unit without HRUs: a record of zeros and water at the floor.
  unit(0.0f, 0.0f, 0.0f, 0.0f);
  ROUTEUNIT();
  for (int k = HYD_FLOW; k <= HYD_VAR_MAX; ++k) EXPECT_EQ(VAROUTE(k, 3), 0.0f) << k;
  EXPECT_EQ(VAROUTE(HYD_TEMP, 3), 0.1f);
  EXPECT_EQ(RU_C(1, 2), 0.0f);
}

// The unit's record holds all the phosphorus of its HRUs' sediment and the
// nitrate of all their flow parts, as the subbasin record does: a 2 ha unit
// wholly in HRU 2, whose sediment carries 0.1 kg/ha of organic P and 0.2 and
// 0.3 kg/ha of active and stable mineral P (1.2 kg over 2 ha), whose water
// carries 0.5 kg/ha of nitrate in lateral flow and 0.4 kg/ha in tile flow
// (1.8 kg), 0.05 kg/ha of soluble P in runoff (0.1 kg).
TEST_F(LandscapeRouting, UnitRecordCarriesTheSedimentsMineralPAndTheTileNitrate) {
  CMD_NUM1 = 2;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 3;
  unit(0.02f, 0.0f, 1.0f, 0.0f);
  QDR(2) = 2.0f;
  SEDYLD(2) = 0.5f;
  SEDORGP(2) = 0.1f;
  SEDMINPA(2) = 0.2f;
  SEDMINPS(2) = 0.3f;
  LATNO3(2) = 0.5f;
  TILENO3(2) = 0.4f;
  SURQSOLP(2) = 0.05f;
  ROUTEUNIT();
  EXPECT_FLOAT_EQ(VAROUTE(HYD_ORGP, 3), 1.2f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NO3, 3), 1.8f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_MINP, 3), 0.1f);
}

// The unit's water carries what its HRUs' water yields carry, as the
// subbasin record takes it: a 20 ha unit of 10 ha of HRU 2 (1 mm of yield,
// 100 m3, of which 0.4 mm surface runoff at 5 mg/L of CBOD and 8 mg/L of
// oxygen, the rest saturated at 12.5 deg C) and 10 ha of HRU 3 (3 mm, all
// surface runoff, at 2 mg/L and 13 mg/L, its air at -20 deg C giving water
// at 0.1 deg C). The sediment's classes are the HRUs' classes in the share
// their sediment enters (10 ha of 33.3 ha: 0.3), so they add up to it.
TEST_F(LandscapeRouting, UnitRecordCarriesTemperatureOxygenAndParticleClasses) {
  CMD_NUM1 = 2;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 3;
  unit(0.2f, 0.0f, 0.5f, 0.5f);
  QDR(2) = 1.0f;
  QDAYOUT(2) = 0.4f;
  TMPAV(2) = 10.0f;
  CBODU(2) = 5.0f;
  DOXQ(2) = 8.0f;
  QDR(3) = 3.0f;
  QDAYOUT(3) = 3.0f;
  TMPAV(3) = -20.0f;
  CBODU(3) = 2.0f;
  DOXQ(3) = 13.0f;
  const float classes2[5] = {0.1f, 0.4f, 0.2f, 0.2f, 0.1f};
  const float classes3[5] = {0.0f, 1.0f, 0.5f, 0.3f, 0.2f};
  Array1<float>* yields[5] = {&SANYLD, &SILYLD, &CLAYLD, &SAGYLD, &LAGYLD};
  for (int c = 0; c < 5; ++c) {
    (*yields[c])(2) = classes2[c];
    (*yields[c])(3) = classes3[c];
  }
  SEDYLD(2) = 1.0f;
  SEDYLD(3) = 2.0f;
  ROUTEUNIT();
  const double kk = 12.5 + 273.15;
  const double sat = std::exp(157570.1 / kk - 139.3441 - 66423080.0 / (kk * kk) +
                              1.2438e10 / (kk * kk * kk) - 8.621949e11 / (kk * kk * kk * kk));
  EXPECT_NEAR(VAROUTE(HYD_FLOW, 3), 400.0f, 1e-3f);
  EXPECT_NEAR(VAROUTE(HYD_TEMP, 3), (12.5f * 100.0f + 0.1f * 300.0f) / 400.0f, 1e-5f);  // 3.2
  EXPECT_NEAR(VAROUTE(HYD_CBOD, 3), (5.0f * 40.0f + 2.0f * 300.0f) / 1000.0f, 1e-6f);
  const double dox = (8.0 * 40.0 + sat * 60.0 + 13.0 * 300.0) / 1000.0;  // 4.859 kg
  EXPECT_NEAR(static_cast<double>(VAROUTE(HYD_DOX, 3)), dox, 1e-5 * dox);
  const int elements[5] = {HYD_SAN, HYD_SIL, HYD_CLA, HYD_SAG, HYD_LAG};
  float sum = 0.0f;
  for (int c = 0; c < 5; ++c) {
    EXPECT_NEAR(VAROUTE(elements[c], 3), 0.3f * (classes2[c] + classes3[c]), 1e-6f) << c;
    sum += VAROUTE(elements[c], 3);
  }
  EXPECT_NEAR(sum, VAROUTE(HYD_SED, 3), 1e-6f);
  EXPECT_NEAR(VAROUTE(HYD_SED, 3), 0.9f, 1e-6f);
  EXPECT_EQ(VAROUTE(HYD_GRA, 3), 0.0f);
}

// Chlorophyll a rides on the surface runoff, the bacteria are the HRUs'
// counts per m2 over their area in the unit, given per m3 of the unit's
// water with the share the sediment carries: 10 ha of HRU 2 (1 mm yield,
// 0.4 mm of it surface runoff at 50 ug/L; 2 persistent bacteria per m2 in
// runoff and 1 on sediment, 4 less persistent in runoff) and 10 ha of HRU 3
// (3 mm, all runoff, at 10 ug/L; 0.5 persistent per m2 in runoff).
TEST_F(LandscapeRouting, UnitRecordCarriesChlorophyllAndBacteria) {
  CMD_NUM1 = 2;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 3;
  unit(0.2f, 0.0f, 0.5f, 0.5f);
  QDR(2) = 1.0f;
  QDAYOUT(2) = 0.4f;
  CHL_A(2) = 50.0f;
  YLD_BACTP_SURQ(2) = 2.0f;
  YLD_BACTP_SED(2) = 1.0f;
  YLD_BACTLP_SURQ(2) = 4.0f;
  QDR(3) = 3.0f;
  QDAYOUT(3) = 3.0f;
  CHL_A(3) = 10.0f;
  YLD_BACTP_SURQ(3) = 0.5f;
  ROUTEUNIT();
  // 50 ug/L x 40 m3 + 10 ug/L x 300 m3 = 5 g.
  EXPECT_NEAR(VAROUTE(HYD_CHLA, 3), 0.005f, 1e-8f);
  // 3e5 + 5e4 persistent counts and 4e5 less persistent in 400 m3.
  EXPECT_NEAR(VAROUTE(HYD_BACTP, 3), 875.0f, 1e-3f);
  EXPECT_NEAR(VAROUTE(HYD_BACTLP, 3), 1000.0f, 1e-3f);
  EXPECT_NEAR(HYD_BACT_SED_FR(1, 3), 1.0f / 3.5f, 1e-6f);
  EXPECT_EQ(HYD_BACT_SED_FR(2, 3), 0.0f);
  // HRU 2's other 0.6 mm: 0.2 mm lateral flow, 0.1 mm shallow and 0.1 mm
  // deep groundwater, which carry none of the runoff's bacteria, and 0.2 mm
  // a pothole spilled, which does: 360 of the 400 m3 carry them.
  LATQ(2) = 0.2f;
  GW_Q(2) = 0.1f;
  GW_QDEEP(2) = 0.1f;
  ROUTEUNIT();
  EXPECT_NEAR(HYD_BACT_SED_FR(3, 3), 0.9f, 1e-6f);
  // A dry unit carries no bacteria, and no share is left for a later
  // routing to read.
  QDR(2) = QDR(3) = 0.0f;
  ROUTEUNIT();
  EXPECT_EQ(VAROUTE(HYD_BACTP, 3), 0.0f);
  EXPECT_EQ(VAROUTE(HYD_BACTLP, 3), 0.0f);
  EXPECT_EQ(HYD_BACT_SED_FR(1, 3), 0.0f);
  EXPECT_EQ(HYD_BACT_SED_FR(3, 3), 0.0f);
}

// The routed pesticide rides on its carriers as the nitrate and the
// sediment do: a 20 ha unit of 10 ha of HRU 2 and 10 ha of HRU 3 (each of
// 33.3 ha, so 0.3 of each HRU) takes 0.3 of the mg each HRU's runoff and
// lateral flow carry dissolved and 0.3 of those on its sediment, as it takes
// 0.3 of its sediment. A pesticide not in use, or none routed, adds none;
// the land yields no ammonium, nitrite or metals, and nor does the unit.
TEST_F(LandscapeRouting, UnitRecordCarriesThePesticideOfItsHrusWater) {
  CMD_NUM1 = 2;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 3;
  unit(0.2f, 0.0f, 0.5f, 0.5f);
  ROUTED_PEST = 1;
  QDR(2) = 1.0f;
  QDR(3) = 2.0f;
  SEDYLD(2) = 1.0f;
  SEDYLD(3) = 2.0f;
  HRUPSTD(1, 1, 2) = 300.0f;  // dissolved in surface runoff, mg
  HRUPSTD(1, 4, 2) = 60.0f;   // dissolved in lateral flow
  HRUPSTD(1, 2, 2) = 150.0f;  // sorbed to sediment
  HRUPSTD(1, 1, 3) = 30.0f;
  HRUPSTD(1, 2, 3) = 90.0f;
  HRUPSTD(1, 3, 2) = 1000.0f;  // the unused form: in no water
  HRUPSTD(1, 1, 1) = 5000.0f;  // HRU 1 lies outside the unit
  ROUTEUNIT();
  EXPECT_NEAR(VAROUTE(HYD_SOLPST, 3), 0.3f * (300.0f + 60.0f + 30.0f), 1e-3f);  // 117 mg
  EXPECT_NEAR(VAROUTE(HYD_SORPST, 3), 0.3f * (150.0f + 90.0f), 1e-3f);          // 72 mg
  EXPECT_NEAR(VAROUTE(HYD_SED, 3), 0.3f * 3.0f, 1e-6f);  // the carrier in the same share
  for (const int k : {HYD_NH3, HYD_NO2, HYD_CMTL1, HYD_CMTL2, HYD_CMTL3}) EXPECT_EQ(VAROUTE(k, 3), 0.0f) << k;
  // A unit wholly in HRU 2 takes all of its pesticide.
  unit(HRU_KM(2), 0.0f, 1.0f, 0.0f);
  ROUTEUNIT();
  EXPECT_NEAR(VAROUTE(HYD_SOLPST, 3), 360.0f, 1e-3f);
  EXPECT_NEAR(VAROUTE(HYD_SORPST, 3), 150.0f, 1e-3f);
  // No pesticide routed through the reaches: none in the unit's water.
  ROUTED_PEST = 0;
  ROUTEUNIT();
  EXPECT_EQ(VAROUTE(HYD_SOLPST, 3), 0.0f);
  EXPECT_EQ(VAROUTE(HYD_SORPST, 3), 0.0f);
}

// ---- routing across the receiving unit ----

TEST_F(LandscapeRouting, SedimentCapacityAndEnrichment) {
  RU_KTC(1, 2) = 50.0f;
  RU_C(1, 2) = 0.1f;
  RU_K(1, 2) = 0.3f;
  RU_A(1, 2) = 2.0f;
  RU_OVS(1, 2) = 0.05f;
  unit(1.0f, 0.0f, 0.0f, 0.0f);  // no HRU area: the water is handed on
  VAROUTE(HYD_FLOW, 1) = 2000.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  VAROUTE(HYD_SED, 1) = 100.0f;
  VAROUTE(HYD_ORGN, 1) = 40.0f;
  VAROUTE(HYD_ORGP, 1) = 8.0f;
  VAROUTE(HYD_SIL, 1) = 60.0f;
  VAROUTE(HYD_CLA, 1) = 40.0f;
  CMD_NUM8 = 1;
  ROUTELS(1);
  EXPECT_FLOAT_EQ(RU_EIQ(1, 2), 2.0f);
  EXPECT_NEAR(VAROUTE(HYD_SED, 2), 11.94f, 0.01f);
  // The classes settle as the whole: 0.1194 of each passes.
  EXPECT_NEAR(VAROUTE(HYD_SIL, 2), 0.6f * VAROUTE(HYD_SED, 2), 1e-5f);
  EXPECT_NEAR(VAROUTE(HYD_CLA, 2), 0.4f * VAROUTE(HYD_SED, 2), 1e-5f);
  EXPECT_EQ(VAROUTE(HYD_SAN, 2), 0.0f);
  EXPECT_NEAR(ENRICH_RATIO_DAY, 1.634f, 0.001f);
  EXPECT_NEAR(VAROUTE(HYD_ORGN, 2), 7.80f, 0.01f);
  EXPECT_NEAR(VAROUTE(HYD_ORGP, 2), 1.56f, 0.005f);
  // A unit without receiving area hands the routed water on.
  EXPECT_FLOAT_EQ(VAROUTE(HYD_SURQ, 2), 2000.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 2000.0f);
  // The inflow's flow parts are cleared; its water stays.
  for (int k = HYD_SURQ; k <= HYD_VAR_MAX; ++k) EXPECT_EQ(VAROUTE(k, 1), 0.0f) << k;
  EXPECT_EQ(VAROUTE(HYD_FLOW, 1), 2000.0f);
}

// Each load goes on with what carries it. 2000 m3 of surface runoff with
// 100 t of sediment run on a 20 ha unit of two 10 ha HRUs: HRU 1 holds its
// 1000 m3 in its pothole, HRU 2 (no roughness) lets its 1000 m3 run on. The
// capacity passes 11.94 t (0.1194 of the sediment), and with it 0.1194 of
// the oxygen demand and of the bacteria on sediment; the rest of those
// bacteria settle on the two HRUs by area. Chlorophyll a and the runoff's
// bacteria pass in the share of the surface water not kept (0.5); the
// bacteria of HRU 1's pothole water join its soil solution.
TEST_F(LandscapeRouting, EachLoadGoesOnInTheShareItsCarrierPasses) {
  unit(0.2f, 0.5f, 0.5f, 0.0f);
  HRU_HA(1) = HRU_HA(2) = 10.0f;
  POT_FR(1) = 0.3f;
  POT_VOLXMM(1) = 500.0f;
  OV_N(2) = 0.0f;
  RU_KTC(1, 2) = 50.0f;
  RU_C(1, 2) = 0.1f;
  RU_K(1, 2) = 0.3f;
  RU_A(1, 2) = 2.0f;
  RU_OVS(1, 2) = 0.05f;
  CMD_NUM8 = 1;
  VAROUTE(HYD_FLOW, 1) = 2000.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  VAROUTE(HYD_SED, 1) = 100.0f;
  VAROUTE(HYD_CBOD, 1) = 50.0f;
  VAROUTE(HYD_CHLA, 1) = 0.4f;
  VAROUTE(HYD_BACTP, 1) = 100.0f;  // 2e5 counts, a quarter on sediment
  VAROUTE(HYD_BACTLP, 1) = 10.0f;  // 2e4 counts, all in runoff
  HYD_BACT_SED_FR(1, 1) = 0.25f;
  ROUTELS(1);
  EXPECT_NEAR(VAROUTE(HYD_SED, 2), 11.94f, 0.01f);
  const double pass = static_cast<double>(VAROUTE(HYD_SED, 2)) / 100.0;
  EXPECT_NEAR(static_cast<double>(VAROUTE(HYD_CBOD, 2)), 50.0 * pass, 0.005);
  EXPECT_NEAR(VAROUTE(HYD_CHLA, 2), 0.2f, 1e-6f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 1000.0f);
  // Persistent: 75000 of the 1.5e5 runoff counts pass with 5e4 x 0.1194 on
  // sediment, in 1000 m3; 44030 settle, 0.22015 per m2 of each HRU. HRU 1
  // keeps 75 counts/m3 x 1000 m3 in its soil solution (0.75 per m2).
  const double settled_per_m2 = 5.0e4 * (1.0 - pass) / 2.0 / 1.0e5;
  EXPECT_NEAR(static_cast<double>(VAROUTE(HYD_BACTP, 2)), (75000.0 + 5.0e4 * pass) / 1000.0, 0.01);
  EXPECT_NEAR(static_cast<double>(HYD_BACT_SED_FR(1, 2)), 5.0e4 * pass / (75000.0 + 5.0e4 * pass), 1e-5);
  EXPECT_NEAR(BACTPQ(1), 0.75f, 1e-5f);
  EXPECT_EQ(BACTPQ(2), 0.0f);
  EXPECT_NEAR(static_cast<double>(BACTPS(1)), settled_per_m2, 1e-4);
  EXPECT_NEAR(static_cast<double>(BACTPS(2)), settled_per_m2, 1e-4);
  EXPECT_NEAR(static_cast<double>(RUNON_BACTP(1)), 0.75 + settled_per_m2, 1e-4);
  EXPECT_NEAR(static_cast<double>(RUNON_BACTP(2)), settled_per_m2, 1e-4);
  // Less persistent: 1e4 kept (0.1 per m2), 1e4 in the 1000 m3 handed on.
  EXPECT_NEAR(VAROUTE(HYD_BACTLP, 2), 10.0f, 1e-4f);
  EXPECT_NEAR(BACTLPQ(1), 0.1f, 1e-6f);
  EXPECT_NEAR(RUNON_BACTLP(1), 0.1f, 1e-6f);
  // Every count is kept, settled or handed on.
  const double m2 = 1.0e5;
  const double kept = (static_cast<double>(RUNON_BACTP(1)) + static_cast<double>(RUNON_BACTP(2))) * m2;
  EXPECT_NEAR(kept + static_cast<double>(VAROUTE(HYD_BACTP, 2)) * 1000.0, 2.0e5, 5.0);
  // The pothole's water is the pothole's inflow, not the soil's applied
  // water; the share of the inflow record read is taken.
  EXPECT_EQ(RUNON(1), 0.0f);
  EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f);
  EXPECT_EQ(HYD_BACT_SED_FR(1, 1), 0.0f);
}

// The runoff bacteria ride in the surface and tile water and in the water
// of no part of the record (a pothole's spill, whose bacteria the HRU
// booked to its runoff): an HRU keeps its share of that water's bacteria.
// 2000 m3 of surface runoff and 2000 m3 of spill carry 4e4 counts onto one
// 20 ha HRU whose pothole holds the 10 mm of surface water: it keeps half
// the counts (0.1 per m2), the other half goes on with the spill. A record
// whose surface water is the last trace of a lag (4.4e-37 m3) beside 1000 m3
// of spill carries its 8.2e9 counts on with the spill, and a record that is
// all a trace of water hands its loads on, never a concentration beyond
// what a float holds.
TEST_F(LandscapeRouting, RunoffBacteriaRideInTheSurfaceWaterAndTheSpill) {
  unit(0.2f, 1.0f, 0.0f, 0.0f);
  HRU_HA(1) = 20.0f;
  POT_FR(1) = 0.3f;
  POT_VOLXMM(1) = 500.0f;
  CMD_NUM8 = 1;
  VAROUTE(HYD_FLOW, 1) = 4000.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  VAROUTE(HYD_BACTLP, 1) = 10.0f;
  VAROUTE(HYD_NO3, 1) = 4.0f;
  HYD_BACT_SED_FR(3, 1) = 1.0f;  // the unit's record: all its water carries them
  ROUTELS(1);
  EXPECT_EQ(HYD_BACT_SED_FR(3, 1), 0.0f);
  EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 2000.0f);
  EXPECT_FLOAT_EQ(BACTLPQ(1), 0.1f);
  EXPECT_FLOAT_EQ(RUNON_BACTLP(1), 0.1f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTLP, 2), 10.0f);
  EXPECT_FLOAT_EQ(POT_NO3(1), 2.0f);
  EXPECT_FLOAT_EQ(VAROUTE(HYD_NO3, 2), 2.0f);

  struct Case {
    float flow, surq, bactlp, no3;
  };
  for (const Case& k : {Case{1000.0f, 4.4e-37f, 8.2e6f, 0.0f}, Case{1.0e-39f, 1.0e-39f, 0.0f, 1.0f}}) {
    SCOPED_TRACE(k.flow);
    SetUp();
    unit(0.2f, 1.0f, 0.0f, 0.0f);
    HRU_HA(1) = 20.0f;
    POT_FR(1) = 0.3f;
    POT_VOLXMM(1) = 500.0f;
    VAROUTE(HYD_FLOW, 1) = k.flow;
    VAROUTE(HYD_SURQ, 1) = k.surq;
    VAROUTE(HYD_BACTLP, 1) = k.bactlp;
    VAROUTE(HYD_NO3, 1) = k.no3;
    HYD_BACT_SED_FR(3, 1) = 1.0f;
    ROUTELS(1);
    EXPECT_EQ(POT_VOL(1), 0.0f);
    EXPECT_EQ(BACTLPQ(1), 0.0f);
    EXPECT_EQ(VAROUTE(HYD_FLOW, 2), k.flow);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_BACTLP, 2) * VAROUTE(HYD_FLOW, 2), k.bactlp * k.flow);
    EXPECT_EQ(VAROUTE(HYD_NO3, 2), k.no3);
  }
}

// Sediment leaves the unit only with the water that crosses it. 2000 m3 of
// surface runoff with 100 t of sediment run on one 20 ha HRU (10 mm over the
// 0.2 km2 unit, a capacity of about 12.01 t): with a conductivity of 740 mm/h
// about 9 of the 10 mm soak in, and only the tenth that crosses carries its
// 10 t on; with 10 mm/h nearly all crosses and the capacity holds the
// sediment back. The organic nutrients, the oxygen demand and the bacteria
// on sediment go with the sediment; what is kept back has deposited: in =
// out + deposited for the sediment, in = out + kept for the bacteria.
TEST_F(LandscapeRouting, SedimentLeavesOnlyWithTheWaterThatCrosses) {
  for (const float k : {740.0f, 10.0f}) {
    SCOPED_TRACE(k);
    SetUp();
    unit(0.2f, 1.0f, 0.0f, 0.0f);
    HRU_HA(1) = 20.0f;  // wholly in the unit
    SOL_K(1, 1) = k;
    RU_KTC(1, 2) = 50.0f;
    RU_C(1, 2) = 0.1f;
    RU_K(1, 2) = 0.3f;
    RU_A(1, 2) = 2.0f;
    RU_OVS(1, 2) = 0.05f;
    CMD_NUM8 = 1;
    VAROUTE(HYD_FLOW, 1) = 2000.0f;
    VAROUTE(HYD_SURQ, 1) = 2000.0f;
    VAROUTE(HYD_SED, 1) = 100.0f;
    VAROUTE(HYD_CLA, 1) = 100.0f;
    VAROUTE(HYD_ORGN, 1) = 40.0f;
    VAROUTE(HYD_CBOD, 1) = 50.0f;
    VAROUTE(HYD_BACTP, 1) = 100.0f;  // 2e5 counts, a quarter on sediment
    HYD_BACT_SED_FR(1, 1) = 0.25f;
    ROUTELS(1);
    const double vel = std::pow(10.0 / 24.0, 0.4) * std::pow(0.05, 0.3) / std::pow(0.1, 0.6);
    const double infil = std::min(static_cast<double>(k) * 50.0 / (vel * 3600.0), 10.0);
    const double capacity = 50.0 * 0.1 * 10.0 * 0.3 * std::pow(2.0, 1.4) * std::pow(0.05, 1.4) * 20.0;
    const double passing = std::min(capacity, 100.0 * (10.0 - infil) / 10.0);
    if (k > 100.0f) {
      EXPECT_NEAR(infil, 9.0, 0.01);
      EXPECT_LT(passing, capacity);
    }
    const double sed = static_cast<double>(VAROUTE(HYD_SED, 2));
    EXPECT_NEAR(sed, passing, 1e-3 * passing);
    EXPECT_EQ(VAROUTE(HYD_CLA, 2), VAROUTE(HYD_SED, 2));
    // Never denser than the routed water: 50 kg/m3.
    EXPECT_LE(sed / static_cast<double>(VAROUTE(HYD_FLOW, 2)), 0.05 * (1.0 + 1e-5));
    const double share = sed / 100.0;
    EXPECT_NEAR(static_cast<double>(VAROUTE(HYD_CBOD, 2)), 50.0 * share, 1e-3);
    const double enrich = 0.78 * std::pow(100.0 / 2000.0, -0.2468);
    EXPECT_NEAR(static_cast<double>(VAROUTE(HYD_ORGN, 2)), 40.0 * std::min(share * enrich, 1.0), 2e-3);
    // Bacteria: those on sediment pass in its share, the rest settle on the
    // HRU (2e5 m2); those in runoff pass in the share of the water not kept.
    const double out = static_cast<double>(VAROUTE(HYD_BACTP, 2)) * static_cast<double>(VAROUTE(HYD_FLOW, 2));
    const double kept = static_cast<double>(RUNON_BACTP(1)) * 2.0e5;
    EXPECT_NEAR(out + kept, 2.0e5, 2.0);
    EXPECT_NEAR(static_cast<double>(HYD_BACT_SED_FR(1, 2)) * out, 5.0e4 * share, 2.0);
    EXPECT_NEAR(static_cast<double>(BACTPS(1)) * 2.0e5, 5.0e4 * (1.0 - share), 2.0);
  }
}

// 2000 m3 running on 20 ha: 10 mm, of which what soaks in while crossing the
// slope goes through the percolation step; the rest returns as surface flow.
TEST_F(LandscapeRouting, RunOnSoaksInOrFillsThePothole) {
  unit(0.2f, 1.0f, 0.0f, 0.0f);
  HRU_HA(1) = 20.0f;  // wholly in the unit
  SOL_K(1, 1) = 10.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  VAROUTE(HYD_FLOW, 1) = 2000.0f;
  CMD_NUM8 = 1;
  const double before = soil_water(1);
  ROUTELS(1);
  EXPECT_NEAR(INFIL_DAY, 0.1216f, 2e-4f);
  EXPECT_NEAR(VAROUTE(HYD_SURQ, 2), 1975.7f, 0.5f);
  // What the HRU kept and what it handed on add up to the run-on.
  const double kept = (soil_water(1) - before) * 200.0;
  EXPECT_NEAR(kept + static_cast<double>(VAROUTE(HYD_FLOW, 2)), 2000.0, 0.05);

  // A pothole takes the whole run-on depth; a largest pothole volume in an
  // HRU without a pothole (no area draining to it) holds nothing: the
  // run-on crosses it as before.
  POT_VOLXMM(1) = 50.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  ROUTELS(1);
  EXPECT_EQ(POT_VOL(1), 0.0f);
  EXPECT_NEAR(VAROUTE(HYD_SURQ, 2), 1975.7f, 0.5f);
  POT_FR(1) = POT_FR(2) = 0.3f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  ROUTELS(1);
  EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f);
  EXPECT_EQ(VAROUTE(HYD_FLOW, 2), 0.0f);

  // Two receivers of half the unit each share the volume: 10 mm each, not 20.
  POT_VOLXMM(1) = POT_VOLXMM(2) = 50.0f;
  POT_VOL(1) = POT_VOL(2) = 0.0f;
  HRU_HA(1) = HRU_HA(2) = 10.0f;
  unit(0.2f, 0.5f, 0.5f, 0.0f);
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  ROUTELS(1);
  EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f);
  EXPECT_FLOAT_EQ(POT_VOL(2), 10.0f);

  // An HRU of 40 ha with 10 ha in the unit holds its 1000 m3 as 2.5 mm over
  // its whole area.
  POT_VOL(1) = POT_VOL(2) = 0.0f;
  HRU_HA(1) = 40.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  ROUTELS(1);
  EXPECT_FLOAT_EQ(POT_VOL(1), 2.5f);
  EXPECT_FLOAT_EQ(POT_VOL(2), 10.0f);
}

// A profile above field capacity drains in the HRU's own day: the run-on's
// percolation hands on no more than soaked in, so the HRU never books a
// negative inflow, its soil holds no less than before, and what it kept and
// what it handed on still add up to the run-on.
TEST_F(LandscapeRouting, ProfileAboveFieldCapacityHandsOnNoMoreThanSoakedIn) {
  unit(0.2f, 1.0f, 0.0f, 0.0f);
  HRU_HA(1) = 20.0f;
  SOL_K(1, 1) = 10.0f;
  for (int l = 1; l <= 4; ++l) SOL_ST(l, 1) = 0.5f * (SOL_FC(l, 1) + SOL_UL(l, 1));
  SOL_SW(1) = static_cast<float>(soil_water(1));
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  VAROUTE(HYD_FLOW, 1) = 2000.0f;
  CMD_NUM8 = 1;
  const double before = soil_water(1);
  ROUTELS(1);
  ASSERT_GT(INFIL_DAY, 0.0f);
  EXPECT_GE(RUNON(1), 0.0f);
  const double kept = (soil_water(1) - before) * 200.0;
  EXPECT_GE(kept, -0.05);
  EXPECT_NEAR(static_cast<double>(RUNON(1)) * 200.0, kept, 0.05);
  EXPECT_NEAR(kept + static_cast<double>(VAROUTE(HYD_FLOW, 2)), 2000.0, 0.05);
  EXPECT_NEAR(SOL_SW(1), soil_water(1), 1e-3);
}

// A trace of run-on on a deep saturated profile: the percolation drains the
// profile's own water and the cut puts it back, every layer to what it held,
// and what the rounding of that drainage leaves over is no water to hand on.
// The HRU hands on at most the trace that ran on, and irrigation given to
// it after its day waits for its next day: the run-on's percolation does
// not take it into the profile.
TEST_F(LandscapeRouting, ATraceOfRunOnOnAFullProfileHandsOnNoMoreThanTheTrace) {
  int cases = 0;
  for (const float ha : {3.28f, 20.0f, 41.7f}) {
    for (const float m3 : {1.7165e-4f, 4.0e-4f, 2.5e-3f, 0.013f}) {
      SCOPED_TRACE(testing::Message() << m3 << " m3 on " << ha << " ha");
      SetUp();
      unit(ha / 100.0f, 1.0f, 0.0f, 0.0f);
      HRU_HA(1) = ha;
      SOL_K(1, 1) = 1000.0f;  // the whole trace soaks in
      const float ul[4] = {1.02652848f, 126.900002f, 88.0489807f, 62.4905663f};
      for (int l = 1; l <= 4; ++l) {
        SOL_UL(l, 1) = ul[l - 1];
        SOL_FC(l, 1) = 0.55f * ul[l - 1];
        SOL_ST(l, 1) = ul[l - 1];
      }
      SOL_SW(1) = static_cast<float>(soil_water(1));
      AIRD(1) = 3.0f;  // given by a reach after the HRU's day
      VAROUTE(HYD_SURQ, 1) = m3;
      VAROUTE(HYD_FLOW, 1) = m3;
      CMD_NUM8 = 1;
      const double before = soil_water(1);
      ROUTELS(1);
      ASSERT_GT(INFIL_DAY, 0.0f);
      EXPECT_LE(VAROUTE(HYD_FLOW, 2), m3);
      EXPECT_NEAR(soil_water(1), before, 1e-4);
      EXPECT_EQ(AIRD(1), 3.0f);
      ++cases;
    }
  }
  EXPECT_EQ(cases, 12);
}

// A septic biozone's saturation shrinks with its plaque after the HRU's water
// has moved, so the layer may hold more than its saturation until the HRU's
// next day. Run-on and lateral flow routed onto the HRU hand on at most the
// routed water: the biozone's own water above its saturation stays in the
// profile, and the HRU keeps what it does not hand on.
TEST_F(LandscapeRouting, ABiozoneAboveItsSaturationKeepsItsOwnWater) {
  struct Case {
    const char* part;
    int element;  // the record's part routed
  };
  for (const Case c : {Case{"run-on", HYD_SURQ}, Case{"lateral flow", HYD_LATQ}}) {
    SCOPED_TRACE(c.part);
    SetUp();
    unit(0.2f, 1.0f, 0.0f, 0.0f);
    HRU_HA(1) = 20.0f;
    SOL_K(1, 1) = 1000.0f;  // the run-on soaks in
    for (int l = 1; l <= 4; ++l) SOL_ST(l, 1) = SOL_UL(l, 1);
    ISEP_OPT(1) = 1;
    I_SEP(1) = 2;
    ISEP_TYP(1) = 1;
    SOL_ST(2, 1) = SOL_UL(2, 1) + 0.5f;  // 100 m3 over the 20 ha
    SOL_SW(1) = static_cast<float>(soil_water(1));
    VAROUTE(c.element, 1) = 20.0f;  // 0.1 mm over the HRU
    VAROUTE(HYD_FLOW, 1) = 20.0f;
    CMD_NUM8 = 1;
    const double before = soil_water(1);
    ROUTELS(1);
    const double handed = static_cast<double>(VAROUTE(HYD_FLOW, 2));
    const double kept = (soil_water(1) - before) * 200.0;
    EXPECT_LE(handed, 20.0 + 1e-3);
    EXPECT_GE(kept, -1e-3);
    EXPECT_NEAR(kept + handed, 20.0, 0.05);
    EXPECT_GE(SOL_ST(2, 1), SOL_UL(2, 1) + 0.5f - 1e-5f);
  }
}

// The part of an HRU that lies in the receiving unit takes its run-on, and
// the HRU keeps that water over its whole area: what it keeps and what it
// hands on add up to what was routed. Its septic system's effluent of the
// day is not added again by the run-on's percolation.
TEST_F(LandscapeRouting, AnHruPartlyInTheUnitKeepsWhatItsPartTakes) {
  struct Case {
    int septic;   // status of the HRU's septic system
    int biozone;  // its layer
    float top;    // water of the top layer before the run-on (mm)
  };
  // A working system in layer 2; a failed one in the top layer, nearly
  // saturated, whose effluent surfaces.
  for (const Case c : {Case{1, 2, 2.0f}, Case{2, 1, 3.9f}}) {
    SCOPED_TRACE(c.septic);
    SetUp();
    unit(0.2f, 0.5f, 0.0f, 0.0f);  // 10 ha of the 33.3 ha HRU 1
    SOL_K(1, 1) = 1000.0f;          // everything soaks in
    VAROUTE(HYD_SURQ, 1) = 1000.0f;
    VAROUTE(HYD_LATQ, 1) = 100.0f;
    VAROUTE(HYD_GWQ, 1) = 50.0f;
    CMD_NUM8 = 1;
    ISEP_OPT(1) = c.septic;
    I_SEP(1) = c.biozone;
    ISEP_TYP(1) = 1;
    QSTEMM(1) = 5.0f;
    SOL_ST(1, 1) = c.top;
    SURQ_DAY = 0.7f;  // the last HRU day's runoff
    const double before = soil_water(1);
    ROUTELS(1);
    const double ha = static_cast<double>(HRU_HA(1));
    EXPECT_NEAR(static_cast<double>(INFIL_DAY), 1000.0 / (10.0 * ha), 1e-5);
    const double kept = (soil_water(1) - before + static_cast<double>(GWQ_RU(1))) * 10.0 * ha;
    EXPECT_NEAR(kept + static_cast<double>(VAROUTE(HYD_FLOW, 2)), 1150.0, 0.01);
    EXPECT_NEAR(static_cast<double>(GWQ_RU(1)), 50.0 / (10.0 * ha), 1e-7);
    EXPECT_EQ(QSTEMM(1), 5.0f);
    EXPECT_EQ(SURQ_DAY, 0.7f);
  }
}

// Run-on onto a saturated profile: the water the profile pushes back out of
// its top layer goes on with the routed water, and the nitrate and soluble P
// that water took up stay in the soil, not in the HRU's runoff or pothole,
// whose day is booked. Nothing of either is made or lost.
TEST_F(LandscapeRouting, RunOnAFullProfilePushesOutKeepsItsSolutesInTheSoil) {
  for (const float pot_fr : {0.0f, 0.3f}) {
    SCOPED_TRACE(pot_fr);
    SetUp();
    unit(0.2f, 1.0f, 0.0f, 0.0f);
    HRU_HA(1) = 20.0f;
    SOL_K(1, 1) = 1000.0f;  // everything soaks in
    POT_FR(1) = pot_fr;     // a pothole that holds no run-on itself
    for (int l = 1; l <= 4; ++l) {
      SOL_K(l, 1) = 0.001f;  // nothing drains from the bottom
      SOL_ST(l, 1) = SOL_UL(l, 1);
      SOL_NO3(l, 1) = 0.1f * SOL_UL(l, 1);
      SOL_SOLP(l, 1) = 10.0f;
      CONV_WT(l, 1) = 1000.0f;
      PPERCO_SUB(l, 1) = 10.0f;
    }
    SOL_K(1, 1) = 1000.0f;
    P_PERC_COEF = 10.0f;
    SOL_SW(1) = static_cast<float>(soil_water(1));
    SURQNO3(1) = 0.25f;  // the HRU's own day
    SURQSOLP(1) = 0.05f;
    VAROUTE(HYD_SURQ, 1) = 2000.0f;
    VAROUTE(HYD_FLOW, 1) = 2000.0f;
    CMD_NUM8 = 1;
    const auto held = [](const auto& pool) {
      double s = 0.0;
      for (int l = 1; l <= SOL_NLY(1); ++l) s += static_cast<double>(pool(l, 1));
      return s;
    };
    const double no3 = held(SOL_NO3), solp = held(SOL_SOLP);
    ROUTELS(1);
    ASSERT_GT(INFIL_DAY, 0.0f);
    EXPECT_GT(VAROUTE(HYD_FLOW, 2), 0.0f);  // water pushed back out goes on
    EXPECT_EQ(SURQNO3(1), 0.25f);
    EXPECT_EQ(SURQSOLP(1), 0.05f);
    EXPECT_EQ(POT_NO3(1), 0.0f);
    EXPECT_EQ(POT_SOLP(1), 0.0f);
    EXPECT_NEAR(held(SOL_NO3), no3, 1e-4);
    EXPECT_NEAR(held(SOL_SOLP), solp, 1e-4);
  }
}

TEST_F(LandscapeRouting, LateralFlowFillsTheLayersAndGroundwaterWaits) {
  unit(2.0f, 0.25f, 0.0f, 0.0f);  // 50 ha
  HRU_HA(1) = 50.0f;               // wholly in the unit
  SOL_Z(1, 1) = 10.0f;
  SOL_Z(2, 1) = 300.0f;
  SOL_Z(3, 1) = 1000.0f;
  SOL_NLY(1) = 3;
  SOL_ST(2, 1) = SOL_UL(2, 1) - 0.3f;
  const float st1 = SOL_ST(1, 1), st3 = SOL_ST(3, 1);
  VAROUTE(HYD_LATQ, 1) = 1000.0f;
  VAROUTE(HYD_GWQ, 1) = 500.0f;
  VAROUTE(HYD_FLOW, 1) = 1500.0f;
  VAROUTE(HYD_TEMP, 1) = -3.0f;  // a record from below the floor
  VAROUTE(HYD_CBOD, 1) = 3.0f;
  VAROUTE(HYD_DOX, 1) = 15.0f;
  GWQ_RU(1) = 0.5f;
  CMD_NUM5 = CMD_NUM8 = 1;
  ROUTELS(1);
  // The water handed on keeps the routed water's temperature, at the floor,
  // and its share of the oxygen: 140 of 1500 m3. The oxygen demand goes
  // with the sediment, which a command that routes no surface water hands
  // on with the unrouted water.
  EXPECT_EQ(VAROUTE(HYD_TEMP, 2), 0.1f);
  EXPECT_EQ(VAROUTE(HYD_CBOD, 2), 3.0f);
  EXPECT_NEAR(VAROUTE(HYD_DOX, 2), 15.0f * 140.0f / 1500.0f, 1e-3f);
  EXPECT_NEAR(SOL_ST(1, 1) - st1, 0.02f, 1e-5f);
  EXPECT_FLOAT_EQ(SOL_ST(2, 1), SOL_UL(2, 1));
  EXPECT_NEAR(SOL_ST(3, 1) - st3, 1.4f, 1e-4f);
  EXPECT_NEAR(VAROUTE(HYD_LATQ, 2), 140.0f, 0.05f);
  EXPECT_NEAR(VAROUTE(HYD_FLOW, 2), 140.0f, 0.05f);
  // 500 m3 over 50 ha is 1 mm, added to what waits.
  EXPECT_FLOAT_EQ(GWQ_RU(1), 1.5f);
  EXPECT_EQ(VAROUTE(HYD_GWQ, 2), 0.0f);
}

// A film of lateral flow (0.16 m3 over 778 ha, 2e-5 mm) on a profile whose
// deep layers are full: the full layers hand on their share of the film, no
// more, though a layer of 158 mm cannot hold a change that small.
TEST_F(LandscapeRouting, AFilmOfLateralFlowOnFullLayersHandsOnNoMoreThanCame) {
  unit(7.78489f, 1.0f, 0.0f, 0.0f);
  HRU_HA(1) = 778.489f;  // wholly in the unit
  SOL_NLY(1) = 5;
  const float z[] = {10.0f, 300.0f, 700.0f, 800.0f, 1000.0f};
  const float st[] = {3.32069f, 110.6f, 158.202f, 17.7052f, 42.8063f};
  const float ul[] = {3.84372f, 111.468f, 158.202f, 17.7052f, 42.8063f};
  for (int l = 1; l <= 5; ++l) {
    SOL_Z(l, 1) = z[l - 1];
    SOL_ST(l, 1) = st[l - 1];
    SOL_UL(l, 1) = ul[l - 1];
  }
  const float v = 2.02368e-5f * 7784.89f;
  VAROUTE(HYD_LATQ, 1) = v;
  VAROUTE(HYD_FLOW, 1) = v;
  CMD_NUM5 = CMD_NUM7 = CMD_NUM8 = 1;
  ROUTELS(1);
  EXPECT_LE(VAROUTE(HYD_FLOW, 2), v);
  EXPECT_LE(VAROUTE(HYD_LATQ, 2), v);
  // The full layers (3 to 5, 700 of the 1000 mm) hand on their share.
  EXPECT_NEAR(VAROUTE(HYD_LATQ, 2), 0.7f * v, 1e-6f);
  for (int l = 3; l <= 5; ++l) EXPECT_EQ(SOL_ST(l, 1), ul[l - 1]) << l;
}

// The record's nitrate and soluble phosphorus travel evenly with its water
// (50 kg N and 10 kg P in 5000 m3: 0.01 and 0.002 kg/m3): the run-on held in
// the pothole takes its share into the pothole, the lateral flow its share
// into the layers by their thickness, the groundwater its nitrate into the
// shallow aquifer (which holds no phosphorus: that stays in the bottom layer
// the water passes), and the 1000 m3 of the record in no part of it
// (deep-aquifer return) go on unrouted with theirs, at the record's
// concentration.
TEST_F(LandscapeRouting, DissolvedNutrientsGoWhereTheWaterGoes) {
  unit(0.2f, 1.0f, 0.0f, 0.0f);
  HRU_HA(1) = 20.0f;  // wholly in the unit
  POT_FR(1) = 0.3f;
  POT_VOLXMM(1) = 50.0f;
  VAROUTE(HYD_FLOW, 1) = 5000.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  VAROUTE(HYD_LATQ, 1) = 1000.0f;
  VAROUTE(HYD_GWQ, 1) = 1000.0f;
  VAROUTE(HYD_NO3, 1) = 50.0f;
  VAROUTE(HYD_MINP, 1) = 10.0f;
  VAROUTE(HYD_NH3, 1) = 3.0f;  // no HRU pool takes it: handed on whole
  CMD_NUM8 = 1;
  const float no3[4] = {SOL_NO3(1, 1), SOL_NO3(2, 1), SOL_NO3(3, 1), SOL_NO3(4, 1)};
  ROUTELS(1);
  // 2000 m3 into the pothole (10 mm): 20 kg N, 4 kg P.
  EXPECT_FLOAT_EQ(POT_VOL(1), 10.0f);
  EXPECT_NEAR(POT_NO3(1), 20.0f, 1e-4f);
  EXPECT_NEAR(POT_SOLP(1), 4.0f, 1e-5f);
  // 1000 m3 of lateral flow over 20 ha (5 mm), all kept: 0.5 kg N/ha and
  // 0.1 kg P/ha spread as the layers' thickness (10, 290, 700, 1000 of 2000 mm).
  const float share[4] = {0.005f, 0.145f, 0.35f, 0.5f};
  // 1000 m3 of groundwater waiting for the aquifer (5 mm): 0.5 kg N/ha in
  // the aquifer, 0.1 kg P/ha in the bottom layer.
  const float gw_p[4] = {0.0f, 0.0f, 0.0f, 0.1f};
  for (int l = 1; l <= 4; ++l) {
    EXPECT_NEAR(SOL_NO3(l, 1) - no3[l - 1], 0.5f * share[l - 1], 1e-6f) << l;
    EXPECT_NEAR(SOL_SOLP(l, 1), 0.1f * share[l - 1] + gw_p[l - 1], 1e-6f) << l;
  }
  EXPECT_FLOAT_EQ(GWQ_RU(1), 5.0f);
  EXPECT_NEAR(SHALLST_N(1), 0.5f, 1e-6f);
  // Handed on: the unrouted 1000 m3 with 10 kg N and 2 kg P; 50 = 20 + 10 +
  // 10 + 10 kg N, 10 = 4 + 2 + 2 + 2 kg P.
  EXPECT_FLOAT_EQ(VAROUTE(HYD_FLOW, 2), 1000.0f);
  EXPECT_EQ(VAROUTE(HYD_SURQ, 2) + VAROUTE(HYD_LATQ, 2) + VAROUTE(HYD_GWQ, 2), 0.0f);
  EXPECT_NEAR(VAROUTE(HYD_NO3, 2), 10.0f, 1e-4f);
  EXPECT_NEAR(VAROUTE(HYD_MINP, 2), 2.0f, 1e-5f);
  EXPECT_EQ(VAROUTE(HYD_NH3, 2), 3.0f);
  // The HRU books the nutrients it took: 1 + 0.5 + 0.5 kg N/ha and 0.2 +
  // 0.1 + 0.1 kg P/ha; as applied water only the 5 mm its soil took (the
  // pothole's 10 mm are the pothole's inflow, the aquifer's 5 mm its
  // recharge).
  EXPECT_EQ(RUNON(1), 5.0f);
  EXPECT_NEAR(RUNON_NO3(1), 2.0f, 1e-6f);
  EXPECT_NEAR(RUNON_SOLP(1), 0.4f, 1e-6f);
}

// A record whose water the receiving HRUs' aquifers all take hands on no
// nitrate: what their shares of the water (each its part of the unit's
// area) leave of it by rounding goes with the last water kept, so that the
// HRUs' books hold the whole record's nitrate and none goes on in no water.
TEST_F(LandscapeRouting, AllWaterKeptHandsOnNoNitrate) {
  const struct {
    float water, no3;
  } cases[] = {{189.100006f, 1.6631f}, {266.799988f, 2.3288f}, {407.399994f, 3.53340006f},
               {376.24f, 11.357f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.water << " m3, " << c.no3 << " kg");
    // The unit of 11.0994 km2 of a 15.159 km2 subbasin, on HRUs 1 and 3.
    SUB_KM(1) = 15.159f;
    const float ha[3] = {676.698f, 405.958f, 433.244f};
    for (int j = 1; j <= 3; ++j) {
      SHALLST_N(j) = 0.0f;
      RUNON_NO3(j) = 0.0f;
      GWQ_RU(j) = 0.0f;
      HRU_HA(j) = ha[j - 1];
    }
    unit(11.09942f, 0.609669f, 0.0f, 0.390331f);
    for (int k = 1; k <= HYD_VAR_MAX; ++k) VAROUTE(k, 1) = 0.0f;
    VAROUTE(HYD_GWQ, 1) = c.water;
    VAROUTE(HYD_FLOW, 1) = c.water;
    VAROUTE(HYD_NO3, 1) = c.no3;
    ROUTELS(1);
    EXPECT_EQ(VAROUTE(HYD_FLOW, 2), 0.0f);
    EXPECT_EQ(VAROUTE(HYD_NO3, 2), 0.0f);
    double booked = 0.0;
    for (int j = 1; j <= 3; ++j) booked += static_cast<double>(RUNON_NO3(j)) * static_cast<double>(HRU_HA(j));
    EXPECT_NEAR(booked, static_cast<double>(c.no3), 2e-6 * static_cast<double>(c.no3));
  }
}

// A record whose water the receiving HRUs keep whole hands on no load: the
// run-on that fills the potholes or soaks into flat soils, the lateral flow
// the layers hold and the groundwater the aquifers take each leave their
// nitrate, soluble phosphorus and dissolved pesticide in the HRUs (the
// aquifer's phosphorus and pesticide in the bottom layer, the pothole's
// pesticide in the surface layer), the algae on the land, and sediment that
// no water carries deposits with its organic nutrients and oxygen demand,
// its sorbed pesticide settling into the surface layers. The unit's shares
// (each HRU its part of the unit's area) leave rounding rests that go with
// the last water kept. A command that routes no surface water hands its
// sediment on with the surface water, of which this record has none.
TEST_F(LandscapeRouting, NoLoadGoesOnWithoutWater) {
  enum class Part { Pothole, FlatSoil, Lateral, Groundwater };
  const struct {
    const char* what;
    Part part;
    int surface_switch;
  } parts[] = {{"run-on into potholes", Part::Pothole, 0},
               {"run-on soaking into flat soils", Part::FlatSoil, 0},
               {"lateral flow into the layers", Part::Lateral, 0},
               {"groundwater into the aquifers", Part::Groundwater, 0},
               {"groundwater, the surface part not routed", Part::Groundwater, 1}};
  const float volumes[] = {189.100006f, 266.799988f, 407.399994f, 376.24f, 1234.567f};
  const auto d = [](float v) { return static_cast<double>(v); };
  for (const auto& part : parts) {
    for (const float w : volumes) {
      SCOPED_TRACE(testing::Message() << part.what << ", " << w << " m3");
      SetUp();
      // The unit of 11.0994 km2 of a 15.159 km2 subbasin, on HRUs 1 and 3.
      SUB_KM(1) = 15.159f;
      const float ha[3] = {676.698f, 405.958f, 433.244f};
      for (int j = 1; j <= 3; ++j) {
        HRU_HA(j) = ha[j - 1];
        if (part.part == Part::Pothole) {
          POT_FR(j) = 0.3f;
          POT_VOLXMM(j) = 500.0f;
        }
        if (part.part == Part::FlatSoil) {
          HRU_SLP(j) = 0.0f;  // all the run-on soaks in
          for (int l = 1; l <= 4; ++l) SOL_ST(l, j) = 0.5f * SOL_FC(l, j);
          SOL_SW(j) = 143.5f;
        }
      }
      unit(11.09942f, 0.609669f, 0.0f, 0.390331f);
      CMD_NUM5 = part.surface_switch;
      CMD_NUM8 = 1;
      ROUTED_PEST = 1;
      const int e = part.part == Part::Lateral       ? HYD_LATQ
                    : part.part == Part::Groundwater ? HYD_GWQ
                                                     : HYD_SURQ;
      VAROUTE(e, 1) = w;
      VAROUTE(HYD_FLOW, 1) = w;
      VAROUTE(HYD_TEMP, 1) = 12.0f;
      VAROUTE(HYD_SED, 1) = 0.5f;
      VAROUTE(HYD_SIL, 1) = 0.5f;
      VAROUTE(HYD_ORGN, 1) = 0.7f;
      VAROUTE(HYD_ORGP, 1) = 0.09f;
      VAROUTE(HYD_NO3, 1) = w * 0.0088f;
      VAROUTE(HYD_MINP, 1) = w * 9.1e-5f;
      VAROUTE(HYD_SOLPST, 1) = w * 3.7f;
      VAROUTE(HYD_SORPST, 1) = 120.0f;
      VAROUTE(HYD_CHLA, 1) = 0.013f;
      VAROUTE(HYD_CBOD, 1) = 2.5f;
      VAROUTE(HYD_DOX, 1) = w * 0.009f;
      VAROUTE(HYD_BACTP, 1) = 50.0f;
      ROUTELS(1);
      ASSERT_EQ(VAROUTE(HYD_FLOW, 2), 0.0f);
      for (int k = HYD_SED; k <= HYD_SPARE33; ++k) EXPECT_EQ(VAROUTE(k, 2), 0.0f) << "element " << k;
      // Every kg and mg is in the receiving HRUs: their books of the
      // nutrients, their soils' pesticide (kg/ha x ha x 1e6 mg/kg).
      double n = 0.0, p = 0.0, pst = 0.0, p_bottom = 0.0, pst_bottom = 0.0;
      for (int j = 1; j <= 3; ++j) {
        n += d(RUNON_NO3(j)) * d(HRU_HA(j));
        p += d(RUNON_SOLP(j)) * d(HRU_HA(j));
        p_bottom += d(SOL_SOLP(4, j)) * d(HRU_HA(j));
        for (int l = 1; l <= 4; ++l) pst += d(SOL_PST(1, j, l)) * d(HRU_HA(j)) * 1.0e6;
        pst_bottom += d(SOL_PST(1, j, 4)) * d(HRU_HA(j)) * 1.0e6;
      }
      EXPECT_NEAR(n, d(w * 0.0088f), 2e-6 * d(w * 0.0088f));
      EXPECT_NEAR(p, d(w * 9.1e-5f), 2e-6 * d(w * 9.1e-5f));
      EXPECT_NEAR(pst, d(w * 3.7f) + 120.0, 2e-6 * (d(w * 3.7f) + 120.0));
      if (part.part == Part::Groundwater) {
        // The groundwater's phosphorus and pesticide in the bottom layers.
        EXPECT_NEAR(p_bottom, d(w * 9.1e-5f), 2e-6 * d(w * 9.1e-5f));
        EXPECT_NEAR(pst_bottom, d(w * 3.7f), 2e-6 * d(w * 3.7f));
      }
      if (part.part == Part::Pothole) {
        EXPECT_EQ(pst_bottom, 0.0);
        for (const int j : {1, 3}) EXPECT_GT(POT_SOLP(j), 0.0f) << "HRU " << j;
      }
    }
  }
}

// The routed pesticide goes with what carries it. 2000 m3 of surface runoff
// run on two 10 ha HRUs (10 mm each): HRU 1's pothole keeps its half, HRU 2
// lets a little soak in and most cross; lateral flow fills both profiles,
// groundwater waits for the aquifers and 1000 m3 no part carries go on
// unrouted. The sorbed pesticide goes on in the share of the sediment that
// passes, the rest settles with the sediment into the HRUs' surface layers;
// the dissolved pesticide enters the soil with the water the soil keeps and
// goes on with the water handed on; a pothole and an aquifer hold none, so
// the pothole's water leaves its pesticide in the surface layer, the
// groundwater its in the bottom layer. Every mg is in the soils or handed
// on, at the record's concentration.
TEST_F(LandscapeRouting, PesticideSettlesWithItsSedimentAndSoaksInWithItsWater) {
  unit(0.2f, 0.5f, 0.5f, 0.0f);
  HRU_HA(1) = HRU_HA(2) = 10.0f;  // wholly in the unit
  POT_FR(1) = 0.3f;
  POT_VOLXMM(1) = 500.0f;
  SOL_K(1, 2) = 10.0f;
  RU_KTC(1, 2) = 50.0f;
  RU_C(1, 2) = 0.1f;
  RU_K(1, 2) = 0.3f;
  RU_A(1, 2) = 2.0f;
  RU_OVS(1, 2) = 0.05f;
  CMD_NUM8 = 1;
  ROUTED_PEST = 1;
  VAROUTE(HYD_FLOW, 1) = 4500.0f;
  VAROUTE(HYD_SURQ, 1) = 2000.0f;
  VAROUTE(HYD_LATQ, 1) = 1000.0f;
  VAROUTE(HYD_GWQ, 1) = 500.0f;
  VAROUTE(HYD_SED, 1) = 100.0f;
  VAROUTE(HYD_SOLPST, 1) = 4500.0f;  // 1 mg per m3
  VAROUTE(HYD_SORPST, 1) = 1000.0f;
  ROUTELS(1);
  const auto d = [](float v) { return static_cast<double>(v); };
  const double sed_pass = d(VAROUTE(HYD_SED, 2)) / 100.0;
  ASSERT_GT(sed_pass, 0.01);
  ASSERT_LT(sed_pass, 0.9);
  // Sorbed: 1000 x the sediment's passing share goes on; the rest settles,
  // half on each HRU's surface layer (mg x 1e-6 / 10 ha = kg/ha).
  EXPECT_NEAR(d(VAROUTE(HYD_SORPST, 2)), 1000.0 * sed_pass, 1e-3);
  const double settled_ha = 1000.0 * (1.0 - sed_pass) * 0.5 * 1.0e-6 / 10.0;
  // Dissolved, lateral: 1000 m3 over 20 ha, all kept (5 mm): 500 mg on each
  // HRU, 5e-5 kg/ha spread as the layers' thickness; groundwater: 500 m3
  // over 20 ha (2.5 mm), 250 mg on each HRU, 2.5e-5 kg/ha in the bottom
  // layer.
  const double share[4] = {0.005, 0.145, 0.35, 0.5};
  const double gw[4] = {0.0, 0.0, 0.0, 2.5e-5};
  for (int l = 2; l <= 4; ++l)
    for (int j = 1; j <= 2; ++j)
      EXPECT_NEAR(d(SOL_PST(1, j, l)), 5.0e-5 * share[l - 1] + gw[l - 1], 1e-10) << "HRU " << j << ", layer " << l;
  // HRU 1's surface layer: the settled share, its lateral share and the
  // pesticide of the pothole's 1000 m3 (1e-4 kg/ha). HRU 2's: the first two
  // and the pesticide of the water its soil kept of the run-on.
  EXPECT_NEAR(d(SOL_PST(1, 1, 1)), settled_ha + 5.0e-5 * share[0] + 1.0e-4, 1e-10);
  const double soaked_m3 = d(RUNON(2)) * 100.0 - 500.0;  // mm x 10 ha x 10 m3, less the lateral 5 mm
  ASSERT_GT(soaked_m3, 0.0);
  EXPECT_NEAR(d(SOL_PST(1, 2, 1)), settled_ha + 5.0e-5 * share[0] + soaked_m3 * 1.0e-6 / 10.0, 1e-9);
  // The books: every mg in the soils or handed on.
  double soil_mg = 0.0;
  for (int j = 1; j <= 2; ++j)
    for (int l = 1; l <= 4; ++l) soil_mg += d(SOL_PST(1, j, l)) * 10.0 * 1.0e6;
  EXPECT_NEAR(soil_mg + d(VAROUTE(HYD_SOLPST, 2)) + d(VAROUTE(HYD_SORPST, 2)), 5500.0, 5500.0 * 1e-5);
  // Handed on dissolved: that of the water handed on, 1 mg per m3 of it.
  EXPECT_NEAR(d(VAROUTE(HYD_SOLPST, 2)), 4500.0 - 2500.0 - soaked_m3, 0.05);
  EXPECT_NEAR(d(VAROUTE(HYD_SOLPST, 2)), d(VAROUTE(HYD_FLOW, 2)), 0.05);
}

// What the command does not route goes on in its part of the record handed
// on: the share CMD_REAL1 leaves of a routed part, a part switched off, a
// surface part over a unit outside the tables, and the water in no part.
TEST_F(LandscapeRouting, WaterNotRoutedIsHandedOnInItsPart) {
  struct Case {
    const char* what;
    float f;
    int num5, num6, num7, unit;
    float surq, latq, gwq, flow;  // expected in the output record (m3)
    float sediment;               // share of the sediment handed on
  };
  // The inflow: 2000 m3 surface, 400 lateral, 600 groundwater, 100 tile
  // (never routed by the command), 3500 m3 in all. The pothole holds the
  // routed surface water whole, so the routed sediment settles whole; the
  // sediment of the unrouted surface water goes on with it.
  const Case cases[] = {
      {"half of each part", 0.5f, 0, 0, 0, 2, 1000.0f, 200.0f, 300.0f, 1000.0f + 200.0f + 300.0f + 100.0f + 400.0f,
       0.5f},
      {"lateral and groundwater switched off", 1.0f, 0, 1, 1, 2, 0.0f, 400.0f, 600.0f, 400.0f + 600.0f + 100.0f + 400.0f,
       0.0f},
      {"surface over a unit outside the tables", 1.0f, 0, 1, 1, 7, 2000.0f, 400.0f, 600.0f, 3500.0f, 1.0f},
      {"surface switched off", 1.0f, 1, 0, 0, 2, 2000.0f, 0.0f, 0.0f, 2000.0f + 100.0f + 400.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    unit(0.2f, 1.0f, 0.0f, 0.0f);
    HRU_HA(1) = 20.0f;
    POT_FR(1) = 0.3f;
    POT_VOLXMM(1) = 500.0f;  // the surface run-on is held whole
    SOL_ST(2, 1) = 0.0f;     // room for the lateral flow
    SOL_ST(3, 1) = 0.0f;
    SOL_ST(4, 1) = 0.0f;
    CMD_NUM1 = c.unit;
    CMD_REAL1 = c.f;
    CMD_NUM5 = c.num5;
    CMD_NUM6 = c.num6;
    CMD_NUM7 = c.num7;
    CMD_NUM8 = 1;
    VAROUTE(HYD_SURQ, 1) = 2000.0f;
    VAROUTE(HYD_LATQ, 1) = 400.0f;
    VAROUTE(HYD_GWQ, 1) = 600.0f;
    VAROUTE(HYD_TILEQ, 1) = 100.0f;
    VAROUTE(HYD_FLOW, 1) = 3500.0f;
    VAROUTE(HYD_NO3, 1) = 35.0f;
    VAROUTE(HYD_SED, 1) = 10.0f;
    VAROUTE(HYD_ORGN, 1) = 4.0f;
    VAROUTE(HYD_CBOD, 1) = 5.0f;
    VAROUTE(HYD_BACTP, 1) = 10.0f;  // 35000 counts, 14000 on sediment
    HYD_BACT_SED_FR(1, 1) = 0.4f;
    ROUTELS(c.unit);
    EXPECT_NEAR(VAROUTE(HYD_SURQ, 2), c.surq, 1e-3f);
    EXPECT_NEAR(VAROUTE(HYD_LATQ, 2), c.latq, 1e-3f);
    EXPECT_NEAR(VAROUTE(HYD_GWQ, 2), c.gwq, 1e-3f);
    EXPECT_FLOAT_EQ(VAROUTE(HYD_TILEQ, 2), 100.0f);
    EXPECT_NEAR(VAROUTE(HYD_FLOW, 2), c.flow, 1e-3f);
    // What was kept and what goes on make the inflow, water and nitrate
    // (0.01 kg/m3) alike.
    const double kept_m3 = static_cast<double>(RUNON(1) + POT_VOL(1) + GWQ_RU(1)) * 200.0;
    EXPECT_NEAR(kept_m3 + static_cast<double>(VAROUTE(HYD_FLOW, 2)), 3500.0, 1e-3);
    EXPECT_NEAR(static_cast<double>(VAROUTE(HYD_NO3, 2)), 0.01 * (3500.0 - kept_m3), 1e-4);
    // The sediment, its organic nutrients, its oxygen demand and its
    // bacteria go on in one share; every bacterium goes on or stays on the
    // HRU (2e5 m2).
    EXPECT_NEAR(VAROUTE(HYD_SED, 2), 10.0f * c.sediment, 1e-5f);
    EXPECT_NEAR(VAROUTE(HYD_ORGN, 2), 4.0f * c.sediment, 1e-5f);
    EXPECT_NEAR(VAROUTE(HYD_CBOD, 2), 5.0f * c.sediment, 1e-5f);
    const double bact_out = static_cast<double>(VAROUTE(HYD_BACTP, 2)) * static_cast<double>(VAROUTE(HYD_FLOW, 2));
    EXPECT_NEAR(bact_out + static_cast<double>(RUNON_BACTP(1)) * 2.0e5, 35000.0, 0.1);
    EXPECT_NEAR(static_cast<double>(HYD_BACT_SED_FR(1, 2)) * bact_out, 14000.0 * static_cast<double>(c.sediment), 0.1);
  }
}

// The chain of a subbasin with landscape routing: HRU 1 (unit 1) drains
// across HRUs 2 and 3 (unit 2). The water of the two units' records is what
// the subbasin hands on plus what the receiving HRUs kept, every day (unit
// 1's deep groundwater return passes unrouted); the subbasin command's own store receives the routed record, its run sums
// count that record, and the command's registers are as they were.
TEST_F(LandscapeRouting, ChainKeepsItsWaterAndReplacesTheSubbasinRecord) {
  chain_of_subbasin_1();
  for (int j = 1; j <= 3; ++j) USLE_K(j) = 0.3f;
  DARU_KM(1, 1) = HRU_KM(1);
  HRU_RUFR(1, 1) = 1.0f;
  HRU_RUFR(2, 2) = HRU_RUFR(2, 3) = 0.5f;
  USLE_CFAC(2) = USLE_CFAC(3) = 0.1f;
  POT_FR(3) = 0.2f;  // HRU 3 holds its run-on in a pothole
  POT_VOLXMM(3) = 40.0f;
  auto d = [](float v) { return static_cast<double>(v); };
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    QDR(1) = static_cast<float>(day % 4) * 6.0f;
    QDAYOUT(1) = QDR(1) * 0.5f;
    LATQ(1) = QDR(1) * 0.3f;
    GW_Q(1) = QDR(1) * 0.1f;  // and a tenth of deep groundwater return, in no part
    SEDYLD(1) = 0.2f * static_cast<float>(day % 4);
    SURQNO3(1) = 0.05f * QDR(1);
    LATNO3(1) = 0.02f * QDR(1);
    NO3GW(1) = 0.01f * QDR(1);
    SURQSOLP(1) = 0.004f * QDR(1);
    MINPGW(1) = 0.001f * QDR(1);
    for (int j = 2; j <= 3; ++j) {
      QDR(j) = 1.0f;
      QDAYOUT(j) = 1.0f;
      LATQ(j) = 0.0f;
      GW_Q(j) = 0.0f;
    }
    // The routed pesticide of the three HRUs' water (mg).
    ROUTED_PEST = 1;
    for (int j = 1; j <= 3; ++j) {
      HRUPSTD(1, 1, j) = 10.0f * static_cast<float>(j * (day % 3));
      HRUPSTD(1, 4, j) = 2.0f * static_cast<float>(j);
      HRUPSTD(1, 2, j) = 5.0f * static_cast<float>(day % 4);
    }
    // What the subbasin day left in its store, with its run sums.
    const double shyd0 = d(SHYD(1, 1));
    VAROUTE(HYD_FLOW, 1) = 999.0f;
    SHYD(1, 1) += 999.0f;
    const double soil2 = soil_water(2), soil3 = soil_water(3), pot3 = d(POT_VOL(3));
    const double gw2 = d(GWQ_RU(2)), gw3 = d(GWQ_RU(3));
    // Nitrate and soluble phosphorus of the receiving HRUs (kg).
    const auto dissolved = [&](bool nitrogen) {
      double kg = nitrogen ? d(POT_NO3(3)) : d(POT_SOLP(3));
      for (int j = 2; j <= 3; ++j) {
        const double ha = d(HRU_KM(j)) * 100.0;
        if (nitrogen) kg += d(SHALLST_N(j)) * ha;
        for (int l = 1; l <= SOL_NLY(j); ++l) kg += d(nitrogen ? SOL_NO3(l, j) : SOL_SOLP(l, j)) * ha;
      }
      return kg;
    };
    const double n0 = dissolved(true), p0 = dissolved(false);
    // The routed pesticide of the receiving HRUs' soils (mg).
    const auto soil_pesticide = [&]() {
      double mg = 0.0;
      for (int j = 2; j <= 3; ++j)
        for (int l = 1; l <= SOL_NLY(j); ++l) mg += d(SOL_PST(1, j, l)) * d(HRU_KM(j)) * 100.0 * 1.0e6;
      return mg;
    };
    const double pst0 = soil_pesticide();
    CMD_CODE = 1;
    CMD_NUM1 = 1;
    CMD_HYD_OUT = 1;
    CMD_NUM5 = CMD_NUM6 = CMD_NUM7 = CMD_NUM8 = 0;
    LANDSCAPE_ROUTING_CHAIN();
    EXPECT_EQ(CMD_HYD_OUT, 1);
    EXPECT_EQ(CMD_NUM1, 1);
    const double units = d(VAROUTE(HYD_FLOW, 2)) + d(VAROUTE(HYD_FLOW, 3));  // stores w and w + 1
    const double area2 = d(HRU_KM(2)) * 100.0, area3 = d(HRU_KM(3)) * 100.0;
    const double kept = (soil_water(2) - soil2) * area2 * 10.0 + (soil_water(3) - soil3) * area3 * 10.0 +
                        (d(POT_VOL(3)) - pot3) * area3 * 10.0 + (d(GWQ_RU(2)) - gw2) * area2 * 10.0 +
                        (d(GWQ_RU(3)) - gw3) * area3 * 10.0;
    // Unit 1's water in no routed part is handed on as it is.
    EXPECT_NEAR(units, d(VAROUTE(HYD_FLOW, 1)) + kept, 1e-5 * (units + 1.0));
    EXPECT_EQ(VAROUTE(HYD_FLOW, 1), VAROUTE(HYD_FLOW, 5));
    EXPECT_NEAR(d(SHYD(1, 1)), shyd0 + d(VAROUTE(HYD_FLOW, 1)), 1e-5 * (shyd0 + 1.0));
    // Unit 1's nitrate and soluble phosphorus go where its water goes.
    const double area1 = d(HRU_KM(1)) * 100.0;
    const double n_in = (d(SURQNO3(1)) + d(LATNO3(1)) + d(NO3GW(1))) * area1;
    const double p_in = (d(SURQSOLP(1)) + d(MINPGW(1))) * area1;
    EXPECT_NEAR(dissolved(true) - n0 + d(VAROUTE(HYD_NO3, 1)), n_in, 1e-5 * n_in + 1e-6);
    EXPECT_NEAR(dissolved(false) - p0 + d(VAROUTE(HYD_MINP, 1)), p_in, 1e-5 * p_in + 1e-6);
    // The HRUs' pesticide reaches the subbasin's store or the soils of the
    // receiving HRUs, with the water they keep and the sediment that settles
    // on them; the sorbed pesticide goes on with the sediment that goes on.
    double solpst = 0.0, sorpst = 0.0;
    for (int j = 1; j <= 3; ++j) {
      solpst += d(HRUPSTD(1, 1, j)) + d(HRUPSTD(1, 4, j));
      sorpst += d(HRUPSTD(1, 2, j));
    }
    EXPECT_NEAR(d(VAROUTE(HYD_SOLPST, 1)) + d(VAROUTE(HYD_SORPST, 1)) + soil_pesticide() - pst0,
                solpst + sorpst, 1e-5 * (solpst + sorpst) + 1e-6);
    EXPECT_LE(d(VAROUTE(HYD_SOLPST, 1)), solpst * (1.0 + 1e-6));
    EXPECT_LE(d(VAROUTE(HYD_SORPST, 1)), sorpst * (1.0 + 1e-6));
    if (QDR(1) > 0.0f) {
      EXPECT_GT(kept, 0.0);
      EXPECT_GT(dissolved(true) - n0, 0.0);
      EXPECT_GT(d(VAROUTE(HYD_NO3, 1)), 0.0);  // the unrouted water's share
    }
  }
}

// The record a chain hands on for a nearly dry day (0.1 mm or less over the
// subbasin) flows at the temperature of the subbasin's stream, as the
// subbasin's own record would: 0.75 x the mean air over its HRUs + 5 (air
// -6, 4 and 8 deg C by thirds: 6.5 deg C of water), not the floor that the
// join of two records of a few drops gives. A wetter day keeps the units'
// flow-weighted temperature.
TEST_F(LandscapeRouting, ANearlyDryChainFlowsAtTheStreamsTemperature) {
  chain_of_subbasin_1();
  WATERSHED_HA = 100.0f;
  SUB_FR(1) = 1.0f;
  const float air[3] = {-6.0f, 4.0f, 8.0f};
  for (int j = 1; j <= 3; ++j) TMPAV(j) = air[j - 1];
  struct Case {
    float qdr;     // mm from each HRU
    bool trickle;  // 0.1 mm or less reaches the subbasin's outlet
  };
  for (const Case c : {Case{1e-5f, true}, Case{3.0f, false}}) {
    SCOPED_TRACE(c.qdr);
    for (int j = 1; j <= 3; ++j) {
      QDR(j) = c.qdr;
      QDAYOUT(j) = c.qdr;
      LATQ(j) = GW_Q(j) = 0.0f;
    }
    SUB_STREAM_TMP(1) = 0.0f;  // a new day
    CMD_CODE = 1;
    CMD_NUM1 = 1;
    CMD_HYD_OUT = 1;
    LANDSCAPE_ROUTING_CHAIN();
    const float flow = VAROUTE(HYD_FLOW, 1);
    EXPECT_GT(flow, 0.0f);
    EXPECT_EQ(flow <= 100.0f, c.trickle);  // 0.1 mm over 100 ha is 100 m3
    if (c.trickle) {
      EXPECT_FLOAT_EQ(VAROUTE(HYD_TEMP, 1), 6.5f);
    } else {
      // The units' water at 0.5, 8 and 11 deg C, unit 2's own and routed water
      // joined by their volumes: above the floor and the coldest HRU's water.
      EXPECT_GT(VAROUTE(HYD_TEMP, 1), 0.5f);
      EXPECT_EQ(VAROUTE(HYD_TEMP, 1), VAROUTE(HYD_TEMP, 5));
    }
  }
}


// ---- the sub-daily steps of the records ----

// Where channels route in steps, a routing unit's store (here unit 2, HRUs
// 2 and 3 by halves) holds steps that sum to its day in every amount, in the
// shape its subbasin's store gave its steps: the water and the nitrate as
// the subbasin's water (100, 300, 600 and 0 m3), the sediment and its
// classes as its sediment (0, 1, 3, 0 t), the water parts and the oxygen
// demand, which those steps do not hold, as the water; the wet steps keep
// the subbasin's water temperature, the dry one the day's, and every wet
// step the day's bacteria per m3. Routed across unit 2, the record handed
// on leaves in its inflow's steps, and the inflow's parts are consumed in
// its steps as in its day. A subbasin without steps (none run yet) has its
// unit's day spread evenly; a daily run writes no step.
TEST_F(LandscapeRouting, SubDailyRecordsCarryTheirDayInTheirSourcesSteps) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  const float water[4] = {100.0f, 300.0f, 600.0f, 0.0f};
  const float sed[4] = {0.0f, 1.0f, 3.0f, 0.0f};
  const float temp[4] = {5.0f, 6.0f, 7.0f, 8.0f};
  for (int k = 1; k <= 4; ++k) {
    HHVAROUTE(HYD_FLOW, 1, k) = water[k - 1];
    HHVAROUTE(HYD_SED, 1, k) = sed[k - 1];
    HHVAROUTE(HYD_SIL, 1, k) = sed[k - 1];
    HHVAROUTE(HYD_TEMP, 1, k) = temp[k - 1];
    HHVAROUTE(HYD_NO3, 1, k) = water[k - 1] * 0.01f;
  }
  SUB_HYD_STORE(1) = 1;
  unit(0.2f, 0.0f, 0.5f, 0.5f);
  for (int j = 2; j <= 3; ++j) {
    QDR(j) = 2.0f;
    QDAYOUT(j) = 1.0f;
    LATQ(j) = 0.6f;
    GW_Q(j) = 0.4f;
    SEDYLD(j) = 0.5f;
    SILYLD(j) = 0.3f;
    CLAYLD(j) = 0.2f;
    SEDORGN(j) = 0.1f;
    SEDORGP(j) = 0.02f;
    SURQNO3(j) = 0.05f;
    LATNO3(j) = 0.02f;
    SURQSOLP(j) = 0.01f;
    CBODU(j) = 4.0f;
    TMPAV(j) = 12.0f;
    USLE_CFAC(j) = 0.1f;
    YLD_BACTP_SURQ(j) = 50.0f;
  }
  CMD_NUM1 = 2;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 3;
  ROUTEUNIT();
  ASSERT_GT(VAROUTE(HYD_FLOW, 3), 0.0f);
  ASSERT_GT(VAROUTE(HYD_BACTP, 3), 0.0f);
  expect_steps_carry_day(3);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    const float w = water[k - 1] / 1000.0f, s = sed[k - 1] / 4.0f;
    for (int e : {HYD_FLOW, HYD_NO3, HYD_SURQ, HYD_LATQ, HYD_GWQ, HYD_CBOD, HYD_MINP})
      EXPECT_NEAR(step_shares(e, 3)[k - 1], w, 1e-6f) << e;
    for (int e : {HYD_SED, HYD_SIL}) EXPECT_NEAR(step_shares(e, 3)[k - 1], s, 1e-6f) << e;
    EXPECT_EQ(HHVAROUTE(HYD_TEMP, 3, k), k < 4 ? temp[k - 1] : VAROUTE(HYD_TEMP, 3));
    EXPECT_EQ(HHVAROUTE(HYD_BACTP, 3, k), k < 4 ? VAROUTE(HYD_BACTP, 3) : 0.0f);
  }

  RU_KTC(1, 2) = 50.0f;
  RU_K(1, 2) = 0.3f;
  RU_A(1, 2) = 2.0f;
  RU_OVS(1, 2) = 0.05f;
  CMD_NUM1 = 2;
  CMD_NUM2 = 3;
  CMD_NUM3 = 1;
  CMD_HYD_OUT = 4;
  CMD_NUM5 = CMD_NUM6 = CMD_NUM7 = CMD_NUM8 = 0;
  ROUTELS(1);
  ASSERT_GT(VAROUTE(HYD_FLOW, 4), 0.0f);
  ASSERT_GT(VAROUTE(HYD_SED, 4), 0.0f);
  expect_steps_carry_day(4);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(step_shares(HYD_FLOW, 4)[k - 1], water[k - 1] / 1000.0f, 1e-6f) << k;
    EXPECT_NEAR(step_shares(HYD_SED, 4)[k - 1], sed[k - 1] / 4.0f, 1e-6f) << k;
    for (int e = HYD_SURQ; e <= HYD_SPARE33; ++e) EXPECT_EQ(HHVAROUTE(e, 3, k), 0.0f) << e << " step " << k;
  }

  SUB_HYD_STORE(1) = 0;
  CMD_NUM1 = 2;
  CMD_NUM2 = 1;
  CMD_HYD_OUT = 3;
  ROUTEUNIT();
  expect_steps_carry_day(3);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_FLOAT_EQ(HHVAROUTE(HYD_FLOW, 3, k), VAROUTE(HYD_FLOW, 3) / 4.0f) << k;
    EXPECT_EQ(HHVAROUTE(HYD_TEMP, 3, k), VAROUTE(HYD_TEMP, 3)) << k;
  }

  TIME_STEP_OPTION = 0;
  HHVAROUTE(HYD_FLOW, 5, 1) = 7.0f;
  CMD_HYD_OUT = 5;
  ROUTEUNIT();
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 5, 1), 7.0f);
}

// Where channels route in steps, the chain of a subbasin with landscape
// routing gives the subbasin command's store the routed day in its steps
// too: the steps its HRUs gave it (999 m3 in 100, 400, 499 and 0 m3, with a
// pesticide the routed record does not carry) keep their shape and sum to
// the routed day in every amount, and so do the four stores of the chain.
TEST_F(LandscapeRouting, SubDailyChainGivesTheSubbasinsStepsTheRoutedDay) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  chain_of_subbasin_1();
  for (int j = 1; j <= 3; ++j) {
    USLE_K(j) = 0.3f;
    USLE_CFAC(j) = 0.1f;
    TMPAV(j) = 10.0f;
  }
  QDR(1) = 6.0f;
  QDAYOUT(1) = 3.0f;
  LATQ(1) = 2.0f;
  GW_Q(1) = 0.6f;
  SEDYLD(1) = 0.4f;
  SEDORGN(1) = 0.2f;
  SURQNO3(1) = 0.3f;
  for (int j = 2; j <= 3; ++j) {
    QDR(j) = 1.0f;
    QDAYOUT(j) = 1.0f;
  }
  const float water[4] = {100.0f, 400.0f, 499.0f, 0.0f};
  VAROUTE(HYD_FLOW, 1) = 999.0f;
  VAROUTE(HYD_SOLPST, 1) = 60.0f;
  for (int k = 1; k <= 4; ++k) {
    HHVAROUTE(HYD_FLOW, 1, k) = water[k - 1];
    HHVAROUTE(HYD_SOLPST, 1, k) = 10.0f * static_cast<float>(k % 4);
    HHVAROUTE(HYD_NO3, 1, k) = water[k - 1] * 0.002f;
    HHVAROUTE(HYD_TEMP, 1, k) = 9.0f;
  }
  SUB_HYD_STORE(1) = 1;
  CMD_CODE = 1;
  CMD_NUM1 = 1;
  CMD_HYD_OUT = 1;
  CMD_NUM5 = CMD_NUM6 = CMD_NUM7 = CMD_NUM8 = 0;
  LANDSCAPE_ROUTING_CHAIN();
  ASSERT_GT(VAROUTE(HYD_FLOW, 1), 0.0f);
  ASSERT_NE(VAROUTE(HYD_FLOW, 1), 999.0f);
  ASSERT_EQ(VAROUTE(HYD_SOLPST, 1), 0.0f);
  for (int s = 1; s <= 5; ++s) expect_steps_carry_day(s);  // the command's store and stores w .. w + 3
  for (int k = 1; k <= 4; ++k) {
    EXPECT_NEAR(step_shares(HYD_FLOW, 1)[k - 1], water[k - 1] / 999.0f, 1e-6f) << k;
    EXPECT_EQ(HHVAROUTE(HYD_SOLPST, 1, k), 0.0f) << k;
  }
}

// A day whose oxygen its steps cannot hold (20 kg in 1000 m3 at 10 deg C,
// spread evenly for want of a source's steps): each step holds at most
// saturation at its temperature, the rest escapes to the air, and the day
// holds what its steps carry.
TEST_F(LandscapeRouting, SubDailyStepsHoldAtMostSaturatedOxygen) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 4;
  VAROUTE(HYD_FLOW, 6) = 1000.0f;
  VAROUTE(HYD_TEMP, 6) = 10.0f;
  VAROUTE(HYD_DOX, 6) = 20.0f;
  spread_day_over_steps(6, 0);
  const float held = yield_oxygen_saturation(10.0f) * 250.0f / 1000.0f;
  ASSERT_LT(4.0f * held, 20.0f);
  for (int k = 1; k <= 4; ++k) EXPECT_FLOAT_EQ(HHVAROUTE(HYD_DOX, 6, k), held) << k;
  EXPECT_FLOAT_EQ(VAROUTE(HYD_DOX, 6), 4.0f * held);
  expect_steps_carry_day(6);
}

}  // namespace
