// Mixing of the soil profile by tillage and by the year-end biological
// mixing: what each layer offers and receives, conservation of every amount
// and of the mass-weighted contents, the bacteria, the residue reserve, the
// carbon-model bookkeeping, the curve number, and the tillage factor.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <vector>

#include "land/land.hpp"
#include "land/management/operations.hpp"
#include "state/modparm.hpp"
#include "state/registry.hpp"
#include "test_support.hpp"

using namespace okav;

namespace {

constexpr int NLY = 4;

std::vector<LayerTable<float>> amounts() {
  return {&SOL_NO3, &SOL_ORGN, &SOL_NH3, &SOL_SOLP, &SOL_ORGP, &SOL_AORGN, &SOL_ACTP,
          &SOL_FON, &SOL_FOP,  &SOL_STAP, &SOL_RSD, &SOL_MC,   &SOL_MN,    &SOL_MP,
          &SOL_LSC, &SOL_LSLC, &SOL_LSLNC, &SOL_LMC, &SOL_LM,  &SOL_LSL,   &SOL_LS,
          &SOL_LSN, &SOL_LMN,  &SOL_BMN,  &SOL_HSN, &SOL_HPN};
}
std::vector<LayerTable<float>> contents() { return {&SOL_CBN, &SOL_N, &SOL_CLAY, &SOL_SILT, &SOL_SAND}; }

// HRU 1: layers with bottoms 10, 30, 100 and 400 mm, of different bulk
// density and rock; every pool holds a different value in every layer.
struct Mixing : ::testing::Test {
  void SetUp() override {
    reset_state();
    okav_test::allocate_state({.hru = 1, .layer = NLY, .pest_use = 1, .till_db = 2});
    SOL_NLY(1) = NLY;
    const float z[] = {10.0f, 30.0f, 100.0f, 400.0f};
    const float bd[] = {1.2f, 1.3f, 1.45f, 1.6f};
    const float rock[] = {0.0f, 10.0f, 0.0f, 20.0f};
    for (int l = 1; l <= NLY; ++l) {
      SOL_Z(l, 1) = z[l - 1];
      SOL_BD(l, 1) = bd[l - 1];
      SOL_ROCK(l, 1) = rock[l - 1];
      int p = 1;
      for (auto a : amounts()) (*a)(l, 1) = static_cast<float>(p++ * 3 + l * l * 7);
      SOL_CBN(l, 1) = 2.5f - 0.5f * static_cast<float>(l);
      SOL_N(l, 1) = SOL_CBN(l, 1) / 11.0f;
      SOL_CLAY(l, 1) = 10.0f + 8.0f * static_cast<float>(l);
      SOL_SILT(l, 1) = 40.0f - 3.0f * static_cast<float>(l);
      SOL_SAND(l, 1) = 100.0f - SOL_CLAY(l, 1) - SOL_SILT(l, 1);
      SOL_PST(1, 1, l) = 0.5f / static_cast<float>(l);
    }
    PEST_USED_COUNT = 1;
    BACTPQ(1) = 100.0f;
    BACTPS(1) = 50.0f;
    BACTLPQ(1) = 20.0f;
    BACTLPS(1) = 10.0f;
    YEAR_INDEX = 2;
    SKIP_YEARS = 1;
    OP_TILL_ID = 1;
    feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
  }
  void TearDown() override {
    fedisableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    reset_state();
  }
  static void implement(float efficiency, float depth) {
    EFFMIX(1) = efficiency;
    DEPTIL(1) = depth;
  }
  static double mass(int l) {
    const double thick = SOL_Z(l, 1) - (l > 1 ? SOL_Z(l - 1, 1) : 0.0f);
    return thick * 10.0 * double{SOL_BD(l, 1)} * 1000.0 * (1.0 - double{SOL_ROCK(l, 1)} / 100.0);
  }
  static double total(LayerTable<float> a) {
    double s = 0.0;
    for (int l = 1; l <= SOL_NLY(1); ++l) s += double{a(l, 1)};
    return s;
  }
  static double weighted(LayerTable<float> c) {
    double s = 0.0, m = 0.0;
    for (int l = 1; l <= SOL_NLY(1); ++l) {
      s += double{c(l, 1)} * mass(l);
      m += mass(l);
    }
    return s / m;
  }
  struct Snapshot {
    std::vector<std::vector<float>> pools;  // amounts then contents, by layer
    float pest[NLY];
  };
  static Snapshot snap() {
    Snapshot s;
    for (auto a : amounts()) {
      std::vector<float> v;
      for (int l = 1; l <= NLY; ++l) v.push_back((*a)(l, 1));
      s.pools.push_back(v);
    }
    for (auto c : contents()) {
      std::vector<float> v;
      for (int l = 1; l <= NLY; ++l) v.push_back((*c)(l, 1));
      s.pools.push_back(v);
    }
    for (int l = 1; l <= NLY; ++l) s.pest[l - 1] = SOL_PST(1, 1, l);
    return s;
  }
};

}  // namespace

