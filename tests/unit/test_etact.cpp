// Actual evaporation: canopy store, transpiration ceiling, sublimation by
// band or over the HRU, layered soil evaporation and the nitrate it carries
// up. Every case checks that the water balances and that canopy, plant and
// soil together stay within the day's potential evapotranspiration.
#include <cmath>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Etact : okav_test::HruProcess {
  float water_before = 0.0f;

  void SetUp() override {
    HruProcess::SetUp();
    // Two wet layers with bottoms at 10 and 300 mm, a dry deep third one.
    SOL_NLY(1) = 3;
    const float z[] = {10.0f, 300.0f, 1000.0f};
    const float fc[] = {5.0f, 60.0f, 100.0f};
    for (int l = 1; l <= 3; ++l) {
      SOL_Z(l, 1) = z[l - 1];
      SOL_FC(l, 1) = fc[l - 1];
      SOL_ST(l, 1) = fc[l - 1];
    }
    ESCO(1) = 1.0f;
    TMPAV(1) = 5.0f;
    PET_METHOD_OPTION = 0;
  }
  float soil() const {
    float s = 0.0f;
    for (int l = 1; l <= SOL_NLY(1); ++l) s += SOL_ST(l, 1);
    return s;
  }
  // The day as the HRU day runs it: reset, then the potential (and, with
  // Penman-Monteith, the plant's ceiling) that the day gives.
  void run(float pet, float transp_pm = 0.0f) {
    CANOPY_EVAP_DAY = 0.0f;
    SOIL_ET_DAY = 0.0f;
    SUBLIM_DAY = 0.0f;
    PET_DAY = pet;
    TRANSP_MAX_DAY = PET_METHOD_OPTION == 1 ? transp_pm : 0.0f;
    water_before = CANSTOR(1) + SNO_HRU(1) + soil();
    ETACT();
  }
  // Water in = water left + water evaporated; the ceilings within the day's
  // potential.
  void expect_balance() const {
    EXPECT_NEAR(water_before, CANSTOR(1) + SNO_HRU(1) + soil() + CANOPY_EVAP_DAY + SOIL_ET_DAY, 2e-5f);
    EXPECT_LE(CANOPY_EVAP_DAY + SOIL_ET_DAY + TRANSP_MAX_DAY, PET_DAY + 1e-5f);
    EXPECT_GE(SOIL_ET_DAY, SUBLIM_DAY - 1e-6f);
  }
};

TEST_F(Etact, CanopyStore) {
  // Nothing evaporates on a day without potential evapotranspiration.
  CANSTOR(1) = 2.0f;
  run(0.0f);
  EXPECT_EQ(CANSTOR(1), 2.0f);
  EXPECT_EQ(CANOPY_EVAP_DAY, 0.0f);
  EXPECT_EQ(TRANSP_MAX_DAY, 0.0f);
  expect_balance();

  // More on the canopy than the day's demand: the rest stays there and
  // nothing else evaporates; the profile sum is not recomputed.
  CANSTOR(1) = 5.0f;
  SOL_SW(1) = 999.0f;
  run(3.0f);
  EXPECT_EQ(CANSTOR(1), 2.0f);
  EXPECT_EQ(CANOPY_EVAP_DAY, 3.0f);
  EXPECT_EQ(TRANSP_MAX_DAY, 0.0f);
  EXPECT_EQ(SOIL_ET_DAY, 0.0f);
  EXPECT_EQ(SOL_SW(1), 999.0f);
  EXPECT_EQ(SOL_ST(1, 1), 5.0f);
  expect_balance();

  // A store exactly equal to the demand is emptied; the plant's ceiling
  // from Penman-Monteith then has nothing left to take.
  for (int method : {0, 1}) {
    PET_METHOD_OPTION = method;
    CANSTOR(1) = 3.0f;
    run(3.0f, 2.0f);
    EXPECT_EQ(CANSTOR(1), 0.0f) << method;
    EXPECT_EQ(CANOPY_EVAP_DAY, 3.0f) << method;
    EXPECT_EQ(TRANSP_MAX_DAY, 0.0f) << method;
    EXPECT_EQ(SOIL_ET_DAY, 0.0f) << method;
    expect_balance();
  }
}

TEST_F(Etact, TranspirationCeilingFromLeafArea) {
  const float lai[] = {1.5f, 3.0f, 5.0f, 0.0f};
  const float expected[] = {2.0f, 4.0f, 4.0f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    SetUp();
    LAIDAY(1) = lai[i];
    run(4.0f);
    EXPECT_FLOAT_EQ(TRANSP_MAX_DAY, expected[i]) << lai[i];
    expect_balance();
  }
}

