// Crack volume of the soil layers and the runoff the cracks swallow.
#include "surface_fixture.hpp"

using namespace okav;
using okav_test::SurfaceDay;

namespace {
using Cracks = SurfaceDay;
}

TEST_F(Cracks, CracksOpenSlowlyAndCloseAtOnce) {
  SOL_NLY(1) = 3;
  for (int ly = 1; ly <= 3; ++ly) {
    SOL_FC(ly, 1) = 20.0f;
    CRDEP(ly, 1) = 10.0f;
  }
  SOL_ST(1, 1) = 0.0f;   // at wilting point: the layer's cracks can reach 10 mm
  SOL_ST(2, 1) = 20.0f;  // at field capacity: no cracks
  SOL_ST(3, 1) = 25.0f;  // above field capacity: none either
  VOLCR(2, 1) = 3.0f;
  VOLCR(3, 1) = 3.0f;
  SOL_SUMFC(1) = 60.0f;
  SOL_SW(1) = 45.0f;  // below 90 % of 60: dry
  CRACKVOL();
  EXPECT_NEAR(VOLCR(1, 1), 0.1f, 1e-6f);
  EXPECT_EQ(VOLCR(2, 1), 0.0f);
  EXPECT_EQ(VOLCR(3, 1), 0.0f);
  EXPECT_NEAR(CRACK_VOL_DAY, 0.1f, 1e-6f);
  CRACKVOL();
  EXPECT_NEAR(VOLCR(1, 1), 0.199f, 1e-6f);

  // At exactly 90 % of field capacity the profile counts as wet: the cracks
  // follow the potential volume at once.
  SOL_SW(1) = 54.0f;
  SOL_ST(1, 1) = 10.0f;
  CRACKVOL();
  EXPECT_FLOAT_EQ(VOLCR(1, 1), 5.0f);
  // A layer without field-capacity water has no cracks.
  SOL_FC(1, 1) = 0.0f;
  CRACKVOL();
  EXPECT_EQ(VOLCR(1, 1), 0.0f);
  EXPECT_EQ(CRACK_VOL_DAY, 0.0f);
}

TEST_F(Cracks, CrackFlowTakesRunoffFromTheEarlySteps) {
  subdaily(2, 60, 24);
  CRACK_VOL_DAY = 4.0f;
  HHQDAY(1) = 2.0f;
  HHQDAY(2) = 3.0f;
  HHQDAY(3) = 5.0f;
  SURFQ(1) = 10.0f;
  CRACKFLOW();
  EXPECT_EQ(HHQDAY(1), 0.0f);
  EXPECT_EQ(HHQDAY(2), 1.0f);
  EXPECT_EQ(HHQDAY(3), 5.0f);
  // The runoff taken stays in the infiltration: 10 = 6 + 4.
  EXPECT_EQ(SURFQ(1), 6.0f);
  EXPECT_EQ(SURFQ(1) + CRACK_VOL_DAY, 10.0f);

  // Runoff equal to the crack volume: none left. Daily-runoff options leave
  // the steps alone.
  TIME_STEP_OPTION = 1;
  SURFQ(1) = 4.0f;
  CRACKFLOW();
  EXPECT_EQ(SURFQ(1), 0.0f);
  EXPECT_EQ(HHQDAY(2), 1.0f);
  EXPECT_EQ(CRACK_VOL_DAY, 4.0f);
}

// An urban HRU in steps: the connected impervious area's runoff (UBNRUNOFF)
// is part of the day's runoff but finds no cracks. The cracks take of the
// pervious steps only, and the day's runoff loses what they took, so it is
// still the sum of the steps the lag passes on.
TEST_F(Cracks, CracksTakeNoImperviousRunoff) {
  subdaily(2, 60, 24);
  CRACK_VOL_DAY = 4.0f;
  HHQDAY(1) = 1.0f;
  HHQDAY(2) = 0.5f;
  UBNRUNOFF(1) = 2.0f;
  UBNRUNOFF(2) = 1.5f;
  SURFQ(1) = 5.0f;  // 1.5 mm pervious, 3.5 mm impervious
  CRACKFLOW();
  EXPECT_EQ(HHQDAY(1), 0.0f);
  EXPECT_EQ(HHQDAY(2), 0.0f);
  EXPECT_EQ(UBNRUNOFF(1), 2.0f);
  EXPECT_EQ(UBNRUNOFF(2), 1.5f);
  // 1.5 mm went into the cracks, the impervious 3.5 mm run off.
  EXPECT_EQ(SURFQ(1), 3.5f);
  float steps = 0.0f;
  for (int k = 1; k <= STEPS_PER_DAY; ++k) steps += HHQDAY(k) + UBNRUNOFF(k);
  EXPECT_EQ(SURFQ(1), steps);
}
