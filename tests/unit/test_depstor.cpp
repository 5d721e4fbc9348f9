// Maximum depressional storage from surface roughness and slope.
#include "percolation_fixture.hpp"

using namespace okav;
using okav_test::SoilWater;

namespace {
using DepStor = SoilWater;
}

TEST_F(DepStor, BySlopeAtTheStartUpRoughness) {
  struct Case {
    float slope, storage;
  };
  const Case cases[] = {{0.0f, 0.348f}, {0.05f, 0.228f}, {0.145f, 0.0f}, {0.2f, -0.132f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slope);
    RANRNS_HRU(j) = 20.0f;
    HRU_SLP(j) = c.slope;
    DEPSTOR();
    EXPECT_NEAR(STMAXD(j), c.storage, 1e-6f);
  }
}

TEST_F(DepStor, RoughnessDecaysAfterTillageBySoil) {
  // A tilled HRU: today's erosion index and rain join the totals, and the
  // roughness decays with the totals up to yesterday (500 and 100 mm).
  struct Case {
    const char* what;
    float clay, carbon, storage;
  };
  const Case cases[] = {
      {"clay 20 %, organic matter 2 %: factor 0.416", 20.0f, 1.16f, 0.20287875f},
      {"clay 70 %, no organic matter: factor 1", 70.0f, 0.0f, 0.17700098f - 0.012f * 1.1890411f * 3.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ITILL(j) = 1;
    RANRNS_HRU(j) = 20.0f;
    HRU_SLP(j) = 0.03f;
    SOL_CLAY(1, j) = c.clay;
    SOL_CBN(1, j) = c.carbon;
    CUMEIRA(j) = 500.0f;
    CUMRAI(j) = 100.0f;
    USLE_EI_DAY = 10.0f;
    PRECIP_DAY = 20.0f;
    DEPSTOR();
    EXPECT_NEAR(CUMEIRA(j), 687.633f, 1e-3f);
    EXPECT_NEAR(CUMEI(j), 500.0f, 1e-3f);
    EXPECT_FLOAT_EQ(CUMRAI(j), 120.0f);
    EXPECT_FLOAT_EQ(CUMRT(j), 100.0f);
    EXPECT_NEAR(STMAXD(j), c.storage, 2e-6f);
  }
}