// Every amount keeps its profile total and every content its mass-weighted
// mean; the layers wholly below the depth keep everything; what a layer
// offers is the efficiency times the part of its mass above the depth.
TEST_F(Mixing, ConservesAmountsAndContents) {
  const struct {
    const char* name;
    float efficiency, depth, biomix;
    int layers;
    float mixed_to;     // depth the mixing reaches
    int first_unmixed;  // first layer that keeps its pools
    float bacteria_kept;
  } cases[] = {
      {"5 mm raised to 11 mm", 0.3f, 5.0f, 0.0f, 4, 11.0f, 3, 1.0f},
      {"10 mm: the surface layer only", 0.3f, 10.0f, 0.0f, 4, 10.0f, 2, 1.0f},
      {"on the bottom of layer 2", 0.6f, 30.0f, 0.0f, 4, 30.0f, 3, 0.4f},
      {"straddling layer 3", 0.5f, 65.0f, 0.0f, 4, 65.0f, 4, 0.5f},
      {"beyond the profile", 1.0f, 1000.0f, 0.0f, 4, 1000.0f, 5, 0.0f},
      {"biological, 30 mm profile", 0.0f, 0.0f, 0.2f, 2, 30.0f, 3, 0.8f},
      {"biological, deeper profile to 50 mm", 0.0f, 0.0f, 0.2f, 4, 50.0f, 4, 0.8f},
  };
  for (const int carbon : {0, 2}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(carbon);
      SetUp();
      CARBON_OPTION = carbon;
      SOL_NLY(1) = c.layers;
      implement(c.efficiency, c.depth);
      const Snapshot before = snap();
      std::vector<double> totals, means;
      for (auto a : amounts()) totals.push_back(total(*a));
      for (auto m : contents()) means.push_back(weighted(*m));
      const double pest = [&] {
        double s = 0.0;
        for (int l = 1; l <= c.layers; ++l) s += double{SOL_PST(1, 1, l)};
        return s;
      }();

      NEWTILLMIX(1, c.biomix);

      const auto pools = amounts();
      for (std::size_t p = 0; p < pools.size(); ++p) {
        // The carbon-model-2 pools (from SOL_LSC on) mix under that model only.
        if (carbon != 2 && p >= 14) {
          for (int l = 1; l <= NLY; ++l) EXPECT_EQ((*pools[p])(l, 1), before.pools[p][l - 1]);
          continue;
        }
        EXPECT_NEAR(total(*pools[p]), totals[p], 2e-6 * totals[p]) << p;
      }
      const auto cs = contents();
      for (std::size_t p = 0; p < cs.size(); ++p)
        EXPECT_NEAR(weighted(*cs[p]), means[p], 2e-6 * std::fabs(means[p]) + 1e-7) << p;
      double pest_after = 0.0;
      for (int l = 1; l <= c.layers; ++l) pest_after += double{SOL_PST(1, 1, l)};
      EXPECT_NEAR(pest_after, pest, 1e-6 * pest);

      // Layers wholly below the depth are untouched (and never a layer past
      // the HRU's own count).
      for (int l = c.first_unmixed; l <= NLY; ++l) {
        for (std::size_t p = 0; p < before.pools.size(); ++p) {
          const float now = p < pools.size() ? (*pools[p])(l, 1) : (*cs[p - pools.size()])(l, 1);
          EXPECT_EQ(now, before.pools[p][l - 1]) << "layer " << l << " pool " << p;
        }
      }
      EXPECT_FLOAT_EQ(BACTPQ(1), 100.0f * c.bacteria_kept);
      EXPECT_FLOAT_EQ(BACTLPS(1), 10.0f * c.bacteria_kept);
      const float e = c.biomix > 0.0f ? c.biomix : c.efficiency;
      EXPECT_FLOAT_EQ(SUMIX(1), e);
      if (carbon == 2) {
        EXPECT_EQ(TILLAGE_SWITCH(1), 1);
        EXPECT_EQ(TILLAGE_DAYS(1), 0);
        // The depth before the raise to 11 mm.
        EXPECT_EQ(TILLAGE_DEPTH(1), c.biomix > 0.0f ? c.mixed_to : c.depth);
      }

      // The layer's share of a mixed sum is its offered mass over all the
      // offered mass: check nitrate against the hand sums.
      double offered[NLY] = {}, gathered = 0.0, offered_sum = 0.0;
      for (int l = 1; l <= c.layers; ++l) {
        const float top = l > 1 ? SOL_Z(l - 1, 1) : 0.0f;
        const double thick = SOL_Z(l, 1) - top;
        double part = 0.0;
        if (SOL_Z(l, 1) <= c.mixed_to) part = 1.0;
        else if (top < c.mixed_to) part = double{c.mixed_to - top} / thick;
        offered[l - 1] = double{e} * part * mass(l);
        gathered += double{before.pools[0][l - 1]} * double{e} * part;
        offered_sum += offered[l - 1];
      }
      for (int l = 1; l <= c.layers; ++l) {
        const double kept = 1.0 - offered[l - 1] / mass(l);
        const double expect = double{before.pools[0][l - 1]} * kept + gathered * offered[l - 1] / offered_sum;
        EXPECT_NEAR(SOL_NO3(l, 1), expect, 1e-5 * expect) << "layer " << l;
      }
    }
  }
}

