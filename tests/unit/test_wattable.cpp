// Water-table depth from the 30-day rings of surplus and potential
// evapotranspiration.
#include "hru_process_fixture.hpp"

using namespace okav;

namespace {

struct Wattable : okav_test::HruProcess {
  void SetUp() override {
    HruProcess::SetUp();
    WTAB(1) = 0.8f;
    DAY30_RING_INDEX = 0;
  }
  // One simulated day: the day loop advances the ring slot, the HRU day
  // leaves its precipitation, runoff and potential.
  void day(float precip, float surq, float pet) {
    DAY30_RING_INDEX = DAY30_RING_INDEX + 1 > 30 ? 1 : DAY30_RING_INDEX + 1;
    PRECIP_DAY = precip;
    SURQ_DAY = surq;
    PET_DAY = pet;
    WATTABLE();
  }
};

TEST_F(Wattable, FirstDays) {
  struct Case {
    const char* what;
    float start, precip, surq, pet, expected;
  };
  const Case cases[] = {
      {"wet first day", 0.8f, 10.0f, 2.0f, 4.0f, 0.72f},
      {"dry first day", 0.8f, 1.0f, 0.0f, 4.0f, 0.97f},  // ratio -0.75: 10 % towards 2.5 m
      {"small surplus", 0.8f, 4.2f, 0.0f, 4.0f, 0.76f},  // ratio 0.05: 5 % towards the surface
      {"balanced", 0.8f, 6.0f, 2.0f, 4.0f, 0.8f},
      {"no potential", 0.8f, 5.0f, 0.0f, 0.00005f, 0.8f},
      {"trace of depth, dry", 5e-7f, 0.0f, 0.0f, 4.0f, 0.25f},
      {"trace of depth, wet", 5e-7f, 9.0f, 0.0f, 4.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    WTAB(1) = c.start;
    day(c.precip, c.surq, c.pet);
    EXPECT_NEAR(WTAB(1), c.expected, 1e-6f);
    EXPECT_EQ(WTAB_MN(1), 0.0f);
    EXPECT_EQ(WTAB_MX(1), 2.5f);
    EXPECT_EQ(RFQEO_30D(1, 1), c.precip - c.surq - c.pet);
    EXPECT_EQ(EO_30D(1, 1), c.pet);
  }
}

TEST_F(Wattable, RingOfThirtyDays) {
  // Thirty wet days, then a dry 31st day in slot 1: the window still has
  // 29 wet days and the table keeps rising.
  for (int d = 1; d <= 30; ++d) day(8.0f, 0.0f, 4.0f);
  const float after30 = WTAB(1);
  EXPECT_LT(after30, 0.8f);
  day(0.0f, 0.0f, 6.0f);
  EXPECT_EQ(DAY30_RING_INDEX, 1);
  EXPECT_EQ(RFQEO_30D(1, 1), -6.0f);
  EXPECT_EQ(EO_30D(1, 1), 6.0f);
  EXPECT_EQ(RFQEO_30D(2, 1), 4.0f);
  // W = 29 x 4 - 6 = 110, E = 29 x 4 + 6 = 122: rate 0.1 towards the surface.
  EXPECT_NEAR(WTAB(1), 0.9f * after30, 1e-6f);
}

TEST_F(Wattable, StaysBetweenTheSurfaceAndTwoAndAHalfMetres) {
  for (int d = 1; d <= 1000; ++d) {
    const bool wet = (d / 45) % 2 == 0;
    day(wet ? 12.0f : 0.5f, wet ? 3.0f : 0.0f, (d % 7) * 0.8f);
    ASSERT_GE(WTAB(1), 0.0f) << d;
    ASSERT_LE(WTAB(1), 2.5f) << d;
  }
}

}  // namespace
