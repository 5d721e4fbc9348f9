// Aeration at an in-stream structure, and the two forms of the oxygen
// saturation concentration.
#include "routing/oxygen_saturation.hpp"
#include "routing/routing.hpp"
#include "store_fixture.hpp"

using namespace okav;
using okav_test::StoreTest;

namespace {

void structure(int out, int in, float ratio) {
  CMD_HYD_OUT = out;
  CMD_NUM1 = in;
  CMD_REAL1 = ratio;
  STRUCTURE();
}

}  // namespace

TEST(OxygenSaturation, TwoFormsAtFourTemperatures) {
  struct Case {
    float t, structure, stream;
  } cases[] = {
      {0.0f, 14.62153f, 14.62175f},
      {10.0f, 11.28744f, 11.28693f},
      {20.0f, 9.09230f, 9.09237f},
      {30.0f, 7.558687f, 7.558687f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(oxygen_saturation_structure(c.t), c.structure, 1e-5f);
    EXPECT_NEAR(oxygen_saturation_stream(c.t), c.stream, 1e-5f);
  }
}

// 1000 m3 at 20 deg C (saturation 9.0923 mg/L) through a ratio of 2: the
// deficit is halved from either side; every other element passes unchanged.
TEST_F(StoreTest, StructureHalvesTheDeficit) {
  struct Case {
    float oxygen, after;
  } cases[] = {{5.0f, 7.04615f}, {12.0f, 10.54615f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.oxygen);
    distinct(1, 0.0f);
    day(1, {{HYD_TEMP, 20.0f}, {HYD_FLOW, 1000.0f}, {HYD_DOX, c.oxygen}});
    distinct(2, 500.0f);
    structure(2, 1, 2.0f);
    EXPECT_NEAR(VAROUTE(HYD_DOX, 2), c.after, 2e-5f);
    EXPECT_NEAR(DOX_SATURATION, 9.0923f, 5e-5f);
    for (int e = 1; e <= 33; ++e) {
      if (e != HYD_DOX) {
        EXPECT_EQ(VAROUTE(e, 2), VAROUTE(e, 1)) << "element " << e;
      }
    }
    EXPECT_EQ(VAROUTE(HYD_DOX, 1), c.oxygen);  // the input is not changed
  }
}

// A ratio of 1 or less counts as 1: the oxygen passes as it came, except a
// negative load, which becomes 0.
TEST_F(StoreTest, StructureRatioOfOneOrLess) {
  for (float ratio : {1.0f, 0.5f, 0.0f, -3.0f}) {
    SCOPED_TRACE(ratio);
    day(1, {{HYD_TEMP, 12.0f}, {HYD_FLOW, 800.0f}, {HYD_DOX, 4.0f}});
    structure(2, 1, ratio);
    EXPECT_NEAR(VAROUTE(HYD_DOX, 2), 4.0f, 1e-5f);
    VAROUTE(HYD_DOX, 1) = -1.0f;
    structure(2, 1, ratio);
    EXPECT_EQ(VAROUTE(HYD_DOX, 2), 0.0f);
  }
}

// Water guards: a day with 0.001 m3 or less loses its oxygen; a step with
// 0.0001 m3 or less keeps it; a step with 0.0005 m3 is aerated.
TEST_F(StoreTest, StructureWaterGuards) {
  for (float water : {0.001f, 0.0005f, 0.0f, -5.0f}) {
    SCOPED_TRACE(water);
    TIME_STEP_OPTION = 0;
    day(1, {{HYD_TEMP, 20.0f}, {HYD_FLOW, water}, {HYD_DOX, 3.0f}, {HYD_SED, 2.0f}});
    DOX_SATURATION = 7.0f;
    structure(2, 1, 2.0f);
    EXPECT_EQ(VAROUTE(HYD_DOX, 2), 0.0f);
    EXPECT_EQ(VAROUTE(HYD_SED, 2), 2.0f);
    EXPECT_EQ(DOX_SATURATION, 0.0f);
  }
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 3;
  day(1, {{HYD_FLOW, 0.0f}});
  step(1, 1, {{HYD_TEMP, 20.0f}, {HYD_FLOW, 0.0001f}, {HYD_DOX, 3.0e-7f}});
  step(1, 2, {{HYD_TEMP, 20.0f}, {HYD_FLOW, 0.0005f}, {HYD_DOX, 2.5e-6f}});  // 5 mg/L
  step(1, 3, {{HYD_TEMP, 20.0f}, {HYD_FLOW, 0.0f}, {HYD_DOX, 1.0f}});
  structure(2, 1, 2.0f);
  EXPECT_EQ(HHVAROUTE(HYD_DOX, 2, 1), 3.0e-7f);
  EXPECT_NEAR(HHVAROUTE(HYD_DOX, 2, 2) / 0.0005f * 1000.0f, 7.04615f, 1e-3f);
  EXPECT_EQ(HHVAROUTE(HYD_DOX, 2, 3), 1.0f);
  EXPECT_EQ(DOX_SATURATION, 0.0f);  // the last step was dry
}

// Each step is aerated at its own temperature; without sub-daily channel
// routing the output's steps keep what they held.
TEST_F(StoreTest, StructureSteps) {
  STEPS_PER_DAY = 2;
  step(1, 1, {{HYD_TEMP, 0.0f}, {HYD_FLOW, 100.0f}, {HYD_DOX, 0.5f}});
  step(1, 2, {{HYD_TEMP, 30.0f}, {HYD_FLOW, 100.0f}, {HYD_DOX, 0.5f}, {HYD_NO3, 3.0f}});
  distinct_steps(2, 9000.0f);
  TIME_STEP_OPTION = 2;
  structure(2, 1, 4.0f);
  EXPECT_EQ(HHVAROUTE(HYD_DOX, 2, 1), 9000.0f + static_cast<float>(HYD_DOX + 100));
  TIME_STEP_OPTION = 3;
  structure(2, 1, 4.0f);
  // 5 mg/L: 14.6215 - 9.6215 / 4 and 7.5587 - 2.5587 / 4, times 100 m3
  EXPECT_NEAR(HHVAROUTE(HYD_DOX, 2, 1), 1.2216f, 1e-4f);
  EXPECT_NEAR(HHVAROUTE(HYD_DOX, 2, 2), 0.6919f, 1e-4f);
  EXPECT_NEAR(DOX_SATURATION, 7.5587f, 5e-5f);
  EXPECT_EQ(HHVAROUTE(HYD_NO3, 2, 2), 3.0f);
  EXPECT_EQ(HHVAROUTE(HYD_FLOW, 2, 3), 9000.0f + static_cast<float>(HYD_FLOW + 300));
}

// A structure whose output store is its input aerates the record in place.
TEST_F(StoreTest, StructureInPlace) {
  TIME_STEP_OPTION = 3;
  STEPS_PER_DAY = 1;
  distinct(1, 0.0f);
  day(1, {{HYD_TEMP, 20.0f}, {HYD_FLOW, 1000.0f}, {HYD_DOX, 5.0f}});
  step(1, 1, {{HYD_TEMP, 20.0f}, {HYD_FLOW, 1000.0f}, {HYD_DOX, 5.0f}});
  structure(1, 1, 2.0f);
  EXPECT_NEAR(VAROUTE(HYD_DOX, 1), 7.04615f, 2e-5f);
  EXPECT_NEAR(HHVAROUTE(HYD_DOX, 1, 1), 7.04615f, 2e-5f);
  EXPECT_EQ(VAROUTE(HYD_FLOW, 1), 1000.0f);
  EXPECT_EQ(VAROUTE(HYD_SED, 1), 3.0f);
}