TEST_F(Etact, SoilEvaporationCeilingByCover) {
  // With no compensation the two wet layers meet the whole soil demand, so
  // the day's soil evaporation shows the ceiling. Cold air: the snow stays.
  ESCO(1) = 0.0f;
  TMPAV(1) = -1.0f;
  struct Case {
    float cover, snow, expected;
  };
  const Case cases[] = {{0.0f, 0.0f, 4.0f * std::exp(-0.000005f)},
                        {5000.0f, 0.0f, 4.0f * std::exp(-0.00005f * 5000.1f)},
                        {5000.0f, 0.5f, 2.0f},
                        {0.0f, 20.0f, 2.0f}};
  for (const Case& c : cases) {
    SetUp();
    ESCO(1) = 0.0f;
    TMPAV(1) = -1.0f;
    SOL_COV(1) = c.cover;
    SNO_HRU(1) = c.snow;
    run(4.0f);
    EXPECT_NEAR(SOIL_ET_DAY, c.expected, 1e-5f) << c.cover << " " << c.snow;
    EXPECT_EQ(SUBLIM_DAY, 0.0f);
    EXPECT_EQ(SNO_HRU(1), c.snow);
    expect_balance();
  }
  EXPECT_NEAR(4.0f * std::exp(-0.00005f * 5000.1f), 4.0f * 0.7788f, 1e-3f);
}

