// Initial soil chemistry: the worked surface layer (mg/kg to kg/ha with the
// defaults), the dynamic and fixed phosphorus availability, the carbon fill
// of deep layers, the initial pesticide, the organic carbon kept per HRU, the
// watershed's initial totals and the pools of carbon model 2.
#include <cmath>

#include "initial_state_fixture.hpp"

namespace okav {
namespace {

class SoilChem : public initest::InitialStateTest {
 protected:
  void run(int j) {
    DAY_OF_YEAR = j;
    SOIL_CHEM();
  }
};

TEST_F(SoilChem, WorkedSurfaceLayer) {
  SOL_RSD(1, 1) = 500.0f;
  run(1);
  // 10 mm at bulk density 1.5: 1 mg/kg is 0.15 kg/ha.
  EXPECT_FLOAT_EQ(CONV_WT(1, 1), 150000.0f);
  EXPECT_NEAR(SOL_NO3(1, 1), 1.0396f, 1e-4f);  // 10 exp(-0.01) 0.7 = 6.930 mg/kg
  // Humus N from 2 % carbon at C:N 11: 272.73 kg/ha, 2 % of it active.
  EXPECT_NEAR(SOL_AORGN(1, 1), 5.4545f, 1e-3f);
  EXPECT_NEAR(SOL_ORGN(1, 1), 267.27f, 1e-2f);
  EXPECT_NEAR(SOL_ORGP(1, 1), 33.409f, 1e-3f);
  EXPECT_NEAR(SOL_SOLP(1, 1), 0.75f, 1e-6f);  // 5 mg/kg
  // 20 % clay, 5 mg/kg labile P, 2 % carbon: availability 0.2302; the
  // stable-to-mineral ratio 7.70 is held at 7.
  const float pai = 0.2301920f;
  EXPECT_NEAR(SOL_ACTP(1, 1), 0.75f * (1.0f - pai) / pai, 1e-4f);
  EXPECT_NEAR(SOL_STAP(1, 1), 7.0f * (SOL_ACTP(1, 1) + 0.75f), 1e-4f);
  // The basin's index is not changed by the layers' own.
  EXPECT_EQ(P_AVAIL_INDEX, 0.4f);
  // Fresh organic matter of the residue.
  EXPECT_FLOAT_EQ(SOL_FOP(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(SOL_FON(1, 1), 2.75f);
  EXPECT_EQ(SOL_COV(1), 500.0f);
  // A deep layer: 300 mm at 2.0, 6 kg/ha per mg/kg.
  EXPECT_FLOAT_EQ(CONV_WT(3, 1), 6000000.0f);
  EXPECT_NEAR(SOL_NO3(3, 1), 23.0501f, 1e-3f);
}

TEST_F(SoilChem, GivenValuesAndTheirThresholds) {
  // 0.00005 mg/kg: below the threshold of the organic and labile pools (the
  // defaults apply), while a nitrate value stands unless it is 0 or less.
  SOL_NO3(1, 1) = 0.00005f;
  SOL_ORGN(1, 1) = 0.00005f;
  SOL_ORGP(1, 1) = 0.00005f;
  SOL_SOLP(1, 1) = 0.00005f;
  // Given concentrations on layer 2: 10 mg/kg nitrate, 1000 organic N, 100
  // organic P, 20 labile P, converted with 4.35 kg/ha per mg/kg.
  SOL_NO3(2, 1) = 10.0f;
  SOL_ORGN(2, 1) = 1000.0f;
  SOL_ORGP(2, 1) = 100.0f;
  SOL_SOLP(2, 1) = 20.0f;
  run(1);
  EXPECT_NEAR(SOL_NO3(1, 1), 0.00005f * 0.15f, 1e-10f);
  EXPECT_NEAR(SOL_ORGN(1, 1), 267.27f, 1e-2f);
  EXPECT_NEAR(SOL_ORGP(1, 1), 33.409f, 1e-3f);
  EXPECT_NEAR(SOL_SOLP(1, 1), 0.75f, 1e-6f);
  EXPECT_NEAR(SOL_NO3(2, 1), 43.5f, 1e-4f);
  EXPECT_NEAR(SOL_AORGN(2, 1), 87.0f, 1e-3f);
  EXPECT_NEAR(SOL_ORGN(2, 1), 4263.0f, 1e-1f);
  EXPECT_NEAR(SOL_ORGP(2, 1), 435.0f, 1e-3f);
  EXPECT_NEAR(SOL_SOLP(2, 1), 87.0f, 1e-4f);
}

TEST_F(SoilChem, FixedAvailabilityIndex) {
  for (int flag : {1, 2}) {
    SetUp();
    PMIN_MODEL_FLAG = flag;
    run(1);
    EXPECT_NEAR(SOL_ACTP(1, 1), 0.75f * 0.6f / 0.4f, 1e-6f) << flag;
    EXPECT_FLOAT_EQ(SOL_STAP(1, 1), 4.0f * SOL_ACTP(1, 1)) << flag;
  }
  // Dynamic model, a clay-free layer: index 0.4.
  SetUp();
  SOL_CLAY(1, 2) = 0.0f;
  run(2);
  EXPECT_NEAR(SOL_ACTP(1, 2), 1.5f * SOL_SOLP(1, 2), 1e-6f);
}

TEST_F(SoilChem, CarbonOfDeepLayers) {
  run(1);
  // Layers 3 and 4 (bottoms at 600 and 1000 mm) below 2 % at 300 mm.
  EXPECT_NEAR(SOL_CBN(3, 1), 1.4816f, 1e-4f);
  EXPECT_NEAR(SOL_CBN(4, 1), 0.7358f, 1e-4f);
  // Surface and profile carbon, rock deducted: 135 t/ha x 2 % in layer 1.
  EXPECT_NEAR(CMUP_KGH(1), 2700.0f, 1e-2f);
  EXPECT_NEAR(CMTOT_KGH(1), 233108.9f, 0.5f);

  // A given carbon in layer 3 stops the fill, even with layer 4 at 0.
  SetUp();
  SOL_CBN(3, 1) = 0.5f;
  run(1);
  EXPECT_EQ(SOL_CBN(4, 1), 0.0f);
  // Two layers: nothing to fill.
  run(2);
  EXPECT_EQ(SOL_CBN(2, 2), 0.5f);
}

TEST_F(SoilChem, CarbonOfEveryHruIsKept) {
  run(1);
  run(2);
  EXPECT_NEAR(CMUP_KGH(1), 2700.0f, 1e-2f);
  EXPECT_NEAR(CMUP_KGH(2), 1300.0f, 1e-2f);  // 130 t/ha x 1 %
  EXPECT_NEAR(CMTOT_KGH(2), 1300.0f + 490.0f / 1000.0f * 1.0e4f * 1.3f * 1000.0f * 0.005f, 0.1f);
}

TEST_F(SoilChem, InitialPesticideInEveryLayer) {
  PEST_USED_COUNT = 2;
  NPNO(1) = 3;
  NPNO(2) = 1;
  SKOC(3) = 500.0f;
  SKOC(1) = 80.0f;
  HRUPEST(1) = 1;
  SOL_PST(1, 1, 1) = 1.0f;  // mg/kg
  SOL_PST(2, 1, 1) = 2.0f;
  run(1);
  const float w[4] = {0.15f, 4.35f, 6.0f, 8.0f};
  for (int l = 1; l <= 4; ++l) {
    EXPECT_NEAR(SOL_PST(1, 1, l), w[l - 1], 1e-5f) << l;
    EXPECT_NEAR(SOL_PST(2, 1, l), 2.0f * w[l - 1], 1e-5f) << l;
    EXPECT_NEAR(SOL_KP(1, 1, l), 500.0f * SOL_CBN(l, 1) / 100.0f, 1e-4f) << l;
    EXPECT_NEAR(SOL_KP(2, 1, l), 80.0f * SOL_CBN(l, 1) / 100.0f, 1e-4f) << l;
  }
  // An HRU without pesticides keeps its values.
  SOL_PST(1, 2, 1) = 4.0f;
  run(2);
  EXPECT_EQ(SOL_PST(1, 2, 1), 4.0f);
  EXPECT_EQ(SOL_PST(1, 2, 2), 0.0f);
}

TEST_F(SoilChem, WatershedInitialTotalsWeightedByArea) {
  SOL_RSD(1, 2) = 1000.0f;
  run(1);
  run(2);
  const double share[2] = {0.6, 0.4};
  double no3 = 0.0, orgn = 0.0, minp = 0.0, orgp = 0.0;
  for (int j = 1; j <= 2; ++j)
    for (int l = 1; l <= SOL_NLY(j); ++l) {
      const double w = share[j - 1];
      no3 += w * static_cast<double>(SOL_NO3(l, j));
      orgn += w * static_cast<double>(SOL_AORGN(l, j) + SOL_ORGN(l, j) + SOL_FON(l, j));
      minp += w * static_cast<double>(SOL_SOLP(l, j) + SOL_ACTP(l, j) + SOL_STAP(l, j));
      orgp += w * static_cast<double>(SOL_ORGP(l, j) + SOL_FOP(l, j));
    }
  EXPECT_NEAR(WSHD_NO3_INIT, no3, 1e-5 * no3);
  EXPECT_NEAR(WSHD_ORGN_INIT, orgn, 1e-5 * orgn);
  EXPECT_NEAR(WSHD_MINP_INIT, minp, 1e-5 * minp);
  EXPECT_NEAR(WSHD_ORGP_INIT, orgp, 1e-5 * orgp);
}

TEST_F(SoilChem, PoolsOfCarbonModel2) {
  SOL_ROCK(1, 1) = 0.0f;
  RSDIN(1) = 1000.0f;
  SOL_RSD(1, 1) = 1000.0f;
  run(1);
  const float orgn_without_model2 = WSHD_ORGN_INIT;

  SetUp();
  CARBON_OPTION = 2;
  SOL_ROCK(1, 1) = 0.0f;
  RSDIN(1) = 1000.0f;
  SOL_RSD(1, 1) = 1000.0f;
  run(1);
  // 1000 kg/ha of surface residue.
  EXPECT_NEAR(SOL_LM(1, 1), 500.0f, 1e-3f);
  EXPECT_NEAR(SOL_LS(1, 1), 500.0f, 1e-3f);
  EXPECT_NEAR(SOL_LMC(1, 1), 210.0f, 1e-3f);
  EXPECT_NEAR(SOL_LSC(1, 1), 210.0f, 1e-3f);
  EXPECT_NEAR(SOL_LMN(1, 1), 21.0f, 1e-4f);
  EXPECT_NEAR(SOL_LSN(1, 1), 1.4f, 1e-5f);
  EXPECT_NEAR(SOL_LSLC(1, 1), 168.0f, 1e-3f);
  EXPECT_NEAR(SOL_LSLNC(1, 1), 42.0f, 1e-4f);
  EXPECT_NEAR(SOL_LSL(1, 1), 400.0f, 1e-3f);
  EXPECT_NEAR(SOL_FON(1, 1), 22.4f, 1e-4f);  // replaces the 5.5 of the residue
  // 3000 kg C/ha of humus carbon with 272.73 kg N/ha of humus N.
  EXPECT_NEAR(SOL_BMC(1, 1), 120.0f, 1e-3f);
  EXPECT_NEAR(SOL_HPC(1, 1), 1943.81f, 1e-2f);
  EXPECT_NEAR(SOL_HSC(1, 1), 936.19f, 1e-2f);
  EXPECT_NEAR(SOL_WON(1, 1), 272.727f, 1e-2f);
  EXPECT_NEAR(SOL_WOC(1, 1), 3000.0f + 420.0f, 1e-2f);
  const float r = 272.727f / 3000.0f;
  EXPECT_NEAR(SOL_HPN(1, 1), r * 1943.81f, 1e-2f);
  EXPECT_EQ(SOL_ORGN(1, 1), SOL_HPN(1, 1));
  EXPECT_EQ(SOL_AORGN(1, 1), SOL_HSN(1, 1));
  EXPECT_NEAR(SOL_BMN(1, 1) + SOL_HPN(1, 1) + SOL_HSN(1, 1), 272.727f, 1e-2f);
  // The watershed totals were taken before the model-2 pools (fresh N 5.5).
  EXPECT_EQ(WSHD_ORGN_INIT, orgn_without_model2);

  // Layers without organic carbon: one without organic nitrogen has pools of
  // 0; one whose chemical file gives organic nitrogen keeps all of it in its
  // pools, split as the carbon would be.
  SOL_CBN(1, 2) = 0.0f;
  SOL_CBN(2, 2) = 0.0f;
  SOL_ORGN(2, 2) = 1000.0f;  // mg/kg
  run(2);
  EXPECT_EQ(SOL_BMN(1, 2), 0.0f);
  EXPECT_EQ(SOL_HPN(1, 2), 0.0f);
  EXPECT_EQ(SOL_HSN(1, 2), 0.0f);
  const float won = SOL_WON(2, 2);
  EXPECT_NEAR(won, 1000.0f * CONV_WT(2, 2) / 1.0e6f, 1e-2f);
  EXPECT_FLOAT_EQ(SOL_BMN(2, 2), 0.04f * won);
  EXPECT_NEAR(SOL_HPN(2, 2), 0.647937f * won, 1e-6f * won);
  EXPECT_NEAR(SOL_BMN(2, 2) + SOL_HPN(2, 2) + SOL_HSN(2, 2), won, 1e-6f * won);
  EXPECT_EQ(SOL_ORGN(2, 2), SOL_HPN(2, 2));
  EXPECT_EQ(SOL_AORGN(2, 2), SOL_HSN(2, 2));
  EXPECT_EQ(SOL_BMC(2, 2), 0.0f);
}

}  // namespace
}  // namespace okav