// Mixing with an efficiency of 1 down to a layer's bottom leaves those
// layers alike: the same amount per unit of soil mass and the same contents.
TEST_F(Mixing, FullEfficiencyMakesTheMixedLayersAlike) {
  implement(1.0f, 100.0f);
  NEWTILLMIX(1, 0.0f);
  for (auto a : amounts()) {
    if (a == &SOL_LSC) break;  // carbon-model-2 pools stay under option 0
    for (int l = 2; l <= 3; ++l)
      EXPECT_NEAR(double{(*a)(l, 1)} / mass(l), double{(*a)(1, 1)} / mass(1),
                  2e-6 * double{(*a)(1, 1)} / mass(1));
  }
  for (auto c : contents())
    for (int l = 2; l <= 3; ++l) EXPECT_NEAR((*c)(l, 1), (*c)(1, 1), 1e-5f);
}

// Nothing to mix: an efficiency of 0, a layer without soil mass, no
// residue under a residue reserve: no fault, and nothing changes but the
// residue floor.
TEST_F(Mixing, NothingToMixIsNoFault) {
  const Snapshot before = snap();
  implement(0.0f, 200.0f);
  NEWTILLMIX(1, 0.0f);
  const auto pools = amounts();
  for (std::size_t p = 0; p < pools.size(); ++p)
    for (int l = 1; l <= NLY; ++l) EXPECT_EQ((*pools[p])(l, 1), before.pools[p][l - 1]);
  EXPECT_EQ(SUMIX(1), 0.0f);

  // Layer 2 of no mass (all rock) and a surface layer of no bulk density.
  SetUp();
  SOL_BD(1, 1) = 0.0f;
  SOL_ROCK(2, 1) = 100.0f;
  implement(0.5f, 200.0f);
  const double no3 = total(SOL_NO3);
  const float clay1 = SOL_CLAY(1, 1), clay2 = SOL_CLAY(2, 1);
  NEWTILLMIX(1, 0.0f);
  EXPECT_NEAR(total(SOL_NO3), no3, 1e-6 * no3);
  EXPECT_EQ(SOL_CLAY(1, 1), clay1);
  EXPECT_EQ(SOL_CLAY(2, 1), clay2);
  EXPECT_EQ(SOL_NO3(2, 1), before.pools[0][1]);

  // No residue at all under a reserve: the limit of 0.05, and the floor.
  SetUp();
  for (int l = 1; l <= NLY; ++l) SOL_RSD(l, 1) = 0.0f;
  MIN_RES(1) = 500.0f;
  implement(0.9f, 200.0f);
  NEWTILLMIX(1, 0.0f);
  EXPECT_FLOAT_EQ(SUMIX(1), 0.05f);
  for (int l = 1; l <= NLY; ++l) EXPECT_EQ(SOL_RSD(l, 1), 1e-10f);
}

