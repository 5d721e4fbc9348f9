// Water-use set-up: each HRU's share of its subbasin's withdrawals and the
// default limit of irrigation diverted from a reach.
#include "initial_state_fixture.hpp"

namespace okav {
namespace {

using H2omgtInit = initest::InitialStateTest;

TEST_F(H2omgtInit, SharesOfTheSubbasinsWithdrawals) {
  // The subbasin withdraws 2 (10^4 m3/day) from ponds in May, 1 from the
  // shallow and -0.5 from the deep aquifer in July; every HRU holds a copy.
  HRU_FR(2) = 0.25f;
  for (int j = 1; j <= 2; ++j) {
    WUPND(5, j) = 2.0f;
    WUSHAL(7, j) = 1.0f;
    WUDEEP(7, j) = -0.5f;
  }
  H2OMGT_INIT();
  EXPECT_FLOAT_EQ(WUPND(5, 2), 0.5f);
  EXPECT_FLOAT_EQ(WUSHAL(7, 2), 0.25f);
  EXPECT_FLOAT_EQ(WUDEEP(7, 2), -0.125f);
  EXPECT_FLOAT_EQ(WUPND(5, 1), 1.2f);
  EXPECT_EQ(WUPND(6, 1), 0.0f);

  // An HRU that is the whole subbasin keeps the amounts.
  SetUp();
  HRU_FR(1) = 1.0f;
  WUPND(5, 1) = 2.0f;
  H2OMGT_INIT();
  EXPECT_EQ(WUPND(5, 1), 2.0f);
}

TEST_F(H2omgtInit, DefaultDiversionLimit) {
  struct Case {
    float divmax, expected;
  };
  SOL_SUMFC(1) = 106.25f;
  const Case cases[] = {{0.0f, 106.25f},   {5e-7f, 106.25f}, {-5e-7f, 106.25f},
                        {1e-6f, 1e-6f},    {-2.0f, -2.0f},   {40.0f, 40.0f}};
  for (const Case& c : cases) {
    DIVMAX(1) = c.divmax;
    H2OMGT_INIT();
    EXPECT_EQ(DIVMAX(1), c.expected) << c.divmax;
  }
}

}  // namespace
}  // namespace okav
