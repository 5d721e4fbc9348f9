// Dissolved pesticide carried out of the soil layers by the day's surface
// runoff, lateral flow and percolation, with the solubility limit and the
// surface layer's effective water depth kept for the sediment-bound loss.
#include <vector>

#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct PesticideLeaching : okav_test::HruProcess {
  struct Layer {
    float pst, prk, flat;
  };
  void SetUp() override {
    HruProcess::SetUp();
    PEST_USED_COUNT = 1;
    NPNO(1) = 1;
    HRUPEST(1) = 1;
    PEST_PERC_COEF = 0.5f;
    PST_WSOL(1) = 100.0f;
    // Surface layer of 10 mm (saturation water 4 mm, partition coefficient
    // 0.6 L/kg, 1.5 Mg/m3: 13 mm of effective water); the layers below are
    // 100 mm thick with 10 mm of saturation water and no sorption.
    for (int l = 1; l <= 3; ++l) {
      SOL_Z(l, 1) = l == 1 ? 10.0f : SOL_Z(l - 1, 1) + 100.0f;
      SOL_UL(l, 1) = l == 1 ? 4.0f : 10.0f;
      SOL_BD(l, 1) = 1.5f;
      SOL_KP(1, 1, l) = l == 1 ? 0.6f : 0.0f;
    }
  }
  void profile(float surfq, const std::vector<Layer>& layers) {
    SURFQ(1) = surfq;
    SOL_NLY(1) = static_cast<int>(layers.size());
    for (int l = 1; l <= SOL_NLY(1); ++l) {
      const Layer& s = layers[static_cast<size_t>(l - 1)];
      SOL_PST(1, 1, l) = s.pst;
      SOL_PRK(l, 1) = s.prk;
      FLAT(l, 1) = s.flat;
    }
  }
  float total() const {
    float sum = 0.0f;
    for (int l = 1; l <= SOL_NLY(1); ++l) sum += SOL_PST(1, 1, l);
    return sum;
  }
};

TEST_F(PesticideLeaching, LossesOfEachLayerAndTheProfileBalance) {
  struct Case {
    const char* what;
    float wsol, surfq;
    std::vector<Layer> layers;
    std::vector<float> after;  // pesticide left in each layer
    float surq, lat, pstsol;
  };
  const Case cases[] = {
      {"runoff, percolation and lateral flow out of the surface layer", 100.0f, 6.0f,
       {{1.0f, 3.0f, 1.0f}, {0.0f, 0.0f, 0.0f}}, {0.46337f, 0.24768f}, 0.24768f, 0.04128f, 0.0f},
      {"concentration held to a solubility of 5 mg/L", 5.0f, 6.0f,
       {{1.0f, 3.0f, 1.0f}, {0.0f, 0.0f, 0.0f}}, {0.675f, 0.15f}, 0.15f, 0.025f, 0.0f},
      {"a solubility of 0 holds everything", 0.0f, 6.0f,
       {{1.0f, 3.0f, 1.0f}, {0.5f, 30.0f, 2.0f}}, {1.0f, 0.5f}, 0.0f, 0.0f, 0.0f},
      {"below 0.0001 kg/ha nothing moves", 100.0f, 6.0f,
       {{0.00009f, 3.0f, 1.0f}, {0.0f, 0.0f, 0.0f}}, {0.00009f, 0.0f}, 0.0f, 0.0f, 0.0f},
      {"no water leaving the layers", 100.0f, 0.0f,
       {{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, {1.0f, 1.0f}, 0.0f, 0.0f, 0.0f},
      {"runoff only: the mobile share leaves in the runoff", 100.0f, 6.0f,
       {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}}, {0.63031f, 0.0f}, 0.36969f, 0.0f, 0.0f},
      {"one layer: its percolation leaves the profile", 100.0f, 6.0f,
       {{1.0f, 3.0f, 1.0f}}, {0.46337f}, 0.24768f, 0.04128f, 0.24768f},
      {"percolation passes through two layers in one day", 100.0f, 0.0f,
       {{1.0f, 3.0f, 0.0f}, {0.0f, 30.0f, 0.0f}, {0.0f, 30.0f, 0.0f}},
       {0.79392f, 0.01026f, 0.00975f}, 0.0f, 0.0f, 0.18607f},
      {"lateral flow of a deeper layer", 100.0f, 0.0f,
       {{0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 20.0f}}, {0.0f, 0.13534f}, 0.0f, 0.86466f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PST_WSOL(1) = c.wsol;
    profile(c.surfq, c.layers);
    PST_SURQ(1, 1) = 0.0f;
    LAT_PST(1) = PSTSOL(1) = 0.0f;
    ZDB(1, 1) = 0.0f;
    const float before = total();
    PESTLCH();
    EXPECT_NEAR(ZDB(1, 1), 13.0f, 1e-6f);
    for (int l = 1; l <= SOL_NLY(1); ++l)
      EXPECT_NEAR(SOL_PST(1, 1, l), c.after[static_cast<size_t>(l - 1)], 1e-5f) << "layer " << l;
    EXPECT_NEAR(PST_SURQ(1, 1), c.surq, 1e-5f);
    EXPECT_NEAR(LAT_PST(1), c.lat, 1e-5f);
    EXPECT_NEAR(PSTSOL(1), c.pstsol, 1e-5f);
    EXPECT_NEAR(before - total(), PST_SURQ(1, 1) + LAT_PST(1) + PSTSOL(1), 1e-6f);
  }
}

TEST_F(PesticideLeaching, LateralFlowAddsOverTheLayersOfTheDay) {
  profile(0.0f, {{1.0f, 0.0f, 20.0f}, {1.0f, 0.0f, 20.0f}});
  SOL_UL(1, 1) = 10.0f;
  SOL_KP(1, 1, 1) = 0.0f;
  LAT_PST(1) = 0.0f;
  PESTLCH();
  // 1 - exp(-2) of each layer; the surface layer's lateral water carries half
  // the concentration, but with no percolation all its mobile share goes.
  EXPECT_NEAR(LAT_PST(1), 2.0f * 0.86466f, 2e-5f);
  EXPECT_NEAR(ZDB(1, 1), 10.0f, 1e-6f);
}

TEST_F(PesticideLeaching, NothingChangesWithoutPesticideOrDatabaseEntry) {
  profile(6.0f, {{1.0f, 3.0f, 1.0f}, {0.0f, 0.0f, 0.0f}});
  ZDB(1, 1) = 7.0f;
  NPNO(1) = 0;
  PESTLCH();
  HRUPEST(1) = 0;
  NPNO(1) = 1;
  PESTLCH();
  EXPECT_EQ(ZDB(1, 1), 7.0f);
  EXPECT_EQ(SOL_PST(1, 1, 1), 1.0f);
  EXPECT_EQ(SOL_PST(1, 1, 2), 0.0f);
  EXPECT_EQ(PST_SURQ(1, 1), 0.0f);
  EXPECT_EQ(LAT_PST(1), 0.0f);
  EXPECT_EQ(PSTSOL(1), 0.0f);
}

}  // namespace