TEST_F(Etact, ProportionalLimitsOfSoilAndPlant) {
  ESCO(1) = 0.0f;
  TMPAV(1) = -1.0f;
  SNO_HRU(1) = 1.0f;  // cover factor 0.5, no sublimation
  PET_METHOD_OPTION = 1;
  struct Case {
    const char* what;
    float pet, canopy, ep, es, transp;
  };
  const Case cases[] = {
      // No canopy water, E = 4, Ep = 3: 2 -> 1.6 -> 4 - 3.
      {"no canopy water", 4.0f, 0.0f, 3.0f, 1.0f, 3.0f},
      // 1 mm on the canopy, Ep 4.5: 2 -> 1.2308 -> 0.5 -> scaled by 4/5.
      {"canopy water, large ceiling", 5.0f, 1.0f, 4.5f, 0.4f, 3.6f},
      // 1 mm on the canopy, Ep 3: 1.6 + 3 exceed what the canopy left, so
      // both share the 4 mm in proportion.
      {"canopy water, small ceiling", 5.0f, 1.0f, 3.0f, 1.6f * 4.0f / 4.6f, 3.0f * 4.0f / 4.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    ESCO(1) = 0.0f;
    TMPAV(1) = -1.0f;
    SNO_HRU(1) = 1.0f;
    PET_METHOD_OPTION = 1;
    CANSTOR(1) = c.canopy;
    run(c.pet, c.ep);
    EXPECT_NEAR(SOIL_ET_DAY, c.es, 1e-5f);
    EXPECT_NEAR(TRANSP_MAX_DAY, c.transp, 1e-5f);
    EXPECT_EQ(CANOPY_EVAP_DAY, c.canopy);
    expect_balance();
  }
}

struct EtactBands : Etact {
  void SetUp() override {
    Etact::SetUp();
    ELEVB(1, 1) = 800.0f;
    ELEVB(2, 1) = 1000.0f;
    ELEVB(3, 1) = 1200.0f;
    ELEVB_FR(1, 1) = 0.5f;
    ELEVB_FR(2, 1) = 0.3f;
    ELEVB_FR(3, 1) = 0.2f;
    for (int b = 1; b <= 3; ++b) TAVBAND(b, 1) = 2.0f;
    LAIDAY(1) = 0.0f;
    SOL_COV(1) = 0.0f;
  }
  void snow(float s1, float s2, float s3) {
    SNOEB(1, 1) = s1;
    SNOEB(2, 1) = s2;
    SNOEB(3, 1) = s3;
    SNO_HRU(1) = 0.5f * s1 + 0.3f * s2 + 0.2f * s3;
  }
};

TEST_F(EtactBands, EnoughSnowMeetsTheWholeDemand) {
  // Demand 2 mm (cover 0.5 under snow); band 3 is cold and keeps its snow.
  TAVBAND(3, 1) = -1.0f;
  snow(10.0f, 5.0f, 40.0f);
  run(4.0f);
  // Warm snow S = 5 + 1.5 = 6.5 mm: each warm band gives 2 / 6.5 of its snow.
  EXPECT_NEAR(SUBLIM_DAY, 2.0f, 1e-5f);
  EXPECT_NEAR(SNOEB(1, 1), 10.0f * (1.0f - 2.0f / 6.5f), 1e-5f);
  EXPECT_NEAR(SNOEB(2, 1), 5.0f * (1.0f - 2.0f / 6.5f), 1e-5f);
  EXPECT_EQ(SNOEB(3, 1), 40.0f);
  EXPECT_NEAR(SOIL_ET_DAY, 2.0f, 1e-5f);
  EXPECT_EQ(SOL_ST(1, 1), 5.0f);  // nothing left for the soil
  expect_balance();
}

TEST_F(EtactBands, LittleSnowLeavesTheRestForTheSoil) {
  snow(1.0f, 1.0f, 1.0f);  // S = 1 mm against a demand of 2 mm
  run(4.0f);
  EXPECT_NEAR(SUBLIM_DAY, 1.0f, 1e-6f);
  for (int b = 1; b <= 3; ++b) EXPECT_EQ(SNOEB(b, 1), 0.0f);
  EXPECT_EQ(SNO_HRU(1), 0.0f);
  EXPECT_LT(SOL_ST(1, 1), 5.0f);  // the soil meets the other 1 mm
  EXPECT_NEAR(SOIL_ET_DAY - SUBLIM_DAY, 1.0f, 0.02f);
  expect_balance();
}

TEST_F(EtactBands, TraceOfSnowAboveTheDemandGivesNoWaterToTheSoil) {
  // Demand practically 0.004 mm (snow too thin to cover the soil, no plant),
  // warm snow 0.006 mm: the bands give only the demand and the soil gains
  // nothing.
  snow(0.006f, 0.006f, 0.006f);
  run(0.004f);
  EXPECT_NEAR(SUBLIM_DAY, 0.004f, 1e-7f);
  for (int b = 1; b <= 3; ++b) EXPECT_NEAR(SNOEB(b, 1), 0.002f, 1e-7f);
  EXPECT_EQ(SOL_ST(1, 1), 5.0f);
  EXPECT_NEAR(SOIL_ET_DAY, SUBLIM_DAY, 1e-9f);
  expect_balance();
}

TEST_F(EtactBands, BandRules) {
  // A band of no area ends the scan: band 3 keeps its snow although warm.
  ELEVB_FR(2, 1) = 0.0f;
  ELEVB_FR(3, 1) = 0.5f;
  SNOEB(1, 1) = 10.0f;
  SNOEB(3, 1) = 10.0f;
  SNO_HRU(1) = 0.5f * 10.0f;
  run(4.0f);
  EXPECT_NEAR(SUBLIM_DAY, 2.0f, 1e-5f);
  EXPECT_NEAR(SNOEB(1, 1), 6.0f, 1e-5f);
  EXPECT_EQ(SNOEB(3, 1), 10.0f);

  // A first band without elevation: no bands; the HRU's own snow and mean
  // temperature count.
  SetUp();
  ELEVB(1, 1) = 0.0f;
  snow(10.0f, 10.0f, 10.0f);
  SNO_HRU(1) = 0.75f;
  TMPAV(1) = 3.0f;
  run(6.0f);  // demand 3 mm under snow cover
  EXPECT_EQ(SNOEB(1, 1), 10.0f);
  EXPECT_FLOAT_EQ(SUBLIM_DAY, 0.75f);
  EXPECT_EQ(SNO_HRU(1), 0.0f);
  expect_balance();
}

TEST_F(Etact, SublimationWithoutBands) {
  // Freezing air: no snow sublimates however much there is.
  TMPAV(1) = 0.0f;
  SNO_HRU(1) = 50.0f;
  run(4.0f);
  EXPECT_EQ(SUBLIM_DAY, 0.0f);
  EXPECT_EQ(SNO_HRU(1), 50.0f);
  expect_balance();

  // 1 mm of snow against a demand of 3 mm: the snow goes, 2 mm remain for
  // the soil.
  SetUp();
  TMPAV(1) = 4.0f;
  SNO_HRU(1) = 1.0f;
  ESCO(1) = 0.0f;
  run(6.0f);  // cover 0.5: demand 3 mm
  EXPECT_EQ(SUBLIM_DAY, 1.0f);
  EXPECT_EQ(SNO_HRU(1), 0.0f);
  EXPECT_NEAR(SOIL_ET_DAY, 3.0f, 1e-5f);
  expect_balance();
}

TEST_F(Etact, LayeredSoilEvaporationAndCompensation) {
  // Demand practically 4 mm, no plant, no snow: layer 1 gives half of it,
  // layer 2 the increase of the depth curve from 10 to 300 mm; layer 3 has
  // its top at 300 mm and the curve is spent.
  const float es = 4.0f * std::exp(-0.000005f);
  run(4.0f);
  EXPECT_NEAR(5.0f - SOL_ST(1, 1), 2.0f, 1e-3f);
  EXPECT_NEAR(60.0f - SOL_ST(2, 1), 1.983f, 1e-3f);
  EXPECT_EQ(SOL_SW(1), soil());
  expect_balance();

  // Half compensation: layer 2's share 2.983 mm is capped by the 2.0 mm of
  // demand left.
  SetUp();
  ESCO(1) = 0.5f;
  run(4.0f);
  const float first = 5.0f - SOL_ST(1, 1);
  EXPECT_NEAR(first, 2.0f, 1e-3f);
  EXPECT_NEAR(60.0f - SOL_ST(2, 1), es - first, 1e-5f);
  EXPECT_NEAR(SOIL_ET_DAY, es, 1e-5f);
  expect_balance();

  // A layer whose top lies at 500 mm gives no water.
  SetUp();
  ESCO(1) = 0.0f;
  SOL_Z(2, 1) = 500.0f;
  SOL_ST(2, 1) = 0.0f;  // layer 2 dry: layer 3 would have to supply the rest
  run(4.0f);
  EXPECT_EQ(SOL_ST(3, 1), 100.0f);
  expect_balance();
}

TEST_F(Etact, DryLayers) {
  // A layer at half its field capacity gives exp(-1.25) of its share; a
  // layer at the wilting point gives nothing; no layer loses more than 80 %.
  SOL_ST(1, 1) = 2.5f;
  run(4.0f);
  EXPECT_NEAR(2.5f - SOL_ST(1, 1), 2.0f * std::exp(-1.25f), 1e-3f);
  expect_balance();

  SetUp();
  SOL_ST(1, 1) = 0.0f;
  run(4.0f);
  EXPECT_EQ(SOL_ST(1, 1), 0.0f);
  expect_balance();

  SetUp();
  ESCO(1) = 0.0f;
  SOL_FC(1, 1) = 1.0f;
  SOL_ST(1, 1) = 1.0f;
  SOL_FC(2, 1) = 1.0f;
  SOL_ST(2, 1) = 1.0f;
  run(10.0f);
  EXPECT_NEAR(SOL_ST(1, 1), 0.2f, 1e-6f);
  EXPECT_NEAR(SOL_ST(2, 1), 0.2f, 1e-6f);
  expect_balance();
}

TEST_F(Etact, NitrateCarriedUpFromLayerTwo) {
  HRU_DAFR(1) = 0.5f;
  SOL_NO3(1, 1) = 1.0f;
  SOL_NO3(2, 1) = 10.0f;
  WSHD_NO3_EVAP_UP = 0.25f;
  run(4.0f);
  const float evap2 = 60.0f - SOL_ST(2, 1);
  const float moved = 0.1f * evap2 * 10.0f / (SOL_ST(2, 1) + 1e-6f);
  EXPECT_NEAR(SOL_NO3(2, 1), 10.0f - moved, 1e-6f);
  EXPECT_NEAR(SOL_NO3(1, 1), 1.0f + moved, 1e-6f);
  EXPECT_NEAR(SOL_NO3(1, 1) + SOL_NO3(2, 1), 11.0f, 1e-6f);
  EXPECT_NEAR(WSHD_NO3_EVAP_UP, 0.25f + moved * 0.5f, 1e-7f);

  // 80 % of layer 2's water evaporating moves 40 % of its nitrate.
  SetUp();
  ESCO(1) = 0.0f;
  SOL_ST(1, 1) = 0.0f;
  SOL_FC(2, 1) = 1.0f;
  SOL_ST(2, 1) = 1.0f;
  SOL_NO3(2, 1) = 10.0f;
  run(10.0f);
  EXPECT_NEAR(SOL_NO3(2, 1), 6.0f, 1e-4f);

  // A one-layer profile moves none.
  SetUp();
  SOL_NLY(1) = 1;
  SOL_NO3(1, 1) = 1.0f;
  SOL_NO3(2, 1) = 10.0f;
  run(4.0f);
  EXPECT_EQ(SOL_NO3(1, 1), 1.0f);
  EXPECT_EQ(SOL_NO3(2, 1), 10.0f);
}

TEST_F(Etact, NegativeMeasuredPotentialIsDewOnTheCanopy) {
  PET_METHOD_OPTION = 3;
  CANSTOR(1) = 0.0f;
  run(-0.5f);
  EXPECT_EQ(CANSTOR(1), 0.5f);
  EXPECT_EQ(CANOPY_EVAP_DAY, -0.5f);
  EXPECT_EQ(SOIL_ET_DAY, 0.0f);
  EXPECT_NEAR(water_before, CANSTOR(1) + SNO_HRU(1) + soil() + CANOPY_EVAP_DAY + SOIL_ET_DAY, 1e-6f);
}

}  // namespace
