// Harvest index of the day and the yield it makes.
#include "harvest_fixture.hpp"

using namespace okav;
using okav_test::Harvest;

TEST_F(Harvest, IndexFromTargetOrWaterStress) {
  const struct {
    float target, hvsti, wsyf, adj, et, pet, hi;
  } cases[] = {
      {0.45f, 0.3f, 0.1f, 0.3f, 100.0f, 400.0f, 0.45f},   // a target is not capped
      {-0.2f, 0.5f, 0.2f, 0.5f, 200.0f, 400.0f, 0.47f},   // a negative target counts as none
      {0.0f, 0.5f, 0.2f, 0.5f, 400.0f, 400.0f, 0.49979f}, // wur 100
      {0.0f, 0.5f, 0.2f, 0.5f, 0.0f, 9.9f, 0.49979f},     // under 10 mm: unstressed
      {0.0f, 0.5f, 0.2f, 0.5f, 0.0f, 10.0f, 0.2f},        // 10 mm already takes the ratio
      {0.0f, 0.15f, 0.2f, 0.5f, 0.0f, 400.0f, 0.15f},     // WSYF above HVSTI: capped
      {0.0f, 0.5f, 0.25f, 0.45f, 200.0f, 400.0f, 0.43f},  // the grain harvest example
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target + c.et + c.pet);
    HVSTI(1) = c.hvsti;
    WSYF(1) = c.wsyf;
    HVSTIADJ(1) = c.adj;
    PLT_ET(1) = c.et;
    PLT_PET(1) = c.pet;
    EXPECT_NEAR(HARVEST_INDEX(1, c.target), c.hi, 1e-4f);
  }
  // More water than the potential moves the index closer to the stage
  // value, never past it.
  HVSTI(1) = 0.5f;
  WSYF(1) = 0.2f;
  HVSTIADJ(1) = 0.5f;
  PLT_ET(1) = 600.0f;
  PLT_PET(1) = 400.0f;
  const float hi = HARVEST_INDEX(1, 0.0f);
  EXPECT_GT(hi, 0.49979f);
  EXPECT_LE(hi, 0.5f);
}

TEST_F(Harvest, YieldOfAboveGroundOrWholePlant) {
  const struct {
    float hvsti, hi, yield;
  } cases[] = {
      {1.25f, 1.25f, 5555.556f},  // a ratio of yield to the rest, roots included
      {1.001f, 0.5f, 4000.0f},    // 1.001 is still a share of the above-ground part
      {0.5f, -0.1f, 0.0f},        // a negative index yields nothing
      {0.5f, 1.5f, 8000.0f},      // never more than the above-ground part
      {1.5f, -1.0f, 0.0f},        // a ratio of -1 has no yield
  };
  BIO_MS(1) = 10000.0f;
  RWT(1) = 0.2f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hvsti + c.hi);
    HVSTI(1) = c.hvsti;
    EXPECT_NEAR(HARVEST_YIELD(1, c.hi), c.yield, 1e-2f);
  }
  EXPECT_EQ(BIO_MS(1), 10000.0f);
}
