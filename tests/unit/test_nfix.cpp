// Nitrogen fixation of legumes.
#include "plant_fixture.hpp"

using namespace okav;
using okav_test::PlantDay;

TEST_F(PlantDay, NitrogenFixationTable) {
  struct Case {
    float demand, uptake, sw, sumfc, no3, phu, max, fixed;
  } cases[] = {
      {5, 2, 100, 150, 50, 0.4f, 20, 2.6765f},    // water factor 0.7843
      {5, 2, 100, 150, 200, 0.2f, 20, 1.7505f},   // nitrate 0.5, stage 0.334
      {5, 2, 100, 150, 250, 0.4f, 20, 1.875f},    // nitrate 0.25 below water
      {5, 2, 100, 150, 400, 0.9f, 20, 1.5f},      // every factor 0: half the unmet demand
      {20, 2, 150, 150, 50, 0.4f, 20, 12.0f},     // estimate capped at 6
      {20, 2, 150, 150, 50, 0.4f, 1, 1.0f},       // daily maximum
      {5, 2, 150, 150, 100, 0.55f, 20, 3.0f},     // nitrate 100: factor 1; stage 1
      {5, 2, 150, 150, 300, 0.4f, 20, 1.5f},      // nitrate 300: factor 0
      {5, 2, 150, 150, 50, 0.15f, 20, 1.5f},      // stage 0 at 0.15
      {5, 2, 150, 150, 50, 0.75f, 20, 1.5f},      // and at 0.75
      {5, 2, 100, 0, 50, 0.4f, 20, 1.5f},         // no field capacity: water factor 0
      {2, 2, 100, 150, 50, 0.4f, 20, 0.0f},       // the soil met the demand
  };
  NFIX_COEF = 0.5f;
  YEAR_INDEX = 1;
  SKIP_YEARS = 0;
  float total = 0.0f;
  for (const Case& c : cases) {
    N_DEMAND_DAY = c.demand;
    NPLNT(1) = c.uptake;
    SOL_SW(1) = c.sw;
    SOL_SUMFC(1) = c.sumfc;
    SOL_NO3(1, 1) = c.no3 / 2.0f;
    SOL_NO3(4, 1) = c.no3 / 2.0f;
    PHUACC(1) = c.phu;
    NFIX_DAY_MAX = c.max;
    NFIX_DAY = -1.0f;
    NFIX();
    EXPECT_NEAR(NFIX_DAY, c.fixed, 1e-4f) << c.demand << " " << c.no3 << " " << c.phu;
    total += NFIX_DAY * 0.5f;
    EXPECT_NEAR(WSHD_N_FIXATION, total, 1e-4f);
    EXPECT_EQ(NPLNT(1), c.uptake);  // the plant is NUP's business
  }
  // During the warm-up years nothing enters the run total.
  SKIP_YEARS = 1;
  N_DEMAND_DAY = 5.0f;
  NFIX();
  EXPECT_NEAR(WSHD_N_FIXATION, total, 1e-4f);
}
