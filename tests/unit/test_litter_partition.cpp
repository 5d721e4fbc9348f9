// Plant material entering the litter pools of soil carbon model 2.
#include "harvest_fixture.hpp"

using namespace okav;
using okav_test::Harvest;

namespace {

struct Pools {
  float lm, ls, lsl, lsc, lslc, lslnc, lsn, lmn, lmc, no3, nh3;
};

Pools layer_pools(int l) {
  return {SOL_LM(l, 1),   SOL_LS(l, 1),  SOL_LSL(l, 1), SOL_LSC(l, 1),
          SOL_LSLC(l, 1), SOL_LSLNC(l, 1), SOL_LSN(l, 1), SOL_LMN(l, 1),
          SOL_LMC(l, 1),  SOL_NO3(l, 1), SOL_NH3(l, 1)};
}

}  // namespace

// 4000 kg/ha with 20 kg N of a mature plant, guard in kg/ha, on the
// structural part and on the whole addition.
TEST_F(Harvest, LitterPartitionOfMaturePlantMaterial) {
  for (const LigninBasis basis : {LigninBasis::structural_share, LigninBasis::whole_mass}) {
    const bool structural = basis == LigninBasis::structural_share;
    SCOPED_TRACE(structural);
    for (int l = 1; l <= 2; ++l) {
      SOL_LM(l, 1) = SOL_LS(l, 1) = SOL_LSL(l, 1) = SOL_LSC(l, 1) = SOL_LSLC(l, 1) = 0.0f;
      SOL_LSN(l, 1) = SOL_LMN(l, 1) = SOL_LMC(l, 1) = 0.0f;
    }
    PHUACC(1) = 1.0f;
    SOL_NO3(1, 1) = 10.0f;
    SOL_NH3(1, 1) = 2.0f;
    SOL_LSC(1, 1) = 100.0f;  // the non-lignin carbon is set from the whole pools
    LITTER_PARTITION(1, 4000.0f, 20.0f, 0.05f, LigninGuard::kg_per_ha, basis);
    const Pools p = layer_pools(1);
    EXPECT_NEAR(p.lm, 1974.4f, 0.05f);
    EXPECT_NEAR(p.ls, 2025.6f, 0.05f);
    EXPECT_NEAR(p.lsl, structural ? 200.53f : 396.0f, 0.01f);
    EXPECT_NEAR(p.lsc, 100.0f + 850.75f, 0.01f);
    EXPECT_NEAR(p.lslc, structural ? 84.22f : 166.32f, 0.01f);
    EXPECT_EQ(p.lslnc, p.lsc - p.lslc);
    EXPECT_NEAR(p.lsn, 5.6717f, 1e-4f);
    EXPECT_NEAR(p.lmn, 14.928f, 1e-3f);
    EXPECT_NEAR(p.lsn + p.lmn, 20.6f, 1e-4f);  // N and 5 % of the mineral N
    EXPECT_NEAR(p.lmc, 829.25f, 0.01f);
    EXPECT_FLOAT_EQ(p.no3, 9.5f);
    EXPECT_FLOAT_EQ(p.nh3, 1.9f);
    EXPECT_EQ(SOL_NO3(2, 1), 0.0f);  // only the named layer
  }
}

// The limits of the split: no mass, an unripe plant, no nitrogen, and
// nitrogen too little for the structural part.
TEST_F(Harvest, LitterPartitionLimits) {
  const struct {
    float phuacc, mass, n;
    LigninGuard guard;
    float lm, ls, lsl, lsn, lmn;
  } cases[] = {
      // no mass: metabolic 0.7 of nothing; N and the draw all metabolic
      {1.0f, 0.0f, 3.0f, LigninGuard::t_per_ha, 0.0f, 0.0f, 0.0f, 0.0f, 3.0f + 1.2f},
      // no heat units: no lignin, metabolic 0.7; structural N 0.42*300/150
      {0.0f, 1000.0f, 10.0f, LigninGuard::kg_per_ha, 700.0f, 300.0f, 0.0f, 0.84f, 10.36f},
      // no nitrogen of its own: ratio huge, metabolic 0.01; the draw of 1.2
      // is below the structural need of 2.772, so all of it is structural
      {1.0f, 1000.0f, 0.0f, LigninGuard::t_per_ha, 10.0f, 990.0f, 99.0f, 1.2f, 1e-25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mass + c.n + c.phuacc);
    SOL_LM(2, 1) = SOL_LS(2, 1) = SOL_LSL(2, 1) = SOL_LSN(2, 1) = SOL_LMN(2, 1) = 0.0f;
    PHUACC(1) = c.phuacc;
    SOL_NO3(2, 1) = 8.0f;
    SOL_NH3(2, 1) = 4.0f;
    LITTER_PARTITION(2, c.mass, c.n, 0.10f, c.guard, LigninBasis::whole_mass);
    const Pools p = layer_pools(2);
    EXPECT_NEAR(p.lm, c.lm, 0.01f);
    EXPECT_NEAR(p.ls, c.ls, 0.01f);
    EXPECT_NEAR(p.lsl, c.lsl, 0.01f);
    EXPECT_NEAR(p.lsn, c.lsn, 1e-4f);
    EXPECT_NEAR(p.lmn, c.lmn, 1e-4f);
    EXPECT_GT(p.lmn, 0.0f);
    EXPECT_FLOAT_EQ(p.no3, 7.2f);
    EXPECT_FLOAT_EQ(p.nh3, 3.6f);
  }
}

TEST_F(Harvest, LigninFractionFollowsTheHeatUnits) {
  // Lignin on the whole addition with the kg guard is nearly M x LF.
  const struct {
    float phuacc, lf;
  } cases[] = {{0.0f, 0.0f}, {0.5f, 0.01f}, {1.0f, 0.099f}, {2.0f, 0.1f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phuacc);
    SOL_LSL(1, 1) = 0.0f;
    PHUACC(1) = c.phuacc;
    LITTER_PARTITION(1, 1000.0f, 10.0f, 0.05f, LigninGuard::kg_per_ha, LigninBasis::whole_mass);
    EXPECT_NEAR(SOL_LSL(1, 1) / 1000.0f, c.lf, 2e-5f);
  }
}