// The residue reserve limits a tillage's efficiency; biological mixing and
// a reserve of 1 kg/ha or less do not; warm-up years add nothing to SUMIX.
TEST_F(Mixing, ResidueReserveAndMixingSum) {
  const struct {
    float min_res, residue, biomix, year;
    float efficiency;  // what SUMIX gains
  } cases[] = {
      {1.0f, 4000.0f, 0.0f, 2, 0.9f},    {2000.0f, 4000.0f, 0.0f, 2, 0.5f},
      {2000.0f, 1500.0f, 0.0f, 2, 0.05f}, {2000.0f, 4000.0f, 0.2f, 2, 0.2f},
      {2000.0f, 4000.0f, 0.0f, 1, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.residue);
    SetUp();
    MIN_RES(1) = c.min_res;
    SOL_RSD(1, 1) = c.residue;
    YEAR_INDEX = static_cast<int>(c.year);
    implement(0.9f, 150.0f);
    NEWTILLMIX(1, c.biomix);
    EXPECT_FLOAT_EQ(SUMIX(1), c.efficiency);
  }
  // At the limit the surface layer gives up exactly what lies above the reserve.
  SetUp();
  MIN_RES(1) = 2000.0f;
  SOL_RSD(1, 1) = 4000.0f;
  implement(0.9f, 10.0f);
  NEWTILLMIX(1, 0.0f);
  EXPECT_FLOAT_EQ(SOL_RSD(1, 1), 4000.0f);  // only the surface layer mixes: itself
  EXPECT_EQ(BACTPQ(1), 100.0f);
}

// Soil carbon model 1: the tillage factor follows a mixing to the raised
// depth; the deeper layers keep theirs; models 0 and 2 leave the factors.
TEST_F(Mixing, TillageFactorAndCurveNumber) {
  CARBON_OPTION = 1;
  implement(0.5f, 5.0f);
  for (int l = 1; l <= NLY; ++l) TILLAGEF(l, 1) = 0.0f;
  NEWTILLMIX(1, 0.0f);
  EXPECT_GT(TILLAGEF(1, 1), 0.0f);
  EXPECT_GT(TILLAGEF(2, 1), 0.0f);  // 1 mm of layer 2 lies above 11 mm
  EXPECT_LT(TILLAGEF(2, 1), TILLAGEF(1, 1));
  EXPECT_EQ(TILLAGEF(3, 1), 0.0f);
  for (const int carbon : {0, 2}) {
    SetUp();
    CARBON_OPTION = carbon;
    implement(0.5f, 200.0f);
    NEWTILLMIX(1, 0.0f);
    for (int l = 1; l <= NLY; ++l) EXPECT_EQ(TILLAGEF(l, 1), 0.0f);
  }

  // A curve number with the tillage; none, or a biological mixing, leaves it.
  SetUp();
  SOL_SUMFC(1) = 150.0f;
  SOL_SUMUL(1) = 250.0f;
  CN2(1) = 80.0f;
  CN1(1) = 63.0f;
  implement(0.5f, 100.0f);
  OP_CN2 = 0.0f;
  NEWTILLMIX(1, 0.0f);
  EXPECT_EQ(CN2(1), 80.0f);
  OP_CN2 = 70.0f;
  NEWTILLMIX(1, 0.2f);
  EXPECT_EQ(CN2(1), 80.0f);
  implement(0.5f, 0.0f);  // depth 0: no mixing, the curve number all the same
  const float no3 = SOL_NO3(1, 1);
  NEWTILLMIX(1, 0.0f);
  EXPECT_EQ(CN2(1), 70.0f);
  EXPECT_EQ(SOL_NO3(1, 1), no3);
}

