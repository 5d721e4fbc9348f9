// Run sums of a hydrograph store.
#include "routing/routing.hpp"
#include "store_fixture.hpp"

using namespace okav;
using okav_test::StoreTest;

// Slots 1-6 take elements 2-7, slots 7 and 8 the pesticide elements 11 and
// 12; no other element and no step record enters a sum.
TEST_F(StoreTest, RunSumsTakeTheirElements) {
  distinct(4, 0.0f);
  distinct_steps(4, 0.0f);
  SHYD(1, 3) = 55.0f;  // a neighbouring store's sums are not touched
  CMD_HYD_OUT = 4;
  SUMHYD();
  VAROUTE(HYD_SED, 4) = -10.0f;  // a negative value lowers its sum
  SUMHYD();
  const float expect[8] = {4.0f, 3.0f - 10.0f, 8.0f, 10.0f, 12.0f, 14.0f, 22.0f, 24.0f};
  for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(SHYD(slot, 4), expect[slot - 1]) << slot;
  EXPECT_EQ(SHYD(1, 3), 55.0f);
  EXPECT_EQ(SHYD(2, 3), 0.0f);
}