// The worked values of the tillage factor.
TEST_F(Mixing, TillageFactorWorkedValues) {
  SOL_NLY(1) = 1;
  SOL_Z(1, 1) = 10.0f;
  const float thick[] = {10.0f};
  const struct {
    float clay, factor, efficiency, bmix, expect;
  } cases[] = {
      {0.0f, 0.0f, 0.5f, 0.0f, 2.667f},  {0.0f, 0.0f, 1.0f, 0.0f, 5.848f},
      {20.0f, 0.0f, 0.5f, 0.0f, 1.555f}, {0.0f, 2.6667f, 0.5f, 0.0f, 5.75f},
      {0.0f, 0.08f, 0.5f, 0.0f, 2.667f},  // at or below 0.01 of the ceiling: no prior
      {0.0f, 7.806f, 0.05f, 0.0f, 7.772f},
      {0.0f, 1.0f, 0.3f, 0.3f, 1.0f},      // biological mixing changes nothing
      {0.0f, 1.0f, 0.0f, 0.0f, 1.0f},      // nor an efficiency of 0
      {80.0f, 8.0f, 0.3f, 0.0f, 0.0f},     // far above the ceiling: saturates at it
      {50.0f, 4.0f, 0.3f, 0.0f, 0.0f},     // ratio just above 1.05
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.factor);
    SOL_CLAY(1, 1) = c.clay;
    TILLAGEF(1, 1) = c.factor;
    TILLFACTOR(1, c.bmix, c.efficiency, 10.0f, thick);
    const float ceiling = 5.0f * std::exp(-(5.5f * c.clay / 100.0f)) + 3.0f;
    const float expect = c.expect > 0.0f ? c.expect : ceiling;
    EXPECT_NEAR(TILLAGEF(1, 1), expect, 0.01f);
  }

  // A layer from 150 to 250 mm under 200 mm at 0.8 gets 0.4; the one below
  // keeps its factor.
  SOL_NLY(1) = 4;
  const float z[] = {100.0f, 150.0f, 250.0f, 400.0f};
  const float th[] = {100.0f, 50.0f, 100.0f, 150.0f};
  for (int l = 1; l <= 4; ++l) {
    SOL_Z(l, 1) = z[l - 1];
    SOL_CLAY(l, 1) = 0.0f;
    TILLAGEF(l, 1) = 0.0f;
  }
  TILLAGEF(4, 1) = 1.5f;
  TILLFACTOR(1, 0.0f, 0.8f, 200.0f, th);
  const float at = [](float d) { return 8.0f * d / (d + std::exp(1.0f - 2.0f * d)); }(0.4f);
  const float full = 8.0f * 0.8f / (0.8f + std::exp(1.0f - 1.6f));
  EXPECT_FLOAT_EQ(TILLAGEF(1, 1), full);
  EXPECT_FLOAT_EQ(TILLAGEF(2, 1), full);
  EXPECT_FLOAT_EQ(TILLAGEF(3, 1), at);
  EXPECT_EQ(TILLAGEF(4, 1), 1.5f);
}
